// The pictures of the battle-field queue: its apply and help buttons, the battle fields' views, and the button that
// leaves a queue.
#include "sample/kit/Painter.h"

namespace sample {

SAMPLE_AREA(EntryQueuePictures)
{
    constexpr Size kApplyButton{86, 20};
    constexpr Size kView{185, 135};
    AddPictures(folder, InterfaceFolder("battle_field"),
                {
                    {"apply_individual", kApplyButton, Kind::Button, "Alone", Glyph::Person},
                    {"apply_party", kApplyButton, Kind::Button, "Party", Glyph::People},
                    {"apply_guild", kApplyButton, Kind::Button, "Guild", Glyph::Flag},
                    {"btn_help", {54, 20}, Kind::Button, "Help", Glyph::Question},
                    {.name = "meadow.bmp", .size = kView, .kind = Kind::Scenery, .label = "Old Mill", .index = 2},
                    {.name = "ridge.bmp", .size = kView, .kind = Kind::Scenery, .label = "Ridge Keep", .index = 3},
                });
    AddPictures(folder, InterfaceFolder(), {{"cancel_waiting", {70, 20}, Kind::Button, "Leave"}});
}

} // namespace sample
