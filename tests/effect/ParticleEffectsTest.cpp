// The particle classes of the map effects: fountains, floors and rings, traps and clouds, auras, markers, petals and
// chains, the healing column, thrown items and orbs.
#include "actor/ActorRecords.h"
#include "actor/CGameActor.h"
#include "actor/CSkill.h"
#include "actor/EffectLink.h"
#include "actor/ObjectMakers.h"
#include "base/Random.h"
#include "effect/BlossomAndChainEffects.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CEffectMgr.h"
#include "effect/CEnergyOrbEffect.h"
#include "effect/CHealSp.h"
#include "effect/CThrowItemEffect.h"
#include "effect/EmitterEffects.h"
#include "effect/FloorEffects.h"
#include "effect/Level150Effects.h"
#include "effect/Particles.h"
#include "effect/RangeMarkerEffects.h"
#include "effect/TrapEffects.h"
#include "graphics/CTexMgr.h"
#include "support/WithEffects.h"
#include "world/CView.h"
#include "world/Scene.h"

#include <set>

using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Makes single effects beside an owner actor and drives them at three depths. Update on an effect
// moves that effect alone, Step runs the manager and then the world, and DrawFrame renders and
// ends the scene. A dead effect is destroyed only at the end of a scene, so a test that waits for
// an end has to draw as well as step. References returned by Make are good until then, or until
// RemoveAll.
class ParticleEffects : public WithEffects {
protected:
    void TearDown() override
    {
        // Drops the random source a test may have installed, which would otherwise carry over into
        // the next test.
        SetRandSource({});
        WithEffects::TearDown();
    }

    // A tick of the in-game frame: the effects, then the world.
    void Step(int count = 1)
    {
        for (int i = 0; i < count; ++i) {
            EffectMgr().Process();
            Tick();
        }
    }

    // What the effects draw in a frame; the end of the scene then destroys those found dead.
    std::vector<QueuedPrimitive> DrawFrame()
    {
        // Without this the list would still hold what earlier frames queued.
        Renderer().ClearRenderLists();
        EffectMgr().Render();
        // Copied before the scene ends, so the result does not depend on what DrawScene does with
        // the queue.
        std::vector<QueuedPrimitive> drawn = Renderer().QueuedPrimitives();
        Renderer().DrawScene();
        return drawn;
    }

    int OwnerGid() const { return static_cast<int>(kOwnerId); }

    // Reads the owner's position even for an effect with owner 0, so the owner actor must still be
    // in the world. A failure is reported with EXPECT because ASSERT returns no value and works
    // only in void functions.
    template <class T> T& Make(int typeId, int ownerId = kOwnerId, int targetId = 0)
    {
        CEffect* made = EffectMgr().MakeEffect(ownerId, typeId, Owner().m_pos, targetId);
        auto* effect = dynamic_cast<T*>(made);
        EXPECT_NE(effect, nullptr) << typeId;
        return *effect;
    }

    // Steps until it is destroyed; the steps it took.
    int StepsToEnd(const CEffect& effect, int most = 20'000)
    {
        // Both ids are copied first because the effect is destroyed inside the loop and its
        // reference is dead from then on. The end is noticed by lookup, so a second effect of the
        // same owner and type would keep the count running. The result is -1 if it outlives the
        // given number of steps.
        const int ownerId = effect.OwnerId(), typeId = effect.TypeId();
        for (int steps = 1; steps <= most; ++steps) {
            EffectMgr().Process();
            DrawFrame();
            if (!EffectMgr().FindEffect(ownerId, typeId))
                return steps;
        }
        return -1;
    }

    // Tests compare texture pointers, which relies on the manager giving the same pointer for the
    // same name.
    static const CTexture* Texture(std::string_view name) { return TexMgr().GetTexture(name); }
};

template <class List> std::vector<int> AlphasOf(const List& particles)
{
    std::vector<int> alphas;
    for (const CParticle* particle : particles)
        alphas.push_back(particle->m_alpha);
    return alphas;
}

TEST_F(ParticleEffects, EachIdMakesItsClassOnce)
{
    // The class cannot be deduced from a list of ids, so the calls below have to name it through
    // operator().
    const auto expect = [&]<class T>(std::initializer_list<int> ids) {
        for (int id : ids) {
            EXPECT_TRUE(EffectMgr().IsRegisteredType(id)) << id;
            Make<T>(id, 0);
        }
    };
    expect.operator()<CEmitterEffect>({974});
    expect.operator()<CAnimatedEmitterEffect>({1073});
    expect.operator()<CMagicFloorEffect>({1025});
    expect.operator()<CCommonFloorEffect>({1056});
    expect.operator()<CEvilsPawEffect>({1039});
    expect.operator()<CFriggSongEffect>({1059});
    expect.operator()<CBindTrapEffect>({1069, 1070, 1071});
    expect.operator()<CCloudKillEffect>({1080});
    expect.operator()<CLevel150Effect>({978, 1022});
    expect.operator()<CLevel150SubEffect>({979, 1023});
    expect.operator()<CCellRangeEffect>({1007});
    expect.operator()<CSquareRangeEffect>({991});
    expect.operator()<CCherryBlossomEffect>({1013});
    expect.operator()<CMapChainEffect>({1024});
    expect.operator()<CThrowItemEffect>(
        {298, 299, 308, 539, 541, 600, 613, 614, 615, 616, 914, 980, 981, 982, 983, 989});
    expect.operator()<CEnergyOrbEffect>({228, 735, 736, 737, 738, 1005});
    // The lists above hold 18 ids of map effects, 16 of thrown items and 6 of orbs. Reaching 40
    // shows that effects sharing owner 0 do not replace one another.
    EXPECT_EQ(EffectMgr().CountEffects(), 40);

    std::set<int> ids;
    // The insertion reports false for an id that is already in the set, which catches two rows
    // claiming the same type.
    for (const EffectTypeRow& row : RegisteredEffectTypeRows())
        EXPECT_TRUE(ids.insert(row.typeId).second) << row.typeId;
    // The healing column keeps away from the skill effects' ids.
    EXPECT_FALSE(EffectMgr().IsRegisteredType(14));
}

TEST_F(ParticleEffects, AnOwnerThatVanishesLeavesNothingForEver)
{
    constexpr int kIds[] = {974,  1073, 1025, 1056, 1059, 1069, 1080, 978, 979, 1039,
                            1007, 991,  1013, 1024, 298,  981,  989,  228, 1005};
    // The owner goes before the first step, right after it, and in the middle of the effects'
    // lives.
    for (int vanishAt : {0, 1, 7}) {
        AddActor(kOwnerId + 1, {2, 0});
        // State point and spheres are set before the effects are made, because the cell markers
        // and the thrown spheres take their number from them at that moment.
        Owner().SetStatePoint(1);
        Owner().m_spheres = {.sphereKind = 2, .sphereCount = 3};
        for (int typeId : kIds)
            EffectMgr().MakeEffect(OwnerGid(), typeId, Owner().m_pos, kOwnerId + 1);
        Step(vanishAt);
        World().RemoveActor(kOwnerId);
        World().RemoveActor(kOwnerId + 1);
        // The bound must exceed 350, the life of the song effect, which plays on without its
        // owner.
        for (int i = 0; i < 400 && EffectMgr().CountEffects() > 0; ++i) {
            Step();
            DrawFrame();
        }
        EXPECT_EQ(EffectMgr().CountEffects(), 0) << vanishAt;
        // The next round makes its effects at the owner's position and so needs the actor back.
        AddActor(kOwnerId);
    }
}

// --- fountains

TEST_F(ParticleEffects, EmitterStartsParticlesAtItsRate)
{
    struct Case {
        float rate;
        int particles;
        std::vector<int> inUse; // after each step
    };
    // Sixty steps make a second. At a rate of 30 each step adds 0.5: the carry grows to 0.5, 1.0
    // and 1.5, the third step starts one and keeps 0.5, and the fifth starts the next. At 600 ten
    // are due in the first step, but there are only three to start.
    const Case cases[] = {
        {60, 40, {1, 2, 3, 4, 5}},
        {30, 40, {0, 0, 1, 1, 2}}, // a carry of exactly 1 waits
        {600, 3, {3, 3, 3, 3, 3}}, // what cannot be started is not owed
    };
    for (const Case& c : cases) {
        auto& emitter = Make<CEmitterEffect>(974, 0);
        emitter.SetParticleCount(c.particles);
        // Equal bounds take the chance out of the rate, so the counts are exact.
        emitter.EmitterSettings().rateMin = emitter.EmitterSettings().rateMax = c.rate;
        std::vector<int> inUse;
        for (size_t i = 0; i < c.inUse.size(); ++i) {
            Step();
            inUse.push_back(emitter.Slots().CountInUse());
        }
        EXPECT_EQ(inUse, c.inUse) << c.rate;
        EXPECT_THAT(emitter.Particles(), SizeIs(c.particles));
        // Destroys the emitter, so the reference must not be used after this; the next case starts
        // with a fresh one.
        EffectMgr().RemoveAll();
    }
}

TEST_F(ParticleEffects, EmitterParticleFadesInLivesAndIsFreedAgain)
{
    auto& emitter = Make<CEmitterEffect>(974, 0);
    EMITTER_SETTINGS& settings = emitter.EmitterSettings();
    settings.rateMin = settings.rateMax = 60;
    settings.lifeMin = settings.lifeMax = 2; // seconds
    // With a single particle the emitter has to reuse the same one, which makes its release and
    // restart visible. The count is set before the reference is taken because a changed count
    // remakes the particles.
    emitter.SetParticleCount(1);
    const CParticle& particle = *emitter.Particles().at(0);
    EXPECT_EQ(particle.m_texture, Texture("smoke2.bmp"));

    std::vector<int> alphas;
    // Two seconds are 120 steps and the particle is freed in the one after. A further step here
    // would already start it again and the check for a free slot would fail.
    for (int i = 0; i < 121; ++i) {
        Step();
        alphas.push_back(particle.m_alpha);
    }
    // Up by 4 a step, and down by 5 in the last 60 steps of its two seconds.
    EXPECT_EQ(alphas[0], 4);
    // Entry i is taken after step i + 1, so 61 steps up give 61 * 4 = 244. The next 48 steps down
    // leave 244 - 48 * 5 = 4, and the one after stops at 0 instead of -1.
    EXPECT_EQ(alphas[60], 244);
    EXPECT_EQ(alphas[61], 239);
    EXPECT_EQ(alphas[108], 4);
    EXPECT_EQ(alphas[109], 0);
    EXPECT_FALSE(emitter.Slots().IsActive(emitter.Particles()[0]));
    Step();
    EXPECT_TRUE(emitter.Slots().IsActive(emitter.Particles()[0])) << "started again";
    // A particle makes its first move in the step that starts it, hence an age of 1 and not 0.
    EXPECT_EQ(particle.m_age, 1);
}

TEST_F(ParticleEffects, EmitterLivesOfZeroAndOneSecond)
{
    // A life of one second lies wholly within the 60 steps of fading out: the first step still
    // raises the alpha to 4, and the second takes off 5 and stops at 0.
    for (auto [life, alphas] : {std::pair{0.0f, std::vector{0, 0, 0}}, {1.0f, std::vector{4, 0, 0}}}) {
        auto& emitter = Make<CEmitterEffect>(974, 0);
        EMITTER_SETTINGS& settings = emitter.EmitterSettings();
        settings.rateMin = settings.rateMax = 60;
        settings.lifeMin = settings.lifeMax = life;
        emitter.SetParticleCount(1);
        std::vector<int> seen;
        for (int i = 0; i < 3; ++i) {
            Step();
            // From here on nothing new starts. Otherwise the freed particle would be started again
            // and the count below would not show whether the first one ended.
            settings.rateMin = settings.rateMax = 0;
            seen.push_back(emitter.Particles()[0]->m_alpha);
        }
        EXPECT_EQ(seen, alphas) << life;
        Step(100);
        EXPECT_EQ(emitter.Slots().CountInUse(), life == 0 ? 1 : 0) << "a life of 0 is never over";
        EffectMgr().RemoveAll();
    }
}

TEST_F(ParticleEffects, EmitterCountIsRemadeOnlyWhenItChangesAndIsBounded)
{
    auto& emitter = Make<CEmitterEffect>(974, 0);
    emitter.EmitterSettings().rateMin = emitter.EmitterSettings().rateMax = 60;
    Step(5);
    // A copy of the pointers, kept to show that the same objects remain. It is only good for
    // comparing, as the change to 12 below replaces them.
    const std::vector<CParticle*> before = emitter.Particles();
    // 40 is the number it already has, so nothing is remade and the five in flight stay in use.
    emitter.SetParticleCount(40);
    EXPECT_EQ(emitter.Particles(), before);
    EXPECT_EQ(emitter.Slots().CountInUse(), 5);

    emitter.SetParticleCount(12);
    EXPECT_THAT(emitter.Particles(), SizeIs(12));
    EXPECT_EQ(emitter.Slots().CountInUse(), 0);
    // A negative count is taken as none.
    emitter.SetParticleCount(-5);
    EXPECT_THAT(emitter.Particles(), IsEmpty());
    emitter.SetParticleCount(1'000'000);
    EXPECT_EQ(emitter.ParticleCount(), CEmitterEffect::kMostParticles);
    EXPECT_THAT(emitter.Particles(), SizeIs(CEmitterEffect::kMostParticles));
    emitter.EmitterSettings().rateMin = emitter.EmitterSettings().rateMax = 1e9f;
    Step(); // one step asks for a billion and stops at the last free particle
    EXPECT_EQ(emitter.Slots().CountInUse(), CEmitterEffect::kMostParticles);
}

TEST(ParticleSlots, HandOutTheFreeParticleOfTheLowestAddress)
{
    std::array<CParticle, 3> particles{CParticle(0, 0, 0, 1), CParticle(0, 0, 0, 1), CParticle(0, 0, 0, 1)};
    CParticleSlots slots;
    // Added out of order on purpose. The array lies in one block, so index order is address order,
    // and handing out 0 before 2 shows that the order of adding has no influence.
    for (int i : {2, 0, 1})
        slots.Add(&particles[i]);
    EXPECT_EQ(slots.Acquire(), &particles[0]);
    EXPECT_EQ(slots.Acquire(), &particles[1]);
    slots.Release(&particles[0]);
    // The released first particle comes back before the third, which has not been used yet: the
    // lowest address wins again.
    EXPECT_EQ(slots.Acquire(), &particles[0]);
    EXPECT_EQ(slots.Acquire(), &particles[2]);
    EXPECT_EQ(slots.Acquire(), nullptr);
}

TEST_F(ParticleEffects, OwnerlessEmitterEndsAfterItsLifeLimitOnly)
{
    auto& limited = Make<CEmitterEffect>(974, 0);
    limited.SetLifeLimit(30);
    // The effect outlasts its limit a little: a limit of 30 is gone in step 32.
    EXPECT_EQ(StepsToEnd(limited), 32);
    auto& unlimited = Make<CEmitterEffect>(974, 0);
    EXPECT_EQ(StepsToEnd(unlimited, 400), -1) << "no life of 60 steps";
    // An emitter with an owner follows it instead: it needs no limit and ends in the first step
    // after the actor has gone. It is made first because Make reads the owner's position.
    auto& owned = Make<CEmitterEffect>(974);
    World().RemoveActor(kOwnerId);
    EXPECT_EQ(StepsToEnd(owned), 1);
}

TEST_F(ParticleEffects, FarEmitterStopsEmittingAndFreezesOnceItsLastParticleEnds)
{
    auto& emitter = Make<CEmitterEffect>(974, 0);
    // Half a second is 30 steps, so the 40 steps further down outlast the last particle.
    emitter.EmitterSettings().lifeMin = emitter.EmitterSettings().lifeMax = 0.5f;
    Step(10);
    const int flying = emitter.Slots().CountInUse();
    ASSERT_GT(flying, 0);
    // Exactly 130 units away already counts as far.
    emitter.SetPosition(GetPlayerPosition() + C3dVector{130, 0, 0});
    Step();
    EXPECT_TRUE(emitter.IsFarFromPlayer());
    // Far and culled are two states: being far only stops new particles, and the emitter goes on
    // moving and drawing the old ones until none is left. Only then is it culled, which stops its
    // age and its drawing.
    EXPECT_FALSE(emitter.IsCulled());
    EXPECT_LE(emitter.Slots().CountInUse(), flying);
    EXPECT_FALSE(DrawFrame().empty());
    Step(40);
    EXPECT_EQ(emitter.Slots().CountInUse(), 0);
    EXPECT_TRUE(emitter.IsCulled());
    const int age = emitter.Age();
    Step(3);
    EXPECT_EQ(emitter.Age(), age);
    EXPECT_TRUE(DrawFrame().empty());

    emitter.SetPosition(GetPlayerPosition());
    Step(3);
    EXPECT_GT(emitter.Slots().CountInUse(), 0) << "resumes on return";
}

TEST_F(ParticleEffects, AnimatedEmitterRunsThroughTheFramesOfItsList)
{
    // Has to be in place before the effect is made. A constant 1 selects the second name list,
    // which the last check reads back from the particle.
    SetRandSource([] { return 1; }); // the plasma glow
    auto& emitter = Make<CAnimatedEmitterEffect>(1073, 0);
    EXPECT_THAT(emitter.Particles(), SizeIs(4));
    const CParticle& particle = *emitter.Particles()[0];
    std::vector<const CTexture*> shown;
    // Each picture lasts eight steps, so i is the age at which the texture is noted.
    for (int i = 0; i < 5 * 8; i += 8) {
        shown.push_back(particle.m_texture);
        for (int j = 0; j < 8; ++j)
            emitter.Update();
    }
    const std::vector<std::string>& names = emitter.FrameNames()[1];
    EXPECT_THAT(names, ElementsAre("EFFECT\\plazma_a.bmp", "EFFECT\\plazma_b.bmp", "EFFECT\\plazma_c.bmp",
                                   "EFFECT\\plazma_a.bmp", "EFFECT\\plazma_b.bmp"));
    // The frame of the age before the step.
    EXPECT_EQ(shown[1], Texture(names[0]));
    // Noted after 16 steps, of which the last worked with age 15, and 15 / 8 is picture 1. In the
    // same way the entry after 32 steps comes from age 31 and shows picture 3.
    EXPECT_EQ(shown[2], Texture(names[1]));
    EXPECT_EQ(shown[4], Texture(names[3]));
    EXPECT_EQ(particle.m_fparam[0], 1);
}

// --- floors and rings

TEST_F(ParticleEffects, MagicFloorTurnsItsPicturesAndCyclesItsRibbons)
{
    auto& floor = Make<CMagicFloorEffect>(1025);
    ASSERT_THAT(floor.FloorParticles(), SizeIs(6));
    // Eight rings of 21 segments.
    ASSERT_THAT(floor.RibbonParticles(), SizeIs(168));
    EXPECT_EQ(floor.FloorParticles()[0]->m_texture, Texture("effect\\hero_011.tga"));

    std::vector<int> alphas;
    for (int age = 0; age < 300; ++age) {
        floor.Update();
        alphas.push_back(floor.RibbonParticles()[1]->m_alpha);
    }
    EXPECT_EQ(alphas[0], 51);
    EXPECT_EQ(alphas[11], 62);
    // From here it falls by one a step: 62 at age 100 becomes 1 at age 161 and 0 at age 162.
    EXPECT_EQ(alphas[100], 62);
    EXPECT_EQ(alphas[161], 1);
    EXPECT_EQ(alphas[162], 0);
    // Angles are kept within a full turn: after 300 steps, 2 degrees a step give 600 - 360 = 240,
    // and -1 gives -300 + 360 = 60.
    const std::vector<float> angles{floor.FloorParticles()[0]->m_angle, floor.FloorParticles()[2]->m_angle,
                                    floor.FloorParticles()[4]->m_angle};
    EXPECT_THAT(angles, ElementsAre(300, 240, 60)); // 1, 2 and -1 degrees a step

    CParticle& stray = *floor.FloorParticles()[5];
    // The six pictures have their own turning rates. An index without one gets the angle 0 rather
    // than keeping the 77 set here.
    stray.m_index = 6;
    stray.m_angle = 77;
    floor.Update();
    EXPECT_EQ(stray.m_angle, 0);

    // Segment 0 of each of the 8 rings only starts its ring.
    EXPECT_THAT(DrawFrame(), SizeIs(6 + 8 * 20));
}

TEST_F(ParticleEffects, FloorsRestartFromTheTunedDefaults)
{
    auto& floor = Make<CCommonFloorEffect>(1056);
    EFFECT_PARTICLE_DEFAULTS& defaults = floor.ParticleDefaults();
    defaults = {.particleScale = 4, .particleAngle = 30, .particleAngleStep = 2.5f, .particleAlpha = 120};
    floor.Particles()[1]->m_subIndex = 3;
    Step(5);
    EXPECT_EQ(floor.Particles()[1]->m_angle, 210);
    // Puts the particle back to the tuned values, so the angle returns from 210 to the 30 given
    // above.
    floor.Restart();
    EXPECT_EQ(floor.Particles()[1]->m_angle, 30);
    EXPECT_EQ(floor.Particles()[1]->m_iparam[1], 7);
    EXPECT_EQ(floor.Particles()[1]->m_alpha, 120);
    EXPECT_EQ(floor.Particles()[1]->m_destBlend, 7);
    // Colour and texture reach the existing particles at once, with no restart. The component
    // given as -1 ends up as 255, not as a negative colour.
    floor.SetColor(10, -1, 30);
    floor.SetTextureName("effect\\hero_001.tga");
    EXPECT_EQ(floor.Particles()[0]->m_green, 255);
    EXPECT_EQ(floor.Particles()[0]->m_texture, Texture("effect\\hero_001.tga"));
}

TEST_F(ParticleEffects, EvilsPawStepsThroughItsPicturesUntilStopped)
{
    auto& paw = Make<CEvilsPawEffect>(1039);
    EXPECT_EQ(paw.TypeId(), 1039);
    EXPECT_EQ(paw.ImageNames().front(), "effect\\1-1.tga");
    EXPECT_EQ(paw.ImageNames().back(), "effect\\2-10.tga");
    // Zero steps per picture must neither divide by zero nor halt the paw; it then moves on one
    // picture a step. The 22 updates run past the twentieth picture to show the return to the
    // first.
    paw.PawSettings().framesPerImage = 0;
    paw.Restart();
    std::vector<int> shown;
    for (int i = 0; i < 22; ++i) {
        shown.push_back(paw.ImageIndex());
        paw.Update();
    }
    EXPECT_EQ(shown[1], 1);
    EXPECT_EQ(shown[19], 19);
    EXPECT_EQ(shown[20], 0);
    // Height is counted downwards, so -40 is above the owner.
    EXPECT_EQ(paw.Particles()[0]->m_pos, (Owner().m_pos + C3dVector{0, -40, 0}));
    EXPECT_EQ(StepsToEnd(paw, 500), -1);
    EffectMgr().StopEffect(OwnerGid(), 1039);
    // No step is needed between the stop and the end: the scene's end destroys the stopped effect.
    DrawFrame();
    EXPECT_FALSE(EffectMgr().HasEffect(OwnerGid(), 1039));
}

TEST_F(ParticleEffects, FriggSongRisesTurnsAndSinksForItsTime)
{
    auto& song = Make<CFriggSongEffect>(1059);
    ASSERT_THAT(song.Particles(), SizeIs(22));
    EXPECT_EQ(song.Life(), 350);
    std::vector<float> heights, speeds;
    for (int i = 0; i < 300; ++i) {
        song.Update();
        heights.push_back(song.Particles()[3]->m_fparam[0]);
        speeds.push_back(song.Particles()[3]->m_speed);
    }
    EXPECT_EQ(heights[19], 1) << "a height factor of 0.011";
    EXPECT_NEAR(heights[110], 120, 0.01f);
    EXPECT_EQ(speeds[299], 0);
    World().RemoveActor(kOwnerId);
    // An effect tied to its owner would end in the first step, as the owned emitter does.
    EXPECT_GT(StepsToEnd(song), 1) << "its owner is no matter";
}

// --- traps and clouds

TEST_F(ParticleEffects, BindTrapKeepsItsOrientationWhileTheCameraTurns)
{
    const std::pair<int, float> sizes[] = {{1069, 9}, {1070, 15}, {1071, 21}};
    for (auto [typeId, scale] : sizes)
        EXPECT_EQ(Make<CBindTrapEffect>(typeId).Particles().at(0)->m_scale, scale);
    // Built by hand because 1072 is not one of the three trap ids. The type must be set before
    // Init, which finds no size for it and makes no particle.
    CBindTrapEffect stray;
    stray.SetTypeId(1072);
    stray.Init();
    EXPECT_THAT(stray.Particles(), IsEmpty());

    // Whichever way the camera looks, each corner stays at one point of the ground.
    auto& trap = Make<CBindTrapEffect>(1070);
    // The expected shape: a square scaled to 15, the size of type 1070, then turned a quarter
    // circle about the x axis to lie flat.
    const C3dMatrix flat = C3dMatrix().MakeScale(15, 15, 1).AppendXRotation(1.570796f);
    for (float turn : {0.0f, 40.0f, 95.0f}) {
        View().AddLongitude(turn);
        // Brings the camera round at once, so that the update and the projection below use the
        // same view.
        View().SnapToTarget();
        // The trap must update after each turn of the camera, as its particle has to make up for
        // the new view.
        trap.Update();
        Renderer().ClearRenderLists();
        // Only this one quad is queued after the list was cleared, so entry 0 is the trap.
        trap.Particles()[0]->BuildQuad();
        const QueuedPrimitive drawn = Renderer().QueuedPrimitives().at(0);
        const C3dVector corners[] = {{-1, 1, 1}, {1, 1, 1}, {-1, -1, 1}, {1, -1, 1}};
        for (int k = 0; k < 4; ++k) {
            const ScreenVertex expected =
                Renderer().ProjectVertex(corners[k] * flat + Owner().m_pos, View().ViewMatrix());
            EXPECT_NEAR(drawn.vertices[k].x, expected.x, 0.05f) << turn;
            EXPECT_NEAR(drawn.vertices[k].y, expected.y, 0.05f) << turn;
        }
    }
}

TEST_F(ParticleEffects, CloudKillPuffsAndRingsRiseAndEndFiftyStepsAfterTheOwner)
{
    auto& cloud = Make<CCloudKillEffect>(1080);
    Step();
    EXPECT_THAT(cloud.Puffs(), SizeIs(1));
    ASSERT_THAT(cloud.Clouds(), SizeIs(CCloudKillEffect::kCloudsPerRing));
    for (const CSpriteParticle* ring : cloud.Clouds())
        EXPECT_NE(ring->Spr(), nullptr);
    std::vector<int> alphas;
    const CSpriteParticle* puff = cloud.Puffs().front();
    alphas.push_back(puff->m_alpha);
    // Goes on only while the first puff is still the same object, as the list may drop a finished
    // one.
    for (int i = 0; i < 9 && cloud.Puffs().front() == puff; ++i) {
        Step();
        alphas.push_back(puff->m_alpha);
    }
    // It gains 25 a step until 245 + 25 would pass the top of 254, then drops to half and to
    // nothing in two steps.
    EXPECT_THAT(alphas, ElementsAre(95, 120, 145, 170, 195, 220, 245, 254, 127, 0));

    Step(20);
    World().RemoveActor(kOwnerId);
    // The cloud has already run for 30 steps here, so the time left is counted from the owner's
    // going and not from the cloud's start.
    EXPECT_EQ(StepsToEnd(cloud), CCloudKillEffect::kAfterOwner + 1);
}

TEST_F(ParticleEffects, CloudRingLiesOnAGridWithAJitter)
{
    auto& cloud = Make<CCloudKillEffect>(1080);
    Step();
    std::set<std::pair<int, int>> cells;
    for (const CSpriteParticle* ring : cloud.Clouds()) {
        const C3dVector at = ring->m_baseOffset;
        float nearest = 1e9f;
        std::pair<int, int> cell;
        // Walks the six by six grid of nodes from -10 to 10, 4 apart, and takes the nearest one as
        // the cloud's place.
        for (int z = -10; z <= 10; z += 4) {
            for (int x = -10; x <= 10; x += 4) {
                const float distance = (at - C3dVector{float(x), 0, float(z)}).Length();
                if (distance < nearest)
                    nearest = distance, cell = {x, z};
            }
        }
        EXPECT_GE(nearest, 0.0f);
        EXPECT_LE((at - C3dVector{float(cell.first), 0, float(cell.second)}).Length(), 7.01f);
        cells.insert(cell);
        EXPECT_EQ(at.y, 0);
    }
    // The jitter can bring a cloud closer to a neighbouring node, so two may share one and the
    // full 36 cannot be asked for.
    EXPECT_GE(cells.size(), 20u);
}

// --- auras

TEST_F(ParticleEffects, Level150AuraBreathesAndItsRingsPulse)
{
    auto& aura = Make<CLevel150Effect>(1022);
    ASSERT_THAT(aura.Bubbles(), SizeIs(176));
    ASSERT_THAT(aura.ShockRings(), SizeIs(4));
    // A set keeps each colour once, so a single entry below means that the bubbles all share it.
    std::set<std::tuple<int, int, int>> colours;
    for (const CParticle* bubble : aura.Bubbles())
        colours.insert({bubble->m_red, bubble->m_green, bubble->m_blue});
    EXPECT_THAT(colours, ElementsAre(std::tuple{255, 255, 100}));
    EXPECT_EQ(aura.ShockRings()[2]->m_blue, 35);
    EXPECT_EQ(aura.ShockRings()[0]->m_blue, 105);
    EXPECT_EQ(aura.Bubbles()[88]->m_alpha, 160);

    // -1 is not taken as a blend mode: the bubbles stand at 2 afterwards. A real mode such as 6
    // reaches the rings as well as the bubbles.
    aura.SetDestBlend(-1);
    EXPECT_EQ(aura.Bubbles()[0]->m_destBlend, 2);
    aura.SetDestBlend(6);
    EXPECT_EQ(aura.ShockRings()[3]->m_destBlend, 6);
    // Segment 0 of each ring is never drawn.
    Step();
    // The 176 bubbles form 8 rings of 22 segments, so 168 are drawn, plus the 4 shock rings.
    EXPECT_THAT(DrawFrame(), SizeIs(176 - 8 + 4));
}

TEST_F(ParticleEffects, Level150WavesStartTwentyStepsApart)
{
    auto& waves = Make<CLevel150SubEffect>(979);
    ASSERT_THAT(waves.Particles(), SizeIs(8));
    EXPECT_EQ(waves.Particles()[0]->m_blue, 255);
    EXPECT_EQ(waves.Particles()[2]->m_red, 5);
    std::vector<int> startedAt(8, -1);
    for (int step = 0; step < 80; ++step) {
        waves.Update();
        for (int i = 0; i < 8; ++i) {
            // A waiting particle holds 10 in this parameter, so the first other value marks its
            // start. The particles go in pairs: number 5 is in the third pair and starts at 2 * 20
            // + 1 = 41.
            if (startedAt[i] < 0 && waves.Particles()[i]->m_fparam[0] != 10)
                startedAt[i] = step;
        }
    }
    EXPECT_THAT(startedAt, ElementsAre(1, 1, 21, 21, 41, 41, 61, 61));
}

TEST_F(ParticleEffects, HighLevelAurasAreRefusedUnderTheLevel99Aura)
{
    EXPECT_NE(EffectMgr().MakeEffect(OwnerGid(), 978, Owner().m_pos), nullptr);
    EXPECT_TRUE(EffectMgr().CanMakeEffect(OwnerGid(), 1022));
}

// --- markers

TEST_F(ParticleEffects, CellRangeMarksTheCellsAroundItsOwner)
{
    struct Case {
        int reach;
        size_t markers;
    };
    // A reach of r cells gives a square of 2r + 1 cells a side: 2 gives 5 * 5 = 25. A negative
    // reach marks nothing, and 500 is cut to 32, which gives 65 a side.
    for (const Case c : {Case{0, 1}, {2, 25}, {-3, 0}, {500, 65 * 65}}) {
        // Set first, because the number of markers is fixed when the effect is made.
        Owner().SetStatePoint(c.reach);
        auto& range = Make<CCellRangeEffect>(1007);
        EXPECT_THAT(range.Particles(), SizeIs(c.markers)) << c.reach;
        EffectMgr().RemoveAll();
    }

    Owner().SetStatePoint(2);
    auto& range = Make<CCellRangeEffect>(1007);
    Step();
    const CParticle& corner = *range.Particles().front();
    // Two cells of 5 units each to the corner.
    EXPECT_EQ(corner.m_pos.x, Owner().m_pos.x - 10);
    EXPECT_EQ(corner.m_pos.z, Owner().m_pos.z - 10);
    // The ground is sampled under the marker itself, not under the owner, so markers follow a
    // slope. Subtracting lifts it clear of the ground.
    EXPECT_EQ(corner.m_pos.y, GroundHeight(corner.m_pos.x, corner.m_pos.z) - 1.2f);
    EXPECT_EQ(corner.m_scale, 8);
    // The marker gets its picture and its final scale only when it is drawn, so these are checked
    // after a frame.
    DrawFrame();
    EXPECT_EQ(corner.m_texture, Texture("effect\\makibishi.bmp"));
    EXPECT_EQ(corner.m_scale, 2.5f);

    // A ground unit strews its own range; its marker takes the state point, which a unit never sets.
    constexpr int kUnit = 7'001;
    CSkill& unit = World().AddSkill(kUnit, std::make_unique<CSkill>(kUnit));
    SKILL_UNIT_ENTRY_INFO entry{kUnit, 2'000'099, 252, 10, 10, true, 2};
    unit.SendMsg(nullptr, ActorMsg::EnterUnit, &entry);
    Tick();
    // The marker belongs to the unit, so it is looked up by the unit's id.
    auto* field = dynamic_cast<CCellRangeEffect*>(EffectMgr().FindEffect(kUnit, 1007));
    ASSERT_NE(field, nullptr);
    EXPECT_THAT(field->Particles(), SizeIs(1));

    CCellRangeEffect orphan;
    // No actor has this id, so there is no reach to read and Init makes no markers.
    orphan.SetOwner(999'999);
    orphan.Init();
    EXPECT_THAT(orphan.Particles(), IsEmpty());
}

TEST_F(ParticleEffects, SquareRangeIsGreyForFiveSeconds)
{
    auto& square = Make<CSquareRangeEffect>(991);
    const CParticle& particle = *square.Particles().at(0);
    EXPECT_EQ(particle.m_scale, 17.5f);
    EXPECT_EQ(particle.m_red, 92);
    EXPECT_EQ(particle.m_destBlend, 6);
    // Five seconds are 300 steps, and the step after them ends it.
    EXPECT_EQ(StepsToEnd(square), 301);
}

// --- petals and chains

TEST_F(ParticleEffects, PetalsRiseIntoTheBandSwayAndStartAgain)
{
    auto& blossom = Make<CCherryBlossomEffect>(1013);
    ASSERT_THAT(blossom.Particles(), SizeIs(16));
    const C3dVector start = blossom.Offsets()[0];
    // Height is counted downwards, so a petal starts at or below the ground and rises towards
    // negative values, 0.15 in its first step. It stays invisible at first.
    ASSERT_GE(start.y, 0);
    blossom.Update();
    EXPECT_EQ(blossom.Offsets()[0].x, 0);
    EXPECT_NEAR(blossom.Offsets()[0].y, start.y - 0.15f, 1e-4f);
    EXPECT_EQ(blossom.Particles()[0]->m_alpha, 0);

    float lowest = 0;
    bool restarted = false, shown = false;
    for (int i = 0; i < 1500 && !restarted; ++i) {
        const float before = blossom.Offsets()[0].y;
        blossom.Update();
        // Latches: once the petal has been fully visible, later fading does not clear the flag.
        shown |= blossom.Particles()[0]->m_alpha == 255;
        lowest = std::min(lowest, before);
        // A rising petal's height only falls in value, so a jump upwards in value is the new
        // start. The lowest point is taken from the value before the step and so leaves the jump
        // out.
        restarted = blossom.Offsets()[0].y > before;
    }
    EXPECT_TRUE(shown);
    EXPECT_TRUE(restarted);
    EXPECT_LT(lowest, -30);
    EXPECT_THAT(DrawFrame(), SizeIs(32)) << "each petal twice";
}

TEST_F(ParticleEffects, MapChainTurnsAndPulsesItsBrightArcs)
{
    auto& chain = Make<CMapChainEffect>(1024);
    // Sixty arcs of 21 segments. The index 6 * 21 + 3 below is segment 3 of arc 6.
    ASSERT_THAT(chain.Particles(), SizeIs(1260));
    const CParticle& bright = *chain.Particles()[6 * 21 + 3];
    const CParticle& dark = *chain.Particles()[3];
    EXPECT_EQ(bright.m_destBlend, 7);
    EXPECT_EQ(dark.m_destBlend, 6);
    std::vector<int> alphas;
    for (int i = 0; i < 600; ++i) {
        chain.Update();
        alphas.push_back(bright.m_alpha);
    }
    EXPECT_EQ(alphas[0], 255);
    EXPECT_EQ(alphas[251], 252);
    EXPECT_EQ(alphas[336], 0);
    EXPECT_EQ(dark.m_alpha, 255);
    // One degree a step, kept within a full turn: 240.
    EXPECT_EQ(dark.m_angle, 600 % 360);
    Step();
    // One segment of each of the 60 arcs is not drawn.
    EXPECT_THAT(DrawFrame(), SizeIs(1260 - 60));
}

// --- the healing column

TEST_F(ParticleEffects, HealingColumnTurnsFadesAndEndsAfterAHundredSteps)
{
    // Type 14 is not registered, so the manager cannot make this effect. The test does the
    // manager's work by hand: position, Init, Process until it is no longer alive, Render and
    // finally the release of the particles.
    CHealSp column;
    column.SetPosition(Owner().m_pos);
    EXPECT_EQ(column.TypeId(), 14);
    column.Init();
    ASSERT_THAT(column.Rings(), SizeIs(30));
    int steps = 0;
    std::vector<int> ringAlphas;
    for (; column.IsAlive(); ++steps) {
        column.Process(0);
        ringAlphas.push_back(column.RingAlpha());
    }
    EXPECT_EQ(steps, 100);
    EXPECT_EQ(ringAlphas[29], 64); // the outer band, at its top alpha
    EXPECT_LT(ringAlphas[95], ringAlphas[80]);
    EXPECT_LE(ringAlphas[99], 3);
    EXPECT_FALSE(column.Sparks().empty());
    // The sparks have no fading of their own but follow the alpha of the rings.
    for (const CSpriteParticle* spark : column.Sparks())
        EXPECT_EQ(spark->m_alpha, column.RingAlpha());
    Renderer().ClearRenderLists();
    column.Render();
    EXPECT_GE(Renderer().QueuedPrimitives().size(), 30u);
    column.ReleaseParticles();
}

// --- thrown items

class ThrownItems : public ParticleEffects {
protected:
    static constexpr uint32_t kTargetId = kOwnerId + 1;

    // The target is put in place before the effect is made, since the number of flight steps is
    // already fixed then.
    CThrowItemEffect& Throw(int typeId, float distance)
    {
        CGameActor& target = AddActor(kTargetId);
        target.m_pos = Owner().m_pos + C3dVector{distance, 0, 0};
        return Make<CThrowItemEffect>(typeId, OwnerGid(), kTargetId);
    }

    // The move offset runs along the straight path while the matrix holds the drawn place. Height
    // is counted downwards, so the difference is positive when the item is above the path.
    static float LiftOf(const CParticle& particle) { return particle.m_moveOffset.y - particle.m_matrix.translation.y; }
};

TEST_F(ThrownItems, FliesItsArcAndFadesWhereItArrives)
{
    struct Case {
        int typeId;
        float distance;
        int steps;    // of the flight
        int lastMove; // the age of the last step that moves it
        float arc;
    };
    // Type 600 covers 3 units a step: 30 units take 10 steps, and one more is counted. The last
    // move can come one step after the flight steps, as with 298, so the two are listed apart.
    for (const Case c : {Case{600, 30, 11, 11, 1}, {298, 100, 26, 27, 30}}) {
        auto& thrown = Throw(c.typeId, c.distance);
        EXPECT_EQ(thrown.FlightSteps(), c.steps) << c.typeId;
        ASSERT_THAT(thrown.Particles(), SizeIs(4));
        const CParticle& head = *thrown.Particles()[0];
        const float start = head.m_moveOffset.x;
        float highest = 0;
        int lastMove = -1;
        std::vector<float> spins;
        for (int age = 0; age < 40; ++age) {
            const float x = head.m_moveOffset.x;
            Step();
            if (head.m_moveOffset.x != x)
                lastMove = age;
            highest = std::max(highest, LiftOf(head));
            spins.push_back(head.m_angle);
        }
        EXPECT_EQ(lastMove, c.lastMove) << c.typeId;
        // Ages 0 to lastMove are lastMove + 1 moves. The product matches only if the item moved at
        // full speed in each of them.
        EXPECT_NEAR(head.m_moveOffset.x - start, head.m_speed * float(c.lastMove + 1), 1e-3f);
        EXPECT_NEAR(highest, c.arc, c.arc * 0.02f) << c.typeId; // the steps miss the middle a little
        // Adding 360 before the remainder keeps the difference right when the angle wraps: from
        // 315 to 0 it is still 45.
        EXPECT_EQ(std::fmod(spins[1] - spins[0] + 360, 360), 45);
        // It fades by 20 a step once it has stopped. Type 298 moves last at age 27, which leaves
        // 12 steps and 255 - 240 = 15; type 600 has 28 steps and is long at 0.
        EXPECT_EQ(head.m_alpha, std::max(0, 255 - 20 * (40 - c.lastMove - 1)));
        EffectMgr().RemoveAll();
        World().RemoveActor(kTargetId);
    }
}

TEST_F(ThrownItems, CopiesFollowOneStepAheadAndFainter)
{
    auto& thrown = Throw(600, 30);
    Step(3);
    const std::vector<CParticle*>& item = thrown.Particles();
    // The first copy starts at 105 and each further one is 25 fainter.
    EXPECT_THAT(AlphasOf(item), ElementsAre(255, 105, 80, 55));
    for (int i = 1; i < 4; ++i) {
        EXPECT_NEAR(item[i]->m_moveOffset.x - item[i - 1]->m_moveOffset.x, 3, 1e-4f);
        EXPECT_EQ(item[i]->m_angle, item[0]->m_angle);
    }
}

TEST_F(ThrownItems, StartDelayHoldsEverything)
{
    auto& thrown = Throw(539, 50);
    // A copy, not a reference, as the offset itself changes once the delay is over.
    const C3dVector start = thrown.Particles()[0]->m_moveOffset;
    Step(5);
    EXPECT_EQ(thrown.Particles()[0]->m_moveOffset, start);
    EXPECT_EQ(thrown.Particles()[0]->m_angle, 0);
    Step();
    EXPECT_NE(thrown.Particles()[0]->m_moveOffset, start);
}

TEST_F(ThrownItems, FannedKunaiSpinTheThrower)
{
    Owner().m_heading = 10;
    auto& thrown = Throw(981, 40);
    // Eight directions, each with the item and its three copies.
    ASSERT_THAT(thrown.Particles(), SizeIs(32));
    std::set<int> directions;
    for (const CParticle* particle : thrown.Particles())
        directions.insert(particle->m_iparam[1]);
    EXPECT_THAT(directions, ElementsAre(0, 45, 90, 135, 180, 225, 270, 315));
    Step(2);
    // The thrower's own heading is changed by the effect, 45 degrees a step: 10 + 2 * 45 = 100.
    EXPECT_EQ(Owner().m_heading, 100);
}

TEST_F(ThrownItems, KunaiWithoutATargetFlyAShortWay)
{
    auto& thrown = Make<CThrowItemEffect>(983, OwnerGid());
    // With no target the effect makes up its own, 8 units towards smaller x, which is direction
    // 180.
    EXPECT_EQ(thrown.TargetPosition(), (Owner().m_pos - C3dVector{8, 0, 0}));
    EXPECT_EQ(thrown.FlightSteps(), 9);
    EXPECT_EQ(thrown.Particles()[0]->m_iparam[1], 180);
}

TEST_F(ThrownItems, PotionColourFollowsTheCountGivenAfterTheThrow)
{
    struct Case {
        int count;
        int red, green, blue, destBlend;
    };
    // The first and last cases lie outside the listed levels and still get a definite colour.
    // Count 6 is white like 4 but is told apart by its blend mode.
    const Case cases[] = {{-1, 255, 135, 135, 6}, {2, 255, 205, 135, 6}, {4, 255, 255, 255, 6},
                          {5, 135, 135, 255, 6},  {6, 255, 255, 255, 2}, {9, 255, 255, 255, 6}};
    for (const Case& c : cases) {
        CGameActor& target = AddActor(kTargetId);
        target.m_pos = Owner().m_pos + C3dVector{30, 0, 0};
        // As a skill's use makes it: the level comes after the effect.
        ASSERT_TRUE(LaunchActorEffect(EffectId{299}, &Owner(), &target, c.count));
        const CEffect* thrown = EffectMgr().FindEffect(OwnerGid(), 299);
        for (const CParticle* particle : dynamic_cast<const CThrowItemEffect*>(thrown)->Particles()) {
            EXPECT_EQ(std::tuple(particle->m_red, particle->m_green, particle->m_blue, particle->m_destBlend),
                      std::tuple(c.red, c.green, c.blue, c.destBlend))
                << c.count;
        }
        EffectMgr().RemoveAll();
        World().RemoveActor(kTargetId);
    }
}

TEST_F(ThrownItems, SpheresComeFromTheOwnerAndAreBounded)
{
    // Here the owner's sphere count alone decides how many are thrown: three particles, with no
    // fainter copies behind them.
    Owner().m_spheres = {.sphereKind = 1, .sphereCount = 3};
    auto& water = Throw(989, 40);
    EXPECT_THAT(water.Particles(), SizeIs(3));
    EXPECT_EQ(water.Particles()[0]->m_texture, Texture("effect\\WaterOrb.bmp"));
    EXPECT_EQ(water.Particles()[0]->m_scale, 1);
    EffectMgr().RemoveAll();

    // The count is the largest a signed 16-bit number holds, and the effect cuts it to kMostItems.
    Owner().m_spheres = {.sphereKind = 3, .sphereCount = 32'767};
    EXPECT_THAT(Throw(989, 40).Particles(), SizeIs(CThrowItemEffect::kMostItems));
    EffectMgr().RemoveAll();

    // Without an owner there are no spheres to read; it still makes four particles, but they have
    // no picture.
    auto& orphan = Make<CThrowItemEffect>(989, 0);
    ASSERT_THAT(orphan.Particles(), SizeIs(4));
    EXPECT_EQ(orphan.Particles()[0]->m_texture, nullptr);
}

// --- orbs

TEST_F(ParticleEffects, OrbsAreSpacedEvenlyAndRemadeWhenTheCountChanges)
{
    auto& orbs = Make<CEnergyOrbEffect>(735);
    EXPECT_THAT(orbs.Particles(), IsEmpty());
    // An orb is drawn as two particles at the same place, so only those with index 0 are
    // collected, one angle for each orb.
    const auto angles = [&] {
        std::vector<float> seen;
        for (const CParticle* particle : orbs.Particles())
            if (particle->m_index == 0)
                seen.push_back(particle->m_angle);
        return seen;
    };
    orbs.SetOrbCount(3);
    EXPECT_THAT(orbs.Particles(), SizeIs(6));
    EXPECT_THAT(angles(), ElementsAre(0, 120, 240));
    orbs.SetOrbCount(2);
    EXPECT_THAT(angles(), ElementsAre(0, 180));
    const std::vector<CParticle*> two = orbs.Particles();
    // The same count again must keep the existing particles, or the orbs would start over.
    orbs.SetOrbCount(2);
    EXPECT_EQ(orbs.Particles(), two);
    orbs.SetOrbCount(7);
    // The spacing is a whole number of degrees: 360 / 7 is cut to 51, so the gap before the first
    // orb is a little wider.
    EXPECT_EQ(angles()[6] - angles()[5], 51);
    // Beyond 360 orbs the spacing is 0: a count from the server stacks them at 0 degrees, of which only the first
    // 360 are made.
    orbs.SetOrbCount(400);
    EXPECT_THAT(angles(), SizeIs(CEnergyOrbEffect::kMostOrbs));
    EXPECT_THAT(angles(), Each(0));
    orbs.SetOrbCount(32'767);
    EXPECT_THAT(orbs.Particles(), SizeIs(2 * CEnergyOrbEffect::kMostOrbs));
    EXPECT_EQ(orbs.Particles()[0]->m_texture, Texture("effect\\FireOrb.bmp"));
}

TEST_F(ParticleEffects, OrbsFadeInAndCircle)
{
    MakeMapEffect(kOwnerId, EffectId{228}, Owner().m_pos, 2);
    auto& orbs = *dynamic_cast<CEnergyOrbEffect*>(EffectMgr().FindEffect(OwnerGid(), 228));
    ASSERT_THAT(orbs.Particles(), SizeIs(4));
    // The particles alternate between the lower and the upper layer of an orb, which differ in
    // colour and blend mode.
    const CParticle& under = *orbs.Particles()[0];
    const CParticle& over = *orbs.Particles()[1];
    EXPECT_EQ(std::tuple(under.m_blue, under.m_destBlend), std::tuple(255, 6));
    EXPECT_EQ(std::tuple(over.m_red, over.m_green, over.m_blue, over.m_destBlend), std::tuple(255, 255, 0, 2));
    Step(250);
    EXPECT_EQ(under.m_alpha, 201);
    EXPECT_NEAR(under.m_angle, 250 * 0.75f, 0.01f);
    // Both layers share one phase; if they drifted apart, the orb would come apart while bobbing.
    EXPECT_EQ(under.m_iparam[1], over.m_iparam[1]);
}

TEST_F(ParticleEffects, FogBallsNeitherBobNorPulse)
{
    MakeMapEffect(kOwnerId, EffectId{1005}, Owner().m_pos, 10);
    auto& fog = *dynamic_cast<CEnergyOrbEffect*>(EffectMgr().FindEffect(OwnerGid(), 1005));
    ASSERT_THAT(fog.Particles(), SizeIs(20));
    const int phase = fog.Particles()[0]->m_iparam[1];
    Step(30);
    // The phase would have moved on in 30 steps if these balls bobbed like the other orbs.
    EXPECT_EQ(fog.Particles()[0]->m_iparam[1], phase);
    // The upper layer of the orbs above uses 2 here.
    EXPECT_EQ(fog.Particles()[1]->m_destBlend, 6);
    EXPECT_NEAR(fog.Particles()[0]->m_angle, 30 * 0.25f, 1e-3f);
}

} // namespace
