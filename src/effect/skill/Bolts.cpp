// Spells in flight: fireballs, falling arrows of ice and fire, soul bolts, and a string of explosions.
#include "actor/Heading.h"
#include "effect/skill/Flights.h"

#include <cmath>

namespace {

constexpr std::string_view kFireBallSound = "effect\\EF_FireBall.wav";

void MakeFireBall(CVorEffect& effect)
{
    if (!IsDuring(effect, 20, 32) || !IsDue(effect.m_frame, 4))
        return;
    PlaySoundAtEffect(effect, kFireBallSound);
    CEffectPrim& ball = LaunchFireBall(effect, 1.3f, 0);
    // The balls leave on ticks 20, 24, 28 and 32, so ghost runs from 0 to 3. The first keeps the
    // colour it was launched with; those behind it are tinted and fainter, with alpha 180, 130 and
    // 80.
    if (const int ghost = (effect.m_frame - 20) / 4; ghost > 0) {
        SetColour(ball, 246, 199, 76);
        ball.m_alpha = 230 - 50 * ghost;
    }
    ball.InitTrail();
}

void MakeFireBallVolley(CVorEffect& effect)
{
    static constexpr struct {
        int firstTick;
        float veer;
        int red, green, blue;
    } kStreams[]{{0, 0, 155, 155, 255}, {6, -5, 155, 255, 155}, {12, 5, 255, 155, 155}};

    if (effect.m_frame == 5)
        PlaySoundAtListener(kFireBallSound);
    for (const auto& stream : kStreams) {
        if (!IsDuring(effect, stream.firstTick, stream.firstTick + 3))
            continue;
        CEffectPrim& ball = LaunchFireBall(effect, 1, stream.veer);
        SetColour(ball, stream.red, stream.green, stream.blue);
        // Each stream launches on four ticks running, with alpha 200, 160, 120 and 80; the second
        // does so on ticks 6 to 9.
        ball.m_alpha = 200 - 40 * (effect.m_frame - stream.firstTick);
        ball.InitTrail();
    }
}

// Launches the arrow of this tick, if one is due: there is one for each level. The caller gives it its picture.
CEffectPrim* DropArrow(CVorEffect& effect, std::string_view soundStem)
{
    constexpr int kFirstTick = 12;
    constexpr int kInterval = 10;
    constexpr uint32_t kLandAndReport = 0x14; // in the effect's m_state and m_targetPos

    FollowOwner(effect);
    const int tick = effect.m_frame - kFirstTick;
    if (tick == 0) {
        PlaySoundAtEffect(effect, std::string(soundStem) + std::to_string(1 + RandBelow(3)) + ".wav");
        // Done once, on the first arrow's tick and before the window test below. Level 3 becomes
        // 30, which lets arrows through at ticks 0, 10 and 20 of the window, that is frames 12, 22
        // and 32. Code that reads m_level after this gets the scaled number.
        effect.m_level *= kInterval; // from here on the level is the length of the window of arrows, in ticks
    }
    // Negative ticks are refused by a test of their own, as -10 is a multiple of the interval too.
    // Level 0 makes an empty window, so no arrow falls.
    if (tick < 0 || !IsDue(tick, kInterval) || tick >= effect.m_level)
        return nullptr;

    CEffectPrim& arrow = LaunchFor(effect, 16, 70);
    const C3dVector start{25.0f + RandBelow(10), -60, 15.0f + RandBelow(10)};
    const C3dVector aim{RandBelow(4) - 2.0f, 0, RandBelow(4) - 2.0f};
    arrow.m_flags = kLandAndReport;
    arrow.m_anchorOffset = start;
    // Both angles are also left on the effect, where LaunchArrowSpark reads them. Each new arrow
    // overwrites them, so the sparks take the direction of the latest one.
    effect.m_angle = arrow.m_angle = -AngleBetween(start.x, start.z, aim.x, aim.z);
    effect.m_angle2 = arrow.m_pitch = AngleBetween(start.y, std::hypot(start.x, start.z), 0, 0);
    RotateXY(arrow);
    arrow.m_speed = -2.75f;
    FadeOutOver(arrow, 20);
    return &arrow;
}

void RingLandedArrow(CVorEffect& effect, std::string_view texture)
{
    if (effect.m_state == 0)
        return;
    // Cleared at once, so that a reported landing makes one ring although this function runs on
    // every tick.
    effect.m_state = 0;
    CEffectPrim& ring = LaunchGroundRing(effect, 30, texture);
    ring.m_distanceSpeed = 1.2f;
    // -2 x 1.2 / (30 + 40) is about -0.034 a tick, or -1.03 over the 30 ticks, so the ring slows
    // down but is still widening at about 0.17 when it ends.
    ring.m_distanceAccel = -2 * ring.m_distanceSpeed / (ring.m_lifetime + 40);
    ring.m_grow = 10;
    FadeInOver(ring, 10);
    FadeOutOver(ring, 10);
    ring.InitTrail();
}

void MakeIceArrows(CVorEffect& effect)
{
    if (CEffectPrim* arrow = DropArrow(effect, "effect\\EF_IceArrow")) {
        arrow->m_radius = 11.5f;
        arrow->m_height = 3.8f;
        arrow->SetTexture("effect\\icearrow.tga");
    }
    // Outside the test above, because a landing is reported on a later tick than the one that
    // launched the arrow.
    RingLandedArrow(effect, "effect\\ring_blue.tga");
}

void LaunchArrowSpark(CVorEffect& effect)
{
    CEffectPrim& spark = LaunchFor(effect, 5, 6 + RandBelow(24));
    // Scatters the sparks around the arrow's line, by -20 to +19 in angle and -10 to +9 in pitch.
    spark.m_angle = effect.m_angle - 20 + RandBelow(40);
    spark.m_pitch = effect.m_angle2 - 10 + RandBelow(20);
    RotateXY(spark);
    spark.m_anchorOffset = effect.m_targetPos;
    spark.m_speed = RandFraction(60, 90, 100);
    spark.m_accel = spark.m_speed / spark.m_lifetime / -1.5f; // divided in this order, to the last bit
    spark.m_size = RandFraction(20, 30, 100);
    spark.m_sizeSpeed = -spark.m_size / spark.m_lifetime;
    spark.m_fadeOutTick = 0;
    spark.SetSprAndAct("이팩트\\particle4"_ko);
    spark.InitTrail();
}

void MakeFireArrows(CVorEffect& effect)
{
    if (CEffectPrim* arrow = DropArrow(effect, "effect\\EF_FireArrow")) {
        arrow->m_radius = 14;
        arrow->m_height = 3.5f;
        arrow->m_actDelay = 1;
        arrow->AddTextureSeries("effect\\불화살%d.tga"_ko, 1, 6);
    }
    if (effect.m_frame > 0 && IsDue(effect.m_frame, 4))
        LaunchArrowSpark(effect);
    RingLandedArrow(effect, "effect\\ring_yellow.tga");
}

// One bolt for each level, fanned out around the line to the target.
void MakeSoulStrike(CVorEffect& effect, std::string_view sprite)
{
    // Indexed by level - 1, while bolts are numbered from 1. Level 2 gives rolls of 90 and 270,
    // level 3 gives 0, 90 and 180, and level 5 gives -45 to 135 in steps of 45.
    static constexpr struct {
        int base, step;
    } kRolls[]{{0, 1}, {-90, 180}, {-90, 90}, {-90, 60}, {-90, 45}};
    constexpr int kInterval = 11;

    // The 5 puts bolt 1 on frame 6 and the others on 17, 28, 39 and 50, so number is never 0 at a
    // launch.
    const int tick = effect.m_frame + 5;
    const int number = tick / kInterval;
    // The level test also guards the index into kRolls; outside 1 to 5 there is neither bolt nor
    // sound.
    if (!InRange(effect.m_level, 1, 5) || !IsDue(tick, kInterval) || number > effect.m_level)
        return;
    PlaySoundAtEffect(effect, "effect\\EF_SoulStrike.wav");
    const C3dVector& target = effect.m_targetPos;
    const auto& roll = kRolls[effect.m_level - 1];
    CEffectPrim& bolt = LaunchFor(effect, 8, 40);
    bolt.m_anchorOffset.y = -10;
    bolt.m_distance = bolt.GetDistance(target.x, target.z);
    bolt.TurnTo(target.x, target.z);
    bolt.m_angle = -bolt.m_heading;
    // This speed alone covers the ground distance in the bolt's lifetime: 80 over 40 ticks is 2 a
    // tick.
    bolt.m_speed = bolt.m_distance / bolt.m_lifetime;
    SetBackSpeed(bolt, 3.5f, 2);
    bolt.m_pitchSpeed = -2;
    bolt.m_pitchAccel = Braking(bolt, bolt.m_pitchSpeed, 2);
    bolt.m_roll = roll.base + roll.step * number;
    bolt.m_matrix = TurnedBy(ToInt(bolt.m_angle));
    bolt.m_axis = bolt.m_sway = C3dVector{0, 0, 1} * bolt.m_matrix;
    bolt.m_size = 2.75f;
    bolt.SetSprAndAct(sprite);
    bolt.m_trailLength = 12;
    bolt.InitTrail();
}

void MakeNapalmBeat(CVorEffect& effect)
{
    // Goes on after the last launch on tick 14, because the bursts live for 30 ticks and would
    // otherwise lose their anchor's updates.
    SetScreenAnchor(effect);
    if (effect.m_frame >= 15)
        return;
    if (effect.m_frame == 0)
        PlaySoundAtEffect(effect, "effect\\EF_NapalmBeat.wav");
    CEffectPrim& burst = LaunchFor(effect, 0, 30);
    const int distance = 10 + RandBelow(50);
    burst.m_anchorOffset = PixelsAroundBody(RandBelow(360), distance);
    burst.m_radius = burst.m_height = 20 + RandBelow(40);
    FadeInOver(burst, 10);
    FadeOutOver(burst, 10);
    burst.m_actLoop = false;
    burst.m_actDelay = 2;
    burst.AddTextureSeries("effect\\폭발%d.TGA"_ko, 1, 8);
}

const EffectRows kRows{
    {EffectId::SoulStrike, 100, [](CVorEffect& effect) { MakeSoulStrike(effect, "이팩트\\particle1"_ko); }},
    {EffectId::DarkSoulStrike, 100, [](CVorEffect& effect) { MakeSoulStrike(effect, "이팩트\\particle5"_ko); }},
    {EffectId::FireBall, 100, MakeFireBall},
    {EffectId::FireBallVolley, 100, MakeFireBallVolley},
    {EffectId::IceArrows, 160, MakeIceArrows},
    {EffectId::FireArrows, 160, MakeFireArrows},
    {EffectId::NapalmBeat, 100, MakeNapalmBeat},
};

} // namespace
