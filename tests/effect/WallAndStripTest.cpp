// Orbs and sparks, fences, beams and walls, and the squares, plates, rays and strips that fly or lie on the ground.
#include "actor/CGameActor.h"
#include "base/Random.h"
#include "effect/prim/PrimShapes.h"
#include "graphics/CRenderer.h"
#include "support/WithEffects.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Each test starts one part of a numbered type, advances it with Tick, and checks either its
// fields or the primitives that Draw returns. The fields test the movement rules, the primitives
// the look. Started gives access to the effect that owns the part, for settings such as m_state,
// m_targetId and the angles in m_parts.
class WallAndStrip : public WithEffects {
protected:
    // This and Colour read only vertex 0, so a colour that varies between the corners of a
    // primitive would go unnoticed.
    static int Alpha(const QueuedPrimitive& drawn) { return drawn.vertices[0].colour.A(); }
    static Argb Colour(const QueuedPrimitive& drawn) { return drawn.vertices[0].colour; }
    // In front of the whole scene.
    static bool IsFlat(const QueuedPrimitive& drawn) { return drawn.vertices[0].z < 1e-6f; }
    static bool IsAdditive(const QueuedPrimitive& drawn) { return drawn.blend == kBlendAdditive; }
};

TEST_F(WallAndStrip, PacedOrbsCircleAsTheirStateSays)
{
    // In twelve ticks m_values[6] gains 2 and alpha gains 12, one a tick. The spiral below differs
    // only in m_state, so the differing numbers come from the state alone.
    PRIM_PART& orb = StartPart(32, {.m_vertexFlags = {15}, .m_scale = 2});
    Tick(12);
    EXPECT_EQ(orb.m_values[6], 2); // once in six ticks
    EXPECT_EQ(orb.m_scale, 6);
    EXPECT_EQ(orb.m_values[7], -15);
    EXPECT_EQ(orb.m_alpha, 12);

    PRIM_PART& spiral = StartPart(32, {.m_vertexFlags = {15}, .m_scale = 2});
    Started().m_state = 1;
    Tick(12);
    EXPECT_EQ(spiral.m_values[6], 30);
    EXPECT_NEAR(spiral.m_scale, 2.24f, 0.001);
    // The first twelve ticks added 0.24 to the scale, or 0.02 a tick. At that rate 412 ticks would
    // give 10.24, so exactly 10 shows the upper limit.
    Tick(400);
    EXPECT_EQ(spiral.m_scale, 10);
    EXPECT_EQ(spiral.m_values[7], -30);
    EXPECT_EQ(spiral.m_alpha, 200);
}

TEST_F(WallAndStrip, OrbsStackGlowsByKindAndBlendTheirMiddleByState)
{
    // Kind 12 is listed twice because its middle quad changes its blend with the state: not
    // additive in state 0, additive in state 1. The colours are in the order alpha, red, green,
    // blue.
    const struct {
        int8_t kind;
        int state;
        size_t quads;
        Argb main;
        bool isOpaque;
    } cases[] = {
        {21, 0, 4, {100, 40, 40, 255}, false}, {20, 0, 3, {100, 40, 40, 255}, false},
        {12, 0, 2, {100, 50, 50, 255}, true},  {12, 1, 2, {100, 50, 50, 255}, false},
        {5, 0, 2, {100, 0, 0, 255}, false},
    };
    for (const auto& [kind, state, quads, main, isOpaque] : cases) {
        StartPart(32, {.m_alpha = 100, .m_vertexFlags = {kind}, .m_scale = 2});
        Started().m_state = state;
        const std::vector<QueuedPrimitive> drawn = Draw();
        // The fatal check guards the index below. The kind is printed as an int because an int8_t
        // would be streamed as a character.
        ASSERT_THAT(drawn, SizeIs(quads)) << int{kind};
        // The middle is the last quad but one: index 2 of four, 1 of three and 0 of two. The quad
        // after it is additive in each case.
        const QueuedPrimitive& middle = drawn[quads - 2];
        EXPECT_EQ(Colour(middle), main) << int{kind};
        EXPECT_EQ(IsAdditive(middle), !isOpaque) << int{kind};
        EXPECT_TRUE(IsAdditive(drawn.back()));
    }
    // The first quad of kind 21 has half the part's alpha, 100 / 2 = 50.
    StartPart(32, {.m_alpha = 100, .m_vertexFlags = {21}, .m_scale = 2});
    EXPECT_EQ(Alpha(Draw()[0]), 50);
}

TEST_F(WallAndStrip, SparksRiseThenShootAndBlinkWhite)
{
    PRIM_PART& spark = StartPart(52, {.m_alpha = 40, .m_spin = 90, .m_radius = 2, .m_scale = 1});
    // The rise is 0.25 a tick, with negative y pointing up. Tick 155 still rises by that step but
    // already sets m_vertexFlags[1], so the first shooting move comes on tick 156.
    Tick(154);
    EXPECT_EQ(spark.m_vertexFlags[1], 0);
    EXPECT_NEAR(spark.m_offset.y, -0.25f * 154, 0.001);
    Tick();
    EXPECT_EQ(spark.m_vertexFlags[1], 1);
    EXPECT_EQ(spark.m_alpha, 250);
    EXPECT_NEAR(spark.m_offset.y, -0.25f * 155, 0.001);
    Tick();
    EXPECT_NEAR(spark.m_offset.y, -0.25f * 155 + 1.02f, 0.001); // straight down at the first speed
    EXPECT_NEAR(spark.m_scale, 0.98f, 0.001);

    // 154 + 1 + 1 + 18 = 174. The blink table below goes by absolute ticks, so a change to any
    // earlier Tick call has to be balanced here.
    Tick(18);
    ASSERT_EQ(spark.m_tick, 174);
    // Even ticks show texture 0, the plain look, while odd ticks alternate between 1 and 2. Any
    // texture other than 0 turns the leading copy's red from 70 to 255.
    for (auto [tick, texture] : {std::pair{175, 1}, {176, 0}, {177, 2}, {178, 0}, {179, 1}}) {
        Tick();
        EXPECT_EQ(spark.m_vertexFlags[3], texture) << tick;
        const std::vector<QueuedPrimitive> drawn = Draw();
        ASSERT_THAT(drawn, SizeIs(2));
        // The trailing copy at half the alpha, and a quarter of that while it blinks.
        EXPECT_EQ(Alpha(drawn[1]), spark.m_alpha / 2 / (texture ? 4 : 1)) << tick;
        EXPECT_EQ(Colour(drawn[0]).R(), texture ? 255 : 70) << tick;
    }
    // The spark stands at tick 179, and 1822 more make 2001. On that tick the counter returns to 0
    // and the spark is back 15 to the side of its effect's position.
    Tick(1822);
    EXPECT_EQ(spark.m_tick, 0);
    EXPECT_NEAR(spark.m_offset.x, Started().m_pos.x - 15, 0.001);
}

// The corner a quarter-turned spark brings to 360 reads the degree table's entry for a full turn, not that of 0.
TEST_F(WallAndStrip, ASparkCornerAtAFullTurnReadsTheTablesFullTurn)
{
    // The corners lie at spin + 90 * n, so 360 is reached by corner 3 for a spin of 90, corner 2
    // for 180 and corner 1 for 270.
    for (int16_t spin : {90, 180, 270}) {
        // One tick adds 5 to the angle, so starting 5 short lands exactly on the wanted spin.
        PRIM_PART& spark = StartPart(52, {.m_alpha = 100, .m_angle = static_cast<int16_t>(spin - 5)});
        spark.m_radius = 2;
        Tick();
        ASSERT_EQ(spark.m_angle, spin);
        Quad corners;
        for (int n = 0; n < 4; ++n)
            corners[n] = C3dVector{GetCos(spin + 90 * n), 0, GetSin(spin + 90 * n)} * 2;
        // The angles are read after Tick, because the step stores the camera's angles in m_hold of
        // the first two parts. The expected corners must be turned by the same values as the drawn
        // ones.
        RotateQuadYX(corners, Started().m_parts[0].m_hold, Started().m_parts[1].m_hold);
        const std::vector<QueuedPrimitive> drawn = Draw();
        ASSERT_THAT(drawn, SizeIs(2));
        // Corners 0 and 1 change places in the vertex order, while 2 and 3 keep theirs.
        constexpr int kVertexOfCorner[] = {1, 0, 2, 3};
        for (int n = 0; n < 4; ++n) {
            const ScreenVertex wanted = Renderer().ProjectVertex(spark.m_offset + corners[n], View().ViewMatrix());
            // The comparison is exact on purpose: a tolerance could hide the small difference
            // between the table's entries for 360 and 0.
            EXPECT_EQ(drawn[0].vertices[kVertexOfCorner[n]].x, wanted.x) << spin << ", corner " << n;
            EXPECT_EQ(drawn[0].vertices[kVertexOfCorner[n]].y, wanted.y) << spin << ", corner " << n;
        }
    }
}

TEST_F(WallAndStrip, OrbAndSparkAnglesBelowZeroClimbWithoutATurn)
{
    // A constant source keeps chance out of the steps. The empty source at the end takes it away
    // again, so it does not reach later tests.
    SetRandSource([] { return 0; });
    PRIM_PART& orb = StartPart(32, {.m_vertexFlags = {25}});
    orb.m_values[6] = -10;
    orb.m_values[8] = -20;
    Tick();
    // From -10 one step of 1 gives -9; adding a full turn to negative angles would give 351. The
    // step for m_values[8] is 5, from -20 to -15.
    EXPECT_EQ(orb.m_values[6], -9);
    EXPECT_EQ(orb.m_values[8], -15);

    PRIM_PART& spark = StartPart(52, {.m_angle = -10});
    Tick();
    EXPECT_EQ(spark.m_angle, -5);
    // At the upper end the turn is taken off: 357 + 5 = 362 becomes 2.
    spark.m_angle = 357;
    Tick();
    EXPECT_EQ(spark.m_angle, 2);
    SetRandSource({});
}

TEST_F(WallAndStrip, FencesRiseFadeAndSwitchOff)
{
    PRIM_PART& box = StartPart(37, {.m_radius = 10});
    box.m_values[0] = 2;
    box.m_values[1] = 1;
    // Alpha climbs by 9 a tick, 9 * 9 = 81. By tick 89 it has faded to 1, and the next tick brings
    // the end.
    Tick(9);
    EXPECT_EQ(box.m_alpha, 81);
    Tick(80);
    EXPECT_EQ(box.m_alpha, 1);
    EXPECT_NEAR(box.m_values[2], 10, 0.01);
    Tick();
    EXPECT_FALSE(box.IsActive());

    // Ten steps of 9 bring -90 to 0, yet the fence stays active through tick 30 and ends on 31.
    // Reaching zero early does not switch it off at once.
    PRIM_PART& early = StartPart(37, {.m_alpha = -90}); // at 0 from tick 10
    Tick(30);
    EXPECT_TRUE(early.IsActive());
    Tick();
    EXPECT_FALSE(early.IsActive());
}

TEST_F(WallAndStrip, AFenceHasFourWallsAndAFloorSeenFromBothSides)
{
    PRIM_PART& box = StartPart(37, {.m_alpha = 100});
    box.m_values[0] = 2;
    box.m_values[1] = 1;
    box.m_values[2] = 3;
    const std::vector<QueuedPrimitive> drawn = Draw();
    ASSERT_THAT(drawn, SizeIs(6));
    // m_values 0 and 1 are the half widths along x and z, and m_values[2] is the height, taken
    // upwards as negative y. The bottom lies at y = -1.
    const C3dVector p0{2, -1, 1}, p1{2, -1, -1}, p2{-2, -1, -1}, p3{-2, -1, 1}, up{0, -3, 0};
    EXPECT_TRUE(HasCorners(drawn[0], {p0, p1, p1 + up, p0 + up}));
    EXPECT_TRUE(HasCorners(drawn[4], {p0, p1, p2, p3}));
    // The floor is drawn a second time with its corners reversed, which makes it visible from the
    // other side.
    EXPECT_TRUE(HasCorners(drawn[5], {p3, p2, p1, p0}));
    EXPECT_EQ(Alpha(drawn[5]), 50);
    // Drawing also leaves the first corner in Vec(2), as the sizes were set only after the part
    // had started.
    EXPECT_EQ(box.Vec(2), p0);
}

TEST_F(WallAndStrip, ABeamShootsOutFollowsItsTargetAndEndsWithIt)
{
    // Beyond what a float holds exactly: 16,777,217 would be read as its neighbour.
    constexpr uint32_t kFarId = 16'777'217;
    // The neighbour stands on the opposite side, so an id rounded to 16,777,216 would pull the
    // beam's end to the wrong actor.
    AddActor(kFarId - 1, {-4, 0});
    CGameActor& target = AddActor(kFarId, {4, 0});
    PRIM_PART& beam = StartPart(38, {.m_alpha = 100, .m_radius = 1});
    beam.m_values[4] = 3.0f;
    Started().m_targetId = kFarId;
    Tick();
    const std::vector<QueuedPrimitive> drawn = Draw();
    ASSERT_THAT(drawn, SizeIs(20));
    EXPECT_EQ(beam.Vec(3), (target.m_pos - C3dVector{0, 8, 0}));
    EXPECT_EQ(Alpha(drawn[10]), 202);

    // A tenth of the way out at tick 1, and all of it from tick 15.
    const auto reach = [&] {
        // Measures how far, in screen x, the first quad's end still is from the projected target
        // point. It shrinks towards 0 as the beam extends.
        const std::vector<QueuedPrimitive> quads = Draw();
        const ScreenVertex tip = Renderer().ProjectVertex(beam.Vec(3), View().ViewMatrix());
        return std::abs(quads[0].vertices[2].x - tip.x);
    };
    const float farAtFirst = reach();
    Tick(14);
    // About nine tenths of the way is missing at tick 1 and next to nothing at tick 15, hence the
    // wide factor of 20.
    EXPECT_GT(farAtFirst, 20 * reach());

    World().RemoveActor(kFarId);
    Tick();
    EXPECT_FALSE(beam.IsActive());
    EXPECT_THAT(Draw(), IsEmpty());
}

TEST_F(WallAndStrip, SwingingWallsStayBetweenTenAndThirty)
{
    // The second number is how many ticks bring the phase back to 0. With style 0 it gains 2 a
    // tick, and 180 * 2 = 360.
    for (auto [style, period] : {std::pair{1.0f, 90}, {0.0f, 180}}) {
        PRIM_PART& wall = StartPart(48, {.m_alpha = 100});
        wall.m_values[0] = style;
        wall.Vec(2) = {10, 0, 0};
        // Both starting values lie outside the expected range of 10 to 30, so the loop has to
        // replace them.
        float least = 100, most = 0;
        for (int tick = 0; tick < period; ++tick) {
            Tick();
            least = std::min(least, wall.m_radius);
            most = std::max(most, wall.m_radius);
        }
        EXPECT_EQ(wall.m_spin, 0) << style;
        EXPECT_NEAR(least, 10, 0.01) << style;
        EXPECT_NEAR(most, 30, 0.01) << style;
    }
}

TEST_F(WallAndStrip, ASwingPhaseBelowZeroClimbsWithoutATurn)
{
    PRIM_PART& wall = StartPart(48, {.m_alpha = 100});
    wall.m_spin = -10;
    Tick();
    // One step of 2 from -10 gives -8; a turn added to it would give 352.
    EXPECT_EQ(wall.m_spin, -8);
}

TEST_F(WallAndStrip, OutwardSquaresFadeByKindAndDrawOnlyListedKinds)
{
    PRIM_PART& square = StartPart(43, {});
    square.m_values[0] = 0.5f;
    // The scale grows by m_values[0] each tick: 10 * 0.5 = 5. Alpha is 150 at ticks 10 and 25, and
    // has gone back to 0 by tick 47.
    Tick(10);
    EXPECT_EQ(square.m_alpha, 150);
    EXPECT_EQ(square.m_scale, 5);
    Tick(15);
    EXPECT_EQ(square.m_alpha, 150);
    Tick(22);
    EXPECT_EQ(square.m_alpha, 0);

    const struct {
        int8_t kind;
        size_t quads;
        bool flat;
    } cases[] = {{2, 1, false}, {6, 1, true}, {7, 1, true}, {8, 0, false}, {-1, 0, false}};
    // Kinds 8 and -1 stand for numbers outside the drawn set and must queue nothing, so the look
    // is checked only where a quad exists.
    for (const auto& [kind, quads, flat] : cases) {
        PRIM_PART& part = StartPart(43, {.m_alpha = 100, .m_vertexFlags = {kind}});
        part.m_values[1] = 2;
        const std::vector<QueuedPrimitive> drawn = Draw();
        ASSERT_THAT(drawn, SizeIs(quads)) << int{kind};
        if (quads) {
            EXPECT_EQ(IsFlat(drawn[0]), flat) << int{kind};
        }
    }
}

TEST_F(WallAndStrip, PlatesFadeOutThenFlashIn)
{
    PRIM_PART& plate = StartPart(44, {.m_alpha = 50, .m_vertexFlags = {0, 2}});
    plate.m_values[1] = 1;
    // Alpha falls by 5 a tick, 50 - 10 * 5 = 0. At tick 20 it jumps to 150, and the fall resumes
    // from there.
    Tick(10);
    EXPECT_EQ(plate.m_alpha, 0);
    Tick(10);
    EXPECT_EQ(plate.m_alpha, 150);
    Tick();
    EXPECT_EQ(plate.m_alpha, 145);
    const std::vector<QueuedPrimitive> drawn = Draw();
    ASSERT_THAT(drawn, SizeIs(1));
    // Four half heights long along the ground direction 0, two high.
    EXPECT_TRUE(HasCorners(drawn[0], {{{2, -1, 0}, {2, 1, 0}, {-2, 1, 0}, {-2, -1, 0}}}));
}

TEST_F(WallAndStrip, RaysAreTwoWedgesAcrossNorth)
{
    PRIM_PART& ray = StartPart(54, {.m_alpha = 100, .m_count = 1, .m_scale = 10});
    // The camera's angles, from the step, turn both wedges.
    Started().m_parts[0].m_hold = 0;
    // No tick runs before this Draw, so zero angles leave the wedges in plain ground directions.
    Started().m_parts[1].m_hold = 0;
    const std::vector<QueuedPrimitive> drawn = Draw();
    ASSERT_THAT(drawn, SizeIs(2));
    // Each wedge is a quad whose first and last corners meet at the origin. The narrow one spans 6
    // degrees, from 358 to 4, at half alpha; the wide one spans 10 at full alpha.
    EXPECT_TRUE(HasCorners(drawn[0], {{{}, Direction(358) * 10, Direction(4) * 10, {}}}));
    EXPECT_TRUE(HasCorners(drawn[1], {{{}, Direction(356) * 10, Direction(6) * 10, {}}}));
    EXPECT_EQ(Alpha(drawn[0]), 50);
    EXPECT_EQ(Colour(drawn[1]), Argb(100, 130, 130, 255));
    Tick(30);
    EXPECT_EQ(ray.m_alpha, 130); // 280 by tick 10, less 15 from tick 21
    // Ten more steps of 15 would take 130 to -20, so 0 shows that alpha stops there.
    Tick(10);
    EXPECT_EQ(ray.m_alpha, 0);
}

TEST_F(WallAndStrip, GroundStripsLieBesideTheirLine)
{
    StartPart(55, {.m_alpha = 100, .m_radius = 1, .m_count = 0, .m_scale = 5});
    const std::vector<QueuedPrimitive> drawn = Draw();
    ASSERT_THAT(drawn, SizeIs(1));
    // m_scale is the half length along x and m_radius the half width along z, with all corners at
    // height 0.
    EXPECT_TRUE(HasCorners(drawn[0], {{{5, 0, 1}, {-5, 0, 1}, {-5, 0, -1}, {5, 0, -1}}}));
}

TEST_F(WallAndStrip, DashesScrollFasterAndWrap)
{
    PRIM_PART& dash = StartPart(56, {.m_vertexFlags = {10}});
    // The speed in m_values[3] reaches 0.5 after ten ticks. Starting near the end of the range at
    // 199, the position must come out below 10 instead of running on.
    dash.m_values[1] = 199;
    Tick(10);
    EXPECT_NEAR(dash.m_values[3], 0.5f, 0.001);
    EXPECT_LT(dash.m_values[1], 10);
    EXPECT_EQ(dash.m_alpha, 200);

    const struct {
        int8_t kind;
        size_t quads;
        bool glows;
    } cases[] = {{3, 0, false}, {22, 1, false}, {32, 1, true}, {33, 0, false}, {-10, 0, false}};
    // Kind 22 is drawn at scene depth without additive blending, and 32 in front of the scene with
    // it. Kinds 3, 33 and -10 queue nothing.
    for (const auto& [kind, quads, glows] : cases) {
        StartPart(56, {.m_alpha = 100, .m_vertexFlags = {kind}});
        const std::vector<QueuedPrimitive> drawn = Draw();
        ASSERT_THAT(drawn, SizeIs(quads)) << int{kind};
        if (quads) {
            EXPECT_EQ(IsFlat(drawn[0]), glows) << int{kind};
            EXPECT_EQ(IsAdditive(drawn[0]), glows) << int{kind};
        }
    }
}

} // namespace
