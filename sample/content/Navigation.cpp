// The pictures of the route guide: the trail drawn on the ground, the target panel's stand-ins, and the marks and the
// world picture of the world map.
#include "base/CodePage.h"
#include "sample/kit/Painter.h"

#include <fmt/format.h>

namespace sample {

SAMPLE_AREA(Navigation)
{
    // One arrow for each walking direction; direction 0 points north and each further one turns 45 degrees left. The
    // ground lays a picture's top row along a cell's southern edge, so each arrow is painted upside down.
    constexpr int kDirections = 8;
    std::vector<Picture> trail;
    for (int direction = 0; direction < kDirections; ++direction)
        trail.push_back({.name = fmt::format("Navi_grid_{}.tga", direction),
                         .size = {32, 32},
                         .kind = Kind::Symbol,
                         .glyph = Glyph::Down,
                         .tint = ink::kWhite,
                         .degrees = 45.0f * static_cast<float>(direction)});
    trail.push_back({"NoImage.bmp", {126, 126}, Kind::Panel, "No picture", Glyph::Question});
    trail.push_back({"Interior.bmp", {126, 126}, Kind::Panel, "Indoors", Glyph::House});
    AddPictures(folder, InterfaceFolder("navigation_interface"), trail);
    AddPictures(folder, InterfaceFolder("collection"),
                {{"불의주문서.bmp"_ko, {126, 126}, Kind::Card, "Scroll", Glyph::Scroll}});

    // The search marks grow with the level of what was found; the NPC marks carry a second sign.
    std::vector<Picture> marks{{"wv_SreachMap.bmp", {16, 16}, Kind::Icon, "", Glyph::Pin},
                               {"wv_SreachNoImage.bmp", {16, 16}, Kind::Icon, "", Glyph::Question},
                               {"wv_SreachNpc.bmp", {16, 16}, Kind::Icon, "", Glyph::Person}};
    constexpr Glyph kLevels[] = {Glyph::Dot, Glyph::Diamond, Glyph::Star, Glyph::Skull, Glyph::Crown};
    for (int level = 1; level <= 5; ++level) {
        const Glyph glyph = kLevels[level - 1];
        marks.push_back({fmt::format("wv_SreachMob{}.bmp", level), {16, 16}, Kind::Icon, "", glyph});
        marks.push_back({fmt::format("wv_SreachNpc_Mob{}.bmp", level), {20, 16}, Kind::Badge, "", glyph});
    }
    marks.push_back({"world_tarn.bmp", {640, 512}, Kind::Chart, "Tarn", Glyph::None, {}, State::Normal, false, 3});
    AddPictures(folder, InterfaceFolder("worldview_interface"), marks);
}

} // namespace sample
