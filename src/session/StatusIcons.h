// The pictures that show the player's statuses at the edge of the screen.
#pragma once

#include <string>

// Icons are laid out group by group, from 0. Empty when the status has no icon in that group.
std::string GetEFSTImgFileName(int status, int group);
