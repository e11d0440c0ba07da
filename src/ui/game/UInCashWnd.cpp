// The cash shop's tabs, pages, cart and purchase, and its call button.
#include "ui/game/UInCashWnd.h"

#include "base/Clock.h"
#include "base/CodePage.h"
#include "base/Format.h"
#include "base/Numeric.h"
#include "base/Text.h"
#include "core/TextUtil.h"
#include "net/Send.h"
#include "platform/SettingsStore.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UIEditCtrl.h"
#include "ui/controls/UIStatic.h"
#include "ui/framework/ChatLines.h"
#include "ui/framework/ItemNameDrawing.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/item/ItemMoves.h"

namespace {

// Shows the shop's goods by tab and page next to a cart, and sends the purchase request. Goods and
// cart belong to CSession; m_itemList and m_cartView are filtered copies that Reload and
// RefreshCart build anew, so an index into them is no session position. m_cartTotal is kept by
// hand, not summed from the list, so whatever changes the cart must change it as well. A drag
// starts in OnLBtnDown, passes DragAndDrop, where a count may be asked for, and is carried out by
// TakeDrop on FinishDrop. Message boxes let frames run, so code after one checks whether the
// window has been retired.
constexpr int kMsgPrice = 1854;
constexpr int kMsgCount = 1855;
constexpr int kMsgPieces = 1856;
constexpr int kMsgPoints = 1857;
constexpr int kMsgCash = 1858;
constexpr int kMsgPointsToSpend = 1306;
constexpr int kMsgNotEnough = 1254;
constexpr int kMsgTooManyPoints = 1860;
constexpr int kMsgBuyForCash = 1253;
constexpr int kMsgBuyForCashAndPoints = 1312;
constexpr int kMsgNothingFound = 1069;
constexpr int kMsgSoldOut = 2523;
constexpr int kMsgOnlySoManyLeft = 2524;
constexpr int kMsgEndsIn = 2522;
constexpr int kMsgSearchLabel = 2071;

// The ten tabs take 352 to 361, so an id less 352 is the tab number. The other ids here must stay
// out of that range.
constexpr ButtonId kFirstTab{352};
constexpr ButtonId kFirstPage{350};
constexpr ButtonId kLastPage{351};
constexpr ButtonId kEmptyCart{349};
constexpr ButtonId kRefresh{378};

constexpr uint16_t kSoldOut = UINT16_MAX; // the shop entry number of an offer that is gone
constexpr size_t kLongestPacket = 2048;
constexpr int kCartLeft = 444; // drops right of it go into the cart
constexpr int kRowHeight = 106;
constexpr int kFirstRowY = 56;
constexpr int kListTop = 32;

// Their pictures are named in Korean on every service.
const std::string& TabPicture(int tab)
{
    // Built once, at the first call, since callers get a reference. The order is that of the tab
    // numbers, and kTabTooltips must keep to it.
    static const std::array<std::string, UInCashWnd::kTabCount> pictures{
        "신규"_ko, "인기"_ko, "한정"_ko, "임대장비"_ko, "영구장비"_ko,
        "버프"_ko, "회복"_ko, "기타"_ko, "특가"_ko,     "검색"_ko};
    return pictures[tab];
}

constexpr std::array<int, UInCashWnd::kTabCount> kTabTooltips{1846, 1847, 1848, 1849, 1850,
                                                              1851, 1852, 1853, 2520, 1095};

constexpr ButtonEndings kTabLook{"b.bmp", "a.bmp", "a.bmp", "a.bmp"};
constexpr ButtonEndings kShopButton{".bmp", "_a.bmp", "_b.bmp", "_a.bmp"};
constexpr Bgr kEditBack = Bgr::Of(215, 215, 215);
constexpr Bgr kStockInk = Bgr::Of(255, 150, 0);
constexpr Bgr kStockBack = Bgr::Of(160, 160, 160);

std::string CollectionPicture(const ITEM_INFO& item)
{
    return "collection\\" + item.GetResName() + ".bmp";
}

int LastTabSaved()
{
    // The stored number is clamped because ChooseTab uses the tab's button without checking that
    // it exists.
    return std::clamp(SettingsKey(kCashShopSettings).GetInt("CASH_CATEGORY").value_or(0), 0, UInCashWnd::kTabCount - 1);
}

// The name centred on a point, over at most two lines.
void DrawNameCentred(UIWindow& window, const ITEM_INFO& item, Point centre)
{
    constexpr int kNameWidth = 120;
    // A name 80 wide starts 40 left of the centre. One of 300 counts as 120, starts 60 left and is
    // broken within that width.
    const int width = std::min(GetTextWidth(item.GetDisplayName(), {}), kNameWidth);
    DrawItemNameColored(window, {centre.x - width / 2, centre.y}, kNameWidth, item);
}

} // namespace

void UInCashWnd::OnCreate(int width, int height)
{
    CSession& session = Session();
    // The session outlives the window, so lists left from an earlier visit are cleared before
    // anything is read from them.
    session.ClearShopLists();
    m_cartView.clear();
    // Pages count from 1, and an empty tab still has one; GoodOnPage relies on this when it
    // subtracts 1.
    m_pageCount = m_page = 1;
    session.ClearCashShopTab(kSearchTab);
    SendMsg(this, WindowMsg::Refresh);

    MakeCloseBtn("Alt+X");
    auto* label = AddChild<UIStaticText>({20, 26, 1, 15});
    label->SetTextAndResize(GetMsgString(kMsgSearchLabel));
    // The label has just been fitted to its text, so the edit field and the find button move along
    // with the length of the translation.
    const int searchX = label->X() + label->Width();
    m_searchEdit = AddChild<UIEditCtrl2>({searchX, 22, 64, 18}, EditStyle{.maxLength = 20, .background = kEditBack});

    for (int tab = 0; tab < kTabCount; ++tab)
        AddButton({.picture = "basic_interface\\" + TabPicture(tab),
                   .id = kFirstTab + tab,
                   .at = {4, 74 + 45 * tab},
                   .tooltip = GetMsgString(kTabTooltips[tab]),
                   .endings = kTabLook});
    // The refresh button starts off the screen; ChooseTab brings it in for the sale tab alone.
    AddButtons({
        {"basic_interface\\NC_FirstPage", kFirstPage, {203, height - 55}, GetMsgString(1844), 0, kOnePicture},
        {"basic_interface\\NC_PrevPage", ButtonId::PreviousPage, {216, height - 55}, "<=", 0, kOnePicture},
        {"basic_interface\\NC_NextPage", ButtonId::NextPage, {276, height - 55}, "=>", 0, kOnePicture},
        {"basic_interface\\NC_LastPage", kLastPage, {290, height - 55}, GetMsgString(1845), 0, kOnePicture},
        {"btn_buy", ButtonId::Buy, {width - 150, height - 40}, GetMsgString(1842), 0, kShopButton},
        {"btn_cancel", kEmptyCart, {width - 100, height - 40}, GetMsgString(1843), 0, kShopButton},
        {"btn_close", ButtonId::Close, {width - 50, height - 40}, GetMsgString(1299), 0, kShopButton},
        {"btn_find", ButtonId::Find, {searchX + 64 + 10, 22}, GetMsgString(1095), 0, kShopButton},
        {"btn_refresh", kRefresh, kOffScreen, GetMsgString(2521), 0, kShopButton},
    });
    m_pointsEdit =
        AddChild<UIEditCtrl2>({358, height - 38, 64, 14}, EditStyle{.maxLength = 64, .background = kEditBack});
    // Attached before RefreshCart, which sets the scroller's row count.
    m_scroller.Attach(*this, {width - 15, 17}, 463);
    RefreshCart();
}

void UInCashWnd::OnProcess()
{
    const uint32_t second = Now() / 1000;
    // Only the sale tab shows a countdown, so only there is the window repainted, at most once a
    // second.
    if (m_tab == kSaleTab && !m_itemList.empty() && second != m_shownSecond) {
        m_shownSecond = second;
        Invalidate(); // the time left on the offers
    }
}

void UInCashWnd::Reload()
{
    m_itemList.clear();
    const CSession& session = Session();
    for (int position = 0; position < session.GetCashShopTabCount(m_tab); ++position) {
        ITEM_INFO item = session.GetCashShopItemByPos(m_tab, position);
        // In the sale tab m_equipState carries the shop entry number, not a place on the body.
        // Offers marked as gone are left out, as are blank entries in every tab.
        if (item.GetItemId() != 0 && (m_tab != kSaleTab || item.m_equipState != kSoldOut))
            m_itemList.push_back(std::move(item));
    }
}

void UInCashWnd::ResetPages()
{
    // Rounded up, and never below 1: with 8 goods to a page, 17 goods give 3 pages.
    m_pageCount = std::max(static_cast<int>((m_itemList.size() + kGoodsPerPage - 1) / kGoodsPerPage), 1);
    m_page = 1;
    SendMsg(this, WindowMsg::Refresh);
}

void UInCashWnd::ChooseTab(int tab)
{
    // The old tab is released before the new one is disabled, so choosing the tab already in front
    // still leaves it disabled.
    if (UIBitmapButton* old = FindButton(kFirstTab + m_tab))
        old->SetEnabled(true);
    m_tab = tab;
    FindButton(kFirstTab + m_tab)->SetEnabled(false); // the tab in front
    UIBitmapButton* refresh = FindButton(kRefresh);
    refresh->Place(m_tab == kSaleTab ? Point{Width() - refresh->Width() - 10, 22} : kOffScreen);
    // The list must be filled before the pages are counted from it.
    Reload();
    ResetPages();
}

MsgArg UInCashWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::ApplyLayout:
        if (const WNDINFO* record = AdoptLayout(args[0]))
            Move({record->rect.x, record->rect.y}); // the size is the shop's own
        return {};
    case WindowMsg::Resize:
        // Swallowed, because the layout is made for one size.
        return {};
    case WindowMsg::FinishDrop:
        TakeDrop();
        return {};
    case WindowMsg::Refresh:
    case WindowMsg::RefreshItems: // the scroller is the cart's, not the goods'
        Reload();
        Invalidate();
        return {};
    case WindowMsg::ScrollRows:
        // Only the sign counts: however large the step asked for, the cart moves one row.
        return m_scroller.ScrollBy(args[0].Int() < 0 ? -1 : args[0].Int() > 0 ? 1 : 0);
    case WindowMsg::PageUp:
        return m_scroller.ScrollBy(-1);
    case WindowMsg::PageDown: {
        // A step down stops with the fifth entry at the top; only the scroll bar goes one further.
        constexpr int kLowestStepTop = kMostCartEntries - kCartRows;
        // With 8 entries and 4 rows in view the limit is 4, though the scroll bar's spare row
        // allows 5. With 5 entries it is 2, which leaves the spare row in view.
        const int lowest = std::min(CountOf(m_cartView) - (kCartRows - 1), kLowestStepTop);
        return m_scroller.ScrollTo(std::min(m_scroller.First() + 1, lowest));
    }
    case WindowMsg::OpenCashShop:
        // Choosing the tab also refills the list and returns to page 1, so the window opens on
        // current goods.
        ChooseTab(LastTabSaved());
        m_cash = args[0].Int();
        m_points = args[1].Int();
        Invalidate();
        return {};
    case WindowMsg::ResetCashShopPages:
        // Unlike Refresh, which keeps the page, this counts the pages again and goes back to the
        // first.
        Reload();
        ResetPages();
        return {};
    case WindowMsg::SetCashBalance:
        m_cash = args[0].Int();
        m_points = args[1].Int();
        // The points typed for the last purchase must not carry over into the next one, and the
        // cart they paid for is emptied with them.
        m_pointsEdit->SetText("0");
        EmptyCart();
        return {};
    default:
        return UIItemBaseWnd::OnMsg(sender, msg, args);
    }
}

void UInCashWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id == ButtonId::Close) {
        SendPacket(Packet(0x084A));
        Close();
    } else if (id == ButtonId::Buy) {
        Buy();
    } else if (id == ButtonId::PreviousPage || id == ButtonId::NextPage || id == kFirstPage || id == kLastPage) {
        // Each step checks its own end, so m_page stays between 1 and m_pageCount; a step past
        // either end changes nothing.
        if (id == ButtonId::PreviousPage && m_page > 1)
            --m_page;
        else if (id == ButtonId::NextPage && m_page < m_pageCount)
            ++m_page;
        else if (id == kFirstPage)
            m_page = 1;
        else if (id == kLastPage)
            m_page = m_pageCount;
        Invalidate();
    } else if (id == ButtonId::Find) {
        Search();
    } else if (id == kEmptyCart) {
        EmptyCart();
    } else if (InRange(id - kFirstTab, 0, kTabCount - 1)) {
        ChooseTab(id - kFirstTab);
        // Saved only on this path, not in ChooseTab, so opening the shop does not write the
        // setting back. A search arrives here as well and is remembered like a click.
        SettingsKey(kCashShopSettings).SetInt("CASH_CATEGORY", m_tab);
    } else if (id == kRefresh) {
        // Asks for the goods on the page in view only, with one packet for each.
        for (int index = 0; index < kGoodsPerPage; ++index) {
            if (const ITEM_INFO* good = GoodOnPage(index))
                SendPacket(Packet(0x09C3).U32(Session().m_account.aid).U16(good->GetItemId()));
        }
    }
}

void UInCashWnd::Search()
{
    const std::string sought = m_searchEdit->GetText();
    // An empty search leaves the results of the last one in place.
    if (sought.empty())
        return;
    CSession& session = Session();
    session.ClearCashShopTab(kSearchTab);
    // Stops before the sale tab, so its offers are not searched.
    for (int tab = 0; tab < kSaleTab; ++tab) {
        for (int position = 0; position < session.GetCashShopTabCount(tab); ++position) {
            const ITEM_INFO item = session.GetCashShopItemByPos(tab, position);
            // A plain substring match that minds upper and lower case. An item sold under several
            // tabs is added once, since the results so far are checked for its id.
            if (item.GetExtraText().find(sought) != std::string::npos && !session.IsInLastCashShopTab(item.GetItemId()))
                session.AddCashShopItem(item, kSearchTab);
        }
    }
    if (session.GetCashShopTabCount(kSearchTab) == 0)
        TellPlayer(GetMsgString(kMsgNothingFound));
    if (IsRetired())
        return;
    m_searchEdit->SetText("");
    // Sent as if the tab had been clicked, so the switch, the reload and the saved setting all
    // follow the usual path.
    SendMsg(this, WindowMsg::Command, kFirstTab + kSearchTab);
}

// The server charges; the window changes nothing until its answer comes back as SetCashBalance.
void UInCashWnd::Buy()
{
    if (m_cartTotal <= 0)
        return;
    const int64_t points = ParseInt(m_pointsEdit->GetText());
    // The points must be held, and together with the cash must cover the cart: for 500 with 300
    // cash, 200 points are enough and 199 are not.
    if (points > m_points || points + m_cash < m_cartTotal)
        return PrintChatMsg(kMsgNotEnough, kChatRed);
    // Points beyond the price are refused, not cut down: 150 points for a cart of 100 stop here.
    if (points > m_cartTotal)
        return PrintChatMsg(kMsgTooManyPoints, kChatRed);
    // Names the two parts apart: a cart of 500 with 200 points asks about 300 cash and 200 points.
    const std::string question =
        points != 0 ? FormatMsg(kMsgBuyForCashAndPoints, Saturate(m_cartTotal - points), Saturate(points))
                    : FormatMsg(kMsgBuyForCash, Saturate(m_cartTotal));
    if (WindowMgr().ErrorMsg(question, {.kind = BoxKind::YesNo, .caption = "메시지"_kotext}) != ButtonId::Yes ||
        IsRetired())
        return;

    // Read after the question, so the request holds the cart as it stands when the player has
    // answered.
    const CSession& session = Session();
    const int entries = session.GetPurchaseItemCount();
    Packet request(0x0848);
    request.U16(entries).U32(Saturate(points));
    for (int position = 0; position < entries; ++position) {
        const ITEM_INFO entry = session.GetPurchaseItemByPos(position);
        request.U32(entry.GetItemId()).U32(entry.m_count).U16(entry.m_equipState);
    }
    // An entry takes 4 + 4 + 2 = 10 bytes, and 10 more are counted for what precedes them. So 203
    // entries, 2040 bytes, still go out; a longer request is not sent.
    if (10 + 10 * static_cast<size_t>(entries) <= kLongestPacket)
        SendPacket(request);
}

void UInCashWnd::EmptyCart()
{
    m_cartTotal = 0;
    Session().ClearPurchaseList();
    // The view is a copy, so it has to be rebuilt after the session's list is cleared.
    RefreshCart();
}

void UInCashWnd::RefreshCart()
{
    m_cartView.clear();
    const CSession& session = Session();
    for (int position = 0; position < session.GetPurchaseItemCount(); ++position) {
        ITEM_INFO entry = session.GetPurchaseItemByPos(position);
        if (entry.GetItemId() != 0)
            m_cartView.push_back(std::move(entry));
    }
    // Once the rows are full, one stays free below the last entry, for the next drop.
    const int entries = CountOf(m_cartView);
    // 3 entries give 3 rows and no scrolling; 4 entries give 5 rows.
    m_scroller.SetRows(entries >= kCartRows ? entries + 1 : entries, kCartRows);
    Invalidate();
}

void UInCashWnd::OnWheel(int notches)
{
    // With fewer entries than rows everything is in view, so the wheel does nothing.
    if (m_cartView.size() >= kCartRows)
        SendMsg(this, notches < 0 ? WindowMsg::PageDown : WindowMsg::PageUp);
}

void UInCashWnd::RemoveFromCart(const ITEM_INFO& entry, int count)
{
    // The session takes the number to remove from m_count, so a copy carries it and the caller's
    // entry stays as it was. The view is left alone: callers run RefreshCart afterwards.
    ITEM_INFO removed = entry;
    removed.m_count = count;
    Session().RemovePurchaseItem(removed);
    // Widened before multiplying: 30000 pieces at 100000 would not fit in 32 bits.
    m_cartTotal -= int64_t{count} * entry.m_price;
}

// The drag record holds the count that the player settled on.
void UInCashWnd::TakeDrop()
{
    // Copied, so nothing that runs while a box is open can change the drag being handled.
    const DRAG_INFO drag = CurrentDrag();
    CSession& session = Session();
    // The source tells the direction: PurchaseList is an entry leaving the cart, while Storage is
    // what OnLBtnDown uses for goods on their way in.
    if (drag.m_dragType == DragSource::PurchaseList) {
        RemoveFromCart(session.GetPurchaseItemByName(drag.m_name), drag.m_count);
    } else if (drag.m_dragType == DragSource::Storage) {
        if (m_cartView.size() >= kMostCartEntries)
            return EndDrag();
        // The name alone may fit several offers in the sale tab, so the shop entry noted at the
        // mouse press must match too.
        const auto good = std::ranges::find_if(m_itemList, [&](const ITEM_INFO& item) {
            return item.m_itemName == drag.m_name && item.m_equipState == m_pickedEntry;
        });
        // The goods may have been refilled or the tab changed while the count was being asked for;
        // the drop then comes to nothing.
        if (good == m_itemList.end())
            return EndDrag();
        ITEM_INFO picked = *good; // a box runs frames, in which the goods may be refilled
        int count = drag.m_count;
        if (m_tab == kSaleTab) {
            const int stock = picked.m_count;
            const int held = session.GetPurchaseAmountById(drag.m_name);
            if (stock < 1) {
                TellPlayer(GetMsgString(kMsgSoldOut));
                return EndDrag();
            }
            // What is already in the cart counts against the stock. With 5 in stock, 3 held and 4
            // wanted, the player is told and gets 2; with all 5 held the count becomes 0 and
            // nothing is added.
            if (stock < count + held) {
                TellPlayer(FormatMsg(kMsgOnlySoManyLeft, stock));
                if (IsRetired())
                    return EndDrag();
                count = stock - held;
            }
        }
        if (count > 0) {
            picked.m_count = count;
            session.AddPurchaseItem(picked);
            m_cartTotal += int64_t{count} * picked.m_price;
            // Needed before the scroll below, which goes by the new number of entries and rows.
            RefreshCart();
            // The new entry in view; the eighth is already in view with the fifth at the top.
            if (CountOf(m_cartView) < kMostCartEntries)
                m_scroller.ScrollTo(CountOf(m_cartView) - (kCartRows - 1));
        }
    }
    RefreshCart();
    EndDrag();
}

const ITEM_INFO* UInCashWnd::GoodOnPage(int index) const
{
    // On page 2, with 8 to a page, index 3 is position 11. The pointer returned leads into
    // m_itemList and is good only until the next Reload.
    const size_t position = static_cast<size_t>(m_page - 1) * kGoodsPerPage + index;
    return index >= 0 && index < kGoodsPerPage && position < m_itemList.size() ? &m_itemList[position] : nullptr;
}

std::optional<UInCashWnd::Hit> UInCashWnd::HitTestItem(Point at) const
{
    constexpr int kFirstColumnRight = 251;
    if (!InRange(at.x, 64, 620) || !InRange(at.y, 50, kListTop + 440))
        return std::nullopt;
    // The strip from 50 to 55 belongs to the first row: at 50 the division is -6 / 106, which
    // truncates to 0.
    const int row = (at.y - kFirstRowY) / kRowHeight;
    if (row >= kCartRows)
        return std::nullopt;
    if (at.x > kCartLeft - 1) {
        const int index = m_scroller.First() + row;
        // The spare row below the last entry has no entry behind it and so counts as no hit.
        return index < static_cast<int>(m_cartView.size()) ? std::optional(Hit{true, index}) : std::nullopt;
    }
    // Goods run down the first column and then down the second; DrawItems must place them the same
    // way.
    const int index = at.x <= kFirstColumnRight ? row : kCartRows + row;
    return GoodOnPage(index) ? std::optional(Hit{false, index}) : std::nullopt;
}

void UInCashWnd::OnLBtnDown(Point at)
{
    if (IsOnTitleBar(at))
        return UIFrameWnd::OnLBtnDown(at);
    const std::optional<Hit> hit = HitTestItem(at);
    if (!hit)
        return;
    if (hit->isCart)
        return StartItemDrag(DragSource::PurchaseList, m_cartView[hit->index], 1);
    const ITEM_INFO& good = *GoodOnPage(hit->index);
    // Kept aside because TakeDrop gets only a name from the drag and needs this to find the right
    // offer.
    m_pickedEntry = good.m_equipState;
    StartItemDrag(DragSource::Storage, good, 1);
}

void UInCashWnd::OnLBtnDblClk(Point at)
{
    if (const std::optional<Hit> hit = HitTestItem(at); hit && hit->isCart) {
        // The whole entry goes, whatever its count. It is copied because RefreshCart rebuilds the
        // list that it came from.
        const ITEM_INFO entry = m_cartView[hit->index];
        RemoveFromCart(entry, entry.m_count);
        RefreshCart();
    }
}

void UInCashWnd::OnRBtnDown(Point at)
{
    if (const std::optional<Hit> hit = HitTestItem(at); hit && !hit->isCart)
        ShowItemDescription(*GoodOnPage(hit->index));
}

void UInCashWnd::DragAndDrop(Point at, const DRAG_INFO& drag)
{
    if (IsTrading())
        return UIFrameWnd::DragAndDrop(at, drag);
    // A cart entry dropped on the goods side is taken out.
    if (drag.m_dragType == DragSource::PurchaseList && at.x <= kCartLeft) {
        const int amount = Session().GetPurchaseAmountById(drag.m_name);
        // With one piece or none there is no number to choose.
        if (amount <= 1)
            return FinishDropOrAsk(*this, drag, CountPurpose::CashShopAmount);
        // With several, the count window is opened and told how many are held; the removal waits
        // until the drop is finished.
        WindowMgr().SetWindowShow(WindowId::ItemCount, true);
        SendToWindow(WindowId::ItemCount, WindowMsg::SetCountPurpose, CountPurpose::CashShopAmount, amount);
    } else if (drag.m_dragType == DragSource::Storage && at.x > kCartLeft) {
        AskForCount(CountPurpose::CashShop);
    } else {
        EndDrag();
    }
}

UInCashWnd::Shown UInCashWnd::WhatIsShown() const
{
    // Must hold whatever OnDraw paints from, or a change in a value left out would not bring a
    // repaint by this route. The height is included because the footer is placed from the bottom.
    // The time left is not, since OnProcess repaints for that.
    Shown shown{
        .numbers = {m_page, m_pageCount, m_tab, m_cash, m_points}, .cartTotal = m_cartTotal, .height = Height()};
    for (int index = 0; index < kGoodsPerPage; ++index) {
        if (const ITEM_INFO* good = GoodOnPage(index))
            shown.goods.push_back(*good);
    }
    for (int row = 0; row < kCartRows && m_scroller.First() + row < static_cast<int>(m_cartView.size()); ++row)
        shown.cartRows.push_back(m_cartView[m_scroller.First() + row]);
    return shown;
}

void UInCashWnd::OnAnimationFrame()
{
    // Only noted here; the comparison waits for OnPreDraw, so several notices before one draw cost
    // a single check.
    m_isAnimationDue = true;
}

// Nothing in the shop moves but the time left on the offers, which the window counts itself; so it is painted again
// only when something that it shows has changed, asked when the window is drawn, after the frame's packets.
void UInCashWnd::OnPreDraw()
{
    // The exchange stands first so that the mark is cleared whether or not anything has changed;
    // without a mark the comparison is not made at all.
    if (std::exchange(m_isAnimationDue, false) && WhatIsShown() != m_painted)
        Invalidate();
}

void UInCashWnd::OnDraw()
{
    // Taken at every draw, whatever caused it, so the next comparison is with what is really on
    // the screen.
    m_painted = WhatIsShown();
    ClearDC();
    DrawPicture({}, "basic_interface\\NC_BackGround3.bmp");
    TextOutRight({270, Height() - 55}, fmt::format("{} / {}", m_page, m_pageCount));
    TextOutShadow({74, Height() - 36}, FormatMsg(kMsgPoints, MakeCommaNumber(m_points)));
    TextOutShadow({74, Height() - 17}, FormatMsg(kMsgCash, MakeCommaNumber(m_cash)));
    TextOutShadow({260, Height() - 17}, FormatString("Total              :      %s", MakeCommaNumber(m_cartTotal)));
    TextOut({260, Height() - 36}, GetMsgString(kMsgPointsToSpend));
    TextOut({427, Height() - 36}, "C");
    TextOut({427, Height() - 17}, "C");

    DrawItems();
    for (int row = 0; row < kCartRows && m_scroller.First() + row < static_cast<int>(m_cartView.size()); ++row)
        DrawCartEntry(m_cartView[m_scroller.First() + row], kFirstRowY + kRowHeight * row);
}

void UInCashWnd::DrawItems()
{
    for (int index = 0; index < kGoodsPerPage; ++index) {
        if (const ITEM_INFO* good = GoodOnPage(index))
            DrawGood(*good, {index < kCartRows ? 71 : 257, kFirstRowY + kRowHeight * (index % kCartRows)});
    }
}

void UInCashWnd::DrawGood(const ITEM_INFO& item, Point at)
{
    DrawPicture(at, CollectionPicture(item), Blit::Keyed);
    DrawNameCentred(*this, item, at + Point{90, 4});
    TextOut(at + Point{112, 64}, GetMsgString(kMsgPrice));
    TextOutRight(at + Point{152, 84}, FormatString(" %s C", MakeCommaNumber(item.m_price)));
    // Only sale offers have a stock and an end time to show.
    if (m_tab != kSaleTab)
        return;
    // A negative count stands for a stock that is not known and shows as question marks.
    const std::string stock = item.m_count < 0 ? FormatString("%s : ??", GetMsgString(kMsgCount))
                                               : FormatString("%s : %d", GetMsgString(kMsgCount), item.m_count);
    TextOutWithBk(at + Point{10, 85}, stock, {.colour = kStockInk}, kStockBack);
    TextOut(at + Point{110, 20}, GetMsgString(kMsgEndsIn));
    // An offer past its end gives a negative difference and is held at 0:00:00. With 3725000 ms
    // left it reads 1:02:05.
    const int secondsLeft = std::max(static_cast<int>(item.m_timeLimit - Now()), 0) / 1000;
    TextOutRight(at + Point{160, 40},
                 fmt::format("{}:{:02}:{:02}", secondsLeft / 3600, secondsLeft / 60 % 60, secondsLeft % 60));
}

void UInCashWnd::DrawCartEntry(const ITEM_INFO& item, int y)
{
    DrawPicture({453, y}, CollectionPicture(item), Blit::Keyed);
    DrawNameCentred(*this, item, {535, y + 4});
    TextOut({565, y + 24}, GetMsgString(kMsgPrice));
    TextOut({550, y + 42}, FormatString(" %s C", MakeCommaNumber(item.m_price)));
    TextOut({565, y + 66}, GetMsgString(kMsgCount));
    TextOutRight({590, y + 84}, FormatString(" %d %s", item.m_count, GetMsgString(kMsgPieces)));
}

// The call button

void UInCash_CallWnd::OnCreate(int, int)
{
    MakeButton(*this,
               {.picture = "basic_interface\\NC_CashShop", .id = ButtonId::Open, .at = {}, .endings = kOnePicture});
}

MsgArg UInCash_CallWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg != WindowMsg::Command || args[0].As<ButtonId>() != ButtonId::Open)
        return UIFrameWnd::OnMsg(sender, msg, args);
    // While either shop window is open the click does nothing. Otherwise only the request goes
    // out; no window is opened here.
    if (!WindowMgr().IsOpen(WindowId::ItemShop) && !WindowMgr().IsOpen(WindowId::CashShop))
        SendPacket(Packet(0x0844));
    return {};
}
