// What the particle fountains, floors, rings, traps, clouds, auras, markers, petals, chains, thrown items and orbs
// of the map effects show.
#include "sample/kit/EffectAssets.h"

namespace sample {
namespace {

using namespace ink;

const EffectTextures kTextures{
    // fountains
    {"smoke2.bmp", Kind::Smoke, kSteel.Alpha(0.04f)}, // dozens of large ones are added over each other
    {"effect\\shockwave_a.bmp", Kind::Ring, kSky},
    {"effect\\shockwave_b.bmp", Kind::Ring, kSky},
    {"effect\\shockwave_c.bmp", Kind::Ring, kSky},
    {"effect\\shockwave_d.bmp", Kind::Ring, kSky},
    {"effect\\shockwave_e.bmp", Kind::Ring, kSky},
    {"effect\\plazma_a.bmp", Kind::Glow, kViolet},
    {"effect\\plazma_b.bmp", Kind::Glow, kViolet},
    {"effect\\plazma_c.bmp", Kind::Glow, kViolet},
    // floors, rings and traps
    {"effect\\hero_001.tga", Kind::MagicCircle, kGold},
    {"effect\\hero_002.tga", Kind::MagicCircle, kRed},
    {"effect\\hero_003.tga", Kind::MagicCircle, kViolet},
    {"effect\\hero_005.tga", Kind::Sigil, kSteel, Glyph::Ring},
    {"effect\\hero_011.tga", Kind::MagicCircle, kSky},
    {"effect\\hero_021.tga", Kind::MagicCircle, kRose},
    {"effect\\hero_031.tga", Kind::MagicCircle, kOrange},
    {"effect\\cloud11.tga", Kind::Smoke, kRose},
    {"effect\\ra_unlimit.tga", Kind::MagicCircle, kGreen},
    {"effect\\1-{1..10}.tga", Kind::Sigil, kViolet, Glyph::Paw},
    {"effect\\2-{1..10}.tga", Kind::Sigil, kRed, Glyph::Paw},
    // auras
    {"effect\\W_bubble{01..27}.tga", Kind::Glow, kSky},
    {"effect\\cir0002.tga", Kind::Ring, kGold},
    {"effect\\emp shock.tga", Kind::Ring, kSky},
    // markers, petals and the healing column
    {"torch_violet08.bmp", Kind::Icon, kViolet, Glyph::Flame},
    {"effect\\makibishi.bmp", Kind::Icon, kStone, Glyph::Star},
    {"effect\\SquareRange.tga", Kind::Frame, kWhite},
    {"effect\\cherry_circle.bmp", Kind::Glow, kRose},
    // thrown items and orbs
    {"유저인터페이스\\item\\빈병.bmp", Kind::Icon, kGreen, Glyph::Potion},
    {"유저인터페이스\\item\\빈포션병.bmp", Kind::Icon, kWhite, Glyph::Potion},
    {"유저인터페이스\\item\\돌.bmp", Kind::Icon, kStone, Glyph::Ore},
    {"유저인터페이스\\item\\화염병.bmp", Kind::Icon, kOrange, Glyph::Flame},
    {"유저인터페이스\\item\\버서크포션.bmp", Kind::Icon, kRed, Glyph::Potion},
    {"유저인터페이스\\item\\베넘나이프.bmp", Kind::Icon, kGreen, Glyph::Dagger},
    {"유저인터페이스\\item\\수리검.bmp", Kind::Icon, kSteel, Glyph::Star},
    {"유저인터페이스\\item\\쿠나이_독.bmp", Kind::Icon, kGreen, Glyph::Dagger},
    {"유저인터페이스\\item\\풍마_열화.bmp", Kind::Icon, kOrange, Glyph::Star},
    {"유저인터페이스\\item\\폭탄버섯포자.bmp", Kind::Icon, kRose, Glyph::Leaf},
    {"유저인터페이스\\item\\염산병.bmp", Kind::Icon, kGreen, Glyph::Drop},
    {"유저인터페이스\\item\\쿠나이_화.bmp", Kind::Icon, kRed, Glyph::Dagger},
    {"effect\\coin_a.bmp", Kind::Icon, kGold, Glyph::Coin}, // drawn over what lies behind, not added
    {"effect\\WaterOrb.bmp", Kind::Orb, kBlue},
    {"effect\\StoneOrb.bmp", Kind::Orb, kStone},
    {"effect\\FireOrb.bmp", Kind::Orb, kOrange},
    {"effect\\LightningOrb.bmp", Kind::Orb, kGold},
    {"effect\\fog1.tga", Kind::Smoke, kSteel},
};

} // namespace
} // namespace sample
