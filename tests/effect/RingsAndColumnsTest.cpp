// The rings laid on the ground around a character, and the columns of light, lightning and whirls that rise from
// it: what each effect launches and when, and what its owner shows.
#include "actor/CGameActor.h"
#include "effect/EffectSteps.h"
#include "effect/prim/PrimShapes.h"

#include <numeric>

namespace {

using RingsAndColumns = EffectSteps;

TEST_F(RingsAndColumns, EachEffectLaysItsOwnRings)
{
    // The rows with the same primitive id show that one routine lays different rings: size, radius
    // and lean tell them apart. The lean is read from the count field of part 0, in degrees, where
    // 90 is upright.
    const struct {
        EffectId id;
        int primId;
        float size;
        int activeParts;
        float radius;
        int lean;
    } cases[]{
        {EffectId::WhiteRingPillar, 31, 0, 4, 15, 70}, // the low pillar
        {EffectId::RedRingPillar, 31, 0, 4, 25, 80},      {EffectId::TintedBluePillar, 31, 17, 4, 25, 80},
        {EffectId::RedGroundRing, 41, 6, 4, 120, 89},     {EffectId::Providence, 41, 5, 4, 120, 83},
        {EffectId::BlueSpinningRing2, 36, 14, 1, 15, 80}, {EffectId::SafetyLineCone, 48, 0, 2, 0, 0},
        {EffectId::SafetyLine, 49, 1, 2, 0, 0},           {EffectId::HeartRings, 110, 10, 2, 12, 86},
    };
    for (const auto& row : cases) {
        const std::vector<CEffectPrim*> prims = FirstPrims(row.id);
        ASSERT_FALSE(prims.empty()) << static_cast<int>(row.id);
        const CEffectPrim& prim = *prims.front();
        EXPECT_EQ(prim.m_primId, row.primId) << static_cast<int>(row.id);
        EXPECT_EQ(prim.m_size, row.size) << static_cast<int>(row.id);
        EXPECT_EQ(ActiveParts(prim), row.activeParts) << static_cast<int>(row.id);
        EXPECT_EQ(prim.m_parts[0].m_radius, row.radius) << static_cast<int>(row.id);
        EXPECT_EQ(prim.m_parts[0].m_count, row.lean) << static_cast<int>(row.id);
        // The rings have to last exactly as long as their effect, or it would run on without them
        // or end with them still there.
        EXPECT_EQ(prim.m_lifetime, m_effect->m_lifeTime) << static_cast<int>(row.id);
    }
}

TEST_F(RingsAndColumns, RingsAreLaidOnceThoughTheStepRunsEveryTick)
{
    // The number after the first tick is the reference. A builder that did not check for its tick
    // would add rings in each of the next five, and the list would grow.
    for (EffectId id : {EffectId::BlueGroundRing, EffectId::GrandCross, EffectId::RingFountain}) {
        const size_t first = FirstPrims(id).size();
        Tick(5);
        EXPECT_EQ(m_effect->Prims().size(), first) << static_cast<int>(id);
    }
}

TEST_F(RingsAndColumns, TheTornadoStacksWiderRingsInItsFirstFourTicks)
{
    // One stack comes in each of the first four ticks, so the three further ticks must add
    // nothing.
    FirstPrims(EffectId::RingTornado);
    Tick(6);
    const std::vector<CEffectPrim*> stacks = m_effect->Prims();
    ASSERT_EQ(stacks.size(), 4u);
    for (int p = 0; p < kPartCount; ++p) {
        // The extra value is the radius at rest, half a unit more for each part. Part 0 has 0.5 in
        // the first stack and 6.5 in the fourth. The scale is the radius as drawn, which may swing
        // by 2 around it.
        EXPECT_EQ(stacks[0]->m_parts[p].m_extra[0], 0.5f * static_cast<float>(p + 1));
        EXPECT_EQ(stacks[3]->m_parts[p].m_extra[0], 6 + 0.5f * static_cast<float>(p + 1));
        EXPECT_NEAR(stacks[3]->m_parts[p].m_scale, stacks[3]->m_parts[p].m_extra[0], 2.01f);
    }
}

TEST_F(RingsAndColumns, AFountainOfTheEffectsLifeHoldsAtMost30000Ticks)
{
    // The first fountain lives longer than 30000 ticks, so its hold is cut to that; the second has
    // a life of 270, below the limit, and takes it as it is.
    for (auto [id, hold] : {std::pair{EffectId::BlueRingFountain, 30000}, {EffectId::BlueRingFountain2, 270}}) {
        const std::vector<CEffectPrim*> prims = FirstPrims(id);
        ASSERT_EQ(prims.size(), 2u);
        for (const PRIM_PART& part : prims[0]->m_parts)
            EXPECT_EQ(part.m_hold, hold) << static_cast<int>(id);
        EXPECT_EQ(prims[1]->m_parts[0].m_alpha, 32); // kind 11, the inner pair
        EXPECT_EQ(prims[1]->m_parts[2].m_scale, 15.1f);
    }
}

TEST_F(RingsAndColumns, TheWhitePillarFlashesItsOwnerInTwoTickPulses)
{
    // Play does not step the effect, so the first Tick in the loop is tick 0 and the recorded
    // numbers are the effect's own.
    m_effect = Play(EffectId::WhiteRingPillar4);
    std::vector<int> flashed;
    for (int tick = 0; tick <= 36; ++tick) {
        // The flag is cleared before each tick, so finding it set means that this very tick set
        // it.
        Owner().m_lookFlags = 0;
        Tick();
        if (Owner().m_lookFlags & kLookGlow)
            flashed.push_back(tick);
    }
    // The pulses are two ticks on and two off from tick 12. Ticks 34 and 35 would be dark anyway,
    // so the loop goes on to 36, where another pulse would begin if the flashing had not ended.
    EXPECT_EQ(flashed, (std::vector<int>{12, 13, 16, 17, 20, 21, 24, 25, 28, 29, 32, 33}));
}

TEST_F(RingsAndColumns, TintedPillarsGlowTheirOwnerForThirtyTicks)
{
    m_effect = Play(EffectId::RedRingPillar4);
    Tick(31);
    EXPECT_EQ(Owner().m_lookCount, 30);
    EXPECT_TRUE(Owner().m_lookFlags & kLookGlowCopies);
    EXPECT_EQ(Owner().m_colour.R(), 255);
    EXPECT_EQ(Owner().m_colour.G(), 0);
}

TEST_F(RingsAndColumns, TheGlowCircleStandsTenLayersHigh)
{
    const std::vector<CEffectPrim*> prims = FirstPrims(EffectId::MapMagicCircle2);
    ASSERT_EQ(prims.size(), 12u);
    // The first two primitives are the circle itself; the glow layers follow in the order they
    // were launched, 4 units apart, from 4 to 40 above the ground.
    for (int layer = 0; layer < 10; ++layer) {
        const CEffectPrim& glow = *prims[2 + layer];
        EXPECT_EQ(glow.m_primId, 27);
        for (int point = 0; point < 4; ++point)
            EXPECT_EQ(const_cast<CEffectPrim&>(glow).m_parts[1].Vec(point).y, -4.0f * static_cast<float>(layer + 1));
    }
}

TEST_F(RingsAndColumns, AMapSizesItsMagicCircleByItsFirstParameter)
{
    // A parameter of 0 or less counts as not given and leaves the default scale of 40; 55 is taken
    // as it is.
    for (auto [param, scale] : {std::pair{0.0f, 40.0f}, {55.0f, 55.0f}, {-3.0f, 40.0f}}) {
        const std::vector<CEffectPrim*> plates = FirstPrims(EffectId::MagicCirclePlates1, param);
        ASSERT_EQ(plates.size(), 3u);
        EXPECT_EQ(plates[0]->m_size, 111);
        EXPECT_EQ(plates[0]->m_parts[0].m_scale, scale);
        EXPECT_EQ(plates[1]->m_parts[0].m_alpha, 250);
    }
}

TEST_F(RingsAndColumns, TheDarkGrandCrossStandsOnTheCornersOfItsSquare)
{
    const std::vector<CEffectPrim*> prims = FirstPrims(EffectId::DarkGrandCross);
    ASSERT_EQ(prims.size(), 2u);
    const CEffectPrim& cross = *prims[0];
    EXPECT_EQ(cross.m_size, 12);
    // The order is part of the check: the four parts go round the square, each with the x and z of
    // its own corner in its first two vertex flags.
    const int corners[][2] = {{23, 23}, {23, -23}, {-23, -23}, {-23, 23}};
    for (int i = 0; i < kPartCount; ++i) {
        EXPECT_EQ(cross.m_parts[i].m_vertexFlags[0], corners[i][0]);
        EXPECT_EQ(cross.m_parts[i].m_vertexFlags[1], corners[i][1]);
    }
    EXPECT_EQ(ActiveParts(*prims[1]), 2);
}

TEST_F(RingsAndColumns, LightningStrikesInTwoFansOverFourTicks)
{
    // Entry n is the number of primitives launched in tick n. Two in each of ticks 20 to 23 make
    // eight strikes; the zeros around them check that both ends of the span are exact.
    const std::vector<int> counts = LaunchesPerTick(EffectId::LightningStrikeLate, 30);
    for (int tick = 0; tick < 30; ++tick)
        EXPECT_EQ(counts[tick], InRange(tick, 20, 23) ? 2 : 0) << tick;
}

TEST_F(RingsAndColumns, ColumnsRiseInTheTicksOfTheirKind)
{
    // The rows differ in start and in length: most begin in tick 0 and last two to five ticks, the
    // late one waits until tick 6. The zeros after the last launch matter as much as the ones,
    // since they show that the column stops.
    const struct {
        EffectId id;
        std::vector<int> counts;
    } cases[]{
        {EffectId::WhiteColumn, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}, // kind 0 has no column
        {EffectId::WhiteColumn1, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {EffectId::WhiteColumn3, {1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0}},
        {EffectId::WhiteColumnLate, {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0}},
        {EffectId::WhiteSparks, {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& row : cases)
        EXPECT_EQ(LaunchesPerTick(row.id, 11), row.counts) << static_cast<int>(row.id);
}

TEST_F(RingsAndColumns, AShortColumnHasGrownTenTicksBeforeItIsDrawn)
{
    const std::vector<CEffectPrim*> prims = FirstPrims(EffectId::WhiteColumn1);
    // The values fit a growth of 6 a tick: a point that has grown for ten ticks is at 60, those
    // one and two ticks behind it at 54 and 48, and the fifth has not started. Without the growth
    // in advance they would begin near 0.
    ASSERT_EQ(prims.size(), 1u);
    for (const PRIM_PART& part : prims[0]->m_parts)
        EXPECT_EQ((std::vector<float>{part.m_values.begin(), part.m_values.begin() + 5}),
                  (std::vector<float>{60, 60, 54, 48, 0}));
}

TEST_F(RingsAndColumns, TurnedColumnsLeanAwayFromTheTarget)
{
    m_effect = Play(EffectId::WhiteColumnTurned);
    // The target is set before the first tick, because the columns take their direction when they
    // are launched in it.
    m_effect->m_targetPos = Owner().m_pos + C3dVector{50, 0, 0};
    Tick();
    ASSERT_FALSE(m_effect->Prims().empty());
    const int away = GetAngleFromDir(-50, 0);
    for (const PRIM_PART& part : m_effect->Prims().front()->m_parts) {
        // Brings the difference to the shorter way round, from -180 up to 180, so that angles on
        // both sides of 0 compare well. The direction away is 180 here, and a lean of 210 gives
        // 30.
        const int off = Wrap(part.m_count - away + 180, 360) - 180;
        EXPECT_LE(std::abs(off), 60);
    }
}

TEST_F(RingsAndColumns, SparksBurstAndPuffsPopInTheirOwnTick)
{
    const std::vector<int> bursts = LaunchesPerTick(EffectId::PopCloud, 40);
    // 30 sparks and 4 puffs come in the same tick. The sum over all ticks is 34 as well, so
    // nothing was launched in any other.
    EXPECT_EQ(bursts[35], 30 + 4);
    EXPECT_EQ(std::accumulate(bursts.begin(), bursts.end(), 0), 34);
    const std::vector<int> dodges = LaunchesPerTick(EffectId::DodgeBurst, 3);
    EXPECT_EQ(dodges, (std::vector<int>{30, 0, 0}));
}

TEST_F(RingsAndColumns, TheDodgeStrikesAHeldPoseAsItsSparksFly)
{
    Play(EffectId::MotionSequence);
    // Ticks count from 0, so fifteen of them cover 0 to 14 and the pose must not be held yet; the
    // next call runs tick 15.
    Tick(15);
    EXPECT_NE(Owner().m_state, ActorState::HeldStrike);
    Tick();
    EXPECT_EQ(Owner().m_state, ActorState::HeldStrike);
}

TEST_F(RingsAndColumns, AnIntimidationSprayStaysWhereItsOwnerStoodWhenItBegan)
{
    // A copy, because the owner moves later and the place where it stood is still needed.
    const C3dVector start = Owner().m_pos;
    const std::vector<CEffectPrim*> streaks = FirstPrims(EffectId::Intimidate);
    ASSERT_EQ(streaks.size(), 20u);
    EXPECT_EQ(streaks[0]->m_primId, 43);
    EXPECT_EQ(m_effect->m_pos, start - C3dVector(0, 9, 0));
    // The streaks are let go before the owner moves, so anything found in the list 35 ticks later
    // would be a new launch. The second sound falls in that time, and its place shows whether the
    // effect has followed the owner.
    m_effect->ReleasePrims();
    Owner().m_pos.x += 30;
    Tick(35);
    EXPECT_TRUE(m_effect->Prims().empty());
    EXPECT_EQ(m_effect->m_pos.x, start.x);
    ASSERT_THAT(SoundNames(), testing::ElementsAre("effect\\EF_Bash.wav", "effect\\rog_intimidate.wav"));
    EXPECT_EQ(m_record.sounds[0].x, m_record.sounds[1].x); // both where the spray began
}

TEST_F(RingsAndColumns, TheStormKickTurnsItsOwnerUntilTick47)
{
    Owner().m_heading = 0;
    Play(EffectId::StormKick);
    Tick(47);
    // 47 turns of 30 degrees make 1410, which is three full turns and 330. The next tick makes the
    // last turn, to 360, and the nine after it must leave the heading alone.
    EXPECT_EQ(Owner().m_heading, 330); // 47 turns of 30 degrees, kept in 1 to 360
    Tick(10);
    EXPECT_EQ(Owner().m_heading, 360);
}

} // namespace
