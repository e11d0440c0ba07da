// The pictures of the post, the auction house, the cash shop and the PIN pads.
#include "sample/kit/Painter.h"

#include <fmt/format.h>

namespace sample {
namespace {

const Endings kPadKeyStates{"a.bmp", "b.bmp", "c.bmp"};
const Endings kTwoStates{".bmp", "_a.bmp"};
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

// A sheet with the two tabs of the mailbox down its left edge, the first or the second in front.
Picture MailSheet(std::string name, int tabInFront, std::vector<Picture> parts)
{
    parts.push_back(
        {.name = "", .size = {20, 60}, .kind = Kind::Tab, .label = "In", .on = tabInFront == 0, .at = {0, 17}});
    parts.push_back(
        {.name = "", .size = {20, 60}, .kind = Kind::Tab, .label = "Out", .on = tabInFront == 1, .at = {0, 77}});
    return {.name = std::move(name), .size = {300, 400}, .kind = Kind::Window, .index = 32, .parts = std::move(parts)};
}

void AddPost(Folder& folder)
{
    constexpr Size kButton{46, 20};
    AddPictures(
        folder, InterfaceFolder("basic_interface"),
        {
            MailSheet("maillist1_bg.bmp", 0, {}),
            MailSheet("maillist2_bg.bmp", 1,
                      {Part({88, 32, 114, 20}, Kind::Field), Part({88, 63, 174, 20}, Kind::Field),
                       Part({39, 98, 242, 220}, Kind::Field), Part({130, 327, 150, 36}, Kind::Frame),
                       Part({250, 334, 24, 24}, Kind::Slot)}),
            {.name = "maillist3_bg.bmp",
             .size = {300, 400},
             .kind = Kind::Window,
             .index = 32,
             .parts = {Part({20, 34, 260, 22}, Kind::Field), Part({20, 98, 260, 220}, Kind::Field),
                       Part({250, 334, 24, 24}, Kind::Slot)}},
            {.name = "envelop.bmp", .size = {26, 20}, .kind = Kind::Icon, .glyph = Glyph::Letter},
            {.name = "close2", .size = {11, 11}, .kind = Kind::RoundButton, .label = "x", .endings = kTwoStates},
            {.name = "inputzeny", .size = {52, 20}, .kind = Kind::Button, .label = "Money", .endings = kTwoStates},
            {.name = "setzeny", .size = {44, 20}, .kind = Kind::Button, .label = "Set", .endings = kTwoStates},
            {.name = "send", .size = kButton, .kind = Kind::Button, .label = "Send", .endings = kTwoStates},
            {.name = "cancel2", .size = kButton, .kind = Kind::Button, .label = "Cancel", .endings = kTwoStates},
            {.name = "return", .size = kButton, .kind = Kind::Button, .label = "Return", .endings = kTwoStates},
            {.name = "remail", .size = kButton, .kind = Kind::Button, .label = "Reply", .endings = kTwoStates},
            {.name = "del", .size = kButton, .kind = Kind::Button, .label = "Delete", .endings = kTwoStates},
        });
}

} // namespace

SAMPLE_AREA(PostAndShop)
{
    AddPinPad(folder);
    AddPost(folder);
}

} // namespace sample
