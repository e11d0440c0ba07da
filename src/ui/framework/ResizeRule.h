// How a window that grows in whole rows and columns answers its resize grip.
#pragma once

#include <algorithm>
#include <optional>

// What a grip drags; the first argument of WindowMsg::Resize.
enum class ResizeEdge : int { Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

// The request is kept within least..most, then cut to whole steps from `origin`, towards it.
struct SideRule {
    int least = 0;
    int most = 0;
    int origin = least;
    int step = 32;
    int extra = 0;                 // added last
    std::optional<int> below = {}; // the answer to a request under `least`, where that lies off the steps

    constexpr int Snap(int request) const
    {
        if (below && request < least)
            return *below;
        const int kept = std::max(std::min(request, most), least);
        return origin + (kept - origin) / step * step + extra;
    }
};

// A side without a rule keeps its length.
struct ResizeRule {
    ResizeEdge edge = ResizeEdge::BottomRight; // requests from other edges are ignored
    std::optional<SideRule> width = {};
    std::optional<SideRule> height = {};
};
