// The edges that frame windows snap to: the screen's, and each other's while that option is on.
#include "session/CSession.h"
#include "ui/framework/CSnapMgr.h"
#include "ui/framework/SnapEdges.h"
#include "ui/framework/UIWindowMgr.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Ends included; either span may run backwards.
bool SpansTouch(int a1, int a2, int b1, int b2)
{
    // Spans 0 to 100 and 100 to 200 touch at 100. The min and max put a backward span in order
    // first.
    return std::min(a1, a2) <= std::max(b1, b2) && std::min(b1, b2) <= std::max(a1, a2);
}

// The first of two gaps that is small enough to close.
std::optional<int> NearGap(int first, int second)
{
    // Order decides, not size: if both gaps are within reach, the first is used even when the
    // second is smaller.
    for (int gap : {first, second}) {
        if (std::abs(gap) <= SnapEdges::kReach)
            return gap;
    }
    return {};
}

// Whether `other` travels with `moving`, and so is nothing to snap to.
bool MovesAlong(const UIWindow* moving, const UIWindow* other, bool asGroup)
{
    const CSnapMgr& group = SnapMgr();
    if (other == moving || (asGroup && group.IsMaster(other)))
        return true;
    // Links count when the group moves as a whole or when its master is the one moving; any other
    // window can still snap to members of the group.
    return (asGroup || group.IsMaster(moving)) && (group.IsLinked(other) || group.AreLinked(moving, other));
}

} // namespace

// Each axis is chosen by itself, and a tie keeps the first: (3, -8) and (-5, 2) give (-5, -8).
Point LargerStep(Point first, Point second)
{
    const auto larger = [](int a, int b) { return std::abs(b) > std::abs(a) ? b : a; };
    return {larger(first.x, second.x), larger(first.y, second.y)};
}

// Returns what to add to the moving window's position. If this left edge is at 200 and the moving
// right edge at 195, x becomes 5, provided that is within reach.
Point SnapEdges::Match(const SnapEdges& moving) const
{
    Point step;
    if (SpansTouch(top, bottom, moving.top, moving.bottom)) {
        if (const std::optional<int> beside = NearGap(left - moving.right, right - moving.left))
            step = {*beside, NearGap(top - moving.top, bottom - moving.bottom).value_or(0)};
    }
    if (SpansTouch(left, right, moving.left, moving.right)) {
        // A vertical contact replaces y from the block above but keeps its x when neither side
        // edge lines up.
        if (const std::optional<int> stacked = NearGap(top - moving.bottom, bottom - moving.top))
            step = {NearGap(left - moving.left, right - moving.right).value_or(step.x), *stacked};
    }
    return step;
}

void UIWindowMgr::UpdateSnapRect(UIWindow* window)
{
    // With the option off, rectangles are neither added nor refreshed.
    if (!window || !Session().m_options.windowSnap)
        return;
    const auto known = std::ranges::find_if(m_snapRects, [=](const SnapRect& each) { return each.window == window; });
    if (known != m_snapRects.end())
        known->rect = window->Bounds();
    else
        m_snapRects.push_back({window, window->Bounds()});
}

void UIWindowMgr::RemoveSnapRect(const UIWindow* window)
{
    // Also clears out entries whose window is gone.
    std::erase_if(m_snapRects, [=](const SnapRect& each) { return !each.window || each.window == window; });
}

Point UIWindowMgr::GetSnapOffset(const UIWindow* window, bool asGroup) const
{
    const SnapEdges moving = SnapEdges().Set(window->Bounds());
    // The screen is matched first, even with the option off, and its step has priority below.
    Point step = SnapEdges().Set(Rect::Of({}, m_screenSize)).Mirror().Match(moving);
    if (!Session().m_options.windowSnap)
        return step;
    for (const SnapRect& other : m_snapRects) {
        if (!other.window || MovesAlong(window, other.window.Get(), asGroup))
            continue;
        const Point match = SnapEdges().Set(other.rect).Match(moving);
        // The first match that is not zero settles an axis, so the order of m_snapRects matters.
        step = {step.x != 0 ? step.x : match.x, step.y != 0 ? step.y : match.y};
    }
    return step;
}
