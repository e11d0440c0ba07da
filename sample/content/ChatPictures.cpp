// The pictures of the chat windows.
#include "sample/kit/Painter.h"

namespace sample {
namespace {

// Adds the pictures of the chat windows to the basic_interface folder with a single AddPictures
// call. Three small helpers fill in the fields that a family of pictures shares, so that the rows
// of the list give only what differs, such as name, glyph or tint. Pictures that fit no family are
// written out with named fields in the same list.
Picture TitleButton(std::string name, Glyph glyph)
{
    // The name is only a stem here, as the endings bring the extension: "stickoff" stands for
    // stickoff_a.bmp and stickoff_b.bmp.
    return {.name = std::move(name),
            .size = {11, 11},
            .kind = Kind::Button,
            .glyph = glyph,
            .endings = {"_a.bmp", "_b.bmp"}};
}

// Takes a whole file name, extension included, because it sets no endings.
Picture TitleIcon(std::string name, Size size, Glyph glyph, Ink tint)
{
    return {.name = std::move(name), .size = size, .kind = Kind::Symbol, .glyph = glyph, .tint = tint};
}

// Both pictures of a pair share their glyph, so the tint alone tells them apart.
Picture Switch(std::string name, Glyph glyph, Ink tint)
{
    return {.name = std::move(name), .size = {32, 32}, .kind = Kind::Badge, .glyph = glyph, .tint = tint};
}

} // namespace

SAMPLE_AREA(ChatPictures)
{
    // In dialog_bg.bmp the fields span x 5 to 97 and 109 to 571 of 600.
    AddPictures(
        folder, InterfaceFolder("basic_interface"),
        {
            TitleButton("stickoff", Glyph::Up),
            TitleButton("stickon", Glyph::Down),
            TitleButton("battle_option2", Glyph::Menu),
            TitleButton("battle_option", Glyph::Plus),
            TitleButton("wnd_mini", Glyph::Minus),
            TitleIcon("chatmode_on.bmp", {14, 11}, Glyph::Speech, ink::kGold),
            TitleIcon("chatmode_off.bmp", {14, 11}, Glyph::Speech, ink::kPaper),
            TitleIcon("lock_dragwnd.bmp", {11, 11}, Glyph::Lock, ink::kGold),
            TitleIcon("unlock_dragwnd.bmp", {11, 11}, Glyph::Key, ink::kPaper),
            {.name = "dialog_bg.bmp",
             .size = {600, 24},
             .kind = Kind::ButtonBar,
             .parts = {Part({5, 3, 92, 18}, Kind::Field), Part({109, 3, 462, 18}, Kind::Field)}},
            {.name = "dialog_mid.bmp", .size = {2, 24}, .kind = Kind::ButtonBar, .edges = kRowMiddle},
            {.name = "dialog_btn",
             .size = {11, 18},
             .kind = Kind::Button,
             .glyph = Glyph::Up,
             .endings = {"0.bmp", "1.bmp", "2.bmp"}},
            {.name = "grp_online.bmp", .size = {14, 14}, .kind = Kind::Icon, .glyph = Glyph::Dot, .tint = ink::kGreen},
            {.name = "grp_offline.bmp", .size = {14, 14}, .kind = Kind::Icon, .glyph = Glyph::Dot, .tint = ink::kWell},
            Switch("st_a.tga", Glyph::Speech, ink::kTeal),
            Switch("st_b.tga", Glyph::Speech, ink::kStone),
            Switch("bt_a.tga", Glyph::Sword, ink::kTeal),
            Switch("bt_b.tga", Glyph::Sword, ink::kStone),
        });
}

} // namespace sample
