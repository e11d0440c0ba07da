// Ring bands of ten strips, and the pulse that widens them and leans them over.
#include "effect/prim/PrimMotion.h"
#include "effect/prim/QuadWriter.h"

namespace {

void StepPulsingBands(CEffectPrim& prim)
{
    constexpr Breath kPulse{.fadeScale = 2.5f, .restartScale = 2.14f, .fadeIn = 20, .fadeOut = 2, .growth = 0.04f};
    FollowOwner(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        ++part.m_tick;
        Breathe(part, kPulse);
        ShapeWave(part, 0.3f, RingPhase(prim, part));
    }
}

// The top stands off the base by the point's width, leaning out by the tilt. Summed in this order, which rounds
// differently from LeaningEdge.
BandEdge ShortBandEdge(const PRIM_PART& part, int angle, int index)
{
    const float c = GetCos(angle), s = GetSin(angle);
    const float width = part.m_values[static_cast<size_t>(index)];
    const float reach = GetCos(part.m_count) * width;
    const C3dVector base{part.m_scale * c, 0, part.m_scale * s};
    return {base, base + C3dVector{reach * c, -(GetSin(part.m_count) * width), reach * s}};
}

void RenderShortRingBands(CEffectPrim& prim, QuadWriter& out)
{
    constexpr int kStrips = 10;
    for (const PRIM_PART& part : ActiveParts(prim)) {
        const C3dVector shift = part.m_offset.y == kFollowsCamera
                                    ? TurnedY({part.m_offset.x, 0, part.m_offset.z}, prim.m_parts[2].m_hold)
                                    : C3dVector{};
        WalkBand(
            BandWalk::Of(part, kStrips),
            [&](int angle, int index) { return ShortBandEdge(part, angle, index).MovedBy(shift); },
            [&](const Quad& quad, int strip) { out.DrawRingQuad(quad, strip, part.m_alpha); });
    }
}

const PrimRows kRows{
    {{36}, StepPulsingBands},
    {.ids = {36, 110, 169}, .render = RenderShortRingBands},
};

} // namespace
