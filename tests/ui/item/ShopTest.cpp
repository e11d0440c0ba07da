// Buying from an NPC, selling to one, and the exchange.
#include "actor/CItem.h"
#include "script/Messages.h"
#include "support/Online.h"
#include "support/WindowPlay.h"
#include "ui/framework/ReplayLink.h"
#include "ui/framework/UIPicture.h"
#include "ui/item/ItemMoves.h"
#include "ui/item/WithItems.h"
#include "world/CWorld.h"
#include "world/Scene.h"

namespace {

class Shop : public WithItems {
protected:
    // As the server opens the shop, with a tonic and a sword at one price.
    void OpenToBuy(int price, std::optional<std::pair<int, int>> cashAndPoints = {})
    {
        // With a pair given, the cash shop's packet is sent, which puts the cash and the points
        // before the goods. The rows have the same form in both packets.
        Packet list =
            cashAndPoints ? Packet(0x0287).U32(cashAndPoints->first).U32(cashAndPoints->second) : Packet(0x00c6);
        // Both price fields of a row get the same value, so no test depends on which of them is
        // charged.
        list.U32(price).U32(price).U8(0).U16(kTonic).U32(price).U32(price).U8(5).U16(kSword);
        Receive(list);
        Frames();
        m_goods = WindowMgr().GetWindow<UIItemBaseWnd>(WindowId::ItemShop);
        m_picks = WindowMgr().GetWindow<UIItemBaseWnd>(WindowId::ItemPurchase);
        ASSERT_TRUE(m_goods && m_picks);
    }

    // The tonic, row 0, raises the count prompt and needs AnswerCount afterwards, while the sword,
    // row 1, moves at once. The goods stay in their rows however many are picked.
    void Pick(int row) { Drag(CellOf(*m_goods, 0, row), CellOf(*m_picks, 3)); }

    void PickTonics(std::string_view count)
    {
        Pick(0);
        AnswerCount(count);
    }

    static int Tonics() { return Session().GetPurchaseAmountById("501"); }

    // The window manager owns the windows. They are looked up again for each trade, and the
    // pointers are stale once the trade has closed them.
    UIItemBaseWnd* m_goods = nullptr;
    UIItemBaseWnd* m_picks = nullptr;
};

TEST_F(Shop, PurchaseStaysWithinTheMoneyAndGearComesSingly)
{
    Session().m_status.money = 1000;
    OpenToBuy(100);
    // The second sword is refused, as gear is taken one at a time. With 8 tonics the total is 900;
    // 2 more would make 1100 and are refused as a whole, not cut down to 1. An answer of 0 changes
    // nothing, and 1 more reaches exactly the 1000 there is.
    Pick(1);
    Pick(1);
    PickTonics("8");
    PickTonics("2");
    PickTonics("0");
    PickTonics("1");
    EXPECT_EQ(Tonics(), 9);
    EXPECT_EQ(Session().GetPurchaseTotal(), 1000);
    EXPECT_EQ(ChatTexts(), (std::vector{GetMsgString(119), GetMsgString(55)}));

    // Row 1 of the picks holds the 9 tonics. Giving back 99 returns those 9 and leaves the sword
    // as the one pick.
    Drag(CellOf(*m_picks, 0, 1), CellOf(*m_goods, 3));
    AnswerCount("99");
    EXPECT_EQ(Session().GetPurchaseItemCount(), 1);
    ClickButton(*this, m_picks, ButtonId::Cancel);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::ItemShop));
    // Cancel has to empty both lists in the session, not just close the windows.
    EXPECT_EQ(Session().GetShopItemCount() + Session().GetPurchaseItemCount(), 0);
}

TEST_F(Shop, BuyingSendsTheOrderAndEndsTheTrade)
{
    Session().m_status.money = 1000;
    OpenToBuy(100);
    PickTonics("3");
    Pick(1);
    EXPECT_THAT(TextsOf(*m_picks), testing::Contains("Total : 400 Zeny"));
    ClickButton(*this, m_picks, ButtonId::Ok);
    // Each line is the amount followed by the item id, in the order in which the goods were
    // picked.
    EXPECT_TRUE(WasSent(Packet(0x00c8).U16(3).U16(kTonic).U16(1).U16(kSword)));
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::ItemShop) || WindowMgr().IsOpen(WindowId::ItemPurchase));
    EXPECT_EQ(Session().GetPurchaseItemCount(), 0);
}

TEST_F(Shop, AmountOfOneItemIsCapped)
{
    Session().m_status.money = 100'000;
    OpenToBuy(1);
    // The money would pay for 40000 at this price, so the cap is what limits the amount. The
    // second order is cut to the 10000 still allowed, unlike one beyond the money, which is
    // refused whole.
    PickTonics("20000");
    PickTonics("20000");
    EXPECT_EQ(Tonics(), 30000);
    EXPECT_EQ(ChatTexts(), std::vector{FormatMsg(1704, 30000)});
}

TEST_F(Shop, OrderBeyondThirtyTwoBitsIsNotAffordable)
{
    Session().m_status.money = 100;
    OpenToBuy(1 << 20);
    // 4096 * 2^20 is 2^32, which wraps to 0 in 32 bits and would then be covered by the 100 at
    // hand. The amount is far below the cap on one item, so the price alone can refuse it.
    PickTonics("4096");
    EXPECT_EQ(Tonics(), 0);
}

TEST_F(Shop, ListsGrowInWholeRowsFromTheirOwnGrip)
{
    OpenToBuy(1);
    struct Case {
        UIWindow* window;
        ResizeEdge edge;
        Size asked, given;
    };
    // Widths go in steps of 32 from 248 and heights in steps of 32 from 120. So 300 by 200 becomes
    // 280 by 184, and 200 by 100 becomes the least size. The goods stop at 312 by 312, and the
    // last case leaves them as they are, because the bottom edge is not their grip.
    for (const auto& [window, edge, asked, given] : {Case{m_picks, ResizeEdge::Bottom, {300, 200}, {280, 184}},
                                                     Case{m_picks, ResizeEdge::Bottom, {200, 100}, {248, 120}},
                                                     Case{m_goods, ResizeEdge::BottomRight, {400, 400}, {312, 312}},
                                                     Case{m_goods, ResizeEdge::Bottom, {280, 120}, {312, 312}}}) {
        window->SendMsg(nullptr, WindowMsg::Resize, edge, asked.width, asked.height);
        EXPECT_EQ(window->Extent(), given);
    }
    // Two rows fit at the least height of 120, and (312 - 120) / 32 = 6 more make eight.
    EXPECT_EQ(m_goods->RowCount(), 8);
}

TEST_F(Shop, TheSelectedRowsBarKeepsItsLengthInANarrowList)
{
    OpenToBuy(1);
    m_goods->SendMsg(nullptr, WindowMsg::Resize, ResizeEdge::BottomRight, 200, 200);
    ASSERT_EQ(m_goods->Width(), 248);
    // The first row starts at y 17 and is 32 high, so this clicks its middle.
    Click(m_goods->GetGlobalCoor({120, 17 + 16}));
    Frames();
    // x 231 is 17 from the right edge of the narrowed window. The pixel there must still have the
    // colour of the selection, so the bar may not shrink along with the list.
    EXPECT_EQ(PixelAt(m_goods->GetGlobalCoor({231, 30})), ToArgb(GetColorChip(6, 2)));
}

TEST_F(Shop, ATitleWiderThanItsLabelIsNotCutWithDots)
{
    constexpr std::string_view kLongTitle = "Things that you are about to sell";
    std::string messages;
    // The file holds no ids, just texts in order, each ended by #. The other messages are
    // therefore written back unchanged, as leaving one out would shift those after it.
    for (int id = 0; id < kMessageCount; ++id)
        messages += (id == 168 ? std::string(kLongTitle) : GetMsgString(id)) + "#";
    m_folder.Write("data/msgStringTable.txt", messages);
    LoadMsgStringTable();
    WindowMgr().MakeWindow(WindowId::ItemSell);
    Frames();
    EXPECT_THAT(TextsOf(WindowId::ItemSell), testing::Contains(kLongTitle));
}

// A page less one row: the cash shop's list at its least height shows one row, so the wheel moves nothing there.
TEST_F(Shop, TheWheelMovesNothingInAListOfOneRow)
{
    OpenToBuy(1, std::pair{0, 0});
    m_goods->SendMsg(nullptr, WindowMsg::Resize, ResizeEdge::BottomRight, 280, 120);
    ASSERT_EQ(m_goods->RowCount(), 1);
    Wheel(CellOf(*m_goods, 0), -1);
    // The tonic is the first of the two goods, so finding it in the top row shows that the list
    // did not scroll.
    EXPECT_EQ(m_goods->GetItemAt({56, 33}).GetItemId(), kTonic);
}

TEST_F(Shop, PointsNeverExceedTheTotal)
{
    OpenToBuy(200, std::pair{0, 300});
    Pick(1);
    // The field for the points is taken as the first child of the window, so this test depends on
    // the order in which the children are made.
    UIWindow& points = *m_picks->Children().front();
    points.AsEditable()->SetText("99999");
    m_boxAnswer = ButtonId::No;
    ClickButton(*this, m_picks, ButtonId::Ok);
    // The sword costs 200 and 300 points are at hand. The 99999 typed is cut to the total, not to
    // the points owned, so the question names 0 and 200.
    EXPECT_EQ(m_boxTexts, std::vector{FormatMsg(1312, 0, 200)});
    // After No the pick is still there and nothing was sent, so the same order can be confirmed
    // next.
    EXPECT_EQ(Session().GetPurchaseItemCount(), 1);
    EXPECT_TRUE(Sent(0x0288).empty());

    m_boxAnswer = ButtonId::Yes;
    ClickButton(*this, m_picks, ButtonId::Ok);
    EXPECT_TRUE(WasSent(Packet(0x0288).U32(200).U16(1).U16(1).U16(kSword)));
    EXPECT_EQ(points.AsEditable()->GetText(), "0");
    // The cash shop stays open after an order, with the picks and the points field cleared for the
    // next one. The shop for plain money closes instead.
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::ItemShop) && WindowMgr().IsOpen(WindowId::ItemPurchase));
    EXPECT_TRUE(m_picks->Items().empty());
}

TEST_F(Shop, StacksToSellAskForACountUntilTheyMoveWholeByDoubleClick)
{
    Session().AddInventoryItem(Item(2, kMoss, 5));
    // The stack is put both in the bag and on the list of goods, which stands in for the server's
    // offer. SetShopMode then switches the list to selling.
    Session().m_items.shop.Append(Item(2, kMoss, 5));
    m_goods = &Open(WindowId::ItemShop, {20, 300});
    m_picks = &Open(WindowId::ItemSell, {600, 500});
    m_goods->SendMsg(nullptr, WindowMsg::SetShopMode, true);
    Pick(0);
    AnswerCount("2");
    // Three are left in the goods. The double click asks for a count that nobody answers, so the 2
    // already picked stay as they are.
    DoubleClick(CellOf(*m_goods, 0));
    EXPECT_EQ(Session().GetSellItemCountByIndex(2), 2);

    // With the box ticked, a double click moves the remaining 3 without asking and they join the
    // 2. The same holds for the way back, where the whole 5 return.
    ClickButton(*this, m_goods, ButtonId::CheckBox);
    DoubleClick(CellOf(*m_goods, 0));
    EXPECT_EQ(m_picks->GetItemByPos(0).m_count, 5);
    EXPECT_TRUE(m_goods->Items().empty());
    DoubleClick(CellOf(*m_picks, 0));
    EXPECT_EQ(m_goods->GetItemByPos(0).m_count, 5);
}

// The box tells its window its state as it is made, as a click would, so a recording holds it from the start.
TEST_F(Shop, TheQuickMoveBoxKeepsItsSizeAndReportsItsStateWhenTheListOpens)
{
    struct Recorder : ReplayLink {
        bool IsRecording() const override { return true; }
        void Record(std::span<const uint8_t> packet, bool) override
        {
            // The span does not own its bytes, so they are copied for the comparison after the
            // window is made.
            records.emplace_back(packet.begin(), packet.end());
        }
        std::vector<Bytes> records;
    } recorder;
    ReplayLink& previous = WindowMgr().Replay();
    WindowMgr().SetReplayLink(&recorder);
    // Set before the window opens, because the box takes its state from here while it is being
    // made.
    WindowMgr().m_layout.dragAll = 1;
    UIWindow& goods = Open(WindowId::ItemShop, {20, 300});
    // The recorder lives on this test's stack, so the manager must get its former link back before
    // the test ends.
    WindowMgr().SetReplayLink(&previous);
    const UIWindow* box = goods.FindChild(ButtonId::CheckBox);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Bounds(), (Rect{12, goods.Height() - 20, 200, 12}));
    const Bytes click = ByteWriter().U16(0x08AE).U16(900).U16(26).U32(22).U32(176).U32(1).U32(0).U32(0).Take();
    // The test never clicks the box, so this record can only come from the opening of the window.
    EXPECT_THAT(recorder.records, testing::Contains(click));
}

TEST_F(Shop, SellingSendsOnlyWhatTheInventoryStillHolds)
{
    Session().AddInventoryItem(Item(2, kMoss, 5));
    // No server answers the first sale, so the bag still holds 5 for the second round. There the
    // stack disappears after it was picked.
    for (bool isStillHeld : {true, false}) {
        Receive(Packet(0x00c7).U16(2).U32(10).U32(10));
        Frames();
        m_goods = WindowMgr().GetWindow<UIItemBaseWnd>(WindowId::ItemShop);
        m_picks = WindowMgr().GetWindow<UIItemBaseWnd>(WindowId::ItemSell);
        ASSERT_TRUE(m_goods && m_picks);
        Pick(0);
        AnswerCount("4");
        EXPECT_THAT(TextsOf(*m_picks), testing::Contains("Total : 40 Zeny"));
        if (!isStillHeld)
            Session().RemoveInventoryItem(2, 5);
        ClickButton(*this, m_picks, ButtonId::Ok);
        // Still one packet after the second round: with the stack gone nothing is left to sell, so
        // no order goes out. The windows close in both rounds.
        EXPECT_EQ(Sent(0x00c9).size(), 1u);
        EXPECT_FALSE(WindowMgr().IsOpen(WindowId::ItemShop) || WindowMgr().IsOpen(WindowId::ItemSell));
    }
    EXPECT_TRUE(WasSent(Packet(0x00c9).U16(2).U16(4)));
}

TEST_F(Shop, AnExchangeIsConfirmedAndARefusalNamesItsKind)
{
    Session().AddInventoryItem(Item(2, kTonic, 3));
    Receive(Packet(0x07e3).U32(3));
    Frames();
    m_goods = WindowMgr().GetWindow<UIItemBaseWnd>(WindowId::ItemExchangeSource);
    m_picks = WindowMgr().GetWindow<UIItemBaseWnd>(WindowId::ItemExchangeList);
    ASSERT_TRUE(m_goods && m_picks);
    // With nothing picked, OK neither asks nor closes the windows.
    ClickButton(*this, m_picks, ButtonId::Ok); // nothing picked yet
    EXPECT_TRUE(m_boxTexts.empty());
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::ItemExchangeList));

    Pick(0);
    AnswerCount("2");
    m_boxAnswer = ButtonId::Cancel;
    ClickButton(*this, m_picks, ButtonId::Ok);
    EXPECT_EQ(m_boxTexts, std::vector{GetMsgString(1584)});
    // The refusal repeats the 3 from the packet that opened the exchange and is followed by 0,
    // although 2 tonics had been picked.
    EXPECT_TRUE(WasSent(Packet(0x0281).U32(3).U32(0)));
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::ItemExchangeSource) || WindowMgr().IsOpen(WindowId::ItemExchangeList));
}

TEST_F(Shop, ExchangeKindSurvivesAReplayState)
{
    UIWindow& list = Open(WindowId::ItemExchangeList, {600, 500});
    list.SendMsg(nullptr, WindowMsg::RefreshItems, 7);
    // The bytes are kept apart from the window, because it is deleted before a new one is given
    // the state. Equal bytes at the end mean that the 7 came through.
    Bytes state = list.GetSaveData();
    WindowMgr().DeleteWindow(WindowId::ItemExchangeList);
    WindowMgr().MakeAndSend(WindowId::ItemExchangeList, WindowMsg::RestoreState, &state);
    EXPECT_EQ(WindowMgr().GetWindow(WindowId::ItemExchangeList)->GetSaveData(), state);
    // The test never opens this window itself; restoring the list has to bring it up.
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::ItemExchangeSource));
}

// The shop list keeps no state of its own: the list of picks reopens it, in the mode of the trade.
TEST_F(Shop, AReplayStateReopensTheShopListInItsMode)
{
    Session().m_items.shop.Append(Item(2, kMoss, 5));
    for (auto [picks, title] : {std::pair{WindowId::ItemPurchase, 185}, {WindowId::ItemSell, 186}}) {
        Bytes state = Open(picks, {600, 500}).GetSaveData();
        WindowMgr().DeleteWindow(picks);
        // The shop list is deleted as well, so that finding it open below proves that the restored
        // picks reopened it.
        WindowMgr().DeleteWindow(WindowId::ItemShop);
        Frames();
        WindowMgr().MakeAndSend(picks, WindowMsg::RestoreState, &state);
        ASSERT_TRUE(WindowMgr().IsOpen(WindowId::ItemShop));
        EXPECT_THAT(TextsOf(WindowId::ItemShop), testing::Contains(GetMsgString(title)));
        // The goods come from the session, which still holds the moss, and not from the saved
        // bytes.
        EXPECT_EQ(WindowMgr().GetWindow<UIItemBaseWnd>(WindowId::ItemShop)->Items().size(), 1u);
    }
}

using ShopOnline = Online;

// The slot that the client files a worn piece under, whichever it is; none when it is not worn.
std::optional<int> SlotOfWorn(int index)
{
    // Slot 0 is a valid result, which is why a missing one is reported as nullopt and not as a
    // number.
    for (int slot = 0; slot < kEquipSlotCount; ++slot) {
        if (Session().GetEquipItem(slot).m_itemIndex == index)
            return slot;
    }
    return std::nullopt;
}

TEST_F(ShopOnline, TheGuideSellsHerWaresTakesTonicsBackAndHerSwordIsWorn)
{
    // These are constexpr, so the lambdas without a capture below can use them.
    constexpr int kTonicIndex = 2, kSwordIndex = 62, kSwordPrice = 400, kTonicPrice = 50, kResale = 25; // the server's
    EnterWorld();
    const int money = Session().m_status.money;
    auto [goods, picks] = OpenGuideShop();
    // Rows are 32 high, so 64 further down is the third row. The sword moves at once, while the
    // tonics from the first row raise the count prompt.
    Drag(goods.GetGlobalCoor({56, 33 + 64}), picks.GetGlobalCoor({56, 33})); // the sword
    Drag(goods.GetGlobalCoor({56, 33}), picks.GetGlobalCoor({56, 33}));
    Play(50);
    Type("4");
    ClickButton(*this, WindowId::ItemCount, ButtonId::Ok);
    EXPECT_THAT(TextsOf(picks), testing::Contains("Total : 600 Zeny"));
    ClickButton(*this, picks, ButtonId::Ok);
    // The bag and the money change when the server answers, so both are waited for. The cost is
    // 400 + 4 * 50 = 600.
    Until([] { return Session().GetInventoryItem(kTonicIndex).m_count == 4; });
    Until([&] { return Session().m_status.money == money - kSwordPrice - 4 * kTonicPrice; });
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::ItemShop) || WindowMgr().IsOpen(WindowId::ItemPurchase));

    AskGuide(8);
    UntilOpen(WindowId::ChooseSellBuy);
    ClickButton(*this, WindowId::ChooseSellBuy, ButtonId::Sell);
    UntilOpen(WindowId::ItemSell);
    auto& offered = *WindowMgr().GetWindow<UIItemBaseWnd>(WindowId::ItemShop);
    auto& sold = *WindowMgr().GetWindow<UIItemBaseWnd>(WindowId::ItemSell);
    // The bag holds the sword and the tonics, yet a single line is offered for sale.
    Until([&] { return offered.Items().size() == 1; });
    Play(50);
    Drag(offered.GetGlobalCoor({56, 33}), sold.GetGlobalCoor({56, 33}));
    Play(50);
    Type("3");
    ClickButton(*this, WindowId::ItemCount, ButtonId::Ok);
    ClickButton(*this, sold, ButtonId::Ok);
    // Selling 3 of the 4 leaves 1 and brings in 3 * 25 = 75, so the money ends 525 below the
    // start.
    Until([] { return Session().GetInventoryItem(kTonicIndex).m_count == 1; });
    Until([&] { return Session().m_status.money == money - kSwordPrice - 4 * kTonicPrice + 3 * kResale; });

    const ITEM_INFO sword = Session().GetInventoryItem(kSwordIndex);
    ASSERT_NE(sword.m_location, 0) << "the sword says where it is worn";
    // Putting on takes the bag index and the place from the item's own record; taking off takes
    // the slot. That slot has to be looked up once the server has confirmed the wearing.
    SendToGame(GameMsg::WearEquip, kSwordIndex, sword.m_location);
    Until([] { return SlotOfWorn(kSwordIndex).has_value(); });
    SendToGame(GameMsg::TakeOffEquip, *SlotOfWorn(kSwordIndex), false);
    Until([] { return !SlotOfWorn(kSwordIndex); });
}

TEST_F(ShopOnline, AWornSwordIsStillWornOnTheNextMap)
{
    constexpr int kSwordIndex = 62, kSword = 1101, kWeapon = 4; // the server's
    EnterWorld();
    sample::PutInBag(ServerSide(), kSwordIndex, {.itemId = kSword, .type = kWeapon, .count = 1});
    Until([] { return Session().IsInInventory(kSwordIndex); });
    SendToGame(GameMsg::WearEquip, kSwordIndex, Session().GetInventoryItem(kSwordIndex).m_location);
    Until([] { return SlotOfWorn(kSwordIndex).has_value(); });
    AskGuide(1); // to the field
    // The new map is waited for first. Otherwise the next condition could be met by the slot as it
    // was on the old map.
    Until([] { return Session().m_map.name == "tarn_field"; });
    Until([] { return SlotOfWorn(kSwordIndex).has_value(); });
}

TEST_F(ShopOnline, ReturnInTheCountBoxConfirmsItAndTheGuideKeepsTalking)
{
    EnterWorld();
    auto [goods, picks] = OpenGuideShop();
    ASSERT_TRUE(WindowMgr().IsOpen(WindowId::SayDialog));
    Drag(goods.GetGlobalCoor({56, 33}), picks.GetGlobalCoor({56, 33}));
    Play(50);
    Type("4");
    Press(Key::Return);
    // The prompt is hidden and not deleted, so it is still found here. Return must reach the
    // prompt alone: the guide's dialog, open underneath, would otherwise react to the key as well.
    EXPECT_FALSE(WindowMgr().GetWindow(WindowId::ItemCount)->GetShow());
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::SayDialog));
    EXPECT_THAT(TextsOf(picks), testing::Contains("Total : 200 Zeny"));
}

// The count box has no cancel: Esc leaves it asking, with the goods still in hand.
TEST_F(ShopOnline, EscapeDoesNotAnswerTheCountBox)
{
    EnterWorld();
    auto [goods, picks] = OpenGuideShop();
    Drag(goods.GetGlobalCoor({56, 33}), picks.GetGlobalCoor({56, 33}));
    Play(50);
    Type("4");
    Press(Key::Escape);
    EXPECT_TRUE(WindowMgr().GetWindow(WindowId::ItemCount)->GetShow());
    // The drag is kept until the prompt is answered, since it is what tells which goods the count
    // is for.
    EXPECT_EQ(CurrentDrag().m_dragType, DragSource::Shop);
}

} // namespace

TEST_F(ShopOnline, ApplesPickedUpAgainJoinTheApplesInTheBag)
{
    constexpr int kAppleIndex = 61, kApple = 512; // where the server keeps the guide's apples
    EnterWorld();
    sample::PutInBag(ServerSide(), kAppleIndex, {.itemId = kApple, .count = 3});
    Until([] { return Session().GetInventoryItem(kAppleIndex).m_count == 3; });
    SendToGame(GameMsg::DropItem, kAppleIndex, 2);
    // The drop is complete once the world shows the item, and only then is there an id to pick it
    // up by.
    Until([] { return !CurrentWorld()->Items().empty(); });
    SendToGame(GameMsg::PickUpItem, CurrentWorld()->Items().front()->GetAid());
    Until([] { return CurrentWorld()->Items().empty(); });
    Play(100);
    int stacks = 0;
    for (int position = 0; position < Session().GetInventoryCount(); ++position)
        stacks += Session().GetInventoryItemByPos(position).m_itemName == std::to_string(kApple);
    EXPECT_EQ(stacks, 1);
    // The 1 apple that stayed in the bag and the 2 picked up make 3 under the old index.
    EXPECT_EQ(Session().GetInventoryItem(kAppleIndex).m_count, 3);
}
