// The primitives that move as a whole: screen shapes, sprites, solids and billboards.
#include "actor/CGameActor.h"
#include "graphics/CRenderer.h"
#include "support/WithEffects.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Runs primitives one id at a time through launch, tick and draw. A test launches its primitive
// with Start, overwrites the fields that matter, advances time with Tick, then reads the
// primitive, its owner or the list returned by Draw. Where a test loops over ids or flags, Start
// replaces the primitive, so references from the round before must not be used. The expected
// numbers follow from the fields set by hand and the tick count, so changing either means working
// them out again.
class MovingPrim : public WithEffects {
protected:
    // Replaces the one before.
    CEffectPrim& Start(int primId)
    {
        World().RemoveGameObject(m_prim.Get());
        m_prim = &Launch(primId);
        // Long enough that the ticks run here do not use it up; a test that depends on age sets
        // its own, as the pyramid does with 60.
        m_prim->m_lifetime = 1000;
        return *m_prim;
    }

    // Turns false once the primitive is gone, which is how the tests see an end; the reference
    // from Start cannot tell them.
    Handle<CEffectPrim> m_prim;
};

TEST_F(MovingPrim, ScreenOrbitTurnsClockwiseFromTheTop)
{
    CEffectPrim& prim = Start(1);
    prim.m_distance = 10;
    prim.m_angleSpeed = 90;
    // At 90 degrees a tick and distance 10, one tick gives x + 10 and two give y + 10, with y
    // growing downwards on the screen.
    Tick();
    EXPECT_NEAR(prim.m_pos.x - prim.Owner().m_screenX, 10, 0.01);
    Tick();
    EXPECT_NEAR(prim.m_pos.y - prim.Owner().m_screenY, 10, 0.01);
}

TEST_F(MovingPrim, FanBouncesUnlessToldToStop)
{
    for (auto [flags, height] : {std::pair{0, 4}, {1, 0}}) {
        CEffectPrim& prim = Start(3);
        prim.m_flags = flags;
        prim.m_height = 1;
        prim.m_heightSpeed = -2;
        // With flags 0 the fall to -1 is held at 0 and the speed turns to 2, so the heights run 0,
        // 2, 4. With flag 1 the height stays at 0.
        Tick(3);
        EXPECT_EQ(prim.m_height, height);
    }
}

TEST_F(MovingPrim, RoundShapesDrawWholeSegmentsWithinTheLimit)
{
    // The spread is the angle of one segment: 100 fits three whole times into 360, which at two
    // triangles each gives 6. Id 14 takes twelve a segment, so 30 degrees gives 144. Zero or less
    // draws nothing, and a tiny spread stops at 512.
    const struct {
        int id;
        float spread;
        size_t triangles;
    } cases[] = {
        {4, 90, 8}, {4, 100, 6},  {4, 0, 0},   {4, -5, 0},    {4, 0.001f, 512}, {12, 90, 8},
        {12, 0, 0}, {13, 36, 20}, {13, -1, 0}, {14, 30, 144}, {14, 0, 0},       {14, 0.001f, 512},
    };
    for (const auto& [id, spread, triangles] : cases) {
        Start(id).m_spread = spread;
        Tick();
        EXPECT_THAT(Draw(), SizeIs(triangles)) << id << " by " << spread;
    }
}

TEST_F(MovingPrim, StreakIsAlphaBlendedAndNeedsNoTexture)
{
    Start(20).m_textures.clear();
    const std::vector<QueuedPrimitive> drawn = Draw();
    ASSERT_THAT(drawn, SizeIs(1));
    EXPECT_EQ(drawn[0].blend, kBlendAlpha);
    EXPECT_LT(drawn[0].vertices[2].y, drawn[0].vertices[0].y);
}

TEST_F(MovingPrim, FlightHoldsThenEndsNearItsTarget)
{
    CEffectPrim& prim = Start(5);
    prim.m_flags = 0x100;
    prim.m_speed = 2;
    prim.m_fadeInEnd = 10;
    prim.Owner().m_targetPos = prim.m_pos + C3dVector{0, 0, 8};
    Tick(11);
    EXPECT_EQ(prim.m_offset.z, 0);
    // At speed 2 the ticks after the hold cover 4 and then 6 of the 8 units, so the flight ends a
    // step short of the target.
    Tick(2);
    ASSERT_TRUE(m_prim);
    Tick();
    EXPECT_FALSE(m_prim);
}

TEST_F(MovingPrim, CoinBouncesWithASound)
{
    CEffectPrim& prim = Start(6);
    prim.m_backSpeed = 3;
    prim.m_variant = 1;
    // Sounds recorded during the launch would otherwise be counted with the bounce.
    m_record.sounds.clear();
    Tick(2);
    EXPECT_EQ(prim.m_backSpeed, -2);
    EXPECT_THAT(m_record.sounds, SizeIs(1));
}

TEST_F(MovingPrim, FlakeStartsOverAboveItsOwner)
{
    CEffectPrim& prim = Start(40);
    prim.m_parts[0] = {.m_active = 1, .m_radius = 2};
    // Up is negative y: from 3 above, a fall of 2 leaves 1 above, and the next would pass the
    // owner, so the flake goes back to 200 above.
    prim.m_parts[0].Vec(2) = prim.m_pos - C3dVector{0, 3, 0};
    Tick();
    EXPECT_NEAR(prim.m_pos.y, prim.Owner().m_pos.y - 1, 0.01);
    Tick();
    EXPECT_NEAR(prim.m_pos.y, prim.Owner().m_pos.y - 200, 0.01);
}

TEST_F(MovingPrim, PuffsFadeAndAnimateByKind)
{
    const struct {
        int8_t kind, faintness;
        int ticks, alpha, frame;
    } cases[] = {
        {0, 0, 102, 237, 24},  {1, 0, 76, 194, 15}, {2, 0, 33, 136, 1},
        {10, 0, 101, 249, 15}, {11, 0, 40, 0, 3},   {-1, 10, 76, 27, 0},
    };
    for (const auto& [kind, faintness, ticks, alpha, frame] : cases) {
        CEffectPrim& prim = Start(85);
        prim.m_alpha = 0;
        prim.m_parts[0] = {.m_active = 1, .m_vertexFlags = {kind, faintness}};
        Tick(ticks);
        // The braces widen the int8_t, which would print as a character.
        EXPECT_EQ(prim.m_alpha, alpha) << int{kind};
        EXPECT_EQ(prim.m_curMotion, frame) << int{kind};
    }
}

TEST_F(MovingPrim, PyramidHaltsAndLeavesWithoutFading)
{
    CEffectPrim& prim = Start(9);
    prim.m_flags = 0x3;
    prim.m_lifetime = 60;
    prim.m_speed = 1;
    prim.m_period = 20;
    prim.m_alphaSpeed = -1;
    prim.m_params[1] = -2;
    Tick(31);
    EXPECT_EQ(prim.m_offset.z, 21);
    Tick();
    EXPECT_EQ(prim.m_offset.z, 19);
    // Losing 1 on each of the 32 ticks would need a start of 286, more than full opacity.
    EXPECT_EQ(prim.m_alpha, 254);
}

TEST_F(MovingPrim, DrawnConeTurnsTwiceAsFastAsItsTwin)
{
    for (auto [id, angle] : {std::pair{13, 30}, {18, 15}}) {
        Start(id).m_angleSpeed = 5;
        Tick(3);
        EXPECT_EQ(m_prim->m_angle, angle);
    }
}

TEST_F(MovingPrim, BillboardLivesTwentyFiveTicksAfterLanding)
{
    CEffectPrim& prim = Start(15);
    prim.m_flags = 0x104;
    prim.m_tip.y = 1;
    Tick();
    EXPECT_EQ(prim.Owner().m_state, 1);
    Tick(24);
    ASSERT_TRUE(m_prim);
    Tick();
    EXPECT_FALSE(m_prim);
}

TEST_F(MovingPrim, BillboardTakesOnlyStagedValuesAndCyclesRed)
{
    CEffectPrim& prim = Start(16);
    prim.m_changeTick = 0;
    prim.m_radiusSpeed = prim.m_heightSpeed = 1;
    // The radius has no staged speed and keeps its 1, while the height takes the staged 3. Red
    // passes 255 and goes back to 0; green, with the same numbers, is held at 255.
    prim.m_nextHeightSpeed = 3;
    prim.m_red = prim.m_green = 250;
    prim.m_redSpeed = prim.m_greenSpeed = 10;
    Tick();
    EXPECT_EQ(prim.m_radius, 1);
    EXPECT_EQ(prim.m_height, 3);
    EXPECT_EQ(prim.m_argb, Argb(254, 0, 255, 255));
    EXPECT_THAT(Draw(), SizeIs(4));
}

TEST_F(MovingPrim, BillboardTurnsByItsAnglesAloneEveryTick)
{
    CEffectPrim& prim = Start(15);
    prim.m_matrix2.MakeYRotation(GetRadian(90));
    Tick();
    EXPECT_EQ(C3dVector({0, 0, 1}) * prim.m_matrix2, C3dVector({0, 0, 1})) << "a matrix set by hand does not last";
    // The roll takes x to y, and the turn about y leaves it there. In the other order x would go
    // to the z axis first and y would end at 0.
    prim.m_roll = 90;
    prim.m_angle = 90;
    Tick();
    const C3dVector turned = C3dVector{1, 0, 0} * prim.m_matrix2;
    EXPECT_NEAR(turned.x, 0, 1e-5);
    EXPECT_NEAR(turned.y, 1, 1e-5) << "rolled first, then turned about y";
}

TEST_F(MovingPrim, AScrollingBillboardStartsOverOnlyWhenItsCountReachesTen)
{
    CEffectPrim& prim = Start(15);
    prim.m_flags = 0x2;
    // The restart tests for exactly ten: 9 counts up to 10 and becomes 0, but 12 is already past
    // it and goes on to 13.
    for (auto [count, v] : {std::pair{9, 0.9f}, {12, 1.2f}}) {
        prim.m_period = count;
        Tick();
        EXPECT_FLOAT_EQ(prim.m_texV0, v);
        EXPECT_FLOAT_EQ(prim.m_texV1, v + 1);
        EXPECT_EQ(prim.m_period, count == 9 ? 0 : 13);
    }
}

TEST_F(MovingPrim, ArrivalEndsOnlyTheUprightBillboard)
{
    for (int id : {15, 22}) {
        Start(id).m_flags = 0x400;
        m_prim->Owner().m_targetPos = m_prim->m_pos;
        Tick();
        // The handle is tested first, because id 22 may be gone by now; a missing primitive counts
        // as not arrived.
        EXPECT_EQ(m_prim && m_prim->m_arrived, id == 15);
        EXPECT_THAT(Draw(), SizeIs(id == 15 ? 2 : 0));
    }
}

} // namespace
