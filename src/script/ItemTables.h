// What the data files say about items, cards, books, quests and recipes. A look-up never fails: an id without an entry
// gives a shared default one. References last until the next LoadItemTables.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An item as the player sees it, before or after identifying it.
struct ItemAppearance {
    std::string name;
    std::string resourceName; // of its icon, picture and ground sprite
    std::vector<std::string> description;
};

struct ITEM_DESC {
    ItemAppearance identified;
    ItemAppearance unidentified;
    int locationMask = 0;
    int slotCount = 0;
    std::vector<int> parameters; // exactly two are attack and defence
    int classNumber = 0;         // the weapon class or the look

    const ItemAppearance& Appearance(bool isIdentified) const { return isIdentified ? identified : unidentified; }
};

// A card's affix may be given as an empty word, which is not the same as none at all.
struct CARD_NAMES {
    std::string illustration;
    std::optional<std::string> prefix;
    std::optional<std::string> postfix;
};

struct QUEST_DISPLAY {
    std::string title;
    std::string iconName;    // an item picture, shown in the old quest list
    std::string pictureName; // an item picture, shown in the quest detail window
    std::string description;
    std::string summary;
    bool isListed = false; // the table has a row for the quest, whatever its texts
};

// Starts from empty tables. The item script counts only while CItemInfoMgr exists and there is no item file.
void LoadItemTables();

const ITEM_DESC& GetItemDesc(int itemId);
bool IsCardItem(int itemId);
const CARD_NAMES& GetCardEntry(int itemId);
bool IsBookItem(int itemId);
const QUEST_DISPLAY& GetQuestIdDisplay(int questId);
const std::vector<std::string>& GetMetalProcessList(int groupId);

// The ids, ascending, whose identified name or card affix is the text or, with `partial`, contains it.
std::vector<int> SearchItemsByName(std::string_view text, bool cardsOnly, bool partial);
