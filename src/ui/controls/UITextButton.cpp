// The text-only buttons.
#include "ui/controls/UITextButton.h"

#include "base/Numeric.h"

// Draws captions that can be cut to a width while the full text is kept. Fitting always starts
// from the full text and replaces only the shown copy, so a caption cut once can be restored
// later. Measuring and drawing go through the same style, which keeps the widths in step. The link
// hands its clicks to the base button as notices, whereas the tree row turns presses, releases and
// moves into messages with its node. As a caption has no background of its own, each redraw asks
// for the parent's as well.
void UICaptionButton::Invalidate()
{
    UIWindow::Invalidate();
    InvalidateParent();
}

TextStyle UICaptionButton::DrawnStyle() const
{
    TextStyle style = m_style;
    // The outline alone decides on bold; a bold set in m_style has no effect.
    style.bold = m_hasOutline;
    return style;
}

void UICaptionButton::DrawCaption(Point at, Bgr colour)
{
    TextStyle style = DrawnStyle();
    style.colour = colour;
    if (m_hasOutline)
        TextOutOutline(at, m_shownText, style, m_outlineColour);
    else
        TextOut(at, m_shownText, style);
}

void UITextButton::SetText(std::string_view text, const TextStyle& style, bool outline, bool underline)
{
    SetTextStr(text);
    m_shownText = text;
    m_style = style;
    m_hoverColour = style.colour;
    m_hasOutline = outline;
    m_hasUnderline = underline;
    // Takes half the height for each character: 10 characters at height 12 give 72 by 14, or 76 by
    // 14 with an outline. FitToText replaces the guess with a measured size.
    Create({CountOf(text) * style.height / 2 + (outline ? 16 : 12), style.height + 2});
}

void UITextButton::FitToText()
{
    if (GetTextStr().empty())
        return;
    m_shownText = GetTextStr();
    Resize({CaptionWidth() + 2, m_style.height + 2});
}

void UITextButton::FitToWidth(int width, int height)
{
    // Brings back the full text and its size first, so that the width is compared with the whole
    // caption and not with an earlier cut. A caption that fits at 82 is cut for 60, but for 100 it
    // stays 82 wide and the given height is not used.
    FitToText();
    if (GetTextStr().empty() || width >= Width())
        return;
    m_shownText = FitTextToWidth(GetTextStr(), width, DrawnStyle());
    Resize({width, height});
}

std::string UITextButton::GetPart(int index) const
{
    const std::string* part = ElementAt(m_parts, index);
    return part ? *part : std::string();
}

int UITextButton::GetPartCount() const
{
    return CountOf(m_parts);
}

void UITextButton::OnDraw()
{
    const Bgr colour = GetState() == State::Normal ? m_style.colour : m_hoverColour;
    ClearDC();
    DrawCaption({1, 1}, colour);
    if (m_hasUnderline)
        FillRect({0, Height() - 1, Width(), 1}, colour);
}

void UITextButton::OnMouseMove(Point at)
{
    if (!m_isDisabled)
        FollowPointer(at);
}

void UITextButton::OnMouseHover(Point at)
{
    PassOn(&UIWindow::OnMouseHover, at);
    UIButton::OnMouseHover(at);
}

std::optional<UIButton::Notice> UITextButton::ClickNotice() const
{
    return Notice{WindowMsg::TextClicked, Raw(ControlId()), m_itemValue};
}

std::optional<UIButton::Notice> UITextButton::RightClickNotice() const
{
    return Notice{WindowMsg::TextRightClicked, Raw(ControlId()), m_itemValue};
}

void UITVTextButton::SetText(std::string_view text)
{
    SetTextStr(text);
    FitToText();
}

void UITVTextButton::FitToText()
{
    if (GetTextStr().empty())
        return;
    m_shownText = GetTextStr();
    Resize({CaptionWidth() + Padding(), m_style.height + Padding()});
}

void UITVTextButton::FitToWidth(int width, int height)
{
    // An unchanged width ends it here, so a new height alone is not taken.
    if (width == Width() || GetTextStr().empty())
        return;
    const bool isCut = width < Width();
    m_shownText = isCut ? FitTextToWidth(GetTextStr(), width - 2, DrawnStyle()) : GetTextStr();
    // When widened, the row takes the width of its whole caption plus padding, not the width asked
    // for.
    Resize({(isCut ? width - 2 : CaptionWidth()) + Padding(), height});
}

void UITVTextButton::SetHighlight(bool on, Bgr textColour)
{
    m_highlightColour = on ? std::optional(textColour) : std::nullopt;
    Invalidate();
}

void UITVTextButton::OnDraw()
{
    const int inset = m_hasFrame ? 1 : 0;
    ClearDC();
    if (m_isHighlighted && m_hasFrame)
        DrawRoundBox(LocalBounds(), m_frameColour);
    if (m_isHighlighted && m_hasFill)
        FillRect({inset, 1, Width() - 2 * inset, Height() - 2}, m_fillColour);
    // The highlight colour works independently of m_isHighlighted, which governs only the frame
    // and the fill.
    DrawCaption({inset + 1, 2}, m_highlightColour.value_or(m_style.colour));
}

void UITVTextButton::OnLBtnDown(Point)
{
    if (m_isDisabled)
        return;
    SetState(State::Pressed);
    SendToParent(WindowMsg::NodePressed, m_node);
    m_isPressed = true;
}

void UITVTextButton::OnLBtnDblClk(Point at)
{
    if (m_isDisabled)
        return;
    SetState(State::Hover);
    SendToParent(WindowMsg::TextDoubleClicked, m_node, at.x, at.y);
}

void UITVTextButton::OnLBtnUp(Point at)
{
    if (m_isDisabled)
        return;
    // A release without a press on this row means that the press began elsewhere, so it is
    // reported as a drop onto this node.
    if (m_isPressed)
        SendToParent(WindowMsg::TextClicked, m_node, at.x, at.y);
    else
        SendToParent(WindowMsg::NodeDropped, m_node);
    m_isPressed = false;
    Invalidate();
}

void UITVTextButton::OnRBtnDown(Point at)
{
    if (m_isDisabled)
        return;
    SendToParent(WindowMsg::TextRightClicked, m_node, at.x, at.y);
    Invalidate();
}

void UITVTextButton::OnMouseMove(Point at)
{
    const State state = Contains(at) ? State::Hover : State::Normal;
    // Moves that leave the state as it is end here, so NodeEntered goes out on entering and not on
    // every move.
    if (m_isDisabled || state == GetState())
        return;
    SetState(state);
    // Leaving clears both kinds of highlight, also one set through SetHighlight.
    if (state == State::Normal) {
        m_isHighlighted = false;
        m_highlightColour.reset();
    } else if (!m_isPressed) {
        // Not sent while this row's own press is still held, as when the pointer leaves and comes
        // back.
        SendToParent(WindowMsg::NodeEntered, m_node);
    }
}
