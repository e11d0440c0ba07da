// The navigation and world-map tables of the sample world, the text search over them and the small parsers.
#include "actor/CGameActor.h"
#include "base/CodePage.h"
#include "guide/CNaviMgr.h"
#include "guide/CWorldViewData.h"
#include "net/PackedCell.h"
#include "script/CLuaBridge.h"
#include "session/CSession.h"
#include "session/ChatCommands.h"
#include "support/InGame.h"
#include "world/CPathFinder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

// Tells a refused search from one that ran and found nothing: the first gives the single entry "no
// search", the second an empty list. Names keep the order of the results, which the callers
// compare as well.
std::vector<std::string> Found(std::string_view text, int kind = 0)
{
    std::vector<NAVI_STEP> results;
    if (!NaviMgr().SearchText(text, kind, results))
        return {"no search"};
    std::vector<std::string> names;
    // A result without an object is a map and is listed by its map name.
    for (const NAVI_STEP& step : results)
        names.push_back(step.target.Object() ? step.target.Object()->GetName() : step.target.Map()->NaviGetName());
    return names;
}

} // namespace

TEST_F(InGame, TheSampleTablesLinkItsMaps)
{
    CNaviMgr& navi = NaviMgr();
    ASSERT_EQ(navi.GetMapCount(), 4);
    const CNavi_Map* town = navi.FindMap("tarnwick");
    ASSERT_TRUE(town);
    EXPECT_EQ(town->GetLinkCount(), 2);
    // With true the number is an id, so this is the link whose id is 1 and not the second one.
    EXPECT_EQ(town->FindLink(1, true)->Exits().size(), 2u);
    ASSERT_EQ(navi.Scrolls().size(), 1u);
    // The NPC distances come after the scrolls, so that an NPC can be reached from one.
    const CNavi_Object* guide = town->FindNpc(1, true);
    ASSERT_TRUE(guide);
    ASSERT_EQ(guide->GetLinkCount(), 3);
    EXPECT_EQ(guide->Links().back().target, navi.Scrolls().front().get());
    EXPECT_EQ(navi.FindMap("tarn_cave")->FindMobByValue(1007)->GetValueHigh(), 20);
}

TEST_F(InGame, AFailingNavigationTableIsToldOnceAndTheOthersAreStillRead)
{
    // A number where a table is expected makes the NPC table fail as a whole, so no NPC is left.
    m_folder.Write("data/LuaFiles514/Lua Files/Navigation/Navi_Npc_krpri.lua", "Navi_Npc = 7");
    // This table can be read, but nothing supplies its list of passes. That costs the links their
    // exits and raises no box, which is why one box is expected and not two.
    m_folder.Write("data/LuaFiles514/Lua Files/Navigation/Navi_LinkDistance_krpri.lua",
                   "Navi_Distance = {{map = 'tarnwick', links = {{id = 1}}}}");
    m_record.nativeBoxes.clear();
    Session().LoadNavigationScripts();
    ASSERT_EQ(m_record.nativeBoxes.size(), 1u);
    EXPECT_EQ(m_record.nativeBoxes[0].text, "Npc 루아 읽기 실패 1"_kotext);
    const CNaviMgr& navi = NaviMgr();
    // The count is still 4 after a second load, so loading replaces the graph and does not add to
    // it.
    EXPECT_EQ(navi.GetMapCount(), 4);
    EXPECT_EQ(navi.FindMap("tarnwick")->FindNpc(0, false), nullptr);
    EXPECT_TRUE(navi.FindMap("tarn_cave")->FindMobByValue(1007)); // the tables after the NPCs'
    EXPECT_EQ(navi.FindMap("tarnwick")->GetLinkCount(), 2);
    EXPECT_TRUE(navi.FindMap("tarnwick")->FindLink(1, true)->Exits().empty()); // its failing pass list ended
    EXPECT_EQ(navi.Scrolls().size(), 1u);
}

// A pass list normally ends with a terminator. When none comes, reading stops at a fixed limit, so
// a faulty script cannot keep the game loading for ever.
TEST_F(InGame, AListWithoutItsEndStopsAtItsLastPossibleItem)
{
    // Every pass names the town's first link, and none is the terminator.
    m_folder.Write("data/LuaFiles514/Lua Files/Navigation/Navi_Scroll_krpri.lua",
                   "Navi_Scroll = {{name = 'Scroll', id = 1, value = 602, map = 'tarnwick', x = 100, y = 92}}\n"
                   "function queryNavi_Scroll_Pass(i, k) return 1, k end");
    m_record.nativeBoxes.clear();
    Session().LoadNavigationScripts();
    EXPECT_TRUE(m_record.nativeBoxes.empty());
    ASSERT_EQ(NaviMgr().Scrolls().size(), 1u);
    const std::vector<NAVI_EDGE>& exits = NaviMgr().Scrolls().front()->Exits();
    ASSERT_EQ(exits.size(), 19999u);
    EXPECT_EQ(exits.back().distance, 19999);
}

// An error in one pass skips that pass only. Index 1 fails, index 2 gives link 1 at distance 50,
// and index 3 returns 0, 0, which ends the list.
TEST_F(InGame, AFailedPassIsPassedOverAndTheListGoesOn)
{
    m_folder.Write("data/LuaFiles514/Lua Files/Navigation/Navi_Scroll_krpri.lua",
                   "Navi_Scroll = {{name = 'Scroll', id = 1, value = 602, map = 'tarnwick', x = 100, y = 92}}\n"
                   "function queryNavi_Scroll_Pass(i, k)\n"
                   "  if k == 1 then error('not yet') elseif k == 2 then return 1, 50 end\n"
                   "  return 0, 0\n"
                   "end");
    m_record.nativeBoxes.clear();
    Session().LoadNavigationScripts();
    EXPECT_TRUE(m_record.nativeBoxes.empty());
    ASSERT_EQ(NaviMgr().Scrolls().size(), 1u);
    const std::vector<NAVI_EDGE>& exits = NaviMgr().Scrolls().front()->Exits();
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits[0].distance, 50);
}

class InTown : public InGame {
protected:
    // The map and the cell are set in the constructor because the test framework runs it before
    // SetUp, where the game is entered.
    InTown()
    {
        m_map = sample::kTown;
        m_startCell = sample::kTownStart;
    }

    // Needs a path with at least one step, so it may be called only while a trail leads somewhere.
    static Point TrailEnd() { return NaviMgr().GetLocalPath().steps.back().cell; }
};

// The goal is kept over map changes, while the trail is made anew on each map. It ends at the next
// warp on the first two maps and at the target itself on the last.
TEST_F(InTown, TheGuideLeadsFromWarpToWarpAndThenToTheTarget)
{
    const Point target = sample::kCaveMonsterSpots[0];
    SubmitChatLine(fmt::format("/navi {} {}/{}", sample::kCave, target.x, target.y));
    Frames(1);
    EXPECT_THAT(ChatTexts(), testing::Contains("[Guide] Follow the red trail to the next warp."));
    EXPECT_EQ(TrailEnd(), sample::kWarps[0].cell);
    EXPECT_TRUE(WasDrawn("Navi_grid_4.tga")) << "southwards to the gate";

    Enter(sample::kField, sample::kFieldStart);
    EXPECT_TRUE(NaviMgr().IsDrawingPath());
    EXPECT_EQ(TrailEnd(), sample::kWarps[4].cell);
    Enter(sample::kCave, sample::kCaveStart);
    EXPECT_TRUE(NaviMgr().IsFinalApproach());
    EXPECT_EQ(TrailEnd(), target);
}

// Kind 0 searches everything, while 1, 2 and 3 narrow the search to maps, NPCs and monsters. Words
// may stand apart by any number of spaces. A level search needs the tilde: "$$LV10" finds nothing,
// "$$LV10~" has no upper end and "$$LV3~8" has both ends. A text of spaces alone is refused, not
// searched.
TEST_F(InGame, SearchTextFindsMapsNpcsAndMonsters)
{
    const struct {
        std::string_view text;
        int kind;
        std::vector<std::string> found;
    } kCases[] = {
        {"GUIDE", 0, {"Guide"}},
        {"  heron   wolf ", 0, {"Grey Wolf"}},
        {"meadow", 1, {"tarn_field"}},
        {"$$LV10", 0, {}},
        {"$$LV10~", 0, {"Grey Wolf", "Marsh Wisp"}},
        {"$$LV3~8", 3, {"Mossling", "Hedge Beetle"}},
        {"$$LV0", 0, {}},
        {"$$DB MOSSLING", 0, {"Mossling"}},
        {"$$DB", 0, {}},
        {"$$ALL", 1, {"tarnwick", "tarn_field", "tarn_cave"}},
        {"$$ALL", 2, {"Guide", "Innkeeper"}},
        {"tarn_in", 0, {"Innkeeper"}},
        {"   ", 0, {"no search"}},
    };
    for (const auto& [text, kind, found] : kCases)
        EXPECT_EQ(Found(text, kind), found) << text;

    // A space parts words even after a lead byte of a double-byte code page.
    const CodePage before = ServiceCodePage();
    SetServiceCodePage(CodePage::Korean);
    EXPECT_EQ(Found("$$DB\xb0 MOSSLING"), std::vector<std::string>{"Mossling"});
    SetServiceCodePage(before);
}

// Case is ignored in every script that a service's code page holds, not in Latin-1 alone.
TEST_F(InGame, SearchTextIgnoresCaseBeyondLatin1)
{
    const CodePage before = ServiceCodePage();
    // The texts are written in UTF-8 and turned into bytes of the page under test, since names and
    // search texts are compared in that page. The Korean row uses full-width letters, which take
    // two bytes each there.
    for (auto [page, upper, lower] :
         {std::tuple{CodePage::Vietnamese, "\xc4\x90\xc3\xa0 Lat", "\xc4\x91\xc3\xa0"},
          {CodePage::Western, "\xc5\xa0ibenik", "\xc5\xa1ibenik"},
          {CodePage::Korean, "\xef\xbc\xa1\xef\xbc\xa2 field", "\xef\xbd\x81\xef\xbd\x82"},
          {CodePage::Cyrillic, "\xd0\x91\xd0\xb5\xd1\x80\xd0\xb3", "\xd0\xb1\xd0\x95\xd0\xa0\xd0\x93"}}) {
        SetServiceCodePage(page);
        const std::string name = FromUtf8(upper, page);
        // The maps of earlier rows stay in the graph, so a row also shows that its text finds no
        // name but its own.
        NaviMgr().AddMap(std::make_unique<CNavi_Map>(NaviMgr().GetMapCount(), name, "", 10, 10, 0));
        EXPECT_EQ(Found(FromUtf8(lower, page), navi_step::kMap), std::vector{name}) << upper;
    }
    SetServiceCodePage(before);
}

TEST_F(InGame, CellAndOptionTextsAreChecked)
{
    // Both ends of the range from 0 to 500 are allowed. A number outside it, a missing slash or a
    // missing side spoils the whole cell, which then reads -1, -1.
    for (auto [text, cell] : {std::pair{"0/500", Point{0, 500}},
                              {"501/3", Point{-1, -1}},
                              {"-1/3", Point{-1, -1}},
                              {"12", Point{-1, -1}},
                              {"12/", Point{-1, -1}},
                              {"/5", Point{-1, -1}}})
        EXPECT_EQ(CNaviMgr::ParseCellText(text), cell) << text;
    // Each flag starts as the opposite of what "1/0/1" sets, so a flag that was not written would
    // show.
    bool a = false, b = true, c = false;
    EXPECT_TRUE(CNaviMgr::ParseOptionText("1/0/1", a, b, c));
    EXPECT_TRUE(a && !b && c);
    EXPECT_FALSE(CNaviMgr::ParseOptionText("1/2/0", a, b, c));
    EXPECT_FALSE(CNaviMgr::ParseOptionText("1/0", a, b, c));
    // The decimal digits are switches, with any digit but 0 meaning on: hundreds give bit 1, tens
    // bit 2 and ones bit 4. So 101 is 1 + 4 = 5, 255 has all three on and gives 7, and 5 alone
    // gives 4.
    for (auto [digits, bits] : {std::pair{101, 5}, {10, 2}, {111, 7}, {255, 7}, {5, 4}})
        EXPECT_EQ(NaviOptions::BitsFromDigits(digits), bits) << digits;
}

TEST_F(InGame, ResultCodesAreToldInTheChat)
{
    for (auto [code, text] : {std::pair{9, "Follow the red trail to the place."}, {10, "Guiding."}, {12, "NoMsg."}}) {
        // Each code has to be judged by its own line, so the line of the code before is removed.
        m_chatLines.clear();
        NaviMgr().ShowResultMessage(code, 1);
        EXPECT_THAT(ChatTexts(), ElementsAre("[Guide] " + std::string(text)));
    }
}

TEST_F(InGame, PanelLabelsWrapAndGuideTextsShorten)
{
    CNaviMgr& navi = NaviMgr();
    // The opening bracket and 21 letters fill two lines, and the closing bracket is put on without
    // starting another. A 22nd letter does start a third line, which then holds "v]".
    EXPECT_EQ(navi.AddWrappedLabel(1, 8, 40, "abcdefghijklmnopqrstu"), 2);
    EXPECT_EQ(navi.AddWrappedLabel(1, 8, 40, "abcdefghijklmnopqrstuv"), 3);
    EXPECT_EQ(navi.m_panel.labels.back().text, "v]");
    // Labels add up until they are cleared. The first call made labels 0 and 1, so label 2 is the
    // second call's first line, and the lines are 14 pixels apart.
    EXPECT_EQ(navi.m_panel.labels[2].y, 40);
    EXPECT_EQ(navi.m_panel.labels[3].y, 54);
    navi.ClearLabels();
    // An empty text still takes a line, for the brackets alone.
    EXPECT_EQ(navi.AddWrappedLabel(1, 8, 40, ""), 1);
    EXPECT_EQ(navi.m_panel.labels.back().text, "[]");

    // The yard is not in the tables, so no route is found; the target stays.
    navi.Navigate({.name = "tarnwick", .kind = navi_step::kNpc, .quiet = 1, .x = 94, .y = 96});
    std::string line;
    EXPECT_TRUE(navi.GetGuideText(line, 100));
    EXPECT_EQ(line, "tarnwick 94 96");
    // The full text has 14 characters. Under a limit of 10 it keeps six of them and gets three
    // dots, nine in all.
    EXPECT_TRUE(navi.GetGuideText(line, 10));
    EXPECT_EQ(line, "tarnwi...");
}

TEST_F(InGame, AMonstersPanelTellsItsLevelElementRaceSizeAndRank)
{
    CNaviMgr& navi = NaviMgr();
    // The search has one match, which becomes the panel's target at once, without a step being
    // selected.
    ASSERT_TRUE(navi.SetSearch({.text = "wisp", .quiet = 1}));
    ASSERT_EQ(navi.GetSearchTarget().kind, navi_step::kMonster);
    EXPECT_EQ(navi.m_panel.mode, 2);
    std::vector<std::tuple<int, int, std::string>> shown;
    for (const NAVI_LABEL& label : navi.m_panel.labels)
        if (label.style == 2)
            shown.emplace_back(label.x, label.y, label.text);
    // The panel is 128 pixels square at (7, 38).
    EXPECT_THAT(shown, ElementsAre(std::tuple{8, 41, "[Marsh Wisp]"}, std::tuple{8, 151, "Champion, level 22"},
                                   std::tuple{91, 56, "Ghost 1"}, std::tuple{98, 72, "Formless"},
                                   std::tuple{110, 88, "Small"}, std::tuple{8, 136, "Rank: Veteran"}));
}

TEST_F(InGame, WorldViewMarksRiseWithWhatWasFound)
{
    CWorldViewData& view = WorldViewData();
    ASSERT_EQ(view.Groups().size(), 1u);
    EXPECT_TRUE(view.SearchMap("tarnwick.rsw"));
    EXPECT_EQ(view.Selection().field, 0);
    // All four values go to the same field, so they end up in the one mark whose picture is read
    // below. A map that the view does not know is refused.
    for (int value : {30, 80, 10000, 120})
        EXPECT_TRUE(view.MarkSearchResult("tarn_field.rsw", value));
    EXPECT_FALSE(view.MarkSearchResult("nowhere.rsw", 1));
    int picture = 0;
    ASSERT_TRUE(view.GetMobIcon(picture, 0, false));
    EXPECT_EQ(picture, 15);
    EXPECT_EQ(view.MarkPicture(picture), "유저인터페이스\\worldview_interface\\wv_SreachNpc_Mob5.bmp"_ko);
    EXPECT_EQ(view.Look().routeColour.value, 0xA0E63C32u);
    EXPECT_EQ(view.Look().searchColours[12].value, view.Look().searchColours[2].value);
}

// A guide across the sample's three linked maps, from the town through the field into the cave.
struct TownGuide : InGame {
    TownGuide()
    {
        m_map = sample::kTown;
        m_startCell = sample::kTownStart;
    }

    // Sends the server's answer to a walk, from the cell where the player stands now, so that the
    // guide hears of it as it would in play.
    void WalkTo(Point to)
    {
        Receive(Packet(0x0087).U32(Now()).Append(EncodeMoveData({Player().GetCell(), to, {8, 8}})));
    }
};

TEST_F(TownGuide, TheChatCommandLeadsFromWarpToWarpAndEndsNearTheCell)
{
    SubmitChatLine("/navi tarn_cave 40/40");
    Frames(1);
    EXPECT_THAT(ChatTexts(), ElementsAre("[Guide] Follow the red trail to the next warp.", "Take the north gate,",
                                         "which leads to tarn_field."));
    EXPECT_TRUE(NaviMgr().IsDrawingPath());
    // The trail ends on the cell of the north gate named in the chat.
    EXPECT_EQ(NaviMgr().GetLocalPath().steps.back().cell, (Point{100, 58}));

    m_chatLines.clear();
    // The server names the map with its file ending, while the guide's tables and chat lines use
    // the bare name; the guide must match the two to go on.
    Arrive({Packet(0x0091).Text("tarn_field.gat", 16).U16(80).U16(140)});
    EXPECT_THAT(ChatTexts(), ElementsAre("[Guide] Follow the red trail to the next warp.", "Take the cave mouth,",
                                         "which leads to tarn_cave."));
    EXPECT_EQ(NaviMgr().GetLocalPath().steps.back().cell, (Point{124, 118}));

    m_chatLines.clear();
    Arrive({Packet(0x0091).Text("tarn_cave.gat", 16).U16(40).U16(16)});
    EXPECT_THAT(ChatTexts(), ElementsAre("[Guide] Follow the red trail to the place."));
    EXPECT_TRUE(NaviMgr().IsFinalApproach());
    // The target is (40, 40), so row 32 is 8 cells away and the trail stays, while row 33 is 7
    // away and ends it.
    WalkTo({40, 32}); // eight cells short
    EXPECT_TRUE(NaviMgr().IsDrawingPath());
    WalkTo({40, 33});
    EXPECT_FALSE(NaviMgr().IsDrawingPath()) << "a walk that ends within seven cells ends the guide";
}
