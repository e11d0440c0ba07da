// The count prompt, and what each purpose makes of the typed number.
#include "ui/item/UIItemDropCntWnd.h"

#include "base/Numeric.h"
#include "base/Text.h"
#include "gamemode/CGameMode.h"
#include "replay/CReplayMgr.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "ui/controls/UIEditCtrl.h"
#include "ui/controls/UIStatic.h"
#include "ui/framework/ChatLines.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

constexpr int kMsgAtMost = 1704;
constexpr int kMostPerPurchase = 30000;
// The first count that is refused: 99 still goes through.
constexpr int kCashShopRefuses = 100;
// Marks a recorded confirmation. OnCommand writes it into the replay and looks for it when the
// replay comes back.
constexpr int kReplayedConfirmation = 100;

// How many pieces there are to move.
using Supply = int (*)(const DRAG_INFO&);

// clang-format off
int InInventory(const DRAG_INFO& drag) { return Session().GetInventoryItem(drag.m_index).m_count; }
int InStorage(const DRAG_INFO& drag) { return Session().GetStorageItemCountByIndex(drag.m_index); }
int InCart(const DRAG_INFO& drag) { return Session().GetCartItemCountByIndex(drag.m_index); }
int InShop(const DRAG_INFO& drag) { return Session().GetShopItemCountByIndex(drag.m_index); }
// The purchase list is searched by the item's name, where most of the others go by the index.
int InPurchase(const DRAG_INFO& drag) { return Session().GetPurchaseAmountById(drag.m_name); }
int InSellList(const DRAG_INFO& drag) { return Session().GetSellItemCountByIndex(drag.m_index); }
int InMirror(const DRAG_INFO& drag) { return Session().GetMirrorItemCountByIndex(drag.m_index); }
int InShopSetup(const DRAG_INFO& drag) { return Session().GetShopMakeItemCountByIndex(drag.m_index); }
int InVendingPicks(const DRAG_INFO& drag) { return Session().GetVendingItemCountByIndex(drag.m_index); }
// While the vending setup is open the cart offers 0 pieces, which makes the count 0 in MoveByRule,
// so nothing is moved out of it.
int InFreeCart(const DRAG_INFO& drag) { return WindowMgr().IsOpen(WindowId::VendingSetup) ? 0 : InCart(drag); }
int InDrag(const DRAG_INFO& drag) { return drag.m_count; }
// The largest int, so that taking the minimum leaves the typed number as it is.
int Endless(const DRAG_INFO&) { return INT32_MAX; }
// The same for any item. MoveByRule also compares a rule's supply with this function to know when
// to tell the limit.
int Stocked(const DRAG_INFO&) { return kMostPerPurchase; }
// clang-format on

struct CountRule {
    CountPurpose purpose;
    std::optional<DragSource> source; // none for any
    Supply supply;
    WindowId target;
    bool zeroMeansOne = false; // otherwise it gives up
    int argument = 0;          // of FinishDrop
};

using Purpose = CountPurpose;
// MoveCount takes the first row that fits both the purpose and the drag's source. A pair without a
// row moves nothing: Inventory is served from storage, cart and mail alone. Ground has no row,
// since MoveCount deals with it directly.
constexpr CountRule kRules[] = {
    {Purpose::Purchase, {}, Stocked, WindowId::ItemPurchase},
    {Purpose::Sell, {}, InShop, WindowId::ItemSell},
    {Purpose::PurchaseBack, {}, InPurchase, WindowId::ItemShop},
    {Purpose::SellBack, {}, InSellList, WindowId::ItemShop, false, 1},
    {Purpose::Trade, {}, InInventory, WindowId::Exchange},
    {Purpose::Inventory, DragSource::Storage, InStorage, WindowId::Inventory},
    {Purpose::Inventory, DragSource::Cart, InFreeCart, WindowId::Inventory},
    {Purpose::Inventory, DragSource::Mail, InDrag, WindowId::Inventory},
    {Purpose::Storage, DragSource::Cart, InCart, WindowId::Storage, true},
    {Purpose::Storage, DragSource::Inventory, InInventory, WindowId::Storage, true},
    {Purpose::Cart, DragSource::Inventory, InInventory, WindowId::Cart, true},
    {Purpose::Cart, DragSource::Storage, InStorage, WindowId::Cart, true},
    {Purpose::VendingSetup, DragSource::VendingMirror, InMirror, WindowId::VendingSetup, true},
    {Purpose::VendingSetupBack, DragSource::VendingSetup, InShopSetup, WindowId::VendingMirror, true},
    {Purpose::VendingPurchaseBack, DragSource::VendingPurchase, InVendingPicks, WindowId::VendingShop, true},
    {Purpose::VendingPurchase, {}, Endless, WindowId::VendingPurchase},
    {Purpose::Mail, {}, InInventory, WindowId::MailList},
    {Purpose::ExchangeBack, {}, InSellList, WindowId::ItemExchangeSource, false, 1},
    {Purpose::Exchange, {}, InShop, WindowId::ItemExchangeList},
    {Purpose::BuyingStoreSell, DragSource::BuyingStoreSellMirror, InMirror, WindowId::BuyingStoreSell, true},
    {Purpose::BuyingStoreSellBack, DragSource::BuyingStoreSell, InVendingPicks, WindowId::BuyingStoreSellMirror, true},
    {Purpose::CashShop, {}, Endless, WindowId::CashShop},
    {Purpose::CashShopAmount, {}, InPurchase, WindowId::CashShop},
    {Purpose::LimitedPurchase, {}, Stocked, WindowId::LimitedPurchase},
    {Purpose::LimitedPurchaseBack, {}, InPurchase, WindowId::LimitedShop},
};

void TellLimit(int limit)
{
    ShowAndPrintChat(FormatMsg(kMsgAtMost, limit), kChatRed);
}

// Clips the typed number to the supply, stores it in the drag record and tells the target. With 5
// pieces at hand, 9 becomes 5. A typed 0 becomes 1 where zeroMeansOne is set and otherwise sends
// nothing. With a supply of 0 the count is 0 even for those rows, because the minimum is taken
// last.
void MoveByRule(const CountRule& rule, DRAG_INFO& drag, int typed)
{
    const int supply = rule.supply(drag);
    const int count = std::min(supply, rule.zeroMeansOne ? std::max(typed, 1) : typed);
    if (rule.purpose == Purpose::CashShopAmount && (supply > 0 || typed >= 1)) {
        // A cart row gives back at most what it holds, even none; without a row the dragged count stands.
        if (supply > 0)
            drag.m_count = count;
        SendToWindow(rule.target, WindowMsg::FinishDrop, 0);
    } else if (rule.purpose == Purpose::CashShop && count >= kCashShopRefuses) {
        // Refused as a whole and not clipped, unlike the purchase limit below. The test must stand
        // before the general branch, which would send the count.
        TellLimit(kCashShopRefuses);
    } else if (count >= 1) {
        // A count that lands on the limit brings the chat line and still goes through: 40000 typed
        // buys 30000.
        if (rule.supply == Stocked && count == kMostPerPurchase)
            TellLimit(kMostPerPurchase);
        // Written before the message, because the target reads the count from the drag record.
        // `drag` refers to the game mode's own record, not to a copy.
        drag.m_count = count;
        SendToWindow(rule.target, WindowMsg::FinishDrop,
                     rule.purpose == Purpose::LimitedPurchase ? count : rule.argument);
    }
}

void MoveCount(CountPurpose purpose, DRAG_INFO& drag, int typed)
{
    // Dropping on the ground goes to the game and not to a window. A number outside the range is
    // ignored rather than clipped to the stack.
    if (purpose == Purpose::Ground && InRange(typed, 1, drag.m_count))
        SendToGame(GameMsg::DropCount, typed);
    for (const CountRule& rule : kRules) {
        // A rule without a source is given the drag's own type to compare, so it fits any drag.
        if (rule.purpose == purpose && rule.source.value_or(drag.m_dragType) == drag.m_dragType)
            return MoveByRule(rule, drag, typed);
    }
}

} // namespace

void UIItemDropCntWnd::OnCreate(int width, int height)
{
    m_edit = AddChild<UIEditCtrl>({15, 22, 80, 16}, EditStyle{.maxLength = 6, .background = kEditGrey});
    m_label = AddChild<UIStaticText>({15, 6, width - 30, 15});
    AddButton({"btn_ok", ButtonId::Ok, {width - 55, height - 32}});
    m_enterButton = ButtonId::Ok;
    // Last, since it writes to the field and the label made above.
    ShowDraggedItem();
}

void UIItemDropCntWnd::ShowDraggedItem()
{
    const DRAG_INFO drag = CurrentDrag();
    // A stand-alone item, filled just far enough for GetDisplayName to give the label's text.
    ITEM_INFO item;
    item.m_itemName = drag.m_name;
    item.m_isIdentified = drag.m_isIdentified;
    m_label->SetText(item.GetDisplayName());
    WindowMgr().SetFocusEdit(m_edit);
    // The field starts with the dragged count, so that confirming at once asks for all of it.
    m_edit->SetText(std::to_string(drag.m_count));
    Invalidate();
}

// The window is reused, so each showing fills in the current drag again. Hiding undoes what
// showing set up: the focus and the snapping rectangle.
void UIItemDropCntWnd::SetShow(bool show)
{
    UIFrameWnd::SetShow(show);
    if (show) {
        ShowDraggedItem();
        WindowMgr().UpdateSnapRect(this);
        return;
    }
    // The focus goes to the chat only if this field holds it; a field elsewhere keeps its own.
    if (m_edit->HasFocus()) {
        WindowMgr().SetFocusEdit(nullptr);
        SendToWindow(WindowId::Chat, WindowMsg::FocusChatInput);
    }
    WindowMgr().RemoveSnapRect(this);
}

MsgArg UIItemDropCntWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::SetCountPurpose) {
        m_purpose = args[0].As<CountPurpose>();
        if (m_purpose == CountPurpose::CashShopAmount)
            m_edit->SetText(std::to_string(args[1].Int()));
    } else if (msg == WindowMsg::SetCaption) {
        // Without a text the label keeps the item's name.
        if (!args[1].IsNone())
            m_label->SetText(args[1].Text());
        Invalidate();
    } else {
        return UIFrameWnd::OnMsg(sender, msg, args);
    }
    return {};
}

// Takes the typed number, or during a replay the recorded one, moves the pieces, ends the drag and
// hides the prompt. An empty field leaves the prompt open and the drag running.
void UIItemDropCntWnd::OnCommand(ButtonId id, const MsgArgs& args)
{
    CGameMode* mode = GameMode();
    const std::string text = m_edit->GetText();
    if (id != ButtonId::Ok || text.empty() || !mode)
        return;
    int typed = ParseInt(text);
    RecordReplayMsg(id, kReplayedConfirmation, typed, Raw(m_purpose));
    // In a replay the recorded count and purpose replace what the field and the window hold. They
    // are read at 2 and 3, in the order in which they were recorded after the marker.
    if (g_replayPlaying && args[1].Int() == kReplayedConfirmation) {
        typed = args[2].Int();
        m_purpose = args[3].As<CountPurpose>();
        mode->m_isReplayDragLocked = false;
    }
    MoveCount(m_purpose, mode->m_dragInfo, typed);
    // Only after MoveCount, whose targets still read the drag record.
    EndDrag();
    WindowMgr().SetWindowShow(WindowId::ItemCount, false);
}
