// Ring bands and clusters of bubbles, whose parts run on their own clocks.
#include "support/WithEffects.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Holds a single primitive at a time, so the quads a test counts come from the case it has just
// started.
class BandPrim : public WithEffects {
protected:
    // Replaces the one before.
    PRIM_PART& Start(int primId, const PRIM_PART& part, int index = 0)
    {
        World().RemoveGameObject(m_prim.Get());
        m_prim = &Launch(primId, 5);
        // Longer than the longest wait here, 270 ticks, so a part that goes dark does so by its
        // own clock and not because the primitive ended.
        m_prim->m_lifetime = 300;
        // The whole part is overwritten, so fields the caller leaves out fall back to their
        // defaults, whatever the launch put there. The active flag therefore has to be set after
        // this copy.
        m_prim->m_parts[index] = part;
        m_prim->m_parts[index].m_active = 1;
        // The reference points into the primitive, so it shows later ticks as they happen, but it
        // must not be used after the next call.
        return m_prim->m_parts[index];
    }

    Handle<CEffectPrim> m_prim;
};

TEST_F(BandPrim, BandsSwellAndFadeOnTheirOwnClocks)
{
    const struct {
        int id, index, ticks, alpha;
        float middleHeight;
    } cases[] = {
        {23, 0, 30, 180, 5},    {23, 3, 270, 38, 10},   {25, 3, 270, 67, 1}, {24, 0, 90, 80, 13},
        {31, 0, 90, 40, 11.5f}, {41, 0, 245, 0, 7.07f}, {50, 2, 45, 0, 7},
    };
    for (const auto& [id, index, ticks, alpha, middleHeight] : cases) {
        const PRIM_PART& part = Start(id, {.m_radius = 10}, index);
        Tick(ticks);
        EXPECT_EQ(part.m_alpha, alpha) << id << " after " << ticks;
        EXPECT_NEAR(part.m_values[10], middleHeight, 0.01) << id << " after " << ticks;
    }
}

TEST_F(BandPrim, CirclingMotesFadeWithHeightAndHideUnderground)
{
    PRIM_PART& part = Start(27, {.m_offset = {0, -11, 0}});
    // Up is negative y, so 1 puts motes 1 to 3 below the ground and leaves a single quad to draw.
    part.Vec(1).y = part.Vec(2).y = part.Vec(3).y = 1;
    Tick();
    const std::vector<QueuedPrimitive> drawn = Draw();
    ASSERT_THAT(drawn, SizeIs(1));
    EXPECT_EQ(drawn[0].vertices[0].colour.A(), 90);
}

TEST_F(BandPrim, BubblesAreDrawnByKindAndHeight)
{
    const struct {
        int8_t kind;
        float y;
        size_t quads;
        Argb colour;
    } cases[] = {
        {1, -22, 8, {200, 80, 80, 255}}, {11, -42, 1, {200, 155, 155, 155}}, {14, -2, 4, {30, 255, 255, 255}},
        {15, 5, 4, {255, 70, 120, 100}}, {3, -6, 4, {20, 255, 255, 55}},
    };
    for (const auto& [kind, y, quads, colour] : cases) {
        PRIM_PART& part = Start(29, {.m_vertexFlags = {kind}});
        // All four bubbles get the same height, so the count and colour depend on the kind and
        // that height alone.
        for (int i = 0; i < 4; ++i)
            part.Vec(i).y = y;
        const std::vector<QueuedPrimitive> drawn = Draw();
        // Widened to int because an int8_t would be printed as a character.
        ASSERT_THAT(drawn, SizeIs(quads)) << int{kind};
        EXPECT_EQ(drawn[0].vertices[0].colour, colour) << int{kind};
    }
}

TEST_F(BandPrim, SpreadBubbleReturnsOnceFaded)
{
    const PRIM_PART& part = Start(29, {.m_vertexFlags = {15}, .m_offset = {20, 0, 0}});
    Tick(23);
    EXPECT_GT(part.m_offset.x, 10);
    // The 24th tick is the one that puts the bubble back at the centre.
    Tick();
    EXPECT_EQ(part.m_offset.x, 0);
}

TEST_F(BandPrim, SweepTooSmallForAStepDrawsNothing)
{
    // The counts follow from whole-degree steps. Primitive 36 cuts its sweep in ten: 360 / 10 is
    // 36, while 9 / 10 rounds down to 0 and leaves nothing to draw. Primitive 34 cuts in nine, so
    // 360 gives steps of 40 and 8 gives 0.
    const struct {
        int id;
        int16_t sweep;
        size_t quads;
    } cases[] = {
        {36, 360, 10}, {110, 95, 10}, {169, 9, 0}, {36, 0, 0}, {34, 360, 8}, {34, 8, 0},
    };
    for (const auto& [id, sweep, quads] : cases) {
        Start(id, {.m_spin = sweep, .m_scale = 3});
        EXPECT_THAT(Draw(), SizeIs(quads)) << id << " over " << sweep;
    }
}

TEST_F(BandPrim, AShortBandLeansItsTopOutFromItsBase)
{
    constexpr int16_t kStart = 0, kLean = 10;
    constexpr float kRadius = 2.3f;
    PRIM_PART& part = Start(36, {.m_spin = 360, .m_angle = kStart, .m_count = kLean, .m_scale = kRadius});
    // One width for all points, so only the angles can set the tops apart.
    part.m_values.fill(4.3f);
    const std::vector<QueuedPrimitive> drawn = Draw();
    ASSERT_THAT(drawn, SizeIs(10));
    for (int point = 1; point <= 10; ++point) {
        // Ten points 36 degrees apart; the tenth lands on 360 and wraps to 0, closing the ring
        // where it began.
        const int t = (kStart + 36 * point) % 360;
        const float width = part.m_values[static_cast<size_t>(point)];
        const C3dVector base{kRadius * GetCos(t), 0, kRadius * GetSin(t)};
        // The lean splits the width: at 10 degrees, 4.3 goes about 4.23 outwards along the point's
        // own direction and 0.75 up, which is negative y.
        const C3dVector top = base + C3dVector{GetCos(kLean) * width * GetCos(t), -(GetSin(kLean) * width),
                                               GetCos(kLean) * width * GetSin(t)};
        const ScreenVertex wanted = Renderer().ProjectVertex(top + m_prim->m_pos, View().ViewMatrix());
        const ScreenVertex& corner = drawn[static_cast<size_t>(point - 1)].vertices[2]; // the point's top
        // Compared exactly, so the sums above must round just as the primitive's own do;
        // reordering them may break the match.
        EXPECT_EQ(corner.x, wanted.x) << point;
        EXPECT_EQ(corner.y, wanted.y) << point;
    }
}

TEST_F(BandPrim, ATwistedBandLeansTowardsTheMirrorOfItsPlace)
{
    constexpr int16_t kStart = 10, kLean = 18;
    constexpr float kRadius = 2.3f;
    constexpr int8_t kShiftX = 3, kShiftZ = -2;
    for (int index : {0, 1}) {
        PRIM_PART& part = Start(34, {.m_spin = 360, .m_angle = kStart, .m_count = kLean, .m_scale = kRadius}, index);
        // The first two flags carry a signed shift in whole units along x and z, separate from the
        // part's offset.
        part.m_vertexFlags[0] = kShiftX;
        part.m_vertexFlags[1] = kShiftZ;
        part.m_values.fill(1.7f);
        const std::vector<QueuedPrimitive> drawn = Draw();
        ASSERT_THAT(drawn, SizeIs(8));
        for (int point = 1; point <= 8; ++point) {
            const int t = (kStart + 40 * point) % 360;
            // The lean direction is the point's angle mirrored, not the angle itself: at t = 50
            // part 0 leans towards 40 and part 1 towards 220, the opposite way. Adding 360 before
            // the remainder keeps the result from going negative, as for t = 330, where part 0
            // gets 120.
            const int toward = ((index == 0 ? 90 : 270) - t + 360) % 360;
            const float width = part.m_values[static_cast<size_t>(point)];
            const C3dVector base{kRadius * GetCos(t), 0, kRadius * GetSin(t)};
            const C3dVector top = base + C3dVector{GetCos(toward) * GetCos(kLean) * width, -(GetSin(kLean) * width),
                                                   GetSin(toward) * GetCos(kLean) * width};
            const C3dVector shifted = top + C3dVector{kShiftX, 0, kShiftZ};
            const ScreenVertex wanted = Renderer().ProjectVertex(shifted + m_prim->m_pos, View().ViewMatrix());
            const ScreenVertex& corner = drawn[static_cast<size_t>(point - 1)].vertices[2]; // the point's top
            EXPECT_EQ(corner.x, wanted.x) << index << " at " << point;
            EXPECT_EQ(corner.y, wanted.y) << index << " at " << point;
            if (point == 8) {
                EXPECT_EQ(part.Vec(3), top); // kept without the shift
            }
        }
    }
}

TEST_F(BandPrim, SparkComesBackAfterTwentySevenTicks)
{
    const PRIM_PART& part = Start(35, {.m_vertexFlags = {0, 0, 0, 0, 1}, .m_scale = 1});
    m_prim->m_parts[1].m_active = 1;
    Tick(9);
    const std::vector<QueuedPrimitive> drawn = Draw();
    ASSERT_THAT(drawn, SizeIs(8));
    EXPECT_EQ(drawn[7].vertices[0].colour, Argb(225, 255, 20, 20));
    // Now 26 ticks in; the next one sets the clock in m_values[1] back to 0 and gives the spark a
    // new place at least 3 units up.
    Tick(17);
    EXPECT_EQ(part.m_values[1], 21);
    Tick();
    EXPECT_EQ(part.m_values[1], 0);
    EXPECT_LE(part.m_offset.y, -3);
}

TEST_F(BandPrim, BreathingBandStartsOverUnlessTheEndIsNear)
{
    for (auto [lifetime, restarts] : {std::pair{300, true}, {50, false}}) {
        const PRIM_PART& part = Start(30, {.m_hold = 22, .m_count = 64, .m_scale = 3.4f});
        // Replaces the 300 set by Start. After the 22 ticks below, the first band has 278 left and
        // the second only 28.
        m_prim->m_lifetime = lifetime;
        Tick(8);
        EXPECT_EQ(part.m_alpha, 40);
        Tick(14);
        EXPECT_EQ(part.m_alpha, 0);
        // The count drops by one a tick, so 64 becomes 42 after 22 ticks unless the restart puts
        // it back.
        EXPECT_EQ(part.m_count, restarts ? 64 : 42);
    }
}

TEST_F(BandPrim, TwistedBandRunsOnce)
{
    const PRIM_PART& part = Start(34, {});
    Tick(98);
    EXPECT_TRUE(part.IsVisible());
    // The 99th tick switches the part off; the primitive still has life left, so the part can be
    // read.
    Tick();
    EXPECT_FALSE(part.IsActive());
}

// Turning bands come round after a full turn; an angle below 0 is left to come up on its own.
TEST_F(BandPrim, TurningBandsComeRoundOnlyAfterAFullTurn)
{
    // Each row is a single tick. For 31 the angle gains 5, so 357 passes 360 and becomes 2, while
    // -10 becomes -5 and not 355. For 50 the angle gains 3 and the phase 1.
    const struct {
        int id;
        int16_t angle, tilt, phase;
        float style;
        int angleAfter, tiltAfter, phaseAfter;
    } cases[] = {
        {31, -10, 50, 0, 0, -5, 49, 0},  {31, 357, 50, 0, 0, 2, 49, 0}, {39, -10, -10, 0, 4, -4, -7, 0},
        {39, 356, 359, 0, 2, 356, 0, 0}, {41, -10, 0, 0, 0, -9, 0, 0},  {50, -10, 0, -10, 0, -7, 0, -9},
        {50, 358, 0, 359, 0, 1, 0, 0},
    };
    for (const auto& [id, angle, tilt, phase, style, angleAfter, tiltAfter, phaseAfter] : cases) {
        PRIM_PART& part = Start(id, {});
        part.m_angle = angle;
        part.m_count = tilt;
        part.m_hold = phase;
        // Primitive 39 picks its motion by this value: with 4 the angle gains 6 and the tilt 3,
        // with 2 the angle stands still.
        part.m_values[4] = style;
        Tick();
        EXPECT_EQ(part.m_angle, angleAfter) << id << " from " << angle;
        EXPECT_EQ(part.m_count, tiltAfter) << id << " tilted " << tilt;
        EXPECT_EQ(part.m_hold, phaseAfter) << id << " at phase " << phase;
    }
}

} // namespace
