// What the data files say about each map, by the name of its world file.
#pragma once

#include "base/Colour.h"

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>

// A map's own camera.
struct ViewPointInfo {
    std::array<int, 9> values{};

    int Distance() const { return values[2]; }
    int Turn() const { return values[5]; }
    int Pitch() const { return values[8]; }
};

struct FogParameterInfo {
    float start = 0;
    float end = 0;
    Argb colour;
    float density = 0;
};

struct MapTables {
    template <class Value> using ByName = std::map<std::string, Value, std::less<>>;

    ByName<std::string> displayNames;
    ByName<std::string> bgmNames;
    std::set<std::string, std::less<>> indoor;
    ByName<ViewPointInfo> viewPoints;
    ByName<FogParameterInfo> fog;
};

// Each starts from an empty table and tells whether its file was read.
bool LoadMapNameTable();
bool LoadMp3NameTable();
bool LoadIndoorRswTable();
bool LoadViewPointTable();
bool LoadFogParameterTable();
bool LoadMapPosTable();
// Fills the map-property manager.
void LoadMapInfoTable();

// The name that all instances of a map share ("2@cave" for "0012@cave"), cut to 15 characters.
std::string GetBaseMapName(std::string_view mapName);

std::string GetMapDisplayName(std::string_view mapName);
std::string GetMapBgmName(std::string_view mapName);
bool IsIndoorMap(std::string_view mapName);
// Null for a map that is not listed.
const ViewPointInfo* GetViewPointInfo(std::string_view mapName);
const FogParameterInfo* GetFogParameterInfo(std::string_view mapName);
