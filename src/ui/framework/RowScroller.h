// Which rows of a list are in view, kept in step with a vertical scroll bar.
#pragma once

#include "ui/framework/UIWindow.h"

class UIScrollBar;

// Every UIFrameWnd has one and feeds it the scroll messages and the wheel; a control does that itself.
class RowScroller {
public:
    // Gives the owner a standard bar. Until then the scroller takes no messages.
    void Attach(UIWindow& owner, Point barAt, int barLength);
    void Attach(UIWindow& owner, UIScrollBar* bar); // one of the owner's children, or null for none
    void PlaceBar(Point at, int length);
    UIScrollBar* Bar() const { return m_bar; }

    // After every change of the content or the size; keeps the first row in range.
    void SetRows(int total, int visible);
    void SetCells(int count, int columns, int visibleRows); // for a grid

    int First() const { return m_first; }
    int End() const; // past the last row in view
    int Visible() const { return m_visible; }
    int Total() const { return m_total; }
    bool IsScrollable() const { return m_total > m_visible; }

    // The row at a distance below the top of the list, when one is shown there.
    std::optional<int> RowAt(int y, int rowHeight) const;

    // These give the rows really moved, and invalidate the owner when that is not 0.
    int ScrollTo(int first);
    int ScrollBy(int rows);

    // The answer to ScrollRows, PageUp and PageDown; nothing for any other message. A page is one row less than fit.
    std::optional<int> OnMsg(WindowMsg msg, const MsgArgs& args);
    // Sends the owner ScrollRows with a page, of three rows at most.
    void OnWheel(int notches);
    // The wheel of most lists: nothing while every row is in view, else the owner hears ScrollRows from the bar, step
    // rows down for a notch towards the player (a negative count) and up for any other.
    void WheelRows(int notches, int step);

private:
    int LastFirst() const { return IsScrollable() ? m_total - m_visible : 0; }
    int Page() const { return m_visible > 0 ? m_visible - 1 : 0; }
    void UpdateScrollBar();

    UIWindow* m_owner = nullptr;
    UIScrollBar* m_bar = nullptr;
    int m_first = 0;
    int m_visible = 0;
    int m_total = 0;
};
