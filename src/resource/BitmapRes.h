// Pictures: bmp, tga and jpg files, and guild emblems.
#pragma once

#include "base/Image.h"
#include "core/Res.h"

#include <string_view>
#include <utility>

enum class BitmapTint { Grey = 0, Red = 1, Green = 2, Blue = 3 };

class CBitmapRes : public CRes {
public:
    bool Load(ByteView bytes) override { return Decode(GetName(), bytes); }
    // The name only chooses the format. A failure leaves the bitmap empty.
    bool Decode(std::string_view name, ByteView bytes);

    int Width() const { return m_pixels.Width(); }
    int Height() const { return m_pixels.Height(); }
    Size Extent() const { return m_pixels.Extent(); }
    const Image& Pixels() const { return m_pixels; }
    // Leaves the bitmap empty.
    Image TakePixels() { return std::move(m_pixels); }
    // Pure red outside the picture.
    Rgb GetColor(int x, int y) const;

    // A pale copy for things that are out of reach. There is one at a time: free it before asking for another tint.
    const Image& MakeTintedCopy(BitmapTint tint);
    void FreeTintedCopy() { m_tinted = {}; }

private:
    Image m_pixels;
    Image m_tinted;
};

// A bmp file compressed in the zlib format.
class CEmblemRes : public CBitmapRes {
public:
    bool Load(ByteView bytes) override;
};
