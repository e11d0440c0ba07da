// The lists behind NPC shops, the cash shop and the shops that players run.
#include "base/Numeric.h"
#include "base/Text.h"
#include "script/TextTable.h"
#include "session/CSession.h"

#include <algorithm>

namespace {

void FillFromEntry(ITEM_INFO& item, const ShopEntry& entry)
{
    item.SetFromListEntry(entry);
    item.SetItemId(item.GetItemId()); // picks are matched by the text, so it must have one spelling
}

void RemoveAndIdentify(ItemList& list, ItemKey key, ITEM_INFO& item)
{
    if (const ITEM_INFO* entry = list.Find(key)) {
        item.m_itemName = entry->m_itemName;
        list.Subtract(key, item.m_count);
    }
}

} // namespace

// An NPC's goods

int CSession::GetShopItemCountById(const ITEM_INFO& item) const
{
    return m_items.shop.CountOf(ItemKey::IdOf(item));
}

int CSession::GetShopItemSecondPrice(const ITEM_INFO& item) const
{
    const ITEM_INFO* entry = m_items.shop.Find(ItemKey::IdOf(item));
    return entry ? entry->m_secondPrice : 0;
}

void CSession::AddShopItem(const ShopEntry& entry, bool fromInventory)
{
    if (fromInventory && !IsInInventory(entry.index))
        return;
    ITEM_INFO item = fromInventory ? GetInventoryItem(entry.index) : ITEM_INFO{};
    FillFromEntry(item, entry);
    m_items.shop.Append(item);
}

void CSession::AddShopItemFromRecord(const ShopEntry& entry, int count, int secondPrice)
{
    ITEM_INFO item;
    FillFromEntry(item, entry);
    item.m_count = count;
    item.m_secondPrice = static_cast<int16_t>(secondPrice);
    m_items.shop.Append(item);
}

void CSession::AddToShopList(const ITEM_INFO& item)
{
    m_items.shop.Merge(ItemKey::IndexOf(item), item);
}

void CSession::AddShopItemByName(const ITEM_INFO& item)
{
    m_items.shop.Merge(ItemKey::IdTextOf(item), item);
}

void CSession::RemoveShopItem(const ITEM_INFO& item)
{
    m_items.shop.Subtract(ItemKey::IndexOf(item), item.m_count);
}

void CSession::RemoveShopItemById(const ITEM_INFO& item)
{
    m_items.shop.Subtract(ItemKey::IdOf(item), item.m_count);
}

void CSession::ClearShopLists()
{
    ClearPurchaseList();
    ClearSellList();
    ClearShopItemList();
}

// What the player picked to buy or sell there

int64_t CSession::GetPurchaseSecondTotal() const
{
    int64_t total = 0;
    for (const ITEM_INFO& item : m_items.purchase)
        total += int64_t{GetShopItemSecondPrice(item)} * item.m_count;
    return total;
}

void CSession::AddPurchaseItem(const ITEM_INFO& item)
{
    m_items.purchase.Merge(ItemKey::IdTextOf(item), item);
}

void CSession::RemovePurchaseItem(const ITEM_INFO& item)
{
    m_items.purchase.Subtract(ItemKey::IdTextOf(item), item.m_count);
}

void CSession::AddSpareItem(const ITEM_INFO& item)
{
    m_items.spare.Merge(ItemKey::IdTextOf(item), item);
}

bool CSession::CanSellAll() const
{
    return std::all_of(m_items.sell.begin(), m_items.sell.end(), [this](const ITEM_INFO& item) {
        const ITEM_INFO* held = m_items.inventory.Find(ItemKey::IndexOf(item));
        return held && held->m_count >= item.m_count;
    });
}

void CSession::AddSellItem(const ITEM_INFO& item)
{
    const ItemKey key = ItemKey::IndexOf(item);
    const ITEM_INFO* held = m_items.inventory.Find(key);
    if (held && held->m_count >= int64_t{m_items.sell.CountOf(key)} + item.m_count)
        m_items.sell.Merge(key, item);
}

void CSession::RemoveSellItem(const ITEM_INFO& item)
{
    m_items.sell.Subtract(ItemKey::IndexOf(item), item.m_count);
}

// The cash shop

int CSession::GetCashShopTabCount(int tab) const
{
    const ItemList* list = ElementAt(m_items.cashShop, tab);
    return list ? list->Size() : 0;
}

ITEM_INFO CSession::GetCashShopItemByPos(int tab, int position) const
{
    const ItemList* list = ElementAt(m_items.cashShop, tab);
    return list ? list->CopyAt(position) : ITEM_INFO{};
}

ITEM_INFO* CSession::FindCashShopItem(int tab, int itemId)
{
    ItemList* list = ElementAt(m_items.cashShop, tab);
    return list ? list->Find(ItemKey::Id(itemId)) : nullptr;
}

bool CSession::IsCashShopEmpty() const
{
    return std::all_of(m_items.cashShop.begin(), m_items.cashShop.end(),
                       [](const ItemList& tab) { return tab.IsEmpty(); });
}

void CSession::AddCashShopItem(const ITEM_INFO& item, int tab)
{
    if (ItemList* list = ElementAt(m_items.cashShop, tab))
        list->Append(item);
}

void CSession::ClearCashShopTab(int tab)
{
    if (ItemList* list = ElementAt(m_items.cashShop, tab))
        list->Clear();
}

void CSession::ClearAllCashShopTabs()
{
    m_items.cashShop = {};
}

// Another player's shop

int CSession::GetStoreListPriceById(int itemId) const
{
    const ITEM_INFO* entry = m_items.store.Find(ItemKey::Id(itemId));
    return entry ? entry->m_listPrice : -1;
}

void CSession::AddStoreListItem(const ITEM_INFO& item)
{
    m_items.store.Merge(ItemKey::IndexOf(item), item);
}

void CSession::RemoveStoreListItem(const ITEM_INFO& item)
{
    m_items.store.Subtract(ItemKey::IndexOf(item), item.m_count);
}

ITEM_INFO CSession::GetVendingItemById(std::string_view id) const
{
    return m_items.vendingPurchase.Copy(ItemKey::IdText(id));
}

int CSession::GetVendingItemCountById(std::string_view id) const
{
    return m_items.vendingPurchase.CountOf(ItemKey::IdText(id));
}

void CSession::AddVendingPurchaseItem(const ITEM_INFO& item)
{
    m_items.vendingPurchase.Merge(ItemKey::IndexOf(item), item);
}

void CSession::RemoveVendingItem(const ITEM_INFO& item)
{
    m_items.vendingPurchase.Subtract(ItemKey::IndexOf(item), item.m_count);
}

void CSession::ClearVendingLists()
{
    ClearVendingPurchaseList();
    ClearStoreList();
}

void CSession::SnapshotVendingPurchase()
{
    m_items.vendingSnapshot = m_items.vendingPurchase;
}

// Candidates for the player's own shop

bool CSession::AddMirrorItem(const ITEM_INFO& item, MirrorKind kind)
{
    if (kind == MirrorKind::Buying && m_items.mirror.Find(ItemKey::IndexOf(item)))
        return false;
    const bool appended = m_items.mirror.Merge(ItemKey::IndexOf(item), item);
    RefreshMerchantMirrorWnd(kind);
    return appended;
}

bool CSession::UpdateMirrorItem(const ITEM_INFO& item, MirrorKind kind)
{
    const ItemKey key = ItemKey::IndexOf(item);
    const bool found =
        kind == MirrorKind::Buying ? m_items.mirror.Remove(key) : m_items.mirror.Subtract(key, item.m_count);
    // A sale to a buying store refreshes its own window.
    RefreshMerchantMirrorWnd(found && kind != MirrorKind::Buying ? MirrorKind::Vending : kind);
    return found;
}

void CSession::CopyCartToMirror()
{
    m_items.mirror = m_items.cart;
}

void CSession::BuildBuyingStoreCandidates()
{
    ClearMirror();
    for (const ITEM_INFO& item : m_items.inventory) {
        if (item.m_itemIndex != 0 && IsBuyingStoreItem(item.GetItemId()))
            m_items.mirror.Append(item);
    }
}

void CSession::PriceBuyingStoreCandidates()
{
    BuildBuyingStoreCandidates();
    for (ITEM_INFO& item : m_items.mirror)
        item.m_listPrice = item.m_price = GetStoreListPriceById(item.GetItemId());
    m_items.mirror.RemoveIf([](const ITEM_INFO& item) { return item.m_price == -1; });
}

bool CSession::LoadBuyingStoreItemList()
{
    m_buyingStoreItemIds.clear();
    m_buyingStoreItemIds.reserve(512);
    const auto fields = LoadTextTable("BuyingStoreItemList.txt", TableMode::Lines);
    if (!fields)
        return false;
    for (const std::string& field : *fields)
        m_buyingStoreItemIds.push_back(ParseInt(field));
    return true;
}

bool CSession::IsBuyingStoreItem(int itemId) const
{
    return std::find(m_buyingStoreItemIds.begin(), m_buyingStoreItemIds.end(), itemId) != m_buyingStoreItemIds.end();
}

// The player's own shop, being set up and open

bool CSession::AddShopMakeItem(const ITEM_INFO& item, bool buyingStore)
{
    if (buyingStore && m_items.shopMake.Find(ItemKey::IndexOf(item)))
        return false;
    const bool appended = m_items.shopMake.Merge(ItemKey::IndexOf(item), item);
    RefreshShopMakeWnd(buyingStore);
    return appended;
}

bool CSession::RemoveShopMakeItem(const ITEM_INFO& item, bool buyingStore)
{
    ItemList& list = m_items.shopMake;
    const ItemKey key = ItemKey::IndexOf(item);
    const int row = list.PositionOf(key) + 1;
    const int sizeBefore = list.Size();
    const bool found = buyingStore ? list.Remove(key) : list.Subtract(key, item.m_count);
    // Both windows move the typed prices up with the goods, so both are told which row went.
    RefreshShopMakeWnd(buyingStore, list.Size() < sizeBefore ? row : 0);
    return found;
}

void CSession::SetShopMakePrice(int position, int price)
{
    if (ITEM_INFO* item = m_items.shopMake.At(position))
        item->m_listPrice = item->m_price = price;
}

void CSession::SetShopMakeCount(int position, int count)
{
    if (ITEM_INFO* item = m_items.shopMake.At(position))
        item->m_count = count;
}

void CSession::AddMyShopItem(const ITEM_INFO& item)
{
    m_items.myShop.Merge(ItemKey::IndexOf(item), item);
}

void CSession::RemoveMyShopItem(ITEM_INFO& item)
{
    RemoveAndIdentify(m_items.myShop, ItemKey::IndexOf(item), item);
}

void CSession::RemoveMyShopItemById(ITEM_INFO& item)
{
    RemoveAndIdentify(m_items.myShop, ItemKey::IdOf(item), item);
}
