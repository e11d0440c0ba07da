// Projectiles, rooted attacks, the target circle and a map's effect sources: how long they last and where they go.
#include "actor/PassingObjects.h"
#include "actor/ActorMsg.h"
#include "actor/GroundMarkers.h"
#include "actor/MapSources.h"
#include "actor/ObjectMakers.h"
#include "base/Clock.h"
#include "base/CodePage.h"
#include "base/Numeric.h"
#include "effect/EffectId.h"
#include "graphics/CRenderer.h"
#include "sample/kit/Writers.h"
#include "support/InWorld.h"
#include "support/PlainActor.h"
#include "world/CWorld.h"
#include "world/Scene.h"

namespace {

constexpr uint32_t kTickMs = 24;

class PassingObjects : public InWorld {
protected:
    // The last tick, counted from now, on which the step keeps the object; `each` looks at it after every such step.
    template <class Look> int LastTickAlive(CGameObject& object, Look each)
    {
        // Ticks start at 0, and the clock moves on after each look. An object that ends on its
        // very first step gives -1, and one that does not end within the limit gives 999.
        int tick = 0;
        for (; tick < 1000 && object.OnProcess(); ++tick, m_clock.Advance(kTickMs))
            each(tick);
        return tick - 1;
    }
};

TEST_F(PassingObjects, AProjectileTakesEightTicksOrFlies5UnitsATickWhenClose)
{
    struct Shot {
        float distance;
        float delay;
        int lastTick;
    };
    // A distance of 20 at 5 a tick takes 4 ticks. At that speed 100 would take 20, so it is
    // covered in 8 ticks of 12.5 instead. 40 takes 8 either way, and a delay of 10 is added in
    // front, giving 18.
    for (const Shot shot : {Shot{20, 0, 4}, {100, 0, 8}, {40, 10, 18}, {100, 10, 18}}) {
        CArrowEffect arrow({0, 0, 0}, {shot.distance, 0, 0}, nullptr, shot.delay, 0);
        C3dVector landing;
        const int lastTick = LastTickAlive(arrow, [&](int tick) {
            EXPECT_EQ(arrow.m_visible, tick >= shot.delay) << shot.distance << " at " << tick;
            landing = arrow.m_pos;
        });
        EXPECT_EQ(lastTick, shot.lastTick) << shot.distance;
        EXPECT_NEAR(landing.x, shot.distance, 0.01f); // at chest height, like the start
        EXPECT_NEAR(landing.y, -10, 0.01f);
    }
}

TEST_F(PassingObjects, AProjectileAimsWhereItsTargetStandsWhenTheDelayIsOver)
{
    CRenderObject& target = World().Spawn<CRenderObject>();
    target.m_pos = {200, 0, 0};
    CArrowEffect arrow({0, 0, 0}, target.m_pos, &target, 3, 1664);
    EXPECT_EQ(arrow.GetSprName(), "몬스터\\canon_bullet.spr"_ko);
    C3dVector landing;
    LastTickAlive(arrow, [&](int tick) {
        // The target moves on the last tick before the delay of 3 is over. The shot must land at
        // the new place, not at the one given to the constructor.
        if (tick == 2)
            target.m_pos = {0, 0, 60};
        landing = arrow.m_pos;
    });
    EXPECT_NEAR(landing.x, 0, 0.01f);
    EXPECT_NEAR(landing.z, 60, 0.01f);

    // A job without a projectile of its own gets the archer's arrow.
    CArrowEffect stray({0, 0, 0}, {30, 0, 0}, &target, 0, 9999);
    EXPECT_EQ(stray.GetSprName(), "몬스터\\skel_archer_arrow.spr"_ko);
}

TEST_F(PassingObjects, ARootedAttackShowsAfterItsDelayAndPlaysOnce)
{
    constexpr int kDelay = 3;
    constexpr int kHydra = 1068; // two ticks a frame
    CMandraAttackEffect attack({5, 0, 5}, kHydra, kDelay);
    EXPECT_EQ(attack.GetSprName(), "몬스터\\hydra_atk.spr"_ko);
    const int frames = attack.GetMotionCount();
    ASSERT_GT(frames, 1);
    const int lastTick = LastTickAlive(attack, [&](int tick) {
        if (tick >= kDelay) {
            // With a delay of 3 and two ticks a frame, ticks 3 and 4 show frame 0 and tick 5 shows
            // frame 1. The minimum holds the last frame.
            EXPECT_EQ(attack.m_curMotion, std::min((tick - kDelay) / 2, frames - 1)) << tick;
        }
    });
    // Each frame has its full two ticks: four frames, for example, would fill ticks 3 to 10.
    EXPECT_EQ(lastTick, kDelay + 2 * frames - 1);
    EXPECT_TRUE(attack.m_visible);
    EXPECT_EQ(attack.m_curMotion, frames - 1);
}

// An act may be quicker than a unit a frame; the attack keeps that pace.
TEST_F(PassingObjects, ARootedAttackKeepsTheQuickPaceOfItsAct)
{
    constexpr int kDrosera = 1781;
    sample::SpriteData sprite;
    sprite.paletteImages.push_back({{4, 4}, Bytes(16, 1)});
    const ACT_MOTION motion{.layers = {{.spriteIndex = 0}}};
    const ActData act{.actions = {{.motions = std::vector(8, motion), .delay = 0.5f}}};
    // The files are written before the attack is made, so that it finds this act with its delay of
    // 0.5.
    m_folder.Write("data/sprite/몬스터/drosera_bullet.spr", sample::WriteSpr(sprite));
    m_folder.Write("data/sprite/몬스터/drosera_bullet.act", sample::WriteAct(act));

    CMandraAttackEffect attack({5, 0, 5}, kDrosera, 0);
    // Half a unit a frame means two frames a tick: 0, 2, 4 and 6 on ticks 0 to 3, after which the
    // eight frames are used up. Rounding the delay up to 1 would make the attack last twice as
    // long.
    const int lastTick = LastTickAlive(attack, [&](int tick) { EXPECT_EQ(attack.m_curMotion, std::min(2 * tick, 7)); });
    EXPECT_EQ(lastTick, 3);
}

TEST_F(PassingObjects, AFreeNumberShowsUpToFourDigitsWithTheUnitsOnTheRight)
{
    struct Shown {
        int value;
        std::string digits;       // the units first
        std::vector<int> offsets; // of the same digits
    };
    const C3dVector point{40, 0, 40};
    // Digits stand 8 apart and are centred on the point, so 305 has its units at 8 and its
    // hundreds at -8. Values are held between 0 and 9999: 12345 shows as 9999 and -20 as 0.
    for (const Shown& shown :
         {Shown{7, "7", {0}}, {305, "503", {8, 0, -8}}, {12345, "9999", {12, 4, -4, -12}}, {-20, "0", {0}}}) {
        const int before = World().Objects().Count();
        const std::vector<CRenderObject*> digits = MakeNumberEffect(point, shown.value, Argb(0xFF00FF00), 0);
        EXPECT_EQ(World().Objects().Count(), before + CountOf(shown.digits)) << shown.value;
        ASSERT_EQ(digits.size(), shown.digits.size()) << shown.value;
        for (size_t place = 0; place < digits.size(); ++place) {
            EXPECT_EQ(digits[place]->m_curMotion, shown.digits[place] - '0') << shown.value << " at " << place;
            EXPECT_EQ(digits[place]->m_xOffset, shown.offsets[place]) << shown.value << " at " << place;
            EXPECT_EQ(digits[place]->m_colour, Argb(0xFF00FF00)) << shown.value;
            EXPECT_EQ(digits[place]->GetSprName(), "이팩트\\숫자.spr"_ko);
        }
    }
}

TEST_F(PassingObjects, AFreeNumberRisesOverItsActorAndFadesAway)
{
    PlainActor& actor = World().AddActor(4711, std::make_unique<PlainActor>());
    actor.m_pos = {10, 0, 10};
    // The last argument ties a number to an actor by id. With 0 it belongs to none and stays where
    // it was made.
    CRenderObject* loose = MakeNumberEffect({0, 0, 0}, 3, CRenderObject::kNeutralColour, 0).at(0);
    CRenderObject* held = MakeNumberEffect({0, 0, 0}, 3, CRenderObject::kNeutralColour, 4711).at(0);
    const int lastTick = LastTickAlive(*held, [&](int tick) {
        // The helper steps only `held`, so `loose` is stepped here by hand to keep both at the
        // same age for the comparison of their heights.
        loose->OnProcess();
        if (tick == 10)
            actor.m_pos = {30, 0, 50};
        // The actor moves after the number's step of tick 10, so that tick still shows 10 and the
        // new place appears from tick 11.
        EXPECT_EQ(held->m_pos.x, tick <= 10 ? 10 : 30) << tick;
        EXPECT_EQ(loose->m_pos.x, 0) << tick;
        EXPECT_EQ(held->m_pos.y, loose->m_pos.y) << "both rise alike, at " << tick;
    });
    EXPECT_LT(held->m_pos.y, -12) << "it rose";
    EXPECT_LT(held->m_colour.A(), 40) << "and faded";
    EXPECT_GT(lastTick, 100);
}

TEST_F(PassingObjects, ABlowPlaysOnceWhereItLanded)
{
    CRenderObject* blow = MakeBlowEffect({25, -3, 5});
    ASSERT_TRUE(blow);
    EXPECT_EQ(blow->m_pos.x, 25);
    EXPECT_EQ(blow->m_pos.y, -3);
    const int frames = blow->GetMotionCount();
    int lastFrame = -1;
    const int lastTick = LastTickAlive(*blow, [&](int) { lastFrame = blow->m_curMotion; });
    // The last frame must have been shown before the end, so the blow is not cut short.
    EXPECT_EQ(lastFrame, frames - 1);
    EXPECT_GE(lastTick, frames - 1);
}

TEST_F(PassingObjects, AGroundMarkerCoversItsSkillsSquare)
{
    const auto cellsDrawn = [&](int skill) {
        CGroundScope& scope = World().Spawn<CGroundScope>();
        scope.SendMsg(nullptr, ActorMsg::PlaceScope, sample::kYardStart.x, sample::kYardStart.y);
        scope.SendMsg(nullptr, ActorMsg::SetScopeEnd, Now() + 1000);
        scope.SendMsg(nullptr, ActorMsg::SetScopeSkill, skill);
        Frames();
        // The marker is ended by hand after its drawing. The second Frames() below then removes
        // it, and the next call counts its own cells alone.
        scope.SendMsg(nullptr, ActorMsg::SetScopeEnd, Now() - 1); // gone on the next step
        int count = 0;
        for (const QueuedPrimitive& primitive : Drawn())
            count += primitive.textureName.ends_with("magic_target.tga");
        Frames();
        return count;
    };
    // One primitive is drawn for each cell, so the count is the square of the side: 169, 49 and 4.
    EXPECT_EQ(cellsDrawn(85), 13 * 13);
    EXPECT_EQ(cellsDrawn(21), 7 * 7);
    EXPECT_EQ(cellsDrawn(1), 2 * 2);
    EXPECT_EQ(cellsDrawn(1), 2 * 2) << "the earlier markers are gone";
}

TEST_F(PassingObjects, ATurningGroundMarkerKeepsItsCornersOnThePicture)
{
    CGroundScope& scope = World().Spawn<CGroundScope>();
    scope.SendMsg(nullptr, ActorMsg::PlaceScope, sample::kYardStart.x, sample::kYardStart.y);
    // Ten seconds is far longer than the twenty frames below, so the marker is still there when
    // its corners are read.
    scope.SendMsg(nullptr, ActorMsg::SetScopeEnd, Now() + 10000);
    scope.SendMsg(nullptr, ActorMsg::SetScopeSkill, 85);
    Frames(20); // about 0.75 radians
    // The extremes start the wrong way round, so the first corner replaces both. If no marker is
    // drawn they stay at 1 and 0, and both checks fail.
    float lowest = 1;
    float highest = 0;
    for (const QueuedPrimitive& primitive : Drawn()) {
        if (!primitive.textureName.ends_with("magic_target.tga"))
            continue;
        for (const ScreenVertex& vertex : primitive.vertices) {
            lowest = std::min({lowest, vertex.u, vertex.v});
            highest = std::max({highest, vertex.u, vertex.v});
        }
    }
    // Turned, the square's corners reach past the picture, where the renderer would repeat it: copies of the circle
    // would show in them.
    EXPECT_EQ(lowest, 0);
    // Corners beyond the picture must be held at its edge, so the extremes are exactly 0 and 1,
    // not merely close to them.
    EXPECT_EQ(highest, 1);
}

TEST_F(PassingObjects, AMapEffectSourceCountsWhileFarAndLaunchesWhenThePlayerComes)
{
    const C3dVector player = PlayerPosition();
    WORLD_EFFECT_SOURCE record{.position = player + C3dVector{131, 0, 0}, .effectId = 1, .emissionRate = 30};
    CEffectMaker& source = World().Spawn<CEffectMaker>(record);
    // Sixty steps are twice the emission rate of 30, so the source has long been due when the
    // player comes near. That is why a single step at distance 129 is enough to launch, while 131
    // is still too far.
    for (int frame = 0; frame < 60; ++frame)
        source.OnProcess();
    EXPECT_FALSE(source.HasEffect(EffectId{1}));
    source.m_pos = player + C3dVector{129, 0, 0};
    source.OnProcess();
    EXPECT_TRUE(source.HasEffect(EffectId{1}));
}

} // namespace
