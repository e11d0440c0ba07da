// Fences of four upright walls around the primitive: ids 64 and 90. They stand on y = -1.
#include "effect/prim/PrimMotion.h"
#include "effect/prim/QuadWriter.h"

namespace {

using enum BlendKind;

constexpr float kFenceBase = -1;

// Entries of m_values.
constexpr int kHalfLength = 0;
constexpr int kHalfWidth = 1;
constexpr int kWallHeight = 2; // as the step leaves it
constexpr int kColourKind = 3; // 64
constexpr int kBandLength = 3; // 90
constexpr int kStyle = 4;      // 90

// The lower corners of a rectangle, from (a, b) round by (a, -b), (-a, -b) and (-a, b).
Quad FenceCorners(const PRIM_PART& part)
{
    const float a = part.m_values[kHalfLength], b = part.m_values[kHalfWidth];
    return {{{a, kFenceBase, b}, {a, kFenceBase, -b}, {-a, kFenceBase, -b}, {-a, kFenceBase, b}}};
}

void DrawFence(QuadWriter& out, const Quad& corners, float height, const QuadStyle& style)
{
    for (size_t i = 0; i < corners.size(); ++i)
        out.DrawQuad(WallOn(corners[i], corners[(i + 1) % corners.size()], height), style);
}

// 64: a turned fence whose walls rise over 90 ticks and then breathe between 0.3 and 1 of m_radius. It fades after
// the tick in m_hold.

void StepBreathingFence(CEffectPrim& prim)
{
    for (PRIM_PART& part : ActiveParts(prim)) {
        const int tick = ++part.m_tick;
        if (tick <= 0)
            continue;
        TurnForward(part.m_spin, 1);
        if (tick > part.m_hold)
            Lower(part.m_alpha, 2);
        float height = GetSin(part.m_spin) * part.m_radius * 0.35f + part.m_radius * 0.65f;
        if (tick < 90)
            height *= GetSin(tick);
        part.m_values[kWallHeight] = height;
    }
}

void RenderBreathingFence(CEffectPrim& prim, QuadWriter& out)
{
    struct Kind {
        Tint colour;
        BlendKind blend;
    };
    constexpr Kind kKinds[] = {{{255, 255, 255}, Add}, {{235, 255, 235}, Alpha}, {{80, 80, 80}, Alpha}};
    constexpr int kCrossed = 2;
    for (PRIM_PART& part : VisibleParts(prim)) {
        const int kind = ToInt(part.m_values[kColourKind]);
        const Kind* row = ElementAt(kKinds, kind);
        if (!row)
            continue;
        Quad corners = FenceCorners(part);
        for (C3dVector& corner : corners)
            corner = TurnedY(corner, part.m_angle);
        const float height = part.m_values[kWallHeight];
        const QuadStyle style{.alpha = part.m_alpha, .colour = row->colour, .blend = row->blend};
        DrawFence(out, corners, height, style);
        if (kind != kCrossed)
            continue;
        QuadStyle diagonal = style;
        diagonal.alpha = std::min(2 * part.m_alpha, 255);
        out.DrawQuad(WallOn(corners[0], corners[2], height), diagonal);
        out.DrawQuad(WallOn(corners[1], corners[3], height), diagonal);
    }
}

// 90: a square fence in parts 0 and 1 that stands while its owner does and sinks once it moves; parts 2 and 3 are a
// short band of light that runs round it, at m_scale along the fence.

constexpr int kOldestTick = 29000;
constexpr int kNotSinking = 2000; // m_hold above this: the walls have yet to sink

bool IsBand(const CEffectPrim& prim, const PRIM_PART& part)
{
    return prim.IndexOf(part) >= 2;
}

// How far the walls stand, 0..90, once they sink.
int SinkingAngle(float style, int tick, int sinkTick)
{
    const int64_t late = int64_t{sinkTick} - tick;
    const int64_t angle = style >= 20 ? late * 5 + 90 : style >= 10 ? late + 90 : (style == 0 ? 2505 : 2475) - tick;
    return static_cast<int>(std::clamp<int64_t>(angle, 0, 90));
}

void StepSinkingFence(CEffectPrim& prim)
{
    const C3dVector& owner = prim.Owner().m_pos;
    const bool ownerMoved = owner.x != prim.m_pos.x || owner.z != prim.m_pos.z;
    for (PRIM_PART& part : ActiveParts(prim)) {
        int tick = ++part.m_tick;
        if (tick > kOldestTick)
            tick = part.m_tick = kOldestTick;
        else if (tick <= 0)
            continue;
        const float side = part.m_values[kHalfLength];
        if (IsBand(prim, part)) {
            part.m_scale += 0.5f;
            if (part.m_scale > 8 * side)
                part.m_scale -= 8 * side;
        }
        const float style = part.m_values[kStyle];
        if (style >= 20 && tick > 200 && ownerMoved && part.m_hold > kNotSinking)
            part.m_hold = static_cast<int16_t>(tick);
        const float height = part.m_radius;
        if (tick > part.m_hold)
            part.m_values[kWallHeight] = GetSin(SinkingAngle(style, tick, part.m_hold)) * height;
        else
            part.m_values[kWallHeight] = tick < 90 ? GetSin(tick) * height : height;
    }
    FollowOwner(prim);
}

// The band runs round the fence from (a, b) by (a, -b), (-a, -b) and (-a, b), its place measured in units of a: each
// side 2a long. When it is longer than what is left of its side, it is cut at the corner and goes on along the next
// side by the whole units of the overhang.
void RenderRunningBand(const PRIM_PART& part, QuadWriter& out, const QuadStyle& style)
{
    struct Side {
        bool alongZ; // else along x
        float fixed; // the other coordinate, which is also where the next side starts
        float start; // where the band starts on it
        int sign;    // the way it runs
        float corner;
    };
    const float a = part.m_values[kHalfLength], b = part.m_values[kHalfWidth];
    const float s = part.m_scale, length = part.m_values[kBandLength];
    const Side sides[] = {{true, a, b - s, -1, -b},
                          {false, -b, a - (s - 2 * a), -1, -a},
                          {true, -a, (s - 4 * a) - b, 1, b},
                          {false, b, (s - 6 * a) - a, 1, a}};
    const auto pointOn = [](const Side& side, float at) {
        return side.alongZ ? C3dVector{side.fixed, kFenceBase, at} : C3dVector{at, kFenceBase, side.fixed};
    };
    const int index = s < 2 * a ? 0 : s < 4 * a ? 1 : s < 6 * a ? 2 : 3;
    const Side& side = sides[index];
    const float height = part.m_values[kWallHeight];
    float end = side.start + side.sign * length;
    const float overhang = (end - side.corner) * side.sign;
    if (overhang > 0)
        end = side.corner;
    out.DrawQuad(WallOn(pointOn(side, side.start), pointOn(side, end), height), style);
    if (overhang > 0) {
        const Side& next = sides[(index + 1) % 4];
        out.DrawQuad(WallOn(pointOn(next, side.fixed), pointOn(next, side.fixed + next.sign * ToInt(overhang)), height),
                     style);
    }
}

void RenderSinkingFence(CEffectPrim& prim, QuadWriter& out)
{
    for (PRIM_PART& part : VisibleParts(prim)) {
        const bool isBlue = part.m_values[kStyle] >= 10;
        if (IsBand(prim, part)) {
            RenderRunningBand(part, out,
                              {.alpha = part.m_alpha, .colour = isBlue ? Tint{50, 50, 250} : Tint{150, 250, 150}});
            continue;
        }
        DrawFence(out, FenceCorners(part), part.m_values[kWallHeight],
                  {.alpha = part.m_alpha, .colour = isBlue ? Tint{100, 100, 250} : Tint{200, 250, 200}});
    }
}

const PrimRows kRows{
    {{64}, StepBreathingFence, RenderBreathingFence},
    {{90}, StepSinkingFence, RenderSinkingFence},
};

} // namespace
