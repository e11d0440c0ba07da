// Ring walls that ripple, cycle, close in, wave, lift, flash, repeat and tilt; and the squares and bubbles stepped
// for the shared renderers.
#include "base/Random.h"
#include "support/WithEffects.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

using RingVariant = WithEffects;

// Each row starts one part, lets a number of ticks pass and reads its alpha. Rows of the same id
// are points on one curve: 57 still has its 50 after 67 ticks and has lost 3 after 70. A part that
// has faded to its end must also be inactive, as 73 is after 11 ticks, while 88 is at 0 and still
// active.
TEST_F(RingVariant, EachStepFadesOnItsOwnClock)
{
    const struct {
        int id, ticks, alpha;
        bool isActive = true;
        int16_t startAlpha = 0;
        int8_t mode = 0;
    } cases[] = {
        {57, 67, 50, true, 50},
        {57, 70, 47, true, 50},
        {57, 92, 8, true, 50},
        {62, 11, 110},
        {62, 60, 30, true, 0, 1},
        {73, 8, 80},
        {73, 11, 0, false},
        {73, 8, 40, true, 0, 1},
        {73, 10, 0, false, 0, 1},
        {74, 20, 10},
        {74, 5, 100, true, 100},
        {91, 25, 50},
        {91, 80, 30},
        {88, 10, 20},
        {88, 30, 0},
        {67, 10, 45, true, 50},
    };
    for (const auto& [id, ticks, alpha, isActive, startAlpha, mode] : cases) {
        // The second vertex flag is the height that the wall of id 57 rises to. The hold field
        // serves as a mode here: in mode 1, id 73 has half the alpha after 8 ticks and is over
        // sooner.
        PRIM_PART& part = StartPart(id, {.m_alpha = startAlpha, .m_hold = mode, .m_vertexFlags = {0, 10}});
        Tick(ticks);
        EXPECT_EQ(part.m_alpha, alpha) << id << " after " << ticks;
        EXPECT_EQ(part.IsActive(), isActive) << id << " after " << ticks;
    }
}

TEST_F(RingVariant, ACastingBandBrighterThanItsFadeInKeepsItsAlpha)
{
    // A tick adds 8 while the band fades in: 52 becomes 60, and for id 25 92 becomes 100. A band
    // already at or near the end of its fade keeps what it has, so 92 stays for id 23 and 200 is
    // not pulled down.
    const struct {
        int id, index;
        int16_t startAlpha, alpha;
    } cases[] = {{23, 3, 52, 60}, {23, 3, 92, 92}, {25, 3, 92, 100}, {23, 0, 200, 200}, {24, 0, 90, 90}};
    for (const auto& [id, index, startAlpha, alpha] : cases) {
        PRIM_PART& part = StartPart(id, {.m_alpha = startAlpha, .m_radius = 10}, index);
        Started().m_size = 1;
        Tick();
        EXPECT_EQ(part.m_alpha, alpha) << id << " from " << startAlpha;
    }
}

TEST_F(RingVariant, ARipplingWallComesRoundOnlyAfterAFullTurn)
{
    // The wall turns by 5 a tick. 355 reaches exactly 360 and becomes 0, and 358 becomes 3, but a
    // negative angle gets no turn added.
    for (auto [start, after] : {std::pair<int16_t, int>{-100, -95}, {355, 0}, {358, 3}}) {
        PRIM_PART& part = StartPart(57, {.m_angle = start, .m_vertexFlags = {0, 10}});
        Tick();
        EXPECT_EQ(part.m_angle, after) << start;
    }
}

TEST_F(RingVariant, ARipplingWallHangsBelowItsRingForANegativePeak)
{
    // The height follows half a sine wave at 2 degrees a tick: the peak of -20 comes at tick 45
    // and the wall is back at 0 at tick 90, where its first vertex flag is set to 1.
    PRIM_PART& wall = StartPart(57, {.m_alpha = 100, .m_vertexFlags = {0, -20}});
    Tick(45);
    EXPECT_NEAR(wall.m_radius, -20, 0.001);
    EXPECT_NEAR(wall.m_values[0], -20, 0.001); // no ripple at the ends
    Tick(45);
    EXPECT_NEAR(wall.m_radius, 0, 0.001);
    EXPECT_EQ(wall.m_vertexFlags[0], 1);

    // A negative tick delays the rise: after ten ticks the counter has just come to 0 and the
    // height is still 0. The wall turns meanwhile, ten times 5 degrees.
    PRIM_PART& late = StartPart(57, {.m_alpha = 100, .m_tick = -10, .m_vertexFlags = {0, 20}});
    Tick(10);
    EXPECT_EQ(late.m_radius, 0);
    EXPECT_EQ(late.m_angle, 50);
}

TEST_F(RingVariant, CyclingWallsCloseInFadeAndStartAgain)
{
    PRIM_PART& wall = StartPart(63, {.m_radius = 4, .m_scale = 20});
    // The number of cycles is kept in the hold field of part 3, for the whole primitive, so it is
    // set there and not on the wall.
    Started().m_parts[3].m_hold = 3;
    Tick(19);
    // The fade in adds 12 a tick, so 19 ticks give 228, and that is held until the wall has closed
    // in.
    EXPECT_EQ(wall.m_alpha, 228);
    Tick(33);
    EXPECT_EQ(wall.m_alpha, 228);
    EXPECT_EQ(wall.m_values[10], 4);
    Tick();
    // A quarter off the radius each tick fits this: 20 - 52 * 0.25 is exactly 7, and the tick
    // after it is the first one below. From there alpha loses 7 a tick, so it runs out 33 ticks
    // later, counting this one, and the wall starts again at radius 14 with no height.
    EXPECT_EQ(wall.m_alpha, 221); // below radius 7 at tick 53
    Tick(32);
    EXPECT_EQ(wall.m_tick, 0);
    EXPECT_EQ(wall.m_scale, 14);
    EXPECT_EQ(wall.m_values[10], 0);
}

TEST_F(RingVariant, ShortCyclesEndOnlyWhilePartZeroCountsTheTicks)
{
    // The wall is in part 1 and is allowed a single cycle. With part 0 inactive nothing counts the
    // ticks, so the wall is still there after 400 of them; with part 0 active it has ended.
    for (int counted : {0, 1}) {
        StartPart(63, {}, 1);
        Started().m_parts[0].m_active = static_cast<int8_t>(counted);
        Started().m_parts[3].m_hold = 1;
        Tick(400);
        EXPECT_EQ(Started().m_parts[1].IsActive(), counted == 0) << counted;
    }
}

TEST_F(RingVariant, ClosingWallsStandUpAsTheyNearTheCentre)
{
    PRIM_PART& wall = StartPart(65, {.m_vertexFlags = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, .m_scale = 10});
    wall.m_values[10] = 7;
    Tick(100);
    // After 100 ticks the radius is halved from 10 to 5, and the lean is about halfway to upright,
    // 45 of 90 degrees. The last value was set to 7 by the test and must come through untouched.
    EXPECT_NEAR(wall.m_scale, 5, 0.01);
    EXPECT_NEAR(wall.m_count, 45, 1);
    EXPECT_EQ(wall.m_alpha, 70);
    EXPECT_NEAR(wall.m_values[0], 5, 0.01);
    EXPECT_EQ(wall.m_values[10], 7);
    // The life is cut short so that its end is near: ten ticks later the wall has lost 30 of its
    // alpha.
    Started().m_lifetime = 140;
    Tick(10);
    EXPECT_EQ(wall.m_alpha, 40);
}

TEST_F(RingVariant, WaveBandsGrowInTravelAndFadeFromTheirTick)
{
    PRIM_PART& band = StartPart(60, {.m_hold = 60, .m_radius = 8});
    Tick(15);
    // Alpha gains 5 a tick from 0, and starts to fall in the tick given by the hold field, here
    // 60, where it has lost its first 2.
    EXPECT_EQ(band.m_alpha, 75);
    Tick(45);
    EXPECT_EQ(band.m_alpha, 73);
    // The height is three quarters of 8, plus a wave of one quarter, all scaled by the growth. The
    // wave moves 4 degrees a tick, so it is at 240 after 60 ticks, and the next point is 34
    // degrees further on. The growth is the sine of the tick itself.
    EXPECT_NEAR(band.m_values[0], (GetSin(240) * 8 * 0.25f + 6) * GetSin(60), 0.001);
    EXPECT_NEAR(band.m_values[1], (GetSin(274) * 8 * 0.25f + 6) * GetSin(60), 0.001);

    PRIM_PART& pulse = StartPart(110, {.m_hold = -1, .m_radius = 8});
    pulse.m_vertexFlags.fill(2);
    Tick(22);
    // This band pulses at 4 degrees a tick: 22 ticks give 88 degrees, close to its full 8. After
    // 52 ticks it is at 208 degrees, where the sine is negative, and the height is held at 0
    // instead of going below the ground.
    EXPECT_NEAR(pulse.m_values[5], 8 * GetSin(88), 0.001);
    Tick(30);
    EXPECT_EQ(pulse.m_values[5], 0);
    EXPECT_EQ(pulse.m_alpha, 45); // the pace of kind 2
}

TEST_F(RingVariant, AWaveBandComesRoundOnlyAfterAFullTurn)
{
    // This band turns by 8 a tick: 355 goes to 363 and comes round to 3, while -100 just becomes
    // -92.
    for (auto [start, after] : {std::pair<int16_t, int>{-100, -92}, {355, 3}}) {
        PRIM_PART& band = StartPart(60, {.m_angle = start, .m_vertexFlags = {1}});
        Tick();
        EXPECT_EQ(band.m_angle, after) << start;
    }
}

// A start angle or a tilt below 0 stays there; only a full turn brings one round.
TEST_F(RingVariant, OpeningFlashingAndTiltedBandsComeRoundOnlyAfterAFullTurn)
{
    // The wobble of id 91 depends on a random number, so the source is fixed for the test: the
    // tilt goes from -10 to -9, and from 359 to 0. It is given back at the end, or later tests
    // would keep drawing 1.
    SetRandSource([] { return 1; }); // odd: the wobble tilts by one
    const struct {
        int id;
        int16_t start, tilt;
        float turn;
        int startAfter, tiltAfter;
    } cases[] = {
        {62, -100, 0, 0, -95, 0}, {62, 357, 0, 0, 2, 0},  {73, -100, 0, 0, -100, 0},  {73, 370, 0, 0, 10, 0},
        {77, 10, 0, -15, -5, 0},  {77, 350, 0, 15, 5, 0}, {91, 10, -10, -15, -5, -9}, {91, 0, 359, 0, 0, 0},
    };
    for (const auto& [id, start, tilt, turn, startAfter, tiltAfter] : cases) {
        PRIM_PART& part = StartPart(id, {.m_angle = start, .m_values = {0, turn}, .m_count = tilt});
        Tick();
        EXPECT_EQ(part.m_angle, startAfter) << id << " from " << start;
        EXPECT_EQ(part.m_count, tiltAfter) << id << " tilted " << tilt;
    }
    SetRandSource({});
}

TEST_F(RingVariant, BandWalksDrawTheirShareOfStrips)
{
    // For 73, 77 and 91 the step is a twentieth of the sweep in whole degrees: 180 gives 9 and 20
    // strips, 359 gives 17 and 21 strips. A sweep too small for a step of one degree draws
    // nothing. Id 74 lays many more strips over the same ring, which is what brings it near the
    // limit tested next.
    const struct {
        int id;
        int16_t sweep;
        size_t quads;
    } cases[] = {
        {62, 120, 23},  {62, 360, 21}, {62, 20, 0},   {73, 360, 20}, {73, 19, 0}, {73, -40, 0},
        {74, 360, 109}, {74, 9, 0},    {77, 180, 20}, {91, 359, 21}, {91, 19, 0},
    };
    for (const auto& [id, sweep, quads] : cases) {
        PRIM_PART& part = StartPart(id, {.m_alpha = 50, .m_spin = sweep, .m_scale = 10});
        part.m_values.fill(3);
        EXPECT_THAT(Draw(), SizeIs(quads)) << id << " over " << sweep;
    }
}

TEST_F(RingVariant, TenfoldGroundBandsMeetTheLimitOfAFrame)
{
    // Three bands of 109 strips make 327, more than one primitive may draw in a frame, so the
    // count stops at 255 in the middle of the third.
    StartPart(74, {.m_alpha = 50, .m_spin = 360, .m_scale = 10});
    for (int i = 1; i < 3; ++i)
        Started().m_parts[i] = Started().m_parts[0];
    EXPECT_THAT(Draw(), SizeIs(255));
}

TEST_F(RingVariant, AFlashedBandOfNoAlphaDrawsNothingButWalksItsPoints)
{
    // The lean is left at 0, so the band lies flat and reaches outward: the inner edge is at
    // radius 10 and the outer edge at 10 + 2. The stored points are checked because an alpha of 0
    // skips the quads but not the walk.
    PRIM_PART& band = StartPart(73, {.m_alpha = 0, .m_spin = 360, .m_radius = 2, .m_scale = 10});
    EXPECT_THAT(Draw(), IsEmpty());
    // The full ring ends on its first point: its foot and its top, 3 above the ground.
    EXPECT_EQ(band.Vec(0), (C3dVector{10, -3, 0}));
    EXPECT_EQ(band.Vec(3), (C3dVector{12, -3, 0}));
}

TEST_F(RingVariant, ALiftedFullRingClosesOnALongStripAndOneOfNoLength)
{
    PRIM_PART& band = StartPart(62, {.m_alpha = 50, .m_spin = 360, .m_radius = 2, .m_count = 90, .m_scale = 10});
    band.m_values.fill(3);
    const std::vector<QueuedPrimitive> drawn = Draw();
    ASSERT_THAT(drawn, SizeIs(21));
    // The step is 17 degrees here, so the twentieth point is at 19 * 17 = 323. The next one is
    // already the start, which makes strip 19 span 37 degrees and leaves strip 20 without length.
    // The ring is lifted by its radius field of 2, and its band is 3 high.
    const C3dVector at323{10 * GetCos(323), -2, 10 * GetSin(323)}, start{10, -2, 0}, up{0, -3, 0};
    EXPECT_TRUE(HasCorners(drawn[19], {at323, start, start + up, at323 + up}));
    EXPECT_TRUE(HasCorners(drawn[20], {start, start, start + up, start + up}));
}

TEST_F(RingVariant, ATiltedRingOfNoTiltLiesFlatWithItsBandUpright)
{
    for (auto [tilt, across] : {std::pair{int16_t{0}, C3dVector{0, 1, 0}}, {int16_t{90}, C3dVector{-1, 0, 0}}}) {
        PRIM_PART& ring = StartPart(77, {.m_alpha = 50, .m_spin = 360, .m_radius = 1, .m_count = tilt, .m_scale = 10});
        ring.m_values[0] = -5;
        const std::vector<QueuedPrimitive> drawn = Draw();
        ASSERT_THAT(drawn, SizeIs(20));
        // The middle of the ring is at y -5, from the first value. Untilted, the first point is 10
        // along x and the band reaches 1 up and 1 down. Tilted by 90, the x axis turns into y, so
        // the point is at -5 + 10 = 5 and the width lies along x.
        const C3dVector first = tilt == 0 ? C3dVector{10, -5, 0} : C3dVector{0, 5, 0};
        const C3dVector second = tilt == 0 ? C3dVector{10 * GetCos(18), -5, 10 * GetSin(18)}
                                           : C3dVector{0, -5 + 10 * GetCos(18), 10 * GetSin(18)};
        EXPECT_TRUE(HasCorners(drawn[0], {first + across, second + across, second - across, first - across})) << tilt;
    }
}

TEST_F(RingVariant, BubblesRiseFromBelowBeforeTheyDriftAndStartAgainAboveEight)
{
    PRIM_PART& part = StartPart(80, {.m_radius = 2});
    for (int i = 0; i < 4; ++i)
        part.Vec(i) = {3, 12, 0};
    Tick(6);
    EXPECT_EQ(part.m_offset.y, 0);
    EXPECT_EQ(part.m_offset.x, 3);
    Tick(4);
    EXPECT_EQ(part.m_offset.y, -8);
    Tick();
    EXPECT_NE(part.m_offset.x, 3);
    // The step before took the bubble past 8 above the ground, so this one sends it back near or
    // below the ground.
    Tick();
    EXPECT_GE(part.m_offset.y, -2);
}

} // namespace
