// The scroll bars' geometry, dragging and four looks.
#include "ui/controls/UIScrollBar.h"

#include "base/Numeric.h"
#include "core/ModeMgr.h"
#include "ui/framework/UIWindowMgr.h"

void UIScrollBar::CreateBar(Point at, Orientation orientation, int length)
{
    m_orientation = orientation;
    Create(IsVertical() ? Size{m_thickness, length} : Size{length, m_thickness});
    Move(at);
}

void UIScrollBar::Resize(Size size)
{
    Invalidate();
    UIWindow::Resize(IsVertical() ? Size{m_thickness, size.height} : Size{size.width, m_thickness});
    OnPostCreate(Width(), Height());
}

// Owners set the range as they draw, so the bar is painted again only when its look changes.
void UIScrollBar::SetRange(int range, int page, int total)
{
    const int position = std::min(m_position, range);
    if (range != m_range || page != m_page || total != m_total || position != m_position)
        Invalidate();
    m_range = range;
    m_page = page;
    m_total = total;
    m_position = position;
}

void UIScrollBar::SetPos(int position)
{
    if (std::exchange(m_position, position) != position)
        Invalidate();
}

int UIScrollBar::GetThumbSize() const
{
    constexpr int kLeastThumb = 8;
    const int thumb = m_total != 0 ? Divide(int64_t{Track()} * m_page, m_total) : Track();
    return m_hasLeastThumb ? std::max(thumb, kLeastThumb) : thumb;
}

int UIScrollBar::GetThumbPos() const
{
    return Divide(int64_t{GetFreeTrack()} * m_position, m_range);
}

UIScrollBar::Part UIScrollBar::HitTestPart(Point at) const
{
    if (!IsActive() || !Contains(at))
        return Part::None;
    const int onTrack = Along(at) - m_arrowLength;
    if (onTrack < 0)
        return Part::FirstArrow;
    if (onTrack < GetThumbPos())
        return Part::TrackBefore;
    if (onTrack < GetThumbPos() + GetThumbSize())
        return Part::Thumb;
    return onTrack < Track() ? Part::TrackAfter : Part::SecondArrow;
}

bool UIScrollBar::IsClickThrough() const
{
    return !IsActive() && Parent() && Parent()->IsClickThrough();
}

int UIScrollBar::RequestScroll(int units)
{
    return SendToParent(IsVertical() ? WindowMsg::ScrollRows : WindowMsg::ScrollColumns, units).Int();
}

void UIScrollBar::OnLBtnDown(Point at)
{
    if (!IsActive())
        return PassOn(&UIWindow::OnLBtnDown, at);
    m_press = at;
    m_unitsSent = 0;
    switch (const Part part = HitTestPart(at)) {
    case Part::FirstArrow:
    case Part::SecondArrow:
        RequestScroll(part == Part::FirstArrow ? -1 : 1);
        break;
    case Part::TrackBefore:
        SendToParent(IsVertical() ? WindowMsg::PageUp : WindowMsg::PageLeft);
        break;
    case Part::TrackAfter:
        SendToParent(IsVertical() ? WindowMsg::PageDown : WindowMsg::PageRight);
        break;
    case Part::Thumb:
        WindowMgr().SetCapture(this);
        break;
    case Part::None:
        break;
    }
}

void UIScrollBar::OnLBtnDblClk(Point at)
{
    OnLBtnDown(at);
    if (!IsActive())
        PassOn(&UIWindow::OnLBtnDblClk, at);
}

void UIScrollBar::OnLBtnUp(Point at)
{
    if (!IsActive())
        PassOn(&UIWindow::OnLBtnUp, at);
    // The list may have shrunk to nothing during the drag; the bar must not keep the mouse then either.
    if (HasCapture())
        WindowMgr().ReleaseCapture();
}

void UIScrollBar::OnRBtnUp(Point at)
{
    if (!IsActive())
        PassOn(&UIWindow::OnRBtnUp, at);
}

void UIScrollBar::OnMouseMove(Point at)
{
    if (!IsActive())
        return PassOn(&UIWindow::OnMouseMove, at);
    if (GetFreeTrack() == 0)
        return;
    const Part part = HitTestPart(at);
    const Part hover = IsOneOf(part, Part::FirstArrow, Part::Thumb, Part::SecondArrow) ? part : Part::None;
    if (std::exchange(m_hover, hover) != hover)
        Invalidate();
    if (!HasCapture())
        return;
    // range + 1: the last position is reached a whole step before the thumb touches the end.
    if (const int units = Divide(Along(at - m_press) * (m_range + int64_t{1}), GetFreeTrack()) - m_unitsSent)
        m_unitsSent += RequestScroll(units);
}

void UIScrollBar::OnMouseShape(Point)
{
    SetCursorAction(IsActive() ? CursorAction::Hand : CursorAction::Normal);
}

void UIScrollBar::OnWheel(int notches)
{
    if (Parent())
        Parent()->OnWheel(notches);
}

void UIScrollBar::OnDraw()
{
    ClearDC();
    if (IsActive())
        DrawBar();
}

void UIScrollBar::DrawBar()
{
    constexpr int kTile = 13;
    constexpr int kThumbPiece = 4;
    const std::string stem = IsVertical() ? "scroll0" : "scroll1";
    const std::string first = IsVertical() ? "up" : "left";
    const std::string second = IsVertical() ? "down" : "right";
    const auto place = [this](int along) { return IsVertical() ? Point{0, along} : Point{along, 0}; };
    const auto draw = [&](int along, const std::string& piece, Blit blit) {
        DrawPicture(place(along), stem + piece + ".bmp", blit);
    };

    const int trackEnd = Length() - m_arrowLength;
    draw(1, first, Blit::Opaque);
    // Whole tiles from the first arrow on, and one more that ends flush with the second arrow.
    for (int offset = 0; offset < trackEnd - kTile - 1; offset += kTile)
        draw(m_arrowLength + offset, "mid", Blit::Opaque);
    draw(trackEnd - kTile, "mid", Blit::Opaque);
    FillRect(Rect::Of(place(trackEnd), IsVertical() ? Size{Width(), kTile} : Size{kTile, Height()}), kTransparent);
    draw(trackEnd - 1, second, Blit::Keyed);

    const int thumb = m_arrowLength + GetThumbPos();
    const int thumbEnd = thumb + GetThumbSize();
    draw(thumb, "bar_" + first, Blit::Keyed);
    for (int along = thumb + kThumbPiece; along < thumbEnd - kThumbPiece; along += kThumbPiece)
        draw(along, "bar_mid", Blit::Keyed);
    draw(thumbEnd - kThumbPiece, "bar_" + second, Blit::Keyed);
}

void UIScrollBar2::DrawBar()
{
    if (!IsVertical())
        return;
    FillRect({0, 11, 10, Height() - 21}, kBlack);
    DrawPicture({}, "basic_interface\\dialscr_up.bmp");
    FillRect({0, m_arrowLength + GetThumbPos() + 1, 10, GetThumbSize() - 1}, Bgr(0xAFAAA5));
    DrawPicture({0, Height() - m_arrowLength - 1}, "basic_interface\\dialscr_down.bmp");
}

void UIScrollBar3::DrawBar()
{
    if (!IsVertical())
        return;
    FillRect({0, 10, 9, Height() - 20}, Bgr(0xF1F1F1));
    DrawPicture({}, "basic_interface\\dialscr_up1.bmp");
    if (GetThumbSize() <= Height() - 20)
        FillRect({0, std::max(m_arrowLength + GetThumbPos(), 9) + 1, 9, GetThumbSize() - 1}, Bgr(0xE9E9E9));
    DrawPicture({0, Height() - m_arrowLength}, "basic_interface\\dialscr_down1.bmp");
    m_hasLeastThumb = false;
}

void UIScrollBar4::DrawBar()
{
    if (IsVertical())
        return;
    DrawPicture({}, "basic_interface\\scrollbar.bmp", Blit::Keyed);
    DrawPicture({GetThumbPos(), 0}, "basic_interface\\scroll_bar.bmp", Blit::Keyed);
    m_hasLeastThumb = false;
}
