// Camera-facing squares that fly to a target and back, spray, bob, rise in cycles or are lobbed, leaving echoes.
// RenderTintedSquares draws them all; part 0's m_vertexFlags[2] is their style, which also steers some flights.
#include "effect/prim/PrimMotion.h"

#include <cmath>

namespace {

// In m_vertexFlags[1] of part 0 of id 42.
enum FlightState : int8_t { kOutbound = 0, kTurning = 1, kReturning = 2 };

constexpr int kStyleVeers = 1;    // id 42 veers off at triple speed instead of turning back
constexpr int kStyleSpinning = 7; // id 47 spins
constexpr int kStyleLowLob = 0;   // id 53
constexpr int kStyleFlatLob = 15; // id 53: spins fast and hardly rises

int StyleOf(const CEffectPrim& prim)
{
    return prim.m_parts[0].m_vertexFlags[2];
}

void StartFlight(CEffectPrim& prim)
{
    StoreCameraAngles(prim);
    FollowOwner(prim);
}

void Veer(PRIM_PART& part)
{
    part.m_vertexFlags[1] = kReturning;
    part.m_values[1] *= 3;
    const bool toTheLeft = RandBelow(2) == 0;
    Turn(part.m_angle, static_cast<int16_t>(toTheLeft ? RandBelow(45) : -RandBelow(45)));
}

// 42: out to the target point in m_offset, a distance of m_radius, then back to the owner.
void StepFlightAndReturn(CEffectPrim& prim)
{
    constexpr int kOwnerWindow = 4;
    StartFlight(prim);
    PRIM_PART& part = prim.m_parts[0];
    if (!part.IsActive() || ++part.m_tick <= 0)
        return;
    const bool veers = StyleOf(prim) == kStyleVeers;
    if (veers)
        Raise(part.m_alpha, part.m_tick <= 10 ? 25 : 0);
    if (IsDue(part.m_tick, veers ? 1 : 3))
        PushTrailEchoes(prim);
    Turn(part.m_spin, -15);
    if (part.m_tick == 1)
        AimPart(part, prim.m_offset);

    const float speed = part.m_values[1], rise = part.m_values[2];
    switch (part.m_vertexFlags[1]) {
    case kOutbound:
        if (static_cast<float>(part.m_tick) * speed > part.m_radius) {
            if (veers)
                Veer(part);
            else
                part.m_vertexFlags[1] = kTurning;
        }
        part.m_offset.y += rise;
        break;
    case kTurning: {
        const int home = GetAngleFromDir(prim.m_pos.x - part.m_offset.x, prim.m_pos.z - part.m_offset.z);
        if (InRange(part.m_angle, home - kOwnerWindow, home + kOwnerWindow))
            part.m_vertexFlags[1] = kReturning;
        else
            Turn(part.m_angle, 5);
        break;
    }
    default:
        Lower(part.m_alpha, 12);
        part.m_offset.y -= rise;
    }
    FlyPart(part, part.m_values[1]);
}

// 45: each part aims at the target point from the owner, give or take 30 degrees.
void StepSpray(CEffectPrim& prim)
{
    StartFlight(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        if (++part.m_tick <= 0)
            continue;
        Turn(part.m_spin, -5);
        if (part.m_tick == 1) {
            const int aim = GetAngleFromDir(prim.m_offset.x - prim.m_pos.x, prim.m_offset.z - prim.m_pos.z);
            part.m_angle = static_cast<int16_t>(Wrap(aim + RandBelow(60) - 30, 360));
        } else if (part.m_tick <= 10) {
            part.m_alpha += 15;
        } else if ((part.m_alpha -= 3) < 0) {
            part.m_alpha = 0;
            part.m_active = 0;
        }
        part.m_offset.y += part.m_values[2];
        FlyPart(part, part.m_values[1]);
    }
}

// 47: six units above the owner, bobbing over 360 ticks.
void StepBobbingSquare(CEffectPrim& prim)
{
    StartFlight(prim);
    PRIM_PART& part = prim.m_parts[0];
    if (!part.IsActive())
        return;
    if (IsDue(++part.m_tick, 6))
        PushGrowingEchoes(prim);
    Turn(part.m_values[kBreathingAngle], 5.0f);
    Turn(part.m_angle, 1);
    part.m_offset = {prim.m_pos.x, prim.m_pos.y - 6 + 3 * GetSin(part.m_angle), prim.m_pos.z};
    if (StyleOf(prim) == kStyleSpinning)
        Turn(part.m_spin, 10);
}

// 49: cycles of 60 ticks from alpha 0: in for ten, then out while rising. m_vertexFlags[1] restarts it higher, and
// spins it when 1.
void StepRisingCycles(CEffectPrim& prim)
{
    StartFlight(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        const int8_t kind = part.m_vertexFlags[1];
        if (++part.m_tick <= 10) {
            part.m_alpha += 25;
        } else {
            if ((part.m_alpha -= 5) <= 0) {
                part.m_alpha = 0;
                part.m_tick = 0;
                part.m_offset.y = kind != 0 ? prim.m_pos.y - 5 : prim.m_pos.y;
            }
            part.m_offset.y -= 0.2f;
        }
        Turn(part.m_values[kBreathingAngle], 5.0f);
        if (kind == 1)
            Turn(part.m_spin, 5);
    }
}

// 53: over m_vertexFlags[1] ticks to the target point on a half sine above a base line that m_extra.y moves.
void StepLob(CEffectPrim& prim)
{
    StartFlight(prim);
    PRIM_PART& part = prim.m_parts[0];
    if (!part.IsActive())
        return;
    if (++part.m_tick % 2 != 0)
        PushTrailEchoes(prim);
    const int style = StyleOf(prim);
    Turn(part.m_spin, style == kStyleFlatLob ? 45 : 10);
    if (part.m_tick == 1)
        AimPart(part, prim.m_offset);
    // A throw at the thrower's own feet has no flight time: every tick is past the end, and it fades where it is.
    const int flightTicks = part.m_vertexFlags[1];
    const float share = flightTicks != 0 ? static_cast<float>(part.m_tick) / static_cast<float>(flightTicks) : INFINITY;
    if (share > 1.05f) {
        Lower(part.m_alpha, 20);
        return;
    }
    const float arch = style == kStyleLowLob ? 10.0f : style == kStyleFlatLob ? 1.0f : 30.0f;
    float& baseLine = part.Vec(2).y;
    baseLine += part.m_values[2];
    part.m_offset.y = baseLine - GetSin(ToInt(std::min(share, 1.0f) * 180)) * arch;
    FlyPart(part, part.m_values[1]);
}

const PrimRows kRows{
    {{42}, StepFlightAndReturn}, {{45}, StepSpray}, {{47}, StepBobbingSquare},
    {{49}, StepRisingCycles},    {{53}, StepLob},
};

} // namespace
