// The quest book and the tracker against the sample server, whose journal holds four quests of the sample scripts.
#include "actor/CGameActor.h"
#include "base/CodePage.h"
#include "core/ClientInfo.h"
#include "gamemode/CGameMode.h"
#include "resource/BitmapRes.h"
#include "script/ItemTables.h"
#include "session/CSession.h"
#include "support/InGame.h"
#include "support/Online.h"
#include "support/WindowPlay.h"
#include "ui/controls/UIScrollBar.h"
#include "ui/controls/UIStatic.h"
#include "ui/controls/UITab.h"
#include "ui/controls/UITextButton.h"
#include "ui/framework/UIPicture.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/social/UINewQuestWnd.h"
#include "ui/social/UIQuestFild.h"
#include "ui/social/UIQuestListWnd.h"
#include "world/Scene.h"

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

struct QuestBook : Online {
    void EnterWithQuests()
    {
        EnterWorld();
        Until([] { return Session().FindQuest(7001) != nullptr; });
        Frames(2);
    }

    UINewQuestWnd& OpenBook()
    {
        if (!Session().FindQuest(7001))
            EnterWithQuests();
        Press(Key::U, {Key::Alt});
        UntilOpen(WindowId::Quest);
        Frames(2);
        return *WindowMgr().GetWindow<UINewQuestWnd>(WindowId::Quest);
    }

    static const UIWindow* FindQuestRow(const UIWindow& window, std::string_view title)
    {
        for (const UIWindow* child : window.Children()) {
            const auto* row = dynamic_cast<const UITextButton*>(child);
            if (row && row->GetShow() && row->ShownText() == title)
                return row;
            if (const UIWindow* found = FindQuestRow(*child, title))
                return found;
        }
        return nullptr;
    }

    // The labels stand on end, a letter a line, so the tab is clicked where it lies.
    void ClickTab(UINewQuestWnd& book, int tab)
    {
        for (UIWindow* child : book.Children()) {
            if (auto* tabs = dynamic_cast<UITabControl*>(child))
                Click(tabs->GetGlobalCoor(tabs->TabBounds(tab).Centre()));
        }
        Frames(2);
    }
};

TEST_F(QuestBook, ListsTheActiveQuestsAndShowsOneWithItsNpc)
{
    UINewQuestWnd& book = OpenBook();
    EXPECT_THAT(TextsOf(book), Contains("A Word with the Guide"));
    EXPECT_THAT(TextsOf(book), Not(Contains("Tools for the Road"))); // inactive
    ClickText(*this, book, "Thinning the Field");
    Frames(2);
    EXPECT_THAT(TextsOf(book), Contains("QUEST : Thinning the Field"));
    EXPECT_THAT(PicturesOf(book), Contains("questinfobackground.bmp"));
    Screenshot("/tmp/quest_book_active.png");
}

// The pane's two text boxes paint no ground of their own: its picture shows below the last line and in an empty box.
TEST_F(QuestBook, ThePanesPictureShowsThroughItsTextBoxes)
{
    UINewQuestWnd& book = OpenBook();
    ClickText(*this, book, "Thinning the Field");
    Frames(2);
    const CBitmapRes* picture = FindPicture("basic_interface\\questInfoBackGround.bmp");
    ASSERT_NE(picture, nullptr);
    constexpr Point kPaneAt{213, 20};
    for (Point inPane : {Point{87 + 135, 40 + 170}, Point{15 + 135, 270 + 30}}) {
        const Argb shown = PixelAt(book.GetGlobalCoor(kPaneAt + inPane));
        EXPECT_EQ(shown.value & 0xFFFFFF, picture->GetColor(inPane.x, inPane.y).value) << inPane.x << ", " << inPane.y;
    }
}

// The tracker names the quests from the scripts before the quest book was ever opened.
TEST_F(QuestBook, TheTrackerMenuMakesAQuestInactive)
{
    EnterWithQuests();
    UIWindow* tracker = WindowMgr().GetWindow(WindowId::QuestDisplay);
    ASSERT_TRUE(tracker);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::Quest));
    const auto texts = TextsOf(tracker);
    EXPECT_THAT(texts, Contains("A Word with the Guide"));
    EXPECT_THAT(texts, Contains("Thinning the Field"));
    EXPECT_THAT(texts, Contains("Wild thing ( 1 / 3 )"));
    EXPECT_THAT(texts, Contains("Crag golem ( complete )"));
    EXPECT_THAT(texts, Not(Contains("Tools for the Road"))); // inactive
    Screenshot("/tmp/quest_tracker.png");

    RightClick(tracker->GetGlobalCoor({20, 45})); // the second title
    UntilOpen(WindowId::Menu);
    ClickText(*this, WindowId::Menu, "Active / inactive");
    Until([] { return !Session().FindQuest(7011)->active; });
    Frames(2);
    EXPECT_THAT(TextsOf(tracker), Not(Contains("Thinning the Field")));

    UINewQuestWnd& book = OpenBook();
    ClickTab(book, 1);
    EXPECT_THAT(TextsOf(book), Contains("Thinning the Field"));
}

// The field's first monster is a wild thing, which both hunts of the journal count.
TEST_F(QuestBook, AMonsterDefeatedInTheFieldCountsTowardsTheHuntsOfTheTracker)
{
    EnterWithQuests();
    AskGuide(1);
    Until([] { return FindActor(sample::kFirstMonsterId) != nullptr; });
    const Point lair = sample::kFieldMonsterSpots[0];
    SendToGame(GameMsg::RequestMove, lair.x + 3, lair.y + 1);
    Play(2500);
    Session().m_options.noCtrl = true;
    Click(FindActor(sample::kFirstMonsterId)->m_screenPos - Point{0, 12});
    Until([] { return Session().FindQuest(7012)->hunts[0].count == 1; });
    Frames(2);
    EXPECT_EQ(Session().FindQuest(7011)->hunts[0].count, 2);
    EXPECT_EQ(Session().FindQuest(7012)->hunts[1].count, 2) << "a golem's count stays";
    const auto texts = TextsOf(WindowId::QuestDisplay);
    EXPECT_THAT(texts, Contains("Wild thing ( 2 / 3 )"));
    EXPECT_THAT(texts, Contains("Wild thing ( 1 / 5 )"));
    Screenshot("/tmp/quest_kill_count.png");
}

// Only 1 is active and only 0 inactive: a quest with another flag is listed nowhere, and asking turns it active.
TEST_F(QuestBook, AQuestWithAnotherFlagIsOnNeitherTabNorTheTracker)
{
    EnterWithQuests();
    Session().FindQuest(7012)->active = 2;
    Session().RefreshQuestWnds();
    UINewQuestWnd& book = OpenBook();
    EXPECT_THAT(TextsOf(WindowId::QuestDisplay), Not(Contains("Into the Cave")));
    EXPECT_THAT(TextsOf(book), Not(Contains("Into the Cave")));
    ClickTab(book, 1);
    EXPECT_THAT(TextsOf(book), Not(Contains("Into the Cave")));

    ClickTab(book, 3);
    ClickText(*this, book, "The Tarn Awakens(4)");
    Frames(2);
    ClickText(*this, book, "Beyond the Gate(2)");
    Frames(2);
    const UIWindow* row = FindQuestRow(book, "Into the Cave");
    ASSERT_TRUE(row);
    RightClick(MiddleOf(*row));
    Until([] { return Session().FindQuest(7012)->active == 1; });
}

// The road's quest names the merchant; the festival's draws the same figure under another name, for 90 hours.
TEST_F(QuestBook, ThePaneShowsTheNameOfEachNpcAndWholeHours)
{
    UINewQuestWnd& book = OpenBook();
    ClickTab(book, 1);
    ClickText(*this, book, "Tools for the Road");
    Frames(2);
    EXPECT_THAT(TextsOf(book), Contains("Merchant"));
    EXPECT_THAT(TextsOf(book), Contains(HasSubstr("[01:00:00]")));

    ClickTab(book, 5);
    for (std::string_view row : {"Lantern Festival", "Lights on the Tarn", "Paper Lanterns"}) {
        ClickText(*this, book, row);
        Frames(2);
    }
    const auto texts = TextsOf(book);
    EXPECT_THAT(texts, Contains("QUEST : Paper Lanterns"));
    EXPECT_THAT(texts, Contains("Peddler"));
    EXPECT_THAT(texts, Not(Contains("Merchant")));
    EXPECT_THAT(texts, Contains(HasSubstr("[90:00:00]")));
    Screenshot("/tmp/quest_book_festival.png");
}

TEST_F(QuestBook, StoryTabMasksLaterQuestsThatAreNotHeld)
{
    UINewQuestWnd& book = OpenBook();
    ClickTab(book, 3);
    ClickText(*this, book, "The Tarn Awakens(4)");
    Frames(2);
    ClickText(*this, book, "Newcomer(2)");
    Frames(2);
    const auto texts = TextsOf(book);
    EXPECT_THAT(texts, Contains("A Word with the Guide"));
    EXPECT_THAT(texts, Contains("????????????")); // the smith's errand, not held
    EXPECT_THAT(texts, Not(Contains("The Smith's Errand")));
    EXPECT_THAT(PicturesOf(book), Contains("ep_tarn.bmp")); // the episode's header
    Screenshot("/tmp/quest_book_story.png");

    ClickTab(book, UINewQuestWnd::kFrontPageTab);
    Screenshot("/tmp/quest_book_front.png");
    ClickButton(*this, book, ButtonId::Ok); // the front page's button leads to the first quest list
    Frames(2);
    EXPECT_EQ(book.CurrentTab(), 2);
}

// Six active quests without objectives stand 40 pixels apart, and only five are drawn.
class Tracker : public InGame {
protected:
    Tracker() { m_realWindows = {WindowId::QuestDisplay, WindowId::Menu}; }
};

TEST_F(Tracker, OnlyDrawnTitlesTakeTheRightClickAndAnOpenMenuGivesWay)
{
    Session().m_quests.clear();
    for (uint32_t id : {7001u, 7002u, 7003u, 7101u, 7102u, 7201u})
        Session().m_quests.push_back({.id = id, .active = 1});
    Session().RefreshQuestWnds();
    Frames(2);
    UIWindow* tracker = WindowMgr().GetWindow(WindowId::QuestDisplay);
    ASSERT_TRUE(tracker);
    EXPECT_THAT(TextsOf(tracker), Contains("Fresh Water"));
    EXPECT_THAT(TextsOf(tracker), Not(Contains("Paper Lanterns")));

    RightClick(tracker->GetGlobalCoor({20, 205})); // where the sixth would stand
    Frames(2);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::Menu));

    RightClick(tracker->GetGlobalCoor({20, 45})); // the second
    Frames(2);
    ASSERT_TRUE(WindowMgr().IsOpen(WindowId::Menu));
    RightClick(tracker->GetGlobalCoor({20, 5})); // the first, while the menu is up
    Frames(2);
    EXPECT_TRUE(tracker->GetShow());
    ClickText(*this, WindowId::Menu, "Active / inactive");
    EXPECT_TRUE(WasSent(Packet(0x02b6).U32(7001).U8(0)));
}

// Without a title from the table or the scripts a quest is named by its id, a signed number.
TEST_F(Tracker, AQuestWithoutATitleIsNamedByItsSignedId)
{
    Session().m_quests = {{.id = 0xFFFFFFF0u, .active = 1}};
    Session().RefreshQuestWnds();
    Frames(2);
    EXPECT_THAT(TextsOf(WindowId::QuestDisplay), Contains("알 수 없는 퀘스트, ID=-16"_kotext));
}

// A row of the display table names the quest with its title, even an empty one, over the scripts' title.
TEST_F(Tracker, AListedQuestIsNamedByItsRowEvenWithAnEmptyTitle)
{
    m_folder.Write("data/questID2display.txt", "7011##icon#picture#text#Go there.#\n7999##icon#picture#text#Fetch.#\n");
    Config().serviceType = ServiceType::Korea;
    LoadItemTables();
    Session().m_quests = {{.id = 7011, .active = 1}, {.id = 7999, .active = 1}, {.id = 7998, .active = 1}};
    Session().RefreshQuestWnds();
    Frames(2);
    const std::vector<std::string> texts = TextsOf(WindowId::QuestDisplay);
    EXPECT_THAT(texts, Not(Contains("Thinning the Field"))) << "the scripts' title";
    EXPECT_THAT(texts, Contains("Go there."));
    EXPECT_THAT(texts, Not(Contains("알 수 없는 퀘스트, ID=7999"_kotext)));
    EXPECT_THAT(texts, Contains("알 수 없는 퀘스트, ID=7998"_kotext)) << "no row";
}

// The switch is wider than its picture: a click beside the picture, left of the label, switches the tracker too.
class QuestWindow : public InGame {
protected:
    QuestWindow() { m_realWindows = {WindowId::Quest, WindowId::QuestDisplay}; }
};

TEST_F(QuestWindow, TheTrackerSwitchTakesAClickBesideItsPicture)
{
    Session().m_options.showQuestDisplay = true;
    WindowMgr().MakeWindow(WindowId::Quest);
    Frames(2);
    UIWindow& book = *WindowMgr().GetWindow(WindowId::Quest);
    ASSERT_TRUE(WindowMgr().IsOpen(WindowId::QuestDisplay));
    Screenshot("/tmp/quest_tracker_switch.png");
    for (const bool shown : {false, true}) {
        Click(book.GetGlobalCoor({50, 411}));
        Frames(1);
        EXPECT_EQ(WindowMgr().IsOpen(WindowId::QuestDisplay), shown);
        EXPECT_EQ(Session().m_options.showQuestDisplay, shown);
        EXPECT_EQ(WindowMgr().m_layout[LayoutId::QuestDisp].questDisplay, shown ? 1 : 0);
    }
}

TEST_F(QuestWindow, TheFrameKeepsAnEmptyScrollBarBesideThePane)
{
    WindowMgr().MakeWindow(WindowId::Quest);
    UIWindow& book = *WindowMgr().GetWindow(WindowId::Quest);
    const auto children = book.Children();
    const auto bar = std::ranges::find_if(children, [](UIWindow* child) { return dynamic_cast<UIScrollBar*>(child); });
    ASSERT_NE(bar, children.end());
    EXPECT_EQ((*bar)->Position(), (Point{600 - 15, 17}));
    EXPECT_EQ((*bar)->Height(), 422 - 46);
    EXPECT_EQ(book.SendMsg(nullptr, WindowMsg::PageDown).Int(), 0) << "there are no rows to scroll";
}

// A quest that the scripts do not know is shown from its row of the display table, even one with an empty title.
TEST_F(QuestWindow, ThePaneShowsAListedQuestWhoseTitleIsEmpty)
{
    m_folder.Write("data/questID2display.txt", "7999##icon#picture#Fetch the water.#summary#\n");
    Config().serviceType = ServiceType::Korea;
    LoadItemTables();
    WindowMgr().MakeWindow(WindowId::Quest);
    auto& book = *WindowMgr().GetWindow<UINewQuestWnd>(WindowId::Quest);
    book.ShowQuestInfo(7998); // unknown everywhere
    Frames(2);
    EXPECT_THAT(TextsOf(book), Not(Contains("QUEST : ")));
    book.ShowQuestInfo(7999);
    Frames(2);
    EXPECT_THAT(TextsOf(book), Contains("QUEST : "));
    EXPECT_THAT(TextsOf(book), Contains(HasSubstr("Fetch")));
}

// The active tab lists a quest that only the display table knows, by its row's title even when that is empty.
TEST_F(QuestWindow, TheActiveTabListsAQuestWhoseDisplayRowHasAnEmptyTitle)
{
    m_folder.Write("data/questID2display.txt", "7999##icon#picture#Fetch the water.#summary#\n");
    Config().serviceType = ServiceType::Korea;
    LoadItemTables();
    Session().m_quests = {{.id = 7999, .active = 1}, {.id = 7998, .active = 1}};
    WindowMgr().MakeWindow(WindowId::Quest);
    Frames(2);
    std::vector<int> rows; // of the active tab's list
    const auto walk = [&rows](const auto& self, const UIWindow& window) -> void {
        for (const UIWindow* child : window.Children()) {
            const auto* list = dynamic_cast<const UIQuestListWnd*>(child);
            if (list && list->Kind() == kActiveQuestsTab) {
                for (const UIWindow* row : list->Children()) {
                    if (dynamic_cast<const UITextButton*>(row))
                        rows.push_back(static_cast<int>(row->ControlId()));
                }
            }
            self(self, *child);
        }
    };
    walk(walk, *WindowMgr().GetWindow(WindowId::Quest));
    EXPECT_THAT(rows, testing::ElementsAre(7999)) << "7998 has no row anywhere";
}

// One chapter of two quests whose titles are too long for the list, the second of them held.
class LongQuestTitles : public QuestWindow {
protected:
    LongQuestTitles()
    {
        m_folder.Write(
            "data/LuaFiles514/lua files/quest/Quest_function.lua",
            "T = {'The First Errand of a Very Long Road to the Far Tarn', 'The Second Errand of a Very Long Road'}\n"
            "function queryEpisode(kind, n) if n == 1 then return 1, 'Road', 'e.bmp' end return n end\n"
            "function queryChapter(kind, e, n) if n == 1 then return e, 1, 'Start' end return e, n end\n"
            "function queryQuest(kind, e, c, n)\n"
            "  if n <= 2 then return e, c, n, T[n], 'T', 8000 + n end\n"
            "  return e, c, n, nil, nil, 0\n"
            "end\n");
    }
};

TEST_F(LongQuestTitles, AnOpenedChapterKeepsItsRowsCutToTheList)
{
    Session().m_quests = {{.id = 8002, .active = 1}};
    WindowMgr().MakeWindow(WindowId::Quest);
    UIQuestListWnd& list = *WindowMgr().GetWindow<UINewQuestWnd>(WindowId::Quest)->GetListWnd(3);
    UIQuestFild* page = nullptr;
    UIQuestItem* chapter = nullptr;
    for (UIWindow* child : list.Children()) {
        page = page ? page : dynamic_cast<UIQuestFild*>(child);
        chapter = chapter ? chapter : dynamic_cast<UIQuestItem*>(child);
    }
    ASSERT_TRUE(page && chapter);
    page->SetOpen(true);
    chapter->SendMsg(nullptr, WindowMsg::TextClicked, 147); // its title
    ASSERT_EQ(chapter->QuestRows().size(), 2u);
    for (const UITextButton* row : chapter->QuestRows()) {
        EXPECT_TRUE(row->GetShow());
        EXPECT_THAT(row->ShownText(), testing::EndsWith("..."));
        EXPECT_LE(row->Width(), 170) << row->ShownText();
    }
    EXPECT_TRUE(chapter->QuestRows()[1]->m_hasOutline) << "the held quest is bold";
}

// The mask hides the whole title from the tooltip as well; a row that shows its title keeps it there.
TEST_F(LongQuestTitles, AMaskedRowGivesNoTitleAwayInItsTooltip)
{
    Session().m_quests = {{.id = 8001, .active = 1}};
    WindowMgr().MakeWindow(WindowId::Quest);
    auto& book = *WindowMgr().GetWindow<UINewQuestWnd>(WindowId::Quest);
    book.SendMsg(nullptr, WindowMsg::TabSelected, 3);
    UIQuestFild* page = nullptr;
    UIQuestItem* chapter = nullptr;
    for (UIWindow* child : book.GetListWnd(3)->Children()) {
        page = page ? page : dynamic_cast<UIQuestFild*>(child);
        chapter = chapter ? chapter : dynamic_cast<UIQuestItem*>(child);
    }
    ASSERT_TRUE(page && chapter);
    page->SetOpen(true);
    chapter->SendMsg(nullptr, WindowMsg::TextClicked, 147); // its title
    Frames(2);
    ASSERT_EQ(chapter->QuestRows().size(), 2u);
    const UITextButton& masked = *chapter->QuestRows()[1];
    ASSERT_EQ(masked.ShownText(), "????????????");
    for (auto [row, tooltip] :
         {std::pair{&masked, ""}, {chapter->QuestRows()[0], "The First Errand of a Very Long Road to the Far Tarn"}}) {
        MoveMouse(row->GetGlobalCoor({5, 5}));
        Frames(3);
        EXPECT_EQ(TooltipText(), tooltip);
    }
}

} // namespace

namespace {

// One episode whose title is far wider than its 180-pixel header.
class LongEpisodeTitle : public QuestWindow {
protected:
    static constexpr std::string_view kTitle = "An Episode Whose Title Runs Far Past The Header";

    LongEpisodeTitle()
    {
        m_folder.Write("data/LuaFiles514/lua files/quest/Quest_function.lua",
                       "function queryEpisode(kind, n) if n == 1 then return 1, '" + std::string(kTitle) +
                           "', 'e.bmp' end return n end\n"
                           "function queryChapter(kind, e, n) return e, n end\n"
                           "function queryQuest(kind, e, c, n) return e, c, n, nil, nil, 0 end\n");
    }
};

TEST_F(LongEpisodeTitle, IsCutToTheHeaderWithoutDots)
{
    WindowMgr().MakeWindow(WindowId::Quest);
    UIQuestListWnd& list = *WindowMgr().GetWindow<UINewQuestWnd>(WindowId::Quest)->GetListWnd(3);
    const UIStaticText* label = nullptr;
    for (UIWindow* child : list.Children()) {
        if (auto* page = dynamic_cast<UIQuestFild*>(child); page && !page->Children().empty())
            label = dynamic_cast<const UIStaticText*>(page->Children().front()->Children().front());
    }
    ASSERT_TRUE(label);
    const std::string& shown = label->GetText();
    ASSERT_LT(shown.size(), kTitle.size());
    EXPECT_TRUE(kTitle.starts_with(shown)) << shown;
    EXPECT_LE(GetTextWidth(shown, {.height = 12}), 180);
    EXPECT_GT(GetTextWidth(kTitle.substr(0, shown.size() + 1), {.height = 12}), 180) << "as much as fits";
}

} // namespace
