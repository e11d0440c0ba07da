// Fireworks, magic plates, wedding flakes, footprints and slashes; thrown, raining and falling item pictures.
#include "actor/CGameActor.h"
#include "actor/EffectLink.h"
#include "base/CodePage.h"
#include "effect/EffectId.h"
#include "effect/EffectMsg.h"
#include "effect/EffectSteps.h"
#include "effect/skill/EffectTable.h"
#include "world/Scene.h"

#include <numeric>

namespace {

using PlatesAndThrows = EffectSteps;

// Adds up the launches of all ticks. Set against the count of a single tick, the total shows
// whether anything came at another time.
int Sum(const std::vector<int>& counts)
{
    return std::accumulate(counts.begin(), counts.end(), 0);
}

// Adds a launch at a point given relative to the owner, for throws whose steps depend on how far
// away and how high their target lies.
class Throws : public EffectSteps {
protected:
    // The primitives of the first tick of an effect aimed at a point so far from the owner.
    std::vector<CEffectPrim*> ThrownAt(EffectId id, const C3dVector& away)
    {
        m_effect = Play(id);
        const C3dVector target = Owner().m_pos + away;
        // The target has to arrive before the first tick, as that tick builds the primitives and
        // works out their flight.
        SendToEffect(m_effect.Get(), EffectMsg::SetTarget, &target);
        Tick();
        // The effect may be gone after its first tick. The list is then empty instead of being
        // read through an empty link.
        return m_effect ? m_effect->Prims() : std::vector<CEffectPrim*>{};
    }
};

TEST_F(PlatesAndThrows, FireworksWaitThreeHundredTicksAndTheirBangComesBackEvery2002)
{
    // The returned vector is gone before the loop runs, but it holds plain pointers, so the parts
    // of the primitive stay valid. A negative tick is a wait: at -300 a rocket has 300 ticks to
    // go.
    for (const PRIM_PART& rocket : FirstPrims(EffectId::Fireworks)[0]->m_parts)
        EXPECT_TRUE(InRange(rocket.m_tick, -349, -300)) << rocket.m_tick;

    m_effect = Play(EffectId::FireworksSound);
    int highest = 0;
    std::vector<int> bangs;
    // 4400 ticks are enough for the third bang at 4304.
    for (int tick = 0; tick < 4400; ++tick) {
        const size_t before = SoundNames().size();
        highest = std::max(highest, m_effect->m_frame);
        Tick();
        // A longer sound list marks a bang. Two sounds within one tick would count as one.
        if (SoundNames().size() > before)
            bangs.push_back(tick);
    }
    EXPECT_EQ(bangs, (std::vector{300, 2302, 4304}));
    // The frames from 300 to 2301 are 2002 steps, which is the distance between two bangs. The
    // frame goes round within these bounds instead of growing with the ticks.
    EXPECT_LE(highest, 2301);
}

TEST_F(PlatesAndThrows, MagicPlatesAreBuiltOnTheirOwnTick)
{
    for (auto [id, tick] :
         {std::pair{EffectId::BlueMagicPlates, 15}, {EffectId::GreenMagicPlates, 5}, {EffectId::BlueMagicPlates2, 0}}) {
        const std::vector<int> counts = LaunchesPerTick(id, 30);
        // Both plates come on the tick named for the id, and the equal total rules out all the
        // other ticks.
        EXPECT_EQ(counts[tick], 2) << Raw(id);
        EXPECT_EQ(Sum(counts), 2) << Raw(id);
    }
}

TEST_F(PlatesAndThrows, WeddingFlakesRingFiftyBellsOnlyOnTheWedding)
{
    EXPECT_EQ(LaunchesPerTick(EffectId::Wedding, 3), (std::vector{50, 0, 0}));
    EXPECT_EQ(std::ranges::count(SoundNames(), "effect\\wedding.wav"), 50);
    LaunchesPerTick(EffectId::Wedding2, 3);
    // The sound list still holds the bells of the first effect, so an unchanged 50 means that the
    // second one rang none.
    EXPECT_EQ(std::ranges::count(SoundNames(), "effect\\wedding.wav"), 50);
}

TEST_F(PlatesAndThrows, AFootprintPointsTheWayOfTheWholeDegreesOfItsTarget)
{
    m_effect = Play(EffectId::RunFootprintLeft);
    // The x of this vector carries an angle in degrees and not a place. 123.9 becomes 123, so the
    // fraction is dropped; rounding would give 124.
    const C3dVector direction{123.9f, 0, 0};
    SendToEffect(m_effect.Get(), EffectMsg::SetTarget, &direction);
    Tick();
    const CEffectPrim& print = *m_effect->Prims()[0];
    EXPECT_EQ(print.m_parts[0].m_angle, 123);
    EXPECT_EQ(print.m_renderFlags, RenderFlags::kAlpha);
    EXPECT_EQ(print.m_size, 100);
}

TEST_F(PlatesAndThrows, TheShieldChargeEndsWithItsAnimationLongBeforeItsLifetime)
{
    m_effect = Play(EffectId::ShieldCharge);
    int ticks = 0;
    // The loop ends when the link to the effect goes empty, or after 499 ticks at the latest, so
    // an effect that stays alive fails the test instead of hanging it.
    for (; m_effect && ticks < 499; ++ticks)
        Tick();
    EXPECT_FALSE(m_effect);
    EXPECT_GT(ticks, 1);
    EXPECT_LT(ticks, 100); // the sample's animation lasts 30 ticks
}

TEST_F(PlatesAndThrows, TheTwoSlashesStrikeMirroredAtTickFortyAndShakeTheCamera)
{
    const std::vector<int> counts = LaunchesPerTick(EffectId::SlashCombo, 50);
    EXPECT_EQ(counts[40], 2);
    EXPECT_EQ(Sum(counts), 2);
    EXPECT_THAT(SoundNames(), testing::Contains(std::string("effect\\연주붕격.wav"_ko)));

    m_effect = Play(EffectId::SlashCombo);
    // Setting the frame skips the wait, so a single tick builds both slashes and their parts can
    // be read while fresh.
    m_effect->m_frame = 40;
    Tick();
    const std::vector<CEffectPrim*> slashes = m_effect->Prims();
    ASSERT_EQ(slashes.size(), 2u);
    for (int i = 0; i < kPartCount; ++i) {
        // The values of the two slashes differ in sign alone. Part 1 has -17.5 in the first and
        // 17.5 in the second.
        EXPECT_EQ(slashes[0]->m_parts[i].m_values[0], -15 - 2.5f * i);
        EXPECT_EQ(slashes[1]->m_parts[i].m_values[0], 15 + 2.5f * i);
    }
}

TEST_F(Throws, AThrownBottleTakesTwentyFiveTicksAndCountsTheStepsToItsTarget)
{
    const std::vector<CEffectPrim*> prims = ThrownAt(EffectId::ThrownBottle, {100, -20, 0});
    ASSERT_EQ(prims.size(), 1u);
    const PRIM_PART& bottle = prims[0]->m_parts[0];
    // 100 units along the ground in 25 ticks make 4 a tick. The climb keeps the same ratio: 4 /
    // 100 * -20 is -0.8 a tick, or -20 over the whole flight.
    EXPECT_FLOAT_EQ(bottle.m_values[1], 4);
    EXPECT_FLOAT_EQ(bottle.m_values[2], 4.0f / 100 * -20);
    // The count is one more than the 25 steps of the flight.
    EXPECT_EQ(bottle.m_vertexFlags[1], 26);
    EXPECT_EQ(bottle.m_vertexFlags[2], 8);
}

TEST_F(Throws, AStoneThrownStraightUpClimbsNotAtAll)
{
    // The target is straight overhead, so the distance along the ground is 0. The climb is a ratio
    // to that distance and must come out as 0 rather than as a division by zero, and the step
    // count is 0 + 1.
    const PRIM_PART& stone = ThrownAt(EffectId::ThrownStone, {0, -50, 0})[0]->m_parts[0];
    EXPECT_EQ(stone.m_values[2], 0);
    EXPECT_EQ(stone.m_vertexFlags[1], 1);
}

TEST_F(Throws, TheFireBottleFliesAtTickFiveAndTheAcidAtTen)
{
    const std::vector<int> counts = LaunchesPerTick(EffectId::ThrownFireAndAcid, 15);
    // Each tick is checked, so a bottle that is early, late or thrown twice fails.
    for (int tick = 0; tick < 15; ++tick)
        EXPECT_EQ(counts[tick], tick == 5 || tick == 10 ? 1 : 0) << tick;
}

TEST_F(Throws, TheSecondShieldFliesOutFiveTimesWithOneSound)
{
    // The total counts five launches wherever they fall within the 20 ticks, while the sound list
    // holds its name once.
    EXPECT_EQ(Sum(LaunchesPerTick(EffectId::BoomerangShield2, 20)), 5);
    EXPECT_EQ(std::ranges::count(SoundNames(), "effect\\cru_shield boomerang.wav"), 1);
}

TEST_F(Throws, HerbsRainOnTheGroundAroundThePlayer)
{
    const std::vector<CEffectPrim*> rain = FirstPrims(EffectId::ThrownPotion1);
    ASSERT_EQ(rain.size(), 80u);
    const C3dVector player = PlayerPosition();
    for (CEffectPrim* potion : rain) {
        for (const PRIM_PART& herb : potion->m_parts) {
            const C3dVector at = herb.m_offset;
            // The herbs fall within a square reaching 80 units to each side of the player, not
            // within a circle.
            ASSERT_LE(std::abs(at.x - player.x), 80);
            ASSERT_LE(std::abs(at.z - player.z), 80);
            // Up is negative, so the ground's y minus the herb's y is its height above the ground
            // at that very spot, even on a slope.
            const float lift = GroundHeight(at.x, at.z) - at.y;
            ASSERT_TRUE(lift >= 5 && lift <= 70) << lift;
        }
    }
}

TEST_F(Throws, APressDropsItsPictureAndBurstsWithItsSounds)
{
    const std::vector<int> counts = LaunchesPerTick(EffectId::FallingSpears, 30);
    EXPECT_EQ(counts[0], 3 + 1);
    // The total is the same four as in the first tick, so nothing is launched in the other 29.
    EXPECT_EQ(Sum(counts), 4);
    // The matcher fixes the order of the two sounds and allows no third one.
    EXPECT_THAT(SoundNames(), testing::ElementsAre(std::string("effect\\프레셔.wav"_ko),
                                                   std::string("effect\\S바레티르스피어.wav"_ko)));
    const std::vector<CEffectPrim*> burst = FirstPrims(EffectId::Explosion4);
    ASSERT_EQ(burst.size(), 1u);
    EXPECT_EQ(burst[0]->m_size, 113);
}

} // namespace
