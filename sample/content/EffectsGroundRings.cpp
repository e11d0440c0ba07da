// What the rings, magic circles and lines laid on the ground around a character show and play, and the columns of
// light, lightning, sparks and whirls.
#include "sample/kit/EffectAssets.h"

namespace sample {
namespace {

using namespace ink;

const EffectTextures kTextures{
    {"effect\\glow04.bmp", Kind::Glow, kGold},
    {"effect\\mpa3.tga", Kind::Glow, kSky},
    {"effect\\safeline.bmp", Kind::Streak, kGold},
    {"effect\\peong1.tga", Kind::Smoke, kWhite},
    {"effect\\peong2.tga", Kind::Smoke, kSky.Lighter(0.5f)},
    {"effect\\peong3.tga", Kind::Smoke, kStone},
    {"effect\\white01.bmp", Kind::Streak, kWhite},
    {"effect\\white03.bmp", Kind::Streak, kGold.Lighter(0.5f)},
    {"effect\\마법진1-1.bmp", Kind::MagicCircle, kRose},
    {"effect\\마법진1-2.bmp", Kind::MagicCircle, kViolet},
    {"effect\\마법진1-3.bmp", Kind::Sigil, kRose},
    {"effect\\마법진2-1.bmp", Kind::MagicCircle, kGreen},
    {"effect\\마법진2-2.bmp", Kind::MagicCircle, kSky},
    {"effect\\마법진2-3.bmp", Kind::Sigil, kGreen},
};

const EffectSounds kSounds{
    {"effect\\wl_whiteimprison.wav", SoundKind::Chime, 4}, {"effect\\MAGNETICFIELD.wav", SoundKind::Boom, 2},
    {"effect\\T_회피.wav", SoundKind::Swish, 5},           {"effect\\rog_intimidate.wav", SoundKind::Fall, -5},
    {"effect\\triangle.wav", SoundKind::Chime, 12},        {"ice_titan_attack.wav", SoundKind::Clang, -8},
};

} // namespace
} // namespace sample
