// The picture under the log-in windows: its pieces on a grid of four by three cells. The logo, the age notice, the
// rating badge and the tape can be dragged.
#include "base/CodePage.h"
#include "base/Numeric.h"
#include "core/ClientInfo.h"
#include "core/Mouse.h"
#include "graphics/CRenderer.h"
#include "graphics/CTexMgr.h"
#include "graphics/Primitives.h"
#include "graphics/ScreenDraw.h"
#include "ui/framework/UIWindowMgr.h"

#include <fmt/format.h>

namespace {

// Puts the title picture together afresh on each call of DrawTitleScreen: unset badge coordinates
// are filled in, the mouse may then move one piece, and all pieces are drawn from the positions
// kept in the manager. Sizes and hit areas are fractions of a cell, a quarter of the screen's
// width by a third of its height. DrawCornerText depends on the tape position that DrawTitleScreen
// stored last.
constexpr int kColumns = 4;
constexpr int kRows = 3;
constexpr int kBadgeMargin = 10;
constexpr float kTitleDepth = 0.0999f; // behind the windows' quads, which lie at screen depth

// The casts wrap a sum that leaves the 16-bit range: 32767 + 1 gives -32768.
Point AddIn16Bits(Point at, Point step)
{
    return {static_cast<int16_t>(at.x + step.x), static_cast<int16_t>(at.y + step.y)};
}

void DrawPiece(const Rect& area, std::string_view name)
{
    const CTexture* texture = TexMgr().GetTexture(UIPath(name)); // the default one when the file is missing
    PRIM_QUAD quad = PRIM_QUAD::OfPixels(area.x, area.y, area.width, area.height).SetTexture(texture);
    for (ScreenVertex& vertex : quad.vertices)
        vertex.z = kTitleDepth;
    Renderer().AddPrimitive(quad, RenderFlags::kScreen);
}

void DrawBackground(Size cell)
{
    // The second set needs both a service other than Korea and variant 0; every other case takes
    // the first.
    const bool isSecondSet = !IsService(ServiceType::Korea) && Config().titleVariant == 0;
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            // File names give the row before the column, both from 1: column 2, row 0 ends in 1-3.
            DrawPiece(Rect::Of({column * cell.width, row * cell.height}, cell),
                      fmt::format("{}_{}{}-{}.bmp", isSecondSet ? "T2" : "T", "배경"_ko, row + 1, column + 1));
        }
    }
}

// Two columns of a cell each; the lower row is half a cell high. Every edge is truncated where it is computed.
void DrawLogo(Point offset, Size cell)
{
    const int top = ToInt(offset.y + 0.1 * cell.height);
    // Heights are taken as differences of these edges, so the rows meet without a gap. With a cell
    // height of 200 and no offset the edges are 20, 220 and 320.
    const int rowEdges[] = {top, top + cell.height, ToInt(top + 1.5 * cell.height)};
    for (int piece = 0; piece < 4; ++piece) {
        const int column = piece % 2, row = piece / 2;
        const int left = ToInt(offset.x + column * cell.width + 0.2 * cell.width);
        DrawPiece({left, rowEdges[row], cell.width, rowEdges[row + 1] - rowEdges[row]},
                  fmt::format("T_Logo{}.tga", piece + 1));
    }
}

void DrawNotice(Point offset, Size cell)
{
    const int left = ToInt(offset.x + 3.1 * cell.width), top = ToInt(offset.y + 2.4 * cell.height);
    DrawPiece({left, top, cell.width, ToInt(top + 0.5 * cell.height) - top}, "T_AgeNotice.tga");
}

} // namespace

// The order of the tests decides where areas overlap: the tape comes first and takes its rows
// across the whole width, so a piece dragged down there can't be picked up. The areas are not the
// pictures' exact outlines, and their borders don't count.
UIWindowMgr::TitlePiece UIWindowMgr::TitlePieceAt(Point at, Size cell) const
{
    const auto inRows = [&](int offset, double top, double bottom) {
        return at.y > offset + top * cell.height && at.y < offset + bottom * cell.height;
    };
    const auto inColumns = [&](int offset, double left, double right) {
        return at.x > offset + left * cell.width && at.x < offset + right * cell.width;
    };
    if (inRows(m_titleTapeY, 2.7, 3))
        return TitlePiece::Tape;
    if (inColumns(m_titleLogoPos.x, 0.1, 1.8) && inRows(m_titleLogoPos.y, 0.3, 1.2))
        return TitlePiece::Logo;
    if (inColumns(m_titleNoticePos.x, 3.3, 3.9) && inRows(m_titleNoticePos.y, 2.4, 2.8))
        return TitlePiece::Notice;
    // The two extra comparisons leave out the left and top edges, like the strict tests above.
    return m_titleGradeRect.Contains(at) && at.x > m_titleGradeRect.x && at.y > m_titleGradeRect.y ? TitlePiece::Badge
                                                                                                   : TitlePiece::None;
}

void UIWindowMgr::FollowTitleMouse(Size cell)
{
    // While there is a capture no drag starts or moves on, but the chosen piece is kept.
    if (GetCapture())
        return;
    // The piece is chosen only at the press and kept while the button is held, so a quick mouse
    // may run ahead of it. A press beside all pieces stores None, and holding then moves nothing.
    if (Mouse().Left() == ButtonState::Pressed)
        m_titleDragPiece = TitlePieceAt(Mouse().Position(), cell);
    if (Mouse().Left() != ButtonState::Held)
        return;
    const Point step = Mouse().Motion();
    // The tape moves only up and down. A step that would take it above its starting place is
    // dropped whole, not shortened: at 3, a step of -5 leaves it at 3.
    const auto tapeY = static_cast<int16_t>(m_titleTapeY + step.y);
    if (m_titleDragPiece == TitlePiece::Logo)
        m_titleLogoPos = AddIn16Bits(m_titleLogoPos, step);
    else if (m_titleDragPiece == TitlePiece::Notice)
        m_titleNoticePos = AddIn16Bits(m_titleNoticePos, step);
    else if (m_titleDragPiece == TitlePiece::Badge)
        m_titleGradeRect = m_titleGradeRect.MovedBy(step);
    else if (m_titleDragPiece == TitlePiece::Tape && tapeY >= 0)
        m_titleTapeY = tapeY;
}

void UIWindowMgr::DrawTitleScreen()
{
    const Size screen = ScreenSize();
    const Size cell{screen.width / kColumns, screen.height / kRows};
    // Zero means not placed yet. This has to come before FollowTitleMouse, which tests and moves
    // the same rectangle.
    if (m_titleGradeRect.x == 0)
        m_titleGradeRect.x = screen.width - m_titleGradeRect.width - kBadgeMargin;
    if (m_titleGradeRect.y == 0)
        m_titleGradeRect.y = kBadgeMargin;
    FollowTitleMouse(cell);

    DrawBackground(cell);
    // Half a cell above the grid's bottom, plus the drag: with a cell height of 200 it is 500 at
    // first, and the tape stays 100 high wherever it is dragged.
    m_titleTapeTop = static_cast<int16_t>(ToInt(m_titleTapeY + 2.5 * cell.height));
    for (int column = 0; column < kColumns; ++column) {
        DrawPiece(
            {column * cell.width, m_titleTapeTop, cell.width, m_titleTapeY + kRows * cell.height - m_titleTapeTop},
            fmt::format("T_{}{}.tga", "테입"_ko, column + 1));
    }
    DrawPiece(m_titleGradeRect, "T_GameGrade.tga");
    DrawNotice(m_titleNoticePos, cell);
    DrawLogo(m_titleLogoPos, cell);
}

void UIWindowMgr::DrawCornerText() const
{
    constexpr std::string_view kMark = "VORNAKE-LTARNWI-CK0FIEL-D0CAVE0-0000001";
    constexpr int kShownFrom = 80;
    const Size screen = ScreenSize();
    // The text shows only when the tape's top is at most 80 pixels from the bottom. On a screen
    // 600 high it starts at 500, so the tape must be dragged down 20 pixels first.
    if (m_titleTapeTop + kShownFrom < screen.height)
        return;
    const Point at{screen.width - GetScreenTextExtent(kMark).width - 100, screen.height - 20};
    // Four black copies, each a pixel off, make an outline; the white text has to come last to lie
    // on top.
    for (Point offset : {Point{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        DrawScreenText(at.x + offset.x, at.y + offset.y, kMark, kBlack);
    DrawScreenText(at.x, at.y, kMark, kWhite);
}
