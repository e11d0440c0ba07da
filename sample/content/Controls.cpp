// The pictures that controls use beyond the shared skin: small scroll arrows, gauge tracks and the signs over actors.
#include "base/CodePage.h"
#include "sample/kit/Painter.h"

namespace sample {

// Adds two lists of small pictures, the first to the basic_interface folder and the second to the
// interface folder itself. The lists are independent of each other, so a picture's list decides
// only where it is stored.
SAMPLE_AREA(Controls)
{
    // The rows fill their fields by position, caption before glyph, so a row that wants a glyph
    // has to give the caption as well.
    AddPictures(folder, InterfaceFolder("basic_interface"),
                {
                    {"dialscr_up.bmp", {10, 11}, Kind::Button, "", Glyph::Up},
                    {"dialscr_down.bmp", {10, 11}, Kind::Button, "", Glyph::Down},
                    {"dialscr_up1.bmp", {9, 9}, Kind::Button, "", Glyph::Up},
                    {"dialscr_down1.bmp", {9, 9}, Kind::Button, "", Glyph::Down},
                    {"scrollbar.bmp", {100, 6}, Kind::GaugeTrack},
                    {"scroll_bar.bmp", {12, 6}, Kind::ScrollThumb},
                    {"gze_bg.bmp", {85, 9}, Kind::GaugeTrack},
                    {"gze_bg1.bmp", {135, 9}, Kind::GaugeTrack},
                    {"new_item.bmp", {10, 10}, Kind::Icon, "", Glyph::Star},
                });
    // Only the Korean name carries the _ko suffix; the plain ASCII names do without it.
    AddPictures(folder, InterfaceFolder(),
                {
                    {"win_msgbox.bmp", {280, 120}, Kind::Window, "Message"},
                    {"shop.bmp", {24, 24}, Kind::Icon, "", Glyph::Coin},
                    {"buyingshop.bmp", {24, 24}, Kind::Icon, "", Glyph::Bag},
                    {"chat_open.bmp", {24, 24}, Kind::Icon, "", Glyph::Speech},
                    {"chat_close.bmp", {24, 24}, Kind::Icon, "", Glyph::Lock},
                    {"전장적표시.bmp"_ko, {24, 24}, Kind::Icon, "", Glyph::Sword},
                });
}

} // namespace sample
