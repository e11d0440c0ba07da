// Walking. The server follows the player cell by cell, so that a new click starts from where the player is seen.
#include "base/Clock.h"
#include "sample/server/MapServer.h"

#include <deque>
#include <fstream>
#include <queue>

namespace sample {
namespace {

constexpr int kStraightCost = 10;
constexpr int kDiagonalCost = 14;
// This is a bound on cost, not on cells: 448 allows 32 diagonal steps or 44 straight ones.
constexpr int kLongestWalk = 32 * kDiagonalCost;
constexpr Point kSteps[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {1, 1}, {1, -1}, {-1, -1}, {-1, 1}};

struct Walk {
    std::string map;
    std::vector<std::string> rows; // of that map, south first
    std::deque<Point> ahead;
    uint32_t stepStart = 0;

    bool IsOpen(Point cell) const
    {
        // Negative coordinates become huge when unsigned, so they fail the same size checks as
        // those past the edge. Rows may differ in length.
        const auto x = static_cast<size_t>(cell.x), y = static_cast<size_t>(cell.y);
        return y < rows.size() && x < rows[y].size() && rows[y][x] == kOpenCell;
    }
};

int CostOf(Point step)
{
    return step.x != 0 && step.y != 0 ? kDiagonalCost : kStraightCost;
}

Walk& WalkOf(Visitor& player)
{
    Walk& walk = player.State<Walk>();
    // The file is read once for each change of map. Replacing the whole Walk also drops the steps
    // planned on the old map. If the file can't be read there are no rows, so no cell is open and
    // no way is found.
    if (walk.map != player.m_character->map) {
        walk = {.map = player.m_character->map};
        std::ifstream file(player.m_server.WorldFolder() + "/server/" + walk.map + ".txt");
        for (std::string row; std::getline(file, row);)
            walk.rows.push_back(row);
    }
    return walk;
}

// The cells after `from` on a shortest way that cuts no corner; none when there is no such way nearby.
std::deque<Point> FindWay(const Walk& walk, Point from, Point to)
{
    struct Lead {
        int cost;
        Point cell;
        Point previous;
        // The comparison is reversed because a priority_queue yields its greatest element, and the
        // cheapest lead must come first.
        bool operator<(const Lead& other) const { return cost > other.cost; }
    };
    std::map<std::pair<int, int>, Point> cameFrom;
    std::priority_queue<Lead> leads;
    for (leads.push({0, from, from}); !leads.empty() && !cameFrom.contains({to.x, to.y});) {
        const auto [cost, cell, previous] = leads.top();
        leads.pop();
        // Leads come out in order of cost, so the first one to reach a cell is its cheapest and
        // later ones are dropped. The start is entered as its own predecessor.
        if (cost > kLongestWalk || !cameFrom.try_emplace({cell.x, cell.y}, previous).second)
            continue;
        for (const Point step : kSteps) {
            const Point next = cell + step;
            // For a diagonal step the last two checks are the cells beside the corner; for a
            // straight one they fall on the next cell and the current one.
            if (walk.IsOpen(next) && walk.IsOpen({next.x, cell.y}) && walk.IsOpen({cell.x, next.y}))
                leads.push({cost + CostOf(step), next, cell});
        }
    }
    std::deque<Point> way;
    // An unreached target and a target equal to the start both leave the way empty, and
    // StartWalking ignores either.
    for (Point cell = to; cell != from && cameFrom.contains({cell.x, cell.y}); cell = cameFrom[{cell.x, cell.y}])
        way.push_front(cell);
    return way;
}

const Warp* WarpNear(const Character& who)
{
    for (const Warp& warp : kWarps) {
        if (warp.map == who.map && std::abs(warp.cell.x - who.cell.x) <= 1 && std::abs(warp.cell.y - who.cell.y) <= 1)
            return &warp;
    }
    return nullptr;
}

void Advance(Visitor& player)
{
    Character& who = *player.m_character;
    Walk& walk = player.State<Walk>();
    while (!walk.ahead.empty()) {
        // The speed is the milliseconds for a straight cell: at 150 a diagonal takes 150 * 14 / 10
        // = 210.
        const auto duration = static_cast<uint32_t>(who.speed * CostOf(walk.ahead.front() - who.cell) / kStraightCost);
        if (ElapsedSince(walk.stepStart) < duration)
            return;
        // Adding the duration instead of taking the present time keeps the remainder, so a late
        // call catches up on several cells without drifting. Warps are checked at each cell on the
        // way.
        walk.stepStart += duration;
        who.cell = walk.ahead.front();
        walk.ahead.pop_front();
        if (const Warp* warp = WarpNear(who))
            WarpTo(player, warp->toMap, warp->toCell);
    }
}

void StartWalking(Visitor& player, ByteView request)
{
    Walk& walk = WalkOf(player);
    const Point from = player.m_character->cell;
    const Point to = CellAt(request, 2);
    std::deque<Point> way = FindWay(walk, from, to);
    if (way.empty())
        return;
    StopAttacking(player);
    // A step under way keeps its start, or a held button would restart it for ever.
    if (walk.ahead.empty())
        walk.stepStart = Now();
    walk.ahead = std::move(way);
    player.Send(Reply(0x0087, 12).U32(2, walk.stepStart).Walk(6, from, to));
    Report(player, "walks to " + std::to_string(to.x) + "," + std::to_string(to.y));
}

const Answers kAnswers{Stage::Map, {{0x0437, StartWalking}}};
const Hook kAdvance{Event::Step, Advance};

} // namespace

void StopWalking(Visitor& player)
{
    player.State<Walk>().ahead.clear();
}

} // namespace sample
