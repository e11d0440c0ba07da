// The inventory, the storage and the cart. Windows re-read a list when told, so they are told after the change.
#include "replay/CReplayMgr.h"
#include "session/CSession.h"
#include "session/ItemRules.h"

namespace {

// What is left of the entry has arrived nowhere else, so it may be moved again.
bool TakeFrom(ItemList& list, int index, int count)
{
    const bool found = list.Subtract(ItemKey::Index(index), count);
    if (ITEM_INFO* rest = list.Find(ItemKey::Index(index)))
        rest->m_marked = false;
    return found;
}

} // namespace

ITEM_INFO CSession::FindInventoryItemById(int itemId, bool identifiedOnly) const
{
    for (const ITEM_INFO& item : m_items.inventory) {
        if (item.GetItemId() == itemId && (item.m_isIdentified || !identifiedOnly))
            return item;
    }
    return {};
}

ITEM_INFO CSession::FindInventoryItemByDisplayName(std::string_view name) const
{
    for (const ITEM_INFO& item : m_items.inventory) {
        if (item.GetDisplayName() == name)
            return item;
    }
    return {};
}

bool CSession::AddInventoryItem(const ITEM_INFO& item)
{
    if (ITEM_INFO* entry = m_items.inventory.Find(ItemKey::IndexOf(item)))
        entry->m_mergeFlag = item.m_mergeFlag;
    const bool appended = m_items.inventory.Merge(ItemKey::IndexOf(item), item);
    RefreshItemWnds();
    return appended;
}

bool CSession::AddInventoryItem2(const ITEM_INFO& item)
{
    const bool appended = m_items.inventory.Merge(ItemKey::IndexOf(item), item);
    if (!appended)
        RefreshItemWnds();
    return appended;
}

void CSession::UpdateInventoryItem(const ITEM_INFO& item)
{
    ITEM_INFO* entry = m_items.inventory.Find(ItemKey::IndexOf(item));
    if (!entry)
        m_items.inventory.Append(item);
    else if (item.m_count == 0)
        m_items.inventory.Remove(ItemKey::IndexOf(item));
    else
        *entry = item;
    RefreshItemWnds();
}

void CSession::RemoveInventoryItem(int index, int count)
{
    TakeFrom(m_items.inventory, index, count);
    RefreshItemWnds();
}

void CSession::RemoveInventoryNormalItems()
{
    m_items.inventory.RemoveIf([](const ITEM_INFO& item) { return !IsEquipItemType(item.m_itemType); });
    RefreshItemWnds();
}

void CSession::RemoveInventoryEquipItems()
{
    m_items.inventory.RemoveIf([](const ITEM_INFO& item) { return IsEquipItemType(item.m_itemType); });
    RefreshItemWnds();
}

void CSession::ClearInventory()
{
    m_items.inventory.Clear();
    RefreshItemWnds();
}

bool CSession::AddStorageItem(const ITEM_INFO& item)
{
    if (g_replayPlaying && !ReplayMgr().AllowsStorageChanges())
        return true;
    const bool appended = m_items.storage.Merge(ItemKey::IndexOf(item), item);
    RefreshItemStoreWnd();
    return appended;
}

bool CSession::RemoveStorageItem(const ITEM_INFO& item)
{
    const bool found = TakeFrom(m_items.storage, item.m_itemIndex, item.m_count);
    RefreshItemStoreWnd();
    return found;
}

bool CSession::AddCartItem(const ITEM_INFO& item)
{
    const bool appended = m_items.cart.Merge(ItemKey::IndexOf(item), item);
    RefreshMerchantItemWnd();
    return appended;
}

bool CSession::RemoveCartItem(const ITEM_INFO& item)
{
    const bool found = TakeFrom(m_items.cart, item.m_itemIndex, item.m_count);
    RefreshMerchantItemWnd();
    return found;
}

void CSession::Mark(ItemList& list, int index)
{
    if (ITEM_INFO* item = list.Find(ItemKey::Index(index))) {
        item->m_marked = true;
        RefreshItemWnds();
    }
}

void CSession::Unmark(ItemList& list, int index)
{
    if (ITEM_INFO* item = list.Find(ItemKey::Index(index)))
        item->m_marked = false;
}
