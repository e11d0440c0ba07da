// Reads rsm and rma files, and gives meshes their normals and textures.
#include "resource/ModelRes.h"

#include "base/Numeric.h"
#include "graphics/CTexMgr.h"
#include "resource/Reading.h"

#include <algorithm>
#include <map>

namespace {

// Turns rsm files into a tree of nodes with meshes, and rma files into tracks that carry a node's
// name. A model is loaded in two passes. The first reads the whole tree and checks the vertex
// indices of each face; the second, run only when the reader is still good, sorts the faces, works
// out normals and fetches textures. The second pass indexes the vertices without asking again, so
// it must not run on a tree that failed.
constexpr int kMaxNodeDepth = 64;
constexpr size_t kVertexSize = 12;
constexpr size_t kFaceSize = 24;
// Three vectors (36 bytes), eight corners (96), two matrices of four vectors (96) and a flag (4)
// make 232.
constexpr size_t kBoxSize = 232;
// A node with an empty name and empty lists: name 2, alpha 1, texture count 4, three mesh counts
// 12, position 12, rotation 16, scale 12, and 4 each for the two key counts and the child count.
constexpr size_t kLeastNodeSize = 71;
constexpr size_t kLeastTrackSize = 10;

MODEL_TEXTURE_VERTEX ReadTextureVertex(ByteReader& reader)
{
    return {.colour = reader.U32(), .u = reader.FiniteF32(), .v = reader.FiniteF32()};
}

MODEL_FACE ReadFace(ByteReader& reader)
{
    const ByteView face = reader.Take(kFaceSize);
    // The two bytes at offset 14 are skipped; the flag starts at 16.
    return {.vertices = {face.U16(0), face.U16(2), face.U16(4)},
            .textureVertices = {face.U16(6), face.U16(8), face.U16(10)},
            .textureIndex = face.U16(12),
            .isTwoSided = face.I32(16) != 0,
            .smoothingGroup = face.I32(20)};
}

MODEL_MESH ReadMesh(ByteReader& reader)
{
    MODEL_MESH mesh{.vertices = ReadList(reader, kVertexSize, ReadVector),
                    .textureVertices = ReadList(reader, kVertexSize, ReadTextureVertex),
                    .faces = ReadList(reader, kFaceSize, ReadFace)};
    Require(reader, std::max(mesh.vertices.size(), mesh.faces.size()) <= MODEL_MESH::kMaxElements);
    for (const MODEL_FACE& face : mesh.faces) {
        Require(reader, std::ranges::max(face.vertices) < mesh.vertices.size() &&
                            std::ranges::max(face.textureVertices) < mesh.textureVertices.size());
    }
    return mesh;
}

std::vector<MODEL_NODE> ReadNodes(ByteReader& reader, int depth)
{
    // Each node reads a child list one level down, even an empty one. The list at depth 64 is the
    // last allowed and must be empty, so nodes reach depths 0 to 63. After a refusal ReadArray
    // reads no more elements, which ends the recursion.
    Require(reader, depth <= kMaxNodeDepth);
    return ReadList(reader, kLeastNodeSize, [depth](ByteReader& in) {
        return MODEL_NODE{.name = in.CountedText(),
                          .alpha = in.U8(),
                          .textureNames = ReadTexts(in),
                          .mesh = ReadMesh(in),
                          .position = ReadVector(in),
                          .rotation = ReadRotation(in),
                          .scale = ReadVector(in),
                          .positionKeys = ReadPositionKeys(in),
                          .rotationKeys = ReadRotationKeys(in),
                          .children = ReadNodes(in, depth + 1)};
    });
}

C3dMatrix ReadMatrix(ByteReader& reader)
{
    return {ReadVector(reader), ReadVector(reader), ReadVector(reader), ReadVector(reader)};
}

MODEL_BOX ReadBox(ByteReader& reader)
{
    MODEL_BOX box{.halfSize = ReadVector(reader), .centre = ReadVector(reader), .rotation = ReadVector(reader)};
    for (C3dVector& corner : box.worldCorners)
        corner = ReadVector(reader);
    box.matrix = ReadMatrix(reader);
    box.worldToBox = ReadMatrix(reader);
    box.isTopOnly = reader.I32() != 0;
    return box;
}

MODEL_TRACK ReadTrack(ByteReader& reader)
{
    return {reader.CountedText(), ReadPositionKeys(reader), ReadRotationKeys(reader)};
}

void ComputeNormals(MODEL_MESH& mesh)
{
    std::map<std::pair<int, uint16_t>, C3dVector> sums; // by smoothing group and vertex
    for (const MODEL_FACE& face : mesh.faces) {
        const auto corner = [&](int index) { return mesh.vertices[face.vertices[index]]; };
        // Brought to length 1 before it is summed, so a large face weighs no more than a small
        // one.
        mesh.faceNormals.push_back(Cross(corner(1) - corner(0), corner(2) - corner(0)).Normalized());
        for (const uint16_t vertex : face.vertices)
            sums[{face.smoothingGroup, vertex}] += mesh.faceNormals.back();
    }
    // A second loop, because a sum is complete only when all faces have been added. Two faces of
    // one group with normals (1, 0, 0) and (0, 1, 0) both get about (0.71, 0.71, 0) at a shared
    // vertex; in different groups each keeps its own.
    for (const MODEL_FACE& face : mesh.faces) {
        const auto normal = [&](int index) { return sums[{face.smoothingGroup, face.vertices[index]}].Normalized(); };
        mesh.vertexNormals.push_back({normal(0), normal(1), normal(2)});
    }
}

void PrepareForDrawing(std::vector<MODEL_NODE>& nodes)
{
    for (MODEL_NODE& node : nodes) {
        // Must come before the normals, which are stored in the order of the faces.
        std::ranges::stable_sort(node.mesh.faces, {}, &MODEL_FACE::textureIndex);
        ComputeNormals(node.mesh);
        for (const std::string& name : node.textureNames)
            node.textures.push_back(TexMgr().GetTexture(name));
        // Texture indices are taken modulo the texture count, which therefore must not be 0.
        if (node.textures.empty())
            node.textures.push_back(TexMgr().DefaultTexture());
        PrepareForDrawing(node.children);
    }
}

const MODEL_NODE* FindAmong(const std::vector<MODEL_NODE>& nodes, std::string_view name)
{
    // Goes down into a node's children before its next sibling; of several nodes with the same
    // name, the first on that path is found.
    for (const MODEL_NODE& node : nodes) {
        if (const MODEL_NODE* found = node.name == name ? &node : FindAmong(node.children, name))
            return found;
    }
    return nullptr;
}

} // namespace

bool C3dModelRes::Load(ByteView bytes)
{
    ByteReader reader = OpenTagged(bytes, kModelTag);
    m_data = {.shadeType = ShadeType{reader.I32()},
              .animationLength = reader.I32(),
              .nodes = ReadNodes(reader, 0),
              .boxes = ReadList(reader, kBoxSize, ReadBox)};
    Require(reader, InRange(Raw(m_data.shadeType), 0, Raw(ShadeType::Smooth)) && m_data.animationLength >= 0);
    if (reader.Ok())
        PrepareForDrawing(m_data.nodes);
    return reader.Ok();
}

const MODEL_NODE* C3dModelRes::FindNode(std::string_view name) const
{
    return FindAmong(m_data.nodes, name);
}

bool CRmaRes::Load(ByteView bytes)
{
    ByteReader reader = OpenTagged(bytes, kModelAnimationTag);
    m_data = {.length = reader.I32(), .tracks = ReadList(reader, kLeastTrackSize, ReadTrack)};
    return reader.Ok() && m_data.length >= 0;
}
