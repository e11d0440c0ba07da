// The picks from a visited shop: what may be added, the total, and paying or selling.
#include "ui/item/UIMerchantItemPurchaseWnd.h"

#include "base/Chunks.h"
#include "base/Format.h"
#include "base/Numeric.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/ItemRules.h"
#include "ui/controls/UIStatic.h"
#include "ui/framework/ChatLines.h"
#include "ui/framework/MessageBoxStyle.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIPicture.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/item/MerchantLists.h"
#include "ui/item/UIMerchantItemShopWnd.h"

#include <fmt/format.h>

namespace {

// Gathers what the player picks in a visited shop, holds it to the stock, the piece limit and the
// purse, and then settles. A drop ends in FinishDrop, at once or after a count is asked, and
// AddPick turns the current drag into a pick. The picks live in the session, so the vending
// confirmation can still total them when the windows of the visit are gone. A sale to a buying
// store is sent without that question. SetNpcId must have given the owner and store ids before OK.
constexpr int kMsgNotEnoughMoney = 55;
constexpr int kMsgOnePieceOfGear = 119;
constexpr int kMsgTooMuchMoney = 694;
constexpr int kMsgVendingAtMost = 1704;
constexpr int kMsgBuyingAtMost = 1705;
constexpr int kMsgShopHasOnly = 1706;
constexpr int kMsgStoreWantsOnly = 1739;
constexpr int kMsgOverStoreLimit = 1740;
constexpr int kMsgConfirmTitle = 2326;
constexpr int kMsgConfirmFirst = 2327;
constexpr int kMsgConfirmTotal = 2328;
constexpr int kMsgConfirmLast = 2329;
constexpr int kMsgPieces = 588;

constexpr int kMostOfOneItem = 30000;
// The purse may not pass 2,147,483,647; the sums are made in 64 bits so that they can be compared
// with it.
constexpr int64_t kMostMoney = INT32_MAX;

constexpr int kTagVendingOpen = 21150;
constexpr int kTagVendingClose = 21151;
constexpr int kTagBuyingOpen = 21100;
constexpr int kTagBuyingClose = 21101;

// What differs between buying from a vending shop and selling to a buying store, so that the
// methods can share one path.
struct Variant {
    int title;
    std::string_view action;
    DragSource drags;
    // The list only points at its array. kVending and kBuying are initialised in place at
    // namespace scope, so their arrays last as long as they do; a Variant built inside a function
    // and returned would point at a dead one.
    std::initializer_list<WindowId> visit; // the windows of the visit, which go when it ends
};

const Variant kVending{228, "btn_buy", DragSource::VendingPurchase, {WindowId::VendingShop, WindowId::VendingPurchase}};
const Variant kBuying{168,
                      "btn_sell",
                      DragSource::BuyingStoreSell,
                      {WindowId::BuyingStoreShop, WindowId::BuyingStoreSell, WindowId::BuyingStoreSellMirror}};

} // namespace

UIMerchantItemPurchaseWnd::UIMerchantItemPurchaseWnd(bool isBuyingStore) : m_isBuyingStore(isBuyingStore)
{
    // The picks are shared through the session, so those of an earlier visit must go before this
    // window shows any.
    Session().ClearVendingPurchaseList();
}

void UIMerchantItemPurchaseWnd::OnCreate(int, int)
{
    const Variant& variant = m_isBuyingStore ? kBuying : kVending;
    OutlineTitle(*MakeControls(variant.title, variant.action));
}

ResizeRule UIMerchantItemPurchaseWnd::SizeRule() const
{
    return MerchantListRule(ResizeEdge::Bottom, 320, 336);
}

void UIMerchantItemPurchaseWnd::Reload()
{
    // The total follows the list in the same step, so that the two never show different picks.
    SetItems(Session().m_items.vendingPurchase);
    ShowTotal();
}

std::string UIMerchantItemPurchaseWnd::TooltipOf(const ITEM_INFO& item) const
{
    return fmt::format("{} {} {} {} Zeny", item.GetDisplayName(), item.m_count, GetMsgString(kMsgPieces),
                       MakeCommaNumber(item.m_price));
}

// The mouse and dropped goods

void UIMerchantItemPurchaseWnd::PickUp(const ITEM_INFO& item)
{
    // Two rows may hold one item id: the one under the pointer is the one by its index.
    const ITEM_INFO row = Session().GetVendingItem(item.m_itemIndex);
    StartItemDrag((m_isBuyingStore ? kBuying : kVending).drags, row, row.m_count);
}

void UIMerchantItemPurchaseWnd::MoveWholeStack(const ITEM_INFO& item)
{
    // A pick can only go back while the vending shop is there to take it; when selling, this
    // shortcut does nothing.
    if (m_isBuyingStore || !WindowMgr().IsOpen(WindowId::VendingShop))
        return;
    const ITEM_INFO row = Session().GetVendingItem(item.m_itemIndex);
    // Stands in for dragging the row back by hand: the drag starts with the full count and the
    // shop is told at once to finish it.
    StartItemDrag(DragSource::VendingPurchase, row, row.m_count);
    SendToWindow(WindowId::VendingShop, WindowMsg::FinishDrop);
}

void UIMerchantItemPurchaseWnd::DragAndDrop(Point, const DRAG_INFO& drag)
{
    if (IsTrading()) {
        EndDrag();
    } else if (drag.m_dragType == DragSource::VendingShop && !m_isBuyingStore) {
        // Goods other than gear ask for a count. The drag is not ended here, because FinishDrop
        // still has to read it.
        if (!IsEquipItemType(drag.m_itemType)) {
            AskForCount(CountPurpose::VendingPurchase);
        } else if (Session().GetVendingItemCountByIndex(drag.m_index) == 0) {
            // Gear goes one piece to a row: the first drop is taken without a question, another of
            // the same index is refused.
            SendMsg(this, WindowMsg::FinishDrop);
        } else {
            EndDrag();
            ShowAndPrintChatMsg(kMsgOnePieceOfGear, kChatRed);
        }
    } else if (drag.m_dragType == DragSource::BuyingStoreSellMirror && m_isBuyingStore) {
        // A single piece needs no question; from two on the player says how many to sell.
        if (drag.m_count < 2)
            SendMsg(this, WindowMsg::FinishDrop);
        else
            AskForCount(CountPurpose::BuyingStoreSell);
    } else {
        EndDrag();
    }
}

// The piece count is cut to what the shop offers and to the most of one item; money decides the rest.
void UIMerchantItemPurchaseWnd::AddPick(ITEM_INFO item)
{
    CSession& session = Session();
    // The limits hold for the pieces already picked and the new ones together, not for each drop
    // alone.
    const int held = session.GetVendingItemCountByIndex(item.m_itemIndex);
    // When selling, the item's index is not the store's, so the store's row is found by item id; a
    // vending row is found by its index.
    const ITEM_INFO offered = m_isBuyingStore ? session.m_items.store.Copy(ItemKey::Id(item.GetItemId()))
                                              : session.GetStoreListItem(item.m_itemIndex);
    // Index 0 means no such row: nothing is available and the pick ends at the count test below.
    const int available = offered.m_itemIndex != 0 ? offered.m_count : 0;
    if (int64_t{held} + item.m_count > available) {
        // With 10 offered and 7 held, a drop of 5 is cut to 3.
        item.m_count = available - held;
        ShowAndPrintChat(FormatMsg(m_isBuyingStore ? kMsgStoreWantsOnly : kMsgShopHasOnly, available), kChatRed);
    }
    if (int64_t{held} + item.m_count > kMostOfOneItem) {
        // Tested after the stock, on the count already cut: with 29,990 held and 50 more still
        // allowed, 10 are taken.
        item.m_count = kMostOfOneItem - held;
        ShowAndPrintChat(FormatMsg(m_isBuyingStore ? kMsgBuyingAtMost : kMsgVendingAtMost, kMostOfOneItem), kChatRed);
    }
    // Reached with 0 when the picks already hold all there is; the player has been told by then.
    if (item.m_count <= 0)
        return;
    // 20,000 pieces at 200,000 come to 4,000,000,000, more than an int can hold.
    const int64_t cost = int64_t{item.m_price} * item.m_count;
    const int64_t money = session.m_status.money;
    if (!m_isBuyingStore) {
        // Money does not cut the count but refuses the whole drop: with 1,000 in the purse and 700
        // picked, a further 400 is turned down.
        if (money < cost + session.GetVendingPurchaseTotal())
            return ShowAndPrintChatMsg(kMsgNotEnoughMoney, kChatRed);
        session.AddVendingPurchaseItem(item);
        SendMsg(this, WindowMsg::RefreshItems);
        return;
    }
    // What the sale would bring must still fit in the purse.
    if (money + cost + session.GetVendingPurchaseTotal() > kMostMoney)
        return ShowAndPrintChatMsg(kMsgTooMuchMoney, kChatRed);
    session.AddVendingPurchaseItem(item);
    // The mirror is the player's side of the sale and has to follow each pick, so its window is
    // refreshed as well.
    session.UpdateMirrorItem(item, MirrorKind::Selling);
    SendMsg(this, WindowMsg::RefreshItems);
    SendToWindow(WindowId::BuyingStoreSellMirror, WindowMsg::RefreshItems);
}

// The buttons

void UIMerchantItemPurchaseWnd::OnCommand(ButtonId id, const MsgArgs& args)
{
    if (id == ButtonId::Ok) {
        RecordReplayMsg(args);
        // The vending lists are not cleared after this, unlike on Cancel: the confirmation still
        // needs them and clears them when answered.
        Settle();
    } else if (id == ButtonId::Cancel) {
        CloseVisit();
        SendToGame(GameMsg::CloseNpcWnds);
        Session().ClearVendingLists();
    }
}

void UIMerchantItemPurchaseWnd::Settle()
{
    if (m_isBuyingStore) {
        const auto* store = WindowMgr().GetWindow<UIMerchantItemShopWnd>(WindowId::BuyingStoreShop);
        // Over the store's limit the visit stays open, so that the player can change the picks.
        if (store && store->Limit() < Session().GetVendingPurchaseTotal())
            return TellPlayer(GetMsgString(kMsgOverStoreLimit));
        SendToGame(GameMsg::SellToBuyingStore, m_ownerId, m_storeId);
    } else if (auto* confirm = WindowMgr().MakeWindow<UIMerchantItemPurchaseMSGWnd>(WindowId::VendingConfirm)) {
        // The ids are handed over because the confirmation outlasts this window.
        confirm->SetPurchase(m_ownerId, m_storeId);
    }
    SendToGame(GameMsg::CloseNpcWnds);
    // Last, because this window is itself among those deleted; no member should be used after it.
    CloseVisit();
}

void UIMerchantItemPurchaseWnd::CloseVisit() const
{
    // The kind is read once before the loop and the list is not a member, so the loop goes on when
    // this window's turn comes.
    for (const WindowId id : (m_isBuyingStore ? kBuying : kVending).visit)
        WindowMgr().DeleteWindow(id);
}

// Messages and replays

MsgArg UIMerchantItemPurchaseWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::SetNpcId:
        m_ownerId = args[0].UInt();
        m_storeId = args[1].UInt();
        return {};
    case WindowMsg::FinishDrop: {
        ITEM_INFO item;
        // The drag is copied before EndDrag, and AddPick may cut the copy's count freely.
        item.SetFromItemRecord(CurrentDrag());
        AddPick(item);
        EndDrag();
        return {};
    }
    case WindowMsg::RestoreState:
        Restore(args[0]);
        return {};
    default:
        return UIPickedListWnd::OnMsg(sender, msg, args);
    }
}

std::vector<uint8_t> UIMerchantItemPurchaseWnd::GetSaveData()
{
    // The picks are not saved; the marks tell only the kind of visit.
    return m_isBuyingStore ? ChunkWriter().Mark(kTagBuyingOpen).Mark(kTagBuyingClose).Take()
                           : ChunkWriter().Mark(kTagVendingOpen).Mark(kTagVendingClose).Take();
}

void UIMerchantItemPurchaseWnd::Restore(const MsgArg& state)
{
    // The list is refreshed at the closing mark; a buying store also has its ids set to 0 first.
    WalkSavedState(state, {kTagVendingOpen, kTagBuyingOpen}, [this](const TaggedChunk& chunk) {
        if (chunk.tag == kTagBuyingClose)
            SendMsg(this, WindowMsg::SetNpcId, 0, 0);
        if (chunk.tag == kTagBuyingClose || chunk.tag == kTagVendingClose)
            SendMsg(this, WindowMsg::RefreshItems);
        return true;
    });
}

// The confirmation

void UIMerchantItemPurchaseMSGWnd::OnCreate(int width, int height)
{
    AddChild<UIStaticText>({16, 2, 100, 15})->SetText(GetMsgString(kMsgConfirmTitle), true);
    AddButtons({{"btn_buy", ButtonId::Ok, {width - 106, height - 24}},
                {"btn_cancel", ButtonId::Cancel, {width - 61, height - 24}}});
    AddChild<UIStaticText>({10, 20, 200, 15})->SetText(GetMsgString(kMsgConfirmFirst));
    // Stays empty until SetPurchase, which needs the label and so must come after OnCreate.
    m_totalLabel = AddChild<UIStaticText>({10, 40, 200, 15});
    AddChild<UIStaticText>({10, 60, 200, 15})->SetText(GetMsgString(kMsgConfirmLast));
}

void UIMerchantItemPurchaseMSGWnd::OnDraw()
{
    // The box has no body picture of its own: its surface is the body, so it is cleared to the body colour, not to
    // the colour key that would let the world show through the question.
    ClearDC(BodyColour());
    DrawTitleBar({}, false);
    DrawButtonBar(2, 1);
}

void UIMerchantItemPurchaseMSGWnd::SetPurchase(uint32_t ownerId, uint32_t storeId)
{
    m_ownerId = ownerId;
    m_storeId = storeId;
    // The total comes from the session, so this must run before the vending lists are cleared.
    m_totalLabel->SetText(MakeCommaNumber(Session().GetVendingPurchaseTotal()) + GetMsgString(kMsgConfirmTotal));
    Invalidate();
}

void UIMerchantItemPurchaseMSGWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id != ButtonId::Ok && id != ButtonId::Cancel)
        return;
    // The message carries only the two ids, not the picks, so it goes out before the session's
    // lists are emptied.
    if (id == ButtonId::Ok)
        SendToGame(GameMsg::BuyVending, m_ownerId, m_storeId);
    Close();
    // Either answer ends the visit, so the lists go after Cancel too.
    Session().ClearVendingLists();
}
