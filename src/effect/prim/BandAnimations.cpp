// Ring bands that widen, lean, twist, rise late or swing.
#include "effect/prim/PrimMotion.h"
#include "effect/prim/QuadWriter.h"

namespace {

void StepBreathingBands(CEffectPrim& prim)
{
    constexpr int kFaintStyle = 22;
    constexpr int kTicksWithoutRestart = 30;
    FollowOwner(prim);
    for (PRIM_LAYER& part : ActiveParts(prim)) {
        if (++part.m_age <= 0)
            continue;
        Breath breath = part.m_mode == kFaintStyle ? Breath{.restartLean = 64, .fadeIn = 5} : Breath{};
        breath.restarts = part.m_age < int64_t{prim.m_life} - kTicksWithoutRestart;
        Breathe(part, breath);
        ShapeWave(part, 0.3f, RingPhase(prim, part));
    }
}

void StepSpreadingDomes(CEffectPrim& prim)
{
    constexpr int kLastFadeInTick = 10;
    const bool isSlow = prim.m_speed == kSlowRings;
    FollowOwner(prim);
    for (PRIM_LAYER& part : ActiveParts(prim)) {
        ++part.m_age;
        Turn(part.m_startAngle, isSlow ? 3 : 5);
        part.m_radius += isSlow ? 0.1f : 0.3f;
        Lower(part.m_tilt, 1, isSlow ? 30 : 40);
        if (part.m_age > kLastFadeInTick)
            Lower(part.m_alpha, part.m_mode == 2 ? 8 : IsOneOf(part.m_mode, 3, 4) ? 5 : 2);
        else
            part.m_alpha += part.m_mode == 1 ? 10 : 20;
        ShapeDome(part, 0.15f, Wrap(part.m_age, 360) + 90 * prim.IndexOf(part));
    }
}

void StepTwistedBands(CEffectPrim& prim)
{
    constexpr int kFadeInEnd = 10, kShortestLife = 30;
    for (PRIM_LAYER& part : ActiveParts(prim)) {
        part.m_radius -= 0.01f;
        if (++part.m_age < kFadeInEnd) {
            part.m_alpha += 10;
        } else if (--part.m_alpha <= 0) {
            part.m_alpha = 0;
            part.m_radius = 20;
            part.m_tilt = 90;
            if (part.m_age > kShortestLife)
                part.m_active = 0;
        }
        part.m_widths.fill(GetSin(part.m_age) * part.m_height);
    }
}

// They lean towards the mirror image of their place on the circle, even and odd parts in opposite ways.
void RenderTwistedBands(CEffectPrim& prim, QuadWriter& out)
{
    for (const PRIM_LAYER& part : ActiveParts(prim)) {
        const int mirror = prim.IndexOf(part) % 2 == 0 ? 90 : 270;
        const C3dVector shift{static_cast<float>(part.m_done[0]), 0, static_cast<float>(part.m_done[1])};
        const auto edgeAt = [&](int angle, int index) {
            const float height = part.m_widths[index];
            const C3dVector base = Direction(angle) * part.m_radius + shift;
            const C3dVector lean = Direction(Wrap(mirror - angle, 360)) * (GetCos(part.m_tilt) * height);
            return BandEdge{base, base + lean - C3dVector{0, GetSin(part.m_tilt) * height, 0}};
        };
        WalkBand({.start = part.m_startAngle,
                  .sweep = part.m_arc,
                  .strips = 9,
                  .lastIndex = kRingPoints - 1,
                  .includesEnd = false},
                 edgeAt, [&](const Quad& quad, int strip) { out.DrawRingQuad(quad, strip, part.m_alpha); });
    }
}

void StepSquarePair(CEffectPrim& prim)
{
    constexpr float kSlowPulse = 2, kTurning = 4; // as m_widths[4]
    FollowOwner(prim);
    for (PRIM_LAYER& part : ActiveParts(prim)) {
        if (prim.IndexOf(part) > 1)
            break;
        if (part.m_widths[4] == kTurning)
            Turn(part.m_startAngle, 6);
        Turn(part.m_tilt, part.m_widths[4] == kSlowPulse ? 1 : 3);
    }
}

void StepLateBands(CEffectPrim& prim)
{
    constexpr int kFadingStyle = 1;
    constexpr int kRiseTick = 200, kLastSolidTick = 250, kSinkTick = 800;
    FollowOwner(prim);
    for (PRIM_LAYER& part : ActiveParts(prim)) {
        Turn(part.m_startAngle, 1);
        ++part.m_age;
        if (part.m_mode == kFadingStyle && part.m_age > kLastSolidTick)
            Lower(part.m_alpha, 1);
        if (part.m_age >= kSinkTick)
            Lower(part.m_height, 1);
        ShapeRise(part, kRiseTick, 1);
    }
}

// m_mode is the phase of the swing.
void StepSwingingDomes(CEffectPrim& prim)
{
    FollowOwner(prim);
    for (PRIM_LAYER& part : ActiveParts(prim)) {
        ++part.m_age;
        Turn(part.m_mode, 1);
        part.m_radius = 3 + GetSin(part.m_mode);
        Turn(part.m_startAngle, 3);
        ShapeDome(part, 0.3f, RingPhase(prim, part));
    }
}

const PrimRows kRows{
    {{30}, StepBreathingBands}, {{31}, StepSpreadingDomes}, {{34}, StepTwistedBands, RenderTwistedBands},
    {{39}, StepSquarePair},     {{41}, StepLateBands},      {{50}, StepSwingingDomes},
};

} // namespace
