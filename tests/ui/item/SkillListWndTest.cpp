// The homunculus and mercenary skill lists.
#include "replay/CReplayMgr.h"
#include "session/CSession.h"
#include "support/InGame.h"
#include "support/WindowPlay.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/item/UISkillListWnd.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kMossMend = 8001; // its level can be chosen
constexpr int kBurrow = 8002;
constexpr int kUnlisted = 8003;
// The buttons of one kind have consecutive ids, so a row's button is the first id plus the row's
// number: the second row's level-up button is 202 + 1 = 203.
constexpr ButtonId kFirstLevelUp{202}, kFirstDown{216}, kFirstUp{223};

struct Listed {
    int id;
    int level;
    bool upgradable;
};

class SkillList : public InGame {
protected:
    SkillList() { m_realWindows = {WindowId::HomunSkillList, WindowId::MerSkillList, WindowId::Menu}; }

    void SetUp() override
    {
        InGame::SetUp();
        Session().m_homun.id = 3'000'002;
        // Points must be left for a level-up press to send anything. Tests of the case without
        // points set this to 0 themselves.
        Session().m_homun.skillPoint = 2;
    }

    void Send(std::initializer_list<Listed> skills)
    {
        Packet packet(0x0235);
        // Only the id, the level and the raisable flag differ from skill to skill; the other
        // fields are the same for each record.
        for (const Listed& skill : skills)
            packet.U16(skill.id).U32(4).U16(skill.level).U16(15).U16(9).Text("", 24).U8(skill.upgradable);
        Receive(packet);
    }

    UISkillListWnd& Open()
    {
        WindowMgr().MakeWindow(WindowId::HomunSkillList);
        Frames();
        return *WindowMgr().GetWindow<UISkillListWnd>(WindowId::HomunSkillList);
    }

    static std::vector<int> ListedIds(const UISkillListWnd& window)
    {
        std::vector<int> ids;
        for (const SKILL_INFO& skill : window.Skills())
            ids.push_back(skill.m_skillId);
        return ids;
    }

    // The command goes straight to the window, without the mouse, so a button is reached even
    // while it is placed out of view. The window must be open, as its pointer is used unchecked.
    void Press(ButtonId id)
    {
        WindowMgr().GetWindow(WindowId::HomunSkillList)->SendMsg(nullptr, WindowMsg::Command, id);
    }
};

TEST_F(SkillList, ListsLearnedAndRaisableSkillsAndRaisesOne)
{
    // Burrow has level 0 but can be raised, so it is listed. The third skill is neither learned
    // nor raisable and is left out.
    Send({{kMossMend, 3, true}, {kBurrow, 0, true}, {kUnlisted, 0, false}});
    UISkillListWnd& window = Open();
    EXPECT_THAT(ListedIds(window), ElementsAre(kMossMend, kBurrow));
    const auto texts = TextsOf(WindowId::HomunSkillList);
    EXPECT_THAT(texts, testing::Contains("Moss Mend"));
    EXPECT_THAT(texts, testing::Contains("Sp : 19")); // at level 3
    Screenshot("/tmp/homun-skills.png");

    ClearRecords();
    ClickButton(*this, WindowId::HomunSkillList, ButtonId{static_cast<int>(kFirstLevelUp) + 1});
    EXPECT_TRUE(WasSent(Packet(0x0112).U16(kBurrow)));

    // With no points left the same kind of press must send nothing, which the emptied records
    // show.
    Session().m_homun.skillPoint = 0;
    ClearRecords();
    Press(kFirstLevelUp);
    EXPECT_THAT(SentIds(), IsEmpty());
}

TEST_F(SkillList, TheUseLevelStaysWithinTheLearnedLevel)
{
    // The chosen level is set above the learned one before the list arrives: 7 against 5 must come
    // down to 5, and a press on up must not pass 5.
    Session().SetHomunSkillUseLevel(kMossMend, 7);
    Send({{kMossMend, 5, true}});
    Open();
    EXPECT_EQ(Session().GetHomunSkillUseLevel(kMossMend), 5);
    Press(kFirstUp);
    EXPECT_EQ(Session().GetHomunSkillUseLevel(kMossMend), 5);
    // From 5, four presses reach 1 and the last two must change nothing. The single step up to 2
    // afterwards shows that they were not counted below 1.
    for (int step = 0; step < 6; ++step)
        Press(kFirstDown);
    EXPECT_EQ(Session().GetHomunSkillUseLevel(kMossMend), 1);
    Press(kFirstUp);
    EXPECT_EQ(Session().GetHomunSkillUseLevel(kMossMend), 2);
}

TEST_F(SkillList, AfterTheListGrowsOnlyTheSkillRaisedLastCountsForASecond)
{
    Send({{kMossMend, 3, true}});
    Open();
    Press(kFirstLevelUp); // Moss Mend
    // Burrow now comes first, so Moss Mend moves to the second row. The block has to follow the
    // skill and not the row: row one sends nothing, row two sends Moss Mend.
    Send({{kBurrow, 1, true}, {kMossMend, 3, true}});
    ClearRecords();
    Press(kFirstLevelUp); // now Burrow stands in the first row
    EXPECT_THAT(SentIds(), IsEmpty());
    Press(ButtonId{static_cast<int>(kFirstLevelUp) + 1});
    EXPECT_TRUE(WasSent(Packet(0x0112).U16(kMossMend)));

    // Just over a second later the block is gone, and the same button that sent nothing now raises
    // Burrow.
    m_clock.Advance(1001);
    Frames();
    ClearRecords();
    Press(kFirstLevelUp);
    EXPECT_TRUE(WasSent(Packet(0x0112).U16(kBurrow)));
}

TEST_F(SkillList, ResizesByRowsAlongTheBottomEdge)
{
    Send({{kMossMend, 3, true}});
    UISkillListWnd& window = Open();
    // Heights are 56 plus 32 for each row. Asked for 185, the window has room for four whole rows
    // and takes 56 + 4 * 32 = 184; asked for 100, it still keeps two rows, 120.
    for (auto [asked, height, rows] : {std::tuple{300, 280, 7}, {100, 120, 2}, {185, 184, 4}}) {
        window.SendMsg(nullptr, WindowMsg::Resize, ResizeEdge::Bottom, 280, asked);
        EXPECT_EQ(window.Height(), height);
        EXPECT_EQ(window.RowCount(), rows);
    }
    // The corner is no edge this window resizes by, so it stays at the 184 of the last round.
    window.SendMsg(nullptr, WindowMsg::Resize, ResizeEdge::BottomRight, 280, 280);
    EXPECT_EQ(window.Height(), 184);
}

// A replay playing back does not stop it: that rule is the item windows'.
TEST_F(SkillList, AnIconPressStartsASkillDragAtTheChosenLevel)
{
    Session().SetHomunSkillUseLevel(kMossMend, 2);
    Send({{kMossMend, 3, true}});
    UISkillListWnd& window = Open();
    for (int state : {kReplayIdle, kReplayLoaded}) {
        // The drag of the round before is cancelled first, so the checks below see only what this
        // press started.
        Mode().SendMsg(GameMsg::CancelDrag);
        ReplayMgr().SetState(state);
        window.OnLBtnDown({50, 30});
        ReplayMgr().SetState(kReplayIdle);
        EXPECT_EQ(window.Selected(), 0);
        const DRAG_INFO& drag = Mode().m_dragInfo;
        EXPECT_EQ(drag.m_dragType, DragSource::SkillList);
        EXPECT_EQ(drag.m_index, kMossMend);
        EXPECT_EQ(drag.m_skillLevel, 2);
    }
}

TEST_F(SkillList, AScrollPlacesTheRowButtonsAgainEvenWhenNoRowMoves)
{
    // Without points the button is parked at x = -200, outside the window.
    Session().m_homun.skillPoint = 0;
    Send({{kMossMend, 3, true}});
    UISkillListWnd& window = Open();
    UIWindow* levelUp = window.FindChild(kFirstLevelUp);
    EXPECT_EQ(levelUp->Position(), (Point{-200, 17}));
    Session().m_homun.skillPoint = 1;
    // The list is already at its top, so the scroll moves 0 rows, yet it must bring the button
    // back now that there is a point.
    EXPECT_EQ(window.SendMsg(nullptr, WindowMsg::ScrollRows, -1).Int(), 0);
    EXPECT_EQ(levelUp->Position(), (Point{78, 21}));
}

// The saved place is taken at the size the window has, and only then the saved size, so a neighbour just below the
// smaller window catches it.
TEST_F(SkillList, TheSavedPlaceIsTakenBeforeTheSavedSize)
{
    Session().m_options.windowSnap = true;
    UISkillListWnd& window = Open();
    // At height 120 the saved place gives a bottom edge of 100 + 120 = 220, five above the
    // neighbour at 225, so the window snaps down to y = 105. At the saved height the edge would be
    // at 348, far from it.
    window.SendMsg(nullptr, WindowMsg::Resize, ResizeEdge::Bottom, 280, 120);
    UIWindow* neighbour = WindowMgr().MakeWindow(WindowId::MerSkillList);
    neighbour->Move({100, 225});
    static WNDINFO saved{.id = LayoutId::HomunSkillList, .rect = {100, 100, 280, 248}};
    window.SendMsg(nullptr, WindowMsg::ApplyLayout, &saved);
    EXPECT_EQ(window.Bounds(), (Rect{100, 105, 280, 248}));
}

TEST_F(SkillList, TheTitleBarIsItsOwn)
{
    Send({{kMossMend, 3, true}});
    UISkillListWnd& window = Open();
    const std::vector<std::string> pictures = PicturesOf(window);
    ASSERT_GE(pictures.size(), 3u);
    EXPECT_THAT(std::vector(pictures.begin(), pictures.begin() + 3),
                ElementsAre("titlebar_left.bmp", "titlebar_right.bmp", "titlebar_mid.bmp"))
        << "the middle piece is drawn last and may cover the start of the right end";

    // A double click on it starts a drag of the window, as a press does.
    const Point grab = window.GetGlobalCoor({100, 8});
    const Point before = window.Position();
    MoveMouse(grab);
    Click(grab);
    // The button stays down after this press, so the move that follows drags the window by exactly
    // the mouse's 30 and 40.
    Post({MouseButtonEvent{.button = MouseButton::Left, .isDown = true, .isDoubleClick = true}});
    MoveMouse(grab + Point{30, 40});
    MouseUp(grab + Point{30, 40});
    EXPECT_EQ(window.Position(), (before + Point{30, 40}));
}

} // namespace
