// An ordered list of items, and the lists and slots of items that the session keeps.
#pragma once

#include "script/ItemInfo.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Picks an entry: by the server's index, by the item id as written, or by the item id as a number.
class ItemKey {
public:
    static ItemKey Index(int index) { return {Kind::Index, index, {}}; }
    static ItemKey IdText(std::string_view text) { return {Kind::IdText, 0, text}; }
    static ItemKey Id(int id) { return {Kind::Id, id, {}}; }
    static ItemKey IndexOf(const ITEM_INFO& item) { return Index(item.m_itemIndex); }
    static ItemKey IdTextOf(const ITEM_INFO& item) { return IdText(item.m_itemName); }
    static ItemKey IdOf(const ITEM_INFO& item) { return Id(item.GetItemId()); }

    bool Matches(const ITEM_INFO& item) const;

private:
    enum class Kind { Index, IdText, Id };

    ItemKey(Kind kind, int number, std::string_view text) : m_kind(kind), m_number(number), m_text(text) {}

    Kind m_kind;
    int m_number;
    std::string_view m_text;
};

// The price times the count, summed; unsigned inside, so that absurd prices from a server cannot overflow.
int64_t TotalPrice(std::span<const ITEM_INFO> items);

// Entries stay in the order they came in, and every search takes the first match. Pointers last until the list changes.
class ItemList {
public:
    int Size() const { return static_cast<int>(m_items.size()); }
    bool IsEmpty() const { return m_items.empty(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }
    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }

    int PositionOf(ItemKey key) const; // -1 when absent
    ITEM_INFO* At(int position);
    const ITEM_INFO* At(int position) const;
    ITEM_INFO* Find(ItemKey key) { return At(PositionOf(key)); }
    const ITEM_INFO* Find(ItemKey key) const { return At(PositionOf(key)); }
    // Copies; an empty record when there is no such entry.
    ITEM_INFO CopyAt(int position) const;
    ITEM_INFO Copy(ItemKey key) const { return CopyAt(PositionOf(key)); }
    int CountOf(ItemKey key) const;
    int64_t TotalPrice() const { return ::TotalPrice(m_items); }

    void Append(const ITEM_INFO& item);
    // Adds the item's count to the matching entry, or appends the item; true when appended.
    bool Merge(ItemKey key, const ITEM_INFO& item);
    // Takes a count off the matching entry and drops it when nothing is left; false when there is no such entry.
    bool Subtract(ItemKey key, int count);
    bool Remove(ItemKey key);
    template <class Predicate> void RemoveIf(Predicate predicate) { std::erase_if(m_items, predicate); }
    void Clear();

private:
    std::vector<ITEM_INFO> m_items;
};

constexpr int kCashShopTabCount = 10;

struct ItemLists {
    ItemList inventory;
    ItemList storage;
    ItemList cart;
    ItemList shop;            // an NPC's goods, or what of the inventory the NPC will buy
    ItemList purchase;        // picked from an NPC or the cash shop
    ItemList sell;            // picked to sell to an NPC
    ItemList spare;           // only recordings carry it
    ItemList store;           // the goods of another player's vending shop or buying store
    ItemList vendingPurchase; // picked there
    ItemList vendingSnapshot; // what was picked when the request went out
    ItemList mirror;          // candidates for the player's own shop
    ItemList shopMake;        // placed into the shop being set up
    ItemList myShop;          // the player's open shop
    std::array<ItemList, kCashShopTabCount> cashShop;
};

constexpr int kEquipSlotCount = 10;
constexpr int kAmmunitionSlot = 15; // names the worn ammunition, which stays in the inventory

// A slot whose count is 0 is empty.
using ItemSlots = std::array<ITEM_INFO, kEquipSlotCount>;

// An empty record for a slot out of range.
ITEM_INFO CopyOfSlot(const ItemSlots& slots, int slot);

struct Equipment {
    ItemSlots worn;
    ItemSlots costume;
};

struct TradeOffer {
    ItemSlots items;
    int money = 0;
};

struct TradeState {
    TradeOffer mine;
    TradeOffer other;
    bool returnsOffer = false; // ending a trade puts the player's offer back into the inventory
};

struct CartState {
    int type = 0; // above 0 while the player has a cart
    int count = 0;
    int maxCount = 0;
    int weight = 0;
    int maxWeight = 0;
};

struct OwnShopState {
    std::string title;
    int vendingSlots = 13;
    int buyingSlots = 5;
};

// The answer to the guild storage check.
struct StorageState {
    bool granted = false;
    int grantedValue = 0;
    bool restricted = false;
};
