// What the steps of the primitives are made of.
#include "effect/prim/PrimMotion.h"

#include "world/Scene.h"

#include <cmath>

namespace {

constexpr float kLastDegree = 359;
constexpr int kDegreesPerRingPoint = 9; // half a turn from end to end
constexpr int kFlattestLean = 10;

// A draw below an angle of less than a degree has no range: the target is then 0 or 359 without one.
int DrawBelow(float angle)
{
    const int whole = ToInt(std::floor(angle));
    return whole > 0 ? RandBelow(whole) : 0;
}

} // namespace

void FollowOwner(CEffectPrim& prim)
{
    prim.m_pos = prim.Owner().m_pos;
}

void AnchorToOwner(CEffectPrim& prim)
{
    prim.m_anchor = prim.Owner().m_pos + prim.m_anchorOffset;
}

// Parts 0 and 1 lend their m_hold to the whole primitive as the store for the two camera angles,
// so a step that calls this cannot keep values of its own there.
void StoreCameraAngles(CEffectPrim& prim)
{
    prim.m_parts[0].m_hold = static_cast<int16_t>(360 - ToInt(CameraLongitude()));
    // 450 is a full turn plus 90: a latitude of 45 gives 405 and comes back to 45, while 100 gives
    // 350 and stays.
    int latitude = 450 - ToInt(CameraLatitude());
    if (latitude >= 360)
        latitude -= 360;
    prim.m_parts[1].m_hold = static_cast<int16_t>(latitude);
}

// Camera angles and position are refreshed even when the head is inactive and null is returned.
// Otherwise the tick is already counted, so the caller must not count it again.
PRIM_PART* StepFacingHead(CEffectPrim& prim)
{
    StoreCameraAngles(prim);
    FollowOwner(prim);
    PRIM_PART& head = prim.m_parts[0];
    if (!head.IsActive())
        return nullptr;
    ++head.m_tick;
    return &head;
}

// Only the speed changes here, not m_alpha. Testing just the bound ahead keeps an alpha of 205,
// past a maximum of 200, from being turned back again on the next call.
void SwingAlpha(CEffectPrim& prim)
{
    const bool isAtBound = prim.m_alphaSpeed >= 0 ? prim.m_alpha >= prim.m_alphaMax : prim.m_alpha <= prim.m_alphaMin;
    if ((prim.m_flags & kPrimSwingAlpha) && isAtBound)
        prim.m_alphaSpeed = -prim.m_alphaSpeed;
}

// Pitch comes before heading; the rotations do not commute, so RotateYX gives another matrix for
// the same angles.
void RotateXY(CEffectPrim& prim)
{
    prim.m_matrix.MakeXRotation(GetRadian(ToInt(prim.m_pitch))).AppendYRotation(GetRadian(ToInt(prim.m_angle)));
}

void RotateYX(CEffectPrim& prim)
{
    prim.m_matrix.MakeYRotation(GetRadian(ToInt(prim.m_angle))).AppendXRotation(GetRadian(ToInt(prim.m_pitch)));
}

bool FinishSpriteStep(CEffectPrim& prim)
{
    prim.UpdateKeyframes();
    prim.ShiftTrail();
    return prim.AdvanceActFrame();
}

// The angle climbs until it passes its target, then gets one below itself and falls. From 100 with
// a target of 102 and `up` 3 it reaches 103 and draws anew. Landing exactly on the target keeps it
// until the next call, which takes the falling branch.
void Wander(float& angle, float& target, float up, float down)
{
    if (angle < target) {
        Raise(angle, up, kLastDegree);
        if (target < angle)
            target = DrawBelow(angle);
    } else {
        Lower(angle, down);
        if (target >= angle)
            target = kLastDegree - DrawBelow(angle);
    }
}

// Pair n is the angle at 2n and its target at 2n + 1, so a count of 3 takes m_values 0 to 5.
void WanderPairs(PRIM_PART& part, int count, float up, float down)
{
    for (int pair = 0; pair < count; ++pair)
        Wander(part.m_values[2 * pair], part.m_values[2 * pair + 1], up, down);
}

float WanderSine(const PRIM_PART& part, int pair)
{
    return GetSin(ToInt(part.m_values[2 * pair]));
}

C3dVector& Bubble(PRIM_PART& part, int index)
{
    constexpr int kOrder[] = {2, 0, 3, 1};
    return part.Vec(kOrder[index]);
}

void SwayBubble(PRIM_PART& part, int index, C2dVector reach, int firstPair)
{
    Bubble(part, index) += {reach.x * WanderSine(part, firstPair), 0, reach.y * WanderSine(part, firstPair + 1)};
}

void AimPart(PRIM_PART& part, const C3dVector& target)
{
    part.m_angle = GetAngleFromDir(target.x - part.m_offset.x, target.z - part.m_offset.z);
}

void FlyPart(PRIM_PART& part, float speed)
{
    part.m_offset += Direction(part.m_angle) * speed;
}

void CopyEcho(PRIM_PART& echo, const PRIM_PART& source, int fade, float growth)
{
    echo.m_scale = source.m_scale + growth;
    echo.m_values[kBreathingAngle] = source.m_values[kBreathingAngle];
    echo.m_spin = source.m_spin;
    echo.m_offset = source.m_offset;
    echo.m_vertexFlags[0] = source.m_vertexFlags[0];
    echo.m_alpha = std::max(source.m_alpha - fade, 0);
}

// Runs from the last part down so that each takes what its predecessor held a call ago; upwards,
// the head would reach every echo at once. Part 1 starts when the head's tick is 2, part 2 at 3.
void PushTrailEchoes(CEffectPrim& prim, int firstFade, int laterFade)
{
    for (int i = kPartCount - 1; i > 0; --i) {
        if (prim.m_parts[0].m_tick > i)
            CopyEcho(prim.m_parts[i], prim.m_parts[i - 1], i == 1 ? firstFade : laterFade);
    }
}

void PushGrowingEchoes(CEffectPrim& prim, int fade, float growth)
{
    for (int i = kPartCount - 1; i > 0; --i) {
        if (prim.m_parts[i].IsSwitchedOn())
            CopyEcho(prim.m_parts[i], prim.m_parts[i - 1], fade, growth);
    }
}

// The caps run from 70 for square 1 to 250 for square 10; m_values[0] is left alone.
void SwellStack(PRIM_PART& part, int tick, int innerFadeAfter)
{
    constexpr int kSquares = 10, kSwellTicks = 20;
    if (tick < kSwellTicks) {
        for (int i = 1; i <= kSquares; ++i)
            Raise(part.m_values[i], 13.0f, 50.0f + 20 * i);
        return;
    }
    for (int i = 1; i < kSquares; ++i)
        Lower(part.m_values[i], 5.0f);
    if (tick <= innerFadeAfter)
        return;
    float& innermost = part.m_values[kSquares];
    innermost -= 5;
    // The scale grows only while the innermost square still has something left, so it stops with
    // the fade.
    if (innermost > 0)
        part.m_scale *= 1.01f;
    innermost = std::max(innermost, 0.0f);
}

// Part 2 at tick 200 gives 2 * 200 + 180 = 580, so 220.
int RingPhase(const CEffectPrim& prim, const PRIM_PART& part)
{
    const int index = prim.IndexOf(part);
    return ((index < 2 ? 1 : 2) * Wrap(part.m_tick, 360) + 90 * index) % 360;
}

// The ends stay at the radius and the middle moves most: radius 10 and amplitude 0.5 take it
// between 5 and 15.
void ShapeWave(PRIM_PART& part, float amplitude, int phase)
{
    const float swing = GetSin(Wrap(phase, 360));
    for (int i = 0; i < kRingPoints; ++i)
        part.m_values[i] = part.m_radius + GetSin(kDegreesPerRingPoint * i) * part.m_radius * amplitude * swing;
}

void ShapeDome(PRIM_PART& part, float amplitude, int phase)
{
    const float swell = 1 + amplitude * GetSin(Wrap(phase, 360));
    for (int i = 0; i < kRingPoints; ++i)
        part.m_values[i] = part.m_radius * GetSin(kDegreesPerRingPoint * i) * swell;
}

void ShapeRise(PRIM_PART& part, int start, int degreesPerTick)
{
    // Widened before the subtraction so that a large tick cannot overflow. With start 10 and 3
    // degrees a tick, tick 20 gives half the radius and tick 40 all of it.
    const int64_t degrees = (int64_t{part.m_tick} - start) * degreesPerTick;
    const float share = degrees < 0 ? 0 : degrees <= 90 ? GetSin(static_cast<int>(degrees)) : 1;
    part.m_values.fill(std::max(0.0f, part.m_radius * share));
}

void GrowProfile(PRIM_PART& part, AfterRise after)
{
    constexpr int kGrowthTicks = 90;
    const bool isRising = part.m_tick <= kGrowthTicks;
    const float sine = GetSin(Wrap(part.m_tick, 360));
    for (int i = 0; i < kRingPoints; ++i) {
        const float full = part.m_radius * GetSin(kDegreesPerRingPoint * i);
        float& height = part.m_values[i];
        // The mark outlasts the call: unless the profile breathes, a grown point is not touched
        // again, even if the tick starts over.
        int8_t& isGrown = part.m_vertexFlags[i];
        if (after == AfterRise::Breathes && (isGrown || !isRising)) {
            // Ranges from a tenth of the full height to all of it, and meets the rise at tick 90,
            // where both give the full height.
            height = full * (0.55f + 0.45f * sine);
        } else if (!isGrown) {
            if (isRising)
                height = full * sine;
            else if (after == AfterRise::Full)
                height = full;
            if (height > full) {
                isGrown = 1;
                height = after == AfterRise::Breathes ? height : full;
            }
            height = std::max(height, 0.0f);
        }
    }
}

void Breathe(PRIM_PART& part, const Breath& breath)
{
    part.m_scale += breath.growth;
    // Once the lean has run out, alpha is cleared on every call, which ends the breath whatever
    // the scale.
    if (--part.m_count < kFlattestLean) {
        part.m_count = kFlattestLean;
        part.m_alpha = 0;
    }
    if (part.m_scale < breath.fadeScale) {
        Raise(part.m_alpha, static_cast<int16_t>(breath.fadeIn), breath.brightest);
        return;
    }
    Lower(part.m_alpha, breath.fadeOut);
    // Alpha is still 0 here, so the next breath fades in from nothing, provided restartScale lies
    // below fadeScale.
    if (part.m_alpha == 0 && breath.restarts) {
        part.m_scale = breath.restartScale;
        part.m_count = breath.restartLean;
    }
}
