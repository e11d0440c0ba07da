// Copying and resizing blocks of pixels.
#include "graphics/Resample.h"

#include "graphics/CTexture.h"
#include "graphics/PixelLanes.h"

#include <algorithm>

namespace {

// Half-open: `end` is one past the last source row or column.
struct Stretch {
    int first, end;
};

// The source rows or columns behind one of the target's; at least one.
Stretch SourceStretch(int index, int targetLength, int sourceLength)
{
    // Multiplied in 64 bits, since an index times a length can pass the range of int. Shrinking 5
    // to 2 gives 0 to 2 and 2 to 5: each stretch ends where the next begins, so no source pixel is
    // skipped or counted twice.
    const int first = static_cast<int>(int64_t{index} * sourceLength / targetLength);
    const int end = static_cast<int>((int64_t{index} + 1) * sourceLength / targetLength);
    // Enlarging 2 to 4, index 0 gives 0 to 0, widened here to 0 to 1 so that there is a pixel to
    // repeat.
    return {first, std::max(end, first + 1)};
}

} // namespace

void CopyRow(const Argb* from, Argb* to, int count, bool skipKey)
{
    if (!skipKey) {
        std::copy_n(from, count, to);
        return;
    }
    int i = 0;
    for (; i + kLanes <= count; i += kLanes) {
        const PixelLanes source = LoadLanes(from + i);
        const PixelLanes keyed = KeyMask(source);
        // The target is read back so that it keeps its own pixels where the source is keyed.
        StoreLanes(to + i, (LoadLanes(to + i) & keyed) | (source & ~keyed));
    }
    for (; i < count; ++i) {
        if (!IsColourKey(from[i]))
            to[i] = from[i];
    }
}

Argb ResampledPixel(const Image& source, Size size, Point at)
{
    const Stretch columns = SourceStretch(at.x, size.width, source.Width());
    const Stretch rows = SourceStretch(at.y, size.height, source.Height());
    int64_t a = 0, r = 0, g = 0, b = 0, visible = 0, keyed = 0;
    for (int y = rows.first; y < rows.end; ++y) {
        for (int x = columns.first; x < columns.end; ++x) {
            const Argb pixel = source.At({x, y});
            if (IsColourKey(pixel)) {
                ++keyed;
                continue;
            }
            a += pixel.A();
            r += pixel.R();
            g += pixel.G();
            b += pixel.B();
            ++visible;
        }
    }
    // A tie goes to the visible pixels. Past this line `visible` is at least one, because the
    // stretches are never empty, so the mean never divides by zero.
    if (keyed > visible)
        return kColourKey;
    const auto mean = [visible](int64_t sum) { return static_cast<int>(sum / visible); };
    return {mean(a), mean(r), mean(g), mean(b)};
}

Image Resample(const Image& source, Size size)
{
    Image result(size);
    for (int y = 0; y < result.Height(); ++y) {
        for (int x = 0; x < result.Width(); ++x)
            result.Row(y)[x] = ResampledPixel(source, size, {x, y});
    }
    return result;
}
