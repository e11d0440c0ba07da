// Upright boxes, and the tests between boxes that sort and cull the scene.
#pragma once

#include "graphics/Math3d.h"

#include <cmath>

struct AxisBox {
    C3dVector minimum;
    C3dVector maximum;

    // Inside out, so that it becomes the first point that it is grown by.
    static constexpr AxisBox Empty() { return {{1e30f, 1e30f, 1e30f}, {-1e30f, -1e30f, -1e30f}}; }

    C3dVector Centre() const { return (minimum + maximum) / 2; }
    C3dVector HalfSize() const { return (maximum - minimum) / 2; }
    // Bits 0, 1 and 2 of the index choose the maximum in x, y and z.
    C3dVector Corner(int index) const;
    void Grow(const C3dVector& point);
    void GrowHeights(float least, float most);
};

// Half the length of the box's shadow on an axis, in units of that axis. Inline: culling asks it six times a box.
inline float ProjectedRadius(const C3dOrientedBox& box, const C3dVector& axis)
{
    return std::abs(Dot(axis, box.axes[0])) * box.halfSize.x + std::abs(Dot(axis, box.axes[1])) * box.halfSize.y +
           std::abs(Dot(axis, box.axes[2])) * box.halfSize.z;
}

// Boxes that only touch count as overlapping.
bool IntersectBoxBox(const AxisBox& upright, const C3dOrientedBox& turned);
