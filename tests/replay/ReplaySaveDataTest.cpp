/*
 * Saves parts of a session as replay groups, changes the session and reads the groups back, or
 * feeds the readers groups built by hand. A group is a run of chunks, each a 16-bit tag and a
 * 32-bit length before its data, between an opening and a closing mark without data. The fixture's
 * one session is both source and target, so a test must save what it needs before it changes the
 * fields. The group readers return the number of bytes they used, or -1 when the data does not
 * start with their group.
 */
#include "replay/ReplaySaveData.h"
#include "base/Chunks.h"
#include "session/BareSession.h"

using testing::ElementsAre;
using ReplaySaveData = BareSession;

namespace {

// A group with one chunk less at its end, as a file cut short gives it.
Bytes WithoutClose(Bytes group)
{
    // The closing mark is a bare header, two bytes of tag and four of length, so six bytes remove
    // it exactly. The group must hold at least that much, or the subtraction wraps round to a huge
    // size.
    group.resize(group.size() - 6);
    return group;
}

} // namespace

TEST_F(ReplaySaveData, ThePlayersStateComesBackBitForBit)
{
    m_session.m_account.aid = 2'000'001;
    m_session.m_status.manner = -30;
    m_session.m_status.stat[kLuk] = 99;
    m_session.m_replayExtras.cellDiagonal = 7.25f;
    m_session.m_player.enterByte = 3;
    // The bytes above 0x7F are not valid UTF-8 here, so a text that was converted on the way would
    // not compare equal afterwards.
    m_session.m_viewPlayer.name = "Ro\xB1\xE8";
    m_session.m_ownShop.title = "Cheap \xC7\xD1 pots";
    m_session.m_status.maxHp = 4321;
    m_session.m_replayExtras.mapEntryText = "yard";
    const Bytes first = SaveReplayGroup1000(m_session);
    const Bytes second = SaveReplayGroup2000(m_session);

    // This is another name for the same session, not a second one. Each field checked below must
    // be changed first, or its check would pass without anything being restored.
    CSession& restored = m_session;
    restored.m_account.aid = 0;
    restored.m_status = {};
    restored.m_replayExtras = {};
    restored.m_player.enterByte = 0;
    restored.m_viewPlayer.name.clear();
    // A title other than the saved one, and not empty, shows that the restored text replaces the
    // old one and is not joined to it.
    restored.m_ownShop.title = "x";
    // Using the whole size means that the reader went through to the closing mark and stopped
    // right behind it.
    EXPECT_EQ(RestoreReplayGroup1000(restored, first), static_cast<int>(first.size()));
    EXPECT_EQ(RestoreReplayGroup2000(restored, second), static_cast<int>(second.size()));
    EXPECT_EQ(restored.m_account.aid, 2'000'001u);
    EXPECT_EQ(restored.m_status.manner, -30);
    EXPECT_EQ(restored.m_status.stat[kLuk], 99);
    EXPECT_EQ(restored.m_replayExtras.cellDiagonal, 7.25f);
    EXPECT_EQ(restored.m_player.enterByte, 3);
    EXPECT_EQ(restored.m_viewPlayer.name, "Ro\xB1\xE8");
    EXPECT_EQ(restored.m_ownShop.title, "Cheap \xC7\xD1 pots");
    EXPECT_EQ(restored.m_status.maxHp, 4321);
    EXPECT_EQ(restored.m_replayExtras.mapEntryText, "yard");
}

TEST_F(ReplaySaveData, ReadersPassOverWhatTheyDoNotKnow)
{
    m_session.m_status.level = 12;
    Bytes group = SaveReplayGroup1000(m_session);
    // An unknown field and a second opening tag go in front of the first field.
    const Bytes extra = ChunkWriter().U32(1100, 5).Mark(1000).Take();
    // Six bytes in is just behind the opening mark. The insertion is 16 bytes long: a header with
    // four bytes of data, then a bare header.
    group.insert(group.begin() + 6, extra.begin(), extra.end());
    m_session.m_status.level = 0;
    // The group was saved with an empty title, so this text must go. A reader that took an empty
    // field for a missing one would keep it.
    m_session.m_ownShop.title = "kept";
    RestoreReplayGroup1000(m_session, group);
    EXPECT_EQ(m_session.m_status.level, 12);
    EXPECT_EQ(m_session.m_ownShop.title, "") << "an empty text empties the session's";

    EXPECT_EQ(RestoreReplayGroup1000(m_session, {}), -1);
    // The opening tag decides: a well-formed group is refused as a whole when its tag is that of
    // another reader.
    EXPECT_EQ(RestoreReplayGroup1000(m_session, SaveReplayGroup2000(m_session)), -1) << "another group";
    const Bytes cut = WithoutClose(SaveReplayGroup2000(m_session));
    // The end of the data closes a group as well as its mark does, so the result is the shortened
    // size and not -1.
    EXPECT_EQ(RestoreReplayGroup2000(m_session, cut), static_cast<int>(cut.size()));
}

TEST_F(ReplaySaveData, FieldsFollowTheOpeningMarkAndAShortFieldReplacesTheLowBytes)
{
    // Four different bytes show which of them a two-byte field replaces.
    m_session.m_player.look.job = 0x11223344;
    // The opening mark claims eight bytes, which are the first field all the same.
    const Bytes group =
        ByteWriter().U16(1000).U32(8).U16(1016).U32(4).U32(30).U16(1014).U32(2).U16(0x1234).U16(1001).U32(0).Take();
    // Were the eight claimed bytes skipped, reading would go on at offset 14, in the middle of the
    // first field, and the level would not arrive.
    EXPECT_EQ(RestoreReplayGroup1000(m_session, group), static_cast<int>(group.size()));
    EXPECT_EQ(m_session.m_status.level, 30);
    // The number is stored low byte first, so 0x1234 covers 0x3344 and the upper half, 0x1122,
    // stays.
    EXPECT_EQ(m_session.m_player.look.job, 0x11221234);

    // A short name replaces the start of the 24-byte buffer; a closing mark that claims bytes ends the group at
    // its header all the same.
    m_session.m_viewPlayer.name = "Winterbourne";
    const Bytes named = ByteWriter().U16(1000).U32(0).U16(1081).U32(3).Append("Ash").U16(1001).U32(4).U32(0).Take();
    // The group has 25 bytes and 21 are used: the four that the closing mark claims are left
    // unread.
    EXPECT_EQ(RestoreReplayGroup1000(m_session, named), static_cast<int>(named.size()) - 4);
    // Only "Win" is overwritten. No zero is added behind the three new letters, so the rest of the
    // old name shows through.
    EXPECT_EQ(m_session.m_viewPlayer.name, "Ashterbourne");
}

TEST_F(ReplaySaveData, ItemListsAreAppendedAndSlotsKeepTheirSecondText)
{
    m_session.m_items.inventory.Append(Item(2, 501, 3));
    m_session.m_items.inventory.Append(Item(3, 502, 1));
    m_session.m_equipment.worn[1] = Item(7, 1201, 1, 2);
    m_session.m_trade.mine.money = 450;
    const Bytes group = SaveReplayGroup4500(m_session);

    // The list gets a row that is not in the group, to tell appending from replacing.
    m_session.m_items.inventory.Clear();
    m_session.m_items.inventory.Append(Item(1, 909, 1));
    m_session.m_equipment.worn = {};
    m_session.m_equipment.worn[0].m_extraText = "before";
    m_session.m_trade.mine.money = 0;
    EXPECT_EQ(RestoreReplayGroup4500(m_session, group), static_cast<int>(group.size()));
    // The old row stays in front. A caller that wants just the saved items must clear the list
    // first, and restoring twice would list them twice.
    EXPECT_THAT(Rows(m_session.m_items.inventory), ElementsAre("1:909x1", "2:501x3", "3:502x1"));
    EXPECT_EQ(m_session.m_equipment.worn[1].m_itemName, "1201");
    EXPECT_EQ(m_session.m_equipment.worn[0].m_itemName, "0") << "an empty slot";
    // The name of this slot was replaced but its second text was not, so a slot must be filled in
    // place and not exchanged for a fresh item.
    EXPECT_EQ(m_session.m_equipment.worn[0].m_extraText, "before");
    EXPECT_EQ(m_session.m_trade.mine.money, 450);
}

TEST_F(ReplaySaveData, ABadRecordEndsItsList)
{
    Bytes records = Item(2, 501, 3).GetSaveData();
    // A lone field stands where the next record should open with its mark.
    const Bytes junk = ChunkWriter().U32(4, 0).Take();
    records.insert(records.end(), junk.begin(), junk.end());
    const Bytes more = Item(4, 503, 1).GetSaveData();
    records.insert(records.end(), more.begin(), more.end());
    // The records lie end to end in one chunk without a count, so the reader finds each one only
    // from the end of the one before.
    const Bytes group = ChunkWriter().Mark(4500).Chunk(4510, records).Mark(4501).Take();
    RestoreReplayGroup4500(m_session, group);
    // The item before the junk is kept. The one after it, 503, is well-formed but never reached,
    // because nothing tells where it starts.
    EXPECT_THAT(Rows(m_session.m_items.inventory), ElementsAre("2:501x3"));
}

TEST_F(ReplaySaveData, QuestsReplaceThoseHeldAndPartiesAreAppended)
{
    m_session.m_quests = {{.id = 7, .active = true, .huntCount = 1}, {.id = 9}};
    m_session.m_quests[0].hunts[0] = {.monsterId = 1002, .name = "Jelly", .count = 3, .needed = 10};
    m_session.m_party.name = "Moss";
    m_session.m_party.members.push_back({.m_isValid = true, .m_aid = 5, .m_characterName = "Ina"});
    const Bytes quests = SaveReplayGroup3500(m_session);
    const Bytes party = SaveReplayGroup4000(m_session);

    // A quest with another id must be gone after the restore, which leaves exactly the two saved
    // ones.
    m_session.m_quests = {{.id = 1}};
    // Members are added to those present, so without this reset Ina would be listed twice.
    m_session.m_party = {};
    RestoreReplayGroup3500(m_session, quests);
    RestoreReplayGroup4000(m_session, party);
    ASSERT_EQ(m_session.m_quests.size(), 2u);
    EXPECT_EQ(m_session.m_quests[0].hunts[0].name, "Jelly");
    EXPECT_EQ(m_session.m_quests[0].hunts[0].needed, 10);
    EXPECT_EQ(m_session.m_party.name, "Moss");
    ASSERT_EQ(m_session.m_party.members.size(), 1u);
    EXPECT_EQ(m_session.m_party.members[0].m_characterName, "Ina");

    MEMBER_INFO member;
    // A member can also be read by itself, from its own pair of marks and with most fields absent.
    RestoreReplayMember(member, ChunkWriter().Mark(251).U32(254, 8).Mark(252).Take());
    EXPECT_EQ(member.m_aid, 8u);
}

// A flag is copied as the bytes it has: an empty field leaves it, and a short one still sets it by its low bytes.
TEST_F(ReplaySaveData, AShortFlagFieldCoversOnlyItsOwnBytes)
{
    // Both flags start out set, since a field that wrongly cleared them would otherwise go
    // unnoticed.
    m_session.m_options.refusePartyInvites = 1;
    m_session.m_party.isLeader = true;
    const Bytes social =
        ChunkWriter().Mark(4000).Chunk(4010, {}).Chunk(4011, Bytes{0, 0, 1}).Chunk(4012, {}).Mark(4001).Take();
    RestoreReplayGroup4000(m_session, social);
    EXPECT_EQ(m_session.m_options.refusePartyInvites, 1);
    // The field with data is {0, 0, 1}, whose first byte is zero. The flag counts as set because
    // the bytes are taken together, as 0x10000, and not by the first alone.
    EXPECT_TRUE(m_session.m_map.property18);
    EXPECT_TRUE(m_session.m_party.isLeader);

    MEMBER_INFO member{.m_isValid = true};
    RestoreReplayMember(member, ChunkWriter().Mark(251).Chunk(253, {}).Mark(252).Take());
    EXPECT_TRUE(member.m_isValid);

    // The slots are read through one record, so the second keeps the first one's flags.
    Bytes records = Item(1, 501, 1).GetSaveData();
    const Bytes second = ChunkWriter().Mark(281).U32(285, 2).Chunk(293, {}).Mark(282).Take();
    records.insert(records.end(), second.begin(), second.end());
    RestoreReplayGroup4500(m_session, ChunkWriter().Mark(4500).Chunk(4601, records).Mark(4501).Take());
    // The index comes from the second record, while the identified flag is left over from the
    // first, as its field 293 is empty.
    EXPECT_EQ(m_session.m_equipment.worn[1].m_itemIndex, 2);
    EXPECT_TRUE(m_session.m_equipment.worn[1].m_isIdentified);
}

TEST_F(ReplaySaveData, CompanionsShortcutsAndTheDungeon)
{
    m_session.m_homun.id = kNoActor;
    m_session.m_pet.id = 42;
    m_session.m_pet.name = "Puff";
    m_session.m_shortcuts.slots[35] = {.isSkill = true, .id = 28, .level = 5};
    m_session.m_dungeon.queueRank = 3; // without a dungeon, which would open its window
    m_session.m_dungeon.name = "Deep Well";
    const Bytes companions = SaveReplayGroup5000(m_session);
    const Bytes shortcuts = SaveReplayGroup7000(m_session);
    const Bytes dungeon = SaveReplayGroup5500(m_session);

    // The saved id was kNoActor. It must be written back like any other value, or the companion
    // set here would remain.
    m_session.m_homun.id = 3;
    m_session.m_pet = {};
    m_session.m_shortcuts.slots = {};
    m_session.m_dungeon = {};
    RestoreReplayGroup5000(m_session, companions);
    RestoreReplayGroup7000(m_session, shortcuts);
    // With the closing mark gone, the fields read before the end of the data still take effect.
    RestoreReplayGroup5500(m_session, WithoutClose(dungeon));
    EXPECT_EQ(m_session.m_homun.id, kNoActor);
    EXPECT_EQ(m_session.m_pet.id, 42u);
    EXPECT_EQ(m_session.m_pet.name, "Puff");
    // The extra parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(m_session.m_shortcuts.slots[35], (SHORTCUT_SLOT{.isSkill = true, .id = 28, .level = 5}));
    EXPECT_EQ(m_session.m_dungeon.queueRank, 3);
    EXPECT_EQ(m_session.m_dungeon.name, "Deep Well");
}

TEST_F(ReplaySaveData, StartPackets)
{
    m_session.m_map.type = 19;
    // Both numbers are 16 bits, low byte first: the packet's id 0x01D6, then the type.
    EXPECT_EQ(MakeReplayMapTypePacket(m_session), (Bytes{0xd6, 0x01, 19, 0}));
    // The length that follows the id counts the four header bytes too, so an empty list says 4.
    EXPECT_EQ(MakeReplaySkillListPacket(m_session, 0x010F), (Bytes{0x0f, 0x01, 4, 0})) << "no skills";
    // An id that the function does not build gives no bytes at all, not even a header.
    EXPECT_TRUE(MakeReplaySkillListPacket(m_session, 0x0100).empty());

    SKILL_INFO skill{.m_skillId = 28, .m_level = 3, .m_upgradable = true, .m_name = std::string(30, 'H')};
    m_session.m_skills.skillList.Append(skill);
    const Bytes packet = MakeReplaySkillListPacket(m_session, 0x010F);
    // Four bytes of header and one entry of 37.
    ASSERT_EQ(packet.size(), 41u);
    const ByteView entry = ByteView(packet).Sub(4);
    EXPECT_EQ(entry.U16(0), 28);
    EXPECT_EQ(entry.U16(6), 3);
    // The field has 24 bytes and the name 30 letters. Cutting it to 23 leaves room for the closing
    // zero and keeps the byte at offset 36 in place.
    EXPECT_EQ(entry.Text(12, 24), std::string(23, 'H'));
    EXPECT_EQ(entry.U8(36), 1);
}
