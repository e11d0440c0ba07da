// The geometry that primitives share: directions, squares, walls, bands and tubes. World y grows downwards, and every
// angle may lie outside 0..360.
#pragma once

#include "base/Numeric.h"
#include "effect/prim/CEffectPrim.h"

// for (PRIM_PART& part : ActiveParts(prim)). A part is tested when its turn comes.
template <bool (PRIM_PART::*Test)() const> class PartsWhere {
public:
    explicit PartsWhere(CEffectPrim& prim) : m_part(prim.m_parts.data()), m_end(m_part + kPartCount) { Skip(); }

    PartsWhere begin() const { return *this; }
    std::nullptr_t end() const { return nullptr; }
    bool operator!=(std::nullptr_t) const { return m_part != m_end; }
    PRIM_PART& operator*() const { return *m_part; }
    void operator++()
    {
        ++m_part;
        Skip();
    }

private:
    void Skip()
    {
        while (m_part != m_end && !(m_part->*Test)())
            ++m_part;
    }

    PRIM_PART* m_part;
    PRIM_PART* m_end;
};
using ActiveParts = PartsWhere<&PRIM_PART::IsActive>;
using VisibleParts = PartsWhere<&PRIM_PART::IsVisible>;
using SwitchedOnParts = PartsWhere<&PRIM_PART::IsSwitchedOn>;

// Directions.

// (cos, 0, sin)
C3dVector Direction(int degrees);
// The whole degree, 0..359, of a direction. It rounds away from the x axis, so (0, 1) is 91; no direction at all is
// 180.
int GetAngleFromDir(float x, float y);
// About the vertical, from x towards z.
C3dVector TurnedY(const C3dVector& point, int degrees);

// Quads.

constexpr int kFixedSquareAngle = 45; // of the first corner of a square whose sides run along the axes
constexpr int kBreathingAngle = 8;    // the entry of m_values by which a square pulses

Quad Moved(Quad quad, const C3dVector& offset);
// Shows the texture reversed.
Quad Mirrored(const Quad& quad);
// About x, then about y.
void RotateQuadYX(Quad& quad, int angleY, int angleX);
// Turned by the angles that StoreCameraAngles keeps.
Quad Oriented(const CEffectPrim& prim, Quad quad);
// Flat, with its corners on a circle: the first at `angle`, and each next one a step further.
Quad QuadOnCircle(int angle, const std::array<int, 3>& steps, float radius, float y = 0);
Quad SquareAt(int angle, float radius, float y = 0);
// The flat shape that a mark names: exactly 0 a square, 1 and 2 oblongs of different proportion. Any other mark puts
// all four corners on the first, at `angle`.
Quad ShapeOnCircle(int angle, float mark, float radius);
// A square that faces the camera.
Quad FacingSquare(const CEffectPrim& prim, int angle, float radius, const C3dVector& centre = {});
// m_scale times the factor, give or take a twentieth of m_scale. Resets a breathing angle that has left 0..359.
float BreathingRadius(PRIM_PART& part, float factor = 1);
// The flat square that swings between 0.8 and 1 times m_scale with m_count, at the height m_values[0] or the one given.
// Its corners are also left in Vec 2, 0, 1 and 3.
Quad PulsingSquare(PRIM_PART& part, int angle);
Quad PulsingSquare(PRIM_PART& part, int angle, float y);
// Stands on the line from a to b.
Quad WallOn(const C3dVector& a, const C3dVector& b, float height);

// Bands: rows of quads between successive edges.

struct BandEdge {
    C3dVector base, top;

    BandEdge MovedBy(const C3dVector& offset) const { return {base + offset, top + offset}; }
};

struct BandWalk {
    int start = 0;
    int sweep = 360;
    int strips = 20;         // the step is the sweep divided by this, rounded down
    int lastIndex = strips;  // the index stops here, and a full circle closes here
    bool includesEnd = true; // a point exactly at the end of the sweep counts
    bool closes = true;      // a full circle ends where it started, whatever the step
    int passes = 1;          // over the same sweep; the index runs on from one to the next

    static BandWalk Of(const PRIM_PART& part, int strips = 20) { return {part.m_angle, part.m_spin, strips}; }
};

// Stands on a circle and leans outwards; a lean of 90 is upright.
BandEdge LeaningEdge(int angle, float radius, float height, int lean);
// The same from m_scale, m_values and m_count.
BandEdge RingEdge(const PRIM_PART& part, int angle, int index);
// What the markers kLiftByOne and kLiftByTwo move a ring by.
C3dVector RingLift(const PRIM_PART& part);

// Calls edgeAt(angle, index) for each point, and draw(quad, strip) from the second on, with the corners previous base,
// base, top, previous top. A later pass starts with a quad from the last point of the one before. A sweep too small for
// a step of one degree gives nothing.
template <class EdgeAt, class Draw> void WalkBand(const BandWalk& walk, EdgeAt edgeAt, Draw draw)
{
    const int step = Divide(walk.sweep, walk.strips);
    if (step <= 0)
        return;
    const int last = walk.includesEnd ? walk.sweep : walk.sweep - 1;
    BandEdge previous;
    int index = 0;
    for (int pass = 0; pass < walk.passes; ++pass) {
        for (int turned = 0; turned <= last; turned += step, index = std::min(index + 1, walk.lastIndex)) {
            const bool closes = walk.closes && walk.sweep == 360 && index == walk.lastIndex;
            const BandEdge edge = edgeAt(closes ? walk.start : Wrap(walk.start + turned, 360), index);
            if (index > 0)
                draw(Quad{previous.base, edge.base, edge.top, previous.top}, index - 1);
            previous = edge;
        }
    }
}

// Calls segment(from, to) in degrees round a circle, a spread at a time, and at most so often as can be drawn. A spread
// of 0 or less gives nothing.
template <class Segment> void WalkSegments(float spread, Segment segment)
{
    constexpr int kMostSegments = 256;
    float from = 0;
    for (int i = 0; spread > 0 && from < 360 && i < kMostSegments; ++i, from += spread)
        segment(from, from + spread);
}

// The horizontal direction across the line between two points.
int SideAngle(const C3dVector& from, const C3dVector& to);
// From the axis of a tube to its skin, `around` degrees from the side.
C3dVector TubeOffset(int side, int around, float radius);

// Calls draw(quad, face) for each face of a tube, with the corners previous start, start, end, previous end. The way
// round runs from 0 to 360 itself, whose sine in the tables is not quite that of 0. `lift` is added to the height of
// each point's offset from the axis.
template <class Draw> void WalkTube(const BandEdge& axis, int side, float radius, int faces, Draw draw, float lift = 0)
{
    const int step = Divide(360, faces);
    if (step <= 0)
        return;
    const auto edgeAt = [&](int around) {
        C3dVector offset = TubeOffset(side, around, radius);
        offset.y += lift;
        return axis.MovedBy(offset);
    };
    BandEdge previous = edgeAt(0);
    for (int face = 0; face < faces; ++face) {
        const BandEdge edge = edgeAt(face + 1 == faces ? 360 : (face + 1) * step);
        draw(Quad{previous.base, edge.base, edge.top, previous.top}, face);
        previous = edge;
    }
}
