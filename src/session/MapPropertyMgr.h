// The numbered rules of each kind of map: whether players may fight there, use a cart, and so on.
#pragma once

#include "base/Singleton.h"

#include <map>

// The rules of one kind of map, by rule number.
class CMapProperty {
public:
    virtual ~CMapProperty() = default;

    std::map<int, int> m_values;
};

// Owned by the session, which fills it while it loads its tables; the server may overwrite rules later.
class CMapPropertyMgr : public Singleton<CMapPropertyMgr> {
public:
    virtual ~CMapPropertyMgr() = default;

    void SetProperty(int mapType, int property, int value) { m_maps[mapType].m_values[property] = value; }

    // 0 for a property that was never set; asking adds no table.
    int GetProperty(int mapType, int property) const
    {
        const auto map = m_maps.find(mapType);
        if (map == m_maps.end())
            return 0;
        const auto found = map->second.m_values.find(property);
        return found == map->second.m_values.end() ? 0 : found->second;
    }

    void Clear() { m_maps.clear(); }

private:
    std::map<int, CMapProperty> m_maps;
};

inline CMapPropertyMgr& MapPropertyMgr()
{
    return CMapPropertyMgr::GetInstance();
}
