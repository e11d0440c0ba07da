// The session's records and lists in a replay: items (281), party members and friends (251), quests (group 3500,
// chunk 6), the party (4000, chunk 7) and the item lists, equipment and trade (4500, chunk 8).
#include "base/Numeric.h"
#include "replay/ReplayGroup.h"
#include "replay/ReplaySaveData.h"
#include "session/CSession.h"

namespace {

// A member record closes with this number plus 1, so 252 is taken and the field tags begin at 253.
constexpr int kMemberOpen = 251;
constexpr int kQuestGroup = 3500;
constexpr int kQuestField = 3510;
// Eight numbers take 32 bytes and each hunt 36, so four hunts end at 32 + 4 * 36 = 176 and zeros
// fill the rest. A fifth would reach 212, past the record.
constexpr size_t kQuestRecordSize = 204;
constexpr size_t kQuestNameWidth = 24;
constexpr int kSocialGroup = 4000;
constexpr int kItemGroup = 4500;
constexpr size_t kTextBuffer = 260;

// Stored in files and counting on from 253 to 260, so a new tag belongs at the end, where it
// shifts none of the others.
enum MemberTag : int {
    kMemberFlag = 253,
    kMemberAid,
    kMemberGid,
    kMemberName,
    kMemberMap,
    kMemberRole,
    kMemberState,
    kMemberColour,
};

// These run from 4010 to 4016; 4001, the group's closing tag, stays clear of them.
enum SocialTag : int {
    kSocialInviteRefusal = 4010,
    kSocialMapFlag, // the last of the map's property switches
    kSocialLeader,
    kSocialModeText,
    kSocialPartyName,
    kSocialParty,
    kSocialFriends,
};

// A fixed field's bytes over the member's, from the lowest: a shorter field leaves the high bytes as they were, and
// an empty one the whole member. A flag counts as set when any of its bytes is.
template <class Member> Member Over(Member member, ByteView data)
{
    // A member of 0x0102 and the single byte 05 give 0x0105. The value passes through 32 bits, so
    // this suits members of at most four bytes.
    return static_cast<Member>(OverLowBytes(static_cast<uint32_t>(member), data));
}

// The shape of a list reader: one record from the front of the bytes, giving its size, or 0 or less for none.
template <class Record, class ReadOne> void ForEachRecord(ByteView bytes, Record start, ReadOne readOne, auto use)
{
    for (size_t consumed = 0; consumed < bytes.Size();) {
        // Each record begins from a fresh copy of start, so a field missing from one record can't
        // pick up the value of the record before it.
        Record work = start;
        // The reader gets all the remaining bytes and finds the record's end by its closing tag.
        // The size it returns counts from the front of this view, so it can be added to consumed.
        const int size = readOne(work, bytes.Sub(consumed));
        if (size <= 0)
            return; // a record without its opening tag ends the field, and is not added
        use(work);
        consumed += static_cast<size_t>(size);
    }
}

Bytes SaveReplayItemList(const auto& items)
{
    // Serves lists and slot arrays alike. Nothing separates the records and no item is skipped, so
    // the order of the items is the order in the file; for slots, that order is what ties a record
    // to its place.
    ByteWriter records;
    for (const ITEM_INFO& item : items)
        records.Append(item.GetSaveData());
    return records.Take();
}

void RestoreReplayItemRecords(ItemList& list, ByteView bytes)
{
    // Adds to whatever the list already holds; a caller that wants only the stored items has to
    // empty the list first.
    ForEachRecord(bytes, ITEM_INFO{}, RestoreReplayItem, [&](const ITEM_INFO& item) { list.Append(item); });
}

// Slots after the last record keep what they held; the second text and two values of a slot are not copied.
void RestoreReplayItemArray(ItemSlots& slots, ByteView bytes)
{
    // One work item serves all the slots and is cleared only here, so a field missing from a
    // record keeps the value of the record before it, unlike in ForEachRecord.
    ITEM_INFO work;
    work.Clear();
    size_t consumed = 0;
    for (ITEM_INFO& slot : slots) {
        const int size = RestoreReplayItem(work, bytes.Sub(consumed));
        // The end of the bytes and a record without its opening tag both stop the loop before the
        // slot is touched. With two records in the field, the first two slots change and the
        // others stay.
        if (consumed >= bytes.Size() || size <= 0)
            return;
        slot.Copy(work);
        consumed += static_cast<size_t>(size);
    }
}

Bytes SaveReplayMemberList(const std::vector<MEMBER_INFO>& members)
{
    ByteWriter records;
    for (const MEMBER_INFO& member : members)
        records.Append(SaveReplayMember(member));
    return records.Take();
}

void RestoreReplayMemberList(std::vector<MEMBER_INFO>& list, ByteView bytes)
{
    // A record without kMemberFlag counts as valid, because the start value is. Like the item
    // lists, this one is added to and not emptied.
    ForEachRecord(bytes, MEMBER_INFO{.m_isValid = true}, RestoreReplayMember,
                  [&](const MEMBER_INFO& member) { list.push_back(member); });
}

// A quest is a plain block without tags, so position alone gives a number its meaning.
// RestoreQuest must read the same fields in the same order and widths; a change to one needs the
// same change in the other.
Bytes SaveQuest(const QUEST_INFO& quest)
{
    ByteWriter record;
    record.U32(quest.id).U32(quest.active);
    for (int field : {quest.endYear, quest.endMonth, quest.endDay, quest.endHour, quest.endMinute, quest.huntCount})
        record.U32(field);
    for (const QuestHunt& hunt : quest.hunts)
        record.U32(hunt.monsterId).Text(hunt.name, kQuestNameWidth).U32(hunt.count).U32(hunt.needed);
    // The size is subtracted unsigned, so the fields must not take more than 204 bytes, or the
    // count of zeros wraps.
    return record.Zeros(kQuestRecordSize - record.Size()).Take();
}

QUEST_INFO RestoreQuest(ByteView bytes)
{
    // The view ends at the record size, so bytes past it in a longer chunk are ignored.
    ByteReader record(bytes.Sub(0, kQuestRecordSize));
    // Initialisers in braces run from left to right, so the id is read before the active word. Of
    // that word only the lowest byte is kept.
    QUEST_INFO quest{.id = record.U32(), .active = static_cast<uint8_t>(record.U32())};
    // The same six members in the same order as in SaveQuest. They are written as unsigned words
    // and read as signed ones, so a -1 comes back as -1.
    for (int* field :
         {&quest.endYear, &quest.endMonth, &quest.endDay, &quest.endHour, &quest.endMinute, &quest.huntCount})
        *field = record.I32();
    for (QuestHunt& hunt : quest.hunts) {
        hunt.monsterId = record.U32();
        hunt.name = record.Text(kQuestNameWidth);
        hunt.count = record.I32();
        hunt.needed = record.I32();
    }
    return quest;
}

// Ties a tag to a list of the session. The function returns a reference, so one row serves saving,
// which reads the list, and restoring, which fills it.
struct ListField {
    int tag;
    ItemList& (*list)(CSession&);
};
// The tags are stored in files, so a list keeps its number even if the rows are reordered. Lists,
// slots and money share one group: their tags must differ from one another and from 4501, the
// closing tag.
constexpr ListField kItemLists[] = {
    {4510, [](CSession& s) -> ItemList& { return s.m_items.inventory; }},
    {4511, [](CSession& s) -> ItemList& { return s.m_items.shop; }},
    {4512, [](CSession& s) -> ItemList& { return s.m_items.purchase; }},
    {4513, [](CSession& s) -> ItemList& { return s.m_items.spare; }},
    {4514, [](CSession& s) -> ItemList& { return s.m_items.sell; }},
    {4515, [](CSession& s) -> ItemList& { return s.m_items.storage; }},
    {4516, [](CSession& s) -> ItemList& { return s.m_items.cart; }},
    {4517, [](CSession& s) -> ItemList& { return s.m_items.store; }},
    {4518, [](CSession& s) -> ItemList& { return s.m_items.mirror; }},
    {4519, [](CSession& s) -> ItemList& { return s.m_items.myShop; }},
    {4520, [](CSession& s) -> ItemList& { return s.m_items.vendingPurchase; }},
    {4521, [](CSession& s) -> ItemList& { return s.m_items.shopMake; }},
    {4522, [](CSession& s) -> ItemList& { return s.m_items.vendingSnapshot; }},
};

struct SlotsField {
    int tag;
    ItemSlots& (*slots)(CSession&);
};
// Apart from the lists because these have fixed places: restoring writes over the slots one by
// one, where a list grows.
constexpr SlotsField kItemSlots[] = {
    {4601, [](CSession& s) -> ItemSlots& { return s.m_equipment.worn; }},
    {4602, [](CSession& s) -> ItemSlots& { return s.m_viewEquipment.worn; }},
    {4603, [](CSession& s) -> ItemSlots& { return s.m_equipment.costume; }},
    {4604, [](CSession& s) -> ItemSlots& { return s.m_viewEquipment.costume; }},
    {4605, [](CSession& s) -> ItemSlots& { return s.m_trade.mine.items; }},
    {4606, [](CSession& s) -> ItemSlots& { return s.m_trade.other.items; }},
};

enum TradeMoneyTag : int { kMyMoney = 4701, kOtherMoney = 4702 };

} // namespace

// Returns the size of the record, which the list readers use to find the next one, or -1 without
// the opening tag. Only fields present in the bytes are changed, so the caller's item supplies the
// values for the rest.
int RestoreReplayItem(ITEM_INFO& item, ByteView bytes)
{
    return ReadGroup(kItemTagOpen, bytes, [&](const TaggedChunk& chunk) {
        const ByteView data = chunk.data;
        switch (chunk.tag) {
        case kItemTagType:
            item.m_itemType = Over(item.m_itemType, data);
            break;
        case kItemTagLocation:
            item.m_location = Over(item.m_location, data);
            break;
        case kItemTagIndex:
            item.m_itemIndex = Over(item.m_itemIndex, data);
            break;
        case kItemTagWearLocation:
            item.m_wearLocation = Over(item.m_wearLocation, data);
            break;
        case kItemTagCount:
            item.m_count = Over(item.m_count, data);
            break;
        case kItemTagListPrice:
            item.m_listPrice = Over(item.m_listPrice, data);
            break;
        case kItemTagPrice:
            item.m_price = Over(item.m_price, data);
            break;
        case kItemTagSlots:
            // Slot n takes the four bytes from n * 4, so slot 2 reads bytes 8 to 11. A chunk of
            // eight bytes fills slots 0 and 1, and the later ones get an empty view and keep their
            // values.
            for (size_t slot = 0; slot < item.m_slot.size(); ++slot)
                item.m_slot[slot] = Over(item.m_slot[slot], data.Sub(slot * 4, 4));
            break;
        case kItemTagId:
            // Merged over 0 and not over the present id, so a short chunk gives a number whose
            // high bytes are zero.
            item.SetItemId(Over(0, data));
            break;
        case kItemTagExtraText:
            item.m_extraText = BufferedText(data, kTextBuffer);
            break;
        case kItemTagIdentified:
            // Only the first byte counts, whatever length the chunk has; the state flag below is
            // cut the same way, and the equip state to two bytes.
            item.m_isIdentified = Over(item.m_isIdentified, data.Sub(0, 1));
            break;
        case kItemTagStateFlag:
            item.m_stateFlag = Over(item.m_stateFlag, data.Sub(0, 1));
            break;
        case kItemTagRefiningLevel:
            item.m_refiningLevel = Over(item.m_refiningLevel, data);
            break;
        case kItemTagEquipState:
            item.m_equipState = Over(item.m_equipState, data.Sub(0, 2));
            break;
        case kItemTagTimeLimit:
            item.m_timeLimit = Over(item.m_timeLimit, data);
            break;
        case kItemTagExtraValue:
            item.m_extraValue = Over(item.m_extraValue, data);
            break;
        default:
            break;
        }
    });
}

// The record carries its own opening and closing tags, so records can be put end to end in one
// chunk and still be told apart. The order of the fields is free, since RestoreReplayMember goes
// by tag.
Bytes SaveReplayMember(const MEMBER_INFO& member)
{
    return ChunkWriter()
        .Mark(kMemberOpen)
        .U32(kMemberFlag, member.m_isValid)
        .U32(kMemberAid, member.m_aid)
        .U32(kMemberGid, member.m_gid)
        .U32(kMemberRole, member.m_role)
        .U32(kMemberState, member.m_state)
        .U32(kMemberColour, member.m_color.value)
        .Text(kMemberName, member.m_characterName)
        .Text(kMemberMap, member.m_mapName)
        .Mark(kMemberOpen + 1)
        .Take();
}

int RestoreReplayMember(MEMBER_INFO& member, ByteView bytes)
{
    return ReadGroup(kMemberOpen, bytes, [&](const TaggedChunk& chunk) {
        switch (chunk.tag) {
        case kMemberFlag:
            member.m_isValid = Over(member.m_isValid, chunk.data);
            break;
        case kMemberAid:
            member.m_aid = Over(member.m_aid, chunk.data);
            break;
        case kMemberGid:
            member.m_gid = Over(member.m_gid, chunk.data);
            break;
        case kMemberRole:
            member.m_role = Over(member.m_role, chunk.data);
            break;
        case kMemberState:
            member.m_state = Over(member.m_state, chunk.data);
            break;
        case kMemberColour:
            // The colour is merged as a plain number and then made into a colour again, since Over
            // works on numbers.
            member.m_color = Argb(OverLowBytes(member.m_color.value, chunk.data));
            break;
        case kMemberName:
            member.m_characterName = BufferedText(chunk.data, kTextBuffer);
            break;
        case kMemberMap:
            member.m_mapName = BufferedText(chunk.data, kTextBuffer);
            break;
        default:
            break;
        }
    });
}

Bytes SaveReplayGroup3500(const CSession& session)
{
    ChunkWriter chunks;
    chunks.Mark(kQuestGroup);
    // Each quest gets a chunk of its own under the same tag, so two quests give the tags 3500,
    // 3510, 3510, 3501, and the number of quests is stored nowhere.
    for (const QUEST_INFO& quest : session.m_quests)
        chunks.Chunk(kQuestField, SaveQuest(quest));
    return chunks.Mark(kQuestGroup + 1).Take();
}

int RestoreReplayGroup3500(CSession& session, ByteView bytes)
{
    // The tag is checked before the list is cleared, so bytes of another group, or none at all,
    // leave the present quests alone. The peek uses a reader of its own, and ReadGroup starts from
    // the front again.
    if (ChunkReader(bytes).PeekTag() != kQuestGroup)
        return -1;
    // Restoring replaces the quests: a group that holds none leaves the list empty.
    session.ClearQuestList();
    return ReadGroup(kQuestGroup, bytes, [&](const TaggedChunk& chunk) {
        if (chunk.tag == kQuestField)
            session.m_quests.push_back(RestoreQuest(chunk.data));
    });
}

Bytes SaveReplayGroup4000(const CSession& session)
{
    // The two member lists are nested, each as one chunk of whole member records. The invite
    // refusal takes one byte and the other two switches four, which the reader below allows for.
    return ChunkWriter()
        .Mark(kSocialGroup)
        .U8(kSocialInviteRefusal, session.m_options.refusePartyInvites)
        .U32(kSocialMapFlag, session.m_map.property18)
        .U32(kSocialLeader, session.m_party.isLeader)
        .Text(kSocialModeText, session.m_replayExtras.modeText)
        .Text(kSocialPartyName, session.m_party.name)
        .Chunk(kSocialParty, SaveReplayMemberList(session.m_party.members))
        .Chunk(kSocialFriends, SaveReplayMemberList(session.m_friends))
        .Mark(kSocialGroup + 1)
        .Take();
}

int RestoreReplayGroup4000(CSession& session, ByteView bytes)
{
    return ReadGroup(kSocialGroup, bytes, [&](const TaggedChunk& chunk) {
        switch (chunk.tag) {
        case kSocialInviteRefusal:
            // Cut to the one byte that SaveReplayGroup4000 writes, so any further bytes in the
            // chunk can't set the flag.
            session.m_options.refusePartyInvites = Over(session.m_options.refusePartyInvites, chunk.data.Sub(0, 1));
            break;
        case kSocialMapFlag:
            session.m_map.property18 = Over(session.m_map.property18, chunk.data);
            break;
        case kSocialLeader:
            session.m_party.isLeader = Over(session.m_party.isLeader, chunk.data);
            break;
        case kSocialModeText:
            session.m_replayExtras.modeText = BufferedText(chunk.data, kTextBuffer);
            break;
        case kSocialPartyName:
            session.m_party.name = BufferedText(chunk.data, kTextBuffer);
            break;
        case kSocialParty:
            // The members are added to the party as it stands, so restoring the same group twice
            // would list each of them twice. The same holds for the friends.
            RestoreReplayMemberList(session.m_party.members, chunk.data);
            break;
        case kSocialFriends:
            RestoreReplayMemberList(session.m_friends, chunk.data);
            break;
        default:
            break;
        }
    });
}

Bytes SaveReplayGroup4500(const CSession& session)
{
    CSession& readOnly = const_cast<CSession&>(session); // the field tables serve both directions
    ChunkWriter chunks;
    // The money is written ahead of the items, but the reader goes by tag and doesn't need it
    // there.
    chunks.Mark(kItemGroup).U32(kMyMoney, session.m_trade.mine.money).U32(kOtherMoney, session.m_trade.other.money);
    // Each list gets a chunk even when it holds nothing. Restoring such an empty chunk adds no
    // items and removes none.
    for (const ListField& field : kItemLists)
        chunks.Chunk(field.tag, SaveReplayItemList(field.list(readOnly)));
    for (const SlotsField& field : kItemSlots)
        chunks.Chunk(field.tag, SaveReplayItemList(field.slots(readOnly)));
    return chunks.Mark(kItemGroup + 1).Take();
}

int RestoreReplayGroup4500(CSession& session, ByteView bytes)
{
    // The tag is tried against the money first, then the lists, then the slots; one that fits
    // nowhere is passed over. FindRow gives a null pointer for a tag outside its table, which
    // moves the search on to the next.
    return ReadGroup(kItemGroup, bytes, [&](const TaggedChunk& chunk) {
        if (chunk.tag == kMyMoney)
            session.m_trade.mine.money = Over(session.m_trade.mine.money, chunk.data);
        else if (chunk.tag == kOtherMoney)
            session.m_trade.other.money = Over(session.m_trade.other.money, chunk.data);
        else if (const ListField* list = FindRow(kItemLists, &ListField::tag, chunk.tag))
            RestoreReplayItemRecords(list->list(session), chunk.data);
        else if (const SlotsField* slots = FindRow(kItemSlots, &SlotsField::tag, chunk.tag))
            RestoreReplayItemArray(slots->slots(session), chunk.data);
    });
}
