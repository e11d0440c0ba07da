// The effects of the first skills: what they launch and when, and what they do to their owner.
#include "actor/CGameActor.h"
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
};

TEST_F(BasicSkills, LaunchAsManyPrimitivesAsTheirRhythmAndLevelAllow)
{
    const struct {
        EffectId id;
        int level, primId, count;
    } cases[]{
        {EffectId::HealLight, 0, 7, 10},      {EffectId::Endure, 0, 0, 51},    {EffectId::IceArrows, 0, 16, 0},
        {EffectId::FireArrows, 3, 16, 3},     {EffectId::SoulStrike, 3, 8, 3}, {EffectId::SoulStrike, 6, 8, 0},
        {EffectId::FireBallVolley, 0, 5, 12},
    };
    for (const auto& row : cases) {
        const Handle<CVorEffect> effect = Play(row.id);
        effect->m_level = row.level;
        EXPECT_EQ(CountLaunches(effect, row.primId, 85), row.count) << static_cast<int>(row.id);
    }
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
    EXPECT_EQ(Owner().m_look.zoomStep, 45);
}

} // namespace
