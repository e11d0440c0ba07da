// Companions (group 5000, chunk 9), the memorial dungeon (5500, chunk 10), the battle-field queue (6500, chunk 12),
// the shortcut bar (7000, chunk 13), and the packets with which a recording begins.
#include "base/Numeric.h"
#include "guide/CEntryQueueMgr.h"
#include "replay/ReplayGroup.h"
#include "replay/ReplaySaveData.h"
#include "session/CSession.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

constexpr int kCompanionGroup = 5000;
constexpr int kDungeonGroup = 5500;
constexpr int kQueueGroup = 6500;
constexpr int kShortcutGroup = 7000;
constexpr size_t kCompanionNameWidth = 32;
// Limit for the dungeon name. Its entry in kDungeonFields gives no width, unlike the companion
// names, so RestoreReplayGroup5500 applies this one itself.
constexpr size_t kTextBuffer = 260;
// One skill in the packet: 2 + 4 + 2 + 2 + 2 + 24 + 1 bytes, in the order
// BuildReplaySkillListPacket writes them. A field added or widened there has to change this sum
// too, or the packet's length word no longer matches its content.
constexpr size_t kSkillEntrySize = 37;
constexpr size_t kSkillNameWidth = 24;

using S = CSession;

// The index is a template argument, so each instance takes the session alone, like the lambdas
// beside it in the table, and needs no capture.
template <int N> FieldMember HomunCombat(S& s)
{
    return &s.m_homun.combat[N];
}
template <int N> FieldMember MercenaryCombat(S& s)
{
    return &s.m_mercenary.combat[N];
}

// Saving and restoring both walk this table, so a member has one tag in both directions and a new
// entry is carried both ways. The tags stand in the replay files: one given to another member
// would put old recordings' values in the wrong place. 51xx is the homunculus, 52xx the mercenary,
// 53xx the pet and 54xx the elemental.
constexpr GroupField kCompanionFields[] = {
    {5101, [](S& s) -> FieldMember { return &s.m_homun.id; }},
    {5102,
     [](S& s) -> FieldMember {
         return FixedTextField{&s.m_homun.name, kCompanionNameWidth};
     }},
    {5103, [](S& s) -> FieldMember { return &s.m_homun.job; }},
    {5104, [](S& s) -> FieldMember { return &s.m_homun.level; }},
    {5105, HomunCombat<0>},
    {5106, HomunCombat<1>},
    {5107, HomunCombat<2>},
    {5108, HomunCombat<3>},
    {5109, HomunCombat<4>},
    {5110, HomunCombat<5>},
    {5111, HomunCombat<6>},
    {5112, [](S& s) -> FieldMember { return &s.m_homun.attackDelay; }},
    {5113, [](S& s) -> FieldMember { return &s.m_homun.attackRange; }},
    {5114, [](S& s) -> FieldMember { return &s.m_homun.hp; }},
    {5115, [](S& s) -> FieldMember { return &s.m_homun.maxHp; }},
    {5116, [](S& s) -> FieldMember { return &s.m_homun.sp; }},
    {5117, [](S& s) -> FieldMember { return &s.m_homun.maxSp; }},
    {5118, [](S& s) -> FieldMember { return &s.m_homun.skillPoint; }},
    {5119, [](S& s) -> FieldMember { return &s.m_homun.renamed; }},
    {5120, [](S& s) -> FieldMember { return &s.m_homun.hunger; }},
    {5121, [](S& s) -> FieldMember { return &s.m_homun.maxHunger; }},
    {5122, [](S& s) -> FieldMember { return &s.m_homun.intimacy; }},
    {5123, [](S& s) -> FieldMember { return &s.m_homun.accessory; }},
    {5124, [](S& s) -> FieldMember { return &s.m_homun.exp; }},
    {5125, [](S& s) -> FieldMember { return &s.m_homun.nextExp; }},
    {5126, [](S& s) -> FieldMember { return &s.m_homun.announcedHunger; }},
    {5127, [](S& s) -> FieldMember { return &s.m_homun.inSight; }},
    {5128, [](S& s) -> FieldMember { return &s.m_homun.orders.cell.x; }},
    {5129, [](S& s) -> FieldMember { return &s.m_homun.orders.cell.y; }},
    {5130, [](S& s) -> FieldMember { return &s.m_homun.orders.hasCell; }},
    {5131, [](S& s) -> FieldMember { return &s.m_homun.orders.target; }},
    // The user's AI switch, which stands here in the block, is an option and not carried.
    {5132, [](S& s) -> FieldMember { return &s.m_homun.orders.hasTarget; }},
    {5133, [](S& s) -> FieldMember { return &s.m_homunculusAiNotice; }},
    {5134, [](S& s) -> FieldMember { return &s.m_homun.spare; }},
    {5201, [](S& s) -> FieldMember { return &s.m_mercenary.id; }},
    {5202,
     [](S& s) -> FieldMember {
         return FixedTextField{&s.m_mercenary.name, kCompanionNameWidth};
     }},
    {5203, [](S& s) -> FieldMember { return &s.m_mercenary.job; }},
    {5204, [](S& s) -> FieldMember { return &s.m_mercenary.level; }},
    {5205, MercenaryCombat<0>},
    {5206, MercenaryCombat<1>},
    {5207, MercenaryCombat<2>},
    {5208, MercenaryCombat<3>},
    {5209, MercenaryCombat<4>},
    {5210, MercenaryCombat<5>},
    {5211, MercenaryCombat<6>},
    {5212, [](S& s) -> FieldMember { return &s.m_mercenary.attackDelay; }},
    {5213, [](S& s) -> FieldMember { return &s.m_mercenary.attackRange; }},
    {5214, [](S& s) -> FieldMember { return &s.m_mercenary.hp; }},
    {5215, [](S& s) -> FieldMember { return &s.m_mercenary.maxHp; }},
    {5216, [](S& s) -> FieldMember { return &s.m_mercenary.sp; }},
    {5217, [](S& s) -> FieldMember { return &s.m_mercenary.maxSp; }},
    {5218, [](S& s) -> FieldMember { return &s.m_mercenary.skillPoint; }},
    {5219, [](S& s) -> FieldMember { return &s.m_mercenary.contractEnd; }},
    {5220, [](S& s) -> FieldMember { return &s.m_mercenary.faith; }},
    {5221, [](S& s) -> FieldMember { return &s.m_mercenary.summonCount; }},
    {5222, [](S& s) -> FieldMember { return &s.m_mercenary.killCount; }},
    {5223, [](S& s) -> FieldMember { return &s.m_mercenary.inSight; }},
    {5224, [](S& s) -> FieldMember { return &s.m_mercenary.orders.cell.x; }},
    {5225, [](S& s) -> FieldMember { return &s.m_mercenary.orders.cell.y; }},
    {5226, [](S& s) -> FieldMember { return &s.m_mercenary.orders.hasCell; }},
    {5227, [](S& s) -> FieldMember { return &s.m_mercenary.orders.target; }},
    {5228, [](S& s) -> FieldMember { return &s.m_mercenary.orders.hasTarget; }},
    {5229, [](S& s) -> FieldMember { return &s.m_mercenary.pendingAction; }},
    {5301, [](S& s) -> FieldMember { return &s.m_pet.id; }},
    {5302, [](S& s) -> FieldMember { return &s.m_pet.job; }},
    {5303,
     [](S& s) -> FieldMember {
         return FixedTextField{&s.m_pet.name, kCompanionNameWidth};
     }},
    {5304, [](S& s) -> FieldMember { return &s.m_pet.level; }},
    {5305, [](S& s) -> FieldMember { return &s.m_pet.eggIndex; }},
    {5306, [](S& s) -> FieldMember { return &s.m_pet.hunger; }},
    {5307, [](S& s) -> FieldMember { return &s.m_pet.intimacy; }},
    {5308, [](S& s) -> FieldMember { return &s.m_pet.accessory; }},
    {5309, [](S& s) -> FieldMember { return &s.m_pet.previousHunger; }},
    {5310, [](S& s) -> FieldMember { return &s.m_pet.renamed; }},
    {5401, [](S& s) -> FieldMember { return &s.m_elemental.id; }},
    {5402, [](S& s) -> FieldMember { return &s.m_elemental.hp; }},
    {5403, [](S& s) -> FieldMember { return &s.m_elemental.maxHp; }},
    {5404, [](S& s) -> FieldMember { return &s.m_elemental.sp; }},
    {5405, [](S& s) -> FieldMember { return &s.m_elemental.maxSp; }},
};

// The flag has a name because RestoreReplayGroup5500 picks that chunk out before the table handles
// it.
enum DungeonTag : int { kDungeonFlag = 5510, kDungeonName = 5515 };

constexpr GroupField kDungeonFields[] = {
    {kDungeonFlag, [](S& s) -> FieldMember { return &s.m_dungeon.exists; }},
    {5511, [](S& s) -> FieldMember { return &s.m_dungeon.windowX; }},
    {5512, [](S& s) -> FieldMember { return &s.m_dungeon.windowY; }},
    {5513, [](S& s) -> FieldMember { return &s.m_dungeon.phase; }},
    {5514, [](S& s) -> FieldMember { return &s.m_dungeon.refresh; }},
    {kDungeonName, [](S& s) -> FieldMember { return &s.m_dungeon.name; }},
    {5516, [](S& s) -> FieldMember { return &s.m_dungeon.queueRank; }},
    {5517, [](S& s) -> FieldMember { return &s.m_dungeon.entryDeadline; }},
    {5518, [](S& s) -> FieldMember { return &s.m_dungeon.timeLimit; }},
};

// These tags have no field table, since the values come from a manager and from windows and not
// from session members. The numbers don't give the order in the file: 6516 is written after 6517
// and 6518.
enum QueueTag : int {
    kQueueRow = 6511,
    kQueueWaiting = 6512,
    kQueueName = 6513,
    kQueueEntryName = 6514,
    kQueueListLine = 6515,
    kQueueStandByName = 6516,
    kQueueStandByTotal = 6517,
    kQueueStandByValue = 6518,
};
// The buffers through which a recording's queue texts were read.
constexpr size_t kQueueNameBuffer = 48;
constexpr size_t kStandByNameBuffer = 100;
enum ShortcutTag : int { kShortcutSlots = 7100, kQuickSlots = 7101 };

// Packs each slot into 7 bytes: 1 for the kind, 4 for the id, 2 for the level. No count is
// written; the length of the chunk tells how many slots there are, and RestoreSlots relies on the
// same layout.
Bytes SaveSlots(std::span<const SHORTCUT_SLOT> slots)
{
    ByteWriter bytes;
    for (const SHORTCUT_SLOT& slot : slots)
        bytes.U8(slot.isSkill).U32(slot.id).U16(slot.level);
    return bytes.Take();
}

// Fills slots from the front until either the slots or the whole 7-byte fields run out. A chunk of
// 20 bytes fills slots 0 and 1 and its last 6 bytes are ignored, as a third field would need 21.
// Slots beyond that keep what they held, so the callers clear first.
void RestoreSlots(std::span<SHORTCUT_SLOT> slots, ByteView bytes)
{
    constexpr size_t kSlotSize = 7;
    for (size_t slot = 0; slot < slots.size() && bytes.Has(slot * kSlotSize, kSlotSize); ++slot) {
        const ByteView field = bytes.Sub(slot * kSlotSize, kSlotSize);
        // The kind byte counts as a skill for the value 1 alone; any other value gives false.
        slots[slot] = {.isSkill = field.U8(0) == 1, .id = field.U32(1), .level = field.U16(5)};
    }
}

} // namespace

Bytes SaveReplayGroup5000(const CSession& session)
{
    return SaveGroupFields(kCompanionGroup, kCompanionFields, session);
}

int RestoreReplayGroup5000(CSession& session, ByteView bytes)
{
    return RestoreGroupFields(kCompanionGroup, kCompanionFields, session, bytes);
}

Bytes SaveReplayGroup5500(const CSession& session)
{
    return SaveGroupFields(kDungeonGroup, kDungeonFields, session);
}

// Restores the table's fields like group 5000, but with two additions: the raw flag is kept aside,
// and the name and the window are handled in a second function, apart from the single chunks.
int RestoreReplayGroup5500(CSession& session, ByteView bytes)
{
    MemorialDungeon& dungeon = session.m_dungeon;
    // The window opens for the flag 1 alone, as the file holds it; the session keeps only whether there is a dungeon.
    uint32_t flag = dungeon.exists ? 1 : 0;
    // The flag chunk is used twice: its number goes into the local flag, and the table still
    // stores it in the session. The local flag starts from the session's own state, so a group
    // without this chunk still opens the window if a dungeon already exists.
    const auto read = [&](const TaggedChunk& chunk) {
        if (chunk.tag == kDungeonFlag)
            flag = OverLowBytes(flag, chunk.data);
        ReadGroupField(kDungeonFields, session, chunk);
    };
    return ReadGroup(kDungeonGroup, bytes, read, [&] {
        // The text comes through a buffer of fixed size; the window shows it.
        dungeon.name = BufferedText(AsBytes(dungeon.name), kTextBuffer);
        // Compares the number from the file, not dungeon.exists: a flag of 2 opens no window.
        if (flag == 1)
            WindowMgr().MakeWindow(WindowId::MemorialDungeon);
    });
}

// The queue's state lives in its manager and in two windows, which are asked by id.
Bytes SaveReplayGroup6500(const CSession&)
{
    const CEntryQueueMgr& queue = EntryQueueMgr();
    ChunkWriter group;
    // The group lies between two marks, its own number and that number plus one, here 6500 and
    // 6501.
    group.Mark(kQueueGroup);
    // The row is stored by its id, because a pointer means nothing in a later run; restoring looks
    // the id up again. With no row selected there is no chunk, and playback then leaves the
    // selection as it is.
    if (const ENTRY_QUEUE_INFO* row = queue.GetSelectedRow())
        group.U32(kQueueRow, row->id);
    // Written in both cases, so that restoring can also switch the waiting state off.
    group.U8(kQueueWaiting, queue.IsWaiting());
    if (!queue.QueueName().empty())
        group.Text(kQueueName, queue.QueueName());
    if (!queue.EntryName().empty())
        group.Text(kQueueEntryName, queue.EntryName());
    // The line is known to the window itself, so it can be asked for only while that window is
    // open. Otherwise the chunk is left out and restoring sends no message.
    if (WindowMgr().IsOpen(WindowId::EntryQueue))
        group.U32(kQueueListLine, SendToWindow(WindowId::EntryQueue, WindowMsg::GetQueueLine).Int());
    if (WindowMgr().IsOpen(WindowId::EntryQueueStandBy)) {
        // Asks the stand-by window for one part of its state: field 0 is the name, 1 the total and
        // 2 the value.
        const auto state = [](int field) {
            return SendToWindow(WindowId::EntryQueueStandBy, WindowMsg::GetQueueState, field);
        };
        // Both numbers have to precede the name. RestoreReplayGroup6500 shows the state as soon as
        // it meets the name, with the numbers read up to then.
        group.U32(kQueueStandByTotal, state(1).Int()).U32(kQueueStandByValue, state(2).Int());
        group.Text(kQueueStandByName, state(0).Text());
    }
    return group.Mark(kQueueGroup + 1).Take();
}

// Each chunk takes effect as it is read, so their order in the file matters. The row, the waiting
// state, the two names and the list line go straight to the manager or the window; the stand-by
// numbers are held back until their name comes.
int RestoreReplayGroup6500(CSession&, ByteView bytes)
{
    CEntryQueueMgr& queue = EntryQueueMgr();
    int total = 0;
    int value = 0;
    return ReadGroup(kQueueGroup, bytes, [&](const TaggedChunk& chunk) {
        switch (chunk.tag) {
        case kQueueRow:
            // The queue list at playback may not contain the recorded id; the selection then stays
            // unchanged.
            if (const ENTRY_QUEUE_INFO* row = queue.FindRow(chunk.Int()))
                queue.SetSelectedRow(row);
            break;
        case kQueueWaiting:
            queue.SetWaiting(chunk.Bool());
            break;
        case kQueueName:
            queue.RestoreQueueName(BufferedText(chunk.data, kQueueNameBuffer));
            break;
        case kQueueEntryName:
            queue.RestoreEntryName(BufferedText(chunk.data, kQueueNameBuffer));
            break;
        case kQueueListLine:
            SendToWindow(WindowId::EntryQueue, WindowMsg::QueueRowSelected, 0, chunk.Int());
            break;
        case kQueueStandByTotal:
            total = chunk.Int();
            break;
        case kQueueStandByValue:
            value = chunk.Int();
            break;
        // The last of the three stand-by chunks triggers the message. With 6517 holding 30 and
        // 6518 holding 5, the window gets the name, 30 and 5; a number whose chunk is absent goes
        // out as 0.
        case kQueueStandByName:
            SendToWindow(WindowId::EntryQueueStandBy, WindowMsg::ShowQueueState,
                         BufferedText(chunk.data, kStandByNameBuffer), total, value);
            break;
        // A tag that is not known here is skipped, and the rest of the group is still read.
        default:
            break;
        }
    });
}

// The two sets of slots go into separate chunks, since a chunk's length is the sole record of how
// many slots it holds; run together, they could not be told apart.
Bytes SaveReplayGroup7000(const CSession& session)
{
    return ChunkWriter()
        .Mark(kShortcutGroup)
        .Chunk(kShortcutSlots, SaveSlots(session.m_shortcuts.slots))
        .Chunk(kQuickSlots, SaveSlots(session.m_shortcuts.quickSlots))
        .Mark(kShortcutGroup + 1)
        .Take();
}

int RestoreReplayGroup7000(CSession& session, ByteView bytes)
{
    return ReadGroup(kShortcutGroup, bytes, [&](const TaggedChunk& chunk) {
        if (chunk.tag == kShortcutSlots) {
            // Clearing has to come before filling, because RestoreSlots leaves alone the slots
            // that a short chunk doesn't reach. It is done inside the branch, so a group without
            // this chunk doesn't touch the bar.
            session.ClearShortcutSlots();
            RestoreSlots(session.m_shortcuts.slots, chunk.data);
        } else if (chunk.tag == kQuickSlots) {
            session.ClearShortcutOptions();
            RestoreSlots(session.m_shortcuts.quickSlots, chunk.data);
        }
    });
}

// A packet of 4 bytes, the id and the map type. It carries no length word, unlike the skill lists
// below.
Bytes MakeReplayMapTypePacket(const CSession& session)
{
    return ByteWriter().U16(0x01D6).U16(session.m_map.type).Take();
}

// The packet id selects which of the session's three skill lists is sent. Any other id gives empty
// bytes, not a header without entries, so the caller can tell it from an empty list, which still
// makes a packet of 4 bytes.
Bytes MakeReplaySkillListPacket(const CSession& session, uint16_t packetId)
{
    switch (packetId) {
    case 0x010F:
        return BuildReplaySkillListPacket(packetId, session.m_skills.skillList);
    case 0x0235:
        return BuildReplaySkillListPacket(packetId, session.m_skills.homunSkillList);
    case 0x029D:
        return BuildReplaySkillListPacket(packetId, session.m_skills.merSkillList);
    default:
        return {};
    }
}

Bytes BuildReplaySkillListPacket(uint16_t packetId, const SkillList& skills)
{
    ByteWriter packet;
    // The length counts the 4 bytes of id and length as well: 3 skills give 4 + 3 * 37 = 115. The
    // word has 16 bits, which is enough for 1771 skills (65531 bytes).
    packet.U16(packetId).U16(4 + kSkillEntrySize * skills.Size());
    for (const SKILL_INFO& skill : skills) {
        packet.U16(skill.m_skillId).U32(skill.m_type).U16(skill.m_level).U16(skill.m_spCost);
        // The name has to take up 24 bytes whatever its own length, as the length word counts 37
        // for each entry. Within an entry it starts at byte 12, and the last byte, 36, is the
        // upgradable flag.
        packet.U16(skill.m_attackRange).Text(skill.m_name, kSkillNameWidth).U8(skill.m_upgradable);
    }
    return packet.Take();
}
