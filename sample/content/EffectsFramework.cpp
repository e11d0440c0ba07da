// The animations of the map effects that play a str file; the potions and fruit are with the other animations.
#include "sample/kit/EffectAssets.h"

namespace sample {
namespace {

using namespace ink;

// Describes the animations in one constant table, where each row pairs a name with the show to
// play, a tint and, where wanted, a glyph and a closing number. The names have no extension and
// may include a folder of their own, as in RL_C_MAKER\deffender. Rows of one family vary a single
// field: the four 술식전개 rows share the Circle show, the Scroll glyph and the 60, and only their
// tints differ. Fields are filled by position, so a row may stop early, as setsudan does after its
// tint, but cannot skip one in the middle.
const EffectAnimations kAnimations{
    {"술식전개3", Show::Circle, kViolet, Glyph::Scroll, 60},
    {"술식전개4", Show::Circle, kSky, Glyph::Scroll, 60},
    {"술식전개2", Show::Circle, kGold, Glyph::Scroll, 60},
    {"술식전개5", Show::Circle, kGreen, Glyph::Scroll, 60},
    {"jyumonjikiri", Show::Slash, kRed},
    {"setsudan", Show::Slash, kSky},
    {"red_cross", Show::Emblem, kRed, Glyph::Cross, 60},
    {"ez_cure", Show::Rise, kGreen, Glyph::Plus},
    {"허무의그림자", Show::Cloud, kViolet, Glyph::Skull},
    {"술식해방", Show::Burst, kGold, Glyph::Scroll},
    {"불길한붉은달빛", Show::Fall, kRed, Glyph::Moon},
    {"초승달2", Show::Emblem, kGold, Glyph::Moon},
    {"흐린달빛환상2", Show::Swirl, kSky, Glyph::Moon},
    {"moonstar", Show::Swirl, kGold, Glyph::Moon, 60},
    {"strangelights", Show::Swirl, kGreen, Glyph::Sparkle, 60},
    {"superstar", Show::Swirl, kGold, Glyph::Star, 60},
    {"RL_C_MAKER\\deffender", Show::Emblem, kStone, Glyph::Shield},
    {"RL_HAMER_GOD\\hogg2", Show::Bolt, kGold, Glyph::Hammer},
    {"RL_MESS_SPIRAL\\S5", Show::Swirl, kOrange},
    {"RL_FIRE_RAIN\\fire_rain", Show::Fall, kOrange, Glyph::Flame},
    {"RL_BANISHING_BUSTER\\vanishing1", Show::Burst, kViolet},
    {"RL_SLUGSHOT\\slug", Show::Burst, kSand, Glyph::Gun},
    {"RL_D_TAIL\\DTDT", Show::Burst, kRed, Glyph::Target},
    {"RL_EXPLOSION\\boom", Show::Burst, kOrange, Glyph::Flame},
    {"RL_C_MAKER\\cm", Show::Swirl, kStone, Glyph::Gear, 60},
    {"RL_QUICK_DRAW\\qd2", Show::Slash, kGold, Glyph::Gun},
    {"RL_P_ALTER\\platinum", Show::Circle, kWhite, Glyph::Cross},
    {"RL_STORM\\S_STORM", Show::Swirl, kSky, Glyph::Wind},
    {"EFST_DECORATION_OF_MUSIC\\note_1", Show::Rise, kViolet, Glyph::Note, 60},
};

} // namespace
} // namespace sample
