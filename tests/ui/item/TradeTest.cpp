// The trade window: offering, locking and exchanging, as the server sees it.
#include "support/WindowPlay.h"
#include "ui/controls/UIButton.h"
#include "ui/framework/SendToWindow.h"
#include "ui/game/UIExchangeWnd.h"
#include "ui/game/UIItemCollectionWnd.h"
#include "ui/item/WithItems.h"

namespace {

using testing::IsEmpty;

// Plays the trade window with the test standing in for the server: Receive hands over the server's
// packets, and the client's answers are read from the record of what was sent. Begin opens the
// window by packet, and each test goes on from there, through offers, locks and the exchange, or
// through a save and a restore. The offers live in the session, so a test may write one there and
// let the window pick it up.
class Trade : public WithItems {
protected:
    Trade() { m_realWindows.push_back(WindowId::Exchange); }

    // The partner's name is put in the mode first, since the packet brings only an id and the
    // level. The window has to be open once Frames has run, as the pointer is dereferenced
    // unchecked.
    UIExchangeWnd& Begin(uint32_t partnerId = 150'001)
    {
        Mode().m_trade.partnerName = "Brisa";
        Receive(Packet(0x01f5).U8(3).U32(partnerId).U16(42));
        Frames();
        return *WindowMgr().GetWindow<UIExchangeWnd>(WindowId::Exchange);
    }

    // A button out of use may still be a child of the window, placed at or below its bottom edge,
    // so its Y is held against the height. Without a window the answer is false.
    static bool IsInSight(ButtonId id)
    {
        const UIWindow* window = WindowMgr().GetWindow(WindowId::Exchange);
        const UIWindow* button = window ? window->FindChild(id) : nullptr;
        return button && button->Y() < window->Height();
    }
};

TEST_F(Trade, DroppedItemsAndMoneyAreOfferedAndBothLocksOpenTheExchange)
{
    Session().m_status.money = 500;
    Session().AddInventoryItem(Item(2, kTonic, 5));
    Session().AddInventoryItem(Item(3, kApple));
    UIItemBaseWnd& inventory = Open(WindowId::Inventory, {600, 100});
    UIExchangeWnd& trade = Begin();
    EXPECT_THAT(TextsOf(trade), testing::Contains(testing::StartsWith("Brisa  Lv42 (")));

    // Cell 1 has the single apple, which goes over with no count asked; the five tonics in cell 0
    // bring up the count box.
    Drag(CellOf(inventory, 1), trade.GetGlobalCoor({100, 60}));
    EXPECT_TRUE(WasSent(Packet(0x00e8).U16(3).U32(1)));
    Receive(Packet(0x00ea).U16(3).U8(0));
    Drag(CellOf(inventory, 0), trade.GetGlobalCoor({100, 60}));
    AnswerCount("2");
    EXPECT_TRUE(WasSent(Packet(0x00e8).U16(2).U32(2)));
    Receive(Packet(0x00ea).U16(2).U8(0));
    Frames();
    EXPECT_THAT(TextsOf(trade), testing::IsSupersetOf({testing::HasSubstr("Tonic"), testing::HasSubstr("Apple")}));

    ClearRecords();
    Click(trade.GetGlobalCoor({190, 337}));
    Type("9999");
    ClickButton(*this, WindowId::Exchange, ButtonId::Ok);
    // 9999 was typed against 500 held, so 500 goes out. Index 0 in the packet means money rather
    // than an item.
    EXPECT_TRUE(WasSent(Packet(0x00e8).U16(0).U32(500))) << "no more than the player holds";
    EXPECT_FALSE(Sent(0x00eb).empty());
    ClickButton(*this, WindowId::Exchange, ButtonId::Ok);
    EXPECT_EQ(Sent(0x00eb).size(), 1u) << "each button acts once";

    // The lock with 0 is the player's own and takes the money field away; the one with 1, the
    // partner's, then brings up the exchange button.
    Receive(Packet(0x00ec).U8(0));
    EXPECT_FALSE(trade.HasMoneyField());
    EXPECT_FALSE(IsInSight(ButtonId::Ok));
    EXPECT_FALSE(IsInSight(ButtonId::Exchange));
    Receive(Packet(0x00ec).U8(1));
    Frames();
    ASSERT_TRUE(IsInSight(ButtonId::Exchange));
    ClickButton(*this, WindowId::Exchange, ButtonId::Exchange);
    EXPECT_EQ(Sent(0x00ef).size(), 1u);
    EXPECT_FALSE(IsInSight(ButtonId::Exchange));
}

TEST_F(Trade, AFullyLockedSideRefusesDropsAndOkWithZeroStillOffersTheMoney)
{
    Session().m_status.money = 100;
    Session().AddInventoryItem(Item(3, kApple));
    UIItemBaseWnd& inventory = Open(WindowId::Inventory, {600, 100});
    UIExchangeWnd& trade = Begin();
    Session().m_trade.mine.money = 30;
    ClickButton(*this, WindowId::Exchange, ButtonId::Ok);
    EXPECT_TRUE(WasSent(Packet(0x00e8).U16(0).U32(30)));
    Receive(Packet(0x00ec).U8(0));
    ClearRecords();
    Drag(CellOf(inventory, 0), trade.GetGlobalCoor({100, 60}));
    EXPECT_THAT(Sent(0x00e8), IsEmpty());
    EXPECT_EQ(Mode().m_dragInfo.m_dragType, DragSource::None);
}

TEST_F(Trade, TheRowUnderThePointerIsTheItemDrawnThere)
{
    UIExchangeWnd& trade = Begin(0);
    ITEM_INFO egg = Item(4, 9001);
    egg.m_stateFlag = true; // its pet is out
    Session().AddOtherExchangeItem(egg);
    for (int i = 0; i < 12; ++i)
        Session().AddOtherExchangeItem(Item(10 + i, i % 2 ? kApple : kTonic));
    Frames();
    EXPECT_THAT(TextsOf(trade), testing::Contains("Brisa")) << "a partner without an id goes by name";
    // Tonics and apples alternate, so two points 30 pixels apart must name different goods, and a
    // lookup one row off would give the wrong name.
    MoveMouse(trade.GetGlobalCoor({400, 40}));
    Frames(2);
    EXPECT_EQ(TooltipText(), Item(0, kTonic).GetDisplayName());
    MoveMouse(trade.GetGlobalCoor({400, 70}));
    Frames(2);
    EXPECT_EQ(TooltipText(), Item(0, kApple).GetDisplayName());
    RightClick(trade.GetGlobalCoor({400, 70}));
    ASSERT_TRUE(WindowMgr().IsOpen(WindowId::ItemDescription));
    EXPECT_EQ(WindowMgr().GetWindow<UIItemCollectionWnd>(WindowId::ItemDescription)->Item().GetItemId(), kApple);
}

TEST_F(Trade, SavedStateComesBackOnlyFromItsOwnGroup)
{
    UIExchangeWnd& trade = Begin();
    Receive(Packet(0x00ec).U8(0));
    Receive(Packet(0x00ec).U8(1));
    const Bytes state = trade.GetSaveData();
    WindowMgr().DeleteWindow(WindowId::Exchange);

    // One flipped bit in the first byte makes this another group's state, which the fresh window
    // must ignore, keeping its money field.
    Bytes foreign = state;
    foreign[0] ^= 1;
    UIExchangeWnd& fresh = *WindowMgr().MakeWindow<UIExchangeWnd>(WindowId::Exchange);
    fresh.SendMsg(nullptr, WindowMsg::RestoreState, &foreign);
    EXPECT_TRUE(fresh.HasMoneyField());
    fresh.SendMsg(nullptr, WindowMsg::RestoreState, &state);
    EXPECT_FALSE(fresh.HasMoneyField());
    EXPECT_TRUE(IsInSight(ButtonId::Exchange));
    EXPECT_EQ(fresh.GetSaveData(), state);
}

} // namespace
