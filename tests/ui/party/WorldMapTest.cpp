// The world map: the party's maps, the hovered map's box, searches started from it, the teleport service's arrows and
// the airships' rounds.
#include "core/ClientInfo.h"
#include "graphics/CRenderer.h"
#include "graphics/Math3d.h"
#include "guide/CNaviMgr.h"
#include "guide/CWorldViewData.h"
#include "script/TeleportServiceLists.h"
#include "session/CSession.h"
#include "support/InGame.h"
#include "support/WindowPlay.h"
#include "ui/framework/ScreenLayout.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/party/UIVkMapWnd.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::ElementsAre;

namespace {

// Drives the world map window with simulated mouse moves, clicks, keys and clock steps, then
// checks its state, its texts, the textures drawn and the data it shares with the guide and the
// teleport service. One helper opens the window, and maps are aimed at through the rectangles the
// world view data holds for them. Input comes first, then a frame, then the look at what was
// drawn. A derived fixture puts its own map tables in place before the common set-up runs. Two
// tests need no game and call the airship and line clipping code directly.
class WorldMap : public InGame {
protected:
    WorldMap()
    {
        m_map = sample::kTown;
        m_startCell = sample::kTownStart;
        m_realWindows = {WindowId::WorldMap, WindowId::Navigation, WindowId::NavigationHelp, WindowId::ComboBox};
    }

    // Makes the window on the first call and hands back the open one afterwards, so a test may
    // call it again without losing the window's state. After a DeleteWindow the next call makes a
    // fresh one.
    static UIVkMapWnd& Map()
    {
        if (!WindowMgr().IsOpen(WindowId::WorldMap))
            WindowMgr().MakeWindow(WindowId::WorldMap);
        return *WindowMgr().GetWindow<UIVkMapWnd>(WindowId::WorldMap);
    }

    // The result of the lookup is dereferenced at once, so the map has to be in the given group,
    // and its name needs the ".rsw" ending.
    static WorldViewRect RectOf(std::string_view mapName, int group = 0)
    {
        return WorldViewData().FindMap(group, mapName)->rect;
    }

    static Point CentreOf(std::string_view mapName)
    {
        const WorldViewRect rect = RectOf(mapName);
        // Whole-number division: edges 10 and 25 give 17, which still lies inside the rectangle.
        return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }
};

TEST_F(WorldMap, WithoutAPartyThePlayerAloneMarksTheMap)
{
    const UIVkMapWnd& map = Map();
    // With no party the list is not empty: it holds one entry, for the map the player stands on.
    ASSERT_EQ(map.PartyList().size(), 1u);
    const WORLDVIEW_MAP_INFO& entry = map.PartyList().front();
    EXPECT_EQ(entry.name, "tarnwick.rsw");
    EXPECT_THAT(entry.members, ElementsAre(std::string(kPlayerName)));
    EXPECT_EQ(entry.rect.left, RectOf("tarnwick.rsw").left);
    Frames(1);
    EXPECT_FALSE(WasDrawn("wv_face.bmp"));
    const std::vector<QueuedPrimitive> drawn = Drawn();
    // The quad is found by the end of its texture name, so a folder in front of the name does not
    // matter.
    const auto face = std::ranges::find_if(
        drawn, [](const QueuedPrimitive& quad) { return quad.textureName.ends_with("wv_face1.bmp"); });
    ASSERT_NE(face, drawn.end());
    // Screen class 0 gives a side of 16 pixels, class 2 one of 24.
    const int side = 4 * WorldViewData().ScreenClass() + 16; // larger on larger screens
    // Vertex 1 lies to the right of vertex 0 and vertex 2 below it, so these two differences are
    // the quad's width and height.
    EXPECT_FLOAT_EQ(face->vertices[1].x - face->vertices[0].x, static_cast<float>(side));
    EXPECT_FLOAT_EQ(face->vertices[2].y - face->vertices[0].y, static_cast<float>(side));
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
    // The box normally stands ten pixels right of the map and ten below its top edge. The corner
    // test further down covers the case where that leaves the screen.
    EXPECT_EQ(map.InfoBox()->x, rect.right + 10);
    EXPECT_EQ(map.InfoBox()->y, rect.top + 10);
    EXPECT_THAT(TextsOf(map), Contains("tarnwick"));
    EXPECT_TRUE(WasDrawn("tarnwick.bmp"));

    // The pointer is kept to compare identity, not content: a rebuilt entry with the same name
    // would not be enough. No Frames call stands between the moves and the checks, so the hovered
    // map has to be right without a further one.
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
    // The search controls stay children of the map while the navigation window is open and are
    // merely moved off the screen, which is why the button can still be found here.
    const UIWindow* search = Map().FindChild(ButtonId::Search);
    EXPECT_EQ(search->Position(), kOffScreen) << "the navigation window holds the search bar";

    ClickButton(*this, WindowId::Navigation, ButtonId::Close);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::Navigation));
    // Closing the navigation window has to bring the bar back to its place, or the map would be
    // left without a search of its own.
    EXPECT_EQ(Map().FindChild(ButtonId::Search)->Position(), (Point{335, 0}));
}

TEST_F(WorldMap, ADungeonsNameOffersItsLevels)
{
    UIVkMapWnd& map = Map();
    const WORLDVIEW_FIELD& entrance = *WorldViewData().Groups()[0]->fields.back();
    // Guards the premise: the sample's last field in group 0 must have an id below the searchable
    // ones, since such a field offers a list of levels when clicked.
    ASSERT_LT(entrance.id, WORLDVIEW_FIELD::kFirstSearchable);
    // The clickable name takes the rectangle of the field's first map, and the click below lands
    // five pixels inside it.
    const WorldViewRect label = entrance.maps.front()->rect;
    Frames(1);
    EXPECT_THAT(TextsOf(map), Contains("Glowcap Caves"));

    Click({label.left + 5, label.top + 5});
    UIWindow* list = WindowMgr().GetWindow(WindowId::ComboBox);
    ASSERT_TRUE(list);
    // One line is 16 pixels high, so this entrance has a single level. Ten levels give 160, as a
    // later test shows.
    EXPECT_EQ(list->Height(), 16);
    list->SendMsg(list, WindowMsg::ComboSelected, 5); // past the last line
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::Navigation));
    // The choice is sent straight to the map window, as a pick of the first line, and starts the
    // same search as a click on the map itself: again two results.
    map.SendMsg(list, WindowMsg::ComboSelected, 0);
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::Navigation));
    EXPECT_THAT(TextsOf(WindowId::Navigation), Contains("2 found"));
}

TEST_F(WorldMap, TheAreasBoxNamesTheFieldsMaps)
{
    UIVkMapWnd& map = Map();
    Frames(1);
    // Checked before the key is pressed, so that the same text found afterwards is known to come
    // from the switch.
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
    // Puts the keyboard into the map's search edit; without this click the typed word would have
    // no edit to go to.
    Click({200, 8});
    Type("meadow");
    Press(Key::Return);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::Navigation));
    EXPECT_EQ(WorldViewData().GetMobIconCount(), 1);
    // The search itself still runs through the guide's manager, which holds the steps found
    // although its window stays closed.
    EXPECT_GE(NaviMgr().GetStepCount(), 1);
}

// The edit's hint is no text of its own: Return on the untouched edit leaves the last search as it was.
TEST_F(WorldMap, TheSearchBarsHintIsNeverSearchedFor)
{
    // Leaves a result behind before the map exists. Without it the last check would have nothing
    // to lose, and a search for the hint could not be told from no search.
    NaviMgr().SetSearch({.text = "meadow", .kind = 0, .quiet = 1});
    ASSERT_GE(NaviMgr().GetStepCount(), 1);
    Map();
    Frames(1);
    Click({200, 8});
    Press(Key::Return);
    EXPECT_GE(NaviMgr().GetStepCount(), 1);
}

TEST_F(WorldMap, ItsUndockButtonOpensTheGuideInAWindowOfItsOwn)
{
    Map();
    Frames(1);
    Click({381, 9});
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::Navigation));
    // An open window alone would not prove the point, as a click on a map opens it too; the flag
    // tells that the guide is no longer docked.
    EXPECT_FALSE(NaviMgr().m_view.docked);
}

TEST_F(WorldMap, TheTeleportServiceGrowsArrowsFromTheHoveredMap)
{
    UIVkMapWnd& map = Map();
    Frames(1);
    MoveMouse(CentreOf("tarnwick.rsw"));
    Frames(1);
    const CTulveMoveMapServiceInfo& service = map.ServiceInfo();
    // The targets are those of the hovered map, picked up on the hover; the order of the list is
    // kept.
    ASSERT_EQ(service.Targets().size(), 2u);
    EXPECT_EQ(service.Targets()[0].name, "tarn_field.rsw");
    // The arrows take one second to grow: 500 ms give 0.5, 1000 ms give 1.0, and the third step
    // shows that the progress stops there instead of running on to 1.5.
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
    // Leaving the map has to empty the targets and the ferrywoman's rectangle together, or she
    // would be left standing without arrows.
    EXPECT_TRUE(service.Targets().empty());
    EXPECT_EQ(map.ServiceNpcRect().width, 0);
}

TEST_F(WorldMap, OpeningAgainReadsTheServiceOnce)
{
    // The first pass deletes a window that is not open yet, which has to be harmless.
    for (int opening = 0; opening < 3; ++opening) {
        WindowMgr().DeleteWindow(WindowId::WorldMap);
        Frames(1);
        Map();
    }
    // The list outlives the window. If each opening added its entries again, three openings would
    // leave six targets here.
    EXPECT_EQ(TulveServiceMapList().at("tarnwick.rsw").size(), 2u);
}

TEST_F(WorldMap, AGuidesRouteIsDrawnAcrossItsMaps)
{
    // The route is set before the map is opened, so the window has to pick up one that already
    // exists. The guide takes the map's name without an ending, unlike the world view data.
    ASSERT_TRUE(NaviMgr().Navigate({.name = "tarn_cave", .kind = navi_step::kCell, .quiet = 1, .x = 40, .y = 40}));
    Map();
    Frames(1);
    EXPECT_GE(WorldViewData().GetMobCount(), 2);
    EXPECT_TRUE(WasDrawn("wv_Airf2.bmp"));
    EXPECT_TRUE(WasDrawn("wv_End.bmp"));
}

TEST_F(WorldMap, PartyMembersOnOneMapShareABoxAndItsList)
{
    // Party members carry ".gat" names while the map's entries end in ".rsw"; the two have to be
    // matched for the members to land on the right map.
    Session().AddPartyMember({.m_isValid = true,
                              .m_aid = kPlayerId,
                              .m_characterName = std::string(kPlayerName),
                              .m_mapName = "tarnwick.gat"});
    Session().AddPartyMember({.m_isValid = true, .m_aid = 7, .m_characterName = "Brin", .m_mapName = "tarnwick.gat"});
    // Any state other than kOnline keeps a member off the map, so this one must be missing from
    // the list below although the map name fits.
    Session().AddPartyMember({.m_isValid = true,
                              .m_aid = 8,
                              .m_characterName = "Asleep",
                              .m_mapName = "tarnwick.gat",
                              .m_state = MEMBER_INFO::kOnline + 1});
    UIVkMapWnd& map = Map();
    ASSERT_EQ(map.PartyList().size(), 1u);
    EXPECT_THAT(map.PartyList().front().members, ElementsAre(std::string(kPlayerName), "Brin"));

    MoveMouse(CentreOf("tarnwick.rsw"));
    Frames(1);
    ASSERT_TRUE(map.PartyTooltip()) << "the list comes with the first drawing of the hovered map";
    EXPECT_THAT(TextsOf(map), testing::IsSupersetOf({std::string(kPlayerName), std::string("Brin")}));
    EXPECT_EQ(map.PartyTooltip()->x, map.InfoBox()->Right() + 10) << "beside the box, on its right";
    // A list on the right of the box starts 17 pixels lower than the box; on the left it is level
    // with it.
    EXPECT_EQ(map.PartyTooltip()->y, map.InfoBox()->y + 17);
}

// A world map of the test's own: both airship rounds, a map at the screen's corner and dungeon entrances with many
// levels.
class TestWorldMap : public WorldMap {
protected:
    TestWorldMap()
    {
        // Set in the constructor, so it is in place before SetUp runs; it belongs with the files
        // that SetUp writes into the folder.
        m_setup.configure = [](ClientInfo& config) { config.readFolder = true; };
    }

    void SetUp() override
    {
        // Only maps with a display name are shown.
        std::string names = "tarnwick.rsw#Tarnwick#\n";
        // Each name becomes a line such as "izlude.rsw#izlude#".
        for (std::string_view map :
             {"izlude", "yuno", "ra_fild12", "einbroch", "lighthalzen", "hugel", "corner", "rim"})
            names += fmt::format("{0}.rsw#{0}#\n", map);
        std::string levels;
        for (int level = 1; level <= 10; ++level) {
            // Doubled braces come out as single ones, so level 3 reads {7, 'deep_3.rsw', 40, 400,
            // 80, 410, 'Deep 3', ''}. The leading 7 ties the level to the field row of the same
            // number, and all ten levels share one rectangle.
            levels += fmt::format("{{7, 'deep_{0}.rsw', 40, 400, 80, 410, 'Deep {0}', ''}},\n", level);
            names += fmt::format("deep_{0}.rsw#Deep {0}#\n", level);
        }
        for (int level = 1; level <= 9; ++level) {
            levels += fmt::format("{{8, 'shaft_{0}.rsw', 40, 440, 80, 450, 'Shaft {0}', ''}},\n", level);
            names += fmt::format("shaft_{0}.rsw#Shaft {0}#\n", level);
        }
        m_folder.Write("data/mapNameTable.txt", names);
        m_folder.Write("data/LuaFiles514/lua files/worldviewdata/worldviewdata_table.lub",
                       "Tarn_Maps = {\n"
                       "{100, 'tarnwick.rsw', 260, 250, 360, 350, 'Tarnwick', 'Town'},\n"
                       "{101, 'izlude.rsw', 100, 100, 140, 140, '', ''},\n"
                       "{101, 'yuno.rsw', 200, 60, 240, 100, '', ''},\n"
                       "{101, 'ra_fild12.rsw', 160, 180, 200, 220, '', ''},\n"
                       "{102, 'einbroch.rsw', 400, 300, 440, 340, '', ''},\n"
                       "{102, 'lighthalzen.rsw', 460, 300, 500, 340, '', ''},\n"
                       "{102, 'hugel.rsw', 400, 200, 440, 240, '', ''},\n"
                       "{103, 'corner.rsw', 600, 470, 636, 508, '', ''},\n"
                       "{104, 'rim.rsw', 530, 100, 550, 130, '', ''},\n" +
                           levels +
                           "}\n"
                           "Tarn_Fields = {\n"
                           "{100, 250, 240, 370, 360, 'Tarnwick', ''},\n"
                           "{101, 90, 50, 250, 230, 'West', ''},\n"
                           "{102, 390, 190, 510, 350, 'East', ''},\n"
                           "{103, 590, 460, 640, 512, 'Corner', ''},\n"
                           "{104, 520, 90, 560, 140, 'Rim', ''},\n"
                           "{7, 20, 380, 30, 390, 'Deep Pit', ''},\n"
                           "{8, 20, 420, 30, 430, 'Old Shaft', ''},\n"
                           "}\n"
                           "WorldView_Tables = {Tarn_Maps = Tarn_Maps, Tarn_Fields = Tarn_Fields}\n");
        // Comes last because the tables have to lie in the folder before the common set-up loads
        // anything.
        WorldMap::SetUp();
    }

    static std::vector<std::string> StopsOf(const CFlyingShipRouteInfo& route)
    {
        std::vector<std::string> names;
        for (const WORLDVIEW_POINT& point : route.Points())
            names.push_back(point.name);
        return names;
    }
};

TEST_F(TestWorldMap, AnAirshipFliesItsRoundWhileItsStopsAreHovered)
{
    UIVkMapWnd& map = Map();
    // Both references are taken once and read throughout, which works because the window stays
    // open for the whole test.
    const CFlyingShipRouteInfo& west = map.ShipRoute(0);
    const CFlyingShipRouteInfo& east = map.ShipRoute(1);
    Frames(1);
    MoveMouse(CentreOf("izlude.rsw"));
    Frames(1);
    // The first stop is repeated at the end to close the round, so four points make three
    // segments, numbered 0 to 2.
    EXPECT_THAT(StopsOf(west), ElementsAre("izlude.rsw", "yuno.rsw", "ra_fild12.rsw", "izlude.rsw"));
    EXPECT_TRUE(west.IsMoving());
    EXPECT_FALSE(east.IsMoving());
    EXPECT_TRUE(WasDrawn("wv_Airf3.bmp"));
    EXPECT_TRUE(WasDrawn("wv_airplen32.bmp")) << "the ship, on its way";

    // Each segment is left on the first frame after the ship has flown past its end.
    for (int next : {1, 2, 0, 1}) {
        // Ten seconds are longer than any segment here, yet the ship moves on by one segment at a
        // time and starts it near zero: the time left over is not carried along. After segment 2
        // comes 0 again.
        m_clock.Advance(10'000);
        Frames(2);
        EXPECT_EQ(west.Segment(), next);
        EXPECT_LT(west.Progress(), 0.1f);
    }

    MoveMouse(CentreOf("yuno.rsw"));
    Frames(1);
    EXPECT_EQ(StopsOf(west).front(), "izlude.rsw") << "the round stays as it was built";
    EXPECT_EQ(west.Segment(), 1);
    // The second round passes yuno three times: out to lighthalzen and back through einbroch, then
    // to hugel and back. Seven points make six segments.
    EXPECT_THAT(StopsOf(east), ElementsAre("yuno.rsw", "einbroch.rsw", "lighthalzen.rsw", "einbroch.rsw", "yuno.rsw",
                                           "hugel.rsw", "yuno.rsw"));
    EXPECT_TRUE(east.IsMoving()) << "both ships call at this stop";

    // This map is a stop of neither round, so both ships stop and go back to their first segment.
    MoveMouse(CentreOf("tarnwick.rsw"));
    Frames(1);
    for (const CFlyingShipRouteInfo* route : {&west, &east}) {
        EXPECT_FALSE(route->IsMoving());
        EXPECT_EQ(route->Segment(), 0);
    }
}

TEST_F(TestWorldMap, AMapInTheCornerHasItsBoxAndListInside)
{
    Session().AddPartyMember({.m_isValid = true, .m_aid = 7, .m_characterName = "Brin", .m_mapName = "corner.gat"});
    UIVkMapWnd& map = Map();
    const WorldViewRect corner = RectOf("corner.rsw");
    MoveMouse(CentreOf("corner.rsw"));
    Frames(1);
    ASSERT_TRUE(map.InfoBox());
    // With no room on the right the box goes to the left of the map, 140 pixels before its left
    // edge, and is pushed up until its bottom meets the screen's.
    EXPECT_EQ(map.InfoBox()->x, corner.left - 140);
    EXPECT_EQ(map.InfoBox()->Bottom(), ScreenSize().height);
    ASSERT_TRUE(map.PartyTooltip());
    EXPECT_EQ(map.PartyTooltip()->Right(), map.InfoBox()->x - 10) << "the list opens on the left of the box";
}

// Near the right edge the box still fits beside the map, but the list after it does not: it goes left of the map, level
// with the box, since only a list on the box's right stands lower.
TEST_F(TestWorldMap, AListPushedOffTheRightEdgeStandsLeftOfTheMapLevelWithTheBox)
{
    Session().AddPartyMember({.m_isValid = true, .m_aid = 7, .m_characterName = "Brin", .m_mapName = "rim.gat"});
    UIVkMapWnd& map = Map();
    const WorldViewRect rim = RectOf("rim.rsw");
    MoveMouse(CentreOf("rim.rsw"));
    Frames(1);
    ASSERT_TRUE(map.InfoBox());
    // This and the width check below are premises: the box must still fit on the right and the
    // list must not, or the test would look at another case.
    ASSERT_EQ(map.InfoBox()->x, rim.right + 10);
    ASSERT_TRUE(map.PartyTooltip());
    ASSERT_GT(map.InfoBox()->Right() + 10 + map.PartyTooltip()->width, ScreenSize().width);
    EXPECT_EQ(map.PartyTooltip()->Right(), rim.left - 10) << "left of the map";
    EXPECT_EQ(map.PartyTooltip()->y, map.InfoBox()->y);
}

TEST_F(TestWorldMap, TenLevelsMakeTheLongestList)
{
    Map();
    Frames(1);
    // Sixteen pixels a line: ten levels give 160 and nine give 144, so neither list is cut short.
    for (auto [level, height] : {std::pair{"deep_1.rsw", 160}, {"shaft_1.rsw", 144}}) {
        // The first level's rectangle serves as the label's, since all levels of one dungeon share
        // it.
        const WorldViewRect label = RectOf(level);
        Click({label.left + 5, label.top + 5});
        const UIWindow* list = WindowMgr().GetWindow(WindowId::ComboBox);
        ASSERT_TRUE(list) << level;
        EXPECT_EQ(list->Height(), height) << level;
        // A right click away from the list closes it, so the second pass cannot mistake the first
        // dungeon's list for its own.
        RightClick({2, 700});
        EXPECT_FALSE(WindowMgr().IsOpen(WindowId::ComboBox));
    }
}

TEST(AirshipRound, ItsStopsAreFixedByKind)
{
    const CFlyingShipRouteInfo first(0, "line.bmp", Argb(0xAAFFFFFF));
    const CFlyingShipRouteInfo second(1, "line.bmp", Argb(0xAAFFFFFF));
    // A kind other than 0 and 1 has no stops at all. The names are compared whole, so "yuno"
    // without its ending is no stop either.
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
    // Both ends start inside a rectangle, at x 5 and 25, and are walked towards each other until
    // they are out: the first stops at 10, the second at 20.
    const std::optional<route_lines::Line> line = route_lines::ClipRouteLine({{5, 5}, {25, 5}}, from, to);
    ASSERT_TRUE(line);
    EXPECT_FLOAT_EQ(line->from.x, 10) << "an edge is not inside";
    EXPECT_FLOAT_EQ(line->to.x, 20);
    // A line whose ends coincide has no direction to walk in, so nothing is returned.
    EXPECT_FALSE(route_lines::ClipRouteLine({{5, 5}, {5, 5}}, from, from));
    // Both ends lie in the same rectangle and neither can leave it along the line from 1 to 9. The
    // walk must still come to an end, and it yields a line rather than nothing.
    const std::optional<route_lines::Line> inside = route_lines::ClipRouteLine({{1, 5}, {9, 5}}, from, from);
    ASSERT_TRUE(inside) << "the steps end with the line's length";
}

} // namespace

namespace {

// The arrow to izlude is laid from the source's right edge to izlude's top edge, 80 % across, and stays there: clipping
// walks only an end that lies inside a rectangle.
TEST_F(TestWorldMap, TheArrowToIzludeRunsFromTheSourcesRightEdgeToItsTopEdge)
{
    Map();
    Frames(1);
    // Replaced after the window has opened, since opening it reads the service's own list; the
    // hover that follows then finds these two targets.
    TulveServiceMapList()["tarnwick.rsw"] = {"izlude.rsw", "hugel.rsw"}; // the second, between centres, is clipped
    MoveMouse(CentreOf("tarnwick.rsw"));
    for (int frame = 0; frame < 3; ++frame) { // full grown
        m_clock.Advance(500);
        Frames(1);
    }
    std::vector<std::pair<C2dVector, C2dVector>> arrows; // the middle line of each body
    for (const QueuedPrimitive& quad : Drawn()) {
        // Vertices 0 and 2 are the two corners at the arrow's start, 1 and 3 those at its end, so
        // their averages give the line without its thickness.
        if (quad.textureName.ends_with("mapArrow_body.bmp"))
            arrows.emplace_back(
                C2dVector{(quad.vertices[0].x + quad.vertices[2].x) / 2, (quad.vertices[0].y + quad.vertices[2].y) / 2},
                C2dVector{(quad.vertices[1].x + quad.vertices[3].x) / 2,
                          (quad.vertices[1].y + quad.vertices[3].y) / 2});
    }
    ASSERT_EQ(arrows.size(), 2u);
    const WorldViewRect source = RectOf("tarnwick.rsw"), izlude = RectOf("izlude.rsw");
    // The arrows are drawn in the order of the targets, so the first one leads to izlude.
    const auto [from, to] = arrows[0];
    EXPECT_NEAR(from.x, source.right, 0.01f);
    // Divided as a float, because a whole-number centre could be half a pixel off, far more than
    // the tolerance.
    EXPECT_NEAR(from.y, (source.top + source.bottom) / 2.0f, 0.01f);
    // For a map from 100 to 140 the arrow would end at 132.
    EXPECT_NEAR(to.x, izlude.left + (izlude.right - izlude.left) * 0.8f, 0.01f);
    EXPECT_NEAR(to.y, izlude.top, 0.01f);
}

} // namespace
