// Camera-facing squares that fly, echo, twinkle and land, and the shaped ones drawn in stacks of colours.
#include "actor/CGameActor.h"
#include "effect/prim/PrimShapes.h"
#include "gamemode/GameMsg.h"
#include "support/WithEffects.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

class Flight : public WithEffects {
protected:
    PRIM_PART& Part(int index) { return Started().m_parts[index]; }

    long Shakes() const
    {
        return std::ranges::count_if(m_record.modeMessages,
                                     [](const ModeMessage& it) { return it.Is(GameMsg::Shake); });
    }
};

TEST_F(Flight, AVeeringSquareLeavesAtItsDistanceAndComesBackFading)
{
    PRIM_PART& square = StartPart(42, {.m_alpha = 250, .m_radius = 30, .m_vertexFlags = {0, 0, 1}});
    square.m_values[1] = 2;
    square.m_values[2] = -1;
    square.m_offset = Owner().m_pos;
    Started().m_offset = Owner().m_pos + C3dVector{100, 0, 0};
    Tick(15);
    EXPECT_EQ(square.m_vertexFlags[1], 0);
    EXPECT_NEAR(square.m_offset.x - Owner().m_pos.x, 30, 0.01);
    EXPECT_EQ(square.m_angle, 0);

    const C3dVector before = square.m_offset;
    Tick();
    EXPECT_EQ(square.m_vertexFlags[1], 2);
    EXPECT_NEAR(square.m_offset.x - before.x, 6 * GetCos(square.m_angle), 0.01);
    EXPECT_TRUE(square.m_angle < 45 || square.m_angle > 315);
    EXPECT_EQ(square.m_alpha, 255);
    Tick();
    EXPECT_EQ(square.m_alpha, 243);
    EXPECT_NEAR(square.m_offset.y, before.y, 0.01); // down once more on the veer, then back up
    // An echo every tick: the first 150 fainter than the square was, the later ones 25 each.
    EXPECT_EQ(Part(1).m_alpha, 105);
    EXPECT_EQ(Part(2).m_alpha, 80);
}

TEST_F(Flight, ATurningSquareSwingsHomeInStepsOfFiveWithoutClimbing)
{
    PRIM_PART& square = StartPart(42, {.m_alpha = 200, .m_radius = 10, .m_vertexFlags = {0, 0, 0}});
    square.m_values[1] = 1;
    square.m_values[2] = 1;
    square.m_offset = Owner().m_pos;
    Started().m_offset = Owner().m_pos + C3dVector{0, 0, 50};
    Tick(11);
    EXPECT_EQ(square.m_vertexFlags[1], 1);
    const float height = square.m_offset.y;
    const int16_t heading = square.m_angle;
    Tick();
    EXPECT_EQ(square.m_angle, heading + 5);
    EXPECT_EQ(square.m_offset.y, height);
    for (int tick = 0; tick < 80 && square.m_vertexFlags[1] == 1; ++tick)
        Tick();
    ASSERT_EQ(square.m_vertexFlags[1], 2);
    // Heading back for the owner, give or take the four degrees and the last step.
    const C3dVector home = Started().m_pos - square.m_offset;
    EXPECT_LE(std::abs(Wrap(square.m_angle - GetAngleFromDir(home.x, home.z) + 180, 360) - 180), 6);
}

TEST_F(Flight, SprayedSquaresSwitchThemselvesOffOnceFaded)
{
    PRIM_PART& square = StartPart(45, {.m_alpha = 0});
    Started().m_offset = Owner().m_pos + C3dVector{50, 0, 0};
    Tick();
    EXPECT_EQ(square.m_alpha, 0);
    EXPECT_TRUE(square.m_angle < 30 || square.m_angle >= 330) << square.m_angle;
    Tick(9);
    EXPECT_EQ(square.m_alpha, 135);
    Tick(45);
    EXPECT_EQ(square.m_alpha, 0);
    EXPECT_TRUE(square.IsActive());
    Tick();
    EXPECT_FALSE(square.IsActive());
}

TEST_F(Flight, ABobbingSquareEchoesOnlyIntoLiveParts)
{
    const PRIM_PART& square = StartPart(47, {.m_alpha = 200, .m_scale = 2});
    Part(1).m_active = 1;
    Part(3).m_active = 1;
    Tick(6);
    EXPECT_EQ(Part(1).m_alpha, 150);
    EXPECT_EQ(Part(1).m_scale, 2.5f);
    EXPECT_EQ(Part(2).m_alpha, 0); // off: skipped
    EXPECT_EQ(Part(3).m_alpha, 0); // its source was still empty
    EXPECT_NEAR(square.m_offset.y, Started().m_pos.y - 6 + 3 * GetSin(6), 0.001);
}

TEST_F(Flight, RisingSquaresRestartHigherAndSpinOnlyForKindOne)
{
    for (auto [kind, spin] : {std::pair{int8_t{2}, 0}, {int8_t{1}, 5}}) {
        PRIM_PART& square = StartPart(49, {.m_vertexFlags = {0, kind}});
        Tick(60);
        EXPECT_EQ(square.m_tick, 0);
        EXPECT_NEAR(square.m_offset.y, Started().m_pos.y - 5 - 0.2f, 0.001);
        EXPECT_EQ(square.m_spin, 60 * spin % 360);
    }
}

TEST_F(Flight, ALobbedSquareSlidesALittleAndThenFades)
{
    PRIM_PART& square = StartPart(53, {.m_alpha = 200, .m_vertexFlags = {0, 20, 3}});
    square.m_values[1] = 1;
    Started().m_offset = Owner().m_pos + C3dVector{0, 0, 40};
    square.m_offset = Owner().m_pos;
    Tick(10);
    EXPECT_NEAR(square.m_offset.y, -30, 0.01); // the top of the arc
    Tick(11);
    EXPECT_EQ(square.m_alpha, 200); // still sliding at 1.05
    const C3dVector stop = square.m_offset;
    Tick();
    EXPECT_EQ(square.m_alpha, 180);
    EXPECT_EQ(square.m_offset, stop);

    // Without a flight time (a target at the thrower's own feet) every tick is past the end: it fades where it is.
    PRIM_PART& still = StartPart(53, {.m_alpha = 200});
    still.m_values[1] = 1;
    Tick(5);
    EXPECT_EQ(still.m_offset, C3dVector{});
    EXPECT_EQ(still.m_alpha, 100);
}

TEST_F(Flight, GlowsTwinkleAndFadeEachOnItsOwnClock)
{
    const PRIM_PART& glow = StartPart(58, {.m_alpha = 200});
    Tick(20);
    EXPECT_EQ(glow.m_alpha, 280); // the low byte is drawn
    Tick(90);
    EXPECT_EQ(glow.m_alpha, 270);

    PRIM_PART& spark = StartPart(59, {.m_vertexFlags = {0, 1}}, 3);
    Tick(13);
    EXPECT_EQ(spark.m_vertexFlags[0], 0);
    Tick();
    EXPECT_EQ(spark.m_vertexFlags[0], 1);
    Tick();
    EXPECT_EQ(spark.m_vertexFlags[0], 1);
    Tick();
    EXPECT_EQ(spark.m_vertexFlags[0], 0);
    Tick(39);
    EXPECT_TRUE(spark.IsActive());
    Tick();
    EXPECT_FALSE(spark.IsActive());
}

TEST_F(Flight, ALandingGlowShakesTheCameraOnceItIsDownAndFacingRight)
{
    PRIM_PART& glow = StartPart(87, {.m_alpha = 100, .m_spin = 10, .m_vertexFlags = {0, 0, 0, 0, 4}});
    glow.Vec(2).y = -100;
    glow.m_values[1] = 2;
    Tick(2);
    EXPECT_EQ(Part(1).m_alpha, 20); // layer 0's alpha of tick 1, 100 fainter
    // Down to -60 by tick 20, but facing 250 to 280 degrees only at ticks 6 to 8 and 30 to 32.
    Tick(27);
    EXPECT_EQ(Shakes(), 0);
    EXPECT_EQ(glow.m_vertexFlags[4], 4);
    Tick();
    EXPECT_EQ(Shakes(), 1);
    EXPECT_EQ(glow.m_vertexFlags[4], 0);
    // Now of kind 0, it shakes the camera again as it stops.
    Tick(3);
    EXPECT_EQ(Shakes(), 2);

    PRIM_PART& other = StartPart(87, {.m_alpha = 100, .m_vertexFlags = {0, 0, 0, 0, 2}});
    other.m_values[1] = 1;
    Tick(24);
    const float height = other.Vec(2).y;
    Tick(8);
    EXPECT_EQ(other.Vec(2).y, height);
    Tick(3);
    EXPECT_EQ(other.m_alpha, 285);
    EXPECT_EQ(Shakes(), 2);
}

TEST_F(Flight, ShapedBillboardsStackTheirColoursByKind)
{
    const struct {
        int8_t kind;
        float shape;
        size_t quads;
    } cases[] = {{2, 0, 6}, {4, 1, 5}, {15, 2, 1}, {13, 0, 0}, {18, 0, 2}, {-1, 0, 0}};
    for (const auto& [kind, shape, quads] : cases) {
        PRIM_PART& part = StartPart(82, {.m_alpha = 100, .m_vertexFlags = {0, 0, kind}, .m_scale = 4});
        part.m_values[10] = shape;
        EXPECT_THAT(Draw(), SizeIs(quads)) << int{kind};
    }
}

TEST_F(Flight, AShapeOutsideTheTableIsAPoint)
{
    PRIM_PART& part = StartPart(140, {.m_alpha = 100, .m_scale = 4});
    part.m_values[10] = 0.5f;
    const std::vector<QueuedPrimitive> drawn = Draw();
    ASSERT_THAT(drawn, SizeIs(1));
    for (const ScreenVertex& vertex : drawn[0].vertices)
        EXPECT_NEAR(vertex.x, drawn[0].vertices[0].x, 0.001);
}

TEST_F(Flight, ASpinningBillboardComesRoundOnlyWhereItsKindSays)
{
    // Forwards it wraps at 360 or more, backwards only below 0; kind 18 does no more than the backward wrap.
    const struct {
        int8_t kind;
        int16_t start, after;
    } cases[] = {{10, -10, -9}, {10, 359, 0}, {11, 365, 364}, {11, 0, 359}, {18, 400, 400}, {18, -10, 350}};
    for (const auto& [kind, start, after] : cases) {
        PRIM_PART& part = StartPart(82, {.m_spin = start, .m_vertexFlags = {0, 0, 0, 0, kind}});
        Tick(2);
        EXPECT_EQ(part.m_spin, after) << int{kind} << " from " << start;
    }
}

TEST_F(Flight, AFlashingBillboardGrowsWhileItShows)
{
    PRIM_PART& part = StartPart(82, {.m_alpha = 0, .m_vertexFlags = {0, 0, 0, 0, 2}, .m_scale = 1});
    Tick(40);
    EXPECT_EQ(part.m_alpha, 0);
    Tick(21);
    EXPECT_EQ(part.m_alpha, 168);
    EXPECT_NEAR(part.m_scale, 1 + 21 * 0.7f, 0.001);
    Tick(21);
    EXPECT_EQ(part.m_alpha, 0);
    EXPECT_NEAR(part.m_scale, 1 + 41 * 0.7f, 0.001);
}

} // namespace
