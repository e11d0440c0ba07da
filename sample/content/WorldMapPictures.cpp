// The pictures of the world map and of the navigation window: their buttons, the marks of the party, the route and
// the dungeons, the teleport service's arrows and the airships.
#include "sample/kit/Painter.h"

namespace sample {
namespace {

using namespace ink;

// Describes the map and navigation pictures as data and hands them to AddPictures in three lists,
// one for each interface folder. A picture that is a single file has ".bmp" in its name, while a
// button has a bare name and a set of endings. NaviButton fills in what the rectangular navigation
// buttons share; the round ones are written out because they use kOffAndOn instead.
const Endings kNaviEndings{"_A.bmp", "_B.bmp", "_C.bmp"};

// Callers give either a label or a glyph: the search button passes an empty label, and the text
// buttons leave the glyph at None.
Picture NaviButton(std::string name, Size size, std::string label, Glyph glyph = Glyph::None)
{
    return {.name = std::move(name),
            .size = size,
            .kind = Kind::Button,
            .label = std::move(label),
            .glyph = glyph,
            .endings = kNaviEndings};
}

} // namespace

SAMPLE_AREA(WorldMapPictures)
{
    // The mixed upper and lower case is kept in the file names. Folder compares names in lower
    // case, so two that differ only in case would clash.
    AddPictures(folder, InterfaceFolder("navigation_interface"),
                {NaviButton("NaviSearch", {28, 18}, "", Glyph::Search),
                 NaviButton("NaviStart", {70, 20}, "Start"),
                 NaviButton("NaviRoute", {34, 18}, "Way"),
                 NaviButton("NaviList", {34, 18}, "List"),
                 NaviButton("Navisyschange2", {40, 18}, "Wide"),
                 NaviButton("navifolder", {24, 18}, "", Glyph::Book),
                 {.name = "NaviHelp",
                  .size = {12, 12},
                  .kind = Kind::RoundButton,
                  .glyph = Glyph::Question,
                  .endings = kOffAndOn}});
    // StatusPictures fills this folder too, so names must be unique across both areas.
    AddPictures(folder, InterfaceFolder("basic_interface"),
                {{.name = "world_close",
                  .size = {16, 16},
                  .kind = Kind::RoundButton,
                  .glyph = Glyph::Close,
                  .endings = kOffAndOn}});
    // Entries written by position need the empty label to reach the glyph. Those that set a tint
    // name their members, as one entry cannot mix the two forms.
    AddPictures(
        folder, InterfaceFolder("worldview_interface"),
        {{.name = "wv_Airf3.bmp", .size = {32, 4}, .kind = Kind::Fill, .tint = kWhite},
         {.name = "wv_Airf2.bmp", .size = {32, 6}, .kind = Kind::Fill, .tint = kRed},
         {"wv_End.bmp", {20, 20}, Kind::Icon, "", Glyph::Flag},
         {.name = "wv_Select.bmp", .size = {32, 32}, .kind = Kind::Frame, .tint = kGold},
         {"wv_face.bmp", {16, 16}, Kind::Icon, "", Glyph::Person},
         {.name = "wv_face1.bmp", .size = {16, 16}, .kind = Kind::Icon, .glyph = Glyph::Person, .tint = kGold},
         {.name = "wv_dunPos.bmp", .size = {12, 12}, .kind = Kind::Icon, .glyph = Glyph::Dot, .tint = kGold},
         {.name = "wv_dunSelect.bmp", .size = {32, 16}, .kind = Kind::Frame, .tint = kSky},
         {.name = "mapArrow_body.bmp", .size = {32, 10}, .kind = Kind::Fill, .tint = kSky},
         {.name = "mapArrow_head.bmp", .size = {20, 20}, .kind = Kind::Symbol, .glyph = Glyph::Right, .tint = kSky},
         {.name = "wv_Airf.bmp", .size = {16, 16}, .kind = Kind::Icon, .glyph = Glyph::Cloud},
         {.name = "wv_airplen32.bmp", .size = {20, 20}, .kind = Kind::Icon, .glyph = Glyph::Wing}});
}

} // namespace sample
