// A trade with another player, from the request to its end.
#include "gamemode/packets/Answers.h"
#include "gamemode/packets/ItemRecords.h"

namespace {

// The older request ends after the name.
void Zc_TradeRequest(CGameMode& mode, const PacketView& packet)
{
    constexpr int kRefuse = 4;
    // The option refuses for the player: no window opens, and the partner's name on record stays
    // as it was.
    if (Session().m_options.noTrade) {
        mode.SendMsg(GameMsg::TradeReply, kRefuse);
        return;
    }
    // The name must be stored before the window is made, because the window is given the stored
    // one.
    mode.SetTradePartnerName(packet.Text(2, kNameSize));
    WindowMgr().MakeAndSend(WindowId::ExchangeAccept, WindowMsg::SetTradePartner, mode.m_trade.partnerName,
                            packet.U32(26), packet.I16(30));
}

void Zc_TradeRequestAck(CGameMode& mode, const PacketView& packet)
{
    constexpr int kAccepted = 3;
    // These are the refusals known to both acknowledgements; Zc_TradeRequestAck2 handles result 5
    // before it comes here.
    constexpr ResultLine kRefusals[] = {Shown(0, 70), Shown(1, 71), Shown(2, 72), Shown(4, 69)};
    if (packet.U8(2) != kAccepted) {
        TellResult(kRefusals, packet.U8(2));
        return;
    }
    mode.SendMsg(GameMsg::CloseNpcWnds);
    // Stays set until AbandonTrade, or until a completed trade is settled.
    mode.m_isTrading = true;
    // Both offers are emptied before the window is opened again, so nothing from an earlier trade
    // appears in it.
    Session().ClearMyExchangeItems();
    Session().ClearOtherExchangeItems();
    ReopenWindow(WindowId::Exchange);
    // Sent after the reopening, since the new window is the one that must learn the partner. The
    // name comes from the record because this packet does not carry it.
    SendToWindow(WindowId::Exchange, WindowMsg::SetTradePartner, mode.m_trade.partnerName, packet.U32(3),
                 packet.I16(7));
}

// It knows one more refusal, and tells the partner's character id and level.
void Zc_TradeRequestAck2(CGameMode& mode, const PacketView& packet)
{
    constexpr ResultLine kBusy[] = {Shown(5, 1708)};
    // TellResult tells whether it knew the result. If not, the older handler takes over, reading
    // the result, id and level from the same places.
    if (!TellResult(kBusy, packet.U8(2), {mode.m_trade.partnerName}))
        Zc_TradeRequestAck(mode, packet);
}

void Zc_TradeAddAck(CGameMode& mode, const PacketView& packet)
{
    constexpr ResultLine kRefusals[] = {Shown(1, 73), Shown(3, 1938), Shown(4, 1939)};
    // Both flags are reset whatever the result, so a refusal does not leave the player waiting.
    mode.m_pending.trade = false;
    mode.m_canMoveItem = true;
    CSession& session = Session();
    // The packet gives an index and a result but no amount, so the amount remembered from the
    // request is used.
    const int amount = mode.m_trade.addAmount;

    if (packet.U8(4) != 0) {
        TellResult(kRefusals, packet.U8(4));
    } else if (const int index = packet.U16(2); index == 0) {
        // Index 0 stands for money. The sum is done in 64 bits and then narrowed: with 1000 in
        // hand and 300 added, 700 stay and the offer grows by 300.
        session.m_status.money = Saturate(int64_t{session.m_status.money} - amount);
        session.RefreshAllWindows();
        session.SetMyExchangeMoney(Saturate(int64_t{session.m_trade.mine.money} + amount));
    } else if (session.IsInInventory(index)) {
        // A copy, so changing its count leaves the inventory entry alone until MoveItemToExchange
        // is called.
        ITEM_INFO item = session.GetInventoryItem(index);
        item.m_count = amount;
        session.MoveItemToExchange(item);
    }
}

void Zc_TradePartnerAdd(CGameMode& mode, const PacketView& packet)
{
    ITEM_INFO item =
        ReadItem(packet, {.count = 5, .wideCount = true, .identified = 9, .damaged = 10, .refine = 11, .slots = 12});
    // The partner's item has no place in the player's inventory, hence no valid index.
    item.m_itemIndex = -1;
    // A negative amount ends the trade, and is still what the partner offered.
    if (item.m_count < 0)
        mode.SendMsg(GameMsg::TradeCancel);
    // Item id 0 means money, with the sum in the count. It replaces the partner's earlier sum,
    // whereas the player's own is added up.
    if (item.GetItemId() == 0)
        Session().SetOtherExchangeMoney(item.m_count);
    else
        Session().AddOtherExchangeItem(item);
}

void Zc_TradeLockAck(CGameMode&, const PacketView& packet)
{
    // 0 is the player's side and 1 the partner's; other values are ignored.
    if (const int side = packet.U8(2); side <= 1)
        SendToWindow(WindowId::Exchange, side == 0 ? WindowMsg::LockOwnOffer : WindowMsg::LockPartnerOffer);
}

// The shared end of a cancelled and a failed trade; the callers close the windows first.
void AbandonTrade(CGameMode& mode, int message)
{
    mode.m_isTrading = false;
    Session().ClearExchangeItems2();
    ShowAndPrintChatMsg(message, kChatRed);
}

void Zc_TradeCancelled(CGameMode& mode, const PacketView&)
{
    constexpr int kMsgCancelled = 74;
    mode.m_pending.trade = false;
    mode.SendMsg(GameMsg::CancelDrag);
    // Both windows are closed because a trade can be cancelled before it is accepted as well as
    // during it.
    CloseWindows({WindowId::Exchange, WindowId::ExchangeAccept});
    AbandonTrade(mode, kMsgCancelled);
}

// After a success the trade lasts until its outcome arrives: see SettleTrade.
void Zc_TradeCompleted(CGameMode& mode, const PacketView& packet)
{
    constexpr int kMsgComplete = 75, kMsgFailed = 76;
    mode.SendMsg(GameMsg::CancelDrag);
    WindowMgr().DeleteWindow(WindowId::Exchange);
    ShowChat();
    // Only result 1 clears the trade here. The window is already gone for every result.
    if (packet.U8(2) == 0)
        PrintChatMsg(kMsgComplete, kChatCyan);
    else if (packet.U8(2) == 1)
        AbandonTrade(mode, kMsgFailed);
}

const PacketHandlers kHandlers{
    {0x00e5, Zc_TradeRequest},   {0x01f4, Zc_TradeRequest},    {0x00e7, Zc_TradeRequestAck},
    {0x00ea, Zc_TradeAddAck},    {0x080f, Zc_TradePartnerAdd}, {0x00ec, Zc_TradeLockAck},
    {0x00ee, Zc_TradeCancelled}, {0x00f0, Zc_TradeCompleted},  {0x01f5, Zc_TradeRequestAck2},
};

} // namespace

void CGameMode::SetTradePartnerName(std::string_view name)
{
    // Kept beyond the request: the exchange window and the busy message read it when the answer
    // arrives.
    m_trade.partnerName = name;
}
