// The level-99 aura and its lights, the rotating item and lines, smoke, sprite and petals, and the storm kick.
#include "actor/ActorMsg.h"
#include "actor/CGameActor.h"
#include "actor/EffectLink.h"
#include "base/CodePage.h"
#include "effect/CEffectMgr.h"
#include "effect/Level99Effects.h"
#include "effect/Particles.h"
#include "effect/RotatingEffects.h"
#include "effect/SmokeAndScatterEffects.h"
#include "effect/StormKickEffect.h"
#include "session/CSession.h"
#include "support/WithEffects.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class AuraAndWhirl : public WithEffects {
protected:
    void Step(int count = 1) { StepMapEffects(count); }
    std::vector<QueuedPrimitive> DrawFrame() { return DrawMapEffects(); }

    template <class T> T& Make(int typeId)
    {
        CEffect* effect = EffectMgr().MakeEffect(static_cast<int>(kOwnerId), typeId, Owner().m_pos);
        // A wrong class is reported here, but the cast below goes ahead regardless, so T has to be
        // a class the id really makes.
        EXPECT_NE(dynamic_cast<T*>(effect), nullptr) << typeId;
        return *static_cast<T*>(effect);
    }

    bool Has(int typeId) { return EffectMgr().HasEffect(static_cast<int>(kOwnerId), typeId); }

    // A vertex holds more than a position; this takes the position alone, for comparing with
    // vectors.
    static C3dVector Corner(const CParticle& particle, int corner)
    {
        return {particle.m_vertex[corner].x, particle.m_vertex[corner].y, particle.m_vertex[corner].z};
    }
};

TEST_F(AuraAndWhirl, EachIdMakesItsClass)
{
    // Asking Make for the base class keeps its cast valid whatever the id produces, and the real
    // class is then tested from outside.
    EXPECT_NE(dynamic_cast<CLevel99Effect*>(&Make<CEffect>(200)), nullptr);
    EXPECT_NE(dynamic_cast<CLevel99Orb1Effect*>(&Make<CEffect>(976)), nullptr);
    EXPECT_NE(dynamic_cast<CLevel99Orb2Effect*>(&Make<CEffect>(977)), nullptr);
    EXPECT_NE(dynamic_cast<CSmokeEffect*>(&Make<CEffect>(44)), nullptr);
    EXPECT_NE(dynamic_cast<CRotateItemEffect*>(&Make<CEffect>(984)), nullptr);
    for (int id : {986, 1000})
        EXPECT_NE(dynamic_cast<CRotateLineEffect*>(&Make<CEffect>(id)), nullptr) << id;
    EXPECT_NE(dynamic_cast<CSpriteEffect*>(&Make<CEffect>(990)), nullptr);
    EXPECT_NE(dynamic_cast<CScatterEffect*>(&Make<CEffect>(1002)), nullptr);
    EXPECT_NE(dynamic_cast<CStormKickEffect*>(&Make<CEffect>(435)), nullptr);
}

TEST_F(AuraAndWhirl, HaloPulsesInOppositePhaseAndRibbonsTurn)
{
    auto& aura = Make<CLevel99Effect>(200);
    ASSERT_EQ(aura.Halo().size(), 2u);
    // Three rings of 22 segments, stored ring after ring, so segments 0, 22 and 44 start a ring.
    ASSERT_EQ(aura.Ribbons().size(), 66u);
    EXPECT_EQ(aura.Halo()[1]->m_angle - aura.Halo()[0]->m_angle, 22);
    // The wave is 0 at the first segment of a ring and highest at the tenth.
    const CParticle& first = *aura.Ribbons()[0];
    const CParticle& tenth = *aura.Ribbons()[10];
    EXPECT_NEAR(Corner(first, 1).y, 0, 1e-4f);
    EXPECT_NEAR(Corner(tenth, 1).y - Corner(tenth, 3).y, -15 * GetSin(90) * GetSin(55), 1e-4f);

    float smallest = 100, largest = 0;
    for (int i = 0; i < 120; ++i) {
        Step();
        // The matrix holds scale and rotation together. Dividing its first entry by the cosine of
        // the particle's own angle leaves the scale.
        const float a = aura.Halo()[0]->m_matrix.xAxis.x / GetCos(0);
        const float b = aura.Halo()[1]->m_matrix.xAxis.x / GetCos(22);
        // One halo is at 9.9 + 0.9 sin while the other is at 9.9 - 0.9 sin, so the sum stays at
        // 19.8 and each runs between 9 and 10.8.
        EXPECT_NEAR(a + b, 19.8f, 0.02f); // opposite phases of 9 + 0.9 (sin + 1)
        smallest = std::min(smallest, a);
        largest = std::max(largest, a);
    }
    EXPECT_NEAR(smallest, 9, 0.05f);
    EXPECT_NEAR(largest, 10.8f, 0.05f);
    // After 120 steps rings 0, 1 and 2 have turned 360, 480 and 600 degrees from 0, 90 and 180.
    EXPECT_EQ(aura.Ribbons()[0]->m_angle, 360);
    // Ribbon angles are not wrapped at 360: 90 + 120 x 4 = 570.
    EXPECT_EQ(aura.Ribbons()[22]->m_angle, 570);
    EXPECT_EQ(aura.Ribbons()[44]->m_angle, 780);
    // Segment 0 of each ring is not drawn.
    EXPECT_EQ(DrawFrame().size(), 2u + 3 * 21);
}

TEST_F(AuraAndWhirl, LevelNinetyNineShowsTheAuraAndLightsWhileInSight)
{
    Owner().SetJob(4008);
    Owner().m_bodyStateValue = 99; // the level
    Session().m_options.aura = false;
    Owner().UpdateBodyState();
    EXPECT_FALSE(Has(200)); // the halo and ribbons only with the aura option
    EXPECT_TRUE(Has(976));
    Owner().StopStateEffects();
    Step();
    EXPECT_FALSE(Has(976));

    Session().m_options.aura = true;
    Owner().UpdateBodyState();
    EXPECT_TRUE(Has(200));
    EXPECT_TRUE(Has(976));
    Step(700); // the longest unseen rise
    EXPECT_FALSE(DrawFrame().empty());

    // The lightning look recolours the aura after the state effects are gone.
    SetLightningAura(Owner(), true, 0);
    auto* aura = dynamic_cast<CLevel99Effect*>(EffectMgr().FindEffect(static_cast<int>(kOwnerId), 200));
    ASSERT_NE(aura, nullptr);
    EXPECT_FALSE(Has(976));
    for (const auto* list : {&aura->Halo(), &aura->Ribbons()}) {
        for (const CParticle* particle : *list) {
            EXPECT_EQ(particle->m_red, 80);
            EXPECT_EQ(particle->m_blue, 255);
            // Both lists are compared with the first halo's texture, so the ribbons must have
            // switched to the same one.
            EXPECT_EQ(particle->m_texture, aura->Halo()[0]->m_texture);
        }
    }

    // The aura does not outlive its owner: the next step ends it.
    World().RemoveActor(kOwnerId);
    Step();
    EXPECT_FALSE(Has(200));
}

TEST_F(AuraAndWhirl, LightsRiseUnseenThenWanderAndFade)
{
    auto& orbs = Make<CLevel99Orb2Effect>(977);
    ASSERT_EQ(orbs.Lights().size(), 16u);
    CParticle& light = *orbs.Lights()[5];
    const float start = orbs.Offset(light).y;
    int steps = 0;
    // Negative y is up, so the light starts below the ground and is hidden until it crosses 0. The
    // limit of 700 steps, or 105 units at 0.15 each, keeps the loop finite.
    while (orbs.Offset(light).y >= 0 && steps < 700) {
        EXPECT_EQ(light.m_alpha, 0);
        Step();
        ++steps;
    }
    // The crossing takes one step beyond the starting depth, and the tolerance is a little more
    // than one step.
    EXPECT_NEAR(static_cast<float>(steps) * 0.15f, start + 0.15f, 0.2f);
    Step();
    EXPECT_EQ(light.m_alpha, 255); // visible from its first wander step
    while (orbs.Offset(light).y >= -20)
        Step();
    Step();
    // Above 20 units the light loses 4 a step, so the first such step leaves 255 - 4 = 251.
    EXPECT_EQ(light.m_alpha, 251);
    while (orbs.Offset(light).y >= -30)
        Step();
    Step();
    EXPECT_EQ(light.m_alpha, 0);
    // Past 30 units the light goes back to the ground or below it and is hidden again. It may
    // already have risen one step of 0.15, hence the margin.
    EXPECT_GE(orbs.Offset(light).y, -0.15f);
    // Each light is queued twice.
    const std::vector<QueuedPrimitive> drawn = DrawFrame();
    // How many of the 16 lights are visible now is not fixed, so the test checks that the count is
    // even.
    EXPECT_EQ(drawn.size() % 2, 0u);
}

TEST_F(AuraAndWhirl, RotatingItemLeadsItsCopiesAndTurnsTheOwner)
{
    auto& item = Make<CRotateItemEffect>(984);
    ASSERT_EQ(item.Particles().size(), 4u);
    Owner().m_heading = 90;
    Step(5);
    // For five steps the owner keeps its heading. The sixth is the first turn, adding 18 degrees
    // to the item and to the owner alike.
    EXPECT_EQ(Owner().m_heading, 90);
    Step();
    const auto angles = [&] {
        std::vector<float> out;
        for (const CParticle* particle : item.Particles())
            out.push_back(particle->m_angle);
        return out;
    };
    // Each copy trails the one before it by 5 degrees, and the alphas of the copies drop by 25.
    EXPECT_THAT(angles(), ElementsAre(18, 13, 8, 3));
    EXPECT_EQ(Owner().m_heading, 108);
    std::vector<int> alphas;
    for (const CParticle* particle : item.Particles())
        alphas.push_back(particle->m_alpha);
    EXPECT_THAT(alphas, ElementsAre(255, 105, 80, 55));
    Step(19);
    // Step 25 is the 20th turn, and 20 x 18 = 360 brings the item back to 0. The copies are set
    // from the item's angle and may go below 0, so the spacing stays even across the wrap.
    EXPECT_THAT(angles(), ElementsAre(0, -5, -10, -15));
    EXPECT_EQ(DrawFrame().size(), 4u);
    Step(35);
    EXPECT_TRUE(Has(984)); // 60 steps: it ends at the next
    Step();
    EXPECT_FALSE(Has(984));
}

TEST_F(AuraAndWhirl, RotatingLineRingsCarryTheirStateAlong)
{
    auto& lines = Make<CRotateLineEffect>(1000);
    // Four rings of 21 particles, stored ring after ring. Each ring is one unit narrower and 5
    // units lower than the one before.
    ASSERT_EQ(lines.Particles().size(), 84u);
    for (int ring = 0; ring < 4; ++ring) {
        const CParticle& first = *lines.Particles()[static_cast<size_t>(21 * ring)];
        EXPECT_EQ(first.m_scale, 10 - ring);
        EXPECT_EQ(first.m_fparam[0], 28 - 5 * ring);
        EXPECT_EQ(first.m_blue, 255);
    }
    Step();
    const CParticle& last = *lines.Particles()[20];
    EXPECT_EQ(last.m_angle, 105);
    EXPECT_EQ(last.m_iparam[2], 93);
    EXPECT_EQ(last.m_alpha, 71);
    // Its edge stands 4 x 20 degrees after its angle, 28 units above the effect.
    EXPECT_NEAR(Corner(last, 3).x, 10 * GetCos(185), 1e-4f);
    EXPECT_EQ(Corner(last, 3).y, -28);
    // Its other point leans out by the tilt, with the band's height of 3 below it.
    EXPECT_NEAR(Corner(last, 1).y, -28 + 3 - GetSin(last.m_iparam[1]), 1e-4f);
    EXPECT_NEAR(Corner(last, 1).x, (10 + GetCos(last.m_iparam[1])) * GetCos(185), 1e-4f);
    // One particle of each ring is not drawn, which leaves 4 x 20.
    EXPECT_EQ(DrawFrame().size(), 80u);

    auto& dark = *static_cast<CRotateLineEffect*>(EffectMgr().MakeEffect(0, 986, Owner().m_pos));
    EXPECT_EQ(dark.Particles()[0]->m_red, 50);
    EXPECT_EQ(dark.Particles()[0]->m_destBlend, 6);
    EXPECT_EQ(dark.Particles()[0]->m_scale, 7);
}

TEST_F(AuraAndWhirl, SmokeShowsNothingUntilItsFirstRespawn)
{
    auto& smoke = Make<CSmokeEffect>(44);
    ASSERT_EQ(smoke.Puffs().size(), 4u);
    Step(50);
    EXPECT_TRUE(DrawFrame().empty());
    Step();
    // How many puffs appear at the respawn varies, so the test accepts one to four.
    EXPECT_GE(smoke.VisibleCount(), 1);
    EXPECT_LE(smoke.VisibleCount(), 4);
    EXPECT_FALSE(DrawFrame().empty());
    const CSpriteParticle& puff = *smoke.Puffs()[0];
    EXPECT_EQ(puff.m_alpha, 255);
    Step(35);
    EXPECT_EQ(puff.m_alpha, 240);
    EXPECT_LT(puff.m_spriteOffset.y, 0); // it rises
    Step(14);
    // The puff loses 15 a step: 240 - 14 x 15 = 30.
    EXPECT_EQ(puff.m_alpha, 30);
    World().RemoveActor(kOwnerId);
    Step();
    EXPECT_FALSE(Has(44));
}

TEST_F(AuraAndWhirl, SpriteAndPetalsEndByTheirLife)
{
    Make<CSpriteEffect>(990);
    auto& petals = Make<CScatterEffect>(1002);
    ASSERT_EQ(petals.Petals().size(), 50u);
    Step();
    EXPECT_FALSE(DrawFrame().empty());
    const CSpriteParticle& petal = *petals.Petals()[0];
    // For a petal m_frameDelay is the distance fallen in each step and not a time.
    const float fall = petal.m_frameDelay;
    Step(83);
    EXPECT_NEAR(petal.m_spriteOffset.y, 84 * fall, 1e-3f);
    // The petal starts 40 units up, so its height is the distance fallen less 40.
    EXPECT_NEAR(petal.m_matrix.translation.y, 84 * fall - 40, 1e-3f);
    EXPECT_EQ(petal.m_alpha, 0);
    // This brings the count to 100 steps, the last with the sprite alive. The petals last until
    // step 300.
    Step(16);
    EXPECT_TRUE(Has(990));
    Step();
    EXPECT_FALSE(Has(990));
    Step(199);
    EXPECT_TRUE(Has(1002));
    Step();
    EXPECT_FALSE(Has(1002));
}

TEST_F(AuraAndWhirl, StormKickFunnelNarrowsTowardsTheGround)
{
    auto& storm = Make<CStormKickEffect>(435);
    EXPECT_THAT(SoundNames(), ElementsAre(std::string("effect\\T_회오리차기.wav"_ko)));
    ASSERT_EQ(storm.Funnel().size(), 10u);
    ASSERT_EQ(storm.Rings().size(), 168u);
    // Going down the funnel, the radius shrinks by 4 at first and by 0.4 less each time: 40, 36,
    // 32.4, 29.2 and so on.
    const float radii[] = {40, 36, 32.4f, 29.2f, 26.4f, 24, 22, 20.4f, 19.2f, 18.4f};
    for (int k = 0; k < 10; ++k) {
        const C3dVector corner = Corner(*storm.Funnel()[static_cast<size_t>(k)], 2);
        EXPECT_NEAR(std::hypot(corner.x, corner.z), radii[k], 1e-3f) << k;
        // Negative y is up, so the widest layer hangs at 51 units and the narrowest at 6.
        EXPECT_EQ(corner.y, 5.0f * static_cast<float>(k) - 51) << k;
    }
    Step();
    EXPECT_EQ(storm.Funnel()[0]->m_alpha, 1);
    // The 168 ring particles form 8 rings of 21, so index 84 is the first particle of the fifth
    // ring.
    const CParticle& smallRing = *storm.Rings()[84];
    const CParticle& largeRing = *storm.Rings()[0];
    EXPECT_EQ(Corner(smallRing, 3).y, -28);
    EXPECT_EQ(Corner(largeRing, 3).y, -48);
    EXPECT_NEAR(std::hypot(Corner(smallRing, 3).x, Corner(smallRing, 3).z), 6, 1e-4f);
    // The ten funnel layers are queued even at an alpha of 1, and each ring leaves one of its 21
    // particles undrawn.
    EXPECT_EQ(DrawFrame().size(), 10u + 8 * 20);
    Step(49);
    EXPECT_EQ(largeRing.m_iparam[2], 180);
    // 100 steps have now passed, and the kick ends at the next.
    Step(50);
    EXPECT_TRUE(Has(435));
    Step();
    EXPECT_FALSE(Has(435));
}

} // namespace
