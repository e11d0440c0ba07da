// The trade window.
#include "ui/game/UIExchangeWnd.h"

#include "base/Chunks.h"
#include "base/Format.h"
#include "base/Numeric.h"
#include "base/Text.h"
#include "core/ClientInfo.h"
#include "core/ModeMsg.h"
#include "core/TextUtil.h"
#include "gamemode/GameMsg.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/ItemRules.h"
#include "session/JobRules.h"
#include "session/TextRules.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UICheckBox.h"
#include "ui/controls/UIEditCtrl.h"
#include "ui/framework/ItemDrawing.h"
#include "ui/framework/ItemNameDrawing.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/item/ItemMoves.h"

namespace {

// Shows both sides of a trade and sends the player's steps in it to the game. The rows are copies
// of the session's trade data, taken again by Refresh whenever the items change. Pressing OK
// offers the typed money and asks for the lock, but the window locks a side only when a lock
// message arrives; with both sides locked, the exchange button comes into view. The flags that
// drive this are written out by GetSaveData and replayed by Restore, largely through the same
// messages that a live trade uses.
constexpr int kMsgTitle = 206;
constexpr int kMsgScreenshotBox = 1831;
constexpr int kMsgScreenshotCaption = 1832;

constexpr ButtonId kSendMoney = ButtonId::Left;
constexpr int kRowHeight = 30;
constexpr int kOutOfSight = 120; // below the window
constexpr int kTheirsFrom = 280; // the partner's half starts here
constexpr int kTheirsShift = 279;
constexpr int kTooltipType = 20;

// Saved state, for replays.
enum Tag : int {
    // The numbers are written into the saved state, and Restore skips tags it does not know, so a
    // renumbered tag is lost from states saved earlier.
    kBegin = 20600,
    kEnd = 20601,
    kName = 20602,
    kCharId = 20603,
    kLevel = 20604,
    kMineLocked = 20605,
    kTheirsLocked = 20606,
    kOkPressed = 20607,
    kExchangePressed = 20608,
    kCancelPressed = 20609,
};
constexpr size_t kRestoredNameLimit = 259;

// Hatched eggs whose pet is out are not offered as rows.
bool IsShown(const ITEM_INFO& item)
{
    // An entry with a count of zero is left out as well, so the rows that follow close up without
    // a gap.
    return item.m_count != 0 && !(IsMercenaryJob(item.GetItemId()) && item.m_stateFlag);
}

std::vector<ITEM_INFO> ShownEntries(const ItemSlots& slots)
{
    std::vector<ITEM_INFO> shown;
    for (const ITEM_INFO& item : slots) {
        // Entries beyond kRowCount are dropped, which keeps the drawn rows within the slots that
        // OnDraw paints.
        if (IsShown(item) && static_cast<int>(shown.size()) < UIExchangeWnd::kRowCount)
            shown.push_back(item);
    }
    return shown;
}

} // namespace

void UIExchangeWnd::OnCreate(int, int height)
{
    Refresh();
    m_flags = {};
    // The exchange button starts out of sight because neither side is locked yet; these positions
    // match what PlaceButtons gives for cleared flags.
    AddButtons({{"btn_ok", ButtonId::Ok, {3, height - 23}},
                {"btn_exchange", ButtonId::Exchange, {260, height - 23 + kOutOfSight}},
                {"btn_cancel", ButtonId::Cancel, {510, height - 23}}});
    // Return keeps what was typed: the window has no default button, and the sum is offered with OK.
    m_money = AddChild<UIEditCtrl2>({160, 330, 64, 16}, EditStyle{.maxLength = 9, .background = kEditGrey});
    m_money->SetText("0");
    WindowMgr().SetFocusEdit(m_money);
    AddChild<UICheckBox>({105, height - 19, 48, 12}, ButtonId::CheckBox);
}

void UIExchangeWnd::Refresh()
{
    m_mine = ShownEntries(Session().m_trade.mine.items);
    m_theirs = ShownEntries(Session().m_trade.other.items);
    Invalidate();
}

// Buttons are moved, not disabled: OnDraw paints the greyed pictures at the same places, and they
// show once the live button has gone. Exchange is in view only between the second lock and its own
// press.
void UIExchangeWnd::PlaceButtons()
{
    const int y = Height() - 23;
    const bool canExchange = m_flags.mineLocked && m_flags.theirsLocked && !m_flags.exchangePressed;
    FindButton(ButtonId::Ok)->Place({3, y + (m_flags.mineLocked ? kOutOfSight : 0)});
    FindButton(ButtonId::Exchange)->Place({260, y + (canExchange ? 0 : kOutOfSight)});
    FindButton(ButtonId::Cancel)->Place({510, y});
    Invalidate();
}

MsgArg UIExchangeWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::RefreshItems:
        Refresh();
        return {};
    case WindowMsg::FinishDrop:
        // Only a drag that began in the inventory has a request here, and it becomes TradeAdd.
        RequestDraggedMove({{DragSource::Inventory, GameMsg::TradeAdd}});
        return {};
    case WindowMsg::SetTradePartner:
        m_partnerName = args[0].Text();
        m_partnerId = args[1].UInt();
        m_partnerLevel = args[2].Int();
        Invalidate();
        return {};
    case WindowMsg::LockOwnOffer:
        Lock(m_flags.mineLocked);
        return {};
    case WindowMsg::LockPartnerOffer:
        Lock(m_flags.theirsLocked);
        return {};
    case WindowMsg::RestoreState:
        // A null pointer leaves the window as it is.
        if (const Bytes* state = args[0].Ptr<const Bytes>())
            Restore(*state);
        return {};
    // Swallowed before the base class gets it, as the rows do not scroll.
    case WindowMsg::ScrollRows:
        return {};
    default:
        return UIFrameWnd::OnMsg(sender, msg, args);
    }
}

// Takes the flag by reference so that both sides share these steps. The flag must be set first,
// since both calls below read it; a lock by the partner alone leaves the money field in place.
void UIExchangeWnd::Lock(bool& flag)
{
    flag = true;
    DropMoneyField();
    PlaceButtons();
}

void UIExchangeWnd::OnCommand(ButtonId id, const MsgArgs& args)
{
    // std::exchange returns the old value, so only the first press gets through. The money goes
    // out before TradeOk, so that it belongs to the offer being confirmed.
    if (id == ButtonId::Ok && !std::exchange(m_flags.okPressed, true)) {
        SendMoney();
        SendToGame(GameMsg::TradeOk);
    } else if (id == ButtonId::Cancel && !std::exchange(m_flags.cancelPressed, true)) {
        SendToGame(GameMsg::TradeCancel);
    } else if (id == ButtonId::Exchange && !std::exchange(m_flags.exchangePressed, true)) {
        // The picture is requested before the commit, with the partner's name in its caption.
        if (m_takesScreenshot)
            SendToMode(ModeMsg::Screenshot, FormatMsg(kMsgScreenshotCaption, m_partnerName));
        SendToGame(GameMsg::TradeCommit);
        // exchangePressed is now set, so this takes the button out of sight.
        PlaceButtons();
    } else if (id == ButtonId::CheckBox) {
        m_takesScreenshot = args[1].Bool();
    } else if (id == kSendMoney) {
        SendMoney();
    }
}

void UIExchangeWnd::SendMoney()
{
    if (!m_money)
        return;
    // The typed sum is held between 0 and the money owned, then added to what is already offered:
    // 5000 typed with 3000 owned and 1000 offered sends 4000. Saturate keeps the 64-bit sum within
    // the range of the message's number.
    const int64_t typed = std::clamp<int64_t>(ParseInt(m_money->GetText()), 0, Session().m_status.money);
    SendToGame(GameMsg::TradeAdd, 0, Saturate(typed + Session().m_trade.mine.money));
    DropMoneyField();
}

// Once this side is locked the field goes, and the chat line has the keys again.
void UIExchangeWnd::DropMoneyField()
{
    if (m_flags.mineLocked && m_money) {
        if (m_money->HasFocus())
            WindowMgr().SetFocusEdit(nullptr);
        // The member is cleared as the control goes, and SendMoney takes null to mean that no sum
        // can be offered any more. Focus is released before this so that it does not stay on a
        // deleted control.
        DeleteChild(std::exchange(m_money, nullptr));
        SendToWindow(WindowId::Chat, WindowMsg::FocusChatInput);
    }
    Invalidate();
}

void UIExchangeWnd::DragAndDrop(Point, const DRAG_INFO& drag)
{
    // A locked offer takes no more items, and drags from anywhere but the inventory end without
    // effect.
    if (m_flags.mineLocked || drag.m_dragType != DragSource::Inventory)
        EndDrag();
    else
        FinishDropOrAsk(*this, drag, CountPurpose::Trade);
}

// The returned hit points into m_mine or m_theirs, so it must not be kept across a Refresh, which
// replaces both lists.
std::optional<UIExchangeWnd::Hit> UIExchangeWnd::ItemAt(Point at) const
{
    if (at.x <= 3 || at.x >= Width() - 3 || at.y < 20 || at.y >= Height() - 40)
        return std::nullopt;
    // Rows start at 17 and the test above keeps y at 20 or more, so the row is never negative: y =
    // 46 gives 29 / 30 = 0, y = 47 gives 1.
    const int row = (at.y - 17) / kRowHeight;
    const bool isTheirs = at.x >= kTheirsFrom;
    const std::vector<ITEM_INFO>& items = isTheirs ? m_theirs : m_mine;
    if (row >= static_cast<int>(items.size()))
        return std::nullopt;
    return Hit{&items[row], isTheirs, row};
}

void UIExchangeWnd::OnMouseHover(Point at)
{
    const std::optional<Hit> hit = ItemAt(at);
    if (!hit)
        return;
    // The type is changed on a copy, for the name only; the colour still comes from the untouched
    // item.
    ITEM_INFO named = *hit->item;
    named.m_itemType = kTooltipType;
    ShowTooltip(named.GetDisplayName(), {hit->isTheirs ? 321 : 42, kRowHeight * hit->row + 4},
                ToRgb(GetItemNameColor(*hit->item)));
}

void UIExchangeWnd::OnRBtnDown(Point at)
{
    if (const std::optional<Hit> hit = ItemAt(at))
        ShowItemDescription(*hit->item);
}

void UIExchangeWnd::OnDraw()
{
    const int height = Height();
    DrawPicture({0, 0}, "basic_interface\\titlebar_fix2.bmp");
    DrawPicture({0, 17}, "basic_interface\\exchange_bg2.bmp");
    TextOutOutline({123, height - 20}, GetMsgString(kMsgScreenshotBox), {.colour = Bgr(255), .bold = true});

    const std::string title = fmt::format("{} : ", GetMsgString(kMsgTitle));
    TextOutShadow({12, 3}, title, {}, kWhite);
    std::string partner = m_partnerName;
    // Read as signed, so an id of 0 or one with its top bit set shows the bare name without level
    // or code.
    if (static_cast<int32_t>(m_partnerId) > 0) {
        partner = IsService(ServiceType::Indonesia)
                      ? fmt::format("{}  Lv{}", m_partnerName, m_partnerLevel)
                      : fmt::format("{}  Lv{} ({})", m_partnerName, m_partnerLevel, FormatIdCode(m_partnerId));
    }
    TextOutShadow({62, 3}, partner, {}, Bgr(0xB4B4B4));

    DrawPicture({3, height - 23}, "btn_ok_dis.bmp");
    DrawPicture({260, height - 23}, "btn_exchange_dis.bmp");
    for (int row = 0; row < kRowCount; ++row) {
        DrawItemSlotBack(*this, {12, kRowHeight * row + 20});
        DrawItemSlotBack(*this, {12 + kTheirsShift, kRowHeight * row + 20});
    }
    // The fill of a locked side goes over the slots but under the offers drawn next, so icons and
    // names stay readable.
    if (m_flags.mineLocked)
        FillRect({4, 21, 272, 310}, GetColorChip(10, 6));
    if (m_flags.theirsLocked)
        FillRect({283, 21, 272, 310}, GetColorChip(10, 6));
    DrawOffer(m_mine, 16);
    DrawOffer(m_theirs, 16 + kTheirsShift);
    DrawMoney(220, Session().m_trade.mine.money);
    DrawMoney(500, Session().m_trade.other.money);
}

void UIExchangeWnd::DrawOffer(const std::vector<ITEM_INFO>& items, int iconX)
{
    for (int row = 0; row < static_cast<int>(items.size()); ++row) {
        DrawItemIconWithCount(*this, {iconX, kRowHeight * row + 21}, items[row]);
        DrawItemName(*this, {iconX + 32, kRowHeight * row + 29}, items[row], kBlack, true);
    }
}

// The light figures are drawn twice, one pixel to the left and one pixel up, and the dark ones
// last on top, which gives the number a light edge. The text ends at right, so longer sums grow to
// the left.
void UIExchangeWnd::DrawMoney(int right, int amount)
{
    constexpr TextStyle kFigures{.height = 16, .font = 1};
    constexpr TextStyle kFiguresLight{.colour = Bgr(0xC8C8C8), .height = 16, .font = 1};
    const std::string text = MakeCommaNumber(amount);
    TextOutRight({right - 1, 331}, text, kFiguresLight);
    TextOutRight({right, 331}, text, kFiguresLight);
    TextOutRight({right, 332}, text, kFigures);
}

std::vector<uint8_t> UIExchangeWnd::GetSaveData()
{
    ChunkWriter out;
    // The order matters to Restore: id and level must precede the name, whose chunk passes all
    // three on. Items, money and the screenshot box are not saved.
    out.Mark(kBegin)
        .U32(kCharId, m_partnerId)
        .U16(kLevel, m_partnerLevel)
        .Text(kName, m_partnerName)
        .U32(kMineLocked, m_flags.mineLocked)
        .U32(kTheirsLocked, m_flags.theirsLocked)
        .U32(kOkPressed, m_flags.okPressed)
        .U32(kExchangePressed, m_flags.exchangePressed)
        .U32(kCancelPressed, m_flags.cancelPressed)
        .Mark(kEnd);
    return out.Take();
}

void UIExchangeWnd::Restore(const Bytes& state)
{
    ChunkReader reader(state);
    // A state that does not open with the expected mark changes nothing.
    if (!reader.Enter(kBegin))
        return;
    // The presses are only remembered: their requests went out while the replay was recorded.
    while (const auto chunk = reader.NextBefore(kEnd)) {
        switch (chunk->tag) {
        case kCharId:
            m_partnerId = static_cast<uint32_t>(chunk->Int());
            break;
        case kLevel:
            m_partnerLevel = chunk->Int();
            break;
        case kName:
            // Sends the id and level read so far, so a name that came first would go out with the
            // old ones.
            SendMsg(this, WindowMsg::SetTradePartner, chunk->Text().substr(0, kRestoredNameLimit), m_partnerId,
                    m_partnerLevel);
            break;
        case kMineLocked:
            // A stored false is not acted on: restoring can lock a side but never unlocks one.
            if (chunk->Bool())
                SendMsg(this, WindowMsg::LockOwnOffer);
            break;
        case kTheirsLocked:
            if (chunk->Bool())
                SendMsg(this, WindowMsg::LockPartnerOffer);
            break;
        case kOkPressed:
            m_flags.okPressed = chunk->Bool();
            break;
        case kExchangePressed:
            m_flags.exchangePressed = chunk->Bool();
            // The lock chunks have already placed the buttons without knowing of this press, so a
            // pressed exchange button has to be moved away now.
            PlaceButtons();
            break;
        case kCancelPressed:
            m_flags.cancelPressed = chunk->Bool();
            break;
        default:
            break;
        }
    }
    // The rows are not part of the state; they are taken from the session's trade data as it
    // stands.
    Refresh();
}
