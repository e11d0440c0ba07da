// The item script's callbacks.
#include "script/CItemInfoMgr.h"

#include "script/InfoScript.h"

// Collects what the item script says about each item and merges it into the item tables. Load runs
// the script, whose callbacks fill m_items through the singleton; SetItemInfo then copies those
// rows into the caller's table, so it adds nothing before a Load.
bool CItemInfoMgr::Load()
{
    // Makes the row when the id is new, so a description line may come before the AddItem of its
    // item.
    static constexpr auto itemOf = [](lua_State* args) -> ITEM_DESC& { return ItemInfoMgr().m_items[IntAt(args, 1)]; };
    static constexpr auto addItem = [](lua_State* args) {
        ITEM_DESC& item = itemOf(args);
        item.unidentified.name = TextAt(args, 2);
        item.unidentified.resourceName = TextAt(args, 3);
        item.identified.name = TextAt(args, 4);
        item.identified.resourceName = TextAt(args, 5);
        item.slotCount = IntAt(args, 6);
        item.classNumber = IntAt(args, 7);
    };
    static constexpr auto addUnidentifiedLine = [](lua_State* args) {
        itemOf(args).unidentified.description.push_back(TextAt(args, 2));
    };
    static constexpr auto addIdentifiedLine = [](lua_State* args) {
        itemOf(args).identified.description.push_back(TextAt(args, 2));
    };
    static constexpr LuaFunction kCallbacks[] = {
        {"AddItem", [](lua_State* lua) { return RunCallback(lua, "nssssnn", addItem); }},
        {"AddItemUnidentifiedDesc", [](lua_State* lua) { return RunCallback(lua, "ns", addUnidentifiedLine); }},
        {"AddItemIdentifiedDesc", [](lua_State* lua) { return RunCallback(lua, "ns", addIdentifiedLine); }},
    };

    // Description lines are appended, so without this a second load would double them.
    m_items.clear();
    return RunInfoScript("System/iteminfo.lub", "CItemInfoMgr", kCallbacks);
}

void CItemInfoMgr::SetItemInfo(std::unordered_map<int, ITEM_DESC>& table) const
{
    // An upper bound, as ids that are in both are counted twice.
    table.reserve(table.size() + m_items.size());
    for (const auto& [id, item] : m_items) {
        ITEM_DESC& row = table[id];
        // Copied member by member, so anything else in an existing row stays.
        row.identified = item.identified;
        row.unidentified = item.unidentified;
        row.slotCount = item.slotCount;
        row.classNumber = item.classNumber;
    }
}
