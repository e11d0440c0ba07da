// What the ground knows about its cells: heights, ray hits and light.
#include "base/Numeric.h"
#include "world/C3dGround.h"

#include <algorithm>

// Answers questions about the ground from its stored surfaces, by ground cell or by the attribute
// cells that are half as wide. TopUnder leads from the fine grid to the coarse one, and cell light
// is stored on the fine grid itself. Heights all come from HeightsOf, which looks at a cell's top
// and not at its walls. Cells outside the grid get a neutral answer, such as null or white,
// instead of an error.
Point C3dGround::WorldToCell(float x, float z) const
{
    return {ToInt(double{std::floor(x / m_cellSize)} + m_width / 2),
            ToInt(double{std::floor(z / m_cellSize)} + m_height / 2)};
}

// Null outside the grid and also for a cell that has no top, so callers need only one test.
const C3dGround::Surface* C3dGround::TopOf(Point cell) const
{
    return Contains(cell) ? ElementAt(m_surfaces, m_cells[cell.y * m_width + cell.x].top) : nullptr;
}

const C3dGround::Surface* C3dGround::TopUnder(Point attrCell) const
{
    // Halving alone would round -1 into the grid.
    return attrCell.x >= 0 && attrCell.y >= 0 ? TopOf({attrCell.x / 2, attrCell.y / 2}) : nullptr;
}

HeightRange C3dGround::HeightsOf(const Cell& cell) const
{
    const Surface* top = ElementAt(m_surfaces, cell.top);
    // The callers merge or compare this value without a test of their own, so it must neither
    // widen a range nor count as ground under water.
    if (!top)
        return kNoHeights;
    const auto& [a, b, c, d] = top->positions;
    return {std::min(std::min(a.y, b.y), std::min(c.y, d.y)), std::max(std::max(a.y, b.y), std::max(c.y, d.y))};
}

// Rows lie one after another in m_cells, so part of a row is one span. Nothing is checked here:
// the row and both columns must be inside the grid, with lastX included.
std::span<const C3dGround::Cell> C3dGround::CellsOfRow(int y, int firstX, int lastX) const
{
    return std::span(m_cells).subspan(static_cast<size_t>(y * m_width + firstX),
                                      static_cast<size_t>(lastX - firstX + 1));
}

const C3dGround::Cell* C3dGround::GetCellAddress(int x, int y) const
{
    return Contains({x, y}) ? &m_cells[y * m_width + x] : nullptr;
}

HeightRange C3dGround::GetCellHeightRange(Point cell) const
{
    // Outside the grid the answer is a default range, which is not the kNoHeights of a cell
    // without a top.
    return Contains(cell) ? HeightsOf(m_cells[cell.y * m_width + cell.x]) : HeightRange{};
}

// The scene tree asks these of each of its leaves as a map is entered, so they walk the cells of a row directly.
HeightRange C3dGround::GetRectHeightRange(const CellRect& rect) const
{
    // Both corners are included and must differ in x and in y, so a rectangle one cell wide gets
    // the default range. Nothing is cut to the grid, unlike in GetWaterHeightRange.
    if (!Contains(rect.first) || !Contains(rect.last) || rect.first.x >= rect.last.x || rect.first.y >= rect.last.y)
        return {};
    HeightRange range = kNoHeights;
    for (int y = rect.first.y; y <= rect.last.y; ++y) {
        for (const Cell& cell : CellsOfRow(y, rect.first.x, rect.last.x)) {
            const HeightRange heights = HeightsOf(cell);
            range = {std::min(range.minimum, heights.minimum), std::max(range.maximum, heights.maximum)};
        }
    }
    return range;
}

HeightRange C3dGround::GetWaterHeightRange(const CellRect& rect) const
{
    // A negative wave height would otherwise turn the range upside down.
    const float wave = std::abs(m_water.waveHeight);
    const int firstX = std::max(rect.first.x, 0), lastX = std::min(rect.last.x, m_width - 1);
    // Once cut to the grid, the columns may be empty; the test on them keeps a negative length
    // away from CellsOfRow.
    for (int y = std::max(rect.first.y, 0); firstX <= lastX && y <= std::min(rect.last.y, m_height - 1); ++y) {
        for (const Cell& cell : CellsOfRow(y, firstX, lastX)) {
            // The range depends on the water alone, so the first cell that the lowest wave can
            // show over settles it. Level 10 with waves of 2 gives 8 to 12 as soon as a cell's
            // maximum is above 8.
            if (m_water.level - wave < HeightsOf(cell).maximum)
                return {m_water.level - wave, m_water.level + wave};
        }
    }
    return kNoHeights;
}

float C3dGround::IntersectCell(const C3dRay& ray, Point cell) const
{
    float nearest = C3dAttr::kNoHit;
    if (const Surface* top = TopOf(cell)) {
        // The quad is two triangles that share the edge between corners 1 and 2.
        for (const int farCorner : {0, 3}) {
            const auto& corners = top->positions;
            // A distance of zero means a miss.
            if (const float distance = IntersectRayTriangle(ray, corners[farCorner], corners[1], corners[2]))
                nearest = std::min(nearest, distance);
        }
    }
    return nearest;
}

Rgb C3dGround::GetCellColor(float x, float z) const
{
    const Point cell = WorldToCell(x, z);
    return Contains(cell) ? m_cells[cell.y * m_width + cell.x].colour : Rgb(0xFFFFFF);
}

C3dVector C3dGround::GetCellLightColor(Point cell) const
{
    if (!Rect{0, 0, 2 * m_width, 2 * m_height}.Contains(cell))
        return {1, 1, 1};
    // Rows are 2 * m_width long: with a width of 10, cell (3, 4) is element 83.
    return m_cellLightColours[cell.y * 2 * m_width + cell.x];
}

void C3dGround::SetCellLightColor(Point cell, const C3dVector& colour)
{
    if (Rect{0, 0, 2 * m_width, 2 * m_height}.Contains(cell))
        m_cellLightColours[cell.y * 2 * m_width + cell.x] = colour;
}

Argb C3dGround::SampleLightmap(Point cell) const
{
    const Surface* top = TopUnder(cell);
    // The four samples follow the corner order: cell (5, 3) is odd both ways and takes sample 3.
    // The remainders cannot be negative, since TopUnder has refused negative cells.
    return top ? m_lightmaps[top->lightmap].samples[cell.y % 2 * 2 + cell.x % 2] : Argb(0xFFFFFFFF);
}

bool C3dGround::GetAttrCellQuad(Point cell, std::array<C3dVector, 4>& corners) const
{
    const Surface* top = TopUnder(cell);
    if (!top)
        return false;
    // The x and z remain those of the whole ground cell, and only the heights may be replaced
    // below. DrawCellTexture counts on this when it shrinks the quad.
    corners = top->positions;
    if (const ATTR_CELL* walked = m_attr.GetCell(cell.x, cell.y)) {
        for (int corner = 0; corner < 4; ++corner)
            corners[corner].y = walked->heights[corner];
    }
    return true;
}
