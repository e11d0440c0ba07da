// Parties, guilds, companions, the post, quests, map rules and skill lists, as the server reports them.
#include "actor/CGameActor.h"
#include "core/ClientInfo.h"
#include "core/DateTime.h"
#include "resource/Attr.h"
#include "script/CClanInfoMgr.h"
#include "script/CForbiddenWordList.h"
#include "script/ItemTables.h"
#include "script/Messages.h"
#include "session/CGuildInfo.h"
#include "session/CSession.h"
#include "support/InGame.h"
#include "ui/framework/UIWindowMgr.h"
#include "world/CWorld.h"

using testing::ElementsAre;
using testing::IsEmpty;
using Society = InGame;

TEST_F(Society, APartyFollowsItsLeaderAndEndsWhenThePlayerLeaves)
{
    // After the 24-byte party name each member takes 46 bytes: id, name of 24, map of 16 and two
    // single bytes. The first of these is 0 for the leader, so the player leads to begin with.
    Packet list = Packet(0x00fb).Text("Owls", 24);
    list.U32(kPlayerId).Text(kPlayerName, 24).Text("a.gat", 16).U8(0).U8(0);
    list.U32(kOtherPlayerId).Text("Bo", 24).Text("a.gat", 16).U8(1).U8(0);
    Receive(list);
    EXPECT_EQ(Session().m_party.name, "Owls");
    // Account 77 is not in the party. If the change were accepted without looking for the member,
    // the party would have nobody marked as leader.
    Receive(Packet(0x07fc).U32(kPlayerId).U32(77));
    EXPECT_TRUE(Session().m_party.isLeader) << "a stranger cannot take over";
    Receive(Packet(0x07fc).U32(kPlayerId).U32(kOtherPlayerId));
    EXPECT_FALSE(Session().m_party.isLeader);

    Receive(Packet(0x0105).U32(kPlayerId).Text(kPlayerName, 24).U8(2));
    EXPECT_EQ(Session().GetPartyMemberCount(), 2) << "leaving was refused";
    // Result 0 means that the member has gone. As it is the player who leaves, the whole party is
    // dropped and the count falls from 2 to 0, not to 1.
    Receive(Packet(0x0105).U32(kPlayerId).Text(kPlayerName, 24).U8(0));
    EXPECT_EQ(Session().GetPartyMemberCount(), 0);
}

TEST_F(Society, GuildMembersGetTheirSharesAndLeaveOnlyAListThatWasAskedFor)
{
    Packet list(0x0154);
    // A member's record is 104 bytes long, with the experience given at byte 18. The share is a
    // percentage of the sum over the list: 30 of 30 + 10 is 75.
    list.U32(1).U32(11).Zeros(10).U32(30).U32(1).U32(0).Zeros(50).Text("Bo", 24);
    list.U32(2).U32(12).Zeros(10).U32(10).U32(0).U32(0).Zeros(50).Text("Cy", 24);
    Receive(list);
    EXPECT_FLOAT_EQ(g_guildInfo.GetMemberByAccountId(1).m_share, 75);

    // The same packet is sent twice. The first time the member list was not asked for, so the two
    // chat lines appear but both entries stay. With m_memberRequested set, Bo's entry is removed
    // and the search by name gives -1.
    const Packet left = Packet(0x015a).Text("Bo", 24).Text("tired", 40);
    Receive(left);
    EXPECT_EQ(g_guildInfo.m_memberList.size(), 2u);
    EXPECT_THAT(ChatTexts(), ElementsAre(FormatMsg(364, "Bo"), FormatMsg(365, "tired")));
    g_guildInfo.m_memberRequested = true;
    Receive(left);
    EXPECT_EQ(g_guildInfo.FindMemberIdByName("Bo"), -1);
}

TEST_F(Society, LeavingTheGuildTakesItsIdAndEmblemFromThePlayer)
{
    // The player is put into guild 5 with emblem version 3 first. Without a guild to lose, the
    // zeros below would prove nothing.
    Player().SetGuildInfo(5, 3);
    ASSERT_EQ(Player().GetGuildId(), 5);
    Receive(Packet(0x015a).Text(kPlayerName, 24).Text("tired", 40));
    EXPECT_EQ(Player().GetGuildId(), 0);
    EXPECT_EQ(Player().GetEmblemVersion(), 0);
}

// A new look names the member by the character alone, and its numbers keep their sign as in the member list.
TEST_F(Society, AGuildMembersNewLookFindsTheCharacterAndKeepsTheSign)
{
    Packet list(0x0154);
    // The 10 bytes that other tests fill with zeros are split here to set the head's palette.
    // 0x8001 read as a signed 16-bit number is 1 - 32768 = -32767.
    list.U32(1).U32(11).U16(0).U16(0x8001).Zeros(6).U32(0).U32(0).U32(0).Zeros(50).Text("Bo", 24);
    list.U32(2).U32(12).Zeros(10).U32(0).U32(0).U32(0).Zeros(50).Text("Cy", 24);
    Receive(list);
    const int listedPalette = g_guildInfo.GetMemberByAccountId(1).m_headPalette;

    // Account 999 belongs to nobody in the list, but character 12 is Cy, the member with account
    // 2. The update has to land there and leave Bo offline.
    Receive(Packet(0x01f2).U32(999).U32(12).U32(1).U16(1).U16(0xffff).U16(0x8001));
    const GUILD_MEMBER_INFO member = g_guildInfo.GetMemberByAccountId(2);
    EXPECT_EQ(member.m_sex, 1);
    EXPECT_EQ(member.m_head, -1);
    EXPECT_EQ(member.m_headPalette, listedPalette);
    EXPECT_EQ(member.m_headPalette, -32767);
    EXPECT_EQ(member.m_online, 1);
    EXPECT_EQ(g_guildInfo.GetMemberByAccountId(1).m_online, 0) << "the account id is not looked at";
}

TEST_F(Society, OnlyTheOwnGuildsEmblemMarksThePlayerAndABrokenGuildIsForgotten)
{
    g_guildInfo.m_guildId = 5;
    g_guildInfo.m_relationList = {{.m_relatedGuildId = 8, .m_relationKind = GUILD_RELATION_INFO::kAlly}};
    // Two emblems arrive, and the one for guild 6 must pass without effect as the player's guild
    // is 5. The second gives the player both the guild's id and the emblem's version.
    Receive(Packet(0x0152).U32(6).U32(3).Append("mark"));
    EXPECT_EQ(Player().GetGuildId(), 0) << "another guild's emblem";
    Receive(Packet(0x0152).U32(5).U32(3).Append("mark"));
    EXPECT_EQ(std::pair(Player().GetGuildId(), Player().GetEmblemVersion()), std::pair(5, 3));

    // This would end the alliance with guild 8, but it is ignored while the guild's information
    // has not been asked for.
    Receive(Packet(0x0184).U32(8).U32(GUILD_RELATION_INFO::kAlly));
    EXPECT_EQ(g_guildInfo.m_relationList.size(), 1u) << "the guild's information has not been asked for";

    ClearRecords();
    // The broken guild resets the id to 0 and leaves a single line in the chat. The records are
    // cleared first so that the line can be compared alone.
    Receive(Packet(0x015e).U32(0));
    EXPECT_EQ(g_guildInfo.m_guildId, 0);
    EXPECT_THAT(m_chatLines, ElementsAre(ChatLine{GetMsgString(400), kChatYellow, ChatKind::Guild}));
}

TEST_F(Society, AClanListsOnlyTheRelationsThatThePacketHolds)
{
    // The two bytes at offset 72 promise one ally and nine enemies, but just two names follow. The
    // first is taken as the ally, the second as an enemy, and reading stops where the packet ends.
    Receive(Packet(0x098a).U32(3).Text("Ash", 24).At(72).U8(1).U8(9).Text("Elm", 24).Text("Oak", 24));
    const std::vector<RelatedClan>& related = ClanInfoMgr().m_clan.related;
    ASSERT_EQ(related.size(), 2u);
    EXPECT_EQ(related[0].kind, RelatedClan::Kind::Ally);
    EXPECT_EQ(related[1].kind, RelatedClan::Kind::Enemy);
}

TEST_F(Society, GuildListsReplaceTheirEntriesAndPositionNamesAreMasked)
{
    // The word is added in small letters and the name begins with a capital, so the match ignores
    // case. The seven letters become seven asterisks.
    ForbiddenWords().AddWord("grumble");
    Receive(Packet(0x0166).U32(1).Text("Grumble", 24).U32(2).Text("Scout", 24));
    EXPECT_EQ(g_guildInfo.m_positionNames[1], "*******");
    EXPECT_EQ(g_guildInfo.m_positionNames[2], "Scout");

    Receive(Packet(0x014c).U32(0).U32(7).Text("Elms", 24));
    // The addition is dropped because the list was not asked for, while the full list before it
    // was accepted as it stood. A full list without entries then empties the relations.
    Receive(Packet(0x0185).U32(1).U32(8).Text("Oaks", 24));
    ASSERT_EQ(g_guildInfo.m_relationList.size(), 1u) << "an addition to a list that nobody asked for";
    EXPECT_EQ(g_guildInfo.m_relationList[0].m_name, "Elms");
    Receive(Packet(0x014c));
    EXPECT_THAT(g_guildInfo.m_relationList, IsEmpty());
}

TEST_F(Society, ClanChatHasALongestLineAndLeavingTheClanForgetsIt)
{
    // The first 24 bytes are left empty and the text follows them. A line of 220 characters is
    // shown whole, and one of 221 is left out entirely, not cut to size.
    Receive(Packet(0x098e).Zeros(24).Append(std::string(220, 'a')));
    Receive(Packet(0x098e).Zeros(24).Append(std::string(221, 'b')));
    EXPECT_THAT(m_chatLines, ElementsAre(ChatLine{std::string(220, 'a'), Bgr{0xB4B4FF}, ChatKind::Clan}));

    Receive(Packet(0x098a).U32(3).Text("Ash", 24).At(72).U8(0).U8(0));
    // 4 of 9 members are on line. Leaving must reset the clan's data and not just the membership
    // flag, so the count is checked again afterwards.
    Receive(Packet(0x0988).U16(4).U16(9));
    EXPECT_EQ(std::pair(ClanInfoMgr().m_clan.membersOnline, ClanInfoMgr().m_clan.memberCount), std::pair(4, 9));
    Receive(Packet(0x0989));
    EXPECT_FALSE(ClanInfoMgr().m_clan.isMember);
    EXPECT_EQ(ClanInfoMgr().m_clan.memberCount, 0);
}

TEST_F(Society, AnInvitationsAnswerNamesTheInvitedWhereItSaysWho)
{
    // The list pairs a result with the chat lines it brings. Result 0 has a fixed text without a
    // name, 1 and 2 put the name in front of the message, 8 has the name filled in, and 6 and 10
    // are silent.
    const struct {
        int result;
        std::vector<ChatLine> lines;
    } cases[] = {
        {0, {{GetMsgString(80), kChatRed}}},           {1, {{"Bo" + GetMsgString(2060), kChatRed}}},
        {2, {{"Bo" + GetMsgString(2061), kChatCyan}}}, {6, {}},
        {8, {{FormatMsg(1388, "Bo"), kChatRed}}},      {10, {}},
    };
    for (const auto& [result, lines] : cases) {
        // The two packets differ in the width of the result, one byte against four, and must lead
        // to the same lines. The records are cleared before each so that neither sees the other's
        // line.
        for (const Packet& answer :
             {Packet(0x00fd).Text("Bo", 24).U8(result), Packet(0x02c5).Text("Bo", 24).U32(result)}) {
            ClearRecords();
            Receive(answer);
            EXPECT_EQ(m_chatLines, lines) << "result " << result;
        }
    }
}

// Only the refusal that names the invited is a format; the others stand as the message file words them.
TEST_F(Society, AnInvitationsRefusalIsTakenAsItStands)
{
    std::string messages;
    // A message's id is its position in the file, so all the ids up to 1388 need an entry ended by
    // #, even if it is empty. Leaving one out would shift the messages behind it.
    for (int id = 0; id <= 1388; ++id)
        messages += id == 80 ? "Full: 100%%#" : id == 1388 ? "%s is taken#" : "#";
    m_folder.Write("data/msgStringTable.txt", messages);
    LoadMsgStringTable();
    Receive(Packet(0x00fd).Text("Bo", 24).U8(0));
    Receive(Packet(0x00fd).Text("Bo", 24).U8(8));
    // The doubled percent sign survives because message 80 is not used as a format. If it were,
    // the text would come out as "Full: 100%". Message 1388 is one, and its %s becomes Bo.
    EXPECT_EQ(m_chatLines, (std::vector<ChatLine>{{"Full: 100%%", kChatRed}, {"Bo is taken", kChatRed}}));
}

TEST_F(Society, AQuestRecordSpansAllItsHuntsThoughThreeAreKept)
{
    // The leading count of 1000 is far more than the two quests that follow, so the packet's end
    // must stop the reading. Quest 7 announces four hunts.
    Packet list = Packet(0x097a).U32(1000).U32(7).U8(1).U32(0).U32(0).U16(4);
    for (int monster = 1; monster <= 4; ++monster)
        list.U32(monster).U16(0).U16(5).Text("Slug", 24);
    // Quest 8 lies behind the fourth hunt of quest 7. Three hunts are kept, but the reader must
    // step over all four, at 32 bytes each, or it would take the fourth hunt for the next quest.
    Receive(list.U32(8).U8(0).U32(0).U32(0).U16(0));
    ASSERT_EQ(Session().m_quests.size(), 2u);
    EXPECT_EQ(Session().m_quests[0].huntCount, 4) << "the count stays as it came";
    EXPECT_EQ(Session().m_quests[0].hunts[2].monsterId, 3u);
    EXPECT_EQ(Session().m_quests[1].id, 8u);

    // One change for quest 7 and monster 2, with 5 needed and 3 done. The hunt is found by its
    // monster, which is the second entry.
    Receive(Packet(0x02b5).U16(1).U32(7).U32(2).U16(5).U16(3));
    EXPECT_EQ(Session().m_quests[0].hunts[1].count, 3);
    ClearRecords();
    // Quest 9 is not in the journal, so its removal says nothing.
    Receive(Packet(0x02b4).U32(9));
    EXPECT_THAT(ChatTexts(), IsEmpty());
}

// The display table is not read on this service, so the title comes from the quest scripts.
TEST_F(Society, AQuestsChatLinesNameTheQuestAsTheQuestBookDoes)
{
    constexpr uint32_t kThinningTheField = 7011, kWildThing = 1002;
    Packet added = Packet(0x02b3).U32(kThinningTheField).U8(1).U32(0).U32(0).U16(1); // one hunt
    Receive(added.U32(kWildThing).U16(0).Text("Wild thing", 24));
    ClearRecords();
    // The packet gives the needed number before the number done, 3 and then 2, while the chat line
    // names them the other way round, 2 of 3. The monster's name comes from the hunt as it was
    // added.
    Receive(Packet(0x02b5).U16(1).U32(kThinningTheField).U32(kWildThing).U16(3).U16(2));
    Receive(Packet(0x02b4).U32(kThinningTheField));
    EXPECT_THAT(ChatTexts(), ElementsAre(FormatMsg(1610, "Thinning the Field", "Wild thing", 2, 3),
                                         FormatMsg(1611, "Thinning the Field")));
}

// Where the display table is read, a quest's row names it, even with an empty title.
TEST_F(Society, AQuestsChatLineTakesItsDisplayRowEvenWithAnEmptyTitle)
{
    // The file and the service type have to be in place before LoadItemTables runs, because the
    // loader decides by them what to read.
    m_folder.Write("data/questID2display.txt", "7011##icon#picture#text#summary#\n");
    Config().serviceType = ServiceType::Korea;
    LoadItemTables();
    Session().m_quests = {{.id = 7011, .active = 1}};
    ClearRecords();
    Receive(Packet(0x02b4).U32(7011));
    EXPECT_THAT(ChatTexts(), ElementsAre(FormatMsg(1611, "")));
}

TEST_F(Society, TheNewerQuestListCountsAnEndBefore1970As1970AndUpdatesOnlyTheActiveFlagOfAKnownQuest)
{
    // The expected date is made with the program's own conversion of time 0, so the comparison
    // holds in any time zone.
    const DateParts epoch = CDateTime(0).GetParts();
    const auto quest = [](uint32_t id, bool active, int32_t end) {
        return Packet(0x097a).U32(1).U32(id).U8(active).U32(0).U32(end).U16(0);
    };
    // Each packet is a list of one quest, yet two quests remain at the end, so a list adds to the
    // journal and does not replace it. The third packet names quest 7 again with an end 400 days
    // after 1970: the flag becomes active, the end stays as first received.
    Receive(quest(7, false, -60));
    Receive(quest(8, false, 0));
    Receive(quest(7, true, 86'400 * 400));
    ASSERT_EQ(Session().m_quests.size(), 2u);
    const QUEST_INFO& early = Session().m_quests[0];
    EXPECT_TRUE(early.active);
    EXPECT_EQ(std::tuple(early.endYear, early.endMonth, early.endDay, early.endHour, early.endMinute),
              std::tuple(epoch.year, epoch.month, epoch.day, epoch.hour, epoch.minute));
    // An end of exactly 0 is different from one before 1970: it leaves the hour and minute at 0
    // and does not pass through the conversion.
    EXPECT_EQ(std::pair(Session().m_quests[1].endHour, Session().m_quests[1].endMinute), std::pair(0, 0));
}

TEST_F(Society, TheMapTypeSetsTheWorldsBattleFlags)
{
    const struct {
        int type;
        bool pvp, guildWar, battlefield, fewEffects;
    } cases[] = {
        {5, true, false, false, false},   {8, false, true, false, true},   {19, true, false, true, false},
        {12, false, false, false, false}, {2, false, false, false, false},
    };
    CWorld& world = Mode().World();
    for (const auto& [type, pvp, guildWar, battlefield, fewEffects] : cases) {
        // The flags are cleared before each type so that a leftover cannot pass for a result. The
        // option for few effects is not cleared here: type 8 turns it on, and type 19 after it
        // must turn it off again.
        world.m_pvpFlag = world.m_guildWarFlag = world.m_battleFieldFlag = 0;
        Receive(Packet(0x01d6).U16(type));
        EXPECT_EQ(std::tuple(world.m_pvpFlag != 0, world.m_guildWarFlag != 0, world.m_battleFieldFlag != 0,
                             Session().m_options.minEffect),
                  std::tuple(pvp, guildWar, battlefield, fewEffects))
            << type;
        EXPECT_EQ(Session().m_map.type, type);
    }
}

TEST_F(Society, OnlyCellsInsideTheGridChange)
{
    C3dAttr& grid = *Mode().World().Attr();
    const int width = grid.Width();
    // The first change hits the last column, the second lies one beyond it. In a grid stored row
    // by row, x = width in row 0 would be the same index as x = 0 in row 1, which is the cell that
    // must stay open.
    Receive(Packet(0x0192).U16(width - 1).U16(0).U16(1).Zeros(17));
    Receive(Packet(0x0192).U16(width).U16(0).U16(1).Zeros(17));
    EXPECT_EQ(grid.GetCell(width - 1, 0)->type, CellType::Wall);
    EXPECT_EQ(grid.GetCell(0, 1)->type, CellType::Open) << "x is not carried over into the next row";
}

TEST_F(Society, TheDungeonWindowIsShownOnlyWhenThereIsNews)
{
    // The count runs over the whole test, so the expected numbers are totals: one refresh each for
    // the queue and the rank, then one each for the two changes of phase.
    const auto refreshes = [&] { return MessagesTo(WindowId::MemorialDungeon, WindowMsg::Refresh).size(); };
    const auto report = [](int kind, uint32_t deadline) { return Packet(0x02ce).U32(kind).U32(deadline); };
    Receive(Packet(0x02cb).Text("Old Mine", 61).U16(4));
    Receive(Packet(0x02cc).U16(3));
    EXPECT_EQ(Session().m_dungeon.queueRank, 3);
    EXPECT_EQ(Session().m_dungeon.phase, DungeonPhase::Waiting);
    EXPECT_EQ(refreshes(), 2u);
    // Kind 0 with a deadline means that the dungeon is ready, and with a deadline of 0 that it is
    // in progress. A repeated report with the same content causes no refresh.
    Receive(report(0, 600));
    EXPECT_EQ(Session().m_dungeon.phase, DungeonPhase::Ready);
    Receive(report(0, 0));
    EXPECT_EQ(Session().m_dungeon.phase, DungeonPhase::InProgress);
    EXPECT_EQ(refreshes(), 4u);
    Receive(report(0, 0));
    EXPECT_EQ(refreshes(), 4u) << "nothing new";
    Receive(report(7, 600));
    EXPECT_EQ(refreshes(), 4u) << "an unknown kind only stores the time";
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::MemorialDungeon));

    // Kind 1 closes the window with message 1346. A rank of 2 is news from the queue again, and a
    // rank of -1 ends the waiting with message 1345, which leaves the window closed.
    Receive(report(1, 0));
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::MemorialDungeon));
    Receive(Packet(0x02cc).U16(2));
    Receive(Packet(0x02cc).U16(-1));
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::MemorialDungeon));
    EXPECT_THAT(ChatTexts(), ElementsAre(GetMsgString(1346), GetMsgString(1345)));
}

TEST_F(Society, AStarvingHomunculusIsReportedOnce)
{
    // The life points are 32 bits wide: 80,000 would not fit into 16 bits and would come back as
    // 14,464. At() places the fields at their byte offsets. Sending the same report twice must
    // give one warning.
    const Packet report = Packet(0x09f7).At(29).U16(5).At(51).U32(70'000).U32(80'000).U16(9);
    Receive(report);
    Receive(report);
    EXPECT_EQ(Session().m_homun.maxHp, 80'000);
    EXPECT_EQ(Session().m_homun.sp, 9);
    EXPECT_THAT(ChatTexts(), ElementsAre(GetMsgString(1018)));
}

TEST_F(Society, AnElementalTakesChangesOnlyOnceItIsKnown)
{
    const auto change = [](int kind, int value) { return Packet(0x081e).U16(kind).U32(value); };
    // Without an elemental the change has nothing to apply to and is dropped. Packet 0x081d
    // introduces one with id 9 and starting values.
    Receive(change(5, 40));
    EXPECT_EQ(Session().m_elemental.hp, 0) << "no elemental yet";
    Receive(Packet(0x081d).U32(9).U32(10).U32(100).U32(20).U32(200));
    // The kinds 5 to 8 stand for life, its maximum, spell points and their maximum. All the new
    // values differ from the starting ones, so a change that went astray would be noticed. Kind 9
    // changes none of the fields compared.
    for (auto [kind, value] : {std::pair{5, 40}, {6, 120}, {7, 15}, {8, 250}, {9, 1}})
        Receive(change(kind, value));
    const ElementalState& elemental = Session().m_elemental;
    EXPECT_EQ(std::tuple(elemental.id, elemental.hp, elemental.maxHp, elemental.sp, elemental.maxSp),
              std::tuple(9u, 40, 120, 15, 250));
}

TEST_F(Society, ALetterIsListedReadAndDeleted)
{
    Receive(Packet(0x0260).U32(0));
    // The packet announces five letters but holds one, and the list must follow what is really
    // there.
    Receive(Packet(0x0240).U32(5).U32(42).Text("Hello", 40).U8(0).Text("Bo", 24).U32(0));
    const MailState& mail = Session().m_mail;
    ASSERT_EQ(mail.list.size(), 1u);

    // Reading marks the listed letter as read and fills in its attachment, item 501 refined to 4.
    // The text of 700 characters starts at byte 99, and the window is told a length of 599, so the
    // rest is cut.
    Receive(Packet(0x0242).U32(42).At(80).U32(3).U16(501).At(90).U8(4).At(99).Append(std::string(700, 'x')));
    EXPECT_TRUE(mail.list[0].isRead);
    EXPECT_EQ(mail.opened.item.GetItemId(), 501);
    EXPECT_EQ(mail.opened.item.m_refiningLevel, 4);
    EXPECT_EQ(MessagesTo(WindowId::MailView, WindowMsg::ShowLetter).at(0).args[0].Int(), 599);

    Receive(Packet(0x0257).U32(42).U16(0));
    EXPECT_THAT(mail.list, IsEmpty());
}

TEST_F(Society, ADeletedLetterTakesOnlyTheFirstEntryOfItsId)
{
    Receive(Packet(0x0260).U32(0));
    Packet list = Packet(0x0240).U32(3);
    // Two letters share the id 42, with another between them. If the removal went by id alone, one
    // entry would be left instead of two. The order of the rest must also hold.
    for (auto [id, title] : {std::pair{42u, "First"}, {7u, "Other"}, {42u, "Again"}})
        list.U32(id).Text(title, 40).U8(0).Text("Bo", 24).U32(0);
    Receive(list);
    Receive(Packet(0x0257).U32(42).U16(0));
    const std::vector<MAIL_LIST_ENTRY>& mail = Session().m_mail.list;
    ASSERT_EQ(mail.size(), 2u);
    EXPECT_EQ(mail[0].title, "Other");
    EXPECT_EQ(mail[1].title, "Again") << "the later entries move up";
}

TEST_F(Society, ABusyMapForcesFewEffectsUntilTheNextMapType)
{
    // Map type 30 arrives together with a word of flags. The guild war flag and the forced option
    // are set, and the client answers with 0x0447. The plain map type afterwards takes the option
    // back.
    Receive(Packet(0x099b).U16(30).U32(0x20c));
    EXPECT_TRUE(Session().m_options.minEffect);
    EXPECT_TRUE(Mode().World().m_guildWarFlag);
    EXPECT_EQ(Session().GetMapProperty(40), 1);
    EXPECT_TRUE(WasSent(Packet(0x0447)));
    Receive(Packet(0x01d6).U16(12));
    EXPECT_FALSE(Session().m_options.minEffect);
}

TEST_F(Society, ASkillListSkipsUnknownIdsAndAnUpdateKeepsTheTargetType)
{
    Packet list(0x010f);
    // Of the three ids, 0 and 6000 lie outside the known skills, so one entry remains. The reader
    // still has to step over their records to find the next.
    for (int id : {0, 5, 6000})
        list.U16(id).U32(1).U16(2).U16(8).U16(1).Zeros(24).U8(1);
    Receive(list);
    // The update holds level, cost, range and a final flag but no target type. The level goes from
    // 2 to 3, while the type 1 from the list has to stay.
    Receive(Packet(0x010e).U16(5).U16(3).U16(9).U16(1).U8(0));
    EXPECT_EQ(Session().m_skills.skillList.Size(), 1);
    EXPECT_EQ(Session().GetPlayerSkill(5).m_level, 3);
    EXPECT_EQ(Session().GetPlayerSkill(5).m_type, 1);
}

TEST_F(Society, TheGuildsSkillListKeepsOnlyGuildSkillsAndAnUpdateFindsItsOwner)
{
    Packet list(0x0162);
    list.U16(4);
    // The ids stand on both sides of the borders: 10000 and 10016 are the first and last guild
    // skills that are kept, 9999 and 10017 fall just outside. The 4 in front of the list is the
    // number of skill points.
    for (int id : {9999, 10000, 10016, 10017})
        list.U16(id).U32(4).U16(1).U16(0).U16(1).Zeros(24).U8(0);
    Receive(list);
    EXPECT_EQ(Session().m_skills.guildSkillList.Size(), 2);
    EXPECT_EQ(Session().m_skills.guildSkillPoint, 4);

    // The id decides whose skill is updated: 8002 goes to the homunculus, 8201 to the mercenary.
    // Neither may turn up among the player's own skills.
    Receive(Packet(0x0239).U16(8002).U16(2).U16(5).U16(1).U8(1));
    Receive(Packet(0x029e).U16(8201).U16(4).U16(5).U16(1).U8(1));
    EXPECT_EQ(Session().GetHomunSkill(8002).m_level, 2) << "a skill that the list lacked";
    EXPECT_EQ(Session().GetMerSkill(8201).m_level, 4);
    EXPECT_FALSE(Session().GetPlayerSkill(8002).m_isValid || Session().GetPlayerSkill(8201).m_isValid);
}

TEST_F(Society, AFailedSkillSaysWhy)
{
    // With the option off, the failures of skill 5 with cause 0 or 4 stay silent, but other causes
    // are still told.
    Session().m_options.skillFailMsg = false;
    const struct {
        int skill;
        uint32_t detail;
        int cause;
        std::vector<std::string> lines;
    } cases[] = {
        {1, 7, 0, {GetMsgString(383), GetMsgString(1304)}},
        {5, 0, 0, {}},
        {5, 0, 4, {}},
        {5, 0, 23, {GetMsgString(1417)}},
        {5, 3, 74, {FormatMsg(1561, 3)}},
        {5, 3'000'000'000u, 74, {FormatMsg(1561, 3'000'000'000u)}},
        {5, 12, 78, {}},
        {5, 20, 78, {GetMsgString(2555)}},
        {5, 202, 86, {GetMsgString(202)}},
        {5, 0, 88, {}},
    };
    for (const auto& row : cases) {
        ClearRecords();
        Receive(Packet(0x0110).U16(row.skill).U32(row.detail).U8(0).U8(row.cause));
        EXPECT_EQ(ChatTexts(), row.lines) << "cause " << row.cause;
    }
}

TEST_F(Society, RepeatingSoundsStopOneAtATimeAndStayInTheirFolder)
{
    const auto sound = [](std::string_view name, int action) {
        return Packet(0x01d3).Text(name, 24).U8(action).U32(900);
    };
    // Two starts of the same sound make two entries, and the single stop takes away one of them.
    // The name with a step up to the parent folder is refused, so one entry is left in total.
    for (const Packet& packet : {sound("a.wav", 1), sound("a.wav", 1), sound("..\\b.wav", 1), sound("a.wav", 2)})
        Receive(packet);
    ASSERT_EQ(Mode().m_repeatSounds.size(), 1u);
    EXPECT_EQ(Mode().m_repeatSounds[0].waveName, "a.wav");
}

TEST_F(Society, AnEmptyFriendListLeavesTheWindowAsItWas)
{
    WindowMgr().MakeWindow(WindowId::Messenger);
    Receive(Packet(0x0201).U32(7).U32(70).Text("Bo", 24).U32(8).U32(80).Text("Cy", 24));
    ASSERT_EQ(Session().GetFriendCount(), 2);
    EXPECT_EQ(Session().m_friends[1].m_characterName, "Cy");
    EXPECT_EQ(MessagesTo(WindowId::Messenger, WindowMsg::RefreshItems).size(), 1u);
    // The refresh from the first list is cleared away, so what is counted next comes from the
    // empty list alone. The friends are forgotten, but the window hears nothing of it.
    ClearRecords();
    Receive(Packet(0x0201));
    EXPECT_EQ(Session().GetFriendCount(), 0);
    EXPECT_THAT(MessagesTo(WindowId::Messenger), IsEmpty());
}

TEST_F(Society, TheGuildKnowsItsMasterOnlyByTheWholeName)
{
    for (const auto& [master, isMaster] :
         {std::pair{std::string(kPlayerName), true}, {std::string(kPlayerName) + "x", false}}) {
        Receive(Packet(0x0150).U32(5).U32(3).U32(12).At(46).Text("Owls", 24).Text(master, 24).Text("motto", 16));
        EXPECT_EQ(g_guildInfo.m_isMaster, isMaster) << master;
    }
    EXPECT_EQ(g_guildInfo.m_memberCount, 12);
    EXPECT_EQ(g_guildInfo.m_infoText, "motto");
}

TEST_F(Society, AGuildNoticeIsToldOnlyWhileLogInsAreTold)
{
    // The notice is stored in both rounds; the option decides just whether it is also written to
    // the chat. With an empty heading, the text alone stands between the brackets.
    for (const bool isTold : {false, true}) {
        ClearRecords();
        Session().m_options.loginOutMsg = isTold;
        Receive(Packet(0x016f).Text("", 60).Text("Meet at noon", 120));
        EXPECT_EQ(g_guildInfo.m_noticeText, "Meet at noon");
        EXPECT_EQ(ChatTexts(), isTold ? std::vector<std::string>{"[ Meet at noon ]"} : std::vector<std::string>{});
    }
}

TEST_F(Society, AnAttachmentIsTakenOffOnlyOnceTheServerAgrees)
{
    Session().m_status.money = 500;
    Session().m_mail.attachCount = 120;
    // Result 1 is a refusal: the money stays at 500 and the reason is told. Result 0 takes off the
    // waiting 120, which leaves 380.
    Receive(Packet(0x0255).U16(0).U8(1));
    EXPECT_EQ(Session().m_status.money, 500);
    EXPECT_EQ(ChatTexts(), std::vector{GetMsgString(1126)});
    Receive(Packet(0x0255).U16(0).U8(0));
    EXPECT_EQ(Session().m_status.money, 380);
}

// A journal restored from a recording may hold a quest twice: counts and flags reach both, a removal takes one.
TEST_F(Society, AQuestHeldTwiceTakesCountsAndFlagsInBothEntriesAndLosesOneAtATime)
{
    QUEST_INFO quest;
    quest.id = 7;
    quest.hunts[0].monsterId = 1002;
    Session().m_quests = {quest, quest};
    // The hunt has 5 needed and 3 done, and both copies must show it. Code that stopped at the
    // first match would leave the second unchanged.
    Receive(Packet(0x02b5).U16(1).U32(7).U32(1002).U16(5).U16(3));
    Receive(Packet(0x02b7).U32(7).U8(1));
    for (const QUEST_INFO& held : Session().m_quests)
        EXPECT_EQ(std::tuple(held.hunts[0].count, held.hunts[0].needed, held.active), std::tuple(3, 5, 1));
    Receive(Packet(0x02b4).U32(7));
    EXPECT_EQ(Session().m_quests.size(), 1u);
}

TEST_F(Society, AQuestIsAddedOnceAndItsEndTimeMayBeNone)
{
    const Packet added = Packet(0x02b3).U32(60).U8(1).U32(0).U32(0).U16(1).U32(1002).U16(0).Text("Slug", 24);
    Receive(added);
    // The same packet again finds the quest already known, so there is neither a second entry nor
    // a second message. An end time of 0 leaves hour and minute at 0.
    Receive(added);
    ASSERT_EQ(Session().m_quests.size(), 1u);
    const QUEST_INFO& quest = Session().m_quests[0];
    EXPECT_EQ(std::tuple(quest.huntCount, quest.hunts[0].name, quest.endHour, quest.endMinute),
              std::tuple(1, "Slug", 0, 0));
    EXPECT_EQ(ChatTexts(), std::vector{GetMsgString(1374)}) << "said once";
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::NotifyQuest));
}

TEST_F(Society, AMembersMarkStaysOnlyWhileItIsOnLineOnThisMap)
{
    const std::string here = Mode().GetMapName(), there = "elsewhere.gat";
    // The last three letters of the map's name are replaced, so the server's name may end
    // differently from the client's and must still count as the same map.
    const std::string sameMap = here.substr(0, here.size() - 3) + "gat"; // the extension does not count
    CGameActor& member = SpawnPc(kOtherPlayerId, kStart);
    const struct {
        uint16_t packet;
        std::string map;
        int state;
        bool keepsMark;
    } cases[] = {
        {0x0104, sameMap, 0, true}, {0x0104, sameMap, 1, false}, {0x0104, there, 0, false},
        {0x01e9, sameMap, 0, true}, {0x01e9, there, 0, false},
    };
    for (const auto& [packet, map, state, keepsMark] : cases) {
        // The mark and the tracking are set anew for each case, because a case that removes the
        // mark would otherwise decide the next one.
        Mode().m_marks.party[kOtherPlayerId] = {};
        member.SetTrackedOnMinimap(false);
        // The state at byte 14 is 0 for on line and 1 for off line. A mark survives when the
        // member is on line and on the player's map; either condition failing removes it.
        Receive(Packet(packet)
                    .U32(kOtherPlayerId)
                    .U32(1)
                    .At(14)
                    .U8(state)
                    .Text("Owls", 24)
                    .Text("Bo", 24)
                    .Text(map, 16)
                    .U8(1)
                    .U8(0));
        EXPECT_EQ(Mode().m_marks.party.contains(kOtherPlayerId), keepsMark) << packet << " " << map << " " << state;
        EXPECT_EQ(member.m_trackedOnMinimap, packet == 0x01e9) << "the newer form always follows a member in sight";
    }
    // Five packets about the same account leave one member in the party. The last two bytes are
    // the rules for items: pickup is on, sharing is off.
    EXPECT_EQ(Session().GetPartyMemberCount(), 1);
    EXPECT_EQ(Session().m_party.name, "Owls");
    EXPECT_TRUE(Session().m_party.itemPickup);
    EXPECT_FALSE(Session().m_party.itemShare);
}

TEST_F(Society, AGuildMemberComingOrGoingIsToldOnlyByAKnownName)
{
    Packet list(0x0154);
    list.U32(1).U32(11).Zeros(10).U32(0).U32(1).U32(0).Zeros(50).Text("Bo", 24);
    Receive(list);
    Mode().m_marks.guild[1] = {};
    // The state and the mark change at once, even though the name of character 11 is not known
    // yet. Just the chat line is held back, as it would have no name to give.
    Receive(Packet(0x016d).U32(1).U32(11).U32(0));
    EXPECT_EQ(g_guildInfo.GetMemberByAccountId(1).m_online, 0);
    EXPECT_THAT(ChatTexts(), IsEmpty()) << "the name is asked for first";
    EXPECT_FALSE(Mode().m_marks.guild.contains(1));

    // With the name in the table, kept by character id and not by account, the next change is
    // told. This packet also brings the new look: sex 1, head 7 and palette 3.
    Mode().m_names.charNames[11] = "Bo";
    Receive(Packet(0x01f2).U32(1).U32(11).U32(1).U16(1).U16(7).U16(3));
    const GUILD_MEMBER_INFO& member = g_guildInfo.GetMemberByAccountId(1);
    EXPECT_EQ(std::tuple(member.m_online, member.m_sex, member.m_head, member.m_headPalette), std::tuple(1, 1, 7, 3));
    EXPECT_EQ(ChatTexts().size(), 1u);
}

TEST_F(Society, AQuestsActiveFlagRebuildsBothTabsOfTheOpenQuestWindow)
{
    Receive(Packet(0x02b1).U32(1).U32(60).U8(0));
    WindowMgr().MakeWindow(WindowId::Quest);
    // Opening the window may send messages of its own, so the records are cleared before the flag
    // changes. Two rebuilds are then expected, for tab 0 and tab 1, since a quest moves from one
    // list to the other.
    ClearRecords();
    Receive(Packet(0x02b7).U32(60).U8(1));
    EXPECT_EQ(Session().m_quests.at(0).active, 1);
    const std::vector<WindowMessage> rebuilt = MessagesTo(WindowId::Quest, WindowMsg::RebuildQuestTab);
    ASSERT_EQ(rebuilt.size(), 2u);
    EXPECT_EQ(std::pair(rebuilt[0].args[0].Int(), rebuilt[1].args[0].Int()), std::pair(0, 1));
}

TEST_F(Society, NewsOfSomebodyOutsideTheMemberListRefreshesNoGuildPage)
{
    Packet list(0x0154);
    list.U32(1).U32(11).Zeros(10).U32(0).U32(1).U32(0).Zeros(50).Text("Bo", 24);
    Receive(list);
    WindowMgr().MakeWindow(WindowId::GuildInfo);
    const auto refreshes = [&] { return MessagesTo(WindowId::GuildInfo, WindowMsg::Refresh).size(); };
    // Account 99 with character 98 matches nobody by either id, so both kinds of news leave the
    // page alone. The same two packets about Bo refresh it once each, which shows that the window
    // was listening.
    Receive(Packet(0x016d).U32(99).U32(98).U32(0));
    Receive(Packet(0x01f2).U32(99).U32(98).U32(1).U16(1).U16(7).U16(3));
    EXPECT_EQ(refreshes(), 0u);
    Receive(Packet(0x016d).U32(1).U32(11).U32(0));
    Receive(Packet(0x01f2).U32(1).U32(11).U32(1).U16(1).U16(7).U16(3));
    EXPECT_EQ(refreshes(), 2u);
}
