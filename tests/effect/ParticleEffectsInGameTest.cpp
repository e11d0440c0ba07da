// The particle effects as the game makes them: the town's fountain with its map script, the dust packet's smoke and
// the skill units' clouds and traps.
#include "actor/CGameActor.h"
#include "effect/CEffectMgr.h"
#include "effect/CThrowItemEffect.h"
#include "effect/EmitterEffects.h"
#include "effect/Particles.h"
#include "session/CSession.h"
#include "session/ChatCommands.h"
#include "support/InGame.h"

namespace {

// Plays the game through packets, chat lines and frames, then asks the effect manager what exists.
// Effects are looked up by owner id and type id: a skill unit's effect belongs to the unit, a
// thrown bottle to its thrower, and the fountain and the dust smoke to owner 0. A pointer found
// this way is good only while the manager keeps the effect, so look it up again once it may have
// ended.
class ParticleEffectsInGame : public InGame {
protected:
    static bool HasEffect(uint32_t ownerId, int typeId) { return EffectMgr().HasEffect(int(ownerId), typeId); }

    // Null both when there is no such effect and when it is of another class.
    static CEmitterEffect* Fountain() { return dynamic_cast<CEmitterEffect*>(EffectMgr().GetTunableEffect(974, 0)); }

    bool DrewFountain() const { return WasDrawn("WaterOrb.bmp"); }

    void PlayerTo(Point cell) { Receive(Packet(0x0088).U32(kPlayerId).U16(cell.x).U16(cell.y)); }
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

TEST_F(ParticleEffectsInGame, CaveMistIsTunedByTheOlderScriptLayout)
{
    Enter(sample::kCave, sample::kCaveStart);
    CEmitterEffect* mist = Fountain();
    ASSERT_NE(mist, nullptr);
    EXPECT_EQ(mist->TextureFile(), "smoke2.bmp");
    // A fresh emitter already shows smoke2.bmp and has 40 particles, so this count, unlike the
    // texture, proves that the script's values arrived.
    EXPECT_EQ(mist->ParticleCount(), 60);
    EXPECT_EQ(mist->EmitterSettings().spread.x, 6);
    EXPECT_EQ(mist->EmitterSettings().lifeMax, 6);
}

TEST_F(ParticleEffectsInGame, FountainRestsWhileThePlayerIsFarAndSpraysOnReturn)
{
    Enter(sample::kTown, sample::kTownStart);
    CEmitterEffect* fountain = Fountain();
    ASSERT_NE(fountain, nullptr);
    Frames(30);
    ASSERT_GT(fountain->Slots().CountInUse(), 0);

    // A cell is 5 units wide, so this is about 205 units.
    PlayerTo({100, 62}); // 41 cells, far beyond 130 units
    Frames(2);
    EXPECT_TRUE(fountain->IsFarFromPlayer());
    EXPECT_FALSE(fountain->IsCulled()) << "what flies goes on flying";
    Frames(100); // more than the longest life the script gives
    EXPECT_EQ(fountain->Slots().CountInUse(), 0);
    EXPECT_TRUE(fountain->IsCulled());
    // A culled emitter does not age either, so its clock resumes where it stopped.
    const int restingAge = fountain->Age();
    Frames(10);
    EXPECT_EQ(fountain->Age(), restingAge);

    PlayerTo(sample::kTownStart);
    Frames(30);
    EXPECT_FALSE(fountain->IsCulled());
    EXPECT_GT(fountain->Slots().CountInUse(), 0);
    EXPECT_TRUE(DrewFountain());
}

TEST_F(ParticleEffectsInGame, EffectCommandHidesEffectsThatGoOnMovingAndAMapChangeLeavesNone)
{
    Enter(sample::kTown, sample::kTownStart);
    CEmitterEffect* fountain = Fountain();
    ASSERT_NE(fountain, nullptr);
    Frames(10);
    ASSERT_TRUE(DrewFountain());

    SubmitChatLine("/effect");
    Frames(2);
    ASSERT_FALSE(Session().m_options.effectOn);
    // Read only after the command has taken effect, so that the 20 frames below are all hidden
    // ones and must still add 20 to the age.
    const int hiddenAt = fountain->Age();
    Frames(20);
    EXPECT_FALSE(DrewFountain());
    EXPECT_EQ(fountain->Age(), hiddenAt + 20) << "hidden, not stopped";

    SubmitChatLine("/effect");
    Frames(1);
    EXPECT_TRUE(DrewFountain());

    // The map change ends the fountain, so the old pointer must not be used from here on; the last
    // check looks it up anew.
    Enter(sample::kField, sample::kFieldStart);
    Frames(1);
    EXPECT_EQ(EffectMgr().CountEffects(), 0);
    EXPECT_EQ(EffectMgr().CountQueued(), 0);
    EXPECT_EQ(Fountain(), nullptr);
}

TEST_F(ParticleEffectsInGame, UsedPotionPlaysOnceOverTheUserAndAgainWhenUsedAgain)
{
    constexpr int kRedPotion = 501, kPotionAnimation = 204;
    const auto use = [&] { Receive(Packet(0x01c8).U16(2).U16(kRedPotion).U32(kPlayerId).U16(4).U8(1)); };
    use();
    ASSERT_TRUE(HasEffect(kPlayerId, kPotionAnimation));
    int frames = 0;
    // The bound keeps an animation that never ends from hanging the test: the count then reaches
    // 600 and the check below fails.
    while (HasEffect(kPlayerId, kPotionAnimation) && frames < 600)
        Frames(1), ++frames;
    EXPECT_LT(frames, 600) << "a once-only animation ends";
    use();
    EXPECT_TRUE(HasEffect(kPlayerId, kPotionAnimation));
}

TEST_F(ParticleEffectsInGame, DustRaisesYellowSmokeForAWhile)
{
    Receive(Packet(0x01f3).U32(kPlayerId).U32(1021));
    auto* smoke = dynamic_cast<CEmitterEffect*>(EffectMgr().GetTunableEffect(974, 0));
    ASSERT_NE(smoke, nullptr);
    EXPECT_EQ(smoke->OwnerId(), 0);
    EXPECT_EQ(smoke->Position(), Player().m_pos);
    EXPECT_EQ(smoke->ParticleCount(), 30);
    EXPECT_EQ(smoke->LifeLimit(), 1250);
    EXPECT_EQ(smoke->EmitterSettings().accel.y, -7.5f);
    // The limit of 1250 lies between the two waits: after 1200 frames the smoke is still there,
    // after 1260 it is gone.
    Frames(1200);
    // Compares the pointer before the particles are read through it, and stops the test if the
    // smoke has already ended.
    ASSERT_EQ(EffectMgr().GetTunableEffect(974, 0), smoke);
    EXPECT_EQ(smoke->Particles()[0]->m_green, 255);
    EXPECT_EQ(smoke->Particles()[0]->m_blue, 100);
    Frames(60);
    EXPECT_EQ(EffectMgr().GetTunableEffect(974, 0), nullptr);

    // Sent only after the first smoke is gone, since the lookup would otherwise find that one.
    Receive(Packet(0x01f3).U32(kPlayerId).U32(1020));
    EXPECT_EQ(EffectMgr().GetTunableEffect(974, 0), nullptr) << "only this effect smokes";
}

TEST_F(ParticleEffectsInGame, ThrownPotionTakesTheColourOfTheSkillLevel)
{
    constexpr int kThrowPotion = 231;
    // The target has to stand in the world before the packet names it.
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
    // The player is named as the creator, yet the effect is looked up under the unit's own id.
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
    // A cloud whose owner merely vanishes lingers for kAfterOwner steps. Being gone within three
    // frames shows that the leaving unit stops its effect explicitly.
    Frames(3);
    EXPECT_FALSE(HasEffect(8, 1070));
    EXPECT_FALSE(HasEffect(7, 1080)) << "a unit that goes stops its effect";
}

} // namespace
