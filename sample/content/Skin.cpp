// The pictures that many windows share: bars, boxes, scroll bars, gauges and the common buttons.
#include "sample/kit/Painter.h"

#include <fmt/format.h>

namespace sample {
namespace {

using namespace ink;

// A bar as its three files. The middle is narrow, since its last copy may run into the right end.
void AddBar(Folder& folder, std::string_view stem, std::string_view number, int endWidth, int middleWidth, Picture bar)
{
    // The bar is a copy that serves as a pattern: each round overwrites its name, width and edges
    // and keeps the rest. The stem btnbar with number 2 gives btnbar_left2.bmp, btnbar_mid2.bmp
    // and btnbar_right2.bmp.
    for (const auto& [piece, edges] : {std::pair{"left", kRowStart}, {"mid", kRowMiddle}, {"right", kRowEnd}}) {
        bar.name = fmt::format("{}_{}{}.bmp", stem, piece, number);
        bar.size.width = edges == kRowMiddle ? middleWidth : endWidth;
        bar.edges = edges;
        AddPicture(folder, InterfaceFolder("basic_interface"), bar);
    }
}

void AddBars(Folder& folder)
{
    // The widths of 0 here are placeholders, since AddBar sets the width of each piece; the height
    // is what counts.
    AddBar(folder, "titlebar", "", 12, 12, {.size = {0, 17}, .kind = Kind::TitleBar});
    AddBar(folder, "titlebar", "2", 12, 12,
           {.size = {0, 17}, .kind = Kind::TitleBar, .tint = kBrass}); // a list in flux
    AddBar(folder, "btnbar", "", 12, 8, {.size = {0, 21}, .kind = Kind::ButtonBar});
    AddBar(folder, "btnbar", "2", 12, 8, {.size = {0, 29}, .kind = Kind::ButtonBar});
    AddBar(folder, "btnbar", "3", 12, 8, {.size = {0, 57}, .kind = Kind::ButtonBar});
    // With a middle of a single pixel, copies of it can make up any length between the two ends.
    AddBar(folder, "gzeblue", "", 4, 1, {.size = {0, 9}, .kind = Kind::GaugeFill, .tint = kSky});
    AddBar(folder, "gzered", "", 4, 1, {.size = {0, 9}, .kind = Kind::GaugeFill, .tint = kRed.Lighter(0.25f)});
}

void AddBoxes(Folder& folder)
{
    // The first letter gives the column, l, m or r, and the second the row, u, m or d. The edges
    // have to agree with the letters, as they decide which borders the piece shows. There is no
    // entry for the centre.
    constexpr std::pair<const char*, int> kPieces[] = {
        {"lu", kLeftEdge | kTopEdge},
        {"mu", kTopEdge},
        {"ru", kRightEdge | kTopEdge},
        {"lm", kLeftEdge},
        {"rm", kRightEdge},
        {"ld", kLeftEdge | kBottomEdge},
        {"md", kBottomEdge},
        {"rd", kRightEdge | kBottomEdge},
    };
    for (const auto& [piece, edges] : kPieces) {
        AddPicture(
            folder, InterfaceFolder(),
            {.name = fmt::format("sysbox_{}.bmp", piece), .size = {14, 14}, .kind = Kind::Panel, .edges = edges});
        // An m in either place marks a side, so just the four corners pass: lu does, mu and lm do
        // not. They get a second, tiny picture of 2 x 2 pixels.
        if (piece[0] != 'm' && piece[1] != 'm') {
            const Picture corner{
                .name = fmt::format("sysboxs_{}.bmp", piece), .size = {2, 2}, .kind = Kind::Panel, .edges = edges};
            AddPicture(folder, InterfaceFolder("basic_interface"), corner);
            if (piece[1] == 'd') // the cart choice and the pet window take their lower corners from the upper folder
                AddPicture(folder, InterfaceFolder(), corner);
        }
    }

    // The tail of a signboard covers the box's lower border.
    Canvas tail(12, 9);
    // The border colour goes down first and the smaller paper shape over it, which leaves a thin
    // line along the two slanted sides. The paper starts at the top row, 2 pixels above the dark
    // shape, so no line crosses the opening towards the box.
    tail.Fill(Shape::Path("M0 2 L12 2 6 9.5 Z"), kBorder);
    tail.Fill(Shape::Path("M0 0 L12 0 10.7 2 6 7.8 1.3 2 Z"), kPaper);
    AddTexture(folder, InterfaceFolder() + "sysbox_arr_l.bmp", tail);
}

// Windows take their flat colours from squares of 4 x 4 pixels in this picture.
void AddColourChip(Folder& folder)
{
    constexpr Ink kChoice = kSeaGlass.Lighter(0.2f);
    // The table is laid out as the picture is, two rows of eight squares, so moving an entry
    // changes the colour found at that place.
    constexpr Ink kChips[2][8] = {
        {kPaper, kChoice, kParchment, kSeaGlass, kPaper.Lighter(0.5f), kTeal, kBorder, kWell},
        {kTeal, kBorder, kBrass, kWell, kRule, kRule, kRule, kRule},
    };
    Canvas chip(32, 8);
    // Whole-number division by 4 turns a pixel into its square: (13, 5) falls in column 3 of row
    // 1, which is kWell. The canvas of 32 x 8 matches the table exactly; a larger one would read
    // past its end.
    chip.Shade([&](Vec at) { return kChips[int(at.y) / 4][int(at.x) / 4]; });
    AddTexture(folder, InterfaceFolder() + "colorchip.bmp", chip);
}

// Keeps the lists below short for pictures that have no glyph and no text, where the edges tell
// which part of a longer shape this is.
Picture Piece(std::string name, Size size, Kind kind, int edges)
{
    return {.name = std::move(name), .size = size, .kind = kind, .edges = edges};
}

// Without further arguments this makes a button in three states; the round window buttons pass
// their own kind and endings.
Picture Sign(std::string name, Size size, Glyph glyph, Kind kind = Kind::Button, Endings endings = kThreeStates)
{
    return {.name = std::move(name), .size = size, .kind = kind, .glyph = glyph, .endings = std::move(endings)};
}

void AddScrollBars(Folder& folder)
{
    // Names with scroll0 belong to the upright bar and take column edges, those with scroll1 to
    // the level bar and take row edges. The pieces of the thumb measure 4 pixels along the bar and
    // 13 across it, and the track is 13 both ways.
    AddPictures(folder, InterfaceFolder(),
                {
                    Sign("scroll0up.bmp", {13, 13}, Glyph::Up),
                    Sign("scroll0down.bmp", {13, 13}, Glyph::Down),
                    Sign("scroll1left.bmp", {13, 13}, Glyph::Left),
                    Sign("scroll1right.bmp", {13, 13}, Glyph::Right),
                    Piece("scroll0mid.bmp", {13, 13}, Kind::ScrollTrack, kColumnMiddle),
                    Piece("scroll1mid.bmp", {13, 13}, Kind::ScrollTrack, kRowMiddle),
                    Piece("scroll0bar_up.bmp", {13, 4}, Kind::ScrollThumb, kColumnStart),
                    Piece("scroll0bar_mid.bmp", {13, 4}, Kind::ScrollThumb, kColumnMiddle),
                    Piece("scroll0bar_down.bmp", {13, 4}, Kind::ScrollThumb, kColumnEnd),
                    Piece("scroll1bar_left.bmp", {4, 13}, Kind::ScrollThumb, kRowStart),
                    Piece("scroll1bar_mid.bmp", {4, 13}, Kind::ScrollThumb, kRowMiddle),
                    Piece("scroll1bar_right.bmp", {4, 13}, Kind::ScrollThumb, kRowEnd),
                });
}

void AddControls(Folder& folder)
{
    constexpr Size kButton{42, 20};
    // Entries that need just the leading fields are written by position. The others name their
    // fields, because C++ does not allow both styles within one initialiser.
    AddPictures(
        folder, InterfaceFolder(),
        {
            {"btn_ok", kButton, Kind::Button, "OK"},
            {"btn_cancel", kButton, Kind::Button, "Cancel"},
            {"btn_close", kButton, Kind::Button, "Close"},
            {.name = "sml_button",
             .size = kButton,
             .kind = Kind::Button,
             .endings = {"_up.bmp", "_act.bmp", "_down.bmp"}},
            {.name = "btn_resize.bmp", .size = {13, 13}, .kind = Kind::Symbol, .glyph = Glyph::Grip, .tint = kBrass},
            {"checkbox_0.bmp", {9, 9}, Kind::CheckBox},
            {.name = "checkbox_1.bmp", .size = {9, 9}, .kind = Kind::CheckBox, .on = true},
            {"radiobtn_off.bmp", {12, 12}, Kind::Radio},
            {.name = "radiobtn_on.bmp", .size = {12, 12}, .kind = Kind::Radio, .on = true},
            {.name = "radiobtn_on1.bmp", .size = {12, 12}, .kind = Kind::Radio, .tint = kOrange, .on = true},
        });
    AddPictures(folder, InterfaceFolder("basic_interface"),
                {
                    Sign("sys_base", {11, 11}, Glyph::Sparkle, Kind::RoundButton, kOffAndOn),
                    Sign("sys_mini", {11, 11}, Glyph::Minus, Kind::RoundButton, kOffAndOn),
                    Sign("sys_close", {11, 11}, Glyph::Close, Kind::RoundButton, kOffAndOn),
                    {"itemwin_mid.bmp", {32, 32}, Kind::Slot},
                    Piece("itemwin_left.bmp", {20, 8}, Kind::Window, kLeftEdge),
                    Piece("itemwin_right.bmp", {20, 8}, Kind::Window, kRightEdge),
                });
}

} // namespace

SAMPLE_AREA(Skin)
{
    // The five steps share no state apart from the folder, and none reads what another has added.
    AddBars(folder);
    AddBoxes(folder);
    AddColourChip(folder);
    AddScrollBars(folder);
    AddControls(folder);
}

} // namespace sample
