// What the pointer learns from the player's status icons, which stand in columns down the right edge of the screen.
#pragma once

#include "base/Geometry.h"

#include <string>

class CGameMode;

// Once in each pass of the input.
void UpdateStateTooltip(CGameMode& mode, Point pointer);

// "1 hour 2 minutes 5 seconds"; empty for a status that is not running or has no end.
std::string GetTimeLimitText(int statusId);
