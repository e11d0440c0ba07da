// Primitives that stand at their place: stacks, plates and grids that face the camera, fences, tubes, domes,
// blades, wings, rays, and the pieces that fall, scroll and slide.
#include "actor/CGameActor.h"
#include "base/Random.h"
#include "effect/prim/PrimShapes.h"
#include "graphics/CTexture.h"
#include "support/WithEffects.h"

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// The tests share one pattern: StartPart launches a primitive and returns its first part, the test
// overwrites fields of that part, Tick advances it and Draw returns the queued quads in drawing
// order. Further parts are reached through Started().m_parts.
class StandingShape : public WithEffects {
protected:
    // Some tests pin the random draws to a constant, so the empty source is put back here, before
    // the base tears down, or those draws would leak into the next test.
    void TearDown() override
    {
        SetRandSource({});
        WithEffects::TearDown();
    }

    // Gives the textures the names "0", "1" and so on.
    void NumberTextures()
    {
        // The loop variable is a reference to the pointer, so the primitive's own texture slots
        // are replaced. The name is built before emplace_back runs, which is why the first texture
        // is "0" and not "1". Call it after StartPart, as it works on the primitive launched last.
        for (const CTexture*& texture : Started().m_textures)
            texture = m_numbered
                          .emplace_back(std::make_unique<CTexture>(Image({1, 1}), TextureKind::Picture,
                                                                   std::to_string(m_numbered.size())))
                          .get();
    }

    // Reads the first vertex of each quad, so a quad whose corners differ in alpha is represented
    // by that one corner. The result keeps the queue order, which the callers rely on.
    static std::vector<int> Alphas(const std::vector<QueuedPrimitive>& drawn)
    {
        std::vector<int> alphas;
        for (const QueuedPrimitive& quad : drawn)
            alphas.push_back(quad.vertices[0].colour.A());
        return alphas;
    }

    // A quad laid straight onto the screen carries a reciprocal depth of exactly 1, while a
    // projected one carries a value that depends on its distance. The comparison is therefore
    // exact on purpose.
    static bool IsFlat(const QueuedPrimitive& drawn) { return drawn.vertices[0].rhw == 1; }

    // Owns what the primitive's texture slots point to. The textures are held through unique_ptr
    // so that their addresses stay put while the vector grows.
    std::vector<std::unique_ptr<CTexture>> m_numbered;
};

TEST_F(StandingShape, StackedSquaresWidenOutwardsAndTheInnermostIsBrightest)
{
    // The scale 5.5 counts as the whole number 5. Ten squares have nine steps between them: mode 2
    // widens by 1 a step, 5 + 9 = 14, and mode 1 by 3, 5 + 27 = 32.
    const struct {
        int mode, smallest, largest;
        float lift;
    } cases[] = {{2, 5, 14, -40}, {1, 5, 32, -30}};
    for (const auto& [mode, smallest, largest, lift] : cases) {
        PRIM_PART& part = StartPart(68, {.m_scale = 5.5f});
        part.m_vertexFlags[4] = static_cast<int8_t>(mode);
        // Entries 1 to 10 are the alphas of the squares, stored from the outermost inwards. Entry
        // 10 holds 110, and that is the alpha expected of the first, smallest quad.
        for (int i = 1; i <= 10; ++i)
            part.m_values[i] = 100.0f + i;
        const std::vector<QueuedPrimitive> drawn = Draw();
        ASSERT_THAT(drawn, SizeIs(10));
        const auto square = [&](int radius) {
            return Mirrored(Moved(Oriented(Started(), SquareAt(45, radius)), {0, lift, 0}));
        };
        EXPECT_TRUE(HasCorners(drawn.front(), square(smallest))) << mode;
        EXPECT_TRUE(HasCorners(drawn.back(), square(largest))) << mode;
        EXPECT_EQ(Alphas(drawn).front(), 110);
    }
}

TEST_F(StandingShape, StackedSquaresSwellToTheCapsOfTheirMode)
{
    // Mode 4 shares its brightness caps with mode 1 but its radius with mode 2. Only mode 1 is
    // smaller after 25 ticks, having gone from 20 to 17.5.
    const struct {
        int mode;
        float innermost, outermost, radiusAt25;
    } cases[] = {{2, 240, 33, 20}, {1, 247, 70, 17.5f}, {4, 247, 70, 20}};
    for (const auto& [mode, innermost, outermost, radiusAt25] : cases) {
        PRIM_PART& part = StartPart(68, {.m_scale = 20});
        part.m_vertexFlags[4] = static_cast<int8_t>(mode);
        Tick(19);
        EXPECT_EQ(part.m_values[10], innermost) << mode;
        EXPECT_EQ(part.m_values[1], outermost) << mode;
        Tick(6);
        EXPECT_NEAR(part.m_scale, radiusAt25, 0.01f) << mode;
    }
}

TEST_F(StandingShape, StackedSquaresOfTheGlowingModesGetAColouredCopy)
{
    // There are ten squares. Modes 5 and 7 add a copy for each and reach 20 quads, mode 3 adds a
    // single quad, and mode 0 adds none. The red of the second quad tells the colours apart.
    for (const auto& [mode, quads, red] : {std::tuple{5, 20, 5}, {7, 20, 255}, {3, 11, 10}, {0, 10, 0}}) {
        PRIM_PART& part = StartPart(147, {.m_scale = 4});
        part.m_vertexFlags[4] = static_cast<int8_t>(mode);
        // Each square needs an alpha above 0 to be queued, so all entries are filled; otherwise
        // the counts would say nothing about the copies.
        part.m_values.fill(90);
        const std::vector<QueuedPrimitive> drawn = Draw();
        ASSERT_THAT(drawn, SizeIs(quads)) << mode;
        EXPECT_EQ(drawn[1].vertices[0].colour.R(), red) << mode;
    }
}

// Checks the glow after projection. The corners sit at 45, 135, 225 and 315 degrees, at a distance
// of 14 x 1.1 = 15.4, and each is compared with the vertex it became in the queue.
TEST_F(StandingShape, TheGlowOfAStackedSquareIsItsCornersATenthFurtherOut)
{
    constexpr float kRadius = 14, kGlowLift = -30;
    PRIM_PART& part = StartPart(68, {.m_scale = kRadius});
    part.m_vertexFlags[4] = 5; // a blue glow
    part.m_values[10] = 100;   // only the innermost square
    const std::vector<QueuedPrimitive> drawn = Draw();
    ASSERT_THAT(drawn, SizeIs(2));
    constexpr size_t kVertexOfCorner[] = {0, 1, 3, 2}; // mirrored, then queued as a strip
    for (int k = 0; k < 4; ++k) {
        const int angle = 45 + 90 * k;
        // The projected coordinates are compared for exact equality, so the factors must stay in
        // this order: sine or cosine, then radius, then 1.1. Another order can round differently
        // in the last bit.
        const C3dVector corner{GetCos(angle) * kRadius * 1.1f, kGlowLift, GetSin(angle) * kRadius * 1.1f};
        const ScreenVertex wanted = Renderer().ProjectVertex(corner + Started().m_pos, View().ViewMatrix());
        const ScreenVertex& vertex = drawn[1].vertices[kVertexOfCorner[k]];
        EXPECT_EQ(vertex.x, wanted.x) << angle;
        EXPECT_EQ(vertex.y, wanted.y) << angle;
    }
}

// Three parts of eight quads each give 24. Only the second part carries the flag, yet the third is
// expected in the lighter shade too: the shade is carried from part to part and not chosen afresh
// for each.
TEST_F(StandingShape, APlateKeepsTheLighterShadeForTheLaterParts)
{
    StartPart(71, {.m_alpha = 50, .m_scale = 20});
    // The copies are made before the flag is set, so that the second part alone has it.
    Started().m_parts[1] = Started().m_parts[2] = Started().m_parts[0];
    Started().m_parts[1].m_vertexFlags[0] = 1;
    const std::vector<QueuedPrimitive> drawn = Draw();
    ASSERT_THAT(drawn, SizeIs(24));
    // Quads 0 and 7 bound the first part, 8 opens the second and 23 closes the third, which has no
    // flag of its own.
    for (const auto& [quad, red] : {std::pair{0, 10}, {7, 10}, {8, 30}, {23, 30}})
        EXPECT_EQ(drawn[quad].vertices[0].colour.R(), red) << quad;
    EXPECT_TRUE(HasCorners(drawn[4], Oriented(Started(), {{{20, 0, -20}, {70, 0, -20}, {70, 0, 70}, {20, 0, 70}}})));
}

// Here m_radius is the shift of the grid. The starting 45 is brought down to 15 in a single tick,
// and the corners below are those of a grid shifted by 15.
TEST_F(StandingShape, AGridShiftsWithinItsTileAndRedOnesFadeLate)
{
    PRIM_PART& grid = StartPart(72, {.m_radius = 45, .m_scale = 10});
    grid.m_vertexFlags[10] = 1;
    Tick();
    EXPECT_EQ(grid.m_radius, 15);
    const std::vector<QueuedPrimitive> drawn = Draw();
    ASSERT_THAT(drawn, SizeIs(42));
    EXPECT_EQ(drawn[0].vertices[0].colour.G(), 0);
    EXPECT_TRUE(HasCorners(
        drawn[0], Oriented(Started(), {{{-105, -10, -75}, {-95, -10, -75}, {-95, -10, -65}, {-105, -10, -65}}})));
    // With the first tick this makes nine, at which the alpha stands at 50. The 61 that follow
    // make it 70, where the alpha is back at 0 and the grid queues nothing at all.
    Tick(8);
    EXPECT_EQ(grid.m_alpha, 50);
    Tick(61);
    EXPECT_EQ(grid.m_alpha, 0);
    EXPECT_THAT(Draw(), IsEmpty());
}

// The sparks ask for an alpha of 200, but the part is 3 ticks old and all quads come out at 3.
// Four sparks with three quads each give the 12.
TEST_F(StandingShape, HaloSparksAreNoBrighterThanTheirPartIsOld)
{
    PRIM_PART& part = StartPart(99, {.m_tick = 3, .m_scale = 2});
    part.m_vertexFlags[4] = 1;
    for (int spark = 0; spark < 4; ++spark)
        part.m_values[4 * spark + 1] = 200;
    const std::vector<QueuedPrimitive> drawn = Draw();
    ASSERT_THAT(drawn, SizeIs(12));
    EXPECT_THAT(Alphas(drawn), Each(3));
    for (const auto& [quad, red] : {std::pair{0, 90}, {4, 60}, {8, 30}})
        EXPECT_EQ(drawn[quad].vertices[0].colour.R(), red);
}

// A haloed spark facing the viewer shows textures 0 and 2 plain and the rest mirrored, by the whole texture index.
TEST_F(StandingShape, HaloSparksTurnByTheirWholeTextureIndex)
{
    // The index is cut down, not rounded: 0.5 counts as 0, 1.5 as 1 and 2.7 as 2. Rounding would
    // turn 2.7 into 3 and mirror a spark that should be plain.
    for (auto [texture, mirrored] : {std::pair{0.5f, false}, {1.5f, true}, {2.7f, false}}) {
        // An age of 200 lies above the alpha of 100 set below, so the limit by age from the test
        // before plays no part here.
        PRIM_PART& part = StartPart(99, {.m_tick = 200, .m_scale = 2});
        for (int spark = 0; spark < 4; ++spark) {
            part.m_values[4 * spark + 1] = 100;
            part.m_values[4 * spark + 2] = texture;
        }
        const std::vector<QueuedPrimitive> drawn = Draw();
        ASSERT_THAT(drawn, SizeIs(12));
        const Quad square = FacingSquare(Started(), kFixedSquareAngle, 2);
        EXPECT_TRUE(HasCorners(drawn[0], Moved(mirrored ? Mirrored(square) : square, part.Vec(2)))) << texture;
    }
}

// Entry 2 is the current height of the fence. The first 90 ticks let it rise, and only then are
// the extremes taken, since the rise starts below the lowest point of the breathing.
TEST_F(StandingShape, ABreathingFenceRisesThenBreathesAndMayCrossItself)
{
    PRIM_PART& fence = StartPart(64, {.m_alpha = 128, .m_hold = 1000, .m_radius = 10});
    fence.m_values[0] = 6;
    fence.m_values[1] = 3;
    Tick(90);
    float lowest = 10, highest = 0;
    // The phase moves one degree a tick, so 360 single ticks pass through each phase once and are
    // sure to meet both extremes.
    for (int i = 0; i < 360; ++i) {
        Tick();
        lowest = std::min(lowest, fence.m_values[2]);
        highest = std::max(highest, fence.m_values[2]);
    }
    EXPECT_NEAR(lowest, 3, 0.01f);
    EXPECT_NEAR(highest, 10, 0.01f);

    // Kind 0 has the four outer walls, kind 2 adds two that cross inside, and kind 3 draws
    // nothing.
    for (const auto& [kind, walls] : {std::pair{0, 4}, {2, 6}, {3, 0}}) {
        fence.m_values[3] = static_cast<float>(kind);
        EXPECT_THAT(Draw(), SizeIs(walls)) << kind;
    }
    fence.m_values[3] = 2;
    // The crossing walls are queued after the outer ones, at 255 instead of the part's own 128.
    EXPECT_THAT(Alphas(Draw()), ElementsAre(128, 128, 128, 128, 255, 255));
}

TEST_F(StandingShape, ABreathingFencesPhaseComesRoundOnlyAfterAFullTurn)
{
    // A phase below 0 just counts up, -100 to -99, and is not lifted into 0 to 359; 359 steps to
    // 360 and becomes 0. The start is typed int16_t because a braced initialiser refuses to narrow
    // an int variable to the field.
    for (auto [start, after] : {std::pair<int16_t, int>{-100, -99}, {358, 359}, {359, 0}}) {
        PRIM_PART& fence = StartPart(64, {.m_alpha = 128, .m_hold = 1000, .m_spin = start, .m_radius = 10});
        Tick();
        EXPECT_EQ(fence.m_spin, after) << start;
    }
}

// The fence stays at its full height of 10 for as long as nothing moves. After the step it takes
// 19 ticks to sink: it still stands after 18 and is flat after the next.
TEST_F(StandingShape, AFenceOfMovingStyleSinksWhenItsOwnerSteps)
{
    PRIM_PART& fence = StartPart(90, {.m_alpha = 100, .m_hold = 3000, .m_radius = 10});
    fence.m_values[0] = fence.m_values[1] = 10;
    fence.m_values[4] = 25;
    Tick(300);
    EXPECT_EQ(fence.m_values[2], 10);
    Started().m_pos.x += 1; // as if the owner had stepped
    Tick(18);
    EXPECT_GT(fence.m_values[2], 0);
    Tick();
    EXPECT_EQ(fence.m_values[2], 0);
}

TEST_F(StandingShape, AFenceOfPlainStyleSinksAtAFixedTick)
{
    // The first tick brings the age to 2415, that is 15 past the hold of 2400, with the height
    // still full. It is above 0 at 2504 and reaches 0 at 2505, so the sinking takes 90 ticks.
    PRIM_PART& fence = StartPart(90, {.m_alpha = 100, .m_hold = 2400, .m_radius = 10, .m_tick = 2414});
    fence.m_values[0] = fence.m_values[1] = 10;
    Tick();
    EXPECT_EQ(fence.m_values[2], 10);
    Tick(89);
    EXPECT_GT(fence.m_values[2], 0);
    Tick();
    EXPECT_EQ(fence.m_values[2], 0);
}

// The band is 8 long and starts 16 along a side of length 20. From 10 that leads to -6, which
// leaves 4 before the corner at -10, and the other 4 run along the next side to 6. Hence two
// walls, where a band clear of the corners would need one.
TEST_F(StandingShape, TheBandOfAFenceTurnsItsCorner)
{
    StartPart(90, {});
    PRIM_PART& band = Started().m_parts[2] = {.m_active = 1, .m_alpha = 100, .m_scale = 16};
    band.m_values[0] = band.m_values[1] = 10;
    band.m_values[2] = 5;
    band.m_values[3] = 8;
    // The band lives in the third part. The first is switched off so that the walls of the fence
    // itself do not join the queue.
    Started().m_parts[0].m_active = 0;
    const std::vector<QueuedPrimitive> drawn = Draw();
    ASSERT_THAT(drawn, SizeIs(2));
    EXPECT_TRUE(HasCorners(drawn[0], WallOn({10, -1, -6}, {10, -1, -10}, 5)));
    EXPECT_TRUE(HasCorners(drawn[1], WallOn({10, -1, -10}, {6, -1, -10}, 5)));
}

// The angle 400 comes round to 40 in the first tick. Five faces of 72 degrees close the ring, so
// the first spans 40 to 112, and two prisms queue ten quads.
TEST_F(StandingShape, APrismClosesItsFiveFacesAndHalfOfThemBreathe)
{
    PRIM_PART& prism = StartPart(66, {.m_alpha = 50, .m_radius = 3, .m_angle = 400});
    prism.Vec(1) = Owner().m_pos;
    prism.Vec(3) = Owner().m_pos + C3dVector{0, -20, 0};
    // The second part is a copy, taken after the foot and the top are set. The 4 written into the
    // copy alone makes it breathe, and the first prism keeps its radius of 3.
    PRIM_PART& breathing = Started().m_parts[1] = prism;
    breathing.m_values[0] = 4;
    Tick();
    EXPECT_EQ(prism.m_angle, 40);
    const std::vector<QueuedPrimitive> drawn = Draw();
    ASSERT_THAT(drawn, SizeIs(10));
    const C3dVector a0 = Direction(40) * 3, a1 = Direction(112) * 3, up{0, -20, 0};
    EXPECT_TRUE(HasCorners(drawn[0], {a0, a1, a1 + up, a0 + up}));
    // Together with the first tick this is 180, where the breathing prism measures 4.5, one and a
    // half times its starting 3.
    Tick(179);
    EXPECT_EQ(prism.m_radius, 3);
    EXPECT_FLOAT_EQ(breathing.m_radius, 4.5f);
}

TEST_F(StandingShape, APrismsStyleIsAByteOfUpTo255)
{
    // Stored in an int8_t, 200 becomes -56. It must still act as a style above 13 and raise the
    // alpha from 10 to 11, so the primitive has to read the byte as unsigned.
    for (auto [style, alpha] : {std::pair{5, 10}, {13, 11}, {200, 11}}) {
        PRIM_PART& prism = StartPart(66, {.m_alpha = 10});
        prism.m_vertexFlags[0] = static_cast<int8_t>(style);
        Tick();
        EXPECT_EQ(prism.m_alpha, alpha) << style;
    }
}

TEST_F(StandingShape, ABeamHasAnInnerAndAnOuterTube)
{
    // The outer radius depends on the style: with a radius of 2, style 3 doubles it to 4, while
    // styles 1 and 4 give 2.25. Style 4 goes straight onto the screen, so its corners are not
    // compared with points in the scene.
    for (const auto& [style, outer, flat] : {std::tuple{3.0f, 4.0f, false}, {4, 2.25f, true}, {1, 2.25f, false}}) {
        PRIM_PART& beam = StartPart(69, {.m_alpha = 50, .m_radius = 2, .m_scale = 30, .m_offset = Owner().m_pos});
        beam.m_values[4] = style;
        Tick();
        EXPECT_EQ(beam.Vec(1).x, Owner().m_pos.x + 30);
        const std::vector<QueuedPrimitive> drawn = Draw();
        ASSERT_THAT(drawn, SizeIs(10));
        EXPECT_EQ(IsFlat(drawn[0]), flat) << style;
        if (flat)
            continue;
        // A point of the outer tube at the given angle around the axis. The beam runs 30 along x,
        // so the ring lies across it, at 90 degrees. Quads 0 to 4 are the inner tube and quad 5
        // opens the outer one.
        const auto skin = [&](int around) {
            return C3dVector{outer * GetCos(around) * GetCos(90), outer * GetSin(around),
                             outer * GetCos(around) * GetSin(90)};
        };
        EXPECT_TRUE(
            HasCorners(drawn[5], {skin(0), skin(72), skin(72) + C3dVector{30, 0, 0}, skin(0) + C3dVector{30, 0, 0}}))
            << style;
    }
}

// A beam's switch byte is unsigned, a prism's signed: a byte of 200 steps the one and not the other.
TEST_F(StandingShape, ABeamStepsForEverySwitchByteAndAPrismOnlyUpTo127)
{
    for (auto [id, stepped] : {std::pair{69, true}, {66, false}}) {
        PRIM_PART& part = StartPart(id, {.m_alpha = 10});
        // Stored as -56. Read as signed it is below zero and the prism counts as switched off, so
        // its tick stays 0; read as unsigned it is 200 and the beam steps.
        part.m_active = static_cast<int8_t>(200);
        Tick();
        EXPECT_EQ(part.m_tick, stepped ? 1 : 0) << id;
    }
}

// Twelve segments of three sides make 36 quads. The alpha runs down along the path from the part's
// 60 to 5, a twelfth of it, in the last segment.
TEST_F(StandingShape, ABouncingTubeFollowsEverSmallerHopsAndFadesTowardsItsTail)
{
    PRIM_PART& path = StartPart(70, {.m_alpha = 60, .m_tick = 1, .m_scale = 10, .m_offset = Owner().m_pos});
    path.m_values.fill(90);
    path.m_vertexFlags[1] = 1;
    const std::vector<QueuedPrimitive> drawn = Draw();
    ASSERT_THAT(drawn, SizeIs(12 * 3));
    const C3dVector first{10, -15, 0}, second{27, -10.5f, 0};
    // The first side is expected as a line: both of its corners at each end fall on the same point
    // of the path.
    EXPECT_TRUE(HasCorners(drawn[0], {first, first, second, second}));
    EXPECT_EQ(Alphas(drawn).back(), 5);

    Tick(36);
    EXPECT_EQ(path.m_alpha, 50);
    EXPECT_EQ(path.m_vertexFlags[0], 2);
}

// The dome stands at the heading plus 270: 30 gives 300, and 100 gives 370, which comes round to
// 10. The spinning copy takes the heading in its first tick alone and then adds 10 a tick, so the
// later turn of the owner does not reach it.
TEST_F(StandingShape, AHalfDomeFollowsItsOwnerOrSpins)
{
    Owner().m_heading = 30;
    PRIM_PART& following = StartPart(61, {.m_radius = 10});
    PRIM_PART& spinning = Started().m_parts[1] = following;
    spinning.m_vertexFlags[0] = 1;
    Tick();
    EXPECT_EQ(following.m_angle, 300);
    EXPECT_EQ(spinning.m_angle, 300);
    Owner().m_heading = 100;
    Tick();
    EXPECT_EQ(following.m_angle, 10);
    EXPECT_EQ(spinning.m_angle, 310);
    EXPECT_THAT(Draw(), SizeIs(2 * 45));
    EXPECT_EQ(following.m_scale, 2);
}

TEST_F(StandingShape, TheAnglesOfDomesWingsAndRaysComeRoundOnlyAfterAFullTurn)
{
    // The facing is the heading plus 270, here -30. Angles below 0 are left as they are, in the
    // dome as in the wing and the ray; only passing a full turn brings them round.
    Owner().m_heading = -300;
    PRIM_PART& dome = StartPart(61, {});
    Tick();
    EXPECT_EQ(dome.m_angle, -30) << "facing";
    PRIM_PART& wing = StartPart(76, {.m_count = -10});
    Tick();
    EXPECT_EQ(wing.m_count, -9) << "flap phase";
    // The ray's m_radius is the step added to its phase each tick: 5 - 10 = -5, and below 350 + 20
    // = 370, which becomes 10.
    PRIM_PART& ray = StartPart(81, {.m_spin = 5, .m_radius = -10});
    Tick();
    EXPECT_EQ(ray.m_spin, -5) << "tip phase";
    ray.m_radius = 20;
    ray.m_spin = 350;
    Tick();
    EXPECT_EQ(ray.m_spin, 10);
}

// From the eleventh tick the alpha falls by 2 a tick: 35 after ten, 35 - 34 = 1 after 27. The next
// step would pass below 0, and the part is switched off instead. The two outer quads show a third
// of the alpha, 35 / 3 = 11.
TEST_F(StandingShape, BladesFadeFromTheirEleventhTickUntilTheyAreGone)
{
    PRIM_PART& blade = StartPart(75, {});
    Tick(10);
    EXPECT_EQ(blade.m_alpha, 35);
    EXPECT_THAT(Alphas(Draw()), ElementsAre(11, 35, 11));
    Tick(17);
    EXPECT_EQ(blade.m_alpha, 1);
    Tick();
    EXPECT_FALSE(blade.IsActive());
}

// Each blur has 0.7 of the alpha of the next and is cut to a whole number at every step: 200, 140,
// 98, 68, 47. Cutting once at the end would give 48 for the faintest.
TEST_F(StandingShape, WingsBlurTowardsTheirSolidBeat)
{
    StartPart(76, {.m_alpha = 200, .m_radius = 10, .m_scale = 3});
    // All parts are made alike, so a part missing from the count was left out because of its index
    // and not because of its fields.
    Started().m_parts.fill(Started().m_parts[0]);
    const std::vector<int> alphas = Alphas(Draw());
    ASSERT_THAT(alphas, SizeIs(20)) << "parts 2 and 3 are not drawn";
    EXPECT_THAT(std::vector(alphas.begin(), alphas.begin() + 5), ElementsAre(47, 68, 98, 140, 200));
}

// The limit stops further growth but does not clamp: the step that passes 10 is kept in full, so
// the final size lies a little above 10 and is compared with itself ten ticks later.
TEST_F(StandingShape, RaysGrowToTenAndStay)
{
    PRIM_PART& ray = StartPart(81, {.m_scale = 5});
    Tick(35);
    EXPECT_LT(ray.m_scale, 10);
    Tick();
    const float grown = ray.m_scale;
    EXPECT_GT(grown, 10);
    Tick(10);
    EXPECT_EQ(ray.m_scale, grown);
}

TEST_F(StandingShape, OnlyTheLastFanStyleIsDrawnOverTheScene)
{
    for (const auto& [style, flat] : {std::pair{6.0f, true}, {2.0f, false}}) {
        PRIM_PART& fan = StartPart(89, {.m_alpha = 50, .m_scale = 20});
        fan.m_values[4] = style;
        const std::vector<QueuedPrimitive> drawn = Draw();
        ASSERT_THAT(drawn, SizeIs(2));
        EXPECT_EQ(IsFlat(drawn[0]), flat);
    }
}

// The piece holds an alpha of 250 through tick 200, then fades and starts again from a new place.
// m_spin counts the falls, and the third does not lead to another start.
TEST_F(StandingShape, ATumblingSquareFallsThreeTimes)
{
    PRIM_PART& piece = StartPart(78, {.m_scale = 0.5f, .m_offset = {0, -110, 0}});
    Tick(200);
    EXPECT_EQ(piece.m_alpha, 250);
    Tick();
    EXPECT_EQ(piece.m_alpha, 240);

    // With the draws fixed at 7 the new place is known: -43 is 7 - 50, and -117 is 7 above the
    // first height of -110, up being negative.
    SetRandSource([] { return 7; });
    Tick(25);
    EXPECT_EQ(piece.m_spin, 1);
    EXPECT_EQ(piece.m_tick, 0);
    EXPECT_EQ(piece.m_offset, C3dVector(-43, -117, -43));

    // Puts the piece near the ground in its last fall by hand, which spares playing the earlier
    // ones. The count moves on to 3, but the piece keeps falling from where it is and stays
    // active.
    piece.m_spin = 2;
    piece.m_offset.y = -10;
    Tick();
    EXPECT_EQ(piece.m_spin, 3);
    EXPECT_GT(piece.m_offset.y, -10) << "it does not start again";
    EXPECT_TRUE(piece.IsActive());
}

TEST_F(StandingShape, ATumblingSquaresTiltComesRoundOnlyAfterAFullTurn)
{
    // The tilt grows by 2 a tick. 357 becomes 359, 358 reaches 360 and turns to 0, and -10 becomes
    // -8 without being lifted above 0.
    for (auto [start, after] : {std::pair<int16_t, int>{-10, -8}, {357, 359}, {358, 0}}) {
        PRIM_PART& piece = StartPart(78, {.m_count = start, .m_offset = {0, -110, 0}});
        Tick();
        EXPECT_EQ(piece.m_count, after) << start;
    }
}

TEST_F(StandingShape, AStripScrollsItsTilesAndTheirTextures)
{
    PRIM_PART& strip = StartPart(79, {.m_alpha = 100, .m_radius = 80, .m_scale = 20});
    NumberTextures();
    // The entries are the tile borders, 40 apart, so a tile is 40 high before it is cut or
    // squeezed.
    for (int k = 0; k <= 5; ++k)
        strip.m_values[k] = 40.0f * k;
    // Sets the age directly and draws without a tick, so any moment of the scroll can be looked at
    // in any order.
    const auto tileAt = [&](int tick) {
        strip.m_tick = tick;
        return Draw();
    };
    // Tick 40 is half of the period of 80. The lowest tile is cut to its upper 20, three whole
    // tiles reach from 20 to 140, and the fifth fills the last 20 up to 160.
    const std::vector<QueuedPrimitive> half = tileAt(40);
    ASSERT_THAT(half, SizeIs(5));
    EXPECT_TRUE(HasCorners(half[0], {{{-10, -20, 0}, {10, -20, 0}, {10, 0, 0}, {-10, 0, 0}}}));
    EXPECT_EQ(half[0].vertices[2].v, 0.5f);
    EXPECT_TRUE(HasCorners(half[4], {{{-10, -160, 0}, {10, -160, 0}, {10, -140, 0}, {-10, -140, 0}}}));
    // The numbered names show that the scroll has no jump: the second tile just before the period
    // ends must carry the same texture as the first tile just after it.
    EXPECT_EQ(tileAt(79)[1].textureName, tileAt(80)[0].textureName);

    // A squeeze of 20 halves each tile of 40, so the fourth spans 60 to 80.
    strip.m_vertexFlags[2] = 20;
    EXPECT_TRUE(HasCorners(tileAt(0)[3], {{{-10, -80, 0}, {10, -80, 0}, {10, -60, 0}, {-10, -60, 0}}}))
        << "squeezed to half";
}

// Without the upward scroll the quad is still queued but its upper and lower edges coincide, so
// the count stays 1 and the height has to be checked apart.
TEST_F(StandingShape, AStillStripShowsOneTileOnlyWhenItScrollsUp)
{
    PRIM_PART& strip = StartPart(79, {.m_alpha = 100, .m_radius = 0.5f, .m_scale = 20});
    strip.m_values[1] = 40;
    strip.m_vertexFlags[1] = 10;
    std::vector<QueuedPrimitive> drawn = Draw();
    ASSERT_THAT(drawn, SizeIs(1));
    EXPECT_TRUE(HasCorners(drawn[0], {{{-10, -40, 0}, {10, -40, 0}, {10, 0, 0}, {-10, 0, 0}}}));
    strip.m_vertexFlags[1] = 0;
    drawn = Draw();
    ASSERT_THAT(drawn, SizeIs(1));
    EXPECT_EQ(drawn[0].vertices[0].y, drawn[0].vertices[2].y) << "no height";
}

TEST_F(StandingShape, FloorSquaresFadeInSpeedUpAndGoOut)
{
    for (int id : {86, 92}) {
        PRIM_PART& square = StartPart(id, {.m_angle = 0, .m_scale = 3});
        square.m_values[1] = 1;
        Tick(10);
        EXPECT_EQ(square.m_alpha, 90) << id;
        Tick(18);
        EXPECT_TRUE(square.IsActive()) << id;
        // The part stays readable after it is switched off. The comparison shows that the last
        // tick moves the square before it goes, and does not just switch it off.
        const C3dVector place = square.m_offset;
        Tick();
        EXPECT_FALSE(square.IsActive()) << id;
        EXPECT_NE(square.m_offset, place) << "its last move";
    }
}

// The target lies straight along z, at 90 degrees. Kind 1 sets off at 86 plus the draw and kind 0
// at 76 plus the draw, so draws up to 10 and 30 spread the headings evenly around 91.
TEST_F(StandingShape, AFloorSquareSetsOffNearlyTowardsItsTarget)
{
    const struct {
        int kind, draw, heading;
    } cases[] = {{1, 0, 86}, {1, 10, 96}, {0, 0, 76}, {0, 30, 106}};
    for (const auto& [kind, draw, heading] : cases) {
        PRIM_PART& square = StartPart(86, {.m_scale = 3});
        square.m_vertexFlags[1] = static_cast<int8_t>(kind);
        // The target has to be in place before the first tick, because that is when the heading is
        // drawn.
        Started().m_offset = Started().m_pos + C3dVector{0, 0, 50};
        // The draw is captured by value, since the source stays installed after this pass of the
        // loop has ended.
        SetRandSource([draw] { return draw; });
        Tick();
        EXPECT_EQ(square.m_angle, heading) << kind << " " << draw;
    }
}

// At tick 30 five changes of six ticks have passed and texture "1" shows, as it would in a cycle
// of four textures. The age is set by hand, so the two draws need no order.
TEST_F(StandingShape, AnAnimatedFloorSquareChangesTextureEverySixTicks)
{
    PRIM_PART& square = StartPart(92, {.m_alpha = 50, .m_tick = 30, .m_scale = 3});
    NumberTextures();
    square.m_vertexFlags[1] = 1;
    EXPECT_EQ(Draw().at(0).textureName, "1");
    square.m_tick = 0;
    EXPECT_EQ(Draw().at(0).textureName, "0");
}

} // namespace
