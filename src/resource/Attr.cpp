// Reads gat files and answers questions about the ground under a point.
#include "resource/Attr.h"

#include "base/Numeric.h"
#include "core/File.h"
#include "resource/Reading.h"

#include <algorithm>
#include <cmath>

namespace {

// Four float heights and a 32-bit type: 4 * 4 + 4.
constexpr size_t kCellSize = 20;
constexpr int kMaxSide = 1024; // packets give a cell in ten bits each way

// Straight into an array of the final size: a grid of the largest size is 20 MB, which growing would copy and fault in
// again and again.
std::vector<ATTR_CELL> ReadCells(ByteReader& reader, int64_t count)
{
    // The count is checked before memory is reserved, as it comes from the file's own header.
    const size_t checked = reader.CheckCount(count, kCellSize);
    const ByteView block = reader.Take(checked * kCellSize);
    std::vector<ATTR_CELL> cells;
    cells.reserve(checked);
    for (size_t offset = 0; offset < block.Size() && reader.Ok(); offset += kCellSize) {
        ATTR_CELL& cell = cells.emplace_back();
        for (size_t corner = 0; corner < cell.heights.size(); ++corner) {
            cell.heights[corner] = block.F32(offset + 4 * corner);
            // One infinite or NaN height fails the reader, which ends the loop and makes Load drop
            // the whole grid.
            Require(reader, std::isfinite(cell.heights[corner]));
        }
        cell.type = CellType{block.I32(offset + 16)};
    }
    return cells;
}

float Fraction(float value)
{
    // Rounding down keeps this in step with WorldToCell for negative values: -2.4 gives 0.6 within
    // cell -3, not -0.4.
    return value - std::floor(value);
}

} // namespace

bool C3dAttr::Load(ByteView bytes)
{
    ByteReader reader = OpenTagged(bytes, kAttributeTag);
    AttrData grid{.width = reader.I32(), .height = reader.I32()};
    Require(reader, InRange(grid.width, 1, kMaxSide) && InRange(grid.height, 1, kMaxSide));
    // Sides out of range still reach this line, so the product is taken in 64 bits: 100000 *
    // 100000 would overflow an int.
    grid.cells = ReadCells(reader, int64_t{grid.width} * grid.height);
    m_grid = reader.Ok() ? std::move(grid) : AttrData{};
    return reader.Ok();
}

bool C3dAttr::Load(std::string_view fileName)
{
    return Load(LoadFile(fileName).value_or(Bytes()));
}

const ATTR_CELL* C3dAttr::GetCell(int x, int y) const
{
    return Rect{0, 0, Width(), Height()}.Contains({x, y}) ? &m_grid.cells[x + y * Width()] : nullptr;
}

ATTR_CELL* C3dAttr::GetCell(int x, int y)
{
    return const_cast<ATTR_CELL*>(std::as_const(*this).GetCell(x, y));
}

bool C3dAttr::IsPassable(int x, int y) const
{
    const ATTR_CELL* cell = GetCell(x, y);
    return cell && !IsOneOf(cell->type, CellType::Wall, CellType::Cliff);
}

Point C3dAttr::WorldToCell(float x, float z) const
{
    // With 200 cells of size 5, x = -12 gives floor(-2.4) + 100 = 97.
    return {ToInt(double{std::floor(x / m_cellSize)} + Width() / 2),
            ToInt(double{std::floor(z / m_cellSize)} + Height() / 2)};
}

float C3dAttr::GetHeight(float x, float z) const
{
    const Point at = WorldToCell(x, z);
    const ATTR_CELL* cell = GetCell(at.x, at.y);
    // NaN is tested on the coordinates, since a converted cell number no longer shows it.
    if (!cell || std::isnan(x) || std::isnan(z))
        return 0;
    const float across = Fraction(x / m_cellSize);
    // Blends along x on both edges, then along z: heights 0, 10, 20, 30 at the cell's middle give
    // 5 and 25, then 15.
    return std::lerp(std::lerp(cell->heights[0], cell->heights[1], across),
                     std::lerp(cell->heights[2], cell->heights[3], across), Fraction(z / m_cellSize));
}

CellType C3dAttr::GetCellTypeAt(float x, float z) const
{
    const Point at = WorldToCell(x, z);
    const ATTR_CELL* cell = GetCell(at.x, at.y);
    return cell ? cell->type : CellType::Wall;
}

HeightRange C3dAttr::GetHeightRange(Point first, Point last) const
{
    std::optional<HeightRange> range;
    // An empty grid makes lastX -1, so the loop below never forms a row pointer.
    const int firstX = std::max(first.x, 0), lastX = std::min(last.x, Width() - 1);
    for (int y = std::max(first.y, 0); firstX <= lastX && y <= std::min(last.y, Height() - 1); ++y) {
        const ATTR_CELL* row = &m_grid.cells[static_cast<size_t>(y) * Width()];
        for (int x = firstX; x <= lastX; ++x) {
            const auto [low, high] = std::ranges::minmax(row[x].heights);
            // The first cell seeds the range; starting from zeros would turn heights of 5 to 8
            // into 0 to 8.
            range = range ? HeightRange{std::min(range->minimum, low), std::max(range->maximum, high)}
                          : HeightRange{low, high};
        }
    }
    return range.value_or(HeightRange{});
}

float C3dAttr::IntersectCell(const C3dRay& ray, int x, int y) const
{
    const ATTR_CELL* cell = GetCell(x, y);
    if (!cell)
        return kNoHit;
    const auto corner = [&](int index) {
        return C3dVector{float(x + index % 2 - Width() / 2) * m_cellSize, cell->heights[index],
                         float(y + index / 2 - Height() / 2) * m_cellSize};
    };
    float nearest = kNoHit;
    // Corners 1 and 2 are the diagonal shared by both triangles. This surface can differ from
    // GetHeight: heights 0, 0, 0, 4 give 0 here at the middle, but 1 there.
    for (const int farCorner : {0, 3}) {
        const float distance = IntersectRayTriangle(ray, corner(farCorner), corner(1), corner(2));
        // Hits at or behind the ray's start do not count.
        if (distance > 0)
            nearest = std::min(nearest, distance);
    }
    return nearest;
}
