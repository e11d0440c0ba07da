// What the route guide needs of the rest of the client: where the player is, the grids to walk on, and the windows
// and the chat that show its results. The client's own host is the default; a test puts a small map in its place.
#pragma once

#include "base/Geometry.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class C3dAttr;
class CNaviMgr;

class NaviHost {
public:
    virtual ~NaviHost() = default;

    // The player's map, without extension; and the player's cell, none outside the in-game mode.
    virtual std::string CurrentMapName() const = 0;
    virtual std::optional<Point> PlayerCell() const = 0;
    // The grid of the map being played, and another map's grid read from its file (null when it cannot be read).
    virtual const C3dAttr* WorldAttr() const = 0;
    virtual std::unique_ptr<C3dAttr> LoadAttr(std::string_view fileName) const = 0;
    // The name through the resource name table; unchanged without an entry.
    virtual std::string RealMapName(std::string_view mapName) const = 0;

    virtual void PrintChat(std::string_view text) = 0;
    virtual void ShowBox(std::string_view text) = 0;

    // The navigation window.
    virtual bool IsNaviWindowOpen() const = 0;
    virtual void OpenNaviWindow() = 0;
    virtual void CloseNaviWindow() = 0;
    virtual void RefreshNaviWindow() = 0;    // search text, choice, list and guide texts from the manager
    virtual void InvalidateNaviWindow() = 0; // draws again
    virtual void FillNaviRouteList() = 0;    // the list from the step list
    virtual void UpdateNaviGuideText(int guideMode) = 0;
    virtual void ShowNaviSearch() = 0; // raises the window and runs its search button

    // The world map, while it is open: marks the maps of the manager's targets, steps or route.
    virtual bool IsWorldMapOpen() const = 0;
    virtual void MarkWorldMapTarget() = 0;
    virtual void MarkWorldMapSteps() = 0;
    virtual void MarkWorldMapRoute() = 0;
};

// The client's: the session, the in-game mode and the window manager.
std::unique_ptr<NaviHost> MakeClientNaviHost();
