// Walking routes over the attribute grid, and where a walker is on one at a given time.
#pragma once

#include "base/Geometry.h"

#include <cstdint>
#include <vector>

class C3dAttr;

// The cell offset of each direction; the odd ones are the diagonals.
constexpr Point kDirectionSteps[8] = {{0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}};

struct PathStep {
    Point cell;
    int dir = 0;       // of the step that reaches the cell
    uint32_t time = 0; // of arrival
};

// Positions are in cells, and a cell's centre is its whole coordinate.
struct CPathInfo {
    static constexpr int kArrived = -1;

    std::vector<PathStep> steps; // from the start to the goal, both included
    int cursor = 0;              // the segment that GetPos found last; it never goes back
    float startX = 0;            // where in the first cell the walker stood
    float startY = 0;

    // The index of the segment being walked, or kArrived. An empty route answers 0 and writes nothing.
    int GetPos(uint32_t time, float& x, float& y, int& dir);
    // The same index, with the cell being walked to and the time of arrival there. An empty route, or one that starts
    // at time 0, answers kArrived and writes nothing.
    int GetNextStep(uint32_t time, uint32_t& arrival, float& x, float& y) const;
    uint32_t GetLastTime() const { return steps.empty() ? 0 : steps.back().time; }
    uint32_t GetDuration() const { return steps.empty() ? 0 : steps.back().time - steps.front().time; }
    void Clear() { *this = {}; }
};

// The server walks the same search, so the node limit, the order of the neighbours and the estimate must not change.
class CPathFinder {
public:
    static constexpr size_t kMostNodes = 149;

    // The caller keeps the grid alive. Without one no route is found.
    void SetAttr(const C3dAttr* attr) { m_attr = attr; }
    // Lifts the node limit, for routes across a whole map.
    void SetUnbounded(bool isUnbounded) { m_isUnbounded = isUnbounded; }

    // `sub` is the walker's place in the start cell in sixteenths, `speed` the milliseconds of a straight step. False,
    // with the steps of `path` as they were, when start and goal are the same or no route is found within the limit.
    bool FindPath(uint32_t startTime, Point start, Point sub, Point goal, int speed, CPathInfo& path);
    bool IsStepAllowed(Point from, Point to) const;
    // Forgets the last search. FindPath does so itself.
    void Reset();

private:
    static constexpr int kNone = -1;

    struct PathNode {
        Point cell;
        int key = kNone; // in m_nodeOfCell
        int parent = kNone;
        int cost = 0;  // from the start
        int total = 0; // with the estimate to the goal
        int dir = 0;
        bool isOpen = false;
    };

    int Search(Point start);
    int Estimate(Point cell) const;
    int KeyOf(Point cell) const;
    int AllocNode(Point cell);
    bool RelaxNeighbour(int parent, int dir);
    void SiftUp(size_t position, int node);
    void PushOpen(int node);
    int PopOpen();
    void BuildPath(uint32_t startTime, int goalNode, int speed, CPathInfo& path) const;

    const C3dAttr* m_attr = nullptr;
    bool m_isUnbounded = false;
    Point m_goal;
    std::vector<PathNode> m_nodes;
    std::vector<int> m_nodeOfCell;
    std::vector<int> m_open; // a heap of nodes, the least total first
};

// The one that walkers share. It searches the current map.
CPathFinder& PathFinder();
