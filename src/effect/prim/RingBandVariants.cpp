// Ring bands that stand apart from the common one: lifted bands whose sweep opens, short flashes, ground bands drawn
// ten times over, and rings on a tilted circle.
#include "effect/prim/PrimMotion.h"
#include "effect/prim/QuadWriter.h"

namespace {

// Each quad in the colour of the preset that m_size names.
template <class EdgeAt> void DrawBand(QuadWriter& out, const PRIM_PART& part, const BandWalk& walk, EdgeAt edgeAt)
{
    WalkBand(walk, edgeAt, [&](const Quad& quad, int strip) { out.DrawRingQuad(quad, strip, part.m_alpha); });
}

// The same for a band that keeps its points in the part: the newest foot and top in Vec 0 and 1, the ones before them
// in Vec 2 and 3. Without `draws` the points are walked all the same.
template <class EdgeAt>
void DrawBandKeepingPoints(QuadWriter& out, PRIM_PART& part, const BandWalk& walk, EdgeAt edgeAt, bool draws = true)
{
    bool walked = false;
    const auto kept = [&](int angle, int index) {
        const BandEdge edge = edgeAt(angle, index);
        part.Vec(0) = edge.base;
        part.Vec(1) = edge.top;
        walked = true;
        return edge;
    };
    WalkBand(walk, kept, [&](const Quad& quad, int strip) {
        if (draws)
            out.DrawRingQuad(quad, strip, part.m_alpha);
    });
    if (walked) {
        part.Vec(2) = part.Vec(0);
        part.Vec(3) = part.Vec(1);
    }
}

// A point of a band whose foot stands on the circle at the height footY and whose top reaches `size` further along the
// lean; the lean is added to the foot's place.
BandEdge BandPoint(int angle, float radius, float size, int lean, float footY)
{
    const float c = GetCos(angle), s = GetSin(angle);
    const C3dVector foot{radius * c, footY, radius * s};
    const float outwards = GetCos(lean) * size;
    return {foot, {foot.x + outwards * c, footY - GetSin(lean) * size, foot.z + outwards * s}};
}

float SizeAt(const PRIM_PART& part, int index)
{
    return part.m_values[std::min(index, kRingPoints - 1)];
}

// 62: m_radius lifts the band's foot; m_hold is its mode. Its sweep opens by 3 degrees a tick, up to 180 in mode 2
// and 120 otherwise.
enum OpeningMode { kQuickFade = 1, kSlowFade = 2, kLasting = 3 };

void StepOpeningBands(CEffectPrim& prim)
{
    constexpr int kLateTick = 1401;
    for (PRIM_PART& part : ActiveParts(prim)) {
        const int mode = part.m_hold;
        const int tick = ++part.m_tick;
        if (tick <= 0)
            continue;
        TurnForward(part.m_angle, 5);
        Raise(part.m_spin, 3, static_cast<int16_t>(mode == kSlowFade ? 180 : 120));
        if (mode == kQuickFade && tick >= 21) {
            Lower(part.m_alpha, 2);
            part.m_scale += 0.1f;
        } else if (mode == kSlowFade) {
            if (tick >= 51)
                Lower(part.m_alpha, 1);
            if (tick >= 13)
                part.m_scale += 0.1f;
        }
        if (tick >= kLateTick)
            Lower(part.m_alpha, static_cast<int16_t>(mode == kLasting ? 0 : 3));
        if (tick < 12) {
            if (mode == kSlowFade)
                ++part.m_alpha;
            else
                Raise(part.m_alpha, 10, 250);
        }
    }
}

void RenderOpeningBands(CEffectPrim& prim, QuadWriter& out)
{
    for (PRIM_PART& part : ActiveParts(prim)) {
        // The step is a 21st of the sweep but the index stops at 20, so a full ring closes with a longer strip.
        const BandWalk walk{
            .start = part.m_angle, .sweep = part.m_spin, .strips = 21, .lastIndex = 20, .includesEnd = false};
        DrawBandKeepingPoints(out, part, walk, [&](int angle, int index) {
            return BandPoint(angle, part.m_scale, SizeAt(part, index), part.m_count, -part.m_radius);
        });
    }
}

// 73: bands of even width m_radius, standing 3 units above the ground, that flash and are gone. m_hold of 0 flashes
// brighter.
void StepFlashingBands(CEffectPrim& prim)
{
    FollowOwner(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        const int tick = ++part.m_tick;
        part.m_count = std::max<int16_t>(part.m_count, 0);
        TurnForward(part.m_angle);
        if (tick <= 8) {
            if (part.m_hold == 0)
                Raise(part.m_alpha, 10, 80);
            else
                Raise(part.m_alpha, 5, 40);
        } else if ((part.m_alpha -= 30) < 0) {
            part.m_alpha = 0;
            part.m_active = 0;
        }
    }
}

// A part has at most 39 strips, so three parts stay below the 256 triangles after which a call would leave out the
// next part: the limit never cuts. A part of no alpha draws nothing but still walks its points.
void RenderFlashingBands(CEffectPrim& prim, QuadWriter& out)
{
    constexpr float kFootY = -3;
    for (PRIM_PART& part : ActiveParts(prim)) {
        DrawBandKeepingPoints(
            out, part, BandWalk::Of(part),
            [&](int angle, int) { return BandPoint(angle, part.m_scale, part.m_radius, part.m_count, kFootY); },
            part.m_alpha > 0);
    }
}

// 74: ground bands that fade in to 100.
void StepGroundBands(CEffectPrim& prim)
{
    FollowOwner(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        if (++part.m_tick <= 10 && part.m_alpha < 100)
            ++part.m_alpha;
    }
}

// Ten passes over ten strips. The index runs on through the passes, so all but the first take their heights from
// the far end of m_values, and a full ring of three parts or more meets the writer's limit.
void RenderGroundBands(CEffectPrim& prim, QuadWriter& out)
{
    for (PRIM_PART& part : ActiveParts(prim)) {
        const BandWalk walk{
            .start = part.m_angle, .sweep = part.m_spin, .strips = 10, .lastIndex = 20, .closes = false, .passes = 10};
        DrawBandKeepingPoints(out, part, walk, [&](int angle, int index) {
            return BandPoint(angle, part.m_scale, SizeAt(part, index), part.m_count, 0);
        });
    }
}

// 77 and 91: a ring of radius m_scale on a circle tilted by m_count about the z axis, centred m_values[0] high, with a
// band of half width m_radius across it. m_values[1] turns it every tick; like the tilt, it comes round only at 360.
void TurnTiltedRing(PRIM_PART& part)
{
    part.m_angle = static_cast<int16_t>(ToInt(part.m_angle + part.m_values[1]));
    TurnForward(part.m_angle);
}

void StepTiltedRings(CEffectPrim& prim)
{
    FollowOwner(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        ++part.m_tick;
        TurnTiltedRing(part);
    }
}

void StepWobblingRings(CEffectPrim& prim)
{
    FollowOwner(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        const int tick = ++part.m_tick;
        if (tick <= 0)
            continue;
        if (tick <= 25)
            part.m_alpha += 2;
        if (tick >= 71)
            part.m_alpha -= 2;
        part.m_alpha = std::max<int16_t>(part.m_alpha, 0);
        part.m_scale *= 1.01f;
        TurnForward(part.m_count, static_cast<int16_t>(RandBelow(2) == 0 ? 2 : 1));
        TurnTiltedRing(part);
    }
}

void RenderTiltedRings(CEffectPrim& prim, QuadWriter& out)
{
    for (const PRIM_PART& part : ActiveParts(prim)) {
        const float c = GetCos(part.m_count), s = GetSin(part.m_count);
        const C3dVector across{-part.m_radius * s, part.m_radius * c, 0};
        DrawBand(out, part, BandWalk::Of(part), [&](int angle, int) {
            const float reach = part.m_scale * GetCos(angle);
            const C3dVector point{reach * c, part.m_values[0] + reach * s, part.m_scale * GetSin(angle)};
            return BandEdge{point + across, point - across};
        });
    }
}

const PrimRows kRows{
    {{62}, StepOpeningBands, RenderOpeningBands}, {{73}, StepFlashingBands, RenderFlashingBands},
    {{74}, StepGroundBands, RenderGroundBands},   {{77}, StepTiltedRings, RenderTiltedRings},
    {{91}, StepWobblingRings, RenderTiltedRings},
};

} // namespace
