// The bank counter and the bargain-sale tool.
#include "sample/kit/Painter.h"

namespace sample {

SAMPLE_AREA(BankPictures)
{
    constexpr Size kButton{52, 20};
    // The button names leave their endings to AddPictures, while win_bank.bmp carries its own. In
    // the window a caption starts 3 or 4 pixels below the top of the field it names, so the two
    // must be moved together: "Put in" at 81 belongs to the field at 78, "Take out" at 105 to the
    // one at 102.
    AddPictures(folder, InterfaceFolder("basic_interface"),
                {
                    {"btn_deposit", kButton, Kind::Button, "Put in"},
                    {"btn_withdraw", kButton, Kind::Button, "Take out"},
                    {"btn_ok", kButton, Kind::Button, "OK"},
                    {.name = "win_bank.bmp",
                     .size = {280, 153},
                     .kind = Kind::Window,
                     .label = "Bank",
                     .parts = {Caption({10, 38}, "Balance"), Part({60, 34, 184, 18}, Kind::Field),
                               Part({62, 78, 118, 17}, Kind::Field), Part({62, 102, 118, 17}, Kind::Field),
                               Caption({10, 81}, "Put in"), Caption({10, 105}, "Take out")}},
                });

    // Four endings are given here, so btn_search stands for btn_search.bmp, btn_search_a.bmp,
    // btn_search_b.bmp and btn_search_c.bmp.
    const Endings withDisabled{".bmp", "_a.bmp", "_b.bmp", "_c.bmp"};
    AddPictures(
        folder, InterfaceFolder(),
        {
            {.name = "btn_search", .size = {56, 20}, .kind = Kind::Button, .label = "Search", .endings = withDisabled},
            {.name = "btn_AddItem",
             .size = {64, 20},
             .kind = Kind::Button,
             .label = "Register",
             .endings = withDisabled},
            {.name = "btn_deleteItem",
             .size = {64, 20},
             .kind = Kind::Button,
             .label = "Remove",
             .endings = withDisabled},
        });
}

} // namespace sample
