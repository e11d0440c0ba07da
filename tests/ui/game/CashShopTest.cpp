/*
 * Plays the cash shop from the server's side and the player's: packets bring in the goods and the
 * balance, mouse and buttons fill the cart and buy, and the packets sent back are checked. Goods
 * have to be stocked before the shop is opened, since the balance packet is what brings up the
 * window that shows them. The tests share the fixture's helpers, which find fields and goods by
 * their place in the window, so a change of layout has to be followed there. The reference to the
 * shop that they pass around holds until the window is closed.
 */
#include "graphics/CDC.h"
#include "platform/SettingsStore.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "support/InGame.h"
#include "support/WindowPlay.h"
#include "ui/controls/UIButton.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/game/UInCashWnd.h"

namespace {

using testing::Contains;

constexpr int kApple = 512, kPotion = 501;

class CashShop : public InGame {
protected:
    CashShop() { m_realWindows = {WindowId::CashShop, WindowId::CashShopCall, WindowId::ItemCount}; }

    // Goods at 100 cash each, in one tab.
    void Stock(int tab, std::initializer_list<int> ids)
    {
        // The packet has the number of goods, then the tab, then a number and a price for each
        // good. Every good costs 100, so a cart's total is its pieces times 100.
        Packet goods(0x08ca);
        goods.U16(ids.size()).U16(tab);
        for (int id : ids)
            goods.U16(id).U32(100);
        Receive(goods);
    }

    // Sends the balance, cash first and then points, which opens the shop. The returned window
    // belongs to the window manager, so a test that closes the shop has to call this again for a
    // new reference.
    UInCashWnd& Open(int cash = 1000, int points = 50)
    {
        Receive(Packet(0x0845).U32(cash).U32(points));
        Frames();
        return *WindowMgr().GetWindow<UInCashWnd>(WindowId::CashShop);
    }

    // Drags a good of the page (the first by default) into the cart, for so many pieces.
    void PutInCart(UInCashWnd& shop, int count, int good = 0)
    {
        // A page has two columns of four goods, 106 apart. Good 5 is the second in the right
        // column: 5 is not below 4, so x is 300, and 5 % 4 = 1 gives y = 206. Numbers from 8 on
        // are not on the page.
        const Point from{good < 4 ? 100 : 300, 100 + 106 * (good % 4)};
        Drag(shop.GetGlobalCoor(from), shop.GetGlobalCoor({520, 100}));
        Frames();
        Screenshot("/tmp/cashdrag.png");
        UIWindow& prompt = *WindowMgr().GetWindow(WindowId::ItemCount);
        // Dropping a good opens the window that asks for the count. Its first child has to be the
        // edit, and the good enters the cart with the Ok.
        prompt.Children().front()->AsEditable()->SetText(std::to_string(count));
        ClickButton(*this, prompt, ButtonId::Ok);
        Frames();
    }

    // Sets the text of the first editable child that covers the point, which is given relative to
    // the shop and not to the screen. If no child fits, the test fails but runs on.
    static void TypeAt(UInCashWnd& shop, Point at, std::string_view text)
    {
        for (UIWindow* child : shop.Children()) {
            if (child->Bounds().Contains(at) && child->AsEditable())
                return child->AsEditable()->SetText(text);
        }
        ADD_FAILURE() << "no edit there";
    }

    static void SetPoints(UInCashWnd& shop, std::string_view points)
    {
        // The field for the points is found from the lower edge, so the place holds whatever the
        // height of the shop.
        TypeAt(shop, {370, shop.Height() - 32}, points);
    }
};

TEST_F(CashShop, TheButtonAsksForTheShopAndTheAnswerOpensIt)
{
    // The click just sends the request. The server's answer is played by the goods and the balance
    // that follow.
    ClickButton(*this, WindowMgr().MakeWindow(WindowId::CashShopCall), ButtonId::Open);
    EXPECT_TRUE(WasSent(Packet(0x0844)));
    Stock(0, {kApple});
    Open();
    ASSERT_TRUE(WindowMgr().IsOpen(WindowId::CashShop));
    ClickButton(*this, WindowId::CashShop, ButtonId::Close);
    EXPECT_TRUE(WasSent(Packet(0x084A)));
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::CashShop));
}

TEST_F(CashShop, TheCartIsBoughtWholeAfterTheQuestion)
{
    Stock(0, {kApple, kPotion});
    UInCashWnd& shop = Open();
    PutInCart(shop, 3);
    EXPECT_EQ(shop.CartTotal(), 300);
    EXPECT_THAT(TextsOf(shop), Contains("Total              :      300"));
    Screenshot("/tmp/cashshop.png");

    // The points are set to 0 before the first purchase, so the whole 300 is paid in cash and the
    // question names that sum.
    SetPoints(shop, "0");
    m_boxAnswer = ButtonId::Yes;
    ClickButton(*this, shop, ButtonId::Buy);
    EXPECT_THAT(m_boxTexts, Contains(FormatMsg(1253, 300)));
    // One entry and no points come first, then the apple, its three pieces and the tab 0 that it
    // was taken from.
    EXPECT_TRUE(WasSent(Packet(0x0848).U16(1).U32(0).U32(kApple).U32(3).U16(0)));

    SetPoints(shop, "50");
    ClickButton(*this, shop, ButtonId::Buy);
    // Of the 300, the 50 points pay a part and 250 are left for cash; the question names both. The
    // answer Yes still stands from the first purchase.
    EXPECT_THAT(m_boxTexts, Contains(FormatMsg(1312, 250, 50)));
    // The points start at byte 6, right after the two bytes with the number of entries.
    EXPECT_EQ(LastSent(0x0848).U32(6), 50u);
}

TEST_F(CashShop, TheCartScrollsByOneEntryAndShowsTheNewest)
{
    Stock(0, {501, 502, 503, 504, 505});
    UInCashWnd& shop = Open();
    for (int good = 0; good < 3; ++good)
        PutInCart(shop, 1, good);
    shop.SendMsg(nullptr, WindowMsg::PageDown);
    EXPECT_EQ(shop.CartTop(), 0) << "three entries fit";
    PutInCart(shop, 1, 3);
    PutInCart(shop, 1, 4);
    // The cart shows four rows and keeps the last one free, so five entries put the top at 5 - 3 =
    // 2. The rows then hold the third to fifth entry and the free one.
    EXPECT_EQ(shop.CartTop(), 2) << "the newest in view, a free row below it";
    Screenshot("/tmp/cashcart.png");

    Wheel(shop.GetGlobalCoor({520, 200}), 1);
    EXPECT_EQ(shop.CartTop(), 1);
    shop.SendMsg(nullptr, WindowMsg::ScrollRows, -5);
    EXPECT_EQ(shop.CartTop(), 0) << "one entry whatever the delta";
    // The top is at 0 here. Two steps down reach 2, the lowest place for five entries, and the
    // third step must change nothing.
    shop.SendMsg(nullptr, WindowMsg::RefreshItems);
    shop.SendMsg(nullptr, WindowMsg::PageDown);
    shop.SendMsg(nullptr, WindowMsg::PageDown);
    shop.SendMsg(nullptr, WindowMsg::PageDown);
    EXPECT_EQ(shop.CartTop(), 2);

    // A double click takes an entry out and the next one moves up into its row, so the same spot
    // works twice. Three of the five entries are left, 300 in all, and they fit without scrolling.
    DoubleClick(shop.GetGlobalCoor({520, 100}));
    DoubleClick(shop.GetGlobalCoor({520, 100}));
    EXPECT_EQ(shop.CartTotal(), 300);
    shop.SendMsg(nullptr, WindowMsg::PageDown);
    EXPECT_EQ(shop.CartTop(), 0);
}

TEST_F(CashShop, AFullCartStepsDownToItsFifthEntryAndTheBarOneFurther)
{
    Stock(0, {501, 502, 503, 504, 505, 506, 507, 508});
    UInCashWnd& shop = Open(100'000);
    for (int good = 0; good < UInCashWnd::kMostCartEntries; ++good)
        PutInCart(shop, 1, good);
    // With eight entries the rule of the free row would give 8 - 3 = 5, but the top is held at 4,
    // where the four rows show the fifth to eighth entry.
    EXPECT_EQ(shop.CartTop(), 4) << "the eighth entry is in view";
    shop.SendMsg(nullptr, WindowMsg::PageDown);
    EXPECT_EQ(shop.CartTop(), 4);
    // The message of the scroll bar has a limit of its own and reaches 5, with the free row in
    // view. The next step down then brings the top back to 4.
    shop.SendMsg(nullptr, WindowMsg::ScrollRows, 1);
    EXPECT_EQ(shop.CartTop(), 5);
    shop.SendMsg(nullptr, WindowMsg::PageDown);
    EXPECT_EQ(shop.CartTop(), 4) << "a step down goes no lower than the fifth entry";
}

TEST_F(CashShop, TooManyPointsOrTooLittleMoneyRefuse)
{
    Stock(0, {kApple});
    UInCashWnd& shop = Open(100, 50);
    PutInCart(shop, 2);
    // The cart costs 200. 60 points are more than the 50 there are, and with 50 points the other
    // 150 are more than the 100 in cash. Both refusals use the same message.
    for (auto [points, message] : {std::pair{"60", 1254}, {"50", 1254}}) {
        SetPoints(shop, points);
        ClickButton(*this, shop, ButtonId::Buy);
        EXPECT_THAT(ChatTexts(), Contains(GetMsgString(message))) << points;
    }
    EXPECT_EQ(Sent(0x0848).size(), 0u);
}

TEST_F(CashShop, NineGoodsMakeTwoPagesAndTheSavedTabIsHeldInRange)
{
    Stock(3, {501, 502, 503, 504, 505, 506, 507, 508, 509});
    // A saved tab within 0 to 9 is used as it is, 12 is brought down to 9 and -4 up to 0. Tab 3
    // has the nine goods, and with eight to a page they need a second one.
    for (auto [saved, tab] : {std::pair{3, 3}, {12, 9}, {-4, 0}}) {
        // The setting has to be written before the shop opens, and each round closes the shop so
        // that the next one reads it afresh.
        SettingsKey(kCashShopSettings).SetInt("CASH_CATEGORY", saved);
        UInCashWnd& shop = Open();
        EXPECT_EQ(shop.CurrentTab(), tab);
        if (tab == 3) {
            EXPECT_THAT(TextsOf(shop), Contains("1 / 2"));
        }
        ClickButton(*this, shop, ButtonId::Close);
        Frames();
    }
}

TEST_F(CashShop, ASearchWithoutResultsStillShowsItsTab)
{
    Stock(0, {kApple});
    UInCashWnd& shop = Open();
    TypeAt(shop, {100, 30}, "zzz");
    ClickButton(*this, shop, ButtonId::Find);
    EXPECT_THAT(m_boxTexts, Contains(GetMsgString(1069)));
    // The search tab is chosen although nothing was found, so the tab shown before must not come
    // back.
    EXPECT_EQ(shop.CurrentTab(), UInCashWnd::kSearchTab);
}

// Nothing in the shop moves but the time left on the offers, so it keeps its surface until something that it shows
// changes.
TEST_F(CashShop, TheShopIsPaintedAgainWhenWhatItShowsChanges)
{
    // Nine goods are needed for a second page, or the first case below would have nowhere to turn.
    // The same two goods may repeat.
    Stock(0, {kApple, kPotion, kApple, kPotion, kApple, kPotion, kApple, kPotion, kApple});
    UInCashWnd& shop = Open();
    const Point background{shop.Width() / 2, shop.Height() - 60};
    const UIBitmapButton& buy = *shop.FindButton(ButtonId::Buy);
    const Point button = buy.Position() + Point{buy.Width() / 2, buy.Height() / 2};
    // Each case pairs a change with the spot to watch. The page and the balance are watched on the
    // background, the hover on the Buy button itself. The changes refer to the shop and the button
    // in this test, so the window must stay open through all of them.
    const struct {
        std::string_view what;
        std::function<void()> change;
        Point spot;
    } kCases[] = {
        {"the next page", [&] { ClickButton(*this, shop, ButtonId::NextPage); }, background},
        {"a new balance", [this] { Receive(Packet(0x08d3).U32(700).U32(20)); }, background},
        {"a hover", [&] { MoveMouse(shop.GetGlobalCoor(button)); }, button},
    };
    Frames(2);
    for (const auto& [what, change, spot] : kCases)
        ExpectPaintedOnlyOnChange(*this, shop, spot, change, what);
}

} // namespace
