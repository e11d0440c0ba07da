// The world map: the party's maps, the hovered map's box, searches started from it, the teleport service's arrows and
// the airships' rounds.
#include "guide/CNaviMgr.h"
#include "guide/CWorldViewData.h"
#include "script/TeleportServiceLists.h"
#include "support/InGame.h"
#include "support/WindowPlay.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/party/UIVkMapWnd.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::ElementsAre;

namespace {

class WorldMap : public InGame {
protected:
    WorldMap()
    {
        m_map = sample::kTown;
        m_startCell = sample::kTownStart;
        m_realWindows = {WindowId::WorldMap, WindowId::Navigation, WindowId::NavigationHelp, WindowId::ComboBox};
    }

    static UIVkMapWnd& Map()
    {
        if (!WindowMgr().IsOpen(WindowId::WorldMap))
            WindowMgr().MakeWindow(WindowId::WorldMap);
        return *WindowMgr().GetWindow<UIVkMapWnd>(WindowId::WorldMap);
    }

    static WorldViewRect RectOf(std::string_view mapName, int group = 0)
    {
        return WorldViewData().FindMap(group, mapName)->rect;
    }

    static Point CentreOf(std::string_view mapName)
    {
        const WorldViewRect rect = RectOf(mapName);
        return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }
};

TEST_F(WorldMap, WithoutAPartyThePlayerAloneMarksTheMap)
{
    const UIVkMapWnd& map = Map();
    ASSERT_EQ(map.PartyList().size(), 1u);
    const WORLDVIEW_MAP_INFO& entry = map.PartyList().front();
    EXPECT_EQ(entry.name, "tarnwick.rsw");
    EXPECT_THAT(entry.members, ElementsAre(std::string(kPlayerName)));
    EXPECT_EQ(entry.rect.left, RectOf("tarnwick.rsw").left);
    Frames(1);
    EXPECT_TRUE(WasDrawn("wv_face1.bmp"));
    EXPECT_FALSE(WasDrawn("wv_face.bmp"));
}

TEST_F(WorldMap, HoveringAMapShowsItsBoxBesideIt)
{
    UIVkMapWnd& map = Map();
    MoveMouse(CentreOf("tarnwick.rsw"));
    Frames(1);
    ASSERT_TRUE(map.HoveredMap());
    EXPECT_EQ(map.HoveredMap()->name, "tarnwick.rsw");
    const WorldViewRect rect = RectOf("tarnwick.rsw");
    ASSERT_TRUE(map.InfoBox());
    EXPECT_EQ(map.InfoBox()->x, rect.right + 10);
    EXPECT_EQ(map.InfoBox()->y, rect.top + 10);
    EXPECT_THAT(TextsOf(map), Contains("tarnwick"));
    EXPECT_TRUE(WasDrawn("tarnwick.bmp"));

    const WORLDVIEW_MAP_INFO* hovered = map.HoveredMap();
    MoveMouse(CentreOf("tarnwick.rsw"));
    EXPECT_EQ(map.HoveredMap(), hovered) << "the same point again builds nothing";
    MoveMouse({2, 700});
    EXPECT_FALSE(map.HoveredMap());
}

TEST_F(WorldMap, ClickingAMapSearchesForItInTheNavigationWindow)
{
    Map();
    Frames(1);
    Click(CentreOf("tarn_cave.rsw"));
    Frames(1);
    ASSERT_TRUE(WindowMgr().IsOpen(WindowId::Navigation));
    EXPECT_THAT(TextsOf(WindowId::Navigation), Contains("2 found"));
    EXPECT_EQ(WorldViewData().GetMobIconCount(), 1) << "the result's map is marked";
    EXPECT_TRUE(WasDrawn("wv_SreachMob3.bmp"));
    const UIWindow* search = Map().FindChild(ButtonId::Search);
    EXPECT_EQ(search->Position(), kOffScreen) << "the navigation window holds the search bar";

    ClickButton(*this, WindowId::Navigation, ButtonId::Close);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::Navigation));
    EXPECT_EQ(Map().FindChild(ButtonId::Search)->Position(), (Point{335, 0}));
}

TEST_F(WorldMap, ADungeonsNameOffersItsLevels)
{
    UIVkMapWnd& map = Map();
    const WORLDVIEW_FIELD& entrance = *WorldViewData().Groups()[0]->fields.back();
    ASSERT_LT(entrance.id, WORLDVIEW_FIELD::kFirstSearchable);
    const WorldViewRect label = entrance.maps.front()->rect;
    Frames(1);
    EXPECT_THAT(TextsOf(map), Contains("Glowcap Caves"));

    Click({label.left + 5, label.top + 5});
    UIWindow* list = WindowMgr().GetWindow(WindowId::ComboBox);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Height(), 16);
    list->SendMsg(list, WindowMsg::ComboSelected, 5); // past the last line
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::Navigation));
    map.SendMsg(list, WindowMsg::ComboSelected, 0);
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::Navigation));
    EXPECT_THAT(TextsOf(WindowId::Navigation), Contains("2 found"));
}

TEST_F(WorldMap, TheAreasBoxNamesTheFieldsMaps)
{
    UIVkMapWnd& map = Map();
    Frames(1);
    EXPECT_THAT(TextsOf(map), testing::Not(Contains("Lv 1-15")));
    Press(Key::Tab);
    EXPECT_TRUE(map.ShowsDungeons());
    EXPECT_THAT(TextsOf(map), Contains("Lv 1-15"));
    EXPECT_THAT(TextsOf(map), Contains("Heron Meadow"));
}

TEST_F(WorldMap, ItsOwnSearchBarMarksWithoutOpeningTheGuide)
{
    Map();
    Frames(1);
    Click({200, 8});
    Type("meadow");
    Press(Key::Return);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::Navigation));
    EXPECT_EQ(WorldViewData().GetMobIconCount(), 1);
    EXPECT_GE(NaviMgr().GetStepCount(), 1);
}

TEST_F(WorldMap, TheTeleportServiceGrowsArrowsFromTheHoveredMap)
{
    UIVkMapWnd& map = Map();
    Frames(1);
    MoveMouse(CentreOf("tarnwick.rsw"));
    Frames(1);
    const CTulveMoveMapServiceInfo& service = map.ServiceInfo();
    ASSERT_EQ(service.Targets().size(), 2u);
    EXPECT_EQ(service.Targets()[0].name, "tarn_field.rsw");
    for (float expected : {0.5f, 1.0f, 1.0f}) {
        m_clock.Advance(500);
        Frames(1);
        EXPECT_NEAR(service.Progress(), expected, 0.05f);
    }
    EXPECT_GT(map.ServiceNpcRect().width, 0) << "the ferrywoman stands at the source";
    EXPECT_TRUE(WasDrawn("mapArrow_body.bmp"));
    EXPECT_FALSE(WasDrawn("mapArrow_head.bmp")) << "grown arrows have no head";

    MoveMouse({2, 700});
    Frames(1);
    EXPECT_TRUE(service.Targets().empty());
    EXPECT_EQ(map.ServiceNpcRect().width, 0);
}

TEST_F(WorldMap, OpeningAgainReadsTheServiceOnce)
{
    for (int opening = 0; opening < 3; ++opening) {
        WindowMgr().DeleteWindow(WindowId::WorldMap);
        Frames(1);
        Map();
    }
    EXPECT_EQ(TulveServiceMapList().at("tarnwick.rsw").size(), 2u);
}

TEST_F(WorldMap, AGuidesRouteIsDrawnAcrossItsMaps)
{
    ASSERT_TRUE(NaviMgr().Navigate({.name = "tarn_cave", .kind = navi_step::kCell, .quiet = 1, .x = 40, .y = 40}));
    Map();
    Frames(1);
    EXPECT_GE(WorldViewData().GetMobCount(), 2);
    EXPECT_TRUE(WasDrawn("wv_Airf2.bmp"));
    EXPECT_TRUE(WasDrawn("wv_End.bmp"));
}

TEST(AirshipRound, ItsStopsAreFixedByKind)
{
    const CFlyingShipRouteInfo first(0, "line.bmp", Argb(0xAAFFFFFF));
    const CFlyingShipRouteInfo second(1, "line.bmp", Argb(0xAAFFFFFF));
    const CFlyingShipRouteInfo other(2, "line.bmp", Argb(0xAAFFFFFF));
    for (auto [name, inFirst, inSecond] : {std::tuple{"izlude.rsw", true, false},
                                           {"ra_fild12.rsw", true, false},
                                           {"yuno.rsw", true, true},
                                           {"einbroch.rsw", false, true},
                                           {"lighthalzen.rsw", false, true},
                                           {"hugel.rsw", false, true},
                                           {"yuno", false, false},
                                           {"tarnwick.rsw", false, false}}) {
        EXPECT_EQ(first.IsStopMap(name), inFirst) << name;
        EXPECT_EQ(second.IsStopMap(name), inSecond) << name;
        EXPECT_FALSE(other.IsStopMap(name)) << name;
    }
}

TEST(RouteLines, ClippingLeavesBothRectanglesAndEndsOnALineOfNoLength)
{
    const WorldViewRect from{0, 0, 10, 10}, to{20, 0, 30, 10};
    const std::optional<route_lines::Line> line = route_lines::ClipRouteLine({{5, 5}, {25, 5}}, from, to);
    ASSERT_TRUE(line);
    EXPECT_FLOAT_EQ(line->from.x, 11);
    EXPECT_FLOAT_EQ(line->to.x, 19);
    EXPECT_FALSE(route_lines::ClipRouteLine({{5, 5}, {5, 5}}, from, from));
    const std::optional<route_lines::Line> inside = route_lines::ClipRouteLine({{1, 5}, {9, 5}}, from, from);
    ASSERT_TRUE(inside) << "the steps end with the line's length";
}

} // namespace
