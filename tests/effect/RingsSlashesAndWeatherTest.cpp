// Ring stacks, sparks and orbs, sprite animations, slashes and streaks, pillars and guards, weather and spell starts.
#include "actor/CGameActor.h"
#include "actor/PcCopies.h"
#include "base/CodePage.h"
#include "effect/EffectSteps.h"
#include "effect/skill/EffectTable.h"
#include "support/PlainActor.h"

#include <numeric>
#include <set>
#include <tuple>

namespace {

using RingsSlashesAndWeather = EffectSteps;

// The total over a whole run, used where the number of launches counts and not their ticks.
int Sum(const std::vector<int>& counts)
{
    return std::accumulate(counts.begin(), counts.end(), 0);
}

// Turns the counts of LaunchesPerTick into the numbers of the ticks that launched something. How
// many each launched is lost, so a tick with two launches is listed once.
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
    // Tick 0 is in all three lists because the rings themselves are launched then. The sparkles
    // come every sixth tick: 24 is the last multiple of 6 up to 25, and 48 the last up to 50.
    EXPECT_EQ(TicksWithLaunches(quick), (std::vector<int>{0, 6, 12, 18, 24}));
    const std::vector<int> wide = LaunchesPerTick(EffectId::HealRings, 60);
    EXPECT_EQ(TicksWithLaunches(wide), (std::vector<int>{0, 6, 12, 18, 24, 30, 36, 42, 48}));
    const std::vector<int> silent = LaunchesPerTick(EffectId::BlueHealColumn, 60);
    EXPECT_EQ(TicksWithLaunches(silent), (std::vector<int>{0}));
    // The record runs through all three effects. Two sounds mean one for each kind with a shower
    // and none for the silent column.
    EXPECT_EQ(std::ranges::count(SoundNames(), "_heal_effect.wav"), 2);
}

TEST_F(RingsSlashesAndWeather, EachRingStackLaysItsOwnRings)
{
    // The table tells apart effects that share one primitive id. The height is read from the
    // radius field of part 0 and the lean from its count. The hold is the tick at which the rings
    // begin to fade, and -1 means that they never reach it.
    const struct {
        EffectId id;
        int primId;
        float size;
        int activeParts;
        float height; // of part 0
        int lean;
        int hold;
    } cases[]{
        {EffectId::HealColumn, 60, 9, 4, 60, 90, 60},      {EffectId::GreatHealColumn, 60, 9, 4, 60, 90, 40},
        {EffectId::BlueHealColumn, 60, 4, 4, 60, 90, 40},  {EffectId::HealRings, 60, 9, 2, 40, 90, 60},
        {EffectId::WarpRings, 60, 4, 4, 180, 90, 58},      {EffectId::TeleportRings, 57, 4, 4, 100, 90, 0},
        {EffectId::Portal, 60, 4, 4, 30, 90, 1400},        {EffectId::ReadyPortal, 63, 5, 3, kLiftByTwo, 2, 100},
        {EffectId::SafetyWall, 60, 10, 3, 34, 90, 5500},   {EffectId::MagicCircle, 60, 4, 3, 50, 90, 1400},
        {EffectId::MagicCircle3, 60, 10, 3, 50, 90, 1400}, {EffectId::MagicCircle2, 60, 4, 3, 80, 90, 1400},
        {EffectId::MagicCircle2b, 60, 4, 3, 80, 90, -1}, // kept up for good
    };
    for (const auto& row : cases) {
        // Names the effect in the message of any check that fails further down in this round.
        SCOPED_TRACE(static_cast<int>(row.id));
        const std::vector<CEffectPrim*> prims = FirstPrims(row.id);
        ASSERT_FALSE(prims.empty());
        const CEffectPrim& rings = *prims.front();
        EXPECT_EQ(rings.m_primId, row.primId);
        EXPECT_EQ(rings.m_size, row.size);
        EXPECT_EQ(ActiveParts(rings), row.activeParts);
        EXPECT_EQ(rings.m_parts[0].m_radius, row.height);
        EXPECT_EQ(rings.m_parts[0].m_count, row.lean);
        EXPECT_EQ(rings.m_parts[0].m_hold, row.hold);
        EXPECT_EQ(rings.m_lifetime, m_effect->m_lifeTime);
    }
}

TEST_F(RingsSlashesAndWeather, TeleportRingsStayWhereTheOwnerStoodWhenTheyWereLaid)
{
    // A copy of the place, compared again after the owner has moved 20 and three more ticks have
    // passed: this effect must not follow, unlike the magic circle below.
    const C3dVector laid = Owner().m_pos;
    const std::vector<CEffectPrim*> prims = FirstPrims(EffectId::TeleportRings);
    ASSERT_EQ(prims.size(), 1u);
    for (const PRIM_PART& ring : prims[0]->m_parts)
        EXPECT_EQ(ring.m_vertexFlags[1], ToInt(ring.m_radius)); // how high the ring rises
    Owner().m_pos.x += 20;
    Tick(3);
    EXPECT_EQ(m_effect->m_pos, laid);
    EXPECT_EQ(std::ranges::count(SoundNames(), "effect\\EF_Teleportation.wav"), 1);
}

TEST_F(RingsSlashesAndWeather, TheGreatHealColumnRaisesASecondColumnWithItsOwnShower)
{
    const std::vector<int> counts = LaunchesPerTick(EffectId::GreatHealColumn, 60);
    std::vector<int> expected(60);
    // Both showers are added to the two columns. The first comes every 6 ticks from 6, the second
    // every 9 from 2. They never meet, as 2 + 9n is not divisible by 3, so no tick has more than
    // one launch.
    expected[0] = expected[1] = 1; // the two columns
    for (int tick = 6; tick <= 48; tick += 6)
        ++expected[tick];
    for (int tick = 2; tick <= 50; tick += 9)
        ++expected[tick];
    EXPECT_EQ(counts, expected);
}

TEST_F(RingsSlashesAndWeather, AReadyPortalChimesEveryFourteenTicks)
{
    m_effect = Play(EffectId::ReadyPortal);
    Tick(200);
    // 200 ticks cover 0 to 199, and the multiples of 14 from 0 to 196 are 15.
    EXPECT_EQ(std::ranges::count(SoundNames(), "effect\\EF_ReadyPortal.wav"), 15);
}

TEST_F(RingsSlashesAndWeather, TheGlassWallRaisesItsRingBeforeItsFirstPillars)
{
    const std::vector<CEffectPrim*> prims = FirstPrims(EffectId::GlassWallPillars);
    // The list keeps the order of the launches, so the ring with id 63 must come first and the
    // pillars with id 60 after it, in the same tick.
    ASSERT_EQ(prims.size(), 2u);
    EXPECT_EQ(prims[0]->m_primId, 63);
    EXPECT_EQ(prims[1]->m_primId, 60);
    EXPECT_EQ(prims[1]->m_parts[0].m_count, 25);
}

// Only its first rings are laid where the effect was launched; from its second tick it is wherever its owner is.
TEST_F(RingsSlashesAndWeather, AMagicCircleGoesWithItsOwnerAfterItsFirstTick)
{
    // FirstPrims runs tick 0 with the owner still at this place; each round of the loop then moves
    // the owner by 20 before the effect steps.
    const float launched = Owner().m_pos.x;
    FirstPrims(EffectId::MagicCircle);
    for (int tick = 1; tick <= 3; ++tick) {
        Owner().m_pos.x += 20;
        // The effect steps without its primitives, so each primitive still shows the place it was
        // given at its launch and not one it followed its owner to.
        StepAlone();
        EXPECT_EQ(m_effect->m_pos.x, Owner().m_pos.x) << tick;
    }
    const std::vector<CEffectPrim*> prims = m_effect->Prims();
    // The rising rings came in tick 1 and the clouds in tick 2. Three in the list after tick 3
    // means that this tick launched nothing.
    ASSERT_EQ(prims.size(), 3u);
    EXPECT_EQ(prims[1]->m_pos.x, launched + 20); // the rising rings
    EXPECT_EQ(prims[2]->m_pos.x, launched + 40); // the clouds
}

TEST_F(RingsSlashesAndWeather, AFountainStartsOverFromItsFirstTick)
{
    m_effect = Play(EffectId::ParticleFountain);
    Tick(3);
    // Puts the counter one short of its end, so that the next tick brings it round. The primitives
    // are released first, so that what is in the list afterwards was launched by the new start.
    m_effect->m_frame = kEndless - 1;
    m_effect->ReleasePrims();
    Tick();
    // Reaching the end of the counter must restart the effect and not delete it.
    ASSERT_TRUE(m_effect);
    const std::vector<CEffectPrim*> prims = m_effect->Prims();
    ASSERT_EQ(prims.size(), 2u); // the column and a particle, as at the start
    EXPECT_EQ(prims[0]->m_primId, 12);
    EXPECT_EQ(prims[1]->m_primId, 7);
    EXPECT_EQ(prims[1]->m_fadeOutTick, 47);
}

TEST_F(RingsSlashesAndWeather, AFountainGoesWithItsOwner)
{
    m_effect = Play(EffectId::ParticleFountain);
    Tick(30);
    EXPECT_EQ(m_effect->Prims().size(), 6u); // the column, two sets of rings and three motes
    // Removing the owner is enough to end the effect. Two ticks are allowed for it, after which no
    // effect object may be left in the world.
    World().RemoveActor(kOwnerId);
    Tick(2);
    EXPECT_FALSE(m_effect);
    EXPECT_EQ(CountEffectObjects(), 0);
}

TEST_F(RingsSlashesAndWeather, OrbsFollowTheCountThatTheLauncherSends)
{
    struct Case {
        // The launcher passes the number of orbs in the x of the target, as a float.
        EffectId id;
        float count;
        std::vector<int> flags;
    };
    // Five orbs are the most that are shown; more than that raises the flag of the orbs from the
    // first on. 7 is one round of five and two more, so two orbs have 20 and three still have 0.
    // 12 is two rounds and two more: two orbs have 21 and the rest 20. A count of 0 launches
    // nothing.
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
            // The coins share the circle evenly: 360 / 3 puts them at 0, 120 and 240 degrees.
            EXPECT_EQ(orbs[1]->m_parts[0].m_values[6], 120);
            EXPECT_EQ(orbs[2]->m_parts[0].m_values[6], 240);
        }
        // Sets the counter to the end of the effect's life, so that one more tick ends it before
        // the next case starts its own.
        m_effect->m_frame = m_effect->m_lifeTime;
        Tick();
    }
}

TEST_F(RingsSlashesAndWeather, LensFlaresLeaveTheEffectNineBelowItsOwner)
{
    const std::vector<CEffectPrim*> prims = FirstPrims(EffectId::LensFlares);
    EXPECT_EQ(prims.size(), 20u);
    // The effect itself is raised, not just its flares: y points down, so 9 less is 9 higher.
    EXPECT_EQ(m_effect->m_pos.y, Owner().m_pos.y - 9);
}

TEST_F(RingsSlashesAndWeather, SparkleFountainsActEveryFourthTickOfTheirSpan)
{
    // A launch every fourth tick from tick 40 gives 21 of them when the last is in tick 120: (120
    // - 40) / 4 + 1. The run of 200 ticks is long enough to show that no more follow.
    EXPECT_EQ(TicksWithLaunches(LaunchesPerTick(EffectId::SparkleFountain2, 200)).front(), 40);
    EXPECT_EQ(Sum(LaunchesPerTick(EffectId::SparkleFountain2, 200)), 21);
    EXPECT_EQ(Sum(LaunchesPerTick(EffectId::WarmSparkles, 200)), 21);
}

// The builders follow the owner only after the sound, so a step of the owner is heard a tick late.
TEST_F(RingsSlashesAndWeather, TheStabAndTheWarmSparklesSoundWhereTheEffectStood)
{
    for (const auto& [id, soundTick] :
         {std::pair{EffectId::BackStab, 20}, {EffectId::WarmSparkles, 10}, {EffectId::BlueHealColumn, 0}}) {
        m_effect = Play(id);
        StartFrameTimer();
        // Steps up to the tick before the sound, with the owner standing still.
        for (int tick = 0; tick < soundTick; ++tick)
            StepAlone();
        const C3dVector stood = m_effect->m_pos;
        // The owner moves just before the tick with the sound. If the effect followed it first,
        // the sound would be 10 further along x, so the two orders can be told apart.
        Owner().m_pos.x += 10;
        m_record.sounds.clear();
        StepAlone();
        ASSERT_EQ(m_record.sounds.size(), 1u) << static_cast<int>(id);
        // Sounds are recorded relative to the player, so the player's place is taken off the
        // expected one too.
        EXPECT_EQ(m_record.sounds[0].x, stood.x - PlayerPosition().x) << static_cast<int>(id);
    }
}

// These steps sound before their builder brings the effect to its owner; the blade wave of 720 follows first.
TEST_F(RingsSlashesAndWeather, SlashesAndStreaksSoundWhereTheEffectWasLeft)
{
    const struct {
        EffectId id;
        int soundTick;
        // True for the two rows in which the effect has already come to its owner when the sound
        // plays; the expected place then is the owner's new one.
        bool atOwner;
    } cases[]{
        {EffectId::SonicWave, 20, false},    {EffectId::SonicWave2, 20, false},   {EffectId::SlashFan, 0, false},
        {EffectId::WindSlash, 10, false},    {EffectId::WindBurst, 1, false},     {EffectId::WindCurrent, 0, false},
        {EffectId::EnergyRelease, 0, false}, {EffectId::PiercingShot, 28, false}, {EffectId::SharpShooting, 30, false},
        {EffectId::ArrowVolley, 30, false},  {EffectId::ShakingCombo, 44, true},  {EffectId::OchreFlash, 20, true},
    };
    for (const auto& c : cases) {
        m_effect = Play(c.id);
        StartFrameTimer();
        for (int tick = 0; tick < c.soundTick; ++tick)
            StepAlone();
        const C3dVector stood = m_effect->m_pos;
        Owner().m_pos.x += 10;
        // Empties the record, so that the one sound asserted below is that of the next step and
        // not one from an earlier tick.
        m_record.sounds.clear();
        StepAlone();
        ASSERT_EQ(m_record.sounds.size(), 1u) << static_cast<int>(c.id);
        const float heardAt = c.atOwner ? Owner().m_pos.x : stood.x;
        EXPECT_EQ(m_record.sounds[0].x, heardAt - PlayerPosition().x) << static_cast<int>(c.id);
    }
}

TEST_F(RingsSlashesAndWeather, AStormSpreadsAsFarAsItsParameterSays)
{
    // 1 or less is taken as no parameter; a wild one is held at the most the primitive can carry.
    for (auto [param, spread, reach] : {std::tuple{1.0f, 50.0f, 50}, {80.0f, 80.0f, 80}, {1e9f, 1e9f, 127}}) {
        SCOPED_TRACE(param);
        const std::vector<CEffectPrim*> prims = FirstPrims(EffectId::StormParticles, param);
        ASSERT_EQ(prims.size(), 1u);
        EXPECT_EQ(prims[0]->m_parts[0].m_extra[4], -spread);
        EXPECT_EQ(prims[0]->m_parts[0].m_vertexFlags[4], reach);
        EXPECT_EQ(ActiveParts(*prims[0]), 4);
    }
}

TEST_F(RingsSlashesAndWeather, TheSparkleFountainFadesItsOwnersOverlayInAndOut)
{
    m_effect = Play(EffectId::SparkleFountain1);
    std::vector<int> levels;
    for (int tick = 0; tick < 200; ++tick) {
        // Cleared before each tick, so the assertion shows that the effect sets the flag anew in
        // each of its 200 ticks, also in those where the level is 0.
        Owner().m_lookFlags = 0;
        Tick();
        ASSERT_TRUE(Owner().m_lookFlags & kLookBlueGlow) << tick;
        levels.push_back(Owner().m_tintLevel);
    }
    EXPECT_EQ(levels[0], 0);
    // The level rises by 1 a tick to 25 and is held there. From tick 150 it falls again: 25 - (151
    // - 150) = 24, and 0 at tick 175. The flag stays for 25 more ticks.
    EXPECT_EQ(levels[25], 25);
    EXPECT_EQ(levels[100], 25); // held between the two fades
    EXPECT_EQ(levels[151], 24);
    EXPECT_EQ(levels[175], 0);
    Owner().m_lookFlags = 0;
    Tick();
    EXPECT_FALSE(Owner().m_lookFlags & kLookBlueGlow); // from tick 200 on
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
    // The turns add up, so the camera stands at three directions a quarter turn apart. With no
    // direction to the target the sprite has one fixed angle in the world, and a different action
    // each time shows that the camera is taken into account.
    for (const float turn : {0.0f, 90.0f, 90.0f}) {
        View().AddLongitude(turn);
        // Without the snap the camera might still be on its way, and two of the three rounds could
        // come out with the same action.
        View().SnapToTarget();
        m_effect = Play(EffectId::SpriteHit1);
        m_effect->m_targetPos = Owner().m_pos; // no direction: the fallback angle
        Tick();
        actions.insert(m_effect->Prims().at(0)->m_curAction);
    }
    EXPECT_EQ(actions.size(), 3u);
}

TEST_F(RingsSlashesAndWeather, EachSpriteKindSetsUpItsOwnSprite)
{
    // One sprite primitive, id 5, serves all rows; what a kind decides is its act, how it is
    // blended, the ticks for each motion, whether it loops and how high it stands. A negative lift
    // is upward.
    const struct {
        EffectId id;
        std::string act;
        int renderFlags;
        int delay;
        bool loops;
        float lift;
    } cases[]{
        {EffectId::Castling, "이팩트\\캐슬링.act"_ko, RenderFlags::kLateBit | 1, 2, false, 0},
        {EffectId::FloorMat, "이팩트\\다다미.act"_ko, RenderFlags::kAlpha, 6, false, -6},
        {EffectId::MonsterSprite4, "이팩트\\m_ef04.act"_ko, RenderFlags::kLateBit | 1, 4, true, 0},
        {EffectId::PlainTrap, "이팩트\\기본트랩.act"_ko, RenderFlags::kAlpha, 2, true, -1},
        {EffectId::PetrifySprite, "몬스터\\stapo.act"_ko, RenderFlags::kLateBit | 1, 4, false, -8},
        {EffectId::ThornBullets, "몬스터\\mavka_bullet.act"_ko, RenderFlags::kOwnBlend, 6, true, -1},
        {EffectId::IceMineBurst, "이팩트\\icemine_.act"_ko, RenderFlags::kAlpha, 10, false, -1},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(static_cast<int>(row.id));
        const std::vector<CEffectPrim*> prims = FirstPrims(row.id);
        ASSERT_EQ(prims.size(), 1u);
        const CEffectPrim& sprite = *prims[0];
        EXPECT_EQ(sprite.m_primId, 5);
        EXPECT_EQ(sprite.GetActName(), row.act);
        EXPECT_EQ(sprite.m_renderFlags, row.renderFlags);
        EXPECT_EQ(sprite.m_actDelay, row.delay);
        EXPECT_EQ(sprite.m_actLoop, row.loops);
        EXPECT_EQ(sprite.m_anchorOffset.y, row.lift);
    }
    // The monster image of the ancient tree is faint and green.
    const CEffectPrim& tree = *FirstPrims(EffectId::AncientTrees).at(0);
    EXPECT_EQ(tree.m_flags, 0u);
    EXPECT_TRUE(InRange(ToInt(tree.m_alpha), 70, 140));
    EXPECT_EQ(tree.m_red, 85);
    EXPECT_EQ(tree.m_green, 255);
}

TEST_F(RingsSlashesAndWeather, AnEndlessSpriteOrPillarIsBuiltAgainWhenItsCounterComesRound)
{
    for (const EffectId id : {EffectId::MonsterSprite4, EffectId::PoisonPillar2}) {
        SCOPED_TRACE(static_cast<int>(id));
        m_effect = Play(id);
        Tick(5);
        ASSERT_EQ(m_effect->Prims().size(), 1u);
        // Skips nearly the whole counter. The first primitive is not released, so a rebuilt effect
        // has two in its list, and its life must be endless still.
        m_effect->m_frame = kEndless - 1;
        Tick();
        ASSERT_TRUE(m_effect);
        EXPECT_EQ(m_effect->Prims().size(), 2u);
        EXPECT_EQ(m_effect->m_lifeTime, kEndless);
    }
}

TEST_F(RingsSlashesAndWeather, StandingSpritesKeepThePlaceWhereTheyWereMade)
{
    for (const EffectId id : {EffectId::Demonstration, EffectId::StopSprite, EffectId::StopSprite2}) {
        SCOPED_TRACE(static_cast<int>(id));
        const C3dVector made = Owner().m_pos;
        const std::vector<CEffectPrim*> prims = FirstPrims(id);
        ASSERT_EQ(prims.size(), 1u);
        CEffectPrim& sprite = *prims[0];
        EXPECT_EQ(sprite.m_primId, 51);
        // The lift differs between the three: 1 and 7 above the owner, and none for the last.
        const float lift = id == EffectId::Demonstration ? -1 : id == EffectId::StopSprite ? -7 : 0;
        const C3dVector place = made + C3dVector{0, lift, 0};
        // The place is stored in the third point of the part, so the sprite can stay there even
        // when its effect moves off with the owner.
        EXPECT_EQ(sprite.m_parts[0].Vec(2), place);
        EXPECT_EQ(ActiveParts(sprite), 1);
        if (id == EffectId::StopSprite2) {
            EXPECT_EQ(sprite.m_flags, kPrimHoldLastFrame); // the confinement holds its last frame
            EXPECT_EQ(sprite.m_alpha, 100);
        }
        Owner().m_pos.x += 10;
        StepAlone();
        // Both sides are truth values: the effect is still at the old x for the first kind and
        // must have left it for the other two.
        EXPECT_EQ(m_effect->m_pos.x == made.x, id == EffectId::Demonstration); // the others follow their owner
        // Puts the owner back and ends the effect, so that the next kind starts from the same
        // place and alone.
        Owner().m_pos = made;
        m_effect->m_frame = m_effect->m_lifeTime;
        Tick();
    }
}

TEST_F(RingsSlashesAndWeather, TheBreezeHoldsTwoImagesAndTheHundredSpearsSoundEveryTick)
{
    EXPECT_EQ(FirstPrims(EffectId::Breeze).size(), 2u);
    m_effect = Play(EffectId::HundredSpears);
    Tick(100);
    // One sound a tick, with none left out in the 100 ticks, the first and the last included.
    EXPECT_EQ(std::ranges::count(SoundNames(), "hundred.wav"), 100);
}

TEST_F(RingsSlashesAndWeather, WindCurrentsFollowTheLevel)
{
    for (const int level : {0, 3}) {
        m_effect = Play(EffectId::WindCurrent);
        // The level is set between Play and the first tick, as the currents are launched in that
        // tick, one for each level. Level 0 therefore launches none, and level 3 gives the flags
        // 0, 1, 0, which alternate from one current to the next.
        m_effect->m_level = level;
        Tick();
        std::vector<int> parities;
        for (const CEffectPrim* current : m_effect->Prims())
            parities.push_back(current->m_parts[0].m_vertexFlags[2]);
        EXPECT_EQ(parities, level == 0 ? std::vector<int>() : std::vector<int>({0, 1, 0}));
    }
}

TEST_F(RingsSlashesAndWeather, AWindBurstMovesItsMiddleOnEachOfItsFiveTicks)
{
    FirstPrims(EffectId::WindBurst);
    const C3dVector owner = Owner().m_pos;
    // The middle of each burst, relative to the owner: first on it, then 5 to either side along x,
    // then 5 to either side along z.
    const float shifts[][2] = {{0, 0}, {5, 0}, {-5, 0}, {0, 5}, {0, -5}};
    for (size_t tick = 0; tick < std::size(shifts); ++tick) {
        const std::vector<CEffectPrim*> prims = m_effect->Prims();
        ASSERT_EQ(prims.size(), tick + 1);
        // The newest burst is the last in the list. The effect steps alone, so the blades are
        // still where they were laid.
        for (const PRIM_PART& blade : prims.back()->m_parts) {
            EXPECT_EQ(blade.m_offset.x, owner.x + shifts[tick][0]) << tick;
            EXPECT_EQ(blade.m_offset.z, owner.z + shifts[tick][1]) << tick;
        }
        StepAlone();
    }
    // The loop has stepped once more after the fifth burst, so an unchanged count shows that there
    // is no sixth.
    EXPECT_EQ(m_effect->Prims().size(), std::size(shifts));
}

TEST_F(RingsSlashesAndWeather, ARingWaveIsSmallerWhenItsSecondPointStandsOffTheGround)
{
    // The height of the second point does two things: it becomes the offset of the rings from
    // their anchor, and any height other than 0 picks the smaller scale, here 2.4 in place of 3.4.
    for (auto [height, scale] : {std::pair{0.0f, 3.4f}, {-12.0f, 2.4f}}) {
        m_effect = Play(EffectId::RingWave);
        m_effect->m_targetPos2 = {0, height, 0};
        Tick();
        const CEffectPrim& rings = *m_effect->Prims().at(0);
        EXPECT_EQ(rings.m_parts[0].m_scale, scale);
        EXPECT_EQ(rings.m_anchorOffset.y, height);
        EXPECT_EQ(ActiveParts(rings), 3);
    }
}

TEST_F(RingsSlashesAndWeather, ArrowStreaksAimedAtTheirOwnPlaceAreOnlyTheirRandomLength)
{
    m_effect = Play(EffectId::SharpShooting);
    // The distance to the target is 0, so what remains of the length is its random part, which is
    // below 60. A length that is not a number would fail this check as well.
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
    // Ten launches, 3 ticks apart: 25 + 9 * 3 = 52. The state of the effect is left at 11 when the
    // tenth is done, which is what keeps a further one from coming in tick 55.
    EXPECT_EQ(TicksWithLaunches(counts), (std::vector<int>{25, 28, 31, 34, 37, 40, 43, 46, 49, 52}));
    EXPECT_EQ(m_effect->m_state, 11);
}

// The sound comes before the builder brings the effect to its owner, also on the first tick.
TEST_F(RingsSlashesAndWeather, PillarsRaysRingsAndPetalsSoundWhereTheEffectWasLeft)
{
    for (const auto& [id, soundTick] : {std::pair{EffectId::WidePoisonPillar, 1},
                                        {EffectId::LightRays, 30},
                                        {EffectId::CloudRings, 0},
                                        {EffectId::IvyPetals, 0}}) {
        m_effect = Play(id);
        StartFrameTimer();
        for (int tick = 0; tick < soundTick; ++tick)
            StepAlone();
        const C3dVector stood = m_effect->m_pos;
        Owner().m_pos.x += 10;
        m_record.sounds.clear();
        StepAlone();
        // Some of these effects may make more than one sound in the tick; the first is the one
        // whose place is compared.
        ASSERT_FALSE(m_record.sounds.empty()) << static_cast<int>(id);
        EXPECT_EQ(m_record.sounds[0].x, stood.x - PlayerPosition().x) << static_cast<int>(id);
    }
}

TEST_F(RingsSlashesAndWeather, PillarsNarrowWithTheirLevel)
{
    // The plain pillar has a scale of 50, and at level 10 it is down to 40. The last effect
    // launches nothing at all in 100 ticks, which is its expected behaviour.
    EXPECT_EQ(FirstPrims(EffectId::LightPillar)[0]->m_parts[0].m_scale, 50);
    EXPECT_EQ(FirstPrims(EffectId::LightPillar)[0]->m_parts[0].m_vertexFlags[0], 0);
    EXPECT_EQ(FirstPrims(EffectId::LevelPillar10)[0]->m_parts[0].m_scale, 40);
    EXPECT_EQ(Sum(LaunchesPerTick(EffectId::RisingFlash, 100)), 0);
}

TEST_F(RingsSlashesAndWeather, APowerAuraFlickersItsOwnerBetweenItsColourAndWhite)
{
    FirstPrims(EffectId::BenedictionAura);
    for (int tick = 1; tick <= 31; ++tick) {
        Owner().m_lookFlags = 0;
        // A known colour before each step: blue is still 3 if the effect left it alone, 0 in the
        // coloured ticks and 255 in the white ones, so the three cases cannot be mixed up.
        Owner().SetARGB(-1, 1, 2, 3);
        StepAlone();
        const bool flickers = InRange(tick, 10, 30);
        // From tick 10 to tick 30, both included, the even ticks are coloured and drawn
        // additively, and the odd ones are white without that flag. FirstPrims has already run
        // tick 0, so the loop begins at 1.
        const bool coloured = flickers && tick % 2 == 0;
        EXPECT_EQ(Owner().m_lookFlags & kLookAdditive, coloured ? kLookAdditive : 0u) << tick;
        EXPECT_EQ(Owner().m_colour.B(), !flickers ? 3 : coloured ? 0 : 255) << tick;
    }
}

TEST_F(RingsSlashesAndWeather, WingsStandOnTheOwnersBackAboveTheGround)
{
    m_effect = Play(EffectId::Wings);
    Tick(3);
    const CEffectPrim& wings = *m_effect->Prims().at(0);
    EXPECT_EQ(ActiveParts(wings), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_NEAR(wings.m_parts[i].m_values[0], -8, 0.05f) << i; // the height of the root
}

TEST_F(RingsSlashesAndWeather, AnIvyShotAtItsOwnPlaceStaysLevel)
{
    for (const EffectId id : {EffectId::IvyShot, EffectId::IvySpark}) {
        m_effect = Play(id);
        // With the target at its own place the shot has no length to take a slope from. Both
        // angles must come out as 0, not as the result of a division by zero.
        m_effect->m_targetPos = Owner().m_pos;
        Tick();
        const PRIM_PART& shot = m_effect->Prims().at(0)->m_parts[0];
        EXPECT_EQ(shot.m_radius, 0);
        EXPECT_EQ(shot.m_values[2], 0);
        // Nothing is expected of the quads; the call runs the drawing code on a shot of no length.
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
    // The act counts three frames, but there is no picture under index 1. Drawing has to cope with
    // that, as it does for any quad without a texture: it is not queued.
    EXPECT_EQ(fog[0]->Texture(1), nullptr);

    m_effect = Play(EffectId::AsuraStrike);
    Tick(2);
    const CEffectPrim& flames = *m_effect->Prims().back();
    EXPECT_EQ(flames.m_primId, 68);
    // The fourth flame asks for texture 3 by its vertex flag, and there is none, so this flame is
    // set up like the others but has nothing to show.
    EXPECT_EQ(flames.m_parts[3].m_vertexFlags[0], 3);
    EXPECT_EQ(flames.Texture(3), nullptr);
    EXPECT_GE(m_effect->m_lifeTime, 1000);
}

TEST_F(RingsSlashesAndWeather, AfterImagesComeEveryTwentyTicksAndStartOverAfterTheLast)
{
    // A set of addresses: a copy lives for several ticks and is met again in each of them, but it
    // counts once.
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
    // One tick from here passes the last frame, and the counter reads 1 afterwards: the effect has
    // run its first frame again in that same tick.
    m_effect->m_frame = 9998;
    Tick();
    EXPECT_EQ(m_effect->m_frame, 1);

    // A monster is tinted, and copied never.
    World().RemoveGameObject(m_effect.Get());
    // Gives the last copies of the player time to disappear, since one that was still there would
    // be taken for a copy of the monster.
    Tick(60);
    PlainActor& monster = World().Spawn<PlainActor>();
    monster.m_pos = Owner().m_pos;
    m_effect = monster.LaunchEffect(EffectId::BlurImagesFast);
    ASSERT_TRUE(m_effect);
    copies.clear();
    for (int tick = 0; tick <= 20; ++tick) {
        Tick();
        for (const CGameObject& object : World().Objects()) {
            // The insert is part of the condition, so a copy is reported in the tick it appears
            // and not again in each one after it.
            if (dynamic_cast<const CBlurPC*>(&object) && copies.insert(&object).second)
                ADD_FAILURE() << "a copy of a monster at tick " << tick;
        }
    }
    // The tint shows that the effect did run on the monster, so the missing copies are not just
    // the result of an effect that never started.
    EXPECT_EQ(monster.m_colour.R(), 225);
}

} // namespace
