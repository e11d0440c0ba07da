// Pulls a moving rectangle flush with a fixed one whose edge is close by.
#pragma once

#include "base/Geometry.h"

// Between the two coordinates of a pair lies the span of the other pair's edges.
struct SnapEdges {
    static constexpr int kReach = 10; // pixels

    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    SnapEdges& Set(const Rect& rect)
    {
        *this = {rect.x, rect.Right(), rect.y, rect.Bottom()};
        return *this;
    }
    // Turned inside out, for the screen, which windows meet from within.
    SnapEdges Mirror() const { return {right, left, bottom, top}; }

    // What to add to the moving rectangle's position.
    Point Match(const SnapEdges& moving) const;
};

// On each axis the longer of two corrections; the first one when they are as long.
Point LargerStep(Point first, Point second);
