// Short-lived sparks and sparkles round an owner or its target, and the orbs that circle a character.
#pragma once

#include <string_view>

class CVorEffect;

// How the glints of a lens glow start, grow and fade; each call lowers the effect by 9 from where it stands.
struct LensGlints {
    int firstTick;  // a glint's tick at launch (negative: it waits) ...
    int tickSpread; // ... less a random 0 to tickSpread - 1
    float growth;
    float fade;
    int style;
    int spread;
};
void LaunchLensGlints(CVorEffect& effect, std::string_view texture, const LensGlints& glints);

// Forty sparks that burst at the target point after a delay of 31 to 40 ticks.
void MakeThunderSparks(CVorEffect& effect);
