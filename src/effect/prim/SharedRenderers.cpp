// The render routines that serve many primitive ids.
#include "base/Random.h"
#include "effect/prim/PrimMaps.h"
#include "effect/prim/PrimSprites.h"
#include "effect/prim/QuadWriter.h"

namespace {

using enum BlendKind;

// Draws trail sprites, ring bands, layered squares, pyramids, ribbons and tinted squares, each
// routine serving the ids that kRows lists for it. The routines take what the steps left in the
// primitive, going through its trail or its parts, and turn it into quads or triangles. Most of
// that state is only read, but the pyramid may store a new colour in m_argb and the tinted squares
// may lower a part's alpha, and both changes outlast the frame.
void RenderTrailSprites(CEffectPrim& prim, QuadWriter& out)
{
    constexpr float kLift = 0.0001f;
    for (const PRIM_TRAIL& element : prim.Trail()) {
        const SpritePlacement sprite(prim, out.View(), element.m_pos, element.m_size,
                                     SpritePlacement::Product::OffsetFirst);
        sprite.ForEachLayer([&](const ACT_LAYER& layer, const SPRITE_QUAD& quad) {
            // The flag chooses the whole colour, alpha included: with it the layer's own, without
            // it the trail element's for all layers alike.
            const Argb colour = prim.m_flags & kPrimActColours ? layer.colour : element.m_argb;
            sprite.Queue(quad.Nearer(kLift).Coloured(colour), prim.m_renderFlags);
        });
    }
}

void RenderRingBands(CEffectPrim& prim, QuadWriter& out)
{
    for (const PRIM_PART& part : ActiveParts(prim)) {
        // Taken once for each part and added to both edges, so the band moves as a whole and keeps
        // its shape.
        const C3dVector lift = RingLift(part);
        WalkBand(
            BandWalk::Of(part), [&](int angle, int index) { return RingEdge(part, angle, index).MovedBy(lift); },
            [&](const Quad& quad, int strip) { out.DrawRingQuad(quad, strip, part.m_alpha); });
    }
}

// The size doubles as the key and is compared exactly, which works because whole numbers this
// small are exact in a float: 15 finds its row, 15.5 does not.
struct SquarePreset {
    float size;
    Tint colour;
    BlendKind blend = Add;
    int copies = 1;
    bool flat = false;
};

constexpr SquarePreset kPlainSquare{};
constexpr SquarePreset kSquarePresets[] = {
    {0, {255, 255, 255}, Alpha},
    {15, {35, 255, 35}},
    {17, {105, 105, 255}},
    {18, {35, 35, 255}},
    {.size = 100, .copies = 2},
    {.size = 101, .colour = {255, 0, 0}, .copies = 2},
    {102, {255, 255, 0}},
    {110, {255, 255, 255}, Alpha},
    {111, {55, 55, 255}},
    {112, {105, 225, 105}},
    {.size = 113, .colour = {5, 5, 255}, .flat = true},
    {.size = 114, .colour = {155, 5, 5}, .flat = true},
};

void RenderLayerSquares(CEffectPrim& prim, QuadWriter& out)
{
    constexpr int kFanAngle = 23;
    const float size = prim.m_size;
    const SquarePreset* listed = FindRow(kSquarePresets, &SquarePreset::size, size);
    // An unlisted size still draws: one additive square in the default tint.
    const SquarePreset& preset = listed ? *listed : kPlainSquare;
    for (PRIM_PART& part : ActiveParts(prim)) {
        // The squares that do not turn are spread by their index instead: parts 0 to 3 stand at 0,
        // 23, 46 and 69 degrees.
        const bool turns = size == 0 || size == 100 || size >= 110 || (size == 4 && part.m_values[4] == 4);
        const Quad square = PulsingSquare(part, turns ? part.m_angle : kFanAngle * prim.IndexOf(part));
        // Both presets with two copies blend additively, so the second pass doubles the light that
        // the first one adds.
        for (int copy = 0; copy < preset.copies; ++copy)
            out.DrawQuad(square,
                         {.alpha = part.m_alpha, .colour = preset.colour, .blend = preset.blend, .flat = preset.flat});
    }
}

void RenderPyramid(CEffectPrim& prim, QuadWriter& out)
{
    constexpr int kFlickering = 3;
    constexpr float kFaceWidth = 0.2f;
    // The two corners of each side of the base, in units of m_size. Every side makes one triangle
    // with the tip; the base itself is left open.
    constexpr C2dVector kBases[][2] = {{{-1, -1}, {1, -1}}, {{-1, -1}, {-1, 1}}, {{-1, 1}, {1, 1}}, {{1, 1}, {1, -1}}};

    const bool flickers = prim.m_parts[0].m_vertexFlags[0] == kFlickering;
    // Drawn once before the faces, so that all four share one colour in a frame. The vertex lambda
    // reads m_argb when it is called, so this has to come first.
    if (flickers) {
        const int red = 40 + RandBelow(11);
        const int green = 40 + RandBelow(11);
        prim.m_argb = {255, red, green, 255};
    }
    const auto vertex = [&](C2dVector base, float height, float u, float v) {
        // The point is turned about the middle of the base and only then moved to m_pos; the other
        // order would swing the pyramid round the world's origin.
        const C3dVector point{base.x * prim.m_size, base.y * prim.m_size, height};
        return out.Project(point * prim.m_matrix2 + prim.m_pos, prim.m_argb, u, v);
    };
    for (int face = 0; face < CountOf(kBases); ++face) {
        // Each face takes its own fifth of the texture's width: face 0 from 0 to 0.2, face 3 from
        // 0.6 to 0.8. The last fifth is not used.
        const float u = kFaceWidth * face;
        out.DrawTriangle({vertex(kBases[face][0], 0, u, 1), vertex({}, prim.m_height, u, 0),
                          vertex(kBases[face][1], 0, kFaceWidth * (face + 1), 1)},
                         0, flickers ? RenderFlags::kOwnBlend : RenderFlags::kAlpha, kBlendAdditive);
    }
}

void RenderRibbon(CEffectPrim& prim, QuadWriter& out)
{
    for (const PRIM_TRAIL& element : prim.Trail()) {
        const auto corner = [&](int index) {
            // Corners 0 and 1 lie on the texture's edge at v = 1, corners 2 and 3 at v = 0; the
            // odd ones have u = 1.
            return out.Project(element.m_matrix3[index], element.m_argb, index % 2, index < 2);
        };
        out.DrawTriangle({corner(0), corner(1), corner(2)}, 0, RenderFlags::kAlpha);
        // Shares the diagonal from 1 to 2 with the first triangle and names its corners in the
        // order that keeps the same winding.
        out.DrawTriangle({corner(3), corner(2), corner(1)}, 0, RenderFlags::kAlpha);
    }
}

struct SquareTint {
    int kind;
    Tint colour;
    BlendKind blend;
    bool isMirrored = true;
    int alphaDivisor = 1;
};

// Has no row in kSquareTints: it sends the lookup on to kRainbowTints, by the next flag.
constexpr int kRainbowKind = 9;

// A kind without a row draws nothing. The divisor of 18 is a whole-number one, so an alpha of 255
// is drawn at 127.
constexpr SquareTint kSquareTints[] = {
    {.kind = 0, .colour = {255, 255, 255}, .blend = Alpha, .isMirrored = false},
    {.kind = 1, .colour = {150, 150, 250}, .blend = Add, .isMirrored = false},
    {2, {130, 130, 250}, Add},
    {3, {200, 200, 100}, Add},
    {4, {255, 255, 255}, Alpha},
    {7, {255, 255, 255}, Add},
    {8, {135, 255, 135}, Alpha},
    {10, {250, 250, 150}, Add},
    {11, {220, 250, 220}, Add},
    {12, {252, 171, 143}, Alpha},
    {13, {250, 100, 100}, Add},
    {14, {94, 0, 0}, Alpha},
    {.kind = 15, .colour = {255, 200, 255}, .blend = Alpha, .isMirrored = false},
    {16, {0, 0, 0}, Alpha},
    {17, {255, 180, 180}, Alpha},
    {.kind = 18, .colour = {255, 255, 255}, .blend = Add, .alphaDivisor = 2},
    {23, {255, 255, 255}, Add},
};

constexpr SquareTint kRainbowTints[] = {
    {1, {255, 135, 135}, Alpha}, {2, {255, 205, 135}, Alpha}, {3, {255, 255, 135}, Alpha},
    {4, {255, 255, 255}, Alpha}, {5, {135, 135, 255}, Alpha}, {6, {255, 255, 255}, Add},
};

void RenderTintedSquares(CEffectPrim& prim, QuadWriter& out)
{
    constexpr int kThinFogAlpha = 100;
    constexpr float kOffCentreMark = 10;
    // Part 0 decides the tint for all parts; the flags of the others count only for their texture.
    const auto& kinds = prim.m_parts[0].m_vertexFlags;
    const SquareTint* tint = kinds[2] == kRainbowKind ? FindRow(kRainbowTints, &SquareTint::kind, kinds[3])
                                                      : FindRow(kSquareTints, &SquareTint::kind, kinds[2]);
    for (PRIM_PART& part : VisibleParts(prim)) {
        // The cap is stored in the part, not just used for this quad, so an alpha of 180 stays at
        // 100 for the next step too. It comes before the divisor, so kind 18 is then drawn at 50.
        if (part.m_alpha > kThinFogAlpha && IsOnThinFogMap())
            part.m_alpha = kThinFogAlpha;
        Quad square = SquareAt(part.m_spin, BreathingRadius(part));
        if (!tint)
            continue;
        // Moved before Oriented, so that the 4 units run along the square's own axis and turn with
        // it.
        if (part.m_values[9] == kOffCentreMark)
            square = Moved(square, {4, 0, 0});
        square = Moved(Oriented(prim, square), part.m_offset);
        out.DrawQuad(tint->isMirrored ? Mirrored(square) : square, {.alpha = part.m_alpha / tint->alphaDivisor,
                                                                    .colour = tint->colour,
                                                                    .blend = tint->blend,
                                                                    .texture = part.m_vertexFlags[0],
                                                                    .absolute = true});
    }
}

// These rows carry no steps. Number 60, for one, is stepped in ShapedBillboards.cpp and 117 in
// ShapeRows.cpp, so a change to the fields they fill shows up here.
const PrimRows kRows{
    {.ids = {5, 6, 7, 8, 21, 40, 46, 51, 84, 85, 124}, .render = RenderTrailSprites},
    {.ids = {23, 24, 25, 30, 31, 41, 50, 57, 60, 63, 65, 107, 108, 113, 118, 139}, .render = RenderRingBands},
    {.ids = {26, 28, 39, 67, 88, 161}, .render = RenderLayerSquares},
    {.ids = {9, 117}, .render = RenderPyramid},
    {.ids = {10, 11}, .render = RenderRibbon},
    {.ids = {33, 42, 45, 47, 49, 53, 58, 59, 87, 97, 116, 123, 127}, .render = RenderTintedSquares},
};

} // namespace
