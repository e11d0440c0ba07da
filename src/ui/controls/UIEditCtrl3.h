// The edit control of several wrapped lines, with a scroll bar. Return breaks the line with "\r\n".
#pragma once

#include "ui/controls/UIEditCtrl.h"

class UIScrollBar;

class UIEditCtrl3 : public UIEditCtrl2 {
public:
    using UIEditCtrl2::UIEditCtrl2;

    int TopLine() const { return m_topLine; }

    void OnCreate(int width, int height) override;
    void Resize(Size size) override;
    bool IsFocusPaintDue() override { return true; } // its lines and their caret are its own paint
    void OnDraw() override;
    void OnWheel(int notches) override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void LimitLength() override;

private:
    // Offsets into the text. A closing line break lies between `end` and the next line's start.
    struct Line {
        int start = 0;
        int end = 0;
    };

    struct VerticalMove {
        int step = 0;
        int from = 0;
        int to = 0;
    };

    void LayOut();
    int VisibleLines() const;
    int LineOf(int offset) const;
    std::string TextOf(int start, int end) const;
    int XOf(const Line& line, int offset) const;
    int OffsetNearest(const Line& line, int x) const;

    int CompositionLength() const; // 0 without the focus
    void FollowCaret();
    void UpdateScrollBar();
    int ScrollBy(int lines);

    void DrawLine(int index);
    void DrawCaretLine();

    void MoveCaretTo(int offset);
    void MoveVertically(int step);
    void OnKey(Key key);

    UIScrollBar* m_bar = nullptr;
    std::vector<Line> m_lines; // never empty once laid out
    int m_topLine = 0;
    bool m_isBarShown = false;
    bool m_isScrolledByUser = false; // the view stays where it is until the next key
    bool m_isAtLineEnd = false;      // a caret between two wrapped lines belongs to the upper one
    VerticalMove m_lastMove;
};
