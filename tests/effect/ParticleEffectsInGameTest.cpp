// The particle effects as the game makes them: the town's fountain with its map script, the dust packet's smoke and
// the skill units' clouds and traps.
#include "actor/CGameActor.h"
#include "effect/CEffectMgr.h"
#include "effect/CThrowItemEffect.h"
#include "effect/EmitterEffects.h"
#include "effect/Particles.h"
#include "support/InGame.h"

namespace {

class ParticleEffectsInGame : public InGame {
protected:
    static bool HasEffect(uint32_t ownerId, int typeId) { return EffectMgr().HasEffect(int(ownerId), typeId); }
};

TEST_F(ParticleEffectsInGame, TownFountainSpraysAsItsMapScriptSays)
{
    Enter(sample::kTown, sample::kTownStart);
    auto* fountain = dynamic_cast<CEmitterEffect*>(EffectMgr().GetTunableEffect(974, 0));
    ASSERT_NE(fountain, nullptr);
    EXPECT_EQ(fountain->OwnerId(), 0);
    EXPECT_EQ(fountain->TextureFile(), "effect\\WaterOrb.bmp");
    EXPECT_EQ(fountain->ParticleCount(), 120);
    EXPECT_EQ(fountain->EmitterSettings().sizeMax, 1.4f);
    EXPECT_EQ(fountain->EmitterSettings().accel.y, 42);
    Frames(30);
    EXPECT_GT(fountain->Slots().CountInUse(), 20);
}

TEST_F(ParticleEffectsInGame, DustRaisesYellowSmokeForAWhile)
{
    Receive(Packet(0x01f3).U32(kPlayerId).U32(1021));
    auto* smoke = dynamic_cast<CEmitterEffect*>(EffectMgr().GetTunableEffect(974, 0));
    ASSERT_NE(smoke, nullptr);
    EXPECT_EQ(smoke->OwnerId(), 0);
    EXPECT_EQ(smoke->Position(), Player().m_pos);
    EXPECT_EQ(smoke->ParticleCount(), 30);
    EXPECT_EQ(smoke->EmitterSettings().lifeLimit, 1250);
    EXPECT_EQ(smoke->EmitterSettings().accel.y, -7.5f);
    Frames(1200);
    ASSERT_EQ(EffectMgr().GetTunableEffect(974, 0), smoke);
    EXPECT_EQ(smoke->Particles()[0]->m_green, 255);
    EXPECT_EQ(smoke->Particles()[0]->m_blue, 100);
    Frames(60);
    EXPECT_EQ(EffectMgr().GetTunableEffect(974, 0), nullptr);

    Receive(Packet(0x01f3).U32(kPlayerId).U32(1020));
    EXPECT_EQ(EffectMgr().GetTunableEffect(974, 0), nullptr) << "only this effect smokes";
}

TEST_F(ParticleEffectsInGame, ThrownPotionTakesTheColourOfTheSkillLevel)
{
    constexpr int kThrowPotion = 231;
    SpawnMonster(kMonsterId, kStart + Point{4, 0});
    Receive(Packet(0x09cb).U16(kThrowPotion).U32(5).U32(kMonsterId).U32(kPlayerId).U8(1));
    auto* bottle = dynamic_cast<CThrowItemEffect*>(EffectMgr().FindEffect(int(kPlayerId), 299));
    ASSERT_NE(bottle, nullptr);
    ASSERT_EQ(bottle->Particles().size(), 4u);
    for (const CParticle* particle : bottle->Particles())
        EXPECT_EQ(std::tuple(particle->m_red, particle->m_green, particle->m_blue), std::tuple(135, 135, 255));
    EXPECT_EQ(bottle->ArcHeight(), 30);
    Frames(299);
    EXPECT_NE(EffectMgr().FindEffect(int(kPlayerId), 299), nullptr);
    Frames(2);
    EXPECT_EQ(EffectMgr().FindEffect(int(kPlayerId), 299), nullptr) << "ends at its life of 300 steps";
}

TEST_F(ParticleEffectsInGame, SkillUnitsShowTheirCloudAndTrapUntilTheyGo)
{
    const auto unit = [](uint32_t unitId, int job, int level) {
        return Packet(0x09ca).U32(unitId).U32(kPlayerId).U16(kStart.x + 2).U16(kStart.y).U32(job).U8(1).U8(1).U8(level);
    };
    Receive(unit(7, 224, 1));
    Receive(unit(8, 260, 3));
    Frames(3);
    EXPECT_TRUE(HasEffect(7, 1080));
    EXPECT_TRUE(HasEffect(8, 1070));

    Receive(Packet(0x0120).U32(7));
    Receive(Packet(0x0120).U32(8));
    Frames(3);
    EXPECT_FALSE(HasEffect(8, 1070));
    EXPECT_FALSE(HasEffect(7, 1080)) << "a unit that goes stops its effect";
}

} // namespace
