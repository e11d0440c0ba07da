// Ring bands whose heights along the band rise out of the ground, ripple, breathe, spin or pulse: 107, 108, 113, 118
// and 169 around their effect, 121 around a point of the world.
#include "effect/prim/PrimMotion.h"
#include "effect/prim/QuadWriter.h"

namespace {

constexpr int kDegreesPerPoint = 9;

// 107: a ripple that spreads from radius 3 to 13 in 100 ticks, rising to a height of 10 on the way and leaning
// outwards as it goes, and starts over. Past tick 50 it ends at its next start.
bool StepRipple(CEffectPrim& prim)
{
    constexpr float kNearest = 3, kFarthest = 13;
    constexpr int kLastRestart = 50;
    FollowOwner(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        part.m_scale += 0.1f;
        ++part.m_tick;
        if (part.m_scale >= kFarthest) {
            part.m_scale = kNearest;
            part.m_alpha = 0;
            if (part.m_tick > kLastRestart)
                part.m_active = 0;
        }
        const float spread = part.m_scale - kNearest;
        float height = spread;
        if (spread > 5) {
            height = 10 - spread;
            if (part.m_alpha > 0)
                part.m_alpha -= 2;
        } else {
            part.m_alpha += 2;
        }
        part.m_radius = 2 * height;
        part.m_count = static_cast<int16_t>(ToInt(90 - 5 * spread));
        for (int i = 0; i < kRingPoints; ++i) {
            if (part.m_vertexFlags[i] == 0)
                part.m_values[i] = std::max(part.m_radius, 0.0f);
        }
    }
    return true;
}

// 108: a dome whose height swings by 2.5 about Vec 1's y, once in 90 ticks.
bool StepBreathingDome(CEffectPrim& prim)
{
    constexpr int kFadeInEnd = 20, kFadeOutStart = 110;
    FollowOwner(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        const int tick = ++part.m_tick;
        if (part.m_angle >= 360)
            part.m_angle -= 360;
        part.m_radius = GetSin(4 * Wrap(tick, 90)) * 2.5f + part.m_extra[1];
        part.m_count = static_cast<int16_t>(Wrap(part.m_count, 360));
        if (tick > kFadeOutStart)
            Lower(part.m_alpha, 1);
        else if (tick < kFadeInEnd)
            Raise(part.m_alpha, 5, 180);
        GrowProfile(part, AfterRise::Full);
    }
    return true;
}

// 113: a ring that spins and closes in while it grows.
void StepClosingRing(CEffectPrim& prim)
{
    constexpr int kFadeInEnd = 30;
    FollowOwner(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        TurnForward(part.m_angle, 4);
        if (++part.m_tick <= kFadeInEnd)
            Raise(part.m_alpha, 8, 160);
        part.m_scale -= 0.2f;
        GrowProfile(part);
    }
}

// 118: faint flames that turn unevenly and grow slowly, part 3 slower in turn and faster in height.
bool StepSlowFlames(CEffectPrim& prim)
{
    constexpr int kOuterFlame = 3;
    constexpr int kFadeInEnd = 20, kFadeOutStart = 40, kGrowthTicks = 90;
    FollowOwner(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        const bool isOuter = prim.IndexOf(part) == kOuterFlame;
        const int tick = ++part.m_tick;
        TurnForward(part.m_angle, static_cast<int16_t>(isOuter ? 2 + RandBelow(2) : 4 + RandBelow(3)));
        if (tick >= kFadeOutStart)
            Lower(part.m_alpha, 15);
        else if (tick < kFadeInEnd)
            Raise(part.m_alpha, 5, 80);
        part.m_radius *= isOuter ? 1.025f : 1.005f;
        for (int i = 0; i < kRingPoints; ++i) {
            const float full = part.m_radius * GetSin(kDegreesPerPoint * i);
            float& height = part.m_values[i];
            if (tick <= kGrowthTicks)
                height = full * GetSin(tick);
            else
                part.m_vertexFlags[i] = 1;
            if (height > full)
                part.m_vertexFlags[i] = 1;
            height = std::max(height, 0.0f);
        }
    }
    return true;
}

// 121: a cone that blooms around the point m_offset and dims with the distance in m_anchorOffset.x beyond 50.
bool StepBloomingCone(CEffectPrim& prim)
{
    constexpr int kFadeInEnd = 40, kFadeOutTicks = 40;
    constexpr float kDimmingDistance = 50;
    for (PRIM_PART& part : ActiveParts(prim)) {
        TurnForward(part.m_angle, static_cast<int16_t>(prim.IndexOf(part) + 3));
        const int tick = ++part.m_tick;
        if (tick >= int64_t{prim.m_lifetime} - kFadeOutTicks)
            Lower(part.m_alpha, 5);
        else if (tick < kFadeInEnd)
            Raise(part.m_alpha, 5, 180);
        const float distance = prim.m_anchorOffset.x;
        if (distance > kDimmingDistance) {
            const int brightest = ToInt(200 - 5 * (distance - kDimmingDistance));
            part.m_alpha = static_cast<int16_t>(std::max(std::min<int>(part.m_alpha, brightest), 0));
        }
        GrowProfile(part);
    }
    return true;
}

void RenderBloomingCone(CEffectPrim& prim, QuadWriter& out)
{
    const C3dVector centre = prim.m_offset;
    for (const PRIM_PART& part : ActiveParts(prim)) {
        WalkBand(
            BandWalk::Of(part),
            [&](int angle, int index) {
                // The inner point is placed first and the lean added to it.
                const float c = GetCos(angle), s = GetSin(angle), lean = GetCos(part.m_count);
                const float size = part.m_values[std::min(index, kRingPoints - 1)];
                const C3dVector inner = centre + C3dVector{part.m_scale * c, 0, part.m_scale * s};
                return BandEdge{inner,
                                inner + C3dVector{c * size * lean, -size * GetSin(part.m_count), s * size * lean}};
            },
            [&](const Quad& quad, int strip) {
                out.DrawQuad(quad, {.alpha = part.m_alpha,
                                    .colour = {90, 90, 255},
                                    .absolute = true,
                                    .uLeft = static_cast<float>(strip) / kRingPoints,
                                    .uRight = static_cast<float>(strip + 1) / kRingPoints});
            });
    }
}

// 169: bands that widen from Vec 1's x, brighten over one unit and fade while they lean over, and start again.
void StepPulsingRings(CEffectPrim& prim)
{
    FollowOwner(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        ++part.m_tick;
        const float start = part.m_extra[0];
        Breathe(part, {.fadeScale = start + 1,
                       .restartScale = start,
                       .fadeIn = 10,
                       .fadeOut = 2,
                       .growth = 0.04f,
                       .brightest = 200});
        const float swing = GetSin(RingPhase(prim, part));
        for (int i = 0; i < kRingPoints; ++i)
            part.m_values[i] = part.m_radius * (1 + 0.3f * GetSin(kDegreesPerPoint * i) * swing);
    }
}

const PrimRows kRows{
    {{107}, StepRipple},
    {{108}, StepBreathingDome},
    {{113}, StepClosingRing},
    {{118}, StepSlowFlames},
    {{121}, StepBloomingCone, RenderBloomingCone},
    {{169}, StepPulsingRings},
};

} // namespace
