// Rays and points against the scene.
#include "base/Numeric.h"
#include "world/C3dActor.h"
#include "world/CSceneNode.h"
#include "world/CWorld.h"

namespace {

// The models at a point whose collision boxes count.
std::vector<const C3dActor*> SolidModelsAt(const CSceneNode& root, const C3dVector& point)
{
    std::vector<const C3dActor*> solid;
    for (const C3dActor* model : root.FindLeafModels(point.x, point.z)) {
        if (model->BlockType() == 0)
            solid.push_back(model);
    }
    return solid;
}

// Answers with the first solid model whose boxes hold the point, in the order the leaf lists them,
// or null when none does; overlapping models are not compared.
const C3dActor* SolidModelAround(const CSceneNode& root, const C3dVector& point)
{
    for (const C3dActor* model : SolidModelsAt(root, point)) {
        if (model->IsInsideBoxes(point))
            return model;
    }
    return nullptr;
}

} // namespace

std::optional<Point> CWorld::PickCell(const C3dRay& ray) const
{
    CRayPicker picker;
    picker.SetRay(ray, *m_sceneRoot);
    std::optional<Point> picked;
    // Starting at kNoHit means that only a distance below it counts, and the strict comparison
    // keeps the first of two cells hit equally near.
    float nearest = C3dAttr::kNoHit;
    for (const CSceneNode* leaf : picker.Leaves()) {
        // The leaf's range includes its last cell and is cut to the grid here, since it can reach
        // past the grid's edges.
        const auto [first, last] = leaf->AttrCells();
        for (int y = std::max(first.y, 0); y <= std::min(last.y, m_attr->Height() - 1); ++y) {
            for (int x = std::max(first.x, 0); x <= std::min(last.x, m_attr->Width() - 1); ++x) {
                if (const float distance = m_attr->IntersectCell(ray, x, y); distance < nearest) {
                    nearest = distance;
                    picked = Point{x, y};
                }
            }
        }
    }
    return picked;
}

void CWorld::MarkSeeThroughModels(const C3dRay& ray)
{
    CRayPicker picker;
    picker.SetRay(ray, *m_sceneRoot);
    for (const CSceneNode* leaf : picker.Leaves()) {
        // A model stands in each leaf that its box touches, so one ray can ask the same model more
        // than once.
        for (C3dActor* model : leaf->Models())
            model->MarkSeeThroughIfHit(ray);
    }
}

CWorld::PointClass CWorld::ClassifyPoint(const C3dVector& point) const
{
    const int type = m_attr ? Raw(m_attr->GetCellTypeAt(point.x, point.z)) : 0;
    // Wall to cliff is answered from the grid alone, before the height or the models are looked
    // at.
    if (InRange(type, Raw(CellType::Wall), Raw(CellType::Cliff)))
        return PointClass{Raw(PointClass::InModel) + type};
    return ClassifyPointNoAttr(point);
}

CWorld::PointClass CWorld::ClassifyPointNoAttr(const C3dVector& point) const
{
    // World y grows downwards: with the ground at -10, a point at -5 is under it and one at -12
    // above.
    if (m_attr && m_attr->GetHeight(point.x, point.z) < point.y)
        return PointClass::Underground;
    return SolidModelAround(*m_sceneRoot, point) ? PointClass::InModel : PointClass::Free;
}

float CWorld::GetHeightWithModels(const C3dVector& point) const
{
    float height = m_attr ? m_attr->GetHeight(point.x, point.z) : 0;
    // A point exactly at the ground's height keeps it, whatever model stands there.
    if (height != point.y) {
        for (const C3dActor* model : SolidModelsAt(*m_sceneRoot, point))
            model->GetHeightInBoxes(point.x, point.z, height);
    }
    return height;
}

void CWorld::PushPointOutOfModel(C3dVector& point) const
{
    if (const C3dActor* model = SolidModelAround(*m_sceneRoot, point))
        model->PushOutOfBoxes(point);
}

void CWorld::SnapToCellEdge(C3dVector& point) const
{
    if (!m_attr)
        return;
    const auto pastNearerEdge = [side = m_attr->CellSize()](float coordinate) {
        constexpr float kClearance = 0.5f;
        // With cells of 5, 12 has its lower edge at 10 and becomes 9.5, while 13 becomes 15.5.
        // Floor keeps this right for the negative half of the map: -3 becomes -5.5.
        const float low = std::floor(coordinate / side) * side;
        return coordinate - low < side / 2 ? low - kClearance : low + side + kClearance;
    };
    C3dVector nearer{pastNearerEdge(point.x), point.y, point.z}, other{point.x, point.y, pastNearerEdge(point.z)};
    if ((other - point).Length() < (nearer - point).Length())
        std::swap(nearer, other);
    // The point moves along one axis only. The farther edge is taken without a look at its own
    // cell type.
    point = m_attr->GetCellTypeAt(nearer.x, nearer.z) == CellType::Wall ? other : nearer;
}
