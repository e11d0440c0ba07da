// The rings, lenses and sparks that many effects share, and the sounds of casting and of hits.
#include "sample/kit/EffectAssets.h"

namespace sample {
namespace {

using namespace ink;

// Green pictures often stand on grass: a paler green stands out from it.
constexpr Ink kLime = kGreen.Lighter(0.6f);

// A "ring" is the skin of a cone, bright at its foot.
const EffectTextures kTextures{
    {"effect\\ring_black.tga", Kind::Curtain, kNight},   {"effect\\ring_blue.tga", Kind::Curtain, kSky},
    {"effect\\ring_brown.tga", Kind::Curtain, kWood},    {"effect\\ring_jadu.tga", Kind::Curtain, kRose},
    {"effect\\ring_purple.tga", Kind::Curtain, kViolet}, {"effect\\ring_red.tga", Kind::Curtain, kRed},
    {"effect\\ring_white.tga", Kind::Curtain, kWhite},   {"effect\\ring_yellow.tga", Kind::Curtain, kGold},
    {"effect\\Magic_Green.tga", Kind::Curtain, kLime},   {"effect\\Magic_Violet.tga", Kind::Curtain, kViolet},
    {"effect\\lens1.tga", Kind::Streak, kGold},          {"effect\\lens2.tga", Kind::Streak, kWhite},
};

const EffectSprites kSprites{{"이팩트\\particle1", Kind::Spark, kWhite, Glyph::None, 16}};

const EffectSounds kSounds{
    {"effect\\EF_BeginSpell.wav", SoundKind::Rise, -6}, {"effect\\assasin_cloaking.wav", SoundKind::Swish, 6},
    {"effect\\EF_hit2.wav", SoundKind::Thud, 6},        {"effect\\EF_hit3.wav", SoundKind::Thud, 0},
    {"effect\\EF_hit4.wav", SoundKind::Thud, 9},        {"effect\\EF_hit5.wav", SoundKind::Clang, 0},
    {"effect\\EF_hit6.wav", SoundKind::Clang, 6},       {"effect\\EF_NapalmBeat.wav", SoundKind::Boom, 9},
};

} // namespace
} // namespace sample
