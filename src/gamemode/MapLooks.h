// The skies and the drifting effects that belong to certain maps, by the name of the world file.
#pragma once

#include "base/Colour.h"

#include <string_view>
#include <vector>

// What shows where there is no ground.
Argb GetMapBackground(std::string_view worldName);

// The kinds for CWeather::StartByKind, in the order they are started.
std::vector<int> GetMapEffectKinds(std::string_view worldName);

bool IsSnowyMap(std::string_view worldName);

// Ends the last map's weather and, while effects are on, starts this one's.
void StartMapWeather(std::string_view worldName);
