// The two offers of a trade between players.
#include "base/Numeric.h"
#include "session/CSession.h"
#include "ui/framework/SendToWindow.h"

#include <algorithm>

namespace {

// What Add does when the item's index is already on offer. With 3 offered and 5 added,
// ReplaceCount leaves 5, AddCount leaves 8, and TakeNewSlot keeps the 3 and puts the 5 in another
// slot.
enum class OnRepeat { ReplaceCount, AddCount, TakeNewSlot };

int SlotOfIndex(const TradeOffer& offer, int index)
{
    for (int slot = 0; slot < kEquipSlotCount; ++slot) {
        // The count is tested because an emptied slot keeps its old item index, which must not
        // match any more.
        if (offer.items[slot].m_count != 0 && offer.items[slot].m_itemIndex == index)
            return slot;
    }
    // Add passes this on to ElementAt, which finds no element at -1, so an item that is not on
    // offer needs no case of its own.
    return -1;
}

int CountItems(const TradeOffer& offer)
{
    return static_cast<int>(
        std::count_if(offer.items.begin(), offer.items.end(), [](const ITEM_INFO& slot) { return slot.m_count != 0; }));
}

void RefreshTradeWindow()
{
    SendToWindow(WindowId::Exchange, WindowMsg::RefreshItems);
}

// A full offer drops the item.
void Add(TradeOffer& offer, const ITEM_INFO& item, OnRepeat onRepeat)
{
    ITEM_INFO* same = ElementAt(offer.items, SlotOfIndex(offer, item.m_itemIndex));
    if (same && onRepeat == OnRepeat::ReplaceCount)
        same->m_count = item.m_count;
    else if (same && onRepeat == OnRepeat::AddCount)
        same->m_count = Saturate(int64_t{same->m_count} + item.m_count);
    else if (ITEM_INFO* empty = FindRow(offer.items, &ITEM_INFO::m_count, 0))
        empty->Copy(item);
    RefreshTradeWindow();
}

// A count of 0 is what marks a slot as empty, so the rest of the item data can stay. The window is
// not told.
void Withdraw(TradeOffer& offer)
{
    offer.money = 0;
    for (ITEM_INFO& slot : offer.items)
        slot.m_count = 0;
}

// The caller chooses which inventory method takes the items back. When returnsOffer is not set
// nothing is given back, but the offer is emptied all the same.
void EndTrade(CSession& session, bool (CSession::*giveBack)(const ITEM_INFO&))
{
    TradeOffer& offer = session.m_trade.mine;
    if (session.m_trade.returnsOffer) {
        for (const ITEM_INFO& slot : offer.items) {
            if (slot.m_count != 0)
                (session.*giveBack)(slot);
        }
        // The sum is made in 64 bits so that it cannot overflow before it is limited: 2000000000
        // plus 500000000 does not fit an int.
        session.m_status.money = Saturate(int64_t{session.m_status.money} + offer.money);
    }
    // Emptying comes last, since the loop skips slots with count 0 and would otherwise return
    // nothing.
    Withdraw(offer);
}

} // namespace

ITEM_INFO CSession::GetMyExchangeItem(int slot) const
{
    return CopyOfSlot(m_trade.mine.items, slot);
}

ITEM_INFO CSession::GetOtherExchangeItem(int slot) const
{
    return CopyOfSlot(m_trade.other.items, slot);
}

int CSession::CountMyExchangeItems() const
{
    return CountItems(m_trade.mine);
}

int CSession::CountOtherExchangeItems() const
{
    return CountItems(m_trade.other);
}

bool CSession::IsOfferedItem(int index) const
{
    return SlotOfIndex(m_trade.mine, index) >= 0;
}

bool CSession::MoveItemToExchange(const ITEM_INFO& item)
{
    // Checked before the item leaves the inventory, because Add drops an item that finds no slot
    // and it would then be in neither place.
    if (IsMyExchangeFull())
        return false;
    RemoveInventoryItem(item.m_itemIndex, item.m_count);
    // The item is read again after the removal, so the caller should pass a copy and not a
    // reference into the inventory.
    AddMyExchangeItemCount(item);
    return true;
}

void CSession::AddMyExchangeItem(const ITEM_INFO& item)
{
    Add(m_trade.mine, item, OnRepeat::ReplaceCount);
}

void CSession::AddMyExchangeItemCount(const ITEM_INFO& item)
{
    Add(m_trade.mine, item, OnRepeat::AddCount);
}

// The same index added twice fills two slots here.
void CSession::AddOtherExchangeItem(const ITEM_INFO& item)
{
    Add(m_trade.other, item, OnRepeat::TakeNewSlot);
}

void CSession::AddOtherExchangeItemCount(const ITEM_INFO& item)
{
    Add(m_trade.other, item, OnRepeat::AddCount);
}

void CSession::SetMyExchangeMoney(int money)
{
    m_trade.mine.money = money;
    RefreshTradeWindow();
}

void CSession::SetOtherExchangeMoney(int money)
{
    m_trade.other.money = money;
    RefreshTradeWindow();
}

// Discards the offer without giving anything back; ClearExchangeItems is the one that can return
// it.
void CSession::ClearMyExchangeItems()
{
    Withdraw(m_trade.mine);
}

void CSession::ClearOtherExchangeItems()
{
    Withdraw(m_trade.other);
}

void CSession::ClearExchangeItems()
{
    EndTrade(*this, &CSession::AddInventoryItem2);
}

void CSession::ClearExchangeItems2()
{
    EndTrade(*this, &CSession::AddInventoryItem);
    // Comes after EndTrade so that the windows show the returned items and money.
    RefreshAllWindows();
}
