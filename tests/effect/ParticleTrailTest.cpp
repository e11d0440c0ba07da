// Primitives whose parts fly on their own: camera-facing particles, and projectiles with a trail of echoes.
#include "actor/CGameActor.h"
#include "actor/EffectLink.h"
#include "base/Random.h"
#include "effect/prim/PrimShapes.h"
#include "effect/skill/CVorEffect.h"
#include "support/WithEffects.h"
#include "world/Scene.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Each test starts a primitive by number with StartPart, writes the part's raw fields where the
// default state doesn't show the case, steps it with Tick and then reads the same fields or the
// quads from Draw. The part reference stays in use across ticks, so it shows the live state and
// not a copy.
class ParticleTrail : public WithEffects {
protected:
    void TearDown() override
    {
        // Some tests install a constant random source. It is cleared here so that later tests
        // don't inherit it.
        SetRandSource({});
        WithEffects::TearDown();
    }

    // Reaches the parts after the one that StartPart returned, such as echoes. The index is not
    // checked.
    PRIM_PART& Part(int index) { return Started().m_parts[index]; }

    // Keeps the red of the first corner of each quad, in drawing order, so one number per quad
    // tells both which were drawn and how bright they are.
    static std::vector<int> Reds(const std::vector<QueuedPrimitive>& drawn)
    {
        std::vector<int> reds;
        for (const QueuedPrimitive& quad : drawn)
            reds.push_back(quad.vertices[0].colour.R());
        return reds;
    }
};

TEST_F(ParticleTrail, ASparkHopsOutAlongItsHeadingAndLands)
{
    PRIM_PART& spark = StartPart(94, {.m_radius = 1, .m_count = 0});
    // At radius 1 the spark covers one unit a tick, so x is 45. Up is negative, which makes -50 a
    // height.
    Tick(45);
    EXPECT_EQ(spark.Vec(2).x, 45);
    EXPECT_EQ(spark.Vec(2).y, -50);
    // After 95 ticks in all x is 90 and not 95, because the spark stays where it came down.
    Tick(50);
    EXPECT_EQ(spark.Vec(2).x, 90);
    EXPECT_NEAR(spark.Vec(2).y, 0, 0.001f);
    EXPECT_EQ(spark.m_alpha, 25);
}

TEST_F(ParticleTrail, BubblesAndMotesShowOnlyAboveWhereTheyStarted)
{
    PRIM_PART& bubble = StartPart(96, {.m_scale = 1});
    // Positive y lies below the start, so a bubble at 5 is hidden and one at -5 is drawn.
    bubble.Vec(2).y = 5;
    EXPECT_THAT(Draw(), IsEmpty());
    bubble.Vec(2).y = -5;
    EXPECT_THAT(Draw(), SizeIs(1));

    PRIM_PART& motes = StartPart(111, {.m_scale = 1});
    // Two of these vectors lie above the start and Vec(3) lies below it, and two quads come out.
    // Raising m_values[15] from 4 to 5 then hides them with the positions unchanged.
    motes.Vec(2).y = motes.Vec(0).y = -5;
    motes.Vec(3).y = 5;
    motes.m_values[15] = 4;
    EXPECT_THAT(Reds(Draw()), ElementsAre(40, 10));
    motes.m_values[15] = 5;
    EXPECT_THAT(Draw(), IsEmpty());
}

TEST_F(ParticleTrail, ABurstOfMotesSlowsDownAndFadesAfter25Ticks)
{
    PRIM_PART& burst = StartPart(115, {.m_radius = 2});
    burst.m_values[2] = 90; // the first mote flies straight up
    burst.m_values[12] = 100;
    Tick();
    EXPECT_EQ(burst.Vec(2).y, -2);
    // This makes 26 ticks, the first one past 25. By then the radius has gone from 2 to 1.8 and
    // m_values[12] from 100 to 94.
    Tick(25);
    EXPECT_FLOAT_EQ(burst.m_radius, 1.8f);
    EXPECT_EQ(burst.m_values[12], 94);
}

TEST_F(ParticleTrail, MistBlobsStrayAtTheirOwnEdges)
{
    // A fixed random value makes the stray of each blob predictable.
    SetRandSource([] { return 1; });
    PRIM_PART& mist = StartPart(130, {});
    for (int blob = 0; blob < 4; ++blob)
        mist.m_vertexFlags[11 + blob] = 100;
    // Both vectors get the same x, yet one counter falls to 99 and the other rises to 101. One
    // edge shared by all blobs could not give both results.
    mist.Vec(2).x = mist.Vec(3).x = -30;
    Tick();
    EXPECT_EQ(mist.m_vertexFlags[11], 99) << "blob 1 has left";
    EXPECT_EQ(mist.m_vertexFlags[13], 101) << "blob 3 is inside";
}

TEST_F(ParticleTrail, ARisingBlobStartsOverAfter3000TicksAndHoldsUpTheLaterParts)
{
    // The part starts at the limit, so a single tick is enough to make it start over.
    PRIM_PART& blob = StartPart(130, {.m_tick = 3000});
    blob.m_vertexFlags[0] = 1;
    blob.m_vertexFlags[11] = 2;
    blob.Vec(2) = {5, -7, 5};
    // The assignment yields the array element itself, so this reference follows the live part. Its
    // tick must still be 40 afterwards, as the restart of the first blob ends the step before
    // later parts get their turn.
    PRIM_PART& later = Part(1) = {.m_active = 1, .m_tick = 40};
    Tick();
    EXPECT_EQ(blob.Vec(2), C3dVector());
    EXPECT_EQ(blob.m_tick, 0);
    EXPECT_EQ(later.m_tick, 40);
}

TEST_F(ParticleTrail, AMoteThatFadesForeverNeverComesBack)
{
    // Three ticks take the alpha from -32765 to -32768, the lowest value that 16 signed bits hold.
    // A wrap past that point would turn it into a large positive alpha and show the mote again.
    PRIM_PART& mote = StartPart(123, {.m_alpha = -32765, .m_tick = 60});
    Tick(3);
    EXPECT_EQ(mote.m_alpha, -32768);
    EXPECT_THAT(Draw(), IsEmpty());
}

TEST_F(ParticleTrail, AnAimedSpriteDropsBurstsAndItsEchoesFollowClose)
{
    PRIM_PART& head = StartPart(97, {.m_alpha = 240, .m_offset = Owner().m_pos});
    head.m_values[1] = 2;
    head.m_vertexFlags[2] = 1;
    // The aim is set after StartPart and before the first tick, so the head flies along x. With
    // m_values[1] at 2 it is 4 units out after two ticks.
    Started().m_offset = Owner().m_pos + C3dVector{100, 0, 0};
    Tick(2);
    // The alpha rises from 240 and stops at 255.
    EXPECT_EQ(head.m_alpha, 255);
    EXPECT_EQ(Part(1).m_alpha, 105);
    EXPECT_EQ(head.m_offset, Owner().m_pos + C3dVector(4, 0, 0));
    EXPECT_FALSE(CurrentPlayerActor()->HasEffect(EffectId::ShockBurst));
    // Two ticks came before, so this is the third step. The burst must carry the head's position
    // from the step in which it was dropped.
    Tick();
    Started().OnProcess(); // the fourth step, without stepping the burst, which lives for no tick yet
    const CVorEffect* burst = CurrentPlayerActor()->FindEffect(EffectId::ShockBurst);
    ASSERT_TRUE(burst);
    EXPECT_EQ(burst->m_targetPos, head.m_offset);
}

TEST_F(ParticleTrail, ASinkingSpriteWithoutADepthOnlyFades)
{
    PRIM_PART& sprite = StartPart(127, {});
    // The alpha is 100 after ten ticks and 0 after twenty, while no depth is set.
    Tick(10);
    EXPECT_EQ(sprite.m_alpha, 100);
    Tick(10);
    EXPECT_EQ(sprite.m_alpha, 0);

    PRIM_PART& sinking = StartPart(127, {});
    sinking.m_values[1] = 1.5f;
    sinking.m_vertexFlags[4] = 5;
    // At 1.5 a tick the sprite passes 1.5, 3 and 4.5, which are still short of the depth of 5, and
    // stops at 6 in the fourth tick. Without the stop, six ticks would take it to 9.
    Tick(6);
    EXPECT_EQ(sinking.Vec(2).y, 6);
    EXPECT_EQ(sinking.m_offset, Started().m_pos + C3dVector(0, 6, 0));
}

TEST_F(ParticleTrail, AnAimedSquareSpeedsUpThenFadesOut)
{
    const struct {
        int id, alphaAt10, lastTick;
    } cases[] = {{119, 225, 55}, {126, 54, 28}};
    for (const auto& [id, alphaAt10, lastTick] : cases) {
        PRIM_PART& square = StartPart(id, {.m_offset = Owner().m_pos});
        square.m_values[1] = 1;
        Started().m_offset = Started().m_pos + C3dVector{0, 0, 100};
        Tick(3);
        // The echo has 0.8 of the head's alpha, cut to a whole number, and sits at the head's own
        // position at this point.
        EXPECT_EQ(Part(1).m_alpha, ToInt(0.8f * square.m_alpha)) << id;
        EXPECT_EQ(Part(1).m_offset, square.m_offset) << id;
        Tick(7);
        EXPECT_EQ(square.m_alpha, alphaAt10) << id;
        EXPECT_NEAR(square.m_values[1], 1.195f, 0.001f) << id;
        // Ten ticks have run already, so this brings the count to lastTick, the last one on which
        // the square is active. One more tick must end it.
        Tick(lastTick - 10);
        EXPECT_TRUE(square.IsActive()) << id;
        Tick();
        EXPECT_FALSE(square.IsActive()) << id;
    }
}

TEST_F(ParticleTrail, FlatAndUprightSquaresLieAtTheirPart)
{
    // The three kinds share one shape and differ in brightness: red is 80 for kinds 0 and 1 and
    // 255 for kind 2.
    for (const auto& [kind, red] : {std::pair{0, 80}, {1, 80}, {2, 255}}) {
        PRIM_PART& square = StartPart(119, {.m_alpha = 50, .m_scale = 4, .m_offset = Owner().m_pos});
        square.m_vertexFlags[3] = static_cast<int8_t>(kind);
        const std::vector<QueuedPrimitive> drawn = Draw();
        ASSERT_THAT(drawn, SizeIs(1));
        EXPECT_EQ(drawn[0].vertices[0].colour.R(), red);
        // All corners have y 0, so the square lies flat, with each corner 4 units from the middle
        // as the scale says. Number 126 below has the 4 in y instead and stands upright.
        EXPECT_TRUE(HasCorners(drawn[0], {{{0, 0, 4}, {-4, 0, 0}, {0, 0, -4}, {4, 0, 0}}}));
    }
    // A kind beyond 2 draws nothing.
    Part(0).m_vertexFlags[3] = 3;
    EXPECT_THAT(Draw(), IsEmpty());

    StartPart(126, {.m_alpha = 50, .m_scale = 4, .m_offset = Owner().m_pos});
    const std::vector<QueuedPrimitive> drawn = Draw();
    ASSERT_THAT(drawn, SizeIs(1));
    EXPECT_TRUE(HasCorners(drawn[0], {{{0, 4, 0}, {-4, 0, 0}, {0, -4, 0}, {4, 0, 0}}}));
}

TEST_F(ParticleTrail, AHomingSquareFindsATargetWhoseIdNoFloatHolds)
{
    // This is 2^24 + 1, the first whole number a 32-bit float can't hold. It would round to
    // 16,777,216, which is the id of the other actor, and the square would head for the wrong
    // place.
    constexpr uint32_t kLargeId = 16'777'217;
    AddActor(kLargeId - 1, {0, 3});
    const CGameActor& target = AddActor(kLargeId, {3, 0});
    PRIM_PART& head = StartPart(122, {.m_offset = Owner().m_pos});
    Started().m_targetId = kLargeId;
    // The wanted angle is taken before the first tick, because the head moves afterwards.
    const int want = GetAngleFromDir(target.m_pos.x - head.m_offset.x, target.m_pos.z - head.m_offset.z);
    Tick();
    EXPECT_EQ(head.m_angle, Wrap(want + 90, 360));
    // The first tick sets the angle 90 degrees off the target, and the next five turn it by one
    // degree each, to 85 off.
    Tick(5);
    EXPECT_EQ(head.m_angle, Wrap(want + 85, 360)) << "it circles towards the target";
    EXPECT_EQ(head.m_vertexFlags[1], 0);

    World().RemoveActor(kLargeId);
    Tick();
    EXPECT_EQ(head.m_vertexFlags[1], 20) << "it flies back";
}

TEST_F(ParticleTrail, AShyHomingSquareGivesUpOnceItPointsAtItsTarget)
{
    SetRandSource([] { return 0; });
    const CGameActor& target = AddActor(120'003, {3, 0});
    PRIM_PART& head = StartPart(125, {.m_offset = Owner().m_pos});
    Started().m_targetId = 120'003;
    const int want = GetAngleFromDir(target.m_pos.x - head.m_offset.x, target.m_pos.z - head.m_offset.z);
    // With the random source at 0 the square starts 25 degrees off. The flag is still 0 after ten
    // ticks and turns to 10 in the eleventh.
    Tick();
    EXPECT_EQ(head.m_angle, Wrap(want + 25, 360));
    Tick(9);
    EXPECT_EQ(head.m_vertexFlags[1], 0);
    Tick();
    EXPECT_EQ(head.m_vertexFlags[1], 10);

    StartPart(125, {.m_alpha = 50}).m_vertexFlags[1] = 0;
    // No actor with id 5 was added, so the square gives up in its first tick instead of the
    // eleventh.
    Started().m_targetId = 5;
    Tick();
    EXPECT_EQ(Part(0).m_vertexFlags[1], 10) << "there is nobody to follow";
}

TEST_F(ParticleTrail, AnUnseenMoverLeavesRingsOrSparksBehind)
{
    PRIM_PART& mover = StartPart(120, {.m_offset = Owner().m_pos});
    mover.m_values[1] = 1;
    Started().m_offset = Started().m_pos + C3dVector{100, 0, 0};
    // Nothing is drawn for the mover itself. Its ring is found on the player's actor, at the spot
    // the mover has reached.
    Tick(8);
    EXPECT_THAT(Draw(), IsEmpty());
    const CVorEffect* ring = CurrentPlayerActor()->FindEffect(EffectId::RingWave);
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->m_targetPos, mover.m_offset);
    EXPECT_EQ(ring->m_targetPos2, C3dVector(8, 1, 0));

    mover.m_vertexFlags[0] = 1;
    const int before = CountEffectObjects();
    // These sparks come from drawing, not from ticks, so two draws without a Tick between them
    // must add at least two objects.
    Draw();
    Draw();
    EXPECT_GE(CountEffectObjects(), before + 2) << "one for each frame drawn";
}

} // namespace
