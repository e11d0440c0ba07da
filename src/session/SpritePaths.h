// The names of the sprite files of figures that are no player characters. An empty name means that there is nothing to
// load.
#pragma once

#include <string>

// The sprite of whatever is no player character, without an extension.
std::string GetNpcSpriteStem(int job);
// Empty when there is no such file.
std::string GetMonsterActName(int job);
std::string GetMonsterSprName(int job);
