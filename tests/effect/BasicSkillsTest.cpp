// The effects of the first skills: what they launch and when, and what they do to their owner.
#include "actor/CGameActor.h"
#include "base/Random.h"
#include "support/WithEffects.h"

namespace {

class BasicSkills : public WithEffects {
protected:
    // Those of one primitive id that are launched over so many ticks.
    int CountLaunches(Handle<CVorEffect> effect, int primId, int ticks)
    {
        int count = 0;
        for (int i = 0; i < ticks && effect; ++i) {
            effect->ReleasePrims();
            const std::vector<CEffectPrim*> before = effect->Prims();
            Tick();
            if (!effect)
                break;
            for (const CEffectPrim* prim : effect->Prims())
                count += prim->m_primId == primId && std::find(before.begin(), before.end(), prim) == before.end();
        }
        return count;
    }

    // The generator gives these, then zeros.
    void DictateDraws(std::vector<int> draws)
    {
        SetRandSource(
            [draws = std::move(draws), next = size_t{0}]() mutable { return next < draws.size() ? draws[next++] : 0; });
    }

    // The first of this primitive id, or the one after so many of them.
    static CEffectPrim* PrimOf(const CVorEffect& effect, int primId, int skipped = 0)
    {
        for (CEffectPrim* prim : effect.Prims())
            if (prim->m_primId == primId && skipped-- == 0)
                return prim;
        return nullptr;
    }

    void TearDown() override
    {
        SetRandSource({});
        WithEffects::TearDown();
    }
};

TEST_F(BasicSkills, LaunchAsManyPrimitivesAsTheirRhythmAndLevelAllow)
{
    const struct {
        EffectId id;
        int level, primId, count;
    } cases[]{
        {EffectId::HealLight, 0, 7, 10},
        {EffectId::Endure, 0, 0, 51},
        {EffectId::IceArrows, 0, 16, 0},
        {EffectId::FireArrows, 3, 16, 3},
        {EffectId::SoulStrike, 3, 8, 3},
        {EffectId::SoulStrike, 6, 8, 0},
        {EffectId::FireBallVolley, 0, 5, 12},
        // on ticks 0, 14 ... 84; the portal's two standing rings are of another kind
        {EffectId::ReadyPortalRing, 0, 12, 7},
        {EffectId::PortalRings, 0, 12, 7},
        {EffectId::AgiDexUp, 0, 16, 43},
        {EffectId::NapalmBeat, 0, 0, 15},
        {EffectId::NapalmFlash, 0, 0, 0},
        {EffectId::Steal, 0, 6, 10},
        {EffectId::ClosingRings, 0, 12, 5}, // a disc and four closing rings
    };
    for (const auto& row : cases) {
        const Handle<CVorEffect> effect = Play(row.id);
        effect->m_level = row.level;
        EXPECT_EQ(CountLaunches(effect, row.primId, 85), row.count) << static_cast<int>(row.id);
    }
}

// From the arrows' first tick the effect's level holds the length of their window, in ticks.
TEST_F(BasicSkills, FallingArrowsTurnTheirLevelIntoTheirWindow)
{
    const Handle<CVorEffect> effect = Play(EffectId::IceArrows);
    effect->m_level = 10;
    EXPECT_EQ(CountLaunches(effect, 16, 12), 0);
    EXPECT_EQ(effect->m_level, 10);
    EXPECT_EQ(CountLaunches(effect, 16, 1), 1);
    EXPECT_EQ(effect->m_level, 100);
    EXPECT_EQ(CountLaunches(effect, 16, 100), 9) << "on ticks 22 ... 102";
}

TEST_F(BasicSkills, ThePortalAndTheNapalmBeatSoundOnTheirOwnTicks)
{
    const struct {
        EffectId id;
        std::string_view sound;
        int count;
    } cases[]{
        {EffectId::ReadyPortalRing, "effect\\EF_ReadyPortal.wav", 8}, // ticks 0, 14 ... 98
        {EffectId::PortalRings, "", 0},
        {EffectId::NapalmFlash, "effect\\EF_NapalmBeat.wav", 5}, // ticks 20, 30 ... 60
    };
    for (const auto& row : cases) {
        m_record.sounds.clear();
        Play(row.id);
        Tick(100);
        EXPECT_EQ(std::ranges::count(SoundNames(), row.sound), row.count) << static_cast<int>(row.id);
        EXPECT_EQ(std::ssize(SoundNames()), row.count) << static_cast<int>(row.id);
    }
}

// Each takes its direction from the first draw, 90 degrees, and its distance from the next.
TEST_F(BasicSkills, MotesAndBlocksDrawTheirDirectionBeforeTheirDistance)
{
    const struct {
        EffectId id;
        int primId, skipped;
        float distance, height;
    } cases[]{
        {EffectId::Detoxication, 5, 0, 5, 0},   {EffectId::Blessing, 5, 1, 5, -25}, // after the blessing figure
        {EffectId::AgiDexUp, 16, 0, 5, 0},      {EffectId::YellowRingColumn, 16, 0, 5, 0},
        {EffectId::FrostDiver, 9, 0, 0.4f, 30},
    };
    for (const auto& row : cases) {
        DictateDraws({90, 3});
        const Handle<CVorEffect> effect = Play(row.id);
        Tick();
        const CEffectPrim* launched = PrimOf(*effect, row.primId, row.skipped);
        ASSERT_TRUE(launched) << static_cast<int>(row.id);
        const C3dVector& start = launched->m_anchorOffset;
        EXPECT_NEAR(std::abs(start.x), row.distance, 1e-4f) << static_cast<int>(row.id);
        EXPECT_NEAR(start.z, 0, 1e-4f) << static_cast<int>(row.id);
        EXPECT_FLOAT_EQ(start.y, row.height) << static_cast<int>(row.id);
        Owner().StopEffects(row.id); // it would draw in the next case's first tick
    }
}

// A draw of 150 below 200 is the wide orbit.
TEST_F(BasicSkills, AWideOrbitIsTheUpperHalfOfTwoHundred)
{
    SetRandSource([] { return 150; });
    const Handle<CVorEffect> sparks = Play(EffectId::YellowRingSparks);
    const Handle<CVorEffect> rings = Play(EffectId::ClosingRings);
    Tick();
    const CEffectPrim* spark = PrimOf(*sparks, 7);
    const CEffectPrim* mote = PrimOf(*rings, 7);
    ASSERT_TRUE(spark && mote);
    EXPECT_NEAR(spark->m_distance, 1.7f, 1e-3f);
    EXPECT_EQ(spark->m_angleSpeed, 6);
    EXPECT_NEAR(mote->m_distance, 5.75f, 1e-3f); // and it has crept out for a tick
}

TEST_F(BasicSkills, TheLineOfIceStopsAtItsTarget)
{
    const Handle<CVorEffect> effect = Play(EffectId::IceBlocks);
    effect->m_targetPos = Owner().m_pos + C3dVector{12, 0, 16};
    EXPECT_EQ(CountLaunches(effect, 9, 30), 8); // at 5, 7 ... 19 of 20 units
}

TEST_F(BasicSkills, TheFirstEffectWithALookKeepsItsCounter)
{
    const Handle<CVorEffect> first = Play(EffectId::Shrunk);
    const Handle<CVorEffect> second = Play(EffectId::Shrink);
    Owner().m_lookFlags = 0;
    Tick();
    EXPECT_TRUE(Owner().m_lookFlags & kLookShrink);
    EXPECT_EQ(Owner().m_zoomStep, 45);
}

// The eight sides of the pond stand round the owner, each turned along its side, whatever the ticks since.
TEST_F(BasicSkills, ThePondStandsAsAnOctagonOfWater)
{
    Play(EffectId::PondWater);
    Tick(5);
    float widest = 0;
    int panels = 0;
    for (const QueuedPrimitive& drawn : Draw()) {
        if (drawn.textureName != "effect\\pond_water.bmp")
            continue;
        ++panels;
        const auto [least, most] = std::minmax_element(drawn.vertices.begin(), drawn.vertices.end(),
                                                       [](const auto& a, const auto& b) { return a.x < b.x; });
        widest = std::max(widest, most->x - least->x);
    }
    EXPECT_EQ(panels, 16); // two triangles a side
    EXPECT_GT(widest, 30); // the near sides lie across the screen, not edge on
}

} // namespace
