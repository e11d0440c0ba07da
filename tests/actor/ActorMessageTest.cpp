// How an actor answers the messages of the server's news: entries, attacks, skills and status looks.
#include "actor/AmongActors.h"
#include "actor/PassingObjects.h"
#include "base/Numeric.h"
#include "effect/EffectId.h"
#include "ui/controls/UIBalloonText.h"

#include <tuple>

namespace {

class ActorMessages : public AmongActors {};

TEST_F(ActorMessages, NewcomersKeepTheirGuildAndFaceTheirDirectionUnreduced)
{
    constexpr int kGuardianJob = 1286;
    // The heading is 180 plus 45 for each step of direction: 7 gives 180 + 315 = 495, which is
    // kept as it is and not brought down to 135.
    for (const auto& [job, direction, heading] : {std::tuple{kGuardianJob, 0, 180.0f}, {kMonsterJob, 7, 495.0f}}) {
        ACTOR_ENTRY_INFO entry;
        entry.id = job;
        entry.job = job;
        entry.x = kHere.x;
        entry.y = kHere.y;
        entry.direction = direction;
        entry.guildId = 77;
        entry.emblemVersion = 3;
        PlainActor& actor = World().AddActor(entry.id, std::make_unique<PlainActor>());
        actor.SendMsg(nullptr, ActorMsg::EnterStanding, &entry);
        EXPECT_EQ(actor.GetGuildId(), 77) << job;
        EXPECT_EQ(actor.m_heading, heading) << job;
    }
}

TEST_F(ActorMessages, ASecondWeaponStrikesAfterTheQuickBlowsOfTheFirst)
{
    constexpr int kAssassinJob = 12;
    PlainActor& assassin = Spawn(kAssassinJob);
    const PlainActor& monster = Spawn(kMonsterJob, kHere + Point{1, 0});
    const ATTACK_INFO attack{.damage = 200,
                             .secondDamage = 50,
                             .type = AttackType::Multiple,
                             .targetId = monster.Gid(),
                             .hitCount = 2,
                             .attackMotionTime = kNormalAttackTime,
                             .attackedMotionTime = kNormalFlinchTime};
    assassin.SendMsg(nullptr, ActorMsg::Attack, &attack);
    // The waits add up. The 200 of the first weapon falls as two blows of 100, the total then
    // rests at 200 for a while, and the second weapon's 50 brings it to 250.
    for (const auto& [waitMs, total] :
         {std::pair{PlainActor::kFrameMs + 50, "100"}, {100, "200"}, {150, "200"}, {100, "250"}}) {
        Wait(waitMs);
        EXPECT_EQ(Digits(MarkKind::Total), total) << waitMs;
    }
    // The marks read with the last blow first: the second weapon's 50 stands before the two
    // hundreds.
    EXPECT_EQ(Digits(MarkKind::SkillDamage), "50100100");
}

TEST_F(ActorMessages, GroundSkillsFaceTheCellAndLeaveTheirEffectsOnIt)
{
    PlainActor& caster = Spawn(kKnightJob);
    const Point cell = kHere + Point{0, 3};
    const auto onCell = [&](EffectId effect) {
        int count = 0;
        for (CGameObject& object : World().Objects()) {
            const auto* launcher = dynamic_cast<CDummyEffectLauncher*>(&object);
            // Compares positions exactly, so a launcher counts only at the cell's centre and at
            // the height of the ground there.
            count += launcher && launcher->HasEffect(effect) && launcher->m_pos == OnGround(CellToWorld(cell));
        }
        return count;
    };
    const auto cast = [&](int skill) {
        const GROUND_SKILL_INFO info{.skillId = skill, .x = cell.x, .y = cell.y};
        caster.SendMsg(nullptr, ActorMsg::GroundSkill, &info);
    };

    cast(483);
    // The cell lies three further along y, and 180 is the heading that looks that way.
    EXPECT_NEAR(caster.m_heading, 180, 0.1);
    EXPECT_EQ(onCell(EffectId::WhiteRingPillar), 1);
    EXPECT_EQ(TimesHeard("effect\\EF_FireWall.wav"), 1);
    cast(737);
    EXPECT_EQ(std::pair(onCell(EffectId::CrushPillars2), onCell(EffectId::CrushPillars)), std::pair(1, 2));

    // Meteors keep the caster in the last frame of its second attack, also while it walks.
    caster.SetAction(ActorState::Walk);
    cast(83);
    // An action's number is its base plus the direction faced, so the caster's heading has to be
    // turned into a direction before the two can be compared.
    EXPECT_EQ(caster.m_curAction, kPcSecondAttack + caster.GetDirection(caster.m_heading));
    EXPECT_EQ(caster.m_curMotion, caster.GetMotionCount() - 1);
}

TEST_F(ActorMessages, StatusLooksStopTheirOwnEffectsOnceAndOnlyThose)
{
    PlainActor& actor = Spawn(kKnightJob);
    const auto status = [&](int id, bool on, int value = 0) {
        actor.SendMsg(nullptr, ActorMsg::SetStatusLook, id, on, value);
    };
    // Stopping the oldest of an id shows whether a second one was left behind.
    const auto hasOne = [&](EffectId id) {
        // Asking uses the effect up: the actor has none of this id afterwards if the answer is
        // true.
        const bool has = actor.HasEffect(id);
        actor.StopEffect(id);
        return has && !actor.HasEffect(id);
    };

    status(87, true);
    status(87, true);
    EXPECT_TRUE(hasOne(EffectId::SteelBurst));
    status(756, true);
    status(756, true);
    // Switched on twice and off once, the status must leave nothing behind, so the second message
    // may not have launched another effect.
    status(756, false);
    EXPECT_FALSE(actor.HasEffect(EffectId::Defender2));
    status(756, true);
    // Switching on 757 takes away the effect that 756 had just launched, though 756 itself is
    // never switched off.
    status(757, true);
    EXPECT_FALSE(actor.HasEffect(EffectId::Defender2));

    const auto spins = [&] {
        std::vector<int> shown;
        for (int count = 1; count <= 10; ++count) {
            // The ids of the ten counters follow each other, so a count of 3 is found at
            // SpinCounter1 + 2. Collecting all of them also shows a counter that was not taken
            // away for the next.
            if (actor.HasEffect(EffectId{Raw(EffectId::SpinCounter1) + count - 1}))
                shown.push_back(count);
        }
        return shown;
    };
    status(339, true, 3);
    // Counts outside 1 to 10 change nothing: neither 11 nor 0 disturbs the 3 already shown. A
    // valid 10 replaces it, and only switching the status off clears the counter.
    status(339, true, 11);
    status(339, true, 0);
    EXPECT_EQ(spins(), std::vector{3});
    status(339, true, 10);
    EXPECT_EQ(spins(), std::vector{10});
    status(339, false, 0);
    EXPECT_EQ(spins(), std::vector<int>{});

    status(95, true);
    EXPECT_FALSE(actor.HasEffect(EffectId::StopSprite));
    // Here it is the end of the status that shows something: the balloon and the effect come from
    // switching 278 off, without its having been on.
    status(278, false);
    ASSERT_TRUE(actor.m_overhead.balloonWnd);
    EXPECT_EQ(actor.m_overhead.balloonWnd->Lines(), TextLines{"ATK UP!"});
    EXPECT_TRUE(actor.HasEffect(EffectId::SoulChange));
}

} // namespace
