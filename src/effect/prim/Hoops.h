// Rings and cones made of triangles, with a texture that repeats every four segments.
#pragma once

#include "effect/prim/PrimMotion.h"
#include "effect/prim/QuadWriter.h"

#include <optional>
#include <utility>

enum class HoopEdge { Inner, Outer };

// Only whole segments are drawn. vertexAt(edge, degrees) gives a point's place on the screen and its colour; it must
// depend on nothing else, since a segment takes its start from the end of the one before.
template <class VertexAt> void DrawHoop(QuadWriter& out, float spread, int texture, int renderFlags, VertexAt vertexAt)
{
    constexpr int kSegmentsPerTexture = 4;
    int segment = 0;
    std::optional<std::pair<ScreenVertex, ScreenVertex>> lastEnd; // inner and outer
    WalkSegments(spread, [&](float from, float to) {
        if (from > 360 - spread)
            return;
        const auto textured = [&](ScreenVertex vertex, HoopEdge edge, bool isEnd) {
            vertex.u = static_cast<float>(segment % kSegmentsPerTexture + isEnd) / kSegmentsPerTexture;
            vertex.v = edge == HoopEdge::Inner ? 1 : 0;
            return vertex;
        };
        const int start = ToInt(from), end = ToInt(to);
        const auto [innerAtStart, outerAtStart] =
            lastEnd ? *lastEnd : std::pair{vertexAt(HoopEdge::Inner, start), vertexAt(HoopEdge::Outer, start)};
        lastEnd.emplace(vertexAt(HoopEdge::Inner, end), vertexAt(HoopEdge::Outer, end));
        const ScreenVertex innerEnd = textured(lastEnd->first, HoopEdge::Inner, true);
        const ScreenVertex outerStart = textured(outerAtStart, HoopEdge::Outer, false);
        out.DrawTriangle({textured(innerAtStart, HoopEdge::Inner, false), innerEnd, outerStart}, texture, renderFlags);
        out.DrawTriangle({textured(lastEnd->second, HoopEdge::Outer, true), outerStart, innerEnd}, texture,
                         renderFlags);
        ++segment;
    });
}

// Widens a flat ring to m_distance. Its thickness, m_size, keeps up until it reaches m_grow.
inline void GrowHoop(CEffectPrim& prim)
{
    constexpr uint32_t kStaysFilled = 0x1;
    Accelerate(prim.m_distance, prim.m_distanceSpeed, prim.m_distanceAccel);
    prim.m_size = prim.m_flags & kStaysFilled ? prim.m_distance : std::min(prim.m_distance, prim.m_grow);
}
