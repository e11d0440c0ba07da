// The records that game code queues for drawing. They are plain values: the renderer copies them when they are queued.
#pragma once

#include "platform/GlDevice.h"

#include <array>
#include <span>

class CTexture;

// Bits that choose the render list. Effects combine them freely, so they stay an integer.
struct RenderFlags {
    static constexpr int kOpaque = 0;
    static constexpr int kAlpha = 0x1; // sorted by depth, always alpha-blended
    static constexpr int kAdditiveBit = 0x2;
    static constexpr int kAdditive = 0x3;
    static constexpr int kOwnBlend = 0x5; // in queue order, with the record's own blend pair; also -1
    static constexpr int kBodyBit = 0x100;
    static constexpr int kBody = 0x101; // sprites that hide what stands behind them
    static constexpr int kLateBit = 0x200;
    static constexpr int kLate = 0x201;   // after the rest of the scene
    static constexpr int kScreen = kLate; // at screen depth: on top of everything, in queue order
    static constexpr int kGround = 0x800;
    static constexpr int kGroundLight = 0x1000; // a lightmap laid over the ground in a pass of its own
};

// In the order drawn.
enum class RenderList : uint8_t {
    Opaque,
    Ground,
    GroundLight,
    Lightmap,
    Body,
    Alpha,
    Additive,
    OwnBlend,
    Late,
    Screen
};

// The depth of whatever lies flat on the screen.
constexpr float kScreenZ = 0.000001f;
constexpr float kScreenRhw = 0.999999f;

// A blend number from a data file; one that means nothing gives `fallback`.
constexpr Blend BlendOfNumber(int number, Blend fallback)
{
    const bool isKnown = number >= static_cast<int>(Blend::Zero) && number <= static_cast<int>(Blend::SrcAlphaSaturate);
    return isKnown ? static_cast<Blend>(number) : fallback;
}

struct UvRect {
    float left = 0, top = 0, right = 1, bottom = 1;
    bool operator==(const UvRect&) const = default;
};

// In every record a null texture draws the vertex colours alone, and `blend` counts only under kOwnBlend.

struct PRIM_TRIANGLE {
    std::array<ScreenVertex, 3> vertices;
    const CTexture* texture = nullptr;
    BlendPair blend;
};

// A strip of two triangles: top left, top right, bottom left, bottom right.
struct PRIM_QUAD {
    std::array<ScreenVertex, 4> vertices;
    const CTexture* texture = nullptr;
    BlendPair blend;

    // An upright rectangle at screen depth, its corners exactly where given.
    static PRIM_QUAD OfRect(float left, float top, float right, float bottom);
    // Exactly the pixels from (x, y) on, so that a texture of that size is shown texel for pixel.
    static PRIM_QUAD OfPixels(float x, float y, float width, float height);

    PRIM_QUAD& SetTexture(const CTexture* picture, const UvRect& uv = {});
    PRIM_QUAD& SetColour(Argb colour);
    // Stands the quad in the scene, from the reciprocal depths of its top and bottom edges.
    PRIM_QUAD& SetDepths(float topRhw, float bottomRhw);
    // Turns it clockwise on the screen, about a point.
    PRIM_QUAD& Rotate(int degrees, float centreX, float centreY);
};

// Any number of separate triangles with one texture. The caller keeps the vertices and may reuse them at once.
struct RENDER_PRIM {
    std::span<const ScreenVertex> vertices;
    const CTexture* texture = nullptr;
    BlendPair blend;
};

struct LIGHTMAP_QUAD {
    std::array<ScreenVertex, 4> vertices;
    std::array<LightmapCoords, 4> lightmapCoords;
    const CTexture* texture = nullptr;
    const CTexture* lightmap = nullptr;
};

// The view volume, in world units from the eye.
constexpr float kNearPlane = 10;
constexpr float kFarPlane = 1500;

// The depth-buffer value for a reciprocal depth.
constexpr float CalcZDepth(float rhw)
{
    return (1 - kNearPlane * rhw) * kFarPlane / (kFarPlane - kNearPlane);
}
