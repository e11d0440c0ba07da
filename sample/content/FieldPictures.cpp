// The pictures of the choice fields, the tree view, the drop slots, the tab strips and the picture menu.
#include "sample/kit/Painter.h"

#include <fmt/format.h>

#include <algorithm>

namespace sample {

// Three areas add small interface pictures to the folder they are given, and none depends on
// another having run. The first lists single controls, the second computes its file names and
// pictures from a table of tab labels, and the third composes a menu from two buttons and adds a
// highlighted picture for either half.
SAMPLE_AREA(FieldPictures)
{
    AddPictures(folder, InterfaceFolder("basic_interface"),
                {
                    {.name = "txtbox_btn_",
                     .size = {18, 18},
                     .kind = Kind::Button,
                     .glyph = Glyph::Down,
                     .endings = {"a.bmp", "b.bmp", "c.bmp"}},
                    {.name = "no_skill.bmp", .size = {24, 24}, .kind = Kind::Slot, .glyph = Glyph::Sparkle},
                });
    // This empty slot lives in another folder and is larger than the one above, 32 pixels against
    // 24, so the two are not interchangeable.
    AddPicture(folder, InterfaceFolder("ExMacro"),
               {.name = "no_item.bmp", .size = {32, 32}, .kind = Kind::Slot, .glyph = Glyph::Close});
}

SAMPLE_AREA(TabStrips)
{
    struct Strip {
        std::string_view stem;
        int height;
        std::string labels;
    };
    // The labels of a strip are one string split by '|', so the number of tabs is never written
    // down. Adding a label also adds a file.
    const Strip strips[] = {
        {"tab_itm", 82, "Use|Gear|Etc"},
        {"tab_cmd", 89, "Switch|Run"},
        {"tab_que", 94, "On|Off|All"},
        {"tab_itm_ex", 209, "Use|Cash|Gear|Arms|Shot|Card|Etc"},
    };
    for (const Strip& strip : strips) {
        // There is one more tab than there are bars, hence the <=. "Use|Gear|Etc" has two bars and
        // gives tab_itm_01.bmp to tab_itm_03.bmp with index 0 to 2; each shows all the labels, and
        // only the index differs.
        for (int tab = 0; tab <= std::ranges::count(strip.labels, '|'); ++tab) {
            AddPicture(folder, InterfaceFolder("basic_interface"),
                       {.name = fmt::format("{}_{:02}.bmp", strip.stem, tab + 1),
                        .size = {20, strip.height},
                        .kind = Kind::TabStrip,
                        .label = strip.labels,
                        .index = tab});
        }
    }
}

SAMPLE_AREA(PictureMenu)
{
    // The two parts fill the 55 by 40 picture exactly, one above the other. The hover pictures
    // have the size of one part, 55 by 20, so that they can cover that half; change the sizes
    // together.
    AddPictures(
        folder, InterfaceFolder("basic_interface"),
        {
            {.name = "auction_menu.bmp",
             .size = {55, 40},
             .parts = {Part({0, 0, 55, 20}, Kind::Button, "Bid"), Part({0, 20, 55, 20}, Kind::Button, "Buy now")}},
            {.name = "auction_menu_0.bmp",
             .size = {55, 20},
             .kind = Kind::Button,
             .label = "Bid",
             .state = State::Hover},
            {.name = "auction_menu_1.bmp",
             .size = {55, 20},
             .kind = Kind::Button,
             .label = "Buy now",
             .state = State::Hover},
        });
}

} // namespace sample
