// A companion's script, as the server and the script's author see it.
#include "actor/CGameActor.h"
#include "gamemode/CGameMode.h"
#include "net/PackedCell.h"
#include "session/ActorOption.h"
#include "session/CSession.h"
#include "support/InGame.h"
#include "ui/controls/UIGage.h"
#include "ui/framework/ScreenLayout.h"
#include "ui/framework/UIWindowMgr.h"
#include "world/CWorld.h"

namespace {

// Runs small Lua scripts as a companion's AI and checks what comes out: packets to the server, and
// chat lines, error boxes or a trace file for the player. The fixture writes the script into the
// test's folder, puts the companion's id into the session and spawns an actor with the same id;
// the actor's first steps then load the script and call its AI function. Script files, options and
// session values that the first call depends on must therefore be in place before Summon or
// RunOnce. Later changes show only after a Wait, which lets the script be called again.
constexpr int kHomunculusId = 110'050;
constexpr int kMercenaryId = 110'060;
constexpr uint16_t kMove = 0x0232, kAttack = 0x0233, kReturn = 0x0234;

class CompanionScript : public InGame {
protected:
    // One step makes the script and the next loads it, so after these three frames a body given to
    // RunOnce has run and its output can be read at once. The script is picked up during those
    // frames, so a test that wants its own must write it first.
    CGameActor& Summon(Point offset = {1, 0})
    {
        Session().m_homun.id = kHomunculusId;
        Session().m_homun.attackDelay = 1000;
        const Point cell = kStart + offset;
        CGameActor& companion = Spawn({{.id = kHomunculusId, .job = 6001, .speed = 150}, cell.x, cell.y});
        Frames(3);
        return companion;
    }

    // Runs the body once. Show prints its arguments as a chat line.
    CGameActor& RunOnce(std::string_view body)
    {
        // AI replaces itself with an empty function before the body starts, so later calls do
        // nothing even if the body fails midway. Doubled braces are fmt's escapes: {{...}} reaches
        // Lua as {...}, while braces inside the body pass through untouched. table.concat accepts
        // only strings and numbers, so a boolean handed to Show would be a script error.
        m_folder.Write("AI/AI.lua", fmt::format("function Show(...) TraceValue(table.concat({{...}}, ' ')) end\n"
                                                "function AI(me) AI = function() end {} end",
                                                body));
        return Summon();
    }

    static void Learn(int skillId, int range = 1)
    {
        Session().AddHomunSkill({.m_isValid = true, .m_skillId = skillId, .m_level = 1, .m_attackRange = range}, false);
    }
};

TEST_F(CompanionScript, TheSamplesScriptFollowsAndFights)
{
    CGameActor& companion = Summon({6, 0});
    EXPECT_EQ(LastSent(kReturn).U32(2), uint32_t{kHomunculusId});

    SpawnMonster(kMonsterId, kStart + Point{6, 4});
    companion.SetAiMsg({.kind = 3, .targetId = kMonsterId}, kHomunculusAi);
    Wait(200);
    EXPECT_EQ(DecodePackedCell(LastSent(kMove), 6).cell, (kStart + Point{7, 4})) << "beside it: its own cell is taken";

    // The test sets the companion beside the monster itself instead of walking it there, so the
    // blows that follow depend on the attack delay alone.
    companion.PlaceOnCell(kStart + Point{6, 3});
    // Summon set a delay of 1000 ms: after 900 ms only the first blow can have gone out, and after
    // 1400 ms the second but not yet a third.
    Wait(900);
    EXPECT_EQ(Sent(kAttack).size(), 1u) << "one blow in each attack delay";
    EXPECT_EQ(LastSent(kAttack).U32(6), kMonsterId);
    Wait(500);
    EXPECT_EQ(Sent(kAttack).size(), 2u);
    EXPECT_THAT(m_record.nativeBoxes, testing::IsEmpty());
}

TEST_F(CompanionScript, ItsGaugeComesWithItsScriptAndFirstHangsAFixedWayDown)
{
    Session().m_homun.id = kHomunculusId;
    // The actor is built by hand because Summon runs three frames, which would already be past the
    // moment between making the script and loading it.
    CGameActor& companion = Mode().World().AddActor<CGameActor>(kHomunculusId, CGameMode::CreateNpcActor(6001));
    ACTOR_ENTRY_INFO entry{{.id = kHomunculusId, .job = 6001, .speed = 150}, kStart.x + 1, kStart.y};
    companion.SendMsg(nullptr, ActorMsg::EnterStanding, &entry, 0);
    companion.m_objectType = ObjectType::Homunculus;
    const auto gauge = []() -> UIWindow* {
        for (UIWindow* window : WindowMgr().TopLevelWindows()) {
            if (const auto* shown = dynamic_cast<UIPlayerGage*>(window);
                shown && shown->m_kind == UIPlayerGage::Kind::ThreeBars)
                return window;
        }
        return nullptr;
    };
    companion.OnProcess();
    EXPECT_EQ(gauge(), nullptr) << "its first step makes the script, the next loads it";
    companion.OnProcess();
    ASSERT_NE(gauge(), nullptr);

    // Its own step places it by the figure's size; the message alone, a fixed way under the feet.
    companion.m_screenScale = 2;
    companion.SendMsg(nullptr, ActorMsg::ShowHpGauge, 0, 0);
    // The expected place uses only the feet's screen position and fixed offsets: 30 to the left
    // and 12, scaled to the screen height, downward. The figure's scale of 2 has no part in it,
    // which tells this placement from the one made in the actor's own step.
    EXPECT_EQ(gauge()->Position(), (companion.m_screenPos + Point{-30, ScaleToScreenHeight(12)}));
}

TEST_F(CompanionScript, SeesWhatThePlayerSees)
{
    SpawnMonster(7, {36, 30});
    SpawnMonster(8, {37, 30}).m_option = kOptionCloaking;
    SpawnNpc(9, {38, 30});
    Session().m_status.hp = 55;
    Session().m_homun.maxSp = 66;
    // select('#', ...) counts results, which tells a call that returns nothing from one that
    // returns -1. GetV(1, ...) returns two values, and as the last argument of Show it passes both
    // on.
    RunOnce("Show(unpack(GetActors())) Show(IsMonster(7), IsMonster(8), IsMonster(9), IsMonster(10))"
            "Show(GetV(1, 7)) Show(GetV(1, 8)) Show(GetV(8, GetV(0, me)), GetV(11, me), GetV(8, 7))"
            "Show(GetV(2, 7), GetV(7, me), select('#', GetV(12, me)), GetV(6, me, 8001))");
    // The cloaked monster 8 is still listed among the actors, but it does not count as a monster
    // and its position reads -1 -1. The NPC 9 and the absent 10 are no monsters either. Hit points
    // are known for the owner, 55, but not for monster 7, which gives -1.
    EXPECT_THAT(ChatTexts(),
                testing::ElementsAre("7 8 9 110050 2000001", "1 0 0 0", "36 30", "-1 -1", "55 66 -1", "7 1 0 1"));
}

TEST_F(CompanionScript, AimsFromItsOwnSideOfTheTarget)
{
    constexpr int kReachesThree = 8009;
    Learn(kReachesThree, 3);
    SpawnMonster(7, kStart + Point{1, -6}); // north of the companion
    SpawnMonster(8, kStart + Point{1, 6});  // south
    SpawnMonster(9, kStart + Point{-5, 0}); // west
    RunOnce("Show(GetV(13, 7, 8009, 1)) Show(GetV(13, 8, 8009, 1)) Show(GetV(13, 9, 8009, 1)) Show(GetV(13, 9, 0, 0))");
    // The companion stands at 33 32 and the skill reaches 3 cells, so each answer lies 3 cells
    // short of the target on the companion's side: monster 7 at 33 26 gives 33 29, and monster 9
    // at 27 32 gives 30 32. With skill 0 the answer is the target's own cell, 27 32.
    EXPECT_THAT(ChatTexts(), testing::ElementsAre("33 29", "33 35", "30 32", "27 32"));
}

TEST_F(CompanionScript, UsesOnlyItsOwnLearntSkillsOnWhatItCanSee)
{
    constexpr uint16_t kSkillOnActor = 0x083c, kSkillOnCell = 0x0438;
    Learn(8009);
    Learn(8021); // the mode turns Shift around for it
    SpawnMonster(7, kStart + Point{3, 0});
    SpawnMonster(8, kStart + Point{4, 0}).m_option = kOptionCloaking;
    RunOnce("Show(SkillObject(me, 1, 8021, 7), select('#', SkillObject(me, 2, 8009, 7)),"
            "select('#', SkillObject(me, 1, 8030, 7)), select('#', SkillObject(me, 1, 8021, 8)),"
            "select('#', SkillObject(7, 1, 8021, 7)))"
            "SkillGround(me, 3, 8009, 40, 41) SkillGround(me, 1, 8030, 40, 41) SkillGround(me, 1, 5, 40, 41)");
    // A count of 0 does not mean that nothing was sent: the second call returns no value, yet its
    // packet goes out. The last three are refused, for a skill not learnt, a cloaked target and a
    // caster that is not the companion.
    EXPECT_THAT(ChatTexts(), testing::ElementsAre("1 0 0 0 0"));
    ASSERT_EQ(Sent(kSkillOnActor).size(), 2u);
    const PacketView actor = LastSent(kSkillOnActor);
    // The level asked for, 2, is sent as it stands, although Learn entered the skill at level 1.
    EXPECT_EQ(std::tuple(actor.U16(2), actor.U16(4), actor.U32(6)), std::tuple(2, 8009, 7u));
    ASSERT_EQ(Sent(kSkillOnCell).size(), 2u) << "any skill of its own, learnt or not";
    const PacketView cell = LastSent(kSkillOnCell);
    EXPECT_EQ(std::tuple(cell.U16(2), cell.U16(4), cell.U16(6), cell.U16(8)), std::tuple(1, 8030, 40, 41));
}

TEST_F(CompanionScript, TheMercenarysScriptKnowsItsOwnKind)
{
    Session().m_homun.id = kHomunculusId;
    Session().m_mercenary.id = kMercenaryId;
    Session().m_mercenary.hp = 70;
    SpawnMonster(7, kStart + Point{3, 0}).SetAction(ActorState::Dead);
    m_folder.Write("AI/AI_M.lua",
                   "function AI(me) AI = function() end TraceValue(table.concat({GetV(12, me),"
                   "select('#', GetV(7, me)), GetV(8, me), GetV(8, 110050), GetV(5, 7), TraceValue('x')}, ' ')) end");
    Spawn({{.id = kMercenaryId, .job = 6020}, kStart.x + 1, kStart.y});
    Frames(3);
    // The x comes first because TraceValue runs while the table is still being built, and it also
    // returns its argument, which ends the second line. Kind 12 answers here and kind 7 returns
    // nothing, the reverse of the homunculus. The homunculus's id is in the session only, with no
    // actor spawned for it, and its hit points read -1.
    EXPECT_THAT(ChatTexts(), testing::ElementsAre("x", "4 0 70 -1 -1 x"));
}

TEST_F(CompanionScript, OtherPlayersAreFoesOnlyWhereTheyMayBeFought)
{
    SpawnPc(kOtherPlayerId, kStart + Point{3, 0}).SetGuildInfo(5, 1);
    m_folder.Write("AI/AI.lua", "function AI(me) TraceValue(IsMonster(2000002)) end");
    Summon();
    // The other player is in guild 5. With either PvP flag alone, a shared guild does not help,
    // but a shared party does. Once the guild war flag is set, guild members are spared even if
    // PvP is on too: guild 5 gives 0 and guild 6 gives 1.
    const struct {
        bool pvp, secondPvp, guildWar, inParty;
        int playersGuild, isFoe;
    } cases[] = {
        {false, false, false, false, 0, 0}, {true, false, false, false, 5, 1}, {false, true, false, false, 0, 1},
        {true, false, false, true, 0, 0},   {false, false, true, false, 6, 1}, {false, false, true, true, 5, 0},
        {true, false, true, false, 5, 0},   {true, false, true, false, 6, 1},
    };
    for (const auto& map : cases) {
        Mode().World().m_pvpFlag = map.pvp;
        Mode().World().m_mapType2Flag = map.secondPvp;
        Mode().World().m_guildWarFlag = map.guildWar;
        Session().ClearParty();
        if (map.inParty)
            Session().AddPartyMember({.m_isValid = true, .m_aid = kOtherPlayerId, .m_characterName = "Bel"});
        Player().SetGuildInfo(map.playersGuild, 1);
        // The script must be called again under the new flags before the newest chat line speaks
        // for this case.
        Wait(150);
        EXPECT_EQ(ChatTexts().back(), std::to_string(map.isFoe)) << map.pvp << map.secondPvp << map.guildWar;
    }
}

TEST_F(CompanionScript, ReadsEachCommandOnce)
{
    // This AI stays in place and keeps asking, so a command handed out twice would add a second
    // line. An m[1] of 0 means that no command is waiting.
    m_folder.Write("AI/AI.lua", "function AI(me) local m = GetResMsg(me) if m[1] ~= 0 then "
                                "TraceValue(table.concat(m, ' ')) end end");
    CGameActor& companion = Summon();
    for (const int kind : {1, 3, 7, 8, 9}) {
        companion.SetAiResMsg({kind, 10, 20, 5, 8001, 4'000'000'000}, kHomunculusAi);
        Wait(300);
    }
    // Each kind passes on only the fields it needs: 1 takes the cell, 3 the target, 7 level, skill
    // and target, 8 level, skill and cell, 9 none. The id 4000000000 is above the signed 32-bit
    // range and must not turn negative.
    EXPECT_THAT(ChatTexts(),
                testing::ElementsAre("1 10 20", "3 4000000000", "7 5 8001 4000000000", "8 5 8001 10 20", "9"));
}

TEST_F(CompanionScript, AsksOnlyForItsOwnCompanionAndWithinReach)
{
    SpawnMonster(7, {36, 30}).m_option = kOptionHiding;
    // The refused calls name an actor that is not the companion, a hidden target or cells far
    // outside the range of an int. The last two moves test the limit: 21 20 is 12 rows from the
    // companion at 33 32 and is sent, while 21 19 is 13 rows away and is not.
    RunOnce("Move(7, 30, 30) MoveToOwner(7) Attack(me, 7) Attack(7, me) Move(me, 1e30, -1e30)"
            "Move(me, 21, 19) Move(me, 21, 20)");
    ASSERT_THAT(SentIds(), testing::Contains(kMove).Times(1));
    EXPECT_EQ(DecodePackedCell(LastSent(kMove), 6).cell, (Point{21, 20}));
    EXPECT_THAT(Sent(kAttack), testing::IsEmpty());
    EXPECT_THAT(Sent(kReturn), testing::IsEmpty());
}

TEST_F(CompanionScript, AFedHomunculusEatsForThreeSecondsAndThenStands)
{
    constexpr int kBeingFed = 29;
    m_folder.Write("AI/AI.lua", "function AI(me) end");
    for (const auto& [job, eating] : {std::pair{6001, 56}, {6050, 48}}) {
        // Both rounds use the same id, so the first round's companion has to go before the next
        // job is summoned.
        Mode().World().RemoveActor(kHomunculusId);
        Session().m_homun.job = job;
        CGameActor& companion = Summon();
        Session().m_homunculusAiNotice = kBeingFed;
        Frames();
        // Masking the low three bits makes eight neighbouring actions count as one: 56 to 63 for
        // job 6001, 48 to 55 for job 6050.
        EXPECT_EQ(companion.m_curAction & ~7, eating) << job;
        Wait(2900);
        EXPECT_EQ(Session().m_homunculusAiNotice, kBeingFed);
        Wait(200);
        EXPECT_EQ(Session().m_homunculusAiNotice, 0);
        EXPECT_EQ(companion.m_state, ActorState::Stand);
    }
}

TEST_F(CompanionScript, ABrokenScriptShowsOneBoxUntilTheOtherIsChosen)
{
    const CGameActor& companion = RunOnce("GetV('where')");
    Wait(600);
    ASSERT_EQ(m_record.nativeBoxes.size(), 1u);
    EXPECT_EQ(m_record.nativeBoxes[0].caption, "AI.lua error");
    EXPECT_FALSE(companion.IsAIRunning());

    // Choosing the other script lifts the stop left by the first failure. That file does not
    // exist, so the new attempt brings a box of its own.
    Session().m_options.homunUserAI = true; // which is missing
    Wait(600);
    EXPECT_EQ(m_record.nativeBoxes.size(), 2u);
}

TEST_F(CompanionScript, AScriptThatNeverEndsIsStoppedWithABox)
{
    const CGameActor& companion = RunOnce("while true do end");
    Wait(300);
    ASSERT_EQ(m_record.nativeBoxes.size(), 1u);
    EXPECT_THAT(m_record.nativeBoxes[0].text, testing::HasSubstr("ran too long"));
    EXPECT_FALSE(companion.IsAIRunning());
}

TEST_F(CompanionScript, AScriptThatCatchesTheLimitsErrorIsStoppedAllTheSame)
{
    // The inner pcall swallows an ordinary error and the outer loop starts over, so raising the
    // limit's error once is not enough to end this script.
    const CGameActor& companion = RunOnce("while true do pcall(function() while true do end end) end");
    Wait(300);
    ASSERT_EQ(m_record.nativeBoxes.size(), 1u);
    EXPECT_THAT(m_record.nativeBoxes[0].text, testing::HasSubstr("ran too long"));
    EXPECT_FALSE(companion.IsAIRunning());
}

// Scripts are passed between players and run unseen, so they get nothing that reaches past the client.
TEST_F(CompanionScript, AScriptRunsNoProgramAndNoPrecompiledChunk)
{
    // The script writes its own dumped function to a file, so plain file access still works.
    // Loading that chunk must fail both from a string and through dofile, whereas load still
    // accepts source text, here an empty one.
    RunOnce(R"(
        local dumped = string.dump(function() end)
        local file = io.open("AI/Dumped.lua", "wb")
        file:write(dumped)
        file:close()
        local seen = {type(os.execute), type(io.popen), type(package.loadlib), type(package.loaders[3]),
                      type(os.exit), type(os.clock), type(os.date), type(math.floor), type(loadstring(dumped)),
                      type(load(function() return nil end)), tostring(pcall(dofile, "AI/Dumped.lua"))}
        TraceValue(table.concat(seen, " "))
    )");
    EXPECT_THAT(ChatTexts(), testing::ElementsAre(testing::StartsWith(
                                 "nil nil nil nil nil function function function nil function false")));

    // The chunk dumped by the script above now becomes the AI file itself, so this half needs the
    // first to have run.
    m_folder.Write("AI/AI.lua", m_folder.Read("AI/Dumped.lua"));
    Summon();
    ASSERT_EQ(m_record.nativeBoxes.size(), 1u);
    EXPECT_THAT(m_record.nativeBoxes[0].text, testing::HasSubstr("precompiled"));
}

TEST_F(CompanionScript, TheTraceIsAppendedWithoutRepeats)
{
    m_folder.Write("TraceAI.txt", "earlier\r\n");
    Session().m_options.traceAI = true;
    RunOnce("TraceAI('one') TraceAI('one') TraceAI(2)");
    const std::string trace = m_folder.Read("TraceAI.txt");
    EXPECT_TRUE(trace.starts_with("earlier\r\n") && trace.ends_with(" 2\r\n"));
    // One line was there before and two are added, since the second 'one' in a row is dropped.
    EXPECT_EQ(std::ranges::count(trace, '\n'), 3);
    EXPECT_THAT(Reports(), testing::ElementsAre("one", "2"));
}

} // namespace
