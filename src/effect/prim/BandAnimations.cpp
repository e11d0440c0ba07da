// Ring bands that widen, lean, twist, rise late or swing.
#include "effect/prim/PrimMotion.h"
#include "effect/prim/QuadWriter.h"

namespace {

// Moves the parts of six ring effects on by a tick and draws one of them, the twisted bands. A
// step ages or turns the active parts and changes their alpha, scale, lean or radius in place, so
// what one tick leaves in a part is where the next begins. Five of the six steps end by shaping
// the band, after the fields it is shaped from have changed. The table at the end ties the ids to
// these functions.
void StepBreathingBands(CEffectPrim& prim)
{
    constexpr int kFaintStyle = 22;
    constexpr int kTicksWithoutRestart = 30;
    FollowOwner(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        if (++part.m_tick <= 0)
            continue;
        Breath breath = part.m_hold == kFaintStyle ? Breath{.restartLean = 64, .fadeIn = 5} : Breath{};
        // No breath restarts in the last 30 ticks: with m_lifetime 100 the last tick that allows
        // it is 69. The wider type keeps the subtraction from overflowing.
        breath.restarts = part.m_tick < int64_t{prim.m_lifetime} - kTicksWithoutRestart;
        Breathe(part, breath);
        ShapeWave(part, 0.3f, RingPhase(prim, part));
    }
}

void StepSpreadingDomes(CEffectPrim& prim)
{
    constexpr int kLastFadeInTick = 10;
    const bool isSlow = prim.m_accel == kSlowRings;
    FollowOwner(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        ++part.m_tick;
        TurnForward(part.m_angle, isSlow ? 3 : 5);
        part.m_scale += isSlow ? 0.1f : 0.3f;
        Lower(part.m_count, 1, isSlow ? 30 : 40);
        // From alpha 0, the ten ticks of fading in reach 100 when m_hold is 1 and 200 otherwise;
        // from tick 11 on alpha falls by 2, 5 or 8 a tick.
        if (part.m_tick > kLastFadeInTick)
            Lower(part.m_alpha, part.m_hold == 2 ? 8 : IsOneOf(part.m_hold, 3, 4) ? 5 : 2);
        else
            part.m_alpha += part.m_hold == 1 ? 10 : 20;
        ShapeDome(part, 0.15f, Wrap(part.m_tick, 360) + 90 * prim.IndexOf(part));
    }
}

void StepTwistedBands(CEffectPrim& prim)
{
    constexpr int kFadeInEnd = 10, kShortestLife = 30;
    for (PRIM_PART& part : ActiveParts(prim)) {
        part.m_scale -= 0.01f;
        // From tick 0 and alpha 0, nine ticks bring alpha to 90 and the next ninety take it back,
        // so the part ends on tick 99. One that is dark sooner stays active at alpha 0 until tick
        // 31.
        if (++part.m_tick < kFadeInEnd) {
            part.m_alpha += 10;
        } else if (--part.m_alpha <= 0) {
            part.m_alpha = 0;
            part.m_scale = 20;
            part.m_count = 90;
            if (part.m_tick > kShortestLife)
                part.m_active = 0;
        }
        part.m_values.fill(GetSin(part.m_tick) * part.m_radius);
    }
}

// They lean towards the mirror image of their place on the circle, even and odd parts in opposite ways. The part keeps
// the newest point in Vec 0 and 1 and the one before in Vec 2 and 3, without the shift.
void RenderTwistedBands(CEffectPrim& prim, QuadWriter& out)
{
    for (PRIM_PART& part : ActiveParts(prim)) {
        const int mirror = prim.IndexOf(part) % 2 == 0 ? 90 : 270;
        const C3dVector shift{static_cast<float>(part.m_vertexFlags[0]), 0, static_cast<float>(part.m_vertexFlags[1])};
        const auto edgeAt = [&](int angle, int index) {
            const float width = part.m_values[index];
            // At angle 30 an even part leans towards 60 and an odd one towards 240, the opposite
            // side.
            const int toward = Wrap(mirror - angle, 360);
            // m_count is the lean in degrees: at 90 the whole width goes up, which is negative y,
            // and at 0 it lies flat.
            const float upright = GetCos(part.m_count);
            // These refer to the part's own storage, so drawing changes the part; the shift goes
            // only into the returned edge.
            C3dVector& base = part.Vec(0);
            C3dVector& top = part.Vec(1);
            base = Direction(angle) * part.m_scale;
            top = base + C3dVector{GetCos(toward) * upright * width, -(GetSin(part.m_count) * width),
                                   GetSin(toward) * upright * width};
            return BandEdge{base, top}.MovedBy(shift);
        };
        WalkBand({.start = part.m_angle,
                  .sweep = part.m_spin,
                  .strips = 9,
                  .lastIndex = kRingPoints - 1,
                  .includesEnd = false},
                 edgeAt, [&](const Quad& quad, int strip) { out.DrawRingQuad(quad, strip, part.m_alpha); });
        part.Vec(2) = part.Vec(0);
        part.Vec(3) = part.Vec(1);
    }
}

void StepSquarePair(CEffectPrim& prim)
{
    constexpr float kSlowPulse = 2, kTurning = 4; // as m_values[4]
    FollowOwner(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        if (prim.IndexOf(part) > 1)
            break;
        if (part.m_values[4] == kTurning)
            TurnForward(part.m_angle, 6);
        // Mode 2 needs 360 ticks for a full turn and the others 120. No tick is counted here, so
        // this step neither fades nor ends a part.
        TurnForward(part.m_count, part.m_values[4] == kSlowPulse ? 1 : 3);
    }
}

void StepLateBands(CEffectPrim& prim)
{
    constexpr int kFadingStyle = 1;
    constexpr int kRiseTick = 200, kLastSolidTick = 250, kSinkTick = 800;
    FollowOwner(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        TurnForward(part.m_angle, 1);
        ++part.m_tick;
        if (part.m_hold == kFadingStyle && part.m_tick > kLastSolidTick)
            Lower(part.m_alpha, 1);
        // Sinking applies to every style, while the fade from tick 251 is for style 1 only.
        if (part.m_tick >= kSinkTick)
            Lower(part.m_radius, 1);
        ShapeRise(part, kRiseTick, 1);
    }
}

// m_hold is the phase of the swing.
void StepSwingingDomes(CEffectPrim& prim)
{
    FollowOwner(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        ++part.m_tick;
        TurnForward(part.m_hold, 1);
        // Swings between 2 and 4: 4 at phase 90 and 2 at 270.
        part.m_scale = 3 + GetSin(part.m_hold);
        TurnForward(part.m_angle, 3);
        ShapeDome(part, 0.3f, RingPhase(prim, part));
    }
}

const PrimRows kRows{
    {{30}, StepBreathingBands}, {{31}, StepSpreadingDomes}, {{34}, StepTwistedBands, RenderTwistedBands},
    {{39}, StepSquarePair},     {{41}, StepLateBands},      {{50}, StepSwingingDomes},
};

} // namespace
