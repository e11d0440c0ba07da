// Pointing at and choosing from a picture menu.
#include "ui/controls/UIImgMenu.h"

#include "base/Numeric.h"
#include "core/ModeMgr.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"

#include <fmt/format.h>

// Draws a menu as one whole picture and lays a second picture over the entry under the pointer.
// SetUp, called from here or through SetUpImageMenu, fixes the direction, the number of entries
// and the picture stem. The entries are equal slices along one axis: ItemAt turns a point into an
// index and OnDraw turns the index back into a position, both by ItemLength. m_hovered links the
// mouse to the drawing, and releasing the button on an enabled entry reports it to the target
// window.
void UIImgMenu::Create(int width, int height, bool isRow, int count, std::string_view stem)
{
    SetUp(isRow, count, stem);
    Create({width + kBorder, height + kBorder});
}

void UIImgMenu::SetUp(bool isRow, int count, std::string_view stem)
{
    m_isRow = isRow;
    // Every entry starts unshifted and enabled again, so the messages that set those flags must
    // come after this. A negative count gives an empty menu.
    m_items.assign(std::max(count, 0), {});
    m_stem = stem;
    Invalidate();
}

MsgArg UIImgMenu::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::SetUpImageMenu:
        SetUp(args[0].Bool(), args[1].Int(), args[2].Text());
        return {};
    case WindowMsg::SetOwner:
        m_target = args[0].As<WindowId>();
        return {};
    case WindowMsg::SetImageMenuId:
        SetId(args[0].As<WindowId>());
        return {};
    case WindowMsg::ShiftMenuEntry:
    case WindowMsg::DisableMenuEntry:
        // These messages count entries from 1, while MenuSelected reports them from 0. A number
        // outside the menu is ignored.
        if (Item* item = ElementAt(m_items, args[0].Int64() - 1))
            (msg == WindowMsg::ShiftMenuEntry ? item->isShifted : item->isDisabled) = args[1].Bool();
        return {};
    default:
        return UIWindow::OnMsg(sender, msg, args);
    }
}

int UIImgMenu::ItemLength() const
{
    return Divide((m_isRow ? Width() : Height()) - kBorder, CountOf(m_items));
}

int UIImgMenu::ItemAt(Point at) const
{
    if (m_items.empty() || !Rect::FromEdges(1, 1, Width() - kBorder, Height() - kBorder).Contains(at))
        return -1;
    // Pixels left over by the division belong to the last entry: 3 entries over 62 pixels are 20
    // long each, and pixel 61 would otherwise give entry 3.
    return std::min(Divide(m_isRow ? at.x : at.y, ItemLength()), CountOf(m_items) - 1);
}

const UIImgMenu::Item* UIImgMenu::EnabledItem(int index) const
{
    const Item* item = ElementAt(m_items, index);
    return item && !item->isDisabled ? item : nullptr;
}

void UIImgMenu::OnMouseMove(Point at)
{
    if (const int item = ItemAt(at); item != m_hovered) {
        m_hovered = item;
        Invalidate();
    }
}

void UIImgMenu::OnMouseShape(Point)
{
    SetCursorAction(CursorAction::Hand);
}

void UIImgMenu::OnLBtnUp(Point at)
{
    m_hovered = ItemAt(at);
    if (EnabledItem(m_hovered)) {
        // Sent before the window is deleted, because the message is built from this menu's own
        // members.
        SendToWindow(m_target, WindowMsg::MenuSelected, m_hovered, Raw(Id()));
        WindowMgr().DeleteWindow(WindowId::ImgMenu);
    }
}

void UIImgMenu::OnDraw()
{
    constexpr int kShift = 3;
    ClearDC(Bgr(0x99A8AC));
    DrawPicture({1, 1}, m_stem + ".bmp");
    if (const Item* item = EnabledItem(m_hovered)) {
        // For entries 20 long, a shifted entry 2 is drawn at 1 + 40 + 3 = 44.
        const int along = 1 + m_hovered * ItemLength() + (item->isShifted ? kShift : 0);
        DrawPicture(m_isRow ? Point{along, 1} : Point{1, along}, fmt::format("{}_{}.bmp", m_stem, m_hovered));
    }
}
