// Samples animations and skins meshes on the processor.
#include "resource/SkinnedModelRes.h"

#include "base/Numeric.h"
#include "graphics/CRenderer.h"
#include "graphics/CTexMgr.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace {

// Turns stored bones, tracks and meshes into posed vertices. PlayAnimation picks the tracks and
// their length, BuildWorldPose turns a clock into one matrix for each bone, and GetMeshData blends
// those matrices into the caller's buffer. PlayAnimation and FreeControl leave the old pose in
// place, so a change shows only after the next BuildWorldPose. Playback state lives in the
// ModelInstance, which lets many actors share one resource; rebinding and pick radii belong to the
// resource and so affect them all.
struct Placement {
    C3dVector position;
    C3dQuaternion rotation;
    C3dVector scale;

    // Vectors multiply from the left, so the scale acts first, then the rotation, then the move.
    // In another order the offset itself would be scaled or turned.
    C3dMatrix Matrix() const
    {
        return (C3dMatrix().MakeScale(scale.x, scale.y, scale.z) * C3dMatrix().MakeRotation(rotation))
            .AppendTranslate(position);
    }
};

void Sample(const SkinnedTrack& track, float time, Placement& placement)
{
    // Counts the keys at or before the time. With keys at 0, 1 and 2, time 1.5 gives 2, so the
    // pair is keys 1 and 2 and the share 0.5. Before the first key or after the last, both ends
    // fall on the same key, which holds its value.
    const size_t passed = std::ranges::upper_bound(track.seconds, time) - track.seconds.begin();
    const size_t from = std::max<size_t>(passed, 1) - 1, to = std::min(passed, track.seconds.size() - 1);
    const float span = track.seconds[to] - track.seconds[from];
    // A zero span, as at either end of the track, must not reach the division.
    const float share = track.isStepped || span <= 0 ? 0 : (time - track.seconds[from]) / span;
    const auto &a = track.values[from], &b = track.values[to];
    if (track.property == BoneProperty::Rotation) {
        placement.rotation = Slerp(C3dQuaternion{a[0], a[1], a[2], a[3]}.Normalized(),
                                   C3dQuaternion{b[0], b[1], b[2], b[3]}.Normalized(), share);
        return;
    }
    C3dVector& value = track.property == BoneProperty::Position ? placement.position : placement.scale;
    value = Lerp({a[0], a[1], a[2]}, {b[0], b[1], b[2]}, share);
}

float TimeInLoop(const ModelInstance& instance)
{
    // A finished animation holds its end. With a duration of 2 and 3 loops, clock 5 gives 1, but
    // clock 6 gives 2, where the remainder would be 0 and jump back to the first pose. A zero
    // duration also stops here, before fmod could return NaN.
    if (instance.duration <= 0 || instance.DurationLeft() <= 0)
        return instance.duration;
    return std::fmod(instance.clock, instance.duration);
}

SkinnedVertex Skinned(const SkinnedVertex& vertex, const SkinnedInfluence& influence,
                      const std::vector<C3dMatrix>& joints)
{
    SkinnedVertex result{.u = vertex.u, .v = vertex.v};
    for (size_t slot = 0; slot < influence.weights.size(); ++slot) {
        // Slots without weight are skipped, so their joint numbers are never looked up.
        if (const float weight = influence.weights[slot]; weight > 0) {
            const C3dMatrix& joint = joints[influence.joints[slot]];
            result.position += vertex.position * joint * weight;
            result.normal += joint.Rotate(vertex.normal) * weight;
        }
    }
    // Blended normals that point apart add up to a shorter one, and scaled bones change the length
    // too.
    result.normal.Normalize();
    return result;
}

} // namespace

float ModelInstance::DurationLeft() const
{
    // Must come before the loop count, whose resting value of 0 would otherwise read as endless.
    if (animation < 0)
        return 0;
    return loopCount == 0 ? std::numeric_limits<float>::infinity() : duration * float(loopCount) - clock;
}

C3dGrannyModelRes::C3dGrannyModelRes() = default;
C3dGrannyModelRes::~C3dGrannyModelRes() = default;

bool C3dGrannyModelRes::Load(ByteView bytes)
{
    std::optional<SkinnedModelData> data = ReadSkinnedModel(bytes);
    if (!data)
        return false;
    m_data = std::move(*data);
    // Made in the order of the images, so that a mesh's image number also picks its texture.
    for (Image& image : m_data.images)
        m_textures.push_back(std::make_unique<CTexture>(std::move(image), TextureKind::Picture, GetName()));
    // Each bone follows its own place in the pose until RebindMeshes. The map has to be filled
    // before MeasureAtRest, which skins through it.
    m_poseIndexOfBone.resize(m_data.bones.size());
    std::iota(m_poseIndexOfBone.begin(), m_poseIndexOfBone.end(), 0);
    MeasureAtRest();
    return true;
}

void C3dGrannyModelRes::MeasureAtRest()
{
    constexpr float kHuge = std::numeric_limits<float>::max();
    // Starts inside out, so that the first vertex sets both corners.
    C3dVector low{kHuge, kHuge, kHuge}, high = -low;
    const ModelInstance rest = Instantiate();
    std::vector<SkinnedVertex> storage;
    for (int mesh = 0; mesh < GetMeshCount(); ++mesh) {
        for (const SkinnedVertex& vertex : GetMeshData(mesh, rest, storage).vertices) {
            const C3dVector& p = vertex.position;
            low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
        }
    }
    m_centre = (low + high) / 2;
    const C3dVector half = high - m_centre;
    // The wider of x and z serves for both, so the width holds whichever way the model faces:
    // halves of 2, 5 and 1 give 2 across and 5 upright.
    SetPickRadii(std::max(half.x, half.z), half.y);
}

int C3dGrannyModelRes::GetTriangleCount(int mesh) const
{
    return ElementAt(m_data.meshes, mesh) ? CountOf(m_data.meshes[mesh].indices) / 3 : 0;
}

ModelInstance C3dGrannyModelRes::Instantiate() const
{
    ModelInstance instance;
    BuildWorldPose(0, instance);
    return instance;
}

bool C3dGrannyModelRes::PlayAnimation(int index, ModelInstance& instance, int loopCount) const
{
    // Clears the duration as well, which the loop below only ever raises.
    FreeControl(instance);
    const SkinnedAnimation* animation = ElementAt(m_data.animations, index);
    if (!animation || animation->empty())
        return false;
    instance.animation = index;
    instance.loopCount = loopCount;
    // The longest track sets the length: tracks ending at 1.2 and 2 give 2, and the shorter one
    // holds its last key meanwhile.
    for (const SkinnedTrack& track : *animation)
        instance.duration = std::max(instance.duration, track.seconds.back());
    return true;
}

void C3dGrannyModelRes::FreeControl(ModelInstance& instance) const
{
    instance = {.pose = std::move(instance.pose)};
}

void C3dGrannyModelRes::BuildWorldPose(float clock, ModelInstance& instance) const
{
    // Set first, because TimeInLoop reads the clock from the instance.
    instance.clock = clock;
    std::vector<Placement> placements;
    placements.reserve(m_data.bones.size());
    // Starts from rest, so that a bone or property without a track keeps its resting value.
    for (const SkinnedBone& bone : m_data.bones)
        placements.push_back({bone.position, bone.rotation, bone.scale});
    if (const SkinnedAnimation* animation = ElementAt(m_data.animations, instance.animation)) {
        const float time = TimeInLoop(instance);
        for (const SkinnedTrack& track : *animation)
            Sample(track, time, placements[track.bone]);
    }

    instance.pose.resize(m_data.bones.size());
    // One pass is enough because a parent always comes before its children and is already in model
    // space when they need it.
    for (size_t index = 0; index < m_data.bones.size(); ++index) {
        const SkinnedBone& bone = m_data.bones[index];
        const C3dMatrix local = bone.matrix ? *bone.matrix : placements[index].Matrix();
        instance.pose[index] = bone.parent < 0 ? local : local * instance.pose[bone.parent];
    }
}

ModelMeshData C3dGrannyModelRes::GetMeshData(int index, const ModelInstance& instance,
                                             std::vector<SkinnedVertex>& storage) const
{
    const SkinnedMesh* mesh = ElementAt(m_data.meshes, index);
    if (!mesh)
        return {};
    std::vector<C3dMatrix> joints;
    joints.reserve(mesh->joints.size());
    for (const SkinnedJoint& joint : mesh->joints) {
        // After RebindMeshes this place belongs to the other model's skeleton, so the instance
        // must be one of that model's. A bone missing there still gets a matrix, since influences
        // name joints by position in this list.
        const C3dMatrix* bone = ElementAt(instance.pose, m_poseIndexOfBone[joint.bone]);
        joints.push_back(bone ? joint.inverseBind * *bone : C3dMatrix{});
    }
    // Overwrites what an earlier mesh left here, so finish with one result before asking for the
    // next with the same storage.
    storage.resize(mesh->vertices.size());
    for (size_t vertex = 0; vertex < storage.size(); ++vertex)
        storage[vertex] = Skinned(mesh->vertices[vertex], mesh->influences[vertex], joints);
    return {storage, mesh->indices, mesh->image < 0 ? TexMgr().DefaultTexture() : m_textures[mesh->image].get()};
}

int C3dGrannyModelRes::FindBone(std::string_view name) const
{
    const SkinnedBone* bone = FindRow(m_data.bones, &SkinnedBone::name, name);
    return bone ? static_cast<int>(bone - m_data.bones.data()) : -1;
}

// Looks the names up once and keeps only the places, not the other model.
void C3dGrannyModelRes::RebindMeshes(const C3dGrannyModelRes& skeleton)
{
    for (size_t bone = 0; bone < m_data.bones.size(); ++bone)
        m_poseIndexOfBone[bone] = skeleton.FindBone(m_data.bones[bone].name);
}

void C3dGrannyModelRes::SetPickRadii(float across, float upright)
{
    m_radiusAcross = across;
    m_radiusUpright = upright;
}

std::optional<Rect> C3dGrannyModelRes::GetScreenBox(const C3dMatrix& view, const C3dMatrix& model,
                                                    const C3dVector& eye) const
{
    const C3dVector centre = m_centre * model;
    const float depth = view.DepthOf(centre);
    // Written as a negation so that a NaN depth is turned away along with points behind the eye.
    if (!(depth > 0))
        return std::nullopt;

    // Seen from the side the model is as tall as it stands; seen from above, as tall as it is wide.
    const float steepness = std::abs(Dot((eye - centre).Normalized(), model.yAxis.Normalized()));
    // Takes the length of the x axis as the scale of the whole model. A projection scale of 800,
    // depth 400 and model scale 2 give 4 pixels for each unit.
    const float pixelsPerUnit = Renderer().ProjectionScale() / depth * model.xAxis.Length();
    const float halfWidth = m_radiusAcross * pixelsPerUnit;
    // With 20 upright, 10 across and a steepness of 0.5 this is 15 units, or 60 pixels at 4 for
    // each unit.
    const float halfHeight = std::lerp(m_radiusUpright, m_radiusAcross, steepness) * pixelsPerUnit;
    const ScreenVertex at = Renderer().ProjectVertex(centre, view);
    // Bounds the edges, which grow without limit as the depth nears 0, so that sums and
    // differences of them still fit an int.
    const auto edge = [](float pixel) { return std::clamp(ToInt(pixel), -0xFFFFF, 0xFFFFF); };
    const Rect box = Rect::FromEdges(edge(at.x - halfWidth), edge(at.y - halfHeight), edge(at.x + halfWidth),
                                     edge(at.y + halfHeight));
    if (box.Intersection({0, 0, Renderer().Width(), Renderer().Height()}).IsEmpty())
        return std::nullopt;
    // Returned whole, so it may reach past the screen's edges.
    return box;
}
