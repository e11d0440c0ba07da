// The manager's maps and scrolls, and the look-ups on them.
#include "guide/CNaviMgr.h"

#include "base/CodePage.h"
#include "world/CPathFinder.h"

#include <algorithm>
#include <fmt/format.h>

// Owns the navigator's maps and scrolls and hands out plain pointers to them. AddMap and AddScroll
// take ownership and refuse null, and the look-ups search the two tables in the order of adding.
// The route, the targets and the remembered current map lead into these tables, so such pointers
// must not outlive ClearGraph. Destruction resets the route first and frees the tables after it.
CNaviMgr::CNaviMgr()
    : m_host(MakeClientNaviHost()), m_pathFinder(std::make_unique<CPathFinder>()),
      m_localPath(std::make_unique<CPathInfo>())
{
    for (size_t direction = 0; direction < m_gridTextures.size(); ++direction)
        m_gridTextures[direction] =
            fmt::format("{}navigation_interface\\Navi_grid_{}.tga", "유저인터페이스\\"_ko, direction);
    // A walking path may cross the whole map.
    m_pathFinder->SetUnbounded(true);
    InitGraph();
    ResetRoute(true);
}

CNaviMgr::~CNaviMgr()
{
    ResetRoute(true);
    FreeGraph();
}

void CNaviMgr::InitGraph()
{
    m_maps.clear();
    m_scrolls.clear();
    m_search = {};
}

void CNaviMgr::FreeGraph()
{
    // Clearing a vector keeps its capacity, so the shrinking that follows asks for that memory
    // back.
    ClearGraph();
    m_maps.shrink_to_fit();
    m_scrolls.shrink_to_fit();
}

bool CNaviMgr::AddMap(std::unique_ptr<CNavi_Map> map)
{
    if (!map)
        return false;
    m_maps.push_back(std::move(map));
    return true;
}

bool CNaviMgr::AddScroll(std::unique_ptr<CNavi_Link> scroll)
{
    if (!scroll)
        return false;
    m_scrolls.push_back(std::move(scroll));
    return true;
}

CNavi_Map* CNaviMgr::FindMap(std::string_view name) const
{
    const auto found = std::ranges::find_if(m_maps, [name](const auto& map) { return map->NameIs(name); });
    return found == m_maps.end() ? nullptr : found->get();
}

// The name as given has priority; the host's real map name is tried just when that finds nothing.
CNavi_Map* CNaviMgr::FindMapOrReal(std::string_view name) const
{
    if (CNavi_Map* map = FindMap(name))
        return map;
    return FindMap(m_host->RealMapName(name));
}

// Takes n as a scroll's id or as a position in the table, and gives null for an unknown id or a
// position out of range.
CNavi_Link* CNaviMgr::FindScroll(int n, bool byId) const
{
    if (byId) {
        const auto found = std::ranges::find_if(m_scrolls, [n](const auto& scroll) { return scroll->GetId() == n; });
        return found == m_scrolls.end() ? nullptr : found->get();
    }
    return n >= 0 && static_cast<size_t>(n) < m_scrolls.size() ? m_scrolls[static_cast<size_t>(n)].get() : nullptr;
}

CNavi_Map* CNaviMgr::GetCurrentMap()
{
    const std::string name = m_host->CurrentMapName();
    // The last result is reused while the host reports the same name. A map missing from the table
    // leaves null, so the next call searches again.
    if (!m_currentMap || !m_currentMap->NameIs(name))
        m_currentMap = FindMap(name);
    return m_currentMap;
}

// Unlike GetCurrentMap, this also tries the real map name and remembers nothing.
CNavi_Map* CNaviMgr::PlayerMap()
{
    return FindMapOrReal(m_host->CurrentMapName());
}

// Links are stored with their source map, so finding those that lead to a map means going through
// all maps, then the scrolls. The caller's list is emptied first.
bool CNaviMgr::CollectLinksInto(const CNavi_Map* map, std::vector<CNavi_Link*>& links) const
{
    links.clear();
    for (const auto& source : m_maps)
        for (const auto& link : source->Links())
            if (link->GetDestination() == map)
                links.push_back(link.get());
    for (const auto& scroll : m_scrolls)
        if (scroll->GetDestination() == map)
            links.push_back(scroll.get());
    return !links.empty();
}

// A null map leaves the former target in place.
bool CNaviMgr::SetTarget(CNavi_Map* map, int x, int y)
{
    if (!map)
        return false;
    m_search.targetMap = map;
    m_search.targetCell = {x, y};
    return true;
}

void CNaviMgr::ClearDepthMarks()
{
    for (const auto& map : m_maps)
        for (const auto& link : map->Links())
            link->SetDepthMark(0);
}

void CNaviMgr::ClearGraph()
{
    m_search = {};
    // The route and the targets point into the tables.
    m_route.legs.clear();
    m_steps.clear();
    m_searchTarget = m_guideTarget = NAVI_STEP::Reset();
    m_scrolls.clear();
    m_maps.clear();
    // The remembered map was destroyed with the table, and GetCurrentMap would otherwise call
    // NameIs through a dangling pointer.
    m_currentMap = nullptr;
}

CNavi_Link* CNaviMgr::GetResultEntry(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < m_route.legs.size() ? m_route.legs[static_cast<size_t>(index)]
                                                                          : nullptr;
}

// An unknown map gives -1 by -1, and the real map name is not tried.
Size CNaviMgr::GetMapSize(std::string_view name) const
{
    const CNavi_Map* map = FindMap(name);
    return map ? Size{map->GetWidth(), map->GetHeight()} : Size{-1, -1};
}
