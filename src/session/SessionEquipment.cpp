// What the player and a viewed player wear, and putting things on and taking them off.
#include "base/Numeric.h"
#include "gamemode/CGameMode.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/ItemRules.h"
#include "ui/framework/SendToWindow.h"

#include <algorithm>

namespace {

constexpr int kMsgEquipped = 170;
constexpr int kMsgTakenOff = 171;
constexpr int kChatKindEquipment = 6;
constexpr int kAmmunitionStatus = 695;

// Where an item that is not worn would go. An item with a choice of hands or fingers names the first.
struct Counterpart {
    int location;
    bool costume;
    int slot;
};

constexpr Counterpart kCounterparts[] = {
    {0x1, false, 0},    {0x2, false, 1},     {0x22, false, 1},    {0x4, false, 2},    {0x88, false, 3},
    {0x10, false, 4},   {0x20, false, 5},    {0x40, false, 6},    {0x100, false, 8},  {0x101, false, 8},
    {0x300, false, 8},  {0x301, false, 8},   {0x200, false, 9},   {0x201, false, 9},  {0x1000, true, 0},
    {0x20000, true, 1}, {0x2000, true, 2},   {0x100000, true, 3}, {0x10000, true, 4}, {0x40000, true, 5},
    {0x80000, true, 6}, {0x200000, true, 7}, {0x400, true, 8},    {0xC00, true, 8},   {0x1400, true, 8},
    {0x1C00, true, 8},  {0x800, true, 9},    {0x1800, true, 9},
};

template <class Action> void ForEachSlotOf(ItemSlots& slots, int location, Action action)
{
    for (int index : GetEquipSlotIndexes(location)) {
        if (ITEM_INFO* slot = ElementAt(slots, index))
            action(*slot);
    }
}

// Leaves out what only lists use, such as the sort text.
void PlaceWornFields(ItemSlots& slots, const ITEM_INFO& item)
{
    ForEachSlotOf(slots, item.m_wearLocation, [&item](ITEM_INFO& slot) {
        slot.Copy(item);
        slot.m_count = 1;
        slot.m_timeLimit = item.m_timeLimit;
        slot.m_equipState = item.m_equipState;
    });
}

void ClearSlots(ItemSlots& slots)
{
    for (ITEM_INFO& slot : slots)
        slot.Clear();
}

void Announce(const ITEM_INFO& item, int message, Bgr colour)
{
    SendToWindowMgr(WindowMgrMsg::AddChatLine, item.GetDisplayName() + GetMsgString(message), colour,
                    kChatKindEquipment);
}

} // namespace

ITEM_INFO CSession::GetEquipItem(int slot) const
{
    return slot == kAmmunitionSlot ? GetInventoryItem(m_equipedArrowIndex) : CopyOfSlot(m_equipment.worn, slot);
}

ITEM_INFO CSession::GetCostumeItem(int slot) const
{
    return CopyOfSlot(m_equipment.costume, slot);
}

ITEM_INFO CSession::GetViewEquipItem(int slot) const
{
    return CopyOfSlot(m_viewEquipment.worn, slot);
}

ITEM_INFO CSession::GetViewCostumeItem(int slot) const
{
    return CopyOfSlot(m_viewEquipment.costume, slot);
}

const ITEM_INFO* CSession::GetEquippedItemFor(const ITEM_INFO& item) const
{
    if (item.m_wearLocation == kAmmunitionLocation && item.m_itemIndex != m_equipedArrowIndex)
        return m_items.inventory.Find(ItemKey::Index(m_equipedArrowIndex));
    const Counterpart* place = FindRow(kCounterparts, &Counterpart::location, item.m_location);
    if (item.m_wearLocation != 0 || !place)
        return nullptr;
    const ITEM_INFO& worn = (place->costume ? m_equipment.costume : m_equipment.worn)[place->slot];
    return worn.m_count != 0 ? &worn : nullptr;
}

bool CSession::IsEquippedIndex(int index) const
{
    if (index != 0 && index == m_equipedArrowIndex)
        return true;
    return std::any_of(m_equipment.worn.begin(), m_equipment.worn.end(),
                       [index](const ITEM_INFO& slot) { return slot.m_count == 1 && slot.m_itemIndex == index; });
}

void CSession::SetEquipItem(const ITEM_INFO& item)
{
    ForEachSlotOf(m_equipment.worn, item.m_wearLocation, [&item](ITEM_INFO& slot) {
        slot = item;
        slot.m_count = 1;
    });
    RefreshAllWindows();
}

void CSession::SetCostumeItem(const ITEM_INFO& item)
{
    PlaceWornFields(m_equipment.costume, item);
    RefreshAllWindows();
}

void CSession::SetViewEquipItem(const ITEM_INFO& item)
{
    PlaceWornFields(m_viewEquipment.worn, item);
}

void CSession::SetViewCostumeItem(const ITEM_INFO& item)
{
    PlaceWornFields(m_viewEquipment.costume, item);
}

void CSession::ClearEquipItems()
{
    ClearSlots(m_equipment.worn);
    RefreshAllWindows();
}

void CSession::ClearCostumeItems()
{
    ClearSlots(m_equipment.costume);
}

void CSession::ClearViewEquipItems()
{
    ClearSlots(m_viewEquipment.worn);
}

void CSession::ClearViewCostumeItems()
{
    ClearSlots(m_viewEquipment.costume);
}

void CSession::ClearInventoryAndEquipment()
{
    m_items.inventory.Clear();
    m_pingSamples.clear();
    ClearSlots(m_equipment.worn);
}

void CSession::EquipItem(ITEM_INFO item)
{
    Announce(item, kMsgEquipped, Bgr(0xC8FF00));
    if (item.m_equipState == kBindsWhenWorn)
        item.m_equipState = kBoundToCharacter;
    if (IsCostumeLocation(item.m_wearLocation))
        SetCostumeItem(item);
    else
        SetEquipItem(item);
    RemoveInventoryItem(item.m_itemIndex, 1);
    SendToWindow(WindowId::ItemParamChange, WindowMsg::Refresh);
}

void CSession::UnequipItem(int location)
{
    Unequip(m_equipment.worn, location);
}

void CSession::UnequipCostumeItem(int location)
{
    Unequip(m_equipment.costume, location);
}

void CSession::Unequip(ItemSlots& slots, int location)
{
    if (location == kAmmunitionLocation)
        SetEquipedArrowIndex(0);

    ITEM_INFO item = CopyOfSlot(slots, GetEquipSlotIndexes(location).front());
    ForEachSlotOf(slots, location, [](ITEM_INFO& slot) { slot.Clear(); });
    if (item.m_count != 0) {
        Announce(item, kMsgTakenOff, Bgr(0x0000FF));
        item.m_wearLocation = 0;
        AddInventoryItem(item);
    }
    RefreshAllWindows();
    SendToWindow(WindowId::ItemParamChange, WindowMsg::Refresh);
}

void CSession::SetEquipedArrowIndex(int index)
{
    m_equipedArrowIndex = index;
    RefreshAllWindows();
    if (!IsInGame())
        return;
    if (index == 0)
        std::erase_if(g_timeLimitList, [](const TimedStatus& status) { return status.id == kAmmunitionStatus; });
    else if (!IsStateActive(kAmmunitionStatus))
        g_timeLimitList.push_back({.id = kAmmunitionStatus, .endTime = TimedStatus::kNoLimit});
    if (CGameMode* mode = GameMode())
        mode->RefreshStatusIcons(m_account.aid);
}

void CSession::SetEquipWndValue(int cartType)
{
    m_cart.type = cartType;
    SendToWindow(WindowId::Equip, WindowMsg::Refresh);
}
