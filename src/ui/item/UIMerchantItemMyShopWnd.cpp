// The own shop while it is open, and what closing it leaves behind: the log of its trades.
#include "ui/item/UIMerchantItemMyShopWnd.h"

#include "base/Chunks.h"
#include "base/Format.h"
#include "base/Numeric.h"
#include "gamemode/GameMsg.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UIStatic.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/item/MerchantLists.h"

#include <fmt/format.h>

namespace {

// Shows the goods of the player's open shop or buying store, and on closing puts the trade log in
// its place. Goods and title live in the session and are read again at each refresh; the window
// itself keeps only the money limit. The saved state therefore needs nothing but marks that tell
// the kind of store, and restoring it asks for the refreshes.
constexpr int kMsgVendingTitle = 226;
constexpr int kMsgBuyingTitle = 1734;
constexpr int kMsgWanted = 1736;

constexpr int kTagVendingOpen = 21000;
constexpr int kTagVendingClose = 21001;
constexpr int kTagBuyingOpen = 21050;
constexpr int kTagBuyingClose = 21051;
constexpr int kTagBuyingLimit = 21052; // only ever read

} // namespace

void UIMerchantItemMyShopWnd::OnCreate(int, int)
{
    // Shown whole until the shop's own title comes, which is cut with dots to fit.
    m_titleLabel = MakeTitleLabel(GetMsgString(m_isBuyingStore ? kMsgBuyingTitle : kMsgVendingTitle), 240);
    OutlineTitle(*m_titleLabel);
    MakeScrollBarAndGrip();
    AddButton({"btn_close", ButtonId::Close});
    // For a vending shop the pointer stays null, which the other methods test. The label must
    // exist before Arrange, which places it.
    if (m_isBuyingStore)
        m_limitLabel = MakeMoneyLimitLabel(*this);
    Arrange();
    SendMsg(this, WindowMsg::RefreshItems);
}

ResizeRule UIMerchantItemMyShopWnd::SizeRule() const
{
    return MerchantListRule(ResizeEdge::BottomRight, 320, 240);
}

void UIMerchantItemMyShopWnd::Arrange()
{
    UIItemBaseWnd::Arrange();
    PlaceScrollBar(14, Height() - kChromeHeight);
    // The button is looked up by its id and used at once, so Arrange may run only after OnCreate
    // has added it.
    FindButton(ButtonId::Close)->Move({Width() - 61, Height() - 24});
    if (m_limitLabel)
        PlaceMoneyLimit(*m_limitLabel);
}

void UIMerchantItemMyShopWnd::Reload()
{
    SetItems(Session().m_items.myShop);
}

void UIMerchantItemMyShopWnd::ShowTitle()
{
    const int title = m_isBuyingStore ? kMsgBuyingTitle : kMsgVendingTitle;
    m_titleLabel->SetTextWithEllipsis(fmt::format("{} : {}", GetMsgString(title), Session().m_ownShop.title));
}

void UIMerchantItemMyShopWnd::ShowLimit(uint32_t limit)
{
    // Kept even where no label shows it, so that Limit() answers for either kind.
    m_limit = limit;
    if (m_limitLabel)
        ShowMoneyLimit(*m_limitLabel, limit);
}

MsgArg UIMerchantItemMyShopWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::RefreshShopTitle:
        ShowTitle();
        return {};
    case WindowMsg::SetMoneyLimit:
        ShowLimit(args[0].UInt());
        return {};
    case WindowMsg::RestoreState:
        Restore(args[0]);
        return {};
    default:
        return UIItemBaseWnd::OnMsg(sender, msg, args);
    }
}

std::vector<uint8_t> UIMerchantItemMyShopWnd::GetSaveData()
{
    return m_isBuyingStore ? ChunkWriter().Mark(kTagBuyingOpen).Mark(kTagBuyingClose).Take()
                           : ChunkWriter().Mark(kTagVendingOpen).Mark(kTagVendingClose).Take();
}

void UIMerchantItemMyShopWnd::Restore(const MsgArg& state)
{
    // Either opening mark will do, since m_isBuyingStore already tells the kind. The refreshes
    // wait for the closing mark.
    WalkSavedState(state, {kTagVendingOpen, kTagBuyingOpen}, [this](const TaggedChunk& chunk) {
        if (chunk.tag == kTagVendingClose || chunk.tag == kTagBuyingClose) {
            SendMsg(this, WindowMsg::RefreshItems);
            SendMsg(this, WindowMsg::RefreshShopTitle);
            return false;
        }
        // The cast brings back a limit above INT32_MAX: 3,000,000,000 read as -1,294,967,296
        // becomes 3,000,000,000 again.
        if (chunk.tag == kTagBuyingLimit)
            ShowLimit(static_cast<uint32_t>(chunk.Int()));
        return true;
    });
}

void UIMerchantItemMyShopWnd::OnCommand(ButtonId id, const MsgArgs& args)
{
    if (id != ButtonId::Close)
        return;
    RecordReplayMsg(args);
    CloseShop();
}

// The log of the trades has gathered unseen; it now takes the shop's place.
void UIMerchantItemMyShopWnd::CloseShop()
{
    // Read before Close, while the window still has a place to hand on to the log.
    const Point at = Position();
    SendToGame(m_isBuyingStore ? GameMsg::CloseBuyingStore : GameMsg::CloseVending);
    SendToGame(GameMsg::CloseNpcWnds);
    Close();
    // The log may be missing; the shop is closed and cleared all the same.
    if (UIWindow* log = WindowMgr().MakeWindow(m_isBuyingStore ? WindowId::BuyingStoreLog : WindowId::VendingLog)) {
        log->SetShow(true);
        log->Move(at);
    }
    Session().ClearMyShop();
}

std::string UIMerchantItemMyShopWnd::TooltipOf(const ITEM_INFO& item) const
{
    // A buying store also names how many pieces it still wants; a vending shop gives only the
    // price of one.
    if (m_isBuyingStore)
        return FormatMsg(kMsgWanted, item.GetDisplayName(), MakeCommaNumber(item.m_price), item.m_count);
    return fmt::format("{} {} Zeny", item.GetDisplayName(), MakeCommaNumber(item.m_price));
}
