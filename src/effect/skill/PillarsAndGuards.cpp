// Light pillars that stand on the owner, shields and auras round it, flat discs and rings, wings, swirling clouds,
// bursts of ivy petals and the rings of a magnum break.
#include "effect/skill/HealAndPortalRings.h"
#include "effect/skill/LightColumns.h"
#include "effect/skill/Pacing.h"

#include <cmath>

namespace {

using enum EffectId;

// Level 0 is the plain pillar; levels 1 to 10 grow narrower.
void MakeLightPillar(CVorEffect& effect, int level)
{
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = LaunchStandard(effect, 71, {"effect\\fullb.tga", "effect\\white02.bmp"});
    prim.m_renderFlags |= RenderFlags::kLateBit;
    effect.m_pos.y -= 9;
    PRIM_PART& pillar = SolePart(prim);
    pillar.m_scale = level == 0 ? 50.0f : static_cast<float>(140 - 10 * level);
    pillar.m_vertexFlags[0] = level == 0 ? 0 : 1;
    pillar.m_alpha = 0;
}

// Builds itself again before its life would end, and then lasts for good.
void MakePoisonPillar(CVorEffect& effect, int kind)
{
    if (effect.m_frame == kEndless - 1) {
        effect.m_frame = 0;
        effect.m_lifeTime = kEndless;
    }
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = LaunchStandard(effect, 72, {kind == 0 ? "effect\\poison_f.bmp" : "effect\\white02.bmp"});
    prim.m_renderFlags |= RenderFlags::kLateBit;
    effect.m_pos.y -= 9;
    PRIM_PART& pillar = SolePart(prim);
    pillar.m_scale = 30;
    pillar.m_radius = 0;
    pillar.m_alpha = 0;
    pillar.m_vertexFlags[10] = static_cast<int8_t>(kind);
}

void MakeRisingFlash(CVorEffect& effect, std::string_view texture)
{
    constexpr int kFlashTick = 100;
    if (effect.m_frame != kFlashTick)
        return;
    FollowOwner(effect);
    CEffectPrim& prim = LaunchStandard(effect, 74, {texture});
    effect.m_pos.y -= 10;
    PRIM_PART& flash = SolePart(prim);
    flash.m_scale = 8;
    flash.m_alpha = 0;
    flash.m_spin = 360;
}

void MakeShield(CVorEffect& effect, std::string_view sound, std::string_view texture, std::string_view second,
                float radius, int style)
{
    if (!FollowAndStart(effect))
        return;
    PlaySoundAtEffect(effect, sound);
    CEffectPrim& prim = LaunchStandard(effect, 61, {texture, second});
    prim.m_size = 11.0f;
    PRIM_PART& shield = SolePart(prim);
    shield.m_radius = radius;
    shield.m_alpha = 0;
    shield.m_scale = 1;
    shield.m_values[0] = 0;
    shield.m_vertexFlags[0] = static_cast<int8_t>(style);
}

// Kinds 2 and 3 are shields of other colours.
void MakeGuardShield(CVorEffect& effect, std::string_view texture, int kind)
{
    MakeShield(effect, "effect\\kyrie_guard.wav", texture, "effect\\guardK2.tga", 7.8f,
               kind == 2 || kind == 3 ? kind : 0);
}

void MakePowerAura(CVorEffect& effect, std::string_view texture)
{
    MakeShield(effect, "effect\\black_maximize_power_sword_bic.wav", texture, "effect\\a01.bmp", 10, 1);
}

// The flat discs and rings: which parts they use, and how those turn and lean.
struct Disc {
    int primId;
    int renderFlags;
    float size;
    int parts;
    int spin;
    float lift;  // m_values[0]
    int lean;    // m_count, per part
    float climb; // m_values[1], per part
};

constexpr Disc kFlashDisc{104, RenderFlags::kLate, 0, 1, 180, 0, 0, 0};
constexpr Disc kRingStar{105, RenderFlags::kLate, 100.0f, 4, 360, 20, 45, 0};
constexpr Disc kCloudRings{106, RenderFlags::kOwnBlend, 4.0f, 4, 360, 10, 45, 22};

void LaunchDisc(CVorEffect& effect, std::string_view texture, const Disc& disc)
{
    CEffectPrim& prim = LaunchStandard(effect, disc.primId, {texture});
    prim.m_renderFlags = disc.renderFlags;
    prim.m_size = disc.size;
    for (int c = 0; c < kPartCount; ++c) {
        PRIM_PART& part = prim.m_parts[c];
        part.m_active = c < disc.parts ? 1 : 0;
        if (!part.m_active)
            continue;
        part.m_tick = 0;
        part.m_radius = 8;
        part.m_alpha = 0;
        part.m_scale = 8;
        part.m_spin = static_cast<int16_t>(disc.spin);
        if (disc.parts > 1) {
            part.m_values[0] = disc.lift;
            part.m_count = static_cast<int16_t>(disc.lean * c);
        }
        if (disc.climb != 0)
            part.m_values[1] = disc.climb * c;
    }
}

void MakeFlashDisc(CVorEffect& effect, std::string_view texture)
{
    if (FollowAndStart(effect))
        LaunchDisc(effect, texture, kFlashDisc);
}

void MakeRingStar(CVorEffect& effect, std::string_view texture)
{
    if (FollowAndStart(effect))
        LaunchDisc(effect, texture, kRingStar);
}

// A second set of rings follows four ticks after the first.
void MakeCloudRings(CVorEffect& effect, std::string_view texture)
{
    FollowOwner(effect);
    if (effect.m_frame == 0 || effect.m_frame == 4)
        LaunchDisc(effect, texture, kCloudRings);
}

void MakeWings(CVorEffect& effect, std::string_view texture)
{
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = LaunchStandard(effect, 76, {texture});
    prim.m_size = 4.0f;
    for (int i = 0; i < kPartCount; ++i) {
        PRIM_PART& wing = prim.m_parts[i];
        wing.m_active = i < 2 ? 1 : 0;
        if (!wing.m_active)
            continue;
        wing.m_tick = 0;
        wing.m_radius = 10;
        wing.m_scale = 2;
        wing.m_values[0] = -8;
        wing.m_angle = 0;
        wing.m_spin = 0;
        wing.m_alpha = 200;
        wing.m_count = 0;
    }
    // The wings set their root's height from part 1's m_hold on every tick: -9 - 0.17 × (m_hold - 115). Left at 0
    // it would lie 10 below the ground, where nothing of the wings shows; 109 keeps it 8 above the foot, as laid.
    constexpr int16_t kRootAtLaunchHeight = 109;
    prim.m_parts[1].m_hold = kRootAtLaunchHeight;
}

struct Ivy {
    int primId;
    bool delayed; // each petal waits up to 19 ticks
    float radius;
    float scale;
    float lift; // m_values[0]
    int alpha;
};

constexpr Ivy kIvyBurst{77, false, 4, 14, -14, 100};
constexpr Ivy kIvyPetals{91, true, 2, 5, -10, 0};

// Four petals a quarter of a half turn apart from the base angle.
void MakeIvy(CVorEffect& effect, std::string_view texture, int base, float size, const Ivy& ivy)
{
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = LaunchStandard(effect, ivy.primId, {texture});
    prim.m_size = size;
    for (int o = 0; o < kPartCount; ++o) {
        PRIM_PART& petal = prim.m_parts[o];
        petal.m_active = 1;
        petal.m_tick = ivy.delayed ? -RandBelow(20) : 0;
        petal.m_radius = ivy.radius + 0.2f * RandBelow(11);
        petal.m_angle = static_cast<int16_t>(RandBelow(360));
        petal.m_count = static_cast<int16_t>(base + 45 * o);
        petal.m_spin = static_cast<int16_t>(180 + RandBelow(91));
        petal.m_values[1] = static_cast<float>(3 + RandBelow(4));
        petal.m_scale = ivy.scale;
        petal.m_values[0] = ivy.lift;
        petal.m_alpha = static_cast<int16_t>(ivy.alpha);
    }
}

void MakeIvyBurst(CVorEffect& effect, std::string_view texture, int base, int kind)
{
    MakeIvy(effect, texture, base, kind == 1 ? 10.0f : 4.0f, kIvyBurst);
}

void MakeIvyPetals(CVorEffect& effect, std::string_view texture, int base)
{
    MakeIvy(effect, texture, base, 10.0f, kIvyPetals);
}

constexpr int kIvyBases[] = {0, 9, 18, 27, 36};

void IvyBursts(CVorEffect& effect, std::string_view texture, int kind)
{
    for (const int base : kIvyBases)
        MakeIvyBurst(effect, texture, base, kind);
}

// One ray of light: its turn about two axes in m_values[first] and [first + 2], and its alpha in [alphaIndex].
void AimRay(PRIM_PART& part, int first, int alphaIndex)
{
    part.m_values[first] = static_cast<float>(RandBelow(360));
    part.m_values[first + 2] = static_cast<float>(RandBelow(180));
    part.m_values[alphaIndex] = 230;
}

// Three rays of light from the middle of each part, each turned at random.
void MakeLightRays(CVorEffect& effect, std::string_view texture)
{
    FollowOwner(effect);
    if (effect.m_frame != 30)
        return;
    CEffectPrim& prim = LaunchStandard(effect, 115, {texture});
    prim.m_size = 0;
    for (PRIM_PART& part : prim.m_parts) {
        part.m_active = 1;
        part.m_radius = 1;
        part.m_scale = 2.5f + 0.1f * RandBelow(6);
        part.m_tick = 0;
        part.m_extra.points[1] = {};
        AimRay(part, 0, 12);
        part.m_offset = {};
        AimRay(part, 4, 13);
        part.m_extra.points[2] = {};
        AimRay(part, 8, 14);
        part.m_values[15] = static_cast<float>(1 + RandBelow(3));
    }
}

void MakeDarkRings(CVorEffect& effect, std::string_view texture)
{
    FollowOwner(effect);
    if (effect.m_frame == 1 || effect.m_frame == 2)
        LaunchNestedRings(effect, 107, texture, 12.0f, effect.m_frame - 1);
}

// A shot of ivy from the owner to the target, climbing or falling to the target's height.
void MakeIvyFlight(CVorEffect& effect, int primId)
{
    const C3dVector& from = effect.m_pos;
    const C3dVector& to = effect.m_targetPos;
    CEffectPrim& prim = LaunchStandard(effect, primId, {"effect\\blue_ivy.bmp"});
    prim.m_size = 0;
    prim.m_offset = to;
    PRIM_PART& shot = prim.m_parts[0];
    shot.m_active = 1;
    shot.m_tick = -15;
    const float x = to.x - from.x;
    const float z = to.z - from.z;
    shot.m_radius = MathSqrt(x * x + z * z);
    shot.m_scale = 2 + 0.4f * effect.m_level;
    shot.m_values[8] = 0;
    shot.m_alpha = 5;
    shot.m_offset = {from.x, from.y - 8, from.z};
    shot.m_angle = 0;
    shot.m_values[1] = 2;
    // With the target on the owner there is no way to climb along: the shot stays level.
    shot.m_values[2] = shot.m_radius > 0 ? shot.m_values[1] / shot.m_radius * (to.y - from.y) : 0;
    shot.m_spin = 0;
    shot.m_vertexFlags[0] = shot.m_vertexFlags[1] = 0;
    shot.m_vertexFlags[2] = 1;
    shot.m_values[7] = 0;
    for (int i = 1; i < kPartCount; ++i) {
        prim.m_parts[i].m_active = 1;
        prim.m_parts[i].m_alpha = 0;
    }
}

void MakeIvyShot(CVorEffect& effect)
{
    if (!FollowAndStart(effect))
        return;
    PlaySoundAtEffect(effect, "effect\\mon_탄지신통.wav"_ko);
    MakeIvyFlight(effect, 42);
}

void MakeIvySpark(CVorEffect& effect)
{
    if (FollowAndStart(effect))
        MakeIvyFlight(effect, 97);
}

// Ten pairs of rings every third tick from 25, each smaller and steeper than the last; m_state counts them.
void MakeMagnumRings(CVorEffect& effect, std::string_view texture)
{
    constexpr int kFirst = 25, kLast = 55, kMostRings = 10;
    FollowOwner(effect);
    const int f = effect.m_frame;
    if (f == 0)
        effect.m_state = 0;
    if (f == 20)
        PlaySoundAtEffect(effect, "permeter_attack.wav");
    if (f == 30)
        PlaySoundAtEffect(effect, "effect\\EF_MagnumBreak.wav");
    // Every third tick counted from the first, so that the ten rings come on ticks 25 to 52, the first with its
    // starting radius of 20, and tick 55 finds all ten made.
    if (!IsDuring(effect, kFirst, kLast) || (f - kFirst) % 3 != 0)
        return;
    if (++effect.m_state > kMostRings)
        return;
    CEffectPrim& prim = LaunchStandard(effect, 73, {texture});
    prim.m_size = 5.0f;
    for (PRIM_PART& part : prim.m_parts)
        part.m_active = 0;
    for (int l = 0; l < 2; ++l) {
        PRIM_PART& ring = prim.m_parts[l];
        ring.m_active = 1;
        ring.m_tick = 0;
        ring.m_spin = 360;
        ring.m_radius = 20 - 0.7f * (f - kFirst);
        ring.m_angle = static_cast<int16_t>(6 * f + 9 * l - 150);
        ring.m_alpha = 0;
        ring.m_scale = 5 + 0.2f * (f - kFirst);
        ring.m_count = static_cast<int16_t>(120 - 2 * f - 8 * l);
        ring.m_hold = static_cast<int16_t>(l);
    }
}

// The owner flickers between the colour and white in ticks 10 to 30.
void AuraFlicker(CVorEffect& effect, int red, int green, int blue)
{
    if (!IsDuring(effect, 10, 30))
        return;
    if (effect.m_frame % 2 == 0)
        TintOwner(effect, red, green, blue, kLookAdditive);
    else
        TintOwner(effect, 255, 255, 255);
}

void CloudSwirlStep(CVorEffect& effect, int kind, int lastTintTick, int red, int green, int blue)
{
    MakeCloudSwirl(effect, kind);
    if (kind == 0)
        SoundAt(effect, 0, "effect\\윈드워크.wav"_ko);
    if (IsDuring(effect, 5, lastTintTick))
        TintOwner(effect, red, green, blue, kLookAdditive);
}

struct LevelPillar {
    EffectId id;
    int lifetime;
    int level;
};

constexpr LevelPillar kLevelPillars[] = {
    {LightPillar, kEndless, 0},  {LevelPillar1, kEndless, 1},   {LevelPillar2, kEndless, 2},
    {LevelPillar3, kEndless, 3}, {LevelPillar4, kEndless, 4},   {LevelPillar5, kEndless, 5},
    {LevelPillar6, kEndless, 6}, {LevelPillar7, kEndless, 7},   {LevelPillar8, kEndless, 8},
    {LevelPillar9, kEndless, 9}, {LevelPillar10, kEndless, 10},
};

struct Guard {
    EffectId id;
    int lifetime;
    int kind;
};

constexpr Guard kGuards[] = {{GuardShield, 200, 0}, {GuardShield2, 200, 2}, {GuardShield3, 999, 3}};

const EffectRows kPillarRows(kLevelPillars, [](CVorEffect& e) { MakeLightPillar(e, RowOf(kLevelPillars, e).level); });
const EffectRows kGuardRows(kGuards,
                            [](CVorEffect& e) { MakeGuardShield(e, "effect\\guardK.tga", RowOf(kGuards, e).kind); });

const EffectRows kRows{
    {PoisonPillar, kEndless, [](CVorEffect& e) { MakePoisonPillar(e, 0); }},
    {WidePoisonPillar, 70,
     [](CVorEffect& e) {
         SoundWhereLeft(e, 1, "effect\\wideb.wav");
         MakePoisonPillar(e, 1);
         e.ProcessStrAnim(kUsualStrOffset);
     }},
    {PoisonPillar2, kEndless, [](CVorEffect& e) { MakePoisonPillar(e, 2); }},
    {RisingFlash, 3000, [](CVorEffect& e) { MakeRisingFlash(e, "effect\\white02.bmp"); }},
    {PowerAura, 200,
     [](CVorEffect& e) {
         MakePowerAura(e, "effect\\a01.bmp");
         AuraFlicker(e, 250, 250, 250);
     }},
    {BenedictionAura, 200,
     [](CVorEffect& e) {
         MakePowerAura(e, "effect\\성체강복.tga"_ko);
         AuraFlicker(e, 250, 250, 0);
     }},
    {FlashDisc, 200, [](CVorEffect& e) { MakeFlashDisc(e, "effect\\white02.bmp"); }},
    {FlashDiscStar, 3000,
     [](CVorEffect& e) {
         MakeFlashDisc(e, "effect\\white02.bmp");
         MakeRingStar(e, "effect\\ring_blue.tga");
     }},
    {CloudRings, 100,
     [](CVorEffect& e) {
         SoundWhereLeft(e, 0, "effect\\T_마법반사.wav"_ko);
         MakeCloudRings(e, "effect\\cloud11.tga");
     }},
    {Wings, kEndless, [](CVorEffect& e) { MakeWings(e, "effect\\wing003.bmp"); }},
    {BlueIvyBurst, kEndless, [](CVorEffect& e) { IvyBursts(e, "effect\\blue_ivy.bmp", 0); }},
    {FireIvyBurst, 99999, [](CVorEffect& e) { IvyBursts(e, "effect\\fire_ivy.bmp", 1); }},
    {IvyPetals, 200,
     [](CVorEffect& e) {
         SoundWhereLeft(e, 0, "effect\\EF_Blessing.wav");
         for (const int base : kIvyBases)
             MakeIvyPetals(e, "effect\\fire_ivy.bmp", base);
     }},
    {LightRays, 200,
     [](CVorEffect& e) {
         SoundWhereLeft(e, 30, "effect\\wizard_fire_pillar_b.wav");
         Repeat(4, [&] { MakeLightRays(e, "effect\\whitelight.tga"); });
     }},
    {WindWalk, 200, [](CVorEffect& e) { CloudSwirlStep(e, 0, 25, 220, 250, 220); }},
    {CloudSwirl, 200, [](CVorEffect& e) { CloudSwirlStep(e, 1, 65, 250, 250, 200); }},
    {DarkRings, 200, [](CVorEffect& e) { MakeDarkRings(e, "effect\\ring_black.tga"); }},
    {IvyShot, 300, MakeIvyShot},
    {IvySpark, 300, MakeIvySpark},
    {MagnumRings, 100, [](CVorEffect& e) { MakeMagnumRings(e, "effect\\ring_yellow.tga"); }},
};

} // namespace
