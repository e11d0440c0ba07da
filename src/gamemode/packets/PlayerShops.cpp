// The shops that players run: vending shops sell at their owner's prices, buying stores buy at them.
#include "base/Clock.h"
#include "gamemode/packets/Answers.h"
#include "gamemode/packets/ItemRecords.h"
#include "replay/CReplayMgr.h"
#include "ui/framework/ButtonId.h"
#include "ui/item/UIMerchantShopMakeWnd.h"

#include <optional>

namespace {

constexpr int kMsgCannotOpenShop = 587;
constexpr int kMsgNothingOnOffer = 1797;

// clang-format off
constexpr ItemLayout kVisitedGoods{.size = 22, .index = 6, .id = 9, .type = 8, .count = 4, .price = 0,
                                   .identified = 11, .damaged = 12, .refine = 13, .slots = 14};
constexpr ItemLayout kOwnGoods{.size = 22, .index = 4, .id = 9, .type = 8, .count = 6, .price = 0,
                               .identified = 11, .damaged = 12, .refine = 13, .slots = 14};
// clang-format on

// They come without an index and are numbered from 1.
std::vector<ITEM_INFO> ReadWantedItems(const PacketView& packet, size_t offset)
{
    std::vector<ITEM_INFO> items = ReadItems(packet, offset, {.size = 9, .id = 7, .type = 6, .count = 4, .price = 0});
    int index = 0;
    for (ITEM_INFO& item : items) {
        item.m_itemIndex = ++index;
        item.m_isIdentified = true;
    }
    return items;
}

bool IsBusyWithChatRoom()
{
    return WindowMgr().IsOpen(WindowId::ChatRoom) || WindowMgr().IsOpen(WindowId::ChatRoomMake);
}

void OpenSetup(CGameMode& mode, bool isRefused, WindowId setup, GameMsg giveUp)
{
    Session().ClearShopMake();
    if (isRefused) {
        TellPlayer(GetMsgString(kMsgCannotOpenShop));
        mode.SendMsg(giveUp);
    } else {
        WindowMgr().MakeWindow(setup);
    }
}

void Zc_OpenVendingSetup(CGameMode& mode, const PacketView& packet)
{
    Session().m_ownShop.vendingSlots = std::clamp<int>(packet.I16(2), 3, 13);
    OpenSetup(mode, IsBusyWithChatRoom(), WindowId::VendingSetup, GameMsg::CloseVending);
}

void Zc_OpenBuyingStoreSetup(CGameMode& mode, const PacketView& packet)
{
    Session().m_ownShop.buyingSlots = std::clamp<int>(packet.U8(2), 2, 5);
    OpenSetup(mode, IsBusyWithChatRoom() || WindowMgr().IsOpen(WindowId::VendingSetup), WindowId::BuyingStoreSetup,
              GameMsg::CloseBuyingStore);
}

void CloseBuyingStoreSetup()
{
    Session().ClearShopMake();
    CloseWindows({WindowId::BuyingStoreSetup, WindowId::BuyingStoreMirror});
}

void Zc_BuyingStoreFailure(CGameMode&, const PacketView& packet)
{
    constexpr int kRefused = 1;
    constexpr double kLoadLimit = 0.9;
    constexpr ResultLine kResults[] = {
        Shown(kRefused, 1741), {.code = 2, .message = 1742, .telling = Telling::Box}, Shown(8, kMsgNothingOnOffer)};
    const PlayerStatus& status = Session().m_status;
    const int64_t load = int64_t{packet.U32(4) / kWeightScale} + status.weight;
    TellResult(kResults, packet.I16(2), {ToInt(static_cast<double>(load) - status.maxWeight * kLoadLimit)});
    if (packet.I16(2) == kRefused)
        CloseBuyingStoreSetup();
}

void Zc_BuyingStoreSellFailure(CGameMode& mode, const PacketView& packet)
{
    constexpr ResultLine kResults[] = {Shown(3, 1743), Shown(4, 1744)};
    TellResult(kResults, packet.I16(2));
    mode.SendMsg(GameMsg::CloseNpcWnds);
    WindowMgr().DeleteWindow(WindowId::BuyingStoreMyShop);
}

// Both kinds of list begin with the owner's id and the shop's. A buying store also tells its list window how much
// money it has left, before the picks window hears of the store.
void VisitShop(CGameMode& mode, const PacketView& packet, const std::vector<ITEM_INFO>& goods, WindowId list,
               WindowId picks, std::optional<uint32_t> moneyLimit = std::nullopt)
{
    Session().ClearStoreList();
    for (const ITEM_INFO& item : goods)
        Session().AddStoreListItem(item);
    WindowMgr().MakeAndSend(list, WindowMsg::RefreshItems);
    SendToWindow(list, WindowMsg::SetNpcId, packet.U32(4));
    if (moneyLimit)
        SendToWindow(list, WindowMsg::SetMoneyLimit, *moneyLimit);
    WindowMgr().MakeAndSend(picks, WindowMsg::RefreshItems);
    SendToWindow(picks, WindowMsg::SetNpcId, packet.U32(4), packet.U32(8));
    mode.m_isNpcTalking = true;
}

void Zc_VendingItemList(CGameMode& mode, const PacketView& packet)
{
    constexpr size_t kHeaderSize = 12; // a shorter list has no goods; what it lacks reads as 0
    VisitShop(mode, packet, ReadItems(packet, kHeaderSize, kVisitedGoods), WindowId::VendingShop,
              WindowId::VendingPurchase);
}

void Zc_BuyingStoreItemList(CGameMode& mode, const PacketView& packet)
{
    VisitShop(mode, packet, ReadWantedItems(packet, 16), WindowId::BuyingStoreShop, WindowId::BuyingStoreSell,
              packet.U32(12));
    WindowMgr().MakeAndSend(WindowId::BuyingStoreSellMirror, WindowMsg::RefreshItems);
}

void Zc_VendingBuyResult(CGameMode&, const PacketView& packet)
{
    constexpr Bgr kColour{0x6464FF};
    constexpr ResultLine kShopFailures[] = {{6, 1695, kColour}, {7, kMsgNothingOnOffer}};
    struct ItemFailure {
        int code = 0;
        int message = 0;
        int reason = 0; // a message that follows the item's name in place of the count
    };
    static constexpr ItemFailure kItemFailures[] = {{1, 229, 55}, {2, 229, 56}, {4, 240}, {5, 281}, {8, 229, 1878}};

    ShowChat();
    TellResult(kShopFailures, packet.U8(6));
    // An item that was picked whole has left the shop's list.
    ITEM_INFO item = Session().GetStoreListItem(packet.U16(2));
    if (item.m_itemName.empty())
        item = Session().GetSnapshotItem(packet.U16(2));
    const ItemFailure* failure = FindRow(kItemFailures, &ItemFailure::code, packet.U8(6));
    if (!failure || item.m_itemName.empty())
        return;
    const MsgArg detail = failure->reason != 0 ? MsgArg(GetMsgString(failure->reason)) : MsgArg(packet.I16(4));
    PrintChat(FormatMsg(failure->message, item.GetDisplayName(), detail), kColour);
}

void OpenOwnShop(CGameMode& mode, const std::vector<ITEM_INFO>& goods, WindowId window)
{
    for (const ITEM_INFO& item : goods)
        Session().AddMyShopItem(item);
    WindowMgr().MakeAndSend(window, WindowMsg::RefreshItems);
    SendToWindow(window, WindowMsg::RefreshShopTitle);
    mode.m_isNpcTalking = true;
}

void Zc_MyVendingList(CGameMode& mode, const PacketView& packet)
{
    if (g_replayPlaying)
        mode.SendMsg(GameMsg::OpenStore);
    WindowMgr().DeleteWindow(WindowId::VendingSetup);
    Session().ClearMyShop();
    if (const std::vector<ITEM_INFO> goods = ReadItems(packet, 8, kOwnGoods); !goods.empty()) {
        OpenOwnShop(mode, goods, WindowId::VendingMyShop);
        return;
    }
    mode.SendMsg(GameMsg::CloseNpcWnds);
    CloseWindows({WindowId::VendingShop, WindowId::VendingPurchase});
    Session().ClearVendingLists();
}

void Zc_MyBuyingStoreList(CGameMode& mode, const PacketView& packet)
{
    if (const auto* setup = WindowMgr().GetWindow<UIMerchantShopMakeWnd>(WindowId::BuyingStoreSetup);
        setup && !g_replayPlaying)
        setup->PrintBuyList();
    CloseBuyingStoreSetup();
    Session().ClearMyShop();
    OpenOwnShop(mode, ReadWantedItems(packet, 12), WindowId::BuyingStoreMyShop);
    SendToWindow(WindowId::BuyingStoreMyShop, WindowMsg::SetMoneyLimit, packet.U32(8));
}

// The older packet ends after the count, so its buyer and its takings read 0.
void Zc_VendingSold(CGameMode&, const PacketView& packet)
{
    constexpr int kMsgSold = 231, kMsgSoldOut = 311;
    ITEM_INFO item = Session().GetMyShopItem(packet.U16(2));
    item.m_count = packet.I16(4);
    item.m_listPrice = packet.I32(14);
    const int64_t time = packet.Has(10, 4) ? packet.U32(10) : WallTime();
    WindowMgr().MakeAndSend(WindowId::VendingLog, WindowMsg::AddSale, &item, packet.U32(6), time);
    Session().RemoveMyShopItem(item);
    ShowAndPrintChat(FormatMsg(kMsgSold, item.GetDisplayName(), item.m_count), kChatPaleCyan);
    // Only refreshed: making the cart window here would open it on every sale, or refuse it aloud where carts are
    // not allowed.
    SendToWindow(WindowId::Cart, WindowMsg::RefreshItems);
    const bool isSoldOut = Session().GetMyShopItemCount() == 0;
    if (isSoldOut)
        PrintChatMsg(kMsgSoldOut, kChatGreen);
    WindowMgr().MakeAndSend(WindowId::VendingMyShop, WindowMsg::RefreshItems);
    if (isSoldOut)
        SendToWindow(WindowId::VendingMyShop, WindowMsg::Command, ButtonId::Close);
}

// The older packet ends after the price, so its money limit and its seller read 0.
void Zc_BuyingStoreBought(CGameMode&, const PacketView& packet)
{
    ITEM_INFO item = Session().GetMyShopItemById(packet.U16(2));
    item.SetItemId(packet.U16(2));
    item.m_count = packet.I16(4);
    item.m_listPrice = packet.I32(6);
    const int64_t time = packet.Has(18, 4) ? packet.U32(18) : WallTime();
    WindowMgr().MakeAndSend(WindowId::BuyingStoreLog, WindowMsg::AddSale, &item, packet.U32(14), time);
    Session().RemoveMyShopItemById(item);
    SendToWindow(WindowId::Inventory, WindowMsg::RefreshItems);
    SendToWindow(WindowId::BuyingStoreMyShop, WindowMsg::SetMoneyLimit, packet.U32(10));
    SendToWindow(WindowId::BuyingStoreMyShop, WindowMsg::RefreshItems);
    if (Session().GetMyShopItemCount() == 0)
        SendToWindow(WindowId::BuyingStoreMyShop, WindowMsg::Command, ButtonId::Close);
}

void Zc_BuyingStoreSellFail(CGameMode&, const PacketView& packet)
{
    constexpr ResultLine kResults[] = {{5, 57}, {6, 1747}, {7, 1745}};
    ShowChat();
    TellResult(kResults, packet.I16(2), {Session().FindInventoryItemById(packet.U16(4)).GetDisplayName()});
    CloseWindows({WindowId::BuyingStoreShop, WindowId::BuyingStoreSell, WindowId::BuyingStoreSellMirror});
}

void Zc_BuyingStoreSold(CGameMode&, const PacketView& packet)
{
    constexpr int kMsgSoldFor = 1746;
    const int index = packet.U16(2);
    const int count = packet.I16(4);
    const int64_t total = int64_t{count} * packet.U32(6);
    ShowAndPrintChat(FormatMsg(kMsgSoldFor, Session().GetInventoryItem(index).GetDisplayName(), count, total),
                     kChatPaleCyan);
    Session().RemoveInventoryItem(index, count);
}

const PacketHandlers kHandlers{
    {0x012d, Zc_OpenVendingSetup},       {0x0810, Zc_OpenBuyingStoreSetup}, {0x0812, Zc_BuyingStoreFailure},
    {0x081a, Zc_BuyingStoreSellFailure}, {0x0800, Zc_VendingItemList},      {0x0133, Zc_VendingItemList},
    {0x0818, Zc_BuyingStoreItemList},    {0x0135, Zc_VendingBuyResult},     {0x0136, Zc_MyVendingList},
    {0x0813, Zc_MyBuyingStoreList},      {0x0137, Zc_VendingSold},          {0x09e5, Zc_VendingSold},
    {0x081b, Zc_BuyingStoreBought},      {0x09e6, Zc_BuyingStoreBought},    {0x0824, Zc_BuyingStoreSellFail},
    {0x081c, Zc_BuyingStoreSold},
};

} // namespace
