// Culling against the six planes of the view.
#include "world/CViewFrustum.h"

#include "graphics/CRenderer.h"
#include "world/CSceneNode.h"

#include <cmath>

namespace {

// A box whose centre lies `side` from a plane and whose shadow on its normal reaches `radius` either way. Unless it
// is wholly inside the plane it crosses it, and unless it reaches inside at all it is outside (also for a view that
// is not a number).
bool Sees(float side, float radius, Visibility& visibility)
{
    if (side > radius)
        return true;
    if (side > -radius) {
        visibility = Visibility::Crossing;
        return true;
    }
    return false;
}

} // namespace

void CViewFrustum::Build(const C3dMatrix& view, const CSceneNode& root)
{
    const float across = Renderer().HorizontalFactor(), down = Renderer().VerticalFactor();
    m_planes = {{{{-across, 0, 1}, 0},
                 {{across, 0, 1}, 0},
                 {{0, -down, 1}, 0},
                 {{0, down, 1}, 0},
                 {{0, 0, 1}, -kNearPlane},
                 {{0, 0, -1}, kFarPlane}}};
    for (C3dPlane& plane : m_planes) {
        const C3dVector normal = plane.normal;
        plane = {{Dot(view.xAxis, normal), Dot(view.yAxis, normal), Dot(view.zAxis, normal)},
                 plane.SideOf(view.translation)};
    }

    m_fullyVisible.clear();
    m_partlyVisible.clear();
    CollectLeaves(root, false);
}

Visibility CViewFrustum::TestBox(const AxisBox& box) const
{
    const C3dVector halfSize = box.HalfSize(), centre = box.Centre();
    Visibility visibility = Visibility::Inside;
    for (const C3dPlane& plane : m_planes) {
        const C3dVector& normal = plane.normal;
        const float radius =
            std::abs(normal.x * halfSize.x) + std::abs(normal.y * halfSize.y) + std::abs(normal.z * halfSize.z);
        if (!Sees(plane.SideOf(centre), radius, visibility))
            return Visibility::Outside;
    }
    return visibility;
}

Visibility CViewFrustum::TestOrientedBox(const C3dOrientedBox& box) const
{
    Visibility visibility = Visibility::Inside;
    for (const C3dPlane& plane : m_planes) {
        if (!Sees(plane.SideOf(box.centre), ProjectedRadius(box, plane.normal), visibility))
            return Visibility::Outside;
    }
    return visibility;
}

void CViewFrustum::CollectLeaves(const CSceneNode& node, bool isInside)
{
    for (int i = 0; i < 4 && !node.IsLeaf(); ++i) {
        const CSceneNode& child = *node.Child(i);
        const Visibility visibility = isInside ? Visibility::Inside : TestBox(child.Box());
        if (visibility == Visibility::Outside)
            continue;
        if (child.IsLeaf())
            (visibility == Visibility::Inside ? m_fullyVisible : m_partlyVisible).push_back(&child);
        else
            CollectLeaves(child, visibility == Visibility::Inside);
    }
}
