// Projects and queues the quads of a primitive.
#include "effect/prim/QuadWriter.h"

#include "effect/skill/CVorEffect.h"
#include "graphics/CRenderer.h"

namespace {

// Turns the corners that render routines supply into projected, coloured vertices and queues them
// with the renderer. DrawRingQuad and DrawBandQuad only choose a style and end in DrawQuad, which
// applies the effect's colour and blend overrides. DrawTriangle takes finished vertices, such as
// those from Project, and applies no override. Both paths add to m_triangles, so quads and single
// triangles use up each other's room; the count runs for the life of the writer.
constexpr int kMostTriangles = 512;
// The 255th quad starts at a count of 508 and brings it to 510, where the next is refused. Single
// triangles may still go on to 512.
constexpr int kMostQuadTriangles = 510;
constexpr float kFlatZ = 0.000000001f;
constexpr int kFirstWideStrip = 100;

struct Preset {
    int number;
    Tint colour;
    BlendKind blend = BlendKind::Add;
    int alpha = -1; // in place of the part's
    float vTop = 1;
};

// Stands in for a number without a row, such as 5: white, additive and with the alpha the caller
// passed.
constexpr Preset kPlainPreset{};
constexpr Preset kPresets[] = {
    {0, {255, 255, 255}, BlendKind::Alpha},
    {1, {255, 175, 175}},
    {2, {195, 195, 255}, BlendKind::Alpha},
    {.number = 3, .blend = BlendKind::Alpha, .alpha = 80},
    {4, {100, 100, 255}},
    {6, {255, 100, 100}},
    {7, {100, 255, 100}},
    {8, {255, 255, 170}},
    {9, {140, 210, 140}},
    {10, {255, 89, 182}},
    {11, {170, 170, 255}},
    {12, {50, 50, 50}, BlendKind::Alpha},
    {13, {255, 50, 255}, BlendKind::Alpha},
    {14, {120, 120, 255}, BlendKind::Alpha},
    {15, {10, 255, 10}},
    {16, {20, 255, 20}},
    {17, {0, 0, 255}},
    {18, {255, 0, 0}},
    {19, {0, 255, 0}},
    {20, {255, 255, 0}},
    {21, {255, 0, 255}},
    {22, {0, 255, 255}},
    {23, {41, 94, 188}, BlendKind::Alpha},
    {40, {70, 70, 255}},
    {41, {30, 30, 255}},
    {.number = 100, .colour = {250, 250, 255}, .blend = BlendKind::Alpha, .vTop = 0.9f},
};

bool AreFinite(std::span<const ScreenVertex> vertices)
{
    // A NaN or an infinity cannot be added away again, so testing the sum tests every field of
    // every vertex.
    float sum = 0;
    for (const ScreenVertex& vertex : vertices)
        sum += vertex.x + vertex.y + vertex.z + vertex.rhw + vertex.u + vertex.v;
    return std::isfinite(sum);
}

QuadStyle StripStyle(int strip, int alpha, BlendKind blend, Tint colour)
{
    return {.alpha = alpha,
            .colour = colour,
            .blend = blend,
            .uLeft = static_cast<float>(strip) / kRingPoints,
            .uRight = static_cast<float>(strip + 1) / kRingPoints};
}

} // namespace

// The primitive and the view are held by reference and must outlive the writer. The owner is
// looked up once, here.
QuadWriter::QuadWriter(const CEffectPrim& prim, const C3dMatrix& view)
    : m_prim(prim), m_effect(prim.m_owner.Get()), m_view(view)
{
}

Tint QuadWriter::ApplyColorOverride(Tint colour) const
{
    if (!m_effect)
        return colour;
    // Each channel is decided by itself, so an effect may replace the red and leave green and blue
    // as they were.
    const auto pick = [](int replacement, int own) { return replacement == kNoEffectOverride ? own : replacement; };
    return {pick(m_effect->m_colorR, colour.red), pick(m_effect->m_colorG, colour.green),
            pick(m_effect->m_colorB, colour.blue)};
}

BlendPair QuadWriter::BlendOf(BlendKind kind) const
{
    // Opaque returns before the effect is asked, so no override reaches it. For the other kinds
    // only the second factor can be replaced; the first stays SrcAlpha.
    if (kind == BlendKind::Opaque)
        return {Blend::One, Blend::Zero};
    const Blend own = kind == BlendKind::Add ? Blend::One : Blend::InvSrcAlpha;
    return {Blend::SrcAlpha, m_effect ? BlendOfNumber(m_effect->m_blendOverride, own) : own};
}

// The point is one of the world: m_pos is not added here, and DrawQuad adds it before calling.
ScreenVertex QuadWriter::Project(const C3dVector& point, Argb colour, float u, float v) const
{
    return Renderer().ProjectVertex(point, m_view, colour, u, v);
}

void QuadWriter::DrawQuad(const Quad& corners, const QuadStyle& style)
{
    if (m_triangles >= kMostQuadTriangles)
        return;
    // A quad takes its two records whether or not it is drawn, so the limit cuts at the same quad.
    m_triangles += 2;
    const CTexture* texture = m_prim.Texture(style.texture);
    if (!texture)
        return;

    const Tint tint = ApplyColorOverride(style.colour);
    const Argb colour(style.alpha, tint.red, tint.green, tint.blue);
    const C3dVector origin = style.absolute ? C3dVector{} : m_prim.m_pos;
    // As a strip in this order, the two triangles meet on the diagonal from corner 0 to corner 2.
    PRIM_QUAD quad{{Project(corners[1] + origin, colour, style.uRight, style.vTop),
                    Project(corners[0] + origin, colour, style.uLeft, style.vTop),
                    Project(corners[2] + origin, colour, style.uRight, style.vBottom),
                    Project(corners[3] + origin, colour, style.uLeft, style.vBottom)},
                   texture,
                   BlendOf(style.blend)};
    if (style.flat) {
        for (ScreenVertex& vertex : quad.vertices) {
            // Without its depth, a corner behind the eye could not be clipped and would show mirrored.
            if (vertex.rhw <= 0)
                return;
            vertex.z = kFlatZ;
            // The same rhw at all four corners spreads the texture evenly, without perspective.
            vertex.rhw = 1;
        }
    }
    if (AreFinite(quad.vertices))
        Renderer().AddPrimitive(quad, m_prim.m_renderFlags);
}

void QuadWriter::DrawRingQuad(const Quad& corners, int strip, int alpha, int texture)
{
    const Preset* listed = FindRow(kPresets, &Preset::number, ToInt(m_prim.m_size));
    const Preset& preset = listed ? *listed : kPlainPreset;
    // A negative preset alpha means the caller's is kept; preset 3 replaces it with 80.
    QuadStyle style = StripStyle(strip, preset.alpha < 0 ? alpha : preset.alpha, preset.blend, preset.colour);
    style.texture = texture;
    style.vTop = preset.vTop;
    // These strips do not follow the even division, so the u range from StripStyle is overwritten.
    // Strip 101 becomes index 1 and runs from 0.45 to 0.55; anything above 102 is held at index 2,
    // which keeps wide + 1 inside kEdges.
    if (strip >= kFirstWideStrip) {
        constexpr float kEdges[] = {0.35f, 0.45f, 0.55f, 0.65f};
        const int wide = std::min(strip - kFirstWideStrip, 2);
        style.uLeft = kEdges[wide];
        style.uRight = kEdges[wide + 1];
    }
    DrawQuad(corners, style);
}

void QuadWriter::DrawBandQuad(const Quad& corners, int strip, int alpha, BlendKind blend, Tint colour)
{
    // Any kind but Add is drawn as Alpha, so Opaque has no effect here.
    DrawQuad(corners, StripStyle(strip, alpha, blend == BlendKind::Add ? blend : BlendKind::Alpha, colour));
}

void QuadWriter::DrawTriangle(const std::array<ScreenVertex, 3>& vertices, int texture, int renderFlags,
                              BlendPair blend)
{
    if (m_triangles >= kMostTriangles)
        return;
    // Counted before the texture and the vertices are checked, so a triangle that is dropped still
    // uses up its place.
    ++m_triangles;
    const CTexture* picture = m_prim.Texture(texture);
    if (picture && AreFinite(vertices))
        Renderer().AddTrianglePrimitive({vertices, picture, blend}, renderFlags);
}
