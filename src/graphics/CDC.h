// The surfaces that windows paint into. Pixels are opaque, but for the key colour; everything drawn is clipped.
#pragma once

#include "graphics/Sprite.h"
#include "graphics/SurfacePages.h"

#include <span>
#include <utility>

// One layer of a sprite's motion.
struct SpriteLayer {
    const SPR_IMG* image = nullptr; // null: the layer has no picture
    Point offset;                   // of its top left corner
    float scaleX = 1, scaleY = 1;
    Argb colour{0xFFFFFFFF};
    bool isMirrored = false;
};

class CDC {
public:
    CDC(int width, int height); // all key colour

    int Width() const { return m_pixels.Width(); }
    int Height() const { return m_pixels.Height(); }
    const Image& Pixels() const { return m_pixels; }
    // The pixels to draw on directly; marks the surface changed.
    Image& GetDC();

    // The top byte of the colour is ignored, so 0xFFFF00FF and 0x00FF00FF both give the key colour.
    void Clear(Bgr colour);
    void Clear(const Rect& area, Bgr colour);
    void FillTriangle(Point a, Point b, Point c, Bgr colour);

    // With `skipKey`, key-coloured pixels leave what was there.
    void PutPixels(Point at, const Image& pixels, bool skipKey);
    // Stretched, or shrunk with averaging.
    void BltPixels(const Rect& area, const Image& pixels, bool skipKey);
    // Leaves out the key colour. A source that starts left of or above this surface is not drawn at all.
    void BltSurface(Point at, const CDC& source);

    // A rectangle of a texture, each texel `scale` pixels large, multiplied by the colour.
    void DrawImage(Point at, const CTexture& texture, const Rect& source, bool isMirrored = false, Size scale = {1, 1},
                   Argb colour = Argb(0xFFFFFFFF));
    // A whole sprite image at its drawn size.
    void DrawImage(Point at, const SPR_IMG& image, const SpritePalette& palette, bool isMirrored = false,
                   Argb colour = Argb(0xFFFFFFFF));
    // Each layer at its offset x its scale x `scale` from `origin`, as far as it lies inside `clip`.
    void DrawSpriteCached(const Rect& clip, std::span<const SpriteLayer> layers, const SpritePalette& palette,
                          Point origin, float scale);

protected:
    // Whether anything was drawn since the last call.
    bool TakeChange() { return std::exchange(m_isChanged, false); }

private:
    Image m_pixels;
    bool m_isChanged = true;
};

// A surface that can also be shown.
class CDCBitmap : public CDC {
public:
    using CDC::CDC;

    // Queues the surface's top left part of that size at (x, y), multiplied by the colour.
    void DrawToScreen(int x, int y, int width, int height, Argb colour);

private:
    SurfacePlace m_place;
};
