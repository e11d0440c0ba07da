// Ring stacks, sparks and orbs, sprite animations, slashes and streaks, pillars and guards, weather and spell starts.
#include "actor/CGameActor.h"
#include "actor/PcCopies.h"
#include "base/CodePage.h"
#include "effect/EffectSteps.h"
#include "effect/skill/EffectTable.h"
#include "support/PlainActor.h"

#include <numeric>
#include <set>

namespace {

using RingsSlashesAndWeather = EffectSteps;

int Sum(const std::vector<int>& counts)
{
    return std::accumulate(counts.begin(), counts.end(), 0);
}

std::vector<int> TicksWithLaunches(const std::vector<int>& counts)
{
    std::vector<int> ticks;
    for (int tick = 0; tick < static_cast<int>(counts.size()); ++tick) {
        if (counts[tick] > 0)
            ticks.push_back(tick);
    }
    return ticks;
}

TEST_F(RingsSlashesAndWeather, HealShowersSparkleOnlyInTheirOwnTicks)
{
    // Heal rings of the quick kind sparkle up to tick 25, the wide kind up to 50; the silent column never does.
    const std::vector<int> quick = LaunchesPerTick(EffectId::SmallHealRings, 60);
    EXPECT_EQ(TicksWithLaunches(quick), (std::vector<int>{0, 6, 12, 18, 24}));
    const std::vector<int> wide = LaunchesPerTick(EffectId::HealRings, 60);
    EXPECT_EQ(TicksWithLaunches(wide), (std::vector<int>{0, 6, 12, 18, 24, 30, 36, 42, 48}));
    const std::vector<int> silent = LaunchesPerTick(EffectId::BlueHealColumn, 60);
    EXPECT_EQ(TicksWithLaunches(silent), (std::vector<int>{0}));
    EXPECT_EQ(std::ranges::count(SoundNames(), "_heal_effect.wav"), 2);
}

TEST_F(RingsSlashesAndWeather, AReadyPortalChimesEveryFourteenTicks)
{
    m_effect = Play(EffectId::ReadyPortal);
    Tick(200);
    EXPECT_EQ(std::ranges::count(SoundNames(), "effect\\EF_ReadyPortal.wav"), 15);
}

TEST_F(RingsSlashesAndWeather, TheGlassWallRaisesItsRingBeforeItsFirstPillars)
{
    const std::vector<CEffectPrim*> prims = FirstPrims(EffectId::GlassWallPillars);
    ASSERT_EQ(prims.size(), 2u);
    EXPECT_EQ(prims[0]->m_primId, 63);
    EXPECT_EQ(prims[1]->m_primId, 60);
    EXPECT_EQ(prims[1]->m_parts[0].m_count, 25);
}

TEST_F(RingsSlashesAndWeather, AFountainStartsOverFromItsFirstTick)
{
    m_effect = Play(EffectId::ParticleFountain);
    Tick(3);
    m_effect->m_frame = kEndless - 1;
    m_effect->ReleasePrims();
    Tick();
    ASSERT_TRUE(m_effect);
    const std::vector<CEffectPrim*> prims = m_effect->Prims();
    ASSERT_EQ(prims.size(), 2u); // the column and a particle, as at the start
    EXPECT_EQ(prims[0]->m_primId, 12);
    EXPECT_EQ(prims[1]->m_primId, 7);
    EXPECT_EQ(prims[1]->m_fadeOutTick, 47);
}

TEST_F(RingsSlashesAndWeather, OrbsFollowTheCountThatTheLauncherSends)
{
    struct Case {
        EffectId id;
        float count;
        std::vector<int> flags;
    };
    const Case cases[] = {
        {EffectId::SpiritSpheres, 0, {}},
        {EffectId::SpiritSpheres, 12, {21, 21, 20, 20, 20}},
        {EffectId::SpiritSpheres, 7, {20, 20, 0, 0, 0}},
        {EffectId::CoinSpheres, 3, {1, 1, 1}},
        {EffectId::FireOrb, 2, {10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        m_effect = Play(c.id);
        m_effect->m_targetPos.x = c.count;
        Tick();
        std::vector<int> flags;
        for (const CEffectPrim* orb : m_effect->Prims())
            flags.push_back(orb->m_parts[0].m_vertexFlags[0]);
        EXPECT_EQ(flags, c.flags);
        if (c.id == EffectId::CoinSpheres) {
            const std::vector<CEffectPrim*> orbs = m_effect->Prims();
            EXPECT_EQ(orbs[1]->m_parts[0].m_values[6], 120);
            EXPECT_EQ(orbs[2]->m_parts[0].m_values[6], 240);
        }
        m_effect->m_frame = m_effect->m_lifeTime;
        Tick();
    }
}

TEST_F(RingsSlashesAndWeather, LensFlaresLeaveTheEffectNineBelowItsOwner)
{
    const std::vector<CEffectPrim*> prims = FirstPrims(EffectId::LensFlares);
    EXPECT_EQ(prims.size(), 20u);
    EXPECT_EQ(m_effect->m_pos.y, Owner().m_pos.y - 9);
}

TEST_F(RingsSlashesAndWeather, SparkleFountainsActEveryFourthTickOfTheirSpan)
{
    EXPECT_EQ(TicksWithLaunches(LaunchesPerTick(EffectId::SparkleFountain2, 200)).front(), 40);
    EXPECT_EQ(Sum(LaunchesPerTick(EffectId::SparkleFountain2, 200)), 21);
    EXPECT_EQ(Sum(LaunchesPerTick(EffectId::WarmSparkles, 200)), 21);
}

TEST_F(RingsSlashesAndWeather, TheTripleActionSoundsBeforeItsSpriteIsMade)
{
    const std::vector<int> counts = LaunchesPerTick(EffectId::TripleAction, 40);
    EXPECT_EQ(TicksWithLaunches(counts), (std::vector<int>{30}));
    EXPECT_EQ(SoundNames(), (std::vector<std::string>{"effect\\트리플액션.wav"_ko}));
}

TEST_F(RingsSlashesAndWeather, ASpriteAimedAtItsOwnPlaceTurnsWithTheCamera)
{
    std::set<int> actions;
    for (const float turn : {0.0f, 90.0f, 90.0f}) {
        View().AddLongitude(turn);
        View().SnapToTarget();
        m_effect = Play(EffectId::SpriteHit1);
        m_effect->m_targetPos = Owner().m_pos; // no direction: the fallback angle
        Tick();
        actions.insert(m_effect->Prims().at(0)->m_curAction);
    }
    EXPECT_EQ(actions.size(), 3u);
}

TEST_F(RingsSlashesAndWeather, TheBreezeHoldsTwoImagesAndTheHundredSpearsSoundEveryTick)
{
    EXPECT_EQ(FirstPrims(EffectId::Breeze).size(), 2u);
    m_effect = Play(EffectId::HundredSpears);
    Tick(100);
    EXPECT_EQ(std::ranges::count(SoundNames(), "hundred.wav"), 100);
}

TEST_F(RingsSlashesAndWeather, WindCurrentsFollowTheLevel)
{
    for (const int level : {0, 3}) {
        m_effect = Play(EffectId::WindCurrent);
        m_effect->m_level = level;
        Tick();
        std::vector<int> parities;
        for (const CEffectPrim* current : m_effect->Prims())
            parities.push_back(current->m_parts[0].m_vertexFlags[2]);
        EXPECT_EQ(parities, level == 0 ? std::vector<int>() : std::vector<int>({0, 1, 0}));
    }
}

TEST_F(RingsSlashesAndWeather, ArrowStreaksAimedAtTheirOwnPlaceAreOnlyTheirRandomLength)
{
    m_effect = Play(EffectId::SharpShooting);
    m_effect->m_targetPos = Owner().m_pos;
    Tick();
    for (const CEffectPrim* streaks : m_effect->Prims()) {
        for (const PRIM_PART& streak : streaks->m_parts)
            EXPECT_LT(streak.m_scale, 60);
    }
}

TEST_F(RingsSlashesAndWeather, MagnumRingsComeInTenPairsEveryThirdTick)
{
    const std::vector<int> counts = LaunchesPerTick(EffectId::MagnumRings, 60);
    EXPECT_EQ(TicksWithLaunches(counts), (std::vector<int>{25, 28, 31, 34, 37, 40, 43, 46, 49, 52}));
    EXPECT_EQ(m_effect->m_state, 11);
}

TEST_F(RingsSlashesAndWeather, PillarsNarrowWithTheirLevel)
{
    EXPECT_EQ(FirstPrims(EffectId::LightPillar)[0]->m_parts[0].m_scale, 50);
    EXPECT_EQ(FirstPrims(EffectId::LightPillar)[0]->m_parts[0].m_vertexFlags[0], 0);
    EXPECT_EQ(FirstPrims(EffectId::LevelPillar10)[0]->m_parts[0].m_scale, 40);
    EXPECT_EQ(Sum(LaunchesPerTick(EffectId::RisingFlash, 100)), 0);
}

TEST_F(RingsSlashesAndWeather, AnIvyShotAtItsOwnPlaceStaysLevel)
{
    for (const EffectId id : {EffectId::IvyShot, EffectId::IvySpark}) {
        m_effect = Play(id);
        m_effect->m_targetPos = Owner().m_pos;
        Tick();
        const PRIM_PART& shot = m_effect->Prims().at(0)->m_parts[0];
        EXPECT_EQ(shot.m_radius, 0);
        EXPECT_EQ(shot.m_values[2], 0);
        Draw();
    }
}

TEST_F(RingsSlashesAndWeather, FogLiesOnTheGroundAndTheFourthFlameHasNoPicture)
{
    const std::vector<CEffectPrim*> fog = FirstPrims(EffectId::Weather3);
    ASSERT_EQ(fog.size(), 80u);
    for (const PRIM_PART& part : fog[0]->m_parts)
        EXPECT_LE(part.m_offset.y, -20);
    EXPECT_EQ(fog[0]->m_actFrameCount, 3);
    EXPECT_EQ(fog[0]->Texture(1), nullptr);

    m_effect = Play(EffectId::AsuraStrike);
    Tick(2);
    const CEffectPrim& flames = *m_effect->Prims().back();
    EXPECT_EQ(flames.m_primId, 68);
    EXPECT_EQ(flames.m_parts[3].m_vertexFlags[0], 3);
    EXPECT_EQ(flames.Texture(3), nullptr);
    EXPECT_GE(m_effect->m_lifeTime, 1000);
}

TEST_F(RingsSlashesAndWeather, AfterImagesComeEveryTwentyTicksAndStartOverAfterTheLast)
{
    std::set<const CGameObject*> copies;
    m_effect = Play(EffectId::BlurImages);
    for (int tick = 0; tick <= 40; ++tick) {
        Tick();
        for (const CGameObject& object : World().Objects()) {
            if (dynamic_cast<const CBlurPC*>(&object))
                copies.insert(&object);
        }
    }
    EXPECT_EQ(copies.size(), 3u); // at ticks 0, 20 and 40
    EXPECT_EQ(Owner().m_colour.B(), 255);
    m_effect->m_frame = 9998;
    Tick();
    EXPECT_EQ(m_effect->m_frame, 1);

    // A monster is tinted, and copied never.
    World().RemoveGameObject(m_effect.Get());
    Tick(60);
    PlainActor& monster = World().Spawn<PlainActor>();
    monster.m_pos = Owner().m_pos;
    m_effect = monster.LaunchEffect(EffectId::BlurImagesFast);
    ASSERT_TRUE(m_effect);
    copies.clear();
    for (int tick = 0; tick <= 20; ++tick) {
        Tick();
        for (const CGameObject& object : World().Objects()) {
            if (dynamic_cast<const CBlurPC*>(&object) && copies.insert(&object).second)
                ADD_FAILURE() << "a copy of a monster at tick " << tick;
        }
    }
    EXPECT_EQ(monster.m_colour.R(), 225);
}

} // namespace
