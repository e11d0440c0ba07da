// Blows and blasts at close range: a crown of streaks, widening rings, a spray of sparks, a lasting globe.
#include "effect/skill/Pacing.h"

namespace {

void MakeBash(CVorEffect& effect)
{
    constexpr float kLift = -40; // pixels
    if (IsMinEffect())
        return;
    // Stands before the tick test so that the anchor keeps up with the owner and the camera on
    // every tick; the primitives are launched on tick 0 only.
    SetScreenAnchor(effect);
    if (effect.m_frame != 0)
        return;
    PlaySoundAtEffect(effect, "effect\\EF_Bash.wav");
    CEffectPrim& flash = LaunchFor(effect, 4, 40);
    flash.m_flags |= 0x1;
    flash.m_anchorOffset.y = kLift;
    flash.m_distance = 100;
    FadeInOver(flash, 6, 170);
    FadeOutOver(flash, 10);
    flash.SetTexture("effect\\alpha_down.tga");

    for (int i = 0; i < 20; ++i) {
        CEffectPrim& streak = LaunchFor(effect, 3, 40);
        streak.m_anchorOffset.y = kLift;
        streak.m_angle = RandBelow(360);
        streak.m_angleSpeed = RandFraction(10, 60, 10);
        // Opposes the spin: a speed of 3 over 40 ticks gives 3 / 40 / -1.5 = -0.05, which adds up
        // to -2 over the lifetime, two thirds of the starting speed.
        streak.m_angleAccel = streak.m_angleSpeed / streak.m_lifetime / -1.5f;
        streak.m_spread = RandFraction(5, 25, 10);
        streak.m_height = 20 + RandBelow(40);
        streak.m_heightSpeed = RandFraction(20, 30, 10);
        FadeInOver(streak, 10, 200);
        FadeOutOver(streak, streak.m_lifetime / 3);
        streak.SetTexture("EFFECT\\alpha_center.tga");
    }
}

// The two fades take 30 ticks together, so a primitive that lasts only 30 has no stretch of steady
// alpha between them.
void Swell(CEffectPrim& prim, float speed)
{
    SetDistanceSpeed(prim, speed, 0.5f);
    FadeInOver(prim, 15);
    FadeOutOver(prim, 15);
}

void LaunchBlastRing(CVorEffect& effect, int lifetime)
{
    CEffectPrim& ring = LaunchGroundRing(effect, lifetime, "effect\\ring_yellow.tga");
    ring.m_renderFlags |= RenderFlags::kLateBit;
    ring.m_grow = 12;
    Swell(ring, 1.75f);
    ring.InitTrail();
}

CEffectPrim& LaunchBlast(CVorEffect& effect, int lifetime)
{
    CEffectPrim& blast = LaunchFor(effect, 14, lifetime);
    blast.SetTexture("effect\\대폭발.tga"_ko);
    return blast;
}

void MakeMagnumBreakBlast(CVorEffect& effect)
{
    if (effect.m_frame != 0)
        return;
    PlaySoundAtEffect(effect, "effect\\EF_MagnumBreak.wav");
    LaunchBlastRing(effect, effect.m_lifeTime);
    CEffectPrim& blast = LaunchBlast(effect, effect.m_lifeTime);
    blast.m_angleSpeed = 3;
    Swell(blast, 1.15f);
    // Fixed at 30 ticks, whereas the first ring and the blast take the effect's own lifetime; with
    // the lifetime in kRows the two are equal.
    LaunchBlastRing(effect, 30);
}

void MakeSteal(CVorEffect& effect)
{
    if (effect.m_frame != 0)
        return;
    PlaySoundAtEffect(effect, "effect\\EF_Steal.wav");
    for (int i = 0; i < 10; ++i) {
        CEffectPrim& spark = LaunchFor(effect, 6, effect.m_lifeTime);
        spark.m_angle = RandBelow(360);
        spark.m_pitch = RandBelow(100) - 50;
        RotateYX(spark);
        // The sway is 4 to 7 long and turned by the matrix from RotateYX, pitch included. It must
        // be taken before that matrix is replaced two lines down, or every spark would start at
        // the same height.
        spark.m_sway = C3dVector{0, 0, 4.0f + RandBelow(4)} * spark.m_matrix;
        spark.m_anchorOffset = spark.m_sway + C3dVector{0, -10, 0};
        spark.m_matrix = TurnedBy(ToInt(spark.m_angle)); // it flies level
        SetSpeed(spark, RandFraction(50, 50, 100), 0.5f);
        SetBackSpeed(spark, -RandFraction(60, 90, 100), 2);
        spark.m_size = RandFraction(100, 100, 100);
        // Adds up to minus the whole size over the lifetime, so the spark shrinks to nothing as it
        // ends: 1.5 over 50 ticks is -0.03 a tick.
        spark.m_sizeSpeed = -spark.m_size / spark.m_lifetime;
        FadeOutOver(spark, spark.m_lifetime / 3);
        spark.SetSprAndAct("이팩트\\particle7"_ko);
        spark.InitTrail();
    }
}

void MakeBigExplosion(CVorEffect& effect)
{
    if (effect.m_frame != 0)
        return;
    // This globe does not go through Swell, so its width and alpha are set outright below. The 250
    // ticks match its row in kRows.
    CEffectPrim& blast = LaunchBlast(effect, 250);
    blast.m_distance = 13.5f;
    blast.m_anchorOffset.y = -10;
    blast.m_angle = 2;
    blast.m_alpha = 100;
}

const EffectRows kRows{
    {EffectId::Bash, 40, MakeBash},
    {EffectId::MagnumBreakBlast, 30, MakeMagnumBreakBlast},
    {EffectId::Steal, 50, MakeSteal},
    {EffectId::BigExplosion, 250, MakeBigExplosion},
};

} // namespace
