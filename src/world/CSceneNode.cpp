// Building and searching the scene quadtree.
#include "world/CSceneNode.h"

#include "world/C3dActor.h"

#include <algorithm>

void CSceneNode::Build(const C3dGround& ground, const C3dAttr& attr, std::span<const WORLD_NODE_BOUNDS> stored)
{
    // One unit short at the far edges, which so still lie in the last cells.
    const float halfWidth = static_cast<float>(ground.Width()) * ground.CellSize() / 2;
    const float halfHeight = static_cast<float>(ground.Height()) * ground.CellSize() / 2;
    *this = {};
    m_box = {{-halfWidth, 0, -halfHeight}, {halfWidth - 1, 0, halfHeight - 1}};
    Split(0, ground, attr);
    if (stored.size() == WorldData::kTreeNodeCount)
        CopyBounds(stored);
    else
        UpdateHeights(ground, attr);
}

void CSceneNode::Split(int depth, const C3dGround& ground, const C3dAttr& attr)
{
    const auto& [low, high] = m_box;
    if (depth == kLeafDepth) {
        m_groundCells = {ground.WorldToCell(low.x, low.z), ground.WorldToCell(high.x, high.z)};
        m_attrCells = {attr.WorldToCell(low.x, low.z), attr.WorldToCell(high.x, high.z)};
        return;
    }
    const C3dVector centre = m_box.Centre();
    m_children.resize(4);
    for (int i = 0; i < 4; ++i) {
        AxisBox& box = m_children[i].m_box = m_box;
        (i % 2 ? box.minimum : box.maximum).x = centre.x;
        (i / 2 ? box.minimum : box.maximum).z = centre.z;
        m_children[i].Split(depth + 1, ground, attr);
    }
}

void CSceneNode::UpdateHeights(const C3dGround& ground, const C3dAttr& attr)
{
    m_box.minimum.y = C3dGround::kNoHeights.minimum;
    m_box.maximum.y = C3dGround::kNoHeights.maximum;
    for (CSceneNode& child : m_children) {
        child.UpdateHeights(ground, attr);
        m_box.GrowHeights(child.m_box.minimum.y, child.m_box.maximum.y);
    }
    if (!IsLeaf())
        return;
    for (const HeightRange range : {ground.GetRectHeightRange(m_groundCells), ground.GetWaterHeightRange(m_groundCells),
                                    attr.GetHeightRange(m_attrCells.first, m_attrCells.last)})
        m_box.GrowHeights(range.minimum, range.maximum);
}

void CSceneNode::CopyBounds(std::span<const WORLD_NODE_BOUNDS>& stored)
{
    m_box = {stored.front().minimum, stored.front().maximum};
    stored = stored.subspan(1);
    for (CSceneNode& child : m_children)
        child.CopyBounds(stored);
}

void CSceneNode::AddModel(C3dActor& model)
{
    const AxisBox& bounds = model.WorldBox();
    m_box.GrowHeights(bounds.minimum.y, bounds.maximum.y);
    if (IsLeaf())
        m_models.push_back(&model);
    for (CSceneNode& child : m_children) {
        AxisBox column = child.m_box;
        column.GrowHeights(bounds.minimum.y, bounds.maximum.y);
        if (IntersectBoxBox(column, model.OrientedBox()))
            child.AddModel(model);
    }
}

void CSceneNode::RemoveModel(const C3dActor& model)
{
    std::erase(m_models, &model);
    for (CSceneNode& child : m_children)
        child.RemoveModel(model);
}

const std::vector<C3dActor*>& CSceneNode::FindLeafModels(float x, float z) const
{
    if (IsLeaf())
        return m_models;
    const C3dVector centre = m_box.Centre();
    return m_children[(x >= centre.x ? 1 : 0) + (z >= centre.z ? 2 : 0)].FindLeafModels(x, z);
}

void CRayPicker::SetRay(const C3dRay& ray, const CSceneNode& root)
{
    m_ray = ray;
    m_leaves.clear();
    for (const CSceneNode& child : root.Children())
        Collect(child);
}

void CRayPicker::Collect(const CSceneNode& node)
{
    if (!IntersectBox(node.Box()))
        return;
    if (node.IsLeaf())
        m_leaves.push_back(&node);
    for (const CSceneNode& child : node.Children())
        Collect(child);
}

bool CRayPicker::IntersectBox(const AxisBox& box) const
{
    // Level ground makes boxes without height, whose edges rounding would let a ray slip past.
    constexpr C3dVector kMargin{0.01f, 0.01f, 0.01f};
    return RayIntersectsOrientedBox(m_ray, {.halfSize = box.HalfSize() + kMargin, .centre = box.Centre()});
}
