// Outlines for the canvas to fill: closed or open runs of points, with curves already flattened.
#pragma once

#include "graphics/Math3d.h"

#include <string_view>
#include <vector>

namespace sample {

using Vec = C2dVector;

// The point at a distance and an angle from a centre. Angles are degrees, clockwise on the picture, 0 to the right.
Vec Polar(Vec centre, float radius, float degrees);

struct Shape {
    struct Contour {
        std::vector<Vec> points;
        bool closed = true;
    };
    // Contours that run the same way unite; one that runs against the others cuts a hole.
    std::vector<Contour> contours;

    static Shape Box(float x, float y, float width, float height, float cornerRadius = 0);
    static Shape Ellipse(Vec centre, float radiusX, float radiusY);
    static Shape Circle(Vec centre, float radius) { return Ellipse(centre, radius, radius); }
    static Shape Polygon(std::vector<Vec> points) { return {{{std::move(points), true}}}; }
    static Shape Line(std::vector<Vec> points) { return {{{std::move(points), false}}}; }
    static Shape Arc(Vec centre, float radius, float fromDegrees, float toDegrees);
    static Shape Star(Vec centre, int tips, float outerRadius, float innerRadius); // first tip upwards
    // Absolute commands, each with its letter: "M x y", "L x y ...", "Q cx cy x y ...", "C c1x c1y c2x c2y x y ...",
    // "Z", and the whole figures "O x y rx ry" (ellipse) and "B x y w h r" (box).
    static Shape Path(std::string_view commands);

    // The area covered by a round pen that follows the contours.
    Shape Stroked(float width) const;
    Shape Moved(Vec offset) const;
    Shape Scaled(float x, float y, Vec about = {}) const;
    Shape Turned(float degrees, Vec about = {}) const;

    Shape& Add(const Shape& other);
};

} // namespace sample
