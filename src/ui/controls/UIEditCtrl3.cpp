// The lines of the multi-line edit, and the keys that move through them.
#include "ui/controls/UIEditCtrl3.h"

#include "base/Numeric.h"
#include "base/Text.h"
#include "core/Input.h"
#include "ui/controls/UIScrollBar.h"

namespace {

// VisibleLines, DrawLine and DrawCaretLine share this height, which keeps text, selection and
// caret aligned.
constexpr int kLineHeight = 14;
constexpr int kBarInset = 10;
constexpr int kWheelLines = 3;
// LayOut ends a broken line at the '\r', while OnKey steps over both bytes by this length.
constexpr std::string_view kLineBreak = "\r\n";

} // namespace

void UIEditCtrl3::OnCreate(int width, int height)
{
    // Resize, LayOut and UpdateScrollBar use m_bar unchecked, so the bar must exist before they
    // run.
    m_bar = AddChild(std::make_unique<UIScrollBar3>());
    m_bar->CreateBar({width - kBarInset, 0}, Orientation::Vertical, height);
}

void UIEditCtrl3::Resize(Size size)
{
    UIWindow::Resize(size);
    m_bar->Move({size.width - kBarInset, 0});
    m_bar->Resize(size);
    LayOut();
    UpdateScrollBar();
}

// Rebuilds m_lines as offsets into m_text, each piece starting where the one before it ended. For
// "ab\r\ncd" the lines are {0, 2} and {4, 6}, with the break in neither.
void UIEditCtrl3::LayOut()
{
    SyncFromInputLine();
    m_lines.clear();
    int start = 0;
    bool isOpen = true; // an empty last line is still to come
    for (const WrappedLine& line :
         WrapTextLinesEx(m_text, Width() - kTextLeft - (m_isBarShown ? m_bar->Width() : kTextLeft))) {
        const int next = start + CountOf(line.text);
        isOpen = line.endsWithBreak;
        m_lines.push_back({start, isOpen ? start + static_cast<int>(line.text.rfind('\r')) : next});
        start = next;
    }
    // Empty text gives {0, 0}, and "ab\r\n" gets a second line {4, 4}. So m_lines is never left
    // empty, and callers of LineOf can index it unchecked.
    if (isOpen)
        m_lines.push_back({start, start});
}

// The input line takes the cut text whole, so the caret goes to its end.
void UIEditCtrl3::LimitLength()
{
    if (!CutToMaxLength())
        return;
    if (HasFocus())
        Language().SetInputText(m_text);
    PadToMaxLength();
}

int UIEditCtrl3::VisibleLines() const
{
    // A line cut off by the lower edge does not count: a height of 50 holds 3 lines.
    return Height() / kLineHeight;
}

int UIEditCtrl3::LineOf(int offset) const
{
    int index = CountOf(m_lines) - 1;
    while (index > 0 && m_lines[index].start > offset)
        --index;
    return index > 0 && m_isAtLineEnd && m_lines[index - 1].end == offset ? index - 1 : index;
}

std::string UIEditCtrl3::TextOf(int start, int end) const
{
    return start < end ? Language().GetCharsetTag() + m_text.substr(start, end - start) : std::string();
}

// An offset past the line counts as its end, and one before it measures an empty string. DrawLine
// can therefore pass the whole selection for any line and gets a width of zero where the line lies
// outside it.
int UIEditCtrl3::XOf(const Line& line, int offset) const
{
    return kTextLeft + GetTextWidth(TextOf(line.start, std::min(offset, line.end)));
}

// Steps by CharLength so as not to stop inside a multi-byte character. With a character's edges at
// 10 and 18, an x of 13 stops before it and 14 goes past it, as a tie goes right. An x beyond the
// text gives the line's end.
int UIEditCtrl3::OffsetNearest(const Line& line, int x) const
{
    int at = line.start;
    while (at < line.end) {
        const int next = at + static_cast<int>(CharLength(m_text, at));
        if (x - XOf(line, at) < XOf(line, next) - x)
            break;
        at = next;
    }
    return at;
}

int UIEditCtrl3::CompositionLength() const
{
    return HasFocus() ? CountOf(Language().Composition()) : 0;
}

void UIEditCtrl3::FollowCaret()
{
    const int line = LineOf(m_selection.caret + CompositionLength());
    m_topLine = std::max(std::min(m_topLine, line), line - VisibleLines() + 1);
}

void UIEditCtrl3::UpdateScrollBar()
{
    const int hidden = std::max(CountOf(m_lines) - VisibleLines(), 0);
    m_topLine = std::clamp(m_topLine, 0, hidden);
    // A single hidden line brings up no bar while the view is at the top. The clamp above has to
    // come first, since a stale top line would keep the bar shown.
    m_isBarShown = hidden > 1 || m_topLine > 0;
    m_bar->SetRange(m_isBarShown ? hidden : 0, VisibleLines(), CountOf(m_lines));
    m_bar->SetPos(m_topLine);
}

int UIEditCtrl3::ScrollBy(int lines)
{
    const int oldTop = m_topLine;
    // Without this the next OnDraw would follow the caret and undo the scrolling.
    m_isScrolledByUser = true;
    m_topLine = Saturate(int64_t{m_topLine} + lines);
    UpdateScrollBar();
    Invalidate();
    // The distance really moved, which is shorter than asked for at either end of the text.
    return m_topLine - oldTop;
}

void UIEditCtrl3::OnWheel(int notches)
{
    if (m_isBarShown)
        ScrollBy(notches < 0 ? kWheelLines : -kWheelLines);
}

void UIEditCtrl3::OnDraw()
{
    const auto arrange = [this] {
        LayOut();
        if (!m_isScrolledByUser)
            FollowCaret();
        UpdateScrollBar();
    };
    const bool hadBar = m_isBarShown;
    arrange();
    // LayOut wrapped the text for the old state of the bar. One repeat is the limit, so a text
    // that fits only without the bar cannot make the two states alternate forever.
    if (m_isBarShown != hadBar) // the bar changes the room for the text
        arrange();

    ClearDC(m_style.background);
    for (int index = m_topLine; index < std::min(m_topLine + VisibleLines(), CountOf(m_lines)); ++index)
        DrawLine(index);
    if (HasFocus() || m_text.empty())
        DrawCaretLine();
    InvalidateParent();
}

void UIEditCtrl3::DrawLine(int index)
{
    const Line& line = m_lines[index];
    const int y = (index - m_topLine) * kLineHeight;
    if (HasFocus()) {
        const int startX = XOf(line, m_selection.Start());
        DrawLineSelection({startX, y, XOf(line, m_selection.End()) - startX, kLineHeight});
    }
    TextOut({kTextLeft, y}, TextOf(line.start, line.end), TextInk());
}

// After the composition, if there is one, two pixels clear of it; a composition narrower than two pixels counts as two.
void UIEditCtrl3::DrawCaretLine()
{
    constexpr int kCompositionGap = 2;
    const int end = m_selection.caret + CompositionLength();
    // The line is the one where the composition ends. If the composition began on an earlier line,
    // the caret offset lies before this line and startX falls back to its left edge.
    const int index = LineOf(end);
    const Line& line = m_lines[index];
    const int startX = XOf(line, m_selection.caret);
    const int endX = XOf(line, end);
    const int caretX =
        end == m_selection.caret
            ? startX
            : startX + std::max(GetTextWidth(Language().Composition()), kCompositionGap) + kCompositionGap;
    DrawCaret({caretX, (index - m_topLine) * kLineHeight});
    if (HasFocus())
        PlaceImeWindows(startX - kTextLeft, endX - kTextLeft);
}

MsgArg UIEditCtrl3::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::ScrollRows:
        return ScrollBy(args[0].Int());
    case WindowMsg::PageUp:
        // Paging keeps one line of the old view: with 5 visible lines it moves by 4.
        return ScrollBy(1 - VisibleLines());
    case WindowMsg::PageDown:
        return ScrollBy(VisibleLines() - 1);
    case WindowMsg::Submit:
        m_isScrolledByUser = false;
        if (HasFocus())
            Language().InsertText(kLineBreak);
        return {};
    case WindowMsg::KeyUp:
    case WindowMsg::KeyDown:
        if (HasFocus())
            MoveVertically(msg == WindowMsg::KeyUp ? -1 : 1);
        return {};
    case WindowMsg::RawKey:
        OnKey(args[0].As<Key>());
        return kKeyConsumed;
    default:
        return UIEditCtrl::OnMsg(sender, msg, args);
    }
}

void UIEditCtrl3::MoveCaretTo(int offset)
{
    Language().SetSelection(IsKeyDown(Key::Shift) ? m_selection.anchor : offset, offset);
}

// A step straight back returns to the very byte, even from a shorter line.
void UIEditCtrl3::MoveVertically(int step)
{
    // The text may have changed since the last drawing, and LineOf needs lines that match it.
    LayOut();
    const int caret = m_selection.caret;
    const int index = LineOf(caret);
    // Up on the first of several lines goes to its start; Down on the last line stays.
    const bool isUpFromTop = step < 0 && index == 0 && CountOf(m_lines) > 1;
    const Line* other = isUpFromTop ? &m_lines[0] : ElementAt(m_lines, index + step);
    if (!other)
        return;
    // Moving Down from byte 9 to the end of a short line at 12 and then Up gives 9 again, where
    // the nearest x could give another byte. It must be worked out before m_lastMove is
    // overwritten.
    const bool isStepBack = m_lastMove.step == -step && m_lastMove.to == caret;
    const int target = isStepBack    ? m_lastMove.from
                       : isUpFromTop ? other->start
                                     : OffsetNearest(*other, XOf(m_lines[index], caret));
    m_lastMove = {.step = step, .from = caret, .to = target};
    // At the end of a wrapped line the target is also the next line's start; the flag keeps the
    // caret on the line it was moved to.
    m_isAtLineEnd = target != other->start;
    MoveCaretTo(target);
}

void UIEditCtrl3::OnKey(Key key)
{
    // Cleared ahead of the return for Up and Down, so that the view follows the caret for those
    // keys as well.
    m_isScrolledByUser = false;
    if (IsOneOf(key, Key::Up, Key::Down)) // moved by the window manager's line messages
        return;
    // Any other key ends the chance of stepping straight back.
    m_lastMove = {};
    LayOut();
    const int caret = m_selection.caret;
    const Line line = m_lines[LineOf(caret)];
    const int breakLength = CountOf(kLineBreak);
    const bool isAfterBreak = std::string_view(m_text).substr(0, caret).ends_with(kLineBreak);
    const bool isBeforeBreak = m_text.find(kLineBreak, caret) == static_cast<size_t>(caret);
    const bool arrowsMove = IsKeyDown(Key::Shift) || !IsKeyDown(Key::Control); // as the input line takes them
    // Only a vertical move takes a caret off the end of a wrapped line again.
    if (key == Key::End)
        m_isAtLineEnd = true;

    // The two bytes of a line break are passed and deleted together: the deleting keys find them selected.
    if (IsOneOf(key, Key::Home, Key::End))
        return MoveCaretTo(key == Key::Home ? line.start : line.end);
    if (key == Key::Left && isAfterBreak && arrowsMove)
        return MoveCaretTo(caret - breakLength);
    if (key == Key::Right && isBeforeBreak && arrowsMove)
        return MoveCaretTo(caret + breakLength);
    if (key == Key::Backspace && isAfterBreak && m_selection.IsEmpty())
        Language().SetSelection(caret - breakLength, caret);
    if (key == Key::Delete && isBeforeBreak && m_selection.IsEmpty() && !IsKeyDown(Key::Shift) &&
        !IsKeyDown(Key::Control))
        Language().SetSelection(caret + breakLength, caret);
    Language().OnKeyDown(key);
}
