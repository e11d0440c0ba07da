// The scrolling list of text lines that all list-like controls build on.
//
//     m_list = AddChild<UIListBox>({8, 24, 200, 96}, ListBackground::Transparent);
//
// A double click sends the parent Command(the list's id, line). It takes the scroll messages, KeyUp, KeyDown and
// Select.
#pragma once

#include "ui/framework/UIWindow.h"

class UIColorTransBalloonText;
class UIScrollBar;

// A transparent list shows its parent, and redraws it along with itself.
enum class ListBackground { Opaque, Transparent };

struct ListLine {
    std::string text;
    Bgr colour = kBlack;      // in the lists that colour their lines
    std::string speaker = {}; // in the chat histories
};

class UIListBox : public UIWindow {
public:
    static constexpr int kNoLine = -1;

    explicit UIListBox(ListBackground background = ListBackground::Opaque)
        : m_isTransparent(background == ListBackground::Transparent)
    {
    }

    Bgr m_background = kWhite;
    Bgr m_highlight = Bgr::Of(0xCA, 0xDF, 0xFB);
    int m_lineHeight = 16;
    int m_extraRows = 0; // kept free at the bottom; ClearItems resets it

    virtual void AddItem(std::string_view text);
    virtual void ClearItems(); // and selects nothing
    virtual void UpdateScrollBar();
    void SetScrollPos(int position); // of the bar alone

    const std::vector<ListLine>& Lines() const { return m_lines; }
    int LineCount() const { return static_cast<int>(m_lines.size()); }
    std::string_view LineText(int line) const; // empty for a line that is not there
    std::string GetText() const;               // all the lines, with nothing between them
    int GetTextLength() const;

    int Selection() const { return m_selection; } // kNoLine for none; a new list starts with 0
    void SetSelection(int line);                  // without scrolling
    int TopLine() const { return m_topLine; }
    int VisibleRows() const;
    bool IsScrollable() const { return RowCount() > VisibleRows(); }
    int HitTestLine(Point at) const;
    UIScrollBar* VerticalBar() const { return m_verticalBar; }

    void OnCreate(int width, int height) override;
    void Resize(Size size) override; // back to the first line
    void Invalidate() override;
    void OnDraw() override;
    void OnLBtnDown(Point at) override;
    void OnLBtnDblClk(Point at) override;
    void OnWheel(int notches) override;

protected:
    static constexpr int kBarInset = 13;

    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;

    virtual int RowCount() const { return LineCount(); }
    // The colour that a line starts in, given the one in which the line above it ended.
    virtual Bgr StartColour(int /*line*/, Bgr carried) const { return carried; }

    void AppendLine(ListLine line);
    void AddScrollBars(std::unique_ptr<UIScrollBar> vertical, std::unique_ptr<UIScrollBar> horizontal,
                       int inset = kBarInset);
    void ResizeInPlace(Size size);
    void SetTopLine(int line); // kept within the lines; the bar follows
    int BottomTopLine() const;
    int EndLine() const; // the one after the last that is shown
    int RowTop(int line) const { return (line - m_topLine) * m_lineHeight; }
    int ClampToLines(int line) const;
    void ClearBackground();

    std::vector<ListLine> m_lines;
    int m_selection = 0;
    int m_topLine = 0;
    int m_shift = 0; // pixels by which the text is moved to the left
    bool m_isTransparent = false;

private:
    int ScrollBy(int rows);
    int ShiftBy(int pixels);
    enum class Follow { Up, Down, Both };
    void Select(int line, Follow follow = Follow::Both);

    UIScrollBar* m_verticalBar = nullptr;
    UIScrollBar* m_horizontalBar = nullptr;
    int m_barInset = kBarInset;
    int m_widestText = 0;
};

// Each line starts in a colour of its own.
class UIListBoxEx : public UIListBox {
public:
    using UIListBox::AddItem;
    using UIListBox::UIListBox;

    void AddItem(std::string_view text, Bgr colour);
    void Resize(Size size) override { ResizeInPlace(size); }
    void Invalidate() override;

protected:
    Bgr StartColour(int line, Bgr) const override { return m_lines[line].colour; }
};

// A single click reports the line, and lines can be marked.
class UIListBoxNavi : public UIListBox {
public:
    using UIListBox::UIListBox;

    void ClearItems() override; // and resets the index offset

    void SetLineValue(int index, int value); // of the line index + offset; 1 marks it
    void ClearLineValues();
    void SetIndexOffset(int offset) { m_indexOffset = offset; }
    int GetIndexOffset() const { return m_indexOffset; }
    void SetMarkColor(Bgr colour);

    void OnLBtnDown(Point at) override;

protected:
    Bgr StartColour(int line, Bgr carried) const override;

private:
    bool IsMarked(int line) const;

    std::vector<int> m_values;
    Bgr m_markColour{0xD2D2D2};
    int m_indexOffset = -1;
};

// Shows a balloon for the line under the resting pointer.
class UIServerListBox : public UIListBox {
public:
    using UIListBox::UIListBox;

    TextLines m_balloonTexts; // one for each line; empty for none

    void HideBalloon();
    void OnMouseHover(Point at) override;

private:
    Handle<UIColorTransBalloonText> m_balloon;
    std::string m_balloonText; // the text it shows
};
