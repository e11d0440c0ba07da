// Columns of white light, lightning strands, spark bursts, flashes and whirls, which other effects build on too.
// Each builder moves the effect to its owner first, unless it says otherwise, and acts in its first tick only.
#pragma once

#include <string_view>

class CVorEffect;

// One random spark, rarely bright.
void MakeThunderFlash(CVorEffect& effect, std::string_view texture);
// A spray of white streaks at the effect's target, a little above the owner's foot. Follows only in its first tick.
void MakeWhiteFlash(CVorEffect& effect, int kind);
// A whirl of wind around the owner.
void MakeStormSwirl(CVorEffect& effect, std::string_view texture, int kind);
// Four rings of cloud that turn around the owner, kinds 0 to 3.
void MakeCloudSwirl(CVorEffect& effect, int kind);
// Four thin pillars of glow a quarter turn apart, turned by 22 degrees for each slot (7 for kind 3). Most kinds rise
// after 24 ticks.
void MakeCenterGlowPillar(CVorEffect& effect, std::string_view texture, int slot, int kind);
// A disc of glow under the owner. Follows in every tick.
void MakeGlowDisc(CVorEffect& effect, std::string_view texture);
