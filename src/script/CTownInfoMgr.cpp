// The town script and the look-up of its facilities.
#include "script/CTownInfoMgr.h"

#include "base/CodePage.h"
#include "base/Numeric.h"
#include "script/InfoScript.h"

namespace {

// Runs the town script, whose AddTownInfo calls store facilities under their map's name, and
// answers look-ups by map and position in the order of those calls. The type of a facility indexes
// these icon names, so their order matters: type 0 gives Store.bmp, and a type past the end leaves
// the icon empty.
constexpr std::string_view kIconNames[] = {"Store", "Weaponshop", "ArmorShops", "Smithy", "Guide", "Inn", "tulve"};

int AddTownInfo(lua_State* lua)
{
    return RunCallback(lua, "ssnnn", [](lua_State* args) {
        TownInfoMgr().InsertTownInfo(TextAt(args, 1), TextAt(args, 2), IntAt(args, 3), IntAt(args, 4), IntAt(args, 5));
    });
}

constexpr LuaFunction kCallbacks[] = {{"AddTownInfo", AddTownInfo}};

} // namespace

bool CTownInfoMgr::Load()
{
    return RunInfoScript("System/Towninfo.lub", "CTownInfoMgr", kCallbacks);
}

void CTownInfoMgr::InsertTownInfo(std::string_view map, std::string_view name, int x, int y, int type)
{
    TOWN_INFO facility{std::string(name), x, y};
    if (const std::string_view* icon = ElementAt(kIconNames, type))
        facility.icon = fmt::format("{}{}.bmp", "유저인터페이스\\Information\\"_ko, *icon);
    m_towns[std::string(map)].push_back(std::move(facility));
}

TOWN_INFO CTownInfoMgr::GetTownInfo(std::string_view map, uint32_t index) const
{
    // Only the query loses its extension, as the keys stay as the script gave them: "town.gat"
    // finds "town". Without a dot, find returns npos and substr keeps the whole name.
    const auto* facilities = FindValue(m_towns, map.substr(0, map.find('.')));
    const TOWN_INFO* facility = facilities ? ElementAt(*facilities, index) : nullptr;
    return facility ? *facility : TOWN_INFO{};
}
