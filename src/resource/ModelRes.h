// Rsm files, the buildings, trees and props of a map, and rma files, which hold node animation alone.
#pragma once

#include "core/Res.h"
#include "graphics/KeyLists.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

class CTexture;

enum class ShadeType : int32_t { None = 0, Flat = 1, Smooth = 2 };

struct MODEL_TEXTURE_VERTEX {
    uint32_t colour = 0; // anything but 0 halves the light on the vertex
    float u = 0;
    float v = 0;
};

// The front is the side from which the corners run anticlockwise.
struct MODEL_FACE {
    std::array<uint16_t, 3> vertices{};
    std::array<uint16_t, 3> textureVertices{};
    int textureIndex = 0; // modulo the node's texture count
    bool isTwoSided = false;
    int smoothingGroup = 0; // faces of one group share their normals where they share a vertex
};

// In a loaded file every vertex index is in range and the faces are grouped by texture.
struct MODEL_MESH {
    static constexpr size_t kMaxElements = 30000; // of vertices, and of faces

    std::vector<C3dVector> vertices;
    std::vector<MODEL_TEXTURE_VERTEX> textureVertices;
    std::vector<MODEL_FACE> faces;
    // Worked out on loading, one entry for each face.
    std::vector<C3dVector> faceNormals;
    std::vector<std::array<C3dVector, 3>> vertexNormals;
};

struct MODEL_NODE {
    std::string name;
    uint8_t alpha = 255;
    std::vector<std::string> textureNames;
    MODEL_MESH mesh;
    // The place in the parent; keys, where there are any, take over.
    C3dVector position;
    C3dQuaternion rotation;
    C3dVector scale{1, 1, 1};
    PosKeyList positionKeys;
    RotKeyList rotationKeys;
    std::vector<MODEL_NODE> children;
    // Looked up on loading, one for each name; never empty and never null.
    std::vector<const CTexture*> textures;
};

// A collision box. The corners and matrices are for each instance to work out in its own copy.
struct MODEL_BOX {
    C3dVector halfSize;
    C3dVector centre;
    C3dVector rotation; // degrees
    std::array<C3dVector, 8> worldCorners{};
    C3dMatrix matrix;
    C3dMatrix worldToBox;
    bool isTopOnly = false;
};

struct ModelData {
    ShadeType shadeType = ShadeType::Flat;
    int animationLength = 0;
    std::vector<MODEL_NODE> nodes; // the roots; instances show the first
    std::vector<MODEL_BOX> boxes;
};

class C3dModelRes : public CRes {
public:
    bool Load(ByteView bytes) override;

    const ModelData& Data() const { return m_data; }
    // Both give null when there is none.
    const MODEL_NODE* FirstNode() const { return m_data.nodes.empty() ? nullptr : &m_data.nodes.front(); }
    const MODEL_NODE* FindNode(std::string_view name) const;

private:
    ModelData m_data;
};

struct MODEL_TRACK {
    std::string nodeName;
    PosKeyList positionKeys;
    RotKeyList rotationKeys;
};

struct ModelAnimationData {
    int length = 0;
    std::vector<MODEL_TRACK> tracks;
};

class CRmaRes : public CRes {
public:
    bool Load(ByteView bytes) override;

    const ModelAnimationData& Data() const { return m_data; }

private:
    ModelAnimationData m_data;
};
