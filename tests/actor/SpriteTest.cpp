// How a sprite object moves through its frames and comes to the screen.
#include "actor/AmongActors.h"
#include "actor/GroundMarkers.h"
#include "actor/Heading.h"
#include "base/CodePage.h"
#include "base/Numeric.h"
#include "sample/kit/Writers.h"
#include "support/TempFolder.h"
#include "world/CActorPickNode.h"

#include <cmath>

namespace {

// Checks how sprite objects choose direction and frame, and what they put on the screen. Most
// drawing tests go through Queued, which empties the render lists and the pick tree, runs one draw
// call and returns the primitives it queued, so positions, colours and depths can be read without
// looking at pixels. Motion tests set the start time or the current frame by hand and then call
// the step under test. A quad's corners run top left, top right, bottom left, bottom right, and
// several tests rely on that order.
class Sprites : public AmongActors {
protected:
    // The pick tree is left filled after the call, so a test can ask it what the same draw made
    // clickable.
    template <class Draw> std::vector<QueuedPrimitive> Queued(Draw draw)
    {
        Renderer().ClearRenderLists();
        ActorPickTree().Clear();
        draw(View().ViewMatrix());
        return Renderer().QueuedPrimitives();
    }

    std::vector<QueuedPrimitive> Body(CRenderObject& object)
    {
        return Queued([&](const C3dMatrix& view) { object.RenderBody(view); });
    }

    // Positive for an upright quad, as screen rows count downwards and corner 2 lies below corner
    // 0.
    static float HeightOf(const QueuedPrimitive& quad) { return quad.vertices[2].y - quad.vertices[0].y; }
};

TEST_F(Sprites, DirectionFollowsHeadingAndCamera)
{
    // Directions go round in steps of 45 degrees, against heading and longitude. Heading 10 leaves
    // 350 / 45 = 7.8, which is 7 when cut off and 8, so 0 again, when rounded. Heading 495 is 135
    // after a full turn and gives 225 / 45 = 5. A longitude of -450 counts as 90 the other way and
    // gives 2. The last heading overflows to infinity and must still give a valid direction.
    const struct {
        float longitude, heading;
        int plain, rounded;
    } cases[] = {{0, 0, 0, 0},   {0, 44.9f, 7, 7}, {0, 10, 7, 0},   {0, 337.5f, 0, 1},
                 {0, 495, 5, 5}, {90, 0, 6, 6},    {-450, 0, 2, 2}, {0, 1e30f * 1e30f, 0, 0}};
    for (const auto& row : cases) {
        View().m_current.longitude = row.longitude;
        EXPECT_EQ(GetCameraRelativeDir(row.heading, false), row.plain) << row.heading;
        EXPECT_EQ(GetCameraRelativeDir(row.heading, true), row.rounded) << row.heading;
    }

    View().m_current.longitude = 0;
    PlainActor& knight = Spawn(kKnightJob);
    // The same heading gives 0 for the standing knight, which is the rounded answer, and 7 for the
    // default actor, which is the cut-off one. Attacking, the knight changes to the cut-off answer
    // too.
    EXPECT_EQ(knight.GetDirection(10), 0);
    EXPECT_EQ(Spawn().GetDirection(10), 7);
    knight.SetAction(ActorState::Attack);
    EXPECT_EQ(knight.GetDirection(10), 7);
    knight.TurnTo(knight.m_pos.x, knight.m_pos.z + 5);
    EXPECT_NEAR(knight.m_heading, 180, 0.01);
}

TEST_F(Sprites, ColoursStayInRangeAndAMissingTargetLiesOppositeThePlayer)
{
    PlainActor& actor = Spawn();
    actor.m_colour = Argb(0xFF808080);
    // Each channel is held between 0 and 255: alpha stays at 255, red stops at 0, green is left at
    // 0x80 and blue becomes 0x80 + 10 = 0x8A.
    actor.AddARGB(300, -300, 0, 10);
    EXPECT_EQ(actor.m_colour, Argb(0xFF00808A));
    actor.m_colourLocked = true;
    actor.AddARGB(-50, 50, 50, 50);
    EXPECT_EQ(actor.m_colour, Argb(0xFF00808A));
    // A channel given as -1 keeps its value. The lock from above is still on, and it stops adding
    // but not setting.
    actor.SetARGB(-1, 0x40, -1, -1);
    EXPECT_EQ(actor.m_colour, Argb(0xFF40808A)) << "setting is not adding";

    const PlainActor& other = Spawn(kMonsterJob, kHere + Point{3, 1});
    C3dVector point;
    EXPECT_TRUE(actor.GetTargetPos(other.Gid(), point));
    EXPECT_EQ(point, other.m_pos);
    EXPECT_FALSE(actor.GetTargetPos(1, point));
    // With no such actor the call returns false but still fills in a point: the player's position
    // mirrored through the actor. With the actor at 10 and the player at 4 on one axis, that is
    // 16.
    EXPECT_EQ(point, actor.m_pos * 2 - PlayerPosition());
}

// The height joins the distance on the ground, and the length is shared out before it scales each component: in
// single precision either order shows in the last bit.
TEST_F(Sprites, DistancesInSpaceAddTheHeightToTheDistanceOnTheGround)
{
    CRenderObject object;
    for (const C3dVector point : {C3dVector{1, 1, 6}, {1, 2, 10}, {1, 1, 22}}) {
        const float ground = std::sqrt(point.x * point.x + point.z * point.z);
        // Compared for exact equality on purpose, so the sums here must be made in the same order
        // as in the code they check.
        EXPECT_EQ(object.GetDistance3d(point), std::sqrt(point.y * point.y + ground * ground)) << point.z;
    }
    object.m_pos = {0.3f, 0.7f, 0.1f};
    const C3dVector point{2.96f, -40.96f, -2.68f};
    const float share = 7.5f / object.GetDistance3d(point);
    EXPECT_EQ(object.GetDirectionVector(point, 7.5f).x, (point.x - object.m_pos.x) * share);
    // Towards its own position the distance is zero. The answer has to be a zero vector and not
    // the result of a division by zero.
    EXPECT_EQ(object.GetDirectionVector(object.m_pos, 7.5f), C3dVector{});
}

TEST_F(Sprites, AReusedObjectIsMadeNewWithTheDefaultFiles)
{
    CRenderObject object, other;
    const std::string defaultSprite(object.GetSprName());
    // SetSpr returns how many locks the file has after the call. The second object brings it to 2,
    // and setting the same file again leaves it at 2, because its old lock is released before the
    // new one is taken.
    EXPECT_EQ(object.SetSpr("plain.spr"), 1) << "the lock count";
    EXPECT_EQ(other.SetSpr("plain.spr"), 2);
    EXPECT_EQ(other.SetSpr("plain.spr"), 2) << "the old lock goes first";
    EXPECT_EQ(object.SetAct("missing.act"), 0);
    object.m_pos = {1, 2, 3};
    object.m_zoom = 3;
    object.m_colour = Argb(0x80112233);
    object.m_visible = false;
    object.m_sequence.seqTicksPerFrame = 3;
    object.m_motionStartTime = 5;
    // Moves the clock on, so that a creation time renewed by Init differs from the one set when
    // the object was made.
    Wait(100);

    // Starts the object afresh in place: look, size, sequence and files go back to their defaults,
    // while the position and the start of the motion stay.
    object.Init();
    EXPECT_EQ(object.m_pos, (C3dVector{1, 2, 3}));
    EXPECT_EQ(object.m_zoom, 1);
    EXPECT_EQ(object.m_colour, CRenderObject::kNeutralColour);
    EXPECT_TRUE(object.m_visible);
    EXPECT_EQ(object.m_sequence.seqTicksPerFrame, 10);
    EXPECT_EQ(object.m_motionStartTime, 5u) << "the motion keeps its start";
    EXPECT_EQ(object.m_createTime, Now());
    EXPECT_EQ(object.GetSprName(), defaultSprite);
    // Init let go of the first object's lock on this file, and this call releases the second one's
    // before taking it again, which leaves 1.
    EXPECT_EQ(other.SetSpr("plain.spr"), 1) << "and lets go of its own";
}

TEST_F(Sprites, MotionLoopsPlaysOnceOrHolds)
{
    // The motion has four frames of 96 ms. Looping, 480 ms is five frames in, so frame 1 again.
    // Played once, it is done at 4 * 96 = 384 ms and stays on frame 3. A hold factor of 2 doubles
    // that to 768, and a speed factor of 0.5 halves it to 192. PlayMode::Hold stays on frame 0
    // however long it lasts.
    const struct {
        PlayMode mode;
        float hold, speed;
        int elapsed, frame;
        bool done;
    } cases[] = {{PlayMode::Loop, 1, 1, 5 * 96, 1, false}, {PlayMode::Once, 1, 1, 383, 3, false},
                 {PlayMode::Once, 1, 1, 384, 3, true},     {PlayMode::Once, 2, 1, 767, 3, false},
                 {PlayMode::Once, 2, 1, 768, 3, true},     {PlayMode::Once, 1, 0.5f, 192, 3, true},
                 {PlayMode::Hold, 1, 1, 200, 0, false}};
    PlainActor& actor = Spawn();
    for (const auto& row : cases) {
        actor.m_speedFactor = row.speed;
        actor.SetMotionSpeed(kPcAttack, row.mode);
        actor.m_holdFactor = row.hold;
        // Set after SetMotionSpeed, so that starting the motion can't replace the time that the
        // row asks for.
        actor.m_motionStartTime = Now() - row.elapsed;
        actor.ProcessMotion();
        EXPECT_EQ(std::pair(actor.m_curMotion, actor.m_motionDone), std::pair(row.frame, row.done)) << row.elapsed;
    }
}

TEST_F(Sprites, ScriptedActionsShowTheirFramesAndTimeOut)
{
    // Each listed frame lasts the given number of ticks. Action 16 goes back and forth over 1 to
    // 3, 17 starts again from 1, and 40 and 31 stay on their last frame.
    const struct {
        int action, ticks, base;
        std::vector<int> frames;
    } cases[] = {{16, 10, kPcSkill, {1, 2, 3, 2, 1, 2, 3}},
                 {17, 10, kPcSkill, {1, 2, 3, 1, 2}},
                 {40, 6, kPcThrow, {0, 1, 2, 2, 2}},
                 {31, 5, kPcAttack, {3, 5, 7, 8, 2, 2}}};
    PlainActor& actor = Spawn(kKnightJob);
    for (const auto& row : cases) {
        actor.SetAction(ActorState{row.action});
        std::vector<int> shown;
        for (int tick = 0; tick < row.ticks * CountOf(row.frames); ++tick) {
            actor.ProcessState();
            // Looks at the first tick of each frame: for action 16, ticks 0, 10 and so on up to
            // 60, seven in all.
            if (tick % row.ticks == 0)
                shown.push_back(actor.m_curMotion);
        }
        EXPECT_EQ(shown, row.frames) << row.action;
        EXPECT_EQ(actor.m_baseAction, row.base);
    }
    actor.SetAction(ActorState::Flinch);
    EXPECT_EQ(actor.m_state, ActorState{31});
    // The sequence also ends by time, about half a second after it began.
    Wait(520);
    EXPECT_FALSE(actor.m_sequence.IsRunning());
}

TEST_F(Sprites, EachPassedFramePlaysItsSoundOnce)
{
    PlainActor& actor = Spawn();
    actor.SetMotionSpeed(kPcWalk, PlayMode::Loop);
    // The counts fit a sound on frame 2. Going from 1 to 3 passes over it, so a skipped frame is
    // still heard. Staying on 3 adds nothing, and going on from 3 by way of 0 to 1 doesn't reach
    // it. From 1 to 0 the motion runs through 2 and 3, which plays it again.
    for (auto [frame, heard] : {std::pair{1, 0}, {3, 1}, {3, 1}, {1, 1}, {0, 2}, {2, 3}}) {
        actor.m_curMotion = frame;
        actor.PlayMotionSounds();
        EXPECT_EQ(TimesHeard("step.wav"), heard) << frame;
    }
}

TEST_F(Sprites, BodyStandsOnItsCellOverItsShadow)
{
    PlainActor& actor = Spawn();
    // Red becomes 0x80 and blue 0, while alpha and green keep their full values, which gives the
    // 0xFF80FF00 expected below.
    actor.SetARGB(-1, 128, -1, 0);
    const auto quads = Queued([&](const C3dMatrix& view) { actor.Render(view); });
    ASSERT_EQ(quads.size(), 2u);
    // The shadow is queued first and the body second, so the body lies over it.
    const QueuedPrimitive& body = quads[1];
    const Point foot = ScreenPointOf(kHere);
    EXPECT_NEAR((body.vertices[2].x + body.vertices[3].x) / 2, foot.x, 2);
    EXPECT_NEAR(body.vertices[2].y, foot.y, 2);
    EXPECT_NEAR(HeightOf(body), 40 * actor.m_screenScale * Renderer().GetYRatio() + 1, 0.01);
    EXPECT_EQ(body.vertices[0].colour, Argb(0xFF80FF00));
    EXPECT_GT(body.vertices[0].rhw, body.vertices[2].rhw) << "upright: the head is nearer";
    EXPECT_LT(quads[0].vertices[0].rhw, quads[0].vertices[2].rhw) << "flat: the far edge is further";

    // Mirrors the actor through the eye, which puts it as far behind the camera as it was in
    // front.
    actor.m_pos = View().Eye() * 2 - actor.m_pos;
    EXPECT_TRUE(Body(actor).empty()) << "behind the eye";
    // Back in view, so that an empty result now comes from the missing sprite and not from the
    // place.
    actor.PlaceOnCell(kHere);
    actor.SetSpr("missing.spr");
    EXPECT_TRUE(Body(actor).empty());
    // A body that isn't drawn leaves no pick box either, so nothing can be clicked where it would
    // stand.
    EXPECT_FALSE(ActorPickTree().PickAt(foot.x, foot.y - 10));
}

TEST_F(Sprites, LooksAddCopiesAndChangeTheSize)
{
    PlainActor& actor = Spawn();
    // Measured before any look is set, as the size that the shares in the table refer to.
    const float height = HeightOf(Body(actor).at(0));
    const struct {
        uint32_t flag;
        // Counts the layer itself along with its copies, so a trail of ten copies makes 11.
        size_t quads;
        float share = 0; // of the plain height, when there is one quad
    } cases[] = {{kLookBlueOutline, 3}, {kLookGreenOutline, 3}, {kLookGlow, 2},        {kLookTrail, 11},
                 {kLookGlowCopies, 5},  {kLookPulse, 5},        {kLookFlash, 2},       {kLookRedGlow, 3},
                 {kLookBlueGlow, 3},    {kLookSquash, 1, 0.6f}, {kLookShrink, 1, .5f}, {kLookGrow, 1, 1.5f}};
    // The counters and tint values decide how far each look has got. They are set once and serve
    // all the rows.
    actor.m_lookCount = 2;
    actor.m_zoomStep = actor.m_zoomStep2 = 45;
    actor.m_tintAlpha = 90;
    actor.m_tintLevel = 12;
    for (const auto& row : cases) {
        actor.m_lookFlags = row.flag;
        const auto quads = Body(actor);
        ASSERT_EQ(quads.size(), row.quads) << std::hex << row.flag;
        if (row.share > 0) {
            EXPECT_NEAR(HeightOf(quads[0]), height * row.share, 1) << std::hex << row.flag;
        }
        // Copies are set a little before or behind the layer. Their depth must still lie inside
        // the range from 0 to 1.
        for (const QueuedPrimitive& quad : quads)
            EXPECT_TRUE(quad.vertices[0].z > 0 && quad.vertices[0].z < 1) << std::hex << row.flag;
    }
    // This look changes how the layer is blended with what lies behind it, so the blend pair is
    // checked and not the number of quads.
    actor.m_lookFlags = kLookAdditive;
    EXPECT_EQ(Body(actor).at(0).blend, (BlendPair{Blend::SrcAlpha, Blend::One}));
}

TEST_F(Sprites, AFigurePaintedOnTheGroundLiesBehindItsNeighboursWithItsFlash)
{
    PlainActor& actor = Spawn();
    actor.m_lookFlags = kLookFlash;
    actor.m_lookCount = 2;
    // Taken with the ordinary job, before the change below, as the depth to compare with.
    const float upright = Body(actor).at(0).vertices[0].rhw;
    actor.m_sprJob = 565;
    const auto quads = Body(actor);
    ASSERT_EQ(quads.size(), 2u);
    // A smaller rhw is further away. The step of 0.0000003 is tiny, so the tolerance has to be
    // smaller still to see it.
    EXPECT_NEAR(quads[0].vertices[0].rhw, upright - 0.0000003f, 1e-8);
    EXPECT_EQ(quads[1].vertices[0].rhw, quads[0].vertices[0].rhw) << "the flash over it";
}

TEST_F(Sprites, LookCountsShapeTheCopies)
{
    PlainActor& actor = Spawn();
    const QueuedPrimitive plain = Body(actor).at(0);
    const float height = HeightOf(plain);
    // Higher on the screen means a smaller y, so the plain top minus the hopping top is the height
    // of the hop.
    const auto topOf = [](const QueuedPrimitive& quad) { return quad.vertices[0].y; };

    actor.m_lookFlags = kLookHop;
    for (auto [count, share] : {std::pair{18, 0.3f}, {21, 0.2f}, {24, 0.0f}}) {
        actor.m_lookCount = static_cast<int16_t>(count);
        EXPECT_NEAR(topOf(plain) - topOf(Body(actor).at(0)), height * share, 0.5) << count;
    }

    // The trail fades in from its innermost copy.
    actor.m_lookFlags = kLookTrail;
    actor.m_lookCount = 60;
    std::vector<int> alphas;
    for (const QueuedPrimitive& quad : Body(actor)) {
        // Tells the copies from the layer itself, which is queued without these flags. Ten of the
        // eleven quads remain.
        if (quad.flags == RenderFlags::kOwnBlend)
            alphas.push_back(quad.vertices[0].colour.A());
    }
    // At a count of 60 the fade has only just begun: the innermost copy has an alpha of 5 and the
    // other nine are still at 0.
    EXPECT_EQ(alphas, (std::vector{5, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    // A topple turns the layer itself, whatever a spin at the same time has made of it.
    actor.m_lookCount = 18;
    actor.m_lookFlags = kLookToppled;
    const QueuedPrimitive toppled = Body(actor).at(0);
    actor.m_lookFlags = kLookToppled | kLookSpin;
    const QueuedPrimitive spinning = Body(actor).at(0);
    // Compared corner by corner, since two quads turned differently could still have the same
    // height or centre.
    for (size_t corner = 0; corner < toppled.vertices.size(); ++corner) {
        EXPECT_NEAR(spinning.vertices[corner].x, toppled.vertices[corner].x, 0.01) << corner;
        EXPECT_NEAR(spinning.vertices[corner].y, toppled.vertices[corner].y, 0.01) << corner;
    }

    actor.m_lookFlags = kLookPulse;
    const auto pulse = Body(actor);
    ASSERT_EQ(pulse.size(), 5u);
    EXPECT_EQ(pulse.back().vertices[0].colour, Argb(0x96FFFFFF)) << "the layer itself, after its copies";
}

TEST_F(Sprites, ClickMarkerShowsWhereToldAndHidesWhenAsked)
{
    CMousePointer& marker = World().Spawn<CMousePointer>();
    const auto drawn = [&] { return Queued([&](const C3dMatrix& view) { marker.Render(view); }); };
    EXPECT_TRUE(drawn().empty()) << "hidden until placed";

    const C3dVector spot = CellToWorld(kHere);
    for (bool red : {true, false}) {
        marker.SendMsg(nullptr, ActorMsg::PlacePointer, spot.x, spot.z, red);
        const auto quads = drawn();
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_EQ(quads[0].vertices[0].colour, red ? Argb(0xFFFF0000) : Argb(0xFFFFFFFF));
        // The message gives only x and z. The marker finds the height of the ground there by
        // itself.
        EXPECT_EQ(marker.m_pos, OnGround(spot));
    }

    // A countdown of 3 leaves the marker visible for two steps and hides it on the third.
    marker.SendMsg(nullptr, ActorMsg::HidePointer, 3);
    for (bool visible : {true, true, false}) {
        marker.OnProcess();
        EXPECT_EQ(marker.m_visible, visible);
    }
    marker.SendMsg(nullptr, ActorMsg::PlacePointer, spot.x, spot.z, false);
    marker.SendMsg(nullptr, ActorMsg::HidePointer, 3);
    marker.SendMsg(nullptr, ActorMsg::PlacePointer, spot.x, spot.z, false);
    // Five steps are more than the three of the countdown, so one that was still running would
    // have hidden the marker by now.
    for (int frame = 0; frame < 5; ++frame)
        EXPECT_TRUE(marker.OnProcess() && marker.m_visible) << "placing again ends the countdown";
    // With a count of 0 the marker is hidden by the message itself, with no step in between.
    marker.SendMsg(nullptr, ActorMsg::HidePointer, 0);
    EXPECT_FALSE(marker.m_visible);
}

TEST_F(Sprites, ClickMarkerLoopsItsFramesWhicheverWayTheCameraLooks)
{
    constexpr int kWalkMark = 3;
    constexpr int kFrameMs = 4 * 24; // eight frames
    CMousePointer& marker = World().Spawn<CMousePointer>();
    // A camera turned this far would change the direction of an actor's sprite. The marker's
    // action must stay the same.
    View().m_current.longitude = 135;
    // The rows stand on both sides of each change: 95 ms is still frame 0 and 96 is frame 1. After
    // 8 * 96 = 768 ms the loop begins again, so eleven frames in shows 11 - 8 = 3.
    for (auto [elapsed, frame] : {std::pair{0, 0},
                                  {kFrameMs - 1, 0},
                                  {kFrameMs, 1},
                                  {8 * kFrameMs - 1, 7},
                                  {8 * kFrameMs, 0},
                                  {11 * kFrameMs, 3}}) {
        // Moves the start back instead of waiting, so each row begins from an exact age.
        marker.m_motionStartTime = Now() - elapsed;
        marker.OnProcess();
        EXPECT_EQ(std::pair(marker.m_curAction, marker.m_curMotion), std::pair(kWalkMark, frame)) << elapsed;
    }
}

TEST_F(Sprites, UpsideDownScreenHangsSpritesFromTheirFeet)
{
    PlainActor& actor = Spawn();
    Renderer().Overlay() = {.counter = 1, .kind = ScreenOverlay::Kind::UpsideDown};
    const QueuedPrimitive body = Body(actor).at(0);
    // The foot keeps its place on the screen. The edge that is normally the top now lies below it,
    // by more than 30 pixels.
    EXPECT_NEAR(body.vertices[2].y, actor.m_screenPos.y, 2);
    EXPECT_GT(body.vertices[0].y, actor.m_screenPos.y + 30);
}

TEST_F(Sprites, HighestSwordsmanMercenaryWearsSevenParts)
{
    // The names are turned into the Korean code page, as the sprite files are looked up by their
    // names in it.
    for (const char* stem : {"인간족/머리통/남/21_남", "인간족/용병/검용병_검", "인간족/용병/검용병_검_검광",
                             "악세사리/남/남_태양신의모자", "악세사리/남/남_요정의귀", "악세사리/남/남_사이클롭스아이"})
        PlainActor::WriteSprites(m_folder, FromUtf8(stem, CodePage::Korean));
    PlainActor& actor = Spawn(6046);
    // Six files are written here, and the actor's own body makes the seventh quad. For the job -5
    // the body is drawn alone.
    EXPECT_EQ(Queued([&](const C3dMatrix& view) { actor.RenderMercenary(view, 6046); }).size(), 7u);
    EXPECT_EQ(Queued([&](const C3dMatrix& view) { actor.RenderMercenary(view, -5); }).size(), 1u);
}

TEST_F(Sprites, AStandingMercenaryShowsTheFirstFrameOfEveryPart)
{
    constexpr int kJob = 6046;
    PlainActor& actor = Spawn(kJob);
    const auto corners = [&](int action, int motion) {
        // Hold keeps the motion on the frame set in the next line. That line must come second,
        // since setting the motion chooses a frame itself.
        actor.SetMotionSpeed(action, PlayMode::Hold);
        actor.m_curMotion = motion;
        // Keeps texture coordinates as well as positions, so that a part counts as changed when it
        // shows another image in the same place.
        std::vector<std::tuple<float, float, float, float>> seen;
        for (const QueuedPrimitive& quad : Queued([&](const C3dMatrix& view) { actor.RenderMercenary(view, kJob); })) {
            for (const ScreenVertex& vertex : quad.vertices)
                seen.emplace_back(vertex.x, vertex.y, vertex.u, vertex.v);
        }
        return seen;
    };
    EXPECT_EQ(corners(kPcStand, 1), corners(kPcStand, 0)) << "a standing head's frames are where it looks";
    // Also shows that the comparison can tell two frames apart, without which the equality above
    // would mean little.
    EXPECT_NE(corners(kPcAttack, 1), corners(kPcAttack, 0)) << "the weapon swings";
}

TEST_F(Sprites, AMercenaryHeadWithoutAnAttachPointStaysWhereTheLastOnePutIt)
{
    constexpr int kJob = 6046;
    // Every body frame offers its neck 30 pixels up; the head's second attack frame has no point to meet it.
    const auto write = [&](const std::string& stem, Size size,
                           const std::vector<std::vector<ACT_ATTACH_POINT>>& points) {
        sample::SpriteData sprite;
        sprite.palette[1] = Argb(0xFFE0C080);
        // One image filled with palette entry 1, which is opaque. The size is thus the only thing
        // that sets one part apart from another.
        sprite.paletteImages.push_back({size, Bytes(size.width * size.height, 1)});
        ActData act;
        // Gives every action up to the skill, in its eight directions, the same two frames, so the
        // result doesn't depend on where the actor faces.
        for (int index = 0; index < kPcSkill + 8; ++index) {
            ACT_ACTION action{.delay = 1};
            for (const std::vector<ACT_ATTACH_POINT>& framePoints : points)
                action.motions.push_back({.layers = {{.spriteIndex = 0}}, .attachPoints = framePoints});
            act.actions.push_back(action);
        }
        m_folder.Write("data/sprite/" + stem + ".spr", sample::WriteSpr(sprite));
        m_folder.Write("data/sprite/" + stem + ".act", sample::WriteAct(act));
    };
    constexpr Size kHeadSize{4, 40}; // no other part is so narrow
    write("plain", {20, 20}, {{{.x = 0, .y = -30}}, {{.x = 0, .y = -30}}});
    write(FromUtf8("인간족/머리통/남/21_남", CodePage::Korean), kHeadSize, {{{.x = 0, .y = 10}}, {}});

    PlainActor& actor = Spawn(kJob);
    const auto headTop = [&](int motion) {
        actor.SetMotionSpeed(kPcAttack, PlayMode::Hold);
        actor.m_curMotion = motion;
        for (const QueuedPrimitive& quad : Queued([&](const C3dMatrix& view) { actor.RenderMercenary(view, kJob); })) {
            const ScreenVertex* corner = quad.vertices.data();
            // Finds the head by its shape: 40 high and 4 wide is a ratio of 10, while the square
            // body has a ratio of 1.
            if (corner[2].y - corner[0].y > 5 * (corner[1].x - corner[0].x))
                return corner[0].y;
        }
        ADD_FAILURE() << "no head";
        return 0.0f;
    };
    // Must be drawn before frame 1, which has no point of its own and keeps the offset that this
    // one leaves behind.
    const float placed = headTop(0);
    EXPECT_FLOAT_EQ(headTop(1), placed);
}

TEST_F(Sprites, PointerPrefersMonstersAndSmallBoxesAreWidened)
{
    PlainActor& pet = Spawn();
    pet.m_objectState = kPetObjectState;
    PlainActor& knight = Spawn(kKnightJob);
    PlainActor& npc = Spawn(50);
    PlainActor& monster = Spawn();
    // All four stand on the same cell. Each round the winner is made unpickable, so the next in
    // rank comes to light: monster, NPC, knight and last the pet.
    for (PlainActor* expected : {&monster, &npc, &knight, &pet}) {
        Queued([&](const C3dMatrix& view) {
            for (PlainActor* actor : {&pet, &knight, &npc, &monster})
                actor->Render(view);
        });
        const auto pick = ActorPickTree().PickAt(pet.m_screenPos.x, pet.m_screenPos.y - 10);
        ASSERT_TRUE(pick);
        EXPECT_EQ(pick->id, expected->Gid());
        EXPECT_EQ(pick->kind, expected == &pet ? PickKind::Pet : PickKind::Actor);
        // The sprite is narrower than a comfortable target, so its box is widened to 40 pixels,
        // scaled to the screen.
        EXPECT_NEAR(pick->right - pick->left, 40 * Renderer().GetXRatio(), 2);
        expected->m_pickable = false;
    }
}

TEST_F(Sprites, PickBoxEndsAtTheLastWholePixelOfTheBody)
{
    PlainActor& actor = Spawn();
    actor.m_zoom = 3.3f; // wide enough not to be widened, with edges inside pixels
    const QueuedPrimitive body = Queued([&](const C3dMatrix& view) { actor.RenderBody(view); }).at(0);
    // Corners are queued half a pixel off, which is taken away again to get the edges that the box
    // is made from.
    constexpr float kHalfPixel = 0.5f;
    const float right = body.vertices[1].x - kHalfPixel;
    const float bottom = body.vertices[2].y - kHalfPixel;
    // Both edges must fall inside a pixel. On a whole number, cutting off would change nothing and
    // the checks below would prove nothing.
    ASSERT_NE(right, std::trunc(right));
    ASSERT_NE(bottom, std::trunc(bottom));
    // Keeps the other coordinate well inside the box, so that each check depends on one edge
    // alone.
    const float middleX = (body.vertices[0].x + right) / 2;
    const float middleY = (body.vertices[0].y + bottom) / 2;
    // With a right edge at 100.7, pixel 99 is the last one in the box and 100 is already outside.
    EXPECT_TRUE(ActorPickTree().PickAt(std::trunc(right) - 1, middleY));
    EXPECT_FALSE(ActorPickTree().PickAt(std::trunc(right), middleY)) << "a part pixel at the right is not in the box";
    EXPECT_FALSE(ActorPickTree().PickAt(middleX, std::trunc(bottom)));
}

} // namespace
