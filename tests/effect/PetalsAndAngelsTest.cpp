// Sprite particles: petals and leaves that fall, ghosts and bats, angels, spark streams and spikes of stone and ice.
#include "actor/CGameActor.h"
#include "effect/EffectSteps.h"
#include "effect/skill/EffectTable.h"

#include <numeric>

namespace {

using PetalsAndAngels = EffectSteps;

int Sum(const std::vector<int>& counts)
{
    return std::accumulate(counts.begin(), counts.end(), 0);
}

TEST_F(PetalsAndAngels, PetalsFallInEverySecondTickOfTheirShowerAndStartOver)
{
    const std::vector<int> counts = LaunchesPerTick(EffectId::CherryPetals, 310);
    // Launches fall on ticks 0, 2, 4 and so on up to 298. The ten ticks from 300 on prove that the
    // shower pauses.
    for (int tick = 0; tick < 310; ++tick)
        ASSERT_EQ(counts[tick], tick < 300 && tick % 2 == 0 ? 1 : 0) << tick;
    // The frame is put one short of its end, so the next tick has to start the shower over. The
    // old primitives are released first, which leaves the new petal as the only one to count.
    m_effect->m_frame = kEndless - 1;
    m_effect->ReleasePrims();
    Tick();
    ASSERT_TRUE(m_effect);
    EXPECT_EQ(m_effect->Prims().size(), 1u);
    EXPECT_EQ(m_effect->Prims()[0]->m_primId, 40);
}

TEST_F(PetalsAndAngels, ThePetalArrowWhistlesFourTimesAmongTwentyPetals)
{
    const std::vector<int> counts = LaunchesPerTick(EffectId::PetalArrow, 30);
    EXPECT_EQ(Sum(counts), 20 + 2); // and two glow pillars in the first tick
    int arrows = 0;
    // The comparison adds 1 for a match and 0 otherwise. The prefix is enough, whatever the rest
    // of the file name.
    for (const std::string& name : SoundNames())
        arrows += name.starts_with("effect\\EF_FireArrow");
    EXPECT_EQ(arrows, 4);
}

TEST_F(PetalsAndAngels, TheFirstOfASwarmOfBatsFliesWide)
{
    m_effect = Play(EffectId::Bats2);
    std::vector<float> widths;
    for (int tick = 0; tick < 12; ++tick) {
        // Releasing before each tick keeps a bat from being counted again in the next one.
        m_effect->ReleasePrims();
        Tick();
        for (const CEffectPrim* bat : m_effect->Prims())
            widths.push_back(bat->m_parts[0].m_values[1]);
    }
    // The later widths follow 30 - 3 * i, from 27 for the second bat to 3 for the tenth. That rule
    // would give 30 for the first, which has 250 instead. Twelve ticks yield ten bats, so the
    // swarm has an end.
    EXPECT_EQ(widths, (std::vector<float>{250, 27, 24, 21, 18, 15, 12, 9, 6, 3}));
}

TEST_F(PetalsAndAngels, WingsFlapAnewWhileTheAngelAndFeathersAreBuiltOnce)
{
    const std::vector<int> counts = LaunchesPerTick(EffectId::Angel, 70);
    std::vector<int> expected(70, 0);
    // Four primitives come at once in the first tick. After that one more comes every third tick,
    // six in all, from tick 3 to tick 18.
    expected[0] = 4;
    for (int tick = 3; tick <= 18; tick += 3)
        expected[tick] = 1;
    expected[65] = expected[66] = 1; // the blue rings
    EXPECT_EQ(counts, expected);
}

TEST_F(PetalsAndAngels, SparksAimedAtTheirOwnPlaceDoNotTravel)
{
    m_effect = Play(EffectId::ParticleStream);
    // A target at the effect's own position makes the distance 0. The speed must then be a true 0,
    // as a division of zero by zero would give NaN, which fails the comparison.
    m_effect->m_targetPos = m_effect->m_pos;
    Tick();
    ASSERT_EQ(m_effect->Prims().size(), 3u);
    for (const CEffectPrim* spark : m_effect->Prims()) {
        EXPECT_EQ(spark->m_distance, 0);
        EXPECT_EQ(spark->m_speed, 0);
    }
}

TEST_F(PetalsAndAngels, TheOwnerGlowsOnlyOnceTheSparksHaveArced)
{
    struct Case {
        EffectId id;
        int firstTick;
        uint32_t look;
    };
    for (const Case& c :
         {Case{EffectId::ParticleStream, 55, kLookAdditive}, {EffectId::ParticleStream2, 50, kLookGlow}}) {
        // Both cases share one owner, so flags left by the first would spoil the check of the
        // second.
        Owner().m_lookFlags = 0;
        m_effect = Play(c.id);
        // Ticks count from 0: after 55 of them numbers 0 to 54 have run, and the next call is
        // number 55.
        Tick(c.firstTick);
        EXPECT_FALSE(Owner().m_lookFlags & c.look) << static_cast<int>(c.id);
        Tick();
        EXPECT_TRUE(Owner().m_lookFlags & c.look) << static_cast<int>(c.id);
        // A lifetime of 0 keeps this effect from running its full time into the next case.
        m_effect->m_lifeTime = 0;
        Tick();
    }
}

TEST_F(PetalsAndAngels, SpikesOfStoneAndIceThrustUpOnce)
{
    const std::vector<int> counts = LaunchesPerTick(EffectId::EarthSpike, 5);
    // All four spikes belong to the first tick. The zeros after it show that the launch is not
    // repeated.
    EXPECT_EQ(counts, (std::vector<int>{4, 0, 0, 0, 0}));
}

} // namespace
