// Blocks of ice and stone that rise from the ground, in lines, clusters and walls; and the shards and rings of a hit.
#include "effect/skill/IceAndEarth.h"

#include "effect/skill/Pacing.h"
#include "gamemode/GameMsg.h"

namespace {

// Builds ice and stone effects out of blocks that are launched underground and pushed up.
// LaunchBlock places and turns a block, LaunchRisingBlock adds the usual rise and fade, and the
// builders then override what differs, so their own values must be set after the launch. Most
// builders launch at fixed ticks, but MakeIceBlocks walks towards the target and keeps its
// progress in the effect between ticks. The ice shards and smoke puffs are placed around the
// screen anchor instead of on the ground.
constexpr std::string_view kIce = "effect\\ice.tga";
constexpr std::string_view kStone = "effect\\stone.bmp";
constexpr float kBuried = 30; // how far under the ground a block starts

// Below the point at this angle on a circle around the effect.
C3dVector UnderCircle(int angle, float radius, float depth)
{
    // Angle 0 lies towards negative z and angle 90 towards positive x.
    return {GetSin(angle) * radius, depth, -GetCos(angle) * radius};
}

// It shoots up and comes to rest after 20 ticks.
CEffectPrim& LaunchRisingBlock(CVorEffect& effect, std::string_view texture, const Block& shape)
{
    CEffectPrim& block = LaunchBlock(effect, texture, shape);
    block.m_speed = 3;
    block.m_accel = -0.15f;
    // 3 - 0.15 * 20 is 0, so the motion ends just when the speed is used up.
    block.m_period = 20;
    FadeOutOver(block, 10);
    return block;
}

// One a tick, up to the target point. m_workVec is the place of the next, m_targetPos2 the step back from it.
void MakeIceBlocks(CVorEffect& effect, int8_t kind)
{
    if (IsMinEffect())
        return;
    const C3dVector& target = effect.m_targetPos;
    if (effect.m_frame == 0) {
        effect.TurnTo(target.x, target.z);
        const C3dMatrix turn = TurnedBy(ToInt(-effect.m_heading));
        // The first block stands 5 units ahead of the effect and the next ones 2 units further
        // each. Both vectors hold steps back, which is why they are subtracted.
        effect.m_workVec -= C3dVector{0, 0, 5} * turn;
        effect.m_targetPos2 = C3dVector{0, 0, 2} * turn;
    }
    // Once the target is reached no more blocks are launched, while the effect lives on.
    if (effect.m_state != 0)
        return;
    const C3dVector place = effect.m_pos + effect.m_workVec;
    // The work vector is relative to the effect, so its position is added before measuring. The
    // height is left out. A step of 2 cannot jump over the 5 units this window spans along the
    // line. The block of the arriving tick is still launched below.
    if (C2dVector{target.x - place.x, target.z - place.z}.Length() <= 2.5f)
        effect.m_state = 1;
    const int angle = RandBelow(360);
    const float radius = RandFraction(5, 10, 10);
    CEffectPrim& block = LaunchRisingBlock(effect, kIce,
                                           {.lifetime = 40,
                                            .start = UnderCircle(angle, radius, kBuried) + effect.m_workVec,
                                            .size = RandFraction(60, 40, 100),
                                            .height = RandFraction(150, 30, 10),
                                            .angle = RandBelow(360),
                                            .pitch = 75 + RandBelow(30)});
    // The kind travels in the first part's flag; the builder itself treats 0 and 3 alike.
    block.m_parts[0].m_vertexFlags[0] = kind;
    // Moves on only after the launch, since the block's start uses the current place.
    effect.m_workVec -= effect.m_targetPos2;
}

void MakeFrostDiver(CVorEffect& effect)
{
    if (effect.m_frame != 0)
        return;
    PlaySoundAtEffect(effect, "effect\\EF_FrostDiver2.wav");
    for (int i = 0; i < 8; ++i) {
        const int angle = RandBelow(360);
        // With a radius of 0.1 to 0.4 the eight blocks grow from almost one point and differ by
        // size, height and lean.
        const float radius = RandFraction(1, 4, 10);
        const Block shape{.lifetime = 40,
                          .start = UnderCircle(angle, radius, kBuried),
                          .size = RandFraction(100, 250, 100),
                          .height = RandFraction(200, 100, 10),
                          .angle = RandBelow(360),
                          .pitch = 80 + RandBelow(20)};
        LaunchRisingBlock(effect, kIce, shape).m_alpha = 200;
    }
}

// Three blocks that stand until the effect is removed.
void RaiseWall(CVorEffect& effect, std::string_view texture)
{
    if (effect.m_frame != 0)
        return;
    PlaySoundAtEffect(effect, "effect\\wizard_icewall.wav");
    // Set before the blocks are described, because they take their lifetime from it.
    effect.m_lifeTime = 9999;
    // The middle block stays at the centre. The outer two land anywhere from -2 to 2 along z: side
    // 2 with a draw of 60 degrees gives -1.
    for (const int side : {-2, 0, 2}) {
        const Block shape{.lifetime = effect.m_lifeTime,
                          .start = {0, kBuried, -side * GetCos(RandBelow(360))},
                          .size = 2.5f,
                          .height = RandFraction(300, 100, 10),
                          .angle = RandBelow(360),
                          .pitch = 87 + RandBelow(6)};
        LaunchRisingBlock(effect, texture, shape).m_alpha = 200;
    }
}

void MakeIceWall(CVorEffect& effect)
{
    RaiseWall(effect, kIce);
}

void MakeStoneWall(CVorEffect& effect)
{
    RaiseWall(effect, kStone);
}

void MakeEarthSpikeRise(CVorEffect& effect, bool ofIce)
{
    if (effect.m_frame != 0)
        return;
    const std::string_view texture = ofIce ? kIce : kStone;
    PlaySoundAtEffect(effect, ofIce ? "effect\\EF_IceArrow" + std::to_string(1 + RandBelow(3)) + ".wav"
                                    : "effect\\wizard_earthspike.wav");
    ShakeCamera(1);
    SendToGame(GameMsg::ShakeParams, 1.0f, 0.24f, 0.2f);

    CEffectPrim& centre = LaunchRisingBlock(effect, texture,
                                            {.lifetime = 240,
                                             .start = {0, 10, 0},
                                             .size = RandFraction(300, 50, 100),
                                             .height = 18,
                                             .angle = RandBelow(360),
                                             .pitch = 80 + RandBelow(20)});
    // From here on the usual rise is replaced. The block climbs slightly faster each tick, about
    // 12 to 13 units by tick 12, then drops back at 1.2 a tick until tick 15, which leaves it some
    // 9 units above its start.
    centre.m_flags = 0x3;
    centre.m_speed = 1;
    centre.m_accel = 0.01f;
    centre.m_alpha = 250;
    centre.m_period = 15;
    centre.m_changeTick = 12;
    centre.m_nextSpeed = -1.2f;
    centre.m_nextAccel = 0;

    for (int sector = 60; sector <= 360; sector += 60) {
        // The draw widens with the sector: 0 to 59 for the first, 60 to 179 for the second. The
        // cap keeps the last ones from passing 360.
        const int lean = std::min(sector - 60 + RandBelow(sector), 360);
        const int angle = RandBelow(360);
        CEffectPrim& spike = LaunchRisingBlock(effect, texture,
                                               {.lifetime = 240,
                                                .start = UnderCircle(angle, 3.5f, 20),
                                                .size = RandFraction(400, 100, 100),
                                                .height = 20,
                                                .angle = lean,
                                                .pitch = 100});
        // Two ticks at 1.5 lift the spike by 3 units, after which it stands until it fades.
        spike.m_speed = 1.5f;
        spike.m_accel = 0;
        spike.m_alpha = 250;
        spike.m_period = 2;
    }
}

void LaunchIceShard(CVorEffect& effect, int angle, bool isLong)
{
    CEffectPrim& shard = LaunchFor(effect, 2, 15);
    shard.m_angle = shard.m_roll = angle - 15 + RandBelow(60);
    shard.m_height = isLong ? 100 + RandBelow(10) : 45 + RandBelow(5);
    shard.m_radius = isLong ? 10 : 4;
    // Whole-number division, so the extra speed is 0, 1, 2, 3 or 4.
    const int extraSpeed = RandBelow(45) / 10;
    shard.m_speed = (isLong ? 12.8f : 4.8f) + extraSpeed;
    // Leaves a third of the speed at the end: a long shard starting at 14.8 slows to about 4.9
    // over 15 ticks.
    shard.m_accel = shard.m_speed / shard.m_lifetime / -1.5f;
    shard.m_anchorOffset = PixelsAroundBody(angle, RandBelow(5));
    RotateXY(shard);
    shard.m_matrix2 = shard.m_matrix;
    // Longer than the life of 15 ticks, so the shard is still moving when it goes.
    shard.m_period = 20;
    shard.m_alpha = 200;
    FadeOutOver(shard, 10);
    shard.SetTexture(kIce);
}

void MakeIceShardBurst(CVorEffect& effect)
{
    if (effect.m_frame == 0) {
        // Nine shards 40 degrees apart; those at 0, 120 and 240 are the long ones.
        for (int i = 0; i < 9; ++i)
            LaunchIceShard(effect, 40 * i, i % 3 == 0);
    }
    // Comes before the next test so that the anchor is renewed in every tick, not just in the two
    // that launch a puff.
    SetScreenAnchor(effect);
    if (effect.m_frame != 0 && effect.m_frame != 7)
        return;
    CEffectPrim& puff = LaunchFor(effect, 0, 25);
    puff.m_speed = 0.85f;
    puff.m_angle = RandBelow(40) - 20;
    puff.m_radius = puff.m_height = 1;
    puff.m_radiusSpeed = puff.m_heightSpeed = 6;
    // The puff swells from 1 to about 61 in ten ticks, then creeps on by 0.5 a tick.
    puff.m_changeTick = 10;
    puff.m_nextRadiusSpeed = puff.m_nextHeightSpeed = 0.5f;
    FadeOutOver(puff, puff.m_lifetime / 3);
    puff.SetTexture("effect\\smoke.tga");
}

void MakeBlueYellowRings(CVorEffect& effect)
{
    const int tick = effect.m_frame;
    if (tick == 0 || tick == 5) {
        // The second cone starts 5 ticks later and lives 5 ticks less, so both end at tick 20. It
        // is turned 100 degrees further and a little fainter, 205 against 240.
        CEffectPrim& cone = LaunchTube(effect, 20 - tick, 3, 3.5f, "effect\\ring_blue.tga");
        cone.m_angle = FacingAngle(effect) + 20 * tick;
        RotateXY(cone);
        cone.m_level = 8;
        cone.m_levelSpeed = cone.m_growSpeed = 0.5f;
        // The widening stops after about 17 ticks, so the first cone draws in slightly at its end.
        cone.m_levelAccel = cone.m_growAccel = -0.03f;
        cone.m_alpha = 240 - 7 * tick;
        FadeOutOver(cone, cone.m_lifetime / 2);
    }
    if (tick != 0)
        return;
    CEffectPrim& ring = LaunchGroundRing(effect, 50, "effect\\ring_yellow.tga");
    ring.m_renderFlags |= RenderFlags::kLateBit;
    ring.m_distance = 8;
    ring.m_distanceSpeed = 0.7f;
    // The outward speed of 0.7 is used up in 30 ticks, which carries the ring from 8 to about
    // 18.5.
    ring.m_distanceAccel = -ring.m_distanceSpeed / 30;
    ring.m_grow = 5;
    ring.m_changeTick = 20;
    ring.m_nextSpeed = 0.08f;
    ring.m_nextAccel = 0;
    ring.m_alpha = 45;
    ring.m_fadeOutTick = 35;
    ring.InitTrail();
}

const EffectRows kRows{
    {EffectId::IceBlocks, 150, [](CVorEffect& effect) { MakeIceBlocks(effect, 0); }},
    {EffectId::IceBlocks3, 150, [](CVorEffect& effect) { MakeIceBlocks(effect, 3); }},
    {EffectId::FrostDiver, 100, MakeFrostDiver},
    {EffectId::IceShardBurst, 50, MakeIceShardBurst},
    {EffectId::BlueYellowRings, 250, MakeBlueYellowRings},
    {EffectId::IceWall, 250, MakeIceWall},
    {EffectId::StoneWall, 100, MakeStoneWall},
    {EffectId::EarthSpikeRise, 250, [](CVorEffect& effect) { MakeEarthSpikeRise(effect, false); }},
    {EffectId::EarthSpikeRise2, 250, [](CVorEffect& effect) { MakeEarthSpikeRise(effect, true); }},
};

} // namespace

CEffectPrim& LaunchBlock(CVorEffect& effect, std::string_view texture, const Block& shape)
{
    CEffectPrim& block = LaunchFor(effect, 9, shape.lifetime);
    // Adds to the flags the launch has set, unlike the plain assignment for the centre spike.
    block.m_flags |= 0x1;
    block.m_anchorOffset = shape.start;
    block.m_size = shape.size;
    block.m_height = shape.height;
    block.m_angle = shape.angle;
    block.m_pitch = shape.pitch;
    // Needs the angle and pitch above. A caller that changes either afterwards must rotate again
    // and renew m_matrix2, which holds a copy of the result.
    RotateXY(block);
    block.m_matrix2 = block.m_matrix;
    block.SetTexture(texture);
    return block;
}
