// The tables that the session reads at start-up. Reached through Session().Tables(); their loaders and look-ups are
// free functions, by topic.
#pragma once

#include "base/Geometry.h"
#include "core/Res.h"
#include "session/MapTables.h"
#include "session/SpriteNames.h"
#include "session/TalkTables.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

// Where each map lies on the world map, laid out for 1280 x 1024 until scaled.
struct MapPositions {
    using ByName = std::map<std::string, Rect, std::less<>>;

    std::vector<ByName> groups;
    ByName maps;
    std::map<int, Rect> groupBounds;
    bool scaled = false;
};

struct DataTables {
    MapTables maps;
    TalkTables talk;
    MapPositions mapPositions;
    std::vector<ResRef<CRes>> commonSprites;
    std::map<std::string, bool, std::less<>> mapObjLightTable;
    std::map<int, double> npcRadiusTable; // by job
    SpriteNameTables spriteNames;
    std::vector<std::string> weaponHitSounds; // by weapon class
};

// From a layout for 1280 x 1024 to the screen, below a title bar.
Rect ScaleRectToScreen(const Rect& rect, Size screen);
// Only the first call scales. Answers 1.
int ScaleMapPositions(Size screen);

bool LoadMapObjLightTable();
// Whether the models of a map are lit; true for a map that is not listed.
bool GetMapObjLight(std::string_view mapName);
