// Item icons, their counts and their cells.
#include "ui/framework/ItemDrawing.h"

#include "script/ItemInfo.h"
#include "session/ItemFiles.h"

namespace {

// Black digits over a one-pixel white outline, drawn right, left, below and above.
constexpr Point kCountOutline[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr int kCountHeight = 11;

} // namespace

void DrawItemSlotBack(UIWindow& window, Point at)
{
    window.DrawPicture(at, "basic_interface\\itemwin_mid.bmp");
}

void DrawNewItemMark(UIWindow& window, Point at)
{
    window.DrawPicture(at, "basic_interface\\new_item.bmp");
}

void DrawItemIconByName(UIWindow& window, Point at, std::string_view itemName, bool identified)
{
    window.DrawPicture(at, GetItemIconName(itemName, identified), Blit::Keyed);
}

void DrawItemIcon(UIWindow& window, Point at, const ITEM_INFO& item, bool asIdentified)
{
    // Either the item's own state or the caller's wish is enough for the identified icon.
    DrawItemIconByName(window, at, item.m_itemName, item.m_isIdentified || asIdentified);
}

void DrawItemIconWithCount(UIWindow& window, Point at, const ITEM_INFO& item, bool asIdentified, CountLook look)
{
    DrawItemIcon(window, at, item, asIdentified);
    // An item with a count of 0 shows its bare icon, not a "0".
    if (item.m_count == 0)
        return;
    const std::string count = std::to_string(item.m_count);
    if (look == CountLook::Small) {
        window.TextOut(at + Point{16, 20}, count, {.height = kCountHeight});
        return;
    }
    // Up to three digits start 14 pixels in; from 1000 on the number starts at the cell's left
    // edge to have room, so 999 is drawn at 14 and 1000 at 0.
    const Point digits = at + Point{item.m_count < 1000 ? 14 : 0, 15};
    // The four white copies must come before the black digits, which would otherwise be painted
    // over.
    for (Point offset : kCountOutline)
        window.TextOut(digits + offset, count, {.colour = kWhite, .height = kCountHeight});
    window.TextOut(digits, count, {.height = kCountHeight});
}
