// The route guide in the running client: the session's map, the in-game mode's player and world, and the windows.
#include "guide/NaviHost.h"

#include "core/ResMgr.h"
#include "guide/CNaviMgr.h"
#include "guide/CWorldViewData.h"
#include "resource/Attr.h"
#include "session/CSession.h"
#include "ui/framework/ButtonId.h"
#include "ui/framework/ChatLines.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"
#include "world/Scene.h"

namespace {

// Keeps no state: each call asks the session, the player or the window manager again, so a closed
// window or a changed map cannot leave a stale pointer here.
class ClientNaviHost final : public NaviHost {
public:
    std::string CurrentMapName() const override { return Session().m_map.name; }

    std::optional<Point> PlayerCell() const override
    {
        // The player is checked first, so that no cell is read when there is none.
        if (!CurrentPlayer())
            return {};
        return GetPlayerCell();
    }

    const C3dAttr* WorldAttr() const override { return CurrentAttr(); }

    // The caller owns the grid. When reading fails, the object made for it is destroyed here and
    // null is returned, so a partly read grid never gets out.
    std::unique_ptr<C3dAttr> LoadAttr(std::string_view fileName) const override
    {
        auto attr = std::make_unique<C3dAttr>();
        if (!attr->Load(fileName))
            return nullptr;
        return attr;
    }

    std::string RealMapName(std::string_view mapName) const override { return ResMgr().GetRealMapName(mapName); }

    void PrintChat(std::string_view text) override { ::PrintChat(text, kChatOrange); }
    void ShowBox(std::string_view text) override { WindowMgr().ErrorMsg(text); }

    bool IsNaviWindowOpen() const override { return WindowMgr().IsOpen(WindowId::Navigation); }
    void OpenNaviWindow() override { WindowMgr().MakeWindow(WindowId::Navigation); }
    void CloseNaviWindow() override { WindowMgr().DeleteWindow(WindowId::Navigation); }
    void RefreshNaviWindow() override { SendToWindow(WindowId::Navigation, WindowMsg::Refresh); }
    void FillNaviRouteList() override { SendToWindow(WindowId::Navigation, WindowMsg::FillRouteList); }
    void UpdateNaviGuideText(int mode) override
    {
        SendToWindow(WindowId::Navigation, WindowMsg::UpdateGuideText, mode);
    }

    void InvalidateNaviWindow() override
    {
        // Looks the window up at each call, since it may have been closed; then there is nothing
        // to redraw.
        if (UIWindow* window = WindowMgr().GetWindow(WindowId::Navigation))
            window->Invalidate();
    }

    // Raises the window, then sends it the command of its result button, as if that had been
    // pressed. Without a window it does nothing, so the caller opens one first.
    void ShowNaviSearch() override
    {
        UIWindow* window = WindowMgr().GetWindow(WindowId::Navigation);
        if (!window)
            return;
        WindowMgr().BringToTop(window);
        SendToWindow(WindowId::Navigation, WindowMsg::Command, ButtonId::ResultView);
    }

    bool IsWorldMapOpen() const override { return WindowMgr().IsOpen(WindowId::WorldMap); }
    void MarkWorldMapTarget() override { Marked(&CWorldViewData::MarkTargetMap); }
    void MarkWorldMapSteps() override { Marked(&CWorldViewData::MarkStepMaps); }
    void MarkWorldMapRoute() override { Marked(&CWorldViewData::MarkRouteMaps); }

private:
    // Takes the marking method as a pointer to member, so the three calls above share one path.
    // The marks are set in the world view data first, with the manager as their source, and the
    // redraw follows so that it shows them. A missing window skips only the redraw.
    static void Marked(void (CWorldViewData::*mark)(const CNaviMgr&))
    {
        (WorldViewData().*mark)(NaviMgr());
        if (UIWindow* window = WindowMgr().GetWindow(WindowId::WorldMap))
            window->Invalidate();
    }
};

} // namespace

// The only way to get this host from outside, as its class is local to this file.
std::unique_ptr<NaviHost> MakeClientNaviHost()
{
    return std::make_unique<ClientNaviHost>();
}
