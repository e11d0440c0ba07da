// The scroll bars. A bar moves nothing itself: it asks its parent, which answers with what it really moved.
#pragma once

#include "ui/controls/UISeeThroughCtrl.h"

enum class Orientation { Horizontal, Vertical };

// Sends ScrollRows, PageUp and PageDown, or their horizontal sisters. With a range of 0 it is invisible and the mouse
// goes through it. RowScroller is the parent's half for a list of rows.
class UIScrollBar : public UISeeThroughCtrl {
public:
    enum class Part { None = -1, FirstArrow, TrackBefore, Thumb, TrackAfter, SecondArrow };

    UIScrollBar() = default;

    void CreateBar(Point at, Orientation orientation, int length);
    void Resize(Size size) override; // only the length changes

    // `range` is the largest position; `page` of `total` is the thumb's share of the track.
    void SetRange(int range, int page, int total);
    void SetPos(int position); // not clamped
    int GetPos() const { return m_position; }
    int GetRange() const { return m_range; }

    virtual int GetThumbSize() const;
    int GetThumbPos() const; // from the end of the first arrow
    int GetFreeTrack() const { return Track() - GetThumbSize(); }
    Part HitTestPart(Point at) const;

    bool IsClickThrough() const override;
    void OnDraw() override;
    void OnLBtnDown(Point at) override;
    void OnLBtnDblClk(Point at) override;
    void OnLBtnUp(Point at) override;
    void OnRBtnUp(Point at) override;
    void OnMouseMove(Point at) override;
    void OnMouseShape(Point at) override;
    void OnWheel(int notches) override;

protected:
    UIScrollBar(int arrowLength, int thickness) : m_arrowLength(arrowLength), m_thickness(thickness) {}

    virtual void DrawBar();
    bool IsVertical() const { return m_orientation == Orientation::Vertical; }

    int m_arrowLength = 13;
    bool m_hasLeastThumb = true;

private:
    bool IsActive() const { return m_range != 0; }
    int Along(Point at) const { return IsVertical() ? at.y : at.x; }
    int Length() const { return IsVertical() ? Height() : Width(); }
    int Track() const { return Length() - 2 * m_arrowLength; }
    int RequestScroll(int units);

    Orientation m_orientation = Orientation::Vertical;
    int m_thickness = 13;
    int m_range = 0;
    int m_position = 0;
    int m_page = 0;
    int m_total = 0;
    Point m_press;
    int m_unitsSent = 0;       // in the current drag
    Part m_hover = Part::None; // only arrows and thumb; it changes no picture, only causes a redraw
};

// The dark bar of the chat histories; vertical only.
class UIScrollBar2 : public UIScrollBar {
public:
    UIScrollBar2() : UIScrollBar(10, 13) {}

protected:
    void DrawBar() override;
};

// The pale bar of the multi-line edit and the tree view; vertical only.
class UIScrollBar3 : public UIScrollBar {
public:
    UIScrollBar3() : UIScrollBar(9, 13) {}

protected:
    void DrawBar() override;
};

// A thin slider without arrows; horizontal only.
class UIScrollBar4 : public UIScrollBar {
public:
    UIScrollBar4() : UIScrollBar(0, 6) {}

    int GetThumbSize() const override { return 12; }

protected:
    void DrawBar() override;
};
