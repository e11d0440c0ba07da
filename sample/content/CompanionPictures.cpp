// The companions' information windows and their skill lists.
#include "sample/kit/Painter.h"

namespace sample {

SAMPLE_AREA(CompanionPictures)
{
    constexpr Size kButton{42, 20};
    AddPictures(folder, InterfaceFolder(),
                {
                    {"btn_skill", kButton, Kind::Button, "Skills"},
                    {"btn_feed", kButton, Kind::Button, "Feed"},
                    {"btn_fired", kButton, Kind::Button, "Fire"},
                });
    // The numbers of the left column are written over the field; the gauges lie in the wells. The homunculus and the
    // mercenary share it, and the corner that shows the one's food holds the other's kills, so it stays plain.
    std::vector<Picture> parts = {Part({4, 20, 80, 148}, Kind::Field), Part({115, 71, 89, 13}, Kind::GaugeTrack),
                                  Part({115, 86, 89, 13}, Kind::GaugeTrack)};
    constexpr const char* kCombat[] = {"Atk", "Matk", "Hit", "Crit", "Def", "Mdef", "Flee", "Aspd"};
    for (int row = 0; row < 7; ++row)
        parts.push_back(Caption({8, 24 + 18 * row}, kCombat[row]));
    parts.push_back(Caption({8, 150}, kCombat[7])); // the attack speed stands apart
    AddPictures(folder, InterfaceFolder("basic_interface"),
                {{.name = "homuninfo_bg.bmp", .size = {280, 180}, .kind = Kind::Window, .index = 29, .parts = parts}});
}

} // namespace sample
