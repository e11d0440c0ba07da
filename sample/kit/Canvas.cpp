// Fills outlines by exact area: each edge leaves its change of coverage in a row, and a running sum gives the pixels.
#include "sample/kit/Canvas.h"

#include "graphics/CTexture.h"

#include <algorithm>
#include <limits>

namespace sample {
namespace {

// For a shape without points `low` stays at the largest float and `high` at the lowest, so Fill
// works out a size of zero or less and returns before touching the grid.
struct Bounds {
    Vec low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};

    explicit Bounds(const Shape& shape)
    {
        for (const Shape::Contour& contour : shape.contours) {
            for (Vec point : contour.points) {
                low = {std::min(low.x, point.x), std::min(low.y, point.y)};
                high = {std::max(high.x, point.x), std::max(high.y, point.y)};
            }
        }
    }
};

// Holds for each row the change in coverage from one pixel to the next, not the coverage itself.
// An edge therefore touches only the cells it crosses, and whoever reads a row has to sum it from
// the left.
class CoverageGrid {
public:
    void Reset(int width, int height)
    {
        m_width = width;
        m_height = height;
        // One cell more than the width, because AddCrossing also writes to the cell right of the
        // one crossed, even in the last column. Fill never reads that cell.
        m_changes.assign(size_t(width + 1) * height, 0);
    }

    const float* Row(int y) const { return &m_changes[size_t(y) * (m_width + 1)]; }

    void AddEdge(Vec from, Vec to)
    {
        // A level edge changes no row's coverage, and its slope would divide by zero.
        if (from.y == to.y)
            return;
        const float sign = from.y < to.y ? 1.0f : -1.0f;
        // Edges are walked downwards, and `sign` keeps the true direction, so that the two sides
        // of an outline cancel in the running sum.
        if (sign < 0)
            std::swap(from, to);
        const float slope = (to.x - from.x) / (to.y - from.y);
        const float end = std::min(to.y, float(m_height));
        // One step for each row touched: an edge from y 0.5 to 2.5 gives rises of 0.5, 1 and 0.5.
        // Parts above or below the grid are skipped, while x is still reckoned from the unclipped
        // end.
        for (float top = std::max(from.y, 0.0f); top < end;) {
            const float bottom = std::min(std::floor(top) + 1, end);
            const float a = from.x + (top - from.y) * slope, b = from.x + (bottom - from.y) * slope;
            AddCrossing(static_cast<int>(top), std::min(a, b), std::max(a, b), sign * (bottom - top));
            top = bottom;
        }
    }

private:
    // The part of an edge inside one row: it spans `left` to `right` and rises by `rise`.
    void AddCrossing(int y, float left, float right, float rise)
    {
        float* row = &m_changes[size_t(y) * (m_width + 1)];
        // An upright edge has no width, so it gets a tiny one to keep the density finite.
        right = std::max(right, left + 1e-3f);
        const float density = rise / (right - left);
        // What lies left of the grid covers whole rows inside it, so its full rise goes into the
        // first cell. What lies right of the grid affects no pixel and is dropped.
        if (left < 0)
            row[0] += density * (std::min(right, 0.0f) - left);
        const float end = std::min(right, float(m_width));
        for (float x = std::max(left, 0.0f); x < end;) {
            const int column = static_cast<int>(x);
            const float next = std::min(float(column + 1), end);
            // `beyond` is how far into the pixel the piece lies on average. An upright edge at x
            // 2.25 with a rise of 1 adds about 0.75 to cell 2 and 0.25 to cell 3, so the sum reads
            // 0.75 in pixel 2 and 1 from pixel 3 on.
            const float amount = density * (next - x), beyond = (x + next) / 2 - float(column);
            row[column] += amount * (1 - beyond);
            row[column + 1] += amount * beyond;
            x = next;
        }
    }

    int m_width = 0, m_height = 0;
    std::vector<float> m_changes;
};

Ink Unmultiplied(Ink pixel)
{
    return pixel.a > 0 ? Ink{pixel.r / pixel.a, pixel.g / pixel.a, pixel.b / pixel.a, pixel.a} : Ink{};
}

// Both inks must be premultiplied; the result is too.
Ink Over(Ink top, Ink below)
{
    const float rest = 1 - top.a;
    return {top.r + below.r * rest, top.g + below.g * rest, top.b + below.b * rest, top.a + below.a * rest};
}

template <class Convert> Image Converted(int width, int height, const std::vector<Ink>& pixels, Convert convert)
{
    Image image({width, height});
    // Writes all pixels in one run from the first row, so the image's rows must follow each other
    // without gaps.
    std::transform(pixels.begin(), pixels.end(), image.Row(0), [&](Ink pixel) { return Argb(convert(pixel)); });
    return image;
}

} // namespace

Brush Brush::Linear(Vec start, Ink from, Vec end, Ink to)
{
    const Vec run = end - start;
    Brush brush(from);
    brush.m_form = Form::Linear;
    brush.m_to = to;
    brush.m_origin = start;
    // The run divided by its squared length, so that the dot product in At is 0 at the start and 1
    // at the end. A run of 50 down gives a step of 0.02, and 25 down is a share of 0.5. The lower
    // limit avoids dividing by zero when both ends coincide.
    brush.m_step = run * (1 / std::max(run.x * run.x + run.y * run.y, 1e-6f));
    return brush;
}

Brush Brush::Radial(Vec centre, Ink inner, float radius, Ink outer)
{
    // A run of (radius, 0) leaves 1 / radius in m_step.x, which At multiplies by the distance from
    // the centre.
    Brush brush = Linear(centre, inner, centre + Vec{radius, 0}, outer);
    brush.m_form = Form::Radial;
    return brush;
}

Ink Brush::At(Vec point) const
{
    if (m_form == Form::Solid)
        return m_from;
    const Vec arm = point - m_origin;
    const float share = m_form == Form::Radial ? arm.Length() * m_step.x : arm.x * m_step.x + arm.y * m_step.y;
    return m_from.Mix(m_to, std::clamp(share, 0.0f, 1.0f));
}

Canvas::Canvas(int width, int height, Ink ground)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)),
      m_pixels(size_t(m_width) * m_height, Ink{ground.r * ground.a, ground.g * ground.a, ground.b * ground.a, ground.a})
{
}

// Takes an ink that is not premultiplied. The position is not checked, so callers must stay inside
// the canvas.
void Canvas::Blend(int x, int y, Ink ink, float coverage)
{
    const float alpha = std::min(ink.a * coverage, 1.0f);
    Ink& pixel = m_pixels[size_t(y) * m_width + x];
    pixel = Over({ink.r * alpha, ink.g * alpha, ink.b * alpha, alpha}, pixel);
}

void Canvas::Fill(const Shape& shape, const Brush& brush)
{
    const Bounds bounds(shape);
    // Clamps before converting, since a float outside the range of int has no defined conversion.
    // The 1 added to the high side makes the end exclusive: 7.3 becomes 8, and pixel 7 is still
    // filled.
    const auto within = [](float value, int limit) { return static_cast<int>(std::clamp(value, 0.0f, float(limit))); };
    const int left = within(bounds.low.x, m_width), width = within(bounds.high.x + 1, m_width) - left;
    const int top = within(bounds.low.y, m_height), height = within(bounds.high.y + 1, m_height) - top;
    if (width <= 0 || height <= 0)
        return;

    thread_local CoverageGrid grid; // kept, since getting fresh memory costs more than filling a large shape
    grid.Reset(width, height);
    const Vec origin{float(left), float(top)};
    for (const Shape::Contour& contour : shape.contours)
        for (size_t i = 0; i < contour.points.size(); ++i)
            grid.AddEdge(contour.points[i] - origin, contour.points[(i + 1) % contour.points.size()] - origin);

    for (int y = 0; y < height; ++y) {
        const float* changes = grid.Row(y);
        float winding = 0;
        for (int x = 0; x < width; ++x) {
            winding += changes[x];
            // The absolute value makes the direction of an outline irrelevant, and the limit keeps
            // overlapping contours, whose sum may reach 2, at full coverage.
            const float coverage = std::min(std::abs(winding), 1.0f);
            if (coverage > 0.002f)
                Blend(left + x, top + y, brush.At(origin + Vec{float(x) + 0.5f, float(y) + 0.5f}), coverage);
        }
    }
}

void Canvas::Solid(const Shape& shape, Ink ink, float rim)
{
    const Bounds bounds(shape);
    // The rim comes first, so that the body covers the part of the stroke inside the outline.
    if (rim > 0)
        Stroke(shape, rim * 2, ink.Darker(0.68f));
    Fill(shape, Brush::Vertical(bounds.low.y, ink.Lighter(0.32f), bounds.high.y, ink.Darker(0.14f)));
}

void Canvas::Shade(const std::function<Ink(Vec)>& shader)
{
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            Blend(x, y, shader({float(x) + 0.5f, float(y) + 0.5f}), 1);
}

void Canvas::Draw(const Canvas& other, int x, int y)
{
    // The limits clip to both canvases: at x -3, a canvas 10 wide on one 5 wide gives its columns
    // 3 to 7.
    for (int row = std::max(0, -y); row < std::min(other.m_height, m_height - y); ++row) {
        for (int column = std::max(0, -x); column < std::min(other.m_width, m_width - x); ++column) {
            Ink& pixel = m_pixels[size_t(y + row) * m_width + x + column];
            pixel = Over(other.m_pixels[size_t(row) * other.m_width + column], pixel);
        }
    }
}

Canvas Canvas::TurnedLeft() const
{
    Canvas turned(m_height, m_width);
    // Width and height change places, and the top right pixel lands in the top left corner.
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            turned.m_pixels[size_t(m_width - 1 - x) * m_height + y] = m_pixels[size_t(y) * m_width + x];
    return turned;
}

Image Canvas::ToImage() const
{
    // Empty pixels are white, so that filtering puts no dark fringe around what is tinted and blended.
    return Converted(m_width, m_height, m_pixels,
                     [](Ink pixel) { return pixel.a > 0 ? Unmultiplied(pixel).Packed() : 0x00FFFFFF; });
}

Image Canvas::ToKeyedImage() const
{
    return Converted(m_width, m_height, m_pixels, [](Ink pixel) {
        return pixel.a < 0.5f ? kColourKey.value : Unmultiplied(pixel).Packed() | 0xFF000000;
    });
}

Image Canvas::ToImageOn(Ink ground) const
{
    // Over takes the ground as premultiplied, which makes no difference for an opaque one.
    return Converted(m_width, m_height, m_pixels, [=](Ink pixel) { return Over(pixel, ground).Packed() | 0xFF000000; });
}

Image Canvas::ToAddableImage() const
{
    constexpr float kFaint = 0.02f; // over black, at most 5 of 255: nothing to see when added
    return Converted(m_width, m_height, m_pixels, [](Ink pixel) {
        return pixel.a < kFaint ? kColourKey.value : Over(pixel, ink::kBlack).Packed() | 0xFF000000;
    });
}

// Unsigned arithmetic lets the products wrap without harm. Sixteen bits divided by 65536 keep the
// result below 1.
float Scatter(int a, int b, int c)
{
    uint32_t bits = uint32_t(a) * 0x9E3779B1u ^ uint32_t(b) * 0x85EBCA77u ^ (uint32_t(c) + 1) * 0xC2B2AE3Du;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    bits = (bits ^ bits >> 12) * 0x297A2D39u;
    return float((bits ^ bits >> 15) & 0xFFFF) / 65536;
}

float Noise(Vec point, int seed, int period)
{
    const float left = std::floor(point.x), top = std::floor(point.y);
    // The second remainder brings negative cells into range: with a period of 256, cell -1 becomes
    // 255. The period must be above 0.
    const auto wrap = [=](float cell) { return (static_cast<int>(cell) % period + period) % period; };
    const auto corner = [&](float x, float y) { return Scatter(wrap(left + x), wrap(top + y), seed); };
    // The curve is flat at both ends, so neighbouring cells meet without a crease.
    const auto ease = [](float from, float to, float t) { return from + (to - from) * t * t * (3 - 2 * t); };
    const float across = point.x - left;
    return ease(ease(corner(0, 0), corner(1, 0), across), ease(corner(0, 1), corner(1, 1), across), point.y - top);
}

} // namespace sample
