// Setting up a vending shop or a buying store: the rows, the checks before opening, and the lists in the chat.
#include "replay/CReplayMgr.h"
#include "script/Messages.h"
#include "support/WindowPlay.h"
#include "ui/controls/UICheckBox.h"
#include "ui/controls/UIEditCtrl.h"
#include "ui/item/UIMerchantShopMakeWnd.h"
#include "ui/item/VendingTest.h"

namespace {

// Drives the setup of a vending shop or a buying store together with its mirror, the list of goods
// that can still be put up. Goods are dragged from the mirror into the setup, prices and counts go
// into its edits, and Ok either brings up a message box or sends the opening packet. The fixture
// remembers which pair of windows is open, so the same helpers serve both kinds of shop;
// OpenVending or OpenBuyingStore has to come before them. The session holds the goods of both
// windows, and many checks read it directly.
class ShopSetup : public WithShops {
protected:
    void SetUp() override
    {
        WithShops::SetUp();
        // This is a global that outlives a test, and a click on the check box turns it on, so each
        // test starts by turning it off.
        g_shopPriceCheck = false;
        Session().m_ownShop.vendingSlots = 5;
        Session().m_ownShop.buyingSlots = 3;
        Session().m_status.money = 500'000;
        // The order fixes the mirror's cells: tonics in 0, apples in 1, the sword in 2 and moss in
        // 3. Tests drag by these cell numbers and check by the indexes 2 to 5.
        for (ITEM_INFO item : {Item(2, kTonic, 20'000), Item(3, kApple, 4), Item(4, kSword), Item(5, kMoss, 2)})
            Session().m_items.cart.Append(item);
    }

    UIMerchantShopMakeWnd& Maker() { return *WindowMgr().GetWindow<UIMerchantShopMakeWnd>(m_setupId); }
    UIItemBaseWnd& Mirror() { return *WindowMgr().GetWindow<UIItemBaseWnd>(m_mirrorId); }

    // The ids are set before the windows open, because Maker and Mirror look their windows up by
    // them on every call.
    void OpenVending()
    {
        m_setupId = WindowId::VendingSetup;
        m_mirrorId = WindowId::VendingMirror;
        OpenSetup(m_setupId, m_mirrorId);
    }

    void OpenBuyingStore()
    {
        m_setupId = WindowId::BuyingStoreSetup;
        m_mirrorId = WindowId::BuyingStoreMirror;
        OpenSetup(m_setupId, m_mirrorId);
    }

    // The goods in the mirror's first cell, with a count when it is a stack.
    void PutUp(std::string_view count = {})
    {
        // Goods put up whole leave the mirror, and the next ones move into its first cell, so
        // repeated calls without a count put up one item after another.
        Drag(CellOf(Mirror(), 0), Inside(Maker()));
        if (!count.empty())
            AnswerCount(count);
    }

    // The edits come in the order of the window's children, and the numbers given to Edit rest on
    // that order. The list is gathered anew on each call and skips every child that is not an
    // edit.
    std::vector<UIEditCtrl*> Edits()
    {
        std::vector<UIEditCtrl*> edits;
        for (UIWindow* child : Maker().Children()) {
            if (auto* edit = dynamic_cast<UIEditCtrl*>(child))
                edits.push_back(edit);
        }
        return edits;
    }
    // Vending: the title, then the prices. Buying store: the title, a count and a price each row, the limit.
    UIEditCtrl& Edit(int n) { return *Edits().at(n); }

    void OpenWithTitle()
    {
        Edit(0).SetText("Fine goods");
        ClickButton(*this, Maker(), ButtonId::Ok);
    }

    WindowId m_setupId = WindowId::VendingSetup;
    WindowId m_mirrorId = WindowId::VendingMirror;
};

// The setup keeps its goods, and the mirror takes no cart, only while a replay stands loaded.
TEST_F(ShopSetup, TheMirrorTakesTheCartUnlessAReplayStandsLoaded)
{
    for (auto [paused, goods] : {std::pair{false, 4}, {true, 0}}) {
        // The first round leaves four goods in the mirror; without this they would still be there
        // when the second round expects none.
        Session().ClearMirror();
        ReplayMgr().SetState(paused ? kReplayLoaded : kReplayPlaying);
        WindowMgr().MakeWindow(WindowId::VendingMirror);
        // The replay state is set only around the making of the window, so the count checked next
        // is the result of that making alone.
        ReplayMgr().SetState(kReplayIdle);
        EXPECT_EQ(Session().GetMirrorItemCount(), goods) << (paused ? "loaded" : "playing");
        WindowMgr().DeleteWindow(WindowId::VendingMirror);
        Frames();
    }
    for (auto [paused, kept] : {std::pair{false, 0}, {true, 1}}) {
        Session().ClearShopMake();
        // One row is put in beforehand: a setup made while playing drops it, giving 0, and one
        // made while loaded keeps it, giving 1.
        Session().AddShopMakeItem(Item(2, kTonic, 5), false);
        ReplayMgr().SetState(paused ? kReplayLoaded : kReplayPlaying);
        WindowMgr().MakeWindow(WindowId::VendingSetup);
        ReplayMgr().SetState(kReplayIdle);
        EXPECT_EQ(Session().GetShopMakeItemCount(), kept) << (paused ? "loaded" : "playing");
        WindowMgr().DeleteWindow(WindowId::VendingSetup);
        Frames();
    }
}

TEST_F(ShopSetup, GoodsFromTheCartOpenAShopAndItsSaleListIsPrinted)
{
    OpenVending();
    EXPECT_EQ(Indexes(Mirror()), (std::vector{2, 3, 4, 5}));
    PutUp("120");
    EXPECT_EQ(Session().GetShopMakeItemCountByIndex(2), 120);
    EXPECT_EQ(Maker().GetItemAt({20, 30}).m_itemIndex, 2); // rows count from the icon's top, towards zero
    // The 120 put up come off the cart's 20,000, which leaves 19,880.
    EXPECT_EQ(Session().GetMirrorItemCountByIndex(2), 19'880);
    Type("2500");
    Drag(CellOf(Mirror(), 1), Inside(Maker()));
    // Nine are asked for where the cart has four, so the packet below carries 4.
    AnswerCount("9");
    // Edit 0 is the title and edit 1 the first row's price, so this is the price of the second
    // row. The comma is dropped on reading, and 1000 is sent.
    Edit(2).SetText("1,000");
    OpenWithTitle();

    const PacketView sent = LastSent(0x01b2);
    // A head of 85 bytes is followed by 8 for each row: index, count and price. Two rows make 101
    // bytes, with the second row starting at 93.
    ASSERT_EQ(sent.Size(), 85u + 2 * 8);
    EXPECT_EQ(sent.Text(4, 80), "Fine goods");
    EXPECT_EQ(sent.U8(84), 1);
    EXPECT_EQ(std::tuple(sent.U16(85), sent.U16(87), sent.U32(89)), std::tuple(2, 120, 2500u));
    EXPECT_EQ(std::tuple(sent.U16(93), sent.U16(95), sent.U32(97)), std::tuple(3, 4, 1000u));
    const std::vector<std::string> chat = ChatTexts();
    ASSERT_EQ(chat.size(), 5u);
    EXPECT_THAT(chat[1], testing::HasSubstr(":  2,500  Zeny"));
    EXPECT_THAT(chat[3], testing::HasSubstr("Current Zeny : 500,000 Z"));
    // Sending the packet does not close the setup by itself.
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::VendingSetup));
}

TEST_F(ShopSetup, AStackIsPutUpToThirtyThousandPieces)
{
    Session().m_items.cart.Clear();
    Session().m_items.cart.Append(Item(2, kTonic, 40'000));
    OpenVending();
    PutUp("15000");
    Type("2500");
    // 15,000 and 20,000 would make 35,000. The row stops at 30,000 with one message, although the
    // cart held 40,000, and the second lot joins the first row instead of making another.
    PutUp("20000");
    EXPECT_EQ(Session().GetShopMakeItemCountByIndex(2), 30'000);
    EXPECT_EQ(ChatTexts(), std::vector{FormatMsg(1705, 30000)});
    EXPECT_EQ(Maker().Items().size(), 1u);
    EXPECT_EQ(Edit(1).GetText(), "2500"); // topping up a row keeps its price
}

TEST_F(ShopSetup, AltAndTheSecondaryButtonMoveAWholeStackEitherWay)
{
    OpenVending();
    KeyDown(Key::Alt);
    // With Alt held no count is asked for, and all 20,000 go across at once.
    RightClick(CellOf(Mirror(), 0));
    EXPECT_EQ(Session().GetShopMakeItemCountByIndex(2), 20'000);
    EXPECT_EQ(Session().GetMirrorItemCountByIndex(2), 0);
    RightClick(Maker().GetGlobalCoor({20, 60}));
    KeyUp(Key::Alt);
    EXPECT_TRUE(Maker().Items().empty());
    EXPECT_EQ(Session().GetMirrorItemCountByIndex(2), 20'000);
    EXPECT_EQ(Mode().m_dragInfo.m_dragType, DragSource::None);
}

TEST_F(ShopSetup, TakingARowBackMovesTheTypedPricesUp)
{
    Session().m_items.cart.Clear();
    // The ids differ and each item is a single piece, so every one gets a row of its own and no
    // count box comes up.
    for (int index : {2, 3, 4})
        Session().m_items.cart.Append(Item(index, kApple + index));
    OpenVending();
    for (std::string_view price : {"10", "20", "30"}) {
        PutUp();
        // A row just put up has the focus in its price, so the typed figure lands there without a
        // click.
        Type(price);
    }
    Drag(SetupRow(Maker(), 0), Inside(Mirror()));
    EXPECT_EQ(Maker().Items().size(), 2u);
    // The 10 left with its row, 20 and 30 each moved up by one, and the edit after them went back
    // to the text of an empty price.
    EXPECT_EQ(Edit(1).GetText(), "20");
    EXPECT_EQ(Edit(2).GetText(), "30");
    EXPECT_EQ(Edit(3).GetText(), "0,000");
}

TEST_F(ShopSetup, ABuyingStoreRowTakenBackTakesItsCountAndPriceAlong)
{
    ASSERT_TRUE(Session().LoadBuyingStoreItemList());
    Session().AddInventoryItem(Item(7, kApple, 1));
    Session().AddInventoryItem(Item(8, kTonic, 1));
    OpenBuyingStore();
    PutUp();
    PutUp();
    ASSERT_EQ(Maker().Items().size(), 2u);
    // The index is read before the drag, so the test need not assume which of the two goods came
    // first.
    const int second = Maker().Items()[1].m_itemIndex;
    // Edits 1 and 2 are the first row's count and price, 3 and 4 the second's. Once the first row
    // is gone, 5 and 300 must stand in edits 1 and 2.
    for (auto [edit, text] : {std::pair{1, "2"}, {2, "100"}, {3, "5"}, {4, "300"}})
        Edit(edit).SetText(text);
    Drag(SetupRow(Maker(), 0), Inside(Mirror()));
    ASSERT_EQ(Maker().Items().size(), 1u);
    EXPECT_EQ(Maker().Items()[0].m_itemIndex, second);
    EXPECT_EQ(std::tuple(Edit(1).GetText(), Edit(2).GetText()), std::tuple("5", "300"));
    EXPECT_EQ(std::tuple(Edit(3).GetText(), Edit(4).GetText()), std::tuple("0", "0,000"));
}

// The refusal always gives up the vending setup, so a buying store's setup stays for a later try.
TEST_F(ShopSetup, AnOpenChatRoomRefusesTheShopAndClosesTheVendingSetup)
{
    for (const bool isBuyingStore : {false, true}) {
        SCOPED_TRACE(isBuyingStore);
        isBuyingStore ? OpenBuyingStore() : OpenVending();
        WindowMgr().MakeWindow(WindowId::ChatRoom);
        // The boxes of the earlier round are forgotten, so the comparison below also shows that
        // just one box came up in this one.
        m_boxTexts.clear();
        OpenWithTitle();
        EXPECT_EQ(m_boxTexts, std::vector{GetMsgString(587)});
        Frames();
        EXPECT_EQ(WindowMgr().IsOpen(m_setupId), isBuyingStore);
        WindowMgr().DeleteWindow(WindowId::ChatRoom);
        WindowMgr().DeleteWindow(m_setupId);
        Frames();
    }
    EXPECT_TRUE(Sent(0x01b2).empty());
    EXPECT_TRUE(Sent(0x0815).empty());
}

TEST_F(ShopSetup, PricesThatNeedASecondLook)
{
    // The field asked holds message ids, of which the first must match the first box shown. The
    // field sent is the price found in the packet, which may differ from the one typed.
    struct Case {
        std::string_view price;
        bool checked;
        std::vector<int> asked;
        ButtonId answer;
        uint32_t sent; // 0 for nothing
    };
    // A price of 0 stops at its question unless the answer is yes. A price of 1,500,000,000 is
    // brought down to 1,000,000,000 once confirmed, whether the price check is on or off.
    const Case cases[] = {
        {"0", false, {604}, ButtonId::No, 0},
        {"0", false, {604}, ButtonId::Cancel, 0}, // a box that could not open is no yes
        {"1500000000", false, {2467}, ButtonId::Yes, 1'000'000'000},
        {"1500000000", true, {2467}, ButtonId::Yes, 1'000'000'000},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.price);
        WindowMgr().DeleteWindow(WindowId::VendingSetup);
        Frames();
        g_shopPriceCheck = test.checked;
        m_boxTexts.clear();
        m_boxAnswer = test.answer;
        OpenVending();
        Drag(CellOf(Mirror(), 2), Inside(Maker()));
        Type(test.price);
        // Packets from the earlier rounds and from closing their windows are dropped here, so the
        // count below is this round's own.
        m_record.sent.clear();
        OpenWithTitle();
        std::vector<std::string> asked;
        for (int id : test.asked)
            asked.push_back(GetMsgString(id));
        // More boxes than the listed one may come up, so only a lower bound is set and only the
        // first text is compared.
        ASSERT_GE(m_boxTexts.size(), asked.size());
        EXPECT_EQ(m_boxTexts.front(), asked.front());
        ASSERT_EQ(Sent(0x01b2).size(), test.sent != 0 ? 1u : 0u);
        // When nothing was sent, the view of the absent packet has to read as 0, which is what
        // lets one line serve both outcomes.
        EXPECT_EQ(LastSent(0x01b2).U32(89), test.sent);
    }
}

TEST_F(ShopSetup, ALargePriceIsSpeltOutAndARefusalClearsIt)
{
    g_shopPriceCheck = true;
    OpenVending();
    Drag(CellOf(Mirror(), 2), Inside(Maker()));
    Type("2,500,000");
    m_boxAnswer = ButtonId::No;
    OpenWithTitle();
    const std::string name = Maker().Items().at(0).GetTableName();
    // The 2 is the number of whole millions in 2,500,000. The three messages are joined into a
    // single box.
    EXPECT_EQ(m_boxTexts, std::vector{FormatMsg(2473, name) + FormatMsg(2477, 2) + GetMsgString(2478)});
    EXPECT_EQ(Edit(1).GetText(), "0,000");
    EXPECT_TRUE(Sent(0x01b2).empty());
}

TEST_F(ShopSetup, ABuyingStoreChecksItsPricesCountsAndLimit)
{
    struct Case {
        std::string_view price, count, limit;
        int message;
    };
    // Each row breaks one rule and leaves the other values acceptable: 99,990,001 is one above the
    // highest price, 500001 is one above the money held, and x is no number at all.
    const Case cases[] = {
        {"99,990,001", "1", "1000", 1726},
        {"0", "1", "1000", 1725},
        {"100", "0", "1000", 1727},
        {"100", "9999", "1000", 1728},
        {"100", "2", "0", 1730},
        {"100", "2", "500001", 1731},
        {"100", "2", "x", 602},
    };
    ASSERT_TRUE(Session().LoadBuyingStoreItemList());
    Session().AddInventoryItem(Item(7, kApple, 1));
    OpenBuyingStore();
    EXPECT_EQ(Indexes(Mirror()), std::vector{7});
    PutUp();
    ASSERT_EQ(Maker().Items().size(), 1u);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.message);
        Edit(1).SetText(test.count);
        Edit(2).SetText(test.price);
        // The limit comes after the edits of the rows, so it is taken from the end rather than by
        // a number.
        Edits().back()->SetText(test.limit);
        m_boxTexts.clear();
        OpenWithTitle();
        ASSERT_EQ(m_boxTexts.size(), 1u);
        // Only the first eight characters are compared, so figures filled in further along the
        // message do not matter.
        EXPECT_THAT(m_boxTexts[0], testing::StartsWith(GetMsgString(test.message).substr(0, 8)));
    }
    EXPECT_TRUE(Sent(0x0815).empty());

    Edit(1).SetText("3");
    Edit(2).SetText("250");
    Edits().back()->SetText("10,000");
    m_boxTexts.clear();
    OpenWithTitle();
    const PacketView sent = LastSent(0x0815);
    // The head is 89 bytes here, with the limit at 4, and a row takes 8. A row names its goods by
    // item id, where a vending row gives the cart index.
    ASSERT_EQ(sent.Size(), 89u + 8);
    EXPECT_EQ(std::tuple(sent.U32(4), sent.U8(8), sent.U16(89), sent.U16(91), sent.U32(93)),
              std::tuple(10'000u, 1, kApple, 3, 250u));

    // The server opens the store: what was asked for goes into the chat, and the setup closes.
    const std::string wanted = Maker().Items().at(0).GetTableName();
    // The name was read before this packet, which closes the setup; after that Maker would have no
    // window to return.
    Receive(Packet(0x0813).U32(kPlayerId).U32(10'000).U32(250).U16(3).U8(0).U16(kApple));
    EXPECT_THAT(ChatTexts(), testing::Contains(FormatMsg(1732, wanted, "250", "3")));
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::BuyingStoreSetup));
}

TEST_F(ShopSetup, TheBuyListCapsItsFigures)
{
    ASSERT_TRUE(Session().LoadBuyingStoreItemList());
    Session().AddInventoryItem(Item(7, kApple, 1));
    OpenBuyingStore();
    PutUp();
    Edit(1).SetText("12000"); // five figures fill the count
    Edit(2).SetText("100,000,000");
    Maker().PrintBuyList();
    const std::string name = Maker().Items().at(0).GetTableName();
    // 12000 pieces are printed as 9,999, and a price of 100,000,000 as 99,990,000. The edits
    // themselves take the larger figures.
    EXPECT_THAT(ChatTexts(), testing::Contains(FormatMsg(1732, name, "99,990,000", "9,999")));
}

TEST_F(ShopSetup, ThirteenRowsScrollThreeAtATime)
{
    Session().m_ownShop.vendingSlots = 13;
    OpenVending();
    Wheel(Inside(Maker()), -1);
    Wheel(Inside(Maker()), -1);
    Wheel(Inside(Maker()), -1);
    // No goods were put up, so a row under the pointer gives an item with index 0.
    EXPECT_EQ(Maker().GetItemAt({20, 60}).m_itemIndex, 0);
    // Rows 9 to 12 are in view: their edits are inside the window and the others beyond it.
    std::vector<int> inside;
    for (int row = 0; row < 13; ++row) {
        // Three turns of the wheel by three rows pass nine, so rows 0 to 8 are gone and the last
        // four of thirteen remain. Rows out of view keep their edits, placed to the right of the
        // window's width. The 1 skips the title.
        if (Edit(1 + row).Position().x < Maker().Width())
            inside.push_back(row);
    }
    EXPECT_EQ(inside, (std::vector{9, 10, 11, 12}));
}

// The box keeps its own size whatever its label measures, and a click turns the check on for the whole run.
TEST_F(ShopSetup, ThePriceCheckBoxIsOfItsOwnSize)
{
    OpenVending();
    UICheckBox* box = nullptr;
    // The first check box found is kept, and the later children leave it alone.
    for (UIWindow* child : Maker().Children())
        box = box ? box : dynamic_cast<UICheckBox*>(child);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Bounds(), (Rect{12, Maker().Height() - 20, 140, 12}));
    Click(MiddleOf(*box));
    EXPECT_TRUE(g_shopPriceCheck);
}

TEST_F(ShopSetup, CancelGivesUpTheShop)
{
    OpenVending();
    ClickButton(*this, Maker(), ButtonId::Cancel);
    // Giving up is sent too, in the same packet as an opening, with 0 in the byte that is 1 when a
    // shop opens.
    EXPECT_EQ(LastSent(0x01b2).U8(84), 0);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::VendingSetup));
}

} // namespace
