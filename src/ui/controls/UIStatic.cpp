// Labels and pictures.
#include "ui/controls/UIStatic.h"

#include "base/Text.h"

void UIStaticText::ShowWhole(std::string_view text)
{
    m_shownText = m_text = std::string(text);
    m_isCut = false;
    Invalidate();
}

void UIStaticText::SetText(std::string_view text, bool outline)
{
    m_hasOutline = outline;
    ShowWhole(text);
}

void UIStaticText::SetNumber(int value)
{
    ShowWhole(std::to_string(value));
}

void UIStaticText::SetTextAndResize(std::string_view text)
{
    ShowWhole(text);
    Resize({GetTextWidth(m_text, m_style) + 2, Height()});
}

// Whole characters go from the end until the rest and "..." fit. A text of one byte keeps it; one whose last
// character is double-byte can end as "..." alone.
void UIStaticText::SetTextWithEllipsis(std::string_view text)
{
    ShowWhole(text);
    if (!Surface() || GetTextWidth(m_text, m_style) <= Width())
        return;
    // Cut, even where the dots make the text it was again ("A..." too narrow for itself).
    m_isCut = true;
    std::string_view kept = m_text;
    do {
        if (kept.size() > 1)
            kept = kept.substr(0, CharStart(kept, kept.size() - 1));
        m_shownText = std::string(kept) + "...";
    } while (kept.size() > 1 && GetTextWidth(m_shownText, m_style) > Width());
}

void UIStaticText::SetTextAutoSize(std::string_view text, bool outline)
{
    SetText(text, outline);
    if (const int width = GetTextWidth(m_text); width > Width())
        SetTextWithEllipsis(m_text);
    else
        Resize({width, Height()});
}

void UIStaticText::SetTextColor(Bgr colour)
{
    m_style.colour = colour;
    Invalidate();
}

void UIStaticText::SetFont(int type, int height)
{
    m_style.font = type;
    m_style.height = height;
}

void UIStaticText::OnDraw()
{
    const auto drawCopy = [this](Point at, Bgr colour) {
        TextOut(at, m_shownText, {colour, m_style.height, m_style.font});
    };
    ClearDC(m_background);
    if (m_hasShadow)
        drawCopy({1, 1}, kWhite);
    if (m_hasOutline) {
        for (const Point at : {Point{-1, 0}, {1, 0}, {0, 1}})
            drawCopy(at, Bgr(0x969696));
    }
    drawCopy({}, m_style.colour);
}

void UIStaticText::OnMouseMove(Point at)
{
    OnMouseHover(at);
    PassOn(&UIWindow::OnMouseMove, at);
}

void UIStaticText::OnMouseHover(Point)
{
    if (m_isCut)
        ShowTooltip(m_text, {-6, -4});
}

void UIStaticText::OnWheel(int notches)
{
    if (Parent())
        Parent()->OnWheel(notches);
}

void UIStaticBitmap::SetBitmap(std::string_view picture)
{
    m_picture = picture;
    if (const Size size = PictureSize(picture); !size.IsEmpty() && size != Extent())
        Resize(size);
    Invalidate();
}

void UIStaticBitmap::SetBlank(bool blank)
{
    m_isBlank = blank;
    Invalidate();
}

void UIStaticBitmap::OnDraw()
{
    ClearDC();
    if (!m_isBlank)
        DrawPicture({}, m_picture);
}

void UIStaticBitmap::OnMouseHover(Point at)
{
    if (m_passesHover && Parent())
        Parent()->OnMouseHover(at);
    if (!m_tooltip.empty())
        ShowTooltip(m_tooltip, {0, -20});
}

void UISlotBitmap::OnLBtnDown(Point)
{
    SendToParent(WindowMsg::SlotPressed, m_slot);
    SendToParent(WindowMsg::Command, ControlId());
}

void UISlotBitmap::OnLBtnDblClk(Point)
{
    SendToParent(WindowMsg::Command, ButtonId::Ok);
}

void UISlotBitmap::OnRBtnDown(Point)
{
    constexpr int kSecondaryPress = 189;
    SendToParent(WindowMsg::SlotPressed, m_slot);
    SendToParent(WindowMsg::Command, ControlId(), kSecondaryPress);
}

MsgArg UISlotBitmap::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg != WindowMsg::SetState)
        return UIStaticBitmap::OnMsg(sender, msg, args);
    m_isBlank = args[0].Bool();
    return {};
}
