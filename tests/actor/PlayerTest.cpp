// What the local player asks of the server, and when.
#include "actor/CItem.h"
#include "actor/CPlayer.h"
#include "actor/CSkill.h"
#include "actor/Heading.h"
#include "effect/EffectId.h"
#include "net/PackedCell.h"
#include "script/CLuaBridge.h"
#include "session/CSession.h"
#include "support/InGame.h"
#include "ui/controls/UIGage.h"
#include "world/CWorld.h"
#include <optional>

using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Sends the local player the messages that clicks and server packets would cause, lets time run,
// and checks the packets that leave and the state that stays behind. Requests go in through Tell,
// or straight through SendMsg when they carry three arguments. Frames and Wait then move the world
// on, and Sent or LastSent read the outgoing packets by opcode. A walk begins when a test calls
// GrantMove, which plays the server's answer and reads the destination from the last move request,
// so a request must have gone out before it.
constexpr uint16_t kMoveRequest = 0x0437;
constexpr uint16_t kActionRequest = 0x0369;
constexpr uint16_t kPickUpRequest = 0x07E4;

class LocalPlayer : public InGame {
protected:
    // The sender is null, as for a message from outside the world of actors. Unused arguments fall
    // back to kNoArg.
    static void Tell(ActorMsg msg, const MsgArg& a = kNoArg, const MsgArg& b = kNoArg)
    {
        Player().SendMsg(nullptr, msg, a, b);
    }

    // Decodes the packed cell that starts at byte 2, right behind the two-byte opcode. It looks at
    // the newest move request, so an earlier one can't be checked with it.
    Point AskedCell() const { return DecodePackedCell(LastSent(kMoveRequest), 2).cell; }

    void GrantMove()
    {
        // The walk starts from the cell where the player is now, not from where it stood when it
        // asked.
        const Point from = Player().GetCell(), to = AskedCell();
        // The move is stamped with the present server time, so the walk starts now and a later
        // Wait covers its whole length.
        ACTOR_MOVE_INFO move{Session().GetServerTime(), from.x, from.y, 8, 8, to.x, to.y};
        Tell(ActorMsg::Walk, &move);
    }
};

} // namespace

TEST_F(LocalPlayer, OneMoveAtATimeWaitsForItsAnswerOrForASecond)
{
    // The first request leaves at once and starts the wait. The one for 36 comes 500 ms later,
    // with no answer yet and the second not over, and sends nothing.
    Tell(ActorMsg::MoveWhenFree, 35, 32);
    Wait(500);
    Tell(ActorMsg::MoveWhenFree, 36, 32);
    EXPECT_THAT(Sent(kMoveRequest), SizeIs(1));
    // 500 + 520 = 1020 ms after the first request the second is over, so 37 goes out although 35
    // was never answered.
    Wait(520);
    Tell(ActorMsg::MoveWhenFree, 37, 32);
    GrantMove();
    // The grant for 37 ends the wait early, so 38 goes out with no time passed. That makes three
    // requests: 35, 37 and 38.
    Tell(ActorMsg::MoveWhenFree, 38, 32);
    EXPECT_THAT(Sent(kMoveRequest), SizeIs(3));
    Wait(1000);
    // The request for 38 gets no grant, so the walk ends at 37: asking alone does not move the
    // player.
    EXPECT_EQ(Player().GetCell(), (Point{37, 32}));
    EXPECT_EQ(Player().m_state, ActorState::Stand);
}

TEST_F(LocalPlayer, AMoveDuringABlowGoesOutAfterIt)
{
    Player().SetAction(ActorState::Attack);
    Tell(ActorMsg::MoveWhenFree, 35, 32);
    EXPECT_THAT(Sent(kMoveRequest), IsEmpty());
    // The message is not sent a second time, so the request that appears now is the one held back
    // during the blow.
    Wait(600);
    EXPECT_EQ(AskedCell(), (Point{35, 32}));
}

TEST_F(LocalPlayer, WalksIntoRangeAndThenAttacksOnce)
{
    Session().m_status.attackRange = 1;
    SpawnMonster(kMonsterId, {40, 32});
    Tell(ActorMsg::RequestAttack, kMonsterId, 2);
    Frames();
    // With a range of 1, a monster on column 40 can be struck from column 39, so the player asks
    // for that cell and not for the monster's own.
    EXPECT_EQ(AskedCell(), (Point{39, 32}));
    EXPECT_THAT(Sent(kActionRequest), IsEmpty());
    GrantMove();
    // Leaves far more time than the walk needs. An attack order that stayed pending after it was
    // sent would show up here as a second request.
    Wait(3000);
    ASSERT_THAT(Sent(kActionRequest), SizeIs(1));
    EXPECT_EQ(LastSent(kActionRequest).U32(3), kMonsterId);
}

TEST_F(LocalPlayer, WalksToAnItemBeforeAskingForIt)
{
    constexpr int kItemId = 77;
    ITEM_ENTRY_INFO entry{.name = "1101", .id = kItemId, .x = 37, .y = 32, .subX = 8, .subY = 8, .amount = 1};
    // The world owns the item and hands back a reference, through which the entry is sent. The
    // item must be in the world first, because the pick-up request names it by id alone.
    Mode().World().AddItem(kItemId, std::make_unique<CItem>()).SendMsg(nullptr, ActorMsg::EnterItem, &entry);
    Tell(ActorMsg::RequestPickUp, kItemId);
    // Several frames pass with the move unanswered, so a pick-up sent merely because a walk was
    // asked for would be caught.
    Frames(10);
    EXPECT_THAT(Sent(kPickUpRequest), IsEmpty()) << "the server has not even answered the move";
    GrantMove();
    Wait(1500);
    EXPECT_THAT(Sent(kPickUpRequest), SizeIs(1));
}

TEST_F(LocalPlayer, PicksUpAnItemAtItsFeetWithoutTurning)
{
    constexpr int kItemId = 78;
    ITEM_ENTRY_INFO entry{
        .name = "1101", .id = kItemId, .x = kStart.x, .y = kStart.y, .subX = 8, .subY = 8, .amount = 1};
    Mode().World().AddItem(kItemId, std::make_unique<CItem>()).SendMsg(nullptr, ActorMsg::EnterItem, &entry);
    // A heading set by hand gives the last check something to compare with. An item on the
    // player's own cell offers no direction to turn to.
    Player().m_heading = 90;
    Tell(ActorMsg::RequestPickUp, kItemId);
    Frames();
    EXPECT_THAT(Sent(kPickUpRequest), SizeIs(1));
    EXPECT_EQ(Player().m_heading, 90);
}

// Without a skill, that is a blow; asking at every step would flood the server.
TEST_F(LocalPlayer, StrikesAWallOfIceAtTheBlowsPace)
{
    constexpr uint32_t kUnitId = 700;
    constexpr int kIceWall = 141;
    CSkill& wall = Mode().World().AddSkill(kUnitId, std::make_unique<CSkill>(kUnitId));
    // The unit stands on the next cell, so the blow needs no walk first.
    SKILL_UNIT_ENTRY_INFO entry{kUnitId, static_cast<int>(kOtherPlayerId), kIceWall, kStart.x + 1, kStart.y, true};
    wall.SendMsg(nullptr, ActorMsg::EnterUnit, &entry);
    Player().SendMsg(nullptr, ActorMsg::RequestSkillOnUnit, kUnitId, 0, 0);
    // One request in the first 1000 ms and a second by 1400 ms: the repeat waits for the blow's
    // pace, while a request at each step would give a far higher count.
    Wait(1000);
    ASSERT_THAT(Sent(kActionRequest), SizeIs(1));
    EXPECT_EQ(LastSent(kActionRequest).U32(3), kUnitId);
    Wait(400);
    EXPECT_THAT(Sent(kActionRequest), SizeIs(2));
}

// Unlike an attack or a skill on an actor, a skill on a unit waits for the unit to be in range, wherever it stands.
TEST_F(LocalPlayer, ASkillOnAUnitOutOfRangeIsNotCastFromTheDestination)
{
    constexpr uint32_t kUnitId = 701;
    constexpr int kFireWall = 135;
    Session().m_status.attackRange = 1; // a skill this short is cast from five cells
    CSkill& unit = Mode().World().AddSkill(kUnitId, std::make_unique<CSkill>(kUnitId));
    SKILL_UNIT_ENTRY_INFO entry{kUnitId, static_cast<int>(kOtherPlayerId), kFireWall, kStart.x + 10, kStart.y, true};
    unit.SendMsg(nullptr, ActorMsg::EnterUnit, &entry);
    // Makes the player's own cell its destination before the skill is asked for, so a range check
    // made from a destination has a known cell to work with.
    Tell(ActorMsg::RequestMove, kStart.x, kStart.y);
    Player().SendMsg(nullptr, ActorMsg::RequestSkillOnUnit, kUnitId, 5, 1);
    Frames();
    EXPECT_THAT(Sent(0x083c), IsEmpty());
    // The unit is ten cells off, twice the five from which the skill can be cast, so the request
    // turns into a walk.
    EXPECT_THAT(Sent(kMoveRequest), SizeIs(1));
}

TEST_F(LocalPlayer, TurnsItsHeadBeforeItsBody)
{
    // The rows build on each other, each starting from the pose the last one left. A way one step
    // off the body's direction turns the head alone: from 4 towards 3 the body stays at 4. Asked
    // again, the body follows to 3 and the head looks ahead. In the third row the way lies two
    // steps off, so the body goes to 4 and the head makes up the rest. Straight behind, the body
    // turns at once.
    const struct {
        Point way;
        int direction;
        int head;
    } turns[] = {
        {{-1, -1}, 4, kHeadRight}, // from facing south
        {{-1, -1}, 3, kHeadAhead},
        {{1, -1}, 4, kHeadLeft},
        {{0, 1}, 0, kHeadAhead},
    };
    for (const auto& [way, direction, head] : turns) {
        Tell(ActorMsg::TurnToCell, kStart.x + 4 * way.x, kStart.y + 4 * way.y);
        Frames();
        EXPECT_EQ(HeadingToDirection(Player().m_heading), direction);
        EXPECT_EQ(Player().m_curMotion, head);
    }
}

TEST_F(LocalPlayer, ItsStatusesShowAgainOnTheNextMap)
{
    constexpr int kCart = 673;
    g_timeLimitList.push_back({.id = kCart});
    Session().m_cart.type = 1;
    // Makes the entry below count as a later one, since it is then that the statuses still in the
    // list are shown again.
    Session().m_map.enteredCount = 2;
    Enter(m_map, kStart);
    EXPECT_TRUE(Player().GetMark(MarkSlot::Cart));
}

TEST_F(LocalPlayer, RestoredStatusesBringBackTheirOwnEffectsQuietly)
{
    constexpr int kDimSightSkill = 441;
    Session().m_skills.skillList.Append({.m_skillId = kDimSightSkill, .m_level = 3});
    const struct {
        int status;
        int extra;
        EffectId effect;
    } restored[] = {
        {152, 0, EffectId{474 + 3}},          {152, 0, EffectId::DarkRings}, // by the level of the skill
        {330, 0, EffectId::MagicCirclePlate}, {339, 2, EffectId{757 + 2}},   // by the value
        {364, 1, EffectId::LightningOrb},     {165, 0, EffectId::SuperBurst2}, {165, 0, EffectId::EndlessRedGlow},
    };
    // Statuses with two effects have two rows, so they enter the list twice. Restoring them has to
    // cope with such duplicates.
    for (const auto& row : restored)
        g_timeLimitList.push_back({.id = row.status, .extra = row.extra});
    Player().ReapplyStatusEffects();
    for (const auto& row : restored)
        EXPECT_TRUE(Player().HasEffect(row.effect)) << row.status;
    EXPECT_THAT(SoundNames(), testing::Not(testing::Contains(testing::HasSubstr("_blind"))));
}

TEST_F(LocalPlayer, ARestoredSpinCountShowsOneOfTheTenCountersAndNothingElse)
{
    constexpr int kSpinStatus = 339;
    const struct {
        // A value from 1 to 10 shows effect 757 + value, so 1 gives 758 and 10 gives 767. The
        // values 0, 11 and -1 would give 757, 768 and 756 by the same sum, which is why the checks
        // run from 756 to 768.
        int value;
        std::optional<EffectId> counter;
    } cases[] = {{1, EffectId{758}}, {10, EffectId{767}}, {0, std::nullopt}, {11, std::nullopt}, {-1, std::nullopt}};
    for (const auto& row : cases) {
        g_timeLimitList = {{.id = kSpinStatus, .extra = row.value}};
        Player().ReapplyStatusEffects();
        for (int id = 756; id <= 768; ++id)
            EXPECT_EQ(Player().HasEffect(EffectId{id}), row.counter == EffectId{id}) << row.value << " " << id;
        // Clears the counters before the next row, which would otherwise still see the effect of
        // this one.
        for (int id = 756; id <= 768; ++id)
            Player().StopEffects(EffectId{id});
    }
}

TEST_F(LocalPlayer, TheDimmedSightComesBackOnEveryoneButOneCharacter)
{
    constexpr int kDimSightSkill = 441;
    Session().m_skills.skillList.Append({.m_skillId = kDimSightSkill, .m_level = 3});
    g_timeLimitList.push_back({.id = 152});
    // The skill and the status are those that bring both effects back in the test of restored
    // statuses. The name alone makes the difference here.
    Session().SetPlayerName("Ashen Lantern");
    Player().ReapplyStatusEffects();
    EXPECT_FALSE(Player().HasEffect(EffectId{474 + 3}) || Player().HasEffect(EffectId::DarkRings));
}

TEST_F(LocalPlayer, ItsGaugeShowsTheSecondBarWhileTheStatusLasts)
{
    constexpr int kTwoBarStatus = 360;
    Tell(ActorMsg::ShowHpGauge, 80, 100);
    // The pointer is kept over both messages, so the status has to change this gauge in place.
    const UIPcGage* gauge = Player().GetHpGauge();
    ASSERT_NE(gauge, nullptr);
    for (const bool on : {true, false}) {
        Player().SendMsg(nullptr, ActorMsg::SetStatusLook, kTwoBarStatus, on, 0);
        EXPECT_EQ(gauge->HasTwoBars(), on);
    }
}

TEST_F(LocalPlayer, ASkillOnALargeTargetIsAimedAtItsCentreNotItsEdge)
{
    m_folder.Write("probe.lua", "function GetNpcLocationRadius(job) return 1 end");
    ASSERT_TRUE(LuaBridge().LoadFile("probe", ScriptPlace::Client));
    SpawnMonster(kMonsterId, {kStart.x + 3, kStart.y});               // 15 units off, its edge 8 nearer
    Player().SendMsg(nullptr, ActorMsg::RequestSkill, kMonsterId, 5); // a skill of one cell's range
    Frames();
    // Measured to the edge the distance would be 15 - 8 = 7 units. The walk shows that the full 15
    // counted.
    EXPECT_THAT(Sent(0x083c), IsEmpty());
    EXPECT_THAT(Sent(kMoveRequest), SizeIs(1));
}

TEST_F(LocalPlayer, AnAttackTakesTheScriptsRadiusAsItStandsBelowZeroToo)
{
    // A radius of -2 puts the target's edge 4 units beyond its centre, here out of a one-cell reach.
    m_folder.Write("probe.lua", "function GetNpcLocationRadius(job) return -2 end");
    ASSERT_TRUE(LuaBridge().LoadFile("probe", ScriptPlace::Client));
    Session().m_status.attackRange = 1;
    // The edge lies at 10 + 4 = 14 units, too far to strike. A radius raised to zero would leave
    // 10 and let the attack go out at once.
    SpawnMonster(kMonsterId, {kStart.x + 2, kStart.y}); // 10 units off
    Tell(ActorMsg::RequestAttack, kMonsterId, 2);
    Frames();
    EXPECT_THAT(Sent(kActionRequest), IsEmpty());
    EXPECT_THAT(Sent(kMoveRequest), SizeIs(1));
}
