// Scenery and soft lights of layered pictures: standing waterfalls with their spray, water curtains, rising cloud
// puffs, glows above and facing the camera, healing sparkles and clouds, and soft links from a character to another.
#include "effect/skill/WaterfallsAndClouds.h"

#include "actor/CGameActor.h"
#include "effect/skill/Building.h"
#include "effect/skill/BurstsAndMotes.h"
#include "world/Scene.h"

namespace {

using enum EffectId;

// A new primitive's parts are off, at tick 0 and alpha 0: the builders switch on those they use.

// Indices into a part.
constexpr int kFacingIndex = 0;  // of m_vertexFlags: 1 turns a waterfall's or a spray's width from x to z
constexpr int kStyleIndex = 4;   // of m_values: the look of a link
constexpr int kWaterPoints = 20; // of m_values: the heights down a sheet of water

// Scenery is built where its owner stood at the first tick, and stays there.
bool StartAtOwner(CVorEffect& effect)
{
    if (effect.m_frame != 0)
        return false;
    FollowOwner(effect);
    return true;
}

void SetSheets(CEffectPrim& prim, int set)
{
    if (set == 0)
        prim.SetTextures({"effect\\waterfall11.tga", "effect\\waterfall12.tga", "effect\\waterfall13.tga"});
    else if (set == 1)
        prim.SetTextures({"effect\\waterfall31.tga", "effect\\waterfall32.tga", "effect\\waterfall33.tga"});
    else if (set == 10)
        prim.SetTextures({"effect\\alpha_down.tga", "effect\\alpha_down.tga", "effect\\alpha_down.tga"});
}

// Four sheets of water, one behind the other, each one shorter.
CEffectPrim& LaunchSheets(CVorEffect& effect, int facing, int set)
{
    CEffectPrim& prim = LaunchStandard(effect, 79);
    SetSheets(prim, set);
    for (PRIM_PART& part : prim.m_parts) {
        part.m_active = 1;
        part.m_tick = 0;
        part.m_vertexFlags[kFacingIndex] = static_cast<int8_t>(facing);
        for (int k = 0; k < kWaterPoints; ++k)
            part.m_values[k] = 40.0f * static_cast<float>(k);
    }
    return prim;
}

// The map may pass a style in its first parameter. Width 1 is half as wide.
void MakeWaterfall(CVorEffect& effect, int facing, int width, int set)
{
    if (!StartAtOwner(effect))
        return;
    CEffectPrim& prim = LaunchSheets(effect, facing, set);
    const auto style = static_cast<int8_t>(ToInt(effect.m_param[0]) & 0xFF);
    for (int i = 0; i < kPartCount; ++i) {
        PRIM_PART& part = prim.m_parts[i];
        part.m_alpha = 80;
        part.m_radius = static_cast<float>(80 - 13 * i);
        part.m_vertexFlags[1] = 0;
        part.m_vertexFlags[2] = style;
        part.m_scale = static_cast<float>((width == 0 ? 36 : 18) + i);
        part.m_offset.z = static_cast<float>(i - 1);
    }
}

// Reach 0 is a full fall, 1 a short one, 10 a faint veil of light.
void MakeWaterfallCurtain(CVorEffect& effect, int facing, int reach, int set)
{
    if (!StartAtOwner(effect))
        return;
    CEffectPrim& prim = LaunchSheets(effect, facing, set);
    for (int i = 0; i < kPartCount; ++i) {
        PRIM_PART& part = prim.m_parts[i];
        part.m_alpha = 120;
        part.m_scale = static_cast<float>(36 + i);
        part.m_vertexFlags[2] = 10;
        part.m_offset.z = 0.25f * static_cast<float>(i) - 1;
        part.m_vertexFlags[1] = 1;
        if (reach == 0) {
            part.m_radius = static_cast<float>(80 - 13 * i);
        } else if (reach == 1) {
            part.m_radius = static_cast<float>(30 - 6 * i);
        } else if (reach == 10) {
            part.m_radius = 0;
            part.m_alpha = 70;
            part.m_vertexFlags[1] = 10;
        }
    }
}

// Four droplets a part, spread across the foot of the fall; about one spray in ten is of large drops.
void MakeWaterSpray(CVorEffect& effect, int facing, int width)
{
    if (!StartAtOwner(effect))
        return;
    const bool isDrop = RandBelow(10) == 0;
    CEffectPrim& prim = LaunchStandard(effect, 80, {isDrop ? "effect\\waterp1.tga" : "effect\\freeze_a_small.bmp"});
    prim.m_size = 4;
    for (PRIM_PART& part : prim.m_parts) {
        part.m_active = 1;
        part.m_radius = 0.05f;
        part.m_vertexFlags[11] = static_cast<int8_t>(facing);
        part.m_vertexFlags[12] = static_cast<int8_t>(width);
        part.m_scale = isDrop ? 7 : 4.5f;
        for (int droplet = 0; droplet < 4; ++droplet) {
            C3dVector& place = Bubble(part, droplet);
            place.x = static_cast<float>(width == 0 ? RandBelow(45) - 22 : RandBelow(23) - 11);
            place.y = static_cast<float>(RandBelow(30));
            place.z = static_cast<float>(RandBelow(11) - 5);
            for (int k = 0; k < 4; ++k)
                part.m_values[4 * droplet + k] = static_cast<float>(RandBelow(360));
            if (facing == 1)
                std::swap(place.x, place.z);
        }
        part.m_vertexFlags[0] = 2;
    }
}

struct PuffKind {
    int alpha;
    float firstRadius, radiusStep, lastRadius;
};

PuffKind PuffKindOf(int kind)
{
    const int alpha = IsOneOf(kind, 2, 12, 13) ? 30 : kind == 10 ? 25 : kind == 11 ? 0 : 40;
    if (IsOneOf(kind, 1, 11))
        return {alpha, 4, 2, 4};
    if (IsOneOf(kind, 2, 12, 13))
        return {alpha, 1, 0.5f, 1};
    return {alpha, 2, 1, 2};
}

// The layers rise from the effect's place (m_extra 0..2) to its target (m_extra 6..8).
void SetRisingLayers(CVorEffect& effect, CEffectPrim& prim, int layers, const C3dVector& rise, int kind)
{
    effect.m_targetPos = effect.m_pos - rise;
    for (int i = 0; i < layers; ++i) {
        PRIM_PART& part = prim.m_parts[i];
        part.m_active = 1;
        part.m_scale = 0;
        part.m_values[0] = part.m_radius;
        part.m_angle = static_cast<int16_t>(25 * i);
        part.Vec(1) = effect.m_pos;
        part.Vec(3) = effect.m_targetPos;
        part.m_vertexFlags[0] = static_cast<int8_t>(kind);
    }
}

void MakeUpperGlow(CVorEffect& effect, std::string_view texture, int kind)
{
    constexpr int kLayers = 3;
    if (!StartAtOwner(effect))
        return;
    CEffectPrim& prim = LaunchStandard(effect, 129, {texture});
    for (int i = 0; i < kLayers; ++i) {
        PRIM_PART& part = prim.m_parts[i];
        part.m_tick = 0;
        part.m_alpha = 30;
        part.m_radius = 3 + 0.5f * static_cast<float>(i);
    }
    SetRisingLayers(effect, prim, kLayers, {0, 40, 0}, kind);
}

// Turned to face the camera as it is at the launch.
void MakeCenterGlow(CVorEffect& effect, std::string_view texture)
{
    if (!StartAtOwner(effect))
        return;
    CEffectPrim& prim = LaunchStandard(effect, 93, {texture});
    const auto facing = static_cast<int16_t>(ToInt(360 - CameraLongitude()));
    PRIM_PART& part = prim.m_parts[0];
    part.m_active = 1;
    part.m_tick = 0;
    part.m_alpha = 0;
    part.m_scale = 50;
    part.m_spin = 180;
    part.m_angle = 0;
    part.m_hold = facing;
    part.m_count = facing;
}

constexpr std::string_view kHealSound = "_heal_effect.wav";

void MakeHealSparkle(CVorEffect& effect)
{
    constexpr float kSoundHeight = 150;
    if (!FollowAndStart(effect))
        return;
    PlaySoundAtEffect(effect, kHealSound, kSoundHeight);
    CEffectPrim& prim = LaunchStandard(effect, 58, {"effect\\pikapika2.bmp"});
    prim.m_size = 0;
    PRIM_PART& part = prim.m_parts[0];
    part.m_active = 1;
    part.m_tick = 0;
    part.m_scale = 10;
    part.m_offset = effect.m_pos - C3dVector{0, 12, 0};
    part.m_values[6] = 0.02f;
    part.m_spin = static_cast<int16_t>(RandBelow(360));
    part.m_vertexFlags[0] = 0;
    part.m_vertexFlags[2] = 1;
    part.m_values[8] = static_cast<float>(RandBelow(360));
}

struct CloudRing {
    int spin, angle;
    float scale, height;
};

constexpr CloudRing kHealClouds[kPartCount] = {
    {90, 0, 3.0f, 3.0f},
    {70, 10, 3.2f, 2.5f},
    {50, 20, 3.4f, 2.0f},
    {30, 30, 3.6f, 1.5f},
};

void MakeHealCloud(CVorEffect& effect)
{
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = LaunchStandard(effect, 62, {"effect\\cloud11.tga"});
    prim.m_size = 4;
    for (int i = 0; i < kPartCount; ++i) {
        const CloudRing& ring = kHealClouds[i];
        PRIM_PART& part = prim.m_parts[i];
        part.m_active = 1;
        part.m_tick = 0;
        part.m_radius = 8;
        part.m_alpha = 0;
        part.m_count = 90;
        part.m_hold = 0;
        part.m_vertexFlags.fill(0);
        part.m_spin = static_cast<int16_t>(ring.spin);
        part.m_angle = static_cast<int16_t>(ring.angle);
        part.m_scale = ring.scale;
        part.m_values.fill(ring.height);
    }
    PlaySoundAtEffect(effect, kHealSound);
}

struct LinkLook {
    std::string_view texture;
    int alpha;
    float radius;
    float style;
};

// A band from the owner to the actor whose id the launcher gave, which shows nothing when that actor is not in sight
// at the launch.
void MakeLink(CVorEffect& effect, const LinkLook& look)
{
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = LaunchStandard(effect, 38, {look.texture});
    PRIM_PART& part = prim.m_parts[0];
    part.m_active = 1;
    part.m_tick = 0;
    part.m_alpha = static_cast<int16_t>(look.alpha);
    part.m_scale = 0;
    part.m_radius = look.radius;
    part.m_values[kStyleIndex] = look.style;
    part.Vec(1) = effect.m_pos;
    // The id is carried whole, beside the target point: as a float, ids above 2^24 would name another actor.
    prim.m_targetId = effect.m_targetId;
    CGameActor* target = effect.m_targetId > 0 ? GetGameActorByAid(effect.m_targetId) : nullptr;
    if (target)
        part.Vec(3) = target->m_pos;
    else
        part.m_active = 0;
}

void MakeCloudAura(CVorEffect& effect, int kind)
{
    MakeLink(effect, {"effect\\cloud11.tga", 45, 0.4f, kind == 2 ? 4.0f : 0.0f});
}

void MakeGlowAura(CVorEffect& effect)
{
    MakeLink(effect, {"effect\\alpha_center.tga", 0, 0.2f, 2});
}

void MakeGlowAura2(CVorEffect& effect)
{
    MakeLink(effect, {"effect\\alpha_center.tga", 0, 0.7f, 3});
}

void MakeSoulChangeLink(CVorEffect& effect)
{
    if (effect.m_frame == 0)
        PlaySoundAtOwner(effect, "effect\\소울 체인지.wav"_ko);
    if (effect.m_effectId == SoulChangeAura)
        MakeGlowAura(effect);
    else
        MakeGlowAura2(effect);
}

// The eight waterfalls: id - Waterfall1 = facing + 2 x width + 4 x texture set.
void MakeWaterfallWithSpray(CVorEffect& effect)
{
    const int variant = Raw(effect.m_effectId) - Raw(Waterfall1);
    const int facing = variant & 1, width = (variant >> 1) & 1, set = variant >> 2;
    MakeWaterfall(effect, facing, width, set);
    const int sprays = width == 0 ? 40 : 20;
    for (int i = 0; i < sprays; ++i)
        MakeWaterSpray(effect, facing, width);
}

struct Curtain {
    EffectId id;
    int lifetime;
    int facing, reach;
};

constexpr Curtain kCurtains[] = {
    {WaterfallCurtain1, kEndless, 0, 0},
    {WaterfallCurtain2, kEndless, 1, 0},
    {WaterfallCurtain3, kEndless, 0, 1},
    {WaterfallCurtain4, kEndless, 1, 1},
};

constexpr KindRow kPuffs[] = {
    {CloudPuff, 36000, 0},    {CloudPuff1, 36000, 1}, {CloudPuff2, 36000, 2},
    {CloudPuff10, 36000, 10}, {CloudPuff11, 180, 11}, {CloudPuff12, 999, 12},
};

const EffectRows kWaterfallRows{
    {Waterfall1, kEndless, MakeWaterfallWithSpray}, {Waterfall2, kEndless, MakeWaterfallWithSpray},
    {Waterfall3, kEndless, MakeWaterfallWithSpray}, {Waterfall4, kEndless, MakeWaterfallWithSpray},
    {Waterfall5, kEndless, MakeWaterfallWithSpray}, {Waterfall6, kEndless, MakeWaterfallWithSpray},
    {Waterfall7, kEndless, MakeWaterfallWithSpray}, {Waterfall8, kEndless, MakeWaterfallWithSpray},
};
const EffectRows kCurtainRows{kCurtains, [](CVorEffect& effect) {
                                  const Curtain& row = RowOf(kCurtains, effect);
                                  MakeWaterfallCurtain(effect, row.facing, row.reach, 0);
                              }};
const EffectRows kPuffRows{
    kPuffs, [](CVorEffect& effect) { MakeCloudPuff(effect, "effect\\cloud11.tga", RowOf(kPuffs, effect).kind); }};

const EffectRows kRows{
    {CurtainLight, kEndless,
     [](CVorEffect& effect) {
         MakeWaterfallCurtain(effect, 0, 10, 10);
         MakeGhostLight(effect, 6);
         MakeGhostLight(effect, 6);
     }},
    {UpperGlow, kEndless,
     [](CVorEffect& effect) {
         MakeUpperGlow(effect, "effect\\alpha_upper.tga", 0);
         MakeGhostLight(effect, 4);
     }},
    {CenterGlow, 300, [](CVorEffect& effect) { MakeCenterGlow(effect, "effect\\alpha_center.tga"); }},
    {HealSparkle, 299, MakeHealSparkle},
    {HealCloud, 300, MakeHealCloud},
    {CloudAura, 99999, [](CVorEffect& effect) { MakeCloudAura(effect, 0); }},
    {CloakCloud, 99999, [](CVorEffect& effect) { MakeCloudAura(effect, 2); }},
    {SoulChangeAura, 200, MakeSoulChangeLink},
    {GlowAura, kEndless, MakeSoulChangeLink},
};

} // namespace

// Part 3 comes last, after 180 ticks. Kind 10 rises less far.
void MakeCloudPuff(CVorEffect& effect, std::string_view texture, int kind)
{
    constexpr int kLastLayer = kPartCount - 1;
    if (!StartAtOwner(effect))
        return;
    CEffectPrim& prim = LaunchStandard(effect, 66, {texture});
    const PuffKind look = PuffKindOf(kind);
    for (int i = 0; i < kPartCount; ++i) {
        PRIM_PART& part = prim.m_parts[i];
        part.m_tick = i == kLastLayer ? 180 : 0;
        part.m_alpha = static_cast<int16_t>(look.alpha);
        part.m_radius = i == kLastLayer ? look.lastRadius : look.firstRadius + look.radiusStep * static_cast<float>(i);
    }
    const C3dVector rise = kind == 10 ? C3dVector{15, 60, 15} : C3dVector{70, 300, 70};
    SetRisingLayers(effect, prim, kPartCount, rise, kind);
}
