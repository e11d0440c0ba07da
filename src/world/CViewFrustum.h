// The part of the world that the camera sees, and the leaves of the scene tree that lie in it.
#pragma once

#include "graphics/Math3d.h"

#include <array>
#include <vector>

class CSceneNode;
struct AxisBox;

enum class Visibility { Outside, Inside, Crossing };

class CViewFrustum {
public:
    void Build(const C3dMatrix& view, const CSceneNode& root);

    // A box that touches a plane from outside is outside; one that touches it from inside is crossing.
    Visibility TestBox(const AxisBox& box) const;
    Visibility TestOrientedBox(const C3dOrientedBox& box) const;

    const std::vector<const CSceneNode*>& FullyVisibleLeaves() const { return m_fullyVisible; }
    const std::vector<const CSceneNode*>& PartlyVisibleLeaves() const { return m_partlyVisible; }

private:
    void CollectLeaves(const CSceneNode& node, bool isInside);

    std::array<C3dPlane, 6> m_planes;
    std::vector<const CSceneNode*> m_fullyVisible;
    std::vector<const CSceneNode*> m_partlyVisible;
};
