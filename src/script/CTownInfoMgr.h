// The facilities that the maps mark in each town.
#pragma once

#include "base/Singleton.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct TOWN_INFO {
    std::string name;
    int x = -1; // the cell
    int y = -1;
    std::string icon; // empty for a type without one
};

class CTownInfoMgr : public Singleton<CTownInfoMgr> {
public:
    // Runs "System/Towninfo.lub". What it added before a failure stays.
    bool Load();
    void InsertTownInfo(std::string_view map, std::string_view name, int x, int y, int type);

    // The map's name may have an extension. Past the last facility the record's name is empty.
    TOWN_INFO GetTownInfo(std::string_view map, uint32_t index) const;

private:
    std::map<std::string, std::vector<TOWN_INFO>, std::less<>> m_towns;
};

inline CTownInfoMgr& TownInfoMgr()
{
    return CTownInfoMgr::GetInstance();
}
