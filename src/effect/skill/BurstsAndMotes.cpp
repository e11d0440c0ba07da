// Short bursts and lingering lights around a character: rings of glow pillars, star bursts, shock waves, sparkle
// discs, drifting motes, ghost lights, small light rings at a target point, a light orb and swirling twirls.
#include "effect/skill/BurstsAndMotes.h"

#include "effect/skill/Building.h"
#include "effect/skill/GroundRings.h"
#include "effect/skill/LightColumns.h"
#include "effect/skill/PicturePlates.h"

namespace {

using enum EffectId;

// A new primitive's parts are off, at tick 0 and alpha 0: the builders switch on those they use.

// The four angles of a part's point n (0 to 3) are m_values 4n to 4n + 3.
float& PointAngle(PRIM_PART& part, int point, int angle)
{
    // The four points fill indices 0 to 15: point 2, angle 3 is m_values[11]. Some builders below
    // keep other numbers in the same array, so those must stay clear of the angles in use.
    return part.m_values[4 * point + angle];
}

void SetRandomAngles(PRIM_PART& part, int point)
{
    for (int angle = 0; angle < 4; ++angle)
        PointAngle(part, point, angle) = static_cast<float>(RandBelow(360));
}

// Owner bit b, without a tint.
void MarkOwner(CVorEffect& effect, uint32_t looks)
{
    // The bits are added to those already set, and an effect without an owner is passed over.
    if (effect.m_owner)
        effect.m_owner->m_lookFlags |= looks;
}

// A ring of pillars, with a sound and, over some ticks, a glow on the owner.
struct PillarRing {
    EffectId id;
    int lifetime;
    int soundTick;
    std::string_view sound;
    int kind;
    int slots;
    int glowFrom, glowTo; // none when glowTo is 0
    uint32_t looks;
    int blue; // of the owner's tint while it glows; none below 0
};

// In a row whose glowTo is 0, looks and blue are never read. HeadCrush, for instance, sounds on
// tick 0, has six pillars and tints its owner 255, 255, 200 from tick 20 to 50.
const PillarRing kPillarRings[] = {
    {CrushPillars, 200, 5, "effect\\mon_맹룡과강.wav"_ko, 2, 8, 5, 35, kLookAdditive, -1},
    {DetectPillars, 250, 0, "effect\\hunter_detecting.wav", 3, 12, 0, 0, 0, -1},
    {HeadCrush, 200, 0, "effect\\헤드 크러쉬.wav"_ko, 4, 6, 20, 50, kLookGlow, 200},
    {BeatJoint, 200, 22, "effect\\비트 조인트.wav"_ko, 5, 6, 20, 50, kLookGlow, 255},
    {DustShot, 200, 0, "effect\\더스트샷.wav"_ko, 5, 6, 0, 0, 0, -1},
    {CrushPillars2, 200, 5, "effect\\mon_맹룡과강.wav"_ko, 6, 8, 0, 0, 0, -1},
};

void MakePillarRing(CVorEffect& effect)
{
    const PillarRing& row = RowOf(kPillarRings, effect);
    if (effect.m_frame == row.soundTick)
        PlaySoundAtOwner(effect, row.sound);
    // Runs on every tick for slots 0 to slots - 1. No tick test stands here, so the moment at
    // which a pillar is launched is left to MakeCenterGlowPillar.
    for (int slot = 0; slot < row.slots; ++slot)
        MakeCenterGlowPillar(effect, "effect\\alpha_center.tga", slot, row.kind);
    if (row.glowTo == 0 || !IsDuring(effect, row.glowFrom, row.glowTo))
        return;
    // Below 0 only the look bits are set, which leaves the owner's colour alone. They last for one
    // drawing, so they are set again on each tick of the glow.
    if (row.blue < 0)
        MarkOwner(effect, row.looks);
    else
        TintOwner(effect, 255, 255, row.blue, row.looks);
}

// Stands at the target point, across the line from the effect.
void MakeShockBurst(CVorEffect& effect, std::string_view texture)
{
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = LaunchStandard(effect, 98, {texture});
    prim.m_size = 0;
    PRIM_PART& part = prim.m_parts[0];
    part.m_active = 1;
    part.m_tick = 0;
    part.m_scale = 5;
    part.m_offset = effect.m_targetPos;
    part.m_spin = static_cast<int16_t>(RandBelow(360));
    // At right angles to the line: a direction of 300 gives 390, which wraps to 30. FollowAndStart
    // has by now moved the effect to its owner, so the line runs from there to the target.
    part.m_count = static_cast<int16_t>(Wrap(GroundDirAngle(effect.m_pos, effect.m_targetPos) + 90, 360));
}

// Two rounds, ten ticks apart, of four rings that start 20 ticks after each other.
void MakeShockPair(CVorEffect& effect, std::string_view texture, int kind)
{
    FollowOwner(effect);
    // Unlike the other endless builders, it also starts over from any later tick.
    if (effect.m_frame >= kEndless - 1) {
        // Frame 0 passes the test below in this same step, so the first round follows at once and
        // the second ten ticks later.
        effect.m_frame = 0;
        effect.m_lifeTime = kEndless;
    }
    if (effect.m_frame != 0 && effect.m_frame != 10)
        return;
    CEffectPrim& prim = LaunchStandard(effect, 132, {texture});
    prim.m_size = 1;
    for (int i = 0; i < kPartCount; ++i) {
        PRIM_PART& part = prim.m_parts[i];
        part.m_active = 1;
        part.m_tick = -20 * i;
        part.m_spin = static_cast<int16_t>(RandBelow(360));
        part.m_radius = 10;
        part.m_angle = static_cast<int16_t>(RandBelow(360));
        part.m_alpha = 200;
        part.m_values[4] = 10;
        // The ring's number, 0 to 3, and the kind below are stored as floats among the values;
        // this builder keeps no point angles there.
        part.m_values[3] = static_cast<float>(i);
        part.m_values[5] = static_cast<float>(kind);
    }
}

struct StarBurst {
    int primId;
    float size; // none below 0
    bool startsNow;
    float scale;
    int turn, turnStep; // the second angle of point n (1 to 4) is turn + n x turnStep
};

// Works out at second angles of 70, 130, 190 and 250; the look below it gives 40, 80, 120 and 160.
constexpr StarBurst kStarBurst{35, -1, false, 3.5f, 10, 60};
constexpr StarBurst kStarBurst2{99, 0, true, 2, 0, 40};

// Up to four stars of four rays each.
void MakeStars(CVorEffect& effect, const StarBurst& look, int count, int kind)
{
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = LaunchStandard(effect, look.primId);
    prim.AddTextureSeries("effect\\super%d.bmp", 1, 5);
    if (look.size >= 0)
        prim.m_size = look.size;
    // The cap keeps a larger count from running past the parts. A count of 0 still launches the
    // primitive, with no part switched on.
    for (int i = 0; i < std::min(count, kPartCount); ++i) {
        PRIM_PART& part = prim.m_parts[i];
        part.m_active = 1;
        if (look.startsNow)
            part.m_tick = 0;
        part.m_scale = look.scale;
        for (int point = 0; point < 4; ++point) {
            Bubble(part, point).y = static_cast<float>(-RandBelow(10));
            PointAngle(part, point, 0) = 10;
            // The loop counts points from 0 but the turn counts them from 1, hence point + 1.
            PointAngle(part, point, 1) = static_cast<float>(look.turn + (point + 1) * look.turnStep);
            PointAngle(part, point, 2) = static_cast<float>(RandBelow(5));
            PointAngle(part, point, 3) = static_cast<float>(RandBelow(360));
        }
        part.m_vertexFlags[4] = static_cast<int8_t>(kind);
    }
}

void MakeSuperBurst(CVorEffect& effect, int count, int kind)
{
    MakeStars(effect, kStarBurst, count, kind);
}

void MakeSuperBurst2(CVorEffect& effect, int count, int kind)
{
    MakeStars(effect, kStarBurst2, count, kind);
}

// The sparkle disc, in other colours and brighter, for as long as the effect is kept.
void MakeSparkleDisc2(CVorEffect& effect, std::string_view texture, int kind)
{
    FollowOwner(effect);
    // Comes before MakeSparkleDisc so that a frame set back to 0 holds for the rest of this step.
    // When two discs share an effect, the first call resets the frame and the second finds it at 0
    // already, so both are adjusted again.
    RestartBeforeEnd(effect);
    MakeSparkleDisc(effect, texture);
    if (effect.m_frame != 0 || !effect.m_curPrim)
        return;
    // Relies on this being the disc that MakeSparkleDisc has just launched, so nothing may launch
    // another primitive in between.
    CEffectPrim& prim = *effect.m_curPrim;
    prim.m_size = kind == 1 ? 15 : kind == 2 ? 17 : kind == 3 ? 18 : 4;
    // Parts after the first two keep what MakeSparkleDisc gave them.
    for (int i = 0; i < 2; ++i) {
        prim.m_parts[i].m_scale = kind == 3 ? 24 : 15;
        prim.m_parts[i].m_alpha = 200;
    }
}

// Where a kind puts the four points of a mote before their heights are chosen again.
C2dVector MoteSpread(int kind)
{
    // Each axis has its own draw, from -8 to 6.
    if (kind == 3)
        return {static_cast<float>(RandBelow(15) - 8), static_cast<float>(RandBelow(15) - 8)};
    // From -17 to 17 along x alone, so the points stand in one line.
    if (kind == 6)
        return {static_cast<float>(RandBelow(35) - 17), 0};
    return {};
}

int8_t MoteStyle(int kind)
{
    switch (kind) {
    case 1:
        return 1;
    case 3:
        return 11;
    case 4:
        return 14;
    case 6:
        return 16;
    case 5:
    case 7:
        return 15;
    // Kinds 0 and 2 end up here, as does any number not listed.
    default:
        return 0;
    }
}

std::string_view GhostTexture(int kind)
{
    return kind == 0 ? "effect\\freezing_circle.bmp" : kind == 3 ? "effect\\ghost.bmp" : "effect\\whitelight.tga";
}

// Kind 3 is one ghost, kind 7 two motes; the other kinds show all four parts.
void BuildGhostLight(CVorEffect& effect, int kind)
{
    CEffectPrim& prim = LaunchStandard(effect, 29, {GhostTexture(kind)});
    prim.m_size = kind == 2 ? 7 : 0;
    for (int i = 0; i < kPartCount; ++i) {
        PRIM_PART& part = prim.m_parts[i];
        // For kinds 3 and 7 the parts that stay off are still filled in below; only this switch
        // differs.
        part.m_active = kind == 3 ? i == 0 : kind == 7 ? i < 2 : 1;
        part.m_radius = kind == 3 ? 0.6f : 0.15f;
        part.m_scale = IsOneOf(kind, 1, 4, 5, 6) ? 2.4f : kind == 3 ? 3.2f : 0.8f;
        for (int point = 0; point < 4; ++point) {
            const C2dVector spread = MoteSpread(kind);
            C3dVector& place = Bubble(part, point);
            place.x = spread.x;
            place.z = spread.y;
            // A first height of 0 to 99. It stands for kinds 0 to 3, while the second loop
            // replaces it for kinds 4 to 7.
            place.y = static_cast<float>(RandBelow(100));
            SetRandomAngles(part, point);
        }
        for (int point = 0; point < 4; ++point) {
            float& height = Bubble(part, point).y;
            // Kind 4 stacks its points at -40, -50, -60 and -70, alike in every part; kind 6
            // scatters them from -40 to -79.
            if (kind == 4)
                height = static_cast<float>(-40 - 10 * point);
            else if (kind == 5 || kind == 7)
                height = 0;
            else if (kind == 6)
                height = static_cast<float>(-40 - RandBelow(40));
        }
        part.m_vertexFlags[0] = MoteStyle(kind);
        // Clears entries 1 to 4 only: entry 0 holds the style just set, and entry 5 takes the
        // kind.
        std::fill_n(part.m_vertexFlags.begin() + 1, 4, 0);
        part.m_vertexFlags[5] = static_cast<int8_t>(kind);
    }
}

// Rays of light that stand around the owner; kind 1 keeps its one ray at the middle.
void MakeWhiteLightRays(CVorEffect& effect, int kind)
{
    constexpr int kSpread = 20;
    FollowOwner(effect);
    // Must come before the frame test: on the restart tick the frame becomes 0 here, and new rays
    // are launched in the same step.
    RestartBeforeEnd(effect);
    if (effect.m_frame != 0)
        return;
    CEffectPrim& prim = LaunchStandard(effect, 130, {"effect\\whitelight.tga"});
    prim.m_size = 0;
    for (int i = 0; i < kPartCount; ++i) {
        PRIM_PART& part = prim.m_parts[i];
        part.m_active = kind != 1 || i == 0;
        part.m_radius = 0.15f;
        part.m_scale = 2.4f;
        for (int point = 0; point < 4; ++point) {
            C3dVector& place = Bubble(part, point);
            // Only point 0 is pinned to the middle. Points 1 to 3 of kind 1 are spread like those
            // of the other kinds.
            const bool isCentred = point == 0 && kind == 1;
            // A draw below 2 x 20 + 1 = 41 gives whole steps from -20 to 20, both ends included.
            place.x = isCentred ? 0 : static_cast<float>(RandBelow(2 * kSpread + 1) - kSpread);
            place.z = isCentred ? 0 : static_cast<float>(RandBelow(2 * kSpread + 1) - kSpread);
            place.y = 0;
            SetRandomAngles(part, point);
        }
        // Clears entries 7 to 14, and the fill below clears 1 to 4; entry 6 is not written.
        std::fill_n(part.m_vertexFlags.begin() + 7, 8, 0);
        part.m_vertexFlags[0] = static_cast<int8_t>(kind);
        std::fill_n(part.m_vertexFlags.begin() + 1, 4, 0);
        part.m_vertexFlags[5] = kind == 2 ? 10 : 8;
    }
}

// Two small rings at the target point; kind 3 picks one of three colours.
void MakeWhiteLightRing(CVorEffect& effect, std::string_view texture, int kind)
{
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = LaunchStandard(effect, 111, {texture});
    prim.m_size = 0;
    for (int i = 0; i < 2; ++i) {
        PRIM_PART& part = prim.m_parts[i];
        part.m_active = 1;
        part.m_radius = 0.07f;
        // From 1.0 to 2.0 in tenths, drawn separately for each ring.
        part.m_scale = 1 + 0.1f * static_cast<float>(RandBelow(11));
        part.m_tick = 0;
        // Three points and not four: the angles of point 3 would be values 12 to 15, which hold
        // other numbers below.
        for (int point = 0; point < 3; ++point) {
            Bubble(part, point) = effect.m_targetPos;
            SetRandomAngles(part, point);
        }
        part.m_values[12] = part.m_values[13] = part.m_values[14] = 0;
        // Kind 2 gives 4, and kind 3 draws 1, 2 or 3 for each ring, so its two rings may differ in
        // colour. Other kinds give 0.
        part.m_values[15] = kind == 2 ? 4 : kind == 3 ? static_cast<float>(1 + RandBelow(3)) : 0;
    }
}

// A spark that crosses an arch over the owner and scatters rings on the actor whose id the launcher gave.
void MakeWhiteLightOrb(CVorEffect& effect, std::string_view texture)
{
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = LaunchStandard(effect, 109, {texture});
    prim.m_size = 0;
    // The id is carried whole, beside the target point: as a float, ids above 2^24 would name another actor.
    prim.m_targetId = effect.m_targetId;
    PRIM_PART& part = prim.m_parts[0];
    part.m_active = 1;
    part.m_tick = 0;
    part.m_scale = 2.5f;
    // Of the target point, only the height goes into the part.
    part.m_values[10] = effect.m_targetPos.y;
    part.m_values[13] = part.m_values[14] = part.m_values[15] = 0;
    // These are the four angles of point 0, as PointAngle counts them.
    for (int i = 0; i < 4; ++i)
        part.m_values[i] = static_cast<float>(RandBelow(360));
    part.m_extra[0] = part.m_extra[5] = 0;
    // With sines of 1 and 0, this entry and the next come to -30 and -40.
    part.m_extra[3] = -30 * GetSin(90);
    part.m_extra[4] = -20 * GetSin(0) - 40;
}

void MakeSoulOrb(CVorEffect& effect)
{
    if (effect.m_frame == 0)
        PlaySoundAtOwner(effect, "effect\\T_캐스팅.wav"_ko);
    else if (effect.m_frame == 145)
        PlaySoundAtOwner(effect, "effect\\T_영혼.wav"_ko);
    // Both builders are called on every tick and share this effect. The second sound, on tick 145,
    // needs the effect to live that long; its row gives it 500 ticks.
    MakeWhiteLightOrb(effect, "effect\\whitelight.tga");
    MakeSoulLetters(effect);
}

void MakeTwirl(CVorEffect& effect, std::string_view texture, int size)
{
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = LaunchStandard(effect, 50, {texture});
    prim.m_size = static_cast<float>(size);
    PRIM_PART& part = prim.m_parts[0];
    part.m_active = 1;
    part.m_tick = 0;
    part.m_spin = 315;
    // Drawn from 25 to 34, with the alpha below from 50 down to 41, so twirls launched together
    // can differ in both.
    part.m_radius = static_cast<float>(25 + RandBelow(10));
    part.m_angle = static_cast<int16_t>(RandBelow(360));
    part.m_alpha = static_cast<int16_t>(50 - RandBelow(10));
    part.m_count = 90;
    part.m_hold = static_cast<int16_t>(RandBelow(360));
    part.m_offset.y = 0;
    part.m_values.fill(0);
    part.m_vertexFlags.fill(0);
}

struct Stars {
    EffectId id;
    int lifetime;
    // Picks MakeSuperBurst2 over MakeSuperBurst, and with it another primitive, size, scale and
    // spacing of the angles.
    bool isSecond; // of the two looks
    int count, kind;
};

// The id does not tell the look: SuperBurst3 is of the first look, and the three SuperBurst2 ids
// are of the second.
constexpr Stars kStars[] = {
    {SuperBurst, 99999, false, 1, 0},      {SuperBurst3, 1500, false, 2, 1},      {SuperBurst2, kEndless, true, 2, 2},
    {SuperBurst2Kind1, 99999, true, 2, 1}, {SuperBurst2Kind0, 99999, true, 2, 0},
};

// These rows use kinds 0 to 3: 0 and 3 have pictures of their own, 2 has size 7, and 3 shows a
// single part. BuildGhostLight also handles kinds 4 to 7.
constexpr KindRow kGhostLights[] = {
    {Level99Light, kEndless, 0},
    {GhostLight, kEndless, 1},
    {WhiteAuraLight, kEndless, 2},
    {GhostLight3, kEndless, 3},
};

constexpr KindRow kLightRays[] = {
    {WhiteLightRays, kEndless, 0},
    {WhiteLightRays1, kEndless, 1},
    {WhiteLightRays2, kEndless, 2},
};

constexpr KindRow kLightRings[] = {
    {WhiteLightRing, 100, 0},
    {WhiteLightRing2, 100, 2},
    {WhiteLightRing3, 100, 3},
};

struct TwirlRow {
    EffectId id;
    int lifetime;
    std::string_view texture;
    int size;
};

const TwirlRow kTwirls[] = {
    {EffectId::Twirl, 29999, "effect\\twirl.bmp", 8},
    {Twirl2, 29999, "effect\\twirl.bmp", 4},
    {SlashTwirl, 29999, "effect\\slash01.tga", 8},
    {ThunderTwirl, 29999, "effect\\썬더스톰파티클.tga"_ko, 8},
};

const EffectRows kPillarRows{kPillarRings, MakePillarRing};
const EffectRows kStarRows{kStars, [](CVorEffect& effect) {
                               const Stars& row = RowOf(kStars, effect);
                               if (row.isSecond)
                                   MakeSuperBurst2(effect, row.count, row.kind);
                               else
                                   MakeSuperBurst(effect, row.count, row.kind);
                           }};
const EffectRows kGhostLightRows{kGhostLights,
                                 [](CVorEffect& effect) { MakeGhostLight(effect, RowOf(kGhostLights, effect).kind); }};
const EffectRows kLightRayRows{kLightRays,
                               [](CVorEffect& effect) { MakeWhiteLightRays(effect, RowOf(kLightRays, effect).kind); }};
const EffectRows kLightRingRows{
    kLightRings,
    [](CVorEffect& effect) { MakeWhiteLightRing(effect, "effect\\whitelight.tga", RowOf(kLightRings, effect).kind); }};
const EffectRows kTwirlRows{kTwirls, [](CVorEffect& effect) {
                                const TwirlRow& row = RowOf(kTwirls, effect);
                                MakeTwirl(effect, row.texture, row.size);
                            }};

const EffectRows kRows{
    {ShockBurst, 100, [](CVorEffect& effect) { MakeShockBurst(effect, "effect\\emp shock.tga"); }},
    {ShockPair, kEndless, [](CVorEffect& effect) { MakeShockPair(effect, "effect\\emp shock.tga", 0); }},
    {SteelBurst, kEndless,
     [](CVorEffect& effect) {
         if (effect.m_frame == 0)
             PlaySoundAtOwner(effect, "effect\\mon_금강불괴.wav"_ko);
         MakeSuperBurst(effect, 4, 0);
     }},
    {Level99Disc, kEndless, [](CVorEffect& effect) { MakeSparkleDisc2(effect, "effect\\pikapika2.bmp", 0); }},
    {Level99Disc2, kEndless, [](CVorEffect& effect) { MakeSparkleDisc2(effect, "effect\\pikapika2.bmp", 0); }},
    {WhiteAuraDisc, kEndless, [](CVorEffect& effect) { MakeSparkleDisc2(effect, "effect\\pikapika2.bmp", 1); }},
    {ShockDiscs, kEndless,
     [](CVorEffect& effect) {
         // Each call adjusts m_curPrim before it returns, so the second launch does not disturb
         // the first disc's size, scale and alpha.
         MakeSparkleDisc2(effect, "effect\\emp shock.tga", 2);
         MakeSparkleDisc2(effect, "effect\\cir0002.bmp", 3);
     }},
    {SoulLetters, 500, MakeSoulOrb},
};

} // namespace

// Stands outside the unnamed namespace so that other files can call it with a kind of their own.
// The kind is not checked: one above 7 gets the white light picture and style 0.
void MakeGhostLight(CVorEffect& effect, int kind)
{
    FollowOwner(effect);
    // Done before the test below, so that the restart tick builds a new light within the same
    // step.
    RestartBeforeEnd(effect);
    if (effect.m_frame == 0)
        BuildGhostLight(effect, kind);
}
