// The glowing sparks and the slanting rings that rise and curl around a character at a hit or a short self-buff.
#pragma once

#include "graphics/Math3d.h"

#include <string_view>

class CEffectPrim;
class CVorEffect;

// (least + a draw below span) / divisor; without a span nothing is drawn.
struct DrawnValue {
    int least = 0;
    int span = 0;
    float divisor = 1;
};

float Draw(const DrawnValue& value);

struct GlowSpark {
    int lifetime = 0;
    int leastSpread = 0; // tenths of a degree
    DrawnValue height, heightSpeed;
    int alphaMax = 0; // 0 leaves the primitive's default alpha, without a fade-in
    bool fadesLastThird = false;
};

// On the primitive's own clock it curls round the owner, 40 units up, slowing to a third of its turn.
CEffectPrim& LaunchGlowSpark(CVorEffect& effect, const GlowSpark& spark);

// A short cone that leans from the owner, some pixels to the side and up, and moves off slowly.
struct SlantRing {
    int angle = 0;         // the whole degrees it faces
    C3dVector tip;         // its start, turned with it
    int acrossDivisor = 1; // of a draw of 1..10
    int upBase = 0;        // plus half a draw of 1..20
    float upper = 0, lower = 0;
    std::string_view texture;
};

CEffectPrim& LaunchSlantRing(CVorEffect& effect, const SlantRing& shape);
