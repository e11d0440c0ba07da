// The full-screen world map: one group of maps over its picture, the names of its fields and dungeons, where the
// party is, the route guide's marks and route, the hovered map's picture, the teleport service and the airships.
//
// It draws in two layers: the picture and the marks go straight to the screen as quads, and the window's own surface,
// transparent but for texts and outlines, lies on top of them.
#pragma once

#include "guide/CWorldViewData.h"
#include "ui/framework/UIFrameWnd.h"
#include "ui/party/WorldMapRoutes.h"

#include <array>
#include <memory>

class UICheckBox;
class UIComboBoxDefWnd;
class UIEditCtrl;

class UIVkMapWnd : public UIFrameWnd {
public:
    static constexpr int kInfoBoxSide = 130;
    static constexpr int kFirstDungeonKind = WORLDVIEW_FIELD::kFirstSearchable; // fields below are dungeon entrances

    UIVkMapWnd();
    ~UIVkMapWnd() override;

    void OnCreate(int width, int height) override;
    void OnDraw() override;
    void OnMouseMove(Point at) override;
    void OnLBtnDown(Point) override {} // the map is never dragged
    void OnLBtnUp(Point at) override;
    void OnRBtnUp(Point at) override;
    void DrawToScreen() override; // the overlay, then the surface over it

    // The search bar: the world map's own while the navigation window is docked here or closed.
    void UpdateNaviControls();
    // The route guide's search target, results and route, as marks.
    void SelectNaviMap();
    void MarkSearchResults();
    void MarkRouteMaps();

    // For the teleport service and the airships.
    static bool IsServiceMap(std::string_view mapName); // the service carries players from it
    const WORLDVIEW_MAP_INFO* HoveredMap() const { return m_hoverMap.get(); }
    void DrawServiceNpc(Point feet);
    void ResetServiceNpcRect() { m_npcRect = {}; }
    void DrawStopLabel(const WORLDVIEW_POINT& stop, bool skipHovered);

    const std::vector<WORLDVIEW_MAP_INFO>& PartyList() const { return m_partyList; }
    const WORLDVIEW_MAP_INFO* HoveredPartyEntry() const { return m_hoverParty; }
    std::optional<Rect> InfoBox() const { return m_infoBox; }
    std::optional<Rect> PartyTooltip() const { return m_partyTooltip; }
    const Rect& ServiceNpcRect() const { return m_npcRect; }
    const CTulveMoveMapServiceInfo& ServiceInfo() const { return *m_serviceInfo; }
    const CFlyingShipRouteInfo& ShipRoute(int kind) const { return kind == 1 ? m_routes[0] : m_routes[1]; }
    bool ShowsDungeons() const { return m_showDungeons; }

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    // The surface.
    void DrawMapNames();
    void DrawPartyBoxes();
    void DrawMapLabels();
    void DrawFieldLabels(const WORLDVIEW_FIELD& field, bool& atBottom);
    void DrawPartyList();
    void PlaceInfoBox();
    void DrawHoverInfo();

    // The overlay.
    void DrawOverlay();
    void UpdateServiceArrows(float seconds);
    void UpdateShipRoute(CFlyingShipRouteInfo& route, float seconds);
    void DrawMobMarks() const;
    void DrawNaviRoute() const;
    void DrawSelectMark() const;
    void DrawPartyFaces() const;
    void DrawDungeonMarks() const;
    void DrawSelection() const;
    void DrawStopLabelAt(const Rect& box, std::string_view text);
    float FrameSeconds();

    void TrackPartyEntry(Point at);
    void UpdateHoverMap(Point at);
    void CollectSubAreas(Point at);
    void OpenSubAreaList(Point at);
    void SearchFor(std::string_view worldName, bool quiet);
    void BuildPartyList();
    void AddMemberToPartyEntry(std::string_view memberName, std::string_view mapName);
    bool FindMapInGroups(WORLDVIEW_MAP_INFO& entry) const;
    bool IsPlayersMap(const WORLDVIEW_MAP_INFO& entry) const;
    int Zoom() const;
    static const WORLDVIEW_GROUP* CurrentGroup();
    // A dungeon entrance is named at its label, the first map's rectangle, or at its own without maps.
    static const WorldViewRect& LabelRectOf(const WORLDVIEW_FIELD& field);
    static bool SameRect(const WorldViewRect& a, const WorldViewRect& b);
    static int GetLabelLeft(std::string_view text, int height, int left, int right);

    std::vector<WORLDVIEW_MAP_INFO> m_partyList;
    const WORLDVIEW_MAP_INFO* m_hoverParty = nullptr; // into m_partyList
    std::unique_ptr<WORLDVIEW_MAP_INFO> m_hoverMap;
    std::optional<Rect> m_infoBox;      // on the screen, which the window covers
    std::optional<Rect> m_partyTooltip; // the member list last drawn
    const CTexture* m_mapPicture = nullptr;
    bool m_showDungeons = false;
    uint32_t m_lastFrameTime = 0;
    bool m_isFirstFrame = true;
    std::unique_ptr<CTulveMoveMapServiceInfo> m_serviceInfo;
    std::array<CFlyingShipRouteInfo, 2> m_routes; // kind 1, then kind 0
    Point m_lastPointer;
    std::vector<std::string> m_subAreaNames; // of the field last clicked
    std::vector<std::string> m_subAreaMaps;
    int m_subAreaField = 0;
    Rect m_npcRect; // covered by the teleport service's NPC, cleared on the surface so that it shows
    std::vector<Rect> m_labelsOnSurface; // stop labels drawn since the surface was last cleared

    UIComboBoxDefWnd* m_groupCombo = nullptr;
    UICheckBox* m_dungeonCheck = nullptr;
    UIWindow* m_searchButton = nullptr;
    UIWindow* m_undockButton = nullptr;
    UIEditCtrl* m_searchEdit = nullptr;
};
