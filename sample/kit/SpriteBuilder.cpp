// Trims drawings and maps them to a palette.
#include "sample/kit/SpriteBuilder.h"

#include "base/Numeric.h"

#include <algorithm>
#include <climits>

namespace sample {
namespace {

// Collects images for a sprite and the actions that show them, then writes both as a pair of
// files. AddImage trims a drawing, stores it in the palette or true-colour list and returns a
// layer whose offset makes up for the trimming; the caller puts such layers, mirrored if need be,
// into actions. Palette index 0 stands for transparent throughout, in the palette, the colour
// search and the trimming.
constexpr int kShades = 15;
constexpr int kHalfCovered = 128;

// The smallest rectangle around the pixels that show; one pixel when there are none.
template <class Shows> Rect Trimmed(Size size, Shows shows)
{
    int left = INT_MAX, top = INT_MAX, right = 0, bottom = 0;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            if (!shows(x, y))
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            // Rows are visited downwards, so the latest one is the lowest. Right and bottom lie
            // one past the last pixel: a lone pixel at (3, 5) gives the edges 3, 5, 4, 6.
            bottom = y + 1;
        }
    }
    return bottom > 0 ? Rect::FromEdges(left, top, right, bottom) : Rect{0, 0, 1, 1};
}

int Difference(Argb a, Argb b)
{
    const int red = a.R() - b.R(), green = a.G() - b.G(), blue = a.B() - b.B();
    // At most 9 * 255 * 255 = 585225, well below the INT_MAX that marks unused entries.
    return 3 * red * red + 4 * green * green + 2 * blue * blue;
}

} // namespace

Palette ShadedPalette(const std::vector<Ink>& inks)
{
    constexpr int kPureShade = 9;
    Palette palette{};
    // Entry 0 stays empty for transparent pixels. The first ink takes 1 to 15, the second 16 to
    // 30, and seventeen inks end at 255.
    size_t entry = 1;
    for (const Ink ink : inks) {
        for (int shade = 0; shade < kShades; ++shade) {
            // Shade 9 is the ink itself; shade 0 is darkened by 0.765 and shade 14 lightened by
            // 0.55.
            const float step = float(shade - kPureShade);
            palette.at(entry++) = Argb((step < 0 ? ink.Darker(-step * 0.085f) : ink.Lighter(step * 0.11f)).Packed());
        }
    }
    return palette;
}

const Palette& WorldPalette()
{
    using namespace ink;
    // Built once, on first use. The order of the inks fixes their indices, so changing it
    // recolours any indexed drawing made for this palette.
    static const Palette palette = ShadedPalette({kWhite, kNight, kTeal, kRed, kOrange, kGold, kGreen, kPine, kSky,
                                                  kBlue, kViolet, kRose, kSteel, kStone, kWood, kSand, kSkin});
    return palette;
}

SpriteBuilder::SpriteBuilder(const Palette& palette) : m_sprite{.palette = palette}, m_nearest(1 << 15) {}

uint8_t SpriteBuilder::NearestIndex(Argb colour)
{
    // Colours that agree in the top five bits of each channel share a slot, and the first one
    // asked for settles the answer for all of them.
    uint8_t& nearest = m_nearest[colour.R() >> 3 << 10 | colour.G() >> 3 << 5 | colour.B() >> 3];
    if (nearest == 0) {
        const Palette& palette = m_sprite.palette;
        const auto difference = [=](Argb entry) { return entry.A() == 0 ? INT_MAX : Difference(entry, colour); };
        // The search starts at entry 1, so a result is never 0 and 0 can mean "not worked out yet"
        // in the cache.
        nearest =
            uint8_t(std::ranges::min_element(palette.begin() + 1, palette.end(), {}, difference) - palette.begin());
    }
    return nearest;
}

ACT_LAYER SpriteBuilder::AddImage(const Canvas& drawing, Point anchor, SpriteType type)
{
    const Image whole = drawing.ToImage();
    // The same limit as in the conversion below, so a palette image is not kept larger for pixels
    // that would turn transparent.
    const int leastAlpha = type == SpriteType::Palette ? kHalfCovered : 1;
    const Rect kept =
        Trimmed({whole.Width(), whole.Height()}, [&](int x, int y) { return whole.Row(y)[x].A() >= leastAlpha; });
    Image image(kept.Extent());
    for (int y = 0; y < kept.height; ++y)
        std::copy_n(whole.Row(kept.y + y) + kept.x, kept.width, image.Row(y));

    // With the anchor at x 16 and the first kept column at 10, the layer starts at -6.
    ACT_LAYER layer{.x = kept.x - anchor.x, .y = kept.y - anchor.y, .spriteType = type};
    if (type == SpriteType::TrueColour) {
        layer.spriteIndex = CountOf(m_sprite.trueColourImages);
        m_sprite.trueColourImages.push_back(std::move(image));
        return layer;
    }
    // Each list counts from 0 on its own, so an index means something only together with the
    // layer's spriteType.
    layer.spriteIndex = CountOf(m_sprite.paletteImages);
    IndexedImage& indexed =
        m_sprite.paletteImages.emplace_back(IndexedImage{kept.Extent(), Bytes(image.Pixels().size())});
    std::ranges::transform(image.Pixels(), indexed.indices.begin(),
                           [this](Argb pixel) { return pixel.A() < kHalfCovered ? 0 : NearestIndex(pixel); });
    return layer;
}

ACT_LAYER SpriteBuilder::AddImage(const IndexedImage& drawing, Point anchor)
{
    const auto at = [&](int x, int y) { return drawing.indices.data() + y * drawing.size.width + x; };
    const Rect kept = Trimmed(drawing.size, [&](int x, int y) { return *at(x, y) != 0; });
    IndexedImage& image = m_sprite.paletteImages.emplace_back(IndexedImage{kept.Extent(), {}});
    // Indices are copied as they are, so the drawing must have been made for this builder's
    // palette.
    for (int y = kept.y; y < kept.Bottom(); ++y)
        image.indices.insert(image.indices.end(), at(kept.x, y), at(kept.Right(), y));
    return {.x = kept.x - anchor.x, .y = kept.y - anchor.y, .spriteIndex = CountOf(m_sprite.paletteImages) - 1};
}

ACT_LAYER SpriteBuilder::Mirrored(ACT_LAYER layer) const
{
    const int width = layer.spriteType == SpriteType::Palette ? m_sprite.paletteImages.at(layer.spriteIndex).size.width
                                                              : m_sprite.trueColourImages.at(layer.spriteIndex).Width();
    // The old right edge becomes the new left one: x -6 with width 20 covers -6 to 14, and
    // mirrored starts at -14. Mirroring twice restores the layer.
    layer.x = -layer.x - width;
    layer.angle = -layer.angle;
    layer.isMirrored = !layer.isMirrored;
    return layer;
}

int SpriteBuilder::AddEvent(std::string name)
{
    m_act.events.push_back(std::move(name));
    return CountOf(m_act.events) - 1;
}

void SpriteBuilder::AddTo(Folder& folder, std::string_view stem) const
{
    AddToEach(folder, {std::string(stem)});
}

void SpriteBuilder::AddToEach(Folder& folder, const std::vector<std::string>& stems) const
{
    // Encoded once, so each stem gets the same bytes.
    const Bytes spr = WriteSpr(m_sprite);
    const Bytes act = WriteAct(m_act);
    for (const std::string& stem : stems) {
        folder.Add("sprite\\" + stem + ".spr", spr);
        folder.Add("sprite\\" + stem + ".act", act);
    }
}

} // namespace sample
