// The teleport service's arrows and the airships of the world map, and the quads they are drawn with.
#include "ui/party/WorldMapRoutes.h"

#include "base/CodePage.h"
#include "graphics/CRenderer.h"
#include "graphics/CTexMgr.h"
#include "graphics/ScreenDraw.h"
#include "guide/CWorldViewData.h"
#include "script/CLuaBridge.h"
#include "script/TeleportServiceLists.h"
#include "ui/party/UIVkMapWnd.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// 0xAA is 170 of 255, so the map shows through the arrows by about a third.
constexpr Argb kArrowColour{0xAAFFFFFF};
constexpr float kArrowBodyWidth = 10;
constexpr float kArrowHeadSize = 20;
constexpr float kShipLineWidth = 2;
constexpr std::string_view kSpecialTarget = "izlude.rsw"; // its arrows come in from above
constexpr float kSpecialTargetAcross = 0.8f;

std::string WorldViewPicture(std::string_view name)
{
    return "유저인터페이스\\worldview_interface\\"_ko + std::string(name);
}

// The stops form a closed loop, the last repeating the first, so four names make three segments
// and seven make six. The initializer_list does not own its names: they last because the table is
// initialised at namespace scope, and a ShipRound filled in from a temporary list would be left
// dangling.
struct ShipRound {
    int kind;
    std::string_view hoveredStop;
    std::initializer_list<std::string_view> stops;
};

// Each round starts at the stop the pointer is on.
const ShipRound kShipRounds[] = {
    {0, "izlude.rsw", {"izlude.rsw", "yuno.rsw", "ra_fild12.rsw", "izlude.rsw"}},
    {0, "ra_fild12.rsw", {"ra_fild12.rsw", "izlude.rsw", "yuno.rsw", "ra_fild12.rsw"}},
    {0, "yuno.rsw", {"yuno.rsw", "ra_fild12.rsw", "izlude.rsw", "yuno.rsw"}},
    {1,
     "einbroch.rsw",
     {"einbroch.rsw", "lighthalzen.rsw", "einbroch.rsw", "yuno.rsw", "hugel.rsw", "yuno.rsw", "einbroch.rsw"}},
    {1,
     "lighthalzen.rsw",
     {"lighthalzen.rsw", "einbroch.rsw", "yuno.rsw", "hugel.rsw", "yuno.rsw", "einbroch.rsw", "lighthalzen.rsw"}},
    {1,
     "hugel.rsw",
     {"hugel.rsw", "yuno.rsw", "einbroch.rsw", "lighthalzen.rsw", "einbroch.rsw", "yuno.rsw", "hugel.rsw"}},
    {1,
     "yuno.rsw",
     {"yuno.rsw", "einbroch.rsw", "lighthalzen.rsw", "einbroch.rsw", "yuno.rsw", "hugel.rsw", "yuno.rsw"}},
};

// The kind must match too, since yuno.rsw has a round in both kinds; hovering it shows both
// airships. The result points into the constant table and stays valid; null means the map is not a
// stop of this ship.
const ShipRound* FindRound(int kind, std::string_view hoveredStop)
{
    for (const ShipRound& round : kShipRounds)
        if (round.kind == kind && round.hoveredStop == hoveredStop)
            return &round;
    return nullptr;
}

// Stops and destinations are looked up in the first group only.
std::optional<WORLDVIEW_POINT> PointOfMap(std::string_view mapName)
{
    const WORLDVIEW_MAP_ENTRY* map = WorldViewData().FindMap(0, mapName);
    // An unknown map gives no point, and both callers then leave it out instead of placing a stop
    // at 0, 0.
    if (!map)
        return {};
    WORLDVIEW_POINT point;
    point.Set(mapName, map->rect);
    return point;
}

C2dVector CentreOf(const WORLDVIEW_POINT& point)
{
    return {point.centreX, point.centreY};
}

// Strictly, like every rectangle test of the world map: an end laid on an edge, as those of the arrow to izlude are,
// stays where it was laid instead of being walked through the whole rectangle.
bool IsInside(const C2dVector& point, const WorldViewRect& rect)
{
    return rect.left < point.x && point.x < rect.right && rect.top < point.y && point.y < rect.bottom;
}

// A square of `size` at `centre`, turned to point along `direction`.
void DrawHeadQuad(const C2dVector& centre, const C2dVector& direction, float size, const CTexture* texture, Argb colour)
{
    // Expects a direction of length 1. For size 20 and direction (1, 0) the corners lie 10 pixels
    // either side of the centre, and the right edge of the texture leads. A longer direction would
    // enlarge the square.
    const C2dVector along = direction * (size / 2);
    const C2dVector across = C2dVector{-direction.y, direction.x} * (size / 2);
    route_lines::DrawScreenQuad(
        {centre - along - across, centre + along - across, centre - along + across, centre + along + across}, texture,
        colour);
}

} // namespace

// Copies the name and edges, so the point does not depend on the entry it came from. The centre
// keeps half pixels: edges 10 and 31 give a width of 21 and a centre of 20.5. It is stored apart
// from the edges, which lets Draw move an arrow's end without touching the rectangle.
void WORLDVIEW_POINT::Set(std::string_view mapName, const WorldViewRect& rect)
{
    name = mapName;
    left = rect.left;
    top = rect.top;
    right = rect.right;
    bottom = rect.bottom;
    kind = rect.extra;
    width = static_cast<float>(right - left);
    height = static_cast<float>(bottom - top);
    centreX = static_cast<float>(left) + width * 0.5f;
    centreY = static_cast<float>(top) + height * 0.5f;
}

// The teleport service

CTulveMoveMapServiceInfo::CTulveMoveMapServiceInfo()
{
    // Each world map runs the scripts again; the lists would otherwise grow with every opening.
    TulveServiceMapList().clear();
    ExceptionMiniMapPosList().clear();
    // The lists are not members but shared, and the static IsServiceMap and ApplyMiniMapOffset
    // read them too. Both calls therefore come after the clearing, and the lookups depend on a
    // world map having been created.
    LuaBridge().Call("ReadTulveMoveMapServiceInfo");
    LuaBridge().Call("ReadTulveMiniMapPosInfo");
}

bool UIVkMapWnd::IsServiceMap(std::string_view mapName)
{
    // Tells whether the service starts from this map. Being a destination of another map does not
    // count.
    return TulveServiceMapList().contains(mapName);
}

void CTulveMoveMapServiceInfo::ApplyMiniMapOffset(WORLDVIEW_MAP_INFO& record)
{
    const auto found = ExceptionMiniMapPosList().find(record.name);
    if (found == ExceptionMiniMapPosList().end())
        return;
    // The same offset goes to opposite edges, so the map moves without being resized, apart from
    // rounding: 10 and 30 shifted by 2.5 become 12 and 32. The shift is added to whatever is
    // there, so a record must pass through here once only.
    const auto [x, y] = found->second;
    WorldViewRect& rect = record.rect;
    rect.left = static_cast<int>(static_cast<float>(rect.left) + x);
    rect.right = static_cast<int>(static_cast<float>(rect.right) + x);
    rect.top = static_cast<int>(static_cast<float>(rect.top) + y);
    rect.bottom = static_cast<int>(static_cast<float>(rect.bottom) + y);
}

void CTulveMoveMapServiceInfo::SetSource(const WORLDVIEW_MAP_INFO& hovered)
{
    m_source.Set(hovered.name, hovered.rect);
}

void CTulveMoveMapServiceInfo::Update(const UIVkMapWnd& window, float seconds)
{
    const WORLDVIEW_MAP_INFO* hovered = window.HoveredMap();
    // Forgetting the name as well as the targets makes the arrows grow from nothing again when the
    // pointer returns to the same map.
    if (!hovered || !UIVkMapWnd::IsServiceMap(hovered->name)) {
        m_sourceName.clear();
        m_targets.clear();
        return;
    }
    // Compared by name, so moving the pointer about within one map does not restart the growth.
    // Targets and source are collected once per map, not every frame.
    if (hovered->name != m_sourceName) {
        m_sourceName = hovered->name;
        BuildTargets(m_sourceName);
        SetSource(*hovered);
        m_progress = 0;
    }
    // The growth takes one second, since elapsed seconds are added directly: three frames of 0.4
    // give 0.4, 0.8 and then 1, where it stays.
    m_progress = std::min(m_progress + seconds, 1.0f);
}

void CTulveMoveMapServiceInfo::BuildTargets(std::string_view sourceName)
{
    m_targets.clear();
    const auto found = TulveServiceMapList().find(sourceName);
    if (found == TulveServiceMapList().end())
        return;
    // Keeps the order of the script's list and drops destinations without a point. The result can
    // be empty even for a service map, and Draw then shows neither arrows nor NPC.
    for (const std::string& destination : found->second)
        if (std::optional<WORLDVIEW_POINT> point = PointOfMap(destination))
            m_targets.push_back(std::move(*point));
}

void CTulveMoveMapServiceInfo::Draw(UIVkMapWnd& window) const
{
    // Before the early return, so that the hole in the surface is given up in the frame the arrows
    // disappear.
    window.ResetServiceNpcRect();
    if (m_targets.empty())
        return;
    const route_lines::ServiceRoute style{.width = kArrowBodyWidth,
                                          .body = TexMgr().GetTexture(WorldViewPicture("mapArrow_body.bmp")),
                                          .head = TexMgr().GetTexture(WorldViewPicture("mapArrow_head.bmp")),
                                          .headLength = kArrowHeadSize,
                                          .colour = kArrowColour};
    // Gives one label per name: a destination listed twice gets two arrows but one label, as
    // emplace keeps the first. The pointers lead into m_targets, which does not change during the
    // call.
    std::map<std::string, const WORLDVIEW_POINT*> named;
    for (const WORLDVIEW_POINT& target : m_targets) {
        // Copies, because the special case below moves their centres, while m_source and m_targets
        // must keep theirs for the next frame.
        WORLDVIEW_POINT from = m_source;
        WORLDVIEW_POINT to = target;
        // The arrow leaves from the middle of the source's right edge and ends on the target's top
        // edge, 80 percent across: with left 100 and width 50 that is x 140. The rectangles passed
        // on below are unchanged, and clipping leaves ends that lie on an edge alone.
        if (to.name == kSpecialTarget) {
            from.centreX = static_cast<float>(from.right);
            to.centreX = static_cast<float>(to.left) + to.width * kSpecialTargetAcross;
            to.centreY = static_cast<float>(to.top);
        }
        const WorldViewRect fromRect{from.left, from.top, from.right, from.bottom};
        const WorldViewRect toRect{to.left, to.top, to.right, to.bottom};
        route_lines::DrawServiceRoute({CentreOf(from), CentreOf(to)}, fromRect, toRect, m_progress, style);
        named.emplace(target.name, &target);
    }
    // The NPC stands with its feet on the top right corner of the hovered map. It is queued after
    // the arrows, and the labels follow it.
    window.DrawServiceNpc({m_source.right, m_source.top});
    for (const auto& [name, target] : named)
        window.DrawStopLabel(*target, false);
}

// The airships

CFlyingShipRouteInfo::CFlyingShipRouteInfo(int kind, std::string lineTexture, Argb lineColour)
    : m_kind(kind), m_lineColour(lineColour), m_lineTexture(std::move(lineTexture))
{
}

bool CFlyingShipRouteInfo::IsStopMap(std::string_view mapName) const
{
    return FindRound(m_kind, mapName) != nullptr;
}

bool CFlyingShipRouteInfo::PrepareRoute(const WORLDVIEW_MAP_INFO* hovered)
{
    if (!hovered || !IsStopMap(hovered->name)) {
        // Rewinds a ship that has been flying, so the next hover builds a round from its own stop.
        // m_flown at 0 also makes Advance measure the first segment afresh.
        if (m_isMoving) {
            m_flown = 0;
            m_segment = 0;
            m_isMoving = false;
            m_isBuilt = false;
        }
        return false;
    }
    // Going straight from one stop to another of the same ship keeps the round and the flight as
    // they are; the starting stop changes only after the pointer has been off the stops.
    if (!m_isBuilt)
        BuildPoints(hovered->name);
    return true;
}

void CFlyingShipRouteInfo::BuildPoints(std::string_view hoveredStop)
{
    m_points.clear();
    if (const ShipRound* round = FindRound(m_kind, hoveredStop))
        for (std::string_view stop : round->stops)
            if (std::optional<WORLDVIEW_POINT> point = PointOfMap(stop))
                m_points.push_back(std::move(*point));
    // Set even if no stop was found, so the lookups are not repeated every frame. A missing stop
    // is left out and its neighbours are joined directly.
    m_isBuilt = true;
}

void CFlyingShipRouteInfo::Advance(UIVkMapWnd& window, float seconds)
{
    const int count = static_cast<int>(m_points.size());
    if (count < 2)
        return;
    m_isMoving = true;
    // The end of a segment is noticed one call late, so progress can pass 1 for a frame: 98 of 100
    // pixels plus 3.2 gives 1.012. The excess is dropped and the next segment starts from 0.
    if (m_flown > m_length) {
        // Seven points make segments 0 to 5, so 5, which is count - 2, is the last. Staying within
        // it keeps m_segment + 1 a valid index here and in Draw.
        if (m_segment >= count - 2) {
            window.Invalidate();
            m_segment = 0;
        } else {
            ++m_segment;
        }
        m_flown = 0;
    }
    // Zero marks the start of a segment. It is assigned, not computed, so the exact comparison
    // holds. The length must be measured here, before the division below uses it.
    if (m_flown == 0) {
        const C2dVector from = CentreOf(m_points[static_cast<size_t>(m_segment)]);
        const C2dVector to = CentreOf(m_points[static_cast<size_t>(m_segment) + 1]);
        m_length = (to - from).Length();
    }
    // At 200 pixels a second a segment of 300 pixels takes 1.5 seconds; after half a second
    // progress is a third.
    m_flown += seconds * kSpeed;
    m_progress = m_flown / m_length;
}

void CFlyingShipRouteInfo::Draw(UIVkMapWnd& window) const
{
    // Needs two points, just as Advance does, because the segment's end is read at m_segment + 1.
    // An empty line texture hides the ship and its labels as well as the line.
    if (m_lineTexture.empty() || m_points.size() < 2)
        return;
    const CTexture* line = TexMgr().GetTexture(m_lineTexture);
    std::map<std::string, const WORLDVIEW_POINT*> named;
    // Draws the whole round, not just the segment being flown. The rounds of kind 1 travel every
    // stretch both ways, so their lines are laid twice over each other and a translucent colour
    // comes out denser there.
    for (size_t i = 0; i + 1 < m_points.size(); ++i) {
        const WORLDVIEW_POINT& from = m_points[i];
        const WORLDVIEW_POINT& to = m_points[i + 1];
        DrawScreenTextureRotated(from.centreX, from.centreY, to.centreX, to.centreY, kShipLineWidth, line,
                                 m_lineColour);
        named.emplace(from.name, &from);
        named.emplace(to.name, &to);
    }
    const size_t segment = static_cast<size_t>(m_segment); // the points are built once, so it is always a segment
    route_lines::DrawAirRoute({CentreOf(m_points[segment]), CentreOf(m_points[segment + 1])}, m_progress,
                              {.dash = TexMgr().GetTexture(WorldViewPicture("wv_Airf.bmp")),
                               .arrow = TexMgr().GetTexture(WorldViewPicture("wv_airplen32.bmp")),
                               .dashLength = 16,
                               .dashWidth = 16,
                               .offset = 6,
                               .arrowSize = 20,
                               .colour = Argb(0xFFFFFFFF)});
    // Stops that a round passes more than once are labelled once. Unlike the teleport service, the
    // airships ask for the hovered stop to be skipped.
    for (const auto& [name, stop] : named)
        window.DrawStopLabel(*stop, true);
}

// The quads

namespace route_lines {

void DrawScreenQuad(const C2dVector (&corners)[4], const CTexture* texture, Argb colour)
{
    // Fully transparent quads are not queued at all.
    if (colour.A() == 0)
        return;
    constexpr float kDepth = 0.8f, kRhw = 1.0f; // still among the screen's quads, in the order queued
    // The empty rectangle only supplies a quad with its texture and colour set; the loop then
    // replaces the positions, which allows turned shapes that a rectangle cannot describe.
    PRIM_QUAD quad = PRIM_QUAD::OfRect(0, 0, 0, 0).SetTexture(texture).SetColour(colour);
    for (size_t i = 0; i < quad.vertices.size(); ++i) {
        ScreenVertex& vertex = quad.vertices[i];
        vertex.x = corners[i].x;
        vertex.y = corners[i].y;
        vertex.z = kDepth;
        vertex.rhw = kRhw;
    }
    Renderer().AddPrimitive(quad, RenderFlags::kScreen);
}

std::optional<Line> ClipRouteLine(Line line, const WorldViewRect& fromRect, const WorldViewRect& toRect)
{
    C2dVector direction = line.to - line.from;
    const float length = direction.Length();
    // Also keeps a zero length away from Normalize, which needs a direction to work with.
    if (length < 1)
        return {};
    direction.Normalize();
    // One pixel a step, and never more steps than the line is long.
    const int mostSteps = static_cast<int>(length);
    // From (20, 20) towards (100, 20), a source rectangle with right edge 30 takes ten steps and
    // stops at x 30, since the edge itself counts as outside. If the rectangle covers the whole
    // line, the step limit stops the end less than a pixel from the other one.
    for (int step = 0; step < mostSteps && IsInside(line.from, fromRect); ++step)
        line.from = line.from + direction;
    // Uses the same direction backwards: a target centred at 100 with its left edge at 90 pulls
    // the end back to 90.
    for (int step = 0; step < mostSteps && IsInside(line.to, toRect); ++step)
        line.to = line.to - direction;
    return line;
}

void DrawAirRoute(const Line& segment, float progress, const AirRoute& style)
{
    C2dVector direction = segment.to - segment.from;
    const float length = direction.Length();
    if (length <= 0 || style.dashLength <= 0)
        return;
    direction.Normalize();
    // The normal turns with the direction, so the trail changes sides on the way back: flying
    // right it is shifted down the screen, flying left up. The two ways of a stretch thus do not
    // overlap.
    const C2dVector normal{-direction.y, direction.x};
    const float head = progress * length;
    const C2dVector shift = normal * style.offset;
    const C2dVector across = normal * (style.dashWidth / 2);
    constexpr float kTrail = 100; // dashes further behind the head are not drawn
    constexpr int kAlphaStep = 0x33;
    int alpha = kAlphaStep;
    // Dashes stand still on the segment and appear once the head has passed their end. With length
    // 16 they start every 24 pixels, leaving gaps of 8. For a head at 150 the starts are 0 to 120;
    // those at 0, 24 and 48 are too far behind, so 72, 96 and 120 are drawn with alpha 0x33, 0x66
    // and 0x99.
    for (float start = 0; start + style.dashLength < head; start += style.dashLength * 1.5f) {
        if (head - start > kTrail)
            continue;
        const C2dVector from = segment.from + direction * start + shift;
        const C2dVector to = from + direction * style.dashLength;
        DrawScreenQuad({from - across, to - across, from + across, to + across}, style.dash,
                       Argb(static_cast<uint8_t>(std::min(alpha, 0xFF)), 0xFF, 0xFF, 0xFF));
        // Counts drawn dashes only, so the oldest one still visible is the faintest wherever the
        // head is.
        alpha += kAlphaStep;
    }
    // Hidden from progress 1 on, which covers the frame in which the ship overshoots its stop.
    // Only this arrow uses style.colour; the dashes are white with their own alpha.
    if (progress < 1)
        DrawHeadQuad(segment.from + direction * head, direction, style.arrowSize, style.arrow, style.colour);
}

void DrawServiceRoute(const Line& line, const WorldViewRect& fromRect, const WorldViewRect& toRect, float progress,
                      const ServiceRoute& style)
{
    // Clipped before growing, so progress measures just the part between the two maps: from x 30
    // to x 90, a progress of 0.5 ends the body at 60.
    const std::optional<Line> clipped = ClipRouteLine(line, fromRect, toRect);
    if (!clipped)
        return;
    const C2dVector end = clipped->from + (clipped->to - clipped->from) * progress;
    DrawScreenTextureRotated(clipped->from.x, clipped->from.y, end.x, end.y, style.width, style.body, style.colour);
    if (progress < 1) {
        // Taken from the whole clipped line, not from the grown part, which has no length yet at
        // progress 0. The head is centred on the body's end, so half of it reaches beyond, and it
        // disappears once the arrow is full grown.
        C2dVector direction = clipped->to - clipped->from;
        direction.Normalize();
        DrawHeadQuad(end, direction, style.headLength, style.head, style.colour);
    }
}

} // namespace route_lines
