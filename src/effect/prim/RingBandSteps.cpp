// Steps of ids that the shared renderers draw: ring walls that ripple, close in or lean, squares that fade or swell,
// and clusters of rising bubbles.
#include "effect/prim/PrimMotion.h"

namespace {

// 57: walls that rise to m_vertexFlags[1] units and sink once in 90 ticks, rippling as they turn.
enum BandPhase : int8_t { kStanding = 0, kVanishing = 1 };

void StepRipplingWalls(CEffectPrim& prim)
{
    constexpr float kRipple = 0.3f;
    for (PRIM_PART& part : ActiveParts(prim)) {
        const int index = prim.IndexOf(part);
        part.m_angle = static_cast<int16_t>(part.m_angle + 5 - index); // only a full turn comes back round
        if (part.m_angle >= 360)
            part.m_angle -= 360;
        const int tick = ++part.m_tick;
        if (tick <= 0)
            continue;
        if (part.m_vertexFlags[0] == kStanding) {
            if (2 * tick >= 180)
                part.m_vertexFlags[0] = kVanishing;
            else if (2 * tick >= 135)
                Lower(part.m_alpha, 1);
            part.m_radius = GetSin(2 * tick) * part.m_vertexFlags[1];
        } else if (part.m_vertexFlags[0] == kVanishing) {
            Lower(part.m_alpha, 10);
        }
        const int64_t phase = index < 2 ? int64_t{tick} + 90 * index : 3 * (int64_t{tick} + 30 * index);
        ShapeWave(part, kRipple, static_cast<int>(phase % 360));
    }
}

// 63: parts 0 to 2 close in (mode 3) or spread, fade and start again. Part 3 keeps the mode in m_hold and counts the
// ticks of part 0 in m_tick.
enum CycleMode { kClosingIn = 3, kFaint = 4 };

constexpr int kLastCycleTick = 1400;
constexpr int kLastShortCycleTick = 120; // modes 1 and kFaint

void CloseIn(PRIM_PART& part, int ticks)
{
    part.m_scale -= 0.25f;
    if (part.m_scale >= 7)
        return;
    part.m_scale = std::max(part.m_scale, 0.0f);
    if ((part.m_alpha -= 7) >= 0)
        return;
    part.m_alpha = 0;
    if (ticks > kLastCycleTick) {
        part.m_active = 0;
    } else {
        part.m_tick = 0;
        part.m_scale = 14;
    }
}

void SpreadOut(PRIM_PART& part, int mode, int ticks)
{
    part.m_scale += 0.5f;
    if (part.m_scale <= 7)
        return;
    if ((part.m_alpha -= static_cast<int16_t>(mode == kFaint ? 5 : 15)) >= 0)
        return;
    part.m_alpha = 0;
    if ((ticks > kLastShortCycleTick && (mode == 1 || mode == kFaint)) || ticks > kLastCycleTick) {
        part.m_active = 0;
    } else {
        part.m_tick = 0;
        part.m_scale = 0;
    }
}

bool StepCyclingWalls(CEffectPrim& prim)
{
    FollowOwner(prim);
    const int mode = prim.m_parts[3].m_hold;
    int& ticks = prim.m_parts[3].m_tick;
    for (int i = 0; i < 3; ++i) {
        PRIM_PART& part = prim.m_parts[i];
        if (!part.IsActive())
            continue;
        ++part.m_tick;
        if (i == 0)
            ++ticks;
        if (part.m_tick <= 0)
            continue;
        if (mode == kClosingIn)
            CloseIn(part, ticks);
        else
            SpreadOut(part, mode, ticks);
        if (mode == kClosingIn && part.m_tick < 20)
            Raise(part.m_alpha, 12, 240);
        else if (mode == kFaint && part.m_tick < 10)
            Raise(part.m_alpha, 4, 40);
        else if (mode != kClosingIn && mode != kFaint && part.m_tick < 10)
            Raise(part.m_alpha, 24, 240);
        part.m_values.fill(part.m_tick <= 10 ? part.m_radius * GetSin(9 * part.m_tick) : part.m_radius);
    }
    return true;
}

// 65: walls that close in from radius 10 over 200 ticks while leaning from flat to upright. Points whose
// m_vertexFlags are set keep their height.
bool StepClosingWalls(CEffectPrim& prim)
{
    constexpr float kStartRadius = 10;
    constexpr int kFinalFadeTicks = 40;
    FollowOwner(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        part.m_scale -= 0.05f;
        ++part.m_tick;
        if (part.m_scale <= 0) {
            part.m_scale = kStartRadius;
            part.m_alpha = 0;
        }
        part.m_radius = part.m_scale;
        part.m_count = static_cast<int16_t>(ToInt(90 - 9 * part.m_scale));
        if (part.m_tick >= prim.m_lifetime - kFinalFadeTicks)
            Lower(part.m_alpha, 3);
        else if (part.m_alpha < 70)
            ++part.m_alpha;
        for (int point = 0; point < kRingPoints; ++point) {
            if (part.m_vertexFlags[point] == 0)
                part.m_values[point] = std::max(part.m_radius, 0.0f);
        }
    }
    return true;
}

// 67: part 0, switched on or not, loses one alpha every second tick.
bool StepSlowFade(CEffectPrim& prim)
{
    FollowOwner(prim);
    PRIM_PART& part = prim.m_parts[0];
    ++part.m_tick;
    if (part.m_tick > 0 && part.m_tick % 2 != 0)
        --part.m_alpha;
    part.m_alpha = std::max<int16_t>(part.m_alpha, 0);
    return true;
}

// 88: squares that swell by 7 percent a tick, flash in and fade. A size of 113 flashes brighter.
void StepSwellingSquares(CEffectPrim& prim)
{
    constexpr float kBrightPreset = 113.0f;
    FollowOwner(prim);
    for (PRIM_PART& part : prim.m_parts) {
        if (part.m_active <= 0 || ++part.m_tick <= 0)
            continue;
        if (part.m_tick <= 10)
            part.m_alpha += prim.m_size == kBrightPreset ? 6 : 2;
        part.m_scale *= 1.07f;
        if (part.m_tick >= 11)
            Lower(part.m_alpha, 1);
    }
}

// 80: four bubbles a part rise by m_radius a tick from under the ground, drift once above it and start again above
// -8. m_vertexFlags[12] narrows where they start; m_vertexFlags[11] of 1 starts them along z instead of x.
void StepRisingBubbles(CEffectPrim& prim)
{
    constexpr float kRestartHeight = -8;
    StoreCameraAngles(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        WanderPairs(part, 8);
        for (int i = 0; i < 4; ++i) {
            C3dVector& bubble = Bubble(part, i);
            if (bubble.y < 0) {
                SwayBubble(part, i, kBubbleScatter[i] * 0.01f, 2 * i);
                if (bubble.y < kRestartHeight) {
                    const float across = part.m_vertexFlags[12] == 0 ? RandBelow(45) - 22 : RandBelow(25) - 12;
                    const float height = RandBelow(30);
                    const float along = RandBelow(11) - 5;
                    bubble = part.m_vertexFlags[11] == 1 ? C3dVector{along, height, across}
                                                         : C3dVector{across, height, along};
                }
            }
            bubble.y -= part.m_radius;
        }
    }
}

const PrimRows kRows{
    {{57}, StepRipplingWalls}, {{63}, StepCyclingWalls},    {{65}, StepClosingWalls},
    {{67}, StepSlowFade},      {{88}, StepSwellingSquares}, {{80}, StepRisingBubbles},
};

} // namespace
