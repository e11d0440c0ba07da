// The moment of a hit or a short self-buff: a ring that closes on the owner or spreads from it, glowing sparks that
// rise and curl around it, and sprays of sprite sparks thrown forward and back.
#include "effect/skill/HitBursts.h"

#include "actor/ActorMsg.h"
#include "effect/skill/HitFlashes.h"
#include "effect/skill/Pacing.h"

namespace {

const std::string_view kSpark = "이팩트\\particle1"_ko;
// Lifts the start of a spark off the owner's origin; negative y is up.
constexpr C3dVector kSparkLift{0, -10, 0};

// A flat flash of primitive 4.
struct FlashRing {
    int lifetime;
    float distance, distanceSpeed;
    int alphaMax;
    // A float on purpose of the division in LaunchFlashRing: 130 over 6 ticks gives about 21.7 a
    // tick, where whole numbers would give 21 and fall short of the peak.
    float alphaTicks;
    // A tick counted from the launch, not a length. A ring of 40 ticks that should fade over its
    // last 13 passes 27.
    int fadeOutTick;
};

void LaunchFlashRing(CVorEffect& effect, const FlashRing& shape)
{
    CEffectPrim& ring = LaunchFor(effect, 4, shape.lifetime);
    ring.m_flags |= 0x1;
    ring.m_anchorOffset.y = -40;
    ring.m_distance = shape.distance;
    ring.m_distanceSpeed = shape.distanceSpeed;
    ring.m_alpha = 0;
    ring.m_alphaMax = shape.alphaMax;
    ring.m_alphaSpeed = shape.alphaMax / shape.alphaTicks;
    ring.m_fadeOutTick = shape.fadeOutTick;
    ring.SetTexture("effect\\alpha_down.tga");
}

// A glow that opens from the owner's middle and slows down as it does.
void LaunchOpeningGlow(CVorEffect& effect, int lifetime)
{
    CEffectPrim& ring = LaunchFor(effect, 4, lifetime);
    // The fade starts with the launch, so the glow is at its strongest while still small.
    ring.m_fadeOutTick = 0;
    ring.m_anchorOffset.y = -20;
    ring.m_spread = 10;
    ring.m_grow = 10;
    ring.m_distanceSpeed = 7;
    // With a life of 40 this is 7 / 80 * -2 = -0.175 a tick, which uses up the speed of 7 exactly
    // at the end. A shorter glow ends while still opening. A longer one reaches zero speed early,
    // at tick 50 of 60 for instance, and then turns back.
    ring.m_distanceAccel = 7.0f / (lifetime + 40) * -2;
    ring.SetTexture("effect\\alpha_center.tga");
}

enum class SparkLook { Shrinking, Dark };

// Last step for both kinds of spark. The shrinking look divides the size by the lifetime, so both
// must be set beforehand: a size of 1.2 over 24 ticks loses 0.05 a tick and reaches nothing as the
// spark ends. The dark look keeps its size and changes only the colour.
void FinishSpark(CEffectPrim& spark, SparkLook look)
{
    if (look == SparkLook::Shrinking)
        spark.m_sizeSpeed = -(spark.m_size / spark.m_lifetime);
    else
        SetColour(spark, 20, 20, 20);
    spark.m_fadeOutTick = 0;
    spark.SetSprAndAct(kSpark);
    spark.m_trailLength = 3;
    spark.InitTrail();
}

// Tipped up or down at random, and started 4 to 7 units out along its way.
void AimSpark(CEffectPrim& spark, float angle)
{
    spark.m_angle = angle;
    spark.m_pitch = RandBelow(100) - 50;
    RotateYX(spark);
    const float out = 4 + RandBelow(4);
    // The rotated matrix turns a step straight ahead into one along the spark's own direction, so
    // RotateYX has to come first. The lift is added afterwards and is therefore not tilted with
    // it.
    spark.m_sway = C3dVector{0, 0, out} * spark.m_matrix;
    spark.m_anchorOffset = spark.m_sway + kSparkLift;
}

void LaunchForwardSpark(CVorEffect& effect, int facing, SparkLook look)
{
    CEffectPrim& spark = effect.LaunchPrim(5);
    // A fan of 80 degrees about the facing, from -40 to +39. The backward sparks use the same fan
    // turned by 180, which is 140 to 219.
    AimSpark(spark, facing + RandBelow(80) - 40);
    const float speed = RandFraction(60, 90, 100);
    spark.m_lifetime = 6 + RandBelow(24);
    SetSpeed(spark, speed, 0.5f);
    spark.m_size = RandFraction(60, 100, 100);
    FinishSpark(spark, look);
}

// It flies off level, and falls back as it goes.
void LaunchBackwardSpark(CVorEffect& effect, int facing, SparkLook look)
{
    CEffectPrim& spark = effect.LaunchPrim(6);
    AimSpark(spark, facing + RandBelow(80) + 140);
    // Replaces the tipped matrix from AimSpark with one that only turns. The start point was
    // worked out before and keeps its tilt, so this must stay below that call.
    spark.m_matrix = TurnedBy(ToInt(spark.m_angle));
    spark.m_lifetime = 6 + RandBelow(24);
    SetSpeed(spark, RandFraction(60, 90, 100), 0.5f);
    spark.m_backSpeed = -RandFraction(30, 90, 100);
    // Twice the even braking rate, so the back speed crosses zero at half life and ends as large
    // the other way. With -0.6 over 20 ticks it gains 0.06 a tick: zero at tick 10, +0.6 at tick
    // 20.
    spark.m_backAccel = -(spark.m_backSpeed / spark.m_lifetime * 2);
    spark.m_size = RandFraction(60, 100, 100);
    FinishSpark(spark, look);
}

struct SparkRing {
    int lifetime;
    float upper, lower, height;
    std::string_view texture;
};

void LaunchSparkRing(CVorEffect& effect, const SparkRing& shape)
{
    CEffectPrim& ring = LaunchHitRing(effect, shape.lifetime, shape.texture);
    ring.m_level = shape.upper;
    ring.m_grow = shape.lower;
    ring.m_height = shape.height;
    // Halving rounds down, so an odd life gets the longer part before the fade: 15 ticks fade from
    // tick 8, 10 ticks from tick 5.
    ring.m_fadeOutTick = shape.lifetime - shape.lifetime / 2;
}

// Throws 'each' sparks forward and as many back, so 4 makes eight. The facing is read once, which
// keeps both fans on one axis.
void LaunchSparkSpray(CVorEffect& effect, int each, SparkLook look)
{
    const int facing = FacingAngle(effect);
    for (int i = 0; i < each; ++i)
        LaunchForwardSpark(effect, facing, look);
    for (int i = 0; i < each; ++i)
        LaunchBackwardSpark(effect, facing, look);
}

void LaunchGlowSparks(CVorEffect& effect, int count, const GlowSpark& spark)
{
    for (int i = 0; i < count; ++i)
        LaunchGlowSpark(effect, spark);
}

// Runs on fixed ticks: the closing flash and sparks at 0, the sound at 37 and the opening ring at
// 50. The effect must live past tick 50 for the last of them.
void MakeBashRing(CVorEffect& effect)
{
    SetScreenAnchor(effect);
    if (effect.m_frame == 37)
        PlaySoundAtEffect(effect, "effect\\EF_Bash.wav");
    if (effect.m_frame == 0) {
        // The distance falls by 18.5 a tick from 370, so the ring closes to nothing just as its 20
        // ticks run out.
        LaunchFlashRing(effect, {20, 370, -370 / 20.0f, 130, 6, 10});
        const GlowSpark closing{.lifetime = 20,
                                .leastSpread = 5,
                                .height = {350, 30},
                                .heightSpeed = {150, 30, -10},
                                .alphaMax = 150,
                                .fadesLastThird = true};
        for (int i = 0; i < 5; ++i) {
            CEffectPrim& spark = LaunchGlowSpark(effect, closing);
            spark.m_period = -1;
            spark.m_tip.x = effect.Owner().m_pos.x;
            // The tip holds a place on the ground here, so the world's z goes into its y. It is
            // the owner's place at tick 0 and is not refreshed later in this function.
            spark.m_tip.y = effect.Owner().m_pos.z;
        }
    }
    FollowOwner(effect);
    if (effect.m_frame == 50) {
        CEffectPrim& ring = LaunchFor(effect, 15, 30);
        ring.m_roll = 90;
        ring.m_radiusSpeed = ring.m_heightSpeed = 1.5f;
        ring.m_anchorOffset.y = -7;
        ring.m_radiusAccel = ring.m_heightAccel = 0.15f;
        ring.m_alpha = 150;
        ring.m_fadeOutTick = 20;
        // Two phases of 15 ticks. Radius and height first speed up together from 1.5; then they go
        // on from 0.5 and lose 1/30 a tick, which brings them to rest at tick 30, the end of the
        // ring. Changing the life or this tick alone would break that fit.
        ring.m_changeTick = 15;
        ring.m_nextRadiusSpeed = ring.m_nextHeightSpeed = 0.5f;
        ring.m_nextRadiusAccel = ring.m_nextHeightAccel = -1 / 30.0f;
        ring.InitTrail();
        ring.SetTexture("effect\\ring_liner.tga");
    }
}

// A wave every 20 ticks, as many as m_count; the first has no sparks.
void MakeSparkWaves(CVorEffect& effect)
{
    const int tick = effect.m_frame;
    // The product is taken in 64 bits so that a very large m_count can't overflow. A count of 3
    // gives waves at ticks 0, 20 and 40; zero or less gives none, not even the first.
    if (!IsDue(tick, 20) || tick >= int64_t{20} * effect.m_count)
        return;
    // Later waves are wider but equally thick: upper and lower are 11 and 6 at tick 0, and 15 and
    // 10 at tick 40.
    LaunchSparkRing(effect, {15, tick * 0.1f + 11, tick * 0.1f + 6, 2.5f, "effect\\ring_yellow.tga"});
    if (tick > 0)
        LaunchSparkSpray(effect, 4, SparkLook::Shrinking);
}

void MakeBlueRingSparks(CVorEffect& effect)
{
    if (effect.m_frame != 0)
        return;
    LaunchSparkRing(effect, {10, 10, 5, 3.5f, "effect\\ring_blue.tga"});
    LaunchSparkSpray(effect, 2, SparkLook::Dark);
}

void MakeAdrenalineRush(CVorEffect& effect)
{
    if (effect.m_frame == 0) {
        effect.m_lifeTime = 300;
        PlaySoundAtEffect(effect, "effect\\black_adrenalinerush_a.wav");
    }
    if (effect.m_frame == 30)
        PlaySoundAtEffect(effect, "effect\\black_adrenalinerush_b.wav");
    // Stands above the early return because the anchor is renewed on every tick, while the
    // launches below happen once.
    SetScreenAnchor(effect);
    if (effect.m_frame != 0)
        return;
    for (int i = 0; i < 20; ++i) {
        CEffectPrim& spark = LaunchGlowSpark(effect, {.lifetime = 80, .leastSpread = 5, .heightSpeed = {50, 20, 13}});
        // Halfway through its 80 ticks a spark stops climbing and moves on at a steady speed of
        // 1.5 to about 2.5.
        spark.m_changeTick = 40;
        spark.m_nextSpeed = RandFraction(15, 10, 10);
        spark.m_nextAccel = 0;
        spark.m_nextHeightSpeed = 0;
    }
    for (const int angle : {0, 90, 180, 270}) {
        CEffectPrim& mote = LaunchFor(effect, 7, 100);
        mote.m_distance = 7;
        mote.m_backSpeed = -0.1f;
        mote.m_backAccel = -0.002f;
        mote.m_angle = angle;
        // The four motes start a quarter turn apart and share one acceleration, so they stay
        // evenly spaced while they circle faster and faster.
        mote.m_angleAccel = 0.2f;
        mote.m_angleSpeed = 0.2f * effect.m_frame + 0.3f;
        mote.m_size = 1.2f;
        mote.m_matrix = TurnedBy(angle);
        FadeOutOver(mote, mote.m_lifetime / 10);
        mote.SetSprAndAct(kSpark);
        mote.InitTrail();
    }
}

bool MakeSignumFlash(CVorEffect& effect)
{
    SetScreenAnchor(effect);
    if (effect.m_frame == 30) {
        PlaySoundAtEffect(effect, "effect\\EF_Signum.wav");
        PlaySoundAtEffect(effect, "effect\\EF_Bash.wav");
        LaunchFlashRing(effect, {40, 100, 0, 170, 6, 40 - 40 / 3});
        LaunchGlowSparks(
            effect, 20,
            {.lifetime = 35, .leastSpread = 15, .height = {30, 60}, .heightSpeed = {95, 35, 10}, .alphaMax = 200});
    }
    // Called on every tick, also before and after the burst at tick 30, and its result is handed
    // on unchanged as this function's own.
    return effect.ProcessStrAnim();
}

// The owner answers ActorMsg::ShowSmoke with a puff over itself.
void MakeRisingSparks(CVorEffect& effect)
{
    SetScreenAnchor(effect);
    if (effect.m_frame == 0) {
        LaunchGlowSparks(effect, 20,
                         {.lifetime = 40,
                          .leastSpread = 5,
                          .height = {20, 40},
                          .heightSpeed = {20, 30, 10},
                          .alphaMax = 200,
                          .fadesLastThird = true});
    }
    // The puff comes 5 ticks before the sparks of tick 0 run out. An effect without an owner skips
    // it.
    if (effect.m_frame == 35 && effect.m_owner)
        effect.Owner().SendMsg(nullptr, ActorMsg::ShowSmoke);
}

void MakeStoneCurseFlash(CVorEffect& effect)
{
    SetScreenAnchor(effect);
    if (effect.m_frame != 0)
        return;
    PlaySoundAtEffect(effect, "effect\\EF_StoneCurse.wav");
    LaunchOpeningGlow(effect, effect.m_lifeTime);
}

void MakeOverthrustFlash(CVorEffect& effect)
{
    if (effect.m_frame == 0)
        PlaySoundAtEffect(effect, "effect\\black_overthrust.wav");
    SetScreenAnchor(effect);
    if (effect.m_frame != 0)
        return;
    // The glow gets its own 40 ticks below and not this life, so the effect stays on long after
    // the light has gone.
    effect.m_lifeTime = 9999;
    PlaySoundAtEffect(effect, "effect\\EF_StoneCurse.wav");
    LaunchOpeningGlow(effect, 40);
}

// One maker may serve several ids, as MakeBlueRingSparks does. It then has to behave the same for
// both, since it doesn't look at the id.
const EffectRows kRows{
    {EffectId::SignumFlash, 999, MakeSignumFlash},
    {EffectId::SparkWaves, 250, MakeSparkWaves},
    {EffectId::BashRing, 250, MakeBashRing},
    {EffectId::AdrenalineRush, 250, MakeAdrenalineRush},
    {EffectId::StoneCurseFlash, 40, MakeStoneCurseFlash},
    {EffectId::OverthrustFlash, 250, MakeOverthrustFlash},
    {EffectId::BlueRingSparks, 50, MakeBlueRingSparks},
    {EffectId::BlueRingSparks2, 0, MakeBlueRingSparks},
    {EffectId::RisingSparks, 500, MakeRisingSparks},
};

} // namespace

float Draw(const DrawnValue& value)
{
    // A span of zero means a fixed value. It takes no random draw, so fixed shapes don't shift the
    // numbers that later draws receive.
    return value.span == 0 ? value.least / value.divisor : RandFraction(value.least, value.span, value.divisor);
}

CEffectPrim& LaunchGlowSpark(CVorEffect& effect, const GlowSpark& shape)
{
    CEffectPrim& spark = LaunchFor(effect, 3, shape.lifetime);
    spark.m_anchorOffset.y = -40;
    spark.m_angle = RandBelow(360);
    spark.m_angleSpeed = RandFraction(10, 60, 10);
    // Slows the turning to a third of its first speed by the end of the life: 3 over 40 ticks
    // loses 0.05 a tick and ends at 1.
    spark.m_angleAccel = spark.m_angleSpeed / shape.lifetime / -1.5f;
    spark.m_spread = RandFraction(shape.leastSpread, 25, 10);
    spark.m_height = Draw(shape.height);
    spark.m_heightSpeed = Draw(shape.heightSpeed);
    // With zero no fade-in is set up and the alpha stays as the launch left it.
    if (shape.alphaMax > 0)
        FadeInOver(spark, 10, shape.alphaMax);
    if (shape.fadesLastThird)
        FadeOutOver(spark, shape.lifetime / 3);
    spark.SetTexture("EFFECT\\alpha_center.tga");
    return spark;
}

CEffectPrim& LaunchSlantRing(CVorEffect& effect, const SlantRing& shape)
{
    const int across = 1 + RandBelow(10);
    const int up = RandBelow(20);
    Rand(); // drawn, and of no use
    CEffectPrim& ring = LaunchFor(effect, 13, 12);
    ring.m_angle = shape.angle;
    ring.m_pitch = -90;
    RotateXY(ring);
    // Turned by the ring's own matrix, so the angle, the pitch and RotateXY must come before it.
    // The result is then added to the offset the ring already has, not put in its place.
    ring.m_tip = shape.tip * ring.m_matrix;
    ring.m_offset += ring.m_tip;
    ring.m_anchorOffset = {static_cast<float>(across / shape.acrossDivisor),
                           static_cast<float>((up + 1) / 2 + shape.upBase), 0};
    SetSpeed(ring, 0.4f, 0.5f);
    ring.m_level = shape.upper;
    ring.m_grow = shape.lower;
    ring.m_height = 3.5f;
    FadeOutOver(ring, 6);
    ring.SetTexture(shape.texture);
    return ring;
}
