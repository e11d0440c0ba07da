// The links between docked windows, and the moves that follow from them.
#include "ui/framework/CSnapMgr.h"

#include "ui/framework/SnapEdges.h"
#include "ui/framework/UIWindowMgr.h"

#include <algorithm>

namespace {

bool Holds(const std::vector<UIWindow*>& windows, const UIWindow* window)
{
    return std::ranges::find(windows, window) != windows.end();
}

// Without snapping, which would open the column again.
void ShiftDown(UIWindow& window, int pixels)
{
    // MoveDelta is paired with a saved origin here as in a drag, where OnBeginDrag saves it.
    window.SaveDragOrigin();
    window.MoveDelta({0, pixels});
    WindowMgr().UpdateSnapRect(&window);
}

} // namespace

// A window that is already docked is not made the master. The new master gets no links here; they
// come when others are added or the links are measured again.
void CSnapMgr::SetMaster(UIWindow* window)
{
    if (IsSnapWnd(window))
        return;
    // A master that is still here is only waiting for its deletion.
    RemoveSnapWnd(m_master.Get());
    m_master = window;
    m_windows.emplace_back(window);
}

void CSnapMgr::AddSnapWnd(UIWindow* window)
{
    if (IsSnapWnd(window))
        return;
    // Linked before it joins the list, so that it is measured only against the others.
    LinkToOthers(window);
    m_windows.emplace_back(window);
}

void CSnapMgr::RemoveSnapWnd(const UIWindow* window)
{
    // Handles whose window has gone match as well, so each call also sweeps those out; a null
    // window removes nothing else.
    const auto isGone = [window](const Handle<UIWindow>& each) { return !each || each == window; };
    if (isGone(m_master))
        m_master = nullptr;
    std::erase_if(m_windows, isGone);
    std::erase_if(m_links, [&](const Link& link) { return isGone(link.from) || isGone(link.to); });
}

void CSnapMgr::Clear()
{
    m_master = nullptr;
    m_windows.clear();
    m_links.clear();
}

bool CSnapMgr::IsSnapWnd(const UIWindow* window) const
{
    return window && std::ranges::any_of(m_windows, [window](const auto& each) { return each == window; });
}

// Counts connections through other windows too. A window is not linked to itself, since Reach
// leaves out its start.
bool CSnapMgr::AreLinked(const UIWindow* a, const UIWindow* b) const
{
    return Holds(Reach(a), b);
}

void CSnapMgr::LinkToOthers(UIWindow* window)
{
    const Rect own = window->Bounds();
    for (const Handle<UIWindow>& other : m_windows) {
        if (!other)
            continue;
        // Each contact is stored from both ends, so that a walk can begin at either window.
        const auto link = [&](Side side, Side opposite) {
            m_links.push_back({window, side, other});
            m_links.push_back({other, opposite, window});
        };
        // Meeting corner to corner counts, and as lying side by side.
        const Rect rect = other->Bounds();
        const bool shareRows = own.y <= rect.Bottom() && rect.y <= own.Bottom();
        const bool shareColumns = own.x <= rect.Right() && rect.x <= own.Right();
        // Edges must meet exactly; a gap of one pixel makes no link. The chain of cases gives at
        // most one contact for each pair, and sides come before top and bottom.
        if (shareRows && own.x == rect.Right())
            link(Side::Left, Side::Right);
        else if (shareRows && own.Right() == rect.x)
            link(Side::Right, Side::Left);
        else if (shareColumns && own.y == rect.Bottom())
            link(Side::Top, Side::Bottom);
        else if (shareColumns && own.Bottom() == rect.y)
            link(Side::Bottom, Side::Top);
    }
}

CSnapMgr::Windows CSnapMgr::Reach(const UIWindow* start, const Side* only) const
{
    Windows found;
    const auto addNeighbours = [&](const UIWindow* window) {
        for (const Link& link : m_links) {
            if (window && link.from == window && (!only || link.side == *only) && link.to && link.to != start &&
                !Holds(found, link.to.Get()))
                found.push_back(link.to.Get());
        }
    };
    addNeighbours(start);
    // The list found so far is also the queue. It grows during the walk, which is why this goes by
    // index, and leaving out the start and windows already found ends the walk in a ring.
    for (size_t next = 0; next < found.size(); ++next)
        addNeighbours(found[next]);
    return found;
}

CSnapMgr::Windows CSnapMgr::Followers(const UIWindow* window) const
{
    // Only the master takes others along; any other window is dragged alone.
    if (!IsMaster(window))
        return {};
    const Windows reached = Reach(window);
    Windows followers;
    for (const Handle<UIWindow>& each : m_windows) {
        if (each && Holds(reached, each.Get()))
            followers.push_back(each.Get());
    }
    return followers;
}

void CSnapMgr::OnBeginDrag(const UIWindow* window)
{
    for (UIWindow* follower : Followers(window))
        follower->SaveDragOrigin();
}

Point CSnapMgr::LimitDrag(const UIWindow* window, Point distance) const
{
    Point largest;
    for (UIWindow* follower : Followers(window)) {
        // Only tried there: each goes back to where it was, without the snapping of a frame window's Move.
        const Point before = follower->Position();
        follower->MoveDelta(distance);
        // Of the corrections the followers would need at the new place, LargerStep picks the one
        // to hand back.
        largest = LargerStep(largest, WindowMgr().GetSnapOffset(follower, true));
        follower->UIWindow::Move(before);
    }
    return largest;
}

void CSnapMgr::MoveLinked(const UIWindow* window, Point distance)
{
    // The group is the one linked before the drag; links are not measured again until OnEndDrag.
    for (UIWindow* follower : Followers(window)) {
        follower->MoveDelta(distance);
        WindowMgr().UpdateSnapRect(follower);
    }
}

void CSnapMgr::OnEndDrag(const UIWindow* window)
{
    if (!IsSnapWnd(window))
        return;
    m_links.clear();
    // The list must be emptied first, or AddSnapWnd would take each window for docked already and
    // make no links. Adding them in turn measures each pair once.
    for (const Handle<UIWindow>& each : std::exchange(m_windows, {})) {
        if (each)
            AddSnapWnd(each.Get());
    }
}

// Where the column forks, it follows the window that joined last.
int CSnapMgr::SumChainHeight(const UIWindow* start, Side side) const
{
    int height = 0;
    const UIWindow* window = start;
    // Links that have gone stale can form a ring.
    for (size_t step = 0; window && step < m_windows.size(); ++step) {
        height += window->Height();
        const auto last = std::find_if(m_links.rbegin(), m_links.rend(), [&](const Link& link) {
            return link.from == window && link.side == side && link.to && link.to->Height() > 0;
        });
        window = last == m_links.rend() ? nullptr : last->to.Get();
    }
    return height;
}

bool CSnapMgr::GrowsUpwards(const UIWindow* window, int growth) const
{
    // The heights from here up add up to the bottom edge only if the column starts at the top of
    // the screen: a window at y 100, 50 high, under one 100 high, gives 150 both ways.
    const bool hangsFromTop = window->Bounds().Bottom() == SumChainHeight(window, Side::Top);
    // The window already has its new height, so the growth is taken off again. On a screen 600
    // high, a window at 400 that grew from 200 to 250 gives 400 + 250 - 50 = 600: it stood on the
    // bottom.
    const bool stoodOnBottom = window->Y() + SumChainHeight(window, Side::Bottom) - growth == ScreenSize().height;
    return !hangsFromTop && (stoodOnBottom || Holds(Column(m_master.Get(), Side::Top), window));
}

void CSnapMgr::OnResizeWnd(UIWindow* window, int growth)
{
    if (!IsSnapWnd(window))
        return;
    // Decided before any window moves, since it reads the present positions.
    const bool upwards = GrowsUpwards(window, growth);
    // Moving up by the growth puts the lower edge back where it was. A negative growth, from
    // shrinking, moves everything the other way.
    if (upwards)
        ShiftDown(*window, -growth);
    for (UIWindow* other : Column(window, upwards ? Side::Top : Side::Bottom))
        ShiftDown(*other, upwards ? -growth : growth);
    // The column was found by the links from before the resize; now that all have moved, the links
    // are measured again.
    OnEndDrag(window);
}
