// Gnd files: the visible ground of a map, as cells that point at textured, lit surfaces.
#pragma once

#include "base/Colour.h"
#include "core/Res.h"

#include <array>
#include <string>
#include <vector>

// Row by row. Only the inner 6 x 6 texels are shown; the border is there to be filtered against.
struct GND_LIGHTMAP {
    static constexpr int kSide = 8;

    std::array<uint8_t, kSide * kSide> shadow{}; // 255 is full light
    std::array<Rgb, kSide * kSide> colour{};     // added to the shadowed texture
};

struct GND_SURFACE {
    std::array<float, 4> u{0, 1, 0, 1};
    std::array<float, 4> v{0, 0, 1, 1};
    int textureIndex = 0;
    int lightmapIndex = 0;
    Argb colour{0xFFFFFFFF};
};

// A surface id outside the list means that there is no such surface.
struct GND_CELL {
    std::array<float, 4> heights{}; // at (x, z), (x + 1, z), (x, z + 1), (x + 1, z + 1)
    int topSurface = -1;
    int nextRowWall = -1;
    int nextColumnWall = -1;
};

// In a loaded file there are width x height cells, and every surface's texture and lightmap exist.
struct GroundData {
    int width = 0;
    int height = 0;
    float cellSize = 10;
    std::vector<std::string> textureNames;
    std::vector<GND_LIGHTMAP> lightmaps;
    std::vector<GND_SURFACE> surfaces;
    std::vector<GND_CELL> cells; // row by row
};

class CGndRes : public CRes {
public:
    // A file without the ground magic is taken for an old one: it loads, empty, so that the player can be told.
    bool Load(ByteView bytes) override;

    bool IsCurrentFormat() const { return m_isCurrentFormat; }
    const GroundData& Data() const { return m_data; }
    const GND_LIGHTMAP* GetLightmap(int index) const; // null when out of range

private:
    bool m_isCurrentFormat = false;
    GroundData m_data;
};
