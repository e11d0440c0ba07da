// A sprite image on its way to the screen: where its object stands, the rectangle it covers, and its queuing.
#pragma once

#include "base/Colour.h"
#include "graphics/Math3d.h"

struct ACT_MOTION;
struct SPR_IMG;
struct SpritePalette;

// Depths are reciprocal: larger is nearer. A mirrored image has `left` to the right of `right`.
struct SPRITE_QUAD {
    float top = 0;
    float left = 0;
    float bottom = 0;
    float right = 0;
    float bottomDepth = 0;
    float topDepth = 0;
    Argb colour{0xFFFFFFFF};
    float angle = 0; // degrees, clockwise
    const SPR_IMG* image = nullptr;

    // Changed copies, meant to be chained: quad.Grown(3).Nearer(-0.00005f).Coloured(glow). Inline, since every layer
    // of every figure takes a few.
    SPRITE_QUAD Grown(float pixelsEachSide) const
    {
        const float outwards = left <= right ? pixelsEachSide : -pixelsEachSide;
        SPRITE_QUAD grown = *this;
        grown.top -= pixelsEachSide;
        grown.bottom += pixelsEachSide;
        grown.left -= outwards;
        grown.right += outwards;
        return grown;
    }
    SPRITE_QUAD Moved(float x, float y) const
    {
        SPRITE_QUAD moved = *this;
        moved.top += y;
        moved.bottom += y;
        moved.left += x;
        moved.right += x;
        return moved;
    }
    SPRITE_QUAD Nearer(float depth) const
    {
        SPRITE_QUAD nearer = *this;
        nearer.topDepth += depth;
        nearer.bottomDepth += depth;
        return nearer;
    }
    SPRITE_QUAD Coloured(Argb newColour) const
    {
        SPRITE_QUAD coloured = *this;
        coloured.colour = newColour;
        return coloured;
    }

    bool IsOnScreen() const;
};

// An object's foot as the camera sees it, and what all its layers share in one drawing.
struct SpriteAnchor {
    float x = 0;
    float y = 0;
    float distance = 0; // from the eye, along the view
    float depth = 0;    // its reciprocal
    float size = 0;     // screen pixels per sprite pixel, before the object's zoom
    float xOffset = 0;  // screen pixels
    C3dVector light{1, 1, 1};
};

// The part of the screen that an object answers for under the pointer.
struct ScreenBox {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    float depth = 0;

    // Inside out, ready to grow around the quads of one drawing.
    static ScreenBox Empty(float depth);
    void Grow(const SPRITE_QUAD& quad);
};

// `flags` are RenderFlags; kOwnBlend adds the image to the scene. The shift moves a turned quad only.
void AddSpriteQuad(const SPRITE_QUAD& quad, const SpritePalette& palette, int flags, float shiftX = 0,
                   float shiftY = 0);
// Turned upside down about a screen point.
void AddSpriteQuadScreenFx(const SPRITE_QUAD& quad, const SpritePalette& palette, int flags, float x, float y);
// Whichever of the two the screen effect in force calls for.
void QueueSprite(const SPRITE_QUAD& quad, const SpritePalette& palette, int flags, const SpriteAnchor& anchor);

// Sets `offset` to what lays the part's attach point on the base's. False, and the offset is left alone, unless both
// motions have a point of the same kind.
bool GetAttachOffset(const ACT_MOTION& base, const ACT_MOTION& part, C2dVector& offset);
