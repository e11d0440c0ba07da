// Visiting players' shops, the own shop while it is open, and the log of its trades.
#include "base/Chunks.h"
#include "base/Numeric.h"
#include "replay/CReplayMgr.h"
#include "script/Messages.h"
#include "support/WindowPlay.h"
#include "ui/controls/UIStatic.h"
#include "ui/framework/UIPicture.h"
#include "ui/item/UIMerchantItemLogWnd.h"
#include "ui/item/VendingTest.h"

namespace {

// Follows a shop's trade from both sides. VisitedShop fills the session with a store's goods,
// opens the shop beside the list of picks, and drags between them until an order is sent, refused
// or given up; it covers vending shops and buying stores alike. OwnShop looks at the player's open
// shop and the log that takes its place on closing, with sales fed in by message or by packet.
// Both lean on lists kept in the session, and several tests save a window's state and restore it
// into a new one. The two ids here stand for the shop's owner and the store.
constexpr uint32_t kOwner = 2'000'050;
constexpr uint32_t kStore = 77;

// The two window pointers are set by Visit and do not own their windows. A purchase or a cancel
// closes the shop, so m_shop must not be used after that; the tests turn to the window manager or
// the session instead.
class VisitedShop : public WithShops {
protected:
    // The goods go into the session before the windows are made, and the shop is told to refresh
    // afterwards. The list of picks gets the owner and store ids, which come back in the order's
    // packet. The windows are moved apart so that drags reach the right one.
    void Visit(std::initializer_list<ITEM_INFO> goods, WindowId shop, WindowId picks)
    {
        for (const ITEM_INFO& item : goods)
            Session().AddStoreListItem(item);
        m_shop = WindowMgr().MakeWindow<UIItemBaseWnd>(shop);
        m_picks = WindowMgr().MakeWindow<UIItemBaseWnd>(picks);
        m_shop->Move({20, 300});
        m_picks->Move({600, 300});
        m_shop->SendMsg(nullptr, WindowMsg::RefreshItems);
        m_picks->SendMsg(nullptr, WindowMsg::SetNpcId, kOwner, kStore);
        Frames();
    }

    // Both prices get the same value here; a test that needs them to differ changes the list price
    // on the result.
    static ITEM_INFO Priced(ITEM_INFO item, int price)
    {
        item.m_listPrice = item.m_price = price;
        return item;
    }

    // A count is given only where a count box is expected. A single piece goes over without one,
    // and so do goods left with an empty count.
    void Pick(int row, std::string_view count = {})
    {
        Drag(CellOf(*m_shop, 0, row), Inside(*m_picks));
        if (!count.empty())
            AnswerCount(count);
    }

    UIItemBaseWnd* m_shop = nullptr;
    UIItemBaseWnd* m_picks = nullptr;
};

TEST_F(VisitedShop, PicksStayWithinTheStockAndTheMoney)
{
    Session().m_status.money = 1000;
    Visit({Priced(Item(4, kTonic, 3), 100), Priced(Item(5, kApple, 10), 100), Priced(Item(6, kSword), 0)},
          WindowId::VendingShop, WindowId::VendingPurchase);
    // Five are asked of a stock of three, so three are taken, with a message, for 300.
    Pick(0, "5");
    EXPECT_EQ(Session().GetVendingItemCountByIndex(4), 3);
    // Eight apples would bring the total to 1,100 against 1,000 held, so the pick is refused as a
    // whole. Seven make it exactly 1,000, which is allowed.
    Pick(1, "8");
    Pick(1, "7");
    EXPECT_EQ(Session().GetVendingItemCountByIndex(5), 7);
    // The sword costs nothing, so money cannot stop a second pick of the same single piece. The
    // two picks leave one message, 119, between them.
    Pick(2);
    Pick(2);
    EXPECT_EQ(ChatTexts(), (std::vector{FormatMsg(1706, 3), GetMsgString(55), GetMsgString(119)}));
    EXPECT_EQ(Session().GetVendingPurchaseTotal(), 1000);
    EXPECT_THAT(TextsOf(*m_picks), testing::Contains("Total : 1,000 Zeny"));
}

TEST_F(VisitedShop, LargeOrdersAreReckonedWithoutWrapping)
{
    Session().m_status.money = INT32_MAX;
    Visit({Priced(Item(4, kTonic, 5), 1'000'000'000)}, WindowId::VendingShop, WindowId::VendingPurchase);
    // Three at 1,000,000,000 come to 3,000,000,000, above the 2,147,483,647 held. In 32 signed
    // bits the sum would wrap to -1,294,967,296 and look affordable, so it has to be reckoned
    // wider.
    Pick(0, "3");
    EXPECT_EQ(Session().GetVendingItemCount(), 0);
    EXPECT_EQ(ChatTexts(), std::vector{GetMsgString(55)});
    Pick(0, "2");
    EXPECT_EQ(Session().GetVendingPurchaseTotal(), 2'000'000'000);
    EXPECT_THAT(TextsOf(*m_picks), testing::Contains("Total : 2,000,000,000 Zeny"));
}

TEST_F(VisitedShop, OfTwoPicksOfOneItemTheOneUnderThePointerGoesBack)
{
    Session().m_status.money = 10'000;
    Visit({Priced(Item(4, kTonic, 3), 100), Priced(Item(5, kTonic, 6), 100)}, WindowId::VendingShop,
          WindowId::VendingPurchase);
    Pick(0, "3");
    Pick(1, "6");
    // Both rows show the same item id and differ only in their index. A search by id would find
    // the first row, index 4, when the second is dragged.
    Drag(CellOf(*m_picks, 0, 1), Inside(*m_shop));
    AnswerCount("6");
    EXPECT_EQ(Session().GetVendingItemCountByIndex(4), 3);
    EXPECT_EQ(Session().GetVendingItemCountByIndex(5), 0);
}

TEST_F(VisitedShop, BuyingIsConfirmedAndSent)
{
    Session().m_status.money = 1000;
    Visit({Priced(Item(4, kTonic, 3), 100)}, WindowId::VendingShop, WindowId::VendingPurchase);
    Pick(0, "2");
    ClickButton(*this, m_picks, ButtonId::Ok);
    // Ok closes the shop and hands the order to a confirmation, which shows 2 times 100. Nothing
    // goes to the server until that is accepted too.
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::VendingShop));
    EXPECT_THAT(TextsOf(WindowId::VendingConfirm), testing::Contains("200" + GetMsgString(2328)));
    Frames();
    const UIWindow* confirm = WindowMgr().GetWindow(WindowId::VendingConfirm);
    EXPECT_EQ(PixelAt(confirm->GetGlobalCoor({250, 100})), ToArgb(BodyColour())) << "the world does not show through";
    ClickButton(*this, WindowId::VendingConfirm, ButtonId::Ok);
    const PacketView sent = LastSent(0x0801);
    // The head takes 12 bytes and each pick 4, so one pick makes 16. The count comes before the
    // index here, while the packet that opens a shop has the index first.
    ASSERT_EQ(sent.Size(), 16u);
    EXPECT_EQ(std::tuple(sent.U32(4), sent.U32(8), sent.U16(12), sent.U16(14)), std::tuple(kOwner, kStore, 2, 4));
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::VendingConfirm));
}

TEST_F(VisitedShop, APicksTooltipGivesThePricePaidAlone)
{
    Session().m_status.money = 1000;
    ITEM_INFO tonic = Priced(Item(4, kTonic, 3), 100);
    // The list price is set apart from the price paid, so a tooltip that showed 150, or both,
    // would fail the test.
    tonic.m_listPrice = 150;
    Visit({tonic}, WindowId::VendingShop, WindowId::VendingPurchase);
    Pick(0, "2");
    MoveMouse(CellOf(*m_picks, 0, 0));
    Wait(150);
    EXPECT_EQ(TooltipText(), "Rosehip Tonic 2 ea. 100 Zeny");
}

TEST_F(VisitedShop, DuringAReplayARowsNameIsDescribedButNothingIsPickedUp)
{
    Visit({Priced(Item(4, kTonic, 3), 100)}, WindowId::VendingShop, WindowId::VendingPurchase);
    // The replay state covers the click alone. During a replay a plain click on the name opens the
    // description, and no drag may begin.
    ReplayMgr().SetState(kReplayLoaded);
    Click(m_shop->GetGlobalCoor({150, 33}));
    ReplayMgr().SetState(kReplayIdle);
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::ItemDescription));
    EXPECT_EQ(Mode().m_dragInfo.m_dragType, DragSource::None);
}

TEST_F(VisitedShop, PicksGoBackToTheShop)
{
    Session().m_status.money = 1000;
    Visit({Priced(Item(4, kTonic, 3), 100)}, WindowId::VendingShop, WindowId::VendingPurchase);
    Pick(0, "3");
    // Two of the three picks go back, so one is left for the cancel below to clear.
    Drag(CellOf(*m_picks, 0), Inside(*m_shop));
    AnswerCount("2");
    EXPECT_EQ(Session().GetVendingItemCountByIndex(4), 1);
    ClickButton(*this, m_picks, ButtonId::Cancel);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::VendingShop));
    // Cancelling empties both the shop's list and the picks; neither count goes below zero, so a
    // sum of 0 covers both.
    EXPECT_EQ(Session().GetStoreListCount() + Session().GetVendingItemCount(), 0);
}

TEST_F(VisitedShop, AltAndTheSecondaryButtonMoveAWholeRowEitherWay)
{
    Session().m_status.money = 1000;
    Visit({Priced(Item(4, kTonic, 3), 100)}, WindowId::VendingShop, WindowId::VendingPurchase);
    KeyDown(Key::Alt);
    RightClick(CellOf(*m_shop, 0));
    EXPECT_EQ(Session().GetVendingItemCountByIndex(4), 3);
    // The same gesture on the picks sends the row back, and again no count box comes up.
    RightClick(CellOf(*m_picks, 0));
    KeyUp(Key::Alt);
    EXPECT_EQ(Session().GetVendingItemCount(), 0);
    EXPECT_EQ(Mode().m_dragInfo.m_dragType, DragSource::None);
}

TEST_F(VisitedShop, PiecesTakenBackAreNoMoreThanWerePicked)
{
    ASSERT_TRUE(Session().LoadBuyingStoreItemList());
    Session().AddInventoryItem(Item(9, kApple, 5));
    Visit({Priced(Item(1, kApple, 10), 300)}, WindowId::BuyingStoreShop, WindowId::BuyingStoreSell);
    UIItemBaseWnd& mine = *WindowMgr().MakeWindow<UIItemBaseWnd>(WindowId::BuyingStoreSellMirror);
    mine.Move({600, 100});
    Frames();
    Drag(CellOf(mine, 0), Inside(*m_picks));
    AnswerCount("2");
    ASSERT_EQ(mine.GetItemByPos(0).m_count, 3);
    // Two of the five apples were moved, leaving three. Nine are asked back, but only the two
    // come, so the player ends with five and not twelve.
    Drag(CellOf(*m_picks, 0), Inside(mine));
    AnswerCount("9");
    EXPECT_EQ(mine.GetItemByPos(0).m_count, 5);
    EXPECT_TRUE(m_picks->Items().empty());
}

TEST_F(VisitedShop, SellingAboveTheStoresLimitIsRefused)
{
    ASSERT_TRUE(Session().LoadBuyingStoreItemList());
    Session().AddInventoryItem(Item(9, kApple, 5));
    ITEM_INFO wanted = Priced(Item(1, kApple, 10), 300);
    Visit({wanted}, WindowId::BuyingStoreShop, WindowId::BuyingStoreSell);
    m_shop->SendMsg(nullptr, WindowMsg::SetMoneyLimit, 1000);
    UIItemBaseWnd& mine = *WindowMgr().MakeWindow<UIItemBaseWnd>(WindowId::BuyingStoreSellMirror);
    mine.Move({600, 100});
    Frames();
    ASSERT_EQ(Indexes(mine), std::vector{9});
    // Four apples at 300 come to 1,200, above the limit of 1,000, and Ok is refused. The pick
    // itself is allowed: the limit is checked only when the sale is sent.
    Drag(CellOf(mine, 0), Inside(*m_picks));
    AnswerCount("4");
    EXPECT_EQ(mine.GetItemByPos(0).m_count, 1);
    ClickButton(*this, m_picks, ButtonId::Ok);
    EXPECT_EQ(m_boxTexts, std::vector{GetMsgString(1740)});
    EXPECT_TRUE(Sent(0x0811).empty());

    // Taking one back leaves three for 900, which is within the limit, so the same button now
    // sends the sale.
    Drag(CellOf(*m_picks, 0), Inside(mine));
    AnswerCount("1");
    ClickButton(*this, m_picks, ButtonId::Ok);
    const PacketView sent = LastSent(0x0811);
    // A head of 12 bytes and 6 for each row: the player's own index, the item id and the count.
    ASSERT_EQ(sent.Size(), 18u);
    EXPECT_EQ(std::tuple(sent.U16(12), sent.U16(14), sent.U16(16)), std::tuple(9, kApple, 3));
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::BuyingStoreSellMirror));
}

TEST_F(VisitedShop, ListsGrowInWholeCells)
{
    struct Case {
        WindowId window;
        Size asked, given;
    };
    // A large request is cut to whole cells or to the most the window can show, which differs from
    // window to window. The request for 200 by 100 is raised to the smallest size, 232 by 120.
    const Case cases[] = {
        {WindowId::BuyingStoreShop, {500, 400}, {408, 312}},
        {WindowId::VendingShop, {500, 400}, {312, 312}},
        {WindowId::VendingShop, {200, 100}, {232, 120}},
        {WindowId::VendingMirror, {500, 400}, {312, 216}},
    };
    for (const Case& test : cases) {
        UIWindow& window = *WindowMgr().MakeWindow(test.window);
        const int edge = test.window == WindowId::VendingMirror ? 7 : 3;
        window.SendMsg(nullptr, WindowMsg::Resize, edge, test.asked.width, test.asked.height);
        EXPECT_EQ(window.Extent(), test.given) << static_cast<int>(test.window);
        WindowMgr().DeleteWindow(test.window);
        Frames();
    }
}

// Made at its saved size, a list of picks keeps its total where it was made; a change of size moves it a pixel down.
TEST_F(VisitedShop, TheTotalKeepsItsSizeAndMovesDownOnlyWithAChangeOfSize)
{
    for (auto [window, record] : {std::pair{WindowId::VendingPurchase, LayoutId::MerchantItemPurchase},
                                  {WindowId::BuyingStoreSell, LayoutId::BuyingStoreItemSell}}) {
        // The saved layout is written before the window is made, so the window opens at this size
        // with no resize message.
        WindowMgr().m_layout[record].rect = {280, 280, 280, 120};
        UIWindow& picks = *WindowMgr().MakeWindow(window);
        const UIStaticText* total = nullptr;
        for (UIWindow* child : picks.Children()) {
            // The total is found by its text, which is the one for an empty list.
            if (auto* text = dynamic_cast<const UIStaticText*>(child); text && text->GetText() == "Total : 0 Zeny")
                total = text;
        }
        ASSERT_TRUE(total);
        EXPECT_EQ(total->Position(), (Point{12, 99}));
        EXPECT_EQ(total->Extent(), (Size{160, 15})); // not fitted to its text
        picks.SendMsg(nullptr, WindowMsg::Resize, ResizeEdge::Bottom, 280, 120);
        // A resize to the size it already has must leave the total alone.
        EXPECT_EQ(total->Position(), (Point{12, 99}));
        picks.SendMsg(nullptr, WindowMsg::Resize, ResizeEdge::Bottom, 280, 152);
        // The total was made 21 pixels above the bottom, 120 less 99. After a real change it
        // stands 20 above, 152 less 132, which is the one pixel down.
        EXPECT_EQ(total->Position(), (Point{12, 132}));
        WindowMgr().DeleteWindow(window);
        Frames();
    }
}

class OwnShop : public WithShops {};

TEST_F(OwnShop, ClosingTheShopShowsItsLogInItsPlace)
{
    Session().m_ownShop.title = "Fine goods";
    Session().AddMyShopItem(Item(4, kTonic, 10));
    UIWindow& shop = *WindowMgr().MakeWindow(WindowId::BuyingStoreMyShop);
    shop.Move({100, 320});
    shop.SendMsg(nullptr, WindowMsg::RefreshShopTitle);
    shop.SendMsg(nullptr, WindowMsg::SetMoneyLimit, 1'234'567);
    Frames();
    EXPECT_THAT(TextsOf(shop),
                testing::IsSupersetOf({GetMsgString(1734) + " : Fine goods", FormatMsg(1735, "1,234,567")}));

    for (int count : {1, 2, 3}) {
        ITEM_INFO sold = Item(4, kTonic, count);
        sold.m_listPrice = 10 * count;
        // The first sale makes the log and the next two reach the same window, so it collects
        // three records while it stays hidden.
        WindowMgr().MakeAndSend(WindowId::BuyingStoreLog, WindowMsg::AddSale, &sold, kOtherPlayerId, 0);
    }
    auto* log = WindowMgr().GetWindow<UIMerchantItemLogWnd>(WindowId::BuyingStoreLog);
    ASSERT_TRUE(log && !log->GetShow());

    ClickButton(*this, shop, ButtonId::Close);
    EXPECT_EQ(Sent(0x0817).size(), 1u);
    EXPECT_TRUE(log->GetShow());
    // The log takes over the place of the shop just closed, and the session's list of goods on
    // sale is emptied.
    EXPECT_EQ(log->Position(), (Point{100, 320}));
    EXPECT_EQ(Session().GetMyShopItemCount(), 0);
    ASSERT_EQ(log->Items().size(), 3u);
    // Rows stay in the order of the sales, so the third one has the count of 3.
    EXPECT_EQ(log->Items()[2].m_count, 3);
    EXPECT_EQ(log->Records().size(), 3u);
}

TEST_F(OwnShop, OnlyAPlainSecondaryClickDescribesTheGoods)
{
    Session().AddMyShopItem(Item(4, kTonic, 10));
    UIItemBaseWnd& shop = Open(WindowId::VendingMyShop, {100, 320});
    // The click with Alt comes first: a description opened by the plain click would still be there
    // and hide a wrong result.
    KeyDown(Key::Alt);
    RightClick(CellOf(shop, 0));
    KeyUp(Key::Alt);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::ItemDescription));
    RightClick(CellOf(shop, 0));
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::ItemDescription));
}

TEST_F(OwnShop, BuyingStoresComeBackFromTheirSavedStateWithTheirLimits)
{
    UIItemBaseWnd& visited = *WindowMgr().MakeWindow<UIItemBaseWnd>(WindowId::BuyingStoreShop);
    visited.SendMsg(nullptr, WindowMsg::SetMoneyLimit, 4321);
    // The bytes are kept apart from the window, which is deleted before a new one reads them, so
    // the limit can come from nowhere else.
    Bytes state = visited.GetSaveData();
    WindowMgr().DeleteWindow(WindowId::BuyingStoreShop);
    Frames();
    WindowMgr().MakeAndSend(WindowId::BuyingStoreShop, WindowMsg::RestoreState, &state);
    EXPECT_THAT(TextsOf(WindowId::BuyingStoreShop), testing::Contains(FormatMsg(1735, "4,321")));

    // The own store's limit is read back from a chunk that it never writes itself.
    Bytes own = ChunkWriter().Mark(21050).U32(21052, 999).Mark(21051).Take();
    WindowMgr().MakeAndSend(WindowId::BuyingStoreMyShop, WindowMsg::RestoreState, &own);
    EXPECT_THAT(TextsOf(WindowId::BuyingStoreMyShop), testing::Contains(FormatMsg(1735, "999")));

    // The setup brings back the list of candidates beside it.
    UIWindow& setup = *WindowMgr().MakeWindow(WindowId::BuyingStoreSetup);
    // The list is deleted on purpose while the setup stays, so that only the restore can bring it
    // back.
    WindowMgr().DeleteWindow(WindowId::BuyingStoreMirror);
    Frames();
    Bytes setupState = ChunkWriter().Mark(21350).Mark(21351).Take();
    setup.SendMsg(nullptr, WindowMsg::RestoreState, &setupState);
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::BuyingStoreMirror));
}

// The store's packet gives its limit unsigned; a saved state gives it back whole.
TEST_F(OwnShop, ALimitAboveTheSignedRangeComesBackWhole)
{
    UIItemBaseWnd& visited = *WindowMgr().MakeWindow<UIItemBaseWnd>(WindowId::BuyingStoreShop);
    // 3,000,000,000 does not fit a signed 32-bit value and would come back as -1,294,967,296 if
    // any step on the way were signed.
    visited.SendMsg(nullptr, WindowMsg::SetMoneyLimit, 3'000'000'000u);
    Bytes state = visited.GetSaveData();
    WindowMgr().DeleteWindow(WindowId::BuyingStoreShop);
    Frames();
    WindowMgr().MakeAndSend(WindowId::BuyingStoreShop, WindowMsg::RestoreState, &state);
    EXPECT_THAT(TextsOf(WindowId::BuyingStoreShop), testing::Contains(FormatMsg(1735, "3,000,000,000")));
}

TEST_F(OwnShop, TitlesWiderThanTheirLabelsAreNotCutWithDots)
{
    constexpr std::string_view kLongTitle = "Goods of the shop, far too many words to stand in any one of these labels";
    std::string messages;
    // The whole table is written out again, since a message is found by its place in it. Three ids
    // get the long title, and the others keep the text they had.
    for (int id = 0; id < kMessageCount; ++id)
        messages += (IsOneOf(id, 232, 226, 2559) ? std::string(kLongTitle) : GetMsgString(id)) + "#";
    m_folder.Write("data/msgStringTable.txt", messages);
    LoadMsgStringTable();
    for (WindowId id : {WindowId::VendingMirror, WindowId::VendingMyShop, WindowId::VendingLog}) {
        WindowMgr().MakeWindow(id)->SetShow(true); // the log is made hidden
        Frames();
        EXPECT_THAT(TextsOf(id), testing::Contains(kLongTitle)) << static_cast<int>(id);
    }
}

TEST_F(OwnShop, ALogRowNamesTheBuyerWithinItsFieldAndShowsTheTakings)
{
    const std::string buyer(30, 'b');
    // The buyer's name is known before the sale comes in. The second sale below has an id with no
    // name, and its record keeps an empty one.
    Mode().m_names.charNames[kOtherPlayerId] = buyer;
    UIMerchantItemLogWnd& log = *WindowMgr().MakeWindow<UIMerchantItemLogWnd>(WindowId::VendingLog);
    log.SetShow(true);
    ITEM_INFO sold = Item(1, kApple, 2);
    sold.m_listPrice = 1'234'567;
    log.SendMsg(nullptr, WindowMsg::AddSale, &sold, kOtherPlayerId, 0);
    log.SendMsg(nullptr, WindowMsg::AddSale, &sold, kOtherPlayerId + 1, 0); // not known yet
    Frames();
    // Of the 30 letters 25 are shown. The check after this one is needed as well, because a
    // superset would also accept a log showing the full name somewhere.
    EXPECT_THAT(TextsOf(log), testing::IsSupersetOf({buyer.substr(0, 25), std::string("  1,234,567 Zeny")}));
    EXPECT_THAT(TextsOf(log), testing::Not(testing::Contains(buyer)));
    ASSERT_EQ(log.Records().size(), 2u);
    EXPECT_EQ(log.Records()[1].name, "");
}

// The sale packet gives its time unsigned, so a sale from 2038 on keeps its date.
TEST_F(OwnShop, ALogRowFromAfter2038KeepsItsDate)
{
    // The row shows local time, so the zone is fixed to UTC, and tzset makes the C library take it
    // up. Otherwise the hour, and perhaps the day, would depend on the machine.
    setenv("TZ", "UTC", 1);
    tzset();
    constexpr uint32_t kLateSale = 2'200'000'000; // 2039-09-18 23:06:40
    // The packet names the goods by index 6 only, so they must already be in the own shop when the
    // sale arrives.
    Session().AddMyShopItem(Item(6, kTonic, 5));
    Receive(Packet(0x09e5).U16(6).U16(1).U32(kOtherPlayerId).U32(kLateSale).U32(100));
    UIWindow* log = WindowMgr().GetWindow(WindowId::VendingLog);
    ASSERT_TRUE(log);
    // The sale packet made the log, but hidden, and it is shown before its texts are read.
    log->SetShow(true);
    Frames();
    EXPECT_THAT(TextsOf(*log), testing::Contains("09/18 - 23:06:40"));
}

TEST_F(OwnShop, TheLogGrowsInWholeRowsAndScrollsTheRest)
{
    UIMerchantItemLogWnd& log = *WindowMgr().MakeWindow<UIMerchantItemLogWnd>(WindowId::VendingLog);
    log.SetShow(true);
    for (int sale = 0; sale < 10; ++sale) {
        ITEM_INFO sold = Item(sale + 1, kApple);
        log.SendMsg(nullptr, WindowMsg::AddSale, &sold, kOtherPlayerId, 0);
    }
    EXPECT_EQ(log.RowCount(), 3);
    // Rows are 32 pixels high over a smallest height of 120. Asked for 200, the log takes 184, two
    // rows more, as 216 would be too much; 600 stops at 312 and 100 is raised to 120. The width
    // stays 450 although 900 is asked for.
    for (auto [asked, given] : {std::pair{600, 312}, {100, 120}, {200, 184}}) {
        log.SendMsg(nullptr, WindowMsg::Resize, 3, 900, asked);
        EXPECT_EQ(log.Extent(), (Size{450, given}));
    }
    ClickButton(*this, log, ButtonId::Close);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::VendingLog));
}

} // namespace
