// Building and searching the scene quadtree.
#include "world/CSceneNode.h"

#include "world/C3dActor.h"

#include <algorithm>

namespace {

CellRect CellsUnder(const AxisBox& box, const auto& grid)
{
    return {grid.WorldToCell(box.minimum.x, box.minimum.z), grid.WorldToCell(box.maximum.x, box.maximum.z)};
}

} // namespace

void CSceneNode::Build(int depth)
{
    m_centre = {(m_box.minimum.x + m_box.maximum.x) / 2, 0, (m_box.minimum.z + m_box.maximum.z) / 2};
    m_box.minimum.y = -kUnboundedHeight;
    m_box.maximum.y = kUnboundedHeight;
    if (depth == kLeafDepth)
        return;
    for (int i = 0; i < 4; ++i) {
        auto child = std::make_unique<CSceneNode>();
        child->m_parent = this;
        AxisBox& box = child->m_box = m_box;
        (i % 2 ? box.minimum : box.maximum).x = m_centre.x;
        (i / 2 ? box.minimum : box.maximum).z = m_centre.z;
        child->Build(depth + 1);
        m_children[i] = std::move(child);
    }
}

void CSceneNode::CopyBounds(int depth, std::span<const WORLD_NODE_BOUNDS>& stored)
{
    if (stored.empty())
        return;
    const WORLD_NODE_BOUNDS& bounds = stored.front();
    stored = stored.subspan(1);
    m_box = {bounds.minimum, bounds.maximum};
    m_centre = bounds.centre;
    m_halfSize = bounds.halfSize;
    m_isDirty = false;
    if (depth == kLeafDepth)
        return;
    for (const auto& child : m_children) {
        if (child)
            child->CopyBounds(depth + 1, stored);
    }
}

void CSceneNode::MarkDirtyUpwards()
{
    for (CSceneNode* node = this; node; node = node->m_parent)
        node->m_isDirty = true;
}

void CSceneNode::AddModel(C3dActor& instance, int depth)
{
    if (depth == kLeafDepth) {
        m_models.push_back(&instance);
        MarkDirtyUpwards();
        return;
    }
    // Over the ground alone: a leaf that has its heights already must still take a model that stands above them,
    // as every leaf takes the models that are there when the tree is built.
    const AxisBox& bounds = instance.WorldBox();
    for (const auto& child : m_children) {
        if (!child)
            continue;
        AxisBox column = child->m_box;
        column.GrowHeights(bounds.minimum.y, bounds.maximum.y);
        if (IntersectBoxBox(column, instance.OrientedBox()))
            child->AddModel(instance, depth + 1);
    }
}

void CSceneNode::RemoveModel(const C3dActor& instance, int depth)
{
    if (depth == kLeafDepth) {
        if (std::erase(m_models, &instance) > 0)
            MarkDirtyUpwards();
        return;
    }
    for (const auto& child : m_children) {
        if (child)
            child->RemoveModel(instance, depth + 1);
    }
}

const std::vector<C3dActor*>& CSceneNode::FindLeafModels(float x, float z, int depth) const
{
    const CSceneNode* node = this;
    for (; depth < kLeafDepth && !node->IsLeaf(); ++depth)
        node = node->Child((x >= node->m_centre.x ? 1 : 0) + (z >= node->m_centre.z ? 2 : 0));
    return node->m_models;
}

void CSceneNode::SetGroundCells(const C3dGround& ground, int depth)
{
    m_isDirty = true;
    m_ground = &ground;
    m_groundCells = CellsUnder(m_box, ground);
    m_terrain.reset();
    for (const auto& child : m_children) {
        if (child && depth < kLeafDepth)
            child->SetGroundCells(ground, depth + 1);
    }
}

void CSceneNode::SetAttrCells(const C3dAttr& grid, int depth)
{
    m_isDirty = true;
    m_attr = &grid;
    m_attrCells = CellsUnder(m_box, grid);
    m_terrain.reset();
    for (const auto& child : m_children) {
        if (child && depth < kLeafDepth)
            child->SetAttrCells(grid, depth + 1);
    }
}

void CSceneNode::UpdateHeights(int depth)
{
    m_isDirty = false;
    if (depth < kLeafDepth) {
        for (const auto& child : m_children) {
            if (child && child->m_isDirty)
                child->UpdateHeights(depth + 1);
        }
        return;
    }

    // Models come and go while the loading thread makes them; the cells under a leaf are looked at once.
    if (!m_terrain)
        m_terrain = TerrainHeights();
    m_box.minimum.y = m_terrain->minimum;
    m_box.maximum.y = m_terrain->maximum;
    for (const C3dActor* model : m_models)
        m_box.GrowHeights(model->WorldBox().minimum.y, model->WorldBox().maximum.y);

    const float lowest = m_box.minimum.y, highest = m_box.maximum.y;
    for (CSceneNode* node = this; node; node = node->m_parent) {
        node->m_box.GrowHeights(lowest, highest);
        node->m_centre.y = (node->m_box.minimum.y + node->m_box.maximum.y) / 2;
        node->m_halfSize = node->m_box.maximum - node->m_centre;
    }
}

HeightRange CSceneNode::TerrainHeights() const
{
    const HeightRange ground = m_ground ? m_ground->GetRectHeightRange(m_groundCells) : HeightRange{};
    const HeightRange walked = m_attr ? m_attr->GetHeightRange(m_attrCells.first, m_attrCells.last) : HeightRange{};
    HeightRange terrain{std::min(ground.minimum, walked.minimum), std::max(ground.maximum, walked.maximum)};
    // Water that stands over a leaf is drawn with it, so the leaf holds it too.
    if (m_ground) {
        const HeightRange water = m_ground->GetWaterHeightRange(m_groundCells);
        terrain = {std::min(terrain.minimum, water.minimum), std::max(terrain.maximum, water.maximum)};
    }
    return terrain;
}

void CRayPicker::SetRay(const C3dRay& ray, const CSceneNode& root)
{
    m_ray = ray;
    m_nearest = CSceneNode::kUnboundedHeight;
    m_hits.clear();
    for (int i = 0; i < 4; ++i) {
        const CSceneNode* child = root.Child(i);
        if (child && IntersectBox(child->Box()))
            Collect(*child, 1);
    }
}

void CRayPicker::Collect(const CSceneNode& node, int depth)
{
    if (depth == CSceneNode::kLeafDepth || node.IsLeaf()) {
        m_hits.push_back(&node);
        return;
    }
    for (int i = 0; i < 4; ++i) {
        const CSceneNode* child = node.Child(i);
        if (child && IntersectBox(child->Box()))
            Collect(*child, depth + 1);
    }
}

// The slabs of x, y and z in turn. A ray along a slab meets the box when it starts within the slab, edges included:
// one straight down, or one through the middle of the screen while the camera looks along an axis, must find the
// leaves that it runs through as any other ray does.
bool CRayPicker::IntersectBox(const AxisBox& box) const
{
    constexpr float kParallel = 0.00001f;
    float entry = -CSceneNode::kUnboundedHeight, exit = CSceneNode::kUnboundedHeight;
    for (const auto axis : {&C3dVector::x, &C3dVector::y, &C3dVector::z}) {
        const float centre = (box.minimum.*axis + box.maximum.*axis) / 2;
        const float half = box.maximum.*axis - centre;
        const float offset = centre - m_ray.origin.*axis;
        const float direction = m_ray.direction.*axis;
        if (std::abs(direction) > kParallel) {
            const float t1 = (offset - half) / direction, t2 = (offset + half) / direction;
            entry = std::max(entry, std::min(t1, t2));
            exit = std::min(exit, std::max(t1, t2));
            if (exit < entry || exit < 0)
                return false;
        } else if (offset < -half || offset > half) {
            return false;
        }
    }
    return m_nearest >= (entry > 0 ? entry : exit);
}
