// Particles drawn from act sprites: poison sparks that spiral up around the owner, dark breath, coloured sparks thrown
// at a target, holy water drops around an animation and a volley of spears.
#include "actor/Heading.h"
#include "effect/skill/Flights.h"
#include "effect/skill/HitBursts.h"

namespace {

const std::string_view kSpark = "이팩트\\particle1"_ko;

// A spark of sprite particle3 that rises on its own clock, beside the owner or on it.
struct SpiralSparks {
    int period;  // ticks between sparks
    bool placed; // at a random point near the owner, rather than on it
    DrawnValue speed, size;
    int alpha;
    std::initializer_list<int> soundTicks;
    std::initializer_list<std::string_view> sounds; // at each of those ticks
};

const std::initializer_list<std::string_view> kPoisonSounds{"effect\\assasin_enchantpoison.wav",
                                                            "effect\\EF_PoisonAttack.wav"};
const std::initializer_list<std::string_view> kEnchantSound{"effect\\assasin_enchantpoison.wav"};

constexpr int kSparkLife = 40;
constexpr int kRisingLife = 10;

void LaunchSpiralSpark(CVorEffect& effect, const SpiralSparks& kind)
{
    CEffectPrim& spark = LaunchFor(effect, 5, kind.placed ? kSparkLife : kRisingLife);
    const int turn = RandBelow(360);
    if (kind.placed) {
        spark.m_matrix = TurnedBy(turn);
        const float out = 2 + RandBelow(6);
        spark.m_anchorOffset = C3dVector{0, 0, out} * spark.m_matrix;
    }
    spark.m_matrix = PitchedBy(90);
    SetSpeed(spark, Draw(kind.speed), 0.5f);
    spark.m_size = Draw(kind.size);
    spark.m_rollSpeed = 3;
    spark.m_alpha = kind.alpha;
    spark.m_alphaSpeed = spark.m_alphaMax / 10;
    FadeOutOver(spark, spark.m_lifetime / 5);
    spark.SetSprAndAct("이팩트\\particle3"_ko);
    spark.InitTrail();
}

void SpiralUp(CVorEffect& effect, const SpiralSparks& kind)
{
    if (std::ranges::find(kind.soundTicks, effect.m_frame) != kind.soundTicks.end()) {
        for (std::string_view sound : kind.sounds)
            PlaySoundAtEffect(effect, sound);
    }
    if (IsDue(effect.m_frame, kind.period))
        LaunchSpiralSpark(effect, kind);
}

// Variant 1 is silent, sparser and smaller.
void MakePoisonSparks(CVorEffect& effect, int variant)
{
    static const SpiralSparks kVariants[] = {
        {5, true, {30, 30, 100}, {40, 50, 100}, 0, {0}, kPoisonSounds},
        {9, true, {30, 30, 100}, {40, 50, 170}, 0, {}, {}},
    };
    SpiralUp(effect, kVariants[variant]);
}

void MakeEnchantPoisonSparks(CVorEffect& effect)
{
    static const SpiralSparks kEnchant{3, true, {30, 50, 100}, {20, 20, 100}, 0, {0, 5, 11, 18, 26, 40}, kEnchantSound};
    SpiralUp(effect, kEnchant);
}

void MakeRisingParticles(CVorEffect& effect)
{
    static const SpiralSparks kRising{5, false, {20, 20, 80}, {8, 0, 10}, 70, {}, {}};
    SpiralUp(effect, kRising);
}

// The owner flickers magenta and white for its first 81 ticks.
void StepDeadlyPoison(CVorEffect& effect)
{
    MakeEnchantPoisonSparks(effect);
    if (effect.m_frame >= 81)
        return;
    if (IsDue(effect.m_frame, 2))
        TintOwner(effect, 255, 0, 255, kLookAdditive);
    else
        TintOwner(effect, 255, 255, 255);
}

void MakeDarkBreath(CVorEffect& effect)
{
    if (effect.m_frame != 0)
        return;
    CEffectPrim& breath = LaunchFor(effect, 5, 65);
    breath.m_renderFlags += RenderFlags::kLateBit;
    breath.m_anchorOffset.y -= 20;
    breath.m_size = 0.8f;
    breath.m_actDelay = 1;
    breath.m_green = breath.m_blue = 0;
    breath.m_fadeOutTick = 60;
    breath.SetSprAndAct("이팩트\\DarkBreath"_ko);
    breath.InitTrail();
}

// Sparks that arc to the target, each rolled a quarter turn further.
void MakeHitParticles(CVorEffect& effect, int count, int red, int blue)
{
    if (effect.m_frame != 0)
        return;
    for (int k = 0; k < count; ++k) {
        CEffectPrim& spark = LaunchFor(effect, 8, 60);
        spark.m_anchorOffset = {0, -10, 0};
        ArcToTarget(spark, effect.m_targetPos, 2, 2);
        spark.m_roll = -90 + 90 * k;
        SetColour(spark, red, 100, blue);
        spark.m_size = 1.7f;
        spark.SetSprAndAct(kSpark);
        spark.m_trailLength = 7;
        spark.InitTrail();
    }
}

// Drops fall around the animation from tick 65 on, and the effect is cut to 400 ticks.
bool MakeAspersio(CVorEffect& effect)
{
    if (effect.m_frame == 70)
        PlaySoundAtEffect(effect, "effect\\priest_aspersio.wav");
    if (IsDue(effect.m_frame, 5) && IsDuring(effect, 61, 139)) {
        effect.m_lifeTime = 400;
        CEffectPrim& drop = LaunchFor(effect, 7, 40);
        drop.m_distance = 1.5f;
        drop.m_backSpeed = 0.19f;
        drop.m_backAccel = 0.01f;
        drop.m_angle = RandBelow(360);
        drop.m_size = 1.2f;
        drop.m_matrix = TurnedBy(ToInt(drop.m_angle));
        drop.m_anchorOffset = C3dVector{0, -30, drop.m_distance} * drop.m_matrix;
        drop.m_fadeOutTick = 30;
        drop.SetSprAndAct(kSpark);
        drop.InitTrail();
    }
    if (effect.m_frame == effect.m_lifeTime)
        return false;
    effect.ProcessStrAnim();
    return true;
}

// Four spears, four ticks apart, each fainter than the last.
void MakeSpearVolley(CVorEffect& effect)
{
    constexpr float kAlphas[] = {254, 180, 130, 80};
    if (!IsDue(effect.m_frame, 4) || effect.m_frame > 12)
        return;
    PlaySoundAtEffect(effect, "effect\\EF_FireBall.wav");
    CEffectPrim& spear = LaunchFor(effect, 5, 15);
    spear.m_flags |= 0x120;
    spear.m_anchorOffset = {0, -15, 0};
    FlyToTarget(spear, effect.m_targetPos);
    spear.m_size = 1;
    spear.m_actDelay = 1;
    if (effect.m_frame > 0)
        spear.m_alpha = kAlphas[effect.m_frame / 4];
    effect.SetMotionSpeed(GetCameraRelativeDir(effect.Owner().m_heading, false), PlayMode::Once);
    spear.SetSprAndAct("이팩트\\창"_ko);
    spear.InitTrail();
}

const EffectRows kRows{
    {EffectId::PoisonSparks, 100, [](CVorEffect& effect) { MakePoisonSparks(effect, 0); }},
    {EffectId::EnchantPoisonSparks, 250, [](CVorEffect& effect) { MakePoisonSparks(effect, 0); }},
    {EffectId::PoisonSparks2, 100, [](CVorEffect& effect) { MakePoisonSparks(effect, 1); }},
    {EffectId::PoisonSparks3, 400, [](CVorEffect& effect) { MakePoisonSparks(effect, 1); }},
    {EffectId::DeadlyPoisonSparks, 120, StepDeadlyPoison},
    {EffectId::RisingParticles, 9999, MakeRisingParticles},
    {EffectId::DarkBreath, 500, MakeDarkBreath},
    {EffectId::HitParticles, 200, [](CVorEffect& effect) { MakeHitParticles(effect, 3, 250, 100); }},
    {EffectId::SingleHitSpark, 200, [](CVorEffect& effect) { MakeHitParticles(effect, 1, 250, 100); }},
    {EffectId::HitParticles2, 200, [](CVorEffect& effect) { MakeHitParticles(effect, 3, 100, 250); }},
    {EffectId::Aspersio, 999, MakeAspersio},
    {EffectId::SpearVolley, 250, MakeSpearVolley},
};

} // namespace
