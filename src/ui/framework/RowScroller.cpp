// The owner's half of a vertical scroll bar.
#include "ui/framework/RowScroller.h"

#include "base/Numeric.h"
#include "ui/controls/UIScrollBar.h"

#include <algorithm>

// The first row in view is kept between 0 and the last one that still fills the view, and is
// copied to the bar, if there is one, after each change. The wheel only sends ScrollRows to the
// owner; rows move once that message comes back through OnMsg, which ends in ScrollTo. SetRows
// sets the limits that all scrolling relies on.
void RowScroller::Attach(UIWindow& owner, Point barAt, int barLength)
{
    UIScrollBar* bar = owner.AddChild(std::make_unique<UIScrollBar>());
    bar->CreateBar(barAt, Orientation::Vertical, barLength);
    Attach(owner, bar);
}

void RowScroller::Attach(UIWindow& owner, UIScrollBar* bar)
{
    m_owner = &owner;
    m_bar = bar;
    UpdateScrollBar();
}

void RowScroller::PlaceBar(Point at, int length)
{
    if (!m_bar)
        return;
    m_bar->Move(at);
    m_bar->Resize({m_bar->Width(), length});
}

void RowScroller::SetRows(int total, int visible)
{
    m_total = std::max(total, 0);
    m_visible = std::max(visible, 0);
    // With 5 rows visible, a list that shrinks from 20 to 8 pulls a first row of 12 back to 3.
    m_first = std::min(m_first, LastFirst());
    UpdateScrollBar();
}

void RowScroller::SetCells(int count, int columns, int visibleRows)
{
    // Rounds up: 10 cells in 4 columns give 13 / 4 = 3 rows.
    SetRows(Divide(count + columns - 1, columns), visibleRows);
}

int RowScroller::End() const
{
    return std::min(m_first + m_visible, m_total);
}

std::optional<int> RowScroller::RowAt(int y, int rowHeight) const
{
    const int row = m_first + Divide(y, rowHeight);
    return y >= 0 && row < End() ? std::optional(row) : std::nullopt;
}

int RowScroller::ScrollTo(int first)
{
    const int moved = std::clamp(first, 0, LastFirst()) - m_first;
    m_first += moved;
    // Done even when nothing moved, so that the bar shows the clamped row.
    UpdateScrollBar();
    if (moved != 0 && m_owner)
        m_owner->Invalidate();
    return moved;
}

int RowScroller::ScrollBy(int rows)
{
    // Added in 64 bits, so a huge count stops at a limit and does not overflow.
    return ScrollTo(Saturate(int64_t{m_first} + rows));
}

std::optional<int> RowScroller::OnMsg(WindowMsg msg, const MsgArgs& args)
{
    if (!m_owner || !IsOneOf(msg, WindowMsg::ScrollRows, WindowMsg::PageUp, WindowMsg::PageDown))
        return std::nullopt;
    return ScrollBy(msg == WindowMsg::ScrollRows ? args[0].Int() : msg == WindowMsg::PageUp ? -Page() : Page());
}

void RowScroller::OnWheel(int notches)
{
    const int step = std::clamp(Page(), 1, 3);
    if (m_owner && notches != 0)
        m_owner->SendMsg(m_owner, WindowMsg::ScrollRows, notches > 0 ? -step : step);
}

void RowScroller::WheelRows(int notches, int step)
{
    if (m_owner && IsScrollable())
        m_owner->SendMsg(m_bar, WindowMsg::ScrollRows, notches < 0 ? step : -step);
}

void RowScroller::UpdateScrollBar()
{
    if (!m_bar)
        return;
    m_bar->SetRange(LastFirst(), m_visible, m_total);
    m_bar->SetPos(m_first);
}
