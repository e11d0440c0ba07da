// Reads spr and pal files.
#include "resource/SprRes.h"

#include "base/Numeric.h"
#include "resource/Reading.h"

#include <atomic>

namespace {

// Decodes tagged sprite and palette files. A sprite file is read in one forward pass, first the
// palette, then the palette images, then the true colour images, so the order of the reads is the
// layout of the file. Both kinds of image go through ReadImage, which checks the size, skips
// columns or rows under the process-wide halving setting and hands each kept pixel to a callback.
// Nothing stops at the first bad read: the reader remembers the failure and Load reports it at the
// end.
constexpr int kMaxSpriteSide = 1024;
// Two 16-bit sides and one byte of pixels: 2 + 2 + 1.
constexpr size_t kLeastImageSize = 5;

struct Halving {
    bool width = false;
    bool height = false;
};

// One atomic pair, so a load never sees the new width flag beside the old height flag.
std::atomic<Halving> g_halving;

void ReadPalette(ByteReader& reader, SpritePalette& palette)
{
    for (Argb& colour : palette.colours)
        colour = Argb(reader.U32());
}

// Calls `keep` with the file's bytes of each pixel that is stored, in row order.
template <class Keep> SPR_IMG ReadImage(ByteReader& reader, size_t pixelSize, Keep keep)
{
    const int width = reader.U16(), height = reader.U16();
    Require(reader, InRange(width, 1, kMaxSpriteSide) && InRange(height, 1, kMaxSpriteSide));
    // An accepted size asks for at most 4 * 1024 * 1024 bytes.
    const ByteView pixels = reader.Take(pixelSize * width * height);
    if (!reader.Ok())
        return {};

    // Copied once, so the steps of the loop and the flags returned agree even if the setting
    // changes meanwhile.
    const Halving halving = g_halving;
    const int stepX = halving.width ? 2 : 1, stepY = halving.height ? 2 : 1;
    for (int y = 0; y < height; y += stepY)
        for (int x = 0; x < width; x += stepX)
            keep(pixels.Span().subspan(pixelSize * (y * width + x), pixelSize));
    // Rounds up, as the loop does: a width of 5 in steps of 2 keeps columns 0, 2 and 4, and (5 +
    // 1) / 2 is 3.
    return {.width = (width + stepX - 1) / stepX,
            .height = (height + stepY - 1) / stepY,
            .isHalfWidth = halving.width,
            .isHalfHeight = halving.height};
}

SPR_IMG ReadPaletteImage(ByteReader& reader)
{
    Bytes indices;
    SPR_IMG image = ReadImage(reader, 1, [&](ByteSpan pixel) { indices.push_back(pixel[0]); });
    indices.shrink_to_fit();
    image.indices = std::move(indices);
    return image;
}

SPR_IMG ReadTrueColourImage(ByteReader& reader)
{
    std::vector<Argb> colours;
    SPR_IMG image = ReadImage(reader, 4, [&](ByteView pixel) { colours.emplace_back(pixel.U32(0)); });
    // The size is already the halved one, so it matches the number of colours collected.
    Image pixels({image.width, image.height});
    std::copy(colours.begin(), colours.end(), pixels.Pixels().begin());
    image.texture = std::make_shared<CTexture>(std::move(pixels), TextureKind::Sprite);
    return image;
}

} // namespace

void CSprRes::SetHalving(bool halveWidth, bool halveHeight)
{
    g_halving = {halveWidth, halveHeight};
}

bool CSprRes::Load(ByteView bytes)
{
    ByteReader reader = OpenTagged(bytes, kSpriteTag);
    ReadPalette(reader, m_palette);
    // The members are replaced as the reading goes on, so after a failure they may hold part of a
    // file.
    m_paletteImages = ReadList(reader, kLeastImageSize, ReadPaletteImage);
    m_trueColourImages = ReadList(reader, kLeastImageSize, ReadTrueColourImage);
    return reader.Ok();
}

const std::vector<SPR_IMG>& CSprRes::Images(SpriteType type) const
{
    return type == SpriteType::Palette ? m_paletteImages : m_trueColourImages;
}

const SPR_IMG* CSprRes::GetImage(SpriteType type, int index) const
{
    return ElementAt(Images(type), index);
}

bool CPaletteRes::Load(ByteView bytes)
{
    ByteReader reader = OpenTagged(bytes, kPaletteTag);
    ReadPalette(reader, m_palette);
    return reader.Ok();
}
