// The effect object, its animation, and the effects that are hits, casting rings or an animation with sounds.
#include "actor/CGameActor.h"
#include "actor/EffectLink.h"
#include "base/Numeric.h"
#include "core/ResMgr.h"
#include "effect/EffectId.h"
#include "effect/EffectMsg.h"
#include "gamemode/GameMsg.h"
#include "sample/kit/Writers.h"
#include "session/CSession.h"
#include "support/WithEffects.h"
#include "world/CWeather.h"

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

using enum EffectId;

// Plays effects on an owner actor tick by tick and checks their lifetime, messages, primitives,
// sounds and drawn animation layers. Play returns a handle that turns empty once the effect is
// destroyed, and most tests read an effect's end from that. Sounds, message boxes and mode
// messages are collected in a shared record, so a test that checks twice has to clear it or count
// again. Animation files are written before Play, and cached resources are dropped so that the new
// file is the one loaded.
class Effect : public WithEffects {
protected:
    int TicksToEnd(const Handle<CVorEffect>& effect, int most = 400)
    {
        int ticks = 0;
        // The handle is tested before each tick, so the result is the number of ticks the effect
        // survived including the one that ended it. An effect that stays returns exactly `most`.
        for (; effect && ticks < most; ++ticks)
            Tick();
        return ticks;
    }

    // One layer, 20 wide, that starts in the middle at frame 1 and changes until its last key.
    void WriteAnimation(const std::string& name, int lastFrame, const STR_LAYER_STATE& change = {}, int textures = 1)
    {
        const STR_LAYER_STATE start{.x = 320,
                                    .y = 240,
                                    .uSize = 1,
                                    .vSize = 1,
                                    .cornerX = {-10, 10, 10, -10},
                                    .cornerY = {-10, -10, 10, 10},
                                    .alpha = 100,
                                    .srcBlend = 5,
                                    .destBlend = 2};
        // The key flagged true holds a change that is added every frame; the two others give the
        // whole look at the first and last frame.
        STR_LAYER layer{.keys = {{1, false, start}, {1, true, change}, {lastFrame, false, start}}};
        // At most four textures can be asked for, the length of kTextures.
        for (int i = 0; i < textures; ++i)
            layer.textureNames.push_back(kTextures[i]);
        m_folder.Write("data/texture/effect/" + name, sample::WriteStr({{}, layer}));
        ResMgr().UnloadUnlocked();
    }

    static constexpr const char* kTextures[] = {"ring_red.tga", "ring_blue.tga", "ring_white.tga", "ring_black.tga"};
};

TEST_F(Effect, EndsWithItsLifetimeOrAtOnceWithoutOne)
{
    for (const auto& [id, ticks] : {std::pair{Blank105, 250}, {Blank161, 1}, {EffectId{1085}, 1}, {EffectId{60000}, 1}})
        EXPECT_EQ(TicksToEnd(Play(id)), ticks) << Raw(id);
    // Checked before id 243 is played, so the box below can only come from that id. It ends after
    // one tick like the others but also reports itself.
    EXPECT_THAT(m_record.nativeBoxes, IsEmpty());
    EXPECT_EQ(TicksToEnd(Play(Invalid243)), 1);
    EXPECT_THAT(m_record.nativeBoxes, ElementsAre(NativeBox{"Error", "Invalid Effect Id 243"}));
}

TEST_F(Effect, OnlyTheAlwaysRunIdsGoOnWithoutATick)
{
    const Handle<CVorEffect> waiting = Play(CastingRing), running = Play(FireWall);
    Owner().m_lookFlags = kLookGlow;
    Owner().m_drawn = true;
    // Time passes here without a full tick. FireWall advances its frame all the same, CastingRing
    // waits, and the owner's glow survives until a real tick clears it.
    PassWithoutTick();
    EXPECT_EQ(waiting->m_frame, 0);
    EXPECT_EQ(running->m_frame, 1);
    EXPECT_EQ(Owner().m_lookFlags, kLookGlow);
    Tick();
    EXPECT_EQ(Owner().m_lookFlags, 0u);
}

TEST_F(Effect, StoppingItTakesItsPrimitivesAndLeavingTheMapIsSafe)
{
    Play(CastingRing);
    Tick();
    // The effect itself and its two rings.
    EXPECT_EQ(CountEffectObjects(), 3);
    Owner().StopEffect(CastingRing);
    Tick();
    EXPECT_EQ(CountEffectObjects(), 0);

    const Handle<CVorEffect> last = Play(HitFlash);
    Tick();
    LeaveMap();
    // Leaving the map destroys the effect at once, without a further tick.
    EXPECT_FALSE(last);
}

TEST_F(Effect, TakesWhatItsLauncherSends)
{
    CVorEffect& effect = *Play(FireOrb);
    const C3dVector point{1, 2, 3};
    // A null position leaves the first target at its default, while the second takes the point.
    // The id is above the signed range and must come back unchanged.
    SendToEffect(&effect, EffectMsg::SetTarget, nullptr, &point, 0xFFFFFFF1u);
    EXPECT_EQ(effect.m_targetPos, C3dVector{});
    EXPECT_EQ(effect.m_targetPos2, point);
    EXPECT_EQ(effect.m_targetId, 0xFFFFFFF1u);

    SendToEffect(&effect, EffectMsg::SetLevel, 75);
    SendToEffect(&effect, EffectMsg::SetLevel, kEffectPreset, 243, 77);
    EXPECT_EQ(effect.m_level, 50);
    EXPECT_EQ(effect.m_pos, (C3dVector{250, 250, 250}));
    // The lifetime is the last argument of the preset message.
    EXPECT_EQ(effect.m_lifeTime, 77);

    effect.SendMsg(nullptr, EffectMsg::SetParams, 1.5f, NAN, INFINITY, -2.0f);
    // Values that are not finite are stored as 0, so they cannot spread into later arithmetic.
    EXPECT_THAT(effect.m_param, ElementsAre(1.5f, 0, 0, -2));

    // With no primitive to receive it, the state message has to pass without harm; the second one
    // reaches the primitive launched in between.
    SendToEffect(&effect, EffectMsg::SetState, FireOrb, 2); // before it has a primitive
    const CEffectPrim& prim = effect.LaunchPrim(17);
    SendToEffect(&effect, EffectMsg::SetState, FireOrb, 3);
    EXPECT_EQ(prim.m_state, 3);
}

TEST_F(Effect, ItsPrimitivesAndItsOwnerLetGoOfItByMessage)
{
    const Handle<CVorEffect> effect = Play(Blank1084);
    CEffectPrim& first = effect->LaunchPrim(17);
    const Handle<CEffectPrim> second = &effect->LaunchPrim(17);
    CEffectPrim& stranger = Launch(17);

    // Only a primitive that belongs to the effect can be struck off its list, so a message from an
    // unrelated one changes nothing.
    effect->SendMsg(&stranger, EffectMsg::PrimEnded, 0);
    EXPECT_THAT(effect->Prims(), ElementsAre(&first, second.Get()));
    effect->SendMsg(&first, EffectMsg::PrimEnded, 0);
    EXPECT_THAT(effect->Prims(), ElementsAre(second.Get()));
    // Without a sender and with a 1, the message releases every primitive left. The list is empty
    // at once, and the object itself is gone after the next tick.
    effect->SendMsg(nullptr, EffectMsg::PrimEnded, 1);
    EXPECT_THAT(effect->Prims(), IsEmpty());
    Tick();
    EXPECT_FALSE(second);

    // The lifetime counts from the effect's start, so the current frame is added to get three more
    // ticks.
    effect->SendMsg(nullptr, EffectMsg::SetLifetime, effect->m_frame + 3);
    EXPECT_EQ(TicksToEnd(effect), 3);

    const Handle<CVorEffect> orphan = Play(Blank1084);
    orphan->SendMsg(nullptr, EffectMsg::OwnerGone);
    PassWithoutTick();
    // An effect that has lost its owner goes even when no tick is due.
    EXPECT_FALSE(orphan);
}

TEST_F(Effect, AnAnimationMovesOverItsOwnerAndEndsAfterItsLastKey)
{
    WriteAnimation("Angelus.str", 6, {.x = 10, .angle = 128, .alpha = 20});
    const Handle<CVorEffect> effect = Play(Angelus);
    Tick();
    EXPECT_THAT(Draw(), IsEmpty());
    Tick(3);

    const ScreenVertex foot = Renderer().ProjectVertex(Owner().m_pos, View().ViewMatrix());
    const float scale = Renderer().GetProjectedSize(foot.rhw);
    const QueuedPrimitive layer = Draw().at(0);
    const ScreenVertex& topLeft = layer.vertices[1]; // a quarter turn has brought it to the top right
    // Four ticks have added the change twice. The centre is 2 * 10 = 20 to the right, and the
    // turned corner adds its own 10, which makes 30. Two steps of 128 give 256, a quarter turn, so
    // 1024 is a full circle.
    EXPECT_NEAR(topLeft.x, foot.x + scale * 30, 0.1f);
    // The 80 pixels above the foot are not scaled with distance, while the corner's 10 are.
    EXPECT_NEAR(topLeft.y, foot.y - 80 - scale * 10, 0.1f);
    // Both texture coordinates are 0, which proves that this is the picture's own top left corner
    // and that the quad was rotated.
    EXPECT_EQ(topLeft.u + topLeft.v, 0);
    // The starting 100 plus two changes of 20.
    EXPECT_EQ(topLeft.colour.A(), 140);
    EXPECT_EQ(layer.blend, kBlendAdditive);

    // Together with the four ticks above that makes 8, two more than the last key's frame.
    EXPECT_EQ(TicksToEnd(effect), 4);
    EXPECT_THAT(SoundNames(), ElementsAre("effect\\EF_Angelus.wav"));
}

TEST_F(Effect, TheIdPlacesItsAnimationAboveOrBelowTheFootOrOnItsTarget)
{
    const struct {
        EffectId id;
        std::string file;
        float down;
        bool atTarget = false;
    } cases[] = {
        {Angelus, "Angelus.str", -80},
        {Devotion, "devotion.str", -20},
        {Telekinesis, "WL_TELEKINESIS_INTENSE.str", 0},
        {DarkCrow, "gc_darkcrow.str", 40},
        {SelfDestruct, "suicide.str", -80, true},
    };
    for (const auto& [id, file, down, atTarget] : cases) {
        SCOPED_TRACE(file);
        WriteAnimation(file, 6);
        const Handle<CVorEffect> effect = Play(id);
        effect->m_targetPos = Owner().m_pos + C3dVector{20, 0, 10};
        Tick(2);
        const C3dVector centre = atTarget ? effect->m_targetPos : Owner().m_pos;
        const ScreenVertex foot = Renderer().ProjectVertex(centre, View().ViewMatrix());
        const QueuedPrimitive layer = Draw().at(0);
        float x = 0, y = 0;
        // The mean of the four corners is the layer's centre, whatever their order.
        for (const ScreenVertex& vertex : layer.vertices) {
            x += vertex.x / 4;
            y += vertex.y / 4;
        }
        EXPECT_NEAR(x, foot.x, 0.1f);
        EXPECT_NEAR(y, foot.y + down, 0.1f);
        // An offset of -80 is the usual place, and only ids that differ from it are marked as
        // having their own anchor.
        EXPECT_EQ(effect->m_customAnchor, down != -80);
        Owner().StopEffect(id);
    }
}

TEST_F(Effect, ALayerRunsThroughItsTextures)
{
    using enum StrAniType;
    // The delay is added to the texture index every tick, and its whole part picks the picture.
    // With Loop and 1.5, the sums 1.5, 3, 4.5 - 4 = 0.5 and 2 show 1, 3, 0, 2; Once stops at 3.
    // Going back by 5 from 0 gives -5, which wraps to 3.
    const struct {
        StrAniType type;
        int textures;
        std::vector<int> shown;
        float delay = 1.5f;
    } cases[] = {{Once, 4, {1, 3, 3, 3}},
                 {Loop, 4, {1, 3, 0, 2}},
                 {LoopBackwards, 4, {2, 1, 3, 2}},
                 {PingPong, 4, {1, 2, 0, 0}},
                 {PingPong, 1, {0, 0, 0, 0}},
                 {LoopBackwards, 1, {0, 0, 0, 0}},
                 {LoopBackwards, 4, {3, 2, 1, 0}, 5}}; // a step longer than the list still wraps
    for (const auto& [type, textures, shown, delay] : cases) {
        WriteAnimation("Angelus.str", 6, {.aniType = type, .delay = delay}, textures);
        const Handle<CVorEffect> effect = Play(Angelus);
        // Two ticks bring the layer to its first look, before any change is added, so each tick in
        // the loop below matches one entry of `shown`.
        Tick(2);
        for (int index : shown) {
            Tick();
            EXPECT_THAT(Draw().at(0).textureName, testing::EndsWith(kTextures[index])) << int(type);
        }
        // Lets the effect run out, so that the next case finds only its own layer at index 0.
        TicksToEnd(effect);
    }
}

TEST_F(Effect, ALayerWhoseSumsOverflowIsStillDrawn)
{
    WriteAnimation("Angelus.str", 6, {.texIndex = 3e38f, .aniType = StrAniType::Step, .alpha = 3e38f}, 2);
    Play(Angelus);
    Tick(4); // both sums are infinite by now
    const QueuedPrimitive layer = Draw().at(0);
    // The infinite alpha is held to 255, and the infinite texture index must still lead to a
    // picture.
    EXPECT_EQ(layer.vertices[0].colour.A(), 255);
    EXPECT_THAT(Reports(), IsEmpty());
}

TEST_F(Effect, ALoopWithoutItsFileCountsItsTicks)
{
    const Handle<CVorEffect> bare = Play(ShockWave);
    bare->m_str.Unload();
    Tick(10);
    EXPECT_EQ(bare->m_frame, 10);
}

TEST_F(Effect, TheIdDecidesWhatFollowsItsAnimation)
{
    // Every file has its last key at 4. Cure ends two ticks later, at 6, and without its file
    // after one. SlowPoison lasts 80 ticks either way, so its animation does not decide its end. A
    // count of 100 is the cap and means that the effect was still there.
    const struct {
        EffectId id;
        std::string file;
        int ticks, ticksWithoutFile;
    } cases[] = {
        {Cure, "Cure.str", 6, 1},
        {SlowPoison, "slowp.str", 80, 80},             // stays
        {Dust, "dust.str", 11 * 5 + 1, 1},             // repeats
        {ShockWave, "ShockWave.str", 100, 100},        // loops
        {PassFirecracker, "itempokjuk.str", 100, 100}, // stays, under its sprite
    };
    for (const auto& [id, file, ticks, ticksWithoutFile] : cases) {
        WriteAnimation(file, 4);
        EXPECT_EQ(TicksToEnd(Play(id), 100), ticks) << file;
        const Handle<CVorEffect> bare = Play(id);
        // Unloaded before the first tick, so the effect never gets to play a frame of it.
        bare->m_str.Unload();
        EXPECT_EQ(TicksToEnd(bare, 100), ticksWithoutFile) << file;
    }
}

TEST_F(Effect, SmallEffectsTakeTheSmallFileAndSpareTheSparks)
{
    WriteAnimation("jong_mini.str", 2);
    Session().m_options.minEffect = true;
    // Four ticks fit a last key at 2, the one written to the small file, so this file was played
    // for Angelus.
    EXPECT_EQ(TicksToEnd(Play(Angelus)), 4);

    const Handle<CVorEffect> hit = Play(RingSparkBurst);
    Tick();
    EXPECT_THAT(hit->Prims(), SizeIs(1));
}

TEST_F(Effect, SoundsComeOnTheirTicksAndFadeWithDistance)
{
    Play(Provoke);
    Tick(5);
    EXPECT_THAT(SoundNames(), IsEmpty());
    Tick(40);
    EXPECT_THAT(SoundNames(), ElementsAre("effect\\swordman_provoke.wav", "effect\\swordman_provoke.wav"));

    // Forgets the earlier sounds, so the next check sees only those made from afar.
    m_record.sounds.clear();
    Owner().m_pos.x += 260;
    Play(RedPotion);
    Play(HolyCross);
    Tick();
    // At the same distance RedPotion is silent and HolyCross is heard, so the range depends on the
    // sound.
    EXPECT_THAT(SoundNames(), ElementsAre("effect\\cru_holy cross.wav"));
}

TEST_F(Effect, AMeteorShakesTheCameraAsItLands)
{
    // Counts the whole record anew at each call, so the 1 after 70 ticks also shows that the shake
    // was sent only once.
    const auto shakes = [&] {
        return std::ranges::count_if(m_record.modeMessages,
                                     [](const ModeMessage& it) { return it.Is(GameMsg::Shake); });
    };
    Play(Meteor);
    Tick(40);
    EXPECT_EQ(shakes(), 0);
    Tick(30);
    EXPECT_EQ(shakes(), 1);
}

TEST_F(Effect, ACastingRingFollowsTheCasterFor56Ticks)
{
    const Handle<CVorEffect> effect = Play(CastingRing);
    Tick();
    Owner().m_pos.x += 9;
    Tick();
    ASSERT_THAT(effect->Prims(), SizeIs(2));
    // The ring has taken the position its owner moved to between the two ticks.
    EXPECT_EQ(effect->Prims()[1]->m_pos, Owner().m_pos);
    // Each of the two rings queues 80 primitives, 160 in all.
    EXPECT_THAT(Draw(), SizeIs(2 * 4 * 20));
    // With the two ticks already passed this makes 56.
    EXPECT_EQ(TicksToEnd(effect), 54);
    EXPECT_THAT(SoundNames(), ElementsAre("effect\\EF_BeginSpell.wav"));
}

TEST_F(Effect, AColouredRingMarksWhereItsOwnerStoodAndMakesNoSound)
{
    // A copy taken before the owner moves, since the ring is expected to stay here and not follow.
    const C3dVector start = Owner().m_pos;
    const Handle<CVorEffect> effect = Play(VioletRing);
    Tick();
    Owner().m_pos.x += 9;
    Tick();
    ASSERT_THAT(effect->Prims(), SizeIs(1));
    EXPECT_EQ(effect->Prims()[0]->m_pos, start);
    EXPECT_EQ(effect->Prims()[0]->m_textures.at(0)->Name(), "effect\\ring_jadu.tga");
    // With the two ticks above, the ring lives for 100.
    EXPECT_EQ(TicksToEnd(effect), 98);
    EXPECT_THAT(SoundNames(), IsEmpty());
}

TEST_F(Effect, EightFlashesSpreadAroundAHitAndAreGoneInHalfASecond)
{
    const Handle<CVorEffect> effect = Play(HitFlash);
    Tick(8);
    const Point foot = ScreenPointOf(sample::kYardStart);
    std::vector<float> reaches;
    // The flashes store screen positions, so they are compared with the projected foot. The 20
    // added to y measures each distance from a point 20 pixels above it.
    for (const CEffectPrim* flash : effect->Prims())
        reaches.push_back(C2dVector{flash->m_pos.x - foot.x, flash->m_pos.y - foot.y + 20}.Length());
    EXPECT_THAT(reaches, testing::AllOf(SizeIs(8), Each(testing::AllOf(testing::Gt(2), testing::Lt(45)))));
    Tick(22);
    EXPECT_THAT(Draw(), IsEmpty());
}

TEST_F(Effect, WeatherThatIsFadingOutIsNotStartedAgain)
{
    Weather().StartSnow();
    const Handle<CVorEffect> snow = CurrentPlayerActor()->FindEffect(Snowfall);
    ASSERT_TRUE(snow);
    Weather().StopSnow();
    // Stopping the snow does not remove it; it gets a lifetime in which to fade out. As long as it
    // is still there, the petals below are not started.
    EXPECT_EQ(snow->m_lifeTime, 300);
    Weather().StartSakura();
    EXPECT_FALSE(CurrentPlayerActor()->HasEffect(CherryPetals));
}

} // namespace
