// Posing, lighting and drawing the parts of a model.
#include "base/Numeric.h"
#include "graphics/CRenderer.h"
#include "world/C3dActor.h"
#include "world/C3dGround.h"
#include "world/Lighting.h"

namespace {

// Picks the normal by shade type, lights it and halves the result for dimmed corners.
// ShadeType::None returns full white before any of that, so neither the light nor the dimming
// touches such a model.
Rgb Shade(const MODEL_MESH& mesh, size_t face, int corner, const C3dMatrix& toWorld, const WORLD_LIGHT& light,
          ShadeType shade)
{
    constexpr Rgb kFull{0xFFFFFF}, kHalf{0x808080};
    if (shade == ShadeType::None)
        return kFull;
    // Smooth normals are kept per face and corner, not per vertex, so two faces that share a
    // vertex can still be lit differently there.
    const C3dVector& normal = shade == ShadeType::Smooth ? mesh.vertexNormals[face][corner] : mesh.faceNormals[face];
    // Only whether the colour is zero counts; its value is not used.
    const bool isDimmed = mesh.textureVertices[mesh.faces[face].textureVertices[corner]].colour != 0;
    // The matrix carries the node's scale as well, so the turned normal is brought back to unit
    // length before it is lit.
    return ToRgb(Modulate(isDimmed ? kHalf : kFull, LightOn(toWorld.Rotate(normal).Normalized(), light)));
}

Rgb AddLight(Rgb a, Rgb b)
{
    // Each channel stops at 255: 200 and 100 give 255, not 300.
    return Rgb::Of(std::min(a.R() + b.R(), 255), std::min(a.G() + b.G(), 255), std::min(a.B() + b.B(), 255));
}

bool IsVisible(const MODEL_FACE& face, std::span<const ScreenVertex> projected, const C3dNode::Look& look, Size screen)
{
    const ScreenVertex &a = projected[face.vertices[0]], &b = projected[face.vertices[1]],
                       &c = projected[face.vertices[2]];
    // The bitwise AND keeps the edges that all three corners have passed. A triangle with one
    // corner off to the left and another off to the right still counts as visible, since it may
    // cross the screen.
    if (look.clip && (EdgesPassed(a, screen) & EdgesPassed(b, screen) & EdgesPassed(c, screen)))
        return false;
    // Each vertex behind the eye turns the winding over once more.
    const bool isTurnedOver = look.isMirrored ^ (a.rhw < 0) ^ (b.rhw < 0) ^ (c.rhw < 0);
    // Unmirrored and wholly in front of the eye, a face shows when it runs anticlockwise. With one
    // corner behind the eye it must run clockwise, and mirroring swaps the two again.
    return face.isTwoSided || RunsAnticlockwise(a, b, c) != isTurnedOver;
}

} // namespace

// Keeps a pointer to the source, which must outlive the node. The children are built from the
// source's children in the same way, and there is one colour entry per face for ApplyLight to fill
// and DrawMesh to read.
C3dNode::C3dNode(const MODEL_NODE& source)
    : m_source(&source), m_faceColours(source.mesh.faces.size()),
      m_children(source.children.begin(), source.children.end())
{
    // SetFrame passes over nodes without keys, so this call is what gives them their matrix.
    Pose(0);
}

// Depth first, the node itself before its children. The first match ends the search, and null
// means that no node has the name.
const C3dNode* C3dNode::FindByName(std::string_view name) const
{
    const C3dNode* found = m_source->name == name ? this : nullptr;
    for (auto child = m_children.begin(); !found && child != m_children.end(); ++child)
        found = child->FindByName(name);
    return found;
}

// Rotation and position fall back separately: a node with rotation keys alone still takes its
// fixed position.
void C3dNode::Pose(int time)
{
    const MODEL_NODE& node = *m_source;
    const C3dMatrix rotation =
        node.rotationKeys.keys.empty() ? C3dMatrix().MakeRotation(node.rotation) : node.rotationKeys.GetMatrix(time);
    const C3dVector position =
        node.positionKeys.keys.empty() ? node.position : node.positionKeys.GetMatrix(time).translation;
    // Vectors stand on the left of a matrix, so scale applies first, then rotation. The
    // translation comes last and is neither scaled nor turned.
    m_local = C3dMatrix().MakeScale(node.scale.x, node.scale.y, node.scale.z) * rotation;
    m_local.AppendTranslate(position);
}

void C3dNode::SetFrame(int time)
{
    if (!m_source->rotationKeys.keys.empty() || !m_source->positionKeys.keys.empty())
        Pose(time);
    // Children are visited even when this node has no keys, as they may have their own.
    for (C3dNode& child : m_children)
        child.SetFrame(time);
}

// Only grows the box, in the space that `parent` leads to and for the current pose, so the caller
// decides what the box starts from.
void C3dNode::AccumulateBox(const C3dMatrix& parent, AxisBox& box) const
{
    const C3dMatrix matrix = m_local * parent;
    for (const C3dVector& vertex : m_source->mesh.vertices)
        box.Grow(vertex * matrix);
    for (const C3dNode& child : m_children)
        child.AccumulateBox(matrix, box);
}

void C3dNode::ApplyLight(const C3dMatrix& parent, const WORLD_LIGHT& light, ShadeType shade, const C3dGround* ground)
{
    const C3dMatrix toWorld = m_local * parent;
    const MODEL_MESH& mesh = m_source->mesh;
    // Looked up once per vertex, because several faces can share one. With no ground the loop is
    // skipped and the entries keep their initial value.
    std::vector<Rgb> groundLight(mesh.vertices.size());
    for (size_t i = 0; ground && i < groundLight.size(); ++i) {
        const C3dVector point = mesh.vertices[i] * toWorld;
        groundLight[i] = ground->GetCellColor(point.x, point.z);
    }

    for (size_t face = 0; face < mesh.faces.size(); ++face) {
        for (int corner = 0; corner < 3; ++corner) {
            const Rgb shaded = Shade(mesh, face, corner, toWorld, light, shade);
            // Both versions are stored so that drawing can choose between them without lighting
            // again. They hold for the pose at this moment: a later SetFrame moves the node but
            // leaves its colours.
            m_faceColours[face][corner] = {shaded, AddLight(shaded, groundLight[mesh.faces[face].vertices[corner]])};
        }
    }
    for (C3dNode& child : m_children)
        child.ApplyLight(toWorld, light, shade, ground);
}

void C3dNode::Render(const C3dMatrix& parent, const Look& look) const
{
    const C3dMatrix toView = m_local * parent;
    DrawMesh(toView, look);
    for (const C3dNode& child : m_children)
        child.Render(toView, look);
}

void C3dNode::DrawMesh(const C3dMatrix& toView, const Look& look) const
{
    // Shared by all nodes, which are drawn one at a time and on the main thread only.
    static std::vector<ScreenVertex> projected, run;

    CRenderer& renderer = Renderer();
    const MODEL_MESH& mesh = m_source->mesh;
    // The buffer never shrinks, so it may hold leftovers of a larger mesh beyond this one's
    // vertices.
    projected.resize(std::max(projected.size(), mesh.vertices.size()));
    for (size_t i = 0; i < mesh.vertices.size(); ++i)
        renderer.ProjectVertex(mesh.vertices[i], toView, projected[i]);

    for (size_t index = 0; index < mesh.faces.size(); ++index) {
        const MODEL_FACE& face = mesh.faces[index];
        if (IsVisible(face, projected, look, renderer.ScreenSize())) {
            for (int corner = 0; corner < 3; ++corner) {
                const CornerColours& colours = m_faceColours[index][corner];
                const MODEL_TEXTURE_VERTEX& texel = mesh.textureVertices[face.textureVertices[corner]];
                // A copy, because the colour and texture position belong to the corner while the
                // projected vertex is shared between faces.
                ScreenVertex& vertex = run.emplace_back(projected[face.vertices[corner]]);
                vertex.colour =
                    Modulate(look.withGroundLight ? colours.withGroundLight : colours.shaded, look.factors, look.alpha);
                vertex.u = texel.u;
                vertex.v = texel.v;
            }
        }
        // Faces are sent in runs of one texture index, in mesh order: indices 0, 0, 1, 0 make
        // three primitives. The test stands outside the visibility check so that a hidden last
        // face still ends its run.
        if (index + 1 == mesh.faces.size() || mesh.faces[index + 1].textureIndex != face.textureIndex) {
            // An index past the end wraps round: 5 with three textures takes number 2. The list
            // must hold at least one.
            const CTexture* texture = m_source->textures[face.textureIndex % m_source->textures.size()];
            const bool isBlended = look.alpha != 255 || texture->HasAlpha();
            renderer.AddPrimitive(RENDER_PRIM{run, texture}, isBlended ? RenderFlags::kAlpha : RenderFlags::kOpaque);
            run.clear();
        }
    }
}
