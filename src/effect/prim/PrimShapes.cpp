// The geometry that primitives share.
#include "effect/prim/PrimShapes.h"

// Builds the corner points of the flat shapes, walls, bands and tubes that primitives are drawn
// with, from sines and cosines of whole degrees. Squares start in SquareAt, which goes through
// QuadOnCircle; FacingSquare then turns one with Oriented and moves it last, because the turn is
// about the origin. RingEdge makes edges of the kind WalkBand joins, and TubeOffset gives WalkTube
// the points of a tube's skin. BreathingRadius and PulsingSquare write to the part they are given,
// while the others only read theirs.
C3dVector Direction(int degrees)
{
    return {GetCos(degrees), 0, GetSin(degrees)};
}

int GetAngleFromDir(float x, float y)
{
    const float length = MathSqrt(x * x + y * y);
    // Both tests are negated so that a NaN also ends at 180. The second guarantees that degree 180
    // meets the search condition, even when rounding takes the ratio a little below the table's
    // lowest cosine.
    if (!(length > 0) || !(GetCos(180) <= x / length))
        return 180;

    // The first degree whose cosine is not above the direction's.
    int low = 0, high = 180;
    // Halving works because the cosine falls from 0 to 180. For (1, 2) the ratio is 0.447, between
    // the cosines of 63 and 64, so low ends at 64.
    while (low < high) {
        const int middle = (low + high) / 2;
        if (GetCos(middle) <= x / length)
            high = middle;
        else
            low = middle + 1;
    }
    // A negative y mirrors the angle: (1, -2) gives 360 - 64 = 296. The remainder turns 360 into
    // 0.
    return y < 0 ? (360 - low) % 360 : low;
}

C3dVector TurnedY(const C3dVector& point, int degrees)
{
    const float c = GetCos(degrees), s = GetSin(degrees);
    return {point.x * c - point.z * s, point.y, point.z * c + point.x * s};
}

Quad Moved(Quad quad, const C3dVector& offset)
{
    for (C3dVector& corner : quad)
        corner += offset;
    return quad;
}

Quad Mirrored(const Quad& quad)
{
    return {quad[1], quad[0], quad[3], quad[2]};
}

void RotateQuadYX(Quad& quad, int angleY, int angleX)
{
    const float cosX = GetCos(angleX), sinX = GetSin(angleX);
    const float cosY = GetCos(angleY), sinY = GetSin(angleY);
    for (C3dVector& p : quad) {
        // The turn about x comes first, and its z is kept apart because both x and z of the turn
        // about y need it.
        const float z = p.z * cosX - p.y * sinX;
        p = {p.x * cosY - z * sinY, p.y * cosX + p.z * sinX, z * cosY + p.x * sinY};
    }
}

Quad Oriented(const CEffectPrim& prim, Quad quad)
{
    RotateQuadYX(quad, prim.m_parts[0].m_hold, prim.m_parts[1].m_hold);
    return quad;
}

Quad QuadOnCircle(int angle, const std::array<int, 3>& steps, float radius, float y)
{
    Quad quad;
    for (size_t i = 0; i < quad.size(); ++i) {
        angle = Wrap(i == 0 ? angle : angle + steps[i - 1], 360);
        quad[i] = {GetCos(angle) * radius, y, GetSin(angle) * radius};
    }
    return quad;
}

Quad SquareAt(int angle, float radius, float y)
{
    return QuadOnCircle(angle, {90, 90, 90}, radius, y);
}

// The first corner keeps the angle as it is given; each next one is taken back by its step and comes round only
// below 0, so an angle outside a turn reads the table entry of its own.
Quad ShapeOnCircle(int angle, float mark, float radius)
{
    struct Shape {
        float mark;
        std::array<int, 3> steps; // back from each corner to the next
    };
    constexpr Shape kShapes[] = {{0.0f, {90, 90, 90}}, {1.0f, {60, 120, 60}}, {2.0f, {130, 50, 130}}};
    const Shape* listed = FindRow(kShapes, &Shape::mark, mark);
    Quad quad;
    for (size_t i = 0; i < quad.size(); ++i) {
        if (i > 0 && listed) {
            // The steps add up: mark 1 at angle 45 puts the corners at 45, 345, 225 and 165.
            angle -= listed->steps[i - 1];
            if (angle < 0)
                angle += 360;
        }
        quad[i] = {GetCos(angle) * radius, 0, GetSin(angle) * radius};
    }
    return quad;
}

Quad FacingSquare(const CEffectPrim& prim, int angle, float radius, const C3dVector& centre)
{
    return Moved(Oriented(prim, SquareAt(angle, radius)), centre);
}

float BreathingRadius(PRIM_PART& part, float factor)
{
    float& angle = part.m_values[kBreathingAngle];
    if (angle >= 360 || angle < 0)
        angle = 0;
    return part.m_scale * factor + 0.05f * part.m_scale * GetSin(ToInt(angle));
}

Quad PulsingSquare(PRIM_PART& part, int angle)
{
    return PulsingSquare(part, angle, part.m_values[0]);
}

Quad PulsingSquare(PRIM_PART& part, int angle, float y)
{
    // The sine plus 1 runs from 0 to 2, so an m_scale of 10 gives 8 at an m_count of 270 and 10 at
    // 90.
    const float radius = part.m_scale * 0.8f + part.m_scale * 0.1f * (GetSin(part.m_count) + 1);
    const Quad square = SquareAt(angle, radius, y);
    part.Vec(2) = square[0];
    part.Vec(0) = square[1];
    part.Vec(1) = square[2];
    part.Vec(3) = square[3];
    return square;
}

Quad WallOn(const C3dVector& a, const C3dVector& b, float height)
{
    const C3dVector up{0, -height, 0};
    return {a, b, b + up, a + up};
}

BandEdge LeaningEdge(int angle, float radius, float height, int lean)
{
    const float c = GetCos(angle), s = GetSin(angle);
    // The lean splits the height: with radius 10, height 4 and lean 30 the top lies about 13.46
    // out and 2 up.
    const float reach = radius + height * GetCos(lean);
    return {{c * radius, 0, s * radius}, {c * reach, -(height * GetSin(lean)), s * reach}};
}

BandEdge RingEdge(const PRIM_PART& part, int angle, int index)
{
    // An index past either end takes the height of the nearest ring point instead of reading
    // beyond the heights.
    return LeaningEdge(angle, part.m_scale, part.m_values[std::clamp(index, 0, kRingPoints - 1)], part.m_count);
}

C3dVector RingLift(const PRIM_PART& part)
{
    return {0, part.m_radius == kLiftByTwo ? -2.0f : part.m_radius == kLiftByOne ? -1.0f : 0.0f, 0};
}

int SideAngle(const C3dVector& from, const C3dVector& to)
{
    // Seen from the origin, a point at x = -1 gives 0 + 90 = 90. Two points at the same place give
    // 270.
    return (GetAngleFromDir(from.x - to.x, from.z - to.z) + 90) % 360;
}

C3dVector TubeOffset(int side, int around, float radius)
{
    const float across = radius * GetCos(around);
    return {across * GetCos(side), radius * GetSin(around), across * GetSin(side)};
}
