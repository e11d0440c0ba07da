// What an item used looks like on its user, and an effect thrown from one actor at another.
#include "actor/CGameActor.h"
#include "actor/EffectLink.h"
#include "actor/ObjectMakers.h"
#include "base/Numeric.h"
#include "effect/CEffect.h"
#include "effect/CEffectMgr.h"
#include "gamemode/CGameMode.h"
#include "support/WithEffects.h"

namespace {

using enum EffectId;

using UseEffects = WithEffects;

TEST_F(UseEffects, AnItemUsedAgainRestartsItsEffect)
{
    // The effect is looked up afresh at each call instead of being held in a pointer, since a
    // restart may put a new object in place of the old one.
    const auto potion = [] { return EffectMgr().FindEffect(static_cast<int>(kOwnerId), Raw(YellowPotion)); };
    ASSERT_TRUE(IsMapEffect(YellowPotion));
    CGameMode::PlayItemUseEffect(503, kOwnerId);
    // Three steps bring the age above 0, so the 0 after the second use can only come from a
    // restart.
    StepMapEffects(3);
    ASSERT_TRUE(potion());
    ASSERT_GT(potion()->Age(), 0);
    CGameMode::PlayItemUseEffect(503, kOwnerId);
    ASSERT_TRUE(potion());
    EXPECT_EQ(potion()->Age(), 0);
}

TEST_F(UseEffects, ItemsGiveTheirRowsEffectOrNothing)
{
    for (auto [item, effect] : {std::pair{12046, FoodInt},
                                {12204, FoodInt},
                                {12252, FoodInt},
                                {12031, ItemSleep},
                                {555, WhitePotion},
                                {11575, HealLight}}) {
        CGameMode::PlayItemUseEffect(item, kOwnerId);
        // An effect may hang on the actor or be kept by the manager under the actor's id, so
        // either place counts.
        EXPECT_TRUE(Owner().HasEffect(effect) || EffectMgr().HasEffect(static_cast<int>(kOwnerId), Raw(effect)))
            << item;
    }
    // Both items must add no effect object at all, hence a count and not a search for one effect.
    const int before = CountEffectObjects();
    CGameMode::PlayItemUseEffect(12040, kOwnerId);
    CGameMode::PlayItemUseEffect(12101, kOwnerId);
    EXPECT_EQ(CountEffectObjects(), before);
}

TEST_F(UseEffects, ThrownFireAndAcidComesWithTheAcid)
{
    CGameActor& target = AddActor(kTargetId, {3, 0});
    EXPECT_FALSE(LaunchActorEffect(ThrownFireAndAcid, &Owner(), nullptr));
    EXPECT_TRUE(LaunchActorEffect(ThrownFireAndAcid, &Owner(), &target));
    EXPECT_TRUE(EffectMgr().HasEffect(static_cast<int>(kOwnerId), Raw(ThrownFireAndAcid)));
    // The acid was never asked for by name; it comes with the first launch and is also filed under
    // the thrower's id.
    EXPECT_TRUE(EffectMgr().HasEffect(static_cast<int>(kOwnerId), Raw(ThrownAcid)));
}

} // namespace
