// The crag golem, the one monster that is a skinned model: mossy blocks on a skeleton. It faces +z, with +y up.
#include "actor/SkinnedFigure.h"
#include "base/Numeric.h"
#include "sample/generator/Folder.h"
#include "sample/kit/Canvas.h"
#include "sample/kit/Writers.h"

namespace sample {
namespace {

// Builds a monster of seven bones and writes it to model\crag_golem.gr2. Body turns the table of
// blocks into one mesh, Texture paints the strip that the faces take their colour from, and
// Animate adds the tracks that turn the bones. The Bone values serve as indices into the skeleton,
// as joint numbers of the mesh and as targets of the tracks, so the enum and the list of bones
// must keep the same order.
enum Bone { kHips, kChest, kHead, kLeftArm, kRightArm, kLeftLeg, kRightLeg };

// The columns of the texture.
enum Stuff { kRock, kMoss, kEmber, kStuffCount };

// A box along the axes of its bone. The half size runs from the centre to each side, so 2.6 makes
// a block 5.2 wide.
struct Block {
    Bone bone;
    C3dVector centre; // in the bone
    C3dVector half;
    Stuff stuff = kRock;
};

// Ember blocks are centred on the front of the rock behind them, so that half their depth stands
// out: the chest's reaches z 2.8 where the rock ends at 2.6.
const Block kBlocks[] = {
    {kHips, {0, 0.5f, 0}, {2.6f, 1.4f, 1.8f}},
    {kChest, {0, 3, 0}, {4.2f, 3, 2.6f}},
    {kChest, {-1, 6, -0.6f}, {3.3f, 0.4f, 2.1f}, kMoss},
    {kChest, {0, 3.2f, 2.6f}, {0.7f, 0.9f, 0.2f}, kEmber},
    {kHead, {0, 1.5f, 0}, {2, 1.7f, 1.9f}},
    {kHead, {0, 3.3f, 0}, {2.2f, 0.4f, 2.1f}, kMoss},
    {kHead, {-0.9f, 1.7f, 1.9f}, {0.4f, 0.35f, 0.1f}, kEmber},
    {kHead, {0.9f, 1.7f, 1.9f}, {0.4f, 0.35f, 0.1f}, kEmber},
    {kLeftArm, {0.4f, -2, 0}, {1.2f, 3, 1.2f}},
    {kLeftArm, {0.6f, -6.3f, 0.3f}, {1.7f, 1.6f, 1.7f}},
    {kRightArm, {-0.4f, -2, 0}, {1.2f, 3, 1.2f}},
    {kRightArm, {-0.6f, -6.3f, 0.3f}, {1.7f, 1.6f, 1.7f}},
    {kRightArm, {-0.4f, 1.1f, 0}, {1.4f, 0.3f, 1.4f}, kMoss},
    {kLeftLeg, {0, -2, 0}, {1.3f, 2, 1.3f}},
    {kLeftLeg, {0, -4.3f, 0.5f}, {1.5f, 0.7f, 2}},
    {kRightLeg, {0, -2, 0}, {1.3f, 2, 1.3f}},
    {kRightLeg, {0, -4.3f, 0.5f}, {1.5f, 0.7f, 2}},
};

// Expects a unit vector along one axis, of either sign; the corner arithmetic relies on it.
void AddFace(SkinnedMesh& mesh, const Block& block, const C3dVector& normal)
{
    // Rotating the components turns one axis into another at right angles to it: (1, 0, 0) gives
    // (0, 0, 1). The cross product then yields the third, and the corners run the same way round
    // on opposite faces.
    const C3dVector across{normal.y, normal.z, normal.x};
    const C3dVector along = Cross(normal, across);
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (const Vec corner : {Vec{-1, -1}, Vec{1, -1}, Vec{1, 1}, Vec{-1, 1}}) {
        const C3dVector unit = normal + across * corner.x + along * corner.y;
        const C3dVector offset{unit.x * block.half.x, unit.y * block.half.y, unit.z * block.half.z};
        // The normal leans towards the corner, which softens the shading at the edges. The 0.45
        // keeps the face inside its own column: for moss, u runs from 1.05 / 3 = 0.35 to 1.95 / 3
        // = 0.65.
        mesh.vertices.push_back({block.centre + offset, (normal + unit * 0.4f).Normalized(),
                                 (Raw(block.stuff) + 0.5f + corner.x * 0.45f) / Raw(kStuffCount),
                                 0.5f + corner.y * 0.45f});
        // One joint to a vertex keeps the blocks rigid.
        mesh.influences.push_back({.joints = {static_cast<uint16_t>(block.bone)}});
    }
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3})
        mesh.indices.push_back(first + corner);
}

SkinnedMesh Body()
{
    SkinnedMesh mesh{.image = 0};
    // Adds the joints in enum order, so that a block's bone number is also its joint number.
    for (int bone = kHips; bone <= kRightLeg; ++bone)
        mesh.joints.push_back({.bone = bone});
    for (const Block& block : kBlocks) {
        for (const C3dVector axis : {C3dVector{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}) {
            AddFace(mesh, block, axis);
            AddFace(mesh, block, -axis);
        }
    }
    return mesh;
}

Image Texture()
{
    constexpr int kSide = 16;
    // In the order of Stuff, since the column number picks the ink: x 20 lies in column 20 / 16 =
    // 1, the moss.
    const Ink inks[] = {ink::kStone, ink::kGreen, ink::kGold};
    Canvas canvas(kSide * kStuffCount, kSide);
    canvas.Shade([&](Vec at) { return inks[static_cast<int>(at.x) / kSide].Lighter(Noise(at * 0.4f) * 0.4f); });
    return canvas.ToImageOn(ink::kStone);
}

// Evenly spaced turns about the sideways axis, in degrees; negative swings a limb forwards.
SkinnedTrack Swing(Bone bone, float seconds, std::initializer_list<float> turns)
{
    SkinnedTrack track{.bone = bone};
    for (const float degrees : turns) {
        const C3dQuaternion turn = C3dQuaternion::FromAxis({1, 0, 0}, ToRadians(degrees));
        // The count of values is still the index of this key, as its value is pushed afterwards.
        // Three turns over 0.6 seconds fall at 0, 0.3 and 0.6. A single turn would make the
        // divisor zero.
        track.seconds.push_back(seconds * track.values.size() / (turns.size() - 1));
        track.values.push_back({turn.x, turn.y, turn.z, turn.w});
    }
    return track;
}

// The client plays these at twice their speed.
void Animate(SkinnedModelData& golem)
{
    golem.animations[kAnimationStand] = {Swing(kChest, 5, {0, 4, 0}), Swing(kLeftArm, 5, {0, -7, 0}),
                                         Swing(kRightArm, 5, {0, -7, 0})};
    // Each arm swings against the leg on its side, and every track ends on the turn it began with,
    // so the walk repeats without a jump.
    golem.animations[kAnimationWalk] = {Swing(kLeftLeg, 2, {-28, 28, -28}), Swing(kRightLeg, 2, {28, -28, 28}),
                                        Swing(kLeftArm, 2, {20, -20, 20}), Swing(kRightArm, 2, {-20, 20, -20})};
    golem.animations[kAnimationAttack] = {Swing(kChest, 1.4f, {0, -8, -15, 28, 0}),
                                          Swing(kLeftArm, 1.4f, {0, -100, -165, -60, 0}),
                                          Swing(kRightArm, 1.4f, {0, -100, -165, -60, 0})};
    golem.animations[kAnimationFlinch] = {Swing(kChest, 0.6f, {0, -18, 0})};
    // The hips tip onto the back while a second track of the same length lowers them from their
    // resting height of 5 to 2.4.
    golem.animations[kAnimationDie] = {Swing(kHips, 1.6f, {0, -15, -90}),
                                       {kHips, BoneProperty::Position, false, {0, 1.6f}, {{0, 5, 0}, {0, 2.4f, -2}}}};
}

} // namespace

SAMPLE_AREA(CragGolem)
{
    // Each bone names its parent by index and is placed relative to it. Hips at 5 put the soles on
    // the ground: 5 - 4.3 - 0.7 = 0.
    SkinnedModelData golem{.bones = {{"hips", -1, {0, 5, 0}},
                                     {"chest", kHips, {0, 1.6f, 0}},
                                     {"head", kChest, {0, 5.8f, 1}},
                                     {"left arm", kChest, {5, 4.8f, 0}},
                                     {"right arm", kChest, {-5, 4.8f, 0}},
                                     {"left leg", kHips, {1.7f, 0, 0}},
                                     {"right leg", kHips, {-1.7f, 0, 0}}},
                           .meshes = {Body()},
                           .images = {Texture()}};
    Animate(golem);
    folder.Add("model\\crag_golem.gr2", WriteGr2(golem));
}

} // namespace sample
