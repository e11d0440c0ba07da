// Each glyph is a few paths on a grid of 24 by 24, drawn from the back to the front.
#include "sample/kit/Glyphs.h"

#include <algorithm>
#include <iterator>

namespace sample {
namespace {

using namespace ink;

// The side of the square in which all paths are written, with its middle at 12, 12. Pen widths use
// the same unit, so whoever draws a layer has to scale both the path and the pen by size / kGrid.
constexpr float kGrid = 24;
// DrawGlyph swaps it for the caller's tint or, failing that, for the design's own. Layers with any
// other ink keep their colour whatever tint is asked for.
constexpr Ink kTinted; // stands for the glyph's tint
constexpr Ink kDetail = Hex(0x2A1E2E, 0.72f);
// Slightly transparent, so that a highlight takes on some of the colour it lies on.
constexpr Ink kGleam = kWhite.Alpha(0.8f);

// One step of a drawing. The four functions below make the combinations of pen and rim that the
// table uses, so that a row says what a part is rather than how it is painted.
struct Layer {
    Ink ink;
    std::string_view path;
    float pen = 0; // 0 fills the path
    // Marks the parts that make up the silhouette. DrawGlyph gives them a dark outline;
    // DrawFlatGlyph paints them in the main ink and all others in the contrasting one.
    bool rimmed = false;
};

// A filled area with a rim, for the solid parts of a glyph.
constexpr Layer Body(Ink ink, std::string_view path)
{
    return {ink, path, 0, true};
}

// A line with a rim, for handles, bars and strokes. The pen is the width of the line itself; the
// rim is added outside it.
constexpr Layer Rod(Ink ink, float pen, std::string_view path)
{
    return {ink, path, pen, true};
}

// A filled area without a rim, meant to lie on a body drawn before it, such as the window of a
// lock or a gleam on a gem.
constexpr Layer Patch(Ink ink, std::string_view path)
{
    return {ink, path, 0, false};
}

// A thin line without a rim, for creases and seams. Its 0.9 grid units become 1.8 on the canvas
// when a glyph is drawn at size 48.
constexpr Layer Mark(Ink ink, std::string_view path)
{
    return {ink, path, 0.9f, false};
}

// One row of the table. Both drawing functions go through all four layers, so a design with fewer
// relies on the default layer, with its empty path, covering nothing. A fifth layer does not
// compile until the array grows.
struct Design {
    Glyph glyph;
    // The colour of the kTinted layers when the caller gives none; OwnTint hands it out.
    Ink tint;
    // Later layers cover earlier ones along with their rims, so the order decides what seems to be
    // in front: the blade of the sword comes first and its guard last.
    Layer layers[4];
};

// Looked up by the value of the glyph, so rows must stand in the order of the enum. In the paths
// M, L, Q, C and Z work as in SVG, and further points after a letter repeat it. O takes a centre
// and two radii; B takes a corner, a width, a height and a corner radius. The bars of Pause, B5 4
// 5 16 1 and B14 4 5 16 1, thus reach from 5 to 10 and from 14 to 19, evenly about the middle at
// 12. None has no layers, but its row is needed to keep the others in place.
constexpr Design kDesigns[] = {
    {Glyph::None, kTeal, {}},
    {Glyph::Up, kTeal, {Body(kTinted, "M12 5 L21 18 3 18 Z")}},
    {Glyph::Down, kTeal, {Body(kTinted, "M3 6 L21 6 12 19 Z")}},
    {Glyph::Left, kTeal, {Body(kTinted, "M5 12 L18 3 18 21 Z")}},
    {Glyph::Right, kTeal, {Body(kTinted, "M6 3 L19 12 6 21 Z")}},
    {Glyph::Close, kTeal, {Rod(kTinted, 3.6f, "M6 6 L18 18 M18 6 L6 18")}},
    {Glyph::Plus, kTeal, {Rod(kTinted, 4, "M12 4 L12 20 M4 12 L20 12")}},
    {Glyph::Minus, kTeal, {Rod(kTinted, 4, "M5 12 L19 12")}},
    {Glyph::Check, kGreen, {Rod(kTinted, 3.6f, "M4 13 L10 19 20 6")}},
    {Glyph::Dot, kTeal, {Body(kTinted, "O12 12 6 6")}},
    {Glyph::Diamond, kTeal, {Body(kTinted, "M12 3 L21 12 12 21 3 12 Z")}},
    {Glyph::Stop, kTeal, {Body(kTinted, "B5 5 14 14 1.5")}},
    {Glyph::Pause, kTeal, {Body(kTinted, "B5 4 5 16 1 B14 4 5 16 1")}},
    {Glyph::Forward, kTeal, {Body(kTinted, "M2 5 L12 12 2 19 Z M12 5 L22 12 12 19 Z")}},
    {Glyph::Rewind, kTeal, {Body(kTinted, "M12 5 L12 19 2 12 Z M22 5 L22 19 12 12 Z")}},
    {Glyph::Menu, kTeal, {Rod(kTinted, 2.8f, "M4 6 L20 6 M4 12 L20 12 M4 18 L20 18")}},
    {Glyph::Grip, kTeal, {Rod(kTinted, 2.2f, "M21 7 L7 21 M21 13 L13 21 M21 19 L19 21")}},
    {Glyph::Search, kTeal, {Rod(kTinted, 2.6f, "O10 10 6 6"), Rod(kTinted, 3.6f, "M15 15 L20.5 20.5")}},
    {Glyph::Refresh,
     kTeal,
     {Rod(kTinted, 2.8f, "M18.5 15.5 C16 21.5 6 21 4.7 13 C4 6 12 2 17 7"), Body(kTinted, "M21 3.5 L21 11.5 13 11 Z")}},
    {Glyph::Question,
     kGold,
     {Rod(kTinted, 3.2f, "M7.5 8 C7.5 2 16.5 2 16.5 8 C16.5 11.5 12 11 12 15"), Body(kTinted, "O12 20.3 2 2")}},
    {Glyph::Exclaim, kGold, {Body(kTinted, "M9.3 2.5 L14.7 2.5 13.5 15 10.5 15 Z O12 20 2.2 2.2")}},
    {Glyph::Ban, kRed, {Rod(kTinted, 3, "O12 12 8.5 8.5 M6.3 6.3 L17.7 17.7")}},
    {Glyph::Target,
     kTeal,
     {Rod(kTinted, 2, "O12 12 7 7 M12 2 L12 7 M12 17 L12 22 M2 12 L7 12 M17 12 L22 12"),
      Body(kTinted, "O12 12 1.8 1.8")}},
    {Glyph::Pointer, kTeal, {Body(kTinted, "M12 2 L20 21 12 16.5 4 21 Z")}},
    {Glyph::Rise, kGreen, {Body(kTinted, "M12 2 L21 12 15.5 12 15.5 21 8.5 21 8.5 12 3 12 Z")}},
    {Glyph::Fall, kRed, {Body(kTinted, "M8.5 3 L15.5 3 15.5 12 21 12 12 22 3 12 8.5 12 Z")}},
    {Glyph::Note,
     kViolet,
     {Rod(kTinted, 2.2f, "M9.5 18 L9.5 5.5 19 3.5 19 16"), Body(kTinted, "O6.8 18.3 3.4 2.8 O16.3 16.3 3.4 2.8")}},
    {Glyph::Gear,
     kSteel,
     {Rod(kTinted, 4, "M12 3.5 L12 20.5 M3.5 12 L20.5 12 M6 6 L18 18 M18 6 L6 18"), Body(kTinted, "O12 12 6.8 6.8"),
      Patch(kDetail, "O12 12 2.8 2.8")}},
    {Glyph::Lock,
     kGold,
     {Rod(kSteel, 2.4f, "M7.5 11 L7.5 8 C7.5 2 16.5 2 16.5 8 L16.5 11"), Body(kTinted, "B4.5 10.5 15 11 2"),
      Patch(kDetail, "O12 15 1.7 1.7 B11.2 15 1.6 4 0")}},
    {Glyph::Key, kGold, {Rod(kTinted, 2.6f, "O7.5 7.5 4 4 M10.5 10.5 L20 20 M16 16 L13.5 18.5 M19 19 L16.8 21.2")}},
    {Glyph::Speech,
     kPaper,
     {Body(kTinted, "M6 4 L18 4 Q22 4 22 8 L22 13 Q22 17 18 17 L11 17 5.5 21.5 6.5 17 Q2 17 2 13 L2 8 Q2 4 6 4 Z"),
      Patch(kDetail, "O7.5 10.5 1.4 1.4 O12 10.5 1.4 1.4 O16.5 10.5 1.4 1.4")}},
    {Glyph::Letter,
     kRed,
     {Body(kPaper, "B2.5 5.5 19 13 1.5"), Mark(kDetail, "M3.5 6.5 L12 13.5 20.5 6.5"),
      Body(kTinted, "O12 13.5 2.2 2.2")}},
    {Glyph::Book,
     kRed,
     {Body(kPaper, "B6 5 14 16.5 1.5"), Body(kTinted, "B4 2.5 15 16 1.5"),
      Patch(kGold, "M12.5 6 L15.5 10.3 12.5 14.6 9.5 10.3 Z"), Mark(kDetail, "M7 3 L7 18")}},
    {Glyph::Scroll,
     kWood,
     {Body(kPaper, "B6 4 12 16 0"), Body(kTinted, "B3.5 2.5 17 3.6 1.8 B3.5 18 17 3.6 1.8"),
      Mark(kDetail, "M8.5 9.5 L15.5 9.5 M8.5 12.2 L15.5 12.2 M8.5 15 L13 15")}},
    {Glyph::Map,
     kRed,
     {Body(kPaper, "M2.5 6 L9 4 15 6.5 21.5 4 21.5 18 15 20.5 9 18 2.5 20 Z"),
      Mark(kDetail, "M9 4.5 L9 17.5 M15 7 L15 20"), Rod(kTinted, 1.6f, "M5.5 15.5 Q9 9 12 12.5 Q15 15 18.5 8.5")}},
    {Glyph::Card,
     kBlue,
     {Body(kPaper, "B5 2.5 14 19 2"), Body(kTinted, "B7.5 5 9 11 1"),
      Patch(kGleam, "M12 7 L14.5 10.5 12 14 9.5 10.5 Z")}},
    {Glyph::Pin,
     kRed,
     {Body(kTinted, "M12 22 C9 17 5 13.5 5 9 C5 0.5 19 0.5 19 9 C19 13.5 15 17 12 22 Z"),
      Patch(kGleam, "O12 9 2.8 2.8")}},
    {Glyph::Flag,
     kRed,
     {Rod(kWood, 2, "M5.5 3 L5.5 21.5"),
      Body(kTinted, "M6.5 4 Q10 2.5 13.5 4.5 Q17 6 21 4.5 L21 13 Q17 14.5 13.5 13 Q10 11 6.5 12.5 Z")}},
    {Glyph::House,
     kRed,
     {Body(kPaper, "B5 11 14 10 0"), Body(kTinted, "M12 2.5 L22.5 12 1.5 12 Z"), Patch(kWood, "B10 14.5 4 6.5 1")}},
    {Glyph::Tower,
     kStone,
     {Body(kTinted,
           "M5 3 L8 3 8 5.5 10.5 5.5 10.5 3 13.5 3 13.5 5.5 16 5.5 16 3 19 3 19 9 17 10.5 18 21 6 21 7 10.5 5 9 Z"),
      Patch(kDetail, "M9.7 21 L9.7 16 Q12 12.5 14.3 16 L14.3 21 Z")}},
    {Glyph::Cart,
     kSand,
     {Body(kTinted, "M4 6 L21.5 6 19 15 6.5 15 Z"), Rod(kWood, 1.6f, "M2 3.5 L4.5 6"), Body(kWood, "O12.5 17 4.4 4.4"),
      Patch(kGold, "O12.5 17 1.5 1.5")}},
    {Glyph::Bag,
     kWood,
     {Body(kTinted, "M9 8 L7.5 3 16.5 3 15 8 C23 13 22.5 21.5 12 21.5 C1.5 21.5 1 13 9 8 Z"),
      Rod(kGold, 1.6f, "M8.5 8 L15.5 8")}},
    {Glyph::Chest,
     kWood,
     {Body(kTinted, "M3 20 L3 10 Q3 4.5 8 4.5 L16 4.5 Q21 4.5 21 10 L21 20 Z"),
      Rod(kGold, 1.4f, "M3.5 11.5 L20.5 11.5"), Body(kGold, "B10 9.5 4 5.5 1")}},
    {Glyph::Coin,
     kGold,
     {Body(kTinted, "O12 12 9 9"), Mark(kDetail, "O12 12 6.3 6.3"), Patch(kGleam, "M12 8 L14.8 12 12 16 9.2 12 Z")}},
    {Glyph::Gem,
     kSky,
     {Body(kTinted, "M7 4.5 L17 4.5 22 10 12 21 2 10 Z"), Patch(kGleam, "M7.5 5.2 L12 5.2 8.5 10 3.2 10 Z"),
      Mark(kDetail, "M2.5 10 L21.5 10 M8.5 10 L12 20 15.5 10 12 5 8.5 10")}},
    {Glyph::Ore,
     kStone,
     {Body(kTinted, "M3 16 L6 7 13 4 20 9 21.5 17 14 20.5 6.5 20 Z"),
      Patch(kGleam, "M6.8 7.7 L12.8 5 13 10.5 7.5 12.5 Z"), Mark(kDetail, "M13 11 L20 16.5 M13 11 L7.5 13 6.8 19")}},
    {Glyph::Ring, kRed, {Rod(kGold, 2.8f, "O12 15 6 6"), Body(kTinted, "M9 2.5 L15 2.5 17 5.5 12 10.5 7 5.5 Z")}},
    {Glyph::Amulet,
     kViolet,
     {Rod(kGold, 1.3f, "M5 3 Q5 11 12 13 Q19 11 19 3"), Body(kTinted, "M12 11 L17 16 12 22 7 16 Z"),
      Patch(kGleam, "O11 15 1.2 1.2")}},
    {Glyph::Crown,
     kGold,
     {Body(kTinted, "M2.5 7 L8 12 12 4 16 12 21.5 7 19 19.5 5 19.5 Z"), Patch(kRed, "O12 15.5 1.9 1.9")}},
    {Glyph::Potion,
     kRed,
     {Body(kSteel, "M9.5 5 L14.5 5 14.5 9 C22 12 20.5 21.5 12 21.5 C3.5 21.5 2 12 9.5 9 Z"),
      Patch(kTinted, "M6.4 13 L17.6 13 C19 17.5 16.5 20.6 12 20.6 C7.5 20.6 5 17.5 6.4 13 Z"),
      Body(kWood, "B9 2 6 3.5 1"), Patch(kGleam, "O9 15.5 1.2 1.7")}},
    {Glyph::Apple,
     kRed,
     {Rod(kWood, 1.5f, "M12 8 Q12 4.5 13.5 2.8"),
      Body(kTinted, "M12 7.5 C19 3.5 23 11 19 18 Q16 22.5 12 20.5 Q8 22.5 5 18 C1 11 5 3.5 12 7.5 Z"),
      Patch(kGleam, "O8 11 1.3 2")}},
    {Glyph::Meat,
     kOrange,
     {Rod(kPaper, 2.8f, "M12 12 L19 19"), Body(kPaper, "O20.3 17.8 1.7 1.7 O17.8 20.3 1.7 1.7"),
      Body(kTinted, "M4.5 4.5 C10 -0.5 18 7 15.5 15.5 C7 18 -0.5 10 4.5 4.5 Z")}},
    {Glyph::Egg,
     kGreen,
     {Body(kPaper, "M12 2.5 C18 2.5 24 21.5 12 21.5 C0 21.5 6 2.5 12 2.5 Z"),
      Patch(kTinted, "O9.5 14 2.2 2.2 O14 8.5 1.6 1.6 O15 16.8 1.7 1.7")}},
    {Glyph::Leaf,
     kGreen,
     {Body(kTinted, "M20.5 3 C22 14 16 21 6.5 17.5 C2.5 9 9 3 20.5 3 Z"), Mark(kDetail, "M3.5 21 Q9 13 16.5 7.5")}},
    {Glyph::Flower,
     kRose,
     {Body(kTinted, "O12 6 3.7 3.7 O17.7 10.2 3.7 3.7 O15.6 17 3.7 3.7 O8.4 17 3.7 3.7 O6.3 10.2 3.7 3.7"),
      Body(kGold, "O12 12 2.8 2.8")}},
    {Glyph::Tree,
     kPine,
     {Body(kWood, "B10.3 15 3.4 6.5 0"), Body(kTinted, "M12 2 L18 9.5 15.5 9.5 20.5 17 3.5 17 8.5 9.5 6 9.5 Z")}},
    {Glyph::Feather,
     kPaper,
     {Body(kTinted, "M21 2.5 C21 12 15 18.5 7 17.5 C6 9 13 3 21 2.5 Z"),
      Mark(kDetail, "M3 21.5 L16 8 M10 14.3 L14.5 15 M13 11.2 L17.5 11.7")}},
    {Glyph::Wing,
     kPaper,
     {Body(kTinted, "M21.5 3 Q22 8 18 10.5 L20 11 Q19 14.5 14.5 15 L16 16.3 Q12 20.5 6 19 C-1 15 3 7 21.5 3 Z"),
      Mark(kDetail, "M7 15 Q9 11 16 8")}},
    {Glyph::Sword,
     kGold,
     {Body(kSteel, "M21.5 2.5 L20.5 7.5 10.5 16.5 7.5 13.5 16.5 3.5 Z"), Rod(kWood, 2.6f, "M8 16 L3.8 20.2"),
      Rod(kTinted, 2.4f, "M5.3 12.3 L11.7 18.7")}},
    {Glyph::Dagger,
     kWood,
     {Body(kSteel, "M19.5 4.5 Q19 11 12.5 15 L9 11.5 Q13 5 19.5 4.5 Z"), Rod(kTinted, 2.8f, "M10 14 L5 19"),
      Rod(kGold, 2, "M7.5 11.5 L12.5 16.5")}},
    {Glyph::Spear,
     kRed,
     {Rod(kWood, 1.8f, "M3 21 L15 9"), Body(kSteel, "M22 2 L19 10 15 9 14 5 Z"), Rod(kTinted, 2, "M12 9 L15 12")}},
    {Glyph::Axe,
     kSteel,
     {Rod(kWood, 2.2f, "M4 21 L17 5"), Body(kTinted, "M11.5 4 L15.5 7 22 9.5 Q21 16 14.5 17 L13.5 10.5 9.5 7 Z")}},
    {Glyph::Hammer, kSteel, {Rod(kWood, 2.4f, "M4 20.5 L14 10"), Body(kTinted, "M13 2 L22 11 17.5 15.5 8.5 6.5 Z")}},
    {Glyph::Staff,
     kViolet,
     {Rod(kWood, 2.2f, "M3.5 21 L15 9"), Body(kTinted, "O17 7 4.4 4.4"), Patch(kGleam, "O15.7 5.7 1.3 1.3")}},
    {Glyph::Bow, kWood, {Rod(kPaper, 0.7f, "M5 3 L21 19"), Rod(kTinted, 2.4f, "M5 3 C16 1 23 8 21 19")}},
    {Glyph::Arrow,
     kRed,
     {Rod(kWood, 1.6f, "M4 20 L17 7"), Body(kSteel, "M21.5 2.5 L19 10 14 5 Z"),
      Body(kTinted, "M3 16.5 L7.5 16.5 7.5 21 5 22 2 19 Z")}},
    {Glyph::Gun,
     kSteel,
     {Body(kWood, "M4 11 L10 11 8.5 20 3 20 Z"), Body(kTinted, "B3.5 6 18.5 5 1.2"),
      Rod(kSteel, 1.2f, "M10 15 Q14 15 13.5 11.5")}},
    {Glyph::Shield,
     kBlue,
     {Body(kSteel, "M12 2 Q16 4.5 20.5 4.5 C21 14 18 19 12 22 C6 19 3 14 3.5 4.5 Q8 4.5 12 2 Z"),
      Patch(kTinted, "M12 4.6 Q15 6.3 18.3 6.6 C18.3 13 16.5 17 12 19.6 C7.5 17 5.7 13 5.7 6.6 Q9 6.3 12 4.6 Z")}},
    {Glyph::Helmet,
     kSteel,
     {Body(kTinted, "M4 20.5 L4 12 C4 0.5 20 0.5 20 12 L20 20.5 15 20.5 12 18 9 20.5 Z"),
      Patch(kDetail, "M6.5 11 L17.5 11 17.5 13.6 13.2 13.6 13.2 17.5 10.8 17.5 10.8 13.6 6.5 13.6 Z")}},
    {Glyph::Hat,
     kViolet,
     {Body(kTinted, "O12 17.5 10 3.5"), Body(kTinted, "M6.5 16.5 Q9 6 15.5 2.5 Q15 9 17.5 16.5 Q12 19 6.5 16.5 Z"),
      Rod(kGold, 1.4f, "M7.5 15 Q12 17 16.5 15")}},
    {Glyph::Armour,
     kBlue,
     {Body(kTinted, "M8 3.5 Q12 7.5 16 3.5 L22 7 19.5 12 17 11 17.5 21 6.5 21 7 11 4.5 12 2 7 Z"),
      Rod(kGold, 1.6f, "M7.5 16 L16.5 16")}},
    {Glyph::Cloak,
     kPine,
     {Body(kTinted, "M9 3 L15 3 Q19 10 21 20 Q12 22.5 3 20 Q5 10 9 3 Z"),
      Mark(kDetail, "M12 7 L9.5 20.5 M12 7 L14.5 20.5"), Body(kGold, "O12 6 1.6 1.6")}},
    {Glyph::Boot,
     kWood,
     {Body(kTinted, "M6 4 L14 4 14 13 Q21 14 21 20 L5.5 20 Z"), Body(kPaper, "B5 2.5 10 3.6 1"),
      Patch(kDetail, "B5.5 18.6 15.5 1.8 0")}},
    {Glyph::Hand,
     kSkin,
     {Body(kTinted, "B6 10.5 13 11 4.5 B6 4.5 3 10 1.5 B9.4 2.5 3 11 1.5 B12.8 3.3 3 11 1.5 B16.1 6 2.9 9 1.45 M2 13 "
                    "L4 11.5 9 15.5 8 20 Z")}},
    {Glyph::Fist,
     kSkin,
     {Body(kTinted, "B4 8 16 12 4 B4 5 4 8 2 B8 4 4 8 2 B12 4 4 8 2 B16 5 4 8 2"),
      Mark(kDetail, "M8 6.5 L8 11 M12 6 L12 11 M16 6.5 L16 11 M5 13.5 L12.5 13.5 Q14 16 11 17")}},
    {Glyph::Person, kBlue, {Body(kTinted, "M3.5 21.5 C3.5 10 20.5 10 20.5 21.5 Z"), Body(kSkin, "O12 7.5 4.8 4.8")}},
    {Glyph::People,
     kGreen,
     {Body(kSteel, "M11 19 C11 9.5 22.5 9.5 22.5 19 Z"), Body(kSkin, "O16.7 7.5 3.5 3.5"),
      Body(kTinted, "M1.5 21.5 C1.5 11 16 11 16 21.5 Z"), Body(kSkin, "O8.7 9 4.1 4.1")}},
    {Glyph::Smile,
     kGold,
     {Body(kTinted, "O12 12 9.3 9.3"),
      Patch(kDetail, "O8.7 9.7 1.3 1.8 O15.3 9.7 1.3 1.8 M7 14 L17 14 C15.5 19.5 8.5 19.5 7 14 Z")}},
    {Glyph::Eye,
     kBlue,
     {Body(kPaper, "M1.5 12 Q12 0 22.5 12 Q12 24 1.5 12 Z"), Body(kTinted, "O12 12 4 4"),
      Patch(kDetail, "O12 12 1.9 1.9")}},
    {Glyph::Paw,
     kWood,
     {Body(kTinted, "O4.8 11 2.2 2.8 O9.2 5.8 2.3 3 O14.8 5.8 2.3 3 O19.2 11 2.2 2.8 M12 11.5 C16 11.5 22 21.5 15 21 "
                    "Q12 20 9 21 C2 21.5 8 11.5 12 11.5 Z")}},
    {Glyph::Skull,
     kPaper,
     {Body(kTinted, "O12 10.3 8.5 8 B7.5 14 9 7.5 1.5"),
      Patch(kDetail, "O8.5 11 2.3 2.5 O15.5 11 2.3 2.5 M12 13.8 L13.3 16.3 10.7 16.3 Z"),
      Mark(kDetail, "M10.5 18.5 L10.5 21 M13.5 18.5 L13.5 21")}},
    {Glyph::Heart,
     kRed,
     {Body(kTinted, "M12 7 C15 0 24 3.5 21.3 11 Q19.5 16 12 21 Q4.5 16 2.7 11 C0 3.5 9 0 12 7 Z"),
      Patch(kGleam, "O7 8 1.6 1.3")}},
    {Glyph::Cross,
     kGreen,
     {Body(kTinted,
           "M9.3 3 L14.7 3 14.7 9.3 21 9.3 21 14.7 14.7 14.7 14.7 21 9.3 21 9.3 14.7 3 14.7 3 9.3 9.3 9.3 Z")}},
    {Glyph::Star,
     kGold,
     {Body(kTinted, "M12 2 L15 8.8 22.2 9.5 16.8 14.4 18.3 21.5 12 17.8 5.7 21.5 7.2 14.4 1.8 9.5 9 8.8 Z")}},
    {Glyph::Sparkle,
     kGold,
     {Body(kTinted, "M12 1.5 Q13.3 10.7 22.5 12 Q13.3 13.3 12 22.5 Q10.7 13.3 1.5 12 Q10.7 10.7 12 1.5 Z")}},
    {Glyph::Sun,
     kGold,
     {Rod(kTinted, 1.8f, "M12 2.3 L12 21.7 M2.3 12 L21.7 12 M5.2 5.2 L18.8 18.8 M18.8 5.2 L5.2 18.8"),
      Body(kTinted, "O12 12 5.6 5.6")}},
    {Glyph::Moon, kGold, {Body(kTinted, "M13 2.5 C6 9 12 19 21 15.5 C16 26 1.5 21 3 10.5 Q4.5 3.5 13 2.5 Z")}},
    {Glyph::Cloud, kPaper, {Body(kTinted, "O7 14.5 5 4.5 O12 10.5 5.5 5.5 O17.3 14.5 4.7 4.5 B7 13 10 6 0")}},
    {Glyph::Flame,
     kOrange,
     {Body(kTinted, "M12.5 1.5 C13 7 20 9.5 19.5 15.5 C19 24 5 24 4.5 15.5 Q4.5 11.5 7.5 8 L9 11 Q8.5 5 12.5 1.5 Z"),
      Patch(kGold, "M12 11.5 C18 17 15 20.8 12 20.8 C9 20.8 6.5 17 12 11.5 Z")}},
    {Glyph::Drop,
     kSky,
     {Body(kTinted, "M12 2 C15 8 19 11 19 15 C19 24 5 24 5 15 C5 11 9 8 12 2 Z"), Patch(kGleam, "O9 15.5 1.3 2.2")}},
    {Glyph::Bolt, kGold, {Body(kTinted, "M15.5 1.5 L13.5 9.5 19.5 9.5 8.5 22.5 10.7 13.5 4.5 13.5 Z")}},
    {Glyph::Snow,
     kSky,
     {Rod(kTinted, 1.9f,
          "M12 2.5 L12 21.5 M3.8 7.2 L20.2 16.8 M20.2 7.2 L3.8 16.8 M9 4 L12 6.8 15 4 M9 20 L12 17.2 15 20")}},
    {Glyph::Wind,
     kSeaGlass,
     {Rod(kTinted, 2,
          "M3 9 L13 9 C18 9 17 2.5 12.5 4.5 M3 13 L18 13 C23 13 22 19.5 17.5 17.5 M5 17 L10 17 C13.5 17 13 21.5 10 "
          "20.7")}},
    {Glyph::Swirl,
     kViolet,
     {Rod(kTinted, 2.2f,
          "M12 12 C15 11 15.5 16 11.5 16.3 C6 16.5 6 8 12 7.5 C21 7.5 21.5 20.5 11.5 20.7 C0 20.5 0.5 3.5 12.5 3.2")}},
    {Glyph::Hourglass,
     kGold,
     {Body(kSteel, "M6.5 4 L17.5 4 Q17.5 9 13 12 Q17.5 15 17.5 20 L6.5 20 Q6.5 15 11 12 Q6.5 9 6.5 4 Z"),
      Patch(kTinted, "M9 8 L15 8 12 11.5 Z M12 15 L16.5 19.5 7.5 19.5 Z"),
      Rod(kWood, 2, "M5 3.3 L19 3.3 M5 20.7 L19 20.7")}},
};

// Runs at compile time and guards the lookups by kDesigns[size_t(glyph)] in the functions below,
// which do not compare the glyph of the row they get.
constexpr bool InOrderOfGlyphs()
{
    // Finds rows that are swapped, doubled or left out in the middle. Without the row of Up, for
    // instance, Down would stand at 1, where Glyph(1) is Up.
    for (size_t i = 0; i < std::size(kDesigns); ++i)
        if (kDesigns[i].glyph != Glyph(i))
            return false;
    // The loop can't notice rows missing at the end, as it stops with the table; comparing the
    // length with Count does. For this Count has to remain the last enumerator.
    return std::size(kDesigns) == size_t(Glyph::Count);
}
// A glyph added to the enum without its row, or in another place than its row, stops the build
// here instead of showing up as a wrong picture.
static_assert(InOrderOfGlyphs());

// Brings a path from the grid to the canvas. The middle of the grid goes to the origin first,
// because scaling and turning work about the origin; only then does the shape move to its centre.
// At size 48 around 100, 100, the point 12, 5 becomes 0, -7, then 0, -14 and finally 100, 86. With
// the last move any earlier, the glyph would swing away from its centre. Only the outline is
// scaled here, not the pen.
Shape Placed(const Layer& layer, Vec centre, float size, float degrees)
{
    const float scale = size / kGrid;
    return Shape::Path(layer.path).Moved({-kGrid / 2, -kGrid / 2}).Scaled(scale, scale).Turned(degrees).Moved(centre);
}

} // namespace

// Draws a glyph in colour, layer by layer from the back. Each rimmed layer is painted twice, first
// as a wider dark shape and then as itself on top, so that a rim also separates it from the layers
// behind.
void DrawGlyph(Canvas& canvas, Glyph glyph, Vec centre, float size, Ink tint, float degrees)
{
    // The rim grows more slowly than the glyph, which keeps it visible on small ones: it is 0.9
    // wide at size 24, 1.25 at size 48 and still 0.725 at size 12.
    const float scale = size / kGrid, rim = 0.55f + 0.35f * scale;
    for (const Layer& layer : kDesigns[size_t(glyph)].layers) {
        const Shape path = Placed(layer, centre, size, degrees);
        // The layer's own ink comes first, then the caller's tint, then the tint of the design. An
        // unset `tint` therefore gives the usual colours.
        const Ink ink = layer.ink.Or(tint.Or(OwnTint(glyph)));
        // Lines are turned into the area they cover, so that from here on both kinds of layer can
        // be filled alike. The bare path is kept, since the rim is stroked along it.
        const Shape area = layer.pen > 0 ? path.Stroked(layer.pen * scale) : path;
        if (!layer.rimmed) {
            canvas.Fill(area, ink);
            continue;
        }
        // Has to come before the area, which hides the inner part and leaves a border of `rim` on
        // either side. A line of pen 4 at size 24 is stroked 5.8 wide and then covered 4 wide,
        // leaving 0.9 each side. For a filled layer the pen is 0, so the stroke is centred on the
        // edge and its outer half remains.
        canvas.Stroke(path, layer.pen * scale + 2 * rim, ink.Darker(0.68f));
        canvas.Solid(area, ink, 0);
    }
}

// Draws a glyph as a silhouette in a single ink, without rims. The inks in the table and the
// design's tint play no part here; only the shapes and `rimmed` count.
void DrawFlatGlyph(Canvas& canvas, Glyph glyph, Vec centre, float size, Ink ink, float degrees)
{
    for (const Layer& layer : kDesigns[size_t(glyph)].layers) {
        const Shape path = Placed(layer, centre, size, degrees);
        // Details must stand out from the ink they lie on, so a dark one, with a grey below 0.6,
        // gets light details and a bright one dark details. Their opacity follows that of the ink:
        // at an alpha of 0.5 they get 0.3, so the whole glyph fades together.
        const Ink contrast = (ink.Grey().r < 0.6f ? kPaper : kNight).Alpha(0.6f * ink.a);
        // The pen is scaled as in DrawGlyph, because Placed leaves it in grid units.
        canvas.Fill(layer.pen > 0 ? path.Stroked(layer.pen * size / kGrid) : path, layer.rimmed ? ink : contrast);
    }
}

// Rests on the order of the enum: whatever stands before Gear, from None to Note, counts as a
// sign. Where a new glyph is inserted, in the enum and in kDesigns alike, therefore decides the
// answer.
bool IsSign(Glyph glyph)
{
    return glyph < Glyph::Gear;
}

// The glyph must be a real one: Count is the length of the table and would index past its end.
// DrawGlyph falls back on this colour when it is given no tint.
Ink OwnTint(Glyph glyph)
{
    return kDesigns[size_t(glyph)].tint;
}

} // namespace sample
