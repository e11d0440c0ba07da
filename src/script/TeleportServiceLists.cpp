// The two lists that the world map's scripts fill.
#include "script/TeleportServiceLists.h"

#include "script/NLuaState.h"

namespace {

// (source, destination): one more destination of the source, after those it has.
int AddTeleportDestination(lua_State* lua)
{
    TulveServiceMapList()[CheckText(lua, 1)].push_back(CheckText(lua, 2));
    return 0;
}

// (map, x, y): the map's offset in whole pixels, in place of any earlier one.
int AddMiniMapOffset(lua_State* lua)
{
    ExceptionMiniMapPosList()[CheckText(lua, 1)] = {static_cast<float>(CheckInt(lua, 2)),
                                                    static_cast<float>(CheckInt(lua, 3))};
    return 0;
}

constexpr LuaFunction kWorldMapFunctions[] = {
    {"AddItmeTotulveServiceMapList", AddTeleportDestination},
    {"AddItmeToExceptionMiniMapPosList", AddMiniMapOffset},
};

} // namespace

TeleportServiceMaps& TulveServiceMapList()
{
    static TeleportServiceMaps maps;
    return maps;
}

MiniMapOffsets& ExceptionMiniMapPosList()
{
    static MiniMapOffsets offsets;
    return offsets;
}

void RegisterWorldMapLuaFunctions(NLuaState& lua)
{
    lua.Register(kWorldMapFunctions);
}
