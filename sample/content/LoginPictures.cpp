// The title screen, the log-in and character windows, the loading pictures and the tips.
#include "base/CodePage.h"
#include "sample/kit/Canvas.h"
#include "sample/kit/Painter.h"

#include <fmt/format.h>

namespace sample {
namespace {

// Two areas fill a folder with interface pictures. The title area paints its backgrounds and logo
// as whole canvases and cuts them into named pieces, and it draws its small marks straight onto
// canvases of their own. The log-in area mostly lists pictures as data and leaves the painting to
// AddPictures; its one computed entry is the character window, whose parts are laid out in loops.
// This button size is shared by most of the buttons in those lists.
constexpr Size kButton{42, 20};

// The whole is drawn shifted back by the area's corner, so the corner lands on the piece's origin
// and the piece's own size bounds the cut. For an area at (320, 160), the whole goes to (-320,
// -160).
void AddCutOut(Folder& folder, const std::string& name, const Canvas& whole, Rect area)
{
    Canvas piece(area.width, area.height);
    piece.Draw(whole, -area.x, -area.y);
    AddTexture(folder, InterfaceFolder() + name, piece);
}

void AddBackground(Folder& folder, std::string_view set, int view, Ink sky)
{
    // Four by three tiles of this side make up the 640 by 480 background.
    constexpr int kTile = 160;
    // Painted once and cut afterwards, so that the scenery runs on across the seams between tiles.
    const Canvas whole = Paint({.size = {4 * kTile, 3 * kTile}, .kind = Kind::Scenery, .tint = sky, .index = view});
    for (int tile = 0; tile < 12; ++tile) {
        // Names count from one, row before column. Tile 6 is row 6 / 4 + 1 = 2 and column 6 % 4 +
        // 1 = 3, so its name ends in 2-3 and it is cut at (320, 160).
        AddCutOut(folder, fmt::format("{}_{}{}-{}.bmp", set, "배경"_ko, tile / 4 + 1, tile % 4 + 1), whole,
                  {tile % 4 * kTile, tile / 4 * kTile, kTile, kTile});
    }
}

void AddLogo(Folder& folder)
{
    constexpr int kSide = 256;
    // 512 by 384: a row of two square pieces, 256 high, above a row of two that are half as high.
    Canvas logo(2 * kSide, kSide + kSide / 2);
    // The width limit of 490 keeps the title within the 512 of the canvas, whatever the height
    // asks for.
    logo.Text("Vornakel", {kSide, 84},
              {.height = 104, .ink = ink::kGold, .bold = true, .outline = ink::kNight, .maxWidth = 490});
    logo.Text("Tales from Tarnwick", {kSide, 140},
              {.height = 28, .ink = ink::kPaper, .bold = true, .outline = ink::kNight});
    for (int piece = 0; piece < 4; ++piece) {
        // The last factor halves the height in the lower row: piece 3 is cut at (256, 256) with
        // height 256 / (1 + 1) = 128, which ends exactly at the canvas's 384.
        AddCutOut(folder, fmt::format("T_Logo{}.tga", piece + 1), logo,
                  {piece % 2 * kSide, piece / 2 * kSide, kSide, kSide / (piece / 2 + 1)});
    }
}

void AddTitleMarks(Folder& folder)
{
    Canvas tape(8, 64);
    // The night colour thickens down the strip: its alpha is 0 at the top and 0.4 at row 32, and
    // it stays below 0.8 at the bottom, as the strip is 64 high.
    tape.Shade([](Vec at) { return ink::kNight.Alpha(at.y / 80); });
    for (int piece = 1; piece <= 4; ++piece)
        AddTexture(folder, InterfaceFolder() + fmt::format("T_{}{}.tga", "테입"_ko, piece), tape);

    Canvas badge(203, 115);
    // The badge covers x from 150 to 198, and the words end at 142, which leaves a gap of 8
    // between them.
    badge.Draw(Paint({.size = {48, 48}, .kind = Kind::Badge, .glyph = Glyph::People}), 150, 4);
    badge.Text("For everyone", {142, 28},
               {.height = 15, .ink = ink::kPaper, .bold = true, .align = Align::Right, .outline = ink::kNight});
    AddTexture(folder, InterfaceFolder() + "T_GameGrade.tga", badge);

    Canvas notice(256, 128);
    notice.Text("Take a break now and then", {110, 112}, {.height = 14, .ink = ink::kPaper, .outline = ink::kNight});
    AddTexture(folder, InterfaceFolder() + "T_AgeNotice.tga", notice);
}

Picture CharacterSelection()
{
    Picture window{.name = "win_select2.bmp",
                   .size = {576, 358},
                   .kind = Kind::Window,
                   .label = "Choose a character",
                   .index = 28};
    // Three places for characters start at x 60, 223 and 386. With a width of 131 that leaves 32
    // between them, and the last ends at 517, inside the 576 of the window.
    for (int column = 0; column < 3; ++column)
        window.parts.push_back(Part({60 + 163 * column, 44, 131, 136}, Kind::Field));
    // The order sets the place: the first six go down the left column and the other six down the
    // right one.
    const char* labels[] = {"Name", "Job", "Level", "Exp", "HP", "SP", "STR", "AGI", "VIT", "INT", "DEX", "LUK"};
    for (int line = 0; line < 12; ++line) {
        const Point at{69 + 144 * (line / 6), 205 + 16 * (line % 6)};
        // The left captions hold longer words and so start 44 before the line's point; the
        // three-letter ones on the right need just 34.
        window.parts.push_back(Caption(at + Point{line < 6 ? -44 : -34, 1}, labels[line]));
        window.parts.push_back(Part({at.x - 3, at.y, 96, 15}, Kind::Field));
    }
    window.parts.push_back(Caption({25, 302}, "Map"));
    // This goes on as a seventh row, at 205 + 16 * 6 = 301. It starts with the left fields at 66
    // and ends with the right ones at 306, so a change to the columns above has to be carried over
    // here.
    window.parts.push_back(Part({66, 301, 240, 15}, Kind::Field));
    return window;
}

} // namespace

SAMPLE_AREA(Title)
{
    AddBackground(folder, "T", 3, {});
    AddBackground(folder, "T2", 5, ink::kOrange);
    AddLogo(folder);
    AddTitleMarks(folder);
    AddPictures(
        folder, InterfaceFolder(),
        {
            {.name = "loading00.jpg", .size = {512, 384}, .kind = Kind::Scenery, .label = "Vornakel", .index = 1},
            {.name = "loading01.jpg",
             .size = {512, 384},
             .kind = Kind::Scenery,
             .label = "Vornakel",
             .tint = ink::kRose,
             .index = 2},
        });
}

SAMPLE_AREA(LoginWindows)
{
    // Entries without field names rely on the order name, size, kind, label in Picture, and the
    // named ones must follow its order of declaration too. Parts are placed in the window's own
    // coordinates.
    AddPictures(folder, InterfaceFolder("login_interface"),
                {
                    {.name = "win_login.bmp",
                     .size = {280, 120},
                     .kind = Kind::Window,
                     .label = "Log in",
                     .index = 28,
                     .parts = {Caption({30, 32}, "Account"), Part({90, 28, 104, 20}, Kind::Field),
                               Caption({30, 64}, "Password"), Part({90, 60, 104, 20}, Kind::Field)}},
                    {"btn_connect", kButton, Kind::Button, "Log in"},
                    {"btn_exit", kButton, Kind::Button, "Exit"},
                    {"btn_request", {52, 20}, Kind::Button, "Sign up"},
                    {"btn_intro", kButton, Kind::Button, "Intro"},
                    {.name = "chk_saveon.bmp", .size = {42, 13}, .kind = Kind::CheckBox, .label = "Keep", .on = true},
                    {"chk_saveoff.bmp", {42, 13}, Kind::CheckBox, "Keep"},
                    {"warning.bmp", {320, 240}, Kind::Scenery, "Play fair"},
                    {"warning2.bmp", {320, 240}, Kind::Scenery, "Play fair"},
                    CharacterSelection(),
                    {"box_select.bmp", {139, 144}, Kind::Frame},
                    {.name = "win_make2.bmp",
                     .size = {150, 248},
                     .kind = Kind::Window,
                     .edges = kColumnMiddle,
                     .parts = {Part({36, 10, 70, 108}, Kind::Field), Caption({6, 128}, "Name"),
                               Caption({10, 158}, "Hair style"), Caption({10, 198}, "Hair colour")}},
                    {"name-edit.bmp", {101, 18}, Kind::Field},
                });
    // These go straight into the interface folder, not into the log-in one, so moving an entry
    // between the lists changes its path.
    AddPictures(
        folder, InterfaceFolder(),
        {
            {"btn_make", kButton, Kind::Button, "New"},
            {.name = "btn_del", .size = kButton, .kind = Kind::Button, .label = "Delete", .endings = kFourStates},
            {"btn_del_res", {84, 20}, Kind::Button, "Ask to delete"},
            {"btn_cancel_res", kButton, Kind::Button, "Keep"},
            {"btn_charge", {52, 20}, Kind::Button, "Billing"},
            {"btn_big_used", {60, 20}, Kind::Button, "Turn on"},
            {"btn_back", kButton, Kind::Button, "Back"},
            {"btn_next", kButton, Kind::Button, "Next"},
            {"btn_agree", kButton, Kind::Button, "Agree"},
            {"btn_disagree", kButton, Kind::Button, "Refuse"},
            {.name = "Add_Ons.bmp", .size = {18, 18}, .kind = Kind::Icon, .glyph = Glyph::Star},
        });
    AddPicture(folder, InterfaceFolder("replay_interface"), {"btn_replay", kButton, Kind::Button, "Replay"});

    // The literals join into one text. A line with a lone # closes each tip, the last one
    // included, so a new tip needs its own.
    folder.Add("english\\tipofday.txt",
               "Hold the left button to keep walking towards the pointer.\r\n#\r\n"
               "Drag with the right button to turn the camera, and roll the wheel to zoom.\r\n#\r\n"
               "Windows snap to each other and to the edges of the screen.\r\n#\r\n");
}

} // namespace sample
