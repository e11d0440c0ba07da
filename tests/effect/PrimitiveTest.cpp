// What all primitives share: their life, fades, trail, quads and the routines that serve many ids.
#include "actor/CGameActor.h"
#include "base/CodePage.h"
#include "effect/prim/QuadWriter.h"
#include "graphics/CRenderer.h"
#include "replay/CReplayMgr.h"
#include "session/CSession.h"
#include "support/WithEffects.h"
#include "world/CView.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Ids passed to Launch. The tests take 17 where they call the shared routines by hand, 139 for the
// bands of a ring and 33 for the square that turns to the camera.
constexpr int kIdle = 17, kRingBands = 139, kTintedSquares = 33;

// Adds one helper to the common effect fixture: a ring with known numbers, so that strips, corners
// and colours can be worked out by hand in the tests below.
class Primitive : public WithEffects {
protected:
    // Fills part 0 and leaves the other parts as Launch made them, so the quads of a later Draw
    // come from one band. The sweep is given in degrees and narrowed to 16 bits; 0 and negative
    // values are allowed and give a band without strips.
    CEffectPrim& LaunchRing(int sweep, int primId = kRingBands)
    {
        CEffectPrim& prim = Launch(primId);
        // The whole part is replaced, so a field not named here falls back to its default. Scale
        // 10 is the radius of the ring, and 90 stands the band upright; with the values of 5
        // below, its upper edge is at y -5, as y points down.
        prim.m_parts[0] = {.m_active = 1, .m_alpha = 100, .m_spin = int16_t(sweep), .m_count = 90, .m_scale = 10};
        prim.m_parts[0].m_values.fill(5);
        return prim;
    }
};

TEST_F(Primitive, StepsOnceMoreThanItsLifetimeAndWaitsForTicks)
{
    // Handles, because the sinking primitive is deleted during the test: its handle turns false
    // then, where a plain pointer would dangle.
    const Handle<CEffectPrim> sinking = &Launch(20), following = &Launch(kRingBands);
    sinking->m_lifetime = 3;
    const float start = sinking->m_pos.y;

    // A pass without a tick must not advance either frame counter, yet it moves the following
    // primitive to its owner. Both have the same owner, so the gap between them is the 7 the owner
    // moved, while the sinking one stays where it was launched.
    sinking->Owner().m_pos.x += 7;
    PassWithoutTick();
    EXPECT_EQ(sinking->m_frame + following->m_frame, 0);
    EXPECT_EQ(following->m_pos.x, sinking->m_pos.x + 7);

    // A lifetime of 3 gives four steps, for frames 0 to 3. After three of them the primitive is
    // alive and has sunk 3 times 5; the fourth is its last, and its owner's list then holds the
    // other one alone.
    Tick(3);
    ASSERT_TRUE(sinking);
    EXPECT_FLOAT_EQ(sinking->m_pos.y, start + 15);
    Tick();
    EXPECT_FALSE(sinking);
    EXPECT_THAT(following->Owner().Prims(), ElementsAre(following.Get()));
}

TEST_F(Primitive, AnIllegalIdIsReported)
{
    // With lifetime 0 a primitive gets a single step, so two ticks still give one message for each
    // id. Drawing comes first to show that an illegal id draws nothing.
    Launch(83).m_lifetime = 0;
    Launch(200).m_lifetime = 0;
    EXPECT_THAT(Draw(), IsEmpty());
    Tick(2);
    EXPECT_THAT(m_record.nativeBoxes, ElementsAre(NativeBox{"Error", "Illegal Effect PrimitiveId 83"},
                                                  NativeBox{"Error", "Illegal Effect PrimitiveId 200"}));
}

TEST_F(Primitive, OnlyItsOwnPlayerSeesTheEffectsOfAHiddenCharacter)
{
    // A full sweep gives 20 strips, so the last count means the whole ring is back. The owner
    // stays hidden; what changes is the account of the session, which becomes the owner's own id.
    LaunchRing(360);
    Owner().m_visible2 = false;
    EXPECT_THAT(Draw(), IsEmpty());
    Session().m_account.aid = kOwnerId;
    EXPECT_THAT(Draw(), SizeIs(20));
}

TEST_F(Primitive, FadesReachNothingOnTime)
{
    // Runs the keyframes by hand for a number of frames and returns the alpha of the last one. The
    // frame goes up after each update, so 90 ticks from the start cover frames 0 to 89, and a
    // second call goes on where the first one ended.
    const auto alphaAfter = [](CEffectPrim& prim, int ticks) {
        for (int i = 0; i < ticks; ++i, ++prim.m_frame)
            prim.UpdateKeyframes();
        return prim.m_argb.A();
    };

    CEffectPrim& late = Launch(kIdle);
    late.m_alpha = 200;
    late.m_fadeOutTick = 90;
    // Frames 0 to 89 come before the fade, so alpha is still 200. Frames 90 to 94 then take half
    // of it, 20 a frame.
    EXPECT_EQ(alphaAfter(late, 90), 200);
    EXPECT_EQ(alphaAfter(late, 5), 100);

    CEffectPrim& sudden = Launch(kIdle);
    // The fade has no span to spread over, so alpha must go straight to its minimum of 9 in the
    // first update.
    sudden.m_lifetime = sudden.m_fadeOutTick = 0;
    sudden.m_alphaMin = 9;
    EXPECT_EQ(alphaAfter(sudden, 1), 9);

    CEffectPrim& keyed = Launch(kIdle);
    keyed.m_alphaKeys = true;
    keyed.m_alphaSpeed = 10;
    EXPECT_EQ(alphaAfter(keyed, 1), 254); // it has no keys yet
    keyed.AddKey(2, 50, 75);
    // The key of frame 2 sets alpha to 50, and the speed of 10 is added in the same update, which
    // gives 60. The next updates would give 70 and 80, but the key's limit stops alpha at 75.
    EXPECT_EQ(alphaAfter(keyed, 2), 60);
    EXPECT_EQ(alphaAfter(keyed, 5), 75);

    CEffectPrim& outliving = Launch(kIdle);
    outliving.m_alpha = 200;
    // The effect ends before the primitive does, so the fade is spread over the effect's ten
    // ticks: 20 a tick, 100 after five and 0 after ten.
    outliving.Owner().m_lifeTime = 10;
    EXPECT_EQ(alphaAfter(outliving, 5), 100);
    EXPECT_EQ(alphaAfter(outliving, 5), 0);
}

// The loop covers frames 0 to 27, in which the act may not end whatever its flags are. The update
// at frame 28 steps past the last motion, 7: a looping act goes back to 0, a holding one stays at
// 7, and any other returns false with its motion at 8, one past the end.
TEST_F(Primitive, AnActLoopsHoldsOrEnds)
{
    const struct {
        bool loops;
        uint32_t flags;
        int frame;
        bool goesOn;
    } cases[] = {{true, 0, 0, true}, {false, kPrimHoldLastFrame, 7, true}, {false, 0, 8, false}};
    for (const auto& [loops, flags, frame, goesOn] : cases) {
        CEffectPrim& prim = Launch(kIdle);
        prim.SetSprAndAct("이팩트\\particle1"_ko); // eight frames
        prim.m_actLoop = loops;
        prim.m_flags = flags;
        for (; prim.m_frame < 28; ++prim.m_frame)
            ASSERT_TRUE(prim.AdvanceActFrame());
        EXPECT_EQ(prim.AdvanceActFrame(), goesOn);
        EXPECT_EQ(prim.m_curMotion, frame);
    }
}

TEST_F(Primitive, ASpriteTrailsBehindSmallerAndFainter)
{
    CEffectPrim& prim = Launch(5);
    prim.SetSprAndAct("이팩트\\particle1"_ko);
    prim.m_trailLength = 10;
    prim.m_alpha = 200;
    // The trail is set up before the sprite moves, so its elements begin at the old place. The
    // shift then brings the head to the new one, which leaves a visible gap between elements 0 and
    // 1.
    prim.InitTrail();
    prim.m_pos.x += 5;
    prim.ShiftTrail();

    const std::vector<QueuedPrimitive> drawn = Draw();
    ASSERT_THAT(drawn, SizeIs(10));
    const auto width = [&](int i) { return drawn[i].vertices[1].x - drawn[i].vertices[0].x; };
    // Ten elements share an alpha of 200, so each is 20 fainter than the one before: element 9 has
    // 200 - 9 * 20 = 20. The width falls by a twentieth each time, and 1 - 9 * 0.05 = 0.55.
    EXPECT_EQ(drawn[9].vertices[0].colour.A(), 20);
    EXPECT_NEAR(width(9) / width(0), 0.55f, 0.02f);
    EXPECT_GT(drawn[0].vertices[0].x, drawn[1].vertices[0].x + 20);
}

// Each element loses i shares of alpha / length, the share worked out first: in single precision 4 - 21 * (4 / 28)
// falls just short of 1, so element 21 packs alpha 0.
TEST_F(Primitive, AFaintTrailFadesByWholeShares)
{
    CEffectPrim& prim = Launch(kIdle);
    prim.m_trailLength = 28;
    prim.m_alpha = 4;
    prim.InitTrail();
    prim.ShiftTrail();
    EXPECT_EQ(prim.Trail()[21].m_argb.A(), 0);
    // The element before it is still clear of the rounding: 4 - 20 * (4 / 28) is about 1.14, which
    // packs as 1.
    EXPECT_EQ(prim.Trail()[20].m_argb.A(), 1);
}

TEST_F(Primitive, QuadsWithoutATextureCountTowardsTheLimit)
{
    CEffectPrim& prim = Launch(kIdle);
    // The queue is emptied first, so that the count below has no quads in it from the launch, and
    // again at the end, so that none are left over.
    Renderer().ClearRenderLists();
    QuadWriter out(prim, View().ViewMatrix());
    const Quad corners{C3dVector{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
    // Texture 7 does not exist here, so the odd quads are not queued, but they use up the limit of
    // 255 all the same. Quads 0 to 254 contain 128 even numbers; if the odd ones were free, all
    // 150 even quads would be queued.
    for (int i = 0; i < 300; ++i)
        out.DrawQuad(corners, {.texture = i % 2 == 0 ? 0 : 7});
    EXPECT_THAT(Renderer().QueuedPrimitives(), SizeIs(128)) << "every second of the first 255";
    Renderer().ClearRenderLists();
}

TEST_F(Primitive, ABandHasAStripForEachWholeStep)
{
    CEffectPrim& prim = LaunchRing(360);
    const std::vector<QueuedPrimitive> closed = Draw();
    ASSERT_THAT(closed, SizeIs(20));
    // The ring closes: the last of 20 strips runs from 19 * 18 = 342 degrees back to the exact
    // first point, without a gap.
    const C3dVector last = Direction(342) * 10;
    EXPECT_TRUE(HasCorners(closed[19], {{last, {10, 0, 0}, {10, -5, 0}, {last.x, -5, last.z}}}));
    EXPECT_FLOAT_EQ(closed[19].vertices[0].u, 20.0f / 21);

    // The step is a twentieth of the sweep in whole degrees. 315 gives 15 and 21 strips; 90 gives
    // 4 and 22 strips, the last 2 degrees being dropped. Below 20 the step is 0 and for -40 it is
    // negative, and then no strip may be drawn, or the walk would never end.
    for (const auto& [sweep, strips] : {std::pair{315, 21}, {90, 22}, {19, 0}, {0, 0}, {-40, 0}}) {
        prim.m_parts[0].m_spin = sweep;
        EXPECT_THAT(Draw(), SizeIs(strips)) << sweep;
    }
}

TEST_F(Primitive, TheEffectOverridesThePresetUntilItIsGone)
{
    CEffectPrim& prim = LaunchRing(360);
    // Draws twice with no tick between, once for the colour and once for the blend, so both belong
    // to the same state.
    const auto look = [&] { return std::pair(Draw().at(0).vertices[0].colour, Draw().at(0).blend); };
    // The whole part of the size picks the preset: 4.9 counts as 4, not as 5.
    prim.m_size = 4.9f;
    EXPECT_EQ(look(), std::pair(Argb(100, 100, 100, 255), kBlendAdditive));
    prim.m_size = 3;
    EXPECT_EQ(look(), std::pair(Argb(80, 255, 255, 255), kBlendAlpha));

    // An override replaces just its own channel: green becomes 7 while red and blue stay at the
    // preset's 255. Once the effect has released its primitives, this one can still be drawn, but
    // the overrides no longer reach it.
    prim.Owner().m_colorG = 7;
    prim.Owner().m_blendOverride = 1;
    EXPECT_EQ(look(), std::pair(Argb(80, 255, 7, 255), BlendPair{Blend::SrcAlpha, Blend::Zero}));
    prim.Owner().ReleasePrims();
    EXPECT_EQ(look(), std::pair(Argb(80, 255, 255, 255), kBlendAlpha));

    prim.m_textures.clear();
    EXPECT_THAT(Draw(), IsEmpty());
}

TEST_F(Primitive, ATintedSquareFacesTheCameraFromAnySide)
{
    CEffectPrim& prim = Launch(kTintedSquares);
    prim.m_parts[0] = {.m_active = 1, .m_alpha = 200, .m_spin = 45, .m_scale = 6, .m_offset = Owner().m_pos};
    prim.m_parts[0].m_values[7] = 99; // it stays where it is
    prim.m_parts[0].m_vertexFlags[2] = 18;
    // The angles include a negative one beyond a full turn. The camera snaps to its target, so the
    // tick and the draw see the final view rather than one on its way there.
    for (const auto& [longitude, latitude] : {std::pair{0.0f, -45.0f}, {130, -30}, {-400, -60}}) {
        View().m_target.longitude = longitude;
        View().m_target.latitude = latitude;
        View().SnapToTarget();
        Tick();
        const QueuedPrimitive square = Draw().at(0);
        EXPECT_EQ(square.vertices[0].colour.A(), 100);
        // The reciprocal of rhw is the distance in depth. Equal depth at all corners means that
        // the square is parallel to the screen; a turned one would have near and far corners.
        for (const ScreenVertex& vertex : square.vertices)
            EXPECT_NEAR(1 / vertex.rhw, 1 / square.vertices[0].rhw, 0.2f) << longitude;
    }
}

TEST_F(Primitive, AScreenQuadTravelsFromItsAnchorUntilItsStagedTick)
{
    CEffectPrim& prim = Launch(0);
    prim.Owner().m_screenX = 300;
    prim.Owner().m_screenY = 200;
    prim.m_flags = kPrimStandsOnAnchor;
    prim.m_angle = 90;
    prim.m_speed = 2;
    prim.m_radius = 8;
    prim.m_height = 10;
    prim.m_changeTick = 5;
    prim.m_red = prim.m_green = 205;
    prim.m_redSpeed = prim.m_greenSpeed = 10;
    Tick(7);

    const std::vector<ScreenVertex> corners = Draw().at(0).vertices; // bottom left, top left, bottom right
    // The quad moves 2 a tick for 5 ticks and then stops, although 7 ticks pass: its middle is at
    // x 310. With the radius of 8 and the half pixel taken off, its sides are at 301.5 and 317.5.
    // It stands on the anchor's y of 200 and is twice the height, 20, tall.
    EXPECT_NEAR(corners[0].x, 301.5f, 0.01f);
    EXPECT_NEAR(corners[0].y, 199.5f, 0.01f);
    EXPECT_NEAR(corners[1].y, 179.5f, 0.01f);
    EXPECT_NEAR(corners[2].x, 317.5f, 0.01f);
    // Red and green both climb by 10 from 205, but they end differently: green stops at 255, while
    // red starts over and has reached 10.
    EXPECT_EQ(corners[0].colour, Argb(254, 10, 255, 255));
}

TEST_F(Primitive, ATimerCountsTheSecondsOfItsStatusInEveryPass)
{
    // The angle of a timer part is the id of the status it counts, so it must match the id in the
    // list. The result is read from the tick field of the part.
    PRIM_PART& timer = Launch(0).m_parts[0] = {.m_active = kTimerMode, .m_angle = 12};
    // Ten seconds ahead gives 10. No limit, an end time of 0 and one already past all give 999.
    // The passes have no tick, which shows that the timer does not wait for one.
    for (const auto& [endTime, seconds] :
         {std::pair{Now() + 10'000, 10}, {TimedStatus::kNoLimit, 999}, {0u, 999}, {Now() - 1, 999}}) {
        g_timeLimitList = {{.id = 12, .endTime = endTime}};
        PassWithoutTick();
        EXPECT_EQ(timer.m_tick, seconds);
    }
}

TEST_F(Primitive, DuringAReplayATimerCountsTheWholeSecondsLeftOnThePlayClock)
{
    CReplayMgr& replay = ReplayMgr();
    // The order matters: the recorded length is stored while ten seconds are on the clock, then
    // the state changes to playing and the timer is reset, so the play clock starts at 0. It moves
    // on when the frame advances, to 4600 here, well inside the recording.
    replay.ResetCounters();
    replay.ResetTimer();
    m_clock.Advance(10'000);
    replay.StoreRecordedLength();
    replay.SetState(kReplayPlaying);
    replay.ResetTimer();
    m_clock.Advance(4'600);
    replay.AdvanceFrame();
    ASSERT_EQ(PlayClockNow(), 4'600u);

    PRIM_PART& timer = Launch(0).m_parts[0] = {.m_active = kTimerMode, .m_angle = 12};
    // The time left is cut down to whole seconds: 900 ms gives 0 and 2400 ms gives 2. An end time
    // of 4000 is already past and gives 999, so 0 means that less than a second is left.
    for (const auto& [endTime, seconds] : {std::pair{5'500u, 0}, {7'000u, 2}, {4'000u, 999}}) {
        g_timeLimitList = {{.id = 12, .endTime = endTime}};
        PassWithoutTick();
        EXPECT_EQ(timer.m_tick, seconds) << endTime;
    }
    // The replay manager is shared, so it is put back to idle for the tests that follow.
    replay.SetState(kReplayIdle);
}

// The angle from the x axis is rounded up, and for a negative z it is taken from 360: straight up
// gives 91 and straight down 360 - 91 = 269. The direction (2, 1) is at 26.6 and gives 27. The
// length does not matter, and a direction of no length gives 180.
TEST(PrimShapes, ADirectionRoundsAwayFromTheXAxis)
{
    EXPECT_EQ(GetAngleFromDir(1, 0), 0);
    EXPECT_EQ(GetAngleFromDir(0, 1), 91);
    EXPECT_EQ(GetAngleFromDir(-3, 0), 180);
    EXPECT_EQ(GetAngleFromDir(0, -1), 269);
    EXPECT_EQ(GetAngleFromDir(2, 1), 27);
    EXPECT_EQ(GetAngleFromDir(0, 0), 180);
}

// The first corner keeps its angle, even outside a turn, where the table of 360 and of a negative angle differ from
// their turns in the last bits; the next corners come round only below 0.
TEST(PrimShapes, AShapeStartsAtItsOwnAngle)
{
    const struct {
        int angle;
        float mark;
        std::array<int, 4> corners;
    } cases[] = {{135, 0, {135, 45, 315, 225}},
                 {-100, 0, {-100, 170, 80, 350}},
                 {360, 1, {360, 300, 180, 120}},
                 {-400, 2, {-400, -170, 140, 10}},
                 {-30, 7, {-30, -30, -30, -30}}};
    // Each corner is taken from the one before, less the gap of its mark, with one turn added if
    // that falls below 0. For -400 and mark 2: -530 becomes -170, then -220 becomes 140, then 10.
    // Mark 7 has no gaps, so its four corners coincide.
    for (const auto& [angle, mark, corners] : cases) {
        const Quad shape = ShapeOnCircle(angle, mark, 10);
        for (size_t k = 0; k < corners.size(); ++k)
            EXPECT_EQ(shape[k], C3dVector(GetCos(corners[k]) * 10, 0, GetSin(corners[k]) * 10)) << angle << " " << k;
    }
}

} // namespace
