// Builders that serve a few effects each: fireworks over the player with their repeating bang, turning magic plates,
// a wedding shower, spinning pictures, footprints, lens glows, a shock wave and a pair of sword slashes.
#include "effect/skill/PlatesAndSlashes.h"

#include "effect/skill/Building.h"
#include "effect/skill/RingParts.h"
#include "effect/skill/SparksAndOrbs.h"
#include "effect/skill/WaterfallsAndClouds.h"
#include "world/Scene.h"

namespace {

using enum EffectId;

// A new primitive's parts are off, at tick 0 and alpha 0: the builders switch on those they use.

// Four rockets over the player that each go up 300 to 349 ticks after the launch.
void MakeFireworks(CVorEffect& effect)
{
    // Stands before the frame test so that the effect stays with the player in later ticks too.
    effect.m_pos = PlayerPosition();
    if (effect.m_frame != 0)
        return;
    CEffectPrim& prim = LaunchStandard(effect, 52, {"effect\\pok1.tga", "effect\\pok3.tga", "effect\\pok2.tga"});
    // Holds for the launch tick only, as the next call sets m_pos back to the player. The rockets
    // keep the shift because their points are copied from m_pos below, so this line must stay
    // ahead of the loop.
    effect.m_pos.x -= 15;
    for (PRIM_PART& part : prim.m_parts) {
        part.m_active = 1;
        // Ticks below zero are the wait before the rocket goes up, and the random part keeps the
        // four from starting together. The shortest wait, 300, matches the first bang in
        // PlayFireworksSound.
        part.m_tick = -300 - RandBelow(50);
        part.m_angle = static_cast<int16_t>(RandBelow(360));
        for (int point = 0; point < 4; ++point)
            Bubble(part, point) = effect.m_pos;
        part.m_alpha = 0;
        part.m_radius = 2;
        part.m_vertexFlags[0] = static_cast<int8_t>(RandBelow(5));
        part.m_vertexFlags[1] = part.m_vertexFlags[3] = 0;
        // One of 0, 20, 40 or 60, which fits the int8_t.
        part.m_vertexFlags[2] = static_cast<int8_t>(20 * RandBelow(4));
        part.m_scale = 0.4f + 0.004f * static_cast<float>(RandBelow(100));
        part.m_spin = static_cast<int16_t>(RandBelow(360));
        part.m_count = static_cast<int16_t>(RandBelow(360));
    }
}

// The bang at tick 300, and again every 2002 ticks.
void PlayFireworksSound(CVorEffect& effect)
{
    // At 2301 the frame is set back to 299, and the following tick is 300 again. From bang to bang
    // that makes 2002 ticks. Going back to 300 itself would skip the bang, since the test for it
    // has already been passed in that tick.
    constexpr int kFirstBang = 300, kLastTick = 2300;
    if (effect.m_frame == kFirstBang)
        PlaySoundAtListener("effect\\폭죽.wav"_ko);
    if (effect.m_frame > kLastTick)
        effect.m_frame = kFirstBang - 1;
}

// What sets one plate apart from another. The size goes to the primitive, while radius and style
// go to each of its four parts.
struct MagicPlate {
    std::string_view texture;
    float size;
    float radius;
    int8_t style; // m_vertexFlags[0]
};

constexpr MagicPlate kGreenPlate{"effect\\magic_green.tga", 9, 2, 0};
constexpr MagicPlate kBluePlate{"effect\\magic_blue.tga", 4, 1.5f, 0};
constexpr MagicPlate kBluePlate2{"effect\\magic_blue.tga", 4, 0, 1};

// Four quarters of a plate around the owner, turned by `angle`.
void BuildPlate(CVorEffect& effect, const MagicPlate& plate, int angle)
{
    CEffectPrim& prim = LaunchStandard(effect, 75, {plate.texture});
    prim.m_size = plate.size;
    for (int i = 0; i < kPartCount; ++i) {
        PRIM_PART& part = prim.m_parts[i];
        part.m_active = 1;
        part.m_tick = 0;
        part.m_radius = plate.radius;
        // Angle 0 gives quarters at 0, 90, 180 and 270, and angle 45 puts them at 45, 135, 225 and
        // 315. The effects build both, so eight quarters stand evenly around the owner.
        part.m_angle = static_cast<int16_t>(90 * i + angle);
        part.m_alpha = 0;
        part.m_scale = 2;
        part.m_values[0] = 1;
        part.m_vertexFlags[0] = plate.style;
    }
}

// Builds in tick 5. The plate at angle 0 also plays the effect's animation, whose end is of no consequence here.
void MakeGreenMagicPlate(CVorEffect& effect, int angle)
{
    FollowOwner(effect);
    if (effect.m_frame == 5)
        BuildPlate(effect, kGreenPlate, angle);
    // MakeGreenMagicPlates calls this twice a tick on the same effect. Without the test the shared
    // animation would be stepped twice as often.
    if (angle == 0)
        effect.ProcessStrAnim({});
}

// Builds at every call: its step calls it in one tick only.
void MakeBlueMagicPlate(CVorEffect& effect, int angle)
{
    FollowOwner(effect);
    BuildPlate(effect, kBluePlate, angle);
}

// Called twice in a tick, for 0 and 45, and both calls must build. This relies on FollowAndStart
// giving the same answer to each call within one tick.
void MakeBlueMagicPlate2(CVorEffect& effect, int angle)
{
    if (FollowAndStart(effect))
        BuildPlate(effect, kBluePlate2, angle);
}

// Four flakes that fall from above the owner; kind 0 rings a bell at each call.
void MakeWedding(CVorEffect& effect, std::string_view texture, int kind)
{
    // The rows repeat this call 50 times a tick, so the starting tick launches 50 primitives with
    // 200 flakes in all. Later calls only follow the owner.
    if (!FollowAndStart(effect))
        return;
    if (kind == 0)
        PlaySoundAtEffect(effect, "effect\\wedding.wav");
    CEffectPrim& prim = LaunchStandard(effect, 78, {texture});
    for (int i = 0; i < kPartCount; ++i) {
        PRIM_PART& part = prim.m_parts[i];
        part.m_active = 1;
        part.m_tick = 0;
        // Radius varies from 0.3 to 0.6 and, below, scale from 0.25 to 0.5, so no two flakes need
        // look alike.
        part.m_radius = 0.3f + 0.01f * static_cast<float>(RandBelow(31));
        part.m_angle = static_cast<int16_t>(RandBelow(360));
        part.m_count = static_cast<int16_t>(45 * i);
        part.m_alpha = 0;
        for (int k = 0; k < 3; ++k)
            part.m_values[k] = static_cast<float>(RandBelow(360));
        const int x = RandBelow(101) - 50;
        // Negative y is up: flakes start 110 to 159 above the owner, spread up to 50 to each side
        // in x and z.
        const int y = -110 - RandBelow(50);
        const int z = RandBelow(101) - 50;
        part.m_offset = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
        part.m_scale = 0.25f + 0.01f * static_cast<float>(RandBelow(26));
        part.m_spin = 0;
    }
}

// Settings of a spinning picture, looked up by kind. The size belongs to the primitive, the rest
// to its single part.
struct SpinningLook {
    int kind;
    float scale;
    int angle, alpha;
    float size;
};

constexpr SpinningLook kSpinningLooks[] = {{2, 12, 0, 100, 5}, {3, 10, 225, 250, 111}, {4, 12, 0, 200, 4}};
// Used for a kind that kSpinningLooks does not list, such as the 1 of SpinningPicture. Its own
// kind is not read.
constexpr SpinningLook kPlainSpinning{0, 7, 0, 100, 5};

void MakeSpinningPicture(CVorEffect& effect, std::string_view texture, int kind)
{
    if (!FollowAndStart(effect))
        return;
    const SpinningLook* listed = FindRow(kSpinningLooks, &SpinningLook::kind, kind);
    // FindRow gives null when no row matches, so the pointer must be tested before use.
    const SpinningLook& look = listed ? *listed : kPlainSpinning;
    CEffectPrim& prim = LaunchStandard(effect, 39, {texture});
    prim.m_size = look.size;
    PRIM_PART& part = prim.m_parts[0];
    part.m_active = 1;
    part.m_scale = look.scale;
    part.m_angle = static_cast<int16_t>(look.angle);
    part.m_alpha = static_cast<int16_t>(look.alpha);
    part.m_count = static_cast<int16_t>(RandBelow(360));
    part.m_values[0] = -2;
    // Passes on the kind that was asked for, not the one in the look, so kind 1 arrives here as 1
    // although it uses the plain look.
    part.m_values[4] = static_cast<float>(kind);
}

// Turned by the x of the effect's target, which the launcher sets to the walker's direction.
void MakeFootprint(CVorEffect& effect, std::string_view texture, int kind)
{
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = effect.LaunchPrim(67);
    // Replaces the launch flags altogether, unlike MakeSlash, which adds a bit to them.
    prim.m_renderFlags = RenderFlags::kAlpha;
    prim.m_lifetime = effect.m_lifeTime;
    prim.SetTexture(texture);
    // Kind 1 is for the running prints, which also get the larger scale, 6 against 5.
    prim.m_size = kind == 1 ? 100 : 0;
    PRIM_PART& part = prim.m_parts[0];
    part.m_active = 1;
    part.m_tick = 0;
    part.m_scale = kind == 1 ? 6 : 5;
    part.m_count = 0;
    // Here the target's x is an angle and not a place, so it is converted straight to the part's
    // angle.
    part.m_angle = static_cast<int16_t>(ToInt(effect.m_targetPos.x));
    part.m_alpha = 150;
    part.m_values[0] = -0.2f;
}

// Four quarters of a wave, turned by `angle`.
void MakeShockwave(CVorEffect& effect, int angle)
{
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = LaunchStandard(effect, 54, {"effect\\shockwave_c.bmp"});
    // Smaller y is higher, so the wave sits 9 above the position it follows.
    effect.m_pos.y -= 9;
    for (int i = 0; i < kPartCount; ++i) {
        PRIM_PART& part = prim.m_parts[i];
        part.m_active = 1;
        part.m_tick = 0;
        part.m_scale = 100;
        // DoubleShockwave calls with 30 and 60, which gives quarters at 30, 120, 210 and 300 and
        // at 60, 150, 240 and 330.
        part.m_count = static_cast<int16_t>(90 * i + angle);
        part.m_alpha = 0;
    }
}

// Four strokes in tick 40, toward the target; side 0 cuts one way and any other side the other.
void MakeSlash(CVorEffect& effect, int side)
{
    constexpr int kStrikeTick = 40;
    // Follows in every tick, including those before the strike, so the direction below is measured
    // from where the owner stands at tick 40.
    FollowOwner(effect);
    if (effect.m_frame != kStrikeTick)
        return;
    CEffectPrim& prim = effect.LaunchPrim(55);
    prim.m_renderFlags |= RenderFlags::kLateBit;
    prim.m_lifetime = effect.m_lifeTime;
    prim.SetTexture("effect\\slash01.tga");
    effect.m_pos.y -= 9;
    const float sign = side == 0 ? -1.0f : 1.0f;
    // Worked out once for all four strokes, so they share one direction, that of the target at the
    // moment of the strike.
    const auto facing = static_cast<int16_t>(GroundDirAngle(effect.m_pos, effect.m_targetPos));
    for (int i = 0; i < kPartCount; ++i) {
        PRIM_PART& part = prim.m_parts[i];
        part.m_active = 1;
        part.m_tick = 0;
        part.m_scale = 100;
        part.m_radius = 1;
        // Side 1 gets 15, 17.5, 20 and 22.5, and side 0 the same values negative, so the two cuts
        // mirror each other.
        part.m_values[0] = sign * (15 + 2.5f * static_cast<float>(i));
        part.m_count = facing;
        part.m_alpha = 0;
    }
}

// The tint starts at tick 20, ahead of the blow. Both cuts launch at 40, and the shake and the
// sound follow at 44. Moving kStrikeTick in MakeSlash means moving the 44 as well.
void MakeSlashCombo(CVorEffect& effect)
{
    MakeSlash(effect, 0);
    MakeSlash(effect, 1);
    if (effect.m_frame == 44) {
        ShakeCamera();
        PlaySoundAtOwner(effect, "effect\\연주붕격.wav"_ko);
    }
    if (IsDuring(effect, 20, 120))
        TintOwner(effect, 255, 255, 150, kLookGlow);
}

void MakeGreenMagicPlates(CVorEffect& effect)
{
    MakeGreenMagicPlate(effect, 0);
    MakeGreenMagicPlate(effect, 45);
}

// Each row holds the effect, its lifetime, the picture and the kind, which selects the look in
// MakeSpinningPicture. Both glyphs share kind 3 and differ only in texture.
const PictureRow kSpinningPictures[] = {
    {SpinningPicture, 29999, "effect\\aaa copy.bmp", 1},
    {SpiderWeb, 29999, "effect\\spiderweb.tga", 2},
    {SpinningGlyph1, 29999, "effect\\hanmoon1.tga", 3},
    {SpinningGlyph2, 29999, "effect\\hanmoon2.tga", 3},
};

constexpr PictureRow kFootprints[] = {
    {FootprintLeft, 340, "effect\\foot_l_b.tga", 0},
    {FootprintRight, 340, "effect\\foot_r_b.tga", 0},
    {RunFootprintLeft, 340, "effect\\foot_l2.tga", 1},
    {RunFootprintRight, 340, "effect\\foot_r2.tga", 1},
};

// One step serves the whole table: in each tick it finds the effect's own row and takes texture
// and kind from there. A new picture therefore needs only a new row, plus a look if its kind
// should not be plain.
const EffectRows kSpinningRows{kSpinningPictures, [](CVorEffect& effect) {
                                   const PictureRow& row = RowOf(kSpinningPictures, effect);
                                   MakeSpinningPicture(effect, row.texture, row.kind);
                               }};
const EffectRows kFootprintRows{kFootprints, [](CVorEffect& effect) {
                                    const PictureRow& row = RowOf(kFootprints, effect);
                                    MakeFootprint(effect, row.texture, row.kind);
                                }};

const EffectRows kRows{
    {Fireworks, kEndless, MakeFireworks},
    {FireworksSound, kEndless, PlayFireworksSound},
    {ShieldCharge, 499, PlayStrAtOrigin},
    {GreenMagicPlates, 200, MakeGreenMagicPlates},
    {GreenMagicPlates2, 200, MakeGreenMagicPlates},
    {BlueMagicPlates, 200,
     [](CVorEffect& effect) {
         // This test is what keeps the plates to one launch, as MakeBlueMagicPlate has none of its
         // own. It also means the owner is followed in tick 15 only.
         if (effect.m_frame != 15)
             return;
         MakeBlueMagicPlate(effect, 0);
         MakeBlueMagicPlate(effect, 45);
     }},
    {BlueMagicPlates2, 100,
     [](CVorEffect& effect) {
         if (effect.m_frame == 0)
             PlaySoundAtOwner(effect, "effect\\T_효과음1.wav"_ko);
         // Called in every tick, since these plates pick their starting tick themselves and go on
         // following the owner.
         MakeBlueMagicPlate2(effect, 0);
         MakeBlueMagicPlate2(effect, 45);
     }},
    {Wedding, 9999, [](CVorEffect& effect) { Repeat(50, [&] { MakeWedding(effect, "effect\\white02.bmp", 0); }); }},
    {Wedding2, 9999, [](CVorEffect& effect) { Repeat(50, [&] { MakeWedding(effect, "effect\\white02.bmp", 1); }); }},
    {TwirlPulse, 29999,
     [](CVorEffect& effect) {
         // Kind 4 selects the look with scale 12, alpha 200 and size 4, which DimensionDoor and
         // StainPulse use too.
         MakeSpinningPicture(effect, "effect\\twirl.bmp", 4);
         MakeRingPulse(effect, 0);
     }},
    {DimensionDoor, 29999,
     [](CVorEffect& effect) {
         if (effect.m_frame == 1)
             PlaySoundAtListener("effect\\dimension.wav");
         MakeCloudPuff(effect, "effect\\cloud11.tga", 13);
         MakeSpinningPicture(effect, "effect\\구체15.bmp"_ko, 4);
         MakeRingPulse(effect, 0);
     }},
    {StainPulse, 29999,
     [](CVorEffect& effect) {
         MakeSpinningPicture(effect, "effect\\bbbb.bmp", 4);
         MakeRingPulse(effect, 2);
     }},
    {CenterLensGlow, 300,
     [](CVorEffect& effect) { Repeat(20, [&] { MakeLensGlow(effect, "effect\\alpha_center.tga", 0); }); }},
    {LensGlow, 300, [](CVorEffect& effect) { Repeat(24, [&] { MakeLensGlow(effect, "effect\\lens1.tga", 1); }); }},
    {DoubleShockwave, 300,
     [](CVorEffect& effect) {
         if (effect.m_frame == 0)
             PlaySoundAtOwner(effect, "apocalips_attack.wav");
         MakeShockwave(effect, 30);
         MakeShockwave(effect, 60);
     }},
    {SlashCombo, 300, MakeSlashCombo},
};

} // namespace

// Stands outside the unnamed namespace so that other files can call it. The rows above use it
// before this definition, so the declaration in the header must stay in step with it. They repeat
// it 20 or 24 times, and each repeat launches its own glints in the starting tick.
void MakeLensGlow(CVorEffect& effect, std::string_view texture, int kind)
{
    if (!FollowAndStart(effect))
        return;
    LaunchLensGlints(effect, texture,
                     {.firstTick = -10, .tickSpread = 25, .growth = 3, .fade = 0.7f, .style = kind, .spread = 24});
}
