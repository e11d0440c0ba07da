// Steps of ids that the shared renderers draw: ring walls that ripple, close in or lean, squares that fade or swell,
// and clusters of rising bubbles.
#include "effect/prim/PrimMotion.h"

namespace {

// 57: walls that rise to m_done[1] units and sink once in 90 ticks, rippling as they turn.
enum BandPhase : int8_t { kStanding = 0, kVanishing = 1 };

void StepRipplingWalls(CEffectPrim& prim)
{
    constexpr float kRipple = 0.3f;
    for (PRIM_LAYER& part : ActiveParts(prim)) {
        const int index = prim.IndexOf(part);
        Turn(part.m_startAngle, static_cast<int16_t>(5 - index));
        const int tick = ++part.m_age;
        if (tick <= 0)
            continue;
        if (part.m_done[0] == kStanding) {
            if (2 * tick >= 180)
                part.m_done[0] = kVanishing;
            else if (2 * tick >= 135)
                Lower(part.m_alpha, 1);
            part.m_height = GetSin(2 * tick) * part.m_done[1];
        } else if (part.m_done[0] == kVanishing) {
            Lower(part.m_alpha, 10);
        }
        const int64_t phase = index < 2 ? int64_t{tick} + 90 * index : 3 * (int64_t{tick} + 30 * index);
        ShapeWave(part, kRipple, static_cast<int>(phase % 360));
    }
}

// 63: parts 0 to 2 close in (mode 3) or spread, fade and start again. Part 3 keeps the mode in m_mode and counts the
// ticks of part 0 in m_age.
enum CycleMode { kClosingIn = 3, kFaint = 4 };

constexpr int kLastCycleTick = 1400;
constexpr int kLastShortCycleTick = 120; // modes 1 and kFaint

void CloseIn(PRIM_LAYER& part, int ticks)
{
    part.m_radius -= 0.25f;
    if (part.m_radius >= 7)
        return;
    part.m_radius = std::max(part.m_radius, 0.0f);
    if ((part.m_alpha -= 7) >= 0)
        return;
    part.m_alpha = 0;
    if (ticks > kLastCycleTick) {
        part.m_active = 0;
    } else {
        part.m_age = 0;
        part.m_radius = 14;
    }
}

void SpreadOut(PRIM_LAYER& part, int mode, int ticks)
{
    part.m_radius += 0.5f;
    if (part.m_radius <= 7)
        return;
    if ((part.m_alpha -= static_cast<int16_t>(mode == kFaint ? 5 : 15)) >= 0)
        return;
    part.m_alpha = 0;
    if ((ticks > kLastShortCycleTick && (mode == 1 || mode == kFaint)) || ticks > kLastCycleTick) {
        part.m_active = 0;
    } else {
        part.m_age = 0;
        part.m_radius = 0;
    }
}

bool StepCyclingWalls(CEffectPrim& prim)
{
    FollowOwner(prim);
    const int mode = prim.m_layers[3].m_mode;
    int& ticks = prim.m_layers[3].m_age;
    for (int i = 0; i < 3; ++i) {
        PRIM_LAYER& part = prim.m_layers[i];
        if (!part.IsActive())
            continue;
        ++part.m_age;
        if (i == 0)
            ++ticks;
        if (part.m_age <= 0)
            continue;
        if (mode == kClosingIn)
            CloseIn(part, ticks);
        else
            SpreadOut(part, mode, ticks);
        if (mode == kClosingIn && part.m_age < 20)
            Raise(part.m_alpha, 12, 240);
        else if (mode == kFaint && part.m_age < 10)
            Raise(part.m_alpha, 4, 40);
        else if (mode != kClosingIn && mode != kFaint && part.m_age < 10)
            Raise(part.m_alpha, 24, 240);
        part.m_widths.fill(part.m_age <= 10 ? part.m_height * GetSin(9 * part.m_age) : part.m_height);
    }
    return true;
}

// 65: walls that close in from radius 10 over 200 ticks while leaning from flat to upright. Points whose
// m_done are set keep their height.
bool StepClosingWalls(CEffectPrim& prim)
{
    constexpr float kStartRadius = 10;
    constexpr int kFinalFadeTicks = 40;
    FollowOwner(prim);
    for (PRIM_LAYER& part : ActiveParts(prim)) {
        part.m_radius -= 0.05f;
        ++part.m_age;
        if (part.m_radius <= 0) {
            part.m_radius = kStartRadius;
            part.m_alpha = 0;
        }
        part.m_height = part.m_radius;
        part.m_tilt = static_cast<int16_t>(ToInt(90 - 9 * part.m_radius));
        if (part.m_age >= prim.m_life - kFinalFadeTicks)
            Lower(part.m_alpha, 3);
        else if (part.m_alpha < 70)
            ++part.m_alpha;
        for (int point = 0; point < kRingPoints; ++point) {
            if (part.m_done[point] == 0)
                part.m_widths[point] = std::max(part.m_height, 0.0f);
        }
    }
    return true;
}

// 67: part 0, switched on or not, loses one alpha every second tick.
bool StepSlowFade(CEffectPrim& prim)
{
    FollowOwner(prim);
    PRIM_LAYER& part = prim.m_layers[0];
    ++part.m_age;
    if (part.m_age > 0 && part.m_age % 2 != 0)
        --part.m_alpha;
    part.m_alpha = std::max<int16_t>(part.m_alpha, 0);
    return true;
}

// 88: squares that swell by 7 percent a tick, flash in and fade. A size of 113 flashes brighter.
void StepSwellingSquares(CEffectPrim& prim)
{
    constexpr float kBrightPreset = 113.0f;
    FollowOwner(prim);
    for (PRIM_LAYER& part : prim.m_layers) {
        if (part.m_active <= 0 || ++part.m_age <= 0)
            continue;
        if (part.m_age <= 10)
            part.m_alpha += prim.m_size == kBrightPreset ? 6 : 2;
        part.m_radius *= 1.07f;
        if (part.m_age >= 11)
            Lower(part.m_alpha, 1);
    }
}

// 80: four bubbles a part rise by m_height a tick from under the ground, drift once above it and start again above
// -8. m_done[12] narrows where they start; m_done[11] of 1 starts them along z instead of x.
void StepRisingBubbles(CEffectPrim& prim)
{
    constexpr float kRestartHeight = -8;
    StoreCameraAngles(prim);
    for (PRIM_LAYER& part : ActiveParts(prim)) {
        WanderPairs(part, 8);
        for (int i = 0; i < 4; ++i) {
            C3dVector& bubble = Bubble(part, i);
            if (bubble.y < 0) {
                SwayBubble(part, i, kBubbleScatter[i] * 0.01f, 2 * i);
                if (bubble.y < kRestartHeight) {
                    const float across = part.m_done[12] == 0 ? RandBelow(45) - 22 : RandBelow(25) - 12;
                    const float height = RandBelow(30);
                    const float along = RandBelow(11) - 5;
                    bubble = part.m_done[11] == 1 ? C3dVector{along, height, across} : C3dVector{across, height, along};
                }
            }
            bubble.y -= part.m_height;
        }
    }
}

const PrimRows kRows{
    {{57}, StepRipplingWalls}, {{63}, StepCyclingWalls},    {{65}, StepClosingWalls},
    {{67}, StepSlowFade},      {{88}, StepSwellingSquares}, {{80}, StepRisingBubbles},
};

} // namespace
