// Plates, grids and stacks of squares that turn to face the camera: ids 68, 71 and 72, and the drawing of id 147.
#include "effect/prim/PrimMotion.h"
#include "effect/prim/QuadWriter.h"

namespace {

using enum BlendKind;

// 68 and 147: ten nested squares to a part, the innermost the brightest. m_values 1 to 10 are their alphas, the
// innermost last; m_values[0] shifts them all along x.

constexpr int kStackKind = 4; // in m_vertexFlags
constexpr int kStackSize = 10;
constexpr int kTexture = 0; // in m_vertexFlags

enum StackKind {
    kShadow = 0,
    kFollowing = 1,
    kSlow = 2,
    kDoubledShadow = 3,
    kSteady = 4,
    kBlueGlow = 5,
    kWideGlow = 6,
    kWideRedGlow = 7,
};

constexpr bool IsWide(int kind)
{
    return kind == kWideGlow || kind == kWideRedGlow;
}

// Used for kSlow alone: the outer eight squares start to fade at tick 20, while the two innermost
// hold until tick 101 and go out last.
void SwellSlowly(PRIM_PART& part, int tick)
{
    if (tick < 20) {
        // The third argument climbs by 23 a square, from 33 for the outermost (i = 1) to 33 + 23 *
        // 9 = 240 for the innermost.
        for (int i = 1; i <= kStackSize; ++i)
            Raise(part.m_values[i], 13, 33 + 23 * (i - 1));
        return;
    }
    for (int i = 1; i <= 8; ++i)
        Lower(part.m_values[i], 2);
    if (tick < 101)
        return;
    // Either square that is still above zero after its loss widens the whole stack by half a
    // percent, so with both lit it grows by about 1% a tick. The clamp comes after that test.
    for (int i : {9, 10}) {
        part.m_values[i] -= 5;
        if (part.m_values[i] > 0)
            part.m_scale *= 1.005f;
        part.m_values[i] = std::max(part.m_values[i], 0.0f);
    }
}

void Swell(PRIM_PART& part, int tick, int kind)
{
    SwellStack(part, tick, kind == kSteady ? 25 : 140);
    if (kind != kSteady && tick < 50)
        part.m_scale -= 0.1f;
}

void StepStackedSquares(CEffectPrim& prim)
{
    StoreCameraAngles(prim);
    if (prim.m_parts[0].m_vertexFlags[kStackKind] == kFollowing)
        FollowOwner(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        const int kind = part.m_vertexFlags[kStackKind];
        const int tick = ++part.m_tick;
        // A part with m_tick below zero starts late: from -5 it sits out five steps and first
        // changes on the sixth, at tick 1.
        if (tick <= 0)
            continue;
        if (kind == kSlow)
            SwellSlowly(part, tick);
        else
            Swell(part, tick, kind);
    }
}

// The square before it is shifted and turned: around the middle, or a wide rectangle.
Quad StackShape(int kind, float radius)
{
    return IsWide(kind) ? QuadOnCircle(35, {110, 70, 110}, radius) : SquareAt(kFixedSquareAngle, radius);
}

Quad Scaled(Quad quad, float factor)
{
    for (C3dVector& corner : quad)
        corner = corner * factor;
    return quad;
}

void RenderStackedBillboards(CEffectPrim& prim, QuadWriter& out)
{
    for (PRIM_PART& part : ActiveParts(prim)) {
        const int kind = part.m_vertexFlags[kStackKind];
        const bool isTight = IsOneOf(kind, kSlow, kSteady, kBlueGlow);
        const C3dVector lift{0, IsOneOf(kind, kSlow, kSteady, kWideGlow, kWideRedGlow) ? -40.0f : -30.0f, 0};
        const int texture = part.m_vertexFlags[kTexture];
        for (int k = 0; k < kStackSize; ++k) {
            // k runs outwards while m_values runs inwards: k = 0, the smallest square, takes
            // m_values[10] and k = 9 takes m_values[1]. Index 0 holds the shift, so the loop must
            // not reach it.
            const int alpha = ToInt(part.m_values[kStackSize - k]);
            if (alpha <= 0)
                continue;
            // The squares lie one unit apart in the tight kinds and three in the others: with
            // m_scale 20 the outermost has radius 29 or 47.
            const float radius = static_cast<float>(ToInt(part.m_scale + (isTight ? k : 3 * k)));
            const C3dVector shift{part.m_values[0], 0, 0};
            const Quad shape = StackShape(kind, radius);
            // The shift is applied before the turn, so it turns with the square; the lift is
            // applied after it, so the turn does not tilt it.
            const Quad square = Mirrored(Moved(Oriented(prim, Moved(shape, shift)), lift));
            QuadStyle style{.alpha = alpha, .blend = IsWide(kind) ? Add : Alpha, .texture = texture};
            if (kind == kShadow)
                style.colour = {0, 0, 0};
            if (kind == kDoubledShadow) {
                style.colour = {10, 10, 10};
                if (k == 0) {
                    QuadStyle faint = style;
                    faint.alpha = alpha / 2;
                    out.DrawQuad(square, faint);
                }
            }
            out.DrawQuad(square, style);
            if (kind != kBlueGlow && !IsWide(kind))
                continue;
            // This gives the same height as lift for the three kinds that get this far, so change
            // both together or the glow slides off its square.
            const C3dVector glowLift{0, kind == kBlueGlow ? -30.0f : -40.0f, 0};
            // The square's own corners, a tenth larger.
            const Quad glow = Oriented(prim, Moved(Scaled(shape, 1.1f), shift));
            out.DrawQuad(Mirrored(Moved(glow, glowLift)),
                         {.alpha = alpha,
                          .colour = kind == kWideRedGlow ? Tint{255, 5, 5} : Tint{5, 5, 255},
                          .blend = Add,
                          .texture = texture});
        }
    }
}

// 71: a dark plate of four quadrants in a frame of four strips.

void StepPlate(CEffectPrim& prim)
{
    StoreCameraAngles(prim);
    FollowOwner(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        ++part.m_tick;
        if (part.m_alpha < 255)
            ++part.m_alpha;
    }
}

// Points (x, z) of the ground plane.
Quad PlaneQuad(std::array<C2dVector, 4> points)
{
    Quad quad;
    for (size_t i = 0; i < quad.size(); ++i)
        quad[i] = {points[i].x, 0, points[i].y};
    return quad;
}

void RenderPlate(CEffectPrim& prim, QuadWriter& out)
{
    constexpr int kFrameWidth = 50;
    Tint shade{10, 10, 10};
    for (PRIM_PART& part : ActiveParts(prim)) {
        // Comes before the shade is chosen, so a part that does not show yet cannot lighten the
        // parts after it.
        if (part.m_alpha < 1)
            continue;
        if (part.m_vertexFlags[0] == 1)
            shade = {30, 30, 30}; // for the later parts too
        const float r = part.m_scale, R = r + kFrameWidth;
        // The first four pieces are the quadrants and the last four the strips; the index picks
        // the texture below, so keep the order. Each strip takes in one outer corner and leaves
        // the next to its neighbour, so no blended area is covered twice: with r = 100 each is 50
        // by 250.
        const Quad pieces[] = {
            PlaneQuad({{{0, 0}, {0, r}, {r, r}, {r, 0}}}),       PlaneQuad({{{0, 0}, {0, -r}, {r, -r}, {r, 0}}}),
            PlaneQuad({{{0, 0}, {0, r}, {-r, r}, {-r, 0}}}),     PlaneQuad({{{0, 0}, {0, -r}, {-r, -r}, {-r, 0}}}),
            PlaneQuad({{{r, -r}, {R, -r}, {R, R}, {r, R}}}),     PlaneQuad({{{r, r}, {r, R}, {-R, R}, {-R, r}}}),
            PlaneQuad({{{-r, r}, {-R, r}, {-R, -R}, {-r, -R}}}), PlaneQuad({{{-r, -r}, {-r, -R}, {R, -R}, {R, -r}}}),
        };
        for (size_t i = 0; i < std::size(pieces); ++i)
            out.DrawQuad(Oriented(prim, pieces[i]),
                         {.alpha = part.m_alpha, .colour = shade, .blend = Alpha, .texture = i < 4 ? 0 : 1});
    }
}

// 72: a grid of 7 by 6 tiles, shifted by m_radius.

constexpr int kGridStyle = 10; // in m_vertexFlags

void StepGrid(CEffectPrim& prim)
{
    constexpr float kShiftSpan = 30;
    StoreCameraAngles(prim);
    FollowOwner(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        const int tick = ++part.m_tick;
        // The span equals one tile step of RenderGrid, so taking it off moves the pattern onto
        // itself: a shift of 31 becomes 1.
        if (part.m_radius >= kShiftSpan)
            part.m_radius -= kShiftSpan;
        if (part.m_vertexFlags[kGridStyle] != 1) {
            if (part.m_alpha <= 45)
                part.m_alpha += 5;
            continue;
        }
        // Style 1 comes and goes: from alpha 0 it gains 10 a tick up to 50, then loses it again in
        // ticks 66 to 70. The other styles climb by 5 to the same 50 and stay.
        if (tick < 10 && part.m_alpha <= 45)
            part.m_alpha += 10;
        if (tick >= 66 && part.m_alpha >= 10)
            part.m_alpha -= 10;
    }
}

void RenderGrid(CEffectPrim& prim, QuadWriter& out)
{
    constexpr int kTile = 30;
    for (PRIM_PART& part : ActiveParts(prim)) {
        if (part.m_alpha < 1)
            continue;
        const int style = part.m_vertexFlags[kGridStyle];
        const Tint colour = IsOneOf(style, 0, 3) ? Tint{} : style == 1 ? Tint{255, 0, 0} : Tint{0, 0, 255};
        const float h = part.m_radius, s = part.m_scale;
        for (int x = -120; x <= 60; x += kTile) {
            for (int z = -90; z <= 60; z += kTile) {
                // The one shift goes into both x and z, so the grid slides along its diagonal.
                // Tiles start 30 apart whatever their size s, and just meet when s is 30.
                const float left = x + h, near = z + h;
                const Quad tile{
                    {{left, -10, near}, {left + s, -10, near}, {left + s, -10, near + s}, {left, -10, near + s}}};
                out.DrawQuad(Oriented(prim, tile), {.alpha = part.m_alpha, .colour = colour, .blend = Alpha});
            }
        }
    }
}

const PrimRows kRows{
    {{68}, StepStackedSquares, RenderStackedBillboards},
    {.ids = {147}, .render = RenderStackedBillboards},
    {{71}, StepPlate, RenderPlate},
    {{72}, StepGrid, RenderGrid},
};

} // namespace
