// Shared by the files of the painter.
#pragma once

#include "sample/kit/Painter.h"

#include <span>

namespace sample {

// What a picture covers. On a side without an edge it reaches well beyond the canvas.
struct Area {
    float x = 0, y = 0, width = 0, height = 0;

    float Right() const { return x + width; }
    float Bottom() const { return y + height; }
    float Least() const { return width < height ? width : height; }
    Vec Centre() const { return At(0.5f, 0.5f); }
    Vec At(float across, float down) const { return {x + width * across, y + height * down}; }
    Area Inset(float by) const { return {x + by, y + by, width - 2 * by, height - 2 * by}; }
    Shape Box(float cornerRadius = 0) const { return Shape::Box(x, y, width, height, cornerRadius); }
    Brush Falling(Ink top, Ink bottom) const { return Brush::Vertical(y, top, Bottom(), bottom); }
};

struct KindPainter {
    Kind kind;
    void (*paint)(Canvas& canvas, const Area& area, const Picture& picture);
};

std::span<const KindPainter> SkinPainters();
std::span<const KindPainter> ArtPainters();
std::span<const KindPainter> EffectPainters();

} // namespace sample
