// The item or skill that the player is dragging. The in-game mode owns the one record; windows read it on a drop.
#pragma once

#include "ui/framework/WindowId.h"

#include <array>
#include <string>

// Where a drag began. Replays store these numbers.
enum class DragSource : int {
    None = 0,
    Inventory = 1,
    Equip = 2,
    Shop = 3,
    PurchaseList = 4, // also the cash shop's cart
    SellList = 5,
    Storage = 6, // also the cash shop's goods
    Shortcut = 7,
    SkillList = 8,
    Cart = 9,
    VendingSetup = 10,
    VendingMirror = 11,
    VendingShop = 12,
    VendingPurchase = 13,
    CraftMaterial = 14,
    Mail = 15,
    QuickSlot = 16,
    BuyingStoreSetup = 17,
    BuyingStoreMirror = 18,
    BuyingStoreSell = 19,
    BuyingStoreSellMirror = 20,
    Costume = 22,
    CardWindow = 23,
};

// Cancelling a drag leaves the names and prices behind: only m_dragType tells whether one is under way.
struct DRAG_INFO {
    DragSource m_dragType = DragSource::None;
    int m_index = 0; // the item's index in its source list, or the skill id
    int m_price = 0;
    int m_discountPrice = 0;
    int m_count = 0;
    int m_slot = -1; // of the equipment, the bar or the card window
    int m_itemType = 0;
    int m_refine = 0;
    bool m_isIdentified = false;
    std::string m_spriteName;
    std::string m_name; // the item id in decimal, or the skill's id name
    std::string m_skillName;
    int m_skillLevel = 0;
    std::array<int, 4> m_cards{};
    bool m_isSkill = false;
    WindowId m_targetWnd = WindowId::None; // the top-level window it was dropped on
};
