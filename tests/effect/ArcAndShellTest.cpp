// Rainbows, arches and bolts, whirlwinds, band profiles, shells beside the bearer, glows, ground marks and shape rows.
#include "actor/CGameActor.h"
#include "base/Random.h"
#include "effect/prim/PrimShapes.h"
#include "graphics/CRenderer.h"
#include "support/WithEffects.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

class ArcAndShell : public WithEffects {
protected:
    // These helpers read the first vertex and let it stand for the whole quad.
    static int Alpha(const QueuedPrimitive& drawn) { return drawn.vertices[0].colour.A(); }
    static Argb Colour(const QueuedPrimitive& drawn) { return drawn.vertices[0].colour; }
    static bool IsAdditive(const QueuedPrimitive& drawn) { return drawn.blend == kBlendAdditive; }
    static bool IsFlat(const QueuedPrimitive& drawn) { return drawn.vertices[0].z < 1e-6f; }

    // Rings are found by walking the world's objects, since they are separate effects and not
    // parts of the one under test. The owner is compared by address, so a ring on a neighbouring
    // actor does not count.
    int RingsOn(const CGameActor& actor)
    {
        int count = 0;
        for (CGameObject& object : World().Objects()) {
            const auto* effect = dynamic_cast<const CVorEffect*>(&object);
            count += effect && effect->m_effectId == EffectId::WhiteLightRing && effect->m_owner.Get() == &actor;
        }
        return count;
    }

    // A path of 20 segments from the owner's foot, stretched by 10.
    PRIM_PART& StartPath(int primId, int16_t alpha, int16_t mode = 0)
    {
        // For these path shapes m_hold carries the drawing mode, which the arch test changes
        // between draws.
        PRIM_PART& path = StartPart(primId, {.m_alpha = alpha, .m_hold = mode, .m_radius = 1, .m_scale = 10});
        path.m_offset = Owner().m_pos;
        path.m_extra[0] = 1;
        path.m_extra[1] = 20;
        return path;
    }
};

TEST_F(ArcAndShell, ARainbowSwingsUpInSevenBandsAndFades)
{
    PRIM_PART& rainbow = StartPart(93, {.m_spin = 180, .m_angle = 180, .m_scale = 10});
    Tick(100);
    EXPECT_EQ(rainbow.m_alpha, 100);
    EXPECT_EQ(rainbow.m_angle, 280);
    // The angle goes back to 180 so that the strips below start at a round number: 180 degrees of
    // spin in 20 steps give 9 degrees each, and strip 20 starts at 180 + 20 x 9 = 360.
    rainbow.m_angle = 180;
    // 21 strips of 9 degrees to a band; the last starts at 360, which is 0.
    const std::vector<QueuedPrimitive> drawn = Draw();
    ASSERT_THAT(drawn, SizeIs(7 * 21));
    EXPECT_EQ(Colour(drawn[0]), Argb(100, 255, 0, 0));
    EXPECT_EQ(Colour(drawn[3 * 21]), Argb(100, 0, 255, 0));
    EXPECT_EQ(Colour(drawn.back()), Argb(100, 255, 0, 255));
    EXPECT_TRUE(IsAdditive(drawn[0]));
    // The bow is an ellipse twice as high as it is wide. The share picks the edge of a band: the
    // outermost one reaches from 1 down to 0.95 of the full size.
    const auto at = [](int angle, float share) {
        const float reach = share * 10 * GetCos(angle);
        return C3dVector{reach, 2 * share * 10 * GetSin(angle), 0};
    };
    EXPECT_TRUE(HasCorners(drawn[20], {at(9, 1), at(9, 0.95f), at(0, 0.95f), at(0, 1)}));

    Tick(200);
    // The alpha gains 1 a tick up to tick 180 and loses 1 a tick afterwards, so at tick 300 it is
    // 180 - 120 = 60.
    EXPECT_EQ(rainbow.m_alpha, 100 + 80 - 120);
    // Too narrow for a step of a degree: nothing, and no endless loop.
    rainbow.m_alpha = 100;
    // A spin of 19 divided into 20 steps is 0 in whole degrees, so a loop advancing by that step
    // would not end.
    rainbow.m_spin = 19;
    EXPECT_THAT(Draw(), IsEmpty());
}

TEST_F(ArcAndShell, AnArchGrowsFromTheOwnerAndFadesTowardsItsHead)
{
    PRIM_PART& arch = StartPath(100, 100);
    Tick(30);
    EXPECT_EQ(arch.m_values[0], 180);
    EXPECT_EQ(arch.m_values[1], 180);
    // The head lies twice the stretch away, on the ground.
    const std::vector<QueuedPrimitive> drawn = Draw();
    // Each segment is a tube of three sides. The alpha drops by 10 a segment, from 100 at segment
    // 0 to 10 at segment 9, which leaves ten segments to draw.
    ASSERT_THAT(drawn, SizeIs(3 * 10)); // segments from 10 on would be at alpha 0
    EXPECT_EQ(Colour(drawn[0]), Argb(100, 255, 200, 0));
    EXPECT_EQ(Colour(drawn[29]), Argb(10, 255, 200, 30 * 9));
    // Its first segment has no length yet, so it has no direction either.
    const C3dVector head{20, -5, 0};
    const int side = SideAngle(head, head);
    // The first side of the tube runs from 120 degrees to 0. With both ends of the segment in one
    // place, the corners coincide in pairs.
    const C3dVector near = head + TubeOffset(side, 120, 1), far = head + TubeOffset(side, 0, 1);
    EXPECT_TRUE(HasCorners(drawn[0], {near, near, far, far}));

    const struct {
        int16_t mode;
        size_t quads;
    } modes[] = {{1, 30}, {3, 60}, {4, 30}, {-1, 0}};
    // Mode 3 doubles the quads because it draws a halo as well, and the unknown mode -1 must draw
    // nothing.
    for (const auto& [mode, quads] : modes) {
        arch.m_hold = mode;
        EXPECT_THAT(Draw(), SizeIs(quads)) << mode;
    }
    arch.m_hold = 3;
    // The halo follows its own segment directly: quads 0 to 2 are the first segment's sides, and
    // quad 3 starts the halo at half the alpha.
    EXPECT_EQ(Colour(Draw()[3]), Argb(50, 0, 0, 255)); // the halo round the first segment
}

TEST_F(ArcAndShell, BoltsLeaveTheirEndsOpenAndShineInTheMiddle)
{
    PRIM_PART& crackle = StartPath(101, 100);
    Tick();
    // One tick runs all 20 passes of 9 degrees: the foremost value has reached 20 x 9 = 180, while
    // the last has had a single pass.
    EXPECT_EQ(crackle.m_values[0], 180);
    EXPECT_EQ(crackle.m_values[20], 9); // thrown out whole in the first tick
    crackle.m_alpha = 200;
    std::vector<QueuedPrimitive> drawn = Draw();
    // Of the 20 segments the two at the ends are left out, and the remaining 18 have three sides
    // each.
    ASSERT_THAT(drawn, SizeIs(3 * 18));
    EXPECT_EQ(Alpha(drawn[0]), 195);
    EXPECT_EQ(Colour(drawn[0]).R(), 6);

    PRIM_PART& wave = StartPath(102, 0);
    Tick();
    // A pass adds 18 degrees here, and 20 x 18 = 360 wraps to 0. The second tick then moves the
    // finished wave on by 8.
    EXPECT_EQ(wave.m_values[0], 0); // a whole wave: the 20th pass comes back round
    EXPECT_EQ(wave.m_values[19], 18);
    Tick();
    EXPECT_EQ(wave.m_values[0], 8);
    wave.m_alpha = 15;
    drawn = Draw();
    // Only segments 9 and 10 reach above 0, at the full alpha.
    ASSERT_THAT(drawn, SizeIs(6));
    EXPECT_EQ(Alpha(drawn[0]), 15);
    EXPECT_EQ(Alpha(drawn[5]), 15);
    EXPECT_EQ(Colour(drawn[0]).B(), 255);
}

TEST_F(ArcAndShell, AWhirlwindStacksNarrowingSquaresInItsColour)
{
    PRIM_PART& whirl = StartPart(103, {.m_alpha = 100, .m_radius = 10, .m_scale = 1});
    whirl.m_values[0] = 2;
    whirl.m_values[1] = 3;
    whirl.m_vertexFlags[0] = 3;
    // The kind in m_vertexFlags[4] decides colour, blending and the number of quads. Kind 11 draws
    // twice as many at a third of the alpha, 100 / 3 = 33, and the unknown kind 9 draws none.
    const struct {
        int8_t kind;
        size_t quads;
        Argb first;
        bool additive;
    } kinds[] = {{0, 3, {100, 50, 50, 255}, true},
                 {8, 3, {10, 225, 225, 255}, false},
                 {11, 6, {33, 255, 255, 255}, false},
                 {9, 0, {}, false}};
    for (const auto& [kind, quads, first, additive] : kinds) {
        whirl.m_vertexFlags[4] = kind;
        const std::vector<QueuedPrimitive> drawn = Draw();
        ASSERT_THAT(drawn, SizeIs(quads)) << int{kind};
        if (quads == 0)
            continue;
        EXPECT_EQ(Colour(drawn[0]), first) << int{kind};
        EXPECT_EQ(IsAdditive(drawn[0]), additive) << int{kind};
    }
    // The loop ended on a kind that draws nothing, so a visible one is needed again.
    whirl.m_vertexFlags[4] = 0;
    // Each layer is narrower by m_values[0]: the second has a radius of 10 - 2 = 8. Its first two
    // corners are lifted by 1, so the square leans instead of lying flat.
    const Quad second = SquareAt(45, 10 - 2.0f, 1);
    EXPECT_TRUE(HasCorners(Draw()[1],
                           {second[0] + C3dVector{0, -1, 0}, second[1] + C3dVector{0, -1, 0}, second[2], second[3]}));
    Tick(80);
    EXPECT_EQ(whirl.m_alpha, 100 + 40 - 20); // fades from tick 61
}

TEST_F(ArcAndShell, ARippleRisesAndLeansOutAsItSpreadsAndEndsAtARestart)
{
    PRIM_PART& ripple = StartPart(107, {.m_scale = 3});
    Tick(50);
    // The ripple starts at radius 3 and widens by about 0.1 a tick, which brings it to 8 after 50
    // ticks.
    EXPECT_NEAR(ripple.m_values[10], 10, 0.01); // highest at radius 8
    EXPECT_NEAR(ripple.m_count, 65, 1);
    Tick(48);
    EXPECT_NEAR(ripple.m_values[0], 0.4, 0.05);
    // The radius is a sum of small float steps, so the restart may come a tick early or late. The
    // loop allows for that, and its limit of 5 keeps a ripple that does not end from hanging the
    // test.
    for (int i = 0; i < 5 && ripple.IsActive(); ++i)
        Tick();
    EXPECT_FALSE(ripple.IsActive()); // at its first start past tick 50
    EXPECT_EQ(ripple.m_scale, 3);
    EXPECT_NEAR(ripple.m_tick, 100, 1);
}

TEST_F(ArcAndShell, ProfilesGrowOutOfTheGroundAlongAHalfSine)
{
    PRIM_PART& dome = StartPart(108, {.m_spin = 360, .m_scale = 5});
    dome.m_extra[1] = 8;
    Tick(45);
    // The profile has points 0 to 20 along half a sine wave, so point 10 is the highest and both
    // ends stay on the ground. Until tick 90 the whole profile is scaled by the sine of the tick
    // count.
    EXPECT_NEAR(dome.m_values[10], dome.m_radius * GetSin(45), 0.001);
    EXPECT_EQ(dome.m_values[0], 0);
    // The sine of 180 degrees is not exactly 0 in floating point, hence the tolerance here but not
    // at point 0.
    EXPECT_NEAR(dome.m_values[20], 0, 1e-5);
    Tick(60);
    EXPECT_NEAR(dome.m_values[10], dome.m_radius, 0.001); // after tick 90 it takes the full height
    EXPECT_EQ(dome.m_alpha, 95 - 0);

    PRIM_PART& cone = StartPart(121, {.m_alpha = 100, .m_spin = 360, .m_radius = 4, .m_scale = 6});
    // With an anchor offset of 90 in x the cone fades from 100 to nothing. Once the offset is back
    // at 0 the alpha rises again, by 5 in the first tick, which is the alpha expected in the
    // colour below.
    Started().m_anchorOffset.x = 90;
    Started().m_offset = Owner().m_pos;
    Tick(30);
    EXPECT_EQ(cone.m_alpha, 0);
    Started().m_anchorOffset.x = 0;
    Tick();
    const std::vector<QueuedPrimitive> drawn = Draw();
    ASSERT_THAT(drawn, SizeIs(20));
    // The ring has 20 strips of 18 degrees. Edge 20 is taken at the starting angle itself and edge
    // 19 at 19 x 18 = 342 degrees past it, so the last strip closes the ring without a gap.
    const BandEdge last = RingEdge(cone, cone.m_angle, 20);
    const BandEdge before = RingEdge(cone, Wrap(cone.m_angle + 342, 360), 19);
    EXPECT_TRUE(HasCorners(drawn[19], {before.base, last.base, last.top, before.top}));
    EXPECT_EQ(Colour(drawn[0]), Argb(5, 90, 90, 255));
}

TEST_F(ArcAndShell, PulsingBandsBrightenOverOneUnitAndStartAgainUpright)
{
    PRIM_PART& band = StartPart(169, {.m_spin = 360, .m_radius = 2, .m_count = 80, .m_scale = 2});
    band.m_extra[0] = 2;
    Tick(20);
    // The alpha gains 10 a tick while the band widens by 0.04, so radius 3 is reached after 25
    // ticks.
    EXPECT_EQ(band.m_alpha, 200);
    Tick(20); // past radius 3 from tick 25 on
    EXPECT_NEAR(band.m_alpha, 170, 4);
    // At this point the scale is about 3.6, so a drop to 2.5 or less can come only from a restart.
    // The limit of 100 ticks keeps the loop finite.
    for (int i = 0; i < 100 && band.m_scale > 2.5f; ++i)
        Tick();
    EXPECT_EQ(band.m_scale, 2);
    EXPECT_EQ(band.m_count, 74);
    EXPECT_EQ(band.m_alpha, 0);
    // The strips are queued even while the restarted band has an alpha of 0.
    EXPECT_THAT(Draw(), SizeIs(10));
}

TEST_F(ArcAndShell, ShellsStayBesideTheBearerAsItTurns)
{
    Owner().m_heading = 90;
    PRIM_PART& sphere = StartPart(104, {.m_spin = 360, .m_radius = 4, .m_scale = 3});
    Tick();
    EXPECT_EQ(sphere.m_angle, 270);
    // The sphere's centre lies 5 units to the side of the bearer, and Vec(1) keeps it for drawing.
    EXPECT_NEAR(sphere.Vec(1).x, 5, 1e-4);
    std::vector<QueuedPrimitive> drawn = Draw();
    ASSERT_THAT(drawn, SizeIs(100));
    EXPECT_FALSE(IsAdditive(drawn[0]));
    // The last step closes at the start.
    const auto at = [&](int latitude, int angle) {
        return C3dVector{5 + GetCos(angle) * 3 * GetSin(latitude), 3 * GetCos(latitude) - 4,
                         GetSin(angle) * 3 * GetSin(latitude)};
    };
    EXPECT_TRUE(HasCorners(drawn[9], {at(0, 234), at(0, 270), at(18, 270), at(18, 234)}));
    // 9 degrees in 10 steps is 0 in whole degrees, so nothing may be drawn. The funnel has 20
    // steps, so for it 19 is already too little.
    sphere.m_spin = 9;
    EXPECT_THAT(Draw(), IsEmpty());

    PRIM_PART& funnel = StartPart(105, {.m_alpha = 40, .m_spin = 360, .m_radius = 2, .m_scale = 3});
    Started().m_size = 17;
    Tick();
    drawn = Draw();
    ASSERT_THAT(drawn, SizeIs(20));
    EXPECT_EQ(Colour(drawn[0]), Argb(40, 0, 0, 255));
    funnel.m_spin = 19;
    EXPECT_THAT(Draw(), IsEmpty());

    PRIM_PART& dome = StartPart(106, {.m_spin = 180, .m_scale = 3});
    Tick(30);
    // The alpha climbs by 2 a tick to 60 and then falls by 4 a tick: 60 - 14 x 4 = 4 at tick 44,
    // and 0 one tick later.
    EXPECT_EQ(dome.m_alpha, 60);
    EXPECT_THAT(Draw(), SizeIs(2 * 20)); // each quad twice
    Tick(14);
    EXPECT_EQ(dome.m_alpha, 4);
    Tick();
    EXPECT_EQ(dome.m_alpha, 0);
    // The sweep is put halfway by hand and the tick count back to 0, to show that the first tick
    // resets the angle instead of carrying on from 90.
    dome.m_values[1] = 90;
    dome.m_tick = 0;
    Tick();
    EXPECT_EQ(dome.m_values[1], 0); // the sweep starts over from the pole
    EXPECT_EQ(dome.m_alpha, 10);
}

TEST_F(ArcAndShell, TheAnglesOfShellsComeRoundOnlyAfterAFullTurn)
{
    // A negative angle must simply step on, from -10 to -9. Pulling it into 0 to 359 would make
    // the shell jump; the wrap belongs at 360 alone, where 359 + 1 becomes 0.
    for (int primId : {105, 106, 114}) {
        PRIM_PART& shell = StartPart(primId, {.m_alpha = 10, .m_angle = -10, .m_count = -10});
        Tick();
        EXPECT_EQ(shell.m_count, -9) << primId;
        shell.m_count = 359;
        Tick();
        EXPECT_EQ(shell.m_count, 0) << primId;
    }
    // The box is the last shell started, and its part has had two ticks: -10 + 2 = -8.
    EXPECT_EQ(Started().m_parts[0].m_angle, -8) << "the box's spin";
    PRIM_PART& square = StartPart(132, {.m_alpha = 10, .m_spin = -10, .m_radius = 10});
    Tick();
    EXPECT_EQ(square.m_spin, -9);
}

TEST_F(ArcAndShell, SpinningProfilesComeRoundOnlyAfterAFullTurn)
{
    SetRandSource([] { return 1; }); // a flame of part 0 turns by 4 + 1
    // The rows come in pairs for each shape: one start shows the plain step, the other the wrap.
    // Shape 118 turns by 5, so -100 becomes -95 and 357 becomes 362 - 360 = 2.
    for (auto [primId, start, after] : {std::tuple{113, -100, -96},
                                        {113, 358, 2},
                                        {118, -100, -95},
                                        {118, 357, 2},
                                        {121, -100, -97},
                                        {121, 359, 2}}) {
        PRIM_PART& band = StartPart(primId, {.m_spin = 360, .m_angle = static_cast<int16_t>(start)});
        Tick();
        EXPECT_EQ(band.m_angle, after) << primId << " from " << start;
    }
    // The random source is shared by the whole program, so the fixed one must not stay in place
    // for later tests.
    SetRandSource({});
}

TEST_F(ArcAndShell, ACrystalBoxHasSixShadedFaces)
{
    // In a signed byte -56 has the same bits as 200, the red and green expected of the faces
    // below.
    PRIM_PART& box = StartPart(114, {.m_vertexFlags = {-56}, .m_scale = 4});
    Tick();
    EXPECT_EQ(box.m_alpha, 2);
    EXPECT_EQ(box.m_angle, 1);
    const std::vector<QueuedPrimitive> drawn = Draw();
    ASSERT_THAT(drawn, SizeIs(6));
    constexpr int kBlues[] = {250, 220, 190, 130, 160, 250};
    for (int face = 0; face < 6; ++face)
        EXPECT_EQ(Colour(drawn[face]), Argb(2, 200, 200, kBlues[face])) << face;
    // The box bobs and breathes with the sine of its angle: the height swings by 2 either way and
    // the size runs between 3.2 and 4. At 1 degree the size is about 3.61.
    const float y = 2 * GetSin(1);
    const Quad base = SquareAt(1, 4 * 0.8f + (GetSin(1) + 1) * 0.4f, y);
    EXPECT_TRUE(HasCorners(drawn[0], base));
    EXPECT_TRUE(HasCorners(drawn[1], WallOn(base[0], base[1], 4)));
    // Drawing leaves the second base corner in Vec(0), so this has to follow Draw.
    EXPECT_NEAR(box.Vec(0).x, base[1].x, 1e-5);
}

TEST_F(ArcAndShell, SwellingSquaresTakeTheirColourAndFlatnessFromTheirKind)
{
    // The kind is a float and has to match exactly: 2.5 must not be cut down to 2, which would
    // turn the square green and lay it flat. The last row must draw nothing at all.
    const struct {
        float kind, shade;
        size_t quads;
        Argb colour;
        bool flat;
    } kinds[] = {{2, 0, 1, {100, 105, 255, 105}, true},
                 {8, 3, 1, {100, 255, 255, 255}, true},
                 {9, 1, 1, {100, 5, 5, 255}, false},
                 {2.5f, 0, 1, {100, 105, 105, 255}, false},
                 {3, 5, 0, {}, false}};
    for (const auto& [kind, shade, quads, colour, flat] : kinds) {
        PRIM_PART& square = StartPart(132, {.m_alpha = 100, .m_radius = 10});
        square.m_values[3] = shade;
        square.m_values[5] = kind;
        Tick();
        const std::vector<QueuedPrimitive> drawn = Draw();
        ASSERT_THAT(drawn, SizeIs(quads)) << kind;
        if (quads == 0)
            continue;
        EXPECT_EQ(Colour(drawn[0]), colour) << kind;
        EXPECT_EQ(IsFlat(drawn[0]), flat) << kind;
    }

    PRIM_PART& square = StartPart(132, {.m_alpha = 3, .m_radius = 30});
    square.m_values[5] = 2;
    Tick();
    // A nearly faded square goes back to its first alpha and radius. The same state past tick 400
    // ends the part instead.
    EXPECT_EQ(square.m_alpha, 100); // started over
    EXPECT_EQ(square.m_radius, 10);
    square.m_tick = 400;
    square.m_alpha = 3;
    square.m_radius = 30;
    Tick();
    EXPECT_FALSE(square.IsActive());
}

TEST_F(ArcAndShell, ASparkOverAnArchScattersRingsOnItsTarget)
{
    // Beyond what a float holds exactly.
    constexpr uint32_t kFarId = 16'777'217;
    AddActor(kFarId - 1, {-4, 0});
    CGameActor& target = AddActor(kFarId, {4, 0});
    PRIM_PART& spark = StartPart(109, {.m_scale = 2});
    Started().m_targetId = kFarId;
    Tick(10);
    EXPECT_EQ(spark.m_values[13], 200);
    // The step grows by a thirtieth of a unit each tick, so ten ticks cover (1 + 2 + ... + 10) /
    // 30 = 55 / 30.
    EXPECT_NEAR(spark.Vec(1).x, 55 / 30.0f, 1e-4);
    const std::vector<QueuedPrimitive> drawn = Draw();
    ASSERT_THAT(drawn, SizeIs(1));
    EXPECT_EQ(Colour(drawn[0]), Argb(200, 125, 125, 255));
    EXPECT_EQ(RingsOn(target), 1);
    EXPECT_EQ(RingsOn(*World().FindActor(kFarId - 1)), 0);

    // Below its base level nothing happens.
    spark.Vec(2).y = 10;
    // The count is taken before the draw, because drawing itself must not launch a ring here.
    const int now = CountEffectObjects();
    EXPECT_THAT(Draw(), IsEmpty());
    EXPECT_EQ(CountEffectObjects(), now);
}

TEST_F(ArcAndShell, AGroundMarkCoversSevenBySevenCellsTwice)
{
    PRIM_PART& mark = StartPart(112, {});
    Tick(90);
    EXPECT_EQ(mark.m_angle, 90);
    EXPECT_NEAR(mark.m_radius, 2, 1e-5);
    mark.m_angle = 0;
    mark.m_radius = 1;
    // The first pass's picture spreads over the u range returned, a fainter second pass a little wider.
    const auto firstPassSpread = [&] {
        const std::vector<QueuedPrimitive> drawn = Draw();
        EXPECT_THAT(drawn, SizeIs(2 * 49));
        float lowest = 1, highest = 0;
        int cells = 0;
        for (const QueuedPrimitive& cell : drawn) {
            EXPECT_EQ(cell.textureName, "effect\\magic_target.tga");
            if (Colour(cell) != Argb(170, 153, 153, 255)) {
                EXPECT_EQ(Colour(cell), Argb(85, 153, 153, 255));
                continue;
            }
            ++cells;
            for (const ScreenVertex& vertex : cell.vertices) {
                lowest = std::min({lowest, vertex.u, vertex.v});
                highest = std::max({highest, vertex.u, vertex.v});
            }
        }
        EXPECT_EQ(cells, 49);
        return std::pair{lowest, highest};
    };
    // At no turn and a scale of 1 the picture lies once over the patch.
    auto [lowest, highest] = firstPassSpread();
    EXPECT_NEAR(lowest, 0, 1e-5);
    EXPECT_NEAR(highest, 1, 1e-5);
    // At a scale of 2 the patch reaches half a picture past each edge, which shows the mark smaller.
    mark.m_radius = 2;
    std::tie(lowest, highest) = firstPassSpread();
    EXPECT_NEAR(lowest, -0.5f, 1e-5);
    EXPECT_NEAR(highest, 1.5f, 1e-5);
}

TEST_F(ArcAndShell, RingsWidenFacingTheCameraAndTheNarrowOnesSitHigher)
{
    PRIM_PART& rings = StartPart(131, {.m_scale = 5});
    Tick(19);
    EXPECT_EQ(rings.m_values[1], 70);
    // The innermost ring gains 13 a tick: 19 x 13 = 247. It is drawn first although its value is
    // in the last slot, and the outermost ring, in slot 1, is drawn last.
    EXPECT_EQ(rings.m_values[10], 247);
    std::vector<QueuedPrimitive> drawn = Draw();
    ASSERT_THAT(drawn, SizeIs(10));
    EXPECT_EQ(Colour(drawn[0]), Argb(247, 55, 55, 255));
    EXPECT_EQ(Colour(drawn[9]), Argb(70, 5, 5, 255));

    rings.m_vertexFlags[4] = 2;
    drawn = Draw();
    const Quad inner = Oriented(Started(), SquareAt(45, rings.m_scale));
    EXPECT_TRUE(HasCorners(drawn[0], Mirrored(Moved(inner, {0, -40, 0}))));
    // The ten rings stand one unit apart, so the outermost has the scale plus 9. Drawing leaves
    // its first corner in Vec(2).
    EXPECT_EQ(rings.Vec(2), Moved(Oriented(Started(), SquareAt(45, rings.m_scale + 9)), {0, -40, 0})[0]);
}

TEST_F(ArcAndShell, RingsWidenFasterOnlyOnceTheInnermostFades)
{
    PRIM_PART& rings = StartPart(131, {.m_scale = 5});
    float expected = 5;
    for (int tick = 1; tick <= 102; ++tick) {
        Tick();
        // The expected scale is built by the same float multiplications, one by one, because
        // ASSERT_FLOAT_EQ allows a difference of only a few rounding steps and a power computed at
        // once could drift further.
        expected *= 1.01f;
        if (tick > 100)
            expected *= 1.01f; // the innermost ring is still there
        ASSERT_FLOAT_EQ(rings.m_scale, expected) << "tick " << tick;
    }
    // The innermost ring peaks at 247 and has lost 5 in each of the two ticks after tick 100,
    // which are also the ticks that widen the rings twice.
    EXPECT_EQ(rings.m_values[10], 13 * 19 - 2 * 5);
    EXPECT_EQ(rings.m_values[9], 0);
}

TEST_F(ArcAndShell, AGlowingOrbBreathesAndItsGlowOutgrowsItsCore)
{
    PRIM_PART& orb = StartPart(171, {.m_alpha = 253, .m_scale = 10});
    Tick();
    // The alpha moves by 2 a tick and turns round at its limits; m_values[9] is 1 while it falls.
    EXPECT_EQ(orb.m_alpha, 255);
    EXPECT_EQ(orb.m_values[9], 1);
    // The core goes to the list of bodies, which is drawn before the glow's.
    const auto glowAndCore = [&] {
        std::vector<QueuedPrimitive> drawn = Draw();
        EXPECT_THAT(drawn, SizeIs(2));
        if (drawn.size() == 2 && drawn[0].flags == RenderFlags::kBody)
            std::swap(drawn[0], drawn[1]);
        return drawn;
    };
    std::vector<QueuedPrimitive> drawn = glowAndCore();
    ASSERT_THAT(drawn, SizeIs(2));
    EXPECT_EQ(drawn[0].flags, RenderFlags::kOwnBlend);
    EXPECT_EQ(drawn[1].flags, RenderFlags::kBody);
    EXPECT_EQ(Started().m_renderFlags, RenderFlags::kBody);
    const auto width = [](const QueuedPrimitive& quad) {
        float low = quad.vertices[0].x, high = low;
        for (const ScreenVertex& vertex : quad.vertices) {
            low = std::min(low, vertex.x);
            high = std::max(high, vertex.x);
        }
        return high - low;
    };
    // The glow is as wide as the core at alpha 0 and 1.2 times as wide at 255. Comparing the two
    // widths keeps the projection out of the test.
    EXPECT_NEAR(width(drawn[0]) / width(drawn[1]), 1.2, 0.01);
    EXPECT_EQ(Colour(drawn[0]), Argb(255, 180, 180, 180));
    orb.m_alpha = 0;
    drawn = glowAndCore();
    EXPECT_NEAR(width(drawn[0]) / width(drawn[1]), 1, 0.01);
    orb.m_alpha = 255;

    // 128 ticks take 256 off the alpha, one more than it has, so it has to stop at 0 and not wrap;
    // the direction flips back to rising.
    Tick(128);
    EXPECT_EQ(orb.m_alpha, 0);
    EXPECT_EQ(orb.m_values[9], 0);
}

TEST_F(ArcAndShell, ATravellerLurchesForwardInPulsesUntilTick550)
{
    CEffectPrim& pyramid = Launch(117);
    pyramid.m_nextSpeed = 3;
    pyramid.m_nextAccel = 0;
    // The test runs for 562 ticks, so the lifetime must outlast them.
    pyramid.m_lifetime = 1000;
    Tick(3);
    EXPECT_EQ(pyramid.m_speed, 3);
    Tick(3);
    EXPECT_NEAR(pyramid.m_speed, 1.19f, 1e-5);
    Tick(546);
    EXPECT_EQ(pyramid.m_speed, 3);
    pyramid.m_accel = 0.5f;
    Tick(10);
    // Ten ticks at 0.5 add 5 to the speed of 3. A further pulse would have reset it on the way.
    EXPECT_NEAR(pyramid.m_speed, 8, 1e-4); // no more pulses
    EXPECT_NEAR(pyramid.m_pos.z - Owner().m_pos.z, pyramid.m_offset.z, 1e-3);
}

TEST_F(ArcAndShell, ShapesCycleTexturesAndRunAlongTheLineWithEchoes)
{
    PRIM_PART& sprite = StartPart(128, {.m_alpha = 300});
    for (auto [ticks, frame] : {std::pair{8, 1}, {8, 2}, {8, 0}}) {
        Tick(ticks);
        EXPECT_EQ(sprite.m_vertexFlags[0], frame);
    }
    EXPECT_EQ(sprite.m_alpha, 255);

    PRIM_PART& row = StartPart(133, {.m_alpha = 100, .m_scale = 2});
    row.m_offset = Owner().m_pos + C3dVector{24, 0, 0};
    row.m_values[10] = 3;
    row.m_values[10] = 0;
    std::vector<QueuedPrimitive> drawn = Draw();
    // The shapes are numbered from 4 to 17, so shape 12 is at index 8.
    ASSERT_THAT(drawn, SizeIs(14));
    // Shape 12 lies over the point.
    const float radius = 2.0f * 12 / 14 * (12 + 46) / 50;
    const Quad square = Oriented(Started(), QuadOnCircle(0, {-90, -90, -90}, radius));
    EXPECT_TRUE(HasCorners(drawn[12 - 4], Moved(square, {24, -12, 0})));
    EXPECT_FALSE(IsAdditive(drawn[0]));
    row.m_values[10] = 1.5f; // no shape: all four corners in one place
    const C3dVector point = Oriented(Started(), QuadOnCircle(0, {}, radius))[0] + C3dVector{24, -12, 0};
    EXPECT_TRUE(HasCorners(Draw()[12 - 4], {point, point, point, point}));
    row.m_vertexFlags[2] = 5;
    EXPECT_THAT(Draw(), IsEmpty());

    PRIM_PART& traveller = StartPart(134, {.m_alpha = 50, .m_scale = 2});
    traveller.m_offset = Owner().m_pos + C3dVector{20, 0, 0};
    traveller.m_vertexFlags[5] = 10;
    // This value selects no shape, which puts the four corners in one place, so each layer can be
    // checked as a single point.
    traveller.m_values[10] = 7;
    Tick(4);
    EXPECT_EQ(traveller.m_alpha, 150);
    drawn = Draw();
    ASSERT_THAT(drawn, SizeIs(5));
    constexpr int kAlphas[] = {150, 30, 10, 0, 0};
    const C3dVector corner = Oriented(Started(), QuadOnCircle(traveller.m_spin, {}, 2))[0];
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Alpha(drawn[i]), kAlphas[i]) << i;
        // After 4 of 10 ticks the first layer has covered 20 x 4 / 10 = 8 units. Each echo is one
        // tick, or 2 units, behind, which leaves the fifth at the start. Echoes whose alpha is 0
        // are still queued.
        const C3dVector at = corner + C3dVector{8.0f - 2 * i, -12, 0};
        EXPECT_TRUE(HasCorners(drawn[i], {at, at, at, at})) << i;
    }
    EXPECT_EQ(Colour(drawn[0]), Argb(150, 55, 55, 255));
    traveller.m_vertexFlags[5] = 0; // without a travel time it stays at the start
    const C3dVector start = corner + C3dVector{0, -12, 0};
    EXPECT_TRUE(HasCorners(Draw()[0], {start, start, start, start}));
    traveller.m_vertexFlags[5] = -10; // a negative time runs a layer of negative age forwards
    traveller.m_tick = -4;
    // -4 / -10 is again 0.4 of the way, 8 of the 20 units.
    const C3dVector ahead = corner + C3dVector{8, -12, 0};
    EXPECT_TRUE(HasCorners(Draw()[0], {ahead, ahead, ahead, ahead}));

    traveller.m_spin = -10;
    Tick();
    EXPECT_EQ(traveller.m_spin, -9) << "only a full turn comes round";
}

} // namespace
