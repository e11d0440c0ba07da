// The places of the sample maps that the server and the tests rely on. All are attribute cells; y runs north.
// The generator refuses a map on which one of them cannot be walked to.
#pragma once

#include "base/Geometry.h"

#include <string_view>

namespace sample {

constexpr std::string_view kTown = "tarnwick";    // 200 x 200 cells
constexpr std::string_view kField = "tarn_field"; // 160 x 160
constexpr std::string_view kCave = "tarn_cave";   // 80 x 80
constexpr std::string_view kInn = "tarn_in";      // 64 x 64

// The town's plaza is level and free from (88, 84) to (112, 96); its fountain stands north of that.
constexpr Point kTownStart{100, 92};
constexpr Point kTownFountain{100, 103}; // blocked
// Free for a standing NPC each. The first eight are in view from the start.
constexpr Point kTownNpcSpots[] = {{94, 96},  {106, 96}, {91, 92},  {109, 92},  {94, 87},   {106, 87},
                                   {91, 99},  {109, 99}, {90, 108}, {110, 108}, {96, 113},  {104, 113},
                                   {82, 102}, {118, 98}, {97, 76},  {103, 76},  {103, 150}, {60, 103}};

constexpr Point kFieldStart{80, 140};
// Each has at least five free cells all round.
constexpr Point kFieldMonsterSpots[] = {{80, 128}, {70, 122}, {92, 124}, {80, 110}, {62, 104}, {100, 100}, {80, 84}};
constexpr Point kCaveStart{40, 16};
constexpr Point kCaveMonsterSpots[] = {{40, 40}, {22, 52}, {56, 58}};
constexpr Point kInnStart{32, 24};
constexpr Point kInnNpcSpots[] = {{32, 39}, {27, 31}, {38, 30}};

// The server walks by "server/<map>.txt" of the generated world: a line for each row of cells, the southernmost first.
constexpr char kOpenCell = '.';
constexpr char kBlockedCell = '#';

struct Warp {
    std::string_view map;
    Point cell;
    std::string_view toMap;
    Point toCell;
};

constexpr Warp kWarps[] = {
    {.map = kTown, .cell = {100, 58}, .toMap = kField, .toCell = kFieldStart},
    {.map = kField, .cell = {80, 146}, .toMap = kTown, .toCell = {100, 64}},
    {.map = kTown, .cell = {100, 118}, .toMap = kInn, .toCell = kInnStart},
    {.map = kInn, .cell = {32, 20}, .toMap = kTown, .toCell = {100, 113}},
    {.map = kField, .cell = {124, 118}, .toMap = kCave, .toCell = kCaveStart},
    {.map = kCave, .cell = {40, 10}, .toMap = kField, .toCell = {124, 112}},
};

// For tests: 64 x 64 cells that load in no time. It has no models and no water, and is open, fully lit and level at
// height 0 but for what is named here.
constexpr std::string_view kYard = "test_yard";
constexpr Point kYardStart{32, 32};
constexpr Rect kYardWall{44, 26, 2, 12};  // blocked, and 10 units high
constexpr Rect kYardPit{18, 30, 2, 4};    // blocked, but can be shot across
constexpr Rect kYardSlope{0, 52, 64, 12}; // rises by one unit for each cell northwards

} // namespace sample
