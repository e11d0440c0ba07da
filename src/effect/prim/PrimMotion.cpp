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
    prim.m_basePos = prim.Owner().m_pos + prim.m_extraOffset;
}

void StoreCameraAngles(CEffectPrim& prim)
{
    prim.m_layers[0].m_mode = 360 - Wrap(ToInt(CameraLongitude()), 360);
    prim.m_layers[1].m_mode = Wrap(450 - Wrap(ToInt(CameraLatitude()), 360), 360);
}

PRIM_LAYER* StepFacingHead(CEffectPrim& prim)
{
    StoreCameraAngles(prim);
    FollowOwner(prim);
    PRIM_LAYER& head = prim.m_layers[0];
    if (!head.IsActive())
        return nullptr;
    ++head.m_age;
    return &head;
}

void SwingAlpha(CEffectPrim& prim)
{
    const bool isAtBound = prim.m_alphaSpeed >= 0 ? prim.m_alpha >= prim.m_alphaMax : prim.m_alpha <= prim.m_alphaMin;
    if ((prim.m_flags & kPrimSwingAlpha) && isAtBound)
        prim.m_alphaSpeed = -prim.m_alphaSpeed;
}

void RotateXY(CEffectPrim& prim)
{
    prim.m_dirMatrix.MakeXRotation(GetRadian(ToInt(prim.m_angle2))).AppendYRotation(GetRadian(ToInt(prim.m_angle)));
}

void RotateYX(CEffectPrim& prim)
{
    prim.m_dirMatrix.MakeYRotation(GetRadian(ToInt(prim.m_angle))).AppendXRotation(GetRadian(ToInt(prim.m_angle2)));
}

bool FinishSpriteStep(CEffectPrim& prim)
{
    prim.UpdateKeyframes();
    prim.ShiftTrail();
    return prim.AdvanceActFrame();
}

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

void WanderPairs(PRIM_LAYER& part, int count, float up, float down)
{
    for (int pair = 0; pair < count; ++pair)
        Wander(part.m_widths[2 * pair], part.m_widths[2 * pair + 1], up, down);
}

float WanderSine(const PRIM_LAYER& part, int pair)
{
    return GetSin(ToInt(part.m_widths[2 * pair]));
}

C3dVector& Bubble(PRIM_LAYER& part, int index)
{
    constexpr int kOrder[] = {2, 0, 3, 1};
    return part.Vec(kOrder[index]);
}

void SwayBubble(PRIM_LAYER& part, int index, C2dVector reach, int firstPair)
{
    Bubble(part, index) += {reach.x * WanderSine(part, firstPair), 0, reach.y * WanderSine(part, firstPair + 1)};
}

void AimPart(PRIM_LAYER& part, const C3dVector& target)
{
    part.m_startAngle = GetAngleFromDir(target.x - part.m_offset.x, target.z - part.m_offset.z);
}

void FlyPart(PRIM_LAYER& part, float speed)
{
    part.m_offset += Direction(part.m_startAngle) * speed;
}

void CopyEcho(PRIM_LAYER& echo, const PRIM_LAYER& source, int fade, float growth)
{
    echo.m_radius = source.m_radius + growth;
    echo.m_widths[kBreathingAngle] = source.m_widths[kBreathingAngle];
    echo.m_arc = source.m_arc;
    echo.m_offset = source.m_offset;
    echo.m_done[0] = source.m_done[0];
    echo.m_alpha = std::max(source.m_alpha - fade, 0);
}

void PushTrailEchoes(CEffectPrim& prim, int firstFade, int laterFade)
{
    for (int i = kPartCount - 1; i > 0; --i) {
        if (prim.m_layers[0].m_age > i)
            CopyEcho(prim.m_layers[i], prim.m_layers[i - 1], i == 1 ? firstFade : laterFade);
    }
}

void PushGrowingEchoes(CEffectPrim& prim, int fade, float growth)
{
    for (int i = kPartCount - 1; i > 0; --i) {
        if (prim.m_layers[i].IsSwitchedOn())
            CopyEcho(prim.m_layers[i], prim.m_layers[i - 1], fade, growth);
    }
}

void SwellStack(PRIM_LAYER& part, int tick, int innerFadeAfter)
{
    constexpr int kSquares = 10, kSwellTicks = 20;
    if (tick < kSwellTicks) {
        for (int i = 1; i <= kSquares; ++i)
            Raise(part.m_widths[i], 13.0f, 50.0f + 20 * i);
        return;
    }
    for (int i = 1; i < kSquares; ++i)
        Lower(part.m_widths[i], 5.0f);
    if (tick <= innerFadeAfter)
        return;
    float& innermost = part.m_widths[kSquares];
    innermost -= 5;
    if (innermost > 0)
        part.m_radius *= 1.01f;
    innermost = std::max(innermost, 0.0f);
}

int RingPhase(const CEffectPrim& prim, const PRIM_LAYER& part)
{
    const int index = prim.IndexOf(part);
    return ((index < 2 ? 1 : 2) * Wrap(part.m_age, 360) + 90 * index) % 360;
}

void ShapeWave(PRIM_LAYER& part, float amplitude, int phase)
{
    const float swing = GetSin(Wrap(phase, 360));
    for (int i = 0; i < kRingPoints; ++i)
        part.m_widths[i] = part.m_height + GetSin(kDegreesPerRingPoint * i) * part.m_height * amplitude * swing;
}

void ShapeDome(PRIM_LAYER& part, float amplitude, int phase)
{
    const float swell = 1 + amplitude * GetSin(Wrap(phase, 360));
    for (int i = 0; i < kRingPoints; ++i)
        part.m_widths[i] = part.m_height * GetSin(kDegreesPerRingPoint * i) * swell;
}

void ShapeRise(PRIM_LAYER& part, int start, int degreesPerTick)
{
    const int64_t degrees = (int64_t{part.m_age} - start) * degreesPerTick;
    const float share = degrees < 0 ? 0 : degrees <= 90 ? GetSin(static_cast<int>(degrees)) : 1;
    part.m_widths.fill(std::max(0.0f, part.m_height * share));
}

void GrowProfile(PRIM_LAYER& part, AfterRise after)
{
    constexpr int kGrowthTicks = 90;
    const bool isRising = part.m_age <= kGrowthTicks;
    const float sine = GetSin(Wrap(part.m_age, 360));
    for (int i = 0; i < kRingPoints; ++i) {
        const float full = part.m_height * GetSin(kDegreesPerRingPoint * i);
        float& height = part.m_widths[i];
        int8_t& isGrown = part.m_done[i];
        if (after == AfterRise::Breathes && (isGrown || !isRising)) {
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

void Breathe(PRIM_LAYER& part, const Breath& breath)
{
    part.m_radius += breath.growth;
    if (--part.m_tilt < kFlattestLean) {
        part.m_tilt = kFlattestLean;
        part.m_alpha = 0;
    }
    if (part.m_radius < breath.fadeScale) {
        Raise(part.m_alpha, static_cast<int16_t>(breath.fadeIn), breath.brightest);
        return;
    }
    Lower(part.m_alpha, breath.fadeOut);
    if (part.m_alpha == 0 && breath.restarts) {
        part.m_radius = breath.restartScale;
        part.m_tilt = breath.restartLean;
    }
}
