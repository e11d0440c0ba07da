// The pictures of the minimap's buttons, the trade window, the notice icons and the command and quest lists.
#include "sample/kit/Painter.h"

namespace sample {
namespace {

using namespace ink;

// Shared by every row below, so the whole set of map buttons changes together.
const Endings kMapButtonEndings{"0.bmp", "1.bmp"};

void AddMinimapButtons(Folder& folder)
{
    // Only what differs between the buttons is listed. The width is 12 for all, so the 12-high
    // ones are square and the 16-high ones upright.
    const struct {
        std::string name;
        Glyph glyph;
        int height;
    } rows[] = {{"map_plus", Glyph::Plus, 12},
                {"map_minus", Glyph::Minus, 12},
                {"map_info", Glyph::House, 16},
                {"map_viewon", Glyph::Map, 16}};
    std::vector<Picture> pictures;
    for (const auto& [name, glyph, height] : rows)
        pictures.push_back({.name = name,
                            .size = {12, height},
                            .kind = Kind::RoundButton,
                            .glyph = glyph,
                            .endings = kMapButtonEndings});
    AddPictures(folder, InterfaceFolder("map"), pictures);
}

void AddTradePictures(Folder& folder)
{
    // Both buttons carry a full file name and a fixed state in place of a set of endings, since
    // only their disabled look is drawn here.
    constexpr Size kButton{42, 20};
    AddPictures(
        folder, InterfaceFolder(),
        {{.name = "btn_ok_dis.bmp", .size = kButton, .kind = Kind::Button, .label = "OK", .state = State::Disabled},
         {.name = "btn_exchange_dis.bmp",
          .size = kButton,
          .kind = Kind::Button,
          .label = "Trade",
          .state = State::Disabled}});
    // The trade window is two matching halves. Captions and amount fields repeat 280 further
    // right, from 20 to 300 and from 150 to 430, and the large fields 279 further, ending at 555
    // within the 560 of the panel. A part moved in one half needs the same move in the other.
    AddPictures(folder, InterfaceFolder("basic_interface"),
                {{.name = "titlebar_fix2.bmp", .size = {560, 17}, .kind = Kind::TitleBar},
                 {.name = "exchange_bg2.bmp",
                  .size = {560, 360},
                  .kind = Kind::Panel,
                  .parts = {Part({4, 4, 272, 310}, Kind::Field), Part({283, 4, 272, 310}, Kind::Field),
                            Caption({20, 315}, "Zeny"), Part({150, 311, 84, 20}, Kind::Field),
                            Caption({300, 315}, "Zeny"), Part({430, 311, 84, 20}, Kind::Field)}}});
}

// The icons in the corners of the screen that open a window.
void AddNoticeIcons(Folder& folder)
{
    // The names have no extension of their own; the shared off and on endings go with them. Apart
    // from the name, only the glyph and tint tell the two icons apart.
    AddPictures(folder, InterfaceFolder("basic_interface"),
                {{.name = "lv_up",
                  .size = {43, 43},
                  .kind = Kind::Badge,
                  .glyph = Glyph::Rise,
                  .tint = kGold,
                  .endings = kOffAndOn},
                 {.name = "quest",
                  .size = {43, 43},
                  .kind = Kind::Badge,
                  .glyph = Glyph::Scroll,
                  .tint = kBrass,
                  .endings = kOffAndOn}});
}

} // namespace

SAMPLE_AREA(PlayWindows)
{
    AddMinimapButtons(folder);
    AddTradePictures(folder);
    AddNoticeIcons(folder);
}

} // namespace sample
