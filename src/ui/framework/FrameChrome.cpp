// The title bar, body, button bar and standard buttons of a frame window.
#include "ui/controls/UIButton.h"
#include "ui/controls/UIResizer.h"
#include "ui/framework/UIFrameWnd.h"

#include <fmt/format.h>

namespace {

// Makes a frame's standard buttons and draws its title bar, body and button bar. The Make methods
// for the close button, the mini button and the grip remember what they made, and PlaceChrome
// moves whichever of these exist after the frame's size changes. Both take the button places from
// the same helpers, so the two cannot drift apart. The strips are built from end caps with tiles
// between them, and their drawing methods return a tile height.
Point CloseButtonPlace(int width)
{
    return {width - 14, 3};
}

// Directly left of the close button: in a frame 280 wide this one is at 252 and the other at 266.
Point MiniButtonPlace(int width)
{
    return {width - 28, 3};
}

// Two caps and the tiles between them; gives the height of the tiles. `format` has a place for "left", "mid", "right".
int DrawStrip(UIWindow& window, fmt::format_string<const char*&, std::string&> format, std::string style, int y,
              int width)
{
    const auto piece = [&](const char* side) { return fmt::format(format, side, style); };
    const int left = window.DrawPicture({0, y}, piece("left")).width;
    const int right = width - PictureSize(piece("right")).width;
    window.DrawPicture({right, y}, piece("right"));

    const CBitmapRes* middle = FindPicture(piece("mid"));
    const Size tile = PictureSize(piece("mid"));
    // A tile without width would never move x on, hence the test. The last tile is not cut and may
    // cover the start of the right cap: from 12 to a cap at 268, tiles of 50 start at 12, 62 and
    // so on to 262, and the last reaches 312.
    for (int x = left; tile.width > 0 && x < right; x += tile.width)
        window.DrawBitmap({x, y}, middle);
    return tile.height;
}

} // namespace

UIBitmapButton* UIFrameWnd::AddButton(const ButtonRow& row)
{
    return MakeButton(*this, row);
}

void UIFrameWnd::AddButtons(std::initializer_list<ButtonRow> rows)
{
    for (const ButtonRow& row : rows)
        AddButton(row);
}

// Null also when the child of that id is some other kind of control.
UIBitmapButton* UIFrameWnd::FindButton(ButtonId id) const
{
    return dynamic_cast<UIBitmapButton*>(FindChild(id));
}

// Counts from the right: in a frame of 280 by 120, index 0 is at 234, 96 and index 1 at 188, 96.
Point UIFrameWnd::CornerButtonPlace(int index) const
{
    return {Width() - 46 * (index + 1), Height() - 24};
}

// Cancel takes the corner and OK the place to its left. A later call replaces both remembered ids.
void UIFrameWnd::AddOkCancel(ButtonId ok, ButtonId cancel)
{
    AddButtons({{"btn_ok", ok, CornerButtonPlace(1)}, {"btn_cancel", cancel, CornerButtonPlace(0)}});
    m_enterButton = ok;
    m_cancelButton = cancel;
}

// Not remembered for PlaceChrome, as a place at the top left does not depend on the frame's size.
UIBitmapButton* UIFrameWnd::MakeBaseBtn()
{
    return AddButton({.picture = "basic_interface\\sys_base", .at = {3, 3}, .endings = kOffOn});
}

UIBitmapButton* UIFrameWnd::MakeCloseBtn(std::string_view tooltip, int width)
{
    UIBitmapButton* button = AddButton(
        {"basic_interface\\sys_close", ButtonId::Close, CloseButtonPlace(WidthOr(width)), tooltip, 0, kOffOn});
    m_closeButton = button;
    return button;
}

UIBitmapButton* UIFrameWnd::MakeMiniBtn(std::string_view tooltip, int width)
{
    UIBitmapButton* button = AddButton(
        {"basic_interface\\sys_mini", ButtonId::Minimize, MiniButtonPlace(WidthOr(width)), tooltip, 0, kOffOn});
    m_miniButton = button;
    return button;
}

UIResizer* UIFrameWnd::MakeResizer(ResizeEdge edge, Size size)
{
    UIResizer* grip = AddChild<UIResizer>(Rect::Of({Width() - 15, Height() - 15}, size), edge, "btn_resize.bmp");
    m_grip = grip;
    return grip;
}

// Uses the frame's own width, even for buttons that were made with another one.
void UIFrameWnd::PlaceChrome()
{
    if (m_closeButton)
        m_closeButton->Move(CloseButtonPlace(Width()));
    if (m_miniButton)
        m_miniButton->Move(MiniButtonPlace(Width()));
    if (m_grip)
        m_grip->Move({Width() - 15, Height() - 15});
}

int UIFrameWnd::DrawTitleBar(std::string_view title, bool withIcon, int width)
{
    const int height = DrawStrip(*this, "basic_interface\\titlebar_{}{}.bmp", "", 0, WidthOr(width));
    // Set from the lower edge of the bar, so the title follows the height of the tiles.
    TextOutShadow({18, height - 14}, title);
    if (withIcon)
        DrawPicture({3, 3}, "basic_interface\\sys_base_off.bmp", Blit::Keyed);
    return height;
}

void UIFrameWnd::DrawBodyBg(int top, int width, std::string_view picture)
{
    // A picture replaces the whole drawn body, and the width then plays no part.
    if (!picture.empty()) {
        DrawPicture({0, top}, picture);
        return;
    }
    width = WidthOr(width);
    const Bgr outline = GetColorChip(14, 6);
    DrawRoundBox({0, top, width, Height() - top}, outline);
    // Squares off the upper corners of the round box, so that the body meets the title bar without
    // gaps.
    FillRect({0, top, width, 5}, outline);
    FillRect({1, top, width - 2, Height() - top - 2}, BodyColour());
    // The lowest body row is one pixel shorter at each end, to follow the rounded corners. With
    // top 17 and height 100 the body fills rows 17 to 97, this line is row 98, and row 99 stays
    // outline.
    FillRect({2, Height() - 2, width - 4, 1}, BodyColour());
}

void UIFrameWnd::DrawLowerCorners(Blit blit)
{
    constexpr std::string_view kLeft = "sysboxs_ld.bmp", kRight = "sysboxs_rd.bmp";
    DrawPicture({0, Height() - PictureSize(kLeft).height}, kLeft, blit);
    const Size right = PictureSize(kRight);
    DrawPicture({Width() - right.width, Height() - right.height}, kRight, blit);
}

// All left pieces first, then all right ones, then the middle rows, which may cover the start of a right piece.
int UIFrameWnd::DrawButtonBar(int style, int rows, int width)
{
    // Style 0 has no number in its file names: "btnbar_left.bmp", but "btnbar_left2.bmp" for style
    // 2.
    const std::string number = style != 0 ? std::to_string(style) : "";
    const auto piece = [&](std::string_view side) {
        return fmt::format("basic_interface\\btnbar_{}{}.bmp", side, number);
    };
    width = WidthOr(width);
    const Size left = PictureSize(piece("left"));
    const int right = width - PictureSize(piece("right")).width;
    // Rows count upwards from 1 at the bottom, all spaced by the left piece's height: with 21 in a
    // frame 120 high they start at 99 and 78.
    const auto rowTop = [&](int row) { return Height() - left.height * row; };
    for (int row = 1; row <= rows; ++row)
        DrawPicture({0, rowTop(row)}, piece("left"));
    for (int row = 1; row <= rows; ++row)
        DrawPicture({right, rowTop(row)}, piece("right"));

    const CBitmapRes* middle = FindPicture(piece("mid"));
    const Size tile = PictureSize(piece("mid"));
    // The end pieces are already drawn at this point; only the middle is left out.
    if (!middle || tile.width <= 0)
        return 0;
    for (int row = 1; row <= rows; ++row) {
        for (int x = left.width; x < right; x += tile.width)
            DrawBitmap({x, rowTop(row)}, middle);
    }
    return tile.height;
}
