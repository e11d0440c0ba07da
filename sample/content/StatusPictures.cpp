// The basic information and status windows, and the prompts for leaving the game.
#include "sample/kit/Painter.h"

namespace sample {
namespace {

// The window writes only numbers; the labels are in the picture.
std::vector<Picture> StatusLabels()
{
    // Each column restarts at y 4 and moves down 16 per label, the same steps as the fields above,
    // so a label's place in its list picks its row. The third label, for example, sits at y 36. A
    // column with fewer than six labels leaves its lower rows without a caption.
    struct Column {
        int x;
        std::vector<std::string> labels;
    };
    const Column columns[] = {
        {7, {"Str", "Agi", "Vit", "Int", "Dex", "Luk"}},
        {109, {"Atk", "Matk", "Hit", "Critical", "Status points", "Guild"}},
        {197, {"Def", "Mdef", "Flee", "Speed"}},
    };
    std::vector<Picture> parts;
    // Gives six rows, at y 4, 20, 36, 52, 68 and 84. A field is 15 high, so one pixel stays free
    // between rows and the last ends at 99, inside the 103 of the panel.
    for (int y = 4; y < 100; y += 16) {
        parts.push_back(Part({34, y, 44, 15}, Kind::Field));
        parts.push_back(Part({90, y, 16, 15}, Kind::Field));
    }
    for (const Column& column : columns) {
        int y = 4;
        // std::exchange hands the old y to the caption and leaves the next row's y behind.
        for (const std::string& label : column.labels)
            parts.push_back(Caption({column.x, std::exchange(y, y + 16)}, label));
    }
    return parts;
}

Picture WideButton(std::string name, std::string label)
{
    // The name comes without ".bmp" because each of the three endings brings its own.
    return {.name = std::move(name),
            .size = {221, 20},
            .kind = Kind::Button,
            .label = std::move(label),
            .endings = {"a.bmp", "b.bmp", "c.bmp"}};
}

} // namespace

SAMPLE_AREA(StatusPictures)
{
    AddPictures(folder, InterfaceFolder("basic_interface"),
                {
                    {.name = "basewin_bg2.bmp",
                     .size = {220, 134},
                     .kind = Kind::Window,
                     .index = 21,
                     .parts = {Part({34, 52, 137, 11}, Kind::GaugeTrack), Part({34, 67, 137, 11}, Kind::GaugeTrack)}},
                    {"viewon.bmp", {10, 12}, Kind::Symbol, "", Glyph::Down},
                    {"viewoff.bmp", {10, 12}, Kind::Symbol, "", Glyph::Up},
                    {.name = "statwin_bg.bmp", .size = {280, 103}, .kind = Kind::Panel, .parts = StatusLabels()},
                    {"arw_right.bmp", {11, 11}, Kind::Symbol, "", Glyph::Right},
                });
    // Two labels occur twice, but under different names. Folder refuses a repeated file name, so a
    // new button needs a number of its own.
    AddPictures(folder, InterfaceFolder(),
                {
                    WideButton("esc_01", "Choose another character"),
                    WideButton("esc_02", "Return to the game"),
                    WideButton("esc_03", "Leave the game"),
                    WideButton("esc_04", "Wake at the save point"),
                    WideButton("esc_05", "Revive here"),
                    WideButton("esc_06", "Graphics"),
                    WideButton("esc_07", "Sound"),
                    WideButton("esc_08", "Hot keys"),
                    WideButton("esc_09", "Leave the game"),
                    WideButton("esc_10", "Wake at the save point"),
                });
}

} // namespace sample
