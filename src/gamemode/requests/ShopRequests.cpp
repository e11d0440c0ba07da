// Buying and selling: the lists that the shop windows have gathered in the session, each sent as one request.
#include "base/Text.h"
#include "gamemode/requests/Requests.h"
#include "replay/CReplayMgr.h"

#include <algorithm>

namespace {

using WriteRecord = void (*)(Packet& request, const ITEM_INFO& item);

// The three writers differ in order and in what names the item, and each request expects one of
// them. Purchases from an NPC go by item id, as the player holds no such entry yet; sales and
// players' shops go by index.
void CountAndId(Packet& request, const ITEM_INFO& item)
{
    request.U16(item.m_count).U16(item.GetItemId());
}
void CountAndIndex(Packet& request, const ITEM_INFO& item)
{
    request.U16(item.m_count).U16(item.m_itemIndex);
}
void IndexAndCount(Packet& request, const ITEM_INFO& item)
{
    request.U16(item.m_itemIndex).U16(item.m_count);
}

// Takes the packet by value, so the caller's header stays as it was. An empty list gives back the
// header alone, which is why callers test the list separately.
Packet WithRecords(Packet request, const ItemList& list, WriteRecord write)
{
    for (const ITEM_INFO& item : list)
        write(request, item);
    return request;
}

// Builds the packet to learn its real size. A build of no bytes counts as a failure, and the limit
// itself still fits.
bool Fits(const Packet& request, size_t mostBytes = kMostRequestBytes)
{
    const size_t size = request.Build().size();
    return size != 0 && size <= mostBytes;
}

// A player's shop knows its goods by index, so an entry without one is left out.
ItemList Indexed(ItemList list)
{
    // Works on the parameter's copy, so the list that the caller passed keeps its entries.
    list.RemoveIf([](const ITEM_INFO& item) { return item.m_itemIndex == 0; });
    return list;
}

// The flag is the packet's last byte, 0 to buy and 1 to sell. A dead player's choice is dropped
// silently.
MessageHandler Deal(int selling)
{
    return [selling](CGameMode& mode, const MsgArgs& args) {
        if (!mode.m_isPlayerDead)
            SendPacket(Packet(0x00c5).U32(args[0].UInt()).U8(selling));
    };
}

// Ends a deal with an NPC. A request that is too large leaves lists and windows as they are, so
// the player can still change the picks. An empty list or a dead player sends nothing, but the
// shop closes all the same.
void SettleWithNpc(const CGameMode& mode, uint16_t id, const ItemList& list, WriteRecord write, WindowId picks)
{
    const Packet request = WithRecords(Packet(id), list, write);
    if (!Fits(request))
        return;
    if (!list.IsEmpty() && !mode.m_isPlayerDead)
        SendPacket(request);
    // The list parameter refers to the session's own list, so the request has to be built and the
    // emptiness tested before this call.
    Session().ClearShopLists();
    for (const WindowId window : {WindowId::ChooseSellBuy, WindowId::ItemShop, picks})
        WindowMgr().DeleteWindow(window);
}

void OnBuyList(CGameMode& mode, const MsgArgs&)
{
    SettleWithNpc(mode, 0x00c8, Session().m_items.purchase, CountAndId, WindowId::ItemPurchase);
}

void OnSellList(CGameMode& mode, const MsgArgs&)
{
    SettleWithNpc(mode, 0x00c9, Session().m_items.sell, IndexAndCount, WindowId::ItemSell);
}

void OnBuyCashList(CGameMode& mode, const MsgArgs& args)
{
    const ItemList& picks = Session().m_items.purchase;
    const Packet request = WithRecords(Packet(0x0288).U32(args[0].Int()).U16(picks.Size()), picks, CountAndId);
    // Passing one byte less makes the limit strict here: 2047 bytes go out, 2048 do not. Unlike in
    // SettleWithNpc, the lists are cleared below even when the request was too large.
    if (!picks.IsEmpty() && !mode.m_isPlayerDead && Fits(request, kMostRequestBytes - 1))
        SendPacket(request);
    Session().ClearShopLists();
}

void OnBuyLimitedList(CGameMode& mode, const MsgArgs&)
{
    const ItemList& picks = Session().m_items.purchase;
    // The id comes first and the count takes 32 bits, unlike in the shared writers, so a record is
    // six bytes and not four.
    const Packet request = WithRecords(Packet(0x09d6), picks, [](Packet& packet, const ITEM_INFO& item) {
        packet.U16(item.GetItemId()).U32(item.m_count);
    });
    if (!Fits(request))
        return;
    // Confirming with no picks means leaving: the basket is deleted and the NPC windows are told
    // to close. With picks the basket is merely hidden, and it may not exist at all.
    if (picks.IsEmpty()) {
        WindowMgr().DeleteWindow(WindowId::LimitedPurchase);
        SendToGame(GameMsg::CloseNpcWnds);
    } else {
        if (!mode.m_isPlayerDead)
            SendPacket(request);
        if (UIWindow* basket = WindowMgr().GetWindow(WindowId::LimitedPurchase))
            basket->SetShow(false);
        WindowMgr().DeleteWindow(WindowId::ItemDescription);
    }
    Session().ClearShopLists();
    WindowMgr().DeleteWindow(WindowId::LimitedShop);
}

void SendList(const Packet& header, const ItemList& list, WriteRecord write)
{
    const Packet request = WithRecords(header, list, write);
    if (!list.IsEmpty() && Fits(request))
        SendPacket(request);
}

void OnExchangeList(CGameMode&, const MsgArgs& args)
{
    // The 1 after the first argument marks a real exchange; OnCancelExchangeList sends the same
    // packet id with 0 there and no records. Either way the lists are cleared afterwards.
    SendList(Packet(0x0281).U32(args[0].Int()).U32(1), Session().m_items.sell, IndexAndCount);
    Session().ClearShopLists();
}

void OnCancelExchangeList(CGameMode&, const MsgArgs& args)
{
    SendPacket(Packet(0x0281).U32(args[0].Int()).U32(0));
    Session().ClearShopLists();
}

// What the player has set up, which leaves the session's list.
struct OwnShop {
    static constexpr size_t kTitleField = 80;

    // Has a side effect: it empties the session's list, so it can be built once per set-up. The
    // goods are copied in the initialiser, before that happens.
    explicit OwnShop(const MsgArgs& args) : goods(Indexed(Session().m_items.shopMake))
    {
        const bool wanted = args[1].Int() == 1;
        // One byte of the 80 is kept for the closing zero, so a title of 100 bytes is cut to 79 at
        // most.
        if (wanted)
            title = CutToBytes(args[0].Text(), kTitleField - 1);
        // Has to be read before ClearShopMake empties the list. When the player calls the shop
        // off, opens stays false and the request still goes out with 0 in that place.
        opens = wanted && !Session().m_items.shopMake.IsEmpty();
        // A replay must not overwrite the title of the player's own shop.
        if (!g_replayPlaying)
            Session().m_ownShop.title = title;
        Session().ClearShopMake();
    }

    ItemList goods;
    std::string title;
    bool opens = false;
};

// A record is eight bytes: index, count and a 32-bit price. OnOpenBuyingStore's is as long but
// starts with the item id, since it names goods that are wanted.
void OnOpenStore(CGameMode&, const MsgArgs& args)
{
    const OwnShop shop(args);
    SendPacket(WithRecords(Packet(0x01b2).Text(shop.title, OwnShop::kTitleField).U8(shop.opens), shop.goods,
                           [](Packet& packet, const ITEM_INFO& item) {
                               packet.U16(item.m_itemIndex).U16(item.m_count).U32(item.m_price);
                           }));
}

void OnOpenBuyingStore(CGameMode&, const MsgArgs& args)
{
    const OwnShop shop(args);
    SendPacket(WithRecords(Packet(0x0815).U32(args[2].Int()).U8(shop.opens).Text(shop.title, OwnShop::kTitleField),
                           shop.goods, [](Packet& packet, const ITEM_INFO& item) {
                               packet.U16(item.GetItemId()).U16(item.m_count).U32(item.m_price);
                           }));
}

MessageHandler Visit(uint16_t id, WindowId shopWindow)
{
    return [=](CGameMode& mode, const MsgArgs& args) {
        constexpr uint32_t kGapMs = 1000;
        const uint32_t owner = args[0].UInt();
        // TakeTurn comes last because it stamps the time: a click on one's own shop, or while a
        // shop window is open, does not start the gap. Both kinds of shop share the stamp, so
        // visits to two shops need 1000 ms between them.
        if (owner != Session().m_account.aid && !WindowMgr().IsOpen(shopWindow) &&
            TakeTurn(mode.m_requestTimes.storeVisit, kGapMs))
            SendPacket(Packet(id).U32(owner));
    };
}

void SettleWithPlayer(uint16_t id, const MsgArgs& args, WriteRecord write)
{
    // A pick of no pieces is no purchase: it leaves the list before the copy that the answer is read against.
    ItemList& picks = Session().m_items.vendingPurchase;
    // This changes the session's list itself, through the reference.
    picks.RemoveIf([](const ITEM_INFO& item) { return item.m_count == 0; });
    Session().SnapshotVendingPurchase();
    // Indexed filters a copy, so an entry without an index is missing from the request but stays
    // in picks and in the snapshot. The lists are not cleared here after sending.
    const Packet request = WithRecords(Packet(id).U32(args[0].UInt()).U32(args[1].UInt()), Indexed(picks), write);
    if (!picks.IsEmpty() && Fits(request))
        SendPacket(request);
}

void OnBuyVending(CGameMode&, const MsgArgs& args)
{
    SettleWithPlayer(0x0801, args, CountAndIndex);
}

void OnSellToBuyingStore(CGameMode&, const MsgArgs& args)
{
    // Gives both the index and the item id, six bytes a record, where OnBuyVending's four bytes
    // hold count and index.
    SettleWithPlayer(0x0811, args, [](Packet& packet, const ITEM_INFO& item) {
        packet.U16(item.m_itemIndex).U16(item.GetItemId()).U16(item.m_count);
    });
}

const MessageHandlers kHandlers{
    {GameMsg::DealBuy, Deal(0)},
    {GameMsg::DealSell, Deal(1)},
    {GameMsg::BuyList, OnBuyList},
    {GameMsg::SellList, OnSellList},
    {GameMsg::BuyCashList, OnBuyCashList},
    {GameMsg::BuyLimitedList, OnBuyLimitedList},
    {GameMsg::ExchangeList, OnExchangeList},
    {GameMsg::CancelExchangeList, OnCancelExchangeList},
    {GameMsg::OpenStore, OnOpenStore},
    {GameMsg::OpenBuyingStore, OnOpenBuyingStore},
    {GameMsg::EnterVending, Visit(0x0130, WindowId::VendingShop)},
    {GameMsg::EnterBuyingStore, Visit(0x0360, WindowId::BuyingStoreShop)},
    {GameMsg::BuyVending, OnBuyVending},
    {GameMsg::SellToBuyingStore, OnSellToBuyingStore},
};

} // namespace
