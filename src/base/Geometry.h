// Whole-number points, sizes and rectangles, for pixels and for map cells.
#pragma once

// Holds plain value types for positions, extents and areas, all usable in constant expressions. A
// Rect is stored as origin and size; its edges are worked out on demand, and it can be built from
// a Point and a Size or from four edges. Coordinates are plain ints, with no check for overflow.
struct Point {
    int x = 0;
    int y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    constexpr bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;

    // A negative side counts as empty too, as it does for Rect.
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool operator==(const Size&) const = default;
};

// The right and bottom edges lie just outside the rectangle.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    static constexpr Rect Of(Point origin, Size size) { return {origin.x, origin.y, size.width, size.height}; }
    static constexpr Rect FromEdges(int left, int top, int right, int bottom)
    {
        // Edges 2, 3, 10, 8 give a width of 8 and a height of 5. Edges in the wrong order give a
        // negative size, which IsEmpty reports.
        return {left, top, right - left, bottom - top};
    }

    constexpr int Right() const { return x + width; }
    constexpr int Bottom() const { return y + height; }
    constexpr Point Origin() const { return {x, y}; }
    constexpr Size Extent() const { return {width, height}; }
    // Halves are cut to whole numbers: x 10 with width 5 gives 12.
    constexpr Point Centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool Contains(Point point) const
    {
        // With x 10 and width 5, the columns 10 to 14 are inside and 15 is not, so neighbours that
        // share an edge never both contain a point.
        return point.x >= x && point.x < Right() && point.y >= y && point.y < Bottom();
    }
    constexpr Rect MovedBy(Point offset) const { return {x + offset.x, y + offset.y, width, height}; }

    // All zero when the two do not overlap.
    constexpr Rect Intersection(const Rect& other) const
    {
        const int left = x > other.x ? x : other.x;
        const int top = y > other.y ? y : other.y;
        const int right = Right() < other.Right() ? Right() : other.Right();
        const int bottom = Bottom() < other.Bottom() ? Bottom() : other.Bottom();
        // Columns 0 to 10 and 5 to 15 share 5 to 10. Rectangles that merely touch have right equal
        // to left and count as apart.
        return right > left && bottom > top ? FromEdges(left, top, right, bottom) : Rect{};
    }

    // Compares the fields, so two empty rectangles at different places are not equal.
    constexpr bool operator==(const Rect&) const = default;
};
