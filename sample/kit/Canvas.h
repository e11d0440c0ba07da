// An anti-aliased drawing surface. The origin is the top left corner and pixel centres lie at the halves.
#pragma once

#include "base/Image.h"
#include "sample/kit/Ink.h"
#include "sample/kit/Shape.h"

#include <functional>
#include <string_view>
#include <vector>

namespace sample {

// One ink, or a blend between two.
class Brush {
public:
    Brush(Ink ink) : m_from(ink), m_to(ink) {}
    static Brush Linear(Vec start, Ink from, Vec end, Ink to);
    static Brush Vertical(float top, Ink from, float bottom, Ink to) { return Linear({0, top}, from, {0, bottom}, to); }
    static Brush Radial(Vec centre, Ink inner, float radius, Ink outer);

    Ink At(Vec point) const;

private:
    enum class Form { Solid, Linear, Radial };

    Form m_form = Form::Solid;
    Ink m_from, m_to;
    Vec m_origin, m_step; // m_step: the share of the blend gained per pixel
};

enum class Align { Left, Centre, Right };

struct TextStyle {
    int height = 12; // pixels
    Ink ink = ink::kText;
    bool bold = false;
    Align align = Align::Centre;
    Ink outline;
    float maxWidth = 0; // a longer text is set smaller; 0 for no limit
};

class Canvas {
public:
    Canvas(int width, int height, Ink ground = {});

    int Width() const { return m_width; }
    int Height() const { return m_height; }

    void Fill(const Shape& shape, const Brush& brush);
    void Stroke(const Shape& shape, float width, const Brush& brush) { Fill(shape.Stroked(width), brush); }
    // The house manner for things: a dark rim around a body lit from above.
    void Solid(const Shape& shape, Ink ink, float rim = 1);
    // Lays the shader's ink for each pixel centre over the whole canvas.
    void Shade(const std::function<Ink(Vec)>& shader);
    void Draw(const Canvas& other, int x, int y);
    Canvas TurnedLeft() const; // by a quarter turn
    // UTF-8. `at` is the middle of the capitals' height, at the end or centre that the style names.
    void Text(std::string_view text, Vec at, const TextStyle& style);

    Image ToImage() const;             // with alpha
    Image ToKeyedImage() const;        // opaque, magenta where less than half covered
    Image ToImageOn(Ink ground) const; // opaque
    // On black, but the key colour where next to nothing is drawn: the same when added, and without its square when
    // blended.
    Image ToAddableImage() const;

private:
    void Blend(int x, int y, Ink ink, float coverage);

    int m_width, m_height;
    std::vector<Ink> m_pixels; // premultiplied
};

// Smooth noise from 0 to 1 with features about one unit wide; it repeats every `period` units.
float Noise(Vec point, int seed = 0, int period = 256);
// A value from 0 to 1 that looks random and depends on the arguments alone.
float Scatter(int a, int b = 0, int c = 0);

} // namespace sample
