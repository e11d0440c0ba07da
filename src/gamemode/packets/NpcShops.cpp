// Buying from NPCs and selling to them, for money, for cash points or from a limited stock.
#include "base/CodePage.h"
#include "base/Numeric.h"
#include "gamemode/packets/Answers.h"
#include "net/Send.h"
#include "ui/item/UIParaItemShopWnd.h"

namespace {

// Fills the session's shop lists from the server's offers, opens the windows that show them, and
// reports how a deal ended. Each list handler clears the lists, adds its rows and only then tells
// the windows to refresh, an order that keeps old rows out of a new shop. Goods makes the rows for
// buying, and OfferForSale makes those for selling out of items that the player holds. The flag
// given to AddShopItem is false for the first kind and true for the second. The result handlers
// close the windows of the ordinary shops, while the limited shop opens one for its results.
constexpr int kMsgDealDone = 54;

// The index is -1 because the goods are in no inventory slot yet. The name is the id written as
// text, so item 501 is called "501".
ShopEntry Goods(int itemId, int type, int listPrice, int price)
{
    // What a shop sells is known for what it is.
    return {.index = -1,
            .listPrice = listPrice,
            .price = price,
            .type = type,
            .isIdentified = true,
            .itemName = std::to_string(itemId)};
}

void AddGoods(const PacketView& packet, size_t offset)
{
    // An entry takes 11 bytes: list price, price, one byte of type and two of id. The caller gives
    // the offset, since the cash shop has two balances before its first entry and starts at 12
    // instead of 4.
    for (const ByteView& entry : packet.Records(offset, 11))
        Session().AddShopItem(Goods(entry.U16(9), entry.U8(8), entry.I32(0), entry.I32(4)), false);
}

// For the item shop, first is true when selling and second is true for cash points; for the
// purchase window, first is the cash flag. The lists have to be full before the call, as the
// refresh follows at once.
void OpenList(WindowId id, int first, const MsgArg& second = kNoArg)
{
    WindowMgr().MakeAndSend(id, WindowMsg::SetShopMode, first, second);
    SendToWindow(id, WindowMsg::RefreshItems);
}

void Zc_NpcShopChoice(CGameMode& mode, const PacketView& packet)
{
    mode.m_isNpcTalking = true;
    WindowMgr().MakeAndSend(WindowId::ChooseSellBuy, WindowMsg::SetNpcId, packet.U32(2));
    // Windows left from an earlier shop go away while the player chooses between buying and
    // selling.
    CloseWindows({WindowId::ItemShop, WindowId::ItemPurchase, WindowId::ItemSell});
}

void Zc_NpcShopList(CGameMode&, const PacketView& packet)
{
    Session().ClearShopLists();
    AddGoods(packet, 4);
    OpenList(WindowId::ItemShop, false, false);
    OpenList(WindowId::ItemPurchase, false);
}

void Zc_NpcBuyResult(CGameMode&, const PacketView& packet)
{
    constexpr ResultLine kResults[] = {{0, kMsgDealDone, kChatCyan}, {1, 55}, {2, 56}, {3, 221}, {9, 1940}};
    ShowChat();
    TellResult(kResults, packet.U8(2));
    // The windows close for failures as well, so another attempt starts with a new list.
    CloseWindows({WindowId::ItemShop, WindowId::ItemPurchase});
}

// Nothing for an index that the inventory lacks.
void OfferForSale(int index, const ITEM_INFO& item, int listPrice, int price)
{
    Session().AddShopItem({.index = index,
                           .listPrice = listPrice,
                           .price = price,
                           .type = item.m_itemType,
                           .isIdentified = item.m_isIdentified,
                           .itemName = item.m_itemName},
                          true);
}

void Zc_NpcSellList(CGameMode&, const PacketView& packet)
{
    Session().ClearShopLists();
    // The packet brings only the index and the two prices; type, name and identified state come
    // from the inventory.
    for (const ByteView& entry : packet.Records(4, 10))
        OfferForSale(entry.U16(0), Session().GetInventoryItem(entry.U16(0)), entry.I32(2), entry.I32(6));
    OpenList(WindowId::ItemShop, true);
    WindowMgr().MakeAndSend(WindowId::ItemSell, WindowMsg::RefreshItems);
}

bool IsExchangedBy(int kind, int itemId)
{
    constexpr IdRange kStones{994, 997}, kShards{990, 993};
    // Kind 1 accepts only the stones and kind 2 only the shards, while other kinds accept
    // everything. Item 991 thus passes for kind 2 and fails for kind 1.
    if (kind == 1)
        return kStones.Contains(itemId);
    return kind != 2 || kShards.Contains(itemId);
}

// Items that a skill turns into others. The prices only fill the columns.
void Zc_SpecialSellList(CGameMode&, const PacketView& packet)
{
    const int kind = packet.I32(2);
    Session().ClearShopLists();
    for (const ITEM_INFO& item : Session().m_items.inventory) {
        // The equipped arrow is left out, so that it cannot be given away while in use.
        if (item.m_itemIndex != Session().m_equipedArrowIndex && IsExchangedBy(kind, item.GetItemId()))
            OfferForSale(item.m_itemIndex, item, 1, 2);
    }
    OpenList(WindowId::ItemExchangeSource, true);
    WindowMgr().MakeAndSend(WindowId::ItemExchangeList, WindowMsg::RefreshItems, kind);
}

void Zc_NpcSellResult(CGameMode&, const PacketView& packet)
{
    constexpr ResultLine kResults[] = {Shown(0, kMsgDealDone, kChatCyan), Shown(1, 57)};
    TellResult(kResults, packet.U8(2));
    // Unlike the result of buying, this one empties the lists too, whether or not the sale went
    // through.
    Session().ClearShopLists();
    CloseWindows({WindowId::ItemShop, WindowId::ItemSell});
}

void Zc_CashShopList(CGameMode& mode, const PacketView& packet)
{
    constexpr int kPartnerPortal = 1;
    // This comes before the lists are cleared, so a packet that arrives while the cash shop window
    // is open leaves them untouched.
    if (WindowMgr().IsOpen(WindowId::CashShop))
        return;
    CSession& session = Session();
    session.ClearShopLists();
    // The lists are already empty at this point, and neither the balances nor the talking state
    // has changed.
    if (session.m_options.channelCopId == kPartnerPortal) {
        ShowAndPrintChat("제휴 포털 계정은 더 이상 유료 아이템을 구매할 수 없습니다."_kotext, kChatRed);
        return;
    }
    AddGoods(packet, 12);
    // Both balances are stored before the windows open below.
    session.m_account.cashPoints = packet.I32(4);
    session.m_account.otherPoints = packet.I32(8);
    mode.m_isNpcTalking = true;
    OpenList(WindowId::ItemShop, false, true);
    OpenList(WindowId::ItemPurchase, true, false);
}

void Zc_CashShopOpen(CGameMode&, const PacketView& packet)
{
    // The packet works as a switch: if there was a window to delete, deleting it is the whole
    // answer.
    if (WindowMgr().DeleteWindow(WindowId::CashShop))
        return;
    // The balances go to a window that was really made; otherwise the server gets packet 0x0844
    // instead.
    if (WindowMgr().MakeWindow(WindowId::CashShop))
        SendToWindow(WindowId::CashShop, WindowMsg::OpenCashShop, packet.I32(2), packet.I32(6));
    else
        SendPacket(Packet(0x0844));
}

void Zc_CashShopUpdate(CGameMode&, const PacketView& packet)
{
    SendToWindow(WindowId::CashShop, WindowMsg::SetCashBalance, packet.I32(2), packet.I32(6));
}

// How many of a bargain are left.
void Zc_CashItemUpdate(CGameMode&, const PacketView& packet)
{
    constexpr int kBargainTab = 8;
    // An item that is not in the bargain tab is passed over, but the window is refreshed all the
    // same.
    if (ITEM_INFO* item = Session().FindCashShopItem(kBargainTab, packet.U16(2)))
        item->m_count = packet.I32(4);
    SendToWindow(WindowId::CashShop, WindowMsg::Refresh);
}

void Zc_ParaShopList(CGameMode&, const PacketView& packet)
{
    Session().ClearShopLists();
    // An entry has 13 bytes: id at 0, type at 2, price at 3, stock at 7 and weight at 11.
    for (const ByteView& entry : packet.Records(4, 13)) {
        // The price and the stock travel unsigned; past the reach of the row's signed words they stay at its top.
        const int price = Saturate(int64_t{entry.U32(3)});
        // Sold-out goods get no row. A stock of 3000000000 would be held at 2147483647.
        if (const uint32_t stock = entry.U32(7); stock > 0)
            Session().AddShopItemFromRecord(Goods(entry.U16(0), entry.U8(2), price, price), Saturate(int64_t{stock}),
                                            entry.U16(11) / kWeightScale);
    }
    // Both windows show the lists filled above, so they are opened only after the loop.
    for (WindowId id : {WindowId::LimitedShop, WindowId::LimitedPurchase}) {
        WindowMgr().MakeAndSend(id, WindowMsg::SetShopMode, 0);
        SendToWindow(id, WindowMsg::RefreshItems);
    }
}

void Zc_ParaShopResult(CGameMode&, const PacketView& packet)
{
    constexpr int kLeastHeight = 120, kRowHeight = 32, kRowsThatFit = 2;
    constexpr int kMsgPurchaseFailed = 2534;
    const std::vector<ByteView> entries = packet.Records(5, 8);
    // The window may fail to open, which is why the pointer is tested before each row is added.
    auto* result = WindowMgr().MakeWindow<UIParaResultWnd>(WindowId::LimitedResult);
    for (const ByteView& entry : entries) {
        // Each record is the item id, the amount bought and the price of one.
        ITEM_INFO item;
        item.m_itemIndex = -1;
        item.SetItemId(entry.U16(0));
        item.m_listPrice = item.m_price = entry.I32(4);
        item.m_isIdentified = true;
        if (result)
            result->AddItem(item, entry.U16(2));
    }
    // Two rows fit into the least height. Five entries give 120 + 32 * 3 = 216, and for one entry
    // the difference of -1 is raised to 0, which leaves 120.
    const int height = kLeastHeight + kRowHeight * std::max(CountOf(entries) - kRowsThatFit, 0);
    SendToWindow(WindowId::LimitedResult, WindowMsg::SetResultHeight, height);
    SendToWindow(WindowId::LimitedResult, WindowMsg::RefreshItems);
    // Zero means failure here. The result window stays open beside the message.
    if (packet.U8(4) == 0)
        ShowAndPrintChatMsg(kMsgPurchaseFailed, kChatRed);
}

const PacketHandlers kHandlers{
    {0x00c4, Zc_NpcShopChoice},   {0x00c6, Zc_NpcShopList},    {0x00ca, Zc_NpcBuyResult}, {0x00c7, Zc_NpcSellList},
    {0x07e3, Zc_SpecialSellList}, {0x00cb, Zc_NpcSellResult},  {0x0287, Zc_CashShopList}, {0x0845, Zc_CashShopOpen},
    {0x08d3, Zc_CashShopUpdate},  {0x09c4, Zc_CashItemUpdate}, {0x09d5, Zc_ParaShopList}, {0x09d7, Zc_ParaShopResult},
};

} // namespace
