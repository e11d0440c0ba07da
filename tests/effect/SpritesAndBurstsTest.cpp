// Sprites on a character, drifting particles and hit bursts: what their launcher and their first ticks decide, and the
// steps that only tint or time their owner.
#include "actor/CGameActor.h"
#include "base/CodePage.h"
#include "base/Numeric.h"
#include "effect/EffectMsg.h"
#include "effect/EffectSteps.h"
#include "session/CSession.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

using enum EffectId;
using testing::ElementsAre;
using testing::IsEmpty;

// Adds two measures to the shared steps. CountPrims looks at the whole world and not at one
// effect, so tests that play several effects in a row remove each one and tick before the next.
class SpritesAndBursts : public EffectSteps {
protected:
    int CountPrims(int primId)
    {
        int count = 0;
        for (const CGameObject& object : World().Objects()) {
            const auto* prim = dynamic_cast<const CEffectPrim*>(&object);
            // The cast gives null for objects that are not prims, and the check stops there before
            // reading the id. The result counts as 0 or 1.
            count += prim && prim->m_primId == primId;
        }
        return count;
    }

    // Ticks until the handle turns empty and returns how many ticks that took. The cap keeps an
    // effect that does not end from hanging the test; it then returns most.
    int TicksToEnd(const Handle<CVorEffect>& effect, int most = 2000)
    {
        int ticks = 0;
        for (; effect && ticks < most; ++ticks)
            Tick();
        return ticks;
    }
};

TEST_F(SpritesAndBursts, TheTorchTakesItsSizeAndPaceFromTheLauncher)
{
    const float kNan = std::nanf("");
    const struct {
        float size, delay;
        float drawnSize;
        int drawnDelay;
    } cases[]{{0, 0, 1, 1}, {2.5f, 3.7f, 2.5f, 3}, {-4, 0.5f, 1, 1}, {kNan, kNan, 1, 1}};
    for (const auto& row : cases) {
        const Handle<CVorEffect> torch = Play(TorchFire);
        torch->SendMsg(nullptr, EffectMsg::SetParams, row.size, row.delay, 0, 0);
        Tick();
        ASSERT_EQ(torch->Prims().size(), 1u);
        EXPECT_EQ(torch->Prims()[0]->m_size, row.drawnSize) << row.size;
        EXPECT_EQ(torch->Prims()[0]->m_actDelay, row.drawnDelay) << row.delay;
        World().RemoveGameObject(torch.Get());
        Tick();
    }
}

TEST_F(SpritesAndBursts, SomeLengthenOrShortenTheirOwnLives)
{
    const struct {
        EffectId id;
        int ticks;
    } cases[]{
        {DriftingSparks, 140}, {SpiralSparks, 200},  {SpiralSparkStream, 251}, {AdrenalineRush, 300},
        {BlueRingSparks, 50},  {BlueRingSparks2, 1}, {StoneCurseFlash, 40},    {CoinDrop, 100},
    };
    for (const auto& [id, ticks] : cases)
        EXPECT_EQ(TicksToEnd(Play(id)), ticks) << Raw(id);

    // The loop above left its own sounds in the record, and ElementsAre below accepts nothing
    // beyond the two it names.
    m_record.sounds.clear();
    const Handle<CVorEffect> overthrust = Play(OverthrustFlash);
    Tick();
    // This life is far longer than the 2000 ticks TicksToEnd waits by default, so the field is
    // read instead; the prim has its own, shorter life of 40.
    EXPECT_EQ(overthrust->m_lifeTime, 9999);
    ASSERT_EQ(overthrust->Prims().size(), 1u);
    EXPECT_EQ(overthrust->Prims()[0]->m_lifetime, 40);
    EXPECT_THAT(SoundNames(), ElementsAre("effect\\black_overthrust.wav", "effect\\EF_StoneCurse.wav"));
}

TEST_F(SpritesAndBursts, TheBashClosesFiveSparksOnTheOwnerThenSoundsAndRipples)
{
    const Handle<CVorEffect> bash = Play(BashRing);
    Tick();
    EXPECT_EQ(CountPrims(3), 5);
    EXPECT_EQ(CountPrims(4), 1);
    // With the first tick this makes 37 silent ticks, frames 0 to 36, so the sound belongs to
    // frame 37. Twelve more ticks reach frame 49, and the ripple comes on frame 50.
    Tick(36);
    EXPECT_THAT(SoundNames(), IsEmpty());
    Tick();
    EXPECT_THAT(SoundNames(), ElementsAre("effect\\EF_Bash.wav"));
    Tick(12);
    EXPECT_EQ(CountPrims(15), 0);
    Tick();
    EXPECT_EQ(CountPrims(15), 1);
}

TEST_F(SpritesAndBursts, SignumSoundsTwiceOnTickThirty)
{
    Play(SignumFlash);
    // Thirty ticks run frames 0 to 29, so the sounds of frame 30 need one more.
    Tick(30);
    EXPECT_THAT(SoundNames(), IsEmpty());
    Tick();
    EXPECT_THAT(SoundNames(), ElementsAre("effect\\EF_Signum.wav", "effect\\EF_Bash.wav"));
}

TEST_F(SpritesAndBursts, SnowFallsUntilItsLastHundredAndSixtyTicks)
{
    // Two flakes fall per tick while more than 160 ticks remain. A life of 161 allows one such
    // tick, and 170 allows all ten, which gives 20.
    for (auto [lifetime, flakes] : {std::pair{160, 0}, {161, 2}, {170, 20}}) {
        const Handle<CVorEffect> snow = Play(Snowfall);
        snow->m_lifeTime = lifetime;
        Tick(10);
        EXPECT_EQ(CountPrims(21), flakes) << lifetime;
        // Flakes left over from the 161 row would be added to the count of the 170 row.
        World().RemoveGameObject(snow.Get());
        Tick();
    }
}

TEST_F(SpritesAndBursts, CoinsSpillOnTickTwentyUnlessEffectsAreSmall)
{
    for (auto [small, coins] : {std::pair{false, 5}, {true, 0}}) {
        Session().m_options.minEffect = small;
        const Handle<CVorEffect> drop = Play(CoinDrop);
        Tick(20);
        EXPECT_EQ(CountPrims(6), 0);
        Tick();
        EXPECT_EQ(CountPrims(6), coins) << small;
        World().RemoveGameObject(drop.Get());
        Tick();
    }
}

TEST_F(SpritesAndBursts, TheSacrificeSoundsOnceAndTintsItsOwnerFromTickTwentyToForty)
{
    const Handle<CVorEffect> sacrifice = Play(SacrificePillars);
    for (int tick = 0; tick < 45; ++tick) {
        Owner().m_lookFlags = 0;
        Owner().SetARGB(-1, 255, 255, 255);
        Tick();
        // Without the reset above, the tint of tick 40 would still be there on tick 41 and green
        // would read 200 instead of 255.
        const bool tinted = InRange(tick, 20, 40);
        EXPECT_EQ(Owner().m_lookFlags & kLookGlow, tinted ? kLookGlow : 0u) << tick;
        EXPECT_EQ(Owner().m_colour.G(), tinted ? 200 : 255) << tick;
    }
    EXPECT_THAT(SoundNames(), ElementsAre("effect\\세크리파이스.wav"_ko));
}

TEST_F(SpritesAndBursts, TheRedTintHoldsOnEveryTickAndWaitsForATick)
{
    const Handle<CVorEffect> red = Play(RedTint);
    // Played beside the red tint for contrast: both run three ticks, but the pass without a tick
    // moves only this one on, to frame 4.
    const Handle<CVorEffect> healing = Play(HealRings);
    for (int tick = 0; tick < 3; ++tick) {
        Owner().SetARGB(-1, 255, 255, 255);
        Tick();
        EXPECT_EQ(Owner().m_lookFlags & kLookAdditive, kLookAdditive);
        EXPECT_EQ(Owner().m_colour.G(), 100);
    }
    PassWithoutTick();
    EXPECT_EQ(red->m_frame, 3);
    EXPECT_EQ(healing->m_frame, 4);
}

TEST_F(SpritesAndBursts, TheHeartStaysWhereItWasLaid)
{
    FirstPrims(HeartRings);
    // The place is copied before the owner moves, so the check compares with where the heart was
    // laid and not with where the effect is now.
    const C3dVector laid = m_effect->m_pos;
    Owner().m_pos.x += 50;
    Tick(3);
    ASSERT_EQ(m_effect->Prims().size(), 20u);
    EXPECT_EQ(m_effect->Prims()[0]->m_pos.x, laid.x);
}

} // namespace
