// The pictures and sounds of the later skills: tints and spins of the owner, sound cues over animations, ring parts,
// bubbles, flipbooks, scattered flakes, punches, monster sprites, part clusters and staggered rings.
#include "sample/kit/EffectAssets.h"

namespace sample {
namespace {

using namespace ink;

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

const EffectSprites kSprites{
    {"이팩트\\남_로켓트펀치", Kind::Icon, kSteel, Glyph::Fist, 20, Motion::Steady},
};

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
