// The circles of rings that turn on the ground under a caster. Each builder moves the effect to its owner first.
#pragma once

#include <string_view>

class CVorEffect;

// In place of a colour preset: plain white rings with a motion of their own.
constexpr int kAlternateRing = 33;

// Acts whenever it is called. The effect then lasts at least 70 ticks.
void MakeCastingRing(CVorEffect& effect, std::string_view texture, int preset);

// The rest act in the first tick only.

// The effect lasts at least 56 ticks.
void MakeSpellRing(CVorEffect& effect, int alphaBase, std::string_view texture, int kind);
// A brighter and a fainter one.
void MakeSpellRingPair(CVorEffect& effect, std::string_view texture, int kind);
void MakeFourRingCircle(CVorEffect& effect, std::string_view texture, int preset, int layout);
void MakeTripleRing(CVorEffect& effect, std::string_view texture, int variant);
void MakeTripleRingWide(CVorEffect& effect, std::string_view texture);
