// Primitives whose parts are each four small squares that face the camera.
#include "effect/prim/PrimMotion.h"
#include "effect/prim/QuadWriter.h"

namespace {

constexpr int kBubbleCount = 4;

// The signs in x and z that send the four of a part different ways.
constexpr C2dVector kScatter[kBubbleCount] = {{1, 1}, {-1, -1}, {1, -1}, {-1, 1}};

void Sway(PRIM_PART& part, int bubble, C2dVector reach, int firstPair)
{
    Bubble(part, bubble) += {reach.x * WanderSine(part, firstPair), 0, reach.y * WanderSine(part, firstPair + 1)};
}

void StepCirclingMotes(CEffectPrim& prim)
{
    constexpr float kOrbit = 20;
    FollowOwner(prim);
    StoreCameraAngles(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        WanderPairs(part, 2);
        for (int i = 0; i < kBubbleCount; ++i) {
            float& angle = part.m_values[4 + i];
            Turn(angle, -1);
            C3dVector& mote = Bubble(part, i);
            mote = {kOrbit * GetSin(ToInt(angle)), mote.y, kOrbit * GetCos(ToInt(angle))};
            if (mote.y < 0)
                Sway(part, i, kScatter[i] * 2.5f, 0);
        }
    }
}

void RenderCirclingMotes(CEffectPrim& prim, QuadWriter& out)
{
    for (PRIM_PART& part : ActiveParts(prim)) {
        const bool isGreen = part.m_vertexFlags[1] == 2;
        const Quad square = FacingSquare(prim, kFixedSquareAngle, part.m_scale);
        for (int i = 0; i < kBubbleCount; ++i) {
            const Quad quad = Moved(square, Bubble(part, i));
            const float y = quad[0].y;
            if (y > 0)
                continue;
            const int alpha = y < -1 ? std::max(ToInt(130 + 4 * (y + 1)), 0) : isGreen ? 150 : 130;
            out.DrawQuad(quad, {.alpha = alpha, .colour = isGreen ? Tint{155, 255, 155} : Tint{}});
        }
    }
}

const PrimRows kRows{
    {{27}, StepCirclingMotes, RenderCirclingMotes},
};

} // namespace
