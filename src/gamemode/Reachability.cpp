// Which cells can be stood on and walked to, and how far a skill reaches.
#include "actor/CGameActor.h"
#include "base/Clock.h"
#include "base/Numeric.h"
#include "gamemode/CGameMode.h"
#include "resource/Attr.h"
#include "script/CLuaBridge.h"
#include "session/CSession.h"
#include "world/CPathFinder.h"
#include "world/CWorld.h"

namespace {

// The cell itself comes first.
constexpr Point kNeighbourhood[] = {{0, 0}, {1, 0}, {1, 1}, {1, -1}, {-1, 0}, {-1, 1}, {-1, -1}, {0, 1}, {0, -1}};
// The eight cells around, without the centre. Their order is a preference, since FindAround takes
// the first that fits: the side of greater x is tried before that of smaller x.
constexpr std::span<const Point> kNeighbours = std::span(kNeighbourhood).subspan(1);

int Sign(int value)
{
    // Gives -1, 0 or 1, the difference of two comparisons.
    return (value > 0) - (value < 0);
}

template <class Predicate> std::optional<Point> FindAround(Point centre, std::span<const Point> offsets, Predicate fits)
{
    for (Point offset : offsets) {
        if (fits(centre + offset))
            return centre + offset;
    }
    return std::nullopt;
}

// The last one tried when all are blocked.
Point WalkableNeighbour(const CGameMode& mode, Point centre)
{
    const auto isWalkable = [&](Point cell) { return !mode.IsBlockedCell(cell); };
    // The fallback is the cell at {0, -1} from the centre and may itself be blocked, so callers
    // cannot take the answer as walkable.
    return FindAround(centre, kNeighbours, isWalkable).value_or(centre + kNeighbours.back());
}

bool CanPlayerWalkTo(Point goal)
{
    constexpr int kAnySpeed = 150;
    const C3dVector position = PlayerPosition();
    const CellPosition start = WorldToCellWithSub(position.x, position.z);
    CPathInfo path;
    // Only whether a path exists is used; the path and the speed it was worked out for are
    // dropped.
    return PathFinder().FindPath(Now(), start.cell, start.sub, goal, kAnySpeed, path);
}

} // namespace

int CGameMode::GetCellType(Point cell) const
{
    // A missing map and a cell that is not found both count as wall.
    const ATTR_CELL* found = m_world->Attr() ? m_world->Attr()->GetCell(cell.x, cell.y) : nullptr;
    return Raw(found ? found->type : CellType::Wall);
}

bool CGameMode::IsBlockedCell(Point cell) const
{
    return !m_world->Attr() || !m_world->Attr()->IsPassable(cell.x, cell.y);
}

bool CGameMode::IsStandCellTaken(Point cell) const
{
    return std::ranges::any_of(m_standCells, [cell](const auto& entry) { return entry.second == cell; });
}

bool CGameMode::CanReachCell(Point cell) const
{
    const CGameActor* player = m_world->PlayerActor();
    // The cell the player is already walking to is refused, so the same walk is not asked for
    // twice.
    return player && !IsBlockedCell(cell) && cell != player->m_walk.destination && CanPlayerWalkTo(cell) &&
           !IsStandCellTaken(cell);
}

std::optional<Point> CGameMode::FindReachableCellToward(Point cell) const
{
    // The search runs from the wanted cell back towards the player, so the first free cell found
    // lies near the goal.
    const Point way = GetPlayerCell() - cell;
    const int steps = std::max(std::abs(way.x), std::abs(way.y));
    const auto isFree = [this](Point tried) { return !IsBlockedCell(tried) && !IsStandCellTaken(tried); };
    // The player's own cell is never used as a centre. When the player already stands on the
    // wanted cell, steps is 0, the loop is skipped with its division, and there is no answer.
    for (int step = 0; step < steps; ++step) {
        // With the goal at (10, 10) and the player at (14, 12), way is (4, 2) and steps is 4, so
        // step 2 looks around (12, 11). The products are 64-bit to keep them from overflowing.
        const Point onLine = cell + Point{Divide(int64_t{way.x} * step, steps), Divide(int64_t{way.y} * step, steps)};
        // The first free cell settles it: if no path leads there, the search ends without trying
        // cells nearer the player.
        if (const std::optional<Point> free = FindAround(onLine, kNeighbourhood, isFree))
            return CanPlayerWalkTo(*free) ? free : std::nullopt;
    }
    return std::nullopt;
}

Point CGameMode::FindWalkableCellToward(const C3dVector& target, const C3dVector& from, int cells) const
{
    constexpr float kCellSize = 5;
    // Height is left out, so a slope does not shorten the distance on the ground. Three cells are
    // 15 world units.
    const C3dVector direction = C3dVector{target.x - from.x, 0, target.z - from.z}.Normalized();
    const C3dVector point = from + direction * (static_cast<float>(cells) * kCellSize);
    const Point cell = WorldToCell(point.x, point.z);
    return IsBlockedCell(cell) ? WalkableNeighbour(*this, cell) : cell;
}

Point CGameMode::StepTowardCell(Point target, Point from) const
{
    const Point next = from + Point{Sign(target.x - from.x), Sign(target.y - from.y)};
    // The way round a blocked cell is sought among the neighbours of the starting cell, not of the
    // blocked one, so the result is still a single step. If target and start are the same, next is
    // the start itself.
    return IsBlockedCell(next) ? WalkableNeighbour(*this, from) : next;
}

int CGameMode::GetSkillAttackRange(int skillId, int level)
{
    constexpr int kTamingRange = 5;
    if (skillId == kPseudoSkillTaming)
        return kTamingRange;

    SKILL_INFO skill = Session().GetSkillInfo(skillId);
    if (!skill.m_isValid) {
        skill = Session().GetPacketSkill(skillId);
        // The level asked for is replaced by the one that came with this skill.
        level = skill.m_level;
    }
    if (!skill.m_isValid)
        return 1;

    // The server's range is for the learnt level, and includes what equipment adds.
    int atLevel = 0;
    // Both start at 0, so if the script fills in neither, the server's range stands unchanged.
    int atLearntLevel = 0;
    LuaBridge().Call("GetSkillAttackRange", {skillId, level, skill.m_level}, atLevel, atLearntLevel);
    // If the script gives 9 for the asked level and 5 for the learnt one, and the server says 7,
    // the range is 9 + 7 - 5 = 11. The sum is made in 64 bits and clamped to an int.
    return Saturate(int64_t{atLevel} + skill.m_attackRange - atLearntLevel);
}
