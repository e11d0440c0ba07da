// What the world map's scripts tell the client about the teleport service: where it carries players from each map,
// and the maps whose minimap position is shifted.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

class NLuaState;

// By source map file name (".rsw"), the destinations in the order the script gave them.
using TeleportServiceMaps = std::map<std::string, std::vector<std::string>, std::less<>>;
// By map file name, an offset (x, y) in whole pixels held as floats.
using MiniMapOffsets = std::map<std::string, std::pair<float, float>, std::less<>>;

// Filled only by the script functions "AddItmeTotulveServiceMapList" and "AddItmeToExceptionMiniMapPosList".
TeleportServiceMaps& TulveServiceMapList();
MiniMapOffsets& ExceptionMiniMapPosList();

// Offers the scripts the two functions that fill the lists.
void RegisterWorldMapLuaFunctions(NLuaState& lua);
