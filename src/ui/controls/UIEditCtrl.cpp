// Keeping a control's text in step with the input line, and drawing it with its caret.
#include "ui/controls/UIEditCtrl.h"

#include "base/Clock.h"
#include "base/Numeric.h"
#include "base/Text.h"
#include "platform/Window.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

constexpr int kLongestSetLength = 246;
constexpr int kRightMargin = 12;
constexpr uint32_t kBlinkMs = 500;
constexpr int kImeWindowGap = 6;

bool IsBlinkOn()
{
    return Now() / kBlinkMs % 2 == 0;
}

// Without the typing mode, the chat's edits keep the focus while the keys are hot keys.
bool IsCaretShown()
{
    return WindowMgr().m_typingMode || !WindowMgr().IsChatEditFocused();
}

Bgr Darkened(Bgr colour)
{
    constexpr int kStep = 30;
    const auto darken = [](int channel) { return channel > kStep ? channel - kStep : channel; };
    return Bgr::Of(darken(colour.R()), darken(colour.G()), darken(colour.B()));
}

} // namespace

std::string UIEditCtrl::GetText()
{
    SyncFromInputLine();
    return m_text;
}

void UIEditCtrl::SetText(std::string_view text)
{
    m_text = text;
    LimitLength();
    m_scrollOffset = 0;
    m_selection = {0, CountOf(m_text)};
    if (HasFocus())
        Language().SetInputText(m_text);
    SelectAll();
    Invalidate();
    InvalidateParent();
}

int UIEditCtrl::GetTextLength() const
{
    return HasFocus() ? std::min(CountOf(Language().InputLine()), m_style.maxLength) : CountOf(m_text);
}

void UIEditCtrl::SetTextColor(Bgr colour)
{
    m_style.textColour = colour;
    Invalidate();
}

void UIEditCtrl::SetBackColor(Bgr colour)
{
    m_style.background = colour;
    Invalidate();
}

void UIEditCtrl::SetFramed(bool framed)
{
    m_style.hasFrame = framed;
    Invalidate();
}

void UIEditCtrl::SetDisabled(bool disabled)
{
    m_style.isDisabled = disabled;
    Invalidate();
}

void UIEditCtrl::SetMaxLength(int length)
{
    m_style.maxLength = std::min(length, kLongestSetLength);
}

void UIEditCtrl::SetCaretPos(int position)
{
    m_selection.anchor = m_selection.caret = std::clamp(position, 0, CountOf(m_text));
}

void UIEditCtrl::SelectAll()
{
    if (HasFocus())
        Language().SetSelection(0, CountOf(Language().InputLine()));
    else
        m_selection = {0, CountOf(m_text)};
}

void UIEditCtrl::OnSetFocus()
{
    Language().SetInputText(m_text);
    Language().SetPasswordMode(IsMasked());
    SelectAll();
}

void UIEditCtrl::OnKillFocus()
{
    SyncFromInputLine();
    Invalidate();
    // A control without the focus is not redrawn by itself, and may lie inside another control.
    GetRootWnd()->Invalidate();
}

void UIEditCtrl::OnLBtnDown(Point)
{
    if (!m_style.isDisabled)
        WindowMgr().SetFocusEdit(this);
}

void UIEditCtrl::OnMouseHover(Point)
{
    if (!m_style.isDisabled && !m_style.tooltip.empty())
        ShowTooltip(m_style.tooltip, {10, -20});
}

MsgArg UIEditCtrl::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    UIWindow::OnMsg(sender, msg, args);
    // When the parent has moved the focus, the input line is another control's.
    if (msg == WindowMsg::Submit && HasFocus())
        Language().ResetInput();
    return {};
}

// A character that straddles the limit gives way to a blank; neither half a character nor half a line break stays.
void UIEditCtrl::LimitLength()
{
    const int most = std::max(m_style.maxLength, 0);
    if (CountOf(m_text) <= most)
        return;
    std::string_view kept = CutToBytes(m_text, most);
    if (kept.ends_with('\r'))
        kept.remove_suffix(1);
    m_text.resize(kept.size());
    // What was typed beyond the limit must not come back when room is made. The blanks are not typed text.
    CLanguage& language = Language();
    if (HasFocus() && CountOf(language.InputLine()) > most) {
        const TextSelection selection = language.GetSelection();
        language.SetInputText(m_text);
        language.SetSelection(selection.anchor, selection.caret);
    }
    m_text.resize(most, ' ');
}

void UIEditCtrl::SyncFromInputLine()
{
    if (!HasFocus())
        return;
    CLanguage& language = Language();
    const std::string oldText = std::exchange(m_text, language.GetInputText());
    const int oldCaret = m_selection.caret;
    LimitLength();
    m_selection = language.GetSelection();

    if (m_selection.caret != oldCaret || m_text != oldText)
        ScrollToCaret();
    else if (m_selection.End() - m_selection.Start() >= CountOf(m_text))
        m_scrollOffset = 0;
}

// Scrolls no further than the caret needs, and leaves no room unused at the right.
void UIEditCtrl::ScrollToCaret()
{
    const int room = Width() - kRightMargin - kTextLeft;
    const auto firstToShow = [&](int end) {
        const int needed = WidthUpTo(end) - room;
        int first = 0;
        while (first < end && WidthUpTo(first) < needed)
            first += static_cast<int>(CharLength(m_text, first));
        return first;
    };
    const int caret = std::min(m_selection.caret + CountOf(Language().Composition()), CountOf(m_text));
    m_scrollOffset = std::min({std::max(m_scrollOffset, firstToShow(caret)), caret, firstToShow(CountOf(m_text))});
}

std::string UIEditCtrl::ShownText(int length) const
{
    const std::string text = m_text.substr(0, length);
    if (IsMasked())
        return std::string(text.size(), m_style.passwordChar);
    // The tag is that of the keyboard, which serves only the text being typed.
    return text.empty() || !HasFocus() ? text : Language().GetCharsetTag() + text;
}

int UIEditCtrl::WidthUpTo(int offset) const
{
    return GetTextWidth(ShownText(offset));
}

int UIEditCtrl::TextLeft() const
{
    return m_style.isFixed ? kTextLeft : kTextLeft - WidthUpTo(m_scrollOffset);
}

void UIEditCtrl::OnDraw()
{
    const Bgr fill = m_style.isDisabled ? Darkened(m_style.background) : m_style.background;
    ClearDC(m_style.hasFrame ? m_style.frameColour : fill);
    if (m_style.hasFrame)
        FillRect({1, 1, Width() - 2, Height() - 2}, fill);
    DrawText(2);
}

void UIEditCtrl::DrawText(int top)
{
    if (HasFocus())
        DrawFocusedText(top);
    else
        TextOut({TextLeft(), top}, ShownText(CountOf(m_text)), TextInk());
    if (m_style.isFixed)
        InvalidateParent();
}

void UIEditCtrl::DrawFocusedText(int top)
{
    SyncFromInputLine();
    const int composed = CountOf(Language().Composition());
    const int left = TextLeft();
    const int startX = left + WidthUpTo(m_selection.Start());
    const int endX = left + WidthUpTo(m_selection.End() + composed);

    if (!m_selection.IsEmpty())
        DrawSelectionBox({startX, 0, endX - startX, Height()});
    else if (composed > 0 && IsBlinkOn())
        DrawSelectionBox({startX, 0, std::max(endX - startX, 2), Height()});
    TextOut({left, top}, ShownText(CountOf(m_text)), TextInk());
    if (m_selection.IsEmpty() && composed == 0)
        DrawCaret({startX, top});
    PlaceImeWindows(startX - kTextLeft, endX - kTextLeft);
}

// Inside the frame, when there is one.
void UIEditCtrl::DrawSelectionBox(const Rect& box)
{
    const int frame = m_style.hasFrame ? 1 : 0;
    FillRect(box.Intersection(Rect::FromEdges(kTextLeft, frame, Width() - frame, Height() - frame)),
             GetColorChip(6, 2));
}

void UIEditCtrl::DrawCaret(Point at)
{
    if (IsBlinkOn() && IsCaretShown())
        TextOut({at.x - 2, at.y}, "|", TextInk());
}

void UIEditCtrl::PlaceImeWindows(int startX, int endX)
{
    MainWindow().SetCaretArea(Rect::Of(GetGlobalCoor({startX, 0}), {endX - startX, Height()}));
    PlaceImeWindow(WindowId::Candidate, startX);
    PlaceImeWindow(WindowId::KeyStroke, endX);
}

// Under the control, or above it at the bottom of the screen.
void UIEditCtrl::PlaceImeWindow(WindowId id, int x)
{
    UIWindow* window = WindowMgr().GetWindow(id);
    if (!window)
        return;
    const Size screen = WindowMgr().GetScreenSize();
    Point at = GetGlobalCoor({x, Height() + kImeWindowGap});
    at.x = std::min(at.x, screen.width - window->Width());
    if (at.y + window->Height() > screen.height)
        at.y -= Height() + window->Height() + 2 * kImeWindowGap;
    window->Move(at);
}

MsgArg UIEditCtrl2::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    UIWindowMgr& manager = WindowMgr();
    if (msg == WindowMsg::Submit)
        UIWindowMgr::IsLastTabStop(manager.GetFocusEdit()) ? manager.FocusFirstCtrl() : manager.FocusNextCtrl();
    return UIWindow::OnMsg(sender, msg, args);
}

void UIEditCtrlWheel::OnWheel(int notches)
{
    if (Parent())
        Parent()->OnWheel(notches);
}

void UIEditCtrlVarId::OnKillFocus()
{
    UIEditCtrl::OnKillFocus();
    SendMsg(nullptr, WindowMsg::Submit);
}

MsgArg UIEditCtrlVarId::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg != WindowMsg::Submit)
        return UIEditCtrl::OnMsg(sender, msg, args);
    SendToParent(WindowMsg::Command, ControlId());
    return {};
}

void UIBitmapEditCtrl::SetBitmap(std::string_view picture)
{
    m_picture = picture;
    if (const Size size = PictureSize(picture); !size.IsEmpty())
        Resize(size);
}

void UIBitmapEditCtrl::OnDraw()
{
    ClearDC(kWhite);
    DrawPicture({}, m_picture);
    DrawText(3);
}
