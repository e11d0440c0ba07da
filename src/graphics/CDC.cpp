// Painting into window surfaces, and showing them.
#include "graphics/CDC.h"

#include "base/Numeric.h"
#include "graphics/CRenderer.h"
#include "graphics/PixelLanes.h"
#include "graphics/Resample.h"

#include <algorithm>

namespace {

// Paints images, sprites, triangles and plain colours into a window's pixel surface, and puts that
// surface on the screen. Textures and sprites go through one nearest-pixel stretcher that tints
// and blends, while the copying methods write pixels unblended. Painting clips to the surface and
// reaches the pixels through GetDC, which marks the surface as changed. DrawToScreen relies on
// that mark to send the pixels to the renderer only when needed, so code that writes around GetDC
// would leave an old picture on the screen.
Argb Tinted(Argb pixel, Argb tint)
{
    return {pixel.A() * tint.A() / 255, pixel.R() * tint.R() / 255, pixel.G() * tint.G() / 255,
            pixel.B() * tint.B() / 255};
}

// A surface has no half transparency, so over the key colour a pixel is either there or not.
Argb Over(Argb pixel, Argb below)
{
    const int alpha = pixel.A();
    // Over the key, alpha 127 leaves the key in place and 128 gives a fully opaque pixel. Blending
    // with the key instead would leave its colour as a fringe.
    if (IsColourKey(below))
        return alpha >= 128 ? pixel.WithAlpha(255) : below;
    const auto mix = [alpha](int top, int bottom) { return (top * alpha + bottom * (255 - alpha)) / 255; };
    // Over a painted pixel the result is opaque: 200 over 100 at alpha 128 gives (25600 + 12700) /
    // 255 = 150.
    return {255, mix(pixel.R(), below.R()), mix(pixel.G(), below.G()), mix(pixel.B(), below.B())};
}

// The area stays unclipped, since the source position of each pixel is worked out from its full
// size. Cutting it down to the clip would squeeze the picture instead of cropping it.
struct Stamp {
    Rect area; // on the surface
    Rect clip;
    Size sourceSize;
    bool isMirrored;
    Argb tint;
};

// Stretches a source over an area, taking the nearest pixel.
template <class ReadPixel> void Draw(Image& target, const Stamp& stamp, ReadPixel read)
{
    const auto nearest = [](int index, int length, int sourceLength) {
        // Samples at the middle of each target pixel. Stretching 2 source pixels over 4 gives 0,
        // 0, 1, 1. An index within the length never reaches sourceLength, and the 64-bit product
        // keeps large sizes from overflowing.
        return static_cast<int>((2 * int64_t{index} + 1) * sourceLength / (2 * int64_t{length}));
    };
    const Rect& area = stamp.area;
    const Rect visible = area.Intersection(stamp.clip).Intersection(target.Bounds());
    for (int y = visible.y; y < visible.Bottom(); ++y) {
        const int row = nearest(y - area.y, area.height, stamp.sourceSize.height);
        for (int x = visible.x; x < visible.Right(); ++x) {
            // Mirroring counts from the right edge: for an area at 10 that is 4 wide, x = 10 reads
            // column 3 and x = 13 reads column 0.
            const int column = stamp.isMirrored ? area.Right() - 1 - x : x - area.x;
            const Argb pixel = read(Point{nearest(column, area.width, stamp.sourceSize.width), row});
            // Fully transparent source pixels are skipped before tinting, so what lies below them
            // stays untouched, key colour included.
            if (pixel.A() != 0)
                target.Row(y)[x] = Over(Tinted(pixel, stamp.tint), target.Row(y)[x]);
        }
    }
}

void DrawSprite(Image& target, const Rect& area, const Rect& clip, const SpriteLayer& layer,
                const SpritePalette& palette)
{
    const SPR_IMG& image = *layer.image;
    // The source size is the stored one while the area uses the drawn size, so Draw makes up any
    // difference by stretching. The layer's image must not be null.
    Draw(target, {area, clip, {image.width, image.height}, layer.isMirrored, layer.colour},
         [&](Point at) { return image.PixelAt(at, palette); });
}

// Twice the signed area of the triangle from an edge to a pixel's centre.
double SideOf(Point from, Point to, int x, int y)
{
    // Taking doubles converts the corners before they are subtracted, so the differences cannot
    // overflow an int.
    const auto span = [](double end, double start) { return end - start; };
    return span(to.x, from.x) * span(y + 0.5, from.y) - span(to.y, from.y) * span(x + 0.5, from.x);
}

} // namespace

// A new surface is filled with the key colour, so it counts as empty until something is painted.
CDC::CDC(int width, int height) : m_pixels({width, height}, kColourKey) {}

Image& CDC::GetDC()
{
    // Asking for the image counts as a change, even if the caller writes nothing. Code that only
    // reads should use m_pixels, or the surface is sent again for no reason.
    m_isChanged = true;
    return m_pixels;
}

void CDC::Clear(Bgr colour)
{
    Clear(m_pixels.Bounds(), colour);
}

void CDC::Clear(const Rect& area, Bgr colour)
{
    const Rect visible = area.Intersection(m_pixels.Bounds());
    const Argb pixel = ToArgb(colour);
    // Adding one number to a zeroed set of lanes copies it into every lane.
    const PixelLanes lanes = PixelLanes{} + pixel.value;
    for (int y = visible.y; y < visible.Bottom(); ++y) {
        // GetDC is called inside the loop, so a clear that falls wholly outside the surface does
        // not mark it as changed.
        Argb* row = GetDC().Row(y) + visible.x;
        int x = 0;
        for (; x + kLanes <= visible.width; x += kLanes)
            StoreLanes(row + x, lanes);
        // Fills what is left when the width is not a multiple of kLanes; with 4 lanes, a width of
        // 10 stores 8 pixels above and 2 here.
        std::fill_n(row + x, visible.width - x, pixel);
    }
}

void CDC::FillTriangle(Point a, Point b, Point c, Bgr colour)
{
    const auto [left, right] = std::minmax({a.x, b.x, c.x});
    const auto [top, bottom] = std::minmax({a.y, b.y, c.y});
    // The right and bottom edges can be exclusive because a pixel's centre lies half a pixel past
    // its corner, so a pixel in the column of the greatest x is already outside.
    const Rect visible = Rect::FromEdges(left, top, right, bottom).Intersection(m_pixels.Bounds());
    for (int y = visible.y; y < visible.Bottom(); ++y) {
        for (int x = visible.x; x < visible.Right(); ++x) {
            const auto [least, most] = std::minmax({SideOf(a, b, x, y), SideOf(b, c, x, y), SideOf(c, a, x, y)});
            // Equal signs mean inside, and accepting both signs lets the corners come in either
            // turning order. For (0,0), (4,0), (0,4), pixel (0,0) gives 2, 12, 2 and is painted;
            // pixel (3,3) gives 14, -12, 14 and is not. A centre exactly on an edge is painted.
            if (least >= 0 || most <= 0)
                GetDC().Row(y)[x] = ToArgb(colour);
        }
    }
}

void CDC::PutPixels(Point at, const Image& pixels, bool skipKey)
{
    const Rect visible = Rect::Of(at, pixels.Extent()).Intersection(m_pixels.Bounds());
    // Source positions are taken relative to the unclipped origin: with at.x = -3, the copy starts
    // at source column 3 and surface column 0.
    for (int y = visible.y; y < visible.Bottom(); ++y)
        CopyRow(pixels.Row(y - at.y) + (visible.x - at.x), GetDC().Row(y) + visible.x, visible.width, skipKey);
}

void CDC::BltPixels(const Rect& area, const Image& pixels, bool skipKey)
{
    // An empty source gives an empty area, so the resampler is never asked for a pixel that does
    // not exist.
    const Rect visible = pixels.IsEmpty() ? Rect{} : area.Intersection(m_pixels.Bounds());
    for (int y = visible.y; y < visible.Bottom(); ++y) {
        for (int x = visible.x; x < visible.Right(); ++x) {
            const Argb pixel = ResampledPixel(pixels, area.Extent(), Point{x, y} - area.Origin());
            if (!skipKey || !IsColourKey(pixel))
                GetDC().Row(y)[x] = pixel;
        }
    }
}

void CDC::BltSurface(Point at, const CDC& source)
{
    // The test is on the top left corner alone: a source placed at (-1, 0) is not copied at all,
    // while one that runs past the right or bottom edge is cropped.
    if (m_pixels.Bounds().Contains(at))
        PutPixels(at, source.m_pixels, true);
}

void CDC::DrawImage(Point at, const CTexture& texture, const Rect& source, bool isMirrored, Size scale, Argb colour)
{
    // The scale is a whole factor per axis: a 10 by 4 source at scale 2 by 3 covers 20 by 12
    // pixels.
    const Rect area = Rect::Of(at, {source.width * scale.width, source.height * scale.height});
    Draw(GetDC(), {area, m_pixels.Bounds(), source.Extent(), isMirrored, colour},
         [&](Point texel) { return texture.Pixels().At(source.Origin() + texel); });
}

void CDC::DrawImage(Point at, const SPR_IMG& image, const SpritePalette& palette, bool isMirrored, Argb colour)
{
    DrawSprite(GetDC(), Rect::Of(at, {image.DrawnWidth(), image.DrawnHeight()}), m_pixels.Bounds(),
               {.image = &image, .colour = colour, .isMirrored = isMirrored}, palette);
}

void CDC::DrawSpriteCached(const Rect& clip, std::span<const SpriteLayer> layers, const SpritePalette& palette,
                           Point origin, float scale)
{
    // Layers are painted in the order given, later ones over earlier ones; a layer without an
    // image is skipped.
    for (const SpriteLayer& layer : layers) {
        if (!layer.image)
            continue;
        // Each edge is rounded down by itself, rather than the width, so layers of equal scale
        // that share an edge meet without a gap. At 1.5, offset 3 and end 7 become 4 and 10. The
        // origin is added after rounding, so moving it does not change the size.
        const auto across = [&](int x) { return origin.x + ToInt(std::floor(x * layer.scaleX * scale)); };
        const auto down = [&](int y) { return origin.y + ToInt(std::floor(y * layer.scaleY * scale)); };
        const Point end = layer.offset + Point{layer.image->DrawnWidth(), layer.image->DrawnHeight()};
        const Rect area = Rect::FromEdges(across(layer.offset.x), down(layer.offset.y), across(end.x), down(end.y));
        DrawSprite(GetDC(), area, clip, layer, palette);
    }
}

void CDCBitmap::DrawToScreen(int x, int y, int width, int height, Argb colour)
{
    const Rect shown = Rect{0, 0, width, height}.Intersection(Pixels().Bounds());
    if (shown.IsEmpty())
        return;
    // The place is taken at the first visible drawing, so a surface that is never shown takes
    // none.
    if (!m_place.IsValid())
        m_place = Renderer().TakeSurfacePlace(Pixels().Extent());
    // TakeChange runs first, outside the condition, so the change is taken even when the first
    // send would happen anyway. Testing HasSent first could skip it and leave the change to cause
    // a second send.
    if (const bool isChanged = TakeChange(); isChanged || !m_place.HasSent())
        m_place.Send(Pixels());

    // The quad and its texture coordinates use the same cropped size, so asking for more than the
    // surface holds shows it unstretched.
    Renderer().AddPrimitive(PRIM_QUAD::OfPixels(x, y, shown.width, shown.height)
                                .SetTexture(m_place.Texture(), m_place.UvOf(shown.Extent()))
                                .SetColour(colour),
                            RenderFlags::kScreen);
}
