// The pictures and sounds of the auras, whirlwinds, rings, sparks and fireworks that the effect manager draws.
#include "sample/kit/EffectAssets.h"

namespace sample {
namespace {

using namespace ink;

// Describes the assets of these effects in three constant tables, for textures, sprites and
// sounds, where each row pairs a file name with the kind of picture or sound to make for it. A
// range in braces stands for a run of numbered files, so star{01..06}.bmp covers star01.bmp to
// star06.bmp.
const EffectTextures kTextures{
    {"effect\\pikapika2.bmp", Kind::Glow, kSky},
    {"effect\\whitelight.tga", Kind::Glow, kWhite},
    {"effect\\freezing_circle.bmp", Kind::Ring, kSky},
    {"effect\\번개3.bmp", Kind::Lightning, kSky},
    {"effect\\cloud11.tga", Kind::Smoke, kWhite},
    {"effect\\storm2.tga", Kind::Ring, kSky},
    {"유저인터페이스\\item\\쿠나이_독.bmp", Kind::Icon, kGreen, Glyph::Dagger},
    {"effect\\kiss.bmp", Kind::Sigil, kRose, Glyph::Heart},
    {"effect\\pocket.bmp", Kind::Sigil, kGold, Glyph::Bag},
    {"effect\\elec1.tga", Kind::Lightning, kSky},
    {"effect\\pok1.tga", Kind::Spark, kWhite},
    {"effect\\pok2.tga", Kind::Spark, kGold},
    {"effect\\pok3.tga", Kind::Glow, kWhite},
    {"effect\\star{01..06}.bmp", Kind::Spark, kGold},
    {"effect\\mjin.tga", Kind::MagicCircle, kSky},
    {"effect\\mjin2.tga", Kind::MagicCircle, kBlue},
    {"effect\\blue_ivy.bmp", Kind::Streak, kSky},
    {"effect\\ice.tga", Kind::Orb, kSky},
};

// After the glyph come the size and the motion; neither name has an extension.
const EffectSprites kSprites{
    {"이팩트\\m_ef03", Kind::Glow, kGold, Glyph::Sparkle, 40, Motion::Spin},
    {"이팩트\\sakura01", Kind::Spark, kRose, Glyph::Flower, 36, Motion::Flutter},
};

// The two rows differ in kind as well as number.
const EffectSounds kSounds{
    {"effect\\T_회오리차기.wav", SoundKind::Swish, -4},
    {"effect\\T_전기.wav", SoundKind::Boom, 7},
};

} // namespace
} // namespace sample
