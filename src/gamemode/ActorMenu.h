// The menu that a right click on a character or on one of the player's companions opens.
#pragma once

struct InputPass;

void OpenActorMenu(const InputPass& pass);
