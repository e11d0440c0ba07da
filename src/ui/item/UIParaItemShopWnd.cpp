// Buying from a limited-stock shop within its stock, the player's money and the weight that may still be carried.
#include "ui/item/UIParaItemShopWnd.h"

#include "base/Chunks.h"
#include "base/Format.h"
#include "base/Numeric.h"
#include "base/Text.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/ItemRules.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UIStatic.h"
#include "ui/framework/ChatLines.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/item/ShopMoney.h"

namespace {

// Goods move between two lists held in the session, the shop's stock and the player's picks, and
// one window shows each. A drop on either window leads to FinishDrop, directly or after a count is
// asked for, and its handler moves the amount from one list to the other and refreshes both
// windows. AddPick is the gate on the way in, where the limits on amount, stock, money and weight
// are applied. Ok sends the picks off and clears the lists. The result window keeps rows of its
// own, filled through AddItem, and clears the session's lists when it closes.
constexpr int kMsgNotEnoughMoney = 55;
constexpr int kMsgOnePieceOfGear = 119;
constexpr int kMsgAtMost = 1704;
constexpr int kMsgResultTitle = 2530;
constexpr int kMsgOutOfStock = 2531;
constexpr int kMsgTooHeavy = 2536;

constexpr int kMostOfOneItem = 30000;
constexpr int kTagOpen = 20700;
constexpr int kTagClose = 20701;
constexpr int kMostResultHeight = 312;

void RefreshBoth()
{
    SendToWindow(WindowId::LimitedPurchase, WindowMsg::RefreshItems);
    SendToWindow(WindowId::LimitedShop, WindowMsg::RefreshItems);
}

// Closing the purchase list tells the server by itself, so the shop is left once.
void LeaveShop()
{
    if (!WindowMgr().IsOpen(WindowId::LimitedPurchase))
        SendToGame(GameMsg::LeaveLimitedShop);
    SendToGame(GameMsg::CloseNpcWnds);
    Session().ClearShopLists();
}

} // namespace

// The goods

MsgArg UIParaItemShopWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::SetShopMode)
        return UIItemShopWnd::OnMsg(sender, msg, MsgArgs(args[0].Int() == 1)); // never the cash shop
    if (msg != WindowMsg::FinishDrop)
        return UIItemShopWnd::OnMsg(sender, msg, args);
    if (args[0].Int() == 0)
        TakeBack();
    return {};
}

// One piece goes back at once, while a larger pick asks how many first. Drops during a trade or
// from elsewhere than the picks just end the drag.
void UIParaItemShopWnd::DragAndDrop(Point, const DRAG_INFO& drag)
{
    if (IsTrading() || drag.m_dragType != DragSource::PurchaseList)
        EndDrag();
    else if (drag.m_count == 1)
        SendMsg(this, WindowMsg::FinishDrop, 0);
    else
        AskForCount(CountPurpose::LimitedPurchaseBack);
}

// Undoes AddPick for the dragged amount: with 3 of 10 picked pieces dragged, 3 leave the picks and
// 3 return to the stock. The drag is read here, so it may end only after the lists have changed.
void UIParaItemShopWnd::TakeBack()
{
    ITEM_INFO item;
    item.SetFromItemRecord(CurrentDrag());
    item.m_count = CurrentDrag().m_count;
    Session().RemovePurchaseItem(item);
    Session().AddShopItemByName(item);
    RefreshBoth();
    EndDrag();
}

// The picks

void UIParaItemPurchaseWnd::Reload()
{
    // Weights arrive in the goods' second price. Entries are added or overwritten but not cleared,
    // so an item that has left the stock keeps its last known weight.
    for (const ITEM_INFO& goods : Session().m_items.shop)
        m_unitWeights[goods.GetItemId()] = static_cast<uint16_t>(goods.m_secondPrice);
    UIItemPurchaseWnd::Reload();
}

// Summed in 64 bits, because two picks of 30000 pieces at a unit weight of 65535 already make
// 3932100000, too much for a 32-bit int. An id without a known weight counts as 0.
int64_t UIParaItemPurchaseWnd::PicksWeight() const
{
    int64_t weight = 0;
    for (const ITEM_INFO& pick : Session().m_items.purchase) {
        const auto unit = m_unitWeights.find(pick.GetItemId());
        weight += int64_t{unit != m_unitWeights.end() ? unit->second : 0} * pick.m_count;
    }
    return weight;
}

void UIParaItemPurchaseWnd::DragAndDrop(Point, const DRAG_INFO& drag)
{
    // Gear skips the question and sends 0, which AddPick reads as "keep the count of the drag".
    // Other goods ask even when a single piece is left.
    if (IsTrading() || drag.m_dragType != DragSource::Shop)
        EndDrag();
    else if (IsEquipItemType(drag.m_itemType))
        SendMsg(this, WindowMsg::FinishDrop, 0);
    else
        AskForCount(CountPurpose::LimitedPurchase);
}

MsgArg UIParaItemPurchaseWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::SetShopMode:
        return UIItemPurchaseWnd::OnMsg(sender, msg, MsgArgs(false));
    case WindowMsg::FinishDrop:
        // AddPick reads the current drag and has several early returns, so the drag is ended here,
        // after it, whatever the outcome.
        AddPick(args[0].Int());
        EndDrag();
        return {};
    case WindowMsg::RestoreState:
        if (IsSavedGroup(args[0], kTagOpen, kTagClose)) {
            // The goods window is made and put in its mode before either window refreshes.
            WindowMgr().MakeAndSend(WindowId::LimitedShop, WindowMsg::SetShopMode, 0);
            SendToWindow(WindowId::LimitedShop, WindowMsg::RefreshItems);
            SendMsg(this, WindowMsg::SetShopMode, 0);
            SendMsg(this, WindowMsg::RefreshItems);
        }
        return {};
    default:
        return UIItemPurchaseWnd::OnMsg(sender, msg, args);
    }
}

// Amounts are cut to the most of one item and to the stock; money and weight then decide.
void UIParaItemPurchaseWnd::AddPick(int asked)
{
    CSession& session = Session();
    ITEM_INFO item;
    item.SetFromItemRecord(CurrentDrag());
    item.m_count = CurrentDrag().m_count;
    if (asked > 0)
        item.m_count = asked;
    // A second piece of the same gear is refused as long as one is among the picks.
    if (IsEquipItemType(item.m_itemType) && session.GetPurchaseAmountById(item.m_itemName) > 0)
        return ShowAndPrintChatMsg(kMsgOnePieceOfGear, kChatRed);

    const int64_t total = session.GetPurchaseTotal();
    // Widened before multiplying: 30000 pieces at 100000 each cost 3000000000, which a 32-bit int
    // can't hold.
    const bool isAffordable = session.m_status.money >= total + int64_t{item.m_count} * item.m_price;
    const int held = session.GetPurchaseAmountById(item.m_itemName);
    if (int64_t{held} + item.m_count > kMostOfOneItem) {
        item.m_count = kMostOfOneItem - held;
        ShowAndPrintChat(FormatMsg(kMsgAtMost, kMostOfOneItem), kChatRed);
    }
    if (const int stock = session.GetShopItemCountById(item); stock < asked) {
        item.m_count = stock;
        ShowAndPrintChatMsg(kMsgOutOfStock, kChatRed);
    }
    // A cut can leave nothing to take, for instance when the item is sold out. The message for the
    // cut has been shown by then, so money and weight aren't reported on top.
    if (item.m_count <= 0)
        return;
    const auto unit = m_unitWeights.find(item.GetItemId());
    const int64_t weight = int64_t{unit != m_unitWeights.end() ? unit->second : 0} * item.m_count;
    const PlayerStatus& status = session.m_status;
    if (!isAffordable)
        return ShowAndPrintChatMsg(kMsgNotEnoughMoney, kChatRed);
    // The new pick, the earlier picks and what the player carries count together, and reaching the
    // limit exactly is allowed. With a limit of 2000, 1500 carried and 300 picked, a pick weighing
    // 200 passes and one of 201 is refused.
    if (status.maxWeight < weight + PicksWeight() + status.weight)
        return ShowAndPrintChatMsg(kMsgTooHeavy, kChatRed);
    session.RemoveShopItemById(item);
    session.AddPurchaseItem(item);
    RefreshBoth();
}

void UIParaItemPurchaseWnd::OnCommand(ButtonId id, const MsgArgs& args)
{
    if (id == ButtonId::Ok) {
        RecordReplayMsg(args);
        // The message carries no list of its own, so the session's picks are cleared only after it
        // has been sent.
        SendToGame(GameMsg::BuyLimitedList);
        Session().ClearShopLists();
    } else if (id == ButtonId::Cancel) {
        RecordReplayMsg(args);
        LeaveShop();
    }
}

// The result

void UIParaResultWnd::OnCreate(int width, int height)
{
    m_altButtonBar = 2;
    m_totalText = AddChild<UIStaticText>({12, height - 21, 160, 15});
    m_title = MakeTitleLabel(GetMsgString(kMsgResultTitle), 70);
    MakeScrollBarAndGrip();
    AddButton({"btn_ok", ButtonId::Ok, {width - 61, height - 24}});
    UIShopListWnd::Arrange(); // the total moves and the window centres at the first resize
    SendMsg(this, WindowMsg::RefreshItems);
}

ResizeRule UIParaResultWnd::SizeRule() const
{
    ResizeRule rule = UIShopListWnd::SizeRule();
    // Only the upper bound changes, from the 336 of the other shop lists to 312; the lower one
    // stays.
    rule.height->most = kMostResultHeight;
    return rule;
}

// Relies on the total and the Ok button existing already. Centring uses the current size, so a 280
// wide window on a 1024 wide screen lands at x 372, and the snap rectangle is updated last to
// match the new place.
void UIParaResultWnd::Arrange()
{
    UIShopListWnd::Arrange();
    m_totalText->Move({12, Height() - 20});
    FindButton(ButtonId::Ok)->Move({Width() - 61, Height() - 24});
    const Size screen = WindowMgr().GetScreenSize();
    Move({(screen.width - Width()) / 2, (screen.height - Height()) / 2});
    WindowMgr().UpdateSnapRect(this);
}

// Adds one row for each call without merging equal items. The amount comes from the caller, not
// from the entry, and the id is the item name read as a number, so "501" gives 501. Neither the
// total nor the scroll bar follows until RefreshItems is sent.
void UIParaResultWnd::AddItem(const ITEM_INFO& entry, int amount)
{
    ITEM_INFO item;
    item.SetFromListEntry({entry.m_itemIndex, entry.m_listPrice, entry.m_price, entry.m_itemType, entry.m_isIdentified,
                           entry.m_itemName});
    item.m_count = amount;
    item.m_refiningLevel = 0;
    item.m_stateFlag = false;
    item.SetItemId(ParseInt(item.m_itemName));
    m_itemList.push_back(item);
}

void UIParaResultWnd::ShowTotal()
{
    m_totalText->SetTextAndResize(TotalText(TotalPrice(m_itemList), CurrencyOf(false)));
    Invalidate();
}

MsgArg UIParaResultWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::RefreshItems: // the rows are its own
        UpdateScrollBar();
        ShowTotal();
        return {};
    case WindowMsg::ApplyLayout:
        m_totalText->SetTextAndResize(TotalText(0, CurrencyOf(false)));
        return {};
    case WindowMsg::SetResultHeight:
        m_title->SetText(GetMsgString(kMsgResultTitle));
        // Passing its own width changes the height alone, and going through Resize gets the window
        // centred again.
        SendMsg(this, WindowMsg::Resize, ResizeEdge::BottomRight, Width(), args[0].Int());
        return {};
    case WindowMsg::Resize:
        UIShopListWnd::OnMsg(sender, msg, args);
        Arrange(); // centred whatever the size
        return {};
    case WindowMsg::Closing: // the trade is over however the list goes
        Session().ClearShopLists();
        return {};
    default:
        return UIShopListWnd::OnMsg(sender, msg, args);
    }
}

void UIParaResultWnd::OnCommand(ButtonId id, const MsgArgs& args)
{
    if (id != ButtonId::Ok)
        return;
    RecordReplayMsg(args);
    LeaveShop();
}

void UIParaResultWnd::PickUp(const ITEM_INFO& item)
{
    StartItemDrag(DragSource::Shop, item, Session().IsInInventory(item.m_itemIndex) ? item.m_count : 1);
}

void UIParaResultWnd::DragAndDrop(Point, const DRAG_INFO&)
{
    EndDrag();
}
