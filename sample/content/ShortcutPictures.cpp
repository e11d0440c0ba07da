// The pictures of the shortcut bar, the quick slots, the hot-key window and the skill window.
#include "sample/kit/Painter.h"

namespace sample {
namespace {

constexpr int kSlotPitch = 29;

// The hollows around the icons, which sit 24 pixels square from (5, top) at every pitch.
std::vector<Picture> Hollows(int count, int top)
{
    std::vector<Picture> hollows;
    for (int slot = 0; slot < count; ++slot)
        hollows.push_back(Part({4 + kSlotPitch * slot, top - 1, 26, 26}, Kind::Slot));
    return hollows;
}

} // namespace

SAMPLE_AREA(ShortcutPictures)
{
    std::vector<Picture> quickSlot = Hollows(2, 5);
    quickSlot.push_back(Part({61, 9, 12, 16}, Kind::Symbol, "", Glyph::Grip, ink::kBrass));
    AddPictures(folder, InterfaceFolder("basic_interface"),
                {
                    {.name = "shortitem_bg.bmp", .size = {280, 33}, .kind = Kind::Panel, .parts = Hollows(9, 4)},
                    {.name = "quickslot.bmp", .size = {77, 34}, .kind = Kind::Panel, .parts = quickSlot},
                    {"arw_left.bmp", {11, 11}, Kind::Symbol, "", Glyph::Left},
                    {.name = "skill_up_",
                     .size = {16, 16},
                     .kind = Kind::RoundButton,
                     .glyph = Glyph::Plus,
                     .endings = {"a.bmp", "b.bmp", "c.bmp"}},
                });
    AddPictures(folder, InterfaceFolder(),
                {{"btn_reset", {42, 20}, Kind::Button, "Reset"}, {"btn_apply", {42, 20}, Kind::Button, "Apply"}});
}

} // namespace sample
