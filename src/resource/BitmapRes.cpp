// Decodes and tints pictures.
#include "resource/BitmapRes.h"

#include "core/Compression.h"
#include "graphics/CTexture.h"
#include "platform/ImageCodec.h"

#include <algorithm>

namespace {

constexpr Rgb kColourOutside{0xFF0000};

// Emblems come from other players: they are held to what a graffiti picture needs.
constexpr size_t kMaxEmblemFileSize = 1 << 20;

// Colour-key pixels stay as they are, so that they are still recognised as such. Others become
// grey of at least 100 with the tinted channel at 200: (30, 60, 90) averages 60, is raised to 100,
// and in red gives (200, 100, 100). Grey matches no channel, so all three stay equal.
Argb Tinted(Argb pixel, BitmapTint tint)
{
    constexpr int kDarkestGrey = 100, kTintLevel = 200;
    if (IsColourKey(pixel))
        return pixel;
    const int grey = std::max((pixel.R() + pixel.G() + pixel.B()) / 3, kDarkestGrey);
    const auto level = [=](BitmapTint channel) { return tint == channel ? kTintLevel : grey; };
    return {pixel.A(), level(BitmapTint::Red), level(BitmapTint::Green), level(BitmapTint::Blue)};
}

} // namespace

bool CBitmapRes::Decode(std::string_view name, ByteView bytes)
{
    // MakeTintedCopy reuses a copy that exists, so one kept here would go on showing the previous
    // picture.
    FreeTintedCopy();
    m_pixels = DecodeImage(bytes, ImageFormatOfName(name)).value_or(Image());
    return !m_pixels.IsEmpty();
}

Rgb CBitmapRes::GetColor(int x, int y) const
{
    return m_pixels.Bounds().Contains({x, y}) ? ToRgb(m_pixels.At({x, y})) : kColourOutside;
}

const Image& CBitmapRes::MakeTintedCopy(BitmapTint tint)
{
    if (m_tinted.IsEmpty()) {
        m_tinted = m_pixels;
        for (Argb& pixel : m_tinted.Pixels())
            pixel = Tinted(pixel, tint);
    }
    return m_tinted;
}

bool CEmblemRes::Load(ByteView bytes)
{
    const std::optional<Bytes> file = Uncompress(bytes, kMaxEmblemFileSize);
    // The bare extension is enough, as the name only picks the format.
    return file && Decode(".bmp", *file);
}
