// The cart's grid and load, and the moves into and out of it.
#include "ui/item/UIMerchantItemWnd.h"

#include "base/Numeric.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "ui/controls/UIStatic.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/item/ItemMoves.h"

#include <fmt/format.h>

namespace {

// Shows the cart's goods and load from the session and turns drags into move requests to the game.
// Goods coming in are dropped here, and FinishDrop then picks the request by the drag's source;
// goods going out start in PickUp or MoveWholeStack. Nothing here changes the cart's list itself:
// Reload and ShowTotals read again what the session holds.
constexpr int kMsgTitle = 222;
constexpr int kMsgPieces = 588;

// The goods must stay where they are while a shop is being stocked from them.
bool IsStockingShop()
{
    return WindowMgr().IsOpen(WindowId::VendingSetup);
}

} // namespace

void UIMerchantItemWnd::OnCreate(int, int)
{
    MakeTitleLabel(GetMsgString(kMsgTitle), 90);
    // Must be made before Arrange and ShowTotals, which both use it without a null check.
    m_status = AddChild<UIStaticText>({0, 0, 220, 15});
    MakeScrollBarAndGrip();
    MakeCloseBtn("Alt+W");
    Arrange();
    ShowTotals();
    SendMsg(this, WindowMsg::RefreshItems);
}

ResizeRule UIMerchantItemWnd::SizeRule() const
{
    return {.width = kWidthRule, .height = SideRule{.least = 120, .most = 240}};
}

void UIMerchantItemWnd::Arrange()
{
    UIItemBaseWnd::Arrange();
    PlaceScrollBar(14, Height() - kChromeHeight);
    m_status->Move({16, Height() - 19});
}

void UIMerchantItemWnd::Reload()
{
    SetItems(Session().m_items.cart);
}

void UIMerchantItemWnd::ShowTotals()
{
    const CartState& cart = Session().m_cart;
    m_status->SetText(fmt::format("Num: {}/{} Weight: {}/{}", cart.count, cart.maxCount, cart.weight, cart.maxWeight));
    Invalidate();
}

MsgArg UIMerchantItemWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::SetItemTotals) {
        ShowTotals();
    } else if (msg == WindowMsg::FinishDrop) {
        // The drag's source picks the request: goods from the inventory and from the storage need
        // different ones.
        RequestDraggedMove(
            {{DragSource::Inventory, GameMsg::CartFromInventory}, {DragSource::Storage, GameMsg::CartFromStore}});
    } else {
        return UIItemBaseWnd::OnMsg(sender, msg, args);
    }
    return {};
}

void UIMerchantItemWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id == ButtonId::Close)
        Close();
}

void UIMerchantItemWnd::DragAndDrop(Point, const DRAG_INFO& drag)
{
    // Only goods from the inventory or the storage can enter the cart. Every other source, an open
    // trade or a talk with an NPC just ends the drag.
    if (IsTrading() || IsNpcTalkOpen() || !IsOneOf(drag.m_dragType, DragSource::Inventory, DragSource::Storage))
        EndDrag();
    else if (!RefuseBlockedDrag())
        FinishDropOrAsk(*this, drag, CountPurpose::Cart);
}

void UIMerchantItemWnd::PickUp(const ITEM_INFO& item)
{
    // Looked up again by index, so that the drag carries the session's present count and not that
    // of the row's copy.
    const ITEM_INFO current = Session().GetCartItem(item.m_itemIndex);
    if (!IsStockingShop())
        StartItemDrag(DragSource::Cart, current, current.m_count);
}

void UIMerchantItemWnd::MoveWholeStack(const ITEM_INFO& item)
{
    // Each pair names a target window and the request that moves the stack there.
    if (!IsTrading() && !IsStockingShop())
        RequestStackMove(item,
                         {{WindowId::Storage, GameMsg::CartToStore}, {WindowId::Inventory, GameMsg::CartToInventory}});
}

std::string UIMerchantItemWnd::TooltipOf(const ITEM_INFO& item) const
{
    return fmt::format("{} {} {}", item.GetDisplayName(), item.m_count, GetMsgString(kMsgPieces));
}
