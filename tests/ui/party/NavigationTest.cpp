// The navigation window: its lists, its route files, its height and its help page.
#include "base/CodePage.h"
#include "guide/CNaviMgr.h"
#include "support/InGame.h"
#include "support/WindowPlay.h"
#include "ui/controls/UIComboControls.h"
#include "ui/controls/UIListBox.h"
#include "ui/framework/ReplayLink.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/party/UINavigationWnd.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::ElementsAre;

namespace {

constexpr ButtonId kFolder{154};

// Puts the player on a known cell of the sample town before each test. The tests then drive the
// window by clicks and keys and read back its texts and the state that NaviMgr keeps.
class Navigation : public InGame {
protected:
    Navigation()
    {
        m_map = sample::kTown;
        m_startCell = sample::kTownStart;
        m_realWindows = {WindowId::Navigation, WindowId::NavigationHelp, WindowId::ComboBox};
    }

    // Opens the window on the first call and hands out the open one afterwards, so a test can call
    // it again without making the window anew.
    static UINavigationWnd& Window()
    {
        if (!WindowMgr().IsOpen(WindowId::Navigation))
            WindowMgr().MakeWindow(WindowId::Navigation);
        return *WindowMgr().GetWindow<UINavigationWnd>(WindowId::Navigation);
    }

    // Copies the lines out of the list. After a successful search or load, index 0 is the heading
    // with the count, so the first route step stands at index 1.
    static std::vector<std::string> RouteLines()
    {
        const UIListBoxNavi& list = Window().RouteList();
        std::vector<std::string> lines;
        for (int i = 0; i < list.LineCount(); ++i)
            lines.emplace_back(list.LineText(i));
        return lines;
    }
};

TEST_F(Navigation, ARouteFileListsItsGoodLinesAndSkipsTheRest)
{
    // Two lines are good, one parted by a space and one by a comma and a tab. The others fail on
    // an unknown map, an x of 501, a missing slash, a missing x and missing coordinates. Both
    // kinds of line end occur, and a carriage return must not end up in the description.
    m_folder.Write("Navigationdata/places.txt", "tarn_cave 150/180 Glowing mushrooms\r\n"
                                                "tarn_field,20/30\tby the pond\r\n"
                                                "nowhere 10/10 unknown map\r\n"
                                                "tarn_cave 501/10 too far\n"
                                                "tarn_cave 10 no slash\n"
                                                "tarn_cave /10\n"
                                                "tarn_cave\n");
    // A file in the same folder with another ending must stay out of the file list.
    m_folder.Write("Navigationdata/notes.md", "not a route file");
    UINavigationWnd& window = Window();
    ClickButton(*this, window, kFolder);
    EXPECT_THAT(window.FileList(), ElementsAre("places.txt"));
    UIWindow* list = WindowMgr().GetWindow(WindowId::ComboBox);
    ASSERT_TRUE(list);
    // One file makes one row of 16 pixels.
    EXPECT_EQ(list->Height(), 16);
    // Sends what the list would send for its row 0, which loads places.txt.
    window.SendMsg(list, WindowMsg::ComboSelected, 0);

    EXPECT_THAT(RouteLines(), ElementsAre("2 found", " Glowing mushrooms: tarn_cave (150, 180)",
                                          " by the pond: tarn_field (20, 30)"));
    // An assertion, because the next line reads step 0 and needs it to exist.
    ASSERT_EQ(NaviMgr().GetStepCount(), 2);
    EXPECT_EQ(NaviMgr().GetRouteStep(0).x, 150);
    // Only index 0 is valid with one file: 1 lies just past the end and -1 before the start.
    EXPECT_FALSE(window.LoadNavigationData(1));
    EXPECT_FALSE(window.LoadNavigationData(-1));
}

TEST_F(Navigation, TheKindFieldOpensOnItsFourKinds)
{
    UIComboBoxDefWnd* kinds = nullptr;
    // Keeps the first combo box among the children: once kinds is set, the later ones are passed
    // over.
    for (UIWindow* child : Window().Children())
        kinds = kinds ? kinds : dynamic_cast<UIComboBoxDefWnd*>(child);
    ASSERT_TRUE(kinds);
    Click(kinds->GetGlobalCoor({10, 8}));
    EXPECT_EQ(kinds->Height(), 18 + 67);
}

TEST_F(Navigation, TenRouteFilesMakeTheLongestList)
{
    // At 16 pixels a row, 9 files give 144 and 10 give 160. The second round writes the first nine
    // files again and adds route9.txt, which must show up although the window was already open.
    for (auto [files, height] : {std::pair{9, 144}, {10, 160}}) {
        for (int n = 0; n < files; ++n)
            m_folder.Write(fmt::format("Navigationdata/route{}.txt", n), "tarn_cave 10/10\n");
        ClickButton(*this, Window(), kFolder);
        const UIWindow* list = WindowMgr().GetWindow(WindowId::ComboBox);
        ASSERT_TRUE(list) << files;
        EXPECT_EQ(list->Height(), height) << files;
    }
}

TEST_F(Navigation, TheGripKeepsTheHeightInItsRange)
{
    UINavigationWnd& window = Window();
    // The height is held between 174 and 500: 600 comes down to 500, 100 and 173 go up to 174, and
    // 300 passes unchanged.
    for (auto [asked, kept] : {std::pair{600, 500}, {100, 174}, {173, 174}, {300, 300}}) {
        window.SetHeight(asked);
        EXPECT_EQ(window.Height(), kept) << asked;
    }
}

TEST_F(Navigation, LevelsHaveWords)
{
    // 100 and 99 lie on the two sides of a border between words. Level 1 has no word of its own
    // kind, only the "Rank: " text.
    for (auto [level, text] :
         {std::pair{100, "Champion"}, {99, "Elite"}, {20, "Veteran"}, {5, "Seasoned"}, {1, "Rank: "}})
        EXPECT_EQ(UINavigationWnd::GetLevelText(level), text) << level;
    // Level 0 is no rank at all and gets a Korean text, so it is compared apart from the plain
    // literals above.
    EXPECT_EQ(UINavigationWnd::GetLevelText(0), "없음"_kotext);
}

TEST_F(Navigation, ASearchListsWhatWasFoundAndStartGuides)
{
    UINavigationWnd& window = Window();
    Click(MiddleOf(window) + Point{0, -69}); // the search line
    Type("nothing here");
    Press(Key::Return);
    EXPECT_THAT(RouteLines(), testing::IsEmpty()) << "no heading over no lines";
    Type("cave");
    Press(Key::Return);
    // RouteLines()[1] below needs at least one step behind the heading.
    ASSERT_GE(NaviMgr().GetStepCount(), 1);
    EXPECT_EQ(RouteLines().front(), std::to_string(NaviMgr().GetStepCount()) + " found");
    // Choosing a line only sets the search target; the guide itself starts with the Ok button
    // below.
    ClickText(*this, window, RouteLines()[1]);
    EXPECT_EQ(NaviMgr().GetSearchTarget().kind, NaviMgr().GetRouteStep(0).kind);
    ClickButton(*this, window, ButtonId::Ok);
    EXPECT_EQ(NaviMgr().m_guideMode, 2);
    EXPECT_EQ(NaviMgr().m_view.listMode, 1);
    EXPECT_THAT(TextsOf(window), Contains("The guide"));
}

// A search started with Return must reach a recording as the search button does, or a replay would not search.
TEST_F(Navigation, ReturnInTheSearchLineIsRecordedAsTheSearchButton)
{
    // Claims to be recording and keeps a copy of each packet. The copy is needed because a span
    // only views the caller's bytes.
    struct Recorder : ReplayLink {
        bool IsRecording() const override { return true; }
        void Record(std::span<const uint8_t> packet, bool) override
        {
            records.emplace_back(packet.begin(), packet.end());
        }
        std::vector<Bytes> records;
    };
    UINavigationWnd& window = Window();
    Click(MiddleOf(window) + Point{0, -69}); // the search line
    Type("cave");
    ReplayLink& previous = WindowMgr().Replay();
    // Two recorders keep what the key caused apart from what the button caused.
    Recorder byKey, byButton;
    WindowMgr().SetReplayLink(&byKey);
    Press(Key::Return);
    WindowMgr().SetReplayLink(&byButton);
    ClickButton(*this, window, ButtonId::Search);
    // The old link is put back before the assertion below can leave the test, since both recorders
    // are locals and the window manager must not keep a pointer to them.
    WindowMgr().SetReplayLink(&previous);
    // back() on an empty vector is undefined, so this has to stop the test first.
    ASSERT_FALSE(byButton.records.empty());
    EXPECT_THAT(byKey.records, Contains(byButton.records.back())) << "the button's own record";
}

TEST_F(Navigation, AnNpcFoundInAnotherCaseShowsItsFigureNameAndPlace)
{
    UINavigationWnd& window = Window();
    Click(MiddleOf(window) + Point{0, -69}); // the search line
    Type("gUiD");
    Press(Key::Return);
    // Exactly one hit: the typed "gUiD" matches "[Guide]" whatever the case of its letters.
    ASSERT_EQ(NaviMgr().GetStepCount(), 1);
    ClickText(*this, window, RouteLines()[1]);
    EXPECT_EQ(NaviMgr().GetSearchTarget().kind, navi_step::kNpc);
    EXPECT_EQ(NaviMgr().m_panel.mode, 2);
    EXPECT_NE(NaviMgr().m_panel.sprite, nullptr);
    // Lets the window draw the chosen figure before the picture is taken and the texts are read.
    Frames(2);
    Screenshot("/tmp/navigation-npc.png");
    EXPECT_THAT(TextsOf(window), testing::IsSupersetOf({"[Guide]", "( 94 96 )"}));

    // A click on the box turns the figure into its map and back; the box's edges count.
    for (auto [at, mode] : {std::pair{Point{8, 39}, 1}, {Point{134, 165}, 2}, {Point{135, 100}, 2}}) {
        // The panel starts in mode 2. The corner (8, 39) turns it to 1 and the opposite corner
        // (134, 165) back to 2; (135, 100) is one pixel too far right, so the mode stays 2.
        Click(window.Position() + at);
        EXPECT_EQ(NaviMgr().m_panel.mode, mode) << at.x << ", " << at.y;
    }
    ClickButton(*this, window, ButtonId::Ok);
    // Ok has made the search target the guide's target.
    EXPECT_EQ(NaviMgr().GetGuideTarget().kind, navi_step::kNpc);
    EXPECT_EQ(NaviMgr().m_guideMode, 2);
}

TEST_F(Navigation, AQuietGuideStillRefreshesAnOpenWindow)
{
    // The window has to be open before the guide starts, as the test is about refreshing one that
    // already stands there.
    UINavigationWnd& window = Window();
    ASSERT_TRUE(NaviMgr().Navigate({.name = std::string(sample::kCave), .kind = navi_step::kMap, .quiet = 1}));
    EXPECT_FALSE(NaviMgr().m_quiet);
    EXPECT_EQ(NaviMgr().m_guideMode, 2);
    EXPECT_THAT(TextsOf(window), Contains("tarn_cave")) << "the search line shows the guide's target";
}

TEST_F(Navigation, ClosingDuringAGuideAsksFirst)
{
    UINavigationWnd& window = Window();
    // Set by hand to stand for a running guide, which spares the test a search; closing looks at
    // this mode.
    NaviMgr().m_guideMode = 2;
    // The answer must be set before the click, because the box is answered while the click is
    // handled.
    m_boxAnswer = ButtonId::No;
    ClickButton(*this, window, ButtonId::Close);
    EXPECT_THAT(m_boxTexts, ElementsAre("A guide is running. Close the window and end it?"));
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::Navigation));
    m_boxAnswer = ButtonId::Yes;
    ClickButton(*this, window, ButtonId::Close);
    // A frame is run before the window is looked up again.
    Frames(1);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::Navigation));
    EXPECT_EQ(NaviMgr().m_guideMode, 0);
}

TEST_F(Navigation, TheHelpButtonTogglesTheHelpPage)
{
    ClickButton(*this, Window(), ButtonId::Help);
    ASSERT_TRUE(WindowMgr().IsOpen(WindowId::NavigationHelp));
    EXPECT_THAT(TextsOf(WindowId::NavigationHelp), Contains("Route Guide Help"));
    // The same button closes the page that it opened.
    ClickButton(*this, Window(), ButtonId::Help);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::NavigationHelp));
}

TEST_F(Navigation, ShrunkItIsAStripWithTheGuideText)
{
    UINavigationWnd& window = Window();
    ClickButton(*this, window, ButtonId::Minimize);
    // Shrinking changes both width and height; the second click on the same button brings the full
    // width of 360 back.
    EXPECT_EQ(window.Extent(), (Size{180, 44}));
    EXPECT_EQ(window.TitleText(), "Route guide");
    ClickButton(*this, window, ButtonId::Minimize);
    EXPECT_EQ(window.Width(), 360);
}

} // namespace
