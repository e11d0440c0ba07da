// The items that the item script describes. It runs once; each load of the item tables takes its rows again.
#pragma once

#include "base/Singleton.h"
#include "script/ItemTables.h"

#include <unordered_map>

class CItemInfoMgr : public Singleton<CItemInfoMgr> {
public:
    // Runs "System/iteminfo.lub". What it added before a failure stays.
    bool Load();

    // Sets the names, descriptions, slot count and class number of each item's row, making the row when it is new.
    void SetItemInfo(std::unordered_map<int, ITEM_DESC>& table) const;

private:
    std::unordered_map<int, ITEM_DESC> m_items;
};

inline CItemInfoMgr& ItemInfoMgr()
{
    return CItemInfoMgr::GetInstance();
}
