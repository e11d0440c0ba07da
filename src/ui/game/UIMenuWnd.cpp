// The context menu, and the windows around the drop-down list and the picture menu.
#include "ui/game/UIMenuWnd.h"

#include "core/ModeMsg.h"
#include "ui/controls/UIComboBox.h"
#include "ui/controls/UIImgMenu.h"
#include "ui/framework/Popups.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"

#include <algorithm>

namespace {

constexpr int kItemHeight = 14;
constexpr int kEntryHeight = kItemHeight / 2; // an item spans two entries, a separator one
constexpr int kMargin = 3;

// The one place where heights are decided: fitting, hit testing and drawing all go by it.
int HeightOf(std::string_view entry)
{
    return entry == kMenuSeparator ? kItemHeight / 2 : kItemHeight;
}

} // namespace

MsgArg UIMenuWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::FitMenu:
        Fit();
        return {};
    case WindowMsg::AddItem:
    case WindowMsg::AddSeparator:
        // A separator is an entry like the others, known only by its text, so an item with that
        // same text would be treated as one.
        m_entries.emplace_back(msg == WindowMsg::AddItem ? args[0].Text() : kMenuSeparator);
        Invalidate();
        return {};
    case WindowMsg::SetOwner:
        m_owner = args[0].As<WindowId>();
        return {};
    default:
        return UIWindow::OnMsg(sender, msg, args);
    }
}

// Takes the widest text, at least 20 pixels, and the sum of the heights: three items and a
// separator are 3 * 14 + 7 = 49 high. It measures the entries present at that moment, so FitMenu
// belongs after the last one is added.
void UIMenuWnd::Fit()
{
    constexpr int kLeastTextWidth = 20;
    Size size{kLeastTextWidth, 0};
    for (const std::string& entry : m_entries)
        size = {std::max(size.width, GetTextWidth(entry)), size.height + HeightOf(entry)};
    Resize({size.width + 2 * kMargin, size.height});
}

void UIMenuWnd::Move(Point to)
{
    // A menu 100 wide on a screen of 800 stays at x 700, but at 750 it flips to 750 - 100 - 2 =
    // 648. This relies on the final size, so the menu must be fitted before it is moved.
    const auto flip = [](int at, int length, int screen) { return at > screen - length ? at - length - 2 : at; };
    const Size screen = WindowMgr().GetScreenSize();
    SetPosition({flip(to.x, Width(), screen.width), flip(to.y, Height(), screen.height)});
}

// Each item spans two 7-pixel entries and a separator one, so the item is the entry less the separators above it,
// halved.
int UIMenuWnd::ItemAt(Point at) const
{
    // With an item, a separator and an item, y 22 is entry 3. The first item takes two and the
    // separator one, which leaves 0 in the second item: the answer is 1. At y 16 the entry is 2,
    // the separator, and the answer is -1.
    int entry = EntryAt(at);
    if (entry < 0)
        return -1;
    int item = 0;
    for (const std::string& row : m_entries) {
        const int rows = HeightOf(row) / kEntryHeight;
        if (entry < rows)
            return row == kMenuSeparator ? -1 : item;
        entry -= rows;
        item += row != kMenuSeparator;
    }
    return -1;
}

int UIMenuWnd::EntryAt(Point at) const
{
    if (!Contains(at))
        return -1;
    int entries = 0;
    for (const std::string& entry : m_entries)
        entries += HeightOf(entry) / kEntryHeight;
    // Any height left below the last entry counts as that entry. A menu without entries gives -1.
    return std::min(at.y / kEntryHeight, entries - 1);
}

// The hover is kept by entry, so moving between the halves of one item paints it again.
void UIMenuWnd::OnMouseMove(Point at)
{
    if (const int entry = EntryAt(at); entry != m_hovered) {
        m_hovered = entry;
        Invalidate();
    }
}

void UIMenuWnd::OnLBtnUp(Point at)
{
    // A release on a separator or outside the entries leaves the menu open.
    const int item = ItemAt(at);
    if (item < 0)
        return;
    // Closed first: the choice may open another menu, or a box under which nothing closes.
    Close();
    if (WindowMgr().IsOpen(m_owner))
        SendToWindow(m_owner, WindowMsg::MenuSelected, item);
    else if (m_owner == WindowId::NoOwner)
        SendToMode(ModeMsg::MenuSelected, item);
}

void UIMenuWnd::OnDraw()
{
    DrawPopupFrame(*this);
    int y = 0;
    for (const std::string& entry : m_entries) {
        if (entry == kMenuSeparator) {
            FillRect({0, y + 2, Width(), 1}, GetColorChip(14, 6));
        } else {
            // An item at y 21 covers entries 3 and 4 and is lit for either. The starting value of
            // -1 matches no item.
            if (m_hovered >= y / kEntryHeight && m_hovered < (y + kItemHeight) / kEntryHeight)
                FillRect({kMargin, y + 1, Width() - 2 * kMargin, kItemHeight - 2}, GetColorChip(6, 2));
            TextOut({kMargin, y + 1}, entry);
        }
        y += HeightOf(entry);
    }
}

void UIComboBoxWnd::OnCreate(int width, int height)
{
    m_list = AddChild<UIComboBox>({0, 0, width, height}, ListBackground::Transparent);
}

void UIComboBoxWnd::Resize(Size size)
{
    UIFrameWnd::Resize(size);
    // The list always fills the window, and its scroll bar is worked out anew once the new height
    // is known.
    m_list->Resize(size);
    m_list->UpdateScrollBar();
}

void UIComboBoxWnd::SetOwnerCtrl(UIWindow* control)
{
    // A null control is ignored and leaves the former owner in place.
    if (control)
        m_ownerCtrl = control;
}

MsgArg UIComboBoxWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    // The choice goes straight to the owner control if there is one. Without it, a choice coming
    // from the list ends here.
    if (msg == WindowMsg::ComboSelected && m_ownerCtrl)
        return m_ownerCtrl->ForwardMsg(sender, msg, args);
    // What the list passes up must not go down again.
    return sender == m_list ? MsgArg() : m_list->ForwardMsg(sender, msg, args);
}

void UIImgMenuWnd::OnCreate(int width, int height)
{
    auto menu = std::make_unique<UIImgMenu>();
    menu->Create(width, height, false, 0, "basic_interface\\auction_menu");
    m_menu = AddChild(std::move(menu));
}

void UIImgMenuWnd::Resize(Size size)
{
    UIFrameWnd::Resize({size.width + UIImgMenu::kBorder, size.height + UIImgMenu::kBorder});
    // The menu gets the whole window, border included, not just the size that was asked for.
    m_menu->Resize(Extent());
}

void UIImgMenuWnd::Move(Point to)
{
    // A window 200 wide on a screen of 800 may start at 600 at most; at 650 it is put at 590, ten
    // pixels clear of the edge.
    const auto keep = [](int at, int last) { return at > last ? last - 10 : at; };
    const Size screen = WindowMgr().GetScreenSize();
    SetPosition({keep(to.x, screen.width - Width()), keep(to.y, screen.height - Height())});
}

MsgArg UIImgMenuWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    // Messages from the menu itself stop here, since passing them back to it would send them round
    // in a circle.
    return sender == m_menu ? MsgArg() : m_menu->ForwardMsg(sender, msg, args);
}
