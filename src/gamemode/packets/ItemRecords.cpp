// Reading an item by its layout.
#include "gamemode/packets/ItemRecords.h"

namespace {

// Builds items from packet bytes by following the offsets of an ItemLayout. ReadItems cuts the
// bytes into records and ReadItem fills one item from each; absent fields read as 0, so one reader
// serves every layout. Where a layout packs its marks into one byte, ReadFlags then replaces the
// values read singly.
void ReadFlags(ITEM_INFO& item, unsigned flags, bool isEquipment)
{
    item.m_isIdentified = flags & 1;
    // Bit 1 has two meanings: a byte of 3 is identified and damaged for equipment, but identified
    // and tabbed for a stackable item.
    item.m_stateFlag = isEquipment && (flags & 2);
    item.m_tabFlag = flags & (isEquipment ? 4 : 2);
}

} // namespace

ITEM_INFO ReadItem(ByteView record, const ItemLayout& layout)
{
    const auto locationAt = [&](size_t at) { return layout.wideLocations ? record.I32(at) : record.U16(at); };
    const bool isCounted = layout.count != ItemLayout::kAbsent;

    ITEM_INFO item;
    item.m_itemIndex = record.I16(layout.index);
    item.SetItemId(record.U16(layout.id));
    item.m_itemType = record.U8(layout.type);
    item.m_count = !isCounted ? 1 : layout.wideCount ? record.I32(layout.count) : record.I16(layout.count);
    item.m_listPrice = item.m_price = record.I32(layout.price);
    item.m_location = locationAt(layout.location);
    item.m_wearLocation = locationAt(layout.wearLocation);
    item.m_isIdentified = record.U8(layout.identified) != 0;
    item.m_stateFlag = record.U8(layout.damaged) != 0;
    item.m_refiningLevel = record.U8(layout.refine);
    // Sub is applied before the slot's offset is added, because kAbsent is SIZE_MAX: kAbsent + 2
    // would wrap to 1 and read real bytes.
    for (int slot = 0; slot < ITEM_INFO::kSlotCount; ++slot)
        item.m_slot[slot] = record.Sub(layout.slots).U16(2 * slot);
    item.m_timeLimit = record.U32(layout.timeLimit);
    item.m_equipState = record.Sub(layout.looks).U16(0);
    item.m_extraValue = record.Sub(layout.looks).U16(2);
    // Must come after the single marks, which it overwrites. A layout without a count is taken as
    // equipment.
    if (layout.flags != ItemLayout::kAbsent)
        ReadFlags(item, record.U8(layout.flags), !isCounted);
    return item;
}

std::vector<ITEM_INFO> ReadItems(ByteView bytes, size_t offset, const ItemLayout& layout)
{
    std::vector<ITEM_INFO> items;
    for (const ByteView& record : bytes.Records(offset, layout.size))
        items.push_back(ReadItem(record, layout));
    return items;
}

std::string DisplayNameOf(int itemId)
{
    ITEM_INFO item;
    item.SetItemId(itemId);
    item.m_isIdentified = true;
    return item.GetDisplayName();
}
