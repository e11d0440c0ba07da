// Thrown and falling item pictures: bottles, stones and knives that arc to the target, shields that fly out and back,
// potions that rain around the player, and pictures that drop onto the owner and burst.
#include "effect/skill/ThrownPictures.h"

#include "effect/skill/Building.h"

#include "world/Scene.h"

namespace {

using enum EffectId;

// Indices into part 0 of the flying pictures.
constexpr int kSpeedIndex = 1;  // of m_values: units a tick
constexpr int kClimbIndex = 2;  // of m_values: height a tick
constexpr int kHeightIndex = 4; // of m_extra
constexpr int kStepsIndex = 1;  // of m_vertexFlags: ticks until it arrives
constexpr int kModeIndex = 2;   // of m_vertexFlags: how the primitive shows the picture
constexpr int kStyleIndex = 3;  // of m_vertexFlags: a variant of the mode

CEffectPrim& LaunchPicture(CVorEffect& effect, int primId, std::string_view texture)
{
    CEffectPrim& prim = LaunchStandard(effect, primId, {texture});
    prim.m_size = 0;
    return prim;
}

// The ones behind part 0 start switched on and unseen: the primitive gives them their places as a trail.
void StartTrailParts(CEffectPrim& prim)
{
    for (int i = 1; i < kPartCount; ++i) {
        prim.m_parts[i].m_active = 1;
        prim.m_parts[i].m_alpha = 0;
    }
}

float FlightDistance(const CVorEffect& effect)
{
    const float dx = effect.m_targetPos.x - effect.m_pos.x;
    const float dz = effect.m_targetPos.z - effect.m_pos.z;
    return MathSqrt(dx * dx + dz * dz);
}

// The height gained a tick. A target straight above or below would divide by nothing: it then flies level.
float Climb(const CVorEffect& effect, float speed, float distance)
{
    const float climb = speed / distance * (effect.m_targetPos.y - effect.m_pos.y);
    return std::isfinite(climb) ? climb : 0;
}

// Kinds 10 and 11 wait 5 and 10 ticks, so that two throws in one step follow each other. Kind 1 shows the level's
// picture style, kinds 10 and above style 4.
void MakeThrownItem(CVorEffect& effect, std::string_view texture, int kind)
{
    constexpr float kFlightTicks = 25;
    constexpr int kMaxSteps = 100;
    FollowOwner(effect);
    const int buildTick = kind == 10 ? 5 : kind == 11 ? 10 : 0;
    if (effect.m_frame != buildTick)
        return;
    CEffectPrim& prim = LaunchPicture(effect, 53, texture);
    prim.m_offset = effect.m_targetPos;
    const float distance = FlightDistance(effect);
    const float speed = kind == 2 ? 2 : kind == 3 ? 3 : distance / kFlightTicks;
    PRIM_PART& part = prim.m_parts[0];
    part.m_active = 1;
    part.m_tick = 0;
    part.m_radius = distance;
    part.m_scale = kind == 2 ? 2 : kind == 3 ? 4 : 3;
    part.m_values[8] = 0;
    part.m_alpha = 255;
    part.m_offset = {effect.m_pos.x, 0, effect.m_pos.z};
    part.m_extra[kHeightIndex] = effect.m_pos.y - 8;
    part.m_angle = 0;
    part.m_values[kSpeedIndex] = speed;
    part.m_values[kClimbIndex] = Climb(effect, speed, distance);
    part.m_spin = kind == 3 ? 330 : 0;
    part.m_vertexFlags[0] = 0;
    part.m_values[7] = 0;
    if (kind == 0) {
        part.m_vertexFlags[kModeIndex] = 8;
    } else if (kind == 1) {
        part.m_vertexFlags[kModeIndex] = 9;
        part.m_vertexFlags[kStyleIndex] = static_cast<int8_t>(effect.m_level);
    } else if (kind >= 10) {
        part.m_vertexFlags[kModeIndex] = 9;
        part.m_vertexFlags[kStyleIndex] = 4;
    } else if (kind == 2) {
        part.m_vertexFlags[kModeIndex] = 0;
    } else if (kind == 3) {
        part.m_vertexFlags[kModeIndex] = 15;
    }
    for (int steps = 0; steps < kMaxSteps; ++steps) {
        if (static_cast<float>(steps) * speed > distance) {
            part.m_vertexFlags[kStepsIndex] = static_cast<int8_t>(steps);
            break;
        }
    }
    StartTrailParts(prim);
}

constexpr std::string_view kBoomerangSound = "effect\\cru_shield boomerang.wav";

// Flies at two units a tick to the target and comes back.
void MakeBoomerangShield(CVorEffect& effect, std::string_view texture)
{
    constexpr float kSpeed = 2;
    if (!FollowAndStart(effect))
        return;
    PlaySoundAtEffect(effect, kBoomerangSound);
    CEffectPrim& prim = LaunchPicture(effect, 42, texture);
    prim.m_offset = effect.m_targetPos;
    const float distance = FlightDistance(effect);
    PRIM_PART& part = prim.m_parts[0];
    part.m_active = 1;
    part.m_tick = 0;
    part.m_radius = distance;
    part.m_scale = 7;
    part.m_values[8] = 0;
    part.m_alpha = 255;
    part.m_offset = effect.m_pos - C3dVector{0, 8, 0};
    part.m_angle = 0;
    part.m_values[kSpeedIndex] = kSpeed;
    part.m_values[kClimbIndex] = Climb(effect, kSpeed, distance);
    part.m_spin = 0;
    part.m_vertexFlags[0] = part.m_vertexFlags[1] = part.m_vertexFlags[2] = 0;
    StartTrailParts(prim);
}

// Five shields, three ticks apart, each setting out from 15 ticks' flight around the owner in its own direction.
void MakeBoomerangShield2(CVorEffect& effect, std::string_view texture)
{
    constexpr float kSpeed = 2.5f;
    constexpr float kStart = 15 * kSpeed;
    FollowOwner(effect);
    if (effect.m_frame > 12 || effect.m_frame % 3 != 0)
        return;
    if (effect.m_frame == 0)
        PlaySoundAtEffect(effect, kBoomerangSound);
    CEffectPrim& prim = LaunchPicture(effect, 116, texture);
    PRIM_PART& part = prim.m_parts[0];
    part.m_active = 1;
    part.m_tick = 0;
    part.m_scale = 5;
    part.m_values[8] = 0;
    part.m_alpha = 25;
    const int heading = RandBelow(360);
    part.m_angle = static_cast<int16_t>(heading);
    part.m_values[kSpeedIndex] = kSpeed;
    part.m_offset = {effect.m_pos.x - kStart * GetCos(heading), effect.m_pos.y - 8,
                     effect.m_pos.z - kStart * GetSin(heading)};
    part.m_spin = 0;
    part.m_vertexFlags[0] = part.m_vertexFlags[2] = 0;
    StartTrailParts(prim);
}

std::string PotionPicture(int kind)
{
    switch (kind) {
    case 0:
        return "유저인터페이스\\item\\하얀허브.bmp"_ko;
    case 1:
        return "유저인터페이스\\item\\화이트슬림포션.bmp"_ko;
    case 2: {
        const std::string_view kBottles[] = {"유저인터페이스\\item\\화염병.bmp"_ko,
                                             "유저인터페이스\\item\\염산병.bmp"_ko,
                                             "유저인터페이스\\item\\알코올.bmp"_ko};
        return std::string(kBottles[RandBelow(3)]);
    }
    default:
        return {}; // no picture, and nothing drawn
    }
}

// Four pictures of one potion that fall somewhere within 80 units of the player and come to lie on the ground.
void MakeThrownPotion(CVorEffect& effect, int kind)
{
    constexpr int kSpread = 80;
    effect.m_pos = PlayerPosition();
    if (effect.m_frame != 0)
        return;
    const std::string picture = PotionPicture(kind);
    CEffectPrim& prim = picture.empty() ? LaunchStandard(effect, 123) : LaunchStandard(effect, 123, {picture});
    for (PRIM_PART& part : prim.m_parts) {
        part.m_active = 1;
        part.m_tick = 0;
        part.m_values[7] = 3;
        part.m_spin = static_cast<int16_t>(RandBelow(360));
        part.m_alpha = 0;
        part.m_vertexFlags[0] = 0;
        part.m_angle = static_cast<int16_t>(effect.m_lifeTime - 50);
        const int dx = RandBelow(2 * kSpread) - kSpread;
        const int dz = RandBelow(2 * kSpread) - kSpread;
        const float x = effect.m_pos.x + static_cast<float>(dx), z = effect.m_pos.z + static_cast<float>(dz);
        const int lift = RandBelow(66);
        part.m_offset = {x, GroundHeight(x, z) - 5 - static_cast<float>(lift), z};
        for (int i = 0; i < 4; ++i)
            part.m_values[i] = static_cast<float>(RandBelow(360));
        part.m_scale = 3 + 0.1f * static_cast<float>(RandBelow(11));
        part.m_values[8] = static_cast<float>(RandBelow(360));
        part.m_vertexFlags[kModeIndex] = 7;
    }
}

// Kinds 1 to 3 show the picture in styles 1, 3 and 4; kind 4 drops from a random height.
void MakeFallingPicture(CVorEffect& effect, std::string_view texture, int kind)
{
    constexpr int8_t kStyles[] = {0, 1, 3, 4};
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = LaunchPicture(effect, 87, texture);
    PRIM_PART& part = prim.m_parts[0];
    part.m_active = 1;
    part.m_tick = 0;
    part.m_scale = kind == 0 ? 12 : kind == 4 ? 14 : 8;
    part.m_alpha = 0;
    part.m_extra[3] = part.m_extra[5] = 0;
    part.m_extra[kHeightIndex] = kind == 0 ? -115 : kind == 4 ? static_cast<float>(-115 - RandBelow(56)) : -80;
    part.m_angle = 0;
    part.m_values[1] = 3;
    part.m_spin = static_cast<int16_t>(RandBelow(360));
    part.m_vertexFlags[0] = 0;
    const bool isStyled = InRange(kind, 1, 3);
    part.m_vertexFlags[kModeIndex] = isStyled ? 9 : 7;
    if (isStyled)
        part.m_vertexFlags[kStyleIndex] = kStyles[kind];
    part.m_vertexFlags[4] = static_cast<int8_t>(kind);
    StartTrailParts(prim);
}

const PictureRow kThrownItems[] = {
    {ThrownBottle, 300, "유저인터페이스\\item\\빈병.bmp"_ko, 0},
    {ThrownPotionBottle, 300, "유저인터페이스\\item\\빈포션병.bmp"_ko, 1},
    {ThrownStone, 200, "유저인터페이스\\item\\돌.bmp"_ko, 2},
    {ThrownBerserkPotion, 300, "유저인터페이스\\item\\버서크포션.bmp"_ko, 1},
    {ThrownSpore, 300, "유저인터페이스\\item\\폭탄버섯포자.bmp"_ko, 1},
    {ThrownVenomKnife, 200, "유저인터페이스\\item\\베넘나이프.bmp"_ko, 3},
    {ThrownShuriken, 200, "유저인터페이스\\item\\수리검.bmp"_ko, 3},
    {ThrownKunai, 200, "유저인터페이스\\item\\쿠나이_독.bmp"_ko, 3},
    {ThrownGreatShuriken, 200, "유저인터페이스\\item\\풍마_열화.bmp"_ko, 3},
    {ThrownCoin, 200, "effect\\coin_a.bmp", 3},
};

struct Boomerang {
    EffectId id;
    int lifetime;
    std::string_view texture;
};

const Boomerang kBoomerangs[] = {
    {BoomerangShield, 499, "effect\\shield_boomerang.bmp"},
    {BoomerangAxe, 499, "effect\\토마.bmp"_ko},
    {BoomerangBattleAxe, 499, "유저인터페이스\\item\\배틀액스.bmp"_ko},
};

constexpr KindRow kPotionRains[] = {
    {ThrownPotion1, 300, 0},
    {ThrownPotion2, 300, 1},
    {ThrownPotion3, 300, 2},
};

void RainPotions(CVorEffect& effect)
{
    constexpr int kPotions = 80;
    for (int i = 0; i < kPotions; ++i)
        MakeThrownPotion(effect, RowOf(kPotionRains, effect).kind);
}

// A weapon or a cross drops from above and bursts where it lands.
struct Press {
    EffectId id;
    int lifetime;
    std::vector<std::string_view> falling; // all of kind 4 when there are several
    int landingTick;                       // of its second sound, none at 0
    std::string_view landingSound;
};

const Press kPresses[] = {
    {FallingCross, 300, {"effect\\cross_old.bmp"}, 0, {}},
    {ShieldPress, 300, {"effect\\shield.bmp"}, 25, "effect\\LG_SHIELDPRESS.wav"},
    {FallingSpears,
     300,
     {"유저인터페이스\\item\\스피어.bmp"_ko, "유저인터페이스\\item\\파이크.bmp"_ko,
      "유저인터페이스\\item\\궁그닐.bmp"_ko},
     22,
     "effect\\S바레티르스피어.wav"_ko},
};

void MakePress(CVorEffect& effect)
{
    const Press& row = RowOf(kPresses, effect);
    if (effect.m_frame == 3)
        PlaySoundAtOwner(effect, "effect\\프레셔.wav"_ko);
    if (row.landingTick > 0 && effect.m_frame == row.landingTick)
        PlaySoundAtOwner(effect, row.landingSound);
    const int kind = row.falling.size() > 1 ? 4 : 0;
    for (const std::string_view picture : row.falling)
        MakeFallingPicture(effect, picture, kind);
    MakeExplosionPicture(effect, "effect\\explosive_1_128.bmp", -28, 0);
}

// A slim potion drops and bursts in a flash of its colour.
struct FallingPotion {
    EffectId id;
    int lifetime;
    std::string_view picture;
    int kind;
    int burstKind;
};

const FallingPotion kFallingPotions[] = {
    {FallingRedPotion, 250, "유저인터페이스\\item\\레드슬림포션.bmp"_ko, 1, 1},
    {FallingYellowPotion, 250, "유저인터페이스\\item\\옐로우슬림포션.bmp"_ko, 2, 2},
    {FallingWhitePotion, 250, "유저인터페이스\\item\\화이트슬림포션.bmp"_ko, 3, 0},
};

void MakeFallingPotion(CVorEffect& effect)
{
    const FallingPotion& row = RowOf(kFallingPotions, effect);
    MakeFallingPicture(effect, row.picture, row.kind);
    MakeExplosionPicture(effect, "effect\\bbbb.bmp", -16, row.burstKind);
}

const EffectRows kThrownItemRows{kThrownItems, [](CVorEffect& effect) {
                                     const PictureRow& row = RowOf(kThrownItems, effect);
                                     MakeThrownItem(effect, row.texture, row.kind);
                                 }};
const EffectRows kBoomerangRows{
    kBoomerangs, [](CVorEffect& effect) { MakeBoomerangShield(effect, RowOf(kBoomerangs, effect).texture); }};
const EffectRows kPotionRainRows{kPotionRains, RainPotions};
const EffectRows kPressRows{kPresses, MakePress};
const EffectRows kFallingPotionRows{kFallingPotions, MakeFallingPotion};

const EffectRows kRows{
    {ThrownFireAndAcid, 300,
     [](CVorEffect& effect) {
         MakeThrownItem(effect, "유저인터페이스\\item\\화염병.bmp"_ko, 10);
         MakeThrownItem(effect, "유저인터페이스\\item\\염산병.bmp"_ko, 11);
     }},
    {BoomerangShield2, 499, [](CVorEffect& effect) { MakeBoomerangShield2(effect, "effect\\shield_boomerang.bmp"); }},
};

} // namespace

void MakeExplosionPicture(CVorEffect& effect, std::string_view texture, int startTick, int kind)
{
    constexpr std::pair<int, float> kPresets[] = {{1, 101}, {2, 102}, {3, 111}, {4, 113}, {10, 114}};
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = LaunchStandard(effect, 88, {texture});
    for (const auto& [presetKind, size] : kPresets) {
        if (presetKind == kind)
            prim.m_size = size;
    }
    PRIM_PART& part = prim.m_parts[0];
    part.m_active = 1;
    part.m_tick = startTick;
    part.m_scale = kind == 3 ? 13 : 15;
    part.m_values[0] = kind == 3 ? static_cast<float>(-5 - RandBelow(6)) : -5;
    part.m_count = 0;
    part.m_alpha = 0;
}
