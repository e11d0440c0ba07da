// A character's condition changes: a picture rises, sinks or shrinks over it, among streaks of light.
#include "effect/skill/Pacing.h"

namespace {

// One row describes a whole change: isLoss picks the direction and motion of both picture and
// streaks, and mode goes into the first part of each.
struct AgilityChange {
    EffectId id;
    int lifetime;
    std::string_view sound, picture;
    bool isLoss;
    int8_t mode;
};

constexpr AgilityChange kAgilityChanges[]{
    {EffectId::IncAgility, 100, "effect\\EF_IncAgility.wav", "effect\\agi_up.bmp", false, kEveryPassMode},
    {EffectId::DecAgility, 100, "effect\\EF_DecAgility.wav", "effect\\slow.bmp", true, 0},
    {EffectId::AgiDexUp, 100, "effect\\EF_IncAgiDex.wav", "effect\\dex_agi_up.bmp", false, 0},
};

void LaunchAgilityPicture(CVorEffect& effect, const AgilityChange& change)
{
    CEffectPrim& picture = LaunchFor(effect, 0, effect.m_lifeTime);
    picture.m_radius = 40;
    // A loss starts 80 off the anchor and is turned by 180 degrees, so it travels the opposite way
    // to a gain.
    if (change.isLoss) {
        picture.m_anchorOffset.y = -80;
        picture.m_angle = 180;
        picture.m_height = 10;
        SetSpeed(picture, 1, 1);
    } else {
        picture.m_height = 20;
        SetSpeed(picture, 1.5f, 1.2f);
    }
    FadeInOver(picture, 15, 200);
    FadeOutOver(picture, 15);
    picture.SetTexture(change.picture);
    picture.m_parts[0].m_active = change.mode;
}

void LaunchAgilityStreak(CVorEffect& effect, const AgilityChange& change)
{
    CEffectPrim& streak = LaunchFor(effect, 16, 50);
    streak.m_anchorOffset = PointAround(2, 7, change.isLoss ? -20 : 0);
    streak.m_matrix = PitchedBy(change.isLoss ? -90 : 90);
    // A loss streak is given acceleration in place of a drawn speed: 0.015 a tick adds 0.75 over
    // its 50 ticks.
    if (change.isLoss)
        streak.m_accel = 0.015f;
    else
        streak.m_speed = RandFraction(20, 50, 100);
    streak.m_radius = RandFraction(30, 60, 10);
    streak.m_height = 0.18f;
    FadeInOver(streak, 20, 200);
    FadeOutOver(streak, 20);
    streak.SetTexture("effect\\ac_center2.tga");
    streak.m_parts[0].m_active = change.mode;
}

void MakeAgilityChange(CVorEffect& effect)
{
    const AgilityChange& change = RowOf(kAgilityChanges, effect);
    SetScreenAnchor(effect);
    if (FollowAndStart(effect)) {
        PlaySoundAtEffect(effect, change.sound);
        LaunchAgilityPicture(effect, change);
    }
    // Kept outside the start check so that streaks go on coming every second tick. With 50 ticks
    // of life each, about 25 overlap.
    if (IsDue(effect.m_frame, 2))
        LaunchAgilityStreak(effect, change);
}

CEffectPrim& LaunchEndurePicture(CVorEffect& effect, int lifetime, std::string_view texture)
{
    CEffectPrim& picture = LaunchFor(effect, 0, lifetime);
    FadeInOver(picture, 20);
    // Integer division: a lifetime of 80 fades over 26 ticks, one of 40 over 13.
    FadeOutOver(picture, lifetime / 3);
    picture.SetTexture(texture);
    return picture;
}

void MakeEndure(CVorEffect& effect)
{
    constexpr uint32_t kHoldSizeAfterPeriod = 0x2;
    SetScreenAnchor(effect);
    if (effect.m_frame == 0) {
        PlaySoundAtEffect(effect, "effect\\EF_Endure.wav");
        CEffectPrim& emblem = LaunchEndurePicture(effect, effect.m_lifeTime, "effect\\endure.tga");
        emblem.m_flags |= kHoldSizeAfterPeriod;
        emblem.m_anchorOffset.y = -20;
        emblem.m_radius = emblem.m_height = 150;
        emblem.m_radiusSpeed = emblem.m_heightSpeed = -5;
        // The period must be set before the next line divides by it, and the lifetime must not be
        // 35. For 80 ticks it is 45, so the speed climbs from -5 to 0 by 5 / 45 a tick and the
        // emblem shrinks from 150 to roughly 37. Past that point the same acceleration would make
        // it grow, which is why the hold flag is set.
        emblem.m_period = emblem.m_lifetime - 35;
        emblem.m_radiusAccel = emblem.m_heightAccel = -emblem.m_radiusSpeed / emblem.m_period;
    }
    // One glint a tick for the first 50 ticks, so up to 40 are alive together.
    if (effect.m_frame < 50) {
        CEffectPrim& glint = LaunchEndurePicture(effect, 40, "effect\\alpha_down.tga");
        const int angle = RandBelow(360);
        // A single draw turns the glint and also places it, 100 to 139 pixels out. Separate draws
        // would break the match between its direction and its spot around the body.
        glint.m_angle = glint.m_roll = angle;
        SetSpeed(glint, -4, 1);
        glint.m_radius = RandFraction(60, 100, 100);
        glint.m_height = 30 + RandBelow(20);
        glint.m_anchorOffset = PixelsAroundBody(angle, 100 + RandBelow(40));
    }
}

const EffectRows kAgilityRows(kAgilityChanges, MakeAgilityChange);
const EffectRows kRows{{EffectId::Endure, 80, MakeEndure}};

} // namespace
