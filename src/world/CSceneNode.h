// The fixed quadtree over the ground that the camera and the picking ray walk.
#pragma once

#include "world/Bounds.h"
#include "world/C3dGround.h"

#include <span>
#include <vector>

class C3dActor;

// A tree that has not been built is a single, empty leaf.
class CSceneNode {
public:
    static constexpr int kLeafDepth = 5;

    // Makes this the root over the ground. `stored` is empty, or the bounds of every node from the world file.
    void Build(const C3dGround& ground, const C3dAttr& attr, std::span<const WORLD_NODE_BOUNDS> stored);

    // Enters every leaf that the model stands over, and stretches their heights to hold it. The tree does not own it.
    void AddModel(C3dActor& model);
    void RemoveModel(const C3dActor& model);
    // A point on a dividing line belongs to the upper side.
    const std::vector<C3dActor*>& FindLeafModels(float x, float z) const;

    const AxisBox& Box() const { return m_box; }
    bool IsLeaf() const { return m_children.empty(); }
    const std::vector<CSceneNode>& Children() const { return m_children; } // low x and z, high x, high z, both high
    // Of a leaf. The rectangles may reach past the grids.
    const std::vector<C3dActor*>& Models() const { return m_models; }
    const CellRect& GroundCells() const { return m_groundCells; }
    const CellRect& AttrCells() const { return m_attrCells; }

private:
    void Split(int depth, const C3dGround& ground, const C3dAttr& attr);
    void UpdateHeights(const C3dGround& ground, const C3dAttr& attr);
    void CopyBounds(std::span<const WORLD_NODE_BOUNDS>& stored);

    AxisBox m_box;
    std::vector<CSceneNode> m_children;
    std::vector<C3dActor*> m_models;
    CellRect m_groundCells;
    CellRect m_attrCells;
};

// Finds the leaves that a ray crosses.
class CRayPicker {
public:
    void SetRay(const C3dRay& ray, const CSceneNode& root);
    bool IntersectBox(const AxisBox& box) const;
    const std::vector<const CSceneNode*>& Leaves() const { return m_leaves; }

private:
    void Collect(const CSceneNode& node);

    C3dRay m_ray;
    std::vector<const CSceneNode*> m_leaves;
};
