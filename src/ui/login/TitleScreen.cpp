// The title screen's pieces, on a grid of four by three cells.
#include "ui/login/TitleScreen.h"

#include "base/CodePage.h"
#include "base/Numeric.h"
#include "core/ClientInfo.h"
#include "core/Mouse.h"
#include "graphics/CTexMgr.h"
#include "graphics/ScreenDraw.h"
#include "ui/framework/UIWindowMgr.h"

#include <fmt/format.h>

namespace {

// Paints the picture behind the log-in windows and lets its pieces be dragged. Draw first gives
// the badge its usual place, then lets FollowMouse move the piece that PieceAt found under the
// press, and only then paints, so a drag shows in the same frame. The logo, notice and tape keep
// pixel offsets, while sizes follow the screen in cells, 256 by 256 at 1024 by 768. DrawCornerText
// reads the tape's top as Draw last stored it.
constexpr int kColumns = 4;
constexpr int kRows = 3;
constexpr int kBadgeMargin = 10;

void DrawPiece(const Rect& area, std::string_view name)
{
    // A null texture leaves its area unpainted, and the other pieces still draw.
    if (const CTexture* texture = TexMgr().GetTexture(UIPath(name)))
        DrawScreenTexture(area.x, area.y, area.width, area.height, Argb(0xFFFFFFFF), texture);
}

void DrawBackground(Size cell)
{
    const bool isSecondSet = !IsService(ServiceType::Korea) && Config().titleVariant == 0;
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            // The names count from 1, row before column: row 0, column 2 asks for the piece ending
            // in 1-3.
            DrawPiece(Rect::Of({column * cell.width, row * cell.height}, cell),
                      fmt::format("{}_{}{}-{}.bmp", isSecondSet ? "T2" : "T", "배경"_ko, row + 1, column + 1));
        }
    }
}

// Two columns of a cell each; the lower row is half a cell high. Every edge is truncated where it is computed.
void DrawLogo(Point offset, Size cell)
{
    const int top = ToInt(offset.y + 0.1 * cell.height);
    // Heights are differences of truncated edges, so the two rows meet without a gap: cells 256
    // high and no offset give the edges 25, 281 and 409.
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

TitleScreen::TitleScreen() : m_logo{0, IsService(ServiceType::Korea) ? -25 : 0} {}

TitleScreen::Piece TitleScreen::PieceAt(Point at, Size cell) const
{
    const auto inRows = [&](int offset, double top, double bottom) {
        return at.y > offset + top * cell.height && at.y < offset + bottom * cell.height;
    };
    const auto inColumns = [&](int offset, double left, double right) {
        return at.x > offset + left * cell.width && at.x < offset + right * cell.width;
    };
    // The first match wins where pieces overlap, so the tape goes before the logo, the notice and
    // the badge.
    if (inRows(m_tapeY, 2.7, 3))
        return Piece::Tape;
    if (inColumns(m_logo.x, 0.1, 1.8) && inRows(m_logo.y, 0.3, 1.2))
        return Piece::Logo;
    if (inColumns(m_notice.x, 3.3, 3.9) && inRows(m_notice.y, 2.4, 2.8))
        return Piece::Notice;
    return m_badge.Contains(at) && at.x > m_badge.x && at.y > m_badge.y ? Piece::Badge : Piece::None;
}

void TitleScreen::FollowMouse(Size cell)
{
    if (WindowMgr().GetCapture())
        return;
    // The piece is picked once, at the press, so a hold keeps moving it even when the pointer
    // outruns it. A press beside them all picks None, and the hold then moves nothing.
    if (Mouse().Left() == ButtonState::Pressed)
        m_dragged = PieceAt(Mouse().Position(), cell);
    if (Mouse().Left() != ButtonState::Held)
        return;
    // Of the four only the tape has a bound here: a step that would lift it above its usual place
    // is dropped whole, so at 3 a step of -5 leaves it at 3.
    const Point step = Mouse().Motion();
    if (m_dragged == Piece::Logo)
        m_logo += step;
    else if (m_dragged == Piece::Notice)
        m_notice += step;
    else if (m_dragged == Piece::Badge)
        m_badge = m_badge.MovedBy(step);
    else if (m_dragged == Piece::Tape && m_tapeY + step.y >= 0)
        m_tapeY += step.y;
}

void TitleScreen::Draw()
{
    const Size screen = ScreenSize();
    const Size cell{screen.width / kColumns, screen.height / kRows};
    // Each coordinate is filled in by itself, before FollowMouse tests the badge's place. On a
    // screen 1024 wide the badge, 203 wide, goes to 811.
    if (m_badge.x == 0)
        m_badge.x = screen.width - m_badge.width - kBadgeMargin;
    if (m_badge.y == 0)
        m_badge.y = kBadgeMargin;
    FollowMouse(cell);

    DrawBackground(cell);
    m_tapeTop = ToInt(m_tapeY + 2.5 * cell.height);
    for (int column = 0; column < kColumns; ++column) {
        DrawPiece({column * cell.width, m_tapeTop, cell.width, m_tapeY + kRows * cell.height - m_tapeTop},
                  fmt::format("T_{}{}.tga", "테입"_ko, column + 1));
    }
    DrawPiece(m_badge, "T_GameGrade.tga");
    DrawNotice(m_notice, cell);
    DrawLogo(m_logo, cell);
}

void TitleScreen::DrawCornerText() const
{
    constexpr std::string_view kMark = "VORNAKE-LTARNWI-CK0FIEL-D0CAVE0-0000001";
    constexpr int kShownFrom = 80;
    const Size screen = ScreenSize();
    // On a screen 768 high the tape's top rests at 640, so the mark appears once the tape is
    // dragged 48 pixels down, to 688.
    if (m_tapeTop + kShownFrom < screen.height)
        return;
    const Point at{screen.width - GetScreenTextExtent(kMark).width - 100, screen.height - 20};
    // Four black copies, each a pixel off, make an outline; the white text has to come last to lie
    // on top.
    for (Point offset : {Point{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        DrawScreenText(at.x + offset.x, at.y + offset.y, kMark, kBlack);
    DrawScreenText(at.x, at.y, kMark, kWhite);
}
