// How actors, effects and windows reach the map being played. Everything here is safe to call when there is none.
#pragma once

#include "base/Geometry.h"
#include "graphics/Math3d.h"

#include <cstdint>

class C3dAttr;
class C3dGround;
class CGameActor;
class CPlayer;
class CView;
class CWorld;

// Each is null while it does not exist, which includes most of the time that a map is loading.
CWorld* CurrentWorld();
CView* CurrentView();
C3dAttr* CurrentAttr();
C3dGround* CurrentGround();
CPlayer* CurrentPlayer();
CGameActor* CurrentPlayerActor(); // the same object, for those who need nothing of CPlayer

// Somebody else in sight; never the player.
CGameActor* FindActor(uint32_t id);
// The player for the account's own id, otherwise as FindActor.
CGameActor* GetGameActorByAid(uint32_t id);

C3dVector PlayerPosition(); // the origin without a player
bool IsPlayerConfused();
// Where feet stand; 0 off the map.
float GroundHeight(float x, float z);

// Without a camera these are the values of one that has just been reset.
float CameraLongitude();
float CameraLatitude();
float CameraDistance();
const C3dMatrix& CameraViewMatrix();

// The server speaks in cells of the attribute grid. World x runs with cell x, world z with cell y, and the middle of
// the map is the world's origin. Without a map the grid counts as empty.
constexpr int kSubCells = 16; // steps across one cell

struct CellPosition {
    Point cell;
    Point sub; // within the cell, 0 to 15
};

Point WorldToCell(float x, float z);
CellPosition WorldToCellWithSub(float x, float z);
// These answer y = 0; OnGround gives a point its height.
C3dVector CellToWorld(Point cell); // the cell's centre
C3dVector CellSubToWorld(Point cell, Point sub);
C3dVector OnGround(const C3dVector& point);
Point GetPlayerCell();
bool IsWithinCellRange(Point a, Point b, int range);
