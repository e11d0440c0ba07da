// The sell list and the exchange list.
#include "ui/item/UIItemSellWnd.h"

#include "base/Chunks.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/item/ShopMoney.h"

namespace {

constexpr int kMsgSellTitle = 168;
constexpr int kMsgExchangeTitle = 1569;
constexpr int kMsgConfirmExchange = 1584;

constexpr int kTitleWidth = 90;
constexpr int kTagSellOpen = 20750;
constexpr int kTagSellClose = 20751;
constexpr int kTagExchangeOpen = 20800;
constexpr int kTagExchangeClose = 20801;
constexpr int kTagListType = 20802;

// Moves the dragged goods from the shop list to the sell list, both held by the session. The
// windows show copies, so the caller has to refresh them.
void AddDraggedRow()
{
    ITEM_INFO item;
    item.SetFromItemRecord(CurrentDrag());
    // The list may have changed since the drag began; an index that is no longer in it adds
    // nothing.
    if (!Session().IsInShopList(item.m_itemIndex))
        return;
    Session().AddSellItem(item);
    Session().RemoveShopItem(item);
}

} // namespace

void UIItemSellWnd::OnCreate(int, int)
{
    MakeControls(kMsgSellTitle, "btn_sell", kTitleWidth);
}

std::string UIItemSellWnd::PriceUnit() const
{
    return CurrencyOf(false).word;
}

void UIItemSellWnd::Reload()
{
    SetItems(Session().m_items.sell);
    // PriceUnit is virtual: where it returns an empty word, no total is shown.
    if (!PriceUnit().empty())
        ShowTotal();
}

void UIItemSellWnd::PickUp(const ITEM_INFO& item)
{
    const ITEM_INFO row = Session().GetSellItem(item.m_itemIndex);
    StartItemDrag(DragSource::SellList, row, row.m_count);
}

void UIItemSellWnd::DragAndDrop(Point, const DRAG_INFO& drag)
{
    // Only goods from the shop window are accepted, and none while a trade is under way; anything
    // else just ends the drag.
    if (IsTrading() || drag.m_dragType != DragSource::Shop)
        EndDrag();
    else
        TakeOrAsk(drag, Purpose());
}

MsgArg UIItemSellWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::FinishDrop) {
        // Before the refreshes, which reload from the session's lists, and before EndDrag, since
        // it reads the drag record.
        AddDraggedRow();
        SendToWindow(QuickMoveTarget(), WindowMsg::RefreshItems);
        SendMsg(this, WindowMsg::RefreshItems);
        EndDrag();
    } else if (msg == WindowMsg::RestoreState) {
        Restore(args[0]);
    } else {
        return UIPickedListWnd::OnMsg(sender, msg, args);
    }
    return {};
}

// OK and Cancel both end the trade; they differ in whether the list is sent. OK sends it only if
// CanSellAll agrees.
void UIItemSellWnd::OnCommand(ButtonId id, const MsgArgs& args)
{
    RecordReplayMsg(args);
    if (id != ButtonId::Ok && id != ButtonId::Cancel)
        return;
    if (id == ButtonId::Ok && Session().CanSellAll())
        SendToGame(GameMsg::SellList);
    // SellList has gone out by now, so the lists can be cleared below. Nothing after the deletions
    // touches a member.
    WindowMgr().DeleteWindow(WindowId::ItemShop);
    WindowMgr().DeleteWindow(WindowId::ItemSell);
    SendToGame(GameMsg::CloseNpcWnds);
    Session().ClearShopLists();
}

std::vector<uint8_t> UIItemSellWnd::GetSaveData()
{
    return ChunkWriter().Mark(kTagSellOpen).Mark(kTagSellClose).Take();
}

void UIItemSellWnd::Restore(const MsgArg& state)
{
    if (!IsSavedGroup(state, kTagSellOpen, kTagSellClose))
        return;
    // The source window is opened again first, then this one reloads its rows from the session.
    ReopenSource(WindowId::ItemShop, true);
    SendMsg(this, WindowMsg::RefreshItems);
}

void UIItemSellWnd2::OnCreate(int, int)
{
    MakeControls(kMsgExchangeTitle, "btn_exchange", kTitleWidth);
}

MsgArg UIItemSellWnd2::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    // The type arrives with a refresh. A 0 keeps the last one, which OnCommand and GetSaveData
    // still need.
    if (msg == WindowMsg::RefreshItems && args[0].Int() != 0)
        m_listType = args[0].Int();
    return UIItemSellWnd::OnMsg(sender, msg, args);
}

void UIItemSellWnd2::OnCommand(ButtonId id, const MsgArgs&)
{
    // OK with an empty list does nothing and leaves the windows open.
    const bool wantsExchange = id == ButtonId::Ok && Session().GetSellItemCount() != 0;
    if (!wantsExchange && id != ButtonId::Cancel)
        return;
    // A refusal here counts as a cancel: CancelExchangeList is sent and both windows close.
    const bool agreed = wantsExchange && AskPlayer(GetMsgString(kMsgConfirmExchange));
    // The window may have been retired while the question was up; in that case nothing is sent.
    if (IsRetired())
        return;
    SendToGame(agreed ? GameMsg::ExchangeList : GameMsg::CancelExchangeList, m_listType);
    WindowMgr().DeleteWindow(WindowId::ItemExchangeSource);
    WindowMgr().DeleteWindow(WindowId::ItemExchangeList);
}

std::vector<uint8_t> UIItemSellWnd2::GetSaveData()
{
    // The type has to lie between the two marks, because Restore reads no further than the closing
    // one.
    return ChunkWriter().Mark(kTagExchangeOpen).U32(kTagListType, m_listType).Mark(kTagExchangeClose).Take();
}

void UIItemSellWnd2::Restore(const MsgArg& state)
{
    const Bytes bytes = state.Record<Bytes>();
    ChunkReader reader{ByteView(bytes)};
    if (!reader.Enter(kTagExchangeOpen))
        return;
    ReopenSource(WindowId::ItemExchangeSource, true);
    while (const auto chunk = reader.NextBefore(kTagExchangeClose)) {
        // Chunks with other tags are skipped. If the type is absent, m_listType keeps its value.
        if (chunk->tag == kTagListType)
            m_listType = chunk->Int();
    }
}
