// The limited-stock shop: picks within the stock, the money and the weight, and the list of what was bought.
#include "base/Format.h"
#include "script/Messages.h"
#include "support/WindowPlay.h"
#include "ui/item/WithItems.h"

namespace {

class LimitedShop : public WithItems {
protected:
    LimitedShop()
    {
        using enum WindowId;
        for (WindowId id : {WindowId::LimitedShop, LimitedPurchase, LimitedResult})
            m_realWindows.push_back(id);
    }

    struct Goods {
        int id, type, price, stock, weight; // the weight in tenths
    };

    void Open(std::initializer_list<Goods> goods)
    {
        Packet list(0x09d5);
        for (const Goods& row : goods)
            list.U16(row.id).U8(row.type).U32(row.price).U32(row.stock).U16(row.weight);
        Receive(list);
        Frames();
        m_shop = WindowMgr().GetWindow<UIItemBaseWnd>(WindowId::LimitedShop);
        m_picks = WindowMgr().GetWindow<UIItemBaseWnd>(WindowId::LimitedPurchase);
        // GoogleTest allows a fatal assertion only in a function that returns void, so the windows
        // are handed over through the two members.
        ASSERT_TRUE(m_shop && m_picks);
    }

    // The row counts the goods still on offer, so it shifts when a line above sells out. Leave the
    // count empty where no prompt is expected, as for a single piece of gear.
    void Pick(int row, std::string_view count = {})
    {
        Drag(CellOf(*m_shop, 0, row), CellOf(*m_picks, 3));
        if (!count.empty())
            AnswerCount(count);
    }

    // The window manager owns both windows. Open looks them up again, and after an order or a
    // cancel has closed them the pointers must not be used.
    UIItemBaseWnd* m_shop = nullptr;
    UIItemBaseWnd* m_picks = nullptr;
};

TEST_F(LimitedShop, PicksStayWithinTheStockAndComeBack)
{
    Session().m_status.money = 10'000;
    Session().m_status.maxWeight = 1000;
    Open({{kTonic, 0, 100, 3, 50}, {kSword, 5, 500, 9, 100}});
    EXPECT_EQ(m_picks->RowCount(), 3) << "no line for points above the total";
    // Five are asked for and three are in stock, so three are taken and their line leaves the
    // shop. Row 0 is then the sword: the first pick takes it and the second is refused. The total
    // is 3 * 100 + 500 = 800.
    Pick(0, "5");
    EXPECT_EQ(Session().GetPurchaseAmountById("501"), 3);
    EXPECT_EQ(Indexes(*m_shop).size(), 1u);
    Pick(0);
    Pick(0);
    EXPECT_EQ(ChatTexts(), (std::vector{GetMsgString(2531), GetMsgString(119)}));
    EXPECT_THAT(TextsOf(*m_picks), testing::Contains("Total : 800 Zeny"));

    // Dropping a pick on the shop gives it back. Two of the three tonics return, so their line
    // reappears in the shop with a stock of 2.
    Drag(CellOf(*m_picks, 0), m_shop->GetGlobalCoor({140, 40}));
    AnswerCount("2");
    EXPECT_EQ(Session().GetPurchaseAmountById("501"), 1);
    EXPECT_EQ(Session().GetShopItemCountById(Item(0, kTonic)), 2);
}

TEST_F(LimitedShop, TheWeightOfSoldOutGoodsStillCounts)
{
    Session().m_status.money = 10'000;
    Session().m_status.weight = 100;
    // There is room for 60 more. Weights in the list are in tenths, so a piece of 100 adds 10.
    Session().m_status.maxWeight = 160;
    Open({{kTonic, 0, 1, 5, 100}, {kApple, 0, 1, 5, 100}});
    Pick(0, "5"); // 50 of weight, and the tonics are sold out
    Pick(0, "1"); // 10 more, up to the most
    EXPECT_EQ(Session().GetPurchaseAmountById("512"), 1);
    // One more apple would make 170 against a limit of 160. If the tonics were weighed from the
    // shop's remaining lines, where they no longer appear, this pick would pass.
    Pick(0, "1");
    EXPECT_EQ(Session().GetPurchaseAmountById("512"), 1);
    EXPECT_EQ(ChatTexts(), std::vector{GetMsgString(2536)});
}

// In 32 bits, 4096 pieces at 2^20 cost nothing, and 700 pieces of weight 100 weigh 4464.
TEST_F(LimitedShop, LargeOrdersWrapNeitherThePriceNorTheWeight)
{
    struct Case {
        Goods goods;
        int money, maxWeight, refusal;
    };
    // Each case has one possible reason to refuse. The stock exceeds the order in both; the first
    // goods weigh nothing, and the second cost 700 in all against 10'000 of money.
    for (const Case& test :
         {Case{{kTonic, 0, 1 << 20, 5000, 0}, 100, 1000, 55}, Case{{kTonic, 0, 1, 1000, 1000}, 10'000, 10'000, 2536}}) {
        Session().m_status.money = test.money;
        Session().m_status.maxWeight = test.maxWeight;
        Open({test.goods});
        Pick(0, test.refusal == 55 ? "4096" : "700");
        EXPECT_EQ(Session().GetPurchaseItemCount(), 0);
        // The chat keeps the line of the first case, so the newest one is compared.
        EXPECT_EQ(ChatTexts().back(), GetMsgString(test.refusal));
    }
}

TEST_F(LimitedShop, BuyingSendsThePicksAndTheResultIsListed)
{
    Session().m_status.money = 10'000;
    Session().m_status.maxWeight = 1000;
    Open({{kTonic, 0, 100, 8, 10}});
    Pick(0, "4");
    ClickButton(*this, m_picks, ButtonId::Ok);
    EXPECT_TRUE(WasSent(Packet(0x09d6).U16(kTonic).U32(4)));
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::LimitedShop));

    // The window stays open between the two results and gathers their lines: 1 + 5 lines of 4 *
    // 100 make the total of 2400.
    for (int rows : {1, 5}) {
        Packet result(0x09d7);
        result.U8(rows == 1 ? 0 : 1); // the first purchase failed, and is listed all the same
        for (int row = 0; row < rows; ++row)
            result.U16(kTonic).U16(4).U32(100);
        Receive(result);
        Frames();
        UIWindow* window = WindowMgr().GetWindow(WindowId::LimitedResult);
        ASSERT_TRUE(window);
        // Five more lines add 96 pixels, which is less than five rows of 32, so the window stops
        // growing before all six lines fit.
        EXPECT_EQ(window->Height(), rows == 1 ? 120 : 216);
        EXPECT_EQ(window->Position().x, (WindowMgr().GetScreenSize().width - window->Width()) / 2);
        if (rows == 5) {
            EXPECT_THAT(TextsOf(window), testing::Contains("Total : " + MakeCommaNumber(400 * 6) + " Zeny"));
        }
    }
    EXPECT_EQ(ChatTexts(), std::vector{GetMsgString(2534)});
    ClickButton(*this, WindowId::LimitedResult, ButtonId::Ok);
    // The count of one also shows that neither the order nor the two results had sent this packet
    // before OK was pressed.
    EXPECT_EQ(Sent(0x09d8).size(), 1u);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::LimitedResult));
}

TEST_F(LimitedShop, TheResultShowsItsTitleWholeClippedByItsLabel)
{
    constexpr std::string_view kLongTitle = "What was bought, in far too many words for the label";
    // Replaced before the result arrives, so that the window is made with the long title. The
    // label may clip what is drawn, but its text has to stay complete.
    ReplaceMessages({2530}, kLongTitle);
    Session().m_status.money = 10'000;
    Session().m_status.maxWeight = 1000;
    Open({{kTonic, 0, 100, 8, 10}});
    Pick(0, "1");
    ClickButton(*this, m_picks, ButtonId::Ok);
    Receive(Packet(0x09d7).U8(1).U16(kTonic).U16(1).U32(100));
    Frames();
    EXPECT_THAT(TextsOf(WindowId::LimitedResult), testing::Contains(kLongTitle));
}

TEST_F(LimitedShop, ClosingTheResultEndsTheTrade)
{
    Open({{kTonic, 0, 100, 8, 10}});
    // The result comes while the goods are still on offer and nothing was ordered, so the list can
    // be seen to hold goods until the result window goes.
    Receive(Packet(0x09d7).U8(1).U16(kTonic).U16(1).U32(100));
    Frames();
    ASSERT_TRUE(WindowMgr().IsOpen(WindowId::LimitedResult));
    ASSERT_FALSE(Session().m_items.shop.IsEmpty());
    // The window is deleted directly instead of through its OK button, so ending the trade has to
    // be part of the closing itself.
    WindowMgr().DeleteWindow(WindowId::LimitedResult);
    Frames();
    EXPECT_TRUE(Session().m_items.shop.IsEmpty());
}

TEST_F(LimitedShop, CancelLeavesTheShopOnce)
{
    Open({{kTonic, 0, 100, 8, 10}});
    ClickButton(*this, m_picks, ButtonId::Cancel);
    // Two windows close together here, and the server must still be told once.
    EXPECT_EQ(Sent(0x09d8).size(), 1u);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::LimitedShop) || WindowMgr().IsOpen(WindowId::LimitedPurchase));
}

} // namespace
