// What waterfalls, torches, snow, star bursts, ghost lights, footprints, magic plates and thrown or falling items look
// and sound like.
#include "sample/kit/EffectAssets.h"

namespace sample {
namespace {

using namespace ink;

// Two constant tables pair the file names that scenery and throwing effects ask for with a recipe
// for drawing or sounding them; nothing is drawn in the rows themselves. A texture row gives a
// path, a kind and an ink, and a glyph where the kind alone does not settle the figure. A brace
// range lets one row stand for a numbered run with one look: {11..13} is three files, and the
// leading zeros in {01..09} belong to the names. The left and right footprints of a pair share one
// recipe, so only their names differ.
const EffectTextures kTextures{
    {"effect\\waterfall{11..13}.tga", Kind::Curtain, kSky},
    {"effect\\waterfall{31..33}.tga", Kind::Curtain, kSeaGlass},
    {"effect\\waterp1.tga", Kind::Spark, kSky, Glyph::Drop},
    {"effect\\freeze_a_small.bmp", Kind::Spark, kSky.Lighter(0.4f)},
    {"effect\\alpha_upper.tga", Kind::Glow, kWhite},
    {"effect\\dust{01..09}.bmp", Kind::Smoke, kSand},
    {"effect\\torch_red{01..13}.bmp", Kind::Flame, kOrange},
    {"effect\\torch_green{01..13}.bmp", Kind::Flame, kGreen},
    {"effect\\torch_violet{01..13}.bmp", Kind::Flame, kViolet},
    {"effect\\E9_snow.tga", Kind::Spark, kWhite, Glyph::Snow},
    {"effect\\E9_snow{01..03}.tga", Kind::Spark, kSky.Lighter(0.6f), Glyph::Snow},
    {"effect\\super{1..5}.bmp", Kind::Spark, kGold, Glyph::Star},
    {"effect\\cir0002.bmp", Kind::Ring, kSky},
    {"effect\\ghost.bmp", Kind::Smoke, kWhite.Lighter(0.2f), Glyph::Skull},
    {"effect\\slash01.tga", Kind::Streak, kWhite},
    {"effect\\썬더스톰파티클.tga", Kind::Spark, kSky, Glyph::Bolt},
    {"effect\\magic_blue.tga", Kind::MagicCircle, kBlue},
    {"effect\\aaa copy.bmp", Kind::Sigil, kRose, Glyph::Star},
    {"effect\\spiderweb.tga", Kind::MagicCircle, kStone.Lighter(0.5f)},
    {"effect\\bbbb.bmp", Kind::Orb, kWhite},
    {"effect\\foot_l_b.tga", Kind::Sigil, kStone, Glyph::Boot},
    {"effect\\foot_r_b.tga", Kind::Sigil, kStone, Glyph::Boot},
    {"effect\\foot_l2.tga", Kind::Sigil, kWood, Glyph::Boot},
    {"effect\\foot_r2.tga", Kind::Sigil, kWood, Glyph::Boot},
    {"effect\\explosive_1_128.bmp", Kind::Glow, kOrange},
    {"effect\\thunder_ball_{0001..0006}.bmp", Kind::Lightning, kSky},
    {"effect\\shield_boomerang.bmp", Kind::Icon, kSteel, Glyph::Shield},
    {"effect\\토마.bmp", Kind::Icon, kSteel, Glyph::Axe},
    {"유저인터페이스\\item\\하얀허브.bmp", Kind::Icon, kWhite, Glyph::Leaf},
    {"유저인터페이스\\item\\화이트슬림포션.bmp", Kind::Icon, kWhite, Glyph::Potion},
    {"유저인터페이스\\item\\레드슬림포션.bmp", Kind::Icon, kRed, Glyph::Potion},
    {"유저인터페이스\\item\\옐로우슬림포션.bmp", Kind::Icon, kGold, Glyph::Potion},
    {"유저인터페이스\\item\\알코올.bmp", Kind::Icon, kSand, Glyph::Potion},
    {"유저인터페이스\\item\\스피어.bmp", Kind::Icon, kSteel, Glyph::Spear},
    {"유저인터페이스\\item\\파이크.bmp", Kind::Icon, kWood, Glyph::Spear},
    {"유저인터페이스\\item\\궁그닐.bmp", Kind::Icon, kGold, Glyph::Spear},
};

// The last column is signed and runs from -5 to 9. It is what keeps sounds of one kind apart: the
// four chimes have -5, 5, 2 and 9, and no two rows repeat both kind and number, so give a new row
// an unused pair if it should be told from the others. The folder is part of the path, and
// apocalips_attack.wav is the one row outside "effect".
const EffectSounds kSounds{
    {"effect\\cru_shield boomerang.wav", SoundKind::Swish, 2},
    {"effect\\프레셔.wav", SoundKind::Fall, 0},
    {"effect\\LG_SHIELDPRESS.wav", SoundKind::Thud, -3},
    {"effect\\S바레티르스피어.wav", SoundKind::Clang, -2},
    {"effect\\wl_stasis.wav", SoundKind::Chime, -5},
    {"effect\\소울 체인지.wav", SoundKind::Rise, 3},
    {"effect\\헤드 크러쉬.wav", SoundKind::Thud, 0},
    {"effect\\비트 조인트.wav", SoundKind::Clang, 3},
    {"effect\\더스트샷.wav", SoundKind::Boom, 4},
    {"effect\\T_캐스팅.wav", SoundKind::Rise, 0},
    {"effect\\T_영혼.wav", SoundKind::Chime, 5},
    {"effect\\폭죽.wav", SoundKind::Boom, 7},
    {"effect\\T_효과음1.wav", SoundKind::Chime, 2},
    {"effect\\wedding.wav", SoundKind::Chime, 9},
    {"effect\\dimension.wav", SoundKind::Rise, -4},
    {"apocalips_attack.wav", SoundKind::Boom, -2},
    {"effect\\연주붕격.wav", SoundKind::Clang, 0},
};

} // namespace
} // namespace sample
