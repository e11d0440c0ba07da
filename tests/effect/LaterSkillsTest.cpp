// The later skills: how they tint, light and turn their owner, what their builders launch and when, and what they make
// of the launch parameters of a map.
#include "actor/CPc.h"
#include "actor/PcCopies.h"
#include "base/CodePage.h"
#include "base/Numeric.h"
#include "base/Random.h"
#include "effect/EffectSteps.h"
#include "gamemode/GameMsg.h"
#include "support/PlainActor.h"
#include "world/Scene.h"

#include <limits>
#include <numbers>
#include <numeric>
#include <optional>
#include <set>

namespace {

using enum EffectId;
using testing::Each;
using testing::ElementsAre;

// The tests share m_effect, a handle that turns false once its effect is gone, and most of them
// tell an effect's end by testing it. Shakes, sounds and copies are counted across the whole
// record or world, so each test clears them, counts them first or compares with the count before.
class LaterSkills : public EffectSteps {
protected:
    // Steps the effect up to and including `tick`, its owner drawn after each as in a frame, so that looks last a tick.
    void StepTo(int tick)
    {
        // The loop goes by the effect's own m_frame, not by a number of calls: StepTo(2) on a
        // fresh effect runs ticks 0, 1 and 2, and a tick already passed steps nothing. The handle
        // is tested again after Tick, as that tick may have been the effect's last.
        while (m_effect && m_effect->m_frame <= tick) {
            Tick();
            if (m_effect && m_effect->m_owner)
                m_effect->m_owner->m_drawn = true;
        }
    }

    // Launches on an owner other than the fixture's and keeps the handle in m_effect, so that
    // StepTo follows this effect too.
    Handle<CVorEffect> PlayOn(CAbleToMakeEffect& owner, EffectId id)
    {
        m_effect = owner.LaunchEffect(id);
        return m_effect;
    }

    int CountCopies()
    {
        int count = 0;
        for (const CGameObject& object : World().Objects())
            count += dynamic_cast<const CPcCopy*>(&object) != nullptr;
        return count;
    }

    // Counts every shake message in the record, including those of earlier effects in the same
    // test. Callers therefore note the count before they play and compare the difference.
    long Shakes() const
    {
        long count = 0;
        for (const ModeMessage& message : m_record.modeMessages)
            count += message.Is(GameMsg::Shake);
        return count;
    }
};

// Leaves out the alpha byte, so a colour compares equal however faint the object is.
uint32_t Rgb(const CRenderObject& object)
{
    return object.m_colour.value & 0xFFFFFF;
}

TEST_F(LaterSkills, FlashesAlternateWithWhite)
{
    const struct {
        EffectId id;
        int tick;
        uint32_t rgb;
    } cases[]{
        {BlueFlash, 2, 0x0000FF},    {BlueFlash, 3, 0xFFFFFF},    {RedFlash, 10, 0xFF0000}, {RedFlash, 11, 0xFFFFFF},
        {BodyTrick, 22, 0xFA3232},   {BodyTrick, 23, 0xFFFFFF},   {GoldTint, 0, 0xFBC804},  {PinkSparkles, 4, 0xFF59B6},
        {SoulChange2, 59, 0xFFFFFF}, {SoulChange3, 60, 0x9B9BFF},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(Raw(row.id));
        // Starts each row from white, so that a tint left by the row before cannot pass for this
        // one's.
        Owner().SetARGB(255, 255, 255, 255);
        m_effect = Play(row.id);
        StepTo(row.tick);
        EXPECT_EQ(Rgb(Owner()), row.rgb) << row.tick;
        World().RemoveGameObject(m_effect.Get());
        Tick();
    }
}

TEST_F(LaterSkills, TheFirstEffectToLightTheOwnerKeepsItsLevelForThatTick)
{
    // Both glows run ticks 0 to 30 side by side on one owner. The level of 20 belongs to the one
    // launched first; the second comes later in each tick and must not overwrite it.
    Handle<CVorEffect> first = Play(EndlessBlueGlow);
    Handle<CVorEffect> second = Play(BlueGlowSlow);
    Tick(31);
    EXPECT_EQ(Owner().m_tintLevel, 20);

    World().RemoveGameObject(first.Get());
    Handle<CVorEffect> forcing = Play(BlueGlowQuick); // sets its level even over another's
    Draw();
    Tick();
    EXPECT_TRUE(Owner().m_lookFlags & kLookBlueGlow);
    EXPECT_EQ(Owner().m_tintLevel, 0); // 3 × its tick 0, written after the slow glow's 10
}

TEST_F(LaterSkills, OverlayLevelsFollowTheTicks)
{
    // The pairs pin the slope as well as a value. The green outline falls by 5 a tick, 200 at tick
    // 0 and 200 - 39 × 5 = 5 at tick 39; the red glow matches its tick divided by 8 in whole
    // numbers, 9 / 8 = 1 and 201 / 8 = 25.
    const struct {
        EffectId id;
        int tick;
        int level;
    } cases[]{
        {EndlessRedGlow, 9, 1},   {EndlessRedGlow, 201, 25}, {GreenOutlineOut, 0, 200},
        {GreenOutlineOut, 39, 5}, {BlueOutlineIn, 24, 192},  {Unshrink, 5, 30},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(Raw(row.id));
        m_effect = Play(row.id);
        StepTo(row.tick);
        const CRenderObject& owner = Owner();
        // Each id writes its level to a field of its own kind: the zoom step for Unshrink, the
        // tint level for the glow and the tint alpha for the outlines. A new row of another kind
        // needs its field chosen here.
        const int written = row.id == Unshrink                ? owner.m_zoomStep
                            : IsOneOf(row.id, EndlessRedGlow) ? owner.m_tintLevel
                                                              : owner.m_tintAlpha;
        EXPECT_EQ(written, row.level) << row.tick;
        World().RemoveGameObject(m_effect.Get());
        Tick();
        // With the effect gone, the owner is marked as drawn and stepped once more, so that the
        // look of this row has run out before the next row starts.
        Owner().m_drawn = true;
        Tick();
    }
}

TEST_F(LaterSkills, OwnersSpinOnlyWhileStandingAndWrapAt360)
{
    // One tick adds 12 degrees, so 355 crosses the full turn at once and the wrap is tested on the
    // first step.
    Owner().m_heading = 355;
    m_effect = Play(FastSpin);
    Tick();
    EXPECT_EQ(Owner().m_heading, 7); // 367 - 360
    // After 61 ticks in all the spin must be over. The resting heading is not fixed; only that a
    // further tick leaves it alone.
    Tick(60);
    const float still = Owner().m_heading;
    Tick();
    EXPECT_EQ(Owner().m_heading, still);

    PlainActor& monster = World().Spawn<PlainActor>();
    // Both spins meet an owner in its attack state: CastingSpin must leave the heading at 10,
    // AttackSpin must move it. State and heading are set again for each id, so that neither row
    // depends on what the other's ticks left.
    for (auto [id, turns] : {std::pair{CastingSpin, false}, {AttackSpin, true}}) {
        monster.m_state = ActorState::Attack;
        monster.m_heading = 10;
        PlayOn(monster, id);
        Tick(3);
        EXPECT_EQ(monster.m_heading != 10, turns) << Raw(id);
    }
}

TEST_F(LaterSkills, AfterImagesAreLeftByCharactersOnly)
{
    // The monster goes first because CountCopies looks at the whole world: the count has to be 0
    // before the character leaves its own copies.
    PlainActor& monster = World().Spawn<PlainActor>();
    monster.m_pos = Owner().m_pos;
    PlayOn(monster, AfterImages);
    Tick(3);
    EXPECT_EQ(CountCopies(), 0);

    m_effect = Play(AfterImages);
    Tick(3);
    EXPECT_EQ(CountCopies(), 3); // one a tick
}

TEST_F(LaterSkills, OnlyACharacterWithTheOptionTurnsPinkAfterTheDoubleFlash)
{
    PlainActor& monster = World().Spawn<PlainActor>();
    // Both owners get the same option bit, so the kind of owner is the only thing that can make
    // the results differ.
    static_cast<CGameActor&>(Owner()).m_option |= 0x1;
    monster.m_option |= 0x1;
    for (CGameActor* owner : {&Owner(), static_cast<CGameActor*>(&monster)}) {
        PlayOn(*owner, DoubleFlashBurst);
        StepTo(61);
    }
    EXPECT_EQ(Rgb(Owner()), 0xFF80FFu);
    EXPECT_TRUE(Owner().m_colourLocked);
    EXPECT_FALSE(monster.m_colourLocked);
}

TEST_F(LaterSkills, TheDragonsFearShakesTheCameraOnce)
{
    const long shakes = Shakes();
    m_effect = Play(DragonFear);
    Tick(20);
    EXPECT_EQ(Shakes(), shakes + 1);
}

TEST_F(LaterSkills, CuesSoundOnceOnTheirTickFromWhereTheyAreHeard)
{
    // Where a cue is expected: at the owner's place on the tick of the sound, at the place where
    // the effect was launched, or on the listener itself, which gives zero offsets.
    enum Heard { AtOwner, WhereLaunched, AtListener };
    const struct {
        EffectId id;
        int tick;
        std::vector<std::string_view> sounds;
        Heard heard;
        bool follows; // the effect keeps to its owner on the other ticks too
    } cases[]{
        {AimedBolt, 1, {"aimed.wav"}, AtOwner, true},
        {Laulamus, 1, {"lauagnus.wav"}, AtOwner, true},
        {FireDragon, 0, {"effect\\폭염룡.wav"_ko}, AtOwner, false},
        {RuneFailed, 0, {"effect\\p_failed.wav"}, AtOwner, false},
        {SmallStormGust, 0, {"effect\\wizard_stormgust.wav"}, WhereLaunched, false},
        {PoisonSounds, 1, {"effect\\assasin_enchantpoison.wav", "effect\\EF_PoisonAttack.wav"}, AtListener, false},
        {DesperadoSound, 45, {"effect\\데스페라도.wav"_ko}, AtListener, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(Raw(row.id));
        m_record.sounds.clear();
        const C3dVector launched = Owner().m_pos;
        m_effect = Play(row.id);
        m_effect->m_str.Unload(); // an animation that ends would end some of them before their tick
        C3dVector heardFrom;
        // Five ticks beyond the cue are run as well. A cue that sounded again would lengthen the
        // list of names, which has to match exactly.
        for (int tick = 0; tick <= row.tick + 5; ++tick) {
            // Moving the owner 2 units before each tick pulls the candidate places apart. For a
            // cue on tick 1 the owner is 4 units from the launch point, so a sound played from the
            // wrong one of the two fails the comparison.
            Owner().m_pos.x += 2; // it walks off while the effect plays
            if (tick == row.tick)
                heardFrom = Owner().m_pos;
            Tick();
        }
        // Sounds are recorded relative to the player, so the player's position is taken off both
        // places. Only x and z are compared below.
        const C3dVector expected = row.heard == AtOwner         ? heardFrom - PlayerPosition()
                                   : row.heard == WhereLaunched ? launched - PlayerPosition()
                                                                : C3dVector{};
        EXPECT_THAT(SoundNames(), testing::ElementsAreArray(row.sounds));
        for (const PlayedSound& sound : m_record.sounds) {
            EXPECT_FLOAT_EQ(sound.x, expected.x);
            EXPECT_FLOAT_EQ(sound.z, expected.z);
        }
        // An effect may already have ended by now; whether it follows its owner can be checked
        // only on one that is still there.
        if (m_effect) {
            EXPECT_EQ(m_effect->m_pos.x == Owner().m_pos.x, row.follows);
        }
        World().RemoveGameObject(m_effect.Get());
        Tick();
    }
}

TEST_F(LaterSkills, OnlyTheIdsThatEndWithTheirAnimationEndWithoutItsFile)
{
    const struct {
        EffectId id;
        int ticks;
    } cases[]{
        {FoodStr, 1},
        {RuneSuccess, 1},
        {CrimsonRock, 100},
        {CriticalWound, 50},
        {static_cast<EffectId>(491), 100},
        {PersistentFireWall, 1},
        {Enervation, 100},
    };
    for (const auto& [id, ticks] : cases) {
        m_effect = Play(id);
        // Without its animation, an id that ends with it lives for a single tick, while the others
        // run out their own 50 or 100 ticks.
        m_effect->m_str.Unload();
        int lived = 0;
        // The cap of 200 lies above every expected life, so an effect that never ends fails the
        // comparison instead of hanging the test.
        for (; m_effect && lived < 200; ++lived)
            Tick();
        EXPECT_EQ(lived, ticks) << Raw(id);
    }
}

TEST_F(LaterSkills, MessageStepsShakeAndCountOnlyTheirTicks)
{
    const long shakes = Shakes();
    m_effect = Play(LongShake);
    // Runs well past the last expected shake at tick 95, so that any later one would be counted
    // too.
    Tick(200);
    EXPECT_EQ(Shakes(), shakes + 20); // ticks 0, 5 ... 95
    m_effect = Play(Blank511);
    Tick(9);
    EXPECT_TRUE(m_effect);
    Tick();
    EXPECT_FALSE(m_effect);
}

TEST_F(LaterSkills, TheRingFanLengthensItsEffectAndFadesItsRingsInOneByOne)
{
    const std::vector<CEffectPrim*> fans = FirstPrims(RingFan);
    EXPECT_EQ(m_effect->m_lifeTime, 56);
    ASSERT_EQ(fans.size(), 2u);
    for (const CEffectPrim* fan : fans) {
        EXPECT_EQ(fan->m_lifetime, 56);
        std::vector<int> ticks, alphas;
        // The parts of a fan start at ticks 0, -5, -10 and -15, all with alpha 0. The last ring
        // thus has 15 ticks to count before it reaches the point at which the first one starts.
        for (const PRIM_PART& part : fan->m_parts) {
            ticks.push_back(part.m_tick);
            alphas.push_back(part.m_alpha);
        }
        EXPECT_THAT(ticks, ElementsAre(0, -5, -10, -15));
        EXPECT_THAT(alphas, Each(0));
    }
}

TEST_F(LaterSkills, BuildersActOnTheirOwnTicksOnly)
{
    // The zeros matter as much as the launches. LeafSwarm, for one, is run for 11 ticks to show
    // that its ten launches stop, and FireBallSprites shows the pause on ticks 4 and 5 before its
    // next volley begins on tick 6.
    const struct {
        EffectId id;
        int ticks;
        std::vector<int> launched; // on ticks 0, 1, 2 ...
    } cases[]{
        {BlueRingBurst, 3, {6, 0, 0}},
        {SplashDroplets, 3, {40, 0, 0}},
        {RocketPunch, 8, {1, 0, 1, 0, 1, 0, 1, 0}},
        {LeafSwarm, 11, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}},
        {HomingMotes, 2, {40, 0}},
        {StaggeredRings2, 11, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {ShockScroll, 3, {2, 2, 0}},
        {FlakeBurst3, 9, {1, 0, 0, 0, 1, 0, 0, 0, 1}},
        {FallingLightning, 11, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {MelodyFlash, 11, {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}},
        {ThrowStreaks, 2, {8, 0}},
        {LineBurst, 2, {8, 0}},
        {FireBallSprites, 7, {1, 1, 1, 1, 0, 0, 1}},
        {FlyingSprite9, 3, {1, 1, 0}},
        {SoulChange, 4, {1, 0, 1, 0}},
    };
    for (const auto& row : cases)
        EXPECT_EQ(LaunchesPerTick(row.id, row.ticks), row.launched) << Raw(row.id);
}

// Ten of them, one a tick, 36 degrees apart and 40 units out: wider than the close contact sheet shows.
TEST_F(LaterSkills, SummonedMonstersStandInAWideRingOnTheGround)
{
    for (EffectId id : {WargRing, DollRing}) {
        m_effect = Play(id);
        // Two ticks more than the ten monsters need, so that an eleventh would show in the count.
        Tick(12);
        const std::vector<CEffectPrim*> monsters = m_effect->Prims();
        ASSERT_EQ(monsters.size(), 10u) << Raw(id);
        for (size_t i = 0; i < monsters.size(); ++i) {
            const C3dVector from = monsters[i]->m_pos - m_effect->Owner().m_pos;
            // Index i relies on Prims() giving the monsters in the order of their launch. The
            // angle runs from +z towards +x: monster 0 stands at (0, 40), monster 2 at 72 degrees,
            // about (38.0, 12.4), and monster 5 at (0, -40) in x and z.
            const float angle = static_cast<float>(36 * i) * std::numbers::pi_v<float> / 180;
            EXPECT_NEAR(from.x, 40 * std::sin(angle), 0.05f) << i;
            EXPECT_NEAR(from.z, 40 * std::cos(angle), 0.05f) << i;
            EXPECT_EQ(from.y, 0) << i;
        }
        m_effect = {};
        Owner().StopEffects(id);
        Tick(2);
    }
}

TEST_F(LaterSkills, TheBeginSpellCircleLastsAtLeast120Ticks)
{
    m_effect = Play(SpellCircle3);
    // Alive after 119 ticks and gone after 121, which leaves the exact last tick open by one.
    Tick(119);
    EXPECT_TRUE(m_effect);
    Tick(2);
    EXPECT_FALSE(m_effect);
}

TEST_F(LaterSkills, DropletsTakeTheirSpreadAndColourFromTheMap)
{
    // The parameters are set between Play and the first Tick, because all the drops are launched
    // on tick 0 and later values would reach none of them.
    m_effect = Play(SplashDroplets);
    m_effect->m_param = {35, 0, 9'128'064, 0}; // digits above the sixth are ignored
    Tick();
    for (const CEffectPrim* drop : m_effect->Prims()) {
        const PRIM_PART& part = drop->m_parts[0];
        EXPECT_EQ(part.m_count, 35);
        // The two sizes are 0.7 and 0.45 of the spread: 35 × 0.7 = 24.5 and 35 × 0.45 = 15.75.
        EXPECT_THAT(part.m_scale, testing::AnyOf(24.5f, 15.75f));
        // The colour is packed in decimal, two digits to a channel: 9128064 loses its leading 9,
        // and 128064 splits into 12, 80 and 64.
        EXPECT_EQ(part.m_vertexFlags[10], 12);
        EXPECT_EQ(part.m_vertexFlags[11], 80);
        EXPECT_EQ(part.m_vertexFlags[12], 64);
    }
    m_effect = Play(SplashDroplets);
    Tick();
    EXPECT_EQ(m_effect->m_param[0], 10); // raised to the least spread
}

// A colour in the map's parameters that is no number, or is infinite, leaves the drops black.
TEST_F(LaterSkills, DropletsOfAColourThatIsNoNumberAreBlack)
{
    // Converting either value to an integer is undefined in C++, so it has to be caught before any
    // digits are taken from it. The drops must still be launched, since the first one is read
    // here.
    for (float colour : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        m_effect = Play(SplashDroplets);
        m_effect->m_param = {35, 0, colour, 0};
        Tick();
        const PRIM_PART& part = m_effect->Prims().front()->m_parts[0];
        EXPECT_EQ(part.m_vertexFlags[10], 0);
        EXPECT_EQ(part.m_vertexFlags[11], 0);
        EXPECT_EQ(part.m_vertexFlags[12], 0);
    }
}

TEST_F(LaterSkills, FrostOrbsComeAsTheTargetCountsAtMostFive)
{
    for (auto [asked, orbs] : {std::pair{7.0f, 5u}, {3.0f, 3u}, {0.5f, 0u}, {-4.0f, 0u}}) {
        m_effect = Play(FrostOrbs);
        // Here the x of the target position carries a number of orbs, not a place. It is cut to a
        // whole number and held between 0 and 5, so 0.5 and -4 both give none.
        m_effect->m_targetPos.x = asked;
        Tick();
        const std::vector<CEffectPrim*> prims = m_effect->Prims();
        EXPECT_EQ(prims.size(), orbs) << asked;
        if (orbs == 5) {
            // The spacing follows the number asked for, not the number launched: 360 / 7 = 51.43
            // degrees, where five evenly spread orbs would stand 72 apart.
            EXPECT_NEAR(prims[1]->m_parts[0].m_values[6], 51.43f, 0.01f);
        }
        World().RemoveGameObject(m_effect.Get());
        Tick();
    }
}

TEST_F(LaterSkills, SparklesRiseEveryOtherTickAndFadeOverTheirLastTwenty)
{
    EXPECT_EQ(LaunchesPerTick(Enervation, 6), (std::vector<int>{1, 0, 1, 0, 1, 0}));
    const CEffectPrim& sparkle = *FirstPrims(Enervation).front();
    EXPECT_EQ(sparkle.m_lifetime, 50);
    // Fading from tick 30 of a life of 50 leaves 20 ticks, in which steps of 10 cover 200 levels
    // of alpha.
    EXPECT_EQ(sparkle.m_fadeOutTick, 30);
    EXPECT_EQ(sparkle.m_alphaSpeed, 10);
}

TEST_F(LaterSkills, SpellStartsMakeTwoRingsAndSoundOnlyWhereTheyShould)
{
    const struct {
        EffectId id;
        std::optional<float> height; // of the begin-spell sound; none when silent
    } cases[]{
        {BlueSpellStart, -100},           {BlackSpellStart, 0}, {BlackSpellStart2, std::nullopt},
        {WhiteYellowRings, std::nullopt}, {WhiteSpellRings, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(Raw(row.id));
        m_record.sounds.clear();
        EXPECT_EQ(LaunchesPerTick(row.id, 3), (std::vector<int>{2, 0, 0}));
        // Has to stop the test on a mismatch, because the first recorded sound is read below
        // without a further check.
        ASSERT_EQ(m_record.sounds.size(), row.height ? 1u : 0u);
        if (row.height) {
            EXPECT_EQ(m_record.sounds[0].name, "effect\\EF_BeginSpell.wav");
            EXPECT_EQ(m_record.sounds[0].y, *row.height);
        }
        World().RemoveGameObject(m_effect.Get());
        Tick();
    }
}

TEST_F(LaterSkills, RainOverAPlayerBelowItsTopStartsLate)
{
    const std::vector<CEffectPrim*> rain = FirstPrims(Weather0);
    ASSERT_EQ(rain.size(), 40u);
    // The late start depends on the player standing below the rain's top at -152, with y growing
    // downwards. Should the fixture place the player elsewhere, this fails before the less obvious
    // checks on the parts.
    ASSERT_GT(PlayerPosition().y, -152);
    for (const CEffectPrim* prim : rain) {
        for (const PRIM_PART& part : prim->m_parts) {
            EXPECT_EQ(part.m_tick, 300);
            EXPECT_EQ(part.m_values[6], -152);
            EXPECT_THAT(part.m_offset.y, testing::AllOf(testing::Ge(-125), testing::Le(-116)));
        }
    }
}

TEST_F(LaterSkills, WeatherOfKindNineKeepsItsKindAndFallsAsKindOne)
{
    const std::vector<CEffectPrim*> weather = FirstPrims(Weather9);
    ASSERT_EQ(weather.size(), 65u);
    for (const CEffectPrim* prim : weather) {
        for (const PRIM_PART& part : prim->m_parts) {
            EXPECT_EQ(part.m_values[7], 9);
            EXPECT_THAT(part.m_offset.y, testing::AllOf(testing::Ge(40), testing::Le(49)));
            // Keeps a strip 50 units wide along x, centred on the player, free of the weather's
            // starting points.
            EXPECT_GE(std::abs(part.m_offset.x - PlayerPosition().x), 25);
        }
    }
}

TEST_F(LaterSkills, ShoutsAskTheGameForTheirLineOnce)
{
    for (auto [id, line] : {std::pair{FrostJoke, 1}, {Scream, 0}}) {
        m_record.modeMessages.clear();
        m_effect = Play(id);
        Tick(3);
        std::vector<int> asked;
        for (const ModeMessage& message : m_record.modeMessages) {
            if (message.Is(GameMsg::SkillChat))
                asked.push_back(message.args[0].Int());
        }
        // Exactly one request may be found over the three ticks; a second one, even for the same
        // line, would fail.
        EXPECT_THAT(asked, ElementsAre(line)) << Raw(id);
    }
}

TEST_F(LaterSkills, KicksSoundFiveTimesAtTheListenerEachLower)
{
    m_record.sounds.clear();
    m_effect = Play(SwordKick);
    Tick(70);
    std::vector<float> heights;
    for (const PlayedSound& sound : m_record.sounds) {
        // The kick's other sounds are passed over, so only these five decide the heights. Each is
        // 15 less than the last until the fifth, which stands at -50 where a full step would give
        // -60.
        if (sound.name != "effect\\T_날라차기.wav"_ko)
            continue;
        heights.push_back(sound.y);
        EXPECT_EQ(sound.x, 0);
        EXPECT_EQ(sound.z, 0);
    }
    EXPECT_THAT(heights, ElementsAre(0, -15, -30, -45, -50)); // on ticks 5, 20, 35, 50 and 65
}

TEST_F(LaterSkills, TheStopStepEndsTheOtherEffectAtOnceAndItselfAfterTwoTicks)
{
    Handle<CVorEffect> stopped = Play(StopSprite2);
    Tick();
    // Shows that the first effect outlives a tick by itself, so that its end below can be put down
    // to the second.
    ASSERT_TRUE(stopped);
    m_effect = Play(EndStopSprite2);
    Tick();
    EXPECT_TRUE(m_effect);
    Tick();
    EXPECT_FALSE(stopped);
    EXPECT_FALSE(m_effect);
}

TEST_F(LaterSkills, MapSizesAndAnglesOutOfBoundsTakeTheDefaults)
{
    // The rows sit on either side of each limit. DustPlume2 keeps a size of 5 but turns 4.9 into
    // 20, and cuts 359.9 to 359 but turns 360 into 45; WaterBurst keeps 20 and turns 19 into 40.
    const struct {
        EffectId id;
        float size, angle; // the first two launch parameters
        float scale;
        int expectedAngle;
    } cases[]{
        {DustPlume2, 0, 360, 20, 45},   {DustPlume2, 5, -10, 5, 45}, {DustPlume2, 4.9f, 359.9f, 20, 359},
        {WaterSplash, 30, 90, 30, 90},  {WaterSplash, 0, 0, 20, 0},  {WaterBurst, 0, 0, 40, 0},
        {WaterBurst, 20, -30, 20, -30}, // no lower bound
        {WaterBurst, 19, 360, 40, 0},
    };
    for (const auto& row : cases) {
        const PRIM_PART& part = FirstPrims(row.id, {row.size, row.angle, 0, 0}).at(0)->m_parts[0];
        EXPECT_EQ(part.m_scale, row.scale) << Raw(row.id) << " " << row.size;
        EXPECT_EQ(part.m_angle, row.expectedAngle) << Raw(row.id) << " " << row.angle;
    }
}

TEST_F(LaterSkills, EachVortexTakesTheColourOfItsIdAndComesFourTimes)
{
    for (auto [id, band] : {std::pair{TetraVortex, 0},
                            {TetraVortexVariant1, 20},
                            {TetraVortexVariant2, 18},
                            {TetraVortexVariant3, 17},
                            {TetraVortexVariant4, 19}}) {
        const CEffectPrim& vortex = *FirstPrims(id).at(0);
        EXPECT_EQ(vortex.m_parts[0].m_vertexFlags[2], band) << Raw(id);
        EXPECT_EQ(vortex.m_parts[0].m_scale, 30);
        EXPECT_EQ(vortex.m_actFrameCount, 8);
        World().RemoveGameObject(m_effect.Get());
    }
    // Counted only now, after the five vortices above have each run their first tick, so that
    // their shakes stay out of the sum.
    const long shakes = Shakes();
    const std::vector<int> launched = LaunchesPerTick(TetraVortex, 81);
    EXPECT_EQ(launched[0], 8); // and seven ring bursts
    for (int tick : {25, 50, 75})
        EXPECT_EQ(launched[tick], 1) << tick;
    // The first tick's 8 and the three single launches make 11, which rules out launches on any
    // tick not checked above.
    EXPECT_EQ(std::accumulate(launched.begin(), launched.end(), 0), 11);
    EXPECT_EQ(Shakes(), shakes + 3); // ticks 0, 40 and 80
}

TEST_F(LaterSkills, LaterFistsAreFainterAndTheLastGreenOneIsHeldAtNothing)
{
    for (auto [id, alphas] :
         {std::pair{RocketPunch, std::vector<float>{60, 40, 20}}, {GreenRocketPunch, {120, 40, 0}}}) {
        SCOPED_TRACE(Raw(id));
        m_effect = Play(id);
        Aim(m_effect.Get());
        std::vector<Handle<CEffectPrim>> fists;
        for (int tick = 0; tick < 7; ++tick) {
            Tick();
            // A fist comes on every other tick, so the odd entries repeat the fist before them and
            // the even ones, 0 to 6, are the four fists.
            fists.emplace_back(m_effect->Prims().back());
        }
        EXPECT_EQ(m_effect->Prims().size(), 4u);
        EXPECT_TRUE(fists[0]->m_flags & kPrimActColours);
        EXPECT_FALSE(fists[2]->m_flags & kPrimActColours);
        // The first fist is left out. The green ones drop by 80 each time: 120, 40, and then 0 in
        // place of -40.
        EXPECT_THAT((std::vector<float>{fists[2]->m_alpha, fists[4]->m_alpha, fists[6]->m_alpha}),
                    testing::ElementsAreArray(alphas));
        EXPECT_EQ(fists[0]->m_lifetime, 20);
    }
}

TEST_F(LaterSkills, TheCloakHoldsItsOwnerFaintAndBlack)
{
    m_effect = Play(CloakFade);
    for (int tick = 0; tick < 30; ++tick) {
        Tick();
        ASSERT_EQ(Owner().m_colour, Argb(50, 0, 0, 0)) << tick;
    }
}

TEST_F(LaterSkills, TheSecondAndThirdFireBallVolleysLeaveFiveDegreesToEitherSide)
{
    m_effect = Play(FireBallSprites);
    Aim(m_effect.Get());
    Tick(13);
    const std::vector<CEffectPrim*> balls = m_effect->Prims();
    ASSERT_EQ(balls.size(), 9u);
    const auto turnFromFirst = [&](const CEffectPrim* ball) {
        // Brings the difference into -180 to 179, so that a small turn to the other side reads as
        // negative: 355 + 180 = 535 wraps to 175, and 175 - 180 = -5.
        return Wrap(ToInt(ball->m_angle - balls[0]->m_angle) + 180, 360) - 180;
    };
    // Thirteen ticks give two volleys of four and the first ball of a third. Ball 3 ends the first
    // volley, ball 4 opens the second and ball 8 the third.
    EXPECT_EQ(turnFromFirst(balls[3]), 0);
    EXPECT_EQ(turnFromFirst(balls[4]), 5);
    EXPECT_EQ(turnFromFirst(balls[8]), -5);
    EXPECT_EQ(balls[5]->m_alpha, 160);
}

TEST_F(LaterSkills, ElectricRingsLeanFromTheOwnersHeadingAndBlueBurstsComeInThreeSizes)
{
    Owner().m_heading = 45;
    const std::vector<CEffectPrim*> fans = FirstPrims(InfraredScan);
    ASSERT_EQ(fans.size(), 2u);
    for (const PRIM_PART& ring : fans[0]->m_parts)
        EXPECT_EQ(ring.m_count, 315); // -45 + 360
    EXPECT_EQ(fans[0]->m_parts[0].m_hold, 0);
    EXPECT_EQ(fans[1]->m_parts[0].m_hold, 1);

    std::set<float> sizes;
    // Ten launches of six bursts put 60 sizes into the set, which keeps each once and in rising
    // order. All three sizes have to turn up, and no fourth.
    for (int i = 0; i < 10; ++i) {
        for (const CEffectPrim* burst : FirstPrims(BlueRingBurst))
            sizes.insert(burst->m_size);
    }
    EXPECT_THAT(sizes, ElementsAre(4, 40, 41));
}

TEST_F(LaterSkills, TheBubbleFansDifferInSizeAndTheSpannerBurstThrowsTwoSilentPieces)
{
    const std::vector<CEffectPrim*> fans = FirstPrims(BubbleFan);
    ASSERT_EQ(fans.size(), 2u);
    EXPECT_EQ(fans[0]->m_size, 4);
    EXPECT_EQ(fans[1]->m_size, 0);
    EXPECT_EQ(fans[0]->m_parts[0].m_alpha, 45 + 135);
    EXPECT_EQ(fans[1]->m_parts[3].m_alpha, 25);
    EXPECT_EQ(fans[0]->m_actFrameCount, 27);

    m_record.sounds.clear();
    const std::vector<CEffectPrim*> pieces = FirstPrims(SpannerBurst);
    ASSERT_EQ(pieces.size(), 1u);
    // Both pieces are parts of one primitive and share a texture, which is why a single primitive
    // is expected above.
    EXPECT_EQ(ActiveParts(*pieces[0]), 2);
    EXPECT_EQ(pieces[0]->Texture(0), pieces[0]->Texture(1));
    EXPECT_TRUE(m_record.sounds.empty());
}

TEST_F(LaterSkills, GeographersStandOnePerTickAtRandomNearTheOwner)
{
    m_effect = Play(PlantRing);
    // Ten ticks more than the fifty plants take, so that a plant too many would show.
    Tick(60);
    const std::vector<CEffectPrim*> plants = m_effect->Prims();
    ASSERT_EQ(plants.size(), 50u);
    for (const CEffectPrim* plant : plants) {
        const float away = std::hypot(plant->m_pos.x - Owner().m_pos.x, plant->m_pos.z - Owner().m_pos.z);
        // The plants stand 5 to 49 units away on the ground plane; the extra 0.01 at each end
        // allows for rounding in the positions.
        EXPECT_THAT(away, testing::AllOf(testing::Ge(4.99f), testing::Le(49.01f)));
        EXPECT_EQ(plant->m_size, 0.7f);
    }
}

TEST_F(LaterSkills, NumberStepsShowAOneInTheirColourOnce)
{
    const auto countShown = [&](Argb colour) {
        int count = 0;
        for (const CGameObject& object : World().Objects()) {
            const auto* shown = dynamic_cast<const CRenderObject*>(&object);
            count +=
                shown && shown != &Owner() && Rgb(*shown) == (colour.value & 0xFFFFFF); // its alpha goes as it rises
        }
        return count;
    };
    const struct {
        EffectId id;
        Argb colour;
        size_t sounds;
    } cases[]{
        {RedNumberHit, Argb(0xFFFF0000), 1}, {RedNumber, Argb(0xFFFF0000), 0}, {MagentaNumber, Argb(0xFFFF00FF), 0}};
    for (const auto& row : cases) {
        m_record.sounds.clear();
        // Numbers from an earlier row may still be in the world, and two of the rows share red, so
        // only the increase is checked.
        const int before = countShown(row.colour);
        m_effect = Play(row.id);
        Tick();
        EXPECT_EQ(countShown(row.colour), before + 1) << Raw(row.id);
        Tick(5);
        EXPECT_EQ(m_record.sounds.size(), row.sounds) << Raw(row.id);
    }
}

} // namespace

namespace {

// A heading drawn to exactly a full turn stays 360, as the sparks' own step keeps it: their steering tells it from 0.
TEST_F(LaterSkills, ANoteAimedAFullTurnRoundKeeps360)
{
    bool isAimedAt315 = false;
    // Rounding in the sines and cosines can shift the heading that the note works out by a degree,
    // so nearby directions are tried until one comes to exactly 315. The check after the loop
    // keeps the test from passing when none does.
    for (int degrees = 300; degrees < 330 && !isAimedAt315; ++degrees) {
        m_effect = Play(WanderingNotes);
        m_effect->m_targetPos = Owner().m_pos + C3dVector{GetCos(degrees) * 50, 0, GetSin(degrees) * 50};
        SetRandSource([] { return 90; }); // 315 - 45 + 90
        StartFrameTimer();
        StepAlone();
        // The fixed source serves this one step only; it is taken out again before the next
        // launch.
        SetRandSource({});
        const PRIM_PART& part = m_effect->Prims().at(0)->m_parts[0];
        isAimedAt315 = part.m_count == 315;
        if (isAimedAt315) {
            EXPECT_THAT(std::vector(part.m_values.begin() + 1, part.m_values.begin() + 3), Each(360));
        }
    }
    EXPECT_TRUE(isAimedAt315);
}

} // namespace
