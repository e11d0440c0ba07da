// An actor's life: entering, walking, fighting, its states and what hangs over it.
#include "actor/AmongActors.h"
#include "actor/CNpc.h"
#include "actor/EffectLink.h"
#include "actor/Heading.h"
#include "effect/skill/CVorEffect.h"
#include "gamemode/GameMsg.h"
#include "session/ActorOption.h"
#include "support/InGame.h"
#include "ui/controls/UIBalloonText.h"
#include "ui/controls/UIGage.h"
#include "ui/controls/UISignboard.h"
#include "ui/framework/ScreenLayout.h"
#include "world/CWeather.h"

#include <climits>

namespace {

class Actors : public AmongActors {
protected:
    // A positive lateMs dates the start of the walk back by that much, as if the message had been
    // long on its way. The walk begins at the cell where the actor is now.
    static void Walk(CGameActor& actor, Point to, uint32_t lateMs = 0)
    {
        const Point from = actor.GetCell();
        const ACTOR_MOVE_INFO move{Session().GetServerTime() - lateMs, from.x, from.y, 8, 8, to.x, to.y};
        actor.SendMsg(nullptr, ActorMsg::Walk, &move);
    }

    // Takes the record by value and fills in the target and both times, so a test names only what
    // its case is about; whatever it sets in those three fields is overwritten. The doubled flinch
    // time keeps a target flinching long enough to be looked at.
    static void Attack(CGameActor& attacker, const CGameActor& target, ATTACK_INFO attack)
    {
        attack.targetId = target.Gid();
        attack.attackMotionTime = kNormalAttackTime;
        attack.attackedMotionTime = 2 * kNormalFlinchTime;
        attacker.SendMsg(nullptr, ActorMsg::Attack, &attack);
    }

    // The defaults matter: a call that names only the body state also sends option 0 and health 0,
    // which is how the tests end an ailment, a concealment or a sight.
    static void SetState(CGameActor& actor, BodyState body, uint32_t option = 0, uint32_t health = 0)
    {
        actor.SendMsg(nullptr, ActorMsg::SetState, body, option, health, 0);
    }

    // As the mode has been told.
    std::optional<Point> StandCellOf(uint32_t id) const
    {
        // Plays the recorded messages back in order, so the last one about this id decides. The
        // result is empty if the actor was never announced as standing or has been withdrawn
        // since.
        std::optional<Point> cell;
        for (const ModeMessage& message : m_record.modeMessages) {
            if (message.Is(GameMsg::AddStandCell) && message.args[0].UInt() == id)
                cell = Point{message.args[1].Int(), message.args[2].Int()};
            if (message.Is(GameMsg::DelStandCell) && message.args[0].UInt() == id)
                cell.reset();
        }
        return cell;
    }
};

TEST_F(Actors, CostumesCoverMountsAndTheBaseJobIsKept)
{
    // The option alone decides between 13 and 7 for a rider's job. In the third row a mount is set
    // together with two costumes, and the answer is 22, not the mounted 13.
    const struct {
        int job;
        uint32_t option;
        int shown;
    } cases[] = {{13, kOptionMount, 13},
                 {13, 0, 7},
                 {7, kOptionMount | kOptionWedding | kOptionHanbok, 22},
                 {7, kOptionWinterCostume, 26},
                 {4047, kOptionWinterCostume | kOptionFlying, 4048},
                 {4060, kOptionDragon3, 4091}};
    PlainActor& actor = Spawn();
    for (const auto& row : cases) {
        actor.SetJob(row.job);
        actor.m_option = row.option;
        EXPECT_EQ(actor.GetDisplayJob(), row.shown);
    }
}

TEST_F(Actors, GuildFlagTakesItsGuildFromItsLookAndAsksForTheEmblem)
{
    // Counts over the whole record, which is not emptied in between, so an unchanged 1 further
    // down means that nothing more was asked for.
    const auto requests = [&] {
        return std::ranges::count_if(m_record.modeMessages, [](const auto& m) { return m.Is(GameMsg::QueueEmblem); });
    };
    ACTOR_ENTRY_INFO entry;
    entry.id = 5;
    entry.job = kGuildFlagJob;
    entry.accessory2 = 1;
    entry.accessory3 = 2;
    PlainActor& flag = World().AddActor(entry.id, std::make_unique<PlainActor>());
    flag.SendMsg(nullptr, ActorMsg::EnterStanding, &entry);
    // The look carries the guild in two halves of 16 bits: accessory2 is the upper and accessory3
    // the lower, so 1 and 2 make 0x10002. In decimal this is 65538, the number in the picture's
    // file name below.
    EXPECT_EQ(flag.GetGuildId(), 0x10002);
    EXPECT_EQ(requests(), 1);

    // Without a version the flag shows the guild's plain flag picture, so only a missing one is asked for.
    m_folder.Write("data/texture/effect/flagGraffiti65538.ebm", "flag");
    flag.SetGuildInfo(0x10002, 0);
    EXPECT_EQ(requests(), 1);
}

// The base writes the flag's guild into the entry, and the NPC, which reads the entry after it, keeps that guild.
TEST_F(Actors, FlagNpcKeepsTheGuildOfItsLook)
{
    ACTOR_ENTRY_INFO entry;
    entry.id = 5;
    entry.job = kGuildFlagJob;
    entry.accessory2 = 1;
    entry.accessory3 = 2;
    // For a flag the shield field holds the emblem's version. The 77 below is there to be
    // overwritten: a flag that kept it would show that the look had been ignored.
    entry.shield = 5;
    entry.guildId = 77;
    CNpc& flag = World().AddActor(entry.id, std::make_unique<CNpc>());
    flag.SendMsg(nullptr, ActorMsg::EnterStanding, &entry);
    EXPECT_EQ(flag.GetGuildId(), 0x10002);
    EXPECT_EQ(flag.GetEmblemVersion(), 5);
    EXPECT_EQ(entry.guildId, 0x10002);
    EXPECT_EQ(entry.emblemVersion, 5);
}

TEST(CellFractions, AreTheRoundedWholeAndTheSixteenthsPastIt)
{
    // A cell reaches half a cell to either side of its whole number, and sixteenths count from its
    // lower edge. 2.3 rounds to 2 and lies 0.8 into that cell, and 0.8 * 16 = 12.8 gives 12; 2.7
    // rounds to 3 and lies 0.2 into it, giving 3. Zero and below are an exception and give 0 and
    // 0.
    for (auto [value, whole, sixteenths] : {std::tuple{2.3f, 2, 12}, {2.7f, 3, 3}, {0.0f, 0, 0}, {-1.5f, 0, 0}}) {
        const CellFraction split = SplitCellFraction(value);
        EXPECT_EQ(split.whole, whole) << value;
        EXPECT_EQ(split.sixteenths, sixteenths) << value;
    }
}

TEST_F(Actors, WalksAtItsPaceAndStandsOnTheGoal)
{
    PlainActor& actor = Spawn();
    EXPECT_EQ(StandCellOf(actor.Gid()), kHere);
    const Point goal = kHere + Point{8, 0};
    Walk(actor, goal);
    // The pace is 100 ms a cell: after 400 ms the actor is near the fourth of eight cells, and the
    // further 420 ms end just past the 800 that the whole way takes.
    Wait(400);
    EXPECT_EQ(actor.m_state, ActorState::Walk);
    EXPECT_NEAR(actor.m_pos.x, CellToWorld(kHere + Point{4, 0}).x, 1);
    EXPECT_NEAR(actor.m_heading, 90, 0.1);
    // The standing cell is withdrawn for the time of the walk and announced again at the goal.
    EXPECT_FALSE(StandCellOf(actor.Gid()));
    EXPECT_GT(TimesHeard("step.wav"), 0);

    Wait(420);
    EXPECT_EQ(actor.m_state, ActorState::Stand);
    EXPECT_EQ(actor.m_pos, CellToWorld(goal));
    EXPECT_EQ(StandCellOf(actor.Gid()), goal);

    // The goal lies on a wall, so there is no way to it and the actor stays standing instead of
    // entering the walk state.
    Walk(actor, sample::kYardWall.Origin());
    EXPECT_EQ(actor.m_state, ActorState::Stand);
}

TEST_F(Actors, EachActionShowsItsPartOfTheActFile)
{
    // A disguise as a monster has fewer actions to show than a character: picking up, being ready,
    // throwing and using a skill all fall back on its attack.
    const struct {
        int action;
        int base;
        int disguisedBase;
    } cases[] = {{0, kPcStand, kMonsterStand},         {1, kPcWalk, kMonsterWalk},     {2, kPcAttack, kMonsterAttack},
                 {3, kPcDead, kMonsterDead},           {4, kPcFlinch, kMonsterFlinch}, {5, kPcPickUp, kMonsterAttack},
                 {9, kPcSecondAttack, kMonsterAttack}, {11, kPcReady, kMonsterAttack}, {12, kPcThrow, kMonsterAttack},
                 {13, kPcAttack, kMonsterAttack},      {26, kPcThrow, kMonsterAttack}, {45, kPcSkill, kMonsterAttack}};
    for (const auto& row : cases) {
        for (const bool disguised : {false, true}) {
            // A new actor for each row and look, so that no pose or disguise is carried over into
            // the next check.
            PlainActor& actor = Spawn(kKnightJob);
            if (disguised)
                actor.SetLookJob(kMonsterJob, 0);
            actor.SetAction(ActorState{row.action});
            if (row.action >= 16)
                actor.ProcessState(); // a pose takes up its action at its first step
            EXPECT_EQ(actor.m_baseAction, disguised ? row.disguisedBase : row.base) << row.action;
            EXPECT_EQ(actor.m_state, ActorState{row.action});
        }
    }
}

TEST_F(Actors, WalkFromHereEndsUnfrozenOrInItsClosingPose)
{
    PlainActor& actor = Spawn(kKnightJob);
    actor.SendMsg(nullptr, ActorMsg::WalkFromHere, kHere.x + 2, kHere.y, 100);
    Frames();
    EXPECT_EQ(actor.m_state, ActorState::Walk);
    // This kind of walk holds the motion still while the actor moves. Arriving has to release it,
    // or the actor would stand there frozen.
    EXPECT_TRUE(actor.m_motionFrozen);
    Wait(400);
    EXPECT_EQ(actor.m_state, ActorState::Stand);
    EXPECT_FALSE(actor.m_motionFrozen || actor.m_walk.holdWalkLook);
    EXPECT_FALSE(actor.m_sequence.IsRunning());

    // A walk that ends in a pose keeps the motion that it began with.
    actor.SetAction(ActorState::Throw);
    actor.m_walk.walkEndSequence = true;
    actor.SendMsg(nullptr, ActorMsg::WalkFromHere, kHere.x, kHere.y, 100);
    EXPECT_EQ(actor.m_state, ActorState::Walk);
    EXPECT_EQ(actor.m_baseAction, kPcThrow);
    EXPECT_FALSE(StandCellOf(actor.Gid()));
    Wait(400);
    // The state is back to standing as soon as the cell is reached, while the closing pose still
    // runs as a sequence and shows the skill action. The flag is spent by then, so the next walk
    // ends plainly.
    EXPECT_EQ(actor.m_state, ActorState::Stand);
    EXPECT_FALSE(actor.m_walk.walkEndSequence);
    EXPECT_TRUE(actor.m_sequence.IsRunning());
    EXPECT_EQ(actor.m_baseAction, kPcSkill);
}

TEST_F(Actors, LateWalkerHurriesUpTheSlopeInsteadOfJumping)
{
    PlainActor& actor = Spawn(kMonsterJob, {30, 50});
    // Taken literally, a walk that began 5000 ms ago would already be over, and the actor would
    // jump to its goal. Instead the ten cells are spread over about 800 ms, which puts it on the
    // fifth after 400.
    Walk(actor, {30, 60}, 5000);
    Wait(400);
    EXPECT_EQ(actor.GetCell(), (Point{30, 55}));
    EXPECT_EQ(actor.m_pos.y, GroundHeight(actor.m_pos.x, actor.m_pos.z));
    // Up is negative, so a height below 0 shows that it has climbed, and the equality above that
    // it keeps to the ground on the way.
    EXPECT_LT(actor.m_pos.y, 0);
    Wait(400);
    EXPECT_EQ(actor.m_state, ActorState::Stand);
}

TEST_F(Actors, AWalkWithNoPathClearsTheCompanionsCellOrdersThatHold)
{
    PlainActor& actor = Spawn(kKnightJob);
    Session().m_homun.orders.cell = {7, 9};
    Session().m_homun.orders.hasCell = true;
    // This order gets a cell but hasCell stays unset. It shows that only an order in force is
    // cleared, since the cell of one without the flag is left as it was.
    Session().m_mercenary.orders.cell = {3, 4};
    // A cell off the map, to which no path can be found.
    actor.SendMsg(nullptr, ActorMsg::WalkFromHere, -50, -50, 100);
    EXPECT_EQ(actor.m_state, ActorState::Stand);
    // The recording of the session carries the whole order, cell included.
    EXPECT_EQ(Session().m_homun.orders.cell, (Point{0, 0}));
    EXPECT_FALSE(Session().m_homun.orders.hasCell);
    EXPECT_EQ(Session().m_mercenary.orders.cell, (Point{3, 4}));
}

TEST_F(Actors, KnockBackKeepsTheFacing)
{
    PlainActor& actor = Spawn();
    const float heading = actor.m_heading;
    // Without the third value the three cells are covered within three frames, and the heading is
    // not turned towards the goal, so the actor can slide backwards.
    actor.SendMsg(nullptr, ActorMsg::WalkFromHere, kHere.x + 3, kHere.y);
    Frames(3);
    EXPECT_EQ(actor.m_pos, CellToWorld(kHere + Point{3, 0}));
    EXPECT_EQ(actor.m_heading, heading);
    EXPECT_EQ(actor.m_state, ActorState::Stand);
}

TEST_F(Actors, VanishingFreesTheIdAndFades)
{
    // The handle turns null when the object is destroyed, which is how the end is seen without
    // touching a dead actor. The id is read beforehand because the world gives it up long before
    // that.
    const Handle<CGameActor> actor = &Spawn();
    const uint32_t id = actor->Gid();
    actor->SendMsg(nullptr, ActorMsg::Vanish);
    EXPECT_FALSE(World().HasActor(id));
    Wait(208);
    // The alpha falls by one about every 2 ms: 255 - 208 / 2 = 151. It would reach 0 after 510 ms,
    // and the next wait ends at 528.
    EXPECT_NEAR(actor->m_colour.A(), 151, 9);
    Wait(320);
    EXPECT_FALSE(actor);
}

TEST_F(Actors, ThreeHitsComeApartWithARunningTotalBeforeTheDeath)
{
    PlainActor& knight = Spawn(kKnightJob);
    const Handle<CGameActor> monster = &Spawn(kMonsterJob, kHere + Point{1, 0});
    const uint32_t id = monster->Gid();
    Attack(knight, *monster, {.damage = 369, .type = AttackType::Multiple, .hitCount = 3});
    // The death arrives before any blow has landed. The id and the standing cell are given up at
    // once, but the monster must not be seen to die until the third hit.
    monster->SendMsg(nullptr, ActorMsg::Die);
    EXPECT_NEAR(knight.m_heading, 90, 0.1);
    EXPECT_FALSE(World().HasActor(id));
    EXPECT_FALSE(StandCellOf(id));

    // Stops 32 ms short of the first blow, and the next wait ends 32 ms past it, so both sides of
    // that moment are checked.
    Wait(PlainActor::kFrameMs - 32);
    EXPECT_EQ(Digits(MarkKind::Total), "");
    Wait(64);
    // 369 over three hits is 123 each. The total grows with every blow, 123, 246 and then 369, and
    // the monster only flinches until the last one lets the waiting death through.
    for (const char* total : {"123", "246"}) {
        EXPECT_EQ(Digits(MarkKind::Total), total);
        EXPECT_EQ(monster->m_state, ActorState::Flinch);
        Wait(kHitIntervalMs);
    }
    EXPECT_EQ(Digits(MarkKind::Total), "369");
    EXPECT_EQ(Digits(MarkKind::SkillDamage), "123123123");
    EXPECT_EQ(monster->m_state, ActorState::Dead);
    EXPECT_EQ(knight.m_state, ActorState::Stand);
    // A dead monster is destroyed after one motion, unlike a dead character, which stays.
    Wait(PlainActor::kMotionMs + 32);
    EXPECT_FALSE(monster);
}

TEST_F(Actors, EachKindOfBlowShowsItsOwnWay)
{
    const struct {
        ATTACK_INFO attack;
        int targetJob;
        MarkKind kind;
        std::string digits;
        uint32_t colour;
        bool flinches;
    } cases[] = {
        {{.damage = 42}, kMonsterJob, MarkKind::Damage, "42", 0xFFFFFF, true},
        {{.damage = 42}, kKnightJob, MarkKind::Damage, "42", 0xFF0000, true},
        {{.damage = 42, .critical = true}, kMonsterJob, MarkKind::Damage, "42", 0x1E90FF, true},
        {{.damage = 1234567, .type = AttackType::Endured}, kMonsterJob, MarkKind::Damage, "999999", 0xFFFFFF, false},
        {{.damage = 7, .type = AttackType::Critical}, kMonsterJob, MarkKind::CriticalDamage, "7", 0xFFFF00, true},
        {{.damage = -50}, kKnightJob, MarkKind::Heal, "50", 0x00FF00, false},
        {{.damage = -50, .critical = true}, kKnightJob, MarkKind::Heal, "50", 0x1E90FF, false},
        {{.damage = kHiddenDamage}, kMonsterJob, MarkKind::Damage, "", 0, true},
        {{.damage = 0}, kMonsterJob, MarkKind::Miss, "0", 0xFF0000, false},
    };
    PlainActor& attacker = Spawn(kKnightJob);
    for (const auto& row : cases) {
        PlainActor& target = Spawn(row.targetJob, kHere + Point{1, 0});
        Attack(attacker, target, row.attack);
        Wait(PlainActor::kFrameMs + 16);
        EXPECT_EQ(Digits(row.kind), row.digits);
        EXPECT_EQ(target.m_state == ActorState::Flinch, row.flinches) << row.attack.damage;
        for (CMsgEffect* mark : Marks(row.kind)) {
            EXPECT_EQ(ToRgb(mark->m_colour).value, row.colour) << row.attack.damage;
            // Digits reads every mark of a kind in the world, so those of this row have to go
            // before the next row is judged.
            World().RemoveGameObject(mark);
        }
    }
}

TEST_F(Actors, FlinchSlidesToTheHitCellWithoutOvershooting)
{
    PlainActor& monster = Spawn();
    const float goal = CellToWorld(kHere + Point{2, 0}).x;
    Attack(Spawn(kKnightJob), monster, {.damage = 1, .x = kHere.x + 2, .y = kHere.y});
    for (int frame = 0; frame < 30; ++frame) {
        // Each frame is held against the one before it: the slide may pause but neither turn back
        // nor pass the goal. In the end it has to meet the goal exactly.
        const float before = monster.m_pos.x;
        Frames();
        EXPECT_TRUE(monster.m_pos.x >= before && monster.m_pos.x <= goal) << frame;
    }
    EXPECT_EQ(monster.m_state, ActorState::Flinch);
    EXPECT_EQ(monster.m_pos.x, goal);
}

TEST_F(Actors, SkillHitsWaitForTheirSpellAndCombosShowOnlyTheTotal)
{
    PlainActor& caster = Spawn(kKnightJob);
    PlainActor& monster = Spawn(kMonsterJob, kHere + Point{0, 2});
    SKILL_HIT_INFO skill{.skillId = 2220,
                         .damage = 80,
                         .type = AttackType::Skill,
                         .targetId = monster.Gid(),
                         .hitCount = 1,
                         .attackMotionTime = kNormalAttackTime};
    caster.SendMsg(nullptr, ActorMsg::TargetSkill, &skill);
    EXPECT_NEAR(caster.m_heading, 180, 0.1);
    // The blow waits for the spell to arrive: nothing is shown after 900 ms, and the total is
    // there by 1300.
    Wait(900);
    EXPECT_EQ(Digits(MarkKind::Total), "");
    Wait(400);
    EXPECT_EQ(Digits(MarkKind::Total), "80");
    // Time for the first total to go. The second skill also totals 80, and an old mark still
    // hanging there would be read along with the new one.
    Wait(3000);

    skill.skillId = 421;
    skill.type = AttackType::Multiple;
    skill.hitCount = 2;
    caster.SendMsg(nullptr, ActorMsg::TargetSkill, &skill);
    // Two hits, yet neither gets a number of its own: a combo leaves its total and a single burst.
    Wait(600);
    EXPECT_EQ(Digits(MarkKind::Total), "80");
    EXPECT_EQ(Digits(MarkKind::SkillDamage), "");
    EXPECT_EQ(Marks(MarkKind::BlueBurst).size(), 1u);
}

TEST_F(Actors, TheAlwaysCriticalSkillLandsAsOneCriticalBlowWhateverItsCount)
{
    PlainActor& caster = Spawn(kKnightJob);
    PlainActor& monster = Spawn(kMonsterJob, kHere + Point{0, 2});
    const SKILL_HIT_INFO skill{.skillId = 170,
                               .damage = 300,
                               .type = AttackType::Multiple,
                               .targetId = monster.Gid(),
                               .hitCount = 3,
                               .attackMotionTime = kNormalAttackTime};
    // The record asks for three hits, which would otherwise come as three marks of 100. For this
    // skill the count and the type are overruled, and the whole 300 is one critical mark.
    caster.SendMsg(nullptr, ActorMsg::TargetSkill, &skill);
    Wait(1000);
    EXPECT_EQ(Digits(MarkKind::CriticalDamage), "300");
    EXPECT_EQ(Digits(MarkKind::SkillDamage), "");
}

TEST_F(Actors, DeadCharacterLiesUntilRevived)
{
    const Handle<CGameActor> knight = &Spawn(kKnightJob);
    knight->SendMsg(nullptr, ActorMsg::Die);
    Wait(2 * PlainActor::kMotionMs);
    ASSERT_TRUE(knight);
    // A walk that is ordered while the character lies dead is ignored, and only Revive brings it
    // back to standing.
    Walk(*knight, kHere + Point{3, 0});
    EXPECT_EQ(knight->m_state, ActorState::Dead);
    EXPECT_TRUE(knight->m_farDepth);
    knight->SendMsg(nullptr, ActorMsg::Revive);
    EXPECT_EQ(knight->m_state, ActorState::Stand);
    EXPECT_FALSE(knight->m_farDepth);
}

TEST_F(Actors, AilmentsColourAndMarkItUntilTheyEnd)
{
    const struct {
        BodyState body;
        uint32_t health;
        uint32_t colour;
        std::optional<MarkSlot> mark;
        const char* sound;
    } cases[] = {
        {BodyState::Frozen, 0, 0xFF0080FF, MarkSlot::Ice, "_stonecurse.wav"},
        {BodyState::Stone, 0, 0xFF404040, {}, "_stone_explosion.wav"},
        {BodyState::Stunned, 0, 0xFFFFFFFF, MarkSlot::Stun, "_stun.wav"},
        {BodyState::Normal, kHealthPoison | kHealthHeavyPoison, 0xFFFF32FF, {}, "_poison.wav"},
        {BodyState::Normal, kHealthPoison | kHealthCurse, 0xFFC83232, MarkSlot::Curse, "_curse.wav"},
        {BodyState::Asleep, kHealthSilence, 0xFFFFFFFF, MarkSlot::Sleep, "_silence.wav"},
    };
    // One actor goes through all the rows, so whatever an ailment failed to take back would spoil
    // the next one.
    PlainActor& actor = Spawn();
    for (const auto& row : cases) {
        SetState(actor, row.body, 0, row.health);
        Frames(3);
        EXPECT_EQ(actor.m_colour.value, row.colour);
        EXPECT_EQ(actor.m_motionFrozen, actor.IsPetrifiedOrFrozen());
        // The handle is taken while the ailment lasts. Once that has ended, the handle itself must
        // be null: the mark is destroyed, not just hidden.
        const Handle<CRenderObject> mark = row.mark ? actor.GetMark(*row.mark) : nullptr;
        EXPECT_EQ(bool(mark), row.mark.has_value()) << row.sound;

        SetState(actor, BodyState::Normal);
        Frames(2);
        EXPECT_EQ(actor.m_colour, CRenderObject::kNeutralColour);
        EXPECT_FALSE(mark || actor.m_motionFrozen) << row.sound;
        EXPECT_EQ(actor.m_state, ActorState::Stand);
        // Counted after the ailment has ended, so this allows a sound at its beginning or at its
        // end, but not at both.
        EXPECT_EQ(TimesHeard(row.sound), 1) << row.sound;
    }
}

TEST_F(Actors, ConcealmentTakesCartAndFalconAlong)
{
    PlainActor& actor = Spawn(kKnightJob);
    // This status gives the actor its cart, and the falcon comes with its option below; together
    // they are the two marks counted each time the actor is seen again.
    actor.SendMsg(nullptr, ActorMsg::SetStatusLook, 673, true, 3);
    SetState(actor, BodyState::Normal, kOptionFalcon);
    for (const uint32_t option : {kOptionHiding, kOptionCloaking, kOptionInvisible}) {
        SetState(actor, BodyState::Normal, kOptionFalcon | option);
        Frames(2);
        EXPECT_FALSE(actor.m_pickable || (actor.m_visible && actor.m_visible2)) << option;
        EXPECT_TRUE(Marks(MarkKind::Cart).empty() && Marks(MarkKind::Falcon).empty()) << option;

        // The status of the cart is not sent again, so the actor has to remember it through the
        // concealment and bring the cart back by itself.
        SetState(actor, BodyState::Normal, kOptionFalcon);
        Frames(2);
        EXPECT_TRUE(actor.m_pickable && actor.m_visible && actor.m_visible2) << option;
        EXPECT_EQ(Marks(MarkKind::Cart).size() + Marks(MarkKind::Falcon).size(), 2u) << option;
    }
    World().RemoveActor(actor.Gid());
    Frames(3);
    EXPECT_TRUE(Marks(MarkKind::Cart).empty() && Marks(MarkKind::Falcon).empty());
}

// Keeps what it tells itself: the message and its first value.
class TellingActor : public PlainActor {
public:
    std::vector<std::pair<ActorMsg, int>> told;

protected:
    MsgArg OnMsg(CGameObject* sender, ActorMsg msg, const MsgArgs& args) override
    {
        // Written down before the base handles the message, so messages sent from within that
        // handling come after the one that caused them, and the list keeps the order of sending.
        if (sender == this)
            told.emplace_back(msg, args[0].Int());
        return PlainActor::OnMsg(sender, msg, args);
    }
};

TEST_F(Actors, HidingAndCloakingPutAwayGaugeAndRankMarkerInTheirOwnOrder)
{
    using enum ActorMsg;
    const std::pair<ActorMsg, int> rankMarker{StopEffect, Raw(EffectId::RankMarker)};
    // Hiding puts away the marker before the gauge, cloaking the gauge before the marker, and only
    // hiding makes smoke.
    const std::pair<uint32_t, std::vector<std::pair<ActorMsg, int>>> cases[] = {
        {kOptionHiding, {{ShowSmoke, 0}, rankMarker, {RemoveHpGauge, 0}}},
        {kOptionCloaking, {{RemoveHpGauge, 0}, rankMarker}},
    };
    for (const auto& [option, expected] : cases) {
        ACTOR_ENTRY_INFO entry{.x = kHere.x, .y = kHere.y};
        entry.id = 120'000 + option;
        entry.job = kKnightJob;
        TellingActor& actor = World().AddActor(entry.id, std::make_unique<TellingActor>());
        actor.SendMsg(nullptr, ActorMsg::EnterStanding, &entry);
        // Entering makes the actor tell itself things too; they are dropped here so that only the
        // change of state is judged.
        actor.told.clear();
        actor.SetState(0, option, 0, true);
        // StopEffect is kept only for the rank marker. Other effects may be stopped in between
        // without disturbing the comparison.
        std::erase_if(actor.told, [&](const auto& tell) {
            return !IsOneOf(tell.first, ShowSmoke, RemoveHpGauge) && tell != rankMarker;
        });
        EXPECT_EQ(actor.told, expected) << option;
    }
}

TEST_F(Actors, StatusesChangeTheActorAndOnlyThePlayersTheWorld)
{
    PlainActor& actor = Spawn(kKnightJob);
    const auto status = [&](int id, bool on, int value = 0) {
        actor.SendMsg(nullptr, ActorMsg::SetStatusLook, id, on, value);
    };
    status(29, true);
    // Under this status the actor shows the action of the dead even when it is told to walk, and
    // the end of the status puts it into the standing one.
    Walk(actor, kHere + Point{3, 0});
    EXPECT_EQ(actor.m_baseAction, kPcDead);
    status(29, false);
    EXPECT_EQ(actor.m_baseAction, kPcStand);

    status(665, true, 1003);
    // The second look arrives later but does not cover the first: 665 outranks 621. The 1002 is
    // kept underneath and appears when 665 ends.
    status(621, true, 1002);
    actor.SetAction(ActorState::Attack);
    EXPECT_EQ(std::pair(actor.GetLookJob(), actor.m_baseAction), std::pair(1003, int{kMonsterAttack}));
    status(665, false);
    EXPECT_EQ(actor.GetLookJob(), 1002);

    status(160, true);
    EXPECT_FALSE(Weather().IsDark());
    // With the account's own id the actor counts as the player, and the same status that did
    // nothing before now darkens the world.
    actor.SetGid(Session().m_account.aid);
    status(160, true);
    status(34, true);
    EXPECT_TRUE(Weather().IsDark() && Renderer().Overlay().IsUpsideDown());
    status(160, false);
    status(34, false);
    EXPECT_FALSE(Weather().IsDark() || Renderer().Overlay().IsUpsideDown());
}

TEST_F(Actors, AimingHoldsTheBlowUntilTheGaugeEnds)
{
    PlainActor& knight = Spawn(kKnightJob);
    PlainActor& monster = Spawn();
    for (PlainActor* actor : {&knight, &monster}) {
        actor->SendMsg(nullptr, ActorMsg::ShowCastGauge, 500);
        actor->SetAction(ActorState::Aiming);
        // The gauge runs for 500 ms: at 300 the actor still aims, held on the first of a group of
        // four motions, and at 550 the gauge, the freeze and the cast are all over.
        Wait(300);
        EXPECT_EQ(actor->m_state, ActorState::Aiming);
        EXPECT_EQ(actor->m_baseAction, actor == &knight ? int{kPcAttack} : int{kMonsterAttack});
        EXPECT_TRUE(actor->m_motionFrozen);
        EXPECT_EQ(actor->m_curMotion % 4, 0);
        Wait(250);
        EXPECT_EQ(actor->m_state, ActorState::Stand);
        EXPECT_FALSE(actor->m_motionFrozen || actor->m_castStarted);
        EXPECT_FALSE(actor->m_overhead.gaugeWnd);
    }
}

TEST_F(Actors, SpheresShowTheirKindAndLeaveTheWalkAlone)
{
    using enum EffectId;
    PlainActor& monk = Spawn(kKnightJob);
    const auto shows = [&](EffectId orb) { return HasMapEffect(monk.Gid(), orb); };
    monk.SetSpheres(1, 3);
    EXPECT_TRUE(shows(WaterOrb));
    // The first value picks the kind of orb, 1 for water and 3 for fire, and a new kind replaces
    // the old one. A count of 0 takes the orb away, yet sphereCount keeps the 2 that was set last.
    monk.SetSpheres(3, 2);
    EXPECT_FALSE(shows(WaterOrb));
    EXPECT_TRUE(shows(FireOrb));
    monk.SetSpheres(3, 0);
    EXPECT_FALSE(shows(FireOrb));
    EXPECT_EQ(monk.m_spheres.sphereCount, 2);

    const Point goal = kHere + Point{6, 0};
    Walk(monk, goal);
    monk.SetSphereLook(5, true, 2);
    EXPECT_TRUE(monk.HasEffect(WaterOrb));
    // The same look again must not add an orb, or the one cleared below would leave another
    // behind.
    monk.SetSphereLook(5, true, 2);
    monk.ClearSpheres(971);
    EXPECT_FALSE(monk.HasEffect(WaterOrb)) << "one summoned, one spent";
    EXPECT_EQ(monk.m_walk.destination, goal);
    monk.SetSphereLook(5, true, 2);
    EXPECT_TRUE(monk.HasEffect(WaterOrb)) << "the spent one may be summoned again";
}

TEST_F(Actors, AnEndedSphereLookTakesTheOlderFireOrLightningOrbFirst)
{
    using enum EffectId;
    PlainActor& summoner = Spawn(kKnightJob);
    summoner.SetSphereLook(0, true, 1);
    summoner.SetSphereLook(1, true, 2);
    summoner.SetSphereLook(2, true, 4);
    ASSERT_TRUE(summoner.HasEffect(LightningOrb) && summoner.HasEffect(WaterOrb) && summoner.HasEffect(FireOrb));

    // The look that ends does not choose the orb. Fire and lightning go first, the older of them
    // before the younger, and water is left for last, so ending look 1, which brought the water
    // orb, takes the fire orb.
    summoner.SetSphereLook(0, false, 0);
    EXPECT_FALSE(summoner.HasEffect(LightningOrb)) << "launched before the fire orb";
    EXPECT_TRUE(summoner.HasEffect(FireOrb) && summoner.HasEffect(WaterOrb));
    summoner.SetSphereLook(1, false, 0);
    EXPECT_FALSE(summoner.HasEffect(FireOrb)) << "before the water orb, though that is older";
    EXPECT_TRUE(summoner.HasEffect(WaterOrb));
}

TEST_F(Actors, SightSparklesAgainWhenTheLastHasRunItsLife)
{
    PlainActor& actor = Spawn(kKnightJob);
    Frames();
    SetState(actor, BodyState::Normal, kOptionSight);
    Frames();
    // A handle to this very effect tells it apart from its successor: after its lifetime it must
    // be gone, while the actor has an effect of the same id again.
    const Handle<CVorEffect> first = actor.FindEffect(EffectId::SightOrbs);
    ASSERT_TRUE(first);
    Frames(GetEffectLifetime(EffectId::SightOrbs) + 2);
    EXPECT_FALSE(first);
    EXPECT_TRUE(actor.HasEffect(EffectId::SightOrbs));

    SetState(actor, BodyState::Normal);
    // With the option gone the last sparkle may run out its life, but no new one follows it.
    Frames(GetEffectLifetime(EffectId::SightOrbs) + 2);
    EXPECT_FALSE(actor.HasEffect(EffectId::SightOrbs));
}

TEST_F(Actors, BalloonFollowsTheHeadForFiveSeconds)
{
    PlainActor& actor = Spawn();
    actor.SendMsg(nullptr, ActorMsg::ShowBalloon, "Good morning");
    Wait(4900);
    // An empty text neither closes the balloon nor starts its time anew: it is still there now and
    // gone 150 ms later, 5050 ms after it was first shown.
    actor.SendMsg(nullptr, ActorMsg::ShowBalloon, "");
    const Handle<UITransBalloonText> balloon = actor.m_overhead.balloonWnd;
    ASSERT_TRUE(balloon);
    EXPECT_NEAR(balloon->Bounds().Centre().x, actor.m_screenPos.x, 1);
    EXPECT_NEAR(balloon->Bounds().Bottom(), actor.m_screenPos.y - actor.m_screenScale * ScaleToScreenHeight(81), 1);
    Wait(150);
    EXPECT_FALSE(balloon);
}

TEST_F(Actors, PlayersProgressBarReportsItsEndOnce)
{
    PlainActor& actor = Spawn(kKnightJob);
    // Only the player's own bar answers the server, so the actor needs the account's id as well as
    // the running flag in the session.
    actor.SetGid(Session().m_account.aid);
    Session().m_player.progressBarRunning = true;
    actor.SetAction(ActorState::Casting);
    actor.SendMsg(nullptr, ActorMsg::ShowCastGauge, 300);
    Wait(250);
    EXPECT_TRUE(actor.m_overhead.gaugeWnd && m_record.sent.empty());
    Wait(100);
    EXPECT_FALSE(actor.m_overhead.gaugeWnd);
    EXPECT_EQ(actor.m_state, ActorState::Stand);
    // The bar has already reported its end by itself, and removing the gauge afterwards must not
    // send a second message.
    actor.SendMsg(nullptr, ActorMsg::RemoveCastGauge);
    EXPECT_EQ(m_record.sent, (std::vector<Bytes>{{0xF1, 0x02}}));
}

TEST_F(Actors, TitlesAndGaugesGoWithTheirActor)
{
    PlainActor& actor = Spawn();
    const CHAT_ROOM_INFO room{.title = "Tea", .type = 1, .userCount = 1, .userLimit = 4};
    actor.SendMsg(nullptr, ActorMsg::ShowChatRoomTitle, &room);
    actor.SendMsg(nullptr, ActorMsg::ShowShopTitle, "Apples");
    actor.SendMsg(nullptr, ActorMsg::ShowBuyingStoreTitle, "Pears wanted");
    actor.SendMsg(nullptr, ActorMsg::ShowMonsterHp, 5, 10);
    actor.m_gaugeSize = 2;
    actor.SendMsg(nullptr, ActorMsg::ShowMonsterHp, 4, 10, 1);
    Frames(2);
    // A copy of the handles, which outlives the actor. Through it the windows can be seen to close
    // after the actor has been removed.
    const OverheadWindows windows = actor.m_overhead;
    ASSERT_TRUE(windows.barWnd1 && windows.barWnd2 && windows.barWnd3 && windows.hpGaugeWnd);
    EXPECT_EQ(dynamic_cast<UIChatRoomTitle&>(*windows.barWnd1).Room().title, "Tea");
    EXPECT_EQ(windows.hpGaugeWnd->Bounds().Extent(), (Size{140, 17}));

    actor.SendMsg(nullptr, ActorMsg::RemoveShopTitle);
    Frames();
    EXPECT_TRUE(!windows.barWnd2 && windows.barWnd3);
    World().RemoveActor(actor.Gid());
    Frames(2);
    EXPECT_FALSE(windows.barWnd1 || windows.barWnd3 || windows.hpGaugeWnd);
}

// The sanitizers are the judge.
TEST_F(Actors, AnyMessageWithAnyValuesIsSafe)
{
    for (const int value : {0, -1, 3, INT_MAX, INT_MIN}) {
        const uint32_t targetId = Spawn().Gid();
        ACTOR_APPEARANCE look{.id = 9, .job = value, .speed = value, .bodyState = value, .effectState = value};
        const ACTOR_MOVE_INFO move{Now(), kHere.x, kHere.y, value, value, kHere.x + 2, kHere.y};
        const ACTOR_ENTRY_INFO standing{look, value, value, value, value, value, value};
        const ACTOR_MOVE_ENTRY_INFO walking{look, move};
        const ATTACK_INFO attack{value, value, AttackType::Multiple, targetId, 0, 3, value, value, value, value};
        const SKILL_HIT_INFO skill{56, value, AttackType::Multiple, targetId, 0, value, 3, value, value, value, value};
        const GROUND_SKILL_INFO ground{478, 0, value, value, value};
        const std::pair<ActorMsg, MsgArg> records[] = {
            {ActorMsg::Walk, &move},     {ActorMsg::EnterStanding, &standing}, {ActorMsg::EnterWalking, &walking},
            {ActorMsg::Attack, &attack}, {ActorMsg::TargetSkill, &skill},      {ActorMsg::GroundSkill, &ground}};
        for (const auto& [msg, record] : records)
            Spawn(kKnightJob).SendMsg(nullptr, msg, record);
        // Each message gets an actor of its own, because an earlier one may have left the last
        // actor dead, vanishing or out of the world.
        for (int msg = -1; msg <= 148; ++msg)
            Spawn(kKnightJob).SendMsg(nullptr, ActorMsg{msg}, value, value, value, value);
        PlainActor& actor = Spawn(kKnightJob);
        // Here all the statuses pile up on one actor instead. In the round with value 0 they are
        // switched off without ever having been on.
        for (int status = 0; status < 800; ++status)
            actor.SendMsg(nullptr, ActorMsg::SetStatusLook, status, value != 0, value);
        // Blows, fades and other delayed work come due only with time, so the clock is moved on
        // before the actors are taken away.
        for (int frame = 0; frame < 3; ++frame) {
            m_clock.Advance(300);
            Frames();
        }
        for (CGameActor* spent : World().Actors())
            World().RemoveGameObject(spent);
    }
}

} // namespace

TEST_F(InGame, ComingOutOfHidingOrACloakEndsTheWaitForAnItemUse)
{
    CGameActor& thief = SpawnPc(kOtherPlayerId, kStart + Point{2, 0});
    for (const uint32_t option : {kOptionHiding, kOptionCloaking}) {
        thief.SetState(0, option, 0, true);
        Mode().m_pending.itemUse = true;
        // The last argument tells whether the change is seen. Coming out unseen leaves the wait
        // alone, and the same change made in sight ends it, even though the thief is another
        // player.
        thief.SetState(0, 0, 0, false);
        EXPECT_TRUE(Mode().m_pending.itemUse) << "unseen " << option;
        thief.SetState(0, option, 0, true);
        thief.SetState(0, 0, 0, true);
        EXPECT_FALSE(Mode().m_pending.itemUse) << option;
    }
}
