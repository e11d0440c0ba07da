// Elemental skills: water bursting from the ground, a water ball, an icy ring, fire ivy, stones thrown along a line,
// standing shards, a field of earth spikes, the shards of a storm and the two rings of a magnum break.
#include "effect/skill/Flights.h"
#include "effect/skill/IceAndEarth.h"

namespace {

// Turns effect ids into moving primitives: the table at the end ties an id to a builder, which
// runs once a tick and reads m_frame to know what is due. Most builders act in tick 0 only,
// launching primitives whose speeds, fades and lifetimes are set once and then left alone. The
// frost stones, the storm and the two blasts launch over several ticks, so they depend on the
// effect's own counters and stored vectors between calls. The small launchers and shapers before
// them hold the settings that several builders share.
constexpr std::string_view kStone = "effect\\stone.bmp";
constexpr std::string_view kIce = "effect\\ice.tga";
constexpr std::string_view kWaterSound = "effect\\wizard_waterball_chulung.wav";

// A plate that rises from the ground over the effect's whole life.
CEffectPrim& LaunchGroundPlate(CVorEffect& effect, std::string_view sound)
{
    PlaySoundAtEffect(effect, sound);
    // The plate takes the effect's lifetime as it stands now, so a builder wanting another length
    // must change m_lifeTime before this call.
    CEffectPrim& plate = LaunchFor(effect, 15, effect.m_lifeTime);
    plate.m_flags = 0x40;
    plate.m_flags |= 0x100;
    // Added, not or-ed, so the bit must still be clear: a second add would carry into the next
    // bit. The same holds for kLateBit below.
    plate.m_renderFlags += 2;
    return plate;
}

void ShapeGroundPlate(CEffectPrim& plate)
{
    plate.m_radius = plate.m_height = 3.5f;
    // Dividing by the lifetime makes the whole rise 25 units however long the plate lives: 250
    // ticks give -0.1 a tick. The plate must therefore be launched, with a lifetime above zero,
    // before it is shaped. Negative y is up.
    plate.m_tip.y = -25.0f / plate.m_lifetime;
    plate.m_anchorOffset.y = -5;
}

void MakeWaterOutRing(CVorEffect& effect)
{
    if (effect.m_frame != 0)
        return;
    CEffectPrim& water = LaunchGroundPlate(effect, kWaterSound);
    water.m_actLoop = true;
    ShapeGroundPlate(water);
    water.m_actDelay = 5;
    water.SetTextures({"effect\\water_out_a.bmp", "effect\\water_out_b.bmp", "effect\\water_out_c.bmp"});
}

void MakeFireIvy(CVorEffect& effect)
{
    if (effect.m_frame != 0)
        return;
    CEffectPrim& ivy = LaunchGroundPlate(effect, "effect\\wizard_fire_ivy.wav");
    ShapeGroundPlate(ivy);
    ivy.SetTexture("effect\\fire_ivy.bmp");
}

// It flies in an arc to the effect's target point.
void MakeWaterBall(CVorEffect& effect)
{
    if (effect.m_frame != 0)
        return;
    PlaySoundAtEffect(effect, kWaterSound);
    CEffectPrim& ball = LaunchFor(effect, 8, 40);
    ball.SetSprAndAct("이팩트\\Waterball"_ko);
    ball.m_anchorOffset = {0, -10, 0};
    ArcToTarget(ball, effect.m_targetPos, 1, 3.5f);
    ball.m_roll = 0;
    ball.m_size = 0.75f;
    ball.m_trailLength = 12;
    // Comes last, once place, size and trail length are set. The ring builders keep the same
    // order.
    ball.InitTrail();
}

// Leaves fades and InitTrail to the caller, since the ice rings and the blast rings fade
// differently and the trail is started after the fade is set.
CEffectPrim& LaunchWideningRing(CVorEffect& effect, int lifetime, float speed, float grow, std::string_view texture)
{
    CEffectPrim& ring = LaunchGroundRing(effect, lifetime, texture);
    ring.m_renderFlags += RenderFlags::kLateBit;
    SetDistanceSpeed(ring, speed, 0.5f);
    ring.m_grow = grow;
    return ring;
}

CEffectPrim& LaunchTurningDisc(CVorEffect& effect, int lifetime, float speed, std::string_view texture)
{
    CEffectPrim& disc = LaunchFor(effect, 14, lifetime);
    SetDistanceSpeed(disc, speed, 0.5f);
    disc.m_angleSpeed = 3;
    disc.SetTexture(texture);
    return disc;
}

// It fades in over 15 ticks, and out from its tick 10.
void FadeLikeIce(CEffectPrim& prim)
{
    prim.m_alpha = 0;
    // Reads m_alphaMax, which must be set before this call. With a maximum of 240 the step is 16,
    // so at tick 10, when the fade out is due, ten steps have given about 160.
    prim.m_alphaSpeed = prim.m_alphaMax / 15;
    prim.m_fadeOutTick = 10;
}

// Heard at full volume wherever it is.
void MakeIceRingBurst(CVorEffect& effect)
{
    if (effect.m_frame != 0)
        return;
    PlaySoundAtListener(kWaterSound);
    CEffectPrim& outer = LaunchWideningRing(effect, 30, 1.75f, 12, "effect\\ring_blue.tga");
    FadeLikeIce(outer);
    outer.InitTrail();
    FadeLikeIce(LaunchTurningDisc(effect, 30, 1.15f, kIce));
    // Same speed and growth as the outer ring but 20 ticks of life instead of 30, so it is gone
    // first.
    CEffectPrim& inner = LaunchWideningRing(effect, 20, 1.75f, 12, "effect\\ring_blue.tga");
    FadeLikeIce(inner);
    inner.InitTrail();
}

// A stone every third tick along the line to the target; m_workVec is the next place, m_targetPos2 the step.
void MakeFrostDiverStones(CVorEffect& effect)
{
    const C3dVector& target = effect.m_targetPos;
    if (effect.m_frame == 0) {
        PlaySoundAtEffect(effect, "effect\\EF_FrostDiver.wav");
        effect.TurnTo(target.x, target.z);
        // Needs the heading that TurnTo has just set. Turning keeps the length, so the step is 2
        // units a tick.
        effect.m_targetPos2 = C3dVector{0, 0, 2} * TurnedBy(ToInt(-effect.m_heading));
        effect.m_workVec -= effect.m_targetPos2;
    }
    if (effect.m_state != 0)
        return;
    if (IsDue(effect.m_frame, 3)) {
        // The state is tested only before this block, so the stone of this tick is still launched;
        // from the next tick on, both stones and steps stop.
        if (effect.GetDistance(target.x, target.z) <= 2.5f)
            effect.m_state = 1;
        Rand(); // two draws of no use
        Rand();
        // Each draw has its own statement, which fixes the order in which the random numbers are
        // used up.
        const float size = RandFraction(60, 40, 100);
        const int angle = RandBelow(360);
        const int pitch = 75 + RandBelow(30);
        CEffectPrim& stone = LaunchBlock(effect, kStone,
                                         {.lifetime = 40,
                                          .start = C3dVector{0, 20, 0} + effect.m_workVec,
                                          .size = size,
                                          .height = 10,
                                          .angle = angle,
                                          .pitch = pitch});
        SetSpeed(stone, 3, 2);
        stone.m_period = 6;
        stone.m_fadeOutTick = 30;
    }
    // Moves on every tick, not only when a stone is due, so neighbouring stones stand three steps,
    // or 6 units, apart.
    effect.m_workVec -= effect.m_targetPos2;
}

void MakeStoneShards(CVorEffect& effect)
{
    constexpr C3dVector kPlaces[] = {{0, 40, -12}, {12, 40, 6}, {-12, 40, 6}};
    if (effect.m_frame != 0)
        return;
    // Replaces the lifetime from the table so that the effect lasts as long as its stones, which
    // start to fade 10 ticks before the end.
    effect.m_lifeTime = 1000;
    for (int i = 0; i < 3; ++i) {
        // The angles are 720, 600 and 480, a third of a turn apart, and the start height of 40 is
        // below the ground.
        CEffectPrim& stone = LaunchBlock(
            effect, kStone,
            {.lifetime = 1000, .start = kPlaces[i], .size = 0.9f, .height = 25, .angle = 720 - 120 * i, .pitch = 75});
        stone.m_renderFlags += RenderFlags::kLateBit;
        stone.m_speed = 3.5f;
        stone.m_accel = 0.001f;
        stone.m_period = 10;
        stone.m_fadeOutTick = 990;
    }
}

// Twenty-five spikes on a grid shoot up, hold, and sink back.
void MakeEarthSpikeStones(CVorEffect& effect)
{
    FollowOwner(effect);
    if (effect.m_frame != 0)
        return;
    PlaySoundAtEffect(effect, "effect\\wizard_earthspike.wav");
    ShakeCamera();
    // Must come before the loop, which reads it, and after the tick 0 test, or it would grow every
    // tick. From 250 it becomes 300, giving spikes of 290 to 319 ticks that do not all vanish
    // together.
    effect.m_lifeTime += 50;
    for (const int z : {-10, -5, 0, 5, 10}) {
        for (const int x : {-10, -5, 0, 5, 10}) {
            const int lifetime = RandBelow(30) + effect.m_lifeTime - 10;
            Rand(); // two draws of no use
            Rand();
            const int spread = Rand();
            const float size = RandFraction(300, 50, 100);
            // Gives 9.1 to 15.0: a draw of 125 leaves 5, then 0.6, then 9.6.
            const float height = (1 + spread % 60) / 10.0f + 9;
            const int angle = RandBelow(360);
            const int pitch = 80 + RandBelow(20);
            CEffectPrim& stone = LaunchBlock(effect, kStone,
                                             {.lifetime = lifetime,
                                              .start = {static_cast<float>(x), 10, static_cast<float>(z)},
                                              .size = size,
                                              .height = height,
                                              .angle = angle,
                                              .pitch = pitch});
            stone.m_flags |= 0x2;
            stone.m_params[1] = -1;
            stone.m_params[4] = -0.01f;
            stone.m_speed = 1;
            stone.m_accel = 0.01f;
            // Splits the motion in two: the first speed drives the spike up, and at tick 11 the
            // next pair takes over with the sign reversed.
            stone.m_changeTick = 11;
            stone.m_nextSpeed = -1.2f;
            stone.m_nextAccel = 0;
            stone.m_period = 14;
        }
    }
}

// Two shards of ice at ticks 58, 87, 116 and 145, unless effects are kept small.
bool MakeStormGust(CVorEffect& effect)
{
    if (effect.m_frame == 0)
        PlaySoundAtEffect(effect, "effect\\wizard_stormgust.wav");
    // The range drops ticks 0 and 29 before it and 174 after it. Small effects lose only the
    // shards; sound and animation go on.
    if (!IsMinEffect() && IsDue(effect.m_frame, 29) && IsDuring(effect, 31, 150)) {
        for (int i = 0; i < 2; ++i) {
            const int angle = RandBelow(360);
            const float out = 3 + RandBelow(25);
            const int around = RandBelow(360);
            const float size = RandFraction(400, 100, 100);
            // Lifetimes of 157, 128, 99 and 70 make all shards end together at tick 215. The start
            // is a point on a circle 3 to 27 units out, below the ground.
            CEffectPrim& shard = LaunchBlock(effect, kIce,
                                             {.lifetime = 215 - effect.m_frame,
                                              .start = {GetSin(around) * out, 20, -out * GetCos(around)},
                                              .size = size,
                                              .height = 20,
                                              .angle = angle,
                                              .pitch = 100});
            shard.m_speed = 1.5f;
            shard.m_accel = 0;
            shard.m_alpha = 250;
            shard.m_period = 3;
            FadeOutOver(shard, 10);
        }
    }
    // The animation decides here whether the effect goes on.
    return effect.ProcessStrAnim();
}

// Two blasts, at ticks 7 and 20; the effect ends at tick 300.
bool MakeMagnumBreak(CVorEffect& effect)
{
    if (effect.m_frame == 7 || effect.m_frame == 20) {
        PlaySoundAtEffect(effect, "effect\\EF_MagnumBreak.wav");
        // A ring lives 20 ticks, so the first, from tick 7, is still there when the second starts.
        // Its two fades of 15 ticks overlap.
        CEffectPrim& ring = LaunchWideningRing(effect, 20, 1.75f, 5, "effect\\ring_yellow.tga");
        FadeInOver(ring, 15, 180);
        FadeOutOver(ring, 15);
        ring.InitTrail();
        CEffectPrim& blast = LaunchTurningDisc(effect, 20, 1.35f, "effect\\대폭발.tga"_ko);
        FadeInOver(blast, 7, 240);
        blast.m_fadeOutTick = 5;
    }
    if (effect.m_frame >= 300)
        return false;
    // The result is dropped on purpose of the tick limit above: an animation that finishes early
    // does not end the effect.
    effect.ProcessStrAnim();
    return true;
}

// The number is the starting lifetime, which a builder may change in tick 0. A builder that
// returns bool also says itself whether the effect goes on.
const EffectRows kRows{
    {EffectId::StormGust, 9999, MakeStormGust},
    {EffectId::WaterOutRing, 250, MakeWaterOutRing},
    {EffectId::WaterBall, 100, MakeWaterBall},
    {EffectId::FireIvy, 250, MakeFireIvy},
    {EffectId::FrostDiverStones, 250, MakeFrostDiverStones},
    {EffectId::StoneShards, 250, MakeStoneShards},
    {EffectId::EarthSpikeStones, 250, MakeEarthSpikeStones},
    {EffectId::CartRevolution, 999, MakeMagnumBreak},
    {EffectId::IceRingBurst, 100, MakeIceRingBurst},
};

} // namespace
