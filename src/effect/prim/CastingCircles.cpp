// The bands and squares that swell and turn under a caster.
#include "effect/prim/PrimMotion.h"

namespace {

constexpr int kOuterBand = 3;

struct BandStyle {
    int fadeIn, fullAlpha, fadeOut;
    bool breathes = false; // once it has grown
};

constexpr BandStyle kInnerBand{10, 180, 5};
constexpr BandStyle kSteadyOuterBand{8, 60, 2};
constexpr BandStyle kBreathingOuterBand{8, 100, 3, true};

void StepCircle(CEffectPrim& prim, const BandStyle& outer)
{
    constexpr float kOuterBandOnly = 3; // as m_size
    constexpr int kKeepsItsAlpha = 1;   // as m_hold; a breathing circle pays no heed to it
    constexpr int kFadeInEnd = 20, kFadeOutTicks = 40;
    FollowOwner(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        const int index = prim.IndexOf(part);
        // Leaves before the clock is stepped, so at m_size 3 the inner bands neither age nor turn
        // and only the outer one lives.
        if (index != kOuterBand && prim.m_size == kOuterBandOnly)
            continue;
        const BandStyle& style = index == kOuterBand ? outer : kInnerBand;
        ++part.m_tick;
        // The inner bands turn at different rates, by steps of 3, 4 and 5 for parts 0 to 2; the
        // outer one does not turn here.
        if (index != kOuterBand)
            Turn(part.m_angle, index + 3);
        // The fade-out is tested first, so it wins over the fade-in in a short life: with
        // m_lifetime 50 it starts at tick 10. The subtraction is done in 64 bits so that an
        // extreme m_lifetime cannot overflow it.
        if (part.m_tick >= int64_t{prim.m_lifetime} - kFadeOutTicks)
            Lower(part.m_alpha, style.fadeOut);
        else if (part.m_tick < kFadeInEnd && (outer.breathes || part.m_hold != kKeepsItsAlpha))
            Gain(part.m_alpha, style.fadeIn, style.fullAlpha);
        GrowProfile(part, style.breathes ? AfterRise::Breathes : AfterRise::Keeps);
    }
}

void StepRipplingBands(CEffectPrim& prim)
{
    constexpr int kFadeInEnd = 100, kFadeOutTicks = 20;
    FollowOwner(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        ++part.m_tick;
        // Even parts take steps of 1 and odd ones of 2, so neighbouring bands drift apart.
        Turn(part.m_angle, 1 + prim.IndexOf(part) % 2);
        if (part.m_tick >= int64_t{prim.m_lifetime} - kFadeOutTicks)
            Lower(part.m_alpha, 5);
        else if (part.m_tick < kFadeInEnd)
            Gain(part.m_alpha, 1, 80);
        ShapeDome(part, 0.3f, RingPhase(prim, part));
    }
}

void StepTurningSquare(CEffectPrim& prim)
{
    constexpr float kBackwards = 14;
    FollowOwner(prim);
    PRIM_PART& part = prim.m_parts[0];
    // The value is a marker compared exactly: 14 in m_values[4] turns the square backwards and
    // anything else forwards.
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
