// Gat files: the grid of heights and cell types that actors walk on. It is centred on the world's origin.
#pragma once

#include "base/Geometry.h"
#include "core/Res.h"
#include "graphics/Math3d.h"

#include <array>
#include <string_view>
#include <vector>

// Maps may hold further types, all of them walkable.
enum class CellType : int32_t {
    Open = 0,
    Wall = 1,
    Cliff = 5, // cannot be walked on, but can be shot across
};

struct ATTR_CELL {
    std::array<float, 4> heights{}; // at (x, z), (x + 1, z), (x, z + 1), (x + 1, z + 1); larger values lie lower
    CellType type = CellType::Open;
};

struct AttrData {
    int width = 0;
    int height = 0;
    std::vector<ATTR_CELL> cells; // row by row
};

struct HeightRange {
    float minimum = 0;
    float maximum = 0;
};

class C3dAttr : public CRes {
public:
    static constexpr float kNoHit = 999999;

    // A failure leaves the grid empty. The second form is for a grid that is not kept by the resource manager.
    bool Load(ByteView bytes) override;
    bool Load(std::string_view fileName);

    int Width() const { return m_grid.width; }
    int Height() const { return m_grid.height; }
    float CellSize() const { return m_cellSize; }
    void SetCellSize(float worldUnits) { m_cellSize = worldUnits; }

    // Null outside the grid.
    const ATTR_CELL* GetCell(int x, int y) const;
    ATTR_CELL* GetCell(int x, int y);
    bool IsPassable(int x, int y) const;

    Point WorldToCell(float x, float z) const;
    float GetHeight(float x, float z) const;        // 0 outside the grid
    CellType GetCellTypeAt(float x, float z) const; // a wall outside the grid
    // Over the cells from `first` to `last`, both included; zeros when none of them is in the grid.
    HeightRange GetHeightRange(Point first, Point last) const;
    // The distance along the ray to the cell's surface, or kNoHit.
    float IntersectCell(const C3dRay& ray, int x, int y) const;

private:
    AttrData m_grid;
    float m_cellSize = 5;
};
