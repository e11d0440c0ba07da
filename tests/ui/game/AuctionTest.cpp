/*
 * Drives the auction window inside a running game: packets come in, clicks, typed text and window
 * messages follow, and the packets sent in reply are compared with the expected ones. The fixture
 * opens the house and feeds it pages of lots, and the tests then work in its search, registering
 * and own sales modes. The search controls are not placed until the first results arrive, so the
 * order of these steps matters. Bids, purchases and ending a sale pass through a separate
 * confirmation window, while registering and cancelling are sent straight from the house.
 */
#include "script/Messages.h"
#include "session/CSession.h"
#include "support/InGame.h"
#include "support/WindowPlay.h"
#include "ui/controls/UIEditCtrl.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/game/UIAuctionWnds.h"
#include "ui/item/ItemMoves.h"

namespace {

using testing::Contains;

constexpr ButtonId kRegisterMode{275}, kMySales{276};
constexpr ButtonId kAdd{281}, kEnd{282};

class Auction : public InGame {
protected:
    Auction() { m_realWindows = {WindowId::Auction, WindowId::AuctionMsg, WindowId::ImgMenu}; }

    void OpenAuction()
    {
        Receive(Packet(0x025f).U32(0));
        Frames();
    }

    // Two lots of apples on one page.
    void ReceiveLots(int pages = 1)
    {
        Packet list(0x0252);
        // The prices follow from the id, so a lot can be told by its numbers: 901 stands at
        // 901,000 with a buy-now price of 1,802,000. The page count is just what the header
        // claims; the same two lots come either way.
        list.U32(pages).U32(2);
        for (uint32_t id : {901u, 902u})
            list.U32(id)
                .Text("Brin", 24)
                .U16(512)
                .U32(3)
                .U16(1)
                .U8(1)
                .Zeros(10)
                .U32(1000 * id)
                .U32(2000 * id)
                .Text("", 24)
                .U32(0);
        Receive(list);
        Frames();
    }

    static UIWindow& House() { return *WindowMgr().GetWindow(WindowId::Auction); }

    static UIEditable& EditAt(WindowId window, Point at)
    {
        // Finds the field by where it stands, so the right mode must be laid out first and the
        // point, counted from the window's corner, must fall on an edit field.
        UIWindow* hit = WindowMgr().HitTest(WindowMgr().GetWindow(window)->GetGlobalCoor(at));
        return *hit->AsEditable();
    }
};

TEST_F(Auction, TheControlsOfAModeWaitForTheFirstResults)
{
    // Controls not in use stay children of the window but at a negative x, so a plain count of
    // children would not show what is placed.
    const auto placed = [] {
        int count = 0;
        for (const UIWindow* child : House().Children())
            count += child->X() >= 0 ? 1 : 0;
        return count;
    };
    OpenAuction();
    EXPECT_EQ(placed(), 5) << "the close and the four mode buttons";
    ReceiveLots();
    EXPECT_GT(placed(), 5);
}

TEST_F(Auction, ANameSearchAsksForTheWholeNameOnEveryPage)
{
    OpenAuction();
    EXPECT_TRUE(WasSent(Packet(0x0251).U16(0).U32(0).Text("", 24).U16(1)));
    ReceiveLots(2);
    Click(House().GetGlobalCoor({440, 277}));
    Type("Apples");
    ClickButton(*this, WindowId::Auction, ButtonId::Search);
    EXPECT_TRUE(WasSent(Packet(0x0251).U16(4).U32(0).Text("Apples", 24).U16(1)));
    ReceiveLots(2);
    ClickButton(*this, WindowId::Auction, ButtonId::NextPage);
    EXPECT_TRUE(WasSent(Packet(0x0251).U16(4).U32(0).Text("Apples", 24).U16(2)));
    Screenshot("/tmp/auction.png");
}

TEST_F(Auction, ThePageButtonsAskAgainForThePageAtEitherEnd)
{
    OpenAuction();
    ReceiveLots(2);
    // From page 1 of 2 the pages asked for are 1, 2 and 2: the number is held to the range, but
    // the request still goes out. The page stands at byte 32, after the packet id (2), kind (2),
    // number (4) and text (24).
    for (auto [button, page] :
         {std::pair{ButtonId::PreviousPage, 1}, {ButtonId::NextPage, 2}, {ButtonId::NextPage, 2}}) {
        ClearRecords();
        House().SendMsg(nullptr, WindowMsg::TextClicked, button, 0);
        ASSERT_EQ(Sent(0x0251).size(), 1u);
        EXPECT_EQ(LastSent(0x0251).U16(32), page);
    }
}

TEST_F(Auction, ABidIsReadPastItsCommasAndHeldToTheSignedRange)
{
    OpenAuction();
    ReceiveLots();
    // Commas are skipped, 99999999999 is held to 2,147,483,647, and -5 keeps its sign until the
    // cast, going out as 4,294,967,291.
    constexpr std::pair<const char*, int> kBids[] = {
        {"1500000", 1'500'000}, {"2,000,000", 2'000'000}, {"99999999999", INT32_MAX}, {"-5", -5}};
    for (auto [typed, bid] : kBids) {
        // A bid takes three steps: a right click on the row opens the menu, entry 0 opens the
        // confirmation, and OK there sends the bid. Entry 1, used in the next test, buys at the
        // lot's fixed price.
        House().SendMsg(nullptr, WindowMsg::TextRightClicked, ButtonId{278}, 902);
        Frames();
        ASSERT_TRUE(WindowMgr().IsOpen(WindowId::ImgMenu));
        House().SendMsg(nullptr, WindowMsg::MenuSelected, 0, 902);
        Frames();
        UIWindow& confirmation = *WindowMgr().GetWindow(WindowId::AuctionMsg);
        EXPECT_THAT(TextsOf(confirmation), Contains("Current price : 902,000"));
        EditAt(WindowId::AuctionMsg, {110, 95}).SetText(typed);
        confirmation.SendMsg(nullptr, WindowMsg::Command, ButtonId::Ok);
        EXPECT_TRUE(WasSent(Packet(0x024f).U32(902).U32(static_cast<uint32_t>(bid)))) << typed;
        EXPECT_FALSE(WindowMgr().IsOpen(WindowId::AuctionMsg));
        Frames();
    }
}

TEST_F(Auction, BuyingNowSendsTheBuyNowPriceAndEndingSendsNoPrice)
{
    OpenAuction();
    ReceiveLots();
    House().SendMsg(nullptr, WindowMsg::TextRightClicked, ButtonId{278}, 901);
    Session().m_status.money = 1'234'567;
    House().SendMsg(nullptr, WindowMsg::MenuSelected, 1, 901);
    Frames();
    EXPECT_THAT(TextsOf(WindowId::AuctionMsg), Contains(testing::HasSubstr(": 1,234,567"))) << "what the player has";
    ClickButton(*this, WindowId::AuctionMsg, ButtonId::Ok);
    EXPECT_TRUE(WasSent(Packet(0x024f).U32(901).U32(1'802'000)));

    ClickButton(*this, WindowId::Auction, kMySales);
    EXPECT_TRUE(WasSent(Packet(0x025c).U16(0)));
    ReceiveLots();
    // A plain click selects the row, and the buttons below then act on the selected lot.
    House().SendMsg(nullptr, WindowMsg::TextClicked, ButtonId{278}, 901);
    ClickButton(*this, WindowId::Auction, kEnd);
    ClickButton(*this, WindowId::AuctionMsg, ButtonId::Ok);
    EXPECT_TRUE(WasSent(Packet(0x025d).U32(901)));

    House().SendMsg(nullptr, WindowMsg::TextClicked, ButtonId{278}, 902);
    ClearRecords();
    // Cancelling asks for no confirmation: the lot's id goes out first and a new search follows,
    // in exactly this order.
    ClickButton(*this, WindowId::Auction, ButtonId::Cancel);
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{0x024e, 0x0251}));
    EXPECT_TRUE(WasSent(Packet(0x024e).U32(902)));
    EXPECT_EQ(LastSent(0x0251).U16(32), 1u) << "the last search again, from its first page";
}

// Only the four kinds ask for anything; another kind only closes the confirmation.
TEST_F(Auction, AConfirmationOfAnUnknownKindSendsNothing)
{
    UIWindow& confirmation = *WindowMgr().MakeWindow(WindowId::AuctionMsg);
    confirmation.SendMsg(nullptr, WindowMsg::SetAuctionKind, 9);
    confirmation.SendMsg(nullptr, WindowMsg::SetAuctionEntry, 903u, "Pike", 5000u);
    Frames();
    ClearRecords();
    ClickButton(*this, WindowId::AuctionMsg, ButtonId::Ok);
    EXPECT_THAT(SentIds(), testing::IsEmpty());
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::AuctionMsg));
}

TEST_F(Auction, OnlyIdentifiedLastingGoodsArePlaced)
{
    struct Case {
        int type;
        bool identified;
        int refusal; // 0 for placed
    };
    OpenAuction();
    ClickButton(*this, WindowId::Auction, kRegisterMode);
    int index = 10;
    // Types 0 and 2 are refused even when identified, and type 4 passes once it is identified.
    // Each item gets its own index, 11 to 14, so a drop cannot pick up the item of an earlier
    // case.
    for (const Case& test : {Case{0, true, 1172}, {2, true, 1172}, {4, false, 1171}, {4, true, 0}}) {
        ITEM_INFO item;
        item.SetItemId(1101);
        item.m_itemIndex = ++index;
        item.m_itemType = test.type;
        item.m_count = 3;
        item.m_isIdentified = test.identified;
        Session().AddInventoryItem(item);
        ClearRecords();
        StartItemDrag(DragSource::Inventory, Session().GetInventoryItem(index), 3);
        House().DragAndDrop({60, 80}, CurrentDrag());
        EXPECT_EQ(CurrentDrag().m_dragType, DragSource::None) << test.type;
        if (test.refusal) {
            EXPECT_THAT(Sent(0x024c), testing::IsEmpty()) << test.type;
            EXPECT_THAT(ChatTexts(), Contains(GetMsgString(test.refusal)));
        } else {
            EXPECT_TRUE(WasSent(Packet(0x024c).U16(index).U32(1))) << "one piece of the stack";
        }
    }
    EditAt(WindowId::Auction, {425, 85}).SetText("3");
    ClickButton(*this, WindowId::Auction, kAdd);
    // The price fields were left alone, so their starting values go out: 10,000,000 and a buy-now
    // price one higher.
    EXPECT_TRUE(WasSent(Packet(0x024d).U32(10'000'000).U32(10'000'001).U16(3)));
    // No reply to the first registration has come in, so a second one is turned down with a chat
    // line.
    House().SendMsg(nullptr, WindowMsg::Command, kAdd);
    EXPECT_EQ(Sent(0x024d).size(), 1u);
    EXPECT_THAT(ChatTexts(), Contains(GetMsgString(1074))) << "still waiting for the first";
}

TEST_F(Auction, RegisteringHoldsPricesToTheCapAndNeedsHours)
{
    OpenAuction();
    ClickButton(*this, WindowId::Auction, kRegisterMode);
    EXPECT_TRUE(WasSent(Packet(0x024b).U16(0)));
    Session().AddInventoryItem([] {
        ITEM_INFO sword;
        sword.SetItemId(1101);
        sword.m_itemIndex = 7;
        sword.m_itemType = 5;
        sword.m_count = 1;
        sword.m_isIdentified = true;
        return sword;
    }());
    StartItemDrag(DragSource::Inventory, Session().GetInventoryItem(7), 1);
    House().DragAndDrop({60, 80}, CurrentDrag());
    EXPECT_TRUE(WasSent(Packet(0x024c).U16(7).U32(1)));

    // The start price ends at the cap of 999,999,999, and the buy-now price of 5, which lies below
    // it, is raised to the same figure.
    EditAt(WindowId::Auction, {170, 85}).SetText("99999999999");
    EditAt(WindowId::Auction, {248, 85}).SetText("5");
    ClickButton(*this, WindowId::Auction, kAdd);
    EXPECT_EQ(Sent(0x024d).size(), 0u);
    EXPECT_THAT(ChatTexts(), Contains(GetMsgString(1072))) << "no hours";

    // 99 hours are held to 48, and the amount shown agrees with that: 48 x 12,000 = 576,000.
    EditAt(WindowId::Auction, {425, 85}).SetText("99");
    Frames();
    EXPECT_THAT(TextsOf(WindowId::Auction), Contains("576,000"));
    ClickButton(*this, WindowId::Auction, kAdd);
    EXPECT_TRUE(WasSent(Packet(0x024d).U32(999'999'999).U32(999'999'999).U16(48)));
}

// A price still being typed is not yet held to the cap, and is sent as it stands; the number search reads digits.
TEST_F(Auction, WhatIsTypedGoesOutAsItStands)
{
    OpenAuction();
    ClickButton(*this, WindowId::Auction, kRegisterMode);
    ITEM_INFO sword;
    sword.SetItemId(1101);
    sword.m_itemIndex = 7;
    sword.m_itemType = 5;
    sword.m_count = 1;
    sword.m_isIdentified = true;
    Session().AddInventoryItem(sword);
    StartItemDrag(DragSource::Inventory, Session().GetInventoryItem(7), 1);
    House().DragAndDrop({60, 80}, CurrentDrag());
    EditAt(WindowId::Auction, {425, 85}).SetText("2");
    UIEditable& start = EditAt(WindowId::Auction, {170, 85});
    start.SetText("1500000000");
    // The focus marks the price as still being typed, which keeps the cap off it. Without the
    // focus it would be cut to 999,999,999, as in the test before.
    WindowMgr().SetFocusEdit(WindowMgr().HitTest(House().GetGlobalCoor({170, 85})));
    Frames();
    ClickButton(*this, WindowId::Auction, kAdd);
    ASSERT_EQ(Sent(0x024d).size(), 1u);
    EXPECT_EQ(LastSent(0x024d).U32(2), 1'500'000'000u);
    EXPECT_EQ(LastSent(0x024d).U32(6), 999'999'999u);
    EXPECT_EQ(LastSent(0x024d).U16(10), 2u);

    ClickButton(*this, WindowId::Auction, ButtonId{274});
    ClickText(*this, WindowId::Auction, GetMsgString(1094));
    // Unlike a bid, this number is read only up to the comma, so 12,345 searches for 12.
    EditAt(WindowId::Auction, {430, 275}).SetText("12,345");
    ClearRecords();
    ClickButton(*this, WindowId::Auction, ButtonId::Search);
    EXPECT_EQ(LastSent(0x0251).U16(2), 5u);
    EXPECT_EQ(LastSent(0x0251).U32(4), 12u);
    EXPECT_THAT(TextsOf(WindowId::Auction), Contains("1 / 0")) << "the page line stands over an empty list too";
}

// A lot's icon carries the lot's auction id; one that happens to match the close or a mode button is still a row.
TEST_F(Auction, ALotWhoseIdMatchesAButtonLeavesWithItsRow)
{
    OpenAuction();
    const auto lot = [](uint32_t id) {
        Packet list(0x0252);
        list.U32(1).U32(1).U32(id).Text("Brin", 24).U16(512).U32(3).U16(1).U8(1).Zeros(10).U32(100).U32(200);
        list.Text("", 24).U32(0);
        return list;
    };
    // 275 is also the id of the register button, so a clean-up that went by id alone would take
    // the lot's icon for a button and leave it behind.
    for (uint32_t id : {164u, 275u}) {
        Receive(lot(id));
        Frames();
        Receive(Packet(0x0252).U32(1).U32(0));
        Frames();
        int placed = 0;
        // Rows stand in the band from y 18 to 239 and the buttons that stay lie outside it, so
        // anything counted here is left over from the lot.
        for (const UIWindow* child : House().Children())
            placed += child->X() >= 0 && child->Y() > 17 && child->Y() < 240 ? 1 : 0;
        EXPECT_EQ(placed, 0) << "lot " << id;
    }
}

} // namespace
