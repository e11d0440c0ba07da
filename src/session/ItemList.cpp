// Searching, merging and subtracting in a list of items.
#include "session/ItemList.h"

#include "base/Numeric.h"

// Finds items by key and changes their counts in place. Every keyed operation goes through
// PositionOf, a linear search whose -1 becomes a null pointer in At, an empty record in a copy and
// 0 in a count. Merge and Subtract work on the first match and compute in 64 bits before
// saturating.
bool ItemKey::Matches(const ITEM_INFO& item) const
{
    if (m_kind == Kind::IdText)
        return item.m_itemName == m_text;
    return m_number == (m_kind == Kind::Index ? item.m_itemIndex : item.GetItemId());
}

int ItemList::PositionOf(ItemKey key) const
{
    for (int position = 0; position < Size(); ++position) {
        if (key.Matches(m_items[position]))
            return position;
    }
    return -1;
}

ITEM_INFO* ItemList::At(int position)
{
    return ElementAt(m_items, position);
}

const ITEM_INFO* ItemList::At(int position) const
{
    return ElementAt(m_items, position);
}

ITEM_INFO ItemList::CopyAt(int position) const
{
    const ITEM_INFO* item = At(position);
    return item ? *item : ITEM_INFO{};
}

int ItemList::CountOf(ItemKey key) const
{
    const ITEM_INFO* item = Find(key);
    return item ? item->m_count : 0;
}

int64_t TotalPrice(std::span<const ITEM_INFO> items)
{
    uint64_t total = 0;
    for (const ITEM_INFO& item : items)
        total += static_cast<uint64_t>(int64_t{item.m_price} * item.m_count);
    return static_cast<int64_t>(total);
}

void ItemList::Append(const ITEM_INFO& item)
{
    m_items.push_back(item);
}

bool ItemList::Merge(ItemKey key, const ITEM_INFO& item)
{
    ITEM_INFO* entry = Find(key);
    if (entry)
        entry->m_count = Saturate(int64_t{entry->m_count} + item.m_count);
    else
        Append(item);
    return !entry;
}

bool ItemList::Subtract(ItemKey key, int count)
{
    ITEM_INFO* entry = Find(key);
    if (!entry)
        return false;
    entry->m_count = Saturate(int64_t{entry->m_count} - count);
    // Taking 5 from 3 leaves -2, so the entry goes and the result is still true. Remove searches
    // again but finds the same entry, as keys do not look at the count.
    if (entry->m_count <= 0)
        Remove(key);
    return true;
}

bool ItemList::Remove(ItemKey key)
{
    // The position is settled before the erase, since the key's text may be a view into the very
    // entry that goes.
    const int position = PositionOf(key);
    if (position >= 0)
        m_items.erase(m_items.begin() + position);
    return position >= 0;
}

void ItemList::Clear()
{
    m_items.clear();
}

ITEM_INFO CopyOfSlot(const ItemSlots& slots, int slot)
{
    const ITEM_INFO* item = ElementAt(slots, slot);
    return item ? *item : ITEM_INFO{};
}
