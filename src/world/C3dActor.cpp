// Placing, animating and drawing a model instance, and its collision boxes.
#include "world/C3dActor.h"

#include "base/Numeric.h"
#include "world/CWeather.h"
#include "world/Scene.h"

#include <algorithm>
#include <limits>

namespace {

constexpr float kTimePerStep = 100; // at speed 1
constexpr int kSeeThroughAlpha = 0x80;
constexpr int kFadedAlpha = 90;
constexpr int kFadeStep = 5;
constexpr float kClearance = 0.5f; // how far a point is pushed past a box's face

// The twelve triangles of a box's faces by its corners (bits 0, 1 and 2 choose the far side in x, y and z), each
// wound so that (b - a) x (c - a) points out of the box.
constexpr std::array<int, 3> kBoxTriangles[12] = {{0, 1, 4}, {5, 4, 1}, {2, 6, 3}, {7, 3, 6}, {0, 4, 2}, {6, 2, 4},
                                                  {1, 3, 5}, {7, 5, 3}, {0, 2, 1}, {3, 1, 2}, {4, 5, 6}, {7, 6, 5}};

C3dVector Abs(const C3dVector& v)
{
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

C3dMatrix PlacementRotation(const C3dVector& degrees)
{
    return C3dMatrix()
        .MakeYRotation(ToRadians(degrees.y))
        .AppendXRotation(ToRadians(degrees.x))
        .AppendZRotation(ToRadians(degrees.z));
}

} // namespace

C3dActor::C3dActor(ResRef<C3dModelRes> model, const WORLD_MODEL& placement)
    : m_model(std::move(model)), m_root(*m_model->FirstNode()), m_name(placement.name),
      m_blockType(placement.blockType), m_position(placement.position), m_rotation(placement.rotation),
      m_scale(placement.scale), m_modelBox(AxisBox::Empty()), m_boxes(m_model->Data().boxes)
{
    // The setter divides by 3, so a placement speed of 3 moves the time on by 100 a step.
    SetAnimSpeed(placement.animationSpeed);
    m_root.AccumulateBox({}, m_modelBox);
    // Left inside out, the box would have its maximum y at -1e30, and UpdateBounds would shift the
    // model by that much.
    if (m_modelBox.minimum.x > m_modelBox.maximum.x) // not one vertex
        m_modelBox = {};
    UpdateBounds();
}

void C3dActor::SetPosition(const C3dVector& position)
{
    m_position = position;
    UpdateBounds();
}

void C3dActor::SetRotation(const C3dVector& degrees)
{
    m_rotation = degrees;
    UpdateBounds();
}

void C3dActor::SetScale(const C3dVector& scale)
{
    m_scale = scale;
    UpdateBounds();
}

void C3dActor::UpdateBounds()
{
    const C3dVector centre = m_modelBox.Centre();
    const C3dMatrix rotation = PlacementRotation(m_rotation);
    // Heights grow downwards, so maximum.y is the base. Its middle goes to the origin first, which
    // makes the scale and the rotation work about the point that ends up at m_position.
    m_matrix.MakeTranslate(-centre.x, -m_modelBox.maximum.y, -centre.z).AppendScale(m_scale.x, m_scale.y, m_scale.z);
    m_matrix = m_matrix * rotation;
    m_matrix.AppendTranslate(m_position);

    m_worldBox = AxisBox::Empty();
    for (int corner = 0; corner < 8; ++corner)
        m_worldBox.Grow(m_modelBox.Corner(corner) * m_matrix);

    const C3dVector half = m_modelBox.HalfSize();
    // A mirroring scale is negative, but a half size must not be: 4 scaled by -2 gives 8. The axes
    // come from the rotation alone, so the scale is not counted twice.
    m_orientedBox = {.halfSize = Abs({half.x * m_scale.x, half.y * m_scale.y, half.z * m_scale.z}),
                     .centre = centre * m_matrix,
                     .axes = {rotation.xAxis, rotation.yAxis, rotation.zAxis}};
    PlaceCollisionBoxes();
}

void C3dActor::PlaceCollisionBoxes()
{
    for (MODEL_BOX& box : m_boxes) {
        // Starts afresh from the box's own rotation and centre, so repeated moves do not pile up
        // in the matrix.
        box.matrix.MakeXRotation(ToRadians(box.rotation.x))
            .AppendYRotation(ToRadians(box.rotation.y))
            .AppendZRotation(ToRadians(box.rotation.z))
            .AppendTranslate(box.centre);
        box.matrix = box.matrix * m_matrix;
        box.worldToBox.MakeInverse(box.matrix);
        // Corners are stored in the bit order that kBoxTriangles indexes.
        for (int corner = 0; corner < 8; ++corner)
            box.worldCorners[corner] = AxisBox{-box.halfSize, box.halfSize}.Corner(corner) * box.matrix;
    }
}

void C3dActor::ApplyLight(const WORLD_LIGHT& light, const C3dGround* ground)
{
    m_root.ApplyLight(m_matrix, light, m_model->Data().shadeType, ground);
}

void C3dActor::AdvanceAnimation()
{
    if (m_animationMode == AnimationMode::Still)
        return;
    m_root.SetFrame(m_animationTime);
    const int next = ToInt(m_animationSpeed * kTimePerStep + static_cast<float>(m_animationTime));
    if (m_animationMode == AnimationMode::Once) {
        // A step that would reach the end is dropped, so the pose holds: with length 1000 and
        // steps of 300, the time stays at 900.
        if (next < m_model->Data().animationLength)
            m_animationTime = next;
        return;
    }
    // Only a time that reaches the end starts over: a model turned backwards stays at its first key.
    const int length = std::max(m_model->Data().animationLength, 1);
    // The overshoot is kept, so the loop runs evenly: 1050 in a length of 1000 becomes 50. The
    // length is at least 1 because the remainder needs a divisor other than zero.
    m_animationTime = next >= length ? next % length : next;
}

void C3dActor::MarkSeeThroughIfHit(const C3dRay& ray)
{
    m_isSeeThrough = m_isSeeThrough || (m_seeThroughSwitch && RayIntersectsOrientedBox(ray, m_orientedBox));
}

C3dNode::Look C3dActor::CurrentLook(bool clip) const
{
    // An odd number of negative scales mirrors the model; two cancel out, as a half turn does.
    C3dNode::Look look{
        .alpha = m_fadeAlpha, .isMirrored = ((m_scale.x < 0) ^ (m_scale.y < 0) ^ (m_scale.z < 0)) != 0, .clip = clip};
    // Confusion goes first, so an instance hit by a ray then keeps its fade alpha. A see-through
    // one otherwise keeps factors of 1, without weather or ground light.
    if (IsPlayerConfused()) {
        look.factors = Weather().BaseFactors();
    } else if (m_isSeeThrough) {
        look.alpha = kSeeThroughAlpha;
    } else {
        look.factors = Weather().CombinedFactors();
        look.withGroundLight = Weather().IsGroundLightOn();
    }
    return look;
}

void C3dActor::Render(const C3dMatrix& view, bool clip)
{
    m_root.Render(m_matrix * view, CurrentLook(clip));
    // The alpha steps after drawing, so a fade shows from the next frame. Going from 255 to 90
    // takes 33 drawings, with Fade called before each, and the way back takes as many.
    m_fadeAlpha = std::clamp(m_fadeAlpha + (m_isFading ? -kFadeStep : kFadeStep), kFadedAlpha, 255);
    m_isFading = m_isSeeThrough = false;
}

// Faces count as inside. Where boxes overlap, the first in the list wins. Returns null when no box
// holds the point.
const MODEL_BOX* C3dActor::BoxAround(const C3dVector& point) const
{
    for (const MODEL_BOX& box : m_boxes) {
        const C3dVector offset = Abs(point * box.worldToBox);
        if (offset.x <= box.halfSize.x && offset.y <= box.halfSize.y && offset.z <= box.halfSize.z)
            return &box;
    }
    return nullptr;
}

bool C3dActor::IsInsideBoxes(const C3dVector& point) const
{
    return BoxAround(point);
}

void C3dActor::PushOutOfBoxes(C3dVector& point) const
{
    const MODEL_BOX* box = BoxAround(point);
    if (!box)
        return;
    C3dVector inside = point * box->worldToBox;
    if (box->isTopOnly) {
        // The top is at negative y. Only the height is written back, so x and z stay exactly as
        // they were.
        inside.y = -box->halfSize.y - kClearance;
        point.y = (inside * box->matrix).y;
        return;
    }
    const C3dVector depth = box->halfSize - Abs(inside);
    // The shallower side is the way out, compared in whole units: depths of 2.1 in x and 2.3 in z
    // tie, and a tie goes to z. The box's y is not considered.
    const auto axis = ToInt(depth.x) < ToInt(depth.z) ? &C3dVector::x : &C3dVector::z;
    // Keeps the side that the point is on: -4 in a half size of 5 becomes -5.5.
    inside.*axis = std::copysign(box->halfSize.*axis + kClearance, inside.*axis);
    point = inside * box->matrix;
}

void C3dActor::GetHeightInBoxes(float x, float z, float& height) const
{
    const bool isMirrored = ((m_scale.x < 0) ^ (m_scale.y < 0) ^ (m_scale.z < 0)) != 0;
    // Distances are measured from the height passed in, not from the latest find. From 10, a face
    // at 14 must beat one at 17, though 17 is only 3 from 14.
    const float start = height;
    float nearest = std::numeric_limits<float>::infinity();
    for (const MODEL_BOX& box : m_boxes) {
        for (const auto& [first, second, third] : kBoxTriangles) {
            const C3dVector& a = box.worldCorners[first];
            // Mirroring reverses the winding, so two corners swap to keep the normals pointing
            // outwards.
            const C3dVector& b = box.worldCorners[isMirrored ? third : second];
            const C3dVector& c = box.worldCorners[isMirrored ? second : third];
            // Twice the area in the x-z plane; positive for a face that looks up, since y grows downwards.
            const float area = (b.x - a.x) * (c.z - a.z) - (b.z - a.z) * (c.x - a.x);
            // This drops faces that look down and upright ones, whose area of 0 could not be
            // divided by.
            if (area <= 0)
                continue;
            // u and v are the weights of b and c. With a, b and c at (0, 0), (4, 0) and (0, 4),
            // the point (1, 2) gives 0.25 and 0.5, which is inside.
            const float u = ((x - a.x) * (c.z - a.z) - (z - a.z) * (c.x - a.x)) / area;
            const float v = ((b.x - a.x) * (z - a.z) - (b.z - a.z) * (x - a.x)) / area;
            if (u < 0 || v < 0 || u + v > 1)
                continue;
            const float onFace = a.y + u * (b.y - a.y) + v * (c.y - a.y);
            if (std::abs(onFace - start) < nearest) {
                nearest = std::abs(onFace - start);
                height = onFace;
            }
        }
    }
}
