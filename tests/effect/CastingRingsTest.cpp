// The circles of rings under a caster: which primitive each one builds, how its rings start, and when.
#include "effect/skill/CastingRings.h"
#include "effect/EffectSteps.h"
#include "gamemode/GameMsg.h"

namespace {

using CastingRings = EffectSteps;
using enum EffectId;

TEST_F(CastingRings, AColourPresetSizesTheRingAndTheAlternateOneHasItsOwnPrimitive)
{
    const struct {
        EffectId id;
        int primId;
        float size;
        int lifetime; // at least 70
    } cases[]{{BlueRing, 23, 3, 100}, {CastingRingBlue, 23, 2, 70}, {CastingRingGreen, 25, 0, 70}};
    for (const auto& row : cases) {
        const std::vector<CEffectPrim*> prims = FirstPrims(row.id);
        // Stops the test here if the list is empty, since the lines below read its first element.
        ASSERT_EQ(prims.size(), 1u) << static_cast<int>(row.id);
        EXPECT_EQ(prims[0]->m_primId, row.primId) << static_cast<int>(row.id);
        EXPECT_EQ(prims[0]->m_size, row.size) << static_cast<int>(row.id);
        EXPECT_EQ(m_effect->m_lifeTime, row.lifetime) << static_cast<int>(row.id);
    }
}

TEST_F(CastingRings, AShortCastBringsItsSpellRingsInOneAfterAnother)
{
    const std::vector<CEffectPrim*> shortCast = FirstPrims(RedSpellRings2); // lives 60 ticks
    ASSERT_EQ(shortCast.size(), 2u);
    for (int i = 0; i < kPartCount; ++i) {
        // Clocks start below zero, so each part comes in five ticks after the one before: 0, -5,
        // -10 and so on.
        EXPECT_EQ(shortCast[0]->m_parts[i].m_tick, -5 * i);
        EXPECT_EQ(shortCast[0]->m_parts[i].m_alpha, 0);
    }
    const std::vector<CEffectPrim*> longCast = FirstPrims(RedSpellRings); // lives 1000 ticks
    ASSERT_EQ(longCast.size(), 2u);
    // Within a ring each part is 45 fainter than the one before, and the second ring is 20 fainter
    // throughout. A long cast shows these from the start instead of bringing them in from 0.
    const int alphas[2][kPartCount] = {{180, 135, 90, 45}, {160, 115, 70, 25}};
    for (int ring = 0; ring < 2; ++ring) {
        EXPECT_EQ(longCast[ring]->m_primId, 30);
        EXPECT_EQ(longCast[ring]->m_size, 10);
        for (int i = 0; i < kPartCount; ++i) {
            EXPECT_EQ(longCast[ring]->m_parts[i].m_tick, 0);
            EXPECT_EQ(longCast[ring]->m_parts[i].m_alpha, alphas[ring][i]);
            EXPECT_EQ(longCast[ring]->m_parts[i].m_radius, 20.0f - static_cast<float>(i));
        }
    }
    // Pins the name of the sound but leaves open how often it plays.
    EXPECT_THAT(SoundNames(), testing::Each("effect\\EF_BeginSpell.wav"));
}

TEST_F(CastingRings, SpellRingsRaiseAShortLifeAndActOnlyInTheFirstTick)
{
    // Played but not ticked, so the effect has launched nothing of its own and the primitives
    // counted below come from the direct calls.
    m_effect = Play(BlackRing);
    m_effect->m_lifeTime = 40;
    MakeSpellRing(*m_effect, 0, "effect\\ring_red.tga", 22);
    ASSERT_EQ(m_effect->Prims().size(), 1u);
    EXPECT_EQ(m_effect->m_lifeTime, 56);
    EXPECT_EQ(m_effect->Prims()[0]->m_parts[0].m_radius, 15);
    // Past the first tick the same call must add no second ring.
    m_effect->m_frame = 1;
    MakeSpellRing(*m_effect, 0, "effect\\ring_red.tga", 22);
    EXPECT_EQ(m_effect->Prims().size(), 1u);
}

TEST_F(CastingRings, AnUnknownLayoutKeepsTheFourRingsAsThePrimitiveMadeThem)
{
    m_effect = Play(BlackRing);
    MakeFourRingCircle(*m_effect, "effect\\ring_blue.tga", 4, 2);
    ASSERT_EQ(m_effect->Prims().size(), 1u);
    const CEffectPrim& prim = *m_effect->Prims()[0];
    EXPECT_EQ(prim.m_primId, 108);
    EXPECT_EQ(ActiveParts(prim), 4);
    // All four parts are switched on, yet without a known layout nothing sets their radius, scale
    // or count, so these stay 0 and the spin stays 315.
    for (const PRIM_PART& part : prim.m_parts) {
        EXPECT_EQ(part.m_spin, 315);
        EXPECT_EQ(part.m_radius, 0);
        EXPECT_EQ(part.m_scale, 0);
        EXPECT_EQ(part.m_count, 0);
    }
}

TEST_F(CastingRings, TheFireWallRingShakesTheCameraAndIsLaidOnce)
{
    // Counts the recorded messages afresh at each call, so it can be asked before and after a
    // tick.
    const auto shakes = [&] {
        return std::ranges::count_if(m_record.modeMessages,
                                     [](const ModeMessage& it) { return it.Is(GameMsg::Shake); });
    };
    EXPECT_EQ(LaunchesPerTick(BlackFireWallRing, 5), (std::vector<int>{1, 0, 0, 0, 0}));
    EXPECT_EQ(shakes(), 0);
    // The five ticks above pass without a shake; this sixth one sends it.
    Tick();
    EXPECT_EQ(shakes(), 1);
    EXPECT_THAT(SoundNames(), testing::ElementsAre("effect\\EF_FireWall.wav"));
}

TEST_F(CastingRings, AnEndlessTripleRingBuildsItselfAgainInsteadOfEnding)
{
    FirstPrims(Level99Rings);
    // Empties the effect's list, so the one primitive found after the tick must be newly built.
    m_effect->ReleasePrims();
    // Jumps to the end of the life of 99,999,999 ticks instead of waiting for it.
    m_effect->m_frame = 99'999'998;
    Tick();
    // The handle would be empty had the effect ended, and the lines below read through it.
    ASSERT_TRUE(m_effect);
    ASSERT_EQ(m_effect->Prims().size(), 1u);
    EXPECT_EQ(m_effect->Prims()[0]->m_size, 4);
    EXPECT_EQ(ActiveParts(*m_effect->Prims()[0]), 3);
    EXPECT_EQ(m_effect->m_lifeTime, 99'999'999);
}

TEST_F(CastingRings, TripleRingsTakeTheirScalesExactlyAndOnlyTheNarrowOneRestarts)
{
    const struct {
        bool wide;
        float scales[3];
        int alpha;
        int hold;
    } cases[]{{false, {3.9f, 4.1f, 4.3f}, 120, 0}, {true, {12.9f, 13.1f, 13.3f}, 50, 1}};
    for (const auto& row : cases) {
        m_effect = Play(BlackRing);
        const auto build = [&] {
            row.wide ? MakeTripleRingWide(*m_effect, "effect\\ring_blue.tga")
                     : MakeTripleRing(*m_effect, "effect\\ring_blue.tga", 0);
        };
        build();
        ASSERT_EQ(m_effect->Prims().size(), 1u);
        const CEffectPrim& prim = *m_effect->Prims()[0];
        for (int i = 0; i < 3; ++i) {
            // Exact on purpose: adding 0.2 step by step could round differently from these
            // literals.
            EXPECT_EQ(prim.m_parts[i].m_scale, row.scales[i]) << row.wide << i;
            EXPECT_EQ(prim.m_parts[i].m_alpha, row.alpha);
            EXPECT_EQ(prim.m_parts[i].m_hold, row.hold);
        }
        // The same late frame is given to both kinds. The first primitive is not released, so a
        // restart shows as a second one beside it, and the wide ring stays at one.
        m_effect->m_frame = 99'999'998;
        build();
        EXPECT_EQ(m_effect->Prims().size(), row.wide ? 1u : 2u) << row.wide;
    }
}

} // namespace
