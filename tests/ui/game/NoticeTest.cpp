// The notice icons, the item-obtained notice and the attack and defence comparison.
#include "session/CSession.h"
#include "support/InGame.h"
#include "support/WindowPlay.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/game/NoticeWnds.h"

namespace {

class Notices : public InGame {
protected:
    Notices()
    {
        m_realWindows = {WindowId::NotifyLevelUp,    WindowId::NotifyJobLevelUp, WindowId::NotifyQuest,
                         WindowId::NotifyItemObtain, WindowId::ItemParamChange,  WindowId::CashShopCall,
                         WindowId::QuestCall};
    }

    // Builds a single identified item whose current place and possible place are the same, as for
    // something already worn.
    static ITEM_INFO Worn(int index, int id, int location)
    {
        ITEM_INFO item;
        item.SetItemId(id);
        item.m_itemIndex = index;
        item.m_count = 1;
        item.m_isIdentified = true;
        item.m_location = item.m_wearLocation = location;
        return item;
    }
};

TEST_F(Notices, EachIconOpensItsWindowAndTheWindowItStandsForTakesItAway)
{
    // The first notice survives the opening of its window, because the equipment window is not the
    // one that takes it away. Making the status window after the loop does that.
    const struct {
        WindowId notice;
        WindowId opens;
        bool stays; // until the status window is made
    } cases[] = {
        {WindowId::NotifyLevelUp, WindowId::Equip, true},
        {WindowId::NotifyJobLevelUp, WindowId::SkillTree, false},
        {WindowId::NotifyQuest, WindowId::Quest, false},
    };
    for (const auto& [notice, opens, stays] : cases) {
        WindowMgr().MakeWindow(notice);
        Frames();
        EXPECT_THAT(PicturesOf(notice),
                    testing::Contains(notice == WindowId::NotifyQuest ? "quest_off.bmp" : "lv_up_off.bmp"));
        // The checks that follow run without another frame, so the click must open the window and
        // remove the icon at once.
        ClickButton(*this, notice, ButtonId::Open);
        EXPECT_TRUE(WindowMgr().IsOpen(opens)) << static_cast<int>(notice);
        EXPECT_EQ(WindowMgr().IsOpen(notice), stays) << static_cast<int>(notice);
    }
    WindowMgr().MakeWindow(WindowId::Status);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::NotifyLevelUp));
}

TEST_F(Notices, TheIconsSitInTheirCornersAndASecondGainMakesNoSecondIcon)
{
    const auto [width, height] = WindowMgr().GetScreenSize();
    // The icons are 43 pixels square, which gives the offsets from the edges: the quest button
    // sits right under the shop button at 16 + 43 = 59. The level and quest notices share the
    // bottom right corner.
    for (auto [icon, at] : {std::pair{WindowId::CashShopCall, Point{width - 187, 16}},
                            {WindowId::QuestCall, {width - 187, 59}},
                            {WindowId::NotifyLevelUp, {width - 43, height - 43}},
                            {WindowId::NotifyQuest, {width - 43, height - 43}},
                            {WindowId::NotifyJobLevelUp, {0, height - 43}}}) {
        const UIWindow* window = WindowMgr().MakeWindow(icon);
        ASSERT_TRUE(window) << static_cast<int>(icon);
        EXPECT_EQ((Point{window->X(), window->Y()}), at) << static_cast<int>(icon);
        EXPECT_EQ(window->Width(), 43);
    }
    UIWindow* first = WindowMgr().GetWindow(WindowId::NotifyLevelUp);
    // The icon is hidden first to show that making it again returns the same window and also
    // brings it back into view.
    first->SetShow(false);
    EXPECT_EQ(WindowMgr().MakeWindow(WindowId::NotifyLevelUp), first);
    EXPECT_TRUE(first->GetShow());
}

TEST_F(Notices, TheCallButtonsStayQuietWhileTheirWindowIsOpen)
{
    // Either shop is enough to keep the button quiet, so each is tried alone: the first is
    // deleted, with a frame to finish, before the second is made.
    for (const WindowId shop : {WindowId::ItemShop, WindowId::CashShop}) {
        WindowMgr().MakeWindow(shop);
        ClickButton(*this, WindowMgr().MakeWindow(WindowId::CashShopCall), ButtonId::Open);
        EXPECT_THAT(SentIds(), testing::Not(testing::Contains(0x0844))) << static_cast<int>(shop);
        WindowMgr().DeleteWindow(shop);
        Frames();
    }
    // The quest window is made first and so lies under the equipment window. The top-level list
    // runs from bottom to top, and the quest window must still come earlier in it after the click.
    const UIWindow* quest = WindowMgr().MakeWindow(WindowId::Quest);
    const UIWindow* above = WindowMgr().MakeWindow(WindowId::Equip);
    ClickButton(*this, WindowMgr().MakeWindow(WindowId::QuestCall), ButtonId::Open);
    const std::vector<UIWindow*> windows = WindowMgr().TopLevelWindows();
    EXPECT_LT(std::ranges::find(windows, quest), std::ranges::find(windows, above)) << "not raised";
}

TEST_F(Notices, AnObtainedNoticeFitsItsTextAndGoesAfterFiveSeconds)
{
    const auto notice = [] { return WindowMgr().GetWindow<UINotifyItemObtainWnd>(WindowId::NotifyItemObtain); };
    WindowMgr().MakeAndSend(WindowId::NotifyItemObtain, WindowMsg::SetObtainedText, true, 1'000'000);
    Frames();
    ASSERT_TRUE(notice());
    EXPECT_EQ(notice()->Text(), "You got 1,000,000 zeny.");
    // The width is a multiple of 28 that leaves at least 54 pixels beside the text. A text 130
    // pixels wide needs 184, and the first multiple to hold that is 196.
    EXPECT_EQ(notice()->Width() % 28, 0);
    EXPECT_GE(notice()->Width(), GetTextWidth(notice()->Text()) + 54);
    EXPECT_THAT(TextsOf(*notice()), testing::Contains("You got 1,000,000 zeny.")) << "money shows its own text";

    // The second news comes at four seconds and starts the time again. At eight seconds the notice
    // is only four seconds past it and stays; one more second makes five and it goes.
    m_clock.Advance(4000);
    SendToWindow(WindowId::NotifyItemObtain, WindowMsg::SetObtainedText, false, 2, "501");
    m_clock.Advance(4000);
    Frames();
    ASSERT_TRUE(notice()) << "five seconds from the last news";
    m_clock.Advance(1000);
    Frames(2);
    EXPECT_FALSE(notice());
}

TEST_F(Notices, TheComparisonCountsATwoHandedWeaponOnceAndKeepsTheValuesOfTheLastItemThatHadThem)
{
    constexpr int kBow = 1701, kBlade = 1102, kArmour = 2302, kCard = 4001;
    // The bow's location 34 is 32 + 2, two places at once. Adding up place by place would meet it
    // twice and give an attack of 40 instead of 20.
    Session().SetEquipItem(Worn(5, kBow, 34));
    Session().SetEquipItem(Worn(6, kArmour, 16));
    WindowMgr().MakeAndSend(WindowId::ItemParamChange, WindowMsg::CompareItem, std::to_string(kBlade), true);
    auto& display = *WindowMgr().GetWindow<UIItemParamChangeDisplayWnd>(WindowId::ItemParamChange);
    EXPECT_EQ(display.m_atk, 20);
    EXPECT_EQ(display.m_def, 8);
    // The blade takes the bow's place, so the result is 20 - 20 + 85. The armour keeps its own
    // place, and its defence of 8 is left alone.
    EXPECT_EQ(display.m_resultAtk, 85);
    EXPECT_EQ(display.m_resultDef, 8);

    // The card brings no values, so the blade's 85 stays selected. It also displaces nothing worn,
    // so nothing is subtracted and the result is 105.
    SendToWindow(WindowId::ItemParamChange, WindowMsg::CompareItem, std::to_string(kCard), true);
    EXPECT_EQ(display.m_itemName, std::to_string(kCard));
    EXPECT_EQ(display.m_selectedAtk, 85) << "a card has no attack and defence of its own";
    EXPECT_EQ(display.m_resultAtk, 20 + 85) << "and takes no worn place";
    // A refresh that added to the old sum would show 40.
    SendToWindow(WindowId::ItemParamChange, WindowMsg::Refresh);
    EXPECT_EQ(display.m_atk, 20) << "the sums start afresh";
}

} // namespace
