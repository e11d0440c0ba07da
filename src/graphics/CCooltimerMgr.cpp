// Builds the eight triangles of a clock wipe from its elapsed time, and queues them for the screen.
#include "graphics/CCooltimerMgr.h"

#include "base/Clock.h"
#include "graphics/CRenderer.h"
#include "graphics/CTexMgr.h"

#include <cmath>
#include <numbers>

namespace {

constexpr Argb kSlotColour{0xAA000000};
constexpr Argb kStatusColour{0xAAFFFFFF};
constexpr Argb kLastMinuteColour{0xAAFF6633};
constexpr int kQuickSlotLimitY = 6;
constexpr int kSlotHalf = 12; // a slot wipe's anchor is the slot's top left corner

// A corner or the middle of a side: -1, 0 or 1 half sides from the centre.
struct SquarePoint {
    int sx, sy;
};

// The outer vertices of each triangle of a slot wipe; a status wipe's are these mirrored left to right.
constexpr std::array<std::array<SquarePoint, 2>, 8> kTriangles{{
    {{{0, -1}, {-1, -1}}},
    {{{-1, -1}, {-1, 0}}},
    {{{-1, 0}, {-1, 1}}},
    {{{-1, 1}, {0, 1}}},
    {{{0, 1}, {1, 1}}},
    {{{1, 1}, {1, 0}}},
    {{{1, 0}, {1, -1}}},
    {{{1, -1}, {0, -1}}},
}};

// Where the hand runs in each octant, clockwise from twelve o'clock.
struct OctantEdge {
    bool alongX;
    int base; // in half sides from the centre
    bool forward;
};

constexpr std::array<OctantEdge, 8> kEdges{{
    {true, 0, true},   // top, middle to right
    {false, -1, true}, // right, top to middle
    {false, 0, true},  // right, middle to bottom
    {true, 1, false},  // bottom, right to middle
    {true, 0, false},  // bottom, middle to left
    {false, 1, false}, // left, bottom to middle
    {false, 0, false}, // left, middle to top
    {true, -1, true},  // top, left to middle
}};

// The triangle whose third vertex the hand moves in an octant.
int MovingTriangle(int mode, int octant)
{
    return mode == COOLTIME_INFO::kSlot ? 7 - octant : octant;
}

ScreenVertex& MovingVertex(COOLTIME_INFO& entry, int octant)
{
    return entry.vertices[3 * MovingTriangle(entry.mode, octant) + 2];
}

void SetCoord(ScreenVertex& vertex, int octant, float value)
{
    (kEdges[octant].alongX ? vertex.x : vertex.y) = value;
}

void WriteSquare(COOLTIME_INFO& entry, const CCooltimerMgr::Placement& at)
{
    const int mirror = entry.mode == COOLTIME_INFO::kSlot ? 1 : -1;
    const auto vertexAt = [&](SquarePoint point) {
        ScreenVertex vertex;
        vertex.x = static_cast<float>(at.centreX + mirror * point.sx * at.halfWidth);
        vertex.y = static_cast<float>(at.centreY + point.sy * at.halfHeight);
        vertex.z = kScreenZ;
        vertex.rhw = kScreenRhw;
        vertex.colour = entry.colour;
        return vertex;
    };
    for (size_t triangle = 0; triangle < kTriangles.size(); ++triangle) {
        entry.vertices[3 * triangle] = vertexAt({0, 0});
        entry.vertices[3 * triangle + 1] = vertexAt(kTriangles[triangle][0]);
        entry.vertices[3 * triangle + 2] = vertexAt(kTriangles[triangle][1]);
    }
}

// The edges of a wipe come from its first drawing.
void SetEdges(COOLTIME_INFO& entry, const CCooltimerMgr::Placement& at)
{
    for (size_t octant = 0; octant < kEdges.size(); ++octant) {
        if (entry.edges[octant])
            continue;
        const OctantEdge& edge = kEdges[octant];
        const int centre = edge.alongX ? at.centreX : at.centreY;
        const int half = edge.alongX ? at.halfWidth : at.halfHeight;
        const auto base = static_cast<float>(centre + edge.base * half);
        entry.edges[octant] = COOLTIME_EDGE{.base = base, .current = base, .halfLength = half, .forward = edge.forward};
    }
}

void Translate(std::array<ScreenVertex, COOLTIME_INFO::kVertexCount>& vertices, float dx, float dy)
{
    for (ScreenVertex& vertex : vertices) {
        vertex.x += dx;
        vertex.y += dy;
    }
}

} // namespace

COOLTIME_INFO::COOLTIME_INFO(int tag, int x, int y, uint32_t total, uint32_t start, int offset, int mode)
    : total(total), start(start), offset(offset), mode(mode), x(x), y(y), tag(tag),
      colour(mode == kSlot ? kSlotColour : kStatusColour)
{
    for (ScreenVertex& vertex : vertices)
        vertex = {.x = 0, .y = 0, .z = 0, .rhw = 0, .colour = Argb{}, .u = 0, .v = 0};
}

float COOLTIME_INFO::Update(uint32_t now)
{
    uint32_t elapsed = now - start + static_cast<uint32_t>(offset);
    if (mode == kStatus && !lastMinute && total - elapsed <= kLastMinuteMs) {
        offset = static_cast<int>(elapsed - total + kLastMinuteMs);
        total = kLastMinuteMs;
        start = now;
        edgeAngle = 0;
        colour = kLastMinuteColour;
        lastMinute = true;
        elapsed = static_cast<uint32_t>(offset);
    }
    UpdateAngle(elapsed);
    const std::optional<COOLTIME_EDGE>& edge = edges[octant];
    if (!edge)
        return 0;
    if (elapsed >= total)
        return edge->base;
    return edges[octant]->current = GetEdgeCoord(*edge);
}

void COOLTIME_INFO::UpdateAngle(uint32_t elapsed)
{
    if (total == 0)
        return;
    const float angle = elapsed == 0 ? 0.0f : static_cast<float>(elapsed) / static_cast<float>(total) * 360.0f;
    // By comparison, not by converting angle / 45: an elapsed time that has wrapped gives an angle far beyond any
    // integer, and that falls into the last octant too.
    octant = 0;
    while (octant < 7 && angle >= 45.0f * static_cast<float>(octant + 1))
        ++octant;
    vertexCount = mode == kSlot ? kVertexCount - 3 * octant : 3 * octant + 3;
    edgeAngle = 90.0f - (angle - 45.0f * static_cast<float>(octant));
}

float COOLTIME_INFO::GetEdgeCoord(const COOLTIME_EDGE& edge) const
{
    const float step = static_cast<float>(edge.halfLength) / std::tan(edgeAngle * std::numbers::pi_v<float> / 180.0f);
    return edge.forward ? edge.base + step : edge.base - step;
}

CCooltimerMgr::CCooltimerMgr()
{
    m_ready = true;
}

CCooltimerMgr::~CCooltimerMgr() = default;

uint32_t CCooltimerMgr::Clock()
{
    return Exists() && GetInstance().m_clock ? GetInstance().m_clock() : Now();
}

void CCooltimerMgr::SetCoolTime(int key, int total, int start, int offset)
{
    m_entries.erase(key);
    m_entries.emplace(key, COOLTIME_INFO(0, 0, 0, static_cast<uint32_t>(total), static_cast<uint32_t>(start), offset,
                                         COOLTIME_INFO::kStatus));
}

COOLTIME_INFO* CCooltimerMgr::FindCoolTime(int key)
{
    const auto found = m_entries.find(key);
    return found == m_entries.end() ? nullptr : &found->second;
}

void CCooltimerMgr::DrawCoolTime(const Placement& placement, COOLTIME_INFO& entry)
{
    if (entry.x <= 0 || entry.y <= 0 || entry.colour.A() == 0)
        return;
    WriteSquare(entry, placement);
    SetEdges(entry, placement);
    if (entry.mode == COOLTIME_INFO::kSlot)
        UpdateSlotWipe(entry, placement);
    else
        UpdateStatusWipe(entry);
}

void CCooltimerMgr::UpdateSlotWipe(COOLTIME_INFO& entry, const Placement& placement)
{
    if (entry.total == 0)
        return;
    const int noted = entry.octant;
    SetCoord(MovingVertex(entry, noted), noted, entry.Update(Clock()));
    const int limit = placement.limitY != 0 ? placement.limitY : kQuickSlotLimitY;
    if (entry.y >= limit)
        return; // in a row that is not shown
    Translate(entry.vertices, static_cast<float>(entry.x + placement.offsetX + kSlotHalf),
              static_cast<float>(entry.y + placement.offsetY + kSlotHalf));
    m_slotQuads.push_back(QueuedWipe{entry.vertices, entry.vertexCount});
}

void CCooltimerMgr::UpdateStatusWipe(COOLTIME_INFO& entry)
{
    if (entry.total == 0)
        return;
    const int noted = entry.octant;
    SetCoord(MovingVertex(entry, noted), noted, entry.Update(Clock()));
    if (entry.octant != noted && noted < 7) {
        // Completes the triangle that the hand has left and starts the next one with no area.
        const ScreenVertex next = entry.vertices[3 * (noted + 1) + 1];
        MovingVertex(entry, noted) = next;
        MovingVertex(entry, noted + 1) = next;
    }
    Translate(entry.vertices, static_cast<float>(entry.x), static_cast<float>(entry.y));
    m_statusQuads.push_back(QueuedWipe{entry.vertices, entry.vertexCount});
}

void CCooltimerMgr::Flush(std::vector<QueuedWipe>& queue)
{
    if (!CRenderer::Exists())
        return queue.clear();
    const CTexture* blank = CTexMgr::Exists() ? TexMgr().DefaultTexture() : nullptr;
    for (const QueuedWipe& wipe : queue) {
        const RENDER_PRIM triangles{.vertices = std::span(wipe.vertices).first(static_cast<size_t>(wipe.count)),
                                    .texture = blank};
        Renderer().AddPrimitive(triangles, RenderFlags::kScreen);
    }
    queue.clear();
}

void CCooltimerMgr::FlushQuads()
{
    Flush(m_slotQuads);
}

void CCooltimerMgr::FlushOverlayQuads()
{
    Flush(m_statusQuads);
}

void CCooltimerMgr::ClearOverlayQuads()
{
    m_statusQuads.clear();
}
