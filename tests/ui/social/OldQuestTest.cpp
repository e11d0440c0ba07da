// The old quest list, the quest detail window and the quest call button.
#include "core/ClientInfo.h"
#include "script/ItemTables.h"
#include "session/CSession.h"
#include "support/InGame.h"
#include "support/Online.h"
#include "support/WindowPlay.h"
#include "ui/framework/PaintObserver.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/game/QuestDetailWnds.h"
#include "ui/game/UIQuestWnd.h"

namespace {

// In the offline fixture the guide quest is inactive and the other two are active; on the server
// of the online test the guide quest starts out active.
constexpr uint32_t kGuideQuest = 7001, kFieldQuest = 7011, kUnlisted = 9999;

// SetUp() fills the session with three quests, and List() then opens the window over them. A test
// that needs other quests or a display table sets them up before it calls List().
class OldQuest : public InGame {
protected:
    OldQuest() { m_realWindows = {WindowId::OldQuest, WindowId::QuestDetail, WindowId::QuestCall, WindowId::ComboBox}; }

    void SetUp() override
    {
        // The base runs first, and the assignment below then replaces the whole quest list, so a
        // test starts from exactly these three quests.
        InGame::SetUp();
        QUEST_INFO field{.id = kFieldQuest, .active = true, .endMonth = 4, .endDay = 2, .endHour = 9, .endMinute = 5};
        field.huntCount = 3;
        // Gives Beast 1 to 3 the counts 10, 20 and 30. They differ so that a count alone tells
        // which target is shown.
        for (int i = 0; i < 3; ++i)
            field.hunts[i] = {.monsterId = 1002u + i, .name = fmt::format("Beast {}", i + 1), .count = 10 * (i + 1)};
        // Order matters: the active tab lists the field quest in row 0 and the unlisted one in row
        // 1, while the guide quest stands alone on the inactive tab.
        Session().m_quests = {{.id = kGuideQuest, .active = false}, field, {.id = kUnlisted, .active = true}};
    }

    UIQuestWnd& List()
    {
        auto& list = *WindowMgr().MakeWindow<UIQuestWnd>(WindowId::OldQuest);
        list.Move({10, 100});
        Frames();
        return list;
    }

    // Rows are 40 pixels high and start at y 20; the extra 10 lands inside the row. Row 0 is hit
    // at y 30, row 2 at y 110.
    static Point Row(const UIQuestWnd& list, int row) { return list.GetGlobalCoor({150, 20 + 40 * row + 10}); }
    static UIQuestDetailWnd* Detail() { return WindowMgr().GetWindow<UIQuestDetailWnd>(WindowId::QuestDetail); }
};

TEST_F(OldQuest, TabsSplitTheQuestsAndARightClickSwitchesOne)
{
    UIQuestWnd& list = List();
    EXPECT_THAT(TextsOf(list), testing::IsSupersetOf({"ID=7011 , active=1", "ID=9999 , active=1"}))
        << "quests without a display row, as on this service";
    // The packet carries the state asked for, not the present one: 0 for this active quest, 1 for
    // the inactive one below.
    RightClick(Row(list, 0));
    EXPECT_TRUE(WasSent(Packet(0x02b6).U32(kFieldQuest).U8(0)));

    list.SendMsg(nullptr, WindowMsg::TabSelected, 1);
    Frames();
    RightClick(Row(list, 0));
    EXPECT_TRUE(WasSent(Packet(0x02b6).U32(kGuideQuest).U8(1)));
    EXPECT_EQ(list.SelectedQuest(), kGuideQuest);
    // The two switches above are already on record, so they must go before the check that nothing
    // is sent. The inactive tab holds one quest, which leaves row 2 empty.
    ClearRecords();
    RightClick(Row(list, 2));
    EXPECT_THAT(SentIds(), testing::IsEmpty()) << "an empty row";
}

// A row of the display table names the quest's icon even when its title is left empty.
TEST_F(OldQuest, AListedQuestWithAnEmptyTitleShowsItsIcon)
{
    // The empty second field is the title. File and service type have to be in place before
    // LoadItemTables(), and the tables before the window is made.
    m_folder.Write("data/questID2display.txt", "7011##ember_dart#picture#text#summary#\n");
    Config().serviceType = ServiceType::Korea;
    LoadItemTables();
    UIQuestWnd& list = List();
    EXPECT_THAT(PicturesOf(list), testing::Contains("ember_dart.bmp"));
    EXPECT_THAT(TextsOf(list), testing::Not(testing::Contains("ID=7011 , active=1")));
    EXPECT_THAT(TextsOf(list), testing::Contains("ID=9999 , active=1")) << "not listed";
}

// Quest ids are signed 32-bit numbers, as the tracker names them.
TEST_F(OldQuest, AQuestWithoutADisplayRowShowsItsSignedId)
{
    // 0xFFFFFFF0 is 16 short of 2^32, hence -16 when read as signed.
    Session().m_quests = {{.id = 0xFFFFFFF0u, .active = 1}};
    EXPECT_THAT(TextsOf(List()), testing::Contains("ID=-16 , active=1"));
}

TEST_F(OldQuest, TheGripResizesByWholeRows)
{
    UIQuestWnd& list = List();
    // Height is 46 + 40 * rows, held between 4 and 8 rows. A request of 290 has room for 6 whole
    // rows and gives 286; 500 stops at 8 rows, 100 at 4.
    for (auto [requested, height, rows] : {std::tuple{500, 366, 8}, {100, 206, 4}, {290, 286, 6}}) {
        list.SendMsg(nullptr, WindowMsg::Resize, ResizeEdge::BottomRight, 280, requested);
        EXPECT_EQ(list.Height(), height) << requested;
        EXPECT_EQ(list.VisibleRows(), rows) << requested;
    }
}

TEST_F(OldQuest, TheWheelTurnsUpToThreeRowsOfQuests)
{
    Session().m_quests.clear();
    for (uint32_t id = 1; id <= 12; ++id)
        Session().m_quests.push_back({.id = id, .active = true});
    UIQuestWnd& list = List(); // 4 rows at the size it is made
    // One notch moves the top row from quest 1 to quest 4; the right click then reveals which
    // quest stands there through the id it sends.
    Wheel(Row(list, 0), -1);
    Frames();
    RightClick(Row(list, 0));
    EXPECT_TRUE(WasSent(Packet(0x02b6).U32(4).U8(0))) << "three rows down";
    Wheel(Row(list, 0), 1);
    Frames();
    RightClick(Row(list, 0));
    EXPECT_TRUE(WasSent(Packet(0x02b6).U32(1).U8(0))) << "and back up";

    list.SendMsg(nullptr, WindowMsg::ScrollRows, 3);
    // 246 is 46 + 40 * 5, so a fifth row appears. With twelve quests an offset of 3 is still in
    // range and has no cause to change.
    list.SendMsg(nullptr, WindowMsg::Resize, ResizeEdge::BottomRight, 280, 246);
    Frames();
    // Quest 4 was already sent after the first wheel turn; without clearing, that old packet would
    // satisfy the last check.
    ClearRecords();
    RightClick(Row(list, 0));
    EXPECT_TRUE(WasSent(Packet(0x02b6).U32(4).U8(0))) << "a resize keeps the rows in view";
}

// The tab strip covers the top of the left side, so the left border starts lower than the right one.
TEST_F(OldQuest, TheLeftBorderRunsOnlyBelowTheTabStrip)
{
    // Notes only the y of each border piece, so the count and the starting point of both sides can
    // be compared.
    struct Borders final : PaintObserver {
        std::vector<int> left, right;
        void OnText(const UIWindow&, Point, std::string_view) override {}
        void OnPicture(const UIWindow&, Point at, std::string_view name) override
        {
            if (name.ends_with("itemwin_left.bmp"))
                left.push_back(at.y);
            else if (name.ends_with("itemwin_right.bmp"))
                right.push_back(at.y);
        }
    };
    UIQuestWnd& list = List();
    // Pieces are 8 pixels apart, so 160 more pixels of height add 20 to each side. At 206 the
    // eleven left pieces run from 99 to 179.
    for (auto [height, lefts, rights] : {std::tuple{206, 11, 21}, {366, 31, 41}}) {
        list.SendMsg(nullptr, WindowMsg::Resize, ResizeEdge::BottomRight, 280, height);
        Borders borders;
        SetPaintObserver(&borders);
        list.InvalidateAll();
        list.DrawToParent();
        // The observer is a local of this pass, so it is detached before it goes out of scope and
        // before an ASSERT can leave the test.
        SetPaintObserver(nullptr);
        ASSERT_EQ(borders.left.size(), size_t(lefts)) << height;
        EXPECT_EQ(borders.left.front(), 99);
        EXPECT_EQ(borders.left.back(), 99 + 8 * (lefts - 1));
        ASSERT_EQ(borders.right.size(), size_t(rights)) << height;
        EXPECT_EQ(borders.right.front(), 17);
    }
}

TEST_F(OldQuest, TheTrackerSwitchShowsTheOptionAndOpeningLeavesItAlone)
{
    // Going back to false shows that the picture follows the option in both directions.
    for (bool shown : {false, true, false}) {
        Session().m_options.showQuestDisplay = shown;
        UIQuestWnd& list = List();
        EXPECT_THAT(PicturesOf(list), testing::Contains(shown ? "grp_online.bmp" : "grp_offline.bmp"));
        EXPECT_EQ(Session().m_options.showQuestDisplay, shown);
        EXPECT_EQ(list.FindChild(ButtonId::QuestTracker)->Extent(), (Size{100, 20})) << "whatever its pictures";
        // The window is removed so that the next pass makes a new one under the changed option.
        WindowMgr().DeleteWindow(WindowId::OldQuest);
        Frames(2);
    }
}

TEST_F(OldQuest, TheDetailShowsOneTargetAtATimeAndForgetsTheLastQuest)
{
    UIQuestWnd& list = List();
    DoubleClick(Row(list, 0));
    Frames();
    ASSERT_TRUE(Detail());
    // The end time comes from month 4, day 2, hour 9 and minute 5, with hour and minute padded by
    // a space to two places.
    EXPECT_THAT(TextsOf(*Detail()), testing::IsSupersetOf({"Beast 1", "10", "4/2  9: 5"}));

    ClickButton(*this, WindowId::QuestDetail, ButtonId::SecondDropDown);
    Frames();
    ASSERT_TRUE(WindowMgr().IsOpen(WindowId::ComboBox));
    EXPECT_EQ(WindowMgr().GetWindow(WindowId::ComboBox)->Height(), 48);
    ClickText(*this, WindowId::ComboBox, "Beast 3");
    Frames();
    EXPECT_THAT(TextsOf(*Detail()), testing::IsSupersetOf({"Beast 3", "30"}));

    // Quest 7003 is not in the session, so nothing can overwrite the old values: the choice must
    // return from the third target to 0 and its count of 30 must vanish.
    SendToWindow(WindowId::QuestDetail, WindowMsg::ShowQuest, 7003);
    Frames();
    EXPECT_EQ(Detail()->SelectedTarget(), 0);
    EXPECT_THAT(TextsOf(*Detail()), testing::Not(testing::Contains("30"))) << "no values of the quest before";
}

// The list shows a row's first picture, the detail window its second.
TEST_F(OldQuest, TheDetailShowsTheSecondPictureOfTheDisplayRow)
{
    m_folder.Write("data/questID2display.txt", "7011#Field#ember_dart#tonic_blue#text#summary#\n");
    Config().serviceType = ServiceType::Korea;
    LoadItemTables();
    WindowMgr().MakeWindow(WindowId::QuestDetail);
    SendToWindow(WindowId::QuestDetail, WindowMsg::ShowQuest, kFieldQuest);
    Frames();
    EXPECT_THAT(PicturesOf(WindowId::QuestDetail), testing::Contains("tonic_blue.bmp"));
    EXPECT_THAT(PicturesOf(WindowId::QuestDetail), testing::Not(testing::Contains("ember_dart.bmp")));
}

TEST_F(OldQuest, TheCallButtonOpensTheQuestWindow)
{
    WindowMgr().MakeWindow(WindowId::QuestCall);
    Frames();
    // This button leads to WindowId::Quest, not to the WindowId::OldQuest list used above.
    ClickButton(*this, WindowId::QuestCall, ButtonId::Open);
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::Quest));
}

using OldQuestOnline = Online;

TEST_F(OldQuestOnline, ARightClickSwitchesAQuestOnTheServer)
{
    EnterWorld();
    // The journal arrives some time after the world is entered, and the list is made only once the
    // guide quest is there.
    Until([] { return Session().FindQuest(kGuideQuest) != nullptr; });
    auto& list = *WindowMgr().MakeWindow<UIQuestWnd>(WindowId::OldQuest);
    list.Move({10, 100});
    Frames();
    ASSERT_TRUE(Session().FindQuest(kGuideQuest)->active);
    // The same spot as row 0 of the offline tests. It relies on the guide quest standing first on
    // both tabs.
    RightClick(list.GetGlobalCoor({150, 30}));
    // Waits for the session's own flag to change, where the offline tests look only at the packet
    // sent.
    Until([] { return !Session().FindQuest(kGuideQuest)->active; });
    list.SendMsg(nullptr, WindowMsg::TabSelected, 1);
    Frames();
    RightClick(list.GetGlobalCoor({150, 30}));
    Until([] { return Session().FindQuest(kGuideQuest)->active; });
}

} // namespace
