// Vectors, matrices, quaternions and the whole-degree tables. World y grows downwards; points are row vectors.
#pragma once

#include <cmath>

// Deliberately short of the true value: every angle in the game's data was tuned against this one.
constexpr float kPi = 3.141592f;

constexpr float ToRadians(float degrees)
{
    return degrees / 180.0f * kPi;
}

// Table look-ups for any whole degree. 360 has an entry of its own, so GetSin(360) is not exactly GetSin(0).
float GetSin(int degrees);
float GetCos(int degrees);
float GetRadian(int degrees);

inline float MathSin(float radians)
{
    return std::sin(radians);
}

inline float MathCos(float radians)
{
    return std::cos(radians);
}

inline float MathSqrt(float value)
{
    return std::sqrt(value);
}

struct C2dVector {
    float x = 0, y = 0;

    float Length() const { return MathSqrt(x * x + y * y); }
    void Normalize(); // the zero vector stays zero

    constexpr C2dVector operator+(C2dVector other) const { return {x + other.x, y + other.y}; }
    constexpr C2dVector operator-(C2dVector other) const { return {x - other.x, y - other.y}; }
    constexpr C2dVector operator*(float factor) const { return {x * factor, y * factor}; }
    bool operator==(const C2dVector&) const = default;
};

struct C3dMatrix;

struct C3dVector {
    float x = 0, y = 0, z = 0;

    float Length() const { return MathSqrt(x * x + y * y + z * z); }
    void Normalize() { *this = Normalized(); }
    C3dVector Normalized() const; // the zero vector stays zero
    void MatrixMult(const C3dVector& point, const C3dMatrix& matrix);

    constexpr C3dVector operator+(const C3dVector& other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr C3dVector operator-(const C3dVector& other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr C3dVector operator-() const { return {-x, -y, -z}; }
    constexpr C3dVector operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr C3dVector operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr C3dVector& operator+=(const C3dVector& other) { return *this = *this + other; }
    constexpr C3dVector& operator-=(const C3dVector& other) { return *this = *this - other; }
    constexpr C3dVector& operator*=(float factor) { return *this = *this * factor; }
    bool operator==(const C3dVector&) const = default;
};

constexpr float Dot(const C3dVector& a, const C3dVector& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr C3dVector Cross(const C3dVector& a, const C3dVector& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

constexpr C3dVector Lerp(const C3dVector& from, const C3dVector& to, float share)
{
    return from + (to - from) * share;
}

struct C3dQuaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static C3dQuaternion FromAxis(const C3dVector& axis, float radians);
    C3dQuaternion Normalized() const; // the zero quaternion becomes no rotation
    bool operator==(const C3dQuaternion&) const = default;
};

// Turns the short way round.
C3dQuaternion Slerp(const C3dQuaternion& from, const C3dQuaternion& to, float share);

// Three axis rows and a translation row; the identity until set. `a * b` is "a, then b".
struct C3dMatrix {
    C3dVector xAxis{1, 0, 0};
    C3dVector yAxis{0, 1, 0};
    C3dVector zAxis{0, 0, 1};
    C3dVector translation;

    // Each Make overwrites the whole matrix and each Append adds a later step. They return the matrix, so that
    // `C3dMatrix().MakeXRotation(a).AppendYRotation(b)` can initialise a value (never a reference). Angles in radians.
    C3dMatrix& MakeIdentity() { return *this = {}; }
    C3dMatrix& MakeTranslate(float x, float y, float z) { return *this = {.translation = {x, y, z}}; }
    C3dMatrix& MakeTranslate(const C3dVector& offset) { return *this = {.translation = offset}; }
    C3dMatrix& MakeScale(float x, float y, float z) { return *this = {{x, 0, 0}, {0, y, 0}, {0, 0, z}, {}}; }
    C3dMatrix& MakeXRotation(float radians);
    C3dMatrix& MakeYRotation(float radians);
    C3dMatrix& MakeZRotation(float radians);
    C3dMatrix& MakeAxisRotation(const C3dVector& axis, float radians);
    C3dMatrix& MakeRotation(const C3dQuaternion& rotation);
    C3dMatrix& MakeLookAt(const C3dVector& eye, const C3dVector& target, const C3dVector& up);
    C3dMatrix& MakeInverse(const C3dMatrix& matrix); // the identity when there is no inverse
    C3dMatrix& MultMatrix(const C3dMatrix& first, const C3dMatrix& second);

    C3dMatrix& AppendTranslate(const C3dVector& offset);
    C3dMatrix& AppendScale(float x, float y, float z);
    C3dMatrix& AppendXRotation(float radians);
    C3dMatrix& AppendYRotation(float radians);
    C3dMatrix& AppendZRotation(float radians);

    bool IsIdentity() const;

    // A direction through the axis rows alone.
    constexpr C3dVector Rotate(const C3dVector& v) const
    {
        return {v.x * xAxis.x + v.y * yAxis.x + v.z * zAxis.x, v.x * xAxis.y + v.y * yAxis.y + v.z * zAxis.y,
                v.x * xAxis.z + v.y * yAxis.z + v.z * zAxis.z};
    }

    // For a view matrix: how far in front of the eye a point lies.
    constexpr float DepthOf(const C3dVector& p) const
    {
        return p.x * xAxis.z + p.y * yAxis.z + p.z * zAxis.z + translation.z;
    }

    bool operator==(const C3dMatrix&) const = default;
};

constexpr C3dVector operator*(const C3dVector& point, const C3dMatrix& matrix)
{
    return matrix.Rotate(point) + matrix.translation;
}

constexpr C3dMatrix operator*(const C3dMatrix& first, const C3dMatrix& second)
{
    return {second.Rotate(first.xAxis), second.Rotate(first.yAxis), second.Rotate(first.zAxis),
            first.translation * second};
}

inline void C3dVector::MatrixMult(const C3dVector& point, const C3dMatrix& matrix)
{
    *this = point * matrix;
}

struct C3dRay {
    C3dVector origin;
    C3dVector direction;

    constexpr C3dVector At(float distance) const { return origin + direction * distance; }
};

struct C3dPlane {
    C3dVector normal;
    float distance = 0;

    // Positive on the inner side; scaled by the normal's length.
    constexpr float SideOf(const C3dVector& point) const { return Dot(normal, point) + distance; }
};

struct C3dOrientedBox {
    C3dVector halfSize;
    C3dVector centre;
    C3dVector axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
};

// The distance along the ray to either face of the triangle; 0 when it is missed, parallel or behind the origin.
float IntersectRayTriangle(const C3dRay& ray, const C3dVector& a, const C3dVector& b, const C3dVector& c);

bool RayIntersectsOrientedBox(const C3dRay& ray, const C3dOrientedBox& box);
