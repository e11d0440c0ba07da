// Where the player keeps things outside the inventory: the storage, the cart and the bank.
#include "gamemode/packets/Answers.h"
#include "gamemode/packets/ItemRecords.h"
#include "ui/framework/ButtonId.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/item/UIItemStoreWnd.h"

namespace {

// clang-format off
constexpr ItemLayout kAddedItem{.index = 2, .id = 8, .type = 10, .count = 4, .wideCount = true,
                                .identified = 11, .damaged = 12, .refine = 13, .slots = 14};
// There is no type byte here, so the fields behind it stand one byte earlier than in kAddedItem:
// identified at 10 instead of 11.
constexpr ItemLayout kAddedWithoutType{.index = 2, .id = 8, .type = ItemLayout::kAbsent, .count = 4, .wideCount = true,
                                       .identified = 10, .damaged = 11, .refine = 12, .slots = 13};
// clang-format on

// The count of a single addition or removal is unsigned 32 bits.
int CountAt4(const PacketView& packet)
{
    // Widened to 64 bits before it is limited to an int, so a count of 4000000000 ends at the
    // largest int and does not turn negative.
    return Saturate(int64_t{packet.U32(4)});
}

ITEM_INFO AddedItem(const PacketView& packet, const ItemLayout& layout)
{
    ITEM_INFO item = ReadItem(packet, layout);
    // Replaces the count that ReadItem took from the layout with the limited one.
    item.m_count = CountAt4(packet);
    return item;
}

ITEM_INFO RemovedItem(const PacketView& packet)
{
    // Index and count are all that the packet tells about a removed item; the other fields keep
    // their defaults.
    ITEM_INFO item;
    item.m_itemIndex = packet.I16(2);
    item.m_count = CountAt4(packet);
    return item;
}

// A title that is empty keeps the one shown.
void FillStorage(const std::vector<ITEM_INFO>& items, std::string_view title = {})
{
    WindowMgr().MakeWindow(WindowId::Storage);
    // The window is fetched by its type and tested, as the title can only be set on one that
    // exists.
    if (auto* window = WindowMgr().GetWindow<UIItemStoreWnd>(WindowId::Storage); window && !title.empty())
        window->SetTitle(title);
    // Adds to what is already stored. Stacks and gear arrive in separate packets, so clearing here
    // would lose the first of them; closing the storage does the clearing.
    for (const ITEM_INFO& item : items)
        Session().AddStorageItem(item);
    Session().RefreshItemStoreWnd();
}

// With the layout as a template argument each instance is an ordinary function, which the handler
// table can hold.
template <const ItemLayout& kLayout> void Zc_StoreItemList(CGameMode&, const PacketView& packet)
{
    FillStorage(ReadItems(packet, 4, kLayout));
}

// The title fills kNameSize bytes from 4 on, so the records start behind it.
template <const ItemLayout& kLayout> void Zc_TitledStoreItemList(CGameMode&, const PacketView& packet)
{
    FillStorage(ReadItems(packet, 4 + kNameSize, kLayout), packet.Text(4, kNameSize));
}

void Zc_StoreItemAdded(CGameMode&, const PacketView& packet)
{
    Session().AddStorageItem(AddedItem(packet, kAddedItem));
}

void Zc_StoreItemRemoved(CGameMode& mode, const PacketView& packet)
{
    Session().RemoveStorageItem(RemovedItem(packet)); // refreshes the window, also when nothing was taken
    // Allows the next move of an item, also when this removal took nothing.
    mode.m_canMoveItem = true;
}

void Zc_StorageCount(CGameMode&, const PacketView& packet)
{
    WindowMgr().MakeAndSend(WindowId::Storage, WindowMsg::SetItemTotals, packet.I16(2), packet.I16(4));
}

void Zc_StorageClosed(CGameMode&, const PacketView&)
{
    WindowMgr().DeleteWindow(WindowId::Storage);
    Session().ClearStorage();
}

// The answer to asking for the guild's storage.
void Zc_StorageCheck(CGameMode&, const PacketView& packet)
{
    constexpr int kGranted = 1, kRestricted = 3;
    constexpr int kMsgNoRightToTake = 2501;
    constexpr ResultLine kRefusals[] = {{0, 2496}, {2, 2497}, {kRestricted, 2498}};
    StorageState& storage = Session().m_storage;
    const int result = packet.I16(2);
    TellResult(kRefusals, result);
    // The flag outlasts this answer; Zc_StorageClose2 resets it together with the grant.
    if (result == kRestricted)
        storage.restricted = true;
    if (result != kGranted)
        return;
    storage.granted = true;
    storage.grantedValue = packet.I16(4);
    // A value of 0 still counts as granted and only adds this line.
    if (storage.grantedValue == 0)
        PrintChatMsg(kMsgNoRightToTake, kChatRed);
}

void Zc_StorageClose2(CGameMode& mode, const PacketView& packet)
{
    constexpr ResultLine kReasons[] = {{.code = 2, .message = 2549, .telling = Telling::Box}};
    TellResult(kReasons, packet.I16(2));
    // The window gets the close command while it still exists. Only then is it deleted and the
    // item list emptied, and the state of the grant is reset last.
    SendToWindow(WindowId::Storage, WindowMsg::Command, ButtonId::Close);
    Zc_StorageClosed(mode, packet);
    Session().m_storage = {};
}

template <const ItemLayout& kLayout> void Zc_CartItemList(CGameMode&, const PacketView& packet)
{
    for (const ITEM_INFO& item : ReadItems(packet, 4, kLayout))
        Session().AddCartItem(item);
    // Refreshed once after the whole list, not for each item.
    Session().RefreshMerchantItemWnd();
}

template <const ItemLayout& kLayout> void Zc_CartItemAdded(CGameMode&, const PacketView& packet)
{
    Session().AddCartItem(AddedItem(packet, kLayout));
}

void Zc_CartItemRemoved(CGameMode& mode, const PacketView& packet)
{
    Session().RemoveCartItem(RemovedItem(packet)); // refreshes the window, also when nothing was taken
    mode.m_canMoveItem = true;
}

void Zc_CartInfo(CGameMode&, const PacketView& packet)
{
    CartState& cart = Session().m_cart;
    cart.count = packet.U16(2);
    cart.maxCount = packet.U16(4);
    // Divided while still unsigned, so even the largest 32-bit value fits an int afterwards.
    // Fractions are dropped: 20005 tenths become 2000.
    cart.weight = static_cast<int>(packet.U32(6) / kWeightScale);
    cart.maxWeight = static_cast<int>(packet.U32(10) / kWeightScale);
    SendToWindow(WindowId::Cart, WindowMsg::SetItemTotals);
}

void Zc_CartOff(CGameMode&, const PacketView&)
{
    Session().ClearCart();
    WindowMgr().DeleteWindow(WindowId::Cart);
}

void Zc_CartAddFailure(CGameMode&, const PacketView& packet)
{
    constexpr ResultLine kReasons[] = {Shown(0, 56), Shown(1, 221)};
    TellResult(kReasons, packet.U8(2));
}

// Used when the bank can't be opened and for transfer codes that have no line of their own.
constexpr int kMsgBankError = 2454;

void Zc_BankOpen(CGameMode&, const PacketView& packet)
{
    if (packet.I16(10) != 0) {
        PrintChatMsg(kMsgBankError, kChatRed);
        return;
    }
    // Stored before the window is toggled, so that one that opens finds the new balance.
    Session().m_account.bankBalance = packet.I64(2);
    WindowMgr().ToggleWindow(WindowId::Bank);
}

void FinishTransfer(const PacketView& packet, std::span<const ResultLine> refusals)
{
    // Code 0 is success. Balance and money are then taken from the packet as totals, with no sum
    // worked out here.
    if (packet.I16(2) == 0) {
        Session().m_account.bankBalance = packet.I64(4);
        Session().m_status.money = packet.I32(12);
        Session().RefreshAllWindows();
    } else if (!TellResult(refusals, packet.I16(2))) {
        // Reached when no row matches, for example by a deposit with code 1, as that table starts
        // at 2.
        PrintChatMsg(kMsgBankError, kChatRed);
    }
}

void Zc_BankDeposit(CGameMode&, const PacketView& packet)
{
    // Deposits and withdrawals number their refusals differently: message 2489 is code 4 here and
    // code 3 there, so each needs its own table.
    constexpr ResultLine kRefusals[] = {{2, 2456}, {3, 2465}, {4, 2489}};
    FinishTransfer(packet, kRefusals);
}

void Zc_BankWithdraw(CGameMode&, const PacketView& packet)
{
    constexpr ResultLine kRefusals[] = {{1, 2455}, {3, 2489}};
    FinishTransfer(packet, kRefusals);
}

// Each number has to be paired with the layout of its packet; a wrong pair compiles but reads the
// fields at wrong offsets. Numbers with the same layout share an instance, as 0x0995 and 0x09d2
// do.
const PacketHandlers kStorageHandlers{
    {0x00a5, Zc_StoreItemList<kStack1>},
    {0x00a6, Zc_StoreItemList<kGear1>},
    {0x01f0, Zc_StoreItemList<kStack2>},
    {0x0296, Zc_StoreItemList<kGear2>},
    {0x02ea, Zc_StoreItemList<kStack3>},
    {0x02d1, Zc_StoreItemList<kGear3>},
    {0x0904, Zc_StoreItemList<kStack4>},
    {0x0905, Zc_StoreItemList<kGear4>},
    {0x0975, Zc_TitledStoreItemList<kStack4>},
    {0x0976, Zc_TitledStoreItemList<kGear4>},
    {0x0995, Zc_TitledStoreItemList<kStack5>},
    {0x0996, Zc_TitledStoreItemList<kGear5>},
    {0x09d2, Zc_TitledStoreItemList<kStack5>},
    {0x09d3, Zc_TitledStoreItemList<kGear5>},
    {0x01c4, Zc_StoreItemAdded},
    {0x00f6, Zc_StoreItemRemoved},
    {0x00f2, Zc_StorageCount},
    {0x00f8, Zc_StorageClosed},
    {0x09bb, Zc_StorageCheck},
    {0x09bf, Zc_StorageClose2},
};

// Cart lists use the same layouts as the storage but have no title, so their records start at 4.
// The two packets for an added item differ in whether they carry the type byte.
const PacketHandlers kCartHandlers{
    {0x0123, Zc_CartItemList<kStack1>},
    {0x0122, Zc_CartItemList<kGear1>},
    {0x01ef, Zc_CartItemList<kStack2>},
    {0x0297, Zc_CartItemList<kGear2>},
    {0x02e9, Zc_CartItemList<kStack3>},
    {0x02d2, Zc_CartItemList<kGear3>},
    {0x0902, Zc_CartItemList<kStack4>},
    {0x0903, Zc_CartItemList<kGear4>},
    {0x0993, Zc_CartItemList<kStack5>},
    {0x0994, Zc_CartItemList<kGear5>},
    {0x01c5, Zc_CartItemAdded<kAddedItem>},
    {0x0124, Zc_CartItemAdded<kAddedWithoutType>},
    {0x0125, Zc_CartItemRemoved},
    {0x0121, Zc_CartInfo},
    {0x012b, Zc_CartOff},
    {0x012c, Zc_CartAddFailure},
};

const PacketHandlers kBankHandlers{{0x09a6, Zc_BankOpen}, {0x09a8, Zc_BankDeposit}, {0x09aa, Zc_BankWithdraw}};

} // namespace
