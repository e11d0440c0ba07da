// Smooth text for the canvas: the client's font is drawn several times too large and averaged down.
#include "base/CodePage.h"
#include "platform/Font.h"
#include "sample/kit/Canvas.h"

#include <algorithm>

namespace sample {
namespace {

// Canvas::Text settles the height first, since the font, the measured capitals and the temporary
// image all depend on it. A drawn H then fixes both the baseline and the vertical centre. Coverage
// is worked out once and stamped several times, first for the outline and last for the ink.
constexpr int kOversize = 4;
constexpr int kSmallestHeight = 7;
constexpr int kMargin = 2; // pixels around the text, for accents and overhangs
constexpr Argb kSet{0xFFFFFFFF};

Font& LargeFont(int height, bool bold)
{
    return Font::Get({.height = height * kOversize, .isBold = bold});
}

struct CapitalRows {
    int top = 0;
    int baseline = 0;
};

// Pixels lie row by row, so the index of the first or last set pixel divided by the width gives
// its row. The baseline is one past the last row.
CapitalRows MeasureCapitals(Font& font)
{
    Image letter({font.Height(), font.Height()});
    font.Draw(letter, {}, U"H", kSet);
    const auto pixels = letter.Pixels();
    const auto first = std::find(pixels.begin(), pixels.end(), kSet) - pixels.begin();
    const auto last = std::find(pixels.rbegin(), pixels.rend(), kSet).base() - pixels.begin();
    return {int(first / letter.Width()), int(last / letter.Width()) + 1};
}

// The share of each canvas pixel that the large text covers, row by row.
std::vector<float> Averaged(const Image& large)
{
    const int width = large.Width() / kOversize;
    std::vector<float> coverage(size_t(width) * (large.Height() / kOversize));
    for (int y = 0; y < large.Height(); ++y) {
        const Argb* row = large.Row(y);
        for (int x = 0; x < large.Width(); ++x) {
            // Each set pixel adds a sixteenth, so a full 4 by 4 block reaches 1. Both sides of the
            // image must be multiples of four.
            if (row[x].value)
                coverage[y / kOversize * width + x / kOversize] += 1.0f / (kOversize * kOversize);
        }
    }
    return coverage;
}

} // namespace

void Canvas::Text(std::string_view text, Vec at, const TextStyle& style)
{
    if (text.empty() || style.height < kSmallestHeight / 2)
        return;
    const std::u32string characters = ToUtf32(FromUtf8(text, CodePage::Korean), CodePage::Korean);
    const auto widthAt = [&](int height) { return float(LargeFont(height, style.bold).Width(characters)) / kOversize; };
    int height = style.height;
    // Stops at height 7 even if the text is still too wide. A maxWidth of 0 sets no limit.
    while (style.maxWidth > 0 && height > kSmallestHeight && widthAt(height) > style.maxWidth)
        --height;

    // The baseline is laid on the edge of a pixel row, which keeps small letters sharp.
    Font& font = LargeFont(height, style.bold);
    const CapitalRows capitals = MeasureCapitals(font);
    const int width = int(widthAt(height)) + 1 + 2 * kMargin, baseline = height + kMargin;
    Image large({width * kOversize, (baseline + height / 2) * kOversize});
    font.Draw(large, {kMargin * kOversize, baseline * kOversize - capitals.baseline}, characters, kSet);
    const std::vector<float> coverage = Averaged(large);

    const float halfCapital = float(capitals.baseline - capitals.top) / (2 * kOversize);
    // The middle of the capitals lands on at.y: with capitals 7 pixels tall and at.y 20, the
    // baseline is 23.5, rounded to 24.
    const Point corner{int(std::lround(at.x - widthAt(height) * float(style.align) / 2)) - kMargin,
                       int(std::lround(at.y + halfCapital)) - baseline};
    const auto stamp = [&](Point origin, Ink ink, float weight) {
        for (int i = 0; i < int(coverage.size()); ++i) {
            const Point pixel = origin + Point{i % width, i / width};
            if (coverage[i] > 0 && Rect{0, 0, m_width, m_height}.Contains(pixel))
                Blend(pixel.x, pixel.y, ink, std::min(coverage[i] * weight, 1.0f));
        }
    };
    // Nine copies, shifted by -1 to 1 each way, go down before the ink so that the letters cover
    // them.
    for (int neighbour = 0; neighbour < 9 && style.outline.a > 0; ++neighbour)
        stamp(corner + Point{neighbour % 3 - 1, neighbour / 3 - 1}, style.outline, 1);
    // The extra weight firms up the edges: 14 of 16 covered gives 0.875 * 1.15, which is capped at
    // 1.
    stamp(corner, style.ink, 1.15f);
}

} // namespace sample
