// Primitive 135, arcs of red light that fan out from the owner, and 142, a booth of animated water.
#include "effect/prim/PrimMotion.h"
#include "effect/prim/QuadWriter.h"

namespace {

// Entries of m_extra. Each point of an arc has in m_values how far along it lies, from 0 to 180.
constexpr int kArcHeight = 0;
constexpr int kPointCount = 1;

constexpr int kLastSegment = 18;
// Where the tube's last face closes, and the ribbons join it. The tables' sine of 360 is not quite that of 0.
constexpr int kSeam = 360;

void LayOutArc(PRIM_PART& part)
{
    const int moved = std::clamp(ToInt(part.m_extra[kPointCount]), 0, kRingPoints - 1);
    for (int i = 0; i < kRingPoints; ++i) {
        if ((part.m_values[0] += 9) > 180) {
            part.m_values[0] = 180;
            continue;
        }
        for (int point = moved; point > 0; --point) {
            part.m_values[point] = part.m_values[point - 1];
            part.m_vertexFlags[point] = part.m_vertexFlags[point - 1];
        }
    }
}

void StepArcFan(CEffectPrim& prim)
{
    FollowOwner(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        part.m_offset = prim.m_pos + C3dVector{0, -10, 0};
        if (++part.m_tick > 10 * prim.IndexOf(part))
            Turn(part.m_count, part.m_hold == 1 ? 2 : -2);
        if (part.m_tick > 60)
            Lower(part.m_alpha, 6);
        if (part.m_tick == 1)
            LayOutArc(part);
    }
}

using ArcPoints = std::array<C3dVector, kRingPoints>;

// Offsets from the primitive. The side of each segment is taken from these, so that where the primitive stands on the
// map cannot turn a face by a degree.
ArcPoints JitteredArc(const PRIM_PART& part)
{
    ArcPoints points;
    for (int i = 0; i < kRingPoints; ++i) {
        C3dVector jitter;
        if (i < part.m_extra[kPointCount]) {
            for (float* axis : {&jitter.x, &jitter.y, &jitter.z})
                *axis = RandBelow(7) * 0.1f - 0.3f;
        }
        const float along = part.m_values[i];
        const float reach = along > 0 ? along / 90 * part.m_scale : 0;
        const float rise = -part.m_scale * part.m_extra[kArcHeight] * GetSin(ToInt(along));
        points[i] = {reach * GetCos(part.m_count) + jitter.x, rise + jitter.y - 2,
                     reach * GetSin(part.m_count) + jitter.z};
    }
    return points;
}

Tint FaceColour(const PRIM_PART& part, int segment)
{
    constexpr int kFlickeringPink = 3;
    if (part.m_spin != kFlickeringPink)
        return {255, 3 * segment, 3 * segment};
    const int green = RandBelow(51);
    return {255, green, 100 + RandBelow(26)};
}

void DrawArcTube(QuadWriter& out, const CEffectPrim& prim, const PRIM_PART& part, const BandEdge& axis, int side,
                 int segment)
{
    const int alpha = part.m_alpha - 5 * segment;
    if (alpha <= 0)
        return;
    WalkTube(axis, side, part.m_radius, 3, [&](const Quad& face, int) {
        out.DrawQuad(Moved({face[1], face[2], face[3], face[0]}, prim.m_pos),
                     {.alpha = alpha, .colour = FaceColour(part, segment), .absolute = true});
    });
}

// Part 0 is a tube; the others trail behind it as ribbons that reach to it. Every part draws its jitter, shown or
// not, so that what a part looks like does not hang on whether the ones before it are shown.
void RenderBoltTube(CEffectPrim& prim, QuadWriter& out)
{
    std::array<std::optional<BandEdge>, kLastSegment + 1> leader;
    for (PRIM_PART& part : prim.m_parts) {
        const ArcPoints points = JitteredArc(part);
        if (!part.IsVisible() || part.m_tick <= 0)
            continue;
        const int index = prim.IndexOf(part);
        for (int i = 1; i <= kLastSegment && i < part.m_extra[kPointCount]; ++i) {
            const BandEdge axis{points[i], points[i + 1]};
            const int side = SideAngle(axis.base, axis.top);
            const BandEdge seam = axis.MovedBy(TubeOffset(side, kSeam, part.m_radius)).MovedBy(prim.m_pos);
            if (index == 0) {
                DrawArcTube(out, prim, part, axis, side, i);
                leader[i] = seam;
            } else if (leader[i]) { // without the tube's segment a ribbon would stretch to the map's origin
                out.DrawQuad({seam.base, seam.top, leader[i]->top, leader[i]->base},
                             {.alpha = part.m_alpha / (kPartCount - index), .colour = {255, 0, 0}, .absolute = true});
            }
        }
    }
}

void StepGate(CEffectPrim& prim)
{
    for (PRIM_PART& part : prim.m_parts)
        part.m_tick += part.m_active > 0;
}

// Its 117 textures are four loops: the lower wall, the upper wall, the front panel and the roof.
void RenderAnimatedGate(CEffectPrim& prim, QuadWriter& out)
{
    for (const PRIM_PART& part : VisibleParts(prim)) {
        const auto draw = [&](const Quad& quad, int firstTexture, int textures) {
            out.DrawQuad(quad, {.alpha = part.m_alpha,
                                .blend = BlendKind::Alpha,
                                .texture = firstTexture + Wrap(part.m_tick, textures)});
        };
        const float size = part.m_scale;
        const C3dVector line = Direction(part.m_angle) * size;
        // Square to the line from the same sine and cosine: the tables' angle 90 further on is not quite the same.
        const C3dVector back{-GetSin(part.m_angle), 0, GetCos(part.m_angle)};
        const C3dVector end = line * 0.5f, depth = back * size;
        const Quad wall = WallOn(end, -end, size);

        draw(Moved({end, -end, depth - end, depth + end}, {0, -2 * size, 0}), 87, 30);
        draw(wall, 0, 30);
        draw(Moved(wall, {0, -size, 0}), 30, 30);
        const C3dVector front = Direction(part.m_angle) * (0.47f * size);
        draw(Moved(WallOn(front, -front, 0.6f * size), -back), 60, 27);
    }
}

const PrimRows kRows{
    {{135}, StepArcFan, RenderBoltTube},
    {{142}, StepGate, RenderAnimatedGate},
};

} // namespace
