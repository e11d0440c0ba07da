// Item icons and the cells they lie in, for every window that lists items.
#pragma once

#include "ui/framework/UIWindow.h"

struct ITEM_INFO;

enum class CountLook { Outlined, Small };

void DrawItemSlotBack(UIWindow& window, Point at);
void DrawNewItemMark(UIWindow& window, Point at);

// `itemName` is the item id in decimal, as in ITEM_INFO.
void DrawItemIconByName(UIWindow& window, Point at, std::string_view itemName, bool identified);
void DrawItemIcon(UIWindow& window, Point at, const ITEM_INFO& item, bool asIdentified = false);
void DrawItemIconWithCount(UIWindow& window, Point at, const ITEM_INFO& item, bool asIdentified = false,
                           CountLook look = CountLook::Outlined);
