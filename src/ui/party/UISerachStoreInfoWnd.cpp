// The store search window: the form and its checks, the requests, the paging, and the table of results.
#include "ui/party/UISerachStoreInfoWnd.h"

#include "base/Format.h"
#include "core/ModeMgr.h"
#include "net/Send.h"
#include "script/ItemTables.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/ItemRules.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UIEditCtrl.h"
#include "ui/controls/UITextButton.h"
#include "ui/framework/ItemDrawing.h"
#include "ui/framework/MessageBoxStyle.h"
#include "ui/framework/UIWindowMgr.h"

#include <fmt/format.h>

#include <charconv>

namespace {

// Turns the typed names into item ids, sends them with the price limits as one search request, and
// shows the answers as pages of ten rows. The results, the count of searches left and the shop
// being opened live in the session's search state; the window holds the page, the hovered row, the
// status text and whether a search is under way. Each outcome, from the server or from a failed
// check, ends in OnStatus, which also sets the two paging links. Mouse handlers go through
// GetResultAt, which records the hovered row as it looks up the item.
constexpr int kMsgSellers = 1778, kMsgBuyers = 1779;
constexpr int kMsgTitle = 1780, kMsgCash = 1307;
constexpr int kMsgCardTooltip = 1801;
constexpr int kMsgContainsWord = 1788;
constexpr int kMsgSearchesLeft = 1802;
constexpr int kMsgPrevious = 1053, kMsgNext = 1054;
constexpr int kColumnTitles[] = {1781, 1060, 1782, 1783};
constexpr int kMsgNoItemName = 1809, kMsgNoSuchItem = 1799, kMsgNoSuchCard = 1812, kMsgBadPrice = 1804;
constexpr int kMsgTooManyNames = 1784, kMsgNoResults = 1102, kMsgAskOpen = 1785;
constexpr int kMsgFirstPage = 1803, kMsgRefused = 1798, kMsgBoxFailure = 1800, kMsgNothingOnOffer = 1797;

constexpr uint16_t kSearchPacket = 0x0819, kNextResultsPacket = 0x0835, kEndPacket = 0x083B;
constexpr uint16_t kOpenStorePacket = 0x0838;
constexpr int kMostIds = 20;
constexpr int kEditLength = 50;
constexpr int kTableTop = 100;
constexpr int kCashSearch = 1;

constexpr ButtonId kPrevious{279}, kNext{280};

constexpr Bgr kLabel{0x7F3CFF};
constexpr Bgr kHeaderBand{0xDFFFFE};
constexpr Bgr kTableLine{0xC0C0C0};
constexpr Bgr kHoveredRow{0xFBDFCA};
constexpr Bgr kStatus{0x0000FF};
constexpr Bgr kLink{0x8E8E8E}, kLinkHover{0xEFB700};
constexpr TextStyle kLinkStyle{.colour = kLink, .height = 12};

StoreSearchState& SearchState()
{
    return Session().m_storeSearch;
}

// A price passes only when it reads back as it was typed: no leading zero, blank or plus, nothing beyond 32 bits.
// Empty is 0.
bool ReadPrice(const std::string& text, int& price)
{
    price = 0;
    if (text.empty())
        return true;
    // "12a" parses as 12 and "007" as 7, and neither prints back as typed, so both fail. A number
    // too large for an int fails in from_chars itself.
    const bool isNumber = std::from_chars(text.data(), text.data() + text.size(), price).ec == std::errc();
    return isNumber && std::to_string(price) == text;
}

} // namespace

void UISerachStoreInfoWnd::OnCreate(int width, int height)
{
    for (const auto& [label, x] : {std::pair{kMsgSellers, 10}, {kMsgBuyers, 50}}) {
        auto* radio = m_kinds.Add(AddChild<UIRadioBtn>({x, 40}, GetMsgString(label)));
        radio->Resize({width / 2, 12});
    }
    // Selected from the member, so the marked button and the kind that Search sends agree from the
    // start.
    m_kinds.Select(m_storeKind);

    const EditStyle style{
        .maxLength = kEditLength, .background = kEditGrey, .hasFrame = true, .frameColour = Bgr::Of(192, 192, 192)};
    m_item = AddChild<UIEditCtrl>({100, 36, 76, 16}, style);
    EditStyle cardStyle = style;
    cardStyle.tooltip = GetMsgString(kMsgCardTooltip);
    m_card = AddChild<UIEditCtrl>({187, 36, 76, 16}, cardStyle);
    m_lowest = AddChild<UIEditCtrl>({275, 36, 76, 16}, style);
    m_highest = AddChild<UIEditCtrl>({364, 36, 76, 16}, style);
    // Disabled until OnPreDraw sees an item name.
    for (UIEditCtrl* edit : {m_card, m_lowest, m_highest})
        edit->SetDisabled(true);

    auto* box = AddChild<UICheckBox>({100, 60}, ButtonId::CheckBox, m_containsWord, GetMsgString(kMsgContainsWord));
    box->Resize({160, 12});
    m_find = AddButton({.picture = "btn_find", .id = ButtonId::Find, .at = {width - 45, 56}});
    m_enterButton = ButtonId::Find; // Return in a field searches rather than emptying the line

    const auto link = [this](int message, ButtonId id) {
        auto* button = AddChild(std::make_unique<UITextButton>());
        button->SetText(GetMsgString(message), kLinkStyle);
        button->m_hoverColour = kLinkHover;
        button->SetToolTip(GetMsgString(message));
        button->SetId(id);
        return button;
    };
    m_previous = link(kMsgPrevious, kPrevious);
    // Placed by the width of its text; the button is wider.
    m_previous->Move({width / 2 - GetTextWidth(GetMsgString(kMsgPrevious), kLinkStyle) - 20, height - 21});
    m_next = link(kMsgNext, kNext);
    m_next->Move({width / 2 + 20, height - 21});

    MakeBaseBtn();
    MakeCloseBtn();
    // Sent last because OnStatus uses both links. Kind 0 with no search under way leaves the
    // status text alone and just sets the links for page 1.
    SendMsg(this, WindowMsg::StoreSearchResult, 0);
}

// The other fields are of use only with an item name.
void UISerachStoreInfoWnd::OnPreDraw()
{
    const bool hasItem = !m_item->GetText().empty();
    for (UIEditCtrl* edit : {m_card, m_lowest, m_highest}) {
        // Equal flags mean the field is out of step: disabled though there is a name, or enabled
        // though there is none. Testing for that keeps the window from being redrawn on every
        // frame.
        if (edit->m_style.isDisabled == hasItem) {
            edit->SetDisabled(!hasItem);
            Invalidate();
        }
    }
    if (m_find->m_isDisabled == hasItem) {
        m_find->SetEnabled(hasItem);
        Invalidate();
    }
}

void UISerachStoreInfoWnd::OnDraw()
{
    DrawBodyBg();
    std::string title = GetMsgString(kMsgTitle);
    if (SearchState().kind == kCashSearch)
        title = fmt::format("{}({})", title, GetMsgString(kMsgCash));
    DrawTitleBar(title, true);
    DrawForm();
    DrawTable();
}

void UISerachStoreInfoWnd::DrawForm()
{
    const TextStyle label{.colour = kLabel, .height = 11};
    for (const auto& [text, x] : {std::pair{"Type", 5}, {"Item", 98}, {"Card", 185}, {"Zeny", 273}})
        TextOutOutline({x, 20}, text, label);
    TextOut({353, 38}, "~");
    TextOutRight({Width() - 60, 60}, FormatMsg(kMsgSearchesLeft, SearchState().searchesLeft));
}

void UISerachStoreInfoWnd::DrawTable()
{
    const int width = Width() - 10;
    FillRect({5, 80, width, 20}, kHeaderBand);
    // The frame holds the header and ten rows: 10 * 25 + 21 = 271 pixels with the row height of
    // 25, from y 80 to 350.
    DrawRoundBox({5, 80, width, kRowsPerPage * m_rowHeight + 21}, kTableLine);
    DrawBox({50, 80, 110, 21}, kTableLine);
    DrawBox({330, 80, 30, 21}, kTableLine);
    FillRect({5, kTableTop, width, 1}, kTableLine);
    const std::pair<int, int> columns[] = {{50, 110}, {160, 170}, {330, 30}, {360, 75}};
    for (size_t column = 0; column < std::size(columns); ++column)
        TextOutCentered({columns[column].first, 85}, GetMsgString(kColumnTitles[column]), columns[column].second);
    if (!m_statusText.empty())
        TextOut({5, Height() - 20}, m_statusText, {.colour = kStatus});

    const std::vector<StoreSearchResult>& results = SearchState().results;
    const int first = (m_page - 1) * kRowsPerPage;
    // The page can lie past the results held, since TurnPage moves on before the server has
    // answered; the table then stays empty.
    if (first < static_cast<int>(results.size())) {
        for (int row = 0; row < kRowsPerPage; ++row) {
            if (const StoreSearchResult* result = ResultOfRow(row))
                DrawResultRow(row, *result);
        }
    }
    TextOutCentered({0, Height() - 20}, fmt::format(" {} ", m_page), Width());
}

void UISerachStoreInfoWnd::DrawResultRow(int row, const StoreSearchResult& result)
{
    const int y = kTableTop + row * m_rowHeight;
    if (row == m_hoveredRow)
        FillRect({5, y, Width() - 10, m_rowHeight}, kHoveredRow);
    DrawBox({50, y, 110, m_rowHeight + 1}, kTableLine);
    DrawBox({330, y, 30, m_rowHeight + 1}, kTableLine);
    // The last row needs no line of its own, as the frame's lower edge lies there.
    if (row < kRowsPerPage - 1)
        FillRect({5, y + m_rowHeight, Width() - 10, 1}, kTableLine);
    DrawItemIcon(*this, {13, y}, result.item);
    TextOut({55, y + 7}, FitTextToWidth(result.storeName, 100));
    TextOut({165, y + 7}, FitTextToWidth(result.item.GetDisplayName(), 160));
    TextOutCentered({330, y + 7}, std::to_string(result.count), 30);
    const std::string price = MakeCommaNumber(result.price) + " Z";
    // Right-aligned to x 435, where the price column, 360 + 75, ends.
    TextOutPrice({435 - GetTextWidth(price), y + 7}, price, result.price);
}

// Page 2, row 3 is index 10 + 3 = 13. The pointer leads into the session's list, so it must be
// fetched again after anything that may change the list.
const StoreSearchResult* UISerachStoreInfoWnd::ResultOfRow(int row) const
{
    const std::vector<StoreSearchResult>& results = SearchState().results;
    const size_t index = static_cast<size_t>((m_page - 1) * kRowsPerPage + row);
    // The test for a negative row is needed: on page 2, row -1 would come to index 9, a real
    // result of page 1.
    return row >= 0 && index < results.size() ? &results[index] : nullptr;
}

// Besides returning a copy of the item, this sets m_hoveredRow, which callers read afterwards. A
// row below the last result still becomes the hovered row, though the item comes back empty, so
// callers test the item id and not the row.
ITEM_INFO UISerachStoreInfoWnd::GetResultAt(Point at)
{
    m_hoveredRow = -1;
    if (SearchState().results.empty() || at.x <= 5 || at.x >= Width() - 10 || at.y <= kTableTop ||
        at.y >= kTableTop + kRowsPerPage * m_rowHeight)
        return {};
    // With rows of 25 pixels, y 162 gives 62 / 25 = 2, the third row. The bounds above keep the
    // quotient from 0 to 9.
    m_hoveredRow = (at.y - kTableTop) / m_rowHeight;
    const StoreSearchResult* result = ResultOfRow(m_hoveredRow);
    return result ? result->item : ITEM_INFO{};
}

void UISerachStoreInfoWnd::OnMouseHover(Point at)
{
    // Kept before the call below, which overwrites the member.
    const int wasHovered = m_hoveredRow;
    const ITEM_INFO item = GetResultAt(at);
    if (m_hoveredRow != wasHovered)
        Invalidate(); // the highlight follows the pointer off the table too
    if (item.GetItemId() == 0)
        return;
    const bool onItem = at.x > 160 && at.x < 330;
    const bool onIcon = at.x > 5 && at.x < 50;
    const bool onStore = at.x > 50 && at.x < 160;
    if (onItem || onIcon || onStore) {
        std::string text = item.GetDisplayName();
        if (onStore) {
            // No null check is needed: the item has an id, so it was found in this very row.
            text = ResultOfRow(m_hoveredRow)->storeName;
            SetCursorAction(CursorAction::Hand);
        }
        // The place is rounded to steps of 32 pixels, so the tooltip jumps from cell to cell
        // instead of trailing each small move: x 100 gives 60 / 32 * 32 + 40 = 72.
        ShowTooltip(text, {(at.x - 40) / 32 * 32 + 40, (at.y - 17) / 32 * 32 + 1}, Rgb(GetItemNameColor(item).value));
    }
    Invalidate();
}

void UISerachStoreInfoWnd::OnLBtnDblClk(Point at)
{
    // Just the store column, x 51 to 159, opens a shop.
    if (GetResultAt(at).GetItemId() == 0 || at.x <= 50 || at.x >= 160)
        return;
    // A copy, because mouse moves during the question can change m_hoveredRow.
    const int row = m_hoveredRow;
    if (!ResultOfRow(row))
        return;
    // Kind 0 opens the shop without asking. For other kinds the window may be retired by the time
    // the player answers, and then nothing more is done.
    if (SearchState().kind != 0 && (!AskPlayer(GetMsgString(kMsgAskOpen)) || IsRetired()))
        return;
    const StoreSearchResult* result = ResultOfRow(row); // the list may have changed while the player was asked
    if (!result)
        return;
    // Cell and owner are reset as a pair, as they are on closing and on status code 4; the new
    // owner is noted once the request has gone out.
    SearchState().storeCell = {-1, -1};
    SearchState().storeOwner = kNoActor;
    SendPacket(Packet(kOpenStorePacket).U32(result->ownerId).U32(result->storeId).U16(result->item.GetItemId()));
    SearchState().storeOwner = result->ownerId;
}

void UISerachStoreInfoWnd::OnRBtnDown(Point at)
{
    const ITEM_INFO item = GetResultAt(at);
    // The item is a local, so the pointer passed on is good only until this handler returns.
    if (item.GetItemId() != 0 && ((at.x > 160 && at.x < 330) || (at.x >= 6 && at.x < 50)))
        WindowMgr().MakeAndSend(WindowId::ItemDescription, WindowMsg::ShowItem, &item);
}

MsgArg UISerachStoreInfoWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::Command:
        // A radio message from a sender outside the group is not taken here and goes on to the
        // base class.
        if (args[0].As<ButtonId>() == ButtonId::Radio && m_kinds.SelectSender(sender)) {
            m_storeKind = m_kinds.Selected();
            return {};
        }
        break;
    case WindowMsg::StoreSearchResult:
        OnStatus(args[0].Int(), args[1].Int());
        return {};
    // The two paging links report through this message, told apart by their ids.
    case WindowMsg::TextClicked:
        if (args[0].As<ButtonId>() == kPrevious)
            TurnPage(-1);
        else if (args[0].As<ButtonId>() == kNext)
            TurnPage(1);
        return {};
    default:
        break;
    }
    return UIFrameWnd::OnMsg(sender, msg, args);
}

void UISerachStoreInfoWnd::OnCommand(ButtonId id, const MsgArgs& args)
{
    switch (id) {
    case ButtonId::Close:
        SendPacket(Packet(kEndPacket));
        SearchState().storeCell = {-1, -1};
        SearchState().storeOwner = kNoActor;
        // The results belong to the session and would outlive the window, so they are emptied
        // here.
        SearchState().results.clear();
        WindowMgr().DeleteWindow(WindowId::SearchStore);
        break;
    case ButtonId::CheckBox:
        m_containsWord = args[1].Int() != 0;
        break;
    case ButtonId::Find:
        Search();
        break;
    default:
        break;
    }
}

void UISerachStoreInfoWnd::Search()
{
    // Set before the checks and cleared again by Refuse. After a request it stays set until a
    // status of a kind other than 0 clears it, and meanwhile OnStatus may report an empty list as
    // a search without results.
    m_isSearching = true;
    const std::string itemName = m_item->GetText(), cardName = m_card->GetText();
    if (itemName.empty())
        return Refuse(kMsgNoItemName);
    // One name can match many items, above all with the word option ticked, and the id of each
    // match is sent.
    const std::vector<int> items = SearchItemsByName(itemName, false, m_containsWord);
    if (items.empty())
        return Refuse(kMsgNoSuchItem);
    std::vector<int> cards;
    if (!cardName.empty()) {
        cards = SearchItemsByName(cardName, true, m_containsWord);
        if (cards.empty())
            return Refuse(kMsgNoSuchCard);
    }
    // Items and cards share the limit of 20: 15 items and 6 cards make 21 and are turned down,
    // with the same text as status code 1 from the server. The limit also keeps both counts within
    // their single bytes.
    if (items.size() + cards.size() > kMostIds) {
        m_isSearching = false;
        return OnStatus(1, 1);
    }
    int lowest = 0, highest = 0;
    const std::string highestText = m_highest->GetText();
    // An empty upper limit is sent as 0 and is not compared: a lowest price of 500 alone passes,
    // while 500 with a typed 0 is refused.
    if (!ReadPrice(m_lowest->GetText(), lowest) || !ReadPrice(highestText, highest) ||
        (!highestText.empty() && highest < lowest))
        return Refuse(kMsgBadPrice);

    Packet packet(kSearchPacket);
    // The highest price goes before the lowest, and both counts before the ids, items first.
    packet.U8(m_storeKind).U32(highest).U32(lowest).U8(items.size()).U8(cards.size());
    for (int id : items)
        packet.U16(id);
    for (int id : cards)
        packet.U16(id);
    SendPacket(packet);
    Invalidate();
}

// A refused search sends nothing and waits for nothing.
void UISerachStoreInfoWnd::Refuse(int message)
{
    m_statusText = GetMsgString(message);
    // Must be cleared before OnStatus(0, 0), which would otherwise replace the reason with the
    // text for no results when the list is empty.
    m_isSearching = false;
    Invalidate();
    OnStatus(0, 0);
}

// Kind 0 only brings the links and the text for an empty list up to date; other kinds carry a code
// that sets the status line, the page or the list.
void UISerachStoreInfoWnd::OnStatus(int kind, int code)
{
    constexpr int kFirstPage = 350;
    StoreSearchState& search = SearchState();
    if (kind != 0) {
        // Cleared for each code, so one without a text of its own leaves the line blank.
        m_statusText.clear();
        switch (code) {
        case 0:
            m_page = 1;
            search.results.clear();
            search.moreOnServer = false;
            m_statusText = GetMsgString(kMsgFirstPage);
            break;
        case 1:
            m_statusText = GetMsgString(kMsgTooManyNames);
            break;
        case 2:
            m_statusText = GetMsgString(kMsgRefused);
            break;
        case 3:
            // Shown in a box instead of the status line; the return skips the link update below,
            // as it does for code 4.
            return TellPlayer(GetMsgString(kMsgBoxFailure));
        case 4:
            search.storeCell = {-1, -1};
            search.storeOwner = kNoActor;
            return TellPlayer(GetMsgString(kMsgNothingOnOffer));
        // Goes back to the first page but keeps the results, unlike code 0, which empties them.
        case kFirstPage:
            m_page = 1;
            break;
        default:
            break;
        }
        m_isSearching = false;
    } else if (search.results.empty() && m_isSearching) {
        m_statusText = GetMsgString(kMsgNoResults);
    }
    m_previous->SetEnabled(m_page != 1);
    // With 20 results, page 2 gives 20 < 20, which is false, so the link then depends on whether
    // the server has more.
    m_next->SetEnabled(search.moreOnServer || m_page * kRowsPerPage < static_cast<int>(search.results.size()));
    Invalidate();
}

void UISerachStoreInfoWnd::TurnPage(int step)
{
    StoreSearchState& search = SearchState();
    if (step < 0) {
        if (m_page <= 1)
            return;
        --m_page;
        // The highlight belonged to a row of the page being left.
        m_hoveredRow = -1;
        return OnStatus(0, 0);
    }
    m_hoveredRow = -1;
    if (m_page * kRowsPerPage < static_cast<int>(search.results.size())) {
        ++m_page;
        OnStatus(0, 0);
    } else if (search.moreOnServer) {
        // The page number moves on before the answer is in; the links are set again when OnStatus
        // next runs.
        ++m_page;
        SendPacket(Packet(kNextResultsPacket));
    }
}
