// The degree tables, rotations and ray tests.
#include "graphics/Math3d.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

// Builds rotation, view and inverse matrices for row vectors, and tests rays against triangles and
// boxes. Whole-degree look-ups read a constant table filled at compile time, while the matrix
// methods take radians and compute sines afresh. An axis rotation passes through a quaternion; the
// appended turns and scales build a one-step matrix and multiply it on the right. Nothing here
// keeps state between calls.
constexpr int kFullTurn = 360;
// An absolute tolerance, shared by the identity check, the parallel tests and the triangle's edge
// margin, so changing it shifts all of them.
constexpr float kEpsilon = 0.00001f;

struct DegreeEntry {
    float radian, sine, cosine;
};

consteval std::array<DegreeEntry, kFullTurn + 1> InitTrigTables()
{
    std::array<DegreeEntry, kFullTurn + 1> table{};
    for (int degrees = 0; degrees <= kFullTurn; ++degrees) {
        const float radian = static_cast<float>(degrees) * kPi / 180.0f;
        table[degrees] = {radian, __builtin_sinf(radian), __builtin_cosf(radian)};
    }
    return table;
}

constexpr auto kDegrees = InitTrigTables();

// The remainder keeps the sign of `degrees`, so callers can still restore the sign from their own
// argument: -450 becomes -90, reads entry 90, and GetSin negates it to -1. Reducing before
// std::abs also keeps the lowest int in range.
const DegreeEntry& EntryOfMagnitude(int degrees)
{
    if (degrees < -kFullTurn || degrees > kFullTurn)
        degrees %= kFullTurn;
    return kDegrees[std::abs(degrees)];
}

bool IsNear(const C3dVector& a, const C3dVector& b)
{
    return std::abs(a.x - b.x) <= kEpsilon && std::abs(a.y - b.y) <= kEpsilon && std::abs(a.z - b.z) <= kEpsilon;
}

// Rotating by the result gives a vector's dot products with x, y and z, which is what both a view
// and an inverse need.
C3dMatrix FromColumns(const C3dVector& x, const C3dVector& y, const C3dVector& z)
{
    return {{x.x, y.x, z.x}, {x.y, y.y, z.y}, {x.z, y.z, z.z}, {}};
}

float Dot(const C3dQuaternion& a, const C3dQuaternion& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

} // namespace

float GetSin(int degrees)
{
    const float sine = EntryOfMagnitude(degrees).sine;
    return degrees < 0 ? -sine : sine;
}

float GetCos(int degrees)
{
    return EntryOfMagnitude(degrees).cosine;
}

// Beyond a full turn the angle wraps: 450 gives the radians of 90.
float GetRadian(int degrees)
{
    const float radian = EntryOfMagnitude(degrees).radian;
    return degrees < 0 ? -radian : radian;
}

void C2dVector::Normalize()
{
    if (const float length = Length(); length > 0)
        *this = {x / length, y / length};
}

C3dVector C3dVector::Normalized() const
{
    const float length = Length();
    return length > 0 ? *this / length : *this;
}

// A zero axis leaves only w, which MakeRotation turns into the identity.
C3dQuaternion C3dQuaternion::FromAxis(const C3dVector& axis, float radians)
{
    const C3dVector part = axis.Normalized() * MathSin(radians / 2);
    return {part.x, part.y, part.z, MathCos(radians / 2)};
}

C3dQuaternion C3dQuaternion::Normalized() const
{
    const float length = MathSqrt(Dot(*this, *this));
    return length > 0 ? C3dQuaternion{x / length, y / length, z / length, w / length} : C3dQuaternion{};
}

C3dQuaternion Slerp(const C3dQuaternion& from, const C3dQuaternion& to, float share)
{
    constexpr float kNearlyParallel = 0.9995f; // beyond it the sine below is too small to divide by
    const float cosine = Dot(from, to);
    float fromWeight = 1 - share;
    float toWeight = share;
    // Expects unit quaternions. At a cosine of 0.5 and a share of 0.5, the angle is 60 degrees and
    // both weights are sin 30 / sin 60, about 0.577.
    if (std::abs(cosine) < kNearlyParallel) {
        const float angle = std::acos(std::abs(cosine));
        fromWeight = MathSin(fromWeight * angle) / MathSin(angle);
        toWeight = MathSin(toWeight * angle) / MathSin(angle);
    }
    // A quaternion and its negative are the same rotation, so flipping one side picks the shorter
    // arc. The angle above already used the cosine's magnitude to match.
    if (cosine < 0)
        toWeight = -toWeight;
    return C3dQuaternion{from.x * fromWeight + to.x * toWeight, from.y * fromWeight + to.y * toWeight,
                         from.z * fromWeight + to.z * toWeight, from.w * fromWeight + to.w * toWeight}
        .Normalized();
}

C3dMatrix& C3dMatrix::MakeXRotation(float radians)
{
    const float s = MathSin(radians), c = MathCos(radians);
    return *this = {{1, 0, 0}, {0, c, s}, {0, -s, c}, {}};
}

C3dMatrix& C3dMatrix::MakeYRotation(float radians)
{
    const float s = MathSin(radians), c = MathCos(radians);
    return *this = {{c, 0, -s}, {0, 1, 0}, {s, 0, c}, {}};
}

C3dMatrix& C3dMatrix::MakeZRotation(float radians)
{
    const float s = MathSin(radians), c = MathCos(radians);
    return *this = {{c, s, 0}, {-s, c, 0}, {0, 0, 1}, {}};
}

C3dMatrix& C3dMatrix::MakeAxisRotation(const C3dVector& axis, float radians)
{
    return MakeRotation(C3dQuaternion::FromAxis(axis, radians));
}

// The formula holds only for unit length, hence the normalising. For a quarter turn about z, z and
// w are both about 0.707, and the x row becomes (0, 1, 0), as in MakeZRotation.
C3dMatrix& C3dMatrix::MakeRotation(const C3dQuaternion& rotation)
{
    const auto [x, y, z, w] = rotation.Normalized();
    return *this = {{1 - 2 * (y * y + z * z), 2 * (x * y + z * w), 2 * (x * z - y * w)},
                    {2 * (x * y - z * w), 1 - 2 * (x * x + z * z), 2 * (y * z + x * w)},
                    {2 * (x * z + y * w), 2 * (y * z - x * w), 1 - 2 * (x * x + y * y)},
                    {}};
}

C3dMatrix& C3dMatrix::MakeLookAt(const C3dVector& eye, const C3dVector& target, const C3dVector& up)
{
    const C3dVector forward = (target - eye).Normalized();
    C3dVector right = Cross(up, forward).Normalized();
    if (right == C3dVector{}) // looking straight along `up`
        right = {1, 0, 0};
    C3dMatrix view = FromColumns(right, Cross(forward, right), forward);
    // Moves the eye to the origin after the turn. An eye at (0, 0, -10) looking along +z gives a
    // translation of z = 10, so the world origin has depth 10.
    view.translation = -view.Rotate(eye);
    return *this = view;
}

// `matrix` may be this very object, so the result is built apart and assigned last. Scaling by 2
// and then moving by 10 along x inverts to scaling by 0.5 and moving by -5.
C3dMatrix& C3dMatrix::MakeInverse(const C3dMatrix& matrix)
{
    const C3dVector first = Cross(matrix.yAxis, matrix.zAxis);
    const float determinant = Dot(matrix.xAxis, first);
    // Rejects zero, subnormal, infinite and NaN determinants, but not merely small ones: a scale
    // of 0.001 on each axis gives about 1e-9 and still inverts.
    if (!std::isnormal(determinant))
        return MakeIdentity();
    C3dMatrix inverse = FromColumns(first / determinant, Cross(matrix.zAxis, matrix.xAxis) / determinant,
                                    Cross(matrix.xAxis, matrix.yAxis) / determinant);
    inverse.translation = -inverse.Rotate(matrix.translation);
    return *this = inverse;
}

// Either argument may be this matrix, as in the Append methods, because the product is complete
// before it is assigned.
C3dMatrix& C3dMatrix::MultMatrix(const C3dMatrix& first, const C3dMatrix& second)
{
    return *this = first * second;
}

C3dMatrix& C3dMatrix::AppendTranslate(const C3dVector& offset)
{
    translation += offset;
    return *this;
}

// Scales the translation too: a move by 10 followed by a scale of 2 moves by 20.
C3dMatrix& C3dMatrix::AppendScale(float x, float y, float z)
{
    return MultMatrix(*this, C3dMatrix().MakeScale(x, y, z));
}

C3dMatrix& C3dMatrix::AppendXRotation(float radians)
{
    return MultMatrix(*this, C3dMatrix().MakeXRotation(radians));
}

C3dMatrix& C3dMatrix::AppendYRotation(float radians)
{
    return MultMatrix(*this, C3dMatrix().MakeYRotation(radians));
}

C3dMatrix& C3dMatrix::AppendZRotation(float radians)
{
    return MultMatrix(*this, C3dMatrix().MakeZRotation(radians));
}

bool C3dMatrix::IsIdentity() const
{
    constexpr C3dMatrix kIdentity;
    return IsNear(xAxis, kIdentity.xAxis) && IsNear(yAxis, kIdentity.yAxis) && IsNear(zAxis, kIdentity.zAxis) &&
           IsNear(translation, kIdentity.translation);
}

// Solves origin + t * direction = a + u * ab + v * ac. The result t counts lengths of `direction`:
// with (0, 0, 2) and a triangle 10 ahead it is 5, which C3dRay::At turns back into the point hit.
float IntersectRayTriangle(const C3dRay& ray, const C3dVector& a, const C3dVector& b, const C3dVector& c)
{
    const C3dVector ab = b - a, ac = c - a;
    const C3dVector across = Cross(ray.direction, ac);
    const float determinant = Dot(ab, across);
    // The determinant's sign depends on which face the ray meets; taking its magnitude accepts
    // both.
    if (std::abs(determinant) < kEpsilon)
        return 0;

    // The margin keeps a ray from slipping through the edge that two triangles share.
    const C3dVector fromA = ray.origin - a;
    const C3dVector along = Cross(fromA, ab);
    const float u = Dot(fromA, across) / determinant;
    const float v = Dot(ray.direction, along) / determinant;
    if (u < -kEpsilon || v < -kEpsilon || u + v > 1 + kEpsilon)
        return 0;
    return std::max(0.0f, Dot(ac, along) / determinant);
}

// Narrows the stretch of ray that lies between each pair of opposite faces; the box is hit if some
// of it remains. The axes must be unit vectors, since their dot products are compared with the
// half sizes.
bool RayIntersectsOrientedBox(const C3dRay& ray, const C3dOrientedBox& box)
{
    constexpr float kFarthest = 999999;
    const float halfSizes[] = {box.halfSize.x, box.halfSize.y, box.halfSize.z};
    float enter = -kFarthest, leave = kFarthest;
    for (int i = 0; i < 3; ++i) {
        const float toCentre = Dot(box.axes[i], box.centre - ray.origin);
        const float speed = Dot(box.axes[i], ray.direction);
        // A ray parallel to these faces never crosses them, so it either misses outright or leaves
        // the stretch unchanged.
        if (std::abs(speed) < kEpsilon) {
            if (std::abs(toCentre) > halfSizes[i])
                return false;
            continue;
        }
        const float first = (toCentre - halfSizes[i]) / speed, second = (toCentre + halfSizes[i]) / speed;
        // A negative speed swaps the two crossings, so they are sorted here. With the centre 5
        // ahead, a half size of 1 and a speed of 1, they are 4 and 6.
        enter = std::max(enter, std::min(first, second));
        leave = std::min(leave, std::max(first, second));
    }
    // An origin inside the box counts as a hit, with `enter` negative; a box wholly behind has a
    // negative `leave`.
    return enter <= leave && leave >= 0;
}
