// What the first skills show and play: healing, bolts, blasts, ice and earth, portals and kicks.
#include "sample/kit/EffectAssets.h"

namespace sample {
namespace {

using namespace ink;

// Describes the textures, sprites and sounds of the first skills in three constant tables, with
// one row for each file or run of files. A row says what to draw or play by kind and tint, or by
// sound kind and number, and the name says where it belongs. Ranges in braces cover numbered
// files: 불화살{1..6}.tga stands for six names, 불화살1.tga to 불화살6.tga, without leading zeros. The
// Heading rows also carry the word to be written, placed after the glyph, which they therefore
// have to give as None.
const EffectTextures kTextures{
    {"effect\\alpha_down.tga", Kind::Curtain, kWhite},
    {"effect\\alpha_center.tga", Kind::Streak, kWhite},
    {"effect\\ac_center2.tga", Kind::Streak, kWhite},
    {"effect\\agi_up.bmp", Kind::Heading, kSky, Glyph::None, "SWIFT"},
    {"effect\\dex_agi_up.bmp", Kind::Heading, kGold, Glyph::None, "KEEN"},
    {"effect\\slow.bmp", Kind::Heading, kViolet, Glyph::None, "SLOW"},
    {"effect\\endure.tga", Kind::MagicCircle, kGold},
    {"effect\\icearrow.tga", Kind::Streak, kSky},
    {"effect\\불화살{1..6}.tga", Kind::Streak, kOrange},
    {"effect\\폭발{1..8}.TGA", Kind::Smoke, kViolet},
    {"effect\\대폭발.tga", Kind::Smoke, kOrange},
    {"effect\\ice.tga", Kind::Ripples, kSky},
    {"effect\\stone.bmp", Kind::Ripples, kStone},
    {"effect\\smoke.tga", Kind::Smoke, kWhite},
    {"effect\\pond_water.bmp", Kind::Ripples, kBlue},
    {"effect\\LockOn128.tga", Kind::MagicCircle, kWhite},
};

// The particle rows share the Spark kind, so tint and size have to tell them apart: particle2 is
// 32 in size, the others 16. Every row stops at the size and leaves the motion and the later
// fields at their defaults.
const EffectSprites kSprites{
    {"이팩트\\particle2", Kind::Spark, kGreen, Glyph::None, 32},
    {"이팩트\\particle4", Kind::Spark, kOrange, Glyph::None, 16},
    {"이팩트\\particle5", Kind::Spark, kViolet, Glyph::None, 16},
    {"이팩트\\particle6", Kind::Spark, kSky, Glyph::None, 16},
    {"이팩트\\particle7", Kind::Spark, kGold, Glyph::None, 16},
    {"이팩트\\fireball", Kind::Orb, kOrange, Glyph::None, 28},
    {"이팩트\\축복", Kind::Ring, kGold, Glyph::None, 32},
};

// Names are full paths, so a sound outside the effect folder, such as _heal_effect.wav, simply
// omits the folder. Variants of one sound keep the kind and step the number: the ice arrows use 7,
// 8 and 9, the fire arrows -1, -2 and -3.
const EffectSounds kSounds{
    {"_heal_effect.wav", SoundKind::Chime, 0},
    {"effect\\EF_Detoxication.wav", SoundKind::Chime, 4},
    {"effect\\EF_Blessing.wav", SoundKind::Chime, 7},
    {"effect\\EF_IncAgility.wav", SoundKind::Rise, 3},
    {"effect\\EF_IncAgiDex.wav", SoundKind::Rise, 6},
    {"effect\\EF_DecAgility.wav", SoundKind::Fall, 0},
    {"effect\\EF_Endure.wav", SoundKind::Clang, -6},
    {"effect\\EF_FireBall.wav", SoundKind::Swish, -6},
    {"effect\\EF_IceArrow1.wav", SoundKind::Swish, 7},
    {"effect\\EF_IceArrow2.wav", SoundKind::Swish, 8},
    {"effect\\EF_IceArrow3.wav", SoundKind::Swish, 9},
    {"effect\\EF_FireArrow1.wav", SoundKind::Swish, -1},
    {"effect\\EF_FireArrow2.wav", SoundKind::Swish, -2},
    {"effect\\EF_FireArrow3.wav", SoundKind::Swish, -3},
    {"effect\\EF_SoulStrike.wav", SoundKind::Fall, 6},
    {"effect\\EF_Bash.wav", SoundKind::Thud, -3},
    {"effect\\EF_MagnumBreak.wav", SoundKind::Boom, 0},
    {"effect\\EF_Steal.wav", SoundKind::Swish, 12},
    {"effect\\EF_FrostDiver2.wav", SoundKind::Clang, 9},
    {"effect\\wizard_icewall.wav", SoundKind::Clang, 3},
    {"effect\\wizard_earthspike.wav", SoundKind::Boom, -3},
    {"effect\\EF_GlassWall.wav", SoundKind::Chime, 12},
    {"effect\\EF_Teleportation.wav", SoundKind::Rise, 9},
    {"effect\\EF_ReadyPortal.wav", SoundKind::Rise, 0},
    {"effect\\매직 크래쉬.wav", SoundKind::Boom, 6},
    {"effect\\kyrie_guard.wav", SoundKind::Clang, 6},
    {"effect\\swordman_provoke.wav", SoundKind::Rise, -9},
    {"effect\\T_내려찍기.wav", SoundKind::Thud, -6},
    {"effect\\T_회피2.wav", SoundKind::Swish, 3},
    {"effect\\T_날라차기.wav", SoundKind::Swish, 0},
    {"effect\\T_돌려차기.wav", SoundKind::Swish, 2},
    {"effect\\T_안락한마법.wav", SoundKind::Chime, -5},
};

} // namespace
} // namespace sample
