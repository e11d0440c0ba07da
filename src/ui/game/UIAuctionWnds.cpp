// The auction house and its confirmation window.
#include "ui/game/UIAuctionWnds.h"

#include "base/Clock.h"
#include "base/CodePage.h"
#include "base/Format.h"
#include "base/Numeric.h"
#include "base/Text.h"
#include "core/TextUtil.h"
#include "gamemode/GameMsg.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/ItemFiles.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UIEditCtrl.h"
#include "ui/controls/UITextButton.h"
#include "ui/framework/ChatLines.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/game/ListLinks.h"
#include "ui/item/ItemMoves.h"

namespace {

constexpr int kMsgNameAndCount = 183;
constexpr int kMsgPrevious = 1053;
constexpr int kMsgNext = 1054;
constexpr int kMsgAuction = 1055;
constexpr int kMsgLot = 1060;
constexpr int kMsgTimeFormat = 1066;
constexpr int kMsgNothingFound = 1069;
constexpr int kMsgNoSales = 1070;
constexpr int kMsgNoBids = 1071;
constexpr int kMsgPricesAboveZero = 1072;
constexpr int kMsgNoItemPlaced = 1073;
constexpr int kMsgStillRegistering = 1074;
constexpr int kMsgSearch = 1095;
constexpr int kMsgSearching = 1102;
constexpr int kMsgUnidentified = 1171;
constexpr int kMsgNotForAuction = 1172;

constexpr std::array<int, 4> kModeTitles{1056, 1057, 1058, 1059};
constexpr std::array<int, 4> kCategoryLabels{1091, 113, 1092, 1093};
constexpr std::array<int, 2> kSearchKindLabels{1061, 1094};

// The ids 274 to 277 are the modes: OnCommand subtracts 274 and casts the rest to Mode, so 276 is
// mode 2. The same number indexes the mode's picture, title and background, so these tables must
// keep one order. 278 is already the id of the name links.
constexpr ButtonId kModeButton{274}; // the other three modes follow
constexpr ButtonId kAddButton{281};
constexpr ButtonId kEndButton{282};
constexpr ButtonId kBuyButton{283};
constexpr ButtonId kNameButton{278};

// These two share AuctionState::searchKind with the category numbers 0 to 3, which are the
// positions of the category radios, so a further category would collide with them.
constexpr int kByName = 4;
constexpr int kByNumber = 5;
constexpr int kDefaultHours = 0;
constexpr int kMostHours = 48;
// Multiplied by the hours in the register form: 24 hours show 288,000, and the most, 48 hours,
// 576,000.
constexpr int kFeePerHour = 12'000;

constexpr ButtonEndings kAuctionButton{".bmp", "_a.bmp", "_a.bmp"};
constexpr Bgr kPageInk = Bgr::Of(192, 192, 192);
constexpr Bgr kLinkHover = Bgr::Of(255, 154, 154);
constexpr Bgr kHighlight = Bgr::Of(254, 223, 227);
constexpr Bgr kRule = Bgr::Of(194, 194, 194);

// The buy-now default is one above the start price, the smallest gap that NormaliseRegisterEdits
// leaves between them, so the defaults pass through it unchanged.
constexpr std::string_view kStartPriceDefault = "10,000,000";
constexpr std::string_view kBuyNowPriceDefault = "10,000,001";

// The columns of a row, which differ between the search and the own lists.
struct RowLayout {
    int top;
    int step;
    int iconX;
    int nameWidth;
    int partyX; // the seller or the buyer
    int partyWidth;
};

// A row's y is top + step * row: the fifth row lies at 70 + 34 * 4 = 206 in the search and at 72 +
// 38 * 4 = 224 in the own lists. Both PlaceRow and DrawRows work from these, which keeps the
// controls and the drawn text of a row in line.
constexpr RowLayout kSearchRows{.top = 70, .step = 34, .iconX = 21, .nameWidth = 86, .partyX = 309, .partyWidth = 72};
constexpr RowLayout kOwnRows{.top = 72, .step = 38, .iconX = 20, .nameWidth = 99, .partyX = 344, .partyWidth = 93};
constexpr int kNameX = 68;

// Cut to the width and centred in it. Only an item's name tells its whole self under the pointer.
void PlaceCentred(UITextButton& link, std::string_view text, int x, int width, int y, Bgr colour = kBlack,
                  bool hasTooltip = false)
{
    link.m_style.colour = colour;
    ShowInWidth(link, text, width);
    if (!hasTooltip)
        link.SetToolTip("");
    // The link's width is known only once its text is set, so the move comes last. A link 50 wide
    // in a column of 86 from x 68 lands at 68 + 18 = 86.
    link.Move({x + (width - link.Width()) / 2, y});
}

std::string Prices(const AUCTION_ITEM& lot)
{
    return FormatString("%s / %s", MakeCommaNumber(lot.price), MakeCommaNumber(lot.buyNowPrice));
}

// Fills an icon button for an item and puts it in place. The three looks get the same picture, so
// that the icon does not fall back to the one it was created with when the pointer is over it or
// presses it.
void SetIcon(UIBitmapButton2& icon, const ITEM_INFO& item, Point at)
{
    const std::string picture = GetItemIconName(item.m_itemName, item.m_isIdentified);
    for (auto look : {UIBitmapButton::Look::Normal, UIBitmapButton::Look::Hover, UIBitmapButton::Look::Pressed})
        icon.SetBitmapName(picture, look);
    icon.SetToolTip(FormatMsg(kMsgNameAndCount, item.GetDisplayName(), item.m_count));
    icon.Move(at);
    icon.Invalidate();
}

} // namespace

// The auction house

const AUCTION_ITEM* UIAuctionWnd::FindResult(uint32_t auctionId)
{
    // The pointer leads into the session's own list and holds only until that list changes. This
    // is why the window remembers the selected lot by id and looks it up again at each use; null
    // means that the lot is no longer listed.
    const std::vector<AUCTION_ITEM>& list = Session().m_auction.list;
    const auto found = std::ranges::find(list, auctionId, &AUCTION_ITEM::id);
    return found != list.end() ? &*found : nullptr;
}

ITEM_INFO UIAuctionWnd::MakeItemInfo(const AUCTION_ITEM& lot)
{
    ITEM_INFO item = lot.item;
    // The index is set from the item's id, as users of the copy take an index of 0 for no item.
    // The lot in the session's list is left unchanged.
    item.m_itemIndex = lot.item.GetItemId();
    return item;
}

ITEM_INFO UIAuctionWnd::MakeItemInfoById(uint32_t auctionId) const
{
    const AUCTION_ITEM* lot = FindResult(auctionId);
    return lot ? MakeItemInfo(*lot) : ITEM_INFO{};
}

void UIAuctionWnd::ClearRegisterItem()
{
    m_registerItem = {};
    Rearrange();
}

void UIAuctionWnd::OnCreate(int width, int)
{
    // The close button and the four mode buttons fill m_fixedButtons, which ArrangeControls leaves
    // where they are. The other controls get their places there, according to the mode.
    m_fixedButtons[0] = AddButton({.picture = "basic_interface\\close",
                                   .id = ButtonId::Close,
                                   .at = {width - 15, 2},
                                   .tooltip = "Close",
                                   .endings = kAuctionButton});
    constexpr std::array<std::string_view, 4> kModePictures{"auction_view", "auction_add", "auction_sell",
                                                            "auction_buy"};
    constexpr std::array<int, 4> kModeButtonX{6, 77, 148, 218};
    for (int mode = 0; mode < 4; ++mode)
        m_fixedButtons[mode + 1] = AddButton({.picture = fmt::format("basic_interface\\{}", kModePictures[mode]),
                                              .id = kModeButton + mode,
                                              .at = {kModeButtonX[mode], 264},
                                              .endings = kAuctionButton});
    // The rows are made once and used again for whichever lots are listed; PlaceRow gives them
    // their text and picture. Only the name carries kNameButton, so clicks on a seller or buyer
    // select nothing.
    for (Row& row : m_rows) {
        row.icon = MakeButton<UIBitmapButton2>(*this, {.picture = "item\\사과"_ko, .endings = kOnePicture});
        row.name = MakeListLink(*this, kNameButton, kBlack, kLinkHover);
        row.seller = MakeListLink(*this, ButtonId::None, kBlack, kBlack);
        row.buyer = MakeListLink(*this, ButtonId::None, kBlack, kBlack);
    }
    m_previousPage = MakeListLink(*this, ButtonId::PreviousPage, kPageInk, kLinkHover, GetMsgString(kMsgPrevious));
    m_nextPage = MakeListLink(*this, ButtonId::NextPage, kPageInk, kLinkHover, GetMsgString(kMsgNext));
    // The order in which the radios are added is the number that Selected() yields, and OnRadio
    // sends that number as the category.
    for (size_t category = 0; category < kCategoryLabels.size(); ++category)
        m_categoryRadios[category] = m_categories.Add(
            AddChild<UIRadioBtn>(Rect::Of(kOffScreen, {60, 12}), GetMsgString(kCategoryLabels[category])));
    for (size_t kind = 0; kind < kSearchKindLabels.size(); ++kind)
        m_kindRadios[kind] = m_searchKinds.Add(
            AddChild<UIRadioBtn>(Rect::Of(kOffScreen, {70, 12}), GetMsgString(kSearchKindLabels[kind])));
    m_categories.Select(0);
    m_searchKinds.Select(0);
    m_searchText = AddChild<UIEditCtrl2>(Rect::Of(kOffScreen, {80, 16}), EditStyle{.maxLength = 246});
    AddButton({.picture = "basic_interface\\search",
               .id = ButtonId::Search,
               .tooltip = GetMsgString(kMsgSearch),
               .endings = kOnePicture});

    m_registerIcon = MakeButton<UIBitmapButton2>(*this, {.picture = "item\\사과"_ko, .endings = kOnePicture});
    m_registerName = MakeListLink(*this, ButtonId::None, kBlack, kLinkHover);
    m_sellerName = MakeListLink(*this, ButtonId::None, kBlack, kBlack);
    m_startPrice = AddChild<UIEditCtrl2>(Rect::Of(kOffScreen, {65, 16}), EditStyle{.maxLength = 11});
    m_buyNowPrice = AddChild<UIEditCtrl2>(Rect::Of(kOffScreen, {65, 16}), EditStyle{.maxLength = 11});
    m_hours = AddChild<UIEditCtrl2>(Rect::Of(kOffScreen, {28, 16}), EditStyle{.maxLength = 2});
    m_startPrice->SetText(kStartPriceDefault);
    m_buyNowPrice->SetText(kBuyNowPriceDefault);
    AddButtons({{.picture = "basic_interface\\add", .id = kAddButton, .endings = kAuctionButton},
                {.picture = "basic_interface\\cancel", .id = ButtonId::Cancel, .endings = kAuctionButton},
                {.picture = "basic_interface\\finish", .id = kEndButton, .endings = kAuctionButton},
                {.picture = "basic_interface\\buy", .id = kBuyButton, .endings = kAuctionButton}});
}

// Lays the window out afresh for the current mode. Every control but the fixed buttons is first
// moved off screen, and the switch and PlaceRows then bring back what the mode shows. A control
// that is not placed here therefore stays hidden, and a new one needs its Move in the right case.
void UIAuctionWnd::ArrangeControls()
{
    // By the control, not its id: a row's icon carries its lot's auction id, which may be any number.
    for (UIWindow* child : Children()) {
        if (std::ranges::count(m_fixedButtons, child) == 0)
            child->Move(kOffScreen);
    }
    switch (m_mode) {
    case Mode::Search: {
        const bool hasPrevious = m_page > 1;
        // A page count of 0 means that no results have told it yet, so no next page is offered. On
        // page 1 of 3 only the next link shows, on page 2 both, and on page 3 only the previous
        // one.
        const bool hasNext = m_pageCount != 0 && m_pageCount != m_page;
        m_previousPage->Move(hasPrevious ? Point{325, 240} : kOffScreen);
        m_previousPage->SetEnabled(hasPrevious);
        m_nextPage->Move(hasNext ? Point{400, 240} : kOffScreen);
        m_nextPage->SetEnabled(hasNext);
        constexpr std::array<int, 4> kCategoryX{10, 73, 123, 173};
        for (size_t category = 0; category < m_categoryRadios.size(); ++category)
            m_categoryRadios[category]->Move({kCategoryX[category], 242});
        m_kindRadios[0]->Move({292, 272});
        m_kindRadios[1]->Move({362, 272});
        m_searchText->Move({427, 270});
        FindButton(ButtonId::Search)->Move({515, 265});
        break;
    }
    case Mode::Register:
        m_startPrice->Move({162, 80});
        m_buyNowPrice->Move({240, 80});
        m_hours->Move({420, 80});
        FindButton(kAddButton)->Move({438, 265});
        FindButton(ButtonId::Cancel)->Move({496, 265});
        break;
    case Mode::MySales:
        // Both buttons act on the selected lot. Without one they are disabled and also stay off
        // screen, while the buy button of the bids keeps its place and is only greyed.
        FindButton(kEndButton)->SetEnabled(m_selection.has_value());
        FindButton(ButtonId::Cancel)->SetEnabled(m_selection.has_value());
        if (m_selection) {
            FindButton(kEndButton)->Move({438, 265});
            FindButton(ButtonId::Cancel)->Move({496, 265});
        }
        break;
    case Mode::MyBids:
        FindButton(kBuyButton)->Move({465, 265});
        FindButton(kBuyButton)->SetEnabled(m_selection.has_value());
        break;
    }
    // The rows come last because the loop above has moved their controls off screen too.
    PlaceRows();
    InvalidateAll();
}

// Only five rows fit: the entries beyond them are not shown.
void UIAuctionWnd::PlaceRows()
{
    if (m_mode == Mode::Register) {
        // With no item placed, the icon and the name stay off screen, where ArrangeControls has
        // put them; the seller, who is the player, is shown regardless.
        if (m_registerItem.m_itemIndex != 0) {
            PlaceCentred(*m_registerName, m_registerItem.GetDisplayName(), 63, 94, 80, kBlack, true);
            SetIcon(*m_registerIcon, m_registerItem, {20, 74});
        }
        PlaceCentred(*m_sellerName, Session().GetPlayerName(), 310, 83, 80);
        return;
    }
    const std::vector<AUCTION_ITEM>& list = Session().m_auction.list;
    const RowLayout& layout = m_mode == Mode::Search ? kSearchRows : kOwnRows;
    // Stops at the shorter of the two: with three lots the remaining rows stay hidden. The third
    // lot of a search lies at 70 + 34 * 2 = 138.
    for (size_t row = 0; row < m_rows.size() && row < list.size(); ++row)
        PlaceRow(m_rows[row], list[row], layout.top + layout.step * static_cast<int>(row));
}

void UIAuctionWnd::PlaceRow(Row& row, const AUCTION_ITEM& lot, int y)
{
    const RowLayout& layout = m_mode == Mode::Search ? kSearchRows : kOwnRows;
    const ITEM_INFO item = MakeItemInfo(lot);
    PlaceCentred(*row.name, item.GetDisplayName(), kNameX, layout.nameWidth, y, ToBgr(item.GetNameColor()), true);
    // The lot's id travels with the link, and OnMsg reads it as the second argument of TextClicked
    // and TextRightClicked to find the lot again.
    row.name->m_itemValue = static_cast<int>(lot.id);
    SetIcon(*row.icon, item, {layout.iconX, y - 4});
    // The icon has no such value to carry, so the lot's id takes the place of its button id;
    // IconRightClicked brings it back as the first argument.
    row.icon->SetId(static_cast<ButtonId>(lot.id));
    // A search has a column for each party. The own lists have one: the buyer for the player's
    // sales, the seller for the player's bids. A lot without the name in question leaves its link
    // off screen.
    const bool showsSeller = m_mode != Mode::MySales;
    const bool showsBuyer = m_mode != Mode::MyBids;
    if (m_mode == Mode::Search) {
        if (!lot.seller.empty())
            PlaceCentred(*row.seller, lot.seller, layout.partyX, layout.partyWidth, y);
        if (!lot.buyer.empty())
            PlaceCentred(*row.buyer, lot.buyer, 384, layout.partyWidth, y);
    } else if (showsSeller && !lot.seller.empty()) {
        PlaceCentred(*row.seller, lot.seller, layout.partyX, layout.partyWidth, y);
    } else if (showsBuyer && !lot.buyer.empty()) {
        PlaceCentred(*row.buyer, lot.buyer, layout.partyX, layout.partyWidth, y);
    }
}

// Unless the player is typing in them, the price edits show their numbers in comma form within the cap, and the
// buy-now price stays above the start price; the hours are held to 0..48.
void UIAuctionWnd::NormaliseRegisterEdits()
{
    // OnProcess calls this again and again while the register form is up, so an edit is written
    // only when its text would really change.
    const auto rewrite = [](UIEditCtrl2& edit, std::string_view text) {
        if (edit.GetText() != text)
            edit.SetText(text);
    };
    // The start price is read even while it is being typed, since the buy-now price is measured
    // against it.
    const int start = std::min(ParseCommaNumber(m_startPrice->GetText()), kPriceCap);
    if (!m_startPrice->HasFocus())
        rewrite(*m_startPrice, MakeCommaNumber(start));
    if (!m_buyNowPrice->HasFocus()) {
        int buyNow = ParseCommaNumber(m_buyNowPrice->GetText());
        // A start of 5,000 with a buy-now price of 4,000 turns the latter into 5,001. The cap is
        // applied after this step, so that raising the price cannot carry it past the cap.
        if (buyNow <= start)
            buyNow = start + 1;
        rewrite(*m_buyNowPrice, MakeCommaNumber(std::min(buyNow, kPriceCap)));
    }
    // Unlike the prices, the hours are corrected even while the player types: 72 becomes 48 at
    // once. Hours within the range are left exactly as typed.
    const int hours = ParseInt(m_hours->GetText());
    if (hours > kMostHours || hours < 0)
        rewrite(*m_hours, std::to_string(std::clamp(hours, 0, kMostHours)));
}

void UIAuctionWnd::OnProcess()
{
    // The search button is greyed while there is nothing to search for.
    if (UIButton* search = FindButton(ButtonId::Search); search->m_isDisabled != m_searchText->GetText().empty())
        search->SetEnabled(search->m_isDisabled);
    if (m_mode != Mode::Register)
        return;
    // Kept to find out whether the call below has corrected the hours.
    const std::string before = m_hours->GetText();
    NormaliseRegisterEdits();
    if (m_hours->GetText() != before)
        Invalidate(); // the fee follows the hours
}

void UIAuctionWnd::OnDraw()
{
    // Indexed by the mode; the player's sales and bids share the third picture.
    constexpr std::array<std::string_view, 4> kBackgrounds{"auction_bg_0.bmp", "auction_bg_1.bmp", "auction_bg_2.bmp",
                                                           "auction_bg_2.bmp"};
    ClearDC();
    DrawPicture({}, fmt::format("basic_interface\\{}", kBackgrounds[static_cast<int>(m_mode)]));
    TextOutShadow({10, 2}, FormatString("%s - %s", GetMsgString(kMsgAuction),
                                        GetMsgString(kModeTitles[static_cast<int>(m_mode)])));
    TextOut({16, 30}, GetMsgString(kMsgLot));

    struct Header {
        int message;
        int x;
    };
    // Each header is a message and its x. The own lists differ only in the third column, which is
    // headed by 1064 over the buyers of the player's sales and by 1063 over the sellers in the
    // bids, as PlaceRow fills it.
    const auto headers = [this]() -> std::vector<Header> {
        switch (m_mode) {
        case Mode::Search:
            return {{1061, 88}, {1062, 177}, {1063, 327}, {1064, 401}, {1065, 480}};
        case Mode::Register:
            return {{1061, 88}, {1062, 180}, {1063, 334}, {1067, 406}, {1068, 490}};
        default:
            return {{1061, 97}, {1062, 206}, {m_mode == Mode::MySales ? 1064 : 1063, 375}, {1065, 471}};
        }
    }();
    for (const Header& header : headers)
        TextOut({header.x, 30}, GetMsgString(header.message));

    if (m_mode == Mode::Register)
        DrawRegisterForm();
    else
        DrawRows();
    // An open confirmation is asked to paint again whenever this window has been drawn.
    if (UIWindow* confirmation = WindowMgr().GetWindow(WindowId::AuctionMsg))
        WindowMgr().PostInvalidate(confirmation);
}

void UIAuctionWnd::DrawRows()
{
    const std::vector<AUCTION_ITEM>& list = Session().m_auction.list;
    const bool isSearch = m_mode == Mode::Search;
    if (isSearch)
        FillRect({428, 286, 78, 1}, Bgr::Of(254, 148, 153)); // under the search edit
    // This has to be the layout that PlaceRow uses, and the loop must stop at the same row, or the
    // prices and times would part from the names and icons.
    const RowLayout& layout = isSearch ? kSearchRows : kOwnRows;
    for (size_t row = 0; row < m_rows.size() && row < list.size(); ++row) {
        const AUCTION_ITEM& lot = list[row];
        const int y = layout.top + layout.step * static_cast<int>(row);
        // With nothing selected the comparison is false for every lot, an id of 0 included, as an
        // empty optional equals no value.
        if (m_selection == lot.id)
            FillRect({1, y - 8, 548, 31}, kHighlight);
        const std::string prices = Prices(lot);
        const std::string ends = FormatTime(GetMsgString(kMsgTimeFormat), LocalTime(lot.endTime));
        if (isSearch) {
            TextOutCentered({156, y + 2}, prices, 150);
            TextOutCentered({459, y + 2}, ends, 90);
        } else {
            // The own lists centre by hand: the prices in 171 pixels from x 170, the end in 109
            // from x 440. Prices 101 wide start at 35 + 170 = 205.
            TextOut({(171 - GetTextWidth(prices, {})) / 2 + 170, y + 2}, prices);
            TextOut({(109 - GetTextWidth(ends, {})) / 2 + 440, y + 2}, ends);
        }
    }
    if (isSearch)
        TextOut({362, 242}, fmt::format("{} / {}", m_page, m_pageCount), {.colour = kPageInk});
    // An empty list has four explanations: a search still waiting for its answer, a search that
    // found nothing, no sales, or no bids. m_isSearching tells the first two apart, and is dropped
    // by AuctionResults.
    if (list.empty()) {
        if (isSearch)
            TextOut(m_isSearching ? Point{250, 100} : Point{200, 100},
                    GetMsgString(m_isSearching ? kMsgSearching : kMsgNothingFound));
        else
            TextOut({200, 100}, GetMsgString(m_mode == Mode::MySales ? kMsgNoSales : kMsgNoBids));
    }
}

void UIAuctionWnd::DrawRegisterForm()
{
    for (const Rect& rule : {Rect{164, 96, 63, 1}, {242, 96, 63, 1}, {417, 96, 24, 1}})
        FillRect(rule, kRule);
    TextOut({233, 82}, "/");
    TextOut({526, 82}, "Z");
    // Clamped here as well, since the form may be drawn before OnProcess has corrected what was
    // typed.
    const int hours = std::clamp(ParseInt(m_hours->GetText()), 0, kMostHours);
    TextOutRight({520, 82}, MakeCommaNumber(int64_t{hours} * kFeePerHour));
}

MsgArg UIAuctionWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::Command:
        // The radios of both groups come with the same id, so OnRadio has to tell them apart by
        // the sender. Other commands take the base class's way.
        if (args[0].As<ButtonId>() != ButtonId::Radio)
            return UIFrameWnd::OnMsg(sender, msg, args);
        OnRadio(sender);
        return {};
    // DragAndDrop sends this once it has accepted the source of the item; only the register form
    // takes the item.
    case WindowMsg::FinishDrop:
        if (m_mode == Mode::Register)
            PlaceDraggedItem();
        return {};
    case WindowMsg::MenuSelected:
        // The number of the menu's entry serves directly as the kind of confirmation, so the
        // entries must keep the order of those kinds. A bid is shown with the current price, the
        // other choice with the buy-now price.
        if (const AUCTION_ITEM* lot = m_selection ? FindResult(*m_selection) : nullptr)
            OpenConfirmation(args[0].Int(), args[0].Int() == UIAuctionMsgWnd::kBid ? lot->price : lot->buyNowPrice);
        return {};
    case WindowMsg::AuctionResults:
        // Either argument may leave things as they are: false keeps the waiting text, and a page
        // count of 0 keeps the count known so far.
        if (args[0].Bool())
            m_isSearching = false;
        if (args[1].Int() != 0)
            m_pageCount = args[1].Int();
        ArrangeControls();
        return {};
    case WindowMsg::TextClicked:
        // A plain click selects only in the own lists; in a search the selection comes from the
        // right click that opens the menu. Clicking a lot that has left the list clears the
        // selection.
        if (args[0].As<ButtonId>() == kNameButton && IsOneOf(m_mode, Mode::MySales, Mode::MyBids)) {
            m_selection = FindResult(args[1].UInt()) ? std::optional(args[1].UInt()) : std::nullopt;
        } else if (args[0].As<ButtonId>() == ButtonId::PreviousPage) {
            // Either button asks again for its page, also when it is already at the end.
            m_page = std::max(m_page - 1, 1);
            SearchAgain(m_page);
        } else if (args[0].As<ButtonId>() == ButtonId::NextPage) {
            if (m_page < m_pageCount)
                ++m_page;
            SearchAgain(m_page);
        }
        Rearrange();
        return {};
    case WindowMsg::TextRightClicked:
        if (args[0].As<ButtonId>() == kNameButton && m_mode == Mode::Search)
            OpenBidMenu(args[1].UInt());
        return {};
    case WindowMsg::IconRightClicked: {
        // The register form has one item, kept in this window. In the other modes the argument is
        // the lot's id that PlaceRow gave to the icon, and a lot that is gone yields an empty
        // item, for which nothing opens.
        const ITEM_INFO item = m_mode == Mode::Register ? m_registerItem : MakeItemInfoById(args[0].UInt());
        if (item.m_itemIndex != 0)
            ShowItemDescription(item);
        return {};
    }
    default:
        return UIFrameWnd::OnMsg(sender, msg, args);
    }
}

void UIAuctionWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    AuctionState& auction = Session().m_auction;
    if (id == ButtonId::Close) {
        Close();
    } else if (id == ButtonId::Cancel) {
        // Cancel gives up the whole registration in the register form, with the pending mark
        // dropped so that a later attempt is not refused, and closes the window. Among the
        // player's sales it withdraws the selected lot and leaves the window open.
        if (m_mode == Mode::Register) {
            auction.registrationPending = false;
            SendToGame(GameMsg::AuctionReset, 1);
            Close();
        } else if (m_mode == Mode::MySales && m_selection) {
            SendToGame(GameMsg::AuctionCancel, *m_selection);
            SearchAgain(1);
        }
    } else if (InRange(id - kModeButton, 0, 3)) {
        ChooseMode(static_cast<Mode>(id - kModeButton));
    } else if (id == kAddButton) {
        Register();
    } else if (id == kEndButton || id == kBuyButton) {
        // Both buttons need a selected lot that is still listed, and the confirmation shows its
        // current price. Nothing is sent to the server until that window is answered with OK.
        if (const AUCTION_ITEM* lot = m_selection ? FindResult(*m_selection) : nullptr)
            OpenConfirmation(id == kEndButton ? UIAuctionMsgWnd::kEndEarly : UIAuctionMsgWnd::kRaiseBid, lot->price);
    } else if (id == ButtonId::Search) {
        Search();
    }
}

// A category starts its search at once, while a search kind is only noted until the player presses
// the search button. In both cases the paging starts over, and the count of 0 hides the next link
// until results arrive.
void UIAuctionWnd::OnRadio(const UIWindow* sender)
{
    m_page = 1;
    m_pageCount = 0;
    if (m_categories.SelectSender(sender)) {
        const int category = m_categories.Selected();
        // The old lots go before the request is sent, so that they are not taken for the new
        // category's while the answer is awaited; the list shows the searching text instead.
        Session().m_auction.list.clear();
        m_isSearching = true;
        Rearrange();
        AuctionState& auction = Session().m_auction;
        auction.searchKind = category;
        // SearchAgain repeats what is stored here, so the remains of an earlier search by name or
        // number are cleared along with the kind.
        auction.searchText.clear();
        auction.searchNumber = 0;
        SendToGame(GameMsg::AuctionSearch, category, 0, 1);
    } else {
        m_searchKinds.SelectSender(sender);
    }
}

// Switches the window to a mode and asks the server for what belongs to it. A search starts over
// with the first category and page, the register form gets its defaults back, and the own lists
// are requested with a flag that is true for the bids.
void UIAuctionWnd::ChooseMode(Mode mode)
{
    m_mode = mode;
    switch (mode) {
    case Mode::Search: {
        m_categories.Select(0);
        m_searchKinds.Select(0);
        m_page = 1;
        AuctionState& auction = Session().m_auction;
        auction.searchKind = 0;
        auction.searchText.clear();
        Rearrange();
        SendToGame(GameMsg::AuctionSearch, 0, 0, 1);
        return;
    }
    case Mode::Register:
        // Register disables this button once a registration is sent; entering the form again makes
        // it usable.
        FindButton(kAddButton)->SetEnabled(true);
        m_registerItem = {};
        m_startPrice->SetText(kStartPriceDefault);
        m_buyNowPrice->SetText(kBuyNowPriceDefault);
        m_hours->SetText("");
        SendToGame(GameMsg::AuctionReset, 0);
        return Rearrange();
    case Mode::MySales:
    case Mode::MyBids:
        Rearrange();
        SendToGame(GameMsg::AuctionOwnList, mode == Mode::MyBids);
        return;
    }
}

void UIAuctionWnd::SearchAgain(int page)
{
    const AuctionState& auction = Session().m_auction;
    // The second value depends on the kind: the name as text, the number as a number, and 0 for a
    // category. The MsgArg around each gives the three branches one type.
    const MsgArg sought = auction.searchKind == kByName     ? MsgArg(auction.searchText)
                          : auction.searchKind == kByNumber ? MsgArg(auction.searchNumber)
                                                            : MsgArg(0);
    SendToGame(GameMsg::AuctionSearch, auction.searchKind, sought, page);
}

// The whole name is remembered, so that later pages ask for the same as the first.
void UIAuctionWnd::Search()
{
    AuctionState& auction = Session().m_auction;
    const std::string text = m_searchText->GetText();
    auction.list.clear();
    m_isSearching = true;
    Rearrange();
    // The second search kind reads the text as a number. It is stored together with its kind, so
    // that SearchAgain can ask for further pages of the same search.
    if (m_searchKinds.Selected() == 1) {
        auction.searchKind = kByNumber;
        auction.searchNumber = static_cast<uint32_t>(ParseInt(text));
        SendToGame(GameMsg::AuctionSearch, kByNumber, auction.searchNumber, 1);
        return;
    }
    if (text.empty())
        return;
    auction.searchKind = kByName;
    auction.searchText = text;
    SendToGame(GameMsg::AuctionSearch, kByName, text, 1);
}

// Sends the form to the server if an item is placed, no earlier registration is pending, and both
// prices and the hours are above zero. Each refusal is told in the chat. The item itself is not
// part of the request, as PlaceDraggedItem has already announced it.
void UIAuctionWnd::Register()
{
    AuctionState& auction = Session().m_auction;
    const bool isPlaced = m_registerItem.m_itemIndex != 0;
    if (auction.registrationPending)
        return PrintChatMsg(isPlaced ? kMsgStillRegistering : kMsgNoItemPlaced, kChatWhite);
    if (!isPlaced)
        return PrintChatMsg(kMsgNoItemPlaced, kChatWhite);
    const int start = ParseCommaNumber(m_startPrice->GetText());
    const int buyNow = ParseCommaNumber(m_buyNowPrice->GetText());
    const int hours = ParseCommaNumber(m_hours->GetText());
    if (start > 0 && buyNow > 0 && hours > 0) {
        // The disabled button and the pending mark both guard against a second request for the
        // same item. The mark also holds when the form is opened again, which enables the button.
        FindButton(kAddButton)->SetEnabled(false);
        SendToGame(GameMsg::AuctionRegister, start, buyNow, hours);
        auction.registrationPending = true;
        return;
    }
    PrintChatMsg(kMsgPricesAboveZero, kChatWhite);
    // The focus goes to the first value that is not above zero: with a start price of 500 and a
    // buy-now price of 0 it goes to the buy-now edit, whatever the hours are.
    WindowMgr().SetFocusEdit(start <= 0 ? m_startPrice : buyNow <= 0 ? m_buyNowPrice : m_hours);
}

void UIAuctionWnd::PlaceDraggedItem()
{
    constexpr std::array<int, 3> kRefusedKinds{0, 1, 2}; // goods that are used up
    const DRAG_INFO drag = CurrentDrag();
    // An item placed earlier is taken back on the server before anything else, as the form holds
    // one at a time. It is given up even when the new item is then refused, which leaves the form
    // empty.
    if (m_registerItem.m_itemIndex != 0)
        SendToGame(GameMsg::AuctionReset, 1);
    m_registerItem = {};
    if (!drag.m_isIdentified) {
        PrintChatMsg(kMsgUnidentified, kChatRed);
    } else if (std::ranges::count(kRefusedKinds, drag.m_itemType) != 0) {
        PrintChatMsg(kMsgNotForAuction, kChatRed);
    } else {
        m_registerItem.SetFromItemRecord(drag);
        // One piece is offered however many the dragged stack holds, and the request below names
        // the same count.
        m_registerItem.m_count = 1;
        SendToGame(GameMsg::AuctionPlaceItem, drag.m_index, 1);
    }
    Rearrange();
    // The drag ends here whether the item was taken or refused.
    EndDrag();
}

void UIAuctionWnd::OpenConfirmation(int kind, uint32_t price)
{
    const AUCTION_ITEM* lot = m_selection ? FindResult(*m_selection) : nullptr;
    if (!lot)
        return;
    // A confirmation still open for another lot or kind is replaced, so that no more than one is
    // up and it matches the present selection.
    WindowMgr().DeleteWindow(WindowId::AuctionMsg);
    if (UIWindow* confirmation = WindowMgr().MakeWindow(WindowId::AuctionMsg)) {
        // A new confirmation knows neither its kind nor its lot. Both messages are needed before
        // it can draw its texts or send the right request.
        confirmation->SendMsg(this, WindowMsg::SetAuctionKind, kind);
        confirmation->SendMsg(this, WindowMsg::SetAuctionEntry, lot->id, MakeItemInfo(*lot).GetDisplayName(), price);
    }
    Rearrange();
}

void UIAuctionWnd::OpenBidMenu(uint32_t auctionId)
{
    // The lot may have left the list since its row was filled; then no menu opens and the old
    // selection is dropped.
    if (!FindResult(auctionId)) {
        m_selection.reset();
        return Rearrange();
    }
    m_selection = auctionId;
    const auto& list = Session().m_auction.list;
    // The search below cannot miss, as FindResult has just found the lot. The row counts from 0
    // and sets the height of the menu: row 2 puts it at 72 + 40 * 2 = 152.
    m_selectedRow = static_cast<int>(std::ranges::find(list, auctionId, &AUCTION_ITEM::id) - list.begin()) % kRows;
    WindowMgr().DeleteWindow(WindowId::ImgMenu);
    if (UIWindow* menu = WindowMgr().MakeWindow(WindowId::ImgMenu)) {
        menu->SendMsg(this, WindowMsg::SetUpImageMenu, false, 2, "basic_interface\\auction_menu");
        menu->SendMsg(this, WindowMsg::SetImageMenuId, auctionId);
        menu->Resize({55, 40});
        // With this window as the owner, the choice arrives in OnMsg as MenuSelected and applies
        // to the lot selected above.
        menu->SendMsg(this, WindowMsg::SetOwner, WindowId::Auction);
        menu->Move(GetGlobalCoor({140, 72 + 40 * m_selectedRow}));
    }
    Rearrange();
}

void UIAuctionWnd::ClearSelection()
{
    // The menu goes together with the selection, since its entries act on the selected lot and
    // would do nothing without one.
    WindowMgr().DeleteWindow(WindowId::ImgMenu);
    m_selection.reset();
    Rearrange();
}

void UIAuctionWnd::OnLBtnDown(Point at)
{
    // Presses below the title bar are not passed on, so the base class acts only on those that
    // land on the bar.
    if (IsOnTitleBar(at))
        UIFrameWnd::OnLBtnDown(at);
}

void UIAuctionWnd::OnLBtnUp(Point at)
{
    ClearSelection();
    UIFrameWnd::OnLBtnUp(at);
}

void UIAuctionWnd::OnRBtnUp(Point)
{
    ClearSelection();
}

void UIAuctionWnd::DragAndDrop(Point at, const DRAG_INFO& drag)
{
    // During a trade the base class decides about the item. Otherwise only goods from the
    // inventory are accepted, and a drag from elsewhere ends without effect.
    if (IsTrading())
        return UIFrameWnd::DragAndDrop(at, drag);
    if (drag.m_dragType != DragSource::Inventory)
        return EndDrag();
    SendMsg(this, WindowMsg::FinishDrop);
}

// The confirmation

void UIAuctionMsgWnd::OnCreate(int width, int)
{
    AddButton({.picture = "basic_interface\\close",
               .id = ButtonId::Close,
               .at = {width - 15, 4},
               .tooltip = "Close",
               .endings = kAuctionButton});
    // Made off screen; OnDraw brings it in for the kinds that ask the player for a price.
    m_priceEdit = AddChild<UIEditCtrl2>(Rect::Of(kOffScreen, {65, 16}), EditStyle{.maxLength = 11});
    AddButtons(
        {{.picture = "basic_interface\\ok", .id = ButtonId::Ok, .at = {122, 129}, .endings = kAuctionButton},
         {.picture = "basic_interface\\cancel", .id = ButtonId::Cancel, .at = {180, 129}, .endings = kAuctionButton}});
}

MsgArg UIAuctionMsgWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    constexpr size_t kNameField = 27; // and its terminator
    switch (msg) {
    case WindowMsg::SetAuctionKind:
        m_kind = args[0].Int();
        InvalidateAll();
        return {};
    case WindowMsg::SetAuctionEntry:
        m_auctionId = args[0].UInt();
        m_itemName = CutToBytes(args[1].Text(), kNameField);
        m_price = args[2].Int();
        Invalidate();
        return {};
    default:
        return UIFrameWnd::OnMsg(sender, msg, args);
    }
}

void UIAuctionMsgWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id == ButtonId::Ok) {
        // A bid takes the price that the player typed, while buying at once sends the same message
        // with the price the window was given. Ending a sale early has a message of its own.
        if (AsksPrice()) {
            const int bid = ParseCommaNumber(m_priceEdit->GetText());
            m_priceEdit->SetText(MakeCommaNumber(bid));
            SendToGame(GameMsg::AuctionBid, m_auctionId, bid);
        } else if (m_kind == kBuyNow) {
            SendToGame(GameMsg::AuctionBid, m_auctionId, m_price);
        } else if (m_kind == kEndEarly) {
            SendToGame(GameMsg::AuctionEnd, m_auctionId, 0);
        } // any other kind asks for nothing, and only closes
    }
    if (IsOneOf(id, ButtonId::Ok, ButtonId::Cancel, ButtonId::Close))
        Close();
}

void UIAuctionMsgWnd::OnDraw()
{
    struct Look {
        int title;
        int priceLabel;
        int secondLine;
    };
    // Indexed by the kind, so the entries must follow the order of the kinds' numbers. Each holds
    // the messages for the title, the price's label and the line below it.
    constexpr std::array<Look, 4> kLooks{
        {{1084, 1075, 1076}, {1085, 1077, 1078}, {1087, 1079, 1083}, {1086, 1080, 1081}}};
    ClearDC();
    DrawPicture({}, "basic_interface\\auction_msg.bmp");
    TextOut({16, 31}, FormatString("%s : %s", GetMsgString(1061), m_itemName));
    // Hidden before the kind is looked at, so that the edit does not linger from an earlier kind,
    // not even when the unknown kind returns early.
    m_priceEdit->Move(kOffScreen);
    const Look* found = ElementAt(kLooks, m_kind);
    if (!found)
        return; // an unknown kind shows only the item
    const Look& look = *found;
    TextOut({16, 62}, FormatString("%s : %s", GetMsgString(look.priceLabel), MakeCommaNumber(m_price)));
    if (AsksPrice()) {
        TextOut({16, 91}, FormatString("%s : ", GetMsgString(look.secondLine)));
        // Placed while drawing, behind the label that asks for the price.
        m_priceEdit->Move({100, 88});
    } else if (m_kind == kBuyNow)
        TextOut({16, 91},
                FormatString("%s : %s", GetMsgString(look.secondLine), MakeCommaNumber(Session().m_status.money)));
    else
        TextOut({16, 91}, GetMsgString(look.secondLine));
    // Buying at once gets one more line, at the height of the buttons and to their left.
    if (m_kind == kBuyNow)
        TextOut({16, 130}, GetMsgString(1082));
    TextOutShadow({10, 3}, GetMsgString(look.title));
}
