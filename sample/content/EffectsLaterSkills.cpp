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
};

} // namespace
} // namespace sample
