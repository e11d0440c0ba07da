// The effect classes that no effect type shows yet, made directly as the manager would make them.
#include "actor/CGameActor.h"
#include "effect/BurstAndWallEffects.h"
#include "effect/CEZ2STREffect.h"
#include "effect/MarkAndSparkEffects.h"
#include "effect/Particles.h"
#include "session/CSession.h"
#include "support/WithEffects.h"

#include <gmock/gmock.h>

#include <memory>

namespace {

// Gives the particles back before the effect goes, as the manager does.
struct ReleaseFirst {
    void operator()(CEffect* effect) const
    {
        effect->ReleaseParticles();
        delete effect;
    }
};
template <class T> using Held = std::unique_ptr<T, ReleaseFirst>;

class UnlistedEffects : public WithEffects {
protected:
    // Owner, target, position and type id set, then one Init.
    template <class T> Held<T> Build(int typeId = 0, bool hasOwner = true)
    {
        Held<T> effect(new T());
        effect->SetOwner(hasOwner ? static_cast<int>(kOwnerId) : 0);
        effect->SetPosition(Owner().m_pos);
        if (typeId != 0)
            effect->SetTypeId(typeId);
        effect->Init();
        return effect;
    }

    void Step(CEffect& effect, int count = 1)
    {
        for (int i = 0; i < count; ++i) {
            Tick();
            effect.Process(effect.OwnerId());
        }
    }

    std::vector<QueuedPrimitive> Drawn(CEffect& effect)
    {
        Renderer().ClearRenderLists();
        effect.Draw();
        std::vector<QueuedPrimitive> drawn = Renderer().QueuedPrimitives();
        Renderer().ClearRenderLists();
        return drawn;
    }
};

TEST_F(UnlistedEffects, MarksKeepTheirDefaultTypesAndFloatAboveTheOwner)
{
    auto kiss = Build<CFortuneKiss>();
    auto pocket = Build<CRichManKim>();
    EXPECT_EQ(kiss->TypeId(), 293);
    EXPECT_EQ(pocket->TypeId(), 279);
    EXPECT_EQ(Build<CHitLineEffect>()->TypeId(), 330);
    EXPECT_EQ(pocket->Particles()[0]->m_alpha, 200);
    EXPECT_EQ(pocket->Particles()[0]->m_red, 200);

    const CParticle& mark = *kiss->Particles()[0];
    int previous = kiss->Phase();
    bool wrapped = false;
    for (int i = 0; i < 400; ++i) {
        Step(*kiss);
        EXPECT_LE(kiss->Phase(), 360);
        wrapped = wrapped || (previous == 360 && kiss->Phase() == 0);
        EXPECT_TRUE(kiss->Phase() == previous + 1 || kiss->Phase() == 0);
        previous = kiss->Phase();
        // The quad's height stays 20 and it floats above the owner.
        EXPECT_NEAR(std::abs(mark.m_matrix.yAxis.y), 20, 1e-3f);
        EXPECT_LT(mark.m_matrix.translation.y, -3);
        EXPECT_GT(mark.m_matrix.translation.y, -11);
    }
    EXPECT_TRUE(wrapped);
    EXPECT_EQ(Drawn(*kiss).size(), 1u);
    World().RemoveActor(kOwnerId);
    EXPECT_FALSE(kiss->IsAlive());
}

TEST_F(UnlistedEffects, SparksHopAfterTheirDelayInShorterHops)
{
    auto sparks = Build<CHitLineEffect>();
    ASSERT_EQ(sparks->Particles().size(), 320u);
    CParticle& spark = *sparks->Particles()[0];
    const int delay = -spark.m_age;
    Step(*sparks, delay + 1);
    EXPECT_EQ(spark.m_fparam[0], 0);
    Step(*sparks);
    EXPECT_EQ(spark.m_fparam[0], 8);
    EXPECT_EQ(spark.m_fparam[1], 0); // the step before

    CParticle probe(0, 0, 0, 1);
    probe.m_speed = 14;
    probe.m_iparam[1] = 0;
    for (auto [hops, distance] : {std::pair{1, 28.0f}, {2, 28 + 19.6f}}) {
        probe.m_bparam[0] = static_cast<uint8_t>(hops);
        EXPECT_NEAR(CHitLineEffect::TrailPoint(probe, 0).x, distance, 1e-4f);
        EXPECT_NEAR(CHitLineEffect::TrailPoint(probe, 0).y, 0, 1e-4f);
    }
    probe.m_fparam[0] = 90; // half way through the first hop, at its top
    probe.m_bparam[0] = 0;
    EXPECT_NEAR(CHitLineEffect::TrailPoint(probe, 0).x, 14, 1e-4f);
    EXPECT_NEAR(CHitLineEffect::TrailPoint(probe, 0).y, -21, 1e-4f);

    // Every trail piece that is drawn queues the three sides of its tube, each a quad of its own.
    Step(*sparks, 30);
    const std::vector<QueuedPrimitive> drawn = Drawn(*sparks);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.size() % 3, 0u);
    EXPECT_NE(drawn[0].vertices[1].x, drawn[1].vertices[1].x);
    Step(*sparks, 200);
    EXPECT_FALSE(sparks->IsAlive());
}

TEST_F(UnlistedEffects, BashFlashesOnTheScreenWithFewerRaysWhenMinimal)
{
    for (auto [minimal, rays] : {std::pair{false, 20u}, {true, 10u}}) {
        Session().m_options.minEffect = minimal;
        auto bash = Build<CBash>();
        EXPECT_EQ(bash->Wedges().size(), 10u);
        EXPECT_EQ(bash->Rays().size(), rays);
    }
    Session().m_options.minEffect = false;

    auto bash = Build<CBash>();
    const CParticle& wedge = *bash->Wedges()[0];
    std::vector<int> alphas;
    for (int i = 0; i < 40; ++i) {
        Step(*bash);
        alphas.push_back(wedge.m_alpha);
    }
    EXPECT_THAT(std::vector(alphas.begin(), alphas.begin() + 7), testing::ElementsAre(28, 56, 84, 112, 140, 168, 170));
    EXPECT_EQ(alphas[29], 170);
    EXPECT_EQ(alphas[30], 153); // the last ten steps take it down by 17 each
    EXPECT_EQ(alphas[39], 0);
    const std::vector<QueuedPrimitive> drawn = Drawn(*bash);
    ASSERT_EQ(drawn.size(), 30u);
    EXPECT_FLOAT_EQ(drawn[0].vertices[2].z, kScreenZ);
    EXPECT_FALSE(bash->IsAlive());
}

TEST_F(UnlistedEffects, MagnumBreakFadesInAndOutOverItsLife)
{
    auto blast = Build<CMagnumBreak>();
    EXPECT_EQ(blast->Rings().size(), 20u);
    EXPECT_EQ(blast->Dome().size(), 50u);
    for (int step = 0; step < 15; ++step) {
        Step(*blast);
        EXPECT_EQ(blast->GroupAlpha(), 16 * (step + 1)) << step;
    }
    Step(*blast);
    EXPECT_EQ(blast->GroupAlpha(), 224);
    Step(*blast, 14);
    EXPECT_EQ(blast->GroupAlpha(), 0);
    EXPECT_EQ(blast->Rings()[0]->m_scale, 12); // the widest band
    EXPECT_FALSE(blast->IsAlive());
    EXPECT_EQ(Drawn(*blast).size(), 70u);
}

TEST_F(UnlistedEffects, GlassWallFacesItsOwnerAndPlaysTheSafetyWall)
{
    Owner().m_heading = 270;
    auto wall = Build<CGlassWall>();
    ASSERT_EQ(wall->Panels().size(), 4u);
    std::vector<float> angles;
    for (const CParticle* panel : wall->Panels())
        angles.push_back(panel->m_angle);
    EXPECT_THAT(angles, testing::ElementsAre(360, 360, 270, 270));
    ASSERT_NE(wall->StrEffect(), nullptr);
    EXPECT_EQ(wall->StrEffect()->TypeId(), 13);
    EXPECT_TRUE(wall->StrEffect()->Particle()->HasAnimation());

    Step(*wall, 10);
    EXPECT_EQ(wall->Panels()[0]->m_alpha, 180);
    EXPECT_GT(Drawn(*wall).size(), 4u); // the panels and the animation
    wall->ReleaseParticles();
    EXPECT_EQ(wall->StrEffect(), nullptr);
}

} // namespace
