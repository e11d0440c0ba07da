// The flashes of a blow that other effects show too.
#pragma once

#include <string_view>

class CEffectPrim;
class CVorEffect;

// Keeps the screen anchor on the owner, and in the first tick launches eight flashes with their sound.
void MakeHitFlash(CVorEffect& effect);
// A cone that lies on its side, 10 units up, and moves off the way the owner faces, losing half its speed.
CEffectPrim& LaunchHitRing(CVorEffect& effect, int lifetime, std::string_view texture);
