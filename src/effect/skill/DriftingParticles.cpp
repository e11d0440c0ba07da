// Slow particles in the air: a pulsing spark, sand blown across the screen, snow around the player, spilled coins and
// sparks that spiral up.
#include "effect/skill/Pacing.h"
#include "world/Scene.h"

namespace {

const std::string_view kSpark = "이팩트\\particle1"_ko;

void MakeDriftingSparks(CVorEffect& effect)
{
    if (effect.m_frame != 0)
        return;
    CEffectPrim& spark = LaunchFor(effect, 5, 140);
    spark.m_flags |= 0x4 | kPrimSwingAlpha;
    // The row allows 100 ticks. Without this the effect would end first and take the spark with
    // it, 40 ticks early.
    effect.m_lifeTime = 140;
    spark.m_speed = RandFraction(15, 35, 100);
    spark.m_angle = RandBelow(360);
    spark.m_pitch = RandBelow(360);
    // Both angles must be set before this call, and the matrix is used right after it. The 10
    // units in y are added after the turn, so they point the same way for every spark.
    RotateYX(spark);
    const float distance = 2 + RandBelow(13);
    spark.m_anchorOffset = C3dVector{0, 0, distance} * spark.m_matrix + C3dVector{0, -10, 0};
    spark.m_period = 5 + RandBelow(25);
    spark.m_size = RandFraction(30, 70, 100);
    spark.m_alpha = 0;
    spark.m_alphaMax = 80;
    spark.m_alphaSpeed = spark.m_alphaMax / 1.5f;
    spark.m_alphaKeys = true;
    spark.m_keyIndex = 0;
    spark.AddKey(40, 120, 200);
    spark.AddKey(100, 0, 80);
    spark.SetSprAndAct(kSpark);
    spark.InitTrail();
}

// Grains on the screen, in pixels from the owner's foot, blown down and to the right.
void MakeSandDust(CVorEffect& effect)
{
    // Done on every tick, ahead of the test, so that the grains' anchor keeps up with the owner
    // after the last launch.
    SetScreenAnchor(effect);
    if (!IsDue(effect.m_frame, 2) || effect.m_frame >= 60)
        return;
    CEffectPrim& grain = effect.LaunchPrim(0);
    grain.m_flags = 0x8;
    // With the row's 180 ticks this gives 81 to 180. A grain launched late may outlast the effect,
    // whose destructor then ends it.
    grain.m_lifetime = effect.m_lifeTime - RandBelow(100);
    grain.m_speed = RandFraction(260, 300, 100);
    grain.m_angle = 130 + RandBelow(15);
    grain.m_radius = grain.m_height = 30;
    // From -500 to 139 across and from -240 to -191 in height: mostly up and to the left, since
    // the grains blow down and to the right.
    grain.m_anchorOffset.x = RandBelow(640) - 500;
    grain.m_anchorOffset.y = RandBelow(50) - 240;
    grain.m_period = 10 + RandBelow(10);
    grain.m_alpha = 128;
    // Needs the lifetime set above: a grain of 90 ticks fades over its last 30.
    FadeOutOver(grain, grain.m_lifetime / 3);
    grain.SetTexture("effect\\sand1.bmp");
    grain.m_parts[0].m_active = 0;
}

// Flakes fall around the player, wherever the owner is, until the last 160 ticks, so that the last can land.
void MakeSnowfall(CVorEffect& effect)
{
    constexpr int kFallTicks = 160;
    effect.m_pos = PlayerPosition();
    // With a lifetime of 1000 the last flakes start at m_frame 839, as 1000 - 840 is no longer
    // above 160.
    if (int64_t{effect.m_lifeTime} - effect.m_frame <= kFallTicks)
        return;
    for (int i = 0; i < 2; ++i) {
        CEffectPrim& flake = LaunchFor(effect, 21, 320);
        flake.m_anchor = effect.m_pos;
        // This heading serves only to place the flake, up to 300 units away in a random direction.
        // The matrix is then replaced by the pitch that directs its fall, so the offset must be
        // worked out in between.
        flake.m_matrix = TurnedBy(RandBelow(360));
        const float ground = GroundHeight(effect.m_pos.x, effect.m_pos.z);
        const float away = RandBelow(300) - 300;
        flake.m_anchorOffset = C3dVector{0, ground - 100, away} * flake.m_matrix;
        flake.m_matrix = PitchedBy(90);
        flake.m_speed = -0.5f;
        flake.m_accel = 0;
        flake.m_size = RandFraction(25, 15, 50);
        flake.m_rollSpeed = 0;
        flake.m_alpha = 0;
        flake.m_alphaSpeed = flake.m_alphaMax / 10;
        FadeOutOver(flake, flake.m_lifetime / 5);
        flake.SetSprAndAct("이팩트\\ef_snow"_ko);
        flake.InitTrail();
    }
}

void LaunchCoin(CVorEffect& effect)
{
    CEffectPrim& coin = LaunchFor(effect, 6, 40 + RandBelow(30));
    // One of twelve directions, 30 degrees apart, so two coins of a spill may share one.
    coin.m_angle = 30 * RandBelow(12);
    coin.m_matrix = TurnedBy(ToInt(coin.m_angle));
    const float distance = 2 + RandBelow(2);
    coin.m_anchorOffset = C3dVector{0, 0, distance} * coin.m_matrix + C3dVector{0, -10, 0};
    coin.m_speed = RandFraction(50, 50, 100);
    coin.m_accel = coin.m_speed / coin.m_lifetime / -3.5f;
    coin.m_backSpeed = -RandFraction(50, 100, 25);
    // Added up tick by tick, this cancels the back speed after a quarter of the lifetime and then
    // reverses it. A coin that lasts 40 ticks turns at its tick 10.
    coin.m_backAccel = -4 * coin.m_backSpeed / coin.m_lifetime;
    coin.m_size = 2;
    FadeOutOver(coin, coin.m_lifetime / 3);
    coin.m_variant = 1;
    coin.m_actDelay = 1;
    coin.SetSprAndAct("이팩트\\동전"_ko);
    coin.m_trailLength = 2;
    coin.InitTrail();
}

// Five coins spill at tick 20 while the animation plays; it ends at tick 100.
bool MakeCoinDrop(CVorEffect& effect)
{
    constexpr int kCoins = 5;
    // The minimal setting drops the coins but keeps the animation. Should the animation rewind,
    // m_frame goes back too and the coins spill again at 20.
    if (!IsMinEffect() && effect.m_frame == 20) {
        for (int i = 0; i < kCoins; ++i)
            LaunchCoin(effect);
    }
    // The result is ignored on purpose of timing: a missing or finished animation does not cut the
    // effect short.
    effect.ProcessStrAnim();
    return effect.m_frame < 100;
}

// The caller still has to call InitTrail, and can set further accelerations or keys on the
// returned spark.
CEffectPrim& LaunchSpiralSpark(CVorEffect& effect, float distanceSpeed, float backSpeed, float angleSpeed)
{
    CEffectPrim& spark = LaunchFor(effect, 7, 300);
    spark.m_distance = 0.1f;
    spark.m_distanceSpeed = distanceSpeed;
    spark.m_backSpeed = backSpeed;
    spark.m_angle = 2;
    spark.m_angleSpeed = angleSpeed;
    spark.m_angleAccel = -0.01f;
    spark.m_size = 1.2f;
    spark.m_matrix = TurnedBy(2);
    // Uses the distance and the matrix, so both have to be set before it.
    spark.m_anchorOffset = C3dVector{0, -30, spark.m_distance} * spark.m_matrix;
    spark.SetSprAndAct(kSpark);
    return spark;
}

void MakeSpiralSparks(CVorEffect& effect)
{
    if (!IsDue(effect.m_frame, 130))
        return;
    // Shortens the 250 ticks of the row. The second spark, launched at tick 130, therefore has 70
    // ticks and not its full 300.
    effect.m_lifeTime = 200;
    CEffectPrim& spark = LaunchSpiralSpark(effect, 0.2f, 0.1f, 15);
    spark.m_backAccel = 0.005f;
    spark.InitTrail();
}

// Each launch shortens the effect, so that it ends after tick 250; every spark draws back in at its tick 95.
void MakeSpiralSparkStream(CVorEffect& effect)
{
    FollowOwner(effect);
    if (!IsDue(effect.m_frame, 10))
        return;
    // At tick 240 this leaves 260, so tick 250 still comes. There it gives 250, and OnProcess ends
    // the effect when it moves m_frame to 251.
    effect.m_lifeTime = 500 - effect.m_frame;
    CEffectPrim& spark = LaunchSpiralSpark(effect, 0.15f, 0.15f, 8);
    spark.InitTrail();
    spark.m_distanceKeys = true;
    spark.m_keyIndex = 0;
    // The key turns the speed from 0.15 to -0.15 and passes the present acceleration through, so
    // that only the direction changes.
    spark.AddKey(95, -0.15f, spark.m_distanceAccel);
}

const EffectRows kRows{
    {EffectId::CoinDrop, 100, MakeCoinDrop},
    {EffectId::DriftingSparks, 100, MakeDriftingSparks},
    {EffectId::SandDust, 180, MakeSandDust},
    {EffectId::SpiralSparks, 250, MakeSpiralSparks},
    {EffectId::SpiralSparkStream, 500, MakeSpiralSparkStream},
    {EffectId::Snowfall, kEndless, MakeSnowfall},
};

} // namespace
