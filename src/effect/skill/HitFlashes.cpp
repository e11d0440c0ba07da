// A blow lands: lens flashes on the screen, rings that open around the struck character, and sparks.
#include "effect/skill/HitFlashes.h"

#include "effect/skill/Building.h"

namespace {

// Launches the primitives of a hit and lets them run on their own speeds, accelerations and fades.
// Apart from StepNapalmFlash, which plays a sound at intervals, the builders in the tables do
// their launching in tick 0 and pass over later ticks. Sparks, hit rings and the eight flashes
// share SlowDown, which divides by the lifetime, so the lifetime has to be set first. The builders
// of screen flashes renew the screen anchor before they test the tick.
constexpr C3dVector kChest{0, -10, 0};
constexpr float kFlashLift = -20; // pixels

// It has lost half its speed by the end of its life.
void SlowDown(CEffectPrim& prim, float speed)
{
    // The lifetime must already be set and not be zero. A ring with speed 0.7 and lifetime 10 gets
    // -0.035 a tick and ends at 0.35.
    prim.m_speed = speed;
    prim.m_accel = -0.5f * speed / prim.m_lifetime;
}

// Speeds are in hundredths. A level spark starts out along its pitch but flies over the ground.
CEffectPrim& LaunchSpark(CVorEffect& effect, int primId, int angle, int leastSpeed, int speedSpan, bool level = false)
{
    CEffectPrim& spark = effect.LaunchPrim(primId);
    // Up to 40 degrees to either side of the given angle; the pitch below varies by 50 either way.
    spark.m_angle = angle - 40 + RandBelow(80);
    spark.m_pitch = RandBelow(100) - 50;
    RotateYX(spark);
    // The spark starts 4 to 7 units out from the chest along its own direction, so the rotation
    // must come first.
    spark.m_sway = C3dVector{0, 0, 4.0f + RandBelow(4)} * spark.m_matrix;
    spark.m_anchorOffset = spark.m_sway + kChest;
    // This replaces the pitched matrix only after the start offset was taken from it; done
    // earlier, the spark would also start level.
    if (level)
        spark.m_matrix.MakeYRotation(GetRadian(ToInt(spark.m_angle)));
    const float speed = RandFraction(leastSpeed, speedSpan, 100);
    spark.m_lifetime = 6 + RandBelow(24);
    SlowDown(spark, speed);
    spark.m_size = RandFraction(60, 100, 100);
    spark.m_fadeOutTick = 0;
    spark.SetSprAndAct("이팩트\\particle1"_ko);
    spark.m_trailLength = 3;
    spark.InitTrail();
    return spark;
}

void LaunchShrinkingSparks(CVorEffect& effect, int count, int leastSpeed, int speedSpan)
{
    for (int i = 0; i < count; ++i) {
        CEffectPrim& spark = LaunchSpark(effect, 5, FacingAngle(effect), leastSpeed, speedSpan);
        // Reaches size zero just as the life ends: a size of 1.2 over 24 ticks shrinks by 0.05 a
        // tick.
        spark.m_sizeSpeed = -spark.m_size / spark.m_lifetime;
    }
}

} // namespace

CEffectPrim& LaunchHitRing(CVorEffect& effect, int lifetime, std::string_view texture)
{
    CEffectPrim& ring = effect.LaunchPrim(13);
    ring.m_lifetime = lifetime;
    ring.m_angle = FacingAngle(effect);
    ring.m_pitch = -90;
    RotateXY(ring);
    ring.m_anchorOffset = kChest;
    SlowDown(ring, 0.7f);
    ring.SetTexture(texture);
    return ring;
}

namespace {

struct LensRing {
    // Equal radii give a tube, unequal ones a cone. The lower radius goes to m_grow and the upper
    // to m_level.
    float lowerRadius, upperRadius, heightSpeed, heightAccel;
};

void LaunchLensRing(CVorEffect& effect, const LensRing& shape)
{
    CEffectPrim& ring = LaunchHitRing(effect, 15, "effect\\lens2.tga");
    ring.m_grow = shape.lowerRadius;
    ring.m_level = shape.upperRadius;
    ring.m_heightSpeed = shape.heightSpeed;
    ring.m_heightAccel = shape.heightAccel;
    ring.m_fadeOutTick = 10;
}

void MakeRingSparkBurst(CVorEffect& effect)
{
    if (effect.m_frame != 0)
        return;
    CEffectPrim& ring = LaunchHitRing(effect, 10, "effect\\ring_blue.tga");
    ring.m_level = 10;
    ring.m_grow = 5;
    ring.m_height = 3.5f;
    ring.m_fadeOutTick = 5;
    // With minimal effects the ring alone is shown.
    if (IsMinEffect())
        return;

    const int facing = FacingAngle(effect);
    for (int i = 0; i < 2; ++i)
        LaunchSpark(effect, 5, facing, 60, 90);
    for (int i = 0; i < 2; ++i) {
        CEffectPrim& spark = LaunchSpark(effect, 6, facing + 180, 60, 90, true);
        spark.m_backSpeed = -RandFraction(30, 90, 100);
        // Twice the speed over the lifetime reverses the drift: -0.6 over 20 ticks gains 0.06 a
        // tick, stands still at tick 10 and ends at 0.6, so the spark swings out and comes back.
        spark.m_backAccel = -2 * spark.m_backSpeed / spark.m_lifetime;
    }
}

void MakeHitBurst3(CVorEffect& effect)
{
    if (effect.m_frame != 0)
        return;
    PlaySoundAtEffect(effect, "effect\\EF_hit3.wav");
    LaunchLensRing(effect, {.lowerRadius = 1.5f, .upperRadius = 1.5f, .heightSpeed = 0.5f, .heightAccel = 0.2f});
    LaunchLensRing(effect, {.lowerRadius = 1.5f, .upperRadius = 4, .heightSpeed = 0.25f, .heightAccel = 0.2f});
    LaunchShrinkingSparks(effect, 8, 80, 120);
}

void MakeHitBurst4(CVorEffect& effect)
{
    if (effect.m_frame != 0)
        return;
    PlaySoundAtEffect(effect, "effect\\EF_hit4.wav");
    LaunchLensRing(effect, {.lowerRadius = 0.5f, .upperRadius = 4, .heightSpeed = 0.25f, .heightAccel = 0.15f});
    LaunchShrinkingSparks(effect, 5, 60, 90);
}

struct CrossedFlash {
    EffectId id;
    int lifetime;
    std::string_view sound;
    int leastWidth, leastHeight, heightSpan;
    float heightSpeed;
};

// The lifetime here is the effect's; the flashes themselves live 17 ticks.
constexpr CrossedFlash kCrossedFlashes[] = {
    {EffectId::HitFlash5, 50, "effect\\EF_hit5.wav", 20, 30, 10, 2.5f},
    {EffectId::HitFlash6, 50, "effect\\EF_hit6.wav", 10, 15, 5, 1.7f},
};

void MakeCrossedFlashes(CVorEffect& effect)
{
    // Done in every tick, ahead of the test, so that the flashes keep to the owner after they are
    // launched.
    SetScreenAnchor(effect);
    if (effect.m_frame != 0)
        return;
    const CrossedFlash& row = RowOf(kCrossedFlashes, effect);
    PlaySoundAtEffect(effect, row.sound);
    // Both flashes share one random roll and the same roll speed, so they stay at right angles
    // while the cross turns.
    const int roll = RandBelow(360);
    for (int turn : {0, 90}) {
        CEffectPrim& flash = effect.LaunchPrim(0);
        flash.m_lifetime = 17;
        flash.m_fadeOutTick = 9;
        flash.m_anchorOffset.y = kFlashLift;
        flash.m_roll = roll + turn;
        flash.m_rollSpeed = -5;
        // Dividing by -1.5 takes away two thirds of the roll speed over the life, from -5 to about
        // -1.7.
        flash.m_rollAccel = flash.m_rollSpeed / flash.m_lifetime / -1.5f;
        flash.m_radius = row.leastWidth + RandBelow(5);
        flash.m_height = row.leastHeight + RandBelow(row.heightSpan);
        // The width runs out at the end of the life while the height keeps growing, which draws
        // the flash into a thin streak.
        flash.m_radiusSpeed = -flash.m_radius / flash.m_lifetime;
        flash.m_heightSpeed = row.heightSpeed;
        flash.m_heightAccel = 0.5f;
        flash.SetTexture("effect\\lens2.tga");
    }
}

void MakeBlueRings(CVorEffect& effect)
{
    constexpr int kLifetime = 55;
    if (effect.m_frame != 0)
        return;

    CEffectPrim& skirt = effect.LaunchPrim(13);
    skirt.m_lifetime = kLifetime;
    skirt.SetTexture("effect\\ring_blue.tga");
    skirt.m_accel = -0.00007f;
    skirt.m_angleSpeed = -10;
    skirt.m_level = 6;
    skirt.m_levelSpeed = 0.08f;
    skirt.m_grow = 5;
    skirt.m_height = 6.5f;
    skirt.m_heightSpeed = -0.1f;
    skirt.m_alpha = 5;
    skirt.m_alphaMax = 245;
    // From 5 the alpha needs 24 ticks to reach 245, well before the fade-out starts at tick 44.
    skirt.m_alphaSpeed = 10;
    skirt.m_fadeOutTick = kLifetime - kLifetime / 5;

    CEffectPrim& column = effect.LaunchPrim(13);
    column.m_lifetime = kLifetime;
    column.SetTexture("effect\\ring_blue.tga");
    column.m_spread = 45;
    column.m_angleSpeed = 10;
    column.m_level = column.m_grow = 4.5f;
    column.m_heightSpeed = 2.5f;
    // The height speed falls from 2.5 to -2.5, so the column is tallest, about 34, halfway through
    // and has sunk back by tick 55.
    column.m_heightAccel = -2 * column.m_heightSpeed / kLifetime;
    column.m_alpha = 160;
    column.m_fadeOutTick = kLifetime - kLifetime / 3;
}

// Only its sounds are left of it: the flashes belong to the first tick, which it lets pass.
void StepNapalmFlash(CVorEffect& effect)
{
    // Passes at ticks 20, 30, 40, 50 and 60, both ends included, so the sound plays five times.
    if (!IsDuring(effect, 20, 60) || effect.m_frame % 10 != 0)
        return;
    PlaySoundAtOwner(effect, "effect\\EF_NapalmBeat.wav");
    MakeHitFlash(effect);
}

using enum EffectId;

const EffectRows kCrossedFlashRows(kCrossedFlashes, MakeCrossedFlashes);
const EffectRows kRows{
    {RingSparkBurst, 50, MakeRingSparkBurst}, {HitFlash, 50, MakeHitFlash},    {HitBurst3, 50, MakeHitBurst3},
    {HitBurst4, 50, MakeHitBurst4},           {BlueRings, 100, MakeBlueRings}, {NapalmFlash, 200, StepNapalmFlash},
};

} // namespace

void MakeHitFlash(CVorEffect& effect)
{
    constexpr int kFlashes = 8;
    SetScreenAnchor(effect);
    if (effect.m_frame != 0)
        return;
    PlaySoundAtEffect(effect, "effect\\EF_hit2.wav");
    for (int i = 0; i < kFlashes; ++i) {
        const int angle = 360 / kFlashes * i;
        CEffectPrim& flash = effect.LaunchPrim(0);
        flash.m_flags = kPrimStandsOnAnchor;
        flash.m_lifetime = 10 + RandBelow(20);
        // The flashes sit 45 degrees apart and stray by -15 to 14, so neighbours keep at least 16
        // degrees between them.
        flash.m_angle = flash.m_roll = angle - 15 + RandBelow(30);
        SlowDown(flash, RandFraction(5, 45, 10));
        flash.m_radius = 5 + RandBelow(15);
        flash.m_height = 20 + RandBelow(20);
        flash.m_radiusSpeed = -flash.m_radius / flash.m_lifetime;
        flash.m_heightSpeed = 1.5f;
        flash.m_heightAccel = 0.25f;
        const int gap = RandBelow(5);
        // Angle 0 points up the screen and 90 to the right. The plain angle is used here, not the
        // strayed one.
        flash.m_anchorOffset = {GetSin(angle) * gap, -GetCos(angle) * gap + kFlashLift, 0};
        flash.m_alpha = 0;
        // Full alpha comes after about eight ticks, within the shortest life of 10.
        flash.m_alphaSpeed = flash.m_alphaMax / 8;
        flash.SetTexture(i % 2 == 0 ? "effect\\lens1.tga" : "effect\\lens2.tga");
    }
}
