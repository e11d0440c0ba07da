// Composite primitives of four rings, columns or sparkles, which then animate their parts themselves.
#pragma once

#include <string_view>

class CEffectPrim;
class CVorEffect;

// Four rings that rise from the start tick of each and fade after tick 124. Kind 12 draws one of three sizes.
void MakeRingBurst(CVorEffect& effect, std::string_view texture, int kind);
// The same, each ring heading for the effect's target point.
void MakeAimedRingBurst(CVorEffect& effect, std::string_view texture, int kind);
// A white ring every 100 ticks, which lives as long as the effect from its own start.
void MakeRingPulse(CVorEffect& effect, int kind);

// Four rings a quarter turn apart, each a unit narrower and fainter by 45 than the one before; the last has the base
// alpha. The kind is the rings' style.
void SetRingFan(CEffectPrim& prim, int alphaBase, float outerRadius, float scale, int kind);
