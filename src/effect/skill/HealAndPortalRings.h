// Stacks of turning rings: heals, warps, portals, glass walls and magic circles, and the fountain of particles.
#pragma once

#include <string_view>

class CVorEffect;

// Kind 0 is the wide shower of a great heal, kind 1 the quick one.
void MakeHealRings(CVorEffect& effect, std::string_view texture, int kind);
// Kind 2 has neither sound nor sparkles; kind 1 adds a second column.
void MakeHealColumn(CVorEffect& effect, std::string_view texture, int kind);
void MakeWarpRings(CVorEffect& effect, std::string_view texture);
// Each step of the spread widens the rings by 60 and thins them by 2.
void MakeTeleportRings(CVorEffect& effect, std::string_view texture, int spread);
void MakePortal(CVorEffect& effect);
void MakeReadyPortal(CVorEffect& effect);
void MakeGlassWallRing(CVorEffect& effect);
// Both walls end their effect when their result is false.
bool MakeGlassWall(CVorEffect& effect, std::string_view texture);
// Every kind stands the same three pillars.
bool MakeGlassWallPillars(CVorEffect& effect, std::string_view texture, int kind);
// Kind 0 violet, kind 3 red.
void MakeMagicCircle(CVorEffect& effect, int kind);
// Kind 1 keeps its rings up for good.
void MakeMagicCircle2(CVorEffect& effect, int kind);
// The four nested rings of a fountain, which rise from the middle outwards: its first layer (0) or its second.
void LaunchNestedRings(CVorEffect& effect, int primId, std::string_view texture, float size, int layer);
void MakeParticleFountain(CVorEffect& effect, std::string_view texture);
