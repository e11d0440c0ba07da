// What the rings, magic circles and lines laid on the ground around a character show and play.
#include "sample/kit/EffectAssets.h"

namespace sample {
namespace {

using namespace ink;

const EffectTextures kTextures{
    {"effect\\glow04.bmp", Kind::Glow, kGold},
    {"effect\\mpa3.tga", Kind::Glow, kSky},
    {"effect\\safeline.bmp", Kind::Streak, kGold},
    {"effect\\마법진1-1.bmp", Kind::MagicCircle, kRose},
    {"effect\\마법진1-2.bmp", Kind::MagicCircle, kViolet},
    {"effect\\마법진1-3.bmp", Kind::Sigil, kRose},
    {"effect\\마법진2-1.bmp", Kind::MagicCircle, kGreen},
    {"effect\\마법진2-2.bmp", Kind::MagicCircle, kSky},
    {"effect\\마법진2-3.bmp", Kind::Sigil, kGreen},
};

const EffectSounds kSounds{{"effect\\wl_whiteimprison.wav", SoundKind::Chime, 4}};

} // namespace
} // namespace sample
