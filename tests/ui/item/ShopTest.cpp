// Buying from an NPC, selling to one, and the exchange.
#include "script/Messages.h"
#include "support/WindowPlay.h"
#include "ui/item/ItemMoves.h"
#include "ui/item/WithItems.h"

namespace {

class Shop : public WithItems {
protected:
    void OpenToBuy(int price, bool isCashShop = false)
    {
        for (ITEM_INFO item : {Item(1, kTonic, 0), Item(2, kSword, 0)}) {
            item.m_listPrice = item.m_price = price;
            Session().m_items.shop.Append(item);
        }
        m_goods = &Open(WindowId::ItemShop, {20, 300});
        m_picks = &Open(WindowId::ItemPurchase, {600, 500});
        m_goods->SendMsg(nullptr, WindowMsg::SetShopMode, false, isCashShop);
        m_picks->SendMsg(nullptr, WindowMsg::SetShopMode, isCashShop);
    }

    void Pick(int row) { Drag(CellOf(*m_goods, 0, row), CellOf(*m_picks, 3)); }

    void PickTonics(std::string_view count)
    {
        Pick(0);
        AnswerCount(count);
    }

    static int Tonics() { return Session().GetPurchaseAmountById("501"); }

    UIItemBaseWnd* m_goods = nullptr;
    UIItemBaseWnd* m_picks = nullptr;
};

TEST_F(Shop, PurchaseStaysWithinTheMoneyAndGearComesSingly)
{
    Session().m_status.money = 1000;
    OpenToBuy(100);
    Pick(1);
    Pick(1);
    PickTonics("8");
    PickTonics("2");
    PickTonics("0");
    PickTonics("1");
    EXPECT_EQ(Tonics(), 9);
    EXPECT_EQ(Session().GetPurchaseTotal(), 1000);
    EXPECT_EQ(ChatTexts(), (std::vector{GetMsgString(119), GetMsgString(55)}));

    Drag(CellOf(*m_picks, 0, 1), CellOf(*m_goods, 3));
    AnswerCount("99");
    EXPECT_EQ(Session().GetPurchaseItemCount(), 1);
    ClickButton(*this, m_picks, ButtonId::Cancel);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::ItemShop));
    EXPECT_EQ(Session().GetShopItemCount() + Session().GetPurchaseItemCount(), 0);
}

TEST_F(Shop, AmountOfOneItemIsCapped)
{
    Session().m_status.money = 100'000;
    OpenToBuy(1);
    PickTonics("20000");
    PickTonics("20000");
    EXPECT_EQ(Tonics(), 30000);
    EXPECT_EQ(ChatTexts(), std::vector{FormatMsg(1704, 30000)});
}

TEST_F(Shop, OrderBeyondThirtyTwoBitsIsNotAffordable)
{
    Session().m_status.money = 100;
    OpenToBuy(1 << 20);
    PickTonics("4096");
    EXPECT_EQ(Tonics(), 0);
}

TEST_F(Shop, PointsNeverExceedTheTotal)
{
    Session().m_account.otherPoints = 300;
    OpenToBuy(200, true);
    Pick(1);
    m_picks->Children().front()->AsEditable()->SetText("99999");
    m_boxAnswer = ButtonId::No;
    ClickButton(*this, m_picks, ButtonId::Ok);
    EXPECT_EQ(m_boxTexts, std::vector{FormatMsg(1312, 0, 200)});
    EXPECT_EQ(Session().GetPurchaseItemCount(), 1);
}

TEST_F(Shop, StacksToSellAskForACountUntilTheyMoveWholeByDoubleClick)
{
    Session().AddInventoryItem(Item(2, kMoss, 5));
    Session().m_items.shop.Append(Item(2, kMoss, 5));
    m_goods = &Open(WindowId::ItemShop, {20, 300});
    m_picks = &Open(WindowId::ItemSell, {600, 500});
    m_goods->SendMsg(nullptr, WindowMsg::SetShopMode, true);
    Pick(0);
    AnswerCount("2");
    DoubleClick(CellOf(*m_goods, 0));
    EXPECT_EQ(Session().GetSellItemCountByIndex(2), 2);

    ClickButton(*this, m_goods, ButtonId::CheckBox);
    DoubleClick(CellOf(*m_goods, 0));
    EXPECT_EQ(m_picks->GetItemByPos(0).m_count, 5);
    EXPECT_TRUE(m_goods->Items().empty());
    DoubleClick(CellOf(*m_picks, 0));
    EXPECT_EQ(m_goods->GetItemByPos(0).m_count, 5);
}

TEST_F(Shop, ExchangeKindSurvivesAReplayState)
{
    UIWindow& list = Open(WindowId::ItemExchangeList, {600, 500});
    list.SendMsg(nullptr, WindowMsg::RefreshItems, 7);
    Bytes state = list.GetSaveData();
    WindowMgr().DeleteWindow(WindowId::ItemExchangeList);
    WindowMgr().MakeAndSend(WindowId::ItemExchangeList, WindowMsg::RestoreState, &state);
    EXPECT_EQ(WindowMgr().GetWindow(WindowId::ItemExchangeList)->GetSaveData(), state);
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::ItemExchangeSource));
}

} // namespace
