// Orbs, bursts, traps, markers and after-images: how many pieces each launches, when it ends, and what it does to its
// owner.
#include "actor/CGameActor.h"
#include "actor/PcCopies.h"
#include "base/Numeric.h"
#include "support/PlainActor.h"
#include "support/WithEffects.h"

namespace {

class HitsAndCharms : public WithEffects {
protected:
    // Those of one primitive id that are launched over so many ticks, and whether the effect outlived them. What a
    // tick launches is counted after it, while the earlier ones have gone; what the last tick of an effect launches
    // goes with it at once.
    std::pair<int, bool> CountLaunches(Handle<CVorEffect> effect, int primId, int ticks)
    {
        int count = 0;
        for (int i = 0; i < ticks && effect; ++i) {
            effect->ReleasePrims();
            Tick();
            for (const CGameObject& object : World().Objects()) {
                const auto* prim = dynamic_cast<const CEffectPrim*>(&object);
                count += prim && prim->m_primId == primId && prim->m_frame <= 1;
            }
        }
        Tick(); // the last ones go
        return {count, static_cast<bool>(effect)};
    }

    int CountCopies()
    {
        int count = 0;
        for (const CGameObject& object : World().Objects())
            count += dynamic_cast<const CPcCopy*>(&object) != nullptr;
        return count;
    }
};

TEST_F(HitsAndCharms, LaunchTheirPiecesOnTheirTicksAndEndOnTime)
{
    const struct {
        EffectId id;
        int level, ticks, primId, count;
        bool lives;
    } cases[]{
        {EffectId::SightRasher, 0, 30, 5, 64, true},        {EffectId::SightRasher, 0, 30, 12, 1, true},
        {EffectId::RemoveTrapSparks, 0, 70, 7, 24, false},  {EffectId::ThunderBlast, 0, 250, 15, 14, false},
        {EffectId::BlitzBeat, 0, 60, 13, 0, true},          {EffectId::BlitzBeat, 5, 60, 13, 5, true},
        {EffectId::Aspersio, 0, 401, 7, 15, false},         {EffectId::SpiralSparkStream, 0, 400, 7, 25, false},
        {EffectId::SpiralSparks, 0, 250, 7, 2, false},      {EffectId::SandDust, 0, 180, 0, 30, false},
        {EffectId::ConcentrationAura, 0, 30, 13, 1, true},  {EffectId::AuraRings, 0, 150, 13, 149, false},
        {EffectId::BlueRingSparks2, 0, 5, 5, 0, false},     {EffectId::EarthSpikeStones, 0, 5, 9, 25, true},
        {EffectId::FrostDiverStones, 0, 250, 9, 83, false}, {EffectId::SparkWaves, 0, 250, 13, 1, false},
    };
    for (const auto& row : cases) {
        const Handle<CVorEffect> effect = Play(row.id);
        effect->m_level = row.level;
        effect->m_targetPos = Owner().m_pos + C3dVector{40, 0, 0};
        EXPECT_EQ(CountLaunches(effect, row.primId, row.ticks), std::pair(row.count, row.lives)) << Raw(row.id);
        World().RemoveGameObject(effect.Get());
        Tick();
    }
}

TEST_F(HitsAndCharms, TheStarOfOrbsEndsTheCirclingOrbs)
{
    const Handle<CVorEffect> circling = Play(EffectId::SightOrbs);
    Tick(5);
    Play(EffectId::SightRasher);
    Tick(2);
    EXPECT_FALSE(circling);
}

TEST_F(HitsAndCharms, AfterImagesAreOfCharactersOnly)
{
    Handle<CVorEffect> effect = Play(EffectId::HalluCopies);
    effect->m_pos = {200, 100, 100};
    Tick(41);
    EXPECT_EQ(CountCopies(), 3); // at ticks 0, 20 and 40
    EXPECT_EQ(Owner().m_colour.G(), 100);

    PlainActor& monster = World().Spawn<PlainActor>();
    monster.m_pos = Owner().m_pos;
    World().RemoveGameObject(effect.Get());
    Tick(60);
    const int before = CountCopies();
    effect = monster.LaunchEffect(EffectId::HalluCopies);
    ASSERT_TRUE(effect);
    effect->m_pos = {250, 200, 200};
    effect->m_lifeTime = 41; // a copy on every tick
    Tick(10);
    EXPECT_EQ(CountCopies(), before);
    EXPECT_EQ(monster.m_colour.R(), 250);
}

TEST_F(HitsAndCharms, TheLockOnRingPalesWithItsLevel)
{
    for (auto [level, green] : {std::pair{3, 175}, {10, 0}, {11, 250}, {40, 0}}) {
        const Handle<CVorEffect> effect = Play(EffectId::RankMarker);
        effect->m_level = level;
        Tick();
        ASSERT_EQ(effect->Prims().size(), 1u);
        EXPECT_EQ(effect->Prims()[0]->m_green, green) << level;
        World().RemoveGameObject(effect.Get());
        Tick();
    }
}

} // namespace
