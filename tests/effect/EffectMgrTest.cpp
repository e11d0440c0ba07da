// The effect manager, its pools and particles, the str animation effect, map tuning and the preview.
#include "actor/CGameActor.h"
#include "actor/EffectLink.h"
#include "base/Random.h"
#include "core/ResMgr.h"
#include "effect/CEZ2STREffect.h"
#include "effect/CEffect.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CEffectMgr.h"
#include "effect/CEffectPreviewMgr.h"
#include "effect/EffectId.h"
#include "effect/EffectKernels.h"
#include "effect/EffectTuning.h"
#include "effect/Particles.h"
#include "sample/kit/Writers.h"
#include "script/NLuaState.h"
#include "session/CSession.h"
#include "support/ShownBoxes.h"
#include "support/WithEffects.h"

#include <limits>
#include <set>

namespace {

// Drives the effect manager through whole frames and checks what it keeps, steps and draws, then
// tests the helpers, map tuning and preview around it. The fixture asks for an effect, steps the
// world and draws it, and reads the result from the queued primitives. Drawing matters beyond the
// picture, because a stopped effect waits in a queue that only empties when the scene is drawn. A
// test that needs its own animation writes the file before it asks for the effect. The Lua tests
// run short scripts against the registered functions and read back effects, lists or message
// boxes.
constexpr int kPotion = 204; // once
constexpr int kFruit = 210;  // once, a file of the test's own
constexpr int kCross = 998;  // loops, not over the head
constexpr int kMoonStar = 1034;
constexpr int kLights = 1035;
constexpr int kNotes = 1079;

class MapEffects : public WithEffects {
protected:
    void Step(int count = 1) { StepMapEffects(count); }
    std::vector<QueuedPrimitive> DrawFrame() { return DrawMapEffects(); }

    // Hides the base fixture's Owner(), which gives the actor rather than its id, so tests that
    // want the actor spell out WithEffects::Owner().
    int Owner() { return static_cast<int>(kOwnerId); }

    // The position is the owner actor's even when ownerId is 0, so an ownerless effect still
    // appears where the owner stands.
    CEffect* Make(int typeId, int ownerId = kOwnerId)
    {
        return EffectMgr().MakeEffect(ownerId, typeId, WithEffects::Owner().m_pos);
    }

    // One drawn layer from frame 1 to `lastFrame`, or a single key that never finishes by itself.
    void WriteFruit(int lastFrame, bool singleKey = false, const std::string& name = "fruit")
    {
        const STR_LAYER_STATE look{.x = 320,
                                   .y = 240,
                                   .uSize = 1,
                                   .vSize = 1,
                                   .cornerX = {-10, 10, 10, -10},
                                   .cornerY = {-10, -10, 10, 10},
                                   .alpha = 200,
                                   .srcBlend = 5,
                                   .destBlend = 2};
        STR_LAYER layer{.textureNames = {"ring_red.tga"}};
        // Neither form has a key flagged true, the kind that carries a change per frame, so the
        // layer keeps one look for as long as it shows.
        layer.keys = singleKey ? std::vector<STR_KEYFRAME>{{lastFrame, false, look}}
                               : std::vector<STR_KEYFRAME>{{1, false, look}, {lastFrame, false, look}};
        // An empty layer goes in front of the drawn one, so the quad comes from the file's second
        // layer.
        m_folder.Write("data/texture/effect/" + name + ".str", sample::WriteStr({{}, layer}));
        // Drops cached resources, so that the next effect reads the file just written and not a
        // copy loaded earlier.
        ResMgr().UnloadUnlocked();
    }

    // Steps and draws until the effect is gone; the frames in which it drew.
    int FramesDrawn(int typeId, int most = 200)
    {
        // The count stops at `most` if the effect never ends, so a test that cares about the
        // ending also checks HasEffect afterwards.
        int frames = 0;
        for (int i = 0; i < most && EffectMgr().HasEffect(Owner(), typeId); ++i) {
            Step();
            frames += !DrawFrame().empty();
        }
        return frames;
    }
};

TEST_F(MapEffects, RegistryKnowsEveryStrIdOnce)
{
    int registered = 0;
    for (int id = 0; id <= CEffectMgr::kHighestTypeId; ++id)
        registered += EffectMgr().IsRegisteredType(id);
    // A lower bound, so registering further types does not break the test; the ids below are named
    // one by one.
    EXPECT_GE(registered, 37);
    for (int id : {204, 211, 992, 1011, 1061, 1079})
        EXPECT_TRUE(EffectMgr().IsRegisteredType(id)) << id;
    // The safety wall's child plays its file, but id 13 stays with the skill effects.
    EXPECT_FALSE(EffectMgr().IsRegisteredType(13));

    std::set<int> ids;
    // insert() reports false for an id already in the set, which is how two rows with the same
    // type id show up.
    for (const EffectTypeRow& row : RegisteredEffectTypeRows())
        EXPECT_TRUE(ids.insert(row.typeId).second) << row.typeId;
}

TEST(EffectHelpers, FortyTwoIdsShowWithEffectsOff)
{
    int shown = 0;
    // Starts at -1, so an id below the valid range is also run through the check and must fit the
    // total.
    for (int id = -1; id <= CEffectMgr::kHighestTypeId; ++id)
        shown += IsAlwaysShownEffect(EffectId{id});
    EXPECT_EQ(shown, 42);
    for (int id : {35, 164, 357, 475, 484, 718, 1072})
        EXPECT_TRUE(IsAlwaysShownEffect(EffectId{id})) << id;
    // These sit right beside shown ids: 34 before 35, 474 and 485 around 475 and 484, and 1071
    // before 1072. A range widened by one at any of these ends fails here.
    for (int id : {34, 474, 485, 1071})
        EXPECT_FALSE(IsAlwaysShownEffect(EffectId{id})) << id;
}

TEST_F(MapEffects, RefusedAndRepeatedRequests)
{
    for (int id : {-1, 60001, 100})
        EXPECT_EQ(Make(id), nullptr) << id;
    // A refused request must leave nothing behind in the manager.
    EXPECT_EQ(EffectMgr().CountEffects(), 0);

    CEffect* first = Make(kCross);
    ASSERT_NE(first, nullptr);
    // One owner holds one effect of a type: asking again returns the running object instead of
    // starting a second.
    EXPECT_EQ(Make(kCross), first);
    EXPECT_EQ(first->TypeId(), kCross);
    EXPECT_EQ(first->OwnerId(), Owner());

    // Owner 0 means no owner, and there the repeat rule does not apply. Both requests make a new
    // effect, which gives 1 + 2 = 3 in the count below.
    CEffect* loose1 = Make(kCross, 0);
    CEffect* loose2 = Make(kCross, 0);
    EXPECT_NE(loose1, loose2);
    EXPECT_EQ(EffectMgr().CountEffects(), 3);
}

TEST_F(MapEffects, StoppedEffectLastsUntilTheSceneIsDrawn)
{
    Make(kCross);
    // Stopping takes the effect out of the lookup at once but only queues the object. The next
    // draw shows nothing of it and empties the queue.
    EffectMgr().StopEffect(Owner(), kCross);
    EXPECT_FALSE(EffectMgr().HasEffect(Owner(), kCross));
    EXPECT_EQ(EffectMgr().CountQueued(), 1);
    EXPECT_TRUE(DrawFrame().empty());
    EXPECT_EQ(EffectMgr().CountQueued(), 0);
    // Queuing twice is harmless.
    CEffect* again = Make(kCross);
    again->CheckAlive();
    EffectMgr().DeleteLater(again, true);
    EffectMgr().DeleteLater(again, true);
    Renderer().DrawScene();
    // Both counts are checked through their sum: the effect must have left the live list and must
    // not remain in the queue after being queued twice.
    EXPECT_EQ(EffectMgr().CountEffects() + EffectMgr().CountQueued(), 0);
}

TEST_F(MapEffects, VanishedOwnerEndsALoopingEffect)
{
    WriteFruit(30);
    Make(kCross);
    Step(5);
    EXPECT_TRUE(EffectMgr().HasEffect(Owner(), kCross));
    World().RemoveActor(kOwnerId);
    Step();
    EXPECT_FALSE(EffectMgr().HasEffect(Owner(), kCross));
    DrawFrame();
    EXPECT_EQ(EffectMgr().CountQueued(), 0);
}

TEST_F(MapEffects, OnceOnlyAnimationPlaysAndEnds)
{
    WriteFruit(30);
    MakeMapEffect(kOwnerId, EffectId{kFruit}, WithEffects::Owner().m_pos);
    const int frames = FramesDrawn(kFruit);
    // The keys lie at frames 1 and 30, so about 30 frames draw; one either way is allowed for the
    // first and last step.
    EXPECT_GE(frames, 29);
    EXPECT_LE(frames, 31);
    EXPECT_FALSE(EffectMgr().HasEffect(Owner(), kFruit));

    // Using it again plays it again.
    MakeMapEffect(kOwnerId, EffectId{kFruit}, WithEffects::Owner().m_pos);
    // This works because the finished effect is no longer found for its owner. Were it still
    // listed, the request would return the old object and nothing would replay.
    EXPECT_GE(FramesDrawn(kFruit), 29);
}

TEST_F(MapEffects, AnimationWhoseLayersNeverFinishEndsAfterItsLastKey)
{
    WriteFruit(20, true);
    Make(kFruit);
    // The last key is at 20, so the effect has to be gone about one frame later. FramesDrawn would
    // otherwise run on to its cap of 200.
    EXPECT_LE(FramesDrawn(kFruit), 21);
    EXPECT_FALSE(EffectMgr().HasEffect(Owner(), kFruit));
}

TEST_F(MapEffects, MissingAnimationDrawsNothingUntilItsOwnersEffectsGo)
{
    m_folder.Write("data/texture/effect/RL_HAMER_GOD/hogg2.str", "not an animation");
    ResMgr().UnloadUnlocked();
    CEffect* effect = Make(1062);
    Step(100);
    EXPECT_TRUE(DrawFrame().empty());
    // A file that cannot be read does not end the effect. It stays listed for its owner through
    // 100 steps, so the repeated request below returns the same object and not a new one.
    EXPECT_EQ(EffectMgr().FindEffect(Owner(), 1062), effect);
    EXPECT_EQ(Make(1062), effect);
    EffectMgr().StopEffect(Owner(), 1062);
    DrawFrame();
    EXPECT_FALSE(EffectMgr().HasEffect(Owner(), 1062));
}

TEST_F(MapEffects, SampleWorldPotionPlaysOverTheUser)
{
    MakeMapEffect(kOwnerId, EffectId{kPotion}, WithEffects::Owner().m_pos);
    Step();
    const std::vector<QueuedPrimitive> drawn = DrawFrame();
    EXPECT_FALSE(drawn.empty());
    // The sample file's length is not fixed here, hence the higher cap and the loose lower bound;
    // the check after it proves that the animation ended by itself.
    EXPECT_GT(FramesDrawn(kPotion, 400), 0);
    EXPECT_FALSE(EffectMgr().HasEffect(Owner(), kPotion));
}

TEST_F(MapEffects, SampleWorldHasEveryAnimation)
{
    for (const EffectTypeRow& row : RegisteredEffectTypeRows()) {
        // The cast gives null for a type built from another class, as well as for a refused
        // request; both are passed over because they have no str particle to inspect.
        auto* effect = dynamic_cast<CEZ2STREffect*>(Make(row.typeId));
        if (!effect)
            continue;
        EXPECT_TRUE(effect->Particle()->HasAnimation()) << row.typeId;
        Step();
        EXPECT_FALSE(DrawFrame().empty()) << row.typeId;
    }
}

TEST_F(MapEffects, OverHeadAnimationsRiseByTheirOwnersLook)
{
    struct Case {
        int typeId;
        bool baby, altLook, hasOwner;
        float shift, rise; // in view space; both 0 when the usual -80 applies
    };
    const Case cases[] = {
        {kLights, true, true, true, 5, 19},
        {kNotes, false, false, true, 0, 11},
        {kMoonStar, false, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        CGameActor& actor = WithEffects::Owner();
        // Job and look are set before the effect is asked for, since the offset depends on the
        // owner's state. Job 4023 stands for the baby case and job 1 for the grown one.
        actor.SetJob(c.baby ? 4023 : 1);
        actor.SetAltLook(c.altLook);
        auto* effect = static_cast<CEZ2STREffect*>(Make(c.typeId, c.hasOwner ? Owner() : 0));
        ASSERT_NE(effect, nullptr);
        CEZ2STRParticle& particle = *effect->Particle();
        // Puts the particle exactly on the actor, so any difference afterwards comes from
        // PlaceOverHead alone.
        particle.m_pos = actor.m_pos;
        const bool moved = effect->PlaceOverHead(particle);
        EXPECT_EQ(moved, c.rise != 0) << c.typeId;
        // The offset applies in view space: the position goes through the view matrix, is shifted,
        // and comes back through its inverse. For kLights that adds (5, -19, 0), with negative y
        // pointing up. When nothing was moved, the particle must still be at the actor's position.
        const C3dVector expected = moved ? (actor.m_pos * View().ViewMatrix() + C3dVector{c.shift, -c.rise, 0}) *
                                               C3dMatrix().MakeInverse(View().ViewMatrix())
                                         : actor.m_pos;
        EXPECT_NEAR(particle.m_pos.x, expected.x, 0.01f) << c.typeId;
        EXPECT_NEAR(particle.m_pos.y, expected.y, 0.01f) << c.typeId;
        EXPECT_NEAR(particle.m_pos.z, expected.z, 0.01f) << c.typeId;
        EffectMgr().RemoveAll();
    }
}

TEST_F(MapEffects, FarEffectIsFrozenAndHidden)
{
    WriteFruit(60);
    CEffect* effect = EffectMgr().MakeEffect(0, kCross, {});
    // The limit itself counts as far: at 129.9 the effect still ages by one, at 130.0 it stands
    // still and is culled.
    for (auto [distance, isStepped] : {std::pair{129.9f, true}, {130.0f, false}}) {
        effect->SetPosition(GetPlayerPosition() + C3dVector{distance, 0, 0});
        const int age = effect->Age();
        // Processes this one effect directly, so the change in age comes from a single call.
        effect->Process(0);
        EXPECT_EQ(effect->Age() - age, isStepped ? 1 : 0) << distance;
        EXPECT_EQ(effect->IsCulled(), !isStepped);
    }
    // The loop's last pass left the effect at distance 130, so it is still culled when the scene
    // is drawn.
    EXPECT_TRUE(DrawFrame().empty());
}

TEST_F(MapEffects, SwitchedOffEffectsStepButDrawNothing)
{
    WriteFruit(60, false, "red_cross");
    CEffect* effect = Make(kCross);
    // The option is read when drawing and not when stepping. The age reaches 3 while nothing
    // shows, and switching it back on makes the effect appear without another step.
    Session().m_options.effectOn = false;
    Step(3);
    EXPECT_TRUE(DrawFrame().empty());
    EXPECT_EQ(effect->Age(), 3);
    Session().m_options.effectOn = true;
    EXPECT_FALSE(DrawFrame().empty());
}

TEST_F(MapEffects, PoolsHandParticlesBackFirstInFirstOut)
{
    // Both particles below are new objects and not taken from the free list, so giving them back
    // raises this count by two. The checks on `first` and `second` need that too: an older free
    // particle would be handed out before `a`.
    const int fresh = EffectMemoryMgr().CountFree(0);
    CParticle* a = AllocParticle(1, 2, 3, 5);
    CParticle* b = AllocParticle(0, 0, 0, 1);
    a->m_alpha = 7;
    // Passing -1 for red leaves it reading 255, while green takes the 100 it was given.
    a->SetColor(-1, 100, -1);
    EXPECT_EQ(a->m_red, 255);
    EXPECT_EQ(a->m_green, 100);
    FreeParticle(a);
    FreeParticle(b);
    EXPECT_EQ(EffectMemoryMgr().CountFree(0), fresh + 2);
    CParticle* first = AllocParticle(4, 5, 6, 1);
    CParticle* second = AllocParticle(0, 0, 0, 1);
    EXPECT_EQ(first, a);
    EXPECT_EQ(second, b);
    // A reused particle starts over: the alpha of 7 set before it was freed is gone, and position
    // and flags come from the new call.
    EXPECT_EQ(first->m_alpha, 255);
    EXPECT_EQ(first->m_pos, (C3dVector{4, 5, 6}));
    EXPECT_EQ(first->m_renderFlags, 1);
    FreeParticle(first);
    FreeParticle(second);

    CSpriteParticle* sprite = AllocSpriteParticle(0, 0, 0, 5);
    // The particle carries the kind of its pool, so the same FreeParticle call puts a sprite back
    // into pool 1 and not pool 0.
    EXPECT_EQ(sprite->m_poolKind, ParticlePool::Sprite);
    const int sprites = EffectMemoryMgr().CountFree(1);
    FreeParticle(sprite);
    EXPECT_EQ(EffectMemoryMgr().CountFree(1), sprites + 1);
}

TEST_F(MapEffects, QuadWithCornersAtTheOriginQueuesNothing)
{
    CParticle* particle =
        AllocParticle(WithEffects::Owner().m_pos.x, WithEffects::Owner().m_pos.y - 20, WithEffects::Owner().m_pos.z, 1);
    particle->m_scale = 5;
    Renderer().ClearRenderLists();
    particle->BuildQuad(false, 0, 1, 0, 1, 0, false);
    particle->BuildQuad();
    // A copy, because the render lists are cleared again further down.
    std::vector<QueuedPrimitive> drawn = Renderer().QueuedPrimitives();
    ASSERT_EQ(drawn.size(), 2u); // each call its own copy
    for (const ScreenVertex& vertex : drawn[0].vertices)
        EXPECT_EQ(vertex.z, 0);
    // With all corners at zero the quad has no shape yet, and BuildQuad must skip it. The lists
    // are cleared first, so an empty result can only come from this last call.
    particle->m_vertex = {};
    Renderer().ClearRenderLists();
    particle->BuildQuad();
    EXPECT_TRUE(Renderer().QueuedPrimitives().empty());
    FreeParticle(particle);
}

// The device clips what lies behind the eye; a quad that only reaches there is still drawn.
TEST_F(MapEffects, QuadReachingBehindTheEyeIsQueued)
{
    CParticle* particle = AllocParticle(0, 0, 0, 5);
    const C3dMatrix toWorld = C3dMatrix().MakeInverse(View().ViewMatrix());
    // Corners in view space: three lie 50 in front of the eye, the fourth 5 behind it. The inverse
    // view matrix turns them into the world positions that the particle stores.
    const C3dVector seen[] = {{-5, -5, 50}, {5, -5, 50}, {-5, 5, 50}, {5, 5, -5}};
    for (size_t i = 0; i < 4; ++i) {
        const C3dVector at = seen[i] * toWorld;
        particle->m_vertex[i].x = at.x, particle->m_vertex[i].y = at.y, particle->m_vertex[i].z = at.z;
    }
    Renderer().ClearRenderLists();
    particle->BuildQuad(true);
    EXPECT_EQ(Renderer().QueuedPrimitives().size(), 1u);
    FreeParticle(particle);
}

TEST(EffectHelpers, WanderFromAWholeZeroDrawsNoNumber)
{
    int draws = 0;
    // The source counts its own calls, so `draws` stays 0 only if no random number was asked for.
    SetRandSource([&] { return ++draws; });
    // From an angle of exactly 0 the target moves down by one degree and wraps: 1 becomes 0, and 0
    // becomes 359.
    for (auto [target, next] : {std::pair{1.0f, 0.0f}, {0.0f, 359.0f}}) {
        float angle = 0;
        WanderTowards(angle, target);
        EXPECT_EQ(target, next);
    }
    EXPECT_EQ(draws, 0);
    // The source holds a reference to the local `draws`, so it must be taken out before the test
    // returns.
    SetRandSource({});
}

TEST(EffectHelpers, RandomStepAndAngles)
{
    EXPECT_EQ(RandomStep(3, 3), 3);
    SetRandSource([] { return 5; });
    // The random number picks a step of a tenth above the first argument: 3 + 5 * 0.1 = 3.5.
    EXPECT_NEAR(RandomStep(3, 8), 3.5f, 1e-5f);
    EXPECT_NEAR(RandomStep(2, -1), 2.5f, 1e-5f); // upward from a, over the width of the two
    SetRandSource([] { return 50; });
    // From 3 to 8 there are 51 steps, both ends included, so a draw of 50 lands on the upper end,
    // 8.0.
    EXPECT_NEAR(RandomStep(3, 8), 3.0f + 50 % 51 * 0.1f, 1e-4f);
    SetRandSource({});

    for (auto [x, y, degrees] : {std::tuple{1.0f, 0.0f, 0.0f},
                                 {0.0f, -1.0f, 270.0f},
                                 {0.0f, 1.0f, 90.0f},
                                 {-1.0f, 0.0f, 180.0f},
                                 {0.0f, 0.0f, 0.0f}})
        EXPECT_NEAR(AngleFromVector2D(x, y), degrees, 0.01f) << x << ", " << y;
}

TEST(EffectHelpers, FoldersOfStrFiles)
{
    EXPECT_EQ(FolderOf("RL_C_MAKER\\deffender.str"), "RL_C_MAKER\\");
    EXPECT_EQ(FolderOf("fruit.str"), "");
    // The drive prefix is dropped, and the separators inside the folder keep the form they had.
    EXPECT_EQ(FolderOf("c:a/b\\c.str"), "a/b\\");
    // 0x5C is also the second byte of some Korean characters.
    const std::string korean = "\xB5\x5C.str";
    // A search byte by byte would take the second byte for a backslash and return both bytes as a
    // folder.
    EXPECT_EQ(FolderOf(korean), "");
}

TEST(EffectTuning, NamesOfTheMapScript)
{
    EXPECT_EQ(GetMapBaseName("ecl_fild01.rsw"), "ecl_fild01");
    EXPECT_EQ(GetMapBaseName("1@tower.rsw"), "1@tower");
    // The padded number gives the same base name as the plain one above, so both maps lead to the
    // same tables.
    EXPECT_EQ(GetMapBaseName("0001@tower.rsw"), "1@tower");
    // The @ is left out and an underscore goes in front, since a Lua name can neither contain an @
    // nor begin with a digit.
    EXPECT_EQ(MakeEffectToolTableName("1@tower", "emitterInfo"), "_1tower_emitterInfo");
    EXPECT_EQ(MakeEffectToolTableName("field", "effect_version"), "_field_effect_version");
    for (std::string_view stem : {"..\\..\\x", "a/b", "c:x", "a..b"})
        EXPECT_FALSE(IsSafeMapStem(stem)) << stem;
    EXPECT_TRUE(IsSafeMapStem("ecl_fild01"));
}

// The map script's own call, with the tuning functions as the client registers them. An error comes back as its text.
std::string RunTuningScript(const std::string& code)
{
    // Each call gets a new Lua state, so no script sees another's globals; only the effects in the
    // manager carry over between calls.
    NLuaState lua;
    lua.OpenLibraries();
    const LuaFunction functions[] = {{"SetEmitterInfo", SetEmitterInfo},
                                     {"SetMagicFloorInfo", SetMagicFloorInfo},
                                     {"SetEvilsPawInfo", SetEvilsPawInfo}};
    lua.Register(functions);
    // On failure Lua leaves the message on top of the stack. It is copied into the returned string
    // before the state, a local, is destroyed.
    return luaL_dostring(lua.Get(), code.c_str()) == 0 ? "" : lua_tostring(lua.Get(), -1);
}

TEST_F(MapEffects, TuningTruncatesTheScriptsNumberAndSkipsAMissingEmittersRow)
{
    CEffect* floor = EffectMgr().MakeEffect(0, 1025, WithEffects::Owner().m_pos);
    ASSERT_NE(floor, nullptr);
    // As a float this number would round to 3 before it could be cut. The expected 2 shows that
    // the truncation works on Lua's double.
    EXPECT_EQ(RunTuningScript("SetMagicFloorInfo(0, 17, 2.9999999999)"), "");
    EXPECT_EQ(floor->ParticleDefaults().particleAngle, 2);
    EXPECT_EQ(RunTuningScript("SetMagicFloorInfo(0, 18, 2.7)"), "");
    // The field is a float, yet the fraction is still cut off: 2.7 is stored as 2.
    EXPECT_EQ(floor->ParticleDefaults().particleAngleStep, 2.0f);

    // Only the position and range rows read their values before the emitter is looked up.
    for (std::string code :
         {"SetEmitterInfo(5, 6)", "SetEmitterInfo(5, 10)", "SetEmitterInfo(5, 14)", "SetEvilsPawInfo(5, 44)"})
        EXPECT_EQ(RunTuningScript(code), "") << code;
    // Row 1 is one of those that read first. It has only one value here, so Lua complains about
    // argument 4 although emitter 5 does not exist.
    EXPECT_THAT(RunTuningScript("SetEmitterInfo(5, 1, 2)"), testing::HasSubstr("bad argument #4"));
}

TEST_F(MapEffects, PreviewStepsRoundTheIdsAndSkipsExcluded)
{
    const auto instance = CEffectPreviewMgr::CreateInstance();
    CEffectPreviewMgr& preview = *instance;
    // A new preview stepping back wraps to the highest id, and stepping forward from there wraps
    // to 0.
    EXPECT_EQ(preview.ShowPrev(), 1084);
    EXPECT_EQ(preview.ShowNext(), 0);

    preview.AddExclude(6);
    preview.AddExclude(5);
    // The repeated 6 is not added again, and the order in which ids are excluded does not matter.
    preview.AddExclude(6);
    EXPECT_EQ(preview.ExcludeIds().size(), 2u);
    for (int id = 1; id <= 4; ++id)
        EXPECT_EQ(preview.ShowNext(), id);
    // After 4, both 5 and 6 are skipped in one step.
    EXPECT_EQ(preview.ShowNext(), 7);

    for (int id = 0; id <= CEffectPreviewMgr::kLastId; ++id)
        preview.AddExclude(id);
    // With every id excluded the search has to give up after a full round, and the preview stays
    // on 7 in both directions.
    EXPECT_EQ(preview.ShowNext(), 7);
    EXPECT_EQ(preview.ShowPrev(), 7);
}

TEST_F(MapEffects, PreviewExcludeScript)
{
    const auto instance = CEffectPreviewMgr::CreateInstance();
    CEffectPreviewMgr& preview = *instance;
    ShownBoxes boxes;
    // The script keeps the failed call's result in globals, and GetExcludeEffect hands them back.
    // That makes the load return false and puts the text in a message box.
    m_folder.Write("System/Exclude_Effect.lua", "AddEffect(12) AddEffect(12)\n"
                                                "ok, text = AddEffect('x')\n"
                                                "function GetExcludeEffect() return ok, text end\n");
    EXPECT_FALSE(preview.LoadExcludeList());
    // Ids accepted before the error stay in the list, and the second 12 is dropped as a duplicate.
    EXPECT_EQ(preview.ExcludeIds(), std::vector<int>{12});
    EXPECT_THAT(boxes.Take(), testing::ElementsAre("EffectPreviewMgr: error found :1th argment is must number"));
}

// A script's number is whatever Lua reads as one, and one too large for an id is held to the largest.
TEST_F(MapEffects, PreviewExcludeScriptTakesNumericTextsAndHugeNumbers)
{
    const auto instance = CEffectPreviewMgr::CreateInstance();
    ShownBoxes boxes;
    m_folder.Write("System/Exclude_Effect.lua", "ok, text = AddEffect('12')\n"
                                                "AddEffect(1e10)\n"
                                                "function GetExcludeEffect() return ok, text end\n");
    EXPECT_TRUE(instance->LoadExcludeList());
    // Lua reads the text '12' as a number, unlike the 'x' above, and 1e10 is beyond the int range,
    // so it is stored as the largest int.
    EXPECT_EQ(instance->ExcludeIds(), (std::vector<int>{12, std::numeric_limits<int>::max()}));
    EXPECT_THAT(boxes.Take(), testing::IsEmpty());
}

} // namespace
