// A level, open and fully lit map, for a test to change and then write into its client folder.
#pragma once

#include "sample/kit/Writers.h"
#include "support/TempFolder.h"

struct FlatMap {
    static constexpr const char* kName = "flat";
    static constexpr const char* kTexture = "ground\\grass.bmp";

    // `side` counts ground cells. Each has a surface of its own, and all share one lightmap.
    explicit FlatMap(int side = 32)
        : grid{2 * side, 2 * side, std::vector<ATTR_CELL>(size_t(4) * side * side)}, ground{.width = side,
                                                                                            .height = side,
                                                                                            .textureNames = {kTexture}}
    {
        ground.lightmaps.emplace_back().shadow.fill(255);
        ground.surfaces.resize(size_t(side) * side);
        for (int index = 0; index < side * side; ++index)
            ground.cells.push_back({.topSurface = index});
    }

    GND_CELL& Cell(Point at) { return ground.cells[at.y * ground.width + at.x]; }
    GND_SURFACE& Top(Point at) { return ground.surfaces[at.y * ground.width + at.x]; }

    void WriteTo(const TempFolder& folder) const
    {
        folder.Write("data/flat.gat", sample::WriteGat(grid));
        folder.Write("data/flat.gnd", sample::WriteGnd(ground));
        folder.Write("data/flat.rsw", sample::WriteRsw(world));
    }

    AttrData grid;
    GroundData ground;
    // Ambient light in full: without it a wall, which faces away from a light from above, would be drawn black.
    WorldData world{
        .attrFile = "flat.gat", .groundFile = "flat.gnd", .light = {.ambient = {1, 1, 1}}, .water = {.level = 1000}};
};
