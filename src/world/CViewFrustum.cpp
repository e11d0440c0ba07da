// Culling against the six planes of the view.
#include "world/CViewFrustum.h"

#include "graphics/CRenderer.h"
#include "world/CSceneNode.h"

#include <algorithm>
#include <cmath>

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

    m_hasFinitePlanes = std::ranges::all_of(m_planes, [](const C3dPlane& plane) {
        return std::isfinite(plane.normal.x) && std::isfinite(plane.normal.y) && std::isfinite(plane.normal.z);
    });
    m_fullyVisible.clear();
    m_partlyVisible.clear();
    CollectLeaves(root, false);
}

Visibility CViewFrustum::TestBox(const AxisBox& box) const
{
    if (!m_hasFinitePlanes)
        return TestOrientedBox({.halfSize = box.HalfSize(), .centre = box.Centre()});
    // With finite normals the shadow of an upright box on a normal is exactly that of the same box unturned, and
    // needs no products with its axes.
    const C3dVector halfSize = box.HalfSize(), centre = box.Centre();
    Visibility visibility = Visibility::Inside;
    for (const C3dPlane& plane : m_planes) {
        const C3dVector& normal = plane.normal;
        const float radius =
            std::abs(normal.x) * halfSize.x + std::abs(normal.y) * halfSize.y + std::abs(normal.z) * halfSize.z;
        const float side = plane.SideOf(centre);
        if (side <= -radius)
            return Visibility::Outside;
        if (side <= radius)
            visibility = Visibility::Crossing;
    }
    return visibility;
}

Visibility CViewFrustum::TestOrientedBox(const C3dOrientedBox& box) const
{
    Visibility visibility = Visibility::Inside;
    for (const C3dPlane& plane : m_planes) {
        const float radius = ProjectedRadius(box, plane.normal), side = plane.SideOf(box.centre);
        if (side <= -radius)
            return Visibility::Outside;
        if (side <= radius)
            visibility = Visibility::Crossing;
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
