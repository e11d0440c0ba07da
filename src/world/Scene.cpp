// Reaching the current map, and converting between its cells and the world.
#include "world/Scene.h"

#include "actor/CGameActor.h"
#include "base/Numeric.h"
#include "resource/Attr.h"
#include "world/CView.h"
#include "world/CWorld.h"

namespace {

// Gives the rest of the program short ways to the current world, its player and the camera, with a
// null, a zero or a default where there is none. Positions are converted by the attribute grid,
// whose middle is the world's origin. Without a map an empty grid stands in, so the conversions
// need no test of their own.
const C3dAttr& GridOrEmpty()
{
    static const C3dAttr kEmpty;
    const C3dAttr* attr = CurrentAttr();
    return attr ? *attr : kEmpty;
}

const CameraPose& CurrentPose()
{
    static constexpr CameraPose kAtReset;
    return CurrentView() ? CurrentView()->m_current : kAtReset;
}

// Cells counted from the map's edge. The half count is added before rounding down, in single precision, so that a
// point a hair short of a cell's edge may round onto it.
float CellsFromEdge(float coordinate, int cellCount, float cellSize)
{
    return static_cast<float>(cellCount / 2) + coordinate / cellSize;
}

int CellOf(float coordinate, int cellCount, float cellSize)
{
    // Rounding down, not towards zero, keeps a point just outside the edge in cell -1. With 200
    // cells of size 5, x = -12 gives 100 - 2.4 = 97.6, so cell 97.
    return ToInt(std::floor(CellsFromEdge(coordinate, cellCount, cellSize)));
}

int SubCellOf(float coordinate, int cell, int cellCount, float cellSize)
{
    const float within = CellsFromEdge(coordinate, cellCount, cellSize) - static_cast<float>(cell);
    // For a cell that CellOf found, the part within it is from 0 up to 1. The remainder keeps the
    // result below kSubCells should the product round up to it.
    return ToInt(std::floor(within * kSubCells)) % kSubCells;
}

float CoordinateOf(int cell, int sub, int cellCount, float cellSize)
{
    const float fromMiddle = static_cast<float>(cell) - static_cast<float>(cellCount) * 0.5f;
    // The way back from CellOf: cell 97 of 200 with size 5 starts at -15, and half of the
    // sub-cells add 2.5.
    return fromMiddle * cellSize + cellSize * static_cast<float>(sub) / kSubCells;
}

} // namespace

// Null also while a world exists but has no map, so a world alone is no promise of a grid.
C3dAttr* CurrentAttr()
{
    return CurrentWorld() ? CurrentWorld()->Attr() : nullptr;
}

C3dGround* CurrentGround()
{
    return CurrentWorld() ? CurrentWorld()->Ground() : nullptr;
}

CPlayer* CurrentPlayer()
{
    return CurrentWorld() ? CurrentWorld()->Player() : nullptr;
}

CGameActor* CurrentPlayerActor()
{
    return CurrentWorld() ? CurrentWorld()->PlayerActor() : nullptr;
}

CGameActor* FindActor(uint32_t id)
{
    return CurrentWorld() ? CurrentWorld()->FindActor(id) : nullptr;
}

CGameActor* GetGameActorByAid(uint32_t id)
{
    return CurrentWorld() ? CurrentWorld()->GetGameActorByAid(id) : nullptr;
}

C3dVector PlayerPosition()
{
    const CGameActor* player = CurrentPlayerActor();
    // Without a player this is the origin, so GetPlayerCell then names the cell there.
    return player ? player->m_pos : C3dVector{};
}

bool IsPlayerConfused()
{
    const CGameActor* player = CurrentPlayerActor();
    // Tests one bit, so other health states may be set along with it.
    return player && (player->m_healthState & kHealthConfusion) != 0;
}

float GroundHeight(float x, float z)
{
    return GridOrEmpty().GetHeight(x, z);
}

float CameraLongitude()
{
    return CurrentPose().longitude;
}

float CameraLatitude()
{
    return CurrentPose().latitude;
}

float CameraDistance()
{
    return CurrentPose().distance;
}

const C3dMatrix& CameraViewMatrix()
{
    // Built once, on the first call, and kept because the function returns a reference. It looks
    // at the origin from the default pose, the one that CurrentPose falls back on.
    static const C3dMatrix kAtReset = C3dMatrix().MakeLookAt(CameraPose().Eye(), {}, kCameraUp);
    return CurrentView() ? CurrentView()->ViewMatrix() : kAtReset;
}

Point WorldToCell(float x, float z)
{
    const C3dAttr& grid = GridOrEmpty();
    return {CellOf(x, grid.Width(), grid.CellSize()), CellOf(z, grid.Height(), grid.CellSize())};
}

CellPosition WorldToCellWithSub(float x, float z)
{
    const C3dAttr& grid = GridOrEmpty();
    // The sub-cell is measured from this same cell, so the two parts of the answer belong
    // together.
    const Point cell = WorldToCell(x, z);
    return {
        cell,
        {SubCellOf(x, cell.x, grid.Width(), grid.CellSize()), SubCellOf(z, cell.y, grid.Height(), grid.CellSize())}};
}

C3dVector CellToWorld(Point cell)
{
    // Aims at the middle of the cell, not its corner. The height is 0; OnGround supplies the real
    // one.
    return CellSubToWorld(cell, {kSubCells / 2, kSubCells / 2});
}

C3dVector CellSubToWorld(Point cell, Point sub)
{
    const C3dAttr& grid = GridOrEmpty();
    return {CoordinateOf(cell.x, sub.x, grid.Width(), grid.CellSize()), 0,
            CoordinateOf(cell.y, sub.y, grid.Height(), grid.CellSize())};
}

C3dVector OnGround(const C3dVector& point)
{
    return {point.x, GroundHeight(point.x, point.z), point.z};
}

Point GetPlayerCell()
{
    const C3dVector position = PlayerPosition();
    return WorldToCell(position.x, position.z);
}

bool IsWithinCellRange(Point a, Point b, int range)
{
    // The range is a square, not a circle: (10, 10) and (13, 8) are within 3, as 3 and 2 both fit.
    // The differences are taken in 64 bits because those of distant ints could overflow.
    return std::abs(int64_t{a.x} - b.x) <= range && std::abs(int64_t{a.y} - b.y) <= range;
}
