// What an object does with the effects launched on it: which it may launch, those it holds, and stopping them by id.
#include "actor/ActorMsg.h"
#include "actor/CGameActor.h"
#include "actor/EffectLink.h"
#include "session/CSession.h"
#include "support/WithEffects.h"

namespace {

using enum EffectId;

// Launches effects on one owner, directly or by message, and compares two views of them: the
// objects in the world and the owner's own list. An effect can leave the list while it is still in
// the world, so tests ask for the one they mean. Effects held by the effect manager are in neither
// count and are reached through the owner's id. Handles show when an effect is really gone, which
// takes ticks of the world.
constexpr EffectId kPlain = HitFlash6;
constexpr EffectId kLooping = EffectId{998}; // one of the effect manager's

class EffectOwners : public WithEffects {
protected:
    // Counts effects in the world whether or not the owner still lists them, so copies already
    // sent away are included.
    int CountMade(EffectId id)
    {
        int count = 0;
        for (CGameObject& object : World().Objects()) {
            const auto* effect = dynamic_cast<CVorEffect*>(&object);
            count += effect && effect->m_effectId == id;
        }
        return count;
    }

    // Those of the owner's list that have this id.
    int CountListed(EffectId id)
    {
        int count = 0;
        for (CGameObject& object : World().Objects()) {
            auto* effect = dynamic_cast<CVorEffect*>(&object);
            count += effect && Owner().OwnsEffect(effect) && effect->m_effectId == id;
        }
        return count;
    }
};

TEST_F(EffectOwners, TheEffectSwitchSparesOnlyTheEffectsThatMustShow)
{
    // With effects switched off, 445 and 446 are still made but 447 is not. With them on, 60000 is
    // the last id accepted in these rows, -1 is refused, and 166 needs the owner's gate to be
    // open.
    const struct {
        bool effectsOn;
        int id;
        bool gate, made;
    } cases[] = {{false, 445, false, true},  {false, 446, false, true},   {false, 447, false, false},
                 {true, 60000, false, true}, {true, 60001, false, false}, {true, -1, false, false},
                 {true, 166, false, false},  {true, 166, true, true}};
    for (const auto& row : cases) {
        Session().m_options.effectOn = row.effectsOn;
        Owner().m_effectGate = row.gate;
        const Handle<CVorEffect> effect = Owner().LaunchEffect(EffectId{row.id});
        EXPECT_EQ(effect != nullptr, row.made) << row.id;
        EXPECT_EQ(Owner().OwnsEffect(effect.Get()), row.made) << row.id;
    }

    // The one effect that is noted when it is asked for, whether it comes or not.
    Session().m_options.effectOn = false;
    EXPECT_FALSE(Owner().LaunchEffect(PoisonReact));
    EXPECT_TRUE(Owner().m_launched127);
}

TEST_F(EffectOwners, ALaunchedOffsetTurnsWithTheAngle)
{
    // A quarter turn about the vertical axis carries x = 10 over to z = 10, while the height of -3
    // stays as it is.
    const Handle<CVorEffect> effect = Owner().LaunchEffect(kPlain, {10, -3, 0}, 90);
    ASSERT_TRUE(effect);
    EXPECT_NEAR(effect->m_targetPos.x, 0, 0.001);
    EXPECT_NEAR(effect->m_targetPos.y, -3, 0.001);
    EXPECT_NEAR(effect->m_targetPos.z, 10, 0.001);
}

TEST_F(EffectOwners, AHeldEffectIsRestartedKeptOrStopped)
{
    Owner().SendMsg(nullptr, ActorMsg::StartSpecialEffect1, kPlain, 40);
    EXPECT_EQ(CountListed(kPlain), 1);
    EXPECT_EQ(CountMade(kPlain), 2) << "even the first is launched anew, its first copy sent away";
    const Handle<CVorEffect> first = Owner().FindEffect(kPlain);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->m_lifeTime, 40);

    // The first message replaces the held effect with a new one, so the old handle is no longer
    // the owner's. The second message, below, keeps the same object and only changes its lifetime,
    // here from 40 to 2.
    Owner().SendMsg(nullptr, ActorMsg::StartSpecialEffect1, kPlain, 50);
    EXPECT_EQ(CountListed(kPlain), 1) << "restarted";
    EXPECT_FALSE(Owner().OwnsEffect(first.Get()));
    EXPECT_EQ(Owner().FindEffect(kPlain)->m_lifeTime, 50);
    Owner().SendMsg(nullptr, ActorMsg::StopSpecialEffect1);
    EXPECT_EQ(CountListed(kPlain), 0);

    Owner().SendMsg(nullptr, ActorMsg::StartSpecialEffect2, kPlain, 40);
    const Handle<CVorEffect> kept = Owner().FindEffect(kPlain);
    Owner().SendMsg(nullptr, ActorMsg::StartSpecialEffect2, kPlain, 2);
    EXPECT_EQ(CountListed(kPlain), 1) << "kept";
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->m_lifeTime, 2);

    // Once it has run out, the holder is free for the next.
    Tick(4);
    EXPECT_FALSE(kept);
    Owner().SendMsg(nullptr, ActorMsg::StartSpecialEffect2, kPlain, 40);
    EXPECT_EQ(CountListed(kPlain), 1);
    Owner().SendMsg(nullptr, ActorMsg::StopSpecialEffect2);
    EXPECT_EQ(CountListed(kPlain), 0);
}

TEST_F(EffectOwners, EffectsAreAskedForAndStoppedByIdOldestFirst)
{
    const Handle<CVorEffect> older = Owner().LaunchEffect(kPlain);
    const Handle<CVorEffect> newer = Owner().LaunchEffect(kPlain);
    EXPECT_TRUE(Owner().SendMsg(&Owner(), ActorMsg::QueryEffect, kPlain).Bool());
    EXPECT_FALSE(Owner().SendMsg(&Owner(), ActorMsg::QueryEffect, Leap).Bool());

    // Two effects share the id and one message stops only one of them, the older; the newer is
    // then the one that FindEffect returns.
    Owner().SendMsg(&Owner(), ActorMsg::StopEffect, kPlain);
    EXPECT_FALSE(Owner().OwnsEffect(older.Get()));
    EXPECT_EQ(Owner().FindEffect(kPlain), newer.Get());

    // An effect that reports its end leaves the list; one that is not in it changes nothing.
    Owner().SendMsg(older.Get(), ActorMsg::EffectEnded);
    EXPECT_EQ(CountListed(kPlain), 1);
    Owner().SendMsg(newer.Get(), ActorMsg::EffectEnded);
    EXPECT_EQ(CountListed(kPlain), 0);

    // The effect manager's effects are known by their owner, who asks.
    MakeMapEffect(kOwnerId, kLooping, Owner().m_pos);
    EXPECT_TRUE(Owner().SendMsg(&Owner(), ActorMsg::QueryEffect, kLooping).Bool());
    // The manager's effects are looked up by the sender's id, so the same question without a
    // sender finds nothing.
    EXPECT_FALSE(Owner().SendMsg(nullptr, ActorMsg::QueryEffect, kLooping).Bool());
    Owner().SendMsg(&Owner(), ActorMsg::StopEffect, kLooping);
    EXPECT_FALSE(HasMapEffect(kOwnerId, kLooping));
}

TEST_F(EffectOwners, AnOwnerThatGoesLeavesItsEffectsToEndByThemselves)
{
    const Handle<CVorEffect> effect = Owner().LaunchEffect(kPlain);
    ASSERT_TRUE(effect);
    World().RemoveActor(kOwnerId);
    EXPECT_TRUE(effect) << "still in the world";
    // Removal clears the effect's link to its owner at once, but the effect itself ends only at
    // its next tick.
    EXPECT_FALSE(effect->m_owner);
    Tick();
    EXPECT_FALSE(effect);
}

} // namespace
