// One animated sprite, or a few, on a character: drawn water, a storm, a torch flame, a seasonal sprite, a poison
// splash, chimney smoke; and a ring of fire that spins on the screen.
#include "effect/skill/Pacing.h"

namespace {

CEffectPrim& LaunchSprite(CVorEffect& effect, int lifetime, std::string_view sprite)
{
    CEffectPrim& prim = LaunchFor(effect, 5, lifetime);
    prim.SetSprAndAct(sprite);
    return prim;
}

void MakeAqua(CVorEffect& effect)
{
    if (!FollowAndStart(effect))
        return;
    PlaySoundAtEffect(effect, "effect\\EF_Aqua.wav");
    CEffectPrim& water = LaunchSprite(effect, effect.m_lifeTime, "이팩트\\성수뜨기"_ko);
    water.m_anchorOffset.y = -20;
    water.m_actDelay = 2;
    water.m_actLoop = false;
    water.InitTrail();
}

void MakeThunderStorm(CVorEffect& effect)
{
    if (!FollowAndStart(effect))
        return;
    PlaySoundAtEffect(effect, "effect\\EF_ThunderStorm.wav");
    CEffectPrim& storm = LaunchSprite(effect, effect.m_lifeTime, "이팩트\\썬더스톰"_ko);
    storm.m_renderFlags |= RenderFlags::kLateBit;
    storm.m_flags |= kPrimActColours;
    storm.m_anchorOffset.y = -4.5f;
    storm.m_actDelay = 2;
    storm.m_size = 2.5f;
    storm.InitTrail();
}

// The launcher's parameters are the flame's size and its ticks a frame; neither goes below 1.
void ClampFlameParams(CVorEffect& effect)
{
    if (effect.m_param[0] <= 0)
        effect.m_param[0] = 1;
    if (effect.m_param[1] < 1)
        effect.m_param[1] = 1;
}

void MakeTorchFire(CVorEffect& effect)
{
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& flame = LaunchFor(effect, 5, effect.m_lifeTime);
    flame.m_flags |= kPrimActColours;
    flame.m_anchorOffset.y = -10;
    ClampFlameParams(effect);
    flame.m_size = effect.m_param[0];
    flame.m_actDelay = ToInt(effect.m_param[1]);
    flame.SetSprAndAct("이팩트\\torch_01"_ko);
    flame.InitTrail();
}

// Its action is drawn at random; three times in ten it is too small to see.
void MakeChristmasSprite(CVorEffect& effect)
{
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& sprite = LaunchFor(effect, 5, 125);
    sprite.m_flags |= kPrimActColours;
    sprite.m_anchorOffset.y = -10;
    ClampFlameParams(effect);
    sprite.m_actDelay = ToInt(effect.m_param[1]);
    sprite.SetSprAndAct("이팩트\\크리스마스"_ko);
    const int pick = RandBelow(10);
    sprite.m_size = pick % 3 == 1 ? 0.01f : 1.0f;
    sprite.SetMotionSpeed(pick / 2, PlayMode::Once);
    sprite.InitTrail();
}

void MakePoisonHit(CVorEffect& effect)
{
    if (effect.m_frame != 0)
        return;
    CEffectPrim& splash = LaunchSprite(effect, effect.m_lifeTime, "이팩트\\PoisonHit"_ko);
    splash.m_size = 1.5f;
    splash.m_actDelay = 2;
    splash.m_flags |= kPrimActColours;
    splash.m_actLoop = false;
    splash.InitTrail();
}

// A puff that rises at a slant in a random direction, turning slowly.
void LaunchSmokePuff(CVorEffect& effect, const C3dVector& offset)
{
    CEffectPrim& puff = effect.LaunchPrim(5, offset);
    puff.m_lifetime = effect.m_lifeTime;
    puff.m_rollSpeed = 0.75f;
    const int tilt = 75 + RandBelow(30);
    const int turn = RandBelow(360);
    puff.m_matrix = PitchedBy(tilt);
    puff.m_matrix.AppendYRotation(GetRadian(turn));
    puff.m_anchorOffset.y = -9;
    puff.m_speed = RandFraction(3, 3, 10);
    puff.m_size = 1.5f;
    FadeOutOver(puff, puff.m_lifetime / 3);
    puff.SetSprAndAct("이팩트\\굴뚝연기"_ko);
    puff.InitTrail();
}

void MakeChimneySmokePuff(CVorEffect& effect)
{
    if (!FollowAndStart(effect))
        return;
    const int count = 1 + RandBelow(4);
    for (int i = 0; i < count; ++i)
        LaunchSmokePuff(effect, {});
}

// One puff, at the offset that the launcher gave.
void MakeChimneySmoke(CVorEffect& effect)
{
    if (FollowAndStart(effect))
        LaunchSmokePuff(effect, effect.m_targetPos);
}

// A ring of fire on the screen that widens while its spin runs down.
void MakeFireRing(CVorEffect& effect)
{
    SetScreenAnchor(effect);
    const int roll = RandBelow(360);
    if (effect.m_frame != 0)
        return;
    CEffectPrim& ring = LaunchFor(effect, 0, 30);
    ring.m_anchorOffset.y = -20;
    ring.m_radius = ring.m_height = 10;
    ring.m_radiusSpeed = ring.m_heightSpeed = 5.7f;
    ring.m_roll = roll;
    ring.m_rollSpeed = -18;
    ring.m_rollAccel = ring.m_rollSpeed / ring.m_lifetime / -2.5f;
    FadeOutOver(ring, ring.m_lifetime / 2);
    ring.SetTexture("effect\\FireRing.tga");
    ring.m_parts[0].m_active = 0;
}

const EffectRows kRows{
    {EffectId::Aqua, 100, MakeAqua},
    {EffectId::ChimneySmokePuff, 50, MakeChimneySmokePuff},
    {EffectId::TorchFire, 250, MakeTorchFire},
    {EffectId::FireRing, 50, MakeFireRing},
    {EffectId::PoisonHit, 50, MakePoisonHit},
    {EffectId::ChristmasSprite, 1000, MakeChristmasSprite},
    {EffectId::ThunderStormBolts, 100, MakeThunderStorm},
    {EffectId::ChimneySmoke, 50, MakeChimneySmoke},
};

} // namespace
