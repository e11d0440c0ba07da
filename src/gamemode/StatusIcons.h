// What the pointer learns from the player's status icons, which stand in columns down the right edge of the screen.
#pragma once

#include "base/Geometry.h"

#include <string>

class CGameMode;

// Once in each pass of the input.
void UpdateStateTooltip(CGameMode& mode, Point pointer);

// "1 hour 2 minutes 5 seconds"; empty for a status that is not running or has no end. `matchedId` gets the id of the
// status that answered, which for 12 may be 42, or the asked id when none did.
std::string GetTimeLimitText(int statusId, int* matchedId = nullptr);
