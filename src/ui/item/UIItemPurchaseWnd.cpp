// The purchase list: what may be added to it, and paying.
#include "ui/item/UIItemPurchaseWnd.h"

#include "base/Chunks.h"
#include "base/CodePage.h"
#include "base/Text.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/ItemRules.h"
#include "ui/controls/UIEditCtrl.h"
#include "ui/framework/ChatLines.h"
#include "ui/framework/UIPicture.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/item/ShopMoney.h"

namespace {

constexpr int kMsgNotEnoughMoney = 55;
constexpr int kMsgOnePieceOfGear = 119;
constexpr int kMsgTitle = 166;
constexpr int kMsgConfirmCash = 1253;
constexpr int kMsgNotEnoughCash = 1254;
constexpr int kMsgPointsToSpend = 1306;
constexpr int kMsgCash = 1307;
constexpr int kMsgConfirmCashAndPoints = 1312;
constexpr int kMsgPointsNeeded = 1329;
constexpr int kMsgAtMost = 1704;

constexpr int kMostOfOneItem = 30000;
constexpr int kMostCashRows = 10;
constexpr int kTagOpen = 20700;
constexpr int kTagClose = 20701;

int64_t CashAndPoints()
{
    // The first term is widened before the addition, so two large balances cannot overflow an int.
    return int64_t{Session().m_account.cashPoints} + Session().m_account.otherPoints;
}

void EndTrade()
{
    SendToGame(GameMsg::CloseNpcWnds);
    Session().ClearShopLists();
}

} // namespace

void UIItemPurchaseWnd::OnCreate(int, int)
{
    // Arrange moves this field without a null test, so it has to exist before anything arranges
    // the window. It stays off screen until the cash shop needs it.
    m_pointsEdit =
        AddChild<UIEditCtrl>(Rect::Of(kOffScreen, {64, 16}), EditStyle{.maxLength = 9, .background = kEditGrey});
    m_pointsEdit->SetText("0");
    // Enter sends Apply, which settles the points in OnCommand and buys nothing yet.
    m_enterButton = ButtonId::Apply;
    MakeControls(kMsgTitle, "btn_buy");
}

void UIItemPurchaseWnd::Arrange()
{
    UIPickedListWnd::Arrange();
    // Placed from the bottom edge, so it has to be moved again whenever the height changes, and
    // also when the shop mode does.
    m_pointsEdit->Move(m_isCashShop ? Point{110, Height() - 50} : kOffScreen);
}

// The line for the points lies above the button bar; the rows leave it free from the first change of size on.
int UIItemPurchaseWnd::FootHeight() const
{
    return m_isResized ? 41 : UIPickedListWnd::FootHeight();
}

std::string UIItemPurchaseWnd::PriceUnit() const
{
    return CurrencyOf(m_isCashShop).word;
}

void UIItemPurchaseWnd::Reload()
{
    SetItems(Session().m_items.purchase);
    ShowTotal();
}

void UIItemPurchaseWnd::SetCashShop(bool isCashShop)
{
    // Set before the calls below: Arrange places the points field by it, and PriceUnit picks the
    // currency.
    m_isCashShop = isCashShop;
    if (isCashShop)
        WindowMgr().SetFocusEdit(m_pointsEdit);
    Arrange();
    // Puts 0 as the total whatever the list holds. A caller that keeps rows has to refresh
    // afterwards, as RestoreState does.
    ShowZeroTotal();
    Invalidate();
}

// Over the cell backs, so that the picks stand on the plain ground.
void UIItemPurchaseWnd::DrawRowGround()
{
    const int rows = (Height() - kChromeHeight) / kCellSize;
    // Covers the whole rows only; a height of 166 gives four rows, 128 pixels. DrawItemWindowBody
    // fills what remains below them.
    FillRect({kGridOrigin.x, kGridOrigin.y, Width() - 50, rows * kCellSize}, BodyColour());
}

void UIItemPurchaseWnd::OnDraw()
{
    UIPickedListWnd::OnDraw();
    if (!m_isCashShop || IsCollapsed())
        return;
    TextOut({12, Height() - 48}, GetMsgString(kMsgPointsToSpend));
    TextOut({179, Height() - 48}, GetMsgString(kMsgCash));
    // One pixel larger on each side than the field of 64 by 16 at 110, which leaves a frame around
    // it.
    FillRect({109, Height() - 51, 66, 18}, Bgr(0x8E8E8E));
}

std::vector<uint8_t> UIItemPurchaseWnd::GetSaveData()
{
    // Two marks and no rows: they record just that the window was open. The rows are read from the
    // session again on restoring.
    return ChunkWriter().Mark(kTagOpen).Mark(kTagClose).Take();
}

MsgArg UIItemPurchaseWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::SetShopMode) {
        SetCashShop(args[0].Bool());
    } else if (msg == WindowMsg::FinishDrop) {
        ITEM_INFO item;
        // The count prompt has written its number into the drag record, so the item is built from
        // there, before EndDrag.
        item.SetFromItemRecord(CurrentDrag());
        AddToPurchase(item);
        EndDrag();
    } else if (msg == WindowMsg::RestoreState) {
        if (IsSavedGroup(args[0], kTagOpen, kTagClose)) {
            ReopenSource(WindowId::ItemShop, false);
            SetCashShop(false);
            SendMsg(this, WindowMsg::RefreshItems);
        }
    } else {
        return UIPickedListWnd::OnMsg(sender, msg, args);
    }
    return {};
}

void UIItemPurchaseWnd::PickUp(const ITEM_INFO& item)
{
    // The row is looked up in the session again, and the drag offers its whole count.
    const ITEM_INFO row = Session().GetPurchaseItemByName(item.m_itemName);
    StartItemDrag(DragSource::PurchaseList, row, row.m_count);
}

// Takes goods from the shop window alone. Gear goes straight to FinishDrop with the dragged count;
// for the rest the count prompt opens and later sends the same FinishDrop, so both ways meet in
// AddToPurchase.
void UIItemPurchaseWnd::DragAndDrop(Point, const DRAG_INFO& drag)
{
    if (IsTrading() || drag.m_dragType != DragSource::Shop)
        EndDrag();
    else if (IsEquipItemType(drag.m_itemType))
        SendMsg(this, WindowMsg::FinishDrop);
    else
        AskForCount(CountPurpose::Purchase);
}

// Checks an item against the limits before it enters the session's list. It is taken by value
// because the count may be cut here.
void UIItemPurchaseWnd::AddToPurchase(ITEM_INFO item)
{
    CSession& session = Session();
    const int held = session.GetPurchaseAmountById(item.m_itemName);
    if (IsEquipItemType(item.m_itemType) && held != 0)
        return ShowAndPrintChatMsg(kMsgOnePieceOfGear, kChatRed);
    if (m_isCashShop && session.GetPurchaseItemCount() >= kMostCashRows)
        return ShowAndPrintChat("한 번에 10개 이상 구매 할 수 없습니다."_kotext, kChatRed);

    const int64_t money = m_isCashShop ? CashAndPoints() : session.m_status.money;
    // Multiplied in 64 bits: 30000 pieces at 100000 make 3000000000, more than an int holds. What
    // is already on the list counts against the balance too.
    const bool isAffordable = money >= session.GetPurchaseTotal() + int64_t{item.m_count} * item.m_price;
    if (item.m_count > kMostOfOneItem - held) {
        // With 29990 on the list, 20 more become 10. With 30000 there the count falls to 0, and
        // the test below leaves after the chat line.
        item.m_count = kMostOfOneItem - held;
        ShowAndPrintChat(FormatMsg(kMsgAtMost, kMostOfOneItem), kChatRed);
    }
    if (item.m_count <= 0)
        return;
    if (!isAffordable)
        return ShowAndPrintChatMsg(m_isCashShop ? kMsgNotEnoughCash : kMsgNotEnoughMoney, kChatRed);
    session.AddPurchaseItem(item);
    // The window shows a copy of the session's list, so the new row appears through Reload.
    SendMsg(this, WindowMsg::RefreshItems);
}

void UIItemPurchaseWnd::OnCommand(ButtonId id, const MsgArgs& args)
{
    RecordReplayMsg(args);
    if (id == ButtonId::Ok && m_isCashShop) {
        BuyWithCash();
    } else if (id == ButtonId::Ok) {
        // BuyList carries no rows of its own, so it goes out before EndTrade clears the session's
        // lists. The cash branch above does not end the trade.
        SendToGame(GameMsg::BuyList);
        EndTrade();
    } else if (id == ButtonId::Cancel) {
        WindowMgr().DeleteWindow(WindowId::ItemShop);
        Close();
        EndTrade();
    } else if (id == ButtonId::Apply && m_isCashShop) {
        // No total applies yet, so the points balance is the limit that counts.
        SettlePoints(INT32_MAX);
        WindowMgr().SetFocusEdit(nullptr);
    }
}

// The typed points, kept within the balance and shown so.
int UIItemPurchaseWnd::SettlePoints(int64_t most)
{
    // The smallest of the three wins: 500 typed, a balance of 300 and a total of 200 give 200. A
    // negative number becomes 0 below.
    const int64_t points =
        std::min<int64_t>({ParseInt(m_pointsEdit->GetText()), Session().m_account.otherPoints, most});
    const int settled = static_cast<int>(std::max<int64_t>(points, 0));
    m_pointsEdit->SetText(std::to_string(settled));
    return settled;
}

void UIItemPurchaseWnd::BuyWithCash()
{
    if (Session().GetPurchaseItemCount() == 0)
        return;
    const int64_t total = Session().GetPurchaseTotal();
    // Capped by the total, so no more points are offered than the goods cost.
    const int points = SettlePoints(total);
    if (CashAndPoints() < total)
        return ShowAndPrintChatMsg(kMsgNotEnoughCash, kChatRed);
    // Cash and points together suffice but cash alone does not, and no points were entered. With
    // 300 in cash, 500 points and a total of 600, the player is told so instead of being asked.
    if (points == 0 && Session().m_account.cashPoints < total)
        return TellPlayer(GetMsgString(kMsgPointsNeeded));

    // The box names both shares: a total of 600 with 250 points asks for 350 in cash.
    const bool agreed = AskPlayer(points == 0 ? FormatMsg(kMsgConfirmCash, total)
                                              : FormatMsg(kMsgConfirmCashAndPoints, total - points, points));
    // Packets arrive while the box is up, and may have ended or changed the trade.
    if (!agreed || IsRetired() || Session().GetPurchaseTotal() != total)
        return;
    // `points` keeps the agreed number, so the field can be reset before the request is sent.
    m_pointsEdit->SetText("0");
    SendToGame(GameMsg::BuyCashList, points);
    SendMsg(this, WindowMsg::RefreshItems);
}
