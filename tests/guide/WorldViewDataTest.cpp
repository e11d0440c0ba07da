// The world map's data read from small scripts of a test: groups, fields and maps, their hit tests and marks.
#include "base/CodePage.h"
#include "guide/CWorldViewData.h"
#include "script/CLuaBridge.h"
#include "support/Client.h"

namespace {

// The tests write small Lua scripts into the test's folder, load them through the bridge and
// compare the groups, fields, hit tests, marks and colours that come out with values worked out by
// hand. Scripts have to be written before Load, which reads them and also empties the record of
// message boxes, so a test that counts boxes sees those of its latest load. Tests that never call
// Load check the view as the fixture leaves it.
constexpr std::string_view kScripts = "data/LuaFiles514/Lua Files/worldviewdata/";

// Adds script writing and reloading to the running client of the base fixture. The view is reached
// through WorldViewData() and not held here, so a second Load in one test works on the same object
// as the first.
class WorldView : public Client {
protected:
    // The name goes without folder and extension; both are added here.
    void WriteScript(std::string_view name, std::string_view text)
    {
        m_folder.Write(std::string(kScripts) + std::string(name) + ".lua", text);
    }

    // Returns the loader's own verdict. False does not mean that nothing was read: settings read
    // before the failing one keep their new values.
    bool Load()
    {
        m_record.nativeBoxes.clear();
        return WorldViewData().Load(LuaBridge());
    }
};

// Two maps of field 7, which the field table does not name; field 100, which it does; a map no table knows.
constexpr std::string_view kTables = R"(
Tarn_Maps = {
    {7, "tarnwick.rsw", 10, 20, 30, 40, "", ""},
    {7, "tarn_field.rsw", 50, 5, 60, 30, "", ""},
    {100, "tarn_cave.rsw", 100, 100, 120, 120, "", ""},
    {5, "nowhere.rsw", 1, 1, 2, 2, "", ""},
}
Tarn_Fields = {
    {100, 90, 90, 130, 130, "Hollow", "Below"},
    {55, 0, 0, 1, 1, "Nobody", ""},
}
WorldView_Tables = {Tarn_Maps = Tarn_Maps, Tarn_Fields = Tarn_Fields}
)";

} // namespace

// Field 7 has no row in the field table, so it takes its name from its first map and its rectangle
// from both. Field 100 has one, so 90 to 130 replaces its map's 100 to 120. The row for field 55
// adds no field, since no map belongs to it.
TEST_F(WorldView, MapsOfOneFieldShareItAndTheFieldTableHasTheLastWord)
{
    WriteScript("worldviewdata_table", kTables);
    ASSERT_TRUE(Load());
    const CWorldViewData& view = WorldViewData();
    ASSERT_EQ(view.Groups().size(), 1u);
    const auto& fields = view.Groups()[0]->fields;
    ASSERT_EQ(fields.size(), 2u) << "the unknown map is left out";
    EXPECT_EQ(fields[0]->maps.size(), 2u);
    EXPECT_EQ(fields[0]->name, "tarnwick.rsw");
    const WorldViewRect& joined = fields[0]->rect;
    // Joined from (10, 20, 30, 40) and (50, 5, 60, 30): the smaller left and top, 10 and 5, and
    // the larger right and bottom, 60 and 40.
    EXPECT_EQ((std::array{joined.left, joined.top, joined.right, joined.bottom}), (std::array{10, 5, 60, 40}));
    EXPECT_EQ(fields[1]->name, "Hollow");
    EXPECT_EQ(fields[1]->rect.left, 90);
    EXPECT_EQ(fields[1]->rect.right, 130);
}

// The fields are in the order of the map table, so field 7 has index 0 and field 100 has index 1.
// Searching and selecting refuse the maps of field 7 although both were loaded.
TEST_F(WorldView, OnlyFieldsFromOneHundredAreSearchedAndEdgesAreOutside)
{
    WriteScript("worldviewdata_table", kTables);
    ASSERT_TRUE(Load());
    CWorldViewData& view = WorldViewData();
    EXPECT_FALSE(view.SearchMap("tarnwick.rsw"));
    EXPECT_TRUE(view.SearchMap("tarn_cave.rsw"));
    EXPECT_EQ(view.Selection().field, 1);
    // The selection holds the rectangle of the map, which starts at 100, and not that of its
    // field, which starts at 90.
    EXPECT_EQ(view.Selection().rect.left, 100);
    EXPECT_FALSE(view.SelectMap("tarn_field.rsw"));
    EXPECT_TRUE(view.SelectMap("tarn_cave.rsw"));
    EXPECT_EQ(view.GetMobCount(), 1);

    // The three hit tests differ in what they compare with. Point (55, 20) lies inside the joined
    // rectangle of field 7 and still misses, while (95, 95) lies in field 100's rectangle but
    // outside its map, so a field is found and no area.
    const struct {
        Point at;
        int field;    // by HitTestMap, -1 for none
        int anyField; // by hit-testing every field
        bool onAMap;  // by HitTestArea
    } kCases[] = {
        {{20, 30}, 0, 0, true},    // inside the first map of field 7
        {{10, 30}, -1, -1, false}, // on its left edge
        {{55, 20}, -1, -1, false}, // the second map of field 7 does not count
        {{110, 110}, -1, 1, true}, // field 100 only by the rectangle of its own
        {{95, 95}, -1, 1, false},
    };
    for (const auto& row : kCases) {
        EXPECT_EQ(view.HitTestMap(0, row.at).index, row.field) << row.at.x << "," << row.at.y;
        EXPECT_EQ(view.HitTestAllFields(0, row.at).index, row.anyField) << row.at.x << "," << row.at.y;
        EXPECT_EQ(view.HitTestArea(0, row.at) != nullptr, row.onAMap) << row.at.x << "," << row.at.y;
    }
}

// An empty list is no failure. The second half shows that a failing setting makes the result false
// without undoing what was read before it.
TEST_F(WorldView, WithoutGroupsTheSettingsAreStillRead)
{
    WriteScript("worldviewdata_list", "World_List = {}");
    EXPECT_TRUE(Load());
    EXPECT_TRUE(WorldViewData().Groups().empty());
    EXPECT_EQ(WorldViewData().Look().routeColour.value, 0xA0E63C32u);

    // Without the last setting the loading reports false, and that setting keeps its default.
    const Argb selectBox = WorldViewData().Look().selectBoxColour;
    // The script returns red, green, blue and then alpha, so 1, 2, 3, 4 becomes 0x04010203 with
    // the alpha in the top byte.
    WriteScript("worldviewdata_Info", "Get_Worldview_info_SelectBox_Color = nil\n"
                                      "function Get_Worldview_info_Run() return 1, 2, 3, 4 end");
    EXPECT_FALSE(Load());
    EXPECT_EQ(WorldViewData().Look().routeColour.value, 0x04010203u);
    EXPECT_EQ(WorldViewData().Look().selectBoxColour, selectBox);
    // Only the bridge tells of the missing function; the loader adds nothing.
    ASSERT_EQ(m_record.nativeBoxes.size(), 1u);
    EXPECT_EQ(m_record.nativeBoxes[0].caption, "Get_Worldview_info_SelectBox_Color");
}

TEST_F(WorldView, AScriptThatCannotRunEndsTheLoadingWithTheBridgesBox)
{
    // The parameter list is left open, so Lua cannot even compile the script.
    WriteScript("worldviewdata_f", "function queryWorld_List(");
    EXPECT_FALSE(Load());
    EXPECT_TRUE(WorldViewData().Groups().empty());
    ASSERT_EQ(m_record.nativeBoxes.size(), 1u);
    EXPECT_EQ(m_record.nativeBoxes[0].caption, "Lua Files\\worldviewdata\\worldviewdata_f");
}

TEST_F(WorldView, AFailedGroupCallShowsTheLuaErrorAndThenTheLoadersLine)
{
    // The function exists but raises an error when called, which takes another path than a script
    // that does not compile: two boxes in a fixed order in place of one.
    WriteScript("worldviewdata_Info", "function queryWorld_List(g) error('no list') end");
    Load();
    EXPECT_TRUE(WorldViewData().Groups().empty());
    ASSERT_EQ(m_record.nativeBoxes.size(), 2u);
    EXPECT_EQ(m_record.nativeBoxes[0].caption, "queryWorld_List");
    EXPECT_EQ(m_record.nativeBoxes[1], (NativeBox{"Error", "queryWorld_List // Line 1 읽기 실패"_kotext}));
}

TEST_F(WorldView, TheMarkPictureFollowsTheLevelAndTheNpcs)
{
    CWorldViewData& view = WorldViewData();
    // The pairs sit on both sides of the steps: 4 and 5, 19 and 20, 99 and 100 give different
    // pictures, while 5 and 19 share one.
    for (auto [value, picture] : {std::pair{0, 0}, {10000, 10}, {4, 1}, {5, 2}, {19, 2}, {20, 3}, {99, 4}, {100, 5}}) {
        // Without this the marks would pile up, and index 0 below would keep answering for the
        // first row.
        view.ClearSearchMarks();
        ASSERT_TRUE(view.MarkSearchResult("tarn_field.rsw", value));
        int number = 0;
        ASSERT_TRUE(view.GetMobIcon(number, 0, false));
        EXPECT_EQ(number, picture) << value;
    }
}

TEST_F(WorldView, EachSettingTakesItsOwnColourOrder)
{
    const WorldViewLook& look = WorldViewData().Look();
    EXPECT_EQ(look.dungeonColour, Argb(119, 60, 90, 140));
    EXPECT_EQ(look.dungeonBackColour, Argb(0x77FFFFFF));
    EXPECT_EQ(look.dungeonFontOutline.value, 0x281414u);
    // The same three components, FF, DC and 5A, are kept in both orders, so exchanging the two
    // fields swaps red and blue.
    EXPECT_EQ(look.dungeonSelectRgb.value, 0xFFDC5Au);
    EXPECT_EQ(look.dungeonSelectBgr.value, 0x5ADCFFu);
    EXPECT_EQ(look.levelFontSizes, (WorldViewLook::FontSizes{9, 9, 10, 11}));
    EXPECT_EQ(look.boxLineColour.value, 0x282828u);
    EXPECT_EQ(look.searchColours[0], Argb(200, 120, 200, 255));
    EXPECT_EQ(look.searchColours[10], Argb(200, 250, 240, 150));
    EXPECT_EQ(look.searchColours[6], Argb(0xEEFFFFFF)) << "no alpha of its own, and black added";
    EXPECT_EQ(look.selectBoxColour, Argb(120, 255, 230, 120));
}

TEST_F(WorldView, AScreenOfVgaWidthKeepsTheScreenClass)
{
    CWorldViewData& view = WorldViewData();
    // The order of the rows matters: 640 comes last and keeps the 3 that 1025 has just set. Moved
    // behind 800 it would have to expect 1.
    for (auto [width, screenClass] : {std::pair{641, 1}, {800, 1}, {801, 2}, {1024, 2}, {1025, 3}, {640, 3}}) {
        view.PrepareForDisplay({width, 600});
        EXPECT_EQ(view.ScreenClass(), screenClass) << width;
    }
}
