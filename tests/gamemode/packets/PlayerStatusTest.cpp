// The player's numbers, skills and rank, and leaving the server.
#include "actor/CGameActor.h"
#include "net/LoginProgress.h"
#include "replay/CReplayMgr.h"
#include "script/CClanInfoMgr.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "support/InGame.h"
#include "ui/framework/UIWindowMgr.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

namespace {

// Builds the packet that sets one numbered parameter of the player. The tests pass such packets
// through the client and compare the session, the chat lines, the sounds and the windows with what
// should follow. Many run through a table of cases and clear the records before each packet, so
// that a line left by one case is not counted for the next.
Packet Parameter(int kind, int value)
{
    return Packet(0x00b0).U16(kind).U32(value);
}

} // namespace

TEST_F(InGame, EachParameterReachesItsField)
{
    const PlayerStatus& status = Session().m_status;
    const struct {
        uint16_t id;
        int kind;
        // A reference, so the loop reads the field as it stands after the packet and not a copy
        // made before it.
        const int& field;
    } cases[] = {
        {0x00b0, 0, Player().m_moveSpeed}, {0x00b0, 6, status.maxHp},       {0x00b0, 5, status.hp},
        {0x00b0, 9, status.statusPoint},   {0x00b0, 12, status.skillPoint}, {0x00b0, 18, status.stat[kLuk]},
        {0x00b0, 41, status.attack},       {0x00b0, 52, status.critical},   {0x00b0, 55, status.jobLevel},
        {0x00b1, 1, status.exp},           {0x00b1, 20, status.money},      {0x00b1, 23, status.nextJobExp},
    };
    for (const auto& [id, kind, field] : cases) {
        // Each kind gets its own value, such as 105 for kind 5 and 106 for kind 6, so a value
        // stored in the wrong field is noticed.
        Receive(Packet(id).U16(kind).U32(100 + kind));
        EXPECT_EQ(field, 100 + kind);
    }

    // Offsets count from the packet id. Stat and cost pairs start at 4 and take two bytes each, so
    // the sixth pair lies at 4 + 5 * 2 = 14.
    Receive(Packet(0x00bd).U16(7).U8(11).U8(3).At(14).U8(16).U8(4).At(42).U16(-5));
    EXPECT_THAT(status.stat, ElementsAre(11, 0, 0, 0, 0, 16));
    EXPECT_THAT(status.raiseCost, ElementsAre(3, 0, 0, 0, 0, 4));
    EXPECT_EQ(status.attackDelayBonus, -5);

    // Raised by hand to show that even a refusal ends the waiting. The 99 in the refused answer
    // must not be stored.
    Mode().m_pending.status = true;
    Receive(Packet(0x00bc).U16(13).U8(0).U8(99));
    EXPECT_FALSE(Mode().m_pending.status);
    EXPECT_EQ(status.stat[kStr], 11) << "the raise was refused";
}

TEST_F(InGame, AFailedActionSaysWhy)
{
    constexpr Bgr kPale{0xFFFF64};
    // Reason 3 picks its message by job, and for job 25 it says nothing. Reason 4 has no line for
    // job 0 either.
    const struct {
        int reason, job;
        std::vector<ChatLine> lines;
    } cases[] = {
        {0, 0, {{GetMsgString(242), kChatRed}}},
        {1, 0, {{GetMsgString(243), kPale}}},
        {3, 0, {{GetMsgString(245), kPale}}},
        {3, 4013, {{GetMsgString(1040), kPale}}},
        {3, 24, {{GetMsgString(1175), kPale}}},
        {3, 25, {}},
        {4, 0, {}},
    };
    for (const auto& [reason, job, lines] : cases) {
        ClearRecords();
        Session().m_player.look.job = job;
        Receive(Packet(0x013b).U16(reason));
        EXPECT_EQ(m_chatLines, lines) << reason << " " << job;
    }
}

TEST_F(InGame, ALevelUpIsHeardAndAnnounced)
{
    Receive(Parameter(11, 12));
    EXPECT_EQ(Session().m_status.level, 12);
    EXPECT_EQ(Player().m_bodyStateValue, 12);
    EXPECT_THAT(m_record.sounds, Contains(Field(&PlayedSound::name, "levelup.wav")));
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::NotifyLevelUp));
}

TEST_F(InGame, TheLoadIsToldWhenItCrossesALimit)
{
    // The steps build on each other. 950 of 1000 is 95% and passes both limits at once; 950 of
    // 2500 is 38% and falls below both. The last step, 89%, falls below the upper limit only,
    // which is why 309 comes alone.
    const std::pair<Packet, std::vector<int>> steps[] = {
        {Parameter(24, 459), {}},          {Parameter(25, 1000), {}}, {Parameter(24, 950), {306, 307}},
        {Parameter(25, 2500), {308, 309}}, {Parameter(25, 1000), {}}, // a smaller limit is taken silently
        {Parameter(24, 890), {309}},
    };
    // Without a maximum there is no share to work out, so the first weight must stay silent.
    Session().m_status.maxWeight = 0;
    for (const auto& [packet, messages] : steps) {
        ClearRecords();
        Receive(packet);
        std::vector<std::string> texts;
        for (int message : messages)
            texts.push_back(GetMsgString(message));
        EXPECT_EQ(ChatTexts(), texts);
    }
}

TEST_F(InGame, MannersAndExperienceAreToldInTheirOwnLines)
{
    // Manner -15 is told as 15, without its sign. Parameter 60 speaks only below -60, so -60 and
    // -61 mark the edge. Experience for another player's id gives no line.
    const struct {
        Packet packet;
        std::vector<ChatLine> lines;
    } cases[] = {
        {Parameter(4, -15), {{FormatMsg(664, 15), kChatYellow}}},
        {Parameter(4, 0), {{GetMsgString(665), kChatYellow}}},
        {Parameter(60, -60), {}},
        {Parameter(60, -61), {{GetMsgString(858), kChatYellow}}},
        {Packet(0x07f6).U32(kPlayerId).U32(120).U16(1).U16(0),
         {{FormatMsg(1613, 120) + GetMsgString(1615), kChatYellow, ChatKind::Experience}}},
        {Packet(0x07f6).U32(kPlayerId).U32(-40).U16(2).U16(1),
         {{FormatMsg(1614, -40) + GetMsgString(1616), Bgr(0xBE58BE), ChatKind::Experience}}},
        {Packet(0x07f6).U32(kPlayerId).U32(5).U16(3).U16(0), {{GetMsgString(1615), kChatYellow, ChatKind::Experience}}},
        {Packet(0x07f6).U32(kOtherPlayerId).U32(120).U16(1).U16(0), {}},
    };
    for (const auto& [packet, lines] : cases) {
        ClearRecords();
        Receive(packet);
        EXPECT_EQ(m_chatLines, lines);
    }
    EXPECT_EQ(Session().m_status.manner, 0);
}

TEST_F(InGame, TheOlderShortcutListEmptiesWhatItLacks)
{
    const ShortcutState& bar = Session().m_shortcuts;
    // A slot takes 7 bytes after the 2-byte id. Slot 35 starts at 247, and 261 = 2 + 37 * 7 is the
    // second quick slot, as the quick slots follow the 36 ordinary ones.
    Receive(Packet(0x07d9).At(2 + 35 * 7).U8(1).U32(28).U16(5).At(261).U8(0).U32(501).U16(0));
    EXPECT_EQ(bar.slots[35], (SHORTCUT_SLOT{true, 28, 5}));
    EXPECT_EQ(bar.quickSlots[1].id, 501);

    // Slot 26 is written at the end of this shorter list. What the longer list had put beyond it
    // must be emptied, not kept.
    Receive(Packet(0x02b9).At(2 + 26 * 7).U8(1).U32(5).U16(2));
    EXPECT_EQ(bar.slots[26], (SHORTCUT_SLOT{true, 5, 2}));
    EXPECT_EQ(bar.slots[35].id + bar.quickSlots[1].id, 0);
}

TEST_F(InGame, ASkillIsGainedAndThenChangedInItsOwnersList)
{
    Receive(Packet(0x0111).U16(28).U32(16).U16(1).U16(13).U16(9).Text("AL_HEAL", 24).U8(1));
    Receive(Packet(0x07e1).U16(28).U32(16).U16(2).U16(16).U16(9).U8(0));
    // Skill 8001 goes to a list of its own, so the player's list must not know it afterwards.
    Receive(Packet(0x07e1).U16(8001).U32(4).U16(3).U16(10).U16(1).U8(0));
    const SKILL_INFO skill = Session().GetPlayerSkill(28);
    EXPECT_EQ(std::tuple(skill.m_level, skill.m_spCost, skill.m_upgradable), std::tuple(2, 16, false));
    EXPECT_EQ(Session().GetHomunSkill(8001).m_level, 3);
    EXPECT_FALSE(Session().GetPlayerSkill(8001).m_isValid);

    // 40,000 does not fit a signed 16-bit number and would read as -25,536.
    Receive(Packet(0x0111).U16(29).U32(16).U16(40'000).U16(13).U16(9).Text("AL_INCAGI", 24).U8(1));
    EXPECT_EQ(Session().GetPlayerSkill(29).m_level, 40'000) << "a gained skill's level is unsigned";
}

TEST_F(InGame, AnItemLendsASkillForOneUseAtOnce)
{
    constexpr int kBash = 5, kOnEnemy = 1;
    const auto lent = [](int level) {
        return Packet(0x0147).U16(kBash).U32(kOnEnemy).U16(level).U16(8).U16(1).Text("SM_BASH", 24).U8(0);
    };
    Receive(lent(3));
    EXPECT_EQ(std::pair(Mode().m_targeting.clickState, Mode().m_targeting.skillId),
              std::pair(ClickState::Enemy, kBash));
    // The second loan replaces the level of the first. It is kept apart from the player's own
    // skills.
    Receive(lent(7));
    EXPECT_EQ(Session().GetPacketSkill(kBash).m_level, 7);
    EXPECT_FALSE(Session().GetPlayerSkill(kBash).m_isValid) << "it is not learnt";
}

TEST_F(InGame, OnlyGainingTheCallOfTheSpouseIsRemembered)
{
    const auto gained = [](int skill) {
        return Packet(0x0111).U16(skill).U32(4).U16(1).U16(10).U16(1).Text("", 24).U8(0);
    };
    Receive(gained(28));
    EXPECT_FALSE(Session().m_player.hasSkill336);
    Receive(gained(336));
    EXPECT_TRUE(Session().m_player.hasSkill336);
    // Gaining another skill afterwards must not take the mark away again.
    Receive(gained(28));
    EXPECT_TRUE(Session().m_player.hasSkill336);
}

TEST_F(InGame, RanksCountOnlyOnARankedMap)
{
    const auto rank = [&](uint32_t place) { Receive(Packet(0x019a).U32(kPlayerId).U32(place).U32(30)); };
    rank(1);
    EXPECT_EQ(Session().m_map.firstRankTime, 0);

    Session().m_map.property17 = true;
    // Starts outside the best ten and clears the records, so that only the step from 11 to 10 is
    // announced. Going on from 10 to 1 adds no line but sets the time of the first rank.
    rank(11);
    ClearRecords();
    rank(10);
    rank(1);
    EXPECT_THAT(ChatTexts(), ElementsAre("Ansa is among the best ten, at rank 10."));
    EXPECT_NE(Session().m_map.firstRankTime, 0);

    rank(11);
    ClearRecords();
    // Read as signed, this would be negative and so count as better than rank 10.
    rank(0x80000000);
    EXPECT_THAT(ChatTexts(), IsEmpty()) << "a rank past 2^31 is still outside the best ten";

    rank(5);
    ClearRecords();
    rank(3'000'000'000);
    EXPECT_THAT(ChatTexts(), ElementsAre("Ansa has dropped to rank 3000000000."));
}

TEST_F(InGame, AMoveToAnotherServerLogsInThereAndWaits)
{
    Name(kNpcId, "Guide");
    // Puts an item in the inventory first, so that the count of 0 below shows it was emptied.
    Receive(Packet(0x00a3).U16(2).U16(501).U8(0).U8(1).U16(3).U16(0));
    Receive(Packet(0x0092).Text("tarn_in.gat", 16).U16(32).U16(24).U8(127).U8(0).U8(0).U8(1).U16(9));

    EXPECT_EQ(LastSent(0x022d).U32(2), kPlayerId);
    EXPECT_EQ(Login().mapServer.port, 9);
    EXPECT_EQ(Session().m_map.name, "tarn_in");
    EXPECT_EQ(Session().GetInventoryCount(), 0);
    // Names are forgotten here, whereas a jump within the map keeps them.
    EXPECT_EQ(Mode().GetActorName(kNpcId), "");
    EXPECT_TRUE(Mode().m_isLeavingMap && WindowMgr().IsOpen(WindowId::Wait));
}

TEST_F(InGame, AMoveToAnotherServerDuringAPlaybackOnlyWaits)
{
    ReplayMgr().SetState(kReplayPlaying);
    Receive(Packet(0x0092).Text("tarn_in.gat", 16).U16(32).U16(24).U8(127).U8(0).U8(0).U8(1).U16(9));
    EXPECT_THAT(SentIds(), testing::Not(Contains(0x022d)));
    EXPECT_EQ(Session().m_map.name, "tarn_in");
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::Wait));
    // Set back by hand, so that the playback state does not stay behind. The EXPECT checks above
    // do not return on failure, so this line is still reached.
    ReplayMgr().SetState(kReplayIdle);
}

TEST_F(InGame, ARefusedRestartChangesNothing)
{
    // The membership serves as a marker: a refusal must leave it, and the accepted restart must
    // clear it. The refusal comes first because acceptance stops the mode.
    ClanInfoMgr().m_clan.isMember = true;
    Receive(Packet(0x00b3).U8(0));
    EXPECT_TRUE(ClanInfoMgr().m_clan.isMember && Mode().IsRunning());
    Receive(Packet(0x00b3).U8(1));
    EXPECT_FALSE(ClanInfoMgr().m_clan.isMember || Mode().IsRunning());
    EXPECT_EQ(Login().startState, LoginState::ConnectCharServer);
}

TEST_F(InGame, ADisconnectionShowsItsReasonAndQuits)
{
    Receive(Packet(0x0081).U8(2));
    EXPECT_THAT(m_boxTexts, ElementsAre(GetMsgString(5) + "(2)"));
    EXPECT_FALSE(Mode().IsRunning());
}

TEST_F(InGame, AReasonWithoutWordsIsToldAsAnUnknownError)
{
    std::string messages;
    // Writes entries 0 to 1816, each showing its own number, but leaves entry 3 empty. Reason 7
    // then finds no words and falls back to 1816, still with its own number in brackets.
    for (int id = 0; id <= 1816; ++id)
        messages += id == 3 ? "#" : fmt::format("<{}>#", id);
    m_folder.Write("data/msgStringTable.txt", messages);
    LoadMsgStringTable();
    Receive(Packet(0x0081).U8(7));
    EXPECT_THAT(m_boxTexts, ElementsAre("<1816>(7)"));
}
