// Filling and placing the context menu and the drop-down list.
#include "ui/framework/Popups.h"

#include "core/Mouse.h"
#include "ui/framework/UIWindowMgr.h"

#include <algorithm>
#include <optional>

namespace {

// Both pop-ups are built by messages: a window that still has the id is deleted, a new one is
// made, then filled, told its owner and placed. The two openers return null when no window could
// be made. The drop-down gets its owner here, before its lines, while the menu passes none and is
// told after its entries.
UIWindow* MakeAnew(WindowId id, std::optional<WindowId> owner)
{
    WindowMgr().DeleteWindow(id);
    UIWindow* window = WindowMgr().MakeWindow(id);
    if (window && owner)
        window->SendMsg(nullptr, WindowMsg::SetOwner, *owner);
    return window;
}

} // namespace

UIWindow* OpenContextMenu(WindowId owner, const TextLines& entries, MenuAtEdge atEdge)
{
    // Deleted before the entries are looked at, so an empty list still closes the open menu.
    WindowMgr().DeleteWindow(WindowId::Menu);
    UIWindow* menu = entries.empty() ? nullptr : MakeAnew(WindowId::Menu, std::nullopt);
    if (!menu)
        return nullptr;
    for (const std::string& entry : entries)
        menu->SendMsg(nullptr, entry == kMenuSeparator ? WindowMsg::AddSeparator : WindowMsg::AddItem, entry);
    menu->SendMsg(nullptr, WindowMsg::SetOwner, owner); // after the entries, before it fits itself to them
    menu->SendMsg(nullptr, WindowMsg::FitMenu);

    Point at = Mouse().Position() + Point{1, 1};
    if (atEdge == MenuAtEdge::Slides) {
        const Size screen = WindowMgr().GetScreenSize();
        // On a screen 800 wide, a menu of 120 with the pointer at 750 lands at min(751, 680) =
        // 680.
        at = {std::min(at.x, screen.width - menu->Width()), std::min(at.y, screen.height - menu->Height())};
    }
    menu->Move(at);
    return menu;
}

UIWindow* OpenDropDown(WindowId owner, const Rect& onScreen, const TextLines& lines, int selected)
{
    UIWindow* window = MakeAnew(WindowId::ComboBox, owner);
    if (!window)
        return nullptr;
    window->Resize(onScreen.Extent());
    for (const std::string& line : lines)
        window->SendMsg(nullptr, WindowMsg::AddItem, line);
    window->SendMsg(nullptr, WindowMsg::Select, selected);
    window->Move(onScreen.Origin());
    return window;
}
