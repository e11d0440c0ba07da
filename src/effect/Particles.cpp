// The plain particle: a quad that faces the camera or is placed by its own matrix.
#include "effect/Particles.h"

#include "base/CodePage.h"
#include "base/Numeric.h"
#include "base/Text.h"
#include "graphics/CRenderer.h"
#include "graphics/CTexMgr.h"
#include "world/Scene.h"

#include <algorithm>

namespace {

// The state of one quad is kept here and turned into a screen primitive. MakeUnitQuad or an effect
// sets the local corners; BuildQuad stamps colour and texture coordinates on them, transforms a
// copy by the particle's matrix and the camera's view, and hands it to the renderer. FolderOf
// stands apart and cuts the folder out of a path.
constexpr float kBlankDepth = 0;

} // namespace

CParticle::CParticle(float x, float y, float z, int renderFlags) : m_renderFlags(renderFlags), m_pos{x, y, z}
{
    Reset();
}

// Leaves the position, the render flags and the iparam, fparam and bparam arrays as they are; an
// effect that relies on their contents has to set them, as CHitLineEffect::Init does.
void CParticle::Reset()
{
    m_texture = nullptr;
    m_scale = 1;
    m_red = m_green = m_blue = 255;
    m_alpha = 255;
    m_speed = 0;
    m_angle = 0;
    m_life = 0;
    m_moveOffset = {};
    m_age = 0;
    m_flags = 0;
    m_prim = {};
    m_matrix = {};
    m_corner = {};
    m_srcBlend = 5;
    m_destBlend = 2;
    m_vertex = {};
    // This must follow the clearing of the corners, since BuildQuad drops a quad whose corners are
    // all zero.
    MakeUnitQuad();
}

void CParticle::SetColor(int16_t r, int16_t g, int16_t b)
{
    // -1 leaves a channel as it is.
    if (r != -1)
        m_red = r;
    if (g != -1)
        m_green = g;
    if (b != -1)
        m_blue = b;
}

void CParticle::SetTexture(std::string_view name)
{
    m_texture = TexMgr().GetTexture(name);
}

void CParticle::MakeUnitQuad(std::array<ScreenVertex, 4>& corners)
{
    // The corners go left, right at y = 1, then left, right at y = -1. SetVertexColorAndUV hands
    // out u and v in the same order, so the two must change together.
    constexpr C3dVector kUnit[] = {{-1, 1, 1}, {1, 1, 1}, {-1, -1, 1}, {1, -1, 1}};
    for (int i = 0; i < 4; ++i) {
        corners[i].x = kUnit[i].x;
        corners[i].y = kUnit[i].y;
        corners[i].z = kUnit[i].z;
    }
}

Argb CParticle::PackedColour() const
{
    // Values are cut to a byte, not clamped: 256 becomes 0 and -2 becomes 254. Callers have to
    // keep alpha and colours within 0 to 255.
    const auto byte = [](int value) { return static_cast<uint32_t>(value) & 0xFF; };
    return Argb(byte(m_alpha) << 24 | byte(m_red) << 16 | byte(m_green) << 8 | byte(m_blue));
}

void CParticle::SetVertexColorAndUV(std::array<ScreenVertex, 4>& corners, float vTop, float vBottom, float uLeft,
                                    float uRight) const
{
    const Argb colour = PackedColour();
    const float u[] = {uLeft, uRight, uLeft, uRight};
    const float v[] = {vTop, vTop, vBottom, vBottom};
    for (int i = 0; i < 4; ++i) {
        corners[i].colour = colour;
        corners[i].u = u[i];
        corners[i].v = v[i];
    }
}

void CParticle::SetUV(float vTop, float vBottom, float uLeft, float uRight)
{
    SetVertexColorAndUV(m_vertex, vTop, vBottom, uLeft, uRight);
}

void CParticle::BuildQuad(bool ownPlacement, float vTop, float vBottom, float uLeft, float uRight,
                          [[maybe_unused]] uint8_t primOption, bool keepDepth)
{
    const bool isBlank = std::ranges::all_of(
        m_vertex, [](const ScreenVertex& corner) { return corner.x == 0 && corner.y == 0 && corner.z == 0; });
    if (isBlank)
        return;
    SetUV(vTop, vBottom, uLeft, uRight);
    // Projection overwrites the primitive's vertices, so it works on this copy and the local
    // corners stay fit for the next build.
    CopyQuadToPrim();

    const C3dMatrix& view = CameraViewMatrix();
    C3dMatrix placement = m_matrix;
    // Without its own placement the quad is turned by the camera's longitude and then moved to
    // m_pos; turning after the move would swing it about the world's origin. With its own
    // placement m_matrix must already hold the position.
    if (!ownPlacement)
        placement =
            placement * C3dMatrix().MakeYRotation(ToRadians(CameraLongitude())) * C3dMatrix().MakeTranslate(m_pos);
    const C3dMatrix transform = placement * view;

    CRenderer& renderer = Renderer();
    for (ScreenVertex& vertex : m_prim.vertices) {
        renderer.ProjectVertex({vertex.x, vertex.y, vertex.z}, transform, vertex);
        if (!keepDepth)
            vertex.z = kBlankDepth;
    }
    m_prim.texture = m_texture;
    m_prim.blend = {BlendOfNumber(m_srcBlend, Blend::SrcAlpha), BlendOfNumber(m_destBlend, Blend::One)};
    renderer.AddPrimitive(m_prim, m_renderFlags);
}

void CParticle::BuildQuadFrom(const QUAD_BUILD& build)
{
    BuildQuad(build.ownPlacement != 0, build.vTop, build.vBottom, build.uLeft, build.uRight, build.primOption,
              build.keepDepth != 0);
}

std::string_view FolderOf(std::string_view path)
{
    size_t end = 0;
    // Stepping by whole characters keeps the second byte of a Korean character from being tested
    // as a separator.
    for (size_t at = 0; at < path.size(); at += CharLength(path, at, CodePage::Korean)) {
        if (path[at] == '\\' || path[at] == '/')
            end = at + 1;
    }
    std::string_view folder = path.substr(0, end);
    // The drive is cut off, but the last separator stays: C:\data\a.tga gives \data\, and a bare
    // file name gives an empty view. The result points into the caller's path and must not outlive
    // it.
    if (folder.size() >= 2 && folder[1] == ':')
        folder.remove_prefix(2);
    return folder;
}
