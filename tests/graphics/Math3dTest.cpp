// The degree tables, the conventions of the matrices, key frames and ray tests.
#include "graphics/Math3d.h"
#include "graphics/KeyLists.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

testing::AssertionResult Near(const C3dVector& actual, const C3dVector& expected)
{
    // A NaN in either vector makes this comparison false, so it is reported as a mismatch.
    if ((actual - expected).Length() < 0.001f)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "is " << actual.x << ", " << actual.y << ", " << actual.z;
}

} // namespace

TEST(Math3d, DegreeTablesTakeAnyWholeAngle)
{
    for (int degrees : {0, 30, -30, 359, 360, -360, 361, -725, INT_MAX, INT_MIN}) {
        // Reduced while still an int: INT_MAX leaves 127, but as a float it would already have
        // lost its last digits.
        const float radians = ToRadians(static_cast<float>(degrees % 360));
        EXPECT_NEAR(GetSin(degrees), std::sin(radians), 1e-5) << degrees;
        EXPECT_NEAR(GetCos(degrees), std::cos(radians), 1e-5) << degrees;
    }
    // A whole turn stays 2 pi instead of wrapping to 0, while -450 below drops one turn and leaves
    // -90 degrees.
    EXPECT_FLOAT_EQ(GetRadian(360), 2 * kPi);

    // Filled with pi cut short at 3.141592, so that neither half a turn nor a whole one gives a sine of 0.
    EXPECT_FLOAT_EQ(GetSin(180), std::sin(3.141592f));
    EXPECT_FLOAT_EQ(GetSin(-360), -std::sin(2 * 3.141592f));
    EXPECT_NE(GetSin(360), GetSin(0));
    EXPECT_FLOAT_EQ(GetRadian(-450), -kPi / 2);
}

TEST(Math3d, StepsApplyInTheOrderAppendedAndCanBeUndone)
{
    const C3dMatrix matrix =
        C3dMatrix().MakeXRotation(kPi / 2).AppendYRotation(kPi / 2).AppendScale(2, 3, 4).AppendTranslate({0, 5, 0});
    // The point turns from y onto the z axis, then to x = 1; scaling makes that 2 and the
    // translation, applied last and so unscaled, adds y = 5.
    EXPECT_TRUE(Near(C3dVector{0, 1, 0} * matrix, {2, 5, 0}));
    EXPECT_TRUE((matrix * C3dMatrix().MakeInverse(matrix)).IsIdentity());
    EXPECT_FALSE(matrix.IsIdentity());
    // Flattened in y, this matrix has no inverse, and the identity is the agreed answer.
    EXPECT_TRUE(C3dMatrix().MakeInverse(C3dMatrix().MakeScale(1, 0, 1)).IsIdentity());
}

TEST(Math3d, AxisRotationsAgreeWithTheNamedOnes)
{
    const C3dVector point{1, 2, 3};
    // The axes have length 2 to show that only their direction counts.
    EXPECT_TRUE(Near(point * C3dMatrix().MakeAxisRotation({2, 0, 0}, 1), point * C3dMatrix().MakeXRotation(1)));
    EXPECT_TRUE(Near(point * C3dMatrix().MakeAxisRotation({0, 2, 0}, 1), point * C3dMatrix().MakeYRotation(1)));
    EXPECT_TRUE(Near(point * C3dMatrix().MakeAxisRotation({0, 0, 2}, 1), point * C3dMatrix().MakeZRotation(1)));
    // A zero axis has no direction and gives no turn.
    EXPECT_TRUE(C3dMatrix().MakeAxisRotation({}, 1).IsIdentity());
}

TEST(Math3d, KeysInterpolateTheShortWayAndHoldAtTheirEnds)
{
    const PosKeyList positions{{{100, {0, 0, 0}}, {200, {10, 0, 0}}}};
    // Time 0 lies before the first key and 900 after the last; 125 is a quarter of the way from 0
    // to 10.
    for (auto [time, x] : {std::pair{0, 0.0f}, {125, 2.5f}, {900, 10.0f}})
        EXPECT_FLOAT_EQ(positions.GetMatrix(time).translation.x, x);

    const RotKeyList turns{{{0, {}}, {100, C3dQuaternion::FromAxis({0, 1, 0}, ToRadians(280))}}};
    // 280 degrees is -80 the short way, a quarter of which is -20, so turning by 20 cancels it.
    EXPECT_TRUE((turns.GetMatrix(25) * C3dMatrix().MakeYRotation(ToRadians(20))).IsIdentity());
    EXPECT_TRUE(ScaleKeyList().GetMatrix(5).IsIdentity());
}

TEST(Math3d, RaysHitOnlyWhatLiesAhead)
{
    struct Case {
        C3dRay ray;
        // 0 stands for a miss.
        float toTriangle;
        bool hitsBox;
    };
    // Spans 0 to 4 in x and z and -1 to 1 in y. The triangle covers half of its middle plane,
    // where x + z is at most 4, so the ray at (3, 3) meets the box alone.
    const C3dOrientedBox box{.halfSize = {2, 1, 2}, .centre = {2, 0, 2}};
    for (const Case& c : {Case{{{1, -5, 1}, {0, 1, 0}}, 5, true},
                          {{{1, 5, 1}, {0, -1, 0}}, 5, true},
                          {{{1, -5, 1}, {0, -1, 0}}, 0, false},
                          {{{3, -5, 3}, {0, 1, 0}}, 0, true},
                          {{{-9, 0, 1}, {1, 0, 0}}, 0, true},
                          {{{-9, 2, 1}, {1, 0, 0}}, 0, false}}) {
        EXPECT_FLOAT_EQ(IntersectRayTriangle(c.ray, {0, 0, 0}, {4, 0, 0}, {0, 0, 4}), c.toTriangle);
        EXPECT_EQ(RayIntersectsOrientedBox(c.ray, box), c.hitsBox);
    }
}
