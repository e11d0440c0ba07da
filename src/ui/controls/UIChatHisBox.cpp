// Keeping, wrapping and drawing the lines of a conversation.
#include "ui/controls/UIChatHisBox.h"

#include "base/CodePage.h"
#include "base/Numeric.h"
#include "core/ClientInfo.h"
#include "core/Paths.h"
#include "ui/controls/UIScrollBar.h"
#include "ui/framework/UIWindowMgr.h"

#include <fmt/format.h>

namespace {

// Keeps a conversation in two forms: whole messages as they came, and the coloured lines that are
// shown, wrapped to the box's width. New lines pass through Append, which makes room and decides
// whether the view follows them. Rewrap rebuilds the shown lines from the stored messages, so a
// line added without StoreMessage is gone after it. For a message that must survive, the caller
// stores it first and then adds its wrapped text. The later kinds change the scroll bars, the
// drawing and the mouse handling.
constexpr int kLineHeight = 14;
constexpr int kWrapMargin = 16;
constexpr Point kTextInset{2, 3};
constexpr int kRightToLeftInset = 19;

// Dropping half at once keeps the cost of adding a line flat.
bool DropOlderHalfWhenFull(std::vector<ListLine>& lines, int most)
{
    // Tested before the new entry goes in: with a limit of 240 the 240th entry still fits, and the
    // next call drops 120 and keeps 120.
    if (CountOf(lines) < most)
        return false;
    lines.erase(lines.begin(), lines.begin() + lines.size() / 2);
    return true;
}

} // namespace

UIChatHisBox::UIChatHisBox() : UIListBox(ListBackground::Transparent)
{
    m_lineHeight = kLineHeight;
    m_lines.reserve(kMostLines);
    m_messages.reserve(kMostLines);
}

void UIChatHisBox::OnCreate(int, int)
{
    AddScrollBars(std::make_unique<UIScrollBar2>(), std::make_unique<UIScrollBar2>());
}

void UIChatHisBox::Append(ListLine line, bool followNewest)
{
    // Read before the lines change, because both the drop and the new line move BottomTopLine. A
    // reader who has scrolled up is not pulled down to the new line.
    const bool wasAtBottom = m_topLine >= BottomTopLine();
    DropOlderHalfWhenFull(m_lines, m_maxLines);
    AppendLine(std::move(line));
    SetTopLine(wasAtBottom && followNewest ? BottomTopLine() : m_topLine);
}

void UIChatHisBox::AddLine(std::string_view text, Bgr colour, std::string_view speaker)
{
    Append({std::string(text), colour, std::string(speaker)}, true);
}

void UIChatHisBox::AddWrappedText(std::string_view text, Bgr colour, std::string_view speaker)
{
    for (const std::string& line : WrapTextLines(text, Width() - kWrapMargin))
        AddLine(line, colour, speaker);
}

// Rewrap must run before the push: it shows just the messages that were kept, and the caller's
// AddWrappedText then shows the new one. Pushed first, the new message would appear twice.
void UIChatHisBox::StoreMessage(std::string_view text, Bgr colour, std::string_view speaker)
{
    if (DropOlderHalfWhenFull(m_messages, m_maxLines))
        Rewrap();
    m_messages.push_back({std::string(text), colour, std::string(speaker)});
}

void UIChatHisBox::Rewrap()
{
    ClearItems();
    for (const ListLine& message : m_messages)
        AddWrappedText(message.text, message.colour, message.speaker);
    UpdateScrollBar();
}

void UIChatHisBox::SetSize(Size size, bool rewrap)
{
    const int oldWidth = Width();
    Resize(size);
    // Wrapping depends on the width alone, so a new height leaves the lines as they are.
    if (rewrap && Width() != oldWidth)
        Rewrap();
}

void UIChatHisBox::CopyFrom(const UIChatHisBox& other)
{
    // The messages are copied, not the shown lines, because the two boxes may differ in width.
    m_messages = other.m_messages;
    Rewrap();
}

// The view points into the stored line, so use it before the lines change again.
std::string_view UIChatHisBox::GetLineName(int line) const
{
    const ListLine* found = ElementAt(m_lines, line);
    return found ? found->speaker : std::string_view();
}

bool UIChatHisBox::SaveToFile(std::string_view name) const
{
    std::string text;
    for (const ListLine& line : m_lines)
        text += PlainText(line.text) + "\r\n"; // the line end of a saved log
    return SaveFile(name, text);
}

void UIChatHisBox::Resize(Size size)
{
    ResizeInPlace(size);
    SetTopLine(BottomTopLine());
}

void UIChatHisBox::SetShow(bool show)
{
    UIListBox::SetShow(show);
    if (show)
        Invalidate();
}

Point UIChatHisBox::TextPosition(int line) const
{
    const int y = RowTop(line) + kTextInset.y;
    // Aligned to the right edge: in a box 300 wide, a text of 100 starts at 300 - 100 - 19 = 181.
    if (IsService(ServiceType::Emirates) && WindowMgr().m_rightToLeft)
        return {Width() - GetTextWidth(m_lines[line].text) - kRightToLeftInset, y};
    return {kTextInset.x, y};
}

void UIChatHisBox::OnDraw()
{
    ClearBackground();
    if (X() >= 0 && Y() >= 0)
        SendToParent(WindowMsg::ChildRedrawn);
    for (int line = m_topLine; line < EndLine(); ++line) {
        const Point at = TextPosition(line);
        // The shadow goes first, one pixel right and down, so that the coloured text lies over it.
        TextOut(at + Point{1, 1}, m_lines[line].text);
        TextOut(at, m_lines[line].text, {.colour = m_lines[line].colour});
    }
}

void UIChatHisBox::OnLBtnDown(Point at)
{
    m_selection = HitTestLine(at);
}

// Relies on the press that came before it to have set m_selection.
void UIChatHisBox::OnLBtnDblClk(Point)
{
    if (const std::string_view speaker = GetLineName(m_selection); !speaker.empty())
        SendToParent(WindowMsg::Command, ButtonId::SpeakerName, speaker);
}

void UIChatHisBox2::OnCreate(int, int)
{
    AddScrollBars(std::make_unique<UIScrollBar>(), std::make_unique<UIScrollBar2>());
}

void UIChatHisBox2::OnDraw()
{
    ClearBackground();
    for (int line = m_topLine; line < EndLine(); ++line)
        TextOut(TextPosition(line), m_lines[line].text, {.colour = m_lines[line].colour});
}

void UIChatHisBox2::OnRBtnUp(Point at)
{
    PassOn(&UIWindow::OnRBtnUp, at);
}

void UIChatHisBox3::OnCreate(int, int)
{
    constexpr int kSlimBarInset = 10;
    AddScrollBars(std::make_unique<UIScrollBar3>(), std::make_unique<UIScrollBar3>(), kSlimBarInset);
}

void UIChatHisBox3::AddColorLine(std::string_view text, Bgr colour)
{
    Append({std::string(text), colour}, m_keepsAtBottom);
}

void UIChatHisBox3::AddPrefixedText(std::string_view text, Bgr colour, std::string_view prefix)
{
    // Two font heights are set aside for each byte of the prefix: at width 300 and height 12, a
    // prefix of 2 bytes leaves 300 - 2 * 12 * 2 = 252. The prefix is repeated on each piece.
    for (const WrappedLine& line : WrapTextLinesEx(text, Width() - CountOf(prefix) * m_fontHeight * 2)) {
        std::string_view piece = line.text;
        // A piece that ends a paragraph carries its line break in its last two bytes.
        if (piece.size() >= 2 && piece[piece.size() - 2] == '\r')
            piece.remove_suffix(2);
        AddColorLine(fmt::format("{}{}", prefix, piece), colour);
    }
}

void UIChatHisBox3::OnDraw()
{
    ClearBackground();
    for (int line = m_topLine; line < EndLine(); ++line) {
        TextOut(kTextInset + Point{0, RowTop(line)}, m_lines[line].text,
                {.colour = m_lines[line].colour, .height = m_fontHeight});
    }
}

void UIMemberListBox::OnDraw()
{
    ClearBackground();
    for (int line = m_topLine; line < EndLine(); ++line) {
        if (line == m_selection)
            FillRect({0, RowTop(line) + 1, Width(), m_lineHeight}, Bgr::Of(0x32, 0xC8, 0xC8));
        TextOut(kTextInset + Point{0, RowTop(line)}, m_lines[line].text, {.colour = m_lines[line].colour});
    }
}

void UIMemberListBox::OnRBtnUp(Point)
{
    if (Parent())
        Parent()->SendMsg(nullptr, WindowMsg::OpenContextMenu);
}

void UIMemberListBox::OnMouseHover(Point at)
{
    constexpr int kRoomForBar = 15;
    const int line = HitTestLine(at);
    // Only a text too wide for its row gets a tooltip: at width 100, a text of 90 gets one beside
    // a scroll bar (90 > 85) but not without it.
    if (line != kNoLine && line < EndLine() &&
        GetTextWidth(LineText(line)) > Width() - (IsScrollable() ? kRoomForBar : 0))
        ShowTooltip(LineText(line), {-4, RowTop(line)});
}
