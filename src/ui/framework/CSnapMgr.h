// Keeps windows that lie flush against each other together: when the master is dragged, and when one changes height.
#pragma once

#include "base/Geometry.h"
#include "base/Handle.h"
#include "base/Singleton.h"

#include <vector>

class UIWindow;

// Links are found when a window joins and after a drag or a resize; other moves leave them as they were.
class CSnapMgr : public Singleton<CSnapMgr> {
public:
    void SetMaster(UIWindow* window);
    void AddSnapWnd(UIWindow* window);
    void RemoveSnapWnd(const UIWindow* window);
    void Clear(); // a new map: the windows made from now on join anew

    bool IsSnapWnd(const UIWindow* window) const;
    bool IsMaster(const UIWindow* window) const { return window && m_master == window; }
    bool IsLinked(const UIWindow* window) const { return AreLinked(window, m_master.Get()); } // to the master
    bool AreLinked(const UIWindow* a, const UIWindow* b) const; // through any chain; never with itself

    // Only the master takes others along. Distances are from the start of the drag.
    void OnBeginDrag(const UIWindow* window);
    // The correction that snaps one of the followers to something outside the group.
    Point LimitDrag(const UIWindow* window, Point distance) const;
    void MoveLinked(const UIWindow* window, Point distance);
    void OnEndDrag(const UIWindow* window);

    // After a window has grown downwards by so much, or shrunk: moves its column so that it stays closed.
    void OnResizeWnd(UIWindow* window, int growth);

private:
    enum class Side { Left, Top, Right, Bottom };

    // `to` lies against that side of `from`. Every link is also held the other way round.
    struct Link {
        Handle<UIWindow> from;
        Side side;
        Handle<UIWindow> to;
    };

    using Windows = std::vector<UIWindow*>;

    void LinkToOthers(UIWindow* window);
    // What the links lead to, on one side only or on all.
    Windows Reach(const UIWindow* start, const Side* only = nullptr) const;
    Windows Column(const UIWindow* start, Side side) const { return Reach(start, &side); }
    // Those that the master takes along, in the order in which they joined.
    Windows Followers(const UIWindow* window) const;
    int SumChainHeight(const UIWindow* start, Side side) const;
    bool GrowsUpwards(const UIWindow* window, int growth) const;

    Handle<UIWindow> m_master;
    std::vector<Handle<UIWindow>> m_windows;
    std::vector<Link> m_links;
};

inline CSnapMgr& SnapMgr()
{
    return CSnapMgr::GetInstance();
}
