// The numbered rules of each kind of map: whether players may fight there, use a cart, and so on.
#pragma once

#include "base/Singleton.h"

#include <map>
#include <utility>

// Owned by the session, which fills it while it loads its tables; the server may overwrite rules later.
class CMapPropertyMgr : public Singleton<CMapPropertyMgr> {
public:
    void SetProperty(int mapType, int property, int value) { m_values[{mapType, property}] = value; }

    // 0 for a property that was never set.
    int GetProperty(int mapType, int property) const
    {
        const auto found = m_values.find({mapType, property});
        return found == m_values.end() ? 0 : found->second;
    }

    void Clear() { m_values.clear(); }

private:
    std::map<std::pair<int, int>, int> m_values;
};

inline CMapPropertyMgr& MapPropertyMgr()
{
    return CMapPropertyMgr::GetInstance();
}
