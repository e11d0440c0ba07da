// The pictures of the minimap's buttons, the trade window, the notice icons and the command and quest lists.
#include "sample/kit/Painter.h"

namespace sample {
namespace {

using namespace ink;

const Endings kMapButtonEndings{"0.bmp", "1.bmp"};

void AddMinimapButtons(Folder& folder)
{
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
        pictures.push_back({.name = name, .size = {12, height}, .kind = Kind::RoundButton, .glyph = glyph,
                            .endings = kMapButtonEndings});
    AddPictures(folder, InterfaceFolder("map"), pictures);
}

} // namespace

SAMPLE_AREA(PlayWindows)
{
    AddMinimapButtons(folder);
}

} // namespace sample
