// The bands and squares that swell and turn under a caster.
#include "effect/prim/PrimMotion.h"

namespace {

constexpr int kOuterBand = 3;
constexpr int kGrowthTicks = 90;

struct BandStyle {
    int fadeIn, fullAlpha, fadeOut;
    bool breathes = false; // once it has grown
};

constexpr BandStyle kInnerBand{10, 180, 5};
constexpr BandStyle kSteadyOuterBand{8, 60, 2};
constexpr BandStyle kBreathingOuterBand{8, 100, 3, true};

void GrowBand(PRIM_PART& part, bool breathes)
{
    const float sine = GetSin(Wrap(part.m_tick, 360));
    for (int i = 0; i < kRingPoints; ++i) {
        const float full = part.m_radius * GetSin(9 * i);
        float& height = part.m_values[i];
        int8_t& isGrown = part.m_vertexFlags[i];
        if (breathes && (isGrown || part.m_tick > kGrowthTicks)) {
            height = full * (0.55f + 0.45f * sine);
        } else if (!isGrown) {
            if (part.m_tick <= kGrowthTicks)
                height = full * sine;
            if (height > full) {
                isGrown = 1;
                height = breathes ? height : full;
            }
            height = std::max(height, 0.0f);
        }
    }
}

void StepCircle(CEffectPrim& prim, const BandStyle& outer)
{
    constexpr float kOuterBandOnly = 3; // as m_size
    constexpr int kKeepsItsAlpha = 1;   // as m_hold; a breathing circle pays no heed to it
    constexpr int kFadeInEnd = 20, kFadeOutTicks = 40;
    FollowOwner(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        const int index = prim.IndexOf(part);
        if (index != kOuterBand && prim.m_size == kOuterBandOnly)
            continue;
        const BandStyle& style = index == kOuterBand ? outer : kInnerBand;
        ++part.m_tick;
        if (index != kOuterBand)
            Turn(part.m_angle, index + 3);
        if (part.m_tick >= int64_t{prim.m_lifetime} - kFadeOutTicks)
            Lower(part.m_alpha, style.fadeOut);
        else if (part.m_tick < kFadeInEnd && (outer.breathes || part.m_hold != kKeepsItsAlpha))
            Raise(part.m_alpha, style.fadeIn, style.fullAlpha);
        GrowBand(part, style.breathes);
    }
}

void StepRipplingBands(CEffectPrim& prim)
{
    constexpr int kFadeInEnd = 100, kFadeOutTicks = 20;
    FollowOwner(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        ++part.m_tick;
        Turn(part.m_angle, 1 + prim.IndexOf(part) % 2);
        if (part.m_tick >= int64_t{prim.m_lifetime} - kFadeOutTicks)
            Lower(part.m_alpha, 5);
        else if (part.m_tick < kFadeInEnd)
            Raise(part.m_alpha, 1, 80);
        ShapeDome(part, 0.3f, RingPhase(prim, part));
    }
}

void StepTurningSquare(CEffectPrim& prim)
{
    constexpr float kBackwards = 14;
    FollowOwner(prim);
    PRIM_PART& part = prim.m_parts[0];
    Turn(part.m_angle, part.m_values[4] == kBackwards ? -1 : 1);
    prim.AdvanceTextureFrame();
}

void StepPulsingSquares(CEffectPrim& prim)
{
    FollowOwner(prim);
    Turn(prim.m_parts[0].m_count, 3);
    Turn(prim.m_parts[1].m_count, 3);
    prim.AdvanceTextureFrame();
}

const PrimRows kRows{
    {{23}, [](CEffectPrim& prim) { StepCircle(prim, kSteadyOuterBand); }},
    {{24}, StepRipplingBands},
    {{25}, [](CEffectPrim& prim) { StepCircle(prim, kBreathingOuterBand); }},
    {{26}, StepTurningSquare},
    {{28}, StepPulsingSquares},
};

} // namespace
