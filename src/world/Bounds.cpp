// Growing boxes, and the separating-axis test.
#include "world/Bounds.h"

#include <algorithm>

C3dVector AxisBox::Corner(int index) const
{
    return {(index & 1 ? maximum : minimum).x, (index & 2 ? maximum : minimum).y, (index & 4 ? maximum : minimum).z};
}

void AxisBox::Grow(const C3dVector& point)
{
    minimum = {std::min(minimum.x, point.x), std::min(minimum.y, point.y), std::min(minimum.z, point.z)};
    maximum = {std::max(maximum.x, point.x), std::max(maximum.y, point.y), std::max(maximum.z, point.z)};
}

void AxisBox::GrowHeights(float least, float most)
{
    minimum.y = std::min(minimum.y, least);
    maximum.y = std::max(maximum.y, most);
}

bool IntersectBoxBox(const AxisBox& upright, const C3dOrientedBox& turned)
{
    constexpr float kTolerance = 0.000001f;
    // No axes are given, so this box keeps the type's defaults, and the test holds only if those
    // are the world's x, y and z.
    const C3dOrientedBox first{.halfSize = upright.HalfSize(), .centre = upright.Centre()};
    // Two boxes are apart when the distance between their centres on some axis exceeds both radii:
    // 10 against 4 + 5 leaves a gap.
    const auto separates = [&](const C3dVector& axis) {
        const float reach = ProjectedRadius(first, axis) + ProjectedRadius(turned, axis);
        return std::abs(Dot(turned.centre - first.centre, axis)) - reach > kTolerance;
    };

    if (std::ranges::any_of(first.axes, separates) || std::ranges::any_of(turned.axes, separates))
        return false;
    for (const C3dVector& a : first.axes) {
        for (const C3dVector& b : turned.axes) {
            // Parallel edges give a zero axis, on which distance and reach are both 0, so it
            // separates nothing.
            if (separates(Cross(a, b)))
                return false;
        }
    }
    return true;
}
