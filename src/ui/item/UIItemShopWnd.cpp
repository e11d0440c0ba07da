// The shop's list in its modes, and taking picks back into it.
#include "ui/item/UIItemShopWnd.h"

#include "base/Numeric.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "ui/controls/UICheckBox.h"
#include "ui/controls/UIStatic.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIPicture.h"
#include "ui/item/ShopMoney.h"

namespace {

// Lists the rows that a player can buy, sell or hand over in an exchange, and takes rows back that
// were dragged out of it. SetMode sets the flags that the title, layout, price mark, quick move
// and drops go by. A drop passes from DragAndDrop to a FinishDrop message and so to TakeBack,
// which changes the session's lists first and then has the windows reload from them. The drag has
// to stay current until TakeBack has read it.
constexpr int kMsgShopTitle = 167;
constexpr int kMsgBuyTitle = 185;
constexpr int kMsgSellTitle = 186;
constexpr int kMsgWholeStacks = 295;
constexpr int kMsgCashBalance = 1210;
constexpr int kMsgPortalBalance = 1290;
constexpr int kMsgPointBalance = 1305;
constexpr int kMsgExchangeTitle = 1568;

constexpr int kBottomHeight = 29;
constexpr int kCashLineHeight = 20;
constexpr int kFromSellList = 1; // the argument of FinishDrop
constexpr Size kQuickMoveBoxSize{200, 12};

} // namespace

void UIItemShopWnd::OnCreate(int, int height)
{
    m_title = MakeTitleLabel(GetMsgString(kMsgShopTitle), 70);
    MakeScrollBarAndGrip();
    m_quickMoveBox = AddChild<UICheckBox>(Rect::Of({12, height - 20}, kQuickMoveBoxSize), ButtonId::CheckBox, false,
                                          GetMsgString(kMsgWholeStacks));
    m_quickMoveBox->SetCheckNotify(MovesWholeStacks()); // the box reports it back, as a click would
    // Arrange moves the check box through its pointer, so the box has to exist by now.
    Arrange();
    SendMsg(this, WindowMsg::RefreshItems);
}

void UIItemShopWnd::Arrange()
{
    UIShopListWnd::Arrange();
    m_quickMoveBox->Move({12, Height() - 20});
}

int UIItemShopWnd::FootHeight() const
{
    // 29 pixels as a rule, 49 in the cash-point shop, whose second balance needs a line of its
    // own.
    return kBottomHeight + (m_isCashShop ? kCashLineHeight : 0);
}

int UIItemShopWnd::BodyFootHeight() const
{
    return kBottomHeight;
}

// The rows are counted as if there were no line of balances; in the cash-point shop the icon cell of the last of
// them is filled as well.
void UIItemShopWnd::DrawRowGround()
{
    const int rows = (Height() - kTitleBarHeight - kBottomHeight) / kCellSize;
    FillNameColumn(rows);
    // Rows count from zero, so the last of them is rows - 1.
    if (m_isCashShop)
        FillRect({kGridOrigin.x, kGridOrigin.y + (rows - 1) * kCellSize, kCellSize, kCellSize}, BodyColour());
}

std::string UIItemShopWnd::PriceUnit() const
{
    return m_isExchange ? "" : CurrencyOf(m_isCashShop).mark;
}

WindowId UIItemShopWnd::QuickMoveTarget() const
{
    // The exchange is tested first because SetMode turns sell mode on for it too; the other way
    // round its rows would go to ItemSell.
    return m_isExchange ? WindowId::ItemExchangeList : m_isSellMode ? WindowId::ItemSell : WindowId::None;
}

void UIItemShopWnd::Reload()
{
    SetItems(Session().m_items.shop);
}

void UIItemShopWnd::SetMode(bool isSelling, bool isCashShop)
{
    // An exchange overrides both arguments: even SetMode(false, true) leaves it in sell mode and
    // without cash points.
    m_isSellMode = isSelling || m_isExchange;
    m_isCashShop = isCashShop && !m_isExchange;
    m_title->SetTextAndResize(GetMsgString(m_isExchange ? kMsgExchangeTitle
                                           : isSelling  ? kMsgSellTitle
                                                        : kMsgBuyTitle));
    m_quickMoveBox->m_isDisabled = !m_isSellMode;
    // FootHeight depends on m_isCashShop, so the flags are set before the layout is redone.
    Arrange();
    InvalidateAll();
}

MsgArg UIItemShopWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::SetShopMode)
        SetMode(args[0].Bool(), args[1].Bool());
    else if (msg == WindowMsg::FinishDrop)
        TakeBack(args[0].Int() == kFromSellList);
    else
        return UIShopListWnd::OnMsg(sender, msg, args);
    return {};
}

void UIItemShopWnd::OnCommand(ButtonId id, const MsgArgs& args)
{
    if (id != ButtonId::CheckBox)
        return;
    // The click is recorded for replays in the shop modes, not in an exchange.
    if (!m_isExchange)
        RecordReplayMsg(args);
    MovesWholeStacks() = args[1].Bool();
    m_quickMoveBox->SetCheck(MovesWholeStacks()); // a replayed click comes without the box
}

void UIItemShopWnd::OnDraw()
{
    UIShopListWnd::OnDraw();
    if (!m_isCashShop || IsCollapsed())
        return;
    const AccountState& account = Session().m_account;
    const std::string name = FitTextToWidth(Session().GetPlayerName(), 100);
    TextOut({12, Height() - 21},
            FormatMsg(IsPartnerPortalAccount() ? kMsgPortalBalance : kMsgCashBalance, name, account.cashPoints));
    // 29 pixels above the cash line, at Height() - 50.
    TextOut({12, Height() - kBottomHeight - 21}, FormatMsg(kMsgPointBalance, name, account.otherPoints));
}

void UIItemShopWnd::PickUp(const ITEM_INFO& item)
{
    // A row that is also in the inventory is dragged with its full count; any other goods start
    // with one.
    const bool isOwn = Session().IsInInventory(item.m_itemIndex);
    StartItemDrag(DragSource::Shop, item, isOwn ? item.m_count : 1);
}

void UIItemShopWnd::DragAndDrop(Point, const DRAG_INFO& drag)
{
    const bool isSellRow = drag.m_dragType == DragSource::SellList;
    const bool isPurchaseRow = drag.m_dragType == DragSource::PurchaseList;
    // Rows of the sell list are welcome in sell mode, rows of the purchase list in buy mode or in
    // an exchange. An exchange passes kFromSellList for both, so that TakeBack uses the selling
    // branch.
    if (IsTrading())
        EndDrag();
    else if (m_isSellMode && (isSellRow || (m_isExchange && isPurchaseRow)))
        TakeOrAsk(drag, m_isExchange ? CountPurpose::ExchangeBack : CountPurpose::SellBack, kFromSellList);
    else if (!m_isSellMode && isPurchaseRow)
        FinishDropOrAsk(*this, drag, CountPurpose::PurchaseBack);
    else
        EndDrag();
}

void UIItemShopWnd::TakeBack(bool fromSellList)
{
    ITEM_INFO item;
    item.SetFromItemRecord(CurrentDrag());
    // Own items return to the shop list as they leave the sell list. For a purchase the shop list
    // is left alone and just the purchase list shrinks.
    if (fromSellList) {
        Session().AddToShopList(item);
        Session().RemoveSellItem(item);
        SendToWindow(m_isExchange ? WindowId::ItemExchangeList : WindowId::ItemSell, WindowMsg::RefreshItems);
    } else {
        Session().RemovePurchaseItem(item);
        SendToWindow(WindowId::ItemPurchase, WindowMsg::RefreshItems);
    }
    SendMsg(this, WindowMsg::RefreshItems);
    EndDrag();
}
