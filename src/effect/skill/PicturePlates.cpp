// Flat pictures over or around a character: tarot cards, status marks, "success" and "failed" plates, glowing orbs,
// floating notes and gems, item icons, the letters of a word, and sprays of item pictures thrown out of the owner.
#include "effect/skill/PicturePlates.h"

#include "actor/CRenderObject.h"
#include "effect/skill/Building.h"
#include "effect/skill/BurstsAndMotes.h"
#include "effect/skill/FlakesAndVortices.h"
#include "effect/skill/LightColumns.h"
#include "resource/ActRes.h"
#include "script/SkillInfo.h"

namespace {

using enum EffectId;

// Plates and floating symbols set this index themselves. Icons, the freeze picture, sprays and
// letters leave it as the launch left it and use indices 0, 4 and 5 instead.
constexpr int kModeIndex = 2; // of m_vertexFlags: how the primitive shows the picture

// The standard launch with every part off.
CEffectPrim& LaunchPicture(CVorEffect& effect, int primId, std::string_view texture)
{
    CEffectPrim& prim = LaunchStandard(effect, primId, {texture});
    prim.m_size = 0;
    SwitchOffParts(prim);
    return prim;
}

// Returns a reference into the primitive, so the caller goes on to fill the live part. The parts
// after it stay off, because LaunchPicture has switched them all off before.
PRIM_PART& StartFirstPart(CEffectPrim& prim)
{
    PRIM_PART& part = prim.m_parts[0];
    part.m_active = 1;
    part.m_tick = 0;
    return part;
}

// A multiple of the size that the map gives, or the usual scale without one.
float SizedBy(const CVorEffect& effect, float factor, float usual)
{
    // A size of 0 or less counts as none given. With a factor of 1.2 and a usual scale of 120, a
    // map size of 50 gives 60 and a size of 0 gives 120.
    return effect.m_param[0] > 0 ? factor * effect.m_param[0] : usual;
}

// How high above its foot the owner's picture reaches, from the first layer of its standing act; 30 without one.
float HeightOfOwnersPicture(const CVorEffect& effect)
{
    // Negative because y grows downwards here: a smaller y is higher up. The result is an offset
    // from the foot, not a length.
    constexpr float kUsual = -30;
    const CActRes* act = effect.Owner().GetAct();
    if (!act || act->GetActionCount() == 0)
        return kUsual;
    // The layer count must be tested before GetLayer(0), as a motion may have no layers at all.
    const ACT_MOTION& motion = act->GetMotion(0, 0);
    if (motion.LayerCount() == 0)
        return kUsual;
    // A layer y of -100 gives -29 - 4 = -33, which is 33 above the foot.
    const float height = 0.29f * static_cast<float>(motion.GetLayer(0).y) - 4;
    return height == 0 ? kUsual : height;
}

// PlateKindOf fills this by position, so the order of the fields matters: {8, 30, 0, 1, 120} is
// scale 8, lift 30, mode 0, style 1 and spin 120.
struct PlateKind {
    float scale;
    // A positive lift raises the plate: an effect at y 5 with lift 30 puts it at -25.
    float lift; // the height is the effect's y less this
    int8_t mode;
    float style; // m_values 10
    int spin;    // -1 for a random one
};

// Turns a kind number into the settings that MakePicturePlate copies into its part. The effect is
// needed only for the kinds sized by the map and for kind 22, which measures the owner's picture.
PlateKind PlateKindOf(const CVorEffect& effect, int kind)
{
    constexpr int kRandomSpin = -1;
    switch (kind) {
    case 1:
        return {8, 30, 0, 1, 120};
    case 2:
        return {10, 10, 2, 0, 135};
    case 3:
        return {8, 30, 3, 2, 155};
    case 4:
        return {6, 30, 0, 0, 135};
    case 10:
    case 11:
        // Both kinds look the same in this table, but MakePicturePlate also stores the kind number
        // in the part, so they still reach the primitive as different kinds.
        return {SizedBy(effect, 0.7f, 70), 0, 10, 0, kRandomSpin};
    case 12:
        return {SizedBy(effect, 1.2f, 120), 0, 12, 0, kRandomSpin};
    case 13:
        return {SizedBy(effect, 3, 300), 0, 12, 0, kRandomSpin};
    case 14:
        return {SizedBy(effect, 1, 30), 0, 4, 0, kRandomSpin};
    case 15:
        return {SizedBy(effect, 1, 30), 0, 15, 0, kRandomSpin};
    case 16:
        return {SizedBy(effect, 0.9f, 9.5f), 0, 5, 0, kRandomSpin};
    case 17:
        // The outer factor shrinks the usual scale as well as a map size, so this plate stays 15%
        // smaller than kind 16 in both cases: 8.075 against 9.5 without a map size, 15.3 against
        // 18 with a size of 20.
        return {0.85f * SizedBy(effect, 0.9f, 9.5f), 0, 5, 0, kRandomSpin};
    case 18:
        return {SizedBy(effect, 0.9f, 9), 0, 5, 0, kRandomSpin};
    case 19:
        return {8, 30, 15, 0, kRandomSpin};
    case 20:
        return {2.4f, 30, 0, 0, 135};
    case 21:
        return {24, 10, 4, 0, 90};
    case 22:
        // The owner's height is negative upwards while a lift is positive upwards, hence the minus
        // sign: -33 becomes a lift of 33.
        return {4, -HeightOfOwnersPicture(effect), 16, 0, 135};
    case 30:
        return {24, 30, 19, 0, 135};
    default:
        // Kind 0, which the thunder flash passes, ends up here, as does any number without a case
        // of its own.
        return {5, 10, 2, 0, 135};
    }
}

void BuildPlates(CVorEffect& effect, std::initializer_list<std::pair<std::string_view, int>> plates)
{
    for (const auto& [texture, kind] : plates)
        MakePicturePlate(effect, texture, kind);
}

// A picture that floats at the owner and turns slowly; kinds 2, 5 and 8 draw their picture.
void MakeFloatingSymbol(CVorEffect& effect, std::string_view texture, int kind)
{
    // Called on every tick, but everything below runs once at the start. The random picture and
    // angle are therefore drawn once and not again on each tick.
    if (!FollowAndStart(effect))
        return;
    const std::string_view kGems[] = {"effect\\레드젬스톤.bmp"_ko, "effect\\블루젬스톤.bmp"_ko,
                                      "effect\\옐로우젬스톤.bmp"_ko};
    // An owned string, because the formatted name of kind 8 is a temporary that a view would
    // outlive.
    std::string chosen(texture);
    if (kind == 5)
        chosen = kGems[RandBelow(3)];
    else if (kind == 2)
        chosen = RandBelow(2) == 0 ? "effect\\melody_a.bmp" : "effect\\melody_b.bmp";
    else if (kind == 8)
        chosen = fmt::format("effect\\spell_{:02}.bmp", 1 + RandBelow(8));
    CEffectPrim& prim = LaunchPicture(effect, 47, chosen);
    PRIM_PART& part = StartFirstPart(prim);
    // Kinds 0, 2, 3, 5, 7 and 8 share the last scale, 3.
    part.m_scale = kind == 1 ? 5 : kind == 4 ? 15 : kind == 6 ? 8 : kind == 9 ? 1.5f : 3;
    part.m_values[8] = 0;
    part.m_alpha = 200;
    part.m_offset.x = effect.m_pos.x;
    part.m_offset.z = effect.m_pos.z;
    // The height goes into this slot and not into m_offset.y, just as for the plates; only x and z
    // are set in the offset.
    part.m_extra[4] = effect.m_pos.y - 6;
    part.m_angle = RandBelow(360);
    part.m_spin = 45;
    part.m_vertexFlags[0] = 0;
    // A default that the switch below may replace, so it must come first. Kinds 0, 1, 2, 4 and 8
    // keep it.
    part.m_vertexFlags[kModeIndex] = 2;
    part.m_values[7] = 0;
    switch (kind) {
    case 4:
        part.m_values[9] = 10;
        break;
    case 2:
        // Starts at 1 so that the part set up above keeps its alpha of 200. The other parts are
        // switched on but begin at alpha 0.
        for (int i = 1; i < kPartCount; ++i) {
            prim.m_parts[i].m_active = 1;
            prim.m_parts[i].m_alpha = 0;
        }
        break;
    case 3:
        part.m_vertexFlags[kModeIndex] = 3;
        break;
    case 5:
    case 6:
        part.m_vertexFlags[kModeIndex] = 4;
        break;
    case 7:
        part.m_vertexFlags[kModeIndex] = 7;
        break;
    case 9:
        part.m_vertexFlags[kModeIndex] = 9;
        part.m_vertexFlags[3] = 6;
        break;
    default:
        break;
    }
}

// The picture of one of the items the scripts name.
std::string ItemPicture(int kind)
{
    constexpr int kGift = 2285;
    int item = kGift;
    // Draws from 9 to 20 or from 80 to 92, each range with an even chance. Each call draws anew,
    // so icons of one effect may repeat.
    if (kind != 2)
        item = RandBelow(2) == 0 ? 9 + RandBelow(12) : 80 + RandBelow(13);
    return "유저인터페이스\\item\\"_ko + GetSkillIdName(item) + ".bmp";
}

// In the build tick only. Later build ticks, and kind 2, show an item's icon in place of the texture.
void MakeIconPicture(CVorEffect& effect, std::string_view texture, int buildTick, int kind)
{
    // Comes before the tick test so that the effect keeps following its owner on the ticks that
    // build nothing.
    FollowOwner(effect);
    // An exact match lets one effect call this several times per tick with different build ticks,
    // each call launching its picture once.
    if (effect.m_frame != buildTick)
        return;
    const bool isItem = kind == 2 || buildTick > 0;
    const std::string picture = isItem ? ItemPicture(kind) : std::string(texture);
    CEffectPrim& prim = LaunchPicture(effect, 68, picture);
    PRIM_PART& part = StartFirstPart(prim);
    if (buildTick > 0) {
        part.m_scale = 5;
        part.m_values[0] = 1;
        part.m_vertexFlags[4] = 4;
    } else {
        part.m_scale = kind == 3 ? 7 : 18;
        part.m_values[0] = 0;
        part.m_vertexFlags[4] = 1;
    }
    part.m_alpha = 0;
    part.m_vertexFlags[0] = 0;
    // Skips index 0, which the branch above has just set. Filling from the start would wipe the 1
    // that marks a later build tick.
    std::fill(part.m_values.begin() + 1, part.m_values.end(), 0.0f);
    part.m_vertexFlags[5] = 0;
}

void MakeFreezePicture(CVorEffect& effect, std::string_view texture)
{
    if (!FollowAndStart(effect))
        return;
    PRIM_PART& part = StartFirstPart(LaunchPicture(effect, 131, texture));
    part.m_scale = 24;
    part.m_alpha = 0;
    part.m_vertexFlags[0] = 0;
    part.m_vertexFlags[4] = 1;
    // Clears index 0 too, since nothing was stored there before, unlike in MakeIconPicture.
    std::fill(part.m_values.begin(), part.m_values.end(), 0.0f);
}

struct SprayStyle {
    float spread; // m_values 0
    int8_t look;  // m_vertexFlags 0
};

// Four pictures thrown out towards the target, a little above the owner's foot. The spray stays where it was
// thrown.
void LaunchSpray(CVorEffect& effect, std::string_view texture, float speed, SprayStyle style)
{
    // Returning before FollowOwner is what leaves the spray behind when the owner walks on. The
    // other builders here follow first and test the tick afterwards.
    if (effect.m_frame != 0)
        return;
    FollowOwner(effect);
    // Relies on the call just above to set the position anew. The coin shower comes through here
    // 30 times in tick 0, and without that the raises would add up to 360.
    effect.m_pos.y -= 12;
    CEffectPrim& prim = LaunchPicture(effect, 43, texture);
    for (PRIM_PART& part : prim.m_parts) {
        part.m_active = 1;
        part.m_offset = effect.m_targetPos;
        // A negative tick is a delay: each picture waits between 18 and 47 ticks, so the four do
        // not leave together.
        part.m_tick = -18 - RandBelow(30);
        part.m_scale = 12;
        part.m_values[0] = style.spread;
        part.m_count = RandBelow(360);
        part.m_spin = RandBelow(360);
        part.m_angle = RandBelow(360);
        part.m_values[2] = static_cast<float>(RandBelow(360));
        part.m_values[1] = speed;
        part.m_alpha = 0;
        part.m_vertexFlags[0] = style.look;
    }
}

void MakePictureSpray(CVorEffect& effect, std::string_view texture, float speed, int kind)
{
    // Kinds 1 and 7 have looks of their own, 6 and 7; any other kind gets look 2. The spread is 1
    // for all of them.
    LaunchSpray(effect, texture, speed, {1, static_cast<int8_t>(kind == 1 ? 6 : kind == 7 ? 7 : 2)});
}

void MakeCoinShower(CVorEffect& effect, std::string_view texture)
{
    LaunchSpray(effect, texture, 3.5f, {1.5f, 1});
}

// Tarot cards, 1 to 14.
struct TarotCard {
    EffectId id;
    int lifetime;
};

constexpr TarotCard kTarotCards[] = {
    {Tarot1, 300}, {Tarot2, 300}, {Tarot3, 300},  {Tarot4, 300},  {Tarot5, 300},  {Tarot6, 300},  {Tarot7, 300},
    {Tarot8, 300}, {Tarot9, 300}, {Tarot10, 300}, {Tarot11, 300}, {Tarot12, 300}, {Tarot13, 300}, {Tarot14, 300},
};

void ShowTarotCard(CVorEffect& effect)
{
    // Counts from Tarot1, so the fourteen ids must stay consecutive and in order in EffectId.
    // Tarot3 gives 3 and so Tarot03.tga.
    const int card = static_cast<int>(effect.m_effectId) - static_cast<int>(Tarot1) + 1;
    MakePicturePlate(effect, fmt::format("effect\\Tarot{:02}.tga", card), 1);
}

struct PlainPlate {
    EffectId id;
    int lifetime;
    std::string_view texture;
    int kind;
    std::string_view sound = {}; // at the owner, in the sound tick
    int soundTick = 0;
};

// Rows that leave out the last two fields are silent. Kind 22 rows take their height from the
// owner's own picture, so the marks suit tall and short characters alike.
const PlainPlate kPlainPlates[] = {
    {FurPlate, 1000, "pe_fur1_01.bmp", 1},
    {FreezePlate, 200, "effect\\freeze_a.bmp", 2},
    {SuccessPlate, 100, "effect\\success.bmp", 3, "_heal_effect.wav"},
    {FailedPlate, 100, "effect\\failed.bmp", 3, "caramel_die.wav"},
    {ClockPlate, 300, "effect\\blast_mine##clock.bmp", 4, "effect\\EF_DecAgility.wav", 10},
    {Glow1, kEndless, "effect\\glow01.bmp", 14},
    {Glow2, kEndless, "effect\\glow02.bmp", 14},
    {Glow12, kEndless, "effect\\glow12b .bmp", 14},
    {Glow11, kEndless, "effect\\glow11.bmp", 15},
    {MagicCirclePlate, kEndless, "effect\\마법진1-3.bmp"_ko, 19},
    {VenomMark, kEndless, "effect\\베놈_상태.bmp"_ko, 22},
    {FrostMark, kEndless, "effect\\빙결_상태.bmp"_ko, 22},
    {BurningMark, kEndless, "effect\\발화_상태.bmp"_ko, 22},
    {IceCrystalMark, kEndless, "effect\\얼음결정체1.tga"_ko, 22},
};

void ShowPlainPlate(CVorEffect& effect)
{
    // One function serves the whole table and finds its row from the effect's id on every tick.
    const PlainPlate& row = RowOf(kPlainPlates, effect);
    // A sound for tick 0 is started before the plate is built, a later one after it. Only the
    // clock plate has a later one, at tick 10.
    if (!row.sound.empty() && row.soundTick == 0)
        SoundAt(effect, 0, row.sound);
    MakePicturePlate(effect, row.texture, row.kind);
    if (!row.sound.empty() && row.soundTick > 0)
        SoundAt(effect, row.soundTick, row.sound);
}

void ShowThunderFlash(CVorEffect& effect)
{
    MakePicturePlate(effect, "effect\\thunder_center.bmp", 0);
    for (int n = 0; n < 80; ++n)
        MakeThunderFlash(effect, "effect\\white02.bmp");
}

void ShowGlowLight(CVorEffect& effect, std::string_view glow, int motes)
{
    // The same glow is laid twice, the second 15% smaller, each with its own random angle and
    // spin, over a base plate of kind 18.
    BuildPlates(effect, {{"effect\\b.bmp", 18}, {glow, 16}, {glow, 17}});
    MakeGhostLight(effect, motes);
}

// For kinds 2, 5 and 8 the texture column has no effect, as MakeFloatingSymbol puts its own choice
// in its place.
constexpr PictureRow kSymbols[] = {
    {SleepSymbol, 29999, "effect\\zz.bmp", 1},
    {PocketSymbol, 29999, "effect\\pocket.bmp", 3},
    {FloatingSymbol2, 29999, "", 2},
    {TwirlSymbol, 29999, "effect\\twirl.bmp", 7},
    {FloatingSymbol5, 29999, "", 5},
    {MelodySymbolB, 29999, "effect\\melody_b.bmp", 0},
    {FloatingSymbol8, 29999, "", 8},
    {AppleSymbol, 29999, "effect\\idun_apple.bmp", 6},
    {MelodySymbolA, 29999, "effect\\melody_a.bmp", 0},
    {KissSymbol, 29999, "effect\\kiss.bmp", 4},
    {CrossSymbol, 19999, "effect\\cross_old.bmp", 9},
    {CurseSymbol, 29999, "effect\\curse.bmp", 6},
};

void ShowSymbol(CVorEffect& effect)
{
    const PictureRow& row = RowOf(kSymbols, effect);
    MakeFloatingSymbol(effect, row.texture, row.kind);
}

struct HanmoonGlyph {
    EffectId id;
    int lifetime;
    std::string_view texture;
};

// The picture numbers do not follow the ids from Glyph5 on (7, 5, 6), so the names are listed here
// and not built from the id as for the tarot cards.
constexpr HanmoonGlyph kGlyphs[] = {
    {Glyph1, 300, "effect\\hanmoon1.tga"}, {Glyph2, 300, "effect\\hanmoon2.tga"}, {Glyph3, 300, "effect\\hanmoon3.tga"},
    {Glyph4, 300, "effect\\hanmoon4.tga"}, {Glyph5, 300, "effect\\hanmoon7.tga"}, {Glyph6, 300, "effect\\hanmoon5.tga"},
    {Glyph7, 300, "effect\\hanmoon6.tga"},
};

void ShowGlyph(CVorEffect& effect)
{
    // Build tick 0 with kind 0 is what makes MakeIconPicture show the texture itself, at scale 18,
    // and not an item's icon.
    MakeIconPicture(effect, RowOf(kGlyphs, effect).texture, 0, 0);
}

// Item icons that come up one every 30 ticks from tick 1.
void ShowIcons(CVorEffect& effect, int count, int kind)
{
    // Ten icons come on ticks 1, 31 and so on to 271, within the 500 ticks that their row gives.
    // The count starts at tick 1 because build tick 0 would select the plain texture.
    for (int j = 0; j < count; ++j)
        MakeIconPicture(effect, "", 30 * j + 1, kind);
}

// A sound at the owner on ticks 1, 11, 21 and 31, as sprays are thrown.
void SprayPeals(CVorEffect& effect, std::string_view sound)
{
    // Without the upper bound the sound would go on every ten ticks for the rest of the effect.
    if (effect.m_frame <= 31 && effect.m_frame % 10 == 1)
        PlaySoundAtOwner(effect, sound);
}

const std::string kPealSound = "effect\\복호격.wav"_ko;

void SprayItems(CVorEffect& effect, std::initializer_list<std::string_view> items, float speed, int kind)
{
    // Each name makes a spray of four pictures, so four names throw 16. Names are given without
    // folder or extension, which are added here.
    for (std::string_view item : items)
        MakePictureSpray(effect, "유저인터페이스\\item\\"_ko + std::string(item) + ".bmp", speed, kind);
}

void SprayWeapons(CVorEffect& effect, int kind)
{
    // Eight sprays of four: 16 shields at speed 5 and 16 faster swords at speed 9.
    for (int n = 0; n < 4; ++n) {
        MakePictureSpray(effect, "effect\\shield.bmp", 5, kind);
        MakePictureSpray(effect, "effect\\sword.bmp", 9, kind);
    }
}

// These sets pair a table with the one function that shows its rows, so a new picture of a known
// kind needs only a new row. They must stay below their tables, since objects in one source file
// are initialised in the order they are defined.
const EffectRows kTarotRows(kTarotCards, ShowTarotCard);
const EffectRows kPlainPlateRows(kPlainPlates, ShowPlainPlate);
const EffectRows kSymbolRows(kSymbols, ShowSymbol);
const EffectRows kGlyphRows(kGlyphs, ShowGlyph);
const EffectRows kRows{
    {OrbPlates, 36000,
     [](CVorEffect& effect) {
         // Without a map size the four orbs get scales 120, 300, 70 and 70, each turning at a
         // random spin.
         BuildPlates(effect, {{"effect\\구체2.bmp"_ko, 12},
                              {"effect\\구체3.bmp"_ko, 13},
                              {"effect\\구체4.bmp"_ko, 11},
                              {"effect\\구체5.bmp"_ko, 10}});
     }},
    {OrbPlates2, 36000,
     [](CVorEffect& effect) {
         BuildPlates(effect, {{"effect\\구체12.bmp"_ko, 12},
                              {"effect\\구체3.bmp"_ko, 13},
                              {"effect\\구체14.bmp"_ko, 11},
                              {"effect\\구체15.bmp"_ko, 10}});
     }},
    {GlowLight5, kEndless, [](CVorEffect& effect) { ShowGlowLight(effect, "effect\\glow02.bmp", 5); }},
    {GlowLight7, kEndless, [](CVorEffect& effect) { ShowGlowLight(effect, "effect\\glow03.bmp", 7); }},
    {ThunderFlash, 1000, ShowThunderFlash},
    {EndlessThunderFlash, kEndless, ShowThunderFlash},
    {IconCircle, 500, [](CVorEffect& effect) { ShowIcons(effect, 10, 0); }},
    {IconCircle2, 500, [](CVorEffect& effect) { ShowIcons(effect, 5, 2); }},
    {FrostMist, 300,
     [](CVorEffect& effect) {
         SoundAt(effect, 10, "effect\\t_에너지방출.wav"_ko);
         MakeFreezePicture(effect, "effect\\freeze_a.bmp");
         MakeSnowFlurry(effect, 1);
     }},
    {WeaponSpray, 300,
     [](CVorEffect& effect) {
         SprayPeals(effect, kPealSound);
         SprayWeapons(effect, 0);
     }},
    {PinpointAttack, 300,
     [](CVorEffect& effect) {
         SoundAt(effect, 26, "effect\\LG_PINPOINTATTACK.wav");
         // Two ticks on and two off: 0, 1, 4, 5, 8, 9 and so on. The flag is or-ed in so that the
         // owner's other look flags survive.
         if (effect.m_frame % 4 <= 1)
             effect.Owner().m_lookFlags |= kLookBlueOutline;
         SprayWeapons(effect, 7);
     }},
    {Disarm, 300,
     [](CVorEffect& effect) {
         SoundAt(effect, 21, "effect\\디스암.wav"_ko);
         SprayItems(effect, {"골드룩스"_ko, "더개리슨"_ko, "더블샷건"_ko, "더스크"_ko}, 5, 0);
     }},
    {WeaponSpray2, 300,
     [](CVorEffect& effect) {
         SprayPeals(effect, kPealSound);
         SprayItems(effect,
                    {"루드라의활"_ko, "아트로스의흉기"_ko, "모닝스타"_ko, "바스타드소드"_ko, "글레이브"_ko,
                     "블레이드휩"_ko, "드래곤슬레이어"_ko, "배틀액스"_ko},
                    5, 0);
     }},
    {TrinketSpray, 300,
     [](CVorEffect& effect) {
         SprayPeals(effect, kPealSound);
         SprayItems(effect, {"갈색반지"_ko, "금반지"_ko, "금방울"_ko, "꽃반지"_ko, "낡은펜던트"_ko, "눈구슬반지"_ko}, 5,
                    1);
         // A call of its own because this item flies at speed 4 and the others at 5.
         SprayItems(effect, {"상자"_ko}, 4, 1);
         SprayItems(effect, {"수제초콜렛"_ko}, 5, 1);
     }},
    {MelodySpray, 300,
     [](CVorEffect& effect) {
         SprayPeals(effect, kPealSound);
         for (int n = 0; n < 2; ++n) {
             MakePictureSpray(effect, "effect\\melody_a.bmp", 6, 1);
             MakePictureSpray(effect, "effect\\melody_b.bmp", 6, 1);
         }
     }},
    {CoinShower, 300,
     [](CVorEffect& effect) {
         SoundAt(effect, 0, "effect\\rog_steal coin.wav");
         // Thirty sprays of four make 120 coins, all launched in tick 0 and spread out by their
         // random delays.
         for (int n = 0; n < 30; ++n)
             MakeCoinShower(effect, "effect\\coin_a.bmp");
     }},
};

} // namespace

void MakePicturePlate(CVorEffect& effect, std::string_view texture, int kind)
{
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = LaunchPicture(effect, 82, texture);
    PRIM_PART& part = StartFirstPart(prim);
    // Looked up only after the start test, so the owner's act is read once, for its look at
    // launch.
    const PlateKind plate = PlateKindOf(effect, kind);
    part.m_scale = plate.scale;
    part.m_extra[4] = effect.m_pos.y - plate.lift;
    part.m_vertexFlags[kModeIndex] = plate.mode;
    part.m_values[10] = plate.style;
    // Any negative spin stands for a random one from 0 to 359, so a table row cannot ask for a
    // fixed turn the other way.
    part.m_spin = plate.spin < 0 ? RandBelow(360) : plate.spin;
    part.m_values[8] = 0;
    part.m_alpha = 0;
    part.m_offset.x = effect.m_pos.x;
    part.m_offset.z = effect.m_pos.z;
    part.m_angle = RandBelow(360);
    part.m_vertexFlags[0] = 0;
    // Kind 4 is stored as 1, the same as the tarot cards. The slot is a signed byte, so a new kind
    // must not exceed 127.
    part.m_vertexFlags[4] = static_cast<int8_t>(kind == 4 ? 1 : kind);
}

void MakeSoulLetters(CVorEffect& effect)
{
    FollowOwner(effect);
    const bool isFirstWord = effect.m_frame == 1;
    if (!isFirstWord && effect.m_frame != 21)
        return;
    // Each word's letters are listed from last to first, because part 3 has the shortest delay and
    // appears first. LaunchPicture takes a single texture, so the launch is made directly here.
    CEffectPrim& prim =
        isFirstWord
            ? LaunchStandard(effect, 68,
                             {"effect\\soul_l.tga", "effect\\soul_u.tga", "effect\\soul_o.tga", "effect\\soul_s.tga"})
            : LaunchStandard(effect, 68,
                             {"effect\\soul_k.tga", "effect\\soul_n.tga", "effect\\soul_i.tga", "effect\\soul_l.tga"});
    prim.m_size = 0;
    for (int p = 0; p < kPartCount; ++p) {
        PRIM_PART& part = prim.m_parts[p];
        part.m_active = 1;
        part.m_vertexFlags[0] = static_cast<int8_t>(p); // its letter
        part.m_vertexFlags[4] = 2;
        part.m_scale = 5;
        part.m_alpha = 0;
        // Clears indices 1 to 10 only; index 0 is set below.
        std::fill(part.m_values.begin() + 1, part.m_values.begin() + 11, 0.0f);
        // The delays make one even run over both words. Built at tick 1, the first word's parts 3
        // to 0 start at ticks 1, 21, 41 and 61; built at tick 21, the second word's start at 81,
        // 101, 121 and 141.
        part.m_tick = (isFirstWord ? -60 : -120) + 20 * p; // one letter after another
        // In reading order the first word gets -22, -16, -10, -4 and the second 4, 10, 16, 22:
        // steps of 6 within a word and 8 between the two.
        part.m_values[0] = isFirstWord ? -4.0f - 6.0f * static_cast<float>(p) : 22.0f - 6.0f * static_cast<float>(p);
    }
}
