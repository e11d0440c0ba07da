// The composite primitives: drifting motes, and ids 135 to 170.
#include "actor/CGameActor.h"
#include "base/CodePage.h"
#include "base/Random.h"
#include "effect/prim/PrimShapes.h"
#include "graphics/CRenderer.h"
#include "support/WithEffects.h"
#include "world/CView.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Drives the primitives that are built from parts, each part holding its own angles, alpha, timers
// and a row of values. A test hands Start a prepared part, adjusts it through the returned
// reference, then ticks it, draws it or both, and compares the part's fields or the queued quads
// with numbers worked out from the inputs. Ticking moves the part's state on, while drawing turns
// that state into quads, though for some ids drawing also takes random numbers or writes back into
// the part. Tests that replace the random source have to put the default back, since it is shared
// beyond the fixture.
class Cluster : public WithEffects {
protected:
    // Replaces the one before.
    PRIM_PART& Start(int primId, const PRIM_PART& part, int textures = 1)
    {
        World().RemoveGameObject(m_prim.Get());
        m_prim = &Launch(primId, textures);
        m_prim->m_lifetime = 1000;
        // Overwrites the whole first part, so whatever the launch put there is lost and fields the
        // caller leaves out take their defaults. The active mark has to follow, because callers do
        // not set it.
        m_prim->m_parts[0] = part;
        m_prim->m_parts[0].m_active = 1;
        // Points into the primitive itself, so it is good only until the next Start.
        return m_prim->m_parts[0];
    }

    // Takes the alpha of each primitive's first corner, in drawing order, so a list also shows
    // what was skipped and which came first.
    std::vector<int> DrawnAlphas()
    {
        std::vector<int> alphas;
        for (const QueuedPrimitive& drawn : Draw())
            alphas.push_back(drawn.vertices[0].colour.A());
        return alphas;
    }

    Handle<CEffectPrim> m_prim;
};

TEST_F(Cluster, EachIdFadesOnItsOwnClock)
{
    const struct {
        int id, ticks, alpha;
        bool isActive = true;
    } cases[] = {
        {136, 100, 90}, {136, 191, 0, false}, {138, 150, 200}, {145, 250, 200}, {146, 9, 225}, {149, 40, 87},
        {154, 20, 195}, {154, 86, 0, false},  {157, 1, 10},    {159, 1, 3},     {160, 40, 60}, {165, 10, 20},
    };
    for (const auto& [id, ticks, alpha, isActive] : cases) {
        // Starts from an empty part, so the alpha comes from the id's own clock. Ids 136 and 154
        // are also checked after their end, where the alpha is 0 and the part inactive while the
        // primitive lives on.
        const PRIM_PART& part = Start(id, {});
        Tick(ticks);
        EXPECT_EQ(part.m_alpha, alpha) << id << " after " << ticks;
        EXPECT_EQ(part.IsActive(), isActive) << id << " after " << ticks;
    }
}

TEST_F(Cluster, EachIdDrawsItsShareOfQuads)
{
    const struct {
        int id;
        size_t quads;
    } cases[] = {{136, 72}, {137, 8}, {138, 2},  {141, 1}, {142, 4}, {143, 1},  {144, 20}, {145, 2},
                 {146, 20}, {148, 2}, {149, 40}, {154, 4}, {155, 4}, {156, 5},  {157, 2},  {158, 20},
                 {159, 2},  {160, 2}, {162, 1},  {163, 1}, {164, 6}, {165, 14}, {166, 6},  {170, 4}};
    for (const auto& [id, quads] : cases) {
        // One set of non-zero fields serves the whole table, so that no id stays hidden for want
        // of an alpha, a size or a started clock. The 117 textures are for id 142, which reaches
        // up to index 116.
        PRIM_PART& part = Start(id, {.m_alpha = 90, .m_spin = 360, .m_radius = 10, .m_tick = 1, .m_scale = 5}, 117);
        part.m_values[10] = id == 165;
        EXPECT_THAT(Draw(), SizeIs(quads)) << id;
    }

    Start(136, {.m_alpha = 90, .m_scale = 1});
    // Four parts of 72 quads would make 288, which shows the limit of 255 for one primitive.
    m_prim->m_parts.fill(m_prim->m_parts[0]);
    EXPECT_THAT(Draw(), SizeIs(255)) << "of 288";
}

TEST_F(Cluster, WanderingSpritesBringTheirCountAndAngleBackUnder360)
{
    const PRIM_PART& part = Start(152, {.m_angle = 370, .m_count = 400});
    Tick();
    EXPECT_EQ(part.m_count, 40);
    EXPECT_EQ(part.m_angle, 10);
}

TEST_F(Cluster, AnglesThatOnlyGrowComeRoundOnlyAfterAFullTurn)
{
    // Each is kept below 360; one that starts below 0 is left to come up on its own.
    const struct {
        int id;
        int index; // of m_values, where `angle` is null
        // A pointer to member lets one table cover named fields and entries of m_values; null
        // selects the entry at index.
        int16_t PRIM_PART::*angle;
        float after;
        PRIM_PART start = {};
    } cases[] = {
        {33, 8, nullptr, -99},
        {137, 0, &PRIM_PART::m_angle, -99},
        {138, 6, nullptr, -99},
        {138, 8, nullptr, -95},
        {143, 0, &PRIM_PART::m_angle, -94},
        {143, 0, &PRIM_PART::m_count, -97},
        {145, 6, nullptr, -99, {.m_tick = 1}},
        {145, 0, &PRIM_PART::m_spin, -99, {.m_tick = 1}},
        {146, 0, &PRIM_PART::m_angle, -100},
        {149, 0, &PRIM_PART::m_angle, -97},
        {156, 8, nullptr, -95},
        {156, 0, &PRIM_PART::m_angle, -99},
        {157, 0, &PRIM_PART::m_spin, -100},
        {159, 0, &PRIM_PART::m_count, -91, {.m_vertexFlags = {1}}},
        {159, 0, &PRIM_PART::m_angle, -100, {.m_vertexFlags = {1}}},
        {160, 8, nullptr, -99},
        {161, 0, &PRIM_PART::m_count, -97},
    };
    // A fixed draw keeps steps that depend on chance the same on each run.
    SetRandSource([] { return 0; });
    for (const auto& [id, index, angle, after, start] : cases) {
        PRIM_PART& part = Start(id, start);
        // Starting at -100 tells the two rules apart: a step of 1 gives -99, where wrapping both
        // ways would give 261. Cases that stay at -100 do not move on this tick, but must not be
        // wrapped either.
        if (angle)
            part.*angle = -100;
        else
            part.m_values[index] = -100;
        Tick();
        EXPECT_EQ(angle ? part.*angle : part.m_values[index], after) << id << " " << index;
    }
    SetRandSource({});
}

TEST_F(Cluster, FogStartsAgainOnTheGroundNearItsOwner)
{
    // The offset starts far away, so ending within 151 of the owner proves that a new place was
    // chosen. With up being negative, the 22 is a height above the ground at that new place, not
    // at the old one.
    PRIM_PART& fog = Start(33, {.m_angle = 20, .m_offset = {9000, 0, 9000}});
    fog.m_values[7] = 3;
    Tick(169);
    EXPECT_EQ(fog.m_alpha, 20);
    Tick(20);
    EXPECT_EQ(fog.m_tick, 0);
    EXPECT_NEAR(fog.m_offset.x, Owner().m_pos.x, 151);
    EXPECT_NEAR(fog.m_offset.y, GroundHeight(fog.m_offset.x, fog.m_offset.z) - 22, 2.5f);
}

TEST_F(Cluster, AMoteFramePastTheLastStartsAgainAtTheFirst)
{
    // The last frame is 5. Frame 7 guards against a plain remainder, which would turn 7 + 1 into 2
    // instead of 0.
    for (auto [frame, next] : {std::pair{4, 5}, {5, 0}, {7, 0}}) {
        PRIM_PART& mote = Start(33, {.m_tick = 13, .m_angle = 1000});
        mote.m_values[7] = 2;
        mote.m_vertexFlags[2] = 23;
        mote.m_vertexFlags[0] = static_cast<int8_t>(frame);
        Tick();
        EXPECT_EQ(mote.m_vertexFlags[0], next) << frame;
    }
}

TEST_F(Cluster, AMoteThatStopsBrakingTakesItsFirstOrbitingStepAtOnce)
{
    PRIM_PART& mote = Start(159, {.m_angle = 50, .m_count = 100});
    mote.m_vertexFlags[0] = 1; // braking
    mote.m_vertexFlags[1] = 9;
    Tick();
    EXPECT_EQ(mote.m_vertexFlags[0], 2);
    EXPECT_EQ(mote.m_count, 106);
    // A braking mote leaves this angle alone, as id 159 shows in the table of growing angles, so
    // the step to 51 proves that orbiting began in the same tick.
    EXPECT_EQ(mote.m_angle, 51);
}

TEST_F(Cluster, AMoteWanderingToItsLeastAngleTakesNoDraw)
{
    PRIM_PART& mote = Start(33, {.m_angle = 1000});
    mote.m_values[7] = 2;
    // Here the least angle is reached, and the opposite end, 359, is taken as the target without
    // asking for a random number.
    mote.m_values[0] = 0.5f, mote.m_values[1] = 0;      // falls to 0: the new target is 359
    mote.m_values[2] = 50.5f, mote.m_values[3] = 50.7f; // rises past its target: a new one below 51
    int draws = 0;
    // The first draw is 60 and the new target is its remainder by 51, which is 9. Later draws
    // would give 0 and show up in the count.
    SetRandSource([&] { return ++draws == 1 ? 60 : 0; });
    Tick();
    // The source refers to a local variable, so it must be gone before the test returns.
    SetRandSource({});
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(mote.m_values[1], 359);
    EXPECT_EQ(mote.m_values[3], 9);
}

TEST_F(Cluster, BothSparksTurnTheirHeadingsBeforeEitherPitch)
{
    PRIM_PART& pair = Start(155, {});
    // The two sparks lie five entries apart in m_values. Each angle stands 1 short of its target,
    // so all four need a new target in the same tick.
    for (int first : {0, 5}) { // base, heading target and heading, then pitch target and pitch, all due
        pair.m_values[first + 1] = 101, pair.m_values[first + 2] = 100;
        pair.m_values[first + 3] = 181, pair.m_values[first + 4] = 180;
    }
    int draws = 0;
    // Each draw gives a different number, so a result tells which draw it came from. If the first
    // spark finished both its angles before the second began, the second heading would get 30
    // instead of 20.
    SetRandSource([&] { return 10 * ++draws; });
    Tick();
    SetRandSource({});
    EXPECT_THAT(std::vector({pair.m_values[1], pair.m_values[6], pair.m_values[3], pair.m_values[8]}),
                ElementsAre(325, 335, 183, 182)); // draws 10, 20, 30 and 40
}

TEST_F(Cluster, ARingStartsOverUnlessItsEndIsNear)
{
    const PRIM_PART ring{.m_alpha = 3, .m_hold = 22, .m_radius = 10, .m_count = 30, .m_scale = 5};
    const PRIM_PART& early = Start(139, ring);
    // With most of the 1000 ticks left the ring begins a new round: its count jumps up to 63
    // instead of running down from 30.
    Tick(2);
    EXPECT_EQ(early.m_count, 63);
    EXPECT_EQ(early.m_alpha, 5);
    EXPECT_FLOAT_EQ(early.m_values[0], 10);
    EXPECT_NEAR(early.m_values[10], 10 + 3 * GetSin(2), 0.001f);

    const PRIM_PART& late = Start(139, ring);
    // Has to follow Start, which sets 1000. With 31 ticks left there is no new round, so the count
    // simply falls from 30 to 28 and the alpha runs out.
    m_prim->m_lifetime = 31;
    Tick(2);
    EXPECT_EQ(late.m_count, 28);
    EXPECT_EQ(late.m_alpha, 0);
}

TEST_F(Cluster, APulseTakesItsShouldersFromTheRadiusBeforeItRises)
{
    constexpr float kShoulders[] = {0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f};
    for (const float radius : {3.5f, 7.5f, 12.25f}) {
        const PRIM_PART& pulse = Start(146, {.m_radius = radius, .m_count = 200, .m_scale = 5});
        for (int tick = 1; tick <= 16; ++tick) {
            Tick();
            // The rise is a quarter sine wave, 6 degrees a tick: half height at tick 5, full
            // height at tick 15, and held there afterwards. Tick 16 checks the hold.
            const float rise = tick <= 15 ? GetSin(6 * tick) : 1;
            for (int i = 0; i < CountOf(kShoulders); ++i) {
                // The comparison is exact, so the factors keep this order. For radius 7.5 the
                // first shoulder is 0.4 * 7.5 = 3 at full rise and 1.5 at tick 5.
                const float height = std::max(kShoulders[i] * radius * rise, 0.0f);
                EXPECT_EQ(pulse.m_values[i], height) << radius << " at tick " << tick;
                // The shoulders are mirrored, so the same height is expected as far from the other
                // end of the row.
                EXPECT_EQ(pulse.m_values[kRingPoints - 1 - i], height) << radius << " at tick " << tick;
            }
            EXPECT_EQ(pulse.m_values[10], radius * rise);
        }
    }
}

// The top of a wall is its base plus the lean; multiplying out the widened radius instead rounds differently.
TEST_F(Cluster, AWallTopIsItsBasePlusItsLean)
{
    for (const float radius : {3.3f, 7.3f, 13.9f}) {
        for (const float height : {1.7f, 9.3f}) {
            PRIM_PART& wall = Start(144, {.m_alpha = 100, .m_spin = 360, .m_count = 60, .m_scale = radius});
            wall.m_values.fill(height);
            const std::vector<QueuedPrimitive> drawn = Draw();
            ASSERT_THAT(drawn, SizeIs(20));
            for (int point = 1; point <= 20; ++point) {
                // Twenty points stand 18 degrees apart, and the remainder brings the last one,
                // 360, back to 0 where the wall closes.
                const float c = GetCos(18 * point % 360), s = GetSin(18 * point % 360);
                // The count of 60 is the wall's slope in degrees, so the top leans out by half the
                // height.
                const float lean = height * GetCos(60);
                const C3dVector top{radius * c + lean * c, -(height * GetSin(60)), radius * s + lean * s};
                const ScreenVertex wanted = Renderer().ProjectVertex(m_prim->m_pos + top, View().ViewMatrix());
                EXPECT_EQ(drawn[point - 1].vertices[2].x, wanted.x) << radius << ", " << height << " at " << point;
                EXPECT_EQ(drawn[point - 1].vertices[2].y, wanted.y) << radius << ", " << height << " at " << point;
            }
        }
    }
}

TEST_F(Cluster, TheLateRingRisesBetweenTicks100And115)
{
    const PRIM_PART& part = Start(137, {.m_radius = 20});
    Tick(100);
    EXPECT_EQ(part.m_values[3], 0);
    Tick(5);
    // Halfway up after 5 of 15 ticks is the sine of 30 degrees; an even climb would give about 6.7
    // here.
    EXPECT_NEAR(part.m_values[3], 10, 0.01f);
    Tick(15);
    EXPECT_EQ(part.m_values[3], 20);
}

TEST_F(Cluster, AnArcIsLaidOutOnceAndFadesAlongItsLength)
{
    PRIM_PART& arc = Start(135, {.m_alpha = 60, .m_radius = 0.5f, .m_scale = 20});
    arc.m_extra[0] = 0.5f;
    arc.m_extra[1] = 20;
    Tick();
    EXPECT_EQ(arc.m_values[1], 180);
    // The angles are stored from far to near, 9 degrees apart: 180 at point 1 down to 9 at point
    // 20.
    EXPECT_EQ(arc.m_values[20], 9);
    const std::vector<int> alphas = DrawnAlphas();
    // Each segment has three faces and loses 5 alpha for each step along the arc: 55, 50 and so on
    // to 5. The twelfth would have 0 and is not drawn, which leaves 11 segments.
    ASSERT_THAT(alphas, SizeIs(3 * 11));
    EXPECT_EQ(alphas.front(), 55);
    EXPECT_EQ(alphas.back(), 5);

    // Copied before the first part is hidden, so the copy keeps its alpha of 60 and would have
    // something to show.
    m_prim->m_parts[1] = arc;
    arc.m_alpha = 0;
    EXPECT_THAT(Draw(), IsEmpty()) << "a ribbon has nothing to reach to without the tube";
}

TEST_F(Cluster, ARibbonMeetsTheTubeWhereItsLastFaceCloses)
{
    constexpr int kSegments = 18;
    // An alpha of 200 outlasts the loss of 5 a segment, so all 18 segments are drawn: the 54 tube
    // faces come first and the 18 ribbon quads after them.
    PRIM_PART& arc = Start(135, {.m_alpha = 200, .m_radius = 3, .m_scale = 20});
    arc.m_extra[0] = 0.5f;
    arc.m_extra[1] = 20;
    Tick();
    m_prim->m_parts[1] = arc;
    // A larger scale sets the second arc apart from the first, so that the ribbon has a width to
    // span.
    m_prim->m_parts[1].m_scale = 25;
    const std::vector<QueuedPrimitive> drawn = Draw();
    ASSERT_THAT(drawn, SizeIs(3 * kSegments + kSegments));
    // Counts the corners of a that also occur in b. Exact equality is meant: a shared edge has to
    // come from the same projected points, or a gap could show.
    const auto sharedCorners = [](const QueuedPrimitive& a, const QueuedPrimitive& b) {
        int shared = 0;
        for (const ScreenVertex& corner : a.vertices) {
            shared += std::ranges::any_of(b.vertices, [&](const ScreenVertex& other) {
                return corner.x == other.x && corner.y == other.y && corner.rhw == other.rhw;
            });
        }
        return shared;
    };
    for (int segment = 0; segment < kSegments; ++segment) {
        // The third of the three faces is the one that closes the tube, and the ribbon has to
        // share an edge with it.
        const QueuedPrimitive& lastFace = drawn[3 * segment + 2];
        EXPECT_GE(sharedCorners(drawn[3 * kSegments + segment], lastFace), 2) << "segment " << segment + 1;
    }
}

TEST_F(Cluster, AnArcTurnsItsFacesAlikeWhereverItStands)
{
    constexpr int kDirection = 30, kSegments = 18;
    constexpr float kRadius = 3, kScale = 20, kArcHeight = 0.5f;
    SetRandSource([] { return 3; }); // no jitter
    PRIM_PART& arc =
        Start(135, {.m_alpha = 200, .m_radius = kRadius, .m_tick = 1, .m_count = kDirection, .m_scale = kScale});
    arc.m_extra[0] = kArcHeight;
    arc.m_extra[1] = 20;
    // Lays the arc out by hand, 9 degrees a point, so the expected corners can be worked out from
    // the same angles.
    for (int j = 0; j < kRingPoints; ++j)
        arc.m_values[j] = 9.0f * j;
    const std::vector<QueuedPrimitive> drawn = Draw();
    // Restored before the assertion, which would leave the test on failure with the fixed source
    // still in place.
    SetRandSource({});
    ASSERT_THAT(drawn, SizeIs(3 * kSegments));

    // The points as offsets from the primitive, which stands at the owner's foot.
    const auto point = [&](int j) {
        const float reach = arc.m_values[j] / 90 * kScale;
        return C3dVector{reach * GetCos(kDirection), -kScale * kArcHeight * GetSin(ToInt(arc.m_values[j])) - 2,
                         reach * GetSin(kDirection)};
    };
    for (int i = 1; i <= kSegments; ++i) {
        const C3dVector from = point(i), to = point(i + 1);
        // The direction across the segment, taken from its two ends on the ground plane. The skin
        // is laid around it, so a wrong sign here would turn the faces over.
        const int side = (GetAngleFromDir(from.x - to.x, from.z - to.z) + 90) % 360;
        const auto skin = [&](const C3dVector& axis, int around) { return axis + TubeOffset(side, around, kRadius); };
        for (int face = 0; face < 3; ++face) {
            // The three faces end at 120, 240 and 360 degrees around the axis and each reaches
            // back 120, so the last one closes the tube at its starting edge.
            const int around = 120 * (face + 1);
            EXPECT_TRUE(HasCorners(drawn[3 * (i - 1) + face], {skin(from, around), skin(to, around),
                                                               skin(to, around - 120), skin(from, around - 120)}))
                << "segment " << i << ", face " << face;
        }
    }
}

TEST_F(Cluster, AHiddenArcStillShakesSoTheNextLooksTheSame)
{
    PRIM_PART& arc = Start(135, {.m_alpha = 0, .m_tick = 1, .m_scale = 20});
    arc.m_extra[1] = 20;
    int draws = 0;
    // What the draws return does not matter here, only how often they are asked for. Skipping them
    // for a hidden arc would shift the random sequence for whatever is drawn next.
    SetRandSource([&] { return ++draws; });
    Draw();
    SetRandSource({});
    EXPECT_EQ(draws, 3 * 20) << "three jitters for each point of the hidden arc";
}

TEST_F(Cluster, TheGateCyclesItsFourLoops)
{
    PRIM_PART& gate = Start(142, {.m_alpha = 255, .m_tick = 29, .m_scale = 10}, 117);
    // Owns the textures for the whole test, because the primitive holds plain pointers to them.
    std::vector<std::unique_ptr<CTexture>> numbered;
    // Each texture is named after its index, so the names in the queue show which frame was
    // picked.
    for (const CTexture*& texture : m_prim->m_textures)
        texture = numbered
                      .emplace_back(std::make_unique<CTexture>(Image({1, 1}), TextureKind::Picture,
                                                               std::to_string(numbered.size())))
                      .get();
    const auto shown = [&] {
        std::vector<std::string> names;
        for (const QueuedPrimitive& drawn : Draw())
            names.push_back(drawn.textureName);
        return names;
    };
    // Ticks 29 and 30 straddle the point where three of the loops start again: 116 goes back to
    // 87, 29 to 0 and 59 to 30. The fourth is not at its end and runs on from 62 to 63.
    EXPECT_THAT(shown(), ElementsAre("116", "29", "59", "62"));
    ++gate.m_tick;
    EXPECT_THAT(shown(), ElementsAre("87", "0", "30", "63"));
    // With scale 10 this piece is 10 wide, centred on the foot, and reaches from 10 to 20 above
    // it.
    EXPECT_TRUE(HasCorners(Draw()[2], {{{5, -10, 0}, {-5, -10, 0}, {-5, -20, 0}, {5, -20, 0}}}));
}

TEST_F(Cluster, TheGateRoofReachesBackSquareToItsLine)
{
    constexpr int16_t kAngle = 30;
    constexpr float kSize = 10;
    Start(142, {.m_alpha = 255, .m_angle = kAngle, .m_scale = kSize}, 117);
    const C3dVector end = Direction(kAngle) * kSize * 0.5f;
    // This is the gate's direction turned by a quarter. At an angle of 0 a swapped sine and cosine
    // could go unnoticed, so the test uses 30.
    const C3dVector depth = C3dVector{-GetSin(kAngle), 0, GetCos(kAngle)} * kSize;
    // The roof lies two sizes up and its end half a size along the line. The order of the sums
    // matters, because the projected corner is compared exactly.
    const C3dVector corner = depth + end + C3dVector{0, -2 * kSize, 0};
    const ScreenVertex wanted = Renderer().ProjectVertex(corner + m_prim->m_pos, View().ViewMatrix());
    const ScreenVertex drawn = Draw()[0].vertices[3]; // the roof's last corner
    EXPECT_EQ(drawn.x, wanted.x);
    EXPECT_EQ(drawn.y, wanted.y);
    EXPECT_EQ(drawn.rhw, wanted.rhw);
}

TEST_F(Cluster, BubblesShowOnlyJustAboveTheGround)
{
    PRIM_PART& part = Start(150, {});
    part.Vec(2).y = -2;
    part.Vec(0).y = -5;
    part.Vec(3).y = -0.25f;
    part.Vec(1).y = 1;
    // The result is in order of the points, not of the lines above: 5 up gives 50, 2 up gives 35
    // and a quarter up gives 25. Point 1 is below the ground and missing.
    EXPECT_THAT(DrawnAlphas(), ElementsAre(50, 35, 25));
}

TEST_F(Cluster, APanelStandsOnTheGlowAndLeavesItsFootInThePart)
{
    PRIM_PART& glow = Start(145, {.m_alpha = 90, .m_count = 200, .m_scale = 1, .m_offset = {1, -3, 2}}, 2);
    glow.m_values[12] = 4; // the panel's size
    // This call has to come before the checks of Vec, because drawing is what writes the panel's
    // foot into the part.
    const std::vector<QueuedPrimitive> drawn = Draw();
    ASSERT_THAT(drawn, SizeIs(3));
    // A size of 4 puts the edges 2 either side of the centre {1, -3, 2}: x from -1 to 3 and y from
    // -5 to -1.
    EXPECT_TRUE(HasCorners(drawn[2], {{{3, -1, 2}, {-1, -1, 2}, {-1, -5, 2}, {3, -5, 2}}}));
    EXPECT_EQ(glow.Vec(3), (C3dVector{3, -1, 2}));
    EXPECT_EQ(glow.Vec(1), (C3dVector{-1, -1, 2}));
}

TEST_F(Cluster, CirclingLightsFindATargetWhoseIdNoFloatHolds)
{
    // This is 2 to the power of 24, plus 1, the first whole number that a float cannot hold. It
    // would round to 16777216, which is the neighbour's id, and the ring would go to the wrong
    // actor.
    constexpr uint32_t kLargeId = 16'777'217;
    const CGameActor& neighbour = AddActor(kLargeId - 1, {1, 0});
    const CGameActor& target = AddActor(kLargeId, {2, 0});
    PRIM_PART& light = Start(151, {});
    light.m_extra[0] = 5;
    m_prim->m_targetId = kLargeId;
    Tick(15);
    Draw();

    const CVorEffect* ring = target.FindEffect(EffectId::WhiteLightRing2);
    ASSERT_TRUE(ring);
    EXPECT_NEAR((ring->m_targetPos - C3dVector{5, -25, 0}).Length(), 0, 0.01f);
    EXPECT_FALSE(neighbour.HasEffect(EffectId::WhiteLightRing2));
}

TEST_F(Cluster, DashesFollowTheBendsOfTheirPath)
{
    Start(164, {.m_alpha = 9, .m_radius = 3, .m_scale = 95});
    EXPECT_THAT(Draw(), SizeIs(2));

    Start(165, {.m_alpha = 9, .m_radius = 101, .m_scale = 25});
    // The path runs 20 along x and then bends by 5 degrees, so at 25 the dash is 5 past the bend.
    const C3dVector place = C3dVector{20, 0, 0} + Direction(5) * 5;
    ASSERT_THAT(Draw(), SizeIs(1));
    EXPECT_TRUE(HasCorners(Draw()[0], Moved(QuadOnCircle(5 - 165, {150, 30, 150}, 101), place)));
}

TEST_F(Cluster, TheRibbonIsCutWhereItsTextureStartsAgain)
{
    Start(166, {.m_alpha = 9, .m_scale = 4}).m_values[2] = 0.25f;
    Tick(5);
    const std::vector<QueuedPrimitive> drawn = Draw();
    // The section is 24 long and the flow is 0.25, so the cut falls at 24 * 0.75 = 18. The second
    // quad must go on from the same 0.25, or the texture would jump at the cut.
    EXPECT_TRUE(HasCorners(drawn.at(0), {{{4, 0, 0}, {4, 0, 18}, {-4, 0, 18}, {-4, 0, 0}}}));
    EXPECT_EQ(drawn[0].vertices[1].u, 0.25f);
    EXPECT_EQ(drawn[1].vertices[0].u, 0.25f);
}

TEST_F(Cluster, TheRibbonIsCutItsFlowShortOfTheSectionEnd)
{
    PRIM_PART& part = Start(166, {.m_alpha = 9, .m_scale = 10});
    part.m_count = 37;
    part.m_values[9] = 0.3f;
    // The ribbon runs a quarter turn from its width, 37 + 90 = 127, and the cut lies 24 * 0.7 =
    // 16.8 along it.
    const C3dVector across = Direction(37) * 10.0f, toCut = Direction(127) * (24 * (1 - 0.3f));
    // The offset is summed before the position is added, because the comparison is exact and
    // another order could round differently.
    const ScreenVertex inner = Renderer().ProjectVertex(Owner().m_pos + (across + toCut), View().ViewMatrix());
    const ScreenVertex outer = Renderer().ProjectVertex(Owner().m_pos + (-across + toCut), View().ViewMatrix());
    const std::vector<QueuedPrimitive> drawn = Draw();
    EXPECT_EQ(drawn.at(0).vertices[0].x, inner.x);
    EXPECT_EQ(drawn[0].vertices[0].y, inner.y);
    EXPECT_EQ(drawn[0].vertices[2].x, outer.x);
    EXPECT_EQ(drawn[0].vertices[2].y, outer.y);
}

TEST_F(Cluster, AFreeParticleWaitsFliesAndEndsAtItsTarget)
{
    Start(167, {});
    m_prim->m_fadeInEnd = 10;
    m_prim->m_speed = 2;
    m_prim->m_flags = 0x100;
    m_prim->Owner().m_targetPos = Owner().m_pos + C3dVector{0, 0, 20};
    Tick(11);
    EXPECT_EQ(m_prim->m_pos, Owner().m_pos);
    // Eight steps of 2 bring it to 16 of the 20 units, and it ends on the next one, before it
    // reaches the target itself.
    Tick(8);
    EXPECT_TRUE(m_prim);
    Tick();
    EXPECT_FALSE(m_prim);
}

TEST_F(Cluster, EchoesAndGlowsLieTheirOwnBiasInFront)
{
    const auto drawnAs = [&](int id) {
        Start(id, {});
        m_prim->SetSprAndAct("이팩트\\particle1"_ko);
        m_prim->m_alpha = 200;
        // No tick runs between this and the drawing, so the queue shows the trail as it was just
        // set up.
        m_prim->InitTrail();
        return Draw();
    };
    const QueuedPrimitive plain = drawnAs(153)[0]; // the tinted trail's body has no bias
    const struct {
        int id;
        size_t index;
        float bias;
    } cases[] = {{152, 0, 0.0001f}, {152, 3, 0.0002f}, {168, 0, 0.001f}};
    for (const auto& [id, index, bias] : cases) {
        const std::vector<QueuedPrimitive> drawn = drawnAs(id);
        // An assertion, because the loop below reads the sprite at this index.
        ASSERT_LT(index, drawn.size()) << id;
        // Each corner is compared with the unbiased sprite. A larger rhw lies nearer to the
        // viewer, so for id 152 the glow at index 3 comes out in front of the body at index 0.
        for (size_t i = 0; i < plain.vertices.size(); ++i)
            EXPECT_EQ(drawn[index].vertices[i].rhw, plain.vertices[i].rhw + bias) << id << " sprite " << index;
    }
}

TEST_F(Cluster, SpritesComeWithTheirGlows)
{
    const struct {
        int id;
        std::vector<int> alphas; // bodies are drawn before glows
    } cases[] = {{152, {200, 100, 200, 200, 200, 200}}, {153, {200, 200}}, {167, std::vector(8, 200)}, {168, {255}}};
    for (const auto& [id, alphas] : cases) {
        Start(id, {});
        m_prim->SetSprAndAct("이팩트\\particle1"_ko);
        m_prim->m_alpha = 200;
        m_prim->InitTrail();
        EXPECT_EQ(DrawnAlphas(), alphas) << id;
    }
}

} // namespace
