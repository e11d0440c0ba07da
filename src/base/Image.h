// A grid of pixels in processor memory, top row first.
#pragma once

#include "base/Colour.h"
#include "base/Geometry.h"

#include <span>
#include <vector>

class Image {
public:
    Image() = default;
    // A size that is not positive gives the empty image. Sizes from outside are the caller's to limit.
    explicit Image(Size size, Argb fill = {})
        : m_size(size.IsEmpty() ? Size{} : size), m_pixels(size_t(m_size.width) * m_size.height, fill)
    {
    }

    int Width() const { return m_size.width; }
    int Height() const { return m_size.height; }
    Size Extent() const { return m_size; }
    Rect Bounds() const { return Rect::Of({}, m_size); }
    bool IsEmpty() const { return m_pixels.empty(); }

    // Outside the image, reading gives transparent black and writing does nothing.
    Argb At(Point at) const { return Bounds().Contains(at) ? Row(at.y)[at.x] : Argb{}; }
    void Set(Point at, Argb colour)
    {
        if (Bounds().Contains(at))
            Row(at.y)[at.x] = colour;
    }

    // Unchecked, for loops that have clipped already.
    Argb* Row(int y) { return m_pixels.data() + size_t(y) * m_size.width; }
    const Argb* Row(int y) const { return m_pixels.data() + size_t(y) * m_size.width; }
    std::span<Argb> Pixels() { return m_pixels; }
    std::span<const Argb> Pixels() const { return m_pixels; }

    bool operator==(const Image&) const = default;

private:
    Size m_size;
    std::vector<Argb> m_pixels;
};
