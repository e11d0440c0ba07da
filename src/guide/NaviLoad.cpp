// Reads the navigation tables from the functions of the navigation data scripts.
#include "guide/CNaviMgr.h"

#include "base/CodePage.h"
#include "base/Format.h"
#include "platform/Dialogs.h"
#include "script/CLuaBridge.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace {

constexpr int kMostMaps = 1999;
constexpr int kMostRows = 19999;
constexpr int kMostPasses = 19999; // a list without its terminator, or whose function keeps failing, ends here
constexpr int kMostDistanceIndex = 200000;
constexpr int kDistanceIndexStep = 3;
constexpr int kMostScrolls = 199;
constexpr std::string_view kStartMap = "brevalla";
constexpr std::string_view kNoMore = "NULL";

// The calls of one loading. The bridge stays quiet, so that a failure is told once, with the table's own text.
class TableReader {
public:
    explicit TableReader(CLuaBridge& bridge) : m_bridge(bridge), m_quiet(bridge) {}

    // A row of a table. A failed call is told, and ends the table.
    template <class... Results>
    bool Row(std::string_view function, std::string_view failureText, int row, std::initializer_list<LuaArg> args,
             Results&... results)
    {
        if (m_bridge.Call(function, args, results...))
            return true;
        ErrorMsg(FormatString(failureText, row));
        return false;
    }

    // An item of a list; a failed call ends the list alone.
    template <class... Results>
    bool Item(std::string_view function, std::initializer_list<LuaArg> args, Results&... results)
    {
        return m_bridge.Call(function, args, results...);
    }

private:
    CLuaBridge& m_bridge;
    CLuaBridge::Quiet m_quiet;
};

enum class Pass { Next, End };

// For k = 1, 2, ... until the item of k ends the list. A failed call goes on with the next k, so a list whose function
// keeps failing ends only at the bound.
void ForEachPass(const std::function<Pass(int k)>& item)
{
    for (int k = 1; k <= kMostPasses && item(k) == Pass::Next; ++k) {
    }
}

void ReadMaps(CNaviMgr& navi, TableReader& tables)
{
    for (int i = 1; i <= kMostMaps; ++i) {
        std::optional<std::string> name;
        std::string subName;
        int kind = 0, width = 0, height = 0;
        if (!tables.Row("queryNavi_MapInfo", "Map 루아 읽기 실패 %d"_kotext, i, {i}, name, subName, kind, width,
                        height))
            return;
        if (!name)
            break;
        navi.AddMap(std::make_unique<CNavi_Map>(navi.GetMapCount(), *name, subName, width, height, kind));
    }
}

// NPCs and monsters share their row format.
void ReadObjects(CNaviMgr& navi, TableReader& tables, bool areNpcs)
{
    const std::string_view function = areNpcs ? "queryNavi_NpcInfo" : "queryNavi_MobInfo";
    const std::string_view failure = areNpcs ? "Npc 루아 읽기 실패 %d"_kotext : "몬스터 루아 읽기 실패 %d"_kotext;
    for (int i = 1; i <= kMostRows; ++i) {
        std::optional<std::string> mapName;
        std::string name, subName;
        int id = 0, type = 0, value = 0, x = 0, y = 0;
        if (!tables.Row(function, failure, i, {i}, mapName, id, type, value, name, subName, x, y))
            return;
        if (!mapName)
            break;
        CNavi_Map* map = navi.FindMap(*mapName);
        if (!map)
            continue;
        auto object = std::make_unique<CNavi_Object>(type, value, name, subName, Point{x, y}, map);
        object->SetId(id);
        areNpcs ? map->AddNpc(std::move(object)) : map->AddMob(std::move(object));
    }
}

void ReadLinks(CNaviMgr& navi, TableReader& tables)
{
    for (int i = 1; i <= kMostRows; ++i) {
        std::optional<std::string> from;
        std::string name, subName, to;
        int id = 0, type = 0, value = 0, x = 0, y = 0, arrivalX = 0, arrivalY = 0;
        if (!tables.Row("queryNavi_LinkInfo", "Link 루아 읽기 실패 %d"_kotext, i, {i}, from, id, type, value, name,
                        subName, x, y, to, arrivalX, arrivalY))
            return;
        if (!from)
            break;
        CNavi_Map* owner = navi.FindMap(*from);
        CNavi_Map* destination = navi.FindMap(to);
        if (!owner || !destination)
            continue;
        auto link = std::make_unique<CNavi_Link>(type, value, name, subName, Point{x, y}, owner, destination,
                                                 Point{arrivalX, arrivalY});
        link->SetId(id);
        owner->AddLink(std::move(link));
    }
}

// A distance table: every third index names a map and how many of its links or NPCs have a list of passes.
void ReadDistanceTable(CNaviMgr& navi, TableReader& tables, std::string_view function, std::string_view failure,
                       const std::function<void(CNavi_Map&, int i, int j)>& readLists)
{
    for (int i = 1; i < kMostDistanceIndex; i += kDistanceIndexStep) {
        std::optional<std::string> mapName;
        int count = 0;
        if (!tables.Row(function, failure, i, {i}, mapName, count))
            return;
        if (!mapName)
            break;
        // The count comes from the script: a map has no more lists than a table has rows.
        if (CNavi_Map* map = navi.FindMap(*mapName))
            for (int j = 1; j <= std::min(count, kMostRows); ++j)
                readLists(*map, i, j);
    }
}

// "P" pairs a link with another of its map, "E" gives it an exit on the map it leads to.
void ReadLinkDistances(CNaviMgr& navi, TableReader& tables)
{
    ReadDistanceTable(
        navi, tables, "queryNavi_Distance_Map", "워프 길 정보 읽기 실패 %d"_kotext, [&](CNavi_Map& map, int i, int j) {
            int id = 0;
            CNavi_Link* link = tables.Item("queryNavi_Distance_Link", {i, j}, id) ? map.FindLink(id, true) : nullptr;
            if (!link)
                return;
            ForEachPass([&](int k) {
                std::optional<std::string> marker;
                int passId = 0, distance = 0;
                if (!tables.Item("queryNavi_Distance_Pass", {i, j, k}, marker, passId, distance))
                    return Pass::Next;
                if (!marker || *marker == kNoMore)
                    return Pass::End;
                if (*marker == "P") {
                    if (CNavi_Link* paired = map.FindLink(passId, true))
                        link->AddLink({paired, distance});
                } else if (*marker == "E") {
                    if (CNavi_Link* exit = link->GetDestination()->FindLink(passId, true))
                        link->AddExit({exit, distance});
                }
                return Pass::Next;
            });
        });
}

void ReadScrolls(CNaviMgr& navi, TableReader& tables)
{
    for (int i = 1; i <= kMostScrolls; ++i) {
        std::optional<std::string> name, to;
        int id = 0, value = 0, arrivalX = 0, arrivalY = 0;
        if (!tables.Row("queryNavi_Scroll", "Scroll 정보 읽기 실패 %d"_kotext, i, {i}, name, id, value, to, arrivalX,
                        arrivalY))
            return;
        if (!name || !to || (*name == kNoMore && *to == kNoMore))
            break;
        CNavi_Map* destination = navi.FindMap(*to);
        if (!destination)
            continue;
        auto scroll = std::make_unique<CNavi_Link>(navi_type::kScroll, value, *name, std::string_view(), Point{},
                                                   nullptr, destination, Point{arrivalX, arrivalY});
        scroll->SetId(id);
        ForEachPass([&](int k) {
            int exitId = 0, distance = 0;
            if (!tables.Item("queryNavi_Scroll_Pass", {i, k}, exitId, distance))
                return Pass::Next;
            if (exitId == 0 && distance == 0)
                return Pass::End;
            if (CNavi_Link* exit = destination->FindLink(exitId, true))
                scroll->AddExit({exit, distance});
            return Pass::Next;
        });
        navi.AddScroll(std::move(scroll));
    }
}

// An NPC is reached from the arrival of a link into its map, or of a scroll.
void ReadNpcDistances(CNaviMgr& navi, TableReader& tables)
{
    ReadDistanceTable(
        navi, tables, "queryNavi_NpcDistance_Map", "Npc 워프 길 정보 읽기 실패 %d"_kotext,
        [&](CNavi_Map& map, int i, int j) {
            int id = 0;
            CNavi_Object* npc = tables.Item("queryNavi_NpcDistance_Link", {i, j}, id) ? map.FindNpc(id, true) : nullptr;
            if (!npc)
                return;
            ForEachPass([&](int k) {
                std::optional<std::string> linkMap;
                int linkId = 0, distance = 0;
                if (!tables.Item("queryNavi_NpcDistance_Pass", {i, j, k}, linkMap, linkId, distance))
                    return Pass::Next;
                if (linkId == 0 && distance == 0)
                    return Pass::End;
                const CNavi_Map* on = linkMap ? navi.FindMap(*linkMap) : nullptr;
                if (CNavi_Object* reached = on ? on->FindLink(linkId, true) : navi.FindScroll(linkId, true))
                    npc->AddLink({reached, distance});
                return Pass::Next;
            });
        });
}

} // namespace

bool CNaviMgr::Load(CLuaBridge& bridge)
{
    ClearGraph();
    TableReader tables(bridge);
    // A failed table is told and ends alone; the tables after it are still read. The scrolls come before the NPC
    // distances, which may name them.
    ReadMaps(*this, tables);
    ReadObjects(*this, tables, true);
    ReadObjects(*this, tables, false);
    ReadLinks(*this, tables);
    ReadLinkDistances(*this, tables);
    ReadScrolls(*this, tables);
    ReadNpcDistances(*this, tables);
    m_currentMap = FindMap(kStartMap);
    return true;
}
