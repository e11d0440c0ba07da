// Loading and searching of the item tables.
#include "script/ItemTables.h"

#include "base/Numeric.h"
#include "base/Text.h"
#include "core/ClientInfo.h"
#include "core/File.h"
#include "platform/Dialogs.h"
#include "script/CItemInfoMgr.h"
#include "script/TextTable.h"

namespace {

template <class Entry> struct IdTable {
    std::unordered_map<int, Entry> entries;
    Entry fallback;

    Entry& Find(int id)
    {
        Entry* entry = FindValue(entries, id);
        return entry ? *entry : fallback;
    }
    Entry& operator[](int id) { return entries[id]; }
};

struct Tables {
    IdTable<ITEM_DESC> items;
    IdTable<CARD_NAMES> cards;
    IdTable<QUEST_DISPLAY> quests;
    IdTable<std::vector<std::string>> recipes;
    std::unordered_set<int> books;
};

Tables g_tables;

using Row = std::span<const std::string>;

std::string DisplayName(std::string_view stored)
{
    return ReplaceAll(stored, "_", " ");
}

// Calls read(id, the row's other fields) for each whole row.
void ReadRows(std::string_view fileName, size_t width, void (*read)(int id, Row row))
{
    const auto fields = LoadTextTable(fileName);
    for (size_t at = 0; fields && at + width <= fields->size(); at += width)
        read(ParseInt((*fields)[at]), Row(*fields).subspan(at + 1, width - 1));
}

// A field of digits starts the lines of that id.
void ReadLineGroups(std::string_view fileName, void (*read)(int id, const std::string& line))
{
    int id = 0;
    for (const std::string& field : LoadTextTable(fileName, TableMode::Lines).value_or(std::vector<std::string>())) {
        if (field.empty())
            continue;
        if (field.find_first_not_of("0123456789") == std::string::npos)
            id = ParseInt(field);
        else
            read(id, field);
    }
}

// The records of "item.txt": id, identified name and lines, then the same for the unidentified item.
class ItemFileParser {
public:
    explicit ItemFileParser(std::string_view text) : m_fields(SplitTextTable(text, TableMode::Lines)) {}

    // False when the last record is cut off.
    bool Parse()
    {
        while (!AtEnd()) {
            ITEM_DESC& item = g_tables.items[ParseInt(m_fields[m_next++].text)];
            if (!ReadAppearance(item.identified) || !ReadUnidentified(item))
                return false;
        }
        return true;
    }

private:
    bool AtEnd() const { return m_next == m_fields.size(); }

    bool ReadAppearance(ItemAppearance& appearance)
    {
        if (AtEnd())
            return false;
        appearance.name = DisplayName(m_fields[m_next++].text);
        while (!AtEnd()) {
            const TextField& line = m_fields[m_next++];
            appearance.description.emplace_back(line.text);
            if (line.closed)
                return true;
        }
        return false;
    }

    bool ReadUnidentified(ITEM_DESC& item)
    {
        // The misspelling is part of the file format.
        if (AtEnd() || m_fields[m_next].text.find("idenitfied equal unidentified") == std::string_view::npos)
            return ReadAppearance(item.unidentified);
        ++m_next;
        item.unidentified = item.identified;
        return true;
    }

    std::vector<TextField> m_fields;
    size_t m_next = 0;
};

// The item files and the event tables are looked for under their own names; only a file found so is read, and then
// the language's copy of it when there is one.
bool LoadItemFiles()
{
    bool found = false;
    for (const char* fileName : {"item.txt", "eventItem.txt"}) {
        if (!IsFileExist(fileName))
            continue;
        found = true;
        const auto text = LoadTableText(fileName);
        if (text && !ItemFileParser(*text).Parse())
            ErrorMsg("item.txt 스크립트를 확인해주세요."_kotext);
    }
    return found;
}

void LoadEventNames()
{
    if (IsFileExist("EventNum2ItemDisplayNameTable.txt"))
        ReadRows("EventNum2ItemDisplayNameTable.txt", 2,
                 [](int id, Row row) { g_tables.items[id].unidentified.name = DisplayName(row[0]); });
    if (IsFileExist("EventNum2itemDescTable.txt"))
        ReadLineGroups("EventNum2itemDescTable.txt", [](int id, const std::string& line) {
            g_tables.items[id].unidentified.description.push_back(DescrambleTableText(line));
        });
    if (IsFileExist("EventIdNum2ItemDisplayNameTable.txt"))
        ReadRows("EventIdNum2ItemDisplayNameTable.txt", 2,
                 [](int id, Row row) { g_tables.items[id].identified.name = DisplayName(row[0]); });
    if (IsFileExist("EventIdNum2itemDescTable.txt"))
        ReadLineGroups("EventIdNum2itemDescTable.txt", [](int id, const std::string& line) {
            g_tables.items[id].identified.description.push_back(DescrambleTableText(line));
        });
}

struct RowFile {
    std::string_view name;
    size_t width; // fields in a row, with the id
    void (*read)(int id, Row row);
    bool isOptional = false; // read only when found under its own name
};

// In loading order: a card becomes a postfix card after it has been given its word as a prefix.
constexpr RowFile kRowFiles[] = {
    {"EventNum2ItemResNameTable.txt", 2, [](int id, Row row) { g_tables.items[id].unidentified.resourceName = row[0]; },
     true},
    {"EventIdNum2ItemResNameTable.txt", 2, [](int id, Row row) { g_tables.items[id].identified.resourceName = row[0]; },
     true},
    {"itemSlotTable.txt", 2, [](int id, Row row) { g_tables.items[id].locationMask = ParseInt(row[0]); }},
    {"itemParamTable.txt", 3,
     [](int id, Row row) {
         for (const std::string& value : row)
             g_tables.items[id].parameters.push_back(ParseInt(value));
     }},
    {"CardItemNameTable.txt", 1, [](int id, Row) { g_tables.cards.entries.try_emplace(id); }},
    {"Num2CardIllustNameTable.txt", 2, [](int id, Row row) { g_tables.cards[id].illustration = row[0]; }},
    {"CardPrefixNameTable.txt", 2, [](int id, Row row) { g_tables.cards[id].prefix = row[0]; }},
    {"CardPostfixNameTable.txt", 1,
     [](int id, Row) {
         CARD_NAMES& card = g_tables.cards[id];
         card.postfix = std::exchange(card.prefix, std::string());
     }},
    {"BookItemNameTable.txt", 1, [](int id, Row) { g_tables.books.insert(id); }},
};

// Ids 0 and -1 stand for "no item". Where the files have no such entry, this names the default one.
void NameUnknownEntries()
{
    ITEM_DESC& item = g_tables.items.Find(0);
    item.identified = item.unidentified = {"Unknown Item", "사과"_ko, {"Unknown Item"}};
    g_tables.items.Find(-1) = item;

    CARD_NAMES& card = g_tables.cards.Find(0);
    card = {.illustration = "sorry", .prefix = "", .postfix = ""};
    g_tables.cards.Find(-1) = card;
}

} // namespace

void LoadItemTables()
{
    // The default entries stay: a load writes them only where the files have no entries 0 and -1.
    g_tables.items.entries.clear();
    g_tables.cards.entries.clear();
    g_tables.quests.entries.clear();
    g_tables.recipes.entries.clear();
    g_tables.books.clear();
    if (!LoadItemFiles()) {
        LoadEventNames();
        if (CItemInfoMgr::Exists())
            ItemInfoMgr().SetItemInfo(g_tables.items.entries);
    }
    for (const RowFile& file : kRowFiles) {
        if (!file.isOptional || IsFileExist(file.name))
            ReadRows(file.name, file.width, file.read);
    }
    if (IsService(ServiceType::Korea)) {
        ReadRows("questID2display.txt", 6,
                 [](int id, Row row) { g_tables.quests[id] = {row[0], row[1], row[2], row[3], row[4], true}; });
    }
    ReadLineGroups("MetalProcessItemList.txt",
                   [](int id, const std::string& line) { g_tables.recipes[id].push_back(line); });
    NameUnknownEntries();
}

const ITEM_DESC& GetItemDesc(int itemId)
{
    return g_tables.items.Find(itemId);
}

bool IsCardItem(int itemId)
{
    return g_tables.cards.entries.contains(itemId);
}

const CARD_NAMES& GetCardEntry(int itemId)
{
    return g_tables.cards.Find(itemId);
}

bool IsBookItem(int itemId)
{
    return g_tables.books.contains(itemId);
}

const QUEST_DISPLAY& GetQuestIdDisplay(int questId)
{
    return g_tables.quests.Find(questId);
}

const std::vector<std::string>& GetMetalProcessList(int groupId)
{
    return g_tables.recipes.Find(groupId);
}

std::vector<int> SearchItemsByName(std::string_view text, bool cardsOnly, bool partial)
{
    const auto matches = [&](const std::optional<std::string>& name) {
        return name && (partial ? name->find(text) != std::string::npos : *name == text);
    };
    std::vector<int> ids;
    for (const auto& [id, item] : g_tables.items.entries) {
        const CARD_NAMES* card = FindValue(g_tables.cards.entries, id);
        if ((cardsOnly && !card) || item.identified.name.empty())
            continue;
        // An emptied prefix still counts as a word: an exact search for the empty text finds its card.
        if (matches(item.identified.name) || (card && (matches(card->prefix) || matches(card->postfix))))
            ids.push_back(id);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}
