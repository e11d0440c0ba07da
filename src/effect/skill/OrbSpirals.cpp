// Orbs that circle a character, each with a shadow on the ground, and a star of orbs that flies out and curves back.
#include "actor/ActorMsg.h"
#include "effect/skill/Pacing.h"

namespace {

constexpr float kOrbLift = -20;
constexpr int kStarPoints = 8;

CEffectPrim& LaunchSprite(CVorEffect& effect, int lifetime, const C3dVector& offset, std::string_view sprite)
{
    CEffectPrim& prim = LaunchFor(effect, 5, lifetime);
    prim.m_anchorOffset = offset;
    prim.SetSprAndAct(sprite);
    return prim;
}

// The point `distance` out at whole degrees `angle` of a circle seen from above, at a height.
C3dVector OnCircle(int angle, float distance, float y)
{
    return {distance * GetSin(angle), y, -distance * GetCos(angle)};
}

// One orb every second tick, on a circle that turns ten degrees each time; a shadow under it when asked.
void CircleOrbs(CVorEffect& effect, int alpha, bool withShadow)
{
    FollowOwner(effect);
    SetScreenAnchor(effect);
    if (!IsDue(effect.m_frame, 2))
        return;
    const int angle = ToInt(effect.m_frame * -5.0f);

    CEffectPrim& orb = LaunchSprite(effect, 20, OnCircle(angle, 15, kOrbLift), "이팩트\\Sight"_ko);
    orb.m_step.y = 0.1f;
    orb.m_actDelay = 3;
    orb.m_size = 2.5f;
    orb.m_sizeSpeed = -0.1f;
    orb.m_alpha = alpha;
    orb.m_alphaSpeed = -3;
    orb.InitTrail();
    if (!withShadow)
        return;

    CEffectPrim& shadow = LaunchSprite(effect, 20, OnCircle(angle, 15, 0), "Shadow");
    shadow.m_actDelay = 2;
    shadow.m_size = 1.5f;
    shadow.m_sizeSpeed = -0.06f;
    shadow.m_alpha = 120;
    shadow.m_alphaSpeed = -1;
    shadow.InitTrail();
}

void MakeSightOrbs(CVorEffect& effect)
{
    CircleOrbs(effect, 150, true);
}

// Fainter, and without shadows.
void MakeSightOrb(CVorEffect& effect)
{
    CircleOrbs(effect, 50, false);
}

// A glowing orb and its shadow every third tick; the circle turns by 5 / 1.3 degrees a tick.
void MakeOrbSpiral(CVorEffect& effect)
{
    FollowOwner(effect);
    if (!IsDue(effect.m_frame, 3))
        return;
    const int angle = ToInt(effect.m_frame / 1.3f * -5);

    CEffectPrim& orb = LaunchSprite(effect, 25, OnCircle(angle, 15, -10), "이팩트\\particle2"_ko);
    orb.m_size = 3;
    orb.m_sizeSpeed = -0.1f;
    orb.m_alpha = 250;
    orb.m_alphaSpeed = -3;
    FadeOutOver(orb, 6);
    orb.InitTrail();

    CEffectPrim& shadow = LaunchSprite(effect, 25, OnCircle(angle, 15, 0), "Shadow");
    shadow.m_actDelay = 2;
    shadow.m_size = 1.5f;
    shadow.m_sizeSpeed = -0.06f;
    shadow.m_alpha = 150;
    shadow.m_alphaSpeed = -2.5f;
    FadeOutOver(shadow, 6);
    shadow.InitTrail();
}

// What an orb of the star and its shadow share: they fly out one unit a tick, and slow to half with a drift later.
void SetStarFlight(CEffectPrim& prim, int wave, float sine, float cosine)
{
    prim.m_flags |= 0x400;
    prim.m_tip = {sine, 0, -cosine};
    prim.m_step = {};
    prim.m_params = {0.5f * sine, 0, -0.5f * cosine, -0.004f, 0, 0.004f};
    prim.m_changeTick = 35 - wave;
    prim.m_alpha = 2 * (75 - wave);
    prim.m_fadeOutTick = 65 - wave;
}

// Ends the owner's circling orbs, and throws four waves of eight, each smaller, fainter and further out.
void MakeSightRasher(CVorEffect& effect)
{
    SetScreenAnchor(effect);
    const int wave = effect.m_frame;
    if (wave == 0) {
        effect.Owner().SendMsg(nullptr, ActorMsg::StopEffect, EffectId::SightOrbs);
        PlaySoundAtEffect(effect, "effect\\wizard_sightrasher.wav");
    }
    if (IsDue(wave, 5) && wave < 20) {
        const float distance = wave / 5 + 5;
        for (int point = 0; point < kStarPoints; ++point) {
            const int angle = point * -45;
            CEffectPrim& orb =
                LaunchSprite(effect, 85 - wave, OnCircle(angle, distance, wave / 3 - 20), "이팩트\\Sight"_ko);
            SetStarFlight(orb, wave, GetSin(angle), GetCos(angle));
            orb.m_actDelay = 3 + RandBelow(2);
            orb.m_size = 2.5f - wave / 10.0f;
            orb.InitTrail();
        }
        for (int point = 0; point < kStarPoints; ++point) {
            const int angle = point * -45;
            CEffectPrim& shadow = LaunchSprite(effect, 85 - wave, OnCircle(angle, distance, 0), "Shadow");
            SetStarFlight(shadow, wave, GetSin(angle), GetCos(angle));
            shadow.m_actDelay = 3;
            shadow.m_size = 1 - wave / 30.0f;
            shadow.InitTrail();
        }
    }
    if (wave == 10) {
        CEffectPrim& ring = LaunchGroundRing(effect, 30, "effect\\ring_yellow.tga");
        ring.m_distanceSpeed = 2.5f;
        ring.m_distanceAccel = ring.m_distanceSpeed / ring.m_lifetime / -1.5f;
        ring.m_grow = -10;
        ring.m_alpha = 150;
        FadeOutOver(ring, 10);
        ring.InitTrail();
    }
}

const EffectRows kRows{
    {EffectId::SightOrbs, 270, MakeSightOrbs},
    {EffectId::OrbSpiral, 200, MakeOrbSpiral},
    {EffectId::SightRasher, 250, MakeSightRasher},
    {EffectId::SightOrb, 999999, MakeSightOrb},
};

} // namespace
