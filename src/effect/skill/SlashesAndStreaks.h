// Slashes, blade waves, wind blades, speed lines and streaks that fly from the owner towards its target.
#pragma once

#include <string_view>

class CVorEffect;

// Kind 0 purple, 1 and 2 in other colours.
void MakeSonicWave(CVorEffect& effect, int kind);
// Kinds 0 and 1 are wide kicks, 2 and 3 narrow ones; odd kinds turn the other way.
void MakeWindKick(CVorEffect& effect, std::string_view texture, int kind);
