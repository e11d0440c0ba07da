// What the falling leaves, ghosts, bats, angels and feathers look like.
#include "sample/kit/EffectAssets.h"

namespace sample {
namespace {

using namespace ink;

// A table of ten sprite rows gives the look of the drifting figures, and no other code is needed
// for them here. A body and its wings are separate rows that belong together: the wings flutter
// while the body rises, and both carry the same last number, 40 or 30.
const EffectSprites kSprites{
    {"이팩트\\단풍", Kind::Spark, kOrange, Glyph::Leaf, 30, Motion::Flutter},
    {"이팩트\\유령", Kind::Smoke, kWhite.Lighter(0.2f), Glyph::Skull, 40, Motion::Pulse, 10},
    {"이팩트\\박쥐", Kind::Smoke, kViolet, Glyph::Wing, 30, Motion::Flutter, 10},
    {"이팩트\\천사", Kind::Glow, kGold, Glyph::Person, 70, Motion::Rise, 40},
    {"이팩트\\천사날개", Kind::Glow, kWhite, Glyph::Wing, 70, Motion::Flutter, 40},
    {"이팩트\\깃털1", Kind::Spark, kWhite, Glyph::Feather, 20, Motion::Drop},
    {"이팩트\\깃털2", Kind::Spark, kSky.Lighter(0.6f), Glyph::Feather, 18, Motion::Drop},
    {"이팩트\\깃털3", Kind::Spark, kGold.Lighter(0.6f), Glyph::Feather, 16, Motion::Drop},
    {"이팩트\\한복천사", Kind::Glow, kRose, Glyph::Person, 70, Motion::Rise, 30},
    {"이팩트\\한복천사(날개)", Kind::Glow, kWhite, Glyph::Wing, 80, Motion::Flutter, 30},
};

} // namespace
} // namespace sample
