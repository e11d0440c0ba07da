// The pictures of the choice fields, the tree view and the drop slots.
#include "sample/kit/Painter.h"

namespace sample {

SAMPLE_AREA(FieldPictures)
{
    AddPictures(folder, InterfaceFolder("basic_interface"),
                {
                    {.name = "txtbox_btn_",
                     .size = {18, 18},
                     .kind = Kind::Button,
                     .glyph = Glyph::Down,
                     .endings = {"a.bmp", "b.bmp", "c.bmp"}},
                    {.name = "battle_option_b.bmp", .size = {11, 11}, .kind = Kind::Button, .glyph = Glyph::Plus},
                    {.name = "wnd_mini_b.bmp", .size = {11, 11}, .kind = Kind::Button, .glyph = Glyph::Minus},
                    {.name = "no_skill.bmp", .size = {24, 24}, .kind = Kind::Slot, .glyph = Glyph::Sparkle},
                });
    AddPicture(folder, InterfaceFolder("ExMacro"),
               {.name = "no_item.bmp", .size = {32, 32}, .kind = Kind::Slot, .glyph = Glyph::Close});
}

} // namespace sample
