// The lines, the selection and the scrolling that every list shares, and the three small variants.
#include "ui/controls/UIListBox.h"

#include "base/Numeric.h"
#include "replay/CReplayMgr.h"
#include "ui/controls/UIBalloonText.h"
#include "ui/controls/UIScrollBar.h"
#include "ui/framework/UIWindowMgr.h"

#include <algorithm>

namespace {

constexpr int kWheelRows = 3;
constexpr int kShiftPage = 15;
// Added to the furthest sideways shift, so that the end of the widest line can move clear of the
// vertical bar.
constexpr int kRoomForBar = 16;

} // namespace

void UIListBox::OnCreate(int, int)
{
    AddScrollBars(std::make_unique<UIScrollBar>(), std::make_unique<UIScrollBar>());
}

// Takes the bars from the caller, so a list can supply bars of its own kind and inset. Both
// pointers are used unchecked elsewhere, so this has to run before lines are added or the list is
// resized.
void UIListBox::AddScrollBars(std::unique_ptr<UIScrollBar> vertical, std::unique_ptr<UIScrollBar> horizontal, int inset)
{
    m_barInset = inset;
    m_verticalBar = AddChild(std::move(vertical));
    m_verticalBar->CreateBar({Width() - inset, 0}, Orientation::Vertical, Height());
    m_horizontalBar = AddChild(std::move(horizontal));
    m_horizontalBar->CreateBar({0, Height() - inset}, Orientation::Horizontal, Width() - inset);
    // It never gets a range, and would only take the clicks of the last row.
    m_horizontalBar->SetShow(false);
}

void UIListBox::Resize(Size size)
{
    ResizeInPlace(size);
    SetTopLine(0);
}

// Unlike Resize, this does not send the view back to the first line.
void UIListBox::ResizeInPlace(Size size)
{
    UIWindow::Resize(size);
    m_verticalBar->Resize(Extent());
    m_verticalBar->Move({Width() - m_barInset, 0});
    m_horizontalBar->Resize({Width() - m_barInset, Height()});
    m_horizontalBar->Move({0, Height() - m_barInset});
    UpdateScrollBar();
}

void UIListBox::Invalidate()
{
    UIWindow::Invalidate();
    // The parent shows through a transparent list and has to be drawn again with it.
    if (m_isTransparent)
        InvalidateParent();
}

void UIListBox::AddItem(std::string_view text)
{
    AppendLine({.text = std::string(text)});
}

void UIListBox::AppendLine(ListLine line)
{
    // Measured before the move below, which takes the text out of the line.
    m_widestText = std::max(m_widestText, GetTextWidth(line.text));
    m_lines.push_back(std::move(line));
    UpdateScrollBar();
}

void UIListBox::ClearItems()
{
    m_selection = kNoLine;
    m_topLine = m_shift = m_widestText = m_extraRows = 0;
    m_lines.clear();
    UpdateScrollBar();
}

void UIListBox::UpdateScrollBar()
{
    // A range of 0 stands for a list that cannot scroll; the row counts are passed either way.
    m_verticalBar->SetRange(IsScrollable() ? BottomTopLine() : 0, VisibleRows(), RowCount());
    Invalidate();
}

void UIListBox::SetScrollPos(int position)
{
    if (IsScrollable())
        m_verticalBar->SetPos(position);
    UpdateScrollBar();
}

std::string_view UIListBox::LineText(int line) const
{
    const ListLine* found = ElementAt(m_lines, line);
    // The view points into the stored line, so it is good only until the lines change. A line
    // outside the list gives an empty view.
    return found ? found->text : std::string_view();
}

std::string UIListBox::GetText() const
{
    std::string text;
    for (const ListLine& line : m_lines)
        text += line.text;
    return text;
}

int UIListBox::GetTextLength() const
{
    return CountOf(GetText());
}

void UIListBox::SetSelection(int line)
{
    if (std::exchange(m_selection, line) != line)
        Invalidate();
}

int UIListBox::VisibleRows() const
{
    return Divide(Height(), m_lineHeight);
}

// The extra rows reach past the last line even when the lines alone fit. Short of a screenful it is the first line:
// the view never scrolls into emptiness.
int UIListBox::BottomTopLine() const
{
    // With 10 rows, 2 extra rows and room for 5, the last top line is 7.
    return std::max(RowCount() + m_extraRows - VisibleRows(), 0);
}

// With more extra rows than the view holds, every line from the top one is drawn.
int UIListBox::EndLine() const
{
    const int end = m_topLine + VisibleRows() - m_extraRows;
    return end < 0 || end > LineCount() ? LineCount() : end;
}

int UIListBox::ClampToLines(int line) const
{
    // In an empty list only the lower bound applies, so a positive number comes back unchanged.
    return std::max(m_lines.empty() ? line : std::min(line, LineCount() - 1), 0);
}

int UIListBox::HitTestLine(Point at) const
{
    const int line = m_topLine + Divide(at.y, m_lineHeight);
    // A point below the last line, or outside the list, is on no line.
    return Contains(at) && line < LineCount() ? line : kNoLine;
}

void UIListBox::SetTopLine(int line)
{
    m_topLine = std::clamp(line, 0, BottomTopLine());
    m_verticalBar->SetPos(m_topLine);
    m_verticalBar->Invalidate();
    Invalidate();
}

int UIListBox::ScrollBy(int rows)
{
    const int oldTop = m_topLine;
    // The sum is made in 64 bits and saturated, so a huge row count ends at the first or last
    // position and does not wrap round.
    SetTopLine(Saturate(int64_t{m_topLine} + rows));
    return m_topLine - oldTop;
}

int UIListBox::ShiftBy(int pixels)
{
    const int oldShift = m_shift;
    // With a widest line of 300, a width of 200 and a scrollable list, the limit is 300 + 16 - 200
    // = 116.
    const int limit = m_widestText + (IsScrollable() ? kRoomForBar : 0) - Width();
    m_shift = std::min(std::max(Saturate(int64_t{m_shift} + pixels), 0), limit);
    m_horizontalBar->SetPos(m_shift);
    Invalidate();
    return m_shift - oldShift;
}

// The view follows by one line at most, and the arrow keys only in their own direction.
void UIListBox::Select(int line, Follow follow)
{
    SetSelection(line);
    if (follow != Follow::Down && m_selection < m_topLine)
        SendMsg(nullptr, WindowMsg::ScrollRows, -1);
    else if (follow != Follow::Up && m_selection >= m_topLine + VisibleRows())
        SendMsg(nullptr, WindowMsg::ScrollRows, 1);
    Invalidate();
    UpdateScrollBar();
}

MsgArg UIListBox::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::ScrollRows:
        return ScrollBy(args[0].Int());
    case WindowMsg::PageUp:
        // One row of the old view stays visible: with 5 rows a page moves by 4.
        return ScrollBy(1 - VisibleRows());
    case WindowMsg::PageDown:
        return ScrollBy(VisibleRows() - 1);
    case WindowMsg::ScrollColumns:
        return ShiftBy(args[0].Int());
    case WindowMsg::PageLeft:
        return ShiftBy(-kShiftPage);
    case WindowMsg::PageRight:
        return ShiftBy(kShiftPage);
    case WindowMsg::KeyUp:
    case WindowMsg::KeyDown:
        // Up only stops at the first line.
        if (msg == WindowMsg::KeyUp)
            Select(std::max(Saturate(int64_t{m_selection} - 1), 0), Follow::Up);
        else
            Select(ClampToLines(Saturate(int64_t{m_selection} + 1)), Follow::Down);
        return {};
    case WindowMsg::Select:
        Select(ClampToLines(args[0].Int()));
        return {};
    default:
        return UIWindow::OnMsg(sender, msg, args);
    }
}

void UIListBox::OnLBtnDown(Point at)
{
    // A press below the last line clears the selection, which also keeps OnLBtnDblClk from sending
    // a command.
    SetSelection(HitTestLine(at));
    Invalidate();
}

void UIListBox::OnLBtnDblClk(Point)
{
    if (m_selection != kNoLine)
        SendToParent(WindowMsg::Command, ControlId(), m_selection);
}

void UIListBox::OnWheel(int notches)
{
    // Goes out as a message with the bar as its sender, not as a direct call to ScrollBy.
    if (IsScrollable())
        SendMsg(m_verticalBar, WindowMsg::ScrollRows, notches < 0 ? kWheelRows : -kWheelRows);
}

void UIListBox::ClearBackground()
{
    ClearDC(m_isTransparent ? kTransparent : m_background);
}

void UIListBox::OnDraw()
{
    ClearBackground();
    // Each line's final colour is handed to the next one through StartColour. The chain begins in
    // black at the top visible line, so lines scrolled out above have no influence.
    Bgr colour = kBlack;
    for (int line = m_topLine; line < EndLine(); ++line) {
        // Filled before the text so that it lies behind it, and one pixel short of the line height
        // so that a gap remains below.
        if (line == m_selection)
            FillRect({0, RowTop(line), Width(), m_lineHeight - 1}, m_highlight);
        colour = TextOutColor({3 - m_shift, RowTop(line)}, m_lines[line].text, {.colour = StartColour(line, colour)});
    }
}

void UIListBoxEx::AddItem(std::string_view text, Bgr colour)
{
    AppendLine({std::string(text), colour});
}

void UIListBoxEx::Invalidate()
{
    UIListBox::Invalidate();
    if (Parent())
        GetRootWnd()->Invalidate();
}

void UIListBoxNavi::ClearItems()
{
    UIListBox::ClearItems();
    m_values.clear();
    m_indexOffset = -1;
}

void UIListBoxNavi::SetLineValue(int index, int value)
{
    // Follows the number of lines, with new entries at 0, so a line has to be added before its
    // value. An index that the offset takes outside the list is ignored.
    m_values.resize(m_lines.size());
    if (int* stored = ElementAt(m_values, int64_t{index} + m_indexOffset)) {
        *stored = value;
        Invalidate();
    }
}

void UIListBoxNavi::ClearLineValues()
{
    m_values.clear();
    Invalidate();
}

void UIListBoxNavi::SetMarkColor(Bgr colour)
{
    m_markColour = colour;
    Invalidate();
}

bool UIListBoxNavi::IsMarked(int line) const
{
    const int* value = ElementAt(m_values, line);
    // Only the value 1 marks a line; a line without a stored value is unmarked.
    return value && *value == 1;
}

Bgr UIListBoxNavi::StartColour(int line, Bgr carried) const
{
    if (IsMarked(line))
        return m_markColour;
    // The line after a marked one goes back to black, or the mark's colour would be carried on
    // down the list.
    return IsMarked(line - 1) ? kBlack : carried;
}

void UIListBoxNavi::OnLBtnDown(Point at)
{
    if (g_replayPlaying)
        return;
    UIListBox::OnLBtnDown(at);
    // One press both selects the line and sends the command of a double click. The order matters,
    // as the command reports the selection just made.
    UIListBox::OnLBtnDblClk(at);
}

void UIServerListBox::HideBalloon()
{
    if (m_balloon)
        WindowMgr().PostDeleteWnd(m_balloon.Get());
    // The deletion is only queued, so the pointer is dropped at once and the next hover makes a
    // new balloon.
    m_balloon = nullptr;
}

void UIServerListBox::OnMouseHover(Point at)
{
    constexpr Point kBalloonOffset{80, -6};
    constexpr int kBytesPerLine = 50;
    if (m_balloonTexts.empty()) // the owner has not filled them yet
        return;
    const std::string* text = ElementAt(m_balloonTexts, HitTestLine(at));
    // A line without text takes the balloon away, and so does a point on no line.
    if (!text || text->empty())
        return HideBalloon();
    // One balloon serves every rest of the pointer, where a new one on top of all windows would be made each time: a
    // balloon queued for deletion is still drawn, and its translucent box would darken the new one's.
    if (!m_balloon) {
        m_balloon = WindowMgr().AddWindow(std::make_unique<UIColorTransBalloonText>());
        m_balloon->Create(UIBalloonText::kFirstSize);
        // The text below is never empty, so clearing the remembered one makes sure that a new
        // balloon is given its text, even for the same line as before.
        m_balloonText.clear();
    }
    // The text is set only when it differs from the one shown; the position is updated on every
    // hover.
    if (std::exchange(m_balloonText, *text) != *text)
        m_balloon->SetText(*text, kBytesPerLine);
    // Measured from the list's left edge, so the balloon follows the pointer up and down but not
    // sideways.
    m_balloon->Move(GetGlobalCoor({0, at.y}) + kBalloonOffset);
    WindowMgr().BringToTop(m_balloon.Get());
}
