// The item record's copies, look-ups and save data.
#include "script/ItemInfo.h"

#include "base/Chunks.h"
#include "base/Numeric.h"
#include "base/Text.h"
#include "gamemode/DragInfo.h"

// Fills item records from shop entries and dragged items, copies or clears part of them, and turns
// them into tagged save data. The item id lives as decimal text in m_itemName; GetItemId parses it
// anew each time, and the table look-ups and id ranges all go through it, so the name must be set
// before they mean anything. Clear builds a complete temporary before assigning it, which lets the
// kept texts be moved out of the record itself.
void ITEM_INFO::Clear()
{
    *this = {
        .m_itemName = std::move(m_itemName), .m_extraText = std::move(m_extraText), .m_secondPrice = m_secondPrice};
}

ITEM_INFO& ITEM_INFO::Copy(const ITEM_INFO& source)
{
    // Starting from a full copy means that a field added later is taken over by default; one that
    // should stay must be put back here. Working on a local also leaves an item copied onto itself
    // unchanged.
    ITEM_INFO copy = source;
    copy.m_extraText = std::move(m_extraText);
    copy.m_equipState = m_equipState;
    copy.m_timeLimit = m_timeLimit;
    copy.m_secondPrice = m_secondPrice;
    return *this = std::move(copy);
}

void ITEM_INFO::SetItemId(int id)
{
    m_itemName = std::to_string(id);
}

int ITEM_INFO::GetItemId() const
{
    return ParseInt(m_itemName);
}

bool ITEM_INFO::SetExtraText(std::string_view text)
{
    m_extraText = text;
    // An empty text is stored too and so erases the old one; only the answer differs.
    return !m_extraText.empty();
}

void ITEM_INFO::SetFromListEntry(const ShopEntry& entry)
{
    // Fields that a shop line lacks keep their values, so a reused record still has its old count,
    // cards and refining level.
    m_itemIndex = entry.index;
    m_listPrice = entry.listPrice;
    m_price = entry.price;
    m_itemType = entry.type;
    m_isIdentified = entry.isIdentified;
    m_itemName = entry.itemName;
}

void ITEM_INFO::SetFromItemRecord(const DRAG_INFO& record)
{
    // The order of the values matters: the record's m_price becomes the list price, and its
    // m_discountPrice the price charged.
    SetFromListEntry({record.m_index, record.m_price, record.m_discountPrice, record.m_itemType, record.m_isIdentified,
                      record.m_name});
    m_count = record.m_count;
    m_refiningLevel = record.m_refine;
    m_slot = record.m_cards;
}

std::vector<uint8_t> ITEM_INFO::GetSaveData() const
{
    // The slot words share one chunk: four words of 32 bits, 16 bytes in all.
    ByteWriter slots;
    for (int word : m_slot)
        slots.U32(word);

    // The second price and the tab, merge and marked flags are not written, so they are lost in
    // save data.
    return ChunkWriter()
        .Mark(kItemTagOpen)
        .U32(kItemTagType, m_itemType)
        .U32(kItemTagLocation, m_location)
        .U32(kItemTagIndex, m_itemIndex)
        .U32(kItemTagWearLocation, m_wearLocation)
        .U32(kItemTagCount, m_count)
        .U32(kItemTagListPrice, m_listPrice)
        .U32(kItemTagPrice, m_price)
        .Chunk(kItemTagSlots, slots.Data())
        .U32(kItemTagId, GetItemId())
        .Text(kItemTagExtraText, m_extraText)
        .U8(kItemTagIdentified, m_isIdentified)
        .U8(kItemTagStateFlag, m_stateFlag)
        .U32(kItemTagRefiningLevel, m_refiningLevel)
        .U16(kItemTagEquipState, m_equipState)
        .U32(kItemTagTimeLimit, m_timeLimit)
        .U32(kItemTagExtraValue, m_extraValue)
        .Mark(kItemTagClose)
        .Take();
}

const ITEM_DESC& ITEM_INFO::GetDesc() const
{
    // An unknown id gives the shared default entry. The reference points into tables that
    // LoadItemTables clears, so it must not be kept across a reload.
    return GetItemDesc(GetItemId());
}

std::string ITEM_INFO::GetTableName() const
{
    const std::string& name = GetDesc().identified.name;
    return name.empty() ? " " : name;
}

const std::string& ITEM_INFO::GetUnidentifiedName() const
{
    return GetDesc().unidentified.name;
}

const std::string& ITEM_INFO::GetResName() const
{
    return GetDesc().Appearance(m_isIdentified).resourceName;
}

const std::vector<std::string>& ITEM_INFO::GetDescLines() const
{
    return GetDesc().Appearance(m_isIdentified).description;
}

int ITEM_INFO::GetSlotCount() const
{
    return GetDesc().slotCount;
}

bool ITEM_INFO::IsSlottableType() const
{
    // For types outside this list GetDisplayName leaves out refine level, cards and slot count,
    // except that a signed item keeps its refine level.
    return IsOneOf(m_itemType, 4, 5, 8, 9, 11, 12, 13, 14, 15, 20);
}

bool ITEM_INFO::IsIdIn9000Range() const
{
    // The range reaches 10999, further than the name suggests. HasCard looks only at the first
    // slot word of these items.
    return InRange(GetItemId(), 9000, 10999);
}

bool ITEM_INFO::IsIdIn501To599() const
{
    return InRange(GetItemId(), 501, 599);
}

bool ITEM_INFO::IsIdIn994To997() const
{
    return InRange(GetItemId(), 994, 997);
}

bool ITEM_INFO::IsIdIn994To997Or1000() const
{
    return IsIdIn994To997() || GetItemId() == 1000;
}
