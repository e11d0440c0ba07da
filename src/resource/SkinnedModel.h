// The contents of a skinned model: a skeleton, the meshes that follow it and the animations that move it.
#pragma once

#include "base/Bytes.h"
#include "base/Image.h"
#include "graphics/Math3d.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

struct SkinnedVertex {
    C3dVector position;
    C3dVector normal;
    float u = 0;
    float v = 0;
};

struct SkinnedBone {
    std::string name;
    int parent = -1; // always an earlier bone
    // At rest, in the parent. A bone that has a matrix is placed by that alone.
    C3dVector position;
    C3dQuaternion rotation;
    C3dVector scale{1, 1, 1};
    std::optional<C3dMatrix> matrix;
};

struct SkinnedJoint {
    int bone = 0;
    C3dMatrix inverseBind; // from the mesh as stored into the bone
};

// The joints of the mesh that pull on one vertex. The weights add up to 1.
struct SkinnedInfluence {
    std::array<uint16_t, 4> joints{};
    std::array<float, 4> weights{1, 0, 0, 0};
};

struct SkinnedMesh {
    std::vector<SkinnedVertex> vertices;
    std::vector<SkinnedInfluence> influences; // one for each vertex
    std::vector<uint32_t> indices;            // three for each triangle
    std::vector<SkinnedJoint> joints;
    int image = -1;
};

enum class BoneProperty { Position, Rotation, Scale };

struct SkinnedTrack {
    int bone = 0;
    BoneProperty property = BoneProperty::Rotation;
    bool isStepped = false;
    std::vector<float> seconds;               // rising; never empty
    std::vector<std::array<float, 4>> values; // one for each time: x, y, z and, for a rotation, w
};

using SkinnedAnimation = std::vector<SkinnedTrack>; // empty when the model has none of that number

struct SkinnedModelData {
    static constexpr int kMaxMeshes = 30;
    static constexpr int kMaxAnimations = 20;

    std::vector<SkinnedBone> bones;
    std::vector<SkinnedMesh> meshes;
    std::vector<Image> images;
    std::array<SkinnedAnimation, kMaxAnimations> animations;
};

// From a binary glTF 2.0 file. Every index in the result is in range.
std::optional<SkinnedModelData> ReadSkinnedModel(ByteView file);
