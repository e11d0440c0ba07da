// The fixed quadtree over the ground that the camera and the picking ray walk.
#pragma once

#include "world/Bounds.h"
#include "world/C3dGround.h"

#include <array>
#include <list>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class C3dActor;

// Depth 0 is the root, depth 5 the leaves: 1,365 nodes. Only leaves hold models and tight heights; an inner node
// keeps the range of heights that Build gives it unless a stored tree says otherwise.
class CSceneNode {
public:
    static constexpr int kLeafDepth = 5;
    static constexpr float kUnboundedHeight = 999999;

    CSceneNode() = default;
    CSceneNode(const CSceneNode&) = delete;
    CSceneNode& operator=(const CSceneNode&) = delete;

    // Splits the box in x and z down to the leaves. The heights are left unbounded and the half sizes unset.
    void Build(int depth);
    // Takes every node's bounds from a stored tree, the nodes listed each before its four subtrees.
    void CopyBounds(int depth, std::span<const WORLD_NODE_BOUNDS>& stored);

    // The tree does not own the models. Both mark the leaves that changed and everything above them dirty.
    void AddModel(C3dActor& instance, int depth = 0);
    void RemoveModel(const C3dActor& instance, int depth = 0);
    // A point on a dividing line belongs to the upper side.
    const std::vector<C3dActor*>& FindLeafModels(float x, float z, int depth = 0) const;

    void SetGroundCells(const C3dGround& ground, int depth);
    void SetAttrCells(const C3dAttr& grid, int depth);
    // Gives the dirty leaves below the heights of their cells and models, and widens the nodes above them to hold
    // those. Inner nodes never shrink.
    void UpdateHeights(int depth);

    // Of the root, from the extent of the ground.
    void SetBox(const AxisBox& box) { m_box = box; }
    void SetDirty(bool isDirty) { m_isDirty = isDirty; }
    // Forgets every node below.
    void ClearChildren() { m_children = {}; }

    const AxisBox& Box() const { return m_box; }
    const C3dVector& Centre() const { return m_centre; }
    const C3dVector& HalfSize() const { return m_halfSize; }
    bool IsDirty() const { return m_isDirty; }
    bool IsLeaf() const { return !m_children[0]; }
    CSceneNode* Parent() const { return m_parent; }
    // Low x and z, high x, high z, both high; null at the leaves.
    CSceneNode* Child(int index) const { return m_children[index].get(); }
    // Of a leaf. The rectangles may reach past the grids.
    const std::vector<C3dActor*>& Models() const { return m_models; }
    const CellRect& GroundCells() const { return m_groundCells; }
    const CellRect& AttrCells() const { return m_attrCells; }

private:
    void MarkDirtyUpwards();
    HeightRange TerrainHeights() const;

    CSceneNode* m_parent = nullptr;
    std::array<std::unique_ptr<CSceneNode>, 4> m_children;
    AxisBox m_box{};
    C3dVector m_centre;
    C3dVector m_halfSize;
    bool m_isDirty = true;
    std::vector<C3dActor*> m_models;
    const C3dGround* m_ground = nullptr;
    CellRect m_groundCells;
    const C3dAttr* m_attr = nullptr;
    CellRect m_attrCells;
    // Of a leaf: the heights of its ground, walking grid and water, which stay as they are while its cells do.
    std::optional<HeightRange> m_terrain;
};

// Tests the boxes of the tree against one ray, for one query.
class CRayPicker {
public:
    // The leaves that the ray crosses, in depth-first child order.
    void SetRay(const C3dRay& ray, const CSceneNode& root);
    bool IntersectBox(const AxisBox& box) const;
    const std::list<const CSceneNode*>& Leaves() const { return m_hits; }

private:
    void Collect(const CSceneNode& node, int depth);

    std::list<const CSceneNode*> m_hits;
    C3dRay m_ray;
    float m_nearest = CSceneNode::kUnboundedHeight;
};
