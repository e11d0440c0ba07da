// Requests about single items: wearing, using, making, moving, trading and posting them.
#include "actor/CGameActor.h"
#include "base/Numeric.h"
#include "gamemode/ReplayEvents.h"
#include "gamemode/requests/Requests.h"

namespace {

// And then says so.
bool IsHeldUpByTrade()
{
    constexpr int kMsgNotWhileTrading = 1699;
    // An open exchange window is the sole sign of a trade here. Handlers test this before their
    // other conditions, so the message appears even when another condition would also have
    // refused.
    if (!WindowMgr().IsOpen(WindowId::Exchange))
        return false;
    PrintChatMsg(kMsgNotWhileTrading, kChatRed);
    return true;
}

// A dead player fails before TakeTurn is reached, so the stamp is left alone. OnWearEquip and
// OnWearEquipArrow share this stamp: a wear request of either kind within kItemGapMs of the last
// one is dropped without a message.
bool TakeItemTurn(CGameMode& mode)
{
    return !mode.m_isPlayerDead && TakeTurn(mode.m_requestTimes.item, RequestTimes::kItemGapMs);
}

// Takes the inventory index in args[0] and the location to wear it at in args[1], the same layout
// that the WearEquip message has, so handlers pass their arguments straight on.
void SendWear(const MsgArgs& args)
{
    SendPacket(Packet(0x0998).U16(args[0].Int()).U32(args[1].UInt()));
}

void OnWearEquip(CGameMode& mode, const MsgArgs& args)
{
    constexpr int kMsgWornItemBroken = 699;
    constexpr int kBindsWhenWorn = 1;
    // The trade test comes first, so a refusal because of a trade does not use up the turn.
    if (IsHeldUpByTrade() || !TakeItemTurn(mode))
        return;
    // This is a local copy. Setting m_location on it makes the lookup below ask about the place
    // the player chose, and leaves the inventory's entry as it was.
    ITEM_INFO item = Session().GetInventoryItem(args[0].Int());
    item.m_location = args[1].Int();
    const ITEM_INFO* replaced = Session().GetEquippedItemFor(item);
    // The first match wins. A flagged item already worn at that place blocks the change, before
    // any question about binding. An item that binds goes to the confirmation window with the same
    // two arguments, and nothing is sent from here.
    if (replaced && replaced->m_stateFlag)
        PrintChatMsg(kMsgWornItemBroken, kChatRed);
    else if (item.m_equipState == kBindsWhenWorn)
        WindowMgr().MakeAndSend(WindowId::WearConfirm, WindowMsg::SetWearRequest, args[0], args[1]);
    else
        SendWear(args);
}

// Skips the tests for a trade, for the item worn now and for binding that OnWearEquip makes, and
// keeps just the test for a living player and the shared gap.
void OnWearEquipArrow(CGameMode& mode, const MsgArgs& args)
{
    if (TakeItemTurn(mode))
        SendWear(args);
}

// Tells the sender whether a request went out. It has a stamp of its own, so taking something off
// does not delay putting something on, though both gaps are equally long.
bool OnTakeOffEquip(CGameMode& mode, const MsgArgs& args)
{
    if (IsHeldUpByTrade() || mode.m_isPlayerDead || !TakeTurn(mode.m_requestTimes.unequip, RequestTimes::kItemGapMs))
        return false;
    const int slot = args[0].Int();
    const ITEM_INFO item = args[1].Bool() ? Session().GetCostumeItem(slot) : Session().GetEquipItem(slot);
    // Index 0 marks an empty slot. The turn is already spent by now, so trying an empty slot also
    // starts the gap.
    if (item.m_itemIndex == 0)
        return false;
    SendPacket(Packet(0x00ab).U16(item.m_itemIndex));
    return true;
}

bool MayUseItem(const CGameActor& player, int itemId)
{
    constexpr int kThawingStone = 12725;
    constexpr int kMsgNotWhileSitting = 663;
    if (CSession::IsOptionBit1(player.m_option))
        return false;
    // This settles the matter before the sitting test: a player in stone or asleep may use 12725
    // and nothing else, so 601 is refused without a message.
    if (IsOneOf(player.m_bodyState, BodyState::Stone, BodyState::Asleep))
        return itemId == kThawingStone;
    if (player.m_state == ActorState::Sit && IsOneOf(itemId, 601, 602, 605, 606, 611, 22547)) {
        PrintChatMsg(kMsgNotWhileSitting, kChatRed);
        return false;
    }
    return true;
}

void OnUseItem(CGameMode& mode, const MsgArgs& args)
{
    const int index = args[0].Int();
    // One use or drop may be under way at a time. The flag set below blocks further uses until it
    // is cleared, which this handler does not do.
    if (IsHeldUpByTrade() || mode.m_pending.itemUse || mode.m_pending.itemDrop || index == 0 || mode.m_isPlayerDead)
        return;
    // With no player actor there is no state to judge by, so the request goes out unchecked.
    if (mode.Player() && !MayUseItem(*mode.Player(), Session().GetInventoryItem(index).GetItemId()))
        return;
    mode.m_pending.itemUse = true;
    SendPacket(Packet(0x0439).U16(index).U32(Session().m_account.aid));
}

void OnRequestCardTargets(CGameMode& mode, const MsgArgs& args)
{
    // The index is kept in the mode as well as sent, so it is still known once this message is
    // over.
    mode.m_compositionCardIndex = args[0].Int();
    SendPacket(Packet(0x017a).U16(args[0].Int()));
}

void OnMakeItem(CGameMode&, const MsgArgs& args)
{
    Packet request(0x018e);
    // A first argument of 0 leaves out all four fields, not just the first.
    if (args[0].Int() != 0)
        request.U16(args[0].Int()).U16(args[1].Int()).U16(args[2].Int()).U16(args[3].Int());
    SendPacket(request);
}

void OnRepairItem(CGameMode&, const MsgArgs& args)
{
    const REPAIR_ITEM* item = args[0].Ptr<const REPAIR_ITEM>();
    // A null pointer is a valid argument: it sends -1 in place of an index, with no item id or
    // details.
    SendPacket(item ? Packet(0x01fd).U16(item->index).U16(item->itemId).Append(item->details) : Packet(0x01fd).U16(-1));
}

// Moves an item between the inventory, the storage and the cart.
MessageHandler Move(void (CSession::*mark)(int), uint16_t id, uint16_t guildStorageId = 0)
{
    // The captures are copies, because the handler is called long after Move has returned. The
    // item is marked before its request is sent.
    return [=](CGameMode&, const MsgArgs& args) {
        (Session().*mark)(args[0].Int());
        // Read at each message, so one handler follows the session as it changes.
        // StoreFromInventory sends 0x09e1 while granted is set and 0x07ec otherwise;
        // CartFromInventory has no second id and sends 0x0126 either way.
        const bool withGuild = guildStorageId != 0 && Session().m_storage.granted;
        SendPacket(Packet(withGuild ? guildStorageId : id).U16(args[0].Int()).U32(args[1].Int()));
    };
}

void OnStoreClose(CGameMode&, const MsgArgs&)
{
    SendPacket(Packet(Session().m_storage.granted ? 0x09be : 0x0193));
}

// Run both when asking for a trade and when answering one, whatever the answer is, so that no shop
// picks are carried into it.
void LeaveShops()
{
    SendToGame(GameMsg::CloseNpcWnds);
    Session().ClearShopLists();
}

void OnRequestTrade(CGameMode& mode, const MsgArgs& args)
{
    constexpr int kMsgTradeOffered = 72;
    if (IsService(ServiceType::Indonesia) && WindowMgr().IsOpen(WindowId::ExchangeAccept))
        return PrintChatMsg(kMsgTradeOffered, kChatRed);
    LeaveShops();
    // The packet carries just the actor's id, so the name is saved here for later use. An actor
    // without a known name gets no request, though the shops have been left by then.
    const std::string name = mode.GetActorName(args[0].UInt());
    if (name.empty())
        return;
    mode.m_trade.partnerName = name;
    SendPacket(Packet(0x00e4).U32(args[0].UInt()));
}

void OnTradeReply(CGameMode&, const MsgArgs& args)
{
    LeaveShops();
    SendPacket(Packet(0x00e6).U8(args[0].Int()));
}

void OnTradeAdd(CGameMode& mode, const MsgArgs& args)
{
    constexpr int kMsgAlreadyOffered = 51;
    constexpr int kMsgTradeFull = 297;
    const int index = args[0].Int();
    if (Session().IsOfferedItem(index))
        return ShowAndPrintChatMsg(kMsgAlreadyOffered, kChatRed);
    // Index 0 names no inventory item, so it takes no place in the offer and passes even when the
    // offer is full.
    if (index != 0 && Session().IsMyExchangeFull())
        return ShowAndPrintChatMsg(kMsgTradeFull, kChatRed);
    // One addition at a time: addAmount holds a single value, and a second offer would overwrite
    // the amount of the one still pending.
    if (mode.m_pending.trade)
        return;
    mode.m_pending.trade = true;
    mode.m_trade.addAmount = args[1].Int();
    SendPacket(Packet(0x00e8).U16(index).U32(args[1].Int()));
    RecordTradeAmount(args[1].Int());
}

void OnSendMail(CGameMode&, const MsgArgs& args)
{
    constexpr size_t kTitleField = 40;
    // A recipient of the field's whole width fills it without a terminator.
    SendPacket(Packet(0x0248)
                   .UnterminatedText(args[0].Text(), kNameField)
                   .Text(args[1].Text(), kTitleField)
                   .TerminatedText(args[2].Text()));
}

void OnAttachToMail(CGameMode&, const MsgArgs& args)
{
    Session().m_mail.attachCount = args[1].Int();
    SendPacket(Packet(0x0247).U16(args[0].Int()).U32(args[1].Int()));
}

void OnAuctionSearch(CGameMode&, const MsgArgs& args)
{
    constexpr int kByName = 4;
    constexpr int kByNumber = 5;
    const int kind = args[0].Int();
    Packet request(0x0251);
    // Both fields are written for every kind, which keeps the layout fixed. Kind 5 reads args[1]
    // as a number, kind 4 reads it as text, and other kinds ignore it and send 0 as the number.
    request.U16(kind).U32(kind == kByNumber ? args[1].UInt() : 0);
    request.UnterminatedText(kind == kByName ? args[1].Text() : "", kNameField).U16(args[2].Int());
    SendPacket(request);
}

// Move runs once per row, while the table is built. Its first argument marks the place the item
// leaves: StoreToInventory marks the storage item, CartToStore the cart item.
const MessageHandlers kHandlers{
    {GameMsg::WearEquip, OnWearEquip},
    {GameMsg::WearEquipArrow, OnWearEquipArrow},
    {GameMsg::TakeOffEquip, OnTakeOffEquip},
    {GameMsg::UseItem, OnUseItem},
    {GameMsg::RequestCardTargets, OnRequestCardTargets},
    {GameMsg::MakeItem, OnMakeItem},
    {GameMsg::RepairItem, OnRepairItem},
    {GameMsg::StoreFromInventory, Move(&CSession::MarkInventoryItem, 0x07ec, 0x09e1)},
    {GameMsg::StoreToInventory, Move(&CSession::MarkStorageItem, 0x0364, 0x09e2)},
    {GameMsg::CartFromInventory, Move(&CSession::MarkInventoryItem, 0x0126)},
    {GameMsg::CartToInventory, Move(&CSession::MarkCartItem, 0x0127)},
    {GameMsg::CartFromStore, Move(&CSession::MarkStorageItem, 0x0128, 0x09e4)},
    {GameMsg::CartToStore, Move(&CSession::MarkCartItem, 0x0129, 0x09e3)},
    {GameMsg::StoreClose, OnStoreClose},
    {GameMsg::RequestTrade, OnRequestTrade},
    {GameMsg::TradeReply, OnTradeReply},
    {GameMsg::TradeAdd, OnTradeAdd},
    {GameMsg::SendMail, OnSendMail},
    {GameMsg::AttachToMail, OnAttachToMail},
    {GameMsg::AuctionSearch, OnAuctionSearch},
};

} // namespace
