// Turns SDL's idea of a key into ours.
#pragma once

#include "platform/Key.h"

struct SDL_Keysym;

KeyPress TranslateKeysym(const SDL_Keysym& keysym);
