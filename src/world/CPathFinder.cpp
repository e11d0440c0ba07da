// The A* search, and the timing of the route that it finds.
#include "world/CPathFinder.h"

#include "base/Numeric.h"
#include "resource/Attr.h"
#include "world/Scene.h"

#include <algorithm>

namespace {

// Whole numbers in nearly the ratio of 1 to 1.414, so that costs add up and compare exactly.
constexpr int kStraightCost = 10;
constexpr int kDiagonalCost = 14;
constexpr double kDiagonalLength = 1.414;
// Indices into kDirectionSteps, beginning with {1, -1}. The order settles which of several equally
// good routes is found.
constexpr int kNeighbourOrder[] = {5, 6, 7, 0, 1, 2, 3, 4};

bool IsDiagonal(int dir)
{
    return dir % 2 != 0;
}

bool IsBefore(uint32_t time, uint32_t other)
{
    // The signed difference survives the clock's wrap: 0xFFFFFFF0 counts as before 5, being 21
    // earlier. It holds for times less than 2^31 apart.
    return static_cast<int32_t>(time - other) < 0;
}

// The first segment from `first` on that holds the time, or kArrived.
int FindSegment(const std::vector<PathStep>& steps, int first, uint32_t time)
{
    // A segment includes its start time but not its end, so one of no length is never returned and
    // GetPos can divide by the span.
    for (int i = std::max(first, 0); i + 1 < CountOf(steps); ++i) {
        if (!IsBefore(time, steps[i].time) && IsBefore(time, steps[i + 1].time))
            return i;
    }
    return CPathInfo::kArrived;
}

void StoreCell(const PathStep& step, float& x, float& y)
{
    x = static_cast<float>(step.cell.x);
    y = static_cast<float>(step.cell.y);
}

float ExactStart(int cell, int sub)
{
    // A cell reaches half a unit to each side of its centre. With sixteenths, cell 10 and sub 8
    // give 10.0, the centre, and sub 0 gives 9.5. Cells 0 and below use the fraction alone.
    return static_cast<float>(sub) / kSubCells + (cell > 0 ? static_cast<float>(cell) - 0.5f : 0);
}

} // namespace

int CPathInfo::GetPos(uint32_t time, float& x, float& y, int& dir)
{
    if (steps.empty())
        return 0;
    const bool isEarly = IsBefore(time, steps.front().time);
    // The search begins at the last segment found, so times must not run backwards between calls:
    // one from an earlier segment finds nothing and is answered as arrived.
    const int segment = isEarly ? kArrived : FindSegment(steps, cursor, time);
    if (segment == kArrived) {
        const PathStep& end = isEarly ? steps.front() : steps.back();
        StoreCell(end, x, y);
        dir = end.dir;
        return isEarly ? 0 : kArrived;
    }

    const PathStep& from = steps[segment];
    const PathStep& to = steps[segment + 1];
    float fromX = startX, fromY = startY;
    if (segment > 0)
        StoreCell(from, fromX, fromY);
    const uint32_t elapsed = time - from.time, span = to.time - from.time;
    // From 1000 to 1150, a time of 1090 gives 0.6 of the way.
    const float share = static_cast<float>(elapsed) / static_cast<float>(span);
    x = fromX + (static_cast<float>(to.cell.x) - fromX) * share;
    y = fromY + (static_cast<float>(to.cell.y) - fromY) * share;
    dir = elapsed < span / 2 ? from.dir : to.dir;
    return cursor = segment;
}

int CPathInfo::GetNextStep(uint32_t time, uint32_t& arrival, float& x, float& y) const
{
    if (steps.empty() || steps.front().time == 0)
        return kArrived;
    // Needs a second step, because the answer for segment 0 reads steps[1]. The search starts at 0
    // and leaves the cursor alone, so this can be asked for any time.
    const bool isEarly = steps.size() > 1 && IsBefore(time, steps.front().time);
    const int segment = isEarly ? 0 : FindSegment(steps, 0, time);
    const PathStep& next = segment == kArrived ? steps.back() : steps[segment + 1];
    arrival = next.time;
    StoreCell(next, x, y);
    return segment;
}

bool CPathFinder::FindPath(uint32_t startTime, Point start, Point sub, Point goal, int speed, CPathInfo& path)
{
    if (start == goal)
        return false;
    // From here on a failure still rewinds the cursor, while the steps stay. GetPos then merely
    // looks through them from the first segment again.
    path.cursor = 0;
    Reset();
    // The walker may stand on a blocked cell, or one step off the grid.
    if (!m_attr || !m_attr->IsPassable(goal.x, goal.y) || !InRange(start.x, -1, m_attr->Width()) ||
        !InRange(start.y, -1, m_attr->Height()))
        return false;

    m_goal = goal;
    const int goalNode = Search(start);
    if (goalNode == kNone)
        return false;
    path.startX = ExactStart(start.x, sub.x);
    path.startY = ExactStart(start.y, sub.y);
    BuildPath(startTime, goalNode, speed, path);
    return true;
}

bool CPathFinder::IsStepAllowed(Point from, Point to) const
{
    if (!m_attr || !m_attr->IsPassable(to.x, to.y))
        return false;
    // A diagonal step also needs both cells beside it to be passable, so routes do not cut
    // corners. The cell being left is not checked, which lets a walker leave a blocked one.
    return from.x == to.x || from.y == to.y || (m_attr->IsPassable(from.x, to.y) && m_attr->IsPassable(to.x, from.y));
}

void CPathFinder::Reset()
{
    // Clears only the cells that the last search touched. It uses the stored keys, as KeyOf would
    // give others once a grid of another width is set.
    for (const PathNode& node : m_nodes)
        m_nodeOfCell[node.key] = kNone;
    m_nodes.clear();
    m_open.clear();
}

int CPathFinder::Search(Point start)
{
    // The key of the far border corner is the greatest one. A 10 by 10 grid has 12 by 12 cells
    // with its border, and that key is 143.
    m_nodeOfCell.resize(KeyOf({m_attr->Width(), m_attr->Height()}) + 1, kNone);
    const int first = AllocNode(start);
    m_nodes[first].total = Estimate(start);
    PushOpen(first);

    while (!m_open.empty()) {
        const int node = PopOpen();
        const Point cell = m_nodes[node].cell;
        // Tested when the goal is taken from the heap, not when it is first reached, so a cheaper
        // way in can still replace its parent until then.
        if (cell == m_goal)
            return node;
        for (const int dir : kNeighbourOrder) {
            // Running out of nodes ends the whole search, even with cells left open.
            if (IsStepAllowed(cell, cell + kDirectionSteps[dir]) && !RelaxNeighbour(node, dir))
                return kNone;
        }
    }
    return kNone;
}

// Too high on diagonals, which trades the shortest route for a short search.
int CPathFinder::Estimate(Point cell) const
{
    // Three cells across and three down give 60, where three diagonal steps cost 42.
    return (std::abs(cell.x - m_goal.x) + std::abs(cell.y - m_goal.y)) * kStraightCost;
}

// With a border of one cell, for a start off the grid.
int CPathFinder::KeyOf(Point cell) const
{
    return (cell.y + 1) * (m_attr->Width() + 2) + cell.x + 1;
}

int CPathFinder::AllocNode(Point cell)
{
    if (!m_isUnbounded && m_nodes.size() >= kMostNodes)
        return kNone;
    m_nodes.push_back({.cell = cell, .key = KeyOf(cell)});
    return m_nodeOfCell[KeyOf(cell)] = CountOf(m_nodes) - 1;
}

// False when the nodes have run out.
bool CPathFinder::RelaxNeighbour(int parent, int dir)
{
    const Point cell = m_nodes[parent].cell + kDirectionSteps[dir];
    const int cost = m_nodes[parent].cost + (IsDiagonal(dir) ? kDiagonalCost : kStraightCost);
    int index = m_nodeOfCell[KeyOf(cell)];
    // An equal cost changes nothing, so the parent found first stays. The start has cost 0 and so
    // never gets a parent, which is what ends the walk back in BuildPath.
    if (index != kNone && cost >= m_nodes[index].cost)
        return true;
    if (index == kNone && (index = AllocNode(cell)) == kNone)
        return false;

    // Taken only after AllocNode, whose push_back may move the nodes.
    PathNode& node = m_nodes[index];
    node.parent = parent;
    node.cost = cost;
    node.total = cost + Estimate(cell);
    node.dir = dir;
    // An open node has just become cheaper and can only move up. A closed one is opened again,
    // since the high estimate can close a cell before its cheapest way is known.
    if (node.isOpen)
        SiftUp(std::ranges::find(m_open, index) - m_open.begin(), index);
    else
        PushOpen(index);
    return true;
}

// The heap is our own because it decides between routes of equal cost, which must not vary with the library.
void CPathFinder::SiftUp(size_t position, int node)
{
    // Strictly greater: a node does not pass a parent of equal total.
    while (position > 0 && m_nodes[m_open[(position - 1) / 2]].total > m_nodes[node].total) {
        m_open[position] = m_open[(position - 1) / 2];
        position = (position - 1) / 2;
    }
    m_open[position] = node;
}

void CPathFinder::PushOpen(int node)
{
    m_nodes[node].isOpen = true;
    m_open.push_back(node);
    SiftUp(m_open.size() - 1, node);
}

int CPathFinder::PopOpen()
{
    const int best = m_open.front(), last = m_open.back();
    m_nodes[best].isOpen = false;
    m_open.pop_back();
    if (m_open.empty())
        return best;

    size_t hole = 0;
    // The hole sinks to the bottom, the lesser child rising each time and the right one on a tie;
    // then the last node is sifted up from there. Comparing it on the way down instead could order
    // equal totals differently.
    for (size_t child = 1; child < m_open.size(); child = 2 * hole + 1) {
        if (child + 1 < m_open.size() && m_nodes[m_open[child + 1]].total <= m_nodes[m_open[child]].total)
            ++child;
        m_open[hole] = m_open[child];
        hole = child;
    }
    SiftUp(hole, last);
    return best;
}

void CPathFinder::BuildPath(uint32_t startTime, int goalNode, int speed, CPathInfo& path) const
{
    std::vector<PathStep>& steps = path.steps;
    steps.clear();
    // Parents lead from the goal back to the start, hence the reversal. FindPath turns away a
    // start equal to the goal, so there are at least two steps.
    for (int node = goalNode; node != kNone; node = m_nodes[node].parent)
        steps.push_back({.cell = m_nodes[node].cell, .dir = m_nodes[node].dir});
    std::ranges::reverse(steps);

    // The first step starts from where the walker stands, not from the middle of its cell.
    const C2dVector firstLeg{static_cast<float>(steps[1].cell.x) - path.startX,
                             static_cast<float>(steps[1].cell.y) - path.startY};
    steps[0].time = startTime;
    // At speed 150, walking straight from 9.5 to cell 11 covers 1.5 cells and takes 225 ms.
    steps[1].time = startTime + ToInt(static_cast<float>(speed) * firstLeg.Length());
    for (size_t i = 2; i < steps.size(); ++i)
        steps[i].time = steps[i - 1].time + (IsDiagonal(steps[i].dir) ? ToInt(speed * kDiagonalLength) : speed);
}

CPathFinder& PathFinder()
{
    // Shared state: each search overwrites the nodes of the one before, and a grid or node limit
    // set here holds for all callers.
    static CPathFinder finder;
    return finder;
}
