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
    // A focused control keeps its own caret, so that the next sync sees the caret move to the end and scrolls to it.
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
    m_selection.anchor = m_selection.caret = std::min(position, CountOf(m_text));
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
    m_paintedFocus.reset();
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
    if (CanGetFocus())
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

// A character that straddles the limit gives way to a blank. The two bytes of a line break count as two characters.
bool UIEditCtrl::CutToMaxLength()
{
    const int most = std::max(m_style.maxLength, 0);
    if (CountOf(m_text) <= most)
        return false;
    m_text.resize(CutToBytes(m_text, most).size());
    return true;
}

void UIEditCtrl::PadToMaxLength()
{
    m_text.resize(std::max(m_style.maxLength, 0), ' ');
}

void UIEditCtrl::LimitLength()
{
    if (!CutToMaxLength())
        return;
    // What was typed beyond the limit must not come back when room is made. The blanks are not typed text.
    CLanguage& language = Language();
    if (HasFocus() && CountOf(language.InputLine()) > m_style.maxLength) {
        const TextSelection selection = language.GetSelection();
        language.SetInputText(m_text);
        language.SetSelection(selection.anchor, selection.caret);
    }
    PadToMaxLength();
}

void UIEditCtrl::SyncFromInputLine()
{
    if (!HasFocus())
        return;
    CLanguage& language = Language();
    const int oldCaret = m_selection.caret;
    m_text = language.GetInputText();
    m_selection = language.GetSelection();
    LimitLength();
    const int length = CountOf(m_text);
    const bool isCut = m_selection.caret > length || m_selection.anchor > length;
    if (isCut) {
        m_selection = {std::min(m_selection.anchor, length), std::min(m_selection.caret, length)};
        language.SetSelection(m_selection.anchor, m_selection.caret);
    }
    Scroll(oldCaret, isCut);
}

// The text scrolls as far as the caret has moved, and only while the caret leaves the room at the right.
void UIEditCtrl::Scroll(int oldCaret, bool isCut)
{
    const int caret = m_selection.caret;
    const int length = CountOf(m_text);
    if (caret == 0) {
        m_scrollOffset = 0;
        return;
    }
    const TextSelection typed = Language().GetSelection();
    if (std::abs(typed.caret - typed.anchor) >= length)
        m_scrollOffset = 0;

    const int room = Width() - kRightMargin;
    if (caret > oldCaret || isCut) {
        if (WidthOf(0, caret) - WidthOf(0, m_scrollOffset) + kTextLeft > room) {
            int first = static_cast<int>(CharLength(m_text, 0));
            while (first < length && WidthOf(first, length) + kTextLeft > room)
                first += static_cast<int>(CharLength(m_text, first));
            const int tail = length - first;
            // Compared without sign, as the offset and the caret are byte counts.
            m_scrollOffset = static_cast<int>(std::min(static_cast<unsigned>(m_scrollOffset + caret - oldCaret),
                                                       static_cast<unsigned>(caret - tail)));
        }
    }
    // A cut can also have moved the caret left: then both adjustments apply, one after the other.
    if (caret < oldCaret) {
        if (WidthOf(0, caret) + kTextLeft < room && m_scrollOffset > caret)
            m_scrollOffset += caret - oldCaret;
        // A caret that has gone left past the first byte in sight takes the view with it.
        m_scrollOffset = std::clamp(m_scrollOffset, 0, caret);
    }
    m_scrollOffset = std::clamp(m_scrollOffset, 0, length);
}

// The bytes as they are shown, without the keyboard's tag: the text, or one password character for each byte.
int UIEditCtrl::WidthOf(int from, int to) const
{
    if (to <= from)
        return 0;
    return GetTextWidth(IsMasked() ? std::string(to - from, m_style.passwordChar) : m_text.substr(from, to - from));
}

std::string UIEditCtrl::ShownText() const
{
    if (IsMasked())
        return std::string(m_text.size(), m_style.passwordChar);
    // The tag is that of the keyboard, which serves only the text being typed.
    return HasFocus() ? Language().GetCharsetTag() + m_text : m_text;
}

int UIEditCtrl::TextLeft() const
{
    return m_style.isFixed ? kTextLeft : kTextLeft - WidthOf(0, m_scrollOffset);
}

UIEditCtrl::FocusLook UIEditCtrl::FocusLookNow() const
{
    const CLanguage& language = Language();
    return {.line = language.InputLine(),
            .composition = language.Composition(),
            .tag = language.GetCharsetTag(),
            .selection = language.GetSelection(),
            .onScreen = GetGlobalCoor({}),
            .isBlinkOn = IsBlinkOn(),
            .isCaretShown = IsCaretShown()};
}

// The caret blinks twice a second: in the frames between, a focused edit whose line has not changed looks the same. A
// composition is painted in every frame, since its paint also places the input method's windows, which may be new.
bool UIEditCtrl::IsFocusPaintDue()
{
    return !Language().Composition().empty() || FocusLookNow() != m_paintedFocus;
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
        TextOut({TextLeft(), top}, m_text.empty() ? m_style.hint : ShownText(), TextInk());
    if (m_style.isFixed)
        InvalidateParent();
}

void UIEditCtrl::DrawFocusedText(int top)
{
    SyncFromInputLine();
    m_paintedFocus = FocusLookNow();
    const std::string shown = ShownText();
    const int composed = IsMasked() ? 0 : CountOf(Language().Composition());
    const int tag = CountOf(shown) - CountOf(m_text);
    const auto widthUpTo = [&](int bytes) {
        return bytes > 0 ? GetTextWidth(std::string_view(shown).substr(0, bytes)) : 0;
    };
    const int left = TextLeft();
    const int startX = widthUpTo(tag + m_selection.Start());
    const int endX = widthUpTo(tag + m_selection.End() + composed);
    MainWindow().SetCaretArea(Rect::Of(GetGlobalCoor({left + startX, 0}), {endX - startX, Height()}));

    if (!Language().GetSelection().IsEmpty()) {
        DrawSelectionBox(left + startX, endX - startX);
    } else if (!Language().Composition().empty()) {
        PlaceImeWindow(WindowId::Candidate, startX);
        PlaceImeWindow(WindowId::KeyStroke, endX);
        if (IsBlinkOn())
            DrawSelectionBox(left + startX, std::max(endX - startX, 2));
    }
    TextOut({left, top}, shown, TextInk());
    if (Language().GetSelection().IsEmpty() && Language().Composition().empty())
        DrawCaret({left + startX, top});
}

// From the top of the control to its bottom, over a frame too, but never left of where the text starts.
void UIEditCtrl::DrawSelectionBox(int x, int width)
{
    if (x < kTextLeft) {
        width += x - kTextLeft;
        x = kTextLeft;
    }
    if (x < Width() && width > 0)
        FillRect({x, 0, std::min(width, Width() - x), Height()}, GetColorChip(6, 2));
}

void UIEditCtrl::DrawCaret(Point at)
{
    if (IsBlinkOn() && IsCaretShown())
        TextOut({at.x - 2, at.y}, "|", TextInk());
}

void UIEditCtrl::DrawLineSelection(const Rect& box)
{
    const int frame = m_style.hasFrame ? 1 : 0;
    FillRect(box.Intersection(Rect::FromEdges(kTextLeft, frame, Width() - frame, Height() - frame)),
             GetColorChip(6, 2));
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
    if (at.x + window->Width() > screen.width)
        at.x = screen.width - window->Width();
    if (at.y + window->Height() > screen.height)
        at.y -= Height() + window->Height() + 2 * kImeWindowGap;
    window->Move(at);
}

MsgArg UIEditCtrl2::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    UIWindowMgr& manager = WindowMgr();
    if (msg == WindowMsg::Submit)
        UIWindowMgr::IsLastTabStop(manager.GetFocusEdit()) ? manager.FocusFirstCtrl() : manager.FocusNextCtrl();
    UIWindow::OnMsg(sender, msg, args);
    return {};
}

void UIEditCtrlWheel::OnWheel(int notches)
{
    if (Parent())
        Parent()->OnWheel(notches);
}

void UIEditCtrlVarId::OnWheel(int notches)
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
