// Pieces that move on their own and leave the owner behind: tumbling squares that fall (78), strips whose pattern
// scrolls like falling water (79) and squares that slide over the ground (86 and 92).
#include "effect/prim/PrimMotion.h"
#include "effect/prim/QuadWriter.h"

namespace {

using enum BlendKind;

// 78: a square that fades in, falls m_scale a tick while it tumbles by m_count, fades out from 10 units above the
// base and starts again higher up; m_spin counts the fade-outs, and the third is the last. m_values 0 to 2 are its
// colour.

constexpr int kFalls = 3;

void StepTumblingSquares(CEffectPrim& prim)
{
    constexpr float kFadeHeight = -10;
    constexpr int kFadeInTicks = 60;
    for (PRIM_PART& part : ActiveParts(prim)) {
        TurnForward(part.m_count, 2);
        ++part.m_tick;
        C3dVector& piece = part.m_offset;
        piece.y += part.m_scale;
        if (piece.y > kFadeHeight) {
            part.m_alpha -= 10;
            if (part.m_alpha < 0) {
                ++part.m_spin;
                part.m_alpha = 0;
                if (part.m_spin < kFalls) {
                    const int x = RandBelow(101);
                    const int z = RandBelow(101);
                    const int y = RandBelow(50);
                    piece = {x - 50.0f, -110.0f - y, z - 50.0f};
                    part.m_tick = 0;
                }
            }
        }
        if (part.m_tick < kFadeInTicks)
            Raise(part.m_alpha, 5, 250);
    }
}

void RenderTumblingSquares(CEffectPrim& prim, QuadWriter& out)
{
    for (PRIM_PART& part : ActiveParts(prim)) {
        const float s = part.m_radius;
        const float tiltCos = GetCos(part.m_count), tiltSin = GetSin(part.m_count);
        Quad square;
        for (int k = 0; k < 4; ++k) {
            const int a = Wrap(part.m_angle + 90 * k, 360);
            square[k] = part.m_offset + C3dVector{s * GetCos(a), s * GetSin(a) * tiltCos, s * GetSin(a) * tiltSin};
        }
        out.DrawQuad(square, {.alpha = part.m_alpha,
                              .colour = {ToInt(part.m_values[0]), ToInt(part.m_values[1]), ToInt(part.m_values[2])}});
    }
}

// 79: an upright strip, m_scale wide, of five tiles whose edges m_values 0 to 5 give upwards from the base. The
// pattern moves by one tile every m_radius ticks and takes the three textures along.

constexpr int kScrollKind = 1; // in m_vertexFlags: 1 and 10 scroll up
constexpr int kAlongZ = 0;     // in m_vertexFlags: 1 = the strip runs along z
constexpr int kSqueeze = 2;    // in m_vertexFlags: above 10, it squeezes the strip to 10 / that of its height

void StepScrollingStrips(CEffectPrim& prim)
{
    for (PRIM_PART& part : SwitchedOnParts(prim))
        ++part.m_tick;
}

constexpr float kTile = 40;
constexpr float kShareOfTile = 0.025f; // 1 / kTile, as the moved height is scaled
constexpr int kTextures = 3;

// How far the pattern has moved within a tile, and by how many textures.
struct Scroll {
    float shift = kTile;
    int textureStep = 0;
};

Scroll ScrollOf(const PRIM_PART& part, bool scrollsUp)
{
    const int period = ToInt(part.m_radius);
    Scroll scroll;
    if (period > 0) {
        scroll.shift = kTile * static_cast<float>(Wrap(part.m_tick, period)) / static_cast<float>(period);
        const int64_t cycle = int64_t{kTextures} * period;
        scroll.textureStep = static_cast<int>((part.m_tick % cycle + cycle) % cycle / period);
    }
    if (scrollsUp)
        scroll.shift = kTile - scroll.shift;
    return scroll;
}

void RenderScrollingStrips(CEffectPrim& prim, QuadWriter& out)
{
    constexpr int kTiles = 5;
    for (PRIM_PART& part : VisibleParts(prim)) {
        const int kind = part.m_vertexFlags[kScrollKind];
        const bool scrollsUp = kind == 1 || kind == 10;
        const auto [shift, textureStep] = ScrollOf(part, scrollsUp);
        const float share = shift * kShareOfTile;
        const int8_t squeeze = part.m_vertexFlags[kSqueeze];
        const float yScale = squeeze > 10 ? 10.0f / squeeze : 1.0f;
        const float halfWidth = part.m_scale / 2, depth = part.m_offset.z;
        const QuadStyle plain{.alpha = part.m_alpha,
                              .colour = kind == 1    ? Tint{55, 55, 255}
                                        : kind == 10 ? Tint{255, 55, 255}
                                                     : Tint{},
                              .blend = scrollsUp ? Add : Alpha};
        for (int k = 0; k < (ToInt(part.m_radius) > 1 ? kTiles : 1); ++k) {
            const float low = (shift - part.m_values[k]) * yScale, high = (shift - part.m_values[k + 1]) * yScale;
            Quad tile{{{-halfWidth, high, depth},
                       {halfWidth, high, depth},
                       {halfWidth, low, depth},
                       {-halfWidth, low, depth}}};
            QuadStyle style = plain;
            const float cut = low - share * (low - high);
            if (k == 0) {
                tile[2].y = tile[3].y = cut;
                style.vBottom = share;
            } else if (k == kTiles - 1) {
                tile[0].y = tile[1].y = cut;
                style.vTop = share;
            }
            if (part.m_vertexFlags[kAlongZ] == 1) {
                for (C3dVector& corner : tile)
                    std::swap(corner.x, corner.z);
            }
            style.texture =
                scrollsUp ? Wrap(k % kTextures - textureStep, kTextures) : (k % kTextures + textureStep) % kTextures;
            out.DrawQuad(tile, style);
        }
    }
}

// 86 and 92: flat squares in the world that slide along m_angle, m_values[1] a tick, faster and faster, and fade.
// 86 sets off towards the point in the primitive's m_offset.

constexpr int kSquareKind = 1; // in m_vertexFlags: 1 animates four textures, 2 is green

void SlideSquare(PRIM_PART& part, int tick)
{
    constexpr int kFadeInEnd = 10;
    float& speed = part.m_values[1];
    if (tick >= 2 && tick <= kFadeInEnd) {
        part.m_alpha += 10;
        speed *= 1.02f;
    } else if (tick > kFadeInEnd) {
        part.m_alpha -= 5;
        speed *= 1.04f;
        if (part.m_alpha < 0) {
            part.m_alpha = 0;
            part.m_active = 0;
        }
    }
    FlyPart(part, speed);
}

void StepAimedSquares(CEffectPrim& prim)
{
    for (PRIM_PART& part : ActiveParts(prim)) {
        const int tick = ++part.m_tick;
        if (tick <= 0)
            continue;
        if (tick == 1) {
            const int spread = part.m_vertexFlags[kSquareKind] == 1 ? 5 : 15;
            const int aside = RandBelow(2 * spread + 1) - spread;
            part.m_angle = static_cast<int16_t>(
                GetAngleFromDir(prim.m_offset.x - prim.m_pos.x, prim.m_offset.z - prim.m_pos.z) + aside);
            Turn(part.m_angle);
        }
        SlideSquare(part, tick);
    }
}

void StepSlidingSquares(CEffectPrim& prim)
{
    for (PRIM_PART& part : ActiveParts(prim)) {
        const int tick = ++part.m_tick;
        if (tick > 0)
            SlideSquare(part, tick);
    }
}

void RenderFloorSquares(CEffectPrim& prim, QuadWriter& out)
{
    constexpr int kTicksPerFrame = 6, kFrames = 4;
    for (PRIM_PART& part : VisibleParts(prim)) {
        const int kind = part.m_vertexFlags[kSquareKind];
        const int texture = kind == 1 && part.m_tick > 0 ? part.m_tick / kTicksPerFrame % kFrames : 0;
        const Tint colour = kind == 1 ? Tint{205, 205, 255} : kind == 2 ? Tint{0, 255, 0} : Tint{200, 200, 255};
        out.DrawQuad(Moved(SquareAt(part.m_angle + kFixedSquareAngle, part.m_scale, part.m_offset.y),
                           {part.m_offset.x, 0, part.m_offset.z}),
                     {.alpha = part.m_alpha, .colour = colour, .blend = Alpha, .texture = texture, .absolute = true});
    }
}

const PrimRows kRows{
    {{78}, StepTumblingSquares, RenderTumblingSquares},
    {{79}, StepScrollingStrips, RenderScrollingStrips},
    {{86}, StepAimedSquares},
    {{92}, StepSlidingSquares},
    {.ids = {86, 92}, .render = RenderFloorSquares},
};

} // namespace
