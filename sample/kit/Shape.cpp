// Builds, flattens and strokes outlines.
#include "sample/kit/Shape.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

namespace sample {
namespace {

// Turns boxes, ellipses, stars and path text into contours of plain points, and derives new shapes
// from them by stroking, moving, scaling or turning. Curves are flattened as they are built, so
// later steps see only straight segments. Box, Ellipse and Star run clockwise on the picture for
// positive sizes; since direction decides whether overlapping contours unite or cut, code that
// adds points must keep to it.
constexpr int kCurveSteps = 10;

int StepsPerTurn(float radius)
{
    // A radius of 10 gives 32 steps; from a radius of 42 on it stays at 96.
    return std::clamp(static_cast<int>(radius * 2) + 12, 12, 96);
}

void AppendArc(std::vector<Vec>& points, Vec centre, float radius, float from, float to)
{
    // Both ends of the arc are included, so n steps give n + 1 points. A quarter turn at radius 10
    // takes 90 / 360 * 32 = 8 steps and 9 points. If `to` is less than `from`, the arc runs
    // backwards.
    const int steps = std::max(2, static_cast<int>(std::abs(to - from) / 360 * float(StepsPerTurn(radius))));
    for (int step = 0; step <= steps; ++step)
        points.push_back(Polar(centre, radius, from + (to - from) * float(step) / float(steps)));
}

void AppendCubic(std::vector<Vec>& points, Vec b, Vec c, Vec d)
{
    // The curve starts at the last point already there, so `points` must not be empty, and the
    // loop begins at step 1 to avoid adding that point twice.
    const Vec a = points.back();
    for (int step = 1; step <= kCurveSteps; ++step) {
        const float t = float(step) / kCurveSteps, s = 1 - t;
        points.push_back(a * (s * s * s) + b * (3 * s * s * t) + c * (3 * s * t * t) + d * (t * t * t));
    }
}

class PathScanner {
public:
    explicit PathScanner(std::string_view text) : m_rest(text) {}

    bool AtEnd()
    {
        // Only spaces are skipped. When nothing else is left the search gives npos, which min cuts
        // down to the length of the rest.
        m_rest.remove_prefix(std::min(m_rest.find_first_not_of(' '), m_rest.size()));
        return m_rest.empty();
    }

    // A command without a letter repeats the one before it.
    char Command(char previous)
    {
        // Needs text that is not empty, which the AtEnd call in the loop of Path ensures. A
        // lower-case letter is not consumed, so it ends up as a bad command or a missing number.
        const char letter = m_rest.front();
        if (letter < 'A' || letter > 'Z')
            return previous;
        m_rest.remove_prefix(1);
        return letter;
    }

    float Number()
    {
        float value = 0;
        // Called for its side effect: from_chars does not skip leading spaces itself.
        AtEnd();
        const auto [end, error] = std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), value);
        if (error != std::errc())
            throw std::invalid_argument("a number is missing in a path before '" + std::string(m_rest) + "'");
        m_rest.remove_prefix(end - m_rest.data());
        return value;
    }

    // The braces matter: they guarantee that x is read before y, which function arguments would
    // not.
    Vec Point() { return {Number(), Number()}; }

private:
    std::string_view m_rest;
};

void ExtendContour(Shape::Contour& contour, char command, PathScanner& scanner)
{
    std::vector<Vec>& points = contour.points;
    const Vec first = scanner.Point();
    if (command == 'L') {
        points.push_back(first);
    } else if (command == 'Q') {
        const Vec start = points.back(), end = scanner.Point();
        // Raises the quadratic curve to an equal cubic by moving two thirds of the way from each
        // end to the control point. From (0, 0) by (30, 30) to (60, 0), the controls become (20,
        // 20) and (40, 20).
        AppendCubic(points, start + (first - start) * (2.0f / 3), end + (first - end) * (2.0f / 3), end);
    } else {
        const Vec second = scanner.Point();
        AppendCubic(points, first, second, scanner.Point());
    }
}

template <class Move> Shape Mapped(Shape shape, Move move)
{
    for (Shape::Contour& contour : shape.contours)
        for (Vec& point : contour.points)
            point = move(point);
    return shape;
}

Vec Direction(Vec from, Vec to)
{
    Vec direction = to - from;
    direction.Normalize();
    return direction;
}

// Walks along the left of a run of points, rounding the corners that turn away from the pen.
void AppendSide(std::vector<Vec>& side, const std::vector<Vec>& run, float radius)
{
    for (size_t i = 0; i < run.size(); ++i) {
        const Vec point = run[i];
        // The run is taken as a loop, so the first point follows the last. Adding the size before
        // subtracting 1 keeps the unsigned index from wrapping at 0.
        const Vec in = Direction(run[(i + run.size() - 1) % run.size()], point);
        const Vec out = Direction(point, run[(i + 1) % run.size()]);
        const Vec inNormal{in.y, -in.x}, outNormal{out.y, -out.x};
        const float cosine = in.x * out.x + in.y * out.y, sine = in.x * out.y - in.y * out.x;
        // Turns of up to about 25 degrees get a single mitred point. Going straight on, the cosine
        // is 1 and the two equal normals sum to exactly one radius.
        if (cosine > 0.9f) {
            side.push_back(point + (inNormal + outNormal) * (radius / (1 + cosine)));
        } else if (sine >= 0 || cosine < -0.999f) {
            const float from = std::atan2(inNormal.y, inNormal.x) / kPi * 180;
            AppendArc(side, point, radius, from, from + std::atan2(std::abs(sine), cosine) / kPi * 180);
        } else {
            // On the inner side the outline goes in to the point and out again, which spares
            // working out where the offset edges cross, a place that may not exist on short
            // segments.
            side.insert(side.end(), {point + inNormal * radius, point, point + outNormal * radius});
        }
    }
}

} // namespace

Vec Polar(Vec centre, float radius, float degrees)
{
    return centre + Vec{std::cos(ToRadians(degrees)), std::sin(ToRadians(degrees))} * radius;
}

Shape Shape::Box(float x, float y, float width, float height, float cornerRadius)
{
    // The radius is held to half the shorter side. At that limit neighbouring arcs share an end
    // point, which Stroked drops again.
    const float r = std::min({cornerRadius, width / 2, height / 2});
    if (r <= 0)
        return Polygon({{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}});
    std::vector<Vec> points;
    AppendArc(points, {x + r, y + r}, r, 180, 270);
    AppendArc(points, {x + width - r, y + r}, r, 270, 360);
    AppendArc(points, {x + width - r, y + height - r}, r, 0, 90);
    AppendArc(points, {x + r, y + height - r}, r, 90, 180);
    return Polygon(std::move(points));
}

Shape Shape::Ellipse(Vec centre, float radiusX, float radiusY)
{
    const int steps = StepsPerTurn(std::max(radiusX, radiusY)) + 8;
    std::vector<Vec> points;
    // Stops short of the full turn, because the closed contour joins the last point to the first.
    for (int step = 0; step < steps; ++step) {
        const Vec unit = Polar({}, 1, 360 * float(step) / float(steps));
        points.push_back(centre + Vec{unit.x * radiusX, unit.y * radiusY});
    }
    return Polygon(std::move(points));
}

Shape Shape::Arc(Vec centre, float radius, float fromDegrees, float toDegrees)
{
    std::vector<Vec> points;
    AppendArc(points, centre, radius, fromDegrees, toDegrees);
    return Line(std::move(points));
}

Shape Shape::Star(Vec centre, int tips, float outerRadius, float innerRadius)
{
    std::vector<Vec> points;
    for (int corner = 0; corner < tips * 2; ++corner)
        points.push_back(Polar(centre, corner % 2 ? innerRadius : outerRadius, 180 * float(corner) / float(tips) - 90));
    return Polygon(std::move(points));
}

Shape Shape::Path(std::string_view commands)
{
    Shape shape;
    PathScanner scanner(commands);
    for (char command = 0; !scanner.AtEnd();) {
        command = scanner.Command(command);
        if (command == 'M') {
            // Numbers that follow without a letter repeat the command, so "M 0 0 5 5" starts two
            // contours and draws no line.
            shape.Add(Line({scanner.Point()}));
        } else if (command == 'O') {
            const Vec centre = scanner.Point(), radii = scanner.Point();
            shape.Add(Ellipse(centre, radii.x, radii.y));
        } else if (command == 'B') {
            const Vec corner = scanner.Point(), size = scanner.Point();
            shape.Add(Box(corner.x, corner.y, size.x, size.y, scanner.Number()));
        } else if (shape.contours.empty() || std::string_view("LQCZ").find(command) == std::string_view::npos) {
            throw std::invalid_argument("bad command in the path '" + std::string(commands) + "'");
        } else if (command == 'Z') {
            shape.contours.back().closed = true;
            // Forgets the command, so that numbers straight after "Z" are refused instead of
            // closing the contour again.
            command = 0;
        } else {
            ExtendContour(shape.contours.back(), command, scanner);
        }
    }
    return shape;
}

Shape Shape::Stroked(float width) const
{
    Shape stroke;
    const auto coincide = [](Vec a, Vec b) { return (a - b).Length() < 1e-3f; };
    for (const Contour& contour : contours) {
        std::vector<Vec> run = contour.points;
        // Points that coincide have no direction between them, so they go before AppendSide asks
        // for one. A run that shrinks to one point becomes a round dot.
        run.erase(std::unique(run.begin(), run.end(), coincide), run.end());
        if (contour.closed && run.size() > 1 && coincide(run.front(), run.back()))
            run.pop_back();
        if (run.size() == 1)
            stroke.Add(Circle(run.front(), width / 2));
        if (run.size() < 2)
            continue;
        const std::vector<Vec> back(run.rbegin(), run.rend());
        if (contour.closed)
            AppendSide(stroke.contours.emplace_back().points, back, width / 2);
        else // out and back again, which rounds both ends
            run.insert(run.end(), back.begin() + 1, back.end() - 1);
        AppendSide(stroke.contours.emplace_back().points, run, width / 2);
    }
    return stroke;
}

Shape Shape::Moved(Vec offset) const
{
    return Mapped(*this, [=](Vec point) { return point + offset; });
}

Shape Shape::Scaled(float x, float y, Vec about) const
{
    // One negative factor mirrors the shape and also reverses its contours, so adding the result
    // to an unmirrored shape cuts where they overlap.
    return Mapped(*this, [=](Vec point) { return about + Vec{(point.x - about.x) * x, (point.y - about.y) * y}; });
}

Shape Shape::Turned(float degrees, Vec about) const
{
    const Vec turn = Polar({}, 1, degrees);
    return Mapped(*this, [=](Vec point) {
        const Vec arm = point - about;
        return about + Vec{arm.x * turn.x - arm.y * turn.y, arm.x * turn.y + arm.y * turn.x};
    });
}

Shape& Shape::Add(const Shape& other)
{
    contours.insert(contours.end(), other.contours.begin(), other.contours.end());
    return *this;
}

} // namespace sample
