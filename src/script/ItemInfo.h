// One item as the servers report it, and the name under which the player sees it.
#pragma once

#include "base/Colour.h"
#include "script/ItemTables.h"

#include <array>
#include <cstdint>

struct DRAG_INFO;

// One line of an NPC shop's list.
struct ShopEntry {
    int index = 0;
    int listPrice = 0;
    int price = 0;
    int type = 0;
    bool isIdentified = false;
    std::string itemName; // the item id in decimal
};

// Construction and assignment take every field; Copy and Clear touch only some.
struct ITEM_INFO {
    static constexpr int kSlotCount = 4;

    int m_itemType = 0;
    int m_location = 0;     // where it can be worn, as a mask
    int m_itemIndex = 0;    // in the server's list; 0 for no item
    int m_wearLocation = 0; // where it is worn now
    int m_count = 0;
    int m_listPrice = 0; // before any discount
    int m_price = 0;     // as charged
    // Card ids. In a made item: 254 or 255; element + 256 * strength; the low and the high half of the maker's id.
    std::array<int, kSlotCount> m_slot{};
    std::string m_itemName;  // the item id in decimal
    std::string m_extraText; // what a list sorts and searches by
    bool m_isIdentified = false;
    bool m_stateFlag = false; // damaged; for a pet egg, its pet is out
    int m_refiningLevel = 0;
    uint16_t m_equipState = 0;
    uint32_t m_timeLimit = 0;  // seconds since 1970; 0 for none
    int16_t m_secondPrice = 0; // in the second-currency shop
    uint32_t m_extraValue = 0;
    bool m_tabFlag = false;   // listed only on the inventory's fourth tab
    bool m_mergeFlag = false; // shown as new
    bool m_marked = false;    // on its way to another list, so it cannot be picked up

    bool operator==(const ITEM_INFO&) const = default;

    // Zeroes all but the two texts and the second price.
    void Clear();
    // Takes the fields that lists keep in step: not the extra text, equip state, time limit or second price.
    ITEM_INFO& Copy(const ITEM_INFO& source);

    void SetItemId(int id);
    int GetItemId() const;
    // False for an empty text.
    bool SetExtraText(std::string_view text);
    const std::string& GetExtraText() const { return m_extraText; }
    bool ExtraTextLess(const ITEM_INFO& other) const { return m_extraText < other.m_extraText; }
    void SetFromListEntry(const ShopEntry& entry);
    void SetFromItemRecord(const DRAG_INFO& record);
    // The record as a group of tagged chunks.
    std::vector<uint8_t> GetSaveData() const;

    const ITEM_DESC& GetDesc() const;
    std::string GetTableName() const; // a blank when the table has none
    const std::string& GetUnidentifiedName() const;
    const std::string& GetResName() const;
    const std::vector<std::string>& GetDescLines() const;
    int GetSlotCount() const;

    bool IsMadeItem() const;
    bool IsSlottableType() const;
    bool HasCard() const;
    bool IsIdIn9000Range() const; // pet eggs and their accessories
    bool IsIdIn501To599() const;
    bool IsIdIn994To997() const;
    bool IsIdIn994To997Or1000() const;

    std::string GetDisplayName() const;
    // Black, or a colour for each card beyond the item's own slots.
    Rgb GetNameColor() const;

    // The parts of the display name, with their blanks; empty where the item has no such part.
    std::string GetRefineText() const; // also for level 0
    std::string GetSpecialPrefixText() const;
    std::string GetMadeElementText() const;
    std::string GetMadeStrengthText() const;
    std::string GetMakerName() const; // empty until the server has told it
    std::string GetCardPrefixText() const;
    std::string GetCardPostfixText() const;
    std::string GetSlotCountText() const;
    uint32_t GetMakerId() const;
};

// The chunks of an item's save-data group.
enum ItemSaveTag : int {
    kItemTagOpen = 281,
    kItemTagClose,
    kItemTagType,
    kItemTagLocation,
    kItemTagIndex,
    kItemTagWearLocation,
    kItemTagCount,
    kItemTagListPrice,
    kItemTagPrice,
    kItemTagSlots,
    kItemTagId,
    kItemTagExtraText,
    kItemTagIdentified,
    kItemTagStateFlag,
    kItemTagRefiningLevel,
    kItemTagEquipState,
    kItemTagTimeLimit,
    kItemTagExtraValue,
};
