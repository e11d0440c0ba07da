// The effect classes that no effect type shows yet, made directly as the manager would make them.
#include "actor/CGameActor.h"
#include "base/CodePage.h"
#include "effect/BurstAndWallEffects.h"
#include "effect/CEZ2STREffect.h"
#include "effect/CEffectMgr.h"
#include "effect/HealZoneAndArcEffects.h"
#include "effect/LightningFireworkAndBurstEffects.h"
#include "effect/MarkAndSparkEffects.h"
#include "effect/Particles.h"
#include "effect/RingBandEffects.h"
#include "effect/StormStarAndGlowEffects.h"
#include "graphics/CTexMgr.h"
#include "session/CSession.h"
#include "support/WithEffects.h"

#include <gmock/gmock.h>

#include <memory>

namespace {

// Gives the particles back before the effect goes, as the manager does.
struct ReleaseFirst {
    // The particles are handed back while the effect still exists, because ReleaseParticles is a
    // call on the effect itself. unique_ptr calls this for a held effect only, so the pointer is
    // not null.
    void operator()(CEffect* effect) const
    {
        effect->ReleaseParticles();
        delete effect;
    }
};
// Keeps the concrete type, so that tests can reach accessors such as Wedges or Panels, while the
// deleter needs no more than the base class.
template <class T> using Held = std::unique_ptr<T, ReleaseFirst>;

// The effects here belong to the test and not to the manager, so a tick of the world does not
// advance them. Build prepares one, Step moves it on, and Drawn shows what it alone would queue.
class UnlistedEffects : public WithEffects {
protected:
    // Owner, target, position and type id set, then one Init.
    template <class T> Held<T> Build(int typeId = 0, bool hasOwner = true)
    {
        // Type id 0 means that none is set, and the effect keeps its own default. Owner, position
        // and type must all be in place before Init, which chooses particles, textures and sounds
        // from them.
        Held<T> effect(new T());
        effect->SetOwner(hasOwner ? static_cast<int>(kOwnerId) : 0);
        effect->SetPosition(Owner().m_pos);
        if (typeId != 0)
            effect->SetTypeId(typeId);
        effect->Init();
        return effect;
    }

    // First advances the world by a tick, then processes the effect once. It does not stop when
    // the effect has ended, so tests may step well past the end of a life and look at IsAlive
    // afterwards.
    void Step(CEffect& effect, int count = 1)
    {
        for (int i = 0; i < count; ++i) {
            Tick();
            effect.Process(effect.OwnerId());
        }
    }

    std::vector<QueuedPrimitive> Drawn(CEffect& effect)
    {
        // The lists are cleared first so that nothing queued earlier is counted, and again at the
        // end so that these quads do not turn up in a later draw. The copy has to be taken in
        // between.
        Renderer().ClearRenderLists();
        effect.Draw();
        std::vector<QueuedPrimitive> drawn = Renderer().QueuedPrimitives();
        Renderer().ClearRenderLists();
        return drawn;
    }
};

TEST_F(UnlistedEffects, TheirDefaultTypesStayWithTheSkillEffects)
{
    // Counts over the whole range of ids, the highest included. Registering a further type changes
    // the total, and registering one of the ids listed below fails on its own line.
    int registered = 0;
    for (int id = 0; id <= CEffectMgr::kHighestTypeId; ++id)
        registered += EffectMgr().IsRegisteredType(id);
    EXPECT_EQ(registered, 87);
    for (int id : {293, 279, 330, 16, 13, 17, 247, 800, 650, 410, 408, 89, 945, 348, 297, 18})
        EXPECT_FALSE(EffectMgr().IsRegisteredType(id)) << id;
}

// The phase runs from 0 to 360 with both ends included, so a lap takes 361 steps. The 400 steps
// below therefore meet the return to 0 from any starting phase.
TEST_F(UnlistedEffects, MarksKeepTheirDefaultTypesAndFloatAboveTheOwner)
{
    auto kiss = Build<CFortuneKiss>();
    auto pocket = Build<CRichManKim>();
    EXPECT_EQ(kiss->TypeId(), 293);
    EXPECT_EQ(pocket->TypeId(), 279);
    EXPECT_EQ(Build<CHitLineEffect>()->TypeId(), 330);
    EXPECT_EQ(pocket->Particles()[0]->m_alpha, 200);
    EXPECT_EQ(pocket->Particles()[0]->m_red, 200);

    const CParticle& mark = *kiss->Particles()[0];
    int previous = kiss->Phase();
    bool wrapped = false;
    for (int i = 0; i < 400; ++i) {
        Step(*kiss);
        EXPECT_LE(kiss->Phase(), 360);
        // Accepts the return to 0 only straight after 360. The looser check below allows a 0 at
        // any time, so this flag is what proves that the full lap was run.
        wrapped = wrapped || (previous == 360 && kiss->Phase() == 0);
        EXPECT_TRUE(kiss->Phase() == previous + 1 || kiss->Phase() == 0);
        previous = kiss->Phase();
        // The quad's height stays 20 and it floats above the owner.
        EXPECT_NEAR(std::abs(mark.m_matrix.yAxis.y), 20, 1e-3f);
        EXPECT_LT(mark.m_matrix.translation.y, -3);
        EXPECT_GT(mark.m_matrix.translation.y, -11);
    }
    EXPECT_TRUE(wrapped);
    EXPECT_EQ(Drawn(*kiss).size(), 1u);
    // Removing the owner ends the mark at once: no further step is taken before the check.
    World().RemoveActor(kOwnerId);
    EXPECT_FALSE(kiss->IsAlive());
}

TEST_F(UnlistedEffects, SparksHopAfterTheirDelayInShorterHops)
{
    auto sparks = Build<CHitLineEffect>();
    ASSERT_EQ(sparks->Particles().size(), 320u);
    CParticle& spark = *sparks->Particles()[0];
    // A waiting spark has a negative age that counts up. With an age of -5, six steps bring it to
    // 1 with the phase still at 0, and the seventh moves the phase by its first 8.
    const int delay = -spark.m_age;
    Step(*sparks, delay + 1);
    EXPECT_EQ(spark.m_fparam[0], 0);
    Step(*sparks);
    EXPECT_EQ(spark.m_fparam[0], 8);
    EXPECT_EQ(spark.m_fparam[1], 0); // the step before

    // A spark built by hand, to check the path without any randomness. At speed 14 the first hop
    // is 2 x 14 = 28 long and the second 0.7 of that, 19.6. m_bparam[0] is the number of hops
    // done, and between hops the height is 0.
    CParticle probe(0, 0, 0, 1);
    probe.m_speed = 14;
    probe.m_iparam[1] = 0;
    for (auto [hops, distance] : {std::pair{1, 28.0f}, {2, 28 + 19.6f}}) {
        probe.m_bparam[0] = static_cast<uint8_t>(hops);
        EXPECT_NEAR(CHitLineEffect::TrailPoint(probe, 0).x, distance, 1e-4f);
        EXPECT_NEAR(CHitLineEffect::TrailPoint(probe, 0).y, 0, 1e-4f);
    }
    // The phase of a hop runs over 180 degrees, so 90 is its middle: half the length, 14, at a
    // height of 1.5 x 14 = 21, up being negative.
    probe.m_fparam[0] = 90; // half way through the first hop, at its top
    probe.m_bparam[0] = 0;
    EXPECT_NEAR(CHitLineEffect::TrailPoint(probe, 0).x, 14, 1e-4f);
    EXPECT_NEAR(CHitLineEffect::TrailPoint(probe, 0).y, -21, 1e-4f);

    // Every trail piece that is drawn queues the three sides of its tube, each a quad of its own.
    Step(*sparks, 30);
    const std::vector<QueuedPrimitive> drawn = Drawn(*sparks);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.size() % 3, 0u);
    // The sides of one tube must differ in their corners; a single side queued three times would
    // pass the count above.
    EXPECT_NE(drawn[0].vertices[1].x, drawn[1].vertices[1].x);
    Step(*sparks, 200);
    EXPECT_FALSE(sparks->IsAlive());
}

TEST_F(UnlistedEffects, BashFlashesOnTheScreenWithFewerRaysWhenMinimal)
{
    for (auto [minimal, rays] : {std::pair{false, 20u}, {true, 10u}}) {
        // The option is read while the effect is built, so it has to be set first. It halves the
        // rays and leaves the ten wedges alone.
        Session().m_options.minEffect = minimal;
        auto bash = Build<CBash>();
        EXPECT_EQ(bash->Wedges().size(), 10u);
        EXPECT_EQ(bash->Rays().size(), rays);
    }
    // The options belong to the session and not to an effect, so the setting would carry over to
    // the effect built next.
    Session().m_options.minEffect = false;

    auto bash = Build<CBash>();
    const CParticle& wedge = *bash->Wedges()[0];
    std::vector<int> alphas;
    for (int i = 0; i < 40; ++i) {
        Step(*bash);
        alphas.push_back(wedge.m_alpha);
    }
    // The alpha climbs by 28 a step and is capped: six steps give 168, and the seventh stops at
    // 170 instead of 196.
    EXPECT_THAT(std::vector(alphas.begin(), alphas.begin() + 7), testing::ElementsAre(28, 56, 84, 112, 140, 168, 170));
    EXPECT_EQ(alphas[29], 170);
    EXPECT_EQ(alphas[30], 153); // the last ten steps take it down by 17 each
    EXPECT_EQ(alphas[39], 0);
    // The life is over and the alpha is 0, yet the 10 wedges and 20 rays are still queued. Drawing
    // does not ask whether the effect is alive.
    const std::vector<QueuedPrimitive> drawn = Drawn(*bash);
    ASSERT_EQ(drawn.size(), 30u);
    EXPECT_FLOAT_EQ(drawn[0].vertices[2].z, kScreenZ);
    EXPECT_FALSE(bash->IsAlive());
}

// The life is 30 steps. The alpha gains 16 in each of the first 15, up to 240, and loses 16 in
// each of the others: 224 after the sixteenth and 0 after the last.
TEST_F(UnlistedEffects, MagnumBreakFadesInAndOutOverItsLife)
{
    auto blast = Build<CMagnumBreak>();
    EXPECT_EQ(blast->Rings().size(), 20u);
    EXPECT_EQ(blast->Dome().size(), 50u);
    for (int step = 0; step < 15; ++step) {
        Step(*blast);
        EXPECT_EQ(blast->GroupAlpha(), 16 * (step + 1)) << step;
    }
    Step(*blast);
    EXPECT_EQ(blast->GroupAlpha(), 224);
    Step(*blast, 14);
    EXPECT_EQ(blast->GroupAlpha(), 0);
    EXPECT_EQ(blast->Rings()[0]->m_scale, 12); // the widest band
    EXPECT_FALSE(blast->IsAlive());
    // All 20 ring pieces and 50 dome pieces are queued even at alpha 0 and after the end of the
    // life.
    EXPECT_EQ(Drawn(*blast).size(), 70u);
}

TEST_F(UnlistedEffects, GlassWallFacesItsOwnerAndPlaysTheSafetyWall)
{
    // The panels take their angles from the heading when they are built, so the owner has to be
    // turned before.
    Owner().m_heading = 270;
    auto wall = Build<CGlassWall>();
    ASSERT_EQ(wall->Panels().size(), 4u);
    std::vector<float> angles;
    for (const CParticle* panel : wall->Panels())
        angles.push_back(panel->m_angle);
    // One pair of panels stands at the heading and the other a quarter turn further. 270 + 90
    // stays 360 and is not brought round to 0.
    EXPECT_THAT(angles, testing::ElementsAre(360, 360, 270, 270));
    // The wall makes and holds this animated effect itself. Type 13 is not registered with the
    // manager, as the first test checks.
    ASSERT_NE(wall->StrEffect(), nullptr);
    EXPECT_EQ(wall->StrEffect()->TypeId(), 13);
    EXPECT_TRUE(wall->StrEffect()->Particle()->HasAnimation());

    Step(*wall, 10);
    EXPECT_EQ(wall->Panels()[0]->m_alpha, 180);
    EXPECT_GT(Drawn(*wall).size(), 4u); // the panels and the animation
    // The deleter releases the particles once more when the wall goes, so ReleaseParticles has to
    // bear a second call, with its animated effect already gone.
    wall->ReleaseParticles();
    EXPECT_EQ(wall->StrEffect(), nullptr);
}

// The two classes treat an unknown type differently: the casting rings stay alive without
// particles for 60 steps, while the spreading rings are over as soon as they are built.
TEST_F(UnlistedEffects, CastingAndSpreadingRingsChooseTheirLookByType)
{
    struct Case {
        int typeId;
        size_t particles;
        bool hasSound;
    };
    for (const Case& c : {Case{441, 168, true}, {367, 168, false}, {826, 168, false}, {999, 0, false}}) {
        // The list of sounds grows through the whole test, so only the difference across one Build
        // tells whether that type made a sound.
        const size_t heard = SoundNames().size();
        auto rings = Build<CSaintCastingEffect>(c.typeId);
        EXPECT_EQ(rings->Particles().size(), c.particles) << c.typeId;
        EXPECT_EQ(SoundNames().size() - heard, c.hasSound ? 1u : 0u) << c.typeId;
    }
    auto unknown = Build<CSaintCastingEffect>(999);
    Step(*unknown, 59);
    EXPECT_TRUE(unknown->IsAlive());
    EXPECT_TRUE(Drawn(*unknown).empty());
    Step(*unknown);
    EXPECT_FALSE(unknown->IsAlive());
    EXPECT_FALSE(Build<CVolcanoEffect>(999)->IsAlive());

    // m_iparam[1] is the tilt of the band in degrees, and its lowest value depends on the type. Of
    // the 88 particles, 84 are drawn.
    for (auto [typeId, lowest] : {std::pair{261, 30}, {236, 40}}) {
        auto volcano = Build<CVolcanoEffect>(typeId);
        ASSERT_EQ(volcano->Particles().size(), 88u);
        Step(*volcano, 80);
        EXPECT_EQ(volcano->Particles()[5]->m_iparam[1], lowest) << typeId;
        EXPECT_EQ(Drawn(*volcano).size(), 84u);
    }
    auto volcano = Build<CVolcanoEffect>(236);
    Step(*volcano, 200);
    EXPECT_FALSE(volcano->IsAlive());
}

// The band's top is its foot plus height x cos(tilt) x cos(angle) and so on, multiplied in that order to the last bit.
TEST_F(UnlistedEffects, RingBandTopsAreReckonedFromTheHeight)
{
    auto volcano = Build<CVolcanoEffect>(236);
    Step(*volcano);
    for (const CParticle* particle : volcano->Particles()) {
        const int i = particle->m_index;
        // The division comes first and in whole numbers, as the band itself must do it: a sweep of
        // 360 gives edges 18 degrees apart, while a sweep that is no multiple of 20 loses its
        // remainder before it is multiplied.
        const int at = (i * (particle->m_iparam[2] / 20) + static_cast<int>(particle->m_angle)) % 360;
        const int tilt = particle->m_iparam[1];
        // The height is an arch over the band: 0 at edge 0, full at edge 10, where the sine is
        // that of 90 degrees, and back to about 0 at edge 20.
        const float height = GetSin(9 * i) * particle->m_speed;
        const float footX = particle->m_scale * GetCos(at), footZ = particle->m_scale * GetSin(at);
        EXPECT_EQ(particle->m_vertex[1].x, footX + height * GetCos(tilt) * GetCos(at)) << i;
        EXPECT_EQ(particle->m_vertex[1].y, -(height * GetSin(tilt))) << i;
        EXPECT_EQ(particle->m_vertex[1].z, footZ + height * GetCos(tilt) * GetSin(at)) << i;
    }
}

TEST_F(UnlistedEffects, RedColumnsShootUpAtAgeHundred)
{
    auto lines = Build<CRedLineEffect>();
    ASSERT_EQ(lines->Particles().size(), 176u);
    const CParticle& column = *lines->Particles()[5];
    // The distance from the top of the column to its foot, positive since up is negative. The
    // lambda holds a reference, so each call reads the corners as the latest step left them.
    const auto height = [&] { return column.m_vertex[3].y - column.m_vertex[1].y; };
    // The column stays flat up to and including age 100. The 16 steps that follow bring it to its
    // full 120.
    while (column.m_age < 100) {
        Step(*lines);
        EXPECT_NEAR(height(), 0, 1e-4f);
    }
    Step(*lines, 16);
    EXPECT_NEAR(height(), 120, 1e-3f);
    EXPECT_EQ(Drawn(*lines).size(), 168u);

    auto pillar = Build<CMappillarEffect>();
    EXPECT_EQ(pillar->TypeId(), 247);
    // Edges 18 degrees apart, 120 high and leaning out by a degree; the 20th closes the ring at its start and the
    // last keeps the unit quad.
    const CParticle& edge = *pillar->Particles()[1];
    // The pillar's radius is 11 at the foot, and edge 1 stands at 18 degrees. The quad spans from
    // edge 0, at distance 11 along x, to this one.
    EXPECT_NEAR(edge.m_vertex[3].x, 11 * GetCos(18), 1e-4f);
    EXPECT_NEAR(edge.m_vertex[1].y, -120 * GetSin(89), 1e-3f);
    EXPECT_NEAR(edge.m_vertex[1].z - edge.m_vertex[3].z, 120 * GetCos(89) * GetSin(18), 1e-3f);
    EXPECT_NEAR(edge.m_vertex[2].x, 11, 1e-4f);
    EXPECT_NEAR(pillar->Particles()[20]->m_vertex[3].x, 11, 1e-4f);
    // Gives the corners that MakeUnitQuad sets, to show that the ring's last particle was left
    // untouched by the placing of the edges.
    CParticle unit(0, 0, 0, 1);
    unit.MakeUnitQuad();
    EXPECT_EQ(pillar->Particles()[21]->m_vertex[1].y, unit.m_vertex[1].y);
    Step(*pillar, 300);
    EXPECT_NEAR(pillar->Particles()[0]->m_fparam[0], 120, 1e-3f); // ring 0 has grown to its full height
    EXPECT_EQ(Drawn(*pillar).size(), 88u);

    auto flower = Build<CFlowerCastingEffect>();
    // Other effects were built earlier in this test, so the sound is looked for among all that
    // were heard.
    EXPECT_THAT(SoundNames(), testing::Contains(std::string("effect\\T_안락한마법.wav"_ko)));
    EXPECT_EQ(flower->Particles().size(), 168u);
    Step(*flower, 400);
    EXPECT_FALSE(flower->IsAlive());
}

TEST_F(UnlistedEffects, HealingSparksTwinkleOnceUnlessTheTypeSaysNot)
{
    for (int typeId : {312, 325}) {
        auto heal = Build<CHealEffect>(typeId);
        Step(*heal);
        ASSERT_GE(heal->Sparks().size(), 4u);
        const CTexture* twinkle = TexMgr().GetTexture("effect\\pok3.tga");
        for (int age = 1; age <= 40; ++age) {
            Step(*heal);
            for (const CParticle* spark : heal->Sparks()) {
                // Looks only at the sparks whose own age matches the count. Those with another age
                // or with a sub-index are passed over.
                if (spark->m_age - 1 != age - 1 || spark->m_subIndex != 0)
                    continue;
                // The spark with index 0 twinkles for two steps at 35 and 36, index 1 at 28 and
                // 29, and so on, 7 earlier each. The texture is chosen from the age before the
                // step, which is why 1 is taken off the age below.
                const int at = 35 - 7 * spark->m_index;
                const bool shouldTwinkle = typeId != 312 && (age - 1 == at || age - 1 == at + 1);
                EXPECT_EQ(spark->m_texture == twinkle, shouldTwinkle) << typeId << " " << age;
            }
        }
    }
    auto unknown = Build<CHealEffect>(1);
    // An unknown type draws nothing but lives for 100 steps: still alive after 99 and gone after
    // one more.
    Step(*unknown, 99);
    EXPECT_TRUE(Drawn(*unknown).empty());
    EXPECT_TRUE(unknown->IsAlive());
    Step(*unknown);
    EXPECT_FALSE(unknown->IsAlive());
}

TEST_F(UnlistedEffects, ZoneRainbowAndWindsDraw)
{
    auto zone = Build<CMapMagicZoneEffect>();
    Step(*zone, 3);
    EXPECT_EQ(Drawn(*zone).size(), 2u + 2 + 3 * 21);
    auto rainbow = Build<CRainbowEffect>();
    Step(*rainbow, 100);
    EXPECT_EQ(rainbow->Particles()[22]->m_green, 126);
    EXPECT_EQ(Drawn(*rainbow).size(), 7u * 20);
    auto gust = Build<CSphereWind2Effect>();
    Step(*gust, 30);
    EXPECT_FALSE(Drawn(*gust).empty());
    Step(*gust, 170);
    EXPECT_FALSE(gust->IsAlive());

    // Type 1 leaves the particles untextured and at full red, and the effect outlives 300 steps.
    // Type 346 gives them a texture.
    auto plain = Build<CSphereWindEffect>(1);
    ASSERT_EQ(plain->Particles().size(), 420u);
    EXPECT_EQ(plain->Particles()[0]->m_texture, nullptr);
    EXPECT_EQ(plain->Particles()[0]->m_red, 255);
    Step(*plain, 300);
    EXPECT_TRUE(plain->IsAlive());
    EXPECT_NE(Build<CSphereWindEffect>(346)->Particles()[0]->m_texture, nullptr);
}

TEST_F(UnlistedEffects, StormsStarsAndGlows)
{
    Session().m_options.minEffect = true;
    auto none = Build<CStormGustEffect>();
    EXPECT_TRUE(none->Shards().empty());
    // With reduced effects there are no shards, but the effect itself still runs its life instead
    // of ending at once.
    EXPECT_TRUE(none->IsAlive());
    Session().m_options.minEffect = false;
    auto shards = Build<CStormGustEffect>();
    ASSERT_EQ(shards->Shards().size(), 2u);
    const C3dVector start = shards->Shards()[0]->m_moveOffset;
    Step(*shards, 10);
    EXPECT_NEAR((shards->Shards()[0]->m_moveOffset - start).Length(), 4.5f, 1e-3f); // three steps of 1.5

    auto storm = Build<CRotateBgEffect>();
    Step(*storm, 30);
    for (const CParticle* square : storm->Storms())
        EXPECT_EQ(square->m_vertex[3].x, 1);
    EXPECT_FALSE(Drawn(*storm).empty());
    Step(*storm, 30);
    EXPECT_FALSE(storm->IsAlive());

    auto stars = Build<CStarEffect>();
    ASSERT_EQ(stars->Stars().size(), 260u);
    const CParticle& star = *stars->Stars()[0];
    const float height = star.m_moveOffset.y;
    std::vector<const CTexture*> frames;
    // A texture is held for 14 steps, so 98 steps give seven samples. The first step already shows
    // star02; four changes later comes star06, and the next returns to star01, so the cycle has
    // six textures.
    for (int i = 0; i < 7 * 14; ++i) {
        Step(*stars);
        if (i % 14 == 0)
            frames.push_back(star.m_texture);
        // The height is fixed when the star is made, and no step may move it.
        EXPECT_EQ(star.m_pos.y, height);
    }
    EXPECT_EQ(frames[0], TexMgr().GetTexture("effect\\star02.bmp"));
    EXPECT_EQ(frames[4], TexMgr().GetTexture("effect\\star06.bmp"));
    EXPECT_EQ(frames[5], TexMgr().GetTexture("effect\\star01.bmp"));

    auto sphere = Build<CLightSphereEffect>();
    EXPECT_EQ(sphere->Streaks().size(), 640u);
    Step(*sphere, 100);
    EXPECT_EQ(Drawn(*sphere).size(), 644u);
    Step(*sphere, 460);
    EXPECT_FALSE(sphere->IsAlive());
}

// The particles do not exist before the arcs start, so the list is empty after 20 steps and
// complete by 24. The sound follows by step 26, and the life ends by step 300.
TEST_F(UnlistedEffects, LightningArcsAfterTwentyStepsAndSoundsAtTwentyFive)
{
    auto lightning = Build<CElectricEffect>();
    Step(*lightning, 20);
    EXPECT_TRUE(lightning->Particles().empty());
    Step(*lightning, 4);
    // The drawing below queues 2560 x 18 / 20 = 2304, then 2304 x 3 / 4 = 1728 quads. That
    // expression multiplies before it divides, since 18 / 20 on its own would be 0 in whole
    // numbers.
    EXPECT_EQ(lightning->Particles().size(), 2560u);
    EXPECT_THAT(SoundNames(), testing::IsEmpty());
    Step(*lightning, 2);
    EXPECT_THAT(SoundNames(), testing::ElementsAre(std::string("effect\\T_전기.wav"_ko)));
    // Neither the end segments of an arm nor the first side of a segment are drawn.
    EXPECT_EQ(Drawn(*lightning).size(), 2560u * 18 / 20 * 3 / 4);
    Step(*lightning, 274);
    EXPECT_FALSE(lightning->IsAlive());
}

TEST_F(UnlistedEffects, RocketsRiseUnseenAndBurstAtAge155)
{
    auto fireworks = Build<CPokJukEffect>();
    ASSERT_EQ(fireworks->Rockets().size(), 640u);
    // The bounds start outside the expected range on the far side, so that any rocket replaces
    // them.
    int first = 0, last = -1000;
    for (const CParticle* rocket : fireworks->Rockets()) {
        first = std::min(first, rocket->m_age);
        last = std::max(last, rocket->m_age);
    }
    EXPECT_GE(first, -349);
    EXPECT_LE(last, -300);
    CParticle& rocket = *fireworks->Rockets()[0];
    // Steps until the rocket's age is 1, whatever its random delay: from -300 that takes 301. The
    // 154 added below bring it to 155, and the step after that is the one that works with this age
    // and bursts.
    const int launch = -rocket.m_age + 1;
    Step(*fireworks, launch + 154);
    EXPECT_EQ(rocket.m_alpha, 0);
    EXPECT_LT(fireworks->Head(rocket).y, -30); // it rose
    EXPECT_TRUE(Drawn(*fireworks).empty() || rocket.m_alpha == 0);
    // Kept to show that the bursting step moves the head by the usual 0.25 of the climb and no
    // more.
    const float risen = fireworks->Head(rocket).y;
    Step(*fireworks);
    // The bursting tick still only rises: the rocket shows at full alpha, and moves off from the next tick.
    EXPECT_EQ(rocket.m_alpha, 250);
    EXPECT_FLOAT_EQ(fireworks->Head(rocket).y, risen - 0.25f);
    // Each rocket queues its head and the point behind it as two quads of their own.
    const std::vector<QueuedPrimitive> drawn = Drawn(*fireworks);
    ASSERT_GE(drawn.size(), 2u);
    EXPECT_EQ(drawn.size() % 2, 0u);
    EXPECT_NE(drawn[0].vertices[0].y, drawn[1].vertices[0].y);
}

// m_fparam[3] is the vertical speed, positive when falling, and m_fparam[4] is what each step adds
// to it. A sprite below the ground turns only while it falls.
TEST_F(UnlistedEffects, ThrownSpritesBounceOffTheGround)
{
    auto steal = Build<CSteal>();
    ASSERT_EQ(steal->Sprites().size(), 10u);
    CSpriteParticle& sprite = *steal->Sprites()[0];
    sprite.m_spriteOffset.y = 30; // under the ground all along
    bool bounced = false;
    float previousFall = sprite.m_fparam[3];
    for (int i = 0; i < 50; ++i) {
        Step(*steal);
        const float fall = sprite.m_fparam[3];
        EXPECT_FALSE(previousFall + sprite.m_fparam[4] < 0 && fall > 0); // rising, it passes through
        // The speed was downwards after this step's gain and is now upwards, so the sprite
        // bounced. It keeps two thirds of its speed: falling at 3 it leaves at -2.
        if (previousFall + sprite.m_fparam[4] > 0 && fall < 0) {
            EXPECT_NEAR(fall, -(previousFall + sprite.m_fparam[4]) / 1.5f, 1e-4f);
            bounced = true;
        }
        // Updated last, because both checks above need the speed from before the step.
        previousFall = fall;
    }
    // Without this the loop would pass even if no bounce ever took place.
    EXPECT_TRUE(bounced);
    EXPECT_NEAR(sprite.m_scale, 0, 1e-3f);
    EXPECT_FALSE(steal->IsAlive());
}

} // namespace
