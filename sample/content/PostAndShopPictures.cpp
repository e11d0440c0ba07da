// The pictures of the post, the auction house, the cash shop and the PIN pads.
#include "sample/kit/Painter.h"

#include <fmt/format.h>

namespace sample {
namespace {

const Endings kPadKeyStates{"a.bmp", "b.bmp", "c.bmp"};
const Endings kBigButtonStates{".bmp", "_a.bmp", "_b.bmp", "_c.bmp"};

void AddPinPad(Folder& folder)
{
    constexpr Size kBigButton{100, 24};
    constexpr Size kKey{56, 56};
    AddPictures(folder, InterfaceFolder(),
                {
                    {.name = "btn_big_ok", .size = kBigButton, .kind = Kind::Button, .label = "OK"},
                    {.name = "btn_big_next", .size = kBigButton, .kind = Kind::Button, .label = "Next"},
                    {.name = "btn_big_cancel", .size = kBigButton, .kind = Kind::Button, .label = "Cancel"},
                    {.name = "btn_big_change",
                     .size = kBigButton,
                     .kind = Kind::Button,
                     .label = "Change PIN",
                     .endings = kBigButtonStates},
                    {.name = "btn_big_unused",
                     .size = kBigButton,
                     .kind = Kind::Button,
                     .label = "Stop using",
                     .endings = kBigButtonStates},
                });
    std::vector<Picture> keys;
    for (int digit = 0; digit <= 9; ++digit)
        keys.push_back({.name = fmt::format("{}-", digit),
                        .size = kKey,
                        .kind = Kind::Button,
                        .label = std::to_string(digit),
                        .endings = kPadKeyStates});
    keys.push_back({.name = "reset-", .size = kKey, .kind = Kind::Button, .label = "Reset", .endings = kPadKeyStates});
    keys.push_back({.name = "2ndpassword_bg.bmp",
                    .size = {540, 319},
                    .kind = Kind::Panel,
                    .edges = kColumnMiddle,
                    .parts = {Part({210, 70, 194, 246}, Kind::Field)}});
    AddPictures(folder, InterfaceFolder("basic_interface"), keys);
}

} // namespace

SAMPLE_AREA(PostAndShop)
{
    AddPinPad(folder);
}

} // namespace sample
