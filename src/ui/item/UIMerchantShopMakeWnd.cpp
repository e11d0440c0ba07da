// The shop setup: its rows of goods with their prices (and wanted counts), the checks before it opens, and the lists
// that it prints into the chat.
#include "ui/item/UIMerchantShopMakeWnd.h"

#include "base/Chunks.h"
#include "base/Format.h"
#include "base/Numeric.h"
#include "base/Text.h"
#include "core/ClientInfo.h"
#include "core/Input.h"
#include "gamemode/CGameMode.h"
#include "replay/CReplayMgr.h"
#include "script/CForbiddenWordList.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/TextRules.h"
#include "ui/controls/UICheckBox.h"
#include "ui/controls/UIEditCtrl.h"
#include "ui/framework/ChatLines.h"
#include "ui/framework/ItemDrawing.h"
#include "ui/framework/ItemNameDrawing.h"
#include "ui/framework/MessageBoxStyle.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIPicture.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/item/ItemMoves.h"
#include "ui/item/MerchantLists.h"
#include "ui/item/UIItemBaseWnd.h"

#include <fmt/format.h>

// Runs the setup of the player's own shop, from the first dropped goods to the request that opens
// it. The session holds the list of goods and Refresh copies it into m_itemList, but prices and
// counts live in the edits of m_rows until WriteRows hands them over. Edits and goods are matched
// by index alone, so a removed entry must shift the texts too. Questions to the player run frames
// in which the window may be retired, hence the IsRetired tests after them. The flag below is
// global, so the check box keeps its state from one setup to the next.
bool g_shopPriceCheck = false;

namespace {

constexpr int kMsgChatRoomOpen = 587;
constexpr int kMsgTitle = 224;
constexpr int kMsgNoTitle = 225;
constexpr int kMsgForbiddenWord = 14;
constexpr int kMsgShopTitle = 282;
constexpr int kMsgPrice = 369;
constexpr int kMsgPieces = 588;
constexpr int kMsgNotANumber = 602;
constexpr int kMsgUnidentified = 603;
constexpr int kMsgZeroPrice = 604;
constexpr int kMsgAtMostOfOne = 1705;
constexpr int kMsgBuyingTitle = 1720;
constexpr int kMsgBuyingPrice = 1721;
constexpr int kMsgMoney = 1722;
constexpr int kMsgLimit = 1723;
constexpr int kMsgNothingWanted = 1724;
constexpr int kMsgNoBuyingPrice = 1725;
constexpr int kMsgBuyingPriceTooHigh = 1726;
constexpr int kMsgNoCount = 1727;
constexpr int kMsgTooMany = 1728;
constexpr int kMsgListedAlready = 1729;
constexpr int kMsgNoLimit = 1730;
constexpr int kMsgLimitAboveMoney = 1731;
constexpr int kMsgBuyLine = 1732;
constexpr int kMsgTotalTooLarge = 1870;
constexpr int kMsgPriceCapped = 2467;
constexpr int kMsgConfirmPrice = 2473;
constexpr int kMsgLargeUnit = 2474;
constexpr int kMsgLargeAmount = 2475;
constexpr int kMsgSmallUnit = 2476;
constexpr int kMsgSmallAmount = 2477;
constexpr int kMsgConfirmEnd = 2478;
constexpr int kMsgCheckPrices = 2479;
constexpr int kMsgNothingForSale = 2494;

constexpr int kMostPieces = 30000;
constexpr int kMostWanted = 9999;
constexpr int64_t kHighestPrice = 1'000'000'000;
constexpr int64_t kHighestBuyingPrice = 99'990'000;
// The largest int, 2,147,483,647, so an amount from ReadAmount survives the casts to int in
// WriteRows.
constexpr int64_t kMostNumber = INT32_MAX;
constexpr int kLoadWarningPercent = 50;
constexpr int kRowHeight = 32;
constexpr int kOffside = 340; // added to the x of the edits of rows out of view

constexpr Bgr kDisabledGrey = Bgr::Of(182, 182, 182);
constexpr Bgr kFrameLine{0x96FFFF};
constexpr Bgr kGoodsLine{0x5AFFFF};
constexpr Bgr kMoneyLine{0x78FFFF};
constexpr std::string_view kEmptyPrice = "0,000";

constexpr int kTagVendingOpen = 21300;
constexpr int kTagVendingClose = 21301;
constexpr int kTagBuyingOpen = 21350;
constexpr int kTagBuyingClose = 21351;

// The number in an edit, commas allowed; none when it holds anything else. Large numbers stop at kMostNumber, so that
// nothing read from here wraps.
std::optional<int64_t> ReadAmount(UIEditCtrl& edit)
{
    std::string text = edit.GetText();
    if (!IsNumberText(text))
        return std::nullopt;
    // The cap is applied after each digit, so the product never exceeds ten times kMostNumber plus
    // 9, which int64_t holds with ease. "9999999999" ends as 2,147,483,647. A text that passes the
    // test above without any digit gives 0.
    int64_t value = 0;
    for (const char digit : text) {
        if (digit != ' ')
            value = std::min(value * 10 + (digit - '0'), kMostNumber);
    }
    return value;
}

// A number that a message's text holds: the units in which large prices are spelt out.
int64_t MessageNumber(int id)
{
    // At least 1, because ConfirmPrice divides by the result.
    return std::max<int64_t>(ParseInt64(GetMsgString(id)), 1);
}

void Tell(std::string_view text)
{
    TellPlayer(text);
}

std::string ZenyLine()
{
    return fmt::format("                                          Current Zeny : {} Z",
                       MakeCommaNumber(Session().m_status.money));
}

void PrintListFrame(std::string_view heading, const std::vector<std::string>& lines)
{
    PrintChat(heading, kFrameLine);
    for (const std::string& line : lines)
        PrintChat(line, kGoodsLine);
    PrintChat(ZenyLine(), kMoneyLine);
    PrintChat("============================ ============================", kFrameLine);
}

bool IsBusyWithChatRoom()
{
    return WindowMgr().IsOpen(WindowId::ChatRoom) || WindowMgr().IsOpen(WindowId::ChatRoomMake);
}

} // namespace

void UIMerchantShopMakeWnd::OnCreate(int width, int height)
{
    m_titleEdit = AddChild<UIEditCtrl>({41, 22, width - 66, 16}, EditStyle{.maxLength = 36, .background = kEditGrey});
    WindowMgr().SetFocusEdit(m_titleEdit);
    m_scroller.Attach(*this, {width - 15, kTitleBarHeight}, height - 58);

    const int most = m_isBuyingStore ? kMostBuyingRows : kMostVendingRows;
    // The session's number is held between 0 and the most rows of this kind. The loops over m_rows
    // all run to m_slotCount, so this clamp bounds them too.
    m_slotCount =
        std::clamp(m_isBuyingStore ? Session().m_ownShop.buyingSlots : Session().m_ownShop.vendingSlots, 0, most);
    for (int row = 0; row < m_slotCount; ++row) {
        const int y = 40 + 18 * row;
        // Only a buying store has count edits. ShiftRowsUp and PlaceRows test the pointer for that
        // reason.
        if (m_isBuyingStore) {
            m_rows[row].count =
                AddChild<UIEditCtrlWheel>({width - 201, y, 42, 16}, EditStyle{.maxLength = 5, .background = kEditGrey});
            m_rows[row].count->SetText("0");
        }
        // A vending price can be typed only once its row has goods: the edit starts disabled and
        // grey, TakeForSale enables it, and ShiftRowsUp disables it again. In a buying store the
        // prices are open from the start.
        m_rows[row].price = AddChild<UIEditCtrlWheel>(
            {width - 89, y, 64, 16}, EditStyle{.maxLength = 12,
                                               .background = m_isBuyingStore ? kEditGrey : kDisabledGrey,
                                               .isDisabled = !m_isBuyingStore});
        m_rows[row].price->SetText(kEmptyPrice);
    }
    if (m_isBuyingStore) {
        m_limitEdit = AddChild<UIEditCtrlWheel>({10 + GetTextWidth(GetMsgString(kMsgLimit)), height - 17, 74, 16},
                                                EditStyle{.maxLength = 11, .background = kEditGrey});
        m_limitEdit->SetText(kEmptyPrice);
    }
    AddButtons({{"btn_ok", ButtonId::Ok, {width - 92, height - 24}},
                {"btn_cancel", ButtonId::Cancel, {width - 46, height - 24}}});
    m_enterButton = ButtonId::Ok;
    // A replay that stands loaded has just restored the list; while it plays, the opening packet has emptied it.
    if (!WindowMgr().Replay().IsPaused())
        Session().ClearShopMake();
    if (!m_isBuyingStore)
        m_priceCheckBox = AddChild<UICheckBox>({12, height - 20, 140, 12}, ButtonId::CheckBox, g_shopPriceCheck,
                                               GetMsgString(kMsgCheckPrices));
    SendMsg(this, WindowMsg::RefreshItems);
    WindowMgr().SetFocusEdit(m_titleEdit);
}

// Messages

MsgArg UIMerchantShopMakeWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    // Messages that are not named here are dropped by the default case instead of going to the
    // frame, so one that the frame should handle has to be added to the first group.
    switch (msg) {
    case WindowMsg::Submit:
    case WindowMsg::Cancel:
    case WindowMsg::Command:
    case WindowMsg::ApplyLayout:
    case WindowMsg::ScrollRows:
    case WindowMsg::PageUp:
    case WindowMsg::PageDown:
        return UIFrameWnd::OnMsg(sender, msg, args);
    case WindowMsg::RefreshItems:
        Refresh(args[0].Int());
        return {};
    case WindowMsg::FinishDrop:
        TakeDraggedItem();
        return {};
    case WindowMsg::RestoreState:
        // The closing mark tells which kind of setup was saved, and the mirror window of that kind
        // is then made and refreshed. The other chunks need no work here.
        WalkSavedState(args[0], {kTagVendingOpen, kTagBuyingOpen}, [](const TaggedChunk& chunk) {
            if (chunk.tag == kTagVendingClose || chunk.tag == kTagBuyingClose)
                WindowMgr().MakeAndSend(chunk.tag == kTagVendingClose ? WindowId::VendingMirror
                                                                      : WindowId::BuyingStoreMirror,
                                        WindowMsg::RefreshItems);
            return true;
        });
        return {};
    default:
        return {};
    }
}

std::vector<uint8_t> UIMerchantShopMakeWnd::GetSaveData()
{
    // Just the marks that RestoreState looks for; the typed title, prices and counts are not in
    // it.
    return m_isBuyingStore ? ChunkWriter().Mark(kTagBuyingOpen).Mark(kTagBuyingClose).Take()
                           : ChunkWriter().Mark(kTagVendingOpen).Mark(kTagVendingClose).Take();
}

void UIMerchantShopMakeWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id == ButtonId::Ok)
        Open();
    else if (id == ButtonId::Cancel)
        Cancel();
    else if (id == ButtonId::CheckBox)
        g_shopPriceCheck = !g_shopPriceCheck;
}

// The rows

void UIMerchantShopMakeWnd::Refresh(int removedRow)
{
    // Built anew from the session, leaving out entries with index 0. This has to come before
    // ShiftRowsUp, which takes the new length of the list as the index of the freed row.
    m_itemList.clear();
    for (const ITEM_INFO& item : Session().m_items.shopMake) {
        if (item.m_itemIndex != 0)
            m_itemList.push_back(item);
    }
    // The removed row is counted from 1, so that 0 can mean that none was removed: a value of 3
    // shifts the texts from index 2 on.
    if (removedRow > 0)
        ShiftRowsUp(removedRow - 1);
    m_scroller.SetRows(m_slotCount, kVisibleRows);
    PlaceRows();
    Invalidate();
}

// The typed prices (and counts) stay with their goods when a row above them goes.
void UIMerchantShopMakeWnd::ShiftRowsUp(int removedRow)
{
    // Keeps the remembered row on the same goods: with row 4 remembered and row 2 removed it
    // becomes 3. If row 0 itself goes while remembered, the result is -1, which stands for no row.
    if (m_focusRow >= removedRow)
        --m_focusRow;
    // Each text moves up by one and leaves the empty value behind, which the next step overwrites.
    // With four slots holding 10, 20, 30 and 40, removing index 1 leaves 10, 30, 40 and 0,000.
    // Vending rows have no count edit, so the null test skips it.
    for (int row = removedRow; row + 1 < m_slotCount; ++row) {
        for (auto edit : {&Row::price, &Row::count}) {
            if (UIEditCtrl* below = m_rows[row + 1].*edit) {
                (m_rows[row].*edit)->SetText(below->GetText());
                below->SetText(edit == &Row::price ? kEmptyPrice : "0");
            }
        }
    }
    if (!m_isBuyingStore) {
        // With three goods left, index 3 is the first row without goods, so its price is locked
        // again. ElementAt gives null when there is no such row, and a row beyond the slot count
        // has no edit.
        if (const Row* freed = ElementAt(m_rows, CountOf(m_itemList)); freed && freed->price) {
            freed->price->SetDisabled(true);
            freed->price->SetBackColor(kDisabledGrey);
        }
    }
    InvalidateAll();
}

// Rows out of view keep their edits, beyond the right edge.
void UIMerchantShopMakeWnd::PlaceRows()
{
    for (int row = 0; row < m_slotCount; ++row) {
        const int shift = IsShown(row) ? 0 : kOffside;
        const int y = 54 + kRowHeight * VisibleRowOf(row);
        m_rows[row].price->Move({Width() - 89 + shift, y});
        if (m_rows[row].count)
            m_rows[row].count->Move({Width() - 191 + shift, y});
    }
    Invalidate();
}

// The list positions of the rows in view, top down; eggs of pets that are out take no row.
std::vector<int> UIMerchantShopMakeWnd::ShownPositions() const
{
    // A place in the result is a row on screen, its value a position in m_itemList. The two drift
    // apart once an item is hidden: with the first position 2 and a hidden item at 3, the result
    // begins 2, 4. Drawing and hit tests both go through this list and so agree.
    std::vector<int> shown;
    for (int position = m_scroller.First(); position < CountOf(m_itemList) && CountOf(shown) < kVisibleRows;
         ++position) {
        if (!IsHiddenItem(m_itemList[position]))
            shown.push_back(position);
    }
    return shown;
}

// Rows are counted from the top of the first icon, truncated towards zero, so the band just above it is row 0 too.
ITEM_INFO UIMerchantShopMakeWnd::GetItemAt(Point at) const
{
    constexpr int kIconRight = 34;
    if (at.x <= 0 || at.x >= Width() - 20 || at.y <= 26 || at.y >= kRowHeight * kVisibleRows + 44 || at.x > kIconRight)
        return {};
    const std::vector<int> shown = ShownPositions();
    // The test above lets y start at 27, and (27 - 44) / 32 is -17 / 32, which C++ rounds to 0.
    // For y = 80 the row is 36 / 32 = 1. A row without goods gives an empty item, which callers
    // recognise by its index 0.
    const int* position = ElementAt(shown, (at.y - 44) / kRowHeight);
    return position ? m_itemList[*position] : ITEM_INFO{};
}

// Drawing

void UIMerchantShopMakeWnd::OnDraw()
{
    ClearDC();
    DrawTitleBar({}, false);
    FillRect({0, kTitleBarHeight, Width(), Height() - 38}, BodyColour());
    const int barHeight = DrawButtonBar(2, m_isBuyingStore ? 2 : 1);
    const int title = m_isBuyingStore ? kMsgBuyingTitle : kMsgTitle;
    TextOut({17, 4}, GetMsgString(title), {.colour = kWhite});
    TextOut({16, 3}, GetMsgString(title));
    TextOut({2, 25}, GetMsgString(kMsgShopTitle));
    if (m_isBuyingStore)
        DrawBuyingStore(barHeight);
    else
        DrawVending();
    DrawItems();
}

void UIMerchantShopMakeWnd::DrawBuyingStore(int barHeight)
{
    const int w = Width();
    for (int row = 0; row < std::min(m_slotCount, kVisibleRows); ++row) {
        const int y = 57 + kRowHeight * row;
        TextOut({w - 125, y}, GetMsgString(kMsgBuyingPrice));
        TextOut({w - 146, y}, GetMsgString(kMsgPieces));
        // For the first row this is y = 44, the same top that DrawVending uses and GetItemAt
        // counts from. The three have to change together.
        DrawItemSlotBack(*this, {3, y - 13});
    }
    const int limitLeft = 10 + GetTextWidth(GetMsgString(kMsgLimit));
    const int bottomLine = Height() - barHeight + 5;
    // The line depends on the window's height and on the bar's, which is known only while drawing.
    // The edit is moved only when it is out of place, not on every draw.
    if (m_limitEdit->Position() != Point{limitLeft, bottomLine})
        m_limitEdit->Move({limitLeft, bottomLine});
    TextOut({5, bottomLine}, GetMsgString(kMsgLimit));
    TextOut({limitLeft + m_limitEdit->Width() + 5, bottomLine}, "Zeny");

    const PlayerStatus& status = Session().m_status;
    const int topLine = Height() - 2 * barHeight + 5;
    TextOut({5, topLine}, GetMsgString(kMsgMoney));
    TextOutRight({155, topLine}, fmt::format("{} Zeny", MakeCommaNumber(status.money)));
    // Widened before the multiplication so that it cannot overflow, and divided by at least 1 in
    // case the maximum is 0. A load of 1,000 of 2,000 gives 50 and turns red; 999 gives 49 and
    // stays black.
    const bool isHeavy = int64_t{status.weight} * 100 / std::max(status.maxWeight, 1) >= kLoadWarningPercent;
    TextOutRight({w - 20, topLine}, fmt::format("Weight : {:3} / {:3}", status.weight, status.maxWeight),
                 {.colour = isHeavy ? Bgr::Of(255, 0, 0) : kBlack});
}

void UIMerchantShopMakeWnd::DrawVending()
{
    for (int row = 0; row < kVisibleRows; ++row) {
        const int y = 44 + kRowHeight * row;
        TextOut({Width() - 135, y + 13}, GetMsgString(kMsgPrice));
        DrawItemSlotBack(*this, {3, y});
    }
}

void UIMerchantShopMakeWnd::DrawItems()
{
    int row = 0;
    for (const int position : ShownPositions()) {
        DrawItemIconWithCount(*this, {7, 48 + kRowHeight * row}, m_itemList[position]);
        DrawItemName(*this, {39, 57 + kRowHeight * row}, m_itemList[position]);
        ++row;
    }
}

// The mouse and dropped goods

void UIMerchantShopMakeWnd::OnLBtnDown(Point at)
{
    if (IsOnTitleBar(at))
        return UIFrameWnd::OnLBtnDown(at);
    const ITEM_INFO item = GetItemAt(at);
    if (g_replayPlaying || item.m_itemIndex == 0)
        return;
    // The count for the drag comes from the session's entry, not from the row's copy.
    const ITEM_INFO current = Session().GetShopMakeItem(item.m_itemIndex);
    StartItemDrag(m_isBuyingStore ? DragSource::BuyingStoreSetup : DragSource::VendingSetup, current, current.m_count);
}

void UIMerchantShopMakeWnd::OnRBtnDown(Point at)
{
    const ITEM_INFO item = GetItemAt(at);
    if (item.m_itemIndex == 0)
        return;
    if (!IsKeyDown(Key::Alt))
        return ShowItemDescription(item);
    // Alt with the right button sends the whole row back to the open mirror, vending first. The
    // drag must be started before FinishDrop, because the mirror's TakeBack reads it.
    for (auto [mirror, source] : {std::pair{WindowId::VendingMirror, DragSource::VendingSetup},
                                  {WindowId::BuyingStoreMirror, DragSource::BuyingStoreSetup}}) {
        if (WindowMgr().IsOpen(mirror)) {
            StartItemDrag(source, item, item.m_count);
            SendToWindow(mirror, WindowMsg::FinishDrop);
            // With no price in focus, OnProcess treats the row as left.
            WindowMgr().SetFocusEdit(nullptr);
            return;
        }
    }
}

void UIMerchantShopMakeWnd::DragAndDrop(Point, const DRAG_INFO& drag)
{
    // Each kind of setup takes goods only from its own mirror. A buying store needs no question
    // about the count, since the player types the wanted number into the row.
    if (IsTrading())
        EndDrag();
    else if (drag.m_dragType == DragSource::VendingMirror && !m_isBuyingStore)
        FinishDropOrAsk(*this, drag, CountPurpose::VendingSetup);
    else if (drag.m_dragType == DragSource::BuyingStoreMirror && m_isBuyingStore)
        SendMsg(this, WindowMsg::FinishDrop);
    else
        EndDrag();
}

void UIMerchantShopMakeWnd::TakeDraggedItem()
{
    const DRAG_INFO drag = CurrentDrag();
    ITEM_INFO item;
    item.SetFromItemRecord(drag);
    if (drag.m_dragType == DragSource::VendingMirror)
        TakeForSale(item);
    else if (drag.m_dragType == DragSource::BuyingStoreMirror)
        TakeWanted(item);
    EndDrag();
}

void UIMerchantShopMakeWnd::TakeForSale(ITEM_INFO item)
{
    CSession& session = Session();
    const int held = session.GetShopMakeItemCountByIndex(item.m_itemIndex);
    // The limit is for one item in the shop, so what is listed already counts. With 29,990 listed,
    // a drop of 20 is cut to 10 and the player is told; with 30,000 listed nothing remains and the
    // next test returns. The sum is made in 64 bits so that it cannot wrap.
    if (held + int64_t{item.m_count} > kMostPieces) {
        item.m_count = kMostPieces - held;
        ShowAndPrintChat(FormatMsg(kMsgAtMostOfOne, kMostPieces), kChatRed);
    }
    if (item.m_count <= 0)
        return;
    // A full list still accepts more of an item that it already has, because that takes no new
    // row.
    const bool isFull = CountOf(m_itemList) >= m_slotCount;
    const bool isListed = session.GetShopMakeItemCountByIndex(item.m_itemIndex) > 0;
    if (session.GetMirrorItemCountByIndex(item.m_itemIndex) <= 0 || (isFull && !isListed))
        return;
    const bool isNewRow = session.AddShopMakeItem(item, false);
    session.UpdateMirrorItem(item, MirrorKind::Vending);
    // A typed price stays when the drop only tops up a row.
    if (!isNewRow)
        return;
    // The new goods are expected in the last entry of m_itemList, so the list has to be up to date
    // by now. Their price edit is opened and gets the focus, ready for typing.
    const Row& row = m_rows[std::clamp(CountOf(m_itemList) - 1, 0, m_slotCount - 1)];
    row.price->SetDisabled(false);
    row.price->SetBackColor(kEditGrey);
    FocusEdit(row.price);
}

// The last listed row then asks for what it still lacks: its price first, then its count.
void UIMerchantShopMakeWnd::TakeWanted(const ITEM_INFO& item)
{
    CSession& session = Session();
    if (CountOf(m_itemList) < m_slotCount) {
        // A false result means that the item has its row already: a wanted item is listed once,
        // and more of it is asked for through the count.
        if (session.AddShopMakeItem(item, true))
            session.UpdateMirrorItem(item, MirrorKind::Buying);
        else
            Tell(GetMsgString(kMsgListedAlready));
    }
    // With no slots the clamp below would have an upper bound under its lower one, and there would
    // be no row to point at.
    if (IsRetired() || m_slotCount == 0)
        return;
    const Row& row = m_rows[std::clamp(CountOf(m_itemList) - 1, 0, m_slotCount - 1)];
    if (row.price->GetText().empty())
        FocusEdit(row.price);
    else if (row.count->GetText().empty())
        FocusEdit(row.count);
}

void UIMerchantShopMakeWnd::FocusEdit(UIEditCtrl* edit, std::string_view text)
{
    // The text is set before SelectAll, so that the selection covers it and the first key typed
    // replaces it.
    edit->SetText(text);
    WindowMgr().SetFocusEdit(edit);
    edit->SelectAll();
    InvalidateAll();
}

// Prices that need a second look

void UIMerchantShopMakeWnd::OnProcess()
{
    // Only vending prices are checked on leaving a row. While a question is up this must stay
    // quiet, since the box keeps running frames and the same row would be asked about again.
    if (m_isBuyingStore || WindowMgr().IsModalUp())
        return;
    int focused = -1;
    for (int row = 0; row < m_slotCount; ++row) {
        if (m_rows[row].price->HasFocus())
            focused = row;
    }
    // m_focusRow is the row of the last frame, so a difference means that the player has moved on.
    // If the price is refused, SetFocusRow leaves m_focusRow alone and puts the focus back, and
    // the next frame sees no change.
    if (focused != m_focusRow && SetFocusRow(focused))
        InvalidateAll();
}

bool UIMerchantShopMakeWnd::SetFocusRow(int row)
{
    // The row being left is m_focusRow, and the parameter is the one being entered, or -1 for
    // none. With the check switched off, no row to leave or no goods in it, the change goes
    // through without a question.
    const ITEM_INFO* item = ElementAt(m_itemList, m_focusRow);
    if (!g_shopPriceCheck || m_focusRow < 0 || !item) {
        m_focusRow = row;
        return true;
    }
    // The box runs frames in which the list may change: keep what is asked about.
    const ITEM_INFO asked = *item;
    UIEditCtrl& edit = *m_rows[m_focusRow].price;
    if (!ConfirmPrice(edit, asked)) {
        // A refused price falls back to 0,000 and the player returns to it. The edit is touched
        // only while the window lives, because it may have been retired during the question.
        if (!IsRetired())
            FocusEdit(&edit, kEmptyPrice);
        return false;
    }
    m_focusRow = row;
    // Questions may have come in between, so the focus is set anew on the row that the player was
    // heading for.
    WindowMgr().SetFocusEdit(row >= 0 ? m_rows[row].price : nullptr);
    if (row >= 0)
        m_rows[row].price->SelectAll();
    return true;
}

bool UIMerchantShopMakeWnd::ConfirmPrice(UIEditCtrl& edit, const ITEM_INFO& item)
{
    const std::optional<int64_t> typed = ReadAmount(edit);
    if (!typed) {
        Tell(GetMsgString(kMsgNotANumber));
        return false;
    }
    int64_t price = *typed;
    // Agreeing to the cap also rewrites the edit, so that row and later question show the same
    // amount. The retired test comes before that write, as the edit must not be used once the
    // window is gone.
    if (price > kHighestPrice) {
        if (!AskPlayer(GetMsgString(kMsgPriceCapped)) || IsRetired())
            return false;
        edit.SetText(std::to_string(kHighestPrice));
        price = kHighestPrice;
    }
    // Prices below the small unit pass without a question, because there would be no amount to
    // spell out.
    if (price < MessageNumber(kMsgSmallUnit))
        return true;
    std::string question = FormatMsg(kMsgConfirmPrice, item.GetTableName());
    // Splits the price into large and small units and leaves out a part that is 0. If the messages
    // gave 1,000,000 and 10,000, a price of 12,345,678 would read as 12 large and 34 small units,
    // since 345,678 / 10,000 is 34; the remaining 5,678 is not mentioned.
    const int64_t large = MessageNumber(kMsgLargeUnit);
    if (const int64_t big = price / large; big > 0)
        question += FormatMsg(kMsgLargeAmount, big);
    if (const int64_t small = price % large / MessageNumber(kMsgSmallUnit); small > 0)
        question += FormatMsg(kMsgSmallAmount, small);
    question += GetMsgString(kMsgConfirmEnd);
    return AskPlayer(question) && !IsRetired();
}

// Opening, and giving up

void UIMerchantShopMakeWnd::Open()
{
    // The refusal gives up the vending setup, whichever setup asked.
    if (IsBusyWithChatRoom()) {
        Tell(GetMsgString(kMsgChatRoomOpen));
        WindowMgr().DeleteWindow(WindowId::VendingSetup);
        return;
    }
    // Treats the row last edited as left, so that its price is asked about even if the player goes
    // from the edit straight to the button. A refusal stops the opening.
    if (!m_isBuyingStore && !SetFocusRow(-1))
        return;
    // Tested on both sides of the checks: the price question above and those in CheckVendingRows
    // each run frames in which the window may be retired, and the title edit is read next.
    if (IsRetired() || !(m_isBuyingStore ? CheckBuyingRows() : CheckVendingRows()) || IsRetired())
        return;
    const std::string title = m_titleEdit->GetText();
    if (title.empty())
        return Tell(GetMsgString(kMsgNoTitle));
    if (!ForbiddenWords().IsClean(title))
        return Tell(GetMsgString(kMsgForbiddenWord));
    // Here an empty price is refused in each slot, even in one without goods, since the loop runs
    // over the slots and not over the list.
    if (IsService(ServiceType::Japan)) {
        for (int row = 0; row < m_slotCount; ++row) {
            if (m_rows[row].price->GetText().empty())
                return Tell(GetMsgString(kMsgNotANumber));
        }
    }
    // The request carries the title, a 1 for opening and, for a buying store, the limit. Prices
    // and counts are not among its arguments, so they must be in the session before it is sent.
    WriteRows();
    if (m_isBuyingStore) {
        SendToGame(GameMsg::OpenBuyingStore, title, 1, ReadAmount(*m_limitEdit).value_or(0));
    } else {
        SendToGame(GameMsg::OpenStore, title, 1);
        PrintSaleList();
    }
    RecordReplayText(Raw(ButtonId::Ok), title);
}

bool UIMerchantShopMakeWnd::CheckVendingRows()
{
    if (m_itemList.empty()) {
        Tell(GetMsgString(kMsgNothingForSale));
        return false;
    }
    bool hasZeroPrice = false;
    bool hasHighPrice = false;
    // Runs over all slots, so a price that is no number stops the opening even where a row has no
    // goods. The other tests apply only to rows with goods.
    for (int row = 0; row < m_slotCount; ++row) {
        const std::optional<int64_t> price = ReadAmount(*m_rows[row].price);
        if (!price) {
            Tell(GetMsgString(kMsgNotANumber));
            return false;
        }
        const ITEM_INFO* item = ElementAt(m_itemList, row);
        if (!item)
            continue;
        if (!item->m_isIdentified) {
            Tell(GetMsgString(kMsgUnidentified));
            return false;
        }
        // Zero and high prices are only noted here, so that each is asked about once after the
        // loop, however many rows have one. With the price check switched on the second question
        // is dropped, because ConfirmPrice has dealt with the cap when the row was left.
        hasZeroPrice |= *price == 0;
        hasHighPrice |= !g_shopPriceCheck && *price > kHighestPrice;
    }
    if (hasZeroPrice && !AskPlayer(GetMsgString(kMsgZeroPrice)))
        return false;
    return !hasHighPrice || AskPlayer(GetMsgString(kMsgPriceCapped));
}

bool UIMerchantShopMakeWnd::CheckBuyingRows()
{
    if (m_itemList.empty()) {
        Tell(GetMsgString(kMsgNothingWanted));
        return false;
    }
    // Unlike the vending check, this looks only at rows that have goods. All prices are tested
    // before the first count, so a bad price in the last row is reported before a bad count in the
    // first.
    const int rows = std::min(CountOf(m_itemList), m_slotCount);
    for (int row = 0; row < rows; ++row) {
        const std::optional<int64_t> price = ReadAmount(*m_rows[row].price);
        if (!price) {
            Tell(GetMsgString(kMsgNotANumber));
            return false;
        }
        if (*price < 1 || *price > kHighestBuyingPrice) {
            Tell(FormatMsg(*price < 1 ? kMsgNoBuyingPrice : kMsgBuyingPriceTooHigh, m_itemList[row].GetDisplayName()));
            return false;
        }
    }
    // A row adds at most 99,990,000 x 9,999, about 1.0e12, and a double holds whole numbers
    // exactly up to about 9.0e15, so the sum is exact for any list of fewer than some 9,000 rows.
    double total = 0;
    for (int row = 0; row < rows; ++row) {
        const std::optional<int64_t> count = ReadAmount(*m_rows[row].count);
        if (!count) {
            Tell(GetMsgString(kMsgNotANumber));
            return false;
        }
        const ITEM_INFO& item = m_itemList[row];
        // The wanted count and the item's own count together may reach 9,999. With 9,000 there
        // already, 999 more pass, while 1,000 make 10,000 and are refused.
        if (*count < 1 || *count + item.m_count > kMostWanted) {
            Tell(FormatMsg(*count < 1 ? kMsgNoCount : kMsgTooMany, item.GetDisplayName()));
            return false;
        }
        total += static_cast<double>(ReadAmount(*m_rows[row].price).value_or(0)) * static_cast<double>(*count);
    }
    const std::optional<int64_t> limit = ReadAmount(*m_limitEdit);
    if (!limit) {
        Tell(GetMsgString(kMsgNotANumber));
        return false;
    }
    // The limit must be at least 1 and covered by the money that the player has now. It is not
    // compared with the total, which may be higher.
    if (*limit <= 0 || *limit > Session().m_status.money) {
        Tell(GetMsgString(*limit <= 0 ? kMsgNoLimit : kMsgLimitAboveMoney));
        return false;
    }
    // A list of 100 pieces at 30,000,000 each comes to 3,000,000,000 and is refused here, although
    // its price and its count are both in range.
    if (static_cast<int64_t>(total) > kMostNumber) {
        Tell(GetMsgString(kMsgTotalTooLarge));
        return false;
    }
    return true;
}

// A vending price beyond the highest one, which the player has agreed to, goes out as the highest one.
void UIMerchantShopMakeWnd::WriteRows()
{
    for (int row = 0; row < m_slotCount; ++row) {
        // Buying prices need no cap, since CheckBuyingRows has refused those above 99,990,000. The
        // fallback of 0 stands in for a text that is no number, and rows without goods are written
        // as well.
        const int64_t price = ReadAmount(*m_rows[row].price).value_or(0);
        Session().SetShopMakePrice(row, static_cast<int>(m_isBuyingStore ? price : std::min(price, kHighestPrice)));
        if (m_isBuyingStore)
            Session().SetShopMakeCount(row, static_cast<int>(ReadAmount(*m_rows[row].count).value_or(0)));
    }
}

void UIMerchantShopMakeWnd::PrintSaleList() const
{
    std::vector<std::string> lines;
    for (int row = 0; row < CountOf(m_itemList) && row < m_slotCount; ++row) {
        // The same cap as in WriteRows, so that the chat shows the price that was sent and not the
        // higher one that may still stand in the edit.
        const int64_t price = std::min(ReadAmount(*m_rows[row].price).value_or(0), kHighestPrice);
        lines.push_back(fmt::format("    {}  :  {}  Zeny", m_itemList[row].GetDisplayName(), MakeCommaNumber(price)));
    }
    PrintListFrame("======================  SALE LIST  ======================", lines);
}

// The session has let go of the list once the request went out, so the rows tell what was asked for.
void UIMerchantShopMakeWnd::PrintBuyList() const
{
    std::vector<std::string> lines;
    for (int row = 0; row < CountOf(m_itemList) && row < m_slotCount; ++row) {
        // The edits are read again here, apart from the checks in CheckBuyingRows, so the same
        // upper bounds are applied once more to price and count.
        const int64_t price = std::min(ReadAmount(*m_rows[row].price).value_or(0), kHighestBuyingPrice);
        const int64_t count = std::min<int64_t>(ReadAmount(*m_rows[row].count).value_or(0), kMostWanted);
        lines.push_back(
            FormatMsg(kMsgBuyLine, m_itemList[row].GetTableName(), MakeCommaNumber(price), MakeCommaNumber(count)));
    }
    PrintListFrame("======================  BUY LIST  ======================", lines);
}

void UIMerchantShopMakeWnd::Cancel()
{
    // Giving up is told to the game too: the same requests as in Open, with 0 in place of 1 and
    // without a limit. The title is read before Close, while the edit is still there.
    RecordReplayMsg(ButtonId::Cancel);
    if (m_isBuyingStore)
        SendToGame(GameMsg::OpenBuyingStore, std::string(), 0);
    else
        SendToGame(GameMsg::OpenStore, m_titleEdit->GetText(), 0);
    Close();
}
