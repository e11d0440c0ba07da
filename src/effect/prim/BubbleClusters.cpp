// Primitives whose parts are each four small squares that face the camera.
#include "effect/prim/PrimMotion.h"
#include "effect/prim/QuadWriter.h"

namespace {

// Moves and draws clusters of four squares for primitives 27, 29 and 80. A step function shifts
// the offsets kept in each part, and the render function puts one camera-facing square at each
// offset and takes its alpha from its height. Up is negative y, so bubbles rise by losing y, and
// above 0 they are under the ground and mostly not drawn. For the layered bubbles m_vertexFlags[0]
// picks the motion, the alpha and the colour in three separate places, which have to be kept in
// line.
constexpr int kBubbleCount = 4;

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
            // x and z are set afresh from the angle, so sway added to them below does not pile up
            // from tick to tick. The height is kept.
            mote = {kOrbit * GetSin(ToInt(angle)), mote.y, kOrbit * GetCos(ToInt(angle))};
            if (mote.y < 0)
                SwayBubble(part, i, kBubbleScatter[i] * 2.5f, 0);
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
            // Fades by 4 for each unit above -1: a first corner at y -11 gives 90.
            const int alpha = y < -1 ? std::max(ToInt(130 + 4 * (y + 1)), 0) : isGreen ? 150 : 130;
            out.DrawQuad(quad, {.alpha = alpha, .colour = isGreen ? Tint{155, 255, 155} : Tint{}});
        }
    }
}

// In m_vertexFlags[0]. Every other kind rises.
constexpr int kLoneBubble = 11;
constexpr int kDriftingFall = 14;
constexpr int kSpreading = 15;
constexpr int kStraightFall = 16;

constexpr float kFallStart = -40;

void SpreadBubble(PRIM_PART& part, int index)
{
    constexpr int kFadeDistance = 10, kFadedOut = 120;
    SwayBubble(part, index, kBubbleScatter[index] * 0.1f, 2 * index);
    C3dVector& bubble = Bubble(part, index);
    const int alongX = ToInt(std::abs(bubble.x));
    // The bubble stays opaque near the centre. Further out its fade count grows by 5 a tick, and
    // the 24th step from 0 reaches 120 and puts it back in the middle.
    if ((alongX < kFadeDistance ? ToInt(std::abs(bubble.z)) : alongX) <= kFadeDistance)
        return;
    // A signed byte: a count set past 122 wraps below zero and starts the fade again from there.
    int8_t& fade = part.m_vertexFlags[1 + index];
    fade = static_cast<int8_t>(fade + 5);
    if (fade >= kFadedOut) {
        bubble.x = bubble.z = 0;
        fade = 0;
    }
}

// It starts over under the ground, which keeps it out of sight for a while.
void RaiseBubble(PRIM_PART& part, int index)
{
    const bool isLone = part.m_vertexFlags[0] == kLoneBubble;
    C3dVector& bubble = Bubble(part, index);
    if (bubble.y < 0)
        SwayBubble(part, index, kBubbleScatter[index] * 0.15f, 2 * index);
    // These limits are where BubbleAlpha reaches 0, so the jump back is not seen.
    if (bubble.y < (isLone && index == 0 ? -50 : -30)) {
        bubble.x = isLone ? RandBelow(15) - 8 : 0;
        bubble.z = isLone ? RandBelow(15) - 8 : 0;
        bubble.y = RandBelow(100);
    }
    bubble.y -= part.m_radius;
}

void MoveBubble(PRIM_PART& part, int index)
{
    C3dVector& bubble = Bubble(part, index);
    switch (part.m_vertexFlags[0]) {
    case kDriftingFall:
        // Bubble 3 drifts the opposite way to the others.
        if (bubble.y > kFallStart)
            SwayBubble(part, index, C2dVector{1, -1} * (index == 3 ? -0.1f : 0.1f), 2 * index);
        if (bubble.y > 0)
            bubble = {0, kFallStart, 0};
        bubble.y += part.m_radius;
        break;
    case kStraightFall:
        // Each fall starts 40 up, at a random x from -17 to 17.
        if (bubble.y > 0)
            bubble = {RandBelow(35) - 17.0f, kFallStart, 0};
        bubble.y += part.m_radius;
        break;
    case kSpreading:
        SpreadBubble(part, index);
        break;
    default:
        RaiseBubble(part, index);
    }
}

void StepBubbles(CEffectPrim& prim)
{
    StoreCameraAngles(prim);
    FollowOwner(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        WanderPairs(part, 2 * kBubbleCount, 3, 2);
        for (int i = 0; i < kBubbleCount; ++i)
            MoveBubble(part, i);
    }
}

// May return less than 0; the caller cuts that off.
float BubbleAlpha(const PRIM_PART& part, int index, float y)
{
    const int kind = part.m_vertexFlags[0];
    if (kind <= 1 || kind == kLoneBubble) {
        const float fadeStart = kind == kLoneBubble ? -40 : -20;
        // Loses 25 a unit: for the ordinary kinds y -24 gives 150 and -30 gives 0.
        return y < fadeStart ? 250 + 25 * (y - fadeStart) : 250;
    }
    // Over the last ten units a falling bubble fades towards the ground: y -4 gives 60.
    if (IsOneOf(kind, kDriftingFall, kStraightFall))
        return y > -10 ? 150 - 15 * (y + 10) : y < kFallStart ? 0 : 100;
    if (kind == kSpreading)
        return 255 - 2 * part.m_vertexFlags[1 + index];
    // Fades in over the first half unit and out above -4: y -6 gives 20.
    return y > -0.5f ? -100 * y : y < -4 ? 50 + 15 * (y + 4) : 50;
}

struct BubbleLook {
    int key;
    Tint colour;
    // Drawing the same quad again makes the bubble stronger.
    int copies = 1;
};

constexpr BubbleLook kPlainBubble{0, {70, 120, 100}};
constexpr BubbleLook kLooksByKind[] = {
    {0, {255, 255, 255}, 2}, {1, {80, 80, 255}, 2},          {3, {255, 255, 55}},
    {10, {255, 255, 255}},   {kLoneBubble, {155, 155, 155}}, {kDriftingFall, {255, 255, 255}},
};
// Flags 1 to 4 hold the fade counts of the four bubbles, so the look is kept in 5.
constexpr BubbleLook kSpreadingLooks[] = {{7, {250, 70, 100}}, {8, {250, 250, 10}}}; // by m_vertexFlags[5]

void RenderLayerBubbles(CEffectPrim& prim, QuadWriter& out)
{
    for (PRIM_PART& part : ActiveParts(prim)) {
        const int kind = part.m_vertexFlags[0];
        const BubbleLook* listed = kind == kSpreading
                                       ? FindRow(kSpreadingLooks, &BubbleLook::key, part.m_vertexFlags[5])
                                       : FindRow(kLooksByKind, &BubbleLook::key, kind);
        const BubbleLook& look = listed ? *listed : kPlainBubble;
        const Quad square = FacingSquare(prim, kFixedSquareAngle, part.m_scale);
        // A lone bubble is number 0, though the step moves all four.
        for (int i = 0; i < (kind == kLoneBubble ? 1 : kBubbleCount); ++i) {
            const Quad quad = Moved(square, Bubble(part, i));
            if (quad[0].y > 0 && kind != kSpreading)
                continue;
            const int alpha = std::max(ToInt(BubbleAlpha(part, i, quad[0].y)), 0);
            for (int copy = 0; copy < look.copies; ++copy)
                out.DrawQuad(quad, {.alpha = alpha, .colour = look.colour});
        }
    }
}

// 29 has its step and its drawing in separate rows because it shares the drawing with 80.
const PrimRows kRows{
    {{27}, StepCirclingMotes, RenderCirclingMotes},
    {{29}, StepBubbles},
    {.ids = {29, 80}, .render = RenderLayerBubbles},
};

} // namespace
