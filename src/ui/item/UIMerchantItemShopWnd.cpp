// A visited player's shop: its rows with their prices, and the goods that the player puts back.
#include "ui/item/UIMerchantItemShopWnd.h"

#include "base/Chunks.h"
#include "base/Format.h"
#include "base/Numeric.h"
#include "gamemode/CGameMode.h"
#include "replay/CReplayMgr.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/ItemRules.h"
#include "ui/controls/UIStatic.h"
#include "ui/framework/ItemDrawing.h"
#include "ui/framework/ItemNameDrawing.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIPicture.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/item/MerchantLists.h"

#include <fmt/format.h>

namespace {

// Shows the rows of a visited shop and moves its goods between this window and the purchase list.
// The rows come from the session's store list through Reload, while the owner and the money limit
// arrive as messages and are kept here. In a vending shop a pick starts a drag, and goods dragged
// back end in TakeBack, which changes the session and then has both windows refresh. A buying
// store's rows are for reading: clicks below its title bar do nothing.
constexpr int kMsgVendingTitle = 227;
constexpr int kMsgBuyingTitle = 1737;
constexpr int kMsgWantedCount = 182;

constexpr int kTagVendingOpen = 21200;
constexpr int kTagVendingClose = 21201;
constexpr int kTagBuyingOpen = 21250;
constexpr int kTagBuyingClose = 21251;
constexpr int kTagBuyingLimit = 21253;

constexpr int kNameTooltipLeft = 70;
constexpr int kNameTooltipDrop = 24;

} // namespace

void UIMerchantItemShopWnd::OnCreate(int, int)
{
    MakeScrollBarAndGrip();
    // The label has to exist before Arrange, which places it only when the pointer is set. A
    // vending shop leaves it null, and ShowLimit then just stores the number.
    if (m_isBuyingStore)
        m_limitLabel = MakeMoneyLimitLabel(*this);
    Arrange();
    SendMsg(this, WindowMsg::RefreshItems);
}

ResizeRule UIMerchantItemShopWnd::SizeRule() const
{
    return MerchantListRule(ResizeEdge::Bottom, m_isBuyingStore ? 426 : 320, 336);
}

void UIMerchantItemShopWnd::Arrange()
{
    UIShopListWnd::Arrange();
    if (m_limitLabel)
        PlaceMoneyLimit(*m_limitLabel);
}

void UIMerchantItemShopWnd::Reload()
{
    SetItems(Session().m_items.store);
}

void UIMerchantItemShopWnd::ShowLimit(uint32_t limit)
{
    m_limit = limit;
    if (m_limitLabel)
        ShowMoneyLimit(*m_limitLabel, limit);
}

// Drawing

void UIMerchantItemShopWnd::OnDraw()
{
    DrawTitleBar({}, false);
    DrawTitle();
    if (IsCollapsed())
        return;
    DrawFrame();
    DrawCellBacks();
    // Paints over the cell backs from x = 72 on, so that names and prices stand on plain ground.
    // The integer division cuts the width to whole cells, and one cell is taken off that.
    FillRect({72, kTitleBarHeight, (Width() - 40) / kCellSize * kCellSize - kCellSize, kCellSize * RowCount()},
             BodyColour());
    for (const Cell& cell : ShownCells())
        DrawRow(m_itemList[cell.position], cell.at.y - kTitleBarHeight, cell.position == SelectedPos());
}

// The owner's name follows once the game has it.
void UIMerchantItemShopWnd::DrawTitle()
{
    std::string title = GetMsgString(m_isBuyingStore ? kMsgBuyingTitle : kMsgVendingTitle);
    const std::string owner = GameMode() ? GameMode()->GetActorName(m_ownerId) : "";
    // As long as the name is empty, each draw asks for another one, so the title keeps trying
    // until GetActorName has an answer.
    if (owner.empty())
        WindowMgr().PostInvalidate(this);
    else
        title = fmt::format("{} - {}", title, owner);
    // The white copy goes first, one pixel to the right and down, so that the dark text lies over
    // it.
    TextOut({17, 3}, title, {.colour = kWhite});
    TextOut({16, 2}, title);
}

// Laid out from the right: the Z has a fixed place, the price ends where the Z begins, and the
// name gets the width that is left. A longer price therefore shortens the name.
void UIMerchantItemShopWnd::DrawRow(const ITEM_INFO& item, int top, bool isSelected)
{
    const int w = Width();
    const int textTop = top + 29;
    if (isSelected)
        FillRect({72, top + 19, 191, 28}, GetColorChip(6, 2));
    if (m_isBuyingStore) {
        DrawItemIcon(*this, {44, top + 21}, item);
        const std::string count = FormatMsg(kMsgWantedCount, item.m_count);
        // The width of a sample price is kept free instead of the real one, so the counts of all
        // rows end at the same x.
        TextOut({w - 18 - GetTextWidth("  100,000,000Z") - GetTextWidth(count), textTop}, count,
                {.colour = Bgr::Of(255, 0, 0)});
    } else {
        DrawItemIconWithCount(*this, {44, top + 21}, item);
    }
    const int zLeft = w - 18 - GetTextWidth("Z");
    TextOut({zLeft, textTop}, "Z");
    // Equal prices of 1200 give " 1,200 "; a listed price of 1000 with 900 to pay gives " 1000 ->
    // 900 ". Only the price to pay gets commas.
    const std::string price = item.m_listPrice == item.m_price
                                  ? fmt::format(" {} ", MakeCommaNumber(item.m_price))
                                  : fmt::format(" {} -> {} ", item.m_listPrice, MakeCommaNumber(item.m_price));
    const int priceWidth = GetTextWidth(price);
    TextOutPrice({zLeft - priceWidth, textTop}, price, item.m_price);
    DrawItemNameColored(*this, {76, textTop}, w - 106 - GetTextWidth("Z") - priceWidth, item);
}

// The mouse and the goods put back

void UIMerchantItemShopWnd::OnLBtnDown(Point at)
{
    if (m_isBuyingStore) {
        if (IsOnTitleBar(at))
            UIFrameWnd::OnLBtnDown(at);
        return;
    }
    UIShopListWnd::OnLBtnDown(at);
    if (!g_replayPlaying)
        return;
    // A replay picks nothing up, but a click on a row's name still shows what the row holds.
    const ITEM_INFO item = GetItemByPos(SelectedPos());
    if (item.m_itemIndex != 0 && GetItemAt(at).m_itemIndex == 0)
        ShowItemDescription(item, true);
}

void UIMerchantItemShopWnd::OnMouseHover(Point at)
{
    // The base class serves the places where GetItemAt finds goods. Elsewhere in a row the full
    // name is shown beside that row, which helps where DrawRow had too little width for it.
    if (GetItemAt(at).m_itemIndex != 0)
        return UIShopListWnd::OnMouseHover(at);
    const int position = GetItemPosAt(at);
    if (position < 0)
        return;
    for (const Cell& cell : ShownCells()) {
        if (cell.position == position) {
            const ITEM_INFO& item = m_itemList[position];
            ShowTooltip(item.GetDisplayName(), {kNameTooltipLeft, cell.at.y - kTitleBarHeight + kNameTooltipDrop},
                        ToRgb(GetItemNameColor(item)));
        }
    }
}

void UIMerchantItemShopWnd::PickUp(const ITEM_INFO& item)
{
    // A drag by hand starts with one piece, while MoveWholeStack carries the row's whole count.
    StartItemDrag(DragSource::VendingShop, item, 1);
}

void UIMerchantItemShopWnd::MoveWholeStack(const ITEM_INFO& item)
{
    // Without the purchase window nothing would finish the drag, so none is started. The drag must
    // come before FinishDrop, because handlers of that message, such as TakeBack, read the goods
    // from the current drag.
    if (!WindowMgr().IsOpen(WindowId::VendingPurchase))
        return;
    StartItemDrag(DragSource::VendingShop, item, item.m_count);
    SendToWindow(WindowId::VendingPurchase, WindowMsg::FinishDrop);
}

void UIMerchantItemShopWnd::DragAndDrop(Point, const DRAG_INFO& drag)
{
    if (IsTrading() || drag.m_dragType != DragSource::VendingPurchase)
        EndDrag();
    else
        FinishDropOrAsk(*this, drag, CountPurpose::VendingPurchaseBack);
}

// Takes the goods from the current drag, so EndDrag comes last. The session changes before the two
// refreshes, since a window that reloads earlier would show the old list. For a buying store only
// the drag ends.
void UIMerchantItemShopWnd::TakeBack()
{
    if (!m_isBuyingStore) {
        ITEM_INFO item;
        item.SetFromItemRecord(CurrentDrag());
        Session().RemoveVendingItem(item);
        SendToWindow(WindowId::VendingPurchase, WindowMsg::RefreshItems);
        SendMsg(this, WindowMsg::RefreshItems);
    }
    EndDrag();
}

// Messages and replays

MsgArg UIMerchantItemShopWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::SetNpcId:
        m_ownerId = args[0].UInt();
        Invalidate();
        return {};
    case WindowMsg::SetMoneyLimit:
        ShowLimit(args[0].UInt());
        return {};
    case WindowMsg::FinishDrop:
        TakeBack();
        return {};
    case WindowMsg::RestoreState:
        Restore(args[0]);
        return {};
    default:
        return UIShopListWnd::OnMsg(sender, msg, args);
    }
}

std::vector<uint8_t> UIMerchantItemShopWnd::GetSaveData()
{
    // A vending shop saves just its two marks; a buying store puts its limit between them. Neither
    // the rows nor the owner are part of the state.
    if (!m_isBuyingStore)
        return ChunkWriter().Mark(kTagVendingOpen).Mark(kTagVendingClose).Take();
    return ChunkWriter().Mark(kTagBuyingOpen).U32(kTagBuyingLimit, m_limit).Mark(kTagBuyingClose).Take();
}

void UIMerchantItemShopWnd::Restore(const MsgArg& state)
{
    // The opening tags of both kinds are given, whichever kind this window is. A vending state
    // holds no limit chunk, so it leaves the limit as it was.
    WalkSavedState(state, {kTagVendingOpen, kTagBuyingOpen}, [this](const TaggedChunk& chunk) {
        if (chunk.tag == kTagBuyingLimit)
            ShowLimit(static_cast<uint32_t>(chunk.Int()));
        return true;
    });
}
