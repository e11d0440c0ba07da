// The pictures and sounds of the later skills: tints and spins of the owner, sound cues over animations, ring parts,
// bubbles, flipbooks, scattered flakes, punches, monster sprites, part clusters and staggered rings.
#include "sample/kit/EffectAssets.h"

namespace sample {
namespace {

using namespace ink;

// Describes the textures, sprites and sounds of the later skills in three constant tables, one row
// for each file or numbered run of files. Most of the sprites are figures, and some of those state
// how many actions their act must have. This constant is that count for both wolves: five actions
// in eight directions, 5 * 8 = 40.
constexpr int kWalkerActions = 40;

// The digits of a range set the width of the numbers: {00..29} stands for thirty names from 00 to
// 29, each of two digits, whereas {1..10} runs from 1 to 10 without padding. Numbers that do not
// follow each other need rows of their own, as W_Comp_00 and W_Comp_24 have. Each run shares one
// kind and tint, so the three water runs W_A, W_B and W_C differ by tint alone.
const EffectTextures kTextures{
    {"effect\\target3.bmp", Kind::Sigil, kRed},
    {"effect\\freezing_stick.bmp", Kind::Streak, kSky},
    {"effect\\line3.tga", Kind::Streak, kWhite},
    {"effect\\line3y.tga", Kind::Streak, kGold},
    {"effect\\E9_snow02.tga", Kind::Spark, kWhite},
    {"effect\\E9_snow03.tga", Kind::Spark, kSky},
    {"effect\\throw.bmp", Kind::Streak, kSteel},
    {"effect\\tv-{1..8}.bmp", Kind::Smoke, kViolet},
    {"유저인터페이스\\item\\스패너.bmp", Kind::Icon, kSteel, Glyph::Gear},
    {"effect\\dust{01..09}.bmp", Kind::Smoke, kSand},
    {"effect\\torch_red{01..13}.bmp", Kind::Flame, kOrange},
    {"effect\\W_A_water_{00..29}.tga", Kind::Ripples, kSky},
    {"effect\\W_B_water_{00..29}.tga", Kind::Ripples, kBlue},
    {"effect\\W_C_water_{00..29}.tga", Kind::Ripples, kTeal},
    {"effect\\W_c_{00..50}.tga", Kind::Smoke, kSeaGlass},
    {"effect\\W_Comp_00.tga", Kind::Ripples, kSky},
    {"effect\\W_Comp_24.tga", Kind::Ripples, kBlue},
    {"effect\\waterp1.tga", Kind::Orb, kSky},
    {"effect\\freeze_a_small.bmp", Kind::Spark, kSky, Glyph::Snow},
    {"effect\\kiss2.bmp", Kind::Icon, kRose, Glyph::Heart},
    {"effect\\priest_spell.bmp", Kind::MagicCircle, kGold},
    {"effect\\cir0002.bmp", Kind::MagicCircle, kSky},
    {"effect\\YBfire_{01..04}.bmp", Kind::Flame, kOrange},
    {"effect\\ef_epitree.tga", Kind::Glow, kGreen, Glyph::Tree},
    {"effect\\stone_part.bmp", Kind::Spark, kStone},
    {"effect\\번개1.bmp", Kind::Lightning, kGold},
    {"effect\\회전카운터{1..10}.tga", Kind::Icon, kWhite, Glyph::Hourglass},
};

// A row filled by position has to give every field before the one it wants, so the wolves spell
// out motion, lift and an 8 to reach their action count. The rows with named fields skip to lift
// and actions and leave the fields between at their defaults. Named fields must stay in the order
// in which the type declares them. The two wolf rows should change together, since they are the
// same picture.
const EffectSprites kSprites{
    {"이팩트\\남_로켓트펀치", Kind::Icon, kSteel, Glyph::Fist, 20, Motion::Steady},
    {"이팩트\\charEffect", Kind::Glow, kGold, Glyph::Star, 40, Motion::Pulse, 30},
    {"이팩트\\m_ef03", Kind::Spark, kSky, Glyph::Sparkle, 24, Motion::Burst, 20},
    {"이팩트\\m_ef05", Kind::Spark, kRose, Glyph::Sparkle, 24, Motion::Burst, 20},
    // Figures summoned round a caster. The act of each has as many actions as its summoning reads.
    {"몬스터\\mavka", Kind::Icon, kGreen, Glyph::Leaf, 30, Motion::Flutter, 20},
    {"몬스터\\geographer", Kind::Icon, kGreen, Glyph::Flower, 30, Motion::Pulse, 15},
    // The wolf also walks beside its rider, with the five actions of a monster in eight directions; a child's wolf
    // is the same picture under another act.
    {"몬스터\\워그", Kind::Icon, kStone, Glyph::Paw, 34, Motion::Pulse, 15, 8, kWalkerActions},
    {"몬스터\\베이비워그", Kind::Icon, kStone, Glyph::Paw, 34, Motion::Pulse, 15, 8, kWalkerActions},
    {"몬스터\\violy", Kind::Icon, kViolet, Glyph::Note, 30, Motion::Pulse, 20},
    {.name = "몬스터\\succubus",
     .kind = Kind::Icon,
     .tint = kRose,
     .glyph = Glyph::Wing,
     .size = 34,
     .lift = 20,
     .actions = 64},
    {"몬스터\\mineral", Kind::Icon, kSteel, Glyph::Ore, 30, Motion::Pulse, 15},
    {"몬스터\\ktullanux", Kind::Icon, kSky, Glyph::Snow, 40, Motion::Pulse, 20},
    {"몬스터\\garm", Kind::Icon, kSky, Glyph::Paw, 36, Motion::Pulse, 15},
    {.name = "몬스터\\miyabi_ningyo",
     .kind = Kind::Icon,
     .tint = kRose,
     .glyph = Glyph::Person,
     .size = 30,
     .lift = 15,
     .actions = 56},
    {.name = "몬스터\\garden_keeper",
     .kind = Kind::Icon,
     .tint = kPine,
     .glyph = Glyph::Tree,
     .size = 36,
     .lift = 20,
     .actions = 24},
    {.name = "몬스터\\ifrit",
     .kind = Kind::Icon,
     .tint = kOrange,
     .glyph = Glyph::Flame,
     .size = 36,
     .lift = 20,
     .actions = 40},
    {"몬스터\\ginseng_bullet", Kind::Spark, kSand, Glyph::Leaf, 16, Motion::Spin, 10},
    {"몬스터\\nepenthes2_bullet", Kind::Spark, kGreen, Glyph::Drop, 16, Motion::Spin, 10},
    {"몬스터\\imp", Kind::Icon, kRed, Glyph::Flame, 26, Motion::Flutter, 20},
};

// Several names, such as crimson_r.wav and aimed.wav, have no effect folder in front; the path is
// part of the name, so adding the folder would name another file. Booms recur here and are kept
// apart by their numbers, from -9 for dragonfear to 4 for wl_tetravortex.
const EffectSounds kSounds{
    {"effect\\wl_stasis.wav", SoundKind::Chime, -5},
    {"effect\\기공포.wav", SoundKind::Boom, 3},
    {"crimson_r.wav", SoundKind::Boom, -3},
    {"hell_in.wav", SoundKind::Boom, -7},
    {"chainlight.wav", SoundKind::Clang, 8},
    {"aimed.wav", SoundKind::Swish, 5},
    {"arrowstorm.wav", SoundKind::Swish, 0},
    {"effect\\빙정락.wav", SoundKind::Chime, 4},
    {"effect\\wideb.wav", SoundKind::Swish, -2},
    {"effect\\dragonfear.wav", SoundKind::Boom, -9},
    {"effect\\데스페라도.wav", SoundKind::Thud, 2},
    {"effect\\INFRAREDSCAN.wav", SoundKind::Chime, 9},
    {"effect\\wl_tetravortex.wav", SoundKind::Boom, 4},
    {"effect\\LG_EXEEDBREAK.wav", SoundKind::Clang, -4},
    {"effect\\LG_BANDING.wav", SoundKind::Chime, -2},
    {"effect\\LG_INSPIRATION.wav", SoundKind::Rise, 5},
};

} // namespace
} // namespace sample
