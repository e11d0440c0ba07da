// Choosing from a drop-down list.
#include "ui/controls/UIComboBox.h"

#include "base/Numeric.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

// Runs a popup list from which one line is chosen. The mouse and the arrow keys move m_selection,
// and UpdateScrollBar brings it into view. Submit or a release of the button ends in Choose, which
// reports the index and closes the popup. The owner is kept as a window id and looked up at the
// moment of choice. The extended kind takes a colour with each line and repaints its ancestors
// along with itself.
struct Corner {
    std::string_view picture;
    bool isRight;
    bool isBottom;
};

constexpr Corner kCorners[] = {
    {"basic_interface\\sysboxs_lu.bmp", false, false},
    {"basic_interface\\sysboxs_ld.bmp", false, true},
    {"basic_interface\\sysboxs_ru.bmp", true, false},
    {"basic_interface\\sysboxs_rd.bmp", true, true},
};

} // namespace

void DrawPopupFrame(UIWindow& window)
{
    // The whole window gets the border colour first; the body, one pixel smaller on each side,
    // leaves it as a thin frame, and the corner pictures go over both.
    window.ClearDC(GetColorChip(6, 6));
    window.FillRect({1, 1, window.Width() - 2, window.Height() - 2}, BodyColour());
    for (const Corner& corner : kCorners) {
        const Size size = PictureSize(corner.picture);
        window.DrawPicture(
            {corner.isRight ? window.Width() - size.width : 0, corner.isBottom ? window.Height() - size.height : 0},
            corner.picture);
    }
}

void UIComboBox::UpdateScrollBar()
{
    UIListBox::UpdateScrollBar();
    if (!IsScrollable())
        return;
    const int rows = VisibleRows();
    int top = m_topLine;
    if (m_selection < top)
        top = m_selection;
    else if (m_selection >= top + rows)
        top = m_selection - rows + 1;
    // The rows kept free below the last line are not scrolled to here.
    SetTopLine(std::min(std::max(top, 0), LineCount() - rows));
}

void UIComboBox::StepSelection(int step)
{
    if (step < 0) {
        m_selection = std::max(m_selection - 1, 0);
        m_topLine = std::min(m_topLine, m_selection);
    } else {
        m_selection = std::min(m_selection + 1, LineCount() - 1);
        // The top line that puts the selection on the last row above the ones kept free.
        m_topLine = std::max(m_topLine, m_selection + m_extraRows - VisibleRows() + 1);
    }
    UpdateScrollBar();
    Invalidate();
}

void UIComboBox::SelectAndReveal(int line)
{
    m_selection = ClampToLines(line);
    UpdateScrollBar();
}

MsgArg UIComboBox::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::Submit:
        // Without an owner window the popup closes and nobody is told; a mouse release falls back
        // on the parent instead.
        Choose(WindowMgr().GetWindow(m_owner));
        return {};
    case WindowMsg::KeyUp:
    case WindowMsg::KeyDown:
        if (!m_lines.empty())
            StepSelection(msg == WindowMsg::KeyUp ? -1 : 1);
        return {};
    case WindowMsg::AddItem:
        AddItem(args[0].Text());
        return {};
    case WindowMsg::Select:
        SelectAndReveal(args[0].Int());
        return {};
    case WindowMsg::SetOwner:
        m_owner = args[0].As<WindowId>();
        return {};
    default:
        return UIListBox::OnMsg(sender, msg, args);
    }
}

void UIComboBox::Choose(UIWindow* listener)
{
    if (listener)
        listener->SendMsg(nullptr, WindowMsg::ComboSelected, m_selection);
    // Comes last because it may destroy this object; m_selection has been sent by then.
    WindowMgr().DeleteWindow(WindowId::ComboBox);
}

void UIComboBox::OnMouseMove(Point at)
{
    SetSelection(HitTestLine(at));
}

void UIComboBox::OnLBtnUp(Point at)
{
    // Tested again at the release, so the choice does not depend on an earlier move.
    SetSelection(HitTestLine(at));
    UIWindow* owner = WindowMgr().GetWindow(m_owner);
    Choose(owner ? owner : Parent());
}

void UIComboBox::OnDraw()
{
    constexpr int kBarBackWidth = 16;
    DrawPopupFrame(*this);
    // Rows kept free below the lines come off the view first: more of them than it holds leave it empty.
    const int end = std::min(m_topLine + VisibleRows() - m_extraRows, LineCount());
    for (int line = m_topLine; line < end; ++line) {
        if (line == m_selection)
            FillRect({3, RowTop(line) + 1, Width() - 6, m_lineHeight - 2}, GetColorChip(6, 2));
        TextOut({3 - m_shift, RowTop(line) + 2}, m_lines[line].text, {.colour = m_lines[line].colour});
    }
    // Painted after the lines, so that a long text does not show behind the scroll bar.
    if (IsScrollable())
        FillRect({Width() - kBarBackWidth, 0, kBarBackWidth, Height()}, BodyColour());
}

void UIComboBoxEx::AddItem(std::string_view text, Bgr colour)
{
    AppendLine({std::string(text), colour});
}

void UIComboBoxEx::Invalidate()
{
    for (UIWindow* window = Parent(); window; window = window->Parent())
        window->Invalidate();
    UIComboBox::Invalidate();
}

MsgArg UIComboBoxEx::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    // The base class reads just the text of AddItem. Here the sender must pass a Bgr as the second
    // argument too.
    if (msg != WindowMsg::AddItem)
        return UIComboBox::OnMsg(sender, msg, args);
    AddItem(args[0].Text(), args[1].As<Bgr>());
    return {};
}
