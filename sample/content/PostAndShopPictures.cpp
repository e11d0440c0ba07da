// The pictures of the post, the auction house, the cash shop and the PIN pads.
#include "base/CodePage.h"
#include "sample/kit/Painter.h"

#include <fmt/format.h>

namespace sample {
namespace {

// Describes the windows, fields and buttons of four groups of screens as lists of Picture values
// and hands the lists to AddPictures or AddPicture, with the folder each belongs in. A window's
// background is one picture with its fields, slots and tabs as parts, placed by pixel rectangles
// that must stay inside its size. The four groups don't read one another's results and share only
// the folder and these endings. Most names land in "basic_interface", so a new name has to differ
// from those of the other groups.
const Endings kPadKeyStates{"a.bmp", "b.bmp", "c.bmp"};
// The first ending adds nothing but the extension, so the stem "send" stands for send.bmp and
// send_a.bmp.
const Endings kTwoStates{".bmp", "_a.bmp"};
const Endings kBigButtonStates{".bmp", "_a.bmp", "_b.bmp", "_c.bmp"};

// Works in two batches because the files go to two folders: the wide buttons to the interface
// folder itself, the keys and their background to "basic_interface" below it.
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
    // Gathered in a vector because the ten digit keys differ only in name and label. The dash
    // belongs to the stem: digit 7 gives "7-", and with the endings 7-a.bmp, 7-b.bmp and 7-c.bmp.
    std::vector<Picture> keys;
    for (int digit = 0; digit <= 9; ++digit)
        keys.push_back({.name = fmt::format("{}-", digit),
                        .size = kKey,
                        .kind = Kind::Button,
                        .label = std::to_string(digit),
                        .endings = kPadKeyStates});
    keys.push_back({.name = "reset-", .size = kKey, .kind = Kind::Button, .label = "Reset", .endings = kPadKeyStates});
    // The background is a single picture, so its name already carries the extension. Its well
    // spans 210 to 404 across and 70 to 316 down, inside 540 by 319, and has room for three
    // columns and four rows of 56-pixel keys, which take 168 by 224.
    keys.push_back(
        {.name = "2ndpassword_bg.bmp",
         .size = {540, 319},
         .kind = Kind::Panel,
         .edges = kColumnMiddle,
         // The pad in its well, and a padlock on the side that the window leaves free.
         .parts = {Part({210, 70, 194, 246}, Kind::Field), Part({40, 90, 130, 160}, Kind::Card, "PIN", Glyph::Lock)}});
    AddPictures(folder, InterfaceFolder("basic_interface"), keys);
}

// A sheet with the two tabs of the mailbox down its left edge, the first or the second in front.
Picture MailSheet(std::string name, int tabInFront, std::vector<Picture> parts)
{
    // The tabs are added to the caller's own parts, which arrive by value and so can grow here. A
    // tabInFront other than 0 or 1 would leave both tabs off.
    parts.push_back(
        {.name = "", .size = {20, 60}, .kind = Kind::Tab, .label = "In", .on = tabInFront == 0, .at = {0, 17}});
    // Starts at 77, which is 17 plus the first tab's height of 60, so the two tabs meet without a
    // gap. Change the height and this offset together.
    parts.push_back(
        {.name = "", .size = {20, 60}, .kind = Kind::Tab, .label = "Out", .on = tabInFront == 1, .at = {0, 77}});
    // Moves the parts out, so both tabs must have been added before this line.
    return {.name = std::move(name), .size = {300, 400}, .kind = Kind::Window, .index = 32, .parts = std::move(parts)};
}

// The first two sheets go through MailSheet and get its tabs. The third is written out with the
// same size and index but has no tabs. The stems "close2" and "cancel2" keep clear of the
// auction's "close" and "cancel", which lie in the same folder.
void AddPost(Folder& folder)
{
    constexpr Size kButton{46, 20};
    AddPictures(
        folder, InterfaceFolder("basic_interface"),
        {
            // The page links are written in a pale rose, which reads only on a dark plate.
            MailSheet("maillist1_bg.bmp", 0, {Part({100, 377, 130, 23}, Kind::Field, {}, Glyph::None, ink::kText)}),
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

// Adds three list backgrounds, the message window, and then the buttons in two sizes: kModeButton
// for the four that carry the names of the auction's pages, kButton for the actions within them.
void AddAuction(Folder& folder)
{
    constexpr Size kButton{52, 20};
    constexpr Size kModeButton{68, 30};
    // The argument only numbers the file: sheet(2, ...) makes auction_bg_2.bmp. It is not the
    // picture's own index, which is 40 for all three sheets.
    const auto sheet = [](int index, std::vector<Picture> parts) {
        return Picture{.name = fmt::format("auction_bg_{}.bmp", index),
                       .size = {550, 300},
                       .kind = Kind::Window,
                       .index = 40,
                       .parts = std::move(parts)};
    };
    // The lists start at 4 and are 542 wide, which leaves 4 pixels on either side of the 550. The
    // third is 208 high instead of 178 and so ends at 254 instead of 224.
    AddPictures(
        folder, InterfaceFolder("basic_interface"),
        {
            sheet(0, {Part({4, 46, 542, 178}, Kind::Field), Part({425, 268, 84, 20}, Kind::Field)}),
            sheet(1, {Part({4, 46, 542, 178}, Kind::Field), Part({18, 72, 28, 28}, Kind::Slot),
                      Part({160, 78, 69, 20}, Kind::Field), Part({238, 78, 69, 20}, Kind::Field),
                      Part({418, 78, 32, 20}, Kind::Field)}),
            sheet(2, {Part({4, 46, 542, 208}, Kind::Field)}),
            // No field behind the price: only a bid asks for one, and its edit is drawn where it is.
            {.name = "auction_msg.bmp", .size = {236, 161}, .kind = Kind::Window, .index = 32},
            {.name = "auction_view",
             .size = kModeButton,
             .kind = Kind::Button,
             .label = "Search",
             .endings = kTwoStates},
            {.name = "auction_add", .size = kModeButton, .kind = Kind::Button, .label = "Sell", .endings = kTwoStates},
            {.name = "auction_sell",
             .size = kModeButton,
             .kind = Kind::Button,
             .label = "My sales",
             .endings = kTwoStates},
            {.name = "auction_buy",
             .size = kModeButton,
             .kind = Kind::Button,
             .label = "My bids",
             .endings = kTwoStates},
            {.name = "close", .size = {11, 11}, .kind = Kind::RoundButton, .label = "x", .endings = kTwoStates},
            {.name = "add", .size = kButton, .kind = Kind::Button, .label = "Offer", .endings = kTwoStates},
            {.name = "cancel", .size = kButton, .kind = Kind::Button, .label = "Cancel", .endings = kTwoStates},
            {.name = "finish", .size = kButton, .kind = Kind::Button, .label = "End", .endings = kTwoStates},
            {.name = "buy", .size = kButton, .kind = Kind::Button, .label = "Bid again", .endings = kTwoStates},
            {.name = "ok", .size = kButton, .kind = Kind::Button, .label = "OK", .endings = kTwoStates},
            {.name = "search.bmp", .size = {30, 24}, .kind = Kind::Button, .glyph = Glyph::Search},
        });
}

void AddCashShop(Folder& folder)
{
    constexpr Size kPageButton{12, 12};
    // Each row pairs the Korean stem of the file names with the English word painted on the tab.
    // The stem has to stay as it is for the file to be found under its name; the label is free to
    // change.
    const std::pair<const std::string&, std::string_view> tabs[] = {
        {"신규"_ko, "New"},      {"인기"_ko, "Popular"},  {"한정"_ko, "Limited"}, {"임대장비"_ko, "Hire"},
        {"영구장비"_ko, "Keep"}, {"버프"_ko, "Blessing"}, {"회복"_ko, "Healing"}, {"기타"_ko, "Other"},
        {"특가"_ko, "Offers"},   {"검색"_ko, "Found"},
    };
    // A vector and not a fixed list, as the tabs are appended below. In the background the wide
    // field ends at 444 and the narrow one starts at 448, both from 50 to 478 down, so they stand
    // side by side with 4 pixels between.
    std::vector<Picture> pictures{
        {.name = "NC_BackGround3.bmp",
         .size = {640, 540},
         .kind = Kind::Window,
         .label = "Cash shop",
         .index = 60,
         .parts = {Part({64, 50, 380, 428}, Kind::Field), Part({448, 50, 174, 428}, Kind::Field),
                   Part({356, 500, 68, 18}, Kind::Field)}},
        {.name = "NC_FirstPage.bmp", .size = kPageButton, .kind = Kind::Symbol, .glyph = Glyph::Rewind},
        {.name = "NC_PrevPage.bmp", .size = kPageButton, .kind = Kind::Symbol, .glyph = Glyph::Left},
        {.name = "NC_NextPage.bmp", .size = kPageButton, .kind = Kind::Symbol, .glyph = Glyph::Right},
        {.name = "NC_LastPage.bmp", .size = kPageButton, .kind = Kind::Symbol, .glyph = Glyph::Forward},
        {.name = "NC_CashShop.bmp", .size = {43, 43}, .kind = Kind::Badge, .glyph = Glyph::Gem},
    };
    // Every tab needs two pictures, so the ten rows give twenty.
    for (const auto& [name, label] : tabs) {
        // Here "b" is the tab at rest and "a" the one in front. The label is turned into a string
        // explicitly because a string_view does not convert to one by itself.
        pictures.push_back({.name = name + "b.bmp", .size = {58, 44}, .kind = Kind::Tab, .label = std::string(label)});
        pictures.push_back(
            {.name = name + "a.bmp", .size = {58, 44}, .kind = Kind::Tab, .label = std::string(label), .on = true});
    }
    // Has to follow the loop, since the list is complete only then.
    AddPictures(folder, InterfaceFolder("basic_interface"), pictures);
    // Added on its own because it goes to the interface folder itself, not to "basic_interface"
    // like the rest of the shop.
    AddPicture(folder, InterfaceFolder(),
               {.name = "btn_refresh", .size = {52, 20}, .kind = Kind::Button, .label = "Refresh"});
}

} // namespace

SAMPLE_AREA(PostAndShop)
{
    AddPinPad(folder);
    AddPost(folder);
    AddAuction(folder);
    AddCashShop(folder);
}

} // namespace sample
