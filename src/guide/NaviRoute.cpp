// The route search: a walking path on the player's map, or the legs across maps with the fewest warps and then the
// fewest cells, and the guide along them, drawn on the ground.
#include "guide/CNaviMgr.h"

#include "base/Clock.h"
#include "graphics/CTexMgr.h"
#include "resource/Attr.h"
#include "script/Messages.h"
#include "world/C3dGround.h"
#include "world/CPathFinder.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

// Finds the way from the player to the guide target, keeping the legs in m_route and the walk on
// the present map in m_localPath. ComputeRoute first tries the player's own map; if the target
// cannot be walked to there, it collects goal links, then start links, and joins them in
// FindCheapestRoute. EvaluateRoute then picks what to show now: the final walk, an arrival, or the
// leg chosen by SelectLeg. The path finder is shared and works on one grid at a time, so code that
// lends it another grid must set the world's grid back.
constexpr Point kCellMiddle{8, 8}; // in sixteenths of a cell
constexpr uint32_t kEdgeStartTime = 1;
constexpr int kEdgeStepTime = 10;
constexpr int kMostLevels = 100;
// Must be above 0, since FindCheapestRoute returns a total of 0 for no route.
constexpr int kScrollStartCost = 1;
constexpr int kNearTarget = 1;   // cells in x and in y
constexpr int kDrawnAround = 10; // cells in x and in y of the player
constexpr int kBrightEvery = 10; // the bright cell runs along each stretch of ten
constexpr Argb kBrightCell{0xAAFF0000};
constexpr Argb kTrailCell{0x77990000};
constexpr int kMsgNotOnKnownMap = 2293;

bool IsNear(Point a, Point b, int range)
{
    return std::abs(a.x - b.x) <= range && std::abs(a.y - b.y) <= range;
}

struct PictureScale {
    float scale = 0;
    float offsetX = 0;
    float offsetY = 0;
};

// A map of w x h cells in a square picture, the shorter side centred.
PictureScale GetPictureScale(int width, int height, int size)
{
    const int longer = std::max(width, height);
    if (longer <= 0)
        return {};
    // A map of 256 x 128 cells in a picture of 128 gives scale 0.5 and offsetY 32, half the unused
    // height.
    PictureScale picture{.scale = static_cast<float>(size) / static_cast<float>(longer)};
    if (height < width)
        picture.offsetY = static_cast<float>(width - height) / 2 * picture.scale;
    else if (width < height)
        picture.offsetX = static_cast<float>(height - width) / 2 * picture.scale;
    return picture;
}

// A cell in the picture, whose y grows downwards where the map's grows upwards. The marker takes the offsets in
// whole pixels; the drawn trail keeps their fractions.
Point PictureOf(const PictureScale& picture, int x, int y, int size, bool wholeOffsets)
{
    const float offsetX = wholeOffsets ? std::trunc(picture.offsetX) : picture.offsetX;
    const float offsetY = wholeOffsets ? std::trunc(picture.offsetY) : picture.offsetY;
    // With scale 0.5 and offsetY 32 in a picture of 128, cell (100, 20) lands at x 50 and y 128 -
    // (10 + 32) = 86.
    return {static_cast<int>(picture.scale * static_cast<float>(x) + offsetX),
            static_cast<int>(static_cast<float>(size) - (picture.scale * static_cast<float>(y) + offsetY))};
}

} // namespace

bool CNaviMgr::AttachWorld()
{
    UseWorldGrid();
    return m_host->WorldAttr() != nullptr;
}

void CNaviMgr::UseWorldGrid()
{
    m_pathFinder->SetAttr(m_host->WorldAttr());
}

// Gives the number of steps, or 0 for no path. The callers keep only lengths above 0, so that an
// unreachable link does not pass for the nearest one.
int CNaviMgr::PathLength(Point from, Point to)
{
    CPathInfo path;
    if (!m_pathFinder->FindPath(kEdgeStartTime, from, kCellMiddle, to, kEdgeStepTime, path))
        return 0;
    return static_cast<int>(path.steps.size());
}

// Sets the search target from the guide target. The caller's x and y count only for a cell target;
// an NPC brings its own cell, and a map or a monster passes -1, -1 because no single cell is
// meant.
bool CNaviMgr::SetTargetFromGuide(int x, int y)
{
    const NaviTarget& target = m_guideTarget.target;
    switch (m_guideTarget.kind) {
    case navi_step::kCell:
        return SetTarget(target.Map(), x, y);
    case navi_step::kMap:
        return SetTarget(target.Map(), -1, -1);
    case navi_step::kNpc:
        return target.Object() &&
               SetTarget(target.Object()->GetOwner(), target.Object()->GetPos().x, target.Object()->GetPos().y);
    case navi_step::kMonster:
        return target.Object() && SetTarget(target.Object()->GetOwner(), -1, -1);
    default:
        return false;
    }
}

int CNaviMgr::ComputeRoute(int x, int y)
{
    using namespace navi_result;
    if (IsAtTarget(x, y))
        return kAtTarget;
    // Only kNotOnThisMap starts the search across maps. After any other answer EvaluateRoute
    // judges the situation anew, and its result is the one returned.
    if (TryCurrentMap(x, y) == kNotOnThisMap) {
        if (!FindGoalLinks(x, y))
            return kUnreachable;
        if (!FindStartLinks())
            return kNoStart;
        const int kind = m_guideTarget.kind;
        const bool arrivalEnough = kind != navi_step::kCell && kind != navi_step::kNpc;
        m_route.cost = FindCheapestRoute(m_route.legs, arrivalEnough, m_options);
        if (m_route.cost == 0)
            return kNoRoute;
    }
    return EvaluateRoute();
}

bool CNaviMgr::IsAtTarget(int x, int y)
{
    const NaviTarget& target = m_guideTarget.target;
    const CNavi_Map* map = nullptr;
    Point cell{x, y};
    if (m_guideTarget.kind == navi_step::kCell) {
        map = target.Map();
    } else if (m_guideTarget.kind == navi_step::kNpc && target.Object()) {
        map = target.Object()->GetOwner();
        cell = target.Object()->GetPos();
    }
    const std::optional<Point> player = m_host->PlayerCell();
    if (!map || !player)
        return false;
    const std::string current = m_host->CurrentMapName();
    if (!map->NameIs(current) && !map->NameIs(m_host->RealMapName(current)))
        return false;
    return IsNear(*player, cell, kNearTarget);
}

// Handles a target on the player's own map. A cell there that cannot be walked to also answers
// kNotOnThisMap, so that ComputeRoute looks for a way out through one link and back in through
// another.
int CNaviMgr::TryCurrentMap(int x, int y)
{
    using namespace navi_result;
    m_route.currentLeg = -1;
    CNavi_Map* current = PlayerMap();
    if (!current)
        return kUnknownMap;

    const NaviTarget& target = m_guideTarget.target;
    CNavi_Map* targetMap = nullptr;
    Point cell{x, y};
    switch (m_guideTarget.kind) {
    case navi_step::kCell:
        if (x < 0 || y < 0)
            return kUnreachable;
        targetMap = target.Map();
        break;
    case navi_step::kMap:
    case navi_step::kMonster:
        if (target.MapOf() != current)
            return kNotOnThisMap;
        // The evaluation that follows must judge this map, not the target of an earlier request.
        SetTarget(current, -1, -1);
        return m_guideTarget.kind == navi_step::kMap ? kMapHere : kMonsterHere;
    case navi_step::kNpc:
        if (target.Object()) {
            targetMap = target.Object()->GetOwner();
            cell = target.Object()->GetPos();
        }
        break;
    default:
        break;
    }
    if (targetMap != current)
        return kNotOnThisMap;
    const std::optional<Point> player = m_host->PlayerCell();
    if (!player)
        return kNoPlayer;
    if (!FindLocalPath(*player, cell, false))
        return kNotOnThisMap;
    SetTarget(targetMap, cell.x, cell.y);
    m_route.drawPath = m_route.finalApproach = true;
    SetGuideMode(2);
    return kGuidingToCell;
}

// Fills goalEdges with the links that lead to the target and sets the search target. An NPC brings
// its edges ready made with their distances; for a cell the walk from each arrival cell is
// measured here, and links without one are dropped.
bool CNaviMgr::FindGoalLinks(int x, int y)
{
    const NaviTarget& target = m_guideTarget.target;
    const int kind = m_guideTarget.kind;
    if (!target)
        return false;
    if (kind == navi_step::kNpc) {
        CNavi_Object* npc = target.Object();
        if (!npc || npc->Links().empty())
            return false;
        m_search.goalEdges = npc->CopyLinks();
        return SetTarget(npc->GetOwner(), npc->GetPos().x, npc->GetPos().y);
    }
    if (kind != navi_step::kCell && kind != navi_step::kMap && kind != navi_step::kMonster)
        return false;
    CNavi_Map* targetMap = target.MapOf();
    if (!targetMap)
        return false;
    const Point cell = kind == navi_step::kCell ? Point{x, y} : Point{-1, -1};

    // A cell is walked to on the target map's own grid, which serves this computation only.
    std::unique_ptr<C3dAttr> targetGrid;
    if (kind == navi_step::kCell) {
        targetGrid = m_host->LoadAttr(m_host->RealMapName(targetMap->NaviGetName()) + ".gat");
        if (!targetGrid || !targetGrid->IsPassable(x, y))
            return false;
        // The path finder now points to targetGrid, which is destroyed on return, so UseWorldGrid
        // must run before any return below.
        m_pathFinder->SetAttr(targetGrid.get());
    }
    std::vector<CNavi_Link*> links;
    const bool hasLinks = CollectLinksInto(targetMap, links);
    m_search.goalEdges.clear();
    for (CNavi_Link* link : links) {
        // Distance 0 is enough here: for a map or a monster FindCheapestRoute does not read these
        // edges, and they only show that some link leads in.
        if (kind != navi_step::kCell)
            m_search.goalEdges.push_back({link, 0});
        else if (const int length = PathLength(link->GetArrival(), cell); length > 0)
            m_search.goalEdges.push_back({link, length});
    }
    UseWorldGrid();
    if (!hasLinks || m_search.goalEdges.empty())
        return false;
    return SetTarget(targetMap, cell.x, cell.y);
}

bool CNaviMgr::FindStartLinks()
{
    const CNavi_Map* current = PlayerMap();
    if (!current) {
        m_host->ShowBox(GetMsgString(kMsgNotOnKnownMap));
        return false;
    }
    const std::optional<Point> player = m_host->PlayerCell();
    if (current->Links().empty() || !player)
        return false;
    UseWorldGrid();
    m_search.startEdges.clear();
    for (const auto& link : current->Links())
        if (const int length = PathLength(*player, link->GetPos()); length > 0)
            m_search.startEdges.push_back({link.get(), length});
    return !m_search.startEdges.empty();
}

// Types 202 and 203 need paidLinks as well as their mode: with paidLinks on, mode 2 admits 202 and
// mode 1 admits 203. Types not named here, such as plain links and warps, pass.
bool CNaviMgr::PassesFilter(const CNavi_Object* object, const NaviOptions& options) const
{
    switch (object->GetType()) {
    case navi_type::kLinkPartyA:
        return options.paidLinks && options.mode == 2;
    case navi_type::kLinkPartyB:
        return options.paidLinks && options.mode == 1;
    case navi_type::kLinkPaid:
        return options.paidLinks;
    case navi_type::kLinkEscort:
        return options.escorts;
    case navi_type::kScroll:
        return false; // only ever a start
    default:
        return true;
    }
}

// Searches breadth first and returns the cost of the best route, or 0 with legs left as they were
// when there is none. Two legs costing 300 beat three legs costing 50, because the first level
// that reaches the target ends the search. On entry bestCost must be kNoCost and the depth marks
// 0, which is how each search leaves them.
int CNaviMgr::FindCheapestRoute(std::vector<CNavi_Link*>& legs, bool arrivalEnough, const NaviOptions& options)
{
    std::vector<NAVI_SEARCH_NODE>& nodes = m_search.nodes;
    nodes.clear();
    if (options.scrolls)
        for (const auto& scroll : m_scrolls) {
            scroll->SetDepthMark(1);
            nodes.push_back({-1, scroll.get(), kScrollStartCost});
        }
    for (const NAVI_EDGE& edge : m_search.startEdges)
        if (auto* link = dynamic_cast<CNavi_Link*>(edge.target); link && PassesFilter(link, options)) {
            link->SetDepthMark(1);
            nodes.push_back({-1, link, edge.distance});
        }

    // Level by level, so that the fewest legs win; within a level the least cost.
    int bestNode = -1;
    bool found = false;
    size_t first = 0;
    // Nodes from first up to end form the current level, and those added meanwhile form the next.
    // Level 1 holds the first legs, so a route has at most 99 legs.
    for (int level = 1; !found && level < kMostLevels; ++level) {
        const size_t end = nodes.size();
        // A link reached several times in one level goes on only from its cheapest node, the earliest on ties.
        std::unordered_map<const CNavi_Link*, size_t> cheapest;
        for (size_t i = first; i < end; ++i)
            if (auto [at, isNew] = cheapest.try_emplace(nodes[i].link, i);
                !isNew && nodes[i].cost < nodes[at->second].cost)
                at->second = i;

        for (size_t i = first; i < end; ++i) {
            // A copy, because push_back below may move the vector's storage and leave a reference
            // dangling.
            const NAVI_SEARCH_NODE node = nodes[i];
            if (node.link->GetDestination() == m_search.targetMap) {
                std::optional<int> total;
                if (arrivalEnough)
                    total = node.cost;
                else if (const auto goal = std::ranges::find(m_search.goalEdges, node.link, &NAVI_EDGE::target);
                         goal != m_search.goalEdges.end())
                    total = node.cost + goal->distance;
                // A link that lands on the target map without a goal edge gives no total: no walk
                // from its arrival cell to the target is known, so it is searched onward like any
                // other link.
                if (total) {
                    found = true;
                    if (*total < m_search.bestCost) {
                        m_search.bestCost = *total;
                        bestNode = static_cast<int>(i);
                    }
                    continue;
                }
            }
            // After a hit the rest of the level is still compared but no longer extended.
            if (found || cheapest[node.link] != i)
                continue;
            for (const NAVI_EDGE& exit : node.link->Exits()) {
                auto* next = dynamic_cast<CNavi_Link*>(exit.target);
                if (!next || !PassesFilter(next, options))
                    continue;
                // A link already added for the next level may enter again, perhaps at a lower
                // cost, while links met at this level or before stay out, which also stops cycles.
                if (const int mark = next->GetDepthMark(); mark == 0 || mark > level) {
                    next->SetDepthMark(level + 1);
                    nodes.push_back({static_cast<int>(i), next, node.cost + exit.distance});
                }
            }
        }
        first = end;
        if (nodes.size() == end)
            break;
    }

    int total = 0;
    if (found) {
        total = m_search.bestCost;
        legs.clear();
        for (int at = bestNode; at >= 0; at = nodes[static_cast<size_t>(at)].parent)
            legs.push_back(nodes[static_cast<size_t>(at)].link);
        std::ranges::reverse(legs);
    }
    m_search.bestCost = kNoCost;
    nodes.clear();
    // The marks live in the links themselves, so any left over would make the next search pass
    // those links by.
    ClearDepthMarks();
    return total;
}

int CNaviMgr::EvaluateRoute()
{
    using namespace navi_result;
    CNavi_Map* current = PlayerMap();
    if (!current)
        return kUnknownMap;
    m_route.drawPath = m_route.finalApproach = false;
    const Point player = m_host->PlayerCell().value_or(Point{});

    if (current == m_search.targetMap) {
        switch (m_guideTarget.kind) {
        case navi_step::kCell:
        case navi_step::kNpc:
            // Without a walk on the target map itself, control leaves the switch and tries the
            // legs, which may lead out of the map and back in.
            if (!FindLocalPath(player, m_search.targetCell, true))
                break;
            m_route.currentLeg = -1;
            m_searchTarget = m_guideTarget;
            BuildTargetPanel();
            m_route.drawPath = m_route.finalApproach = true;
            SetGuideMode(2);
            return m_guideTarget.kind == navi_step::kCell ? kGuidingToCell : kGuidingToNpc;
        case navi_step::kMap:
            FinishGuide();
            return kArrivedOnMap;
        case navi_step::kMonster:
            FinishGuide();
            return kArrivedOnMonsterMap;
        default:
            FinishGuide();
            return kNoRoute;
        }
    }
    if (!SelectLeg(current, player))
        return kNoRoute;
    const bool scrollFirst = m_route.currentLeg == 0 && m_route.legs.front()->IsScroll();
    SetGuideMode(2);
    return scrollFirst ? kScrollFirst : kFollowingLeg;
}

// Tries the latest leg whose predecessor arrives at the player's cell, then the first leg, then
// the other legs of this map from the latest back. A route that crosses one map twice thus goes on
// with the right leg after a warp. If none can be walked to, a leading scroll is chosen without a
// path.
bool CNaviMgr::SelectLeg(CNavi_Map* map, Point player)
{
    const std::vector<CNavi_Link*>& legs = m_route.legs;
    if (legs.empty() || !map)
        return false;
    UseWorldGrid();
    const auto select = [this](size_t leg) {
        m_route.currentLeg = static_cast<int>(leg);
        SelectResult(static_cast<int>(leg));
        m_route.drawPath = true;
        return true;
    };
    // A scroll is used where the player stands; there is nothing to walk to.
    const auto standsHere = [&](size_t leg) { return !legs[leg]->IsScroll() && legs[leg]->GetOwner() == map; };
    // Overwrites m_localPath, so the trail drawn is that of the last call; select must directly
    // follow the call that succeeded.
    const auto walkTo = [&](size_t leg) { return FindLocalPath(player, legs[leg]->GetPos(), true); };

    // The latest leg whose previous one brought the player to this very cell comes first.
    std::vector<size_t> remembered;
    for (size_t leg = legs.size() - 1; leg >= 1; --leg) {
        if (!standsHere(leg))
            continue;
        if (player != legs[leg - 1]->GetArrival())
            remembered.push_back(leg);
        else if (walkTo(leg))
            return select(leg);
    }
    if (standsHere(0) && walkTo(0))
        return select(0);
    for (size_t leg : remembered)
        if (walkTo(leg))
            return select(leg);

    m_route.drawPath = false;
    if (!legs.front()->IsScroll())
        return false;
    m_route.currentLeg = 0;
    SelectResult(0);
    return true;
}

// Refills m_localPath, the trail that DrawGroundPath shows; the old one is gone even if the search
// fails. Without withPicture the trail in the panel stays as it was.
bool CNaviMgr::FindLocalPath(Point from, Point to, bool withPicture)
{
    CPathInfo& path = *m_localPath;
    path.Clear();
    UseWorldGrid();
    const bool found = m_pathFinder->FindPath(0, from, kCellMiddle, to, 1, path);
    if (!withPicture)
        return found;
    m_panel.picturePath.clear();
    if (!found)
        return false;
    const CNavi_Map* current = PlayerMap();
    if (!current)
        return true;
    const PictureScale picture = GetPictureScale(current->GetWidth(), current->GetHeight(), kPictureSize);
    // On a large map neighbouring cells share a pixel: at scale 0.5 with no offset, x 10 and 11
    // both give 5. Each pixel is stored once.
    for (const PathStep& step : path.steps)
        if (const Point at = PictureOf(picture, step.cell.x, step.cell.y, kPictureSize, false);
            std::ranges::find(m_panel.picturePath, at) == m_panel.picturePath.end())
            m_panel.picturePath.push_back(at);
    m_host->InvalidateNaviWindow();
    return true;
}

Point CNaviMgr::CellToPicture(const CNavi_Map* map, int x, int y, int size)
{
    if (!map)
        return {-1, -1};
    return PictureOf(GetPictureScale(map->GetWidth(), map->GetHeight(), size), x, y, size, true);
}

Point CNaviMgr::GetPicturePos(std::string_view mapName, int x, int y, int size) const
{
    return CellToPicture(FindMap(mapName), x, y, size);
}

void CNaviMgr::DrawGroundPath(const C3dMatrix& view, const C3dGround* ground)
{
    const std::vector<PathStep>& steps = m_localPath->steps;
    // Only the inner steps are drawn, so fewer than three leave nothing to draw. Without this test
    // drawn would stay 0 and each call would search for a path anew.
    if (!m_route.drawPath || steps.size() < 3)
        return;
    const Point player = m_host->PlayerCell().value_or(Point{});
    // Gives 0 to 9 from the clock: 12345 yields 345 / 100 = 3, which lights steps 3, 13, 23 and so
    // on.
    const size_t bright = Now() % 1000 / 100;
    int drawn = 0;
    for (size_t i = 1; i + 1 < steps.size(); ++i) {
        if (!IsNear(steps[i].cell, player, kDrawnAround))
            continue;
        if (ground) {
            const std::string& texture = m_gridTextures[static_cast<size_t>(steps[i].dir) % m_gridTextures.size()];
            ground->DrawCellTexture(view, steps[i].cell, i % kBrightEvery == bright ? kBrightCell : kTrailCell,
                                    TexMgr().GetTexture(texture));
        }
        // Counted even without a ground, because the count tells whether the player is still near
        // the trail.
        ++drawn;
    }
    // The player has wandered off the trail: lead back onto it from here.
    if (drawn == 0) {
        // Copied first, since FindLocalPath clears the very path that steps refers to.
        const Point end = steps.back().cell;
        FindLocalPath(player, end, true);
    }
}
