// The camera, and the models that it draws.
#include "base/Random.h"
#include "session/CSession.h"
#include "world/C3dActor.h"
#include "world/CSceneNode.h"
#include "world/CSkyBox.h"
#include "world/CViewFrustum.h"
#include "world/CWeather.h"
#include "world/OnFlatMap.h"

namespace {

TEST_F(InWorld, TheCameraEasesTheShortWayAndStaysAboveTheGround)
{
    View().m_target.longitude = -10;
    View().SnapToTarget();
    View().AddLongitude(20);
    View().AddDistance(-100);
    Frames();
    // The camera covers a tenth of what is left in a frame: from 350 towards 370 that is 2
    // degrees, and from 300 towards 200 it is 10 units.
    EXPECT_FLOAT_EQ(CameraLongitude(), 352);
    EXPECT_FLOAT_EQ(CameraDistance(), 290);
    Frames(20);
    // After 21 frames 20 * 0.9^21 = 2.2 degrees are left to the target of 10, and the angle has
    // wrapped past 360.
    EXPECT_NEAR(CameraLongitude(), 7.8, 0.1);

    // A fixed camera makes up the whole distance in one frame, a free one a tenth, which leaves it
    // at 2.5 - 9 = -6.5.
    for (const auto& [isFixed, share] : {std::pair{false, 0.1f}, {true, 1.0f}}) {
        Session().m_camera.fixed = isFixed;
        MoveTo(sample::kYardStart);
        View().m_current.lookAt.x -= 10;
        Frames();
        EXPECT_FLOAT_EQ(View().m_current.lookAt.x, 2.5f - 10 * (1 - share));
    }

    // At latitude 0 the eye would be level with the player and inside the rising ground behind, so
    // it is lifted to the surface there.
    View().m_target = {.latitude = 0, .longitude = 180, .distance = 140};
    MoveTo(sample::kYardStart);
    EXPECT_NEAR(View().Eye().y, -8.5f, 0.01f) << "on the slope, not in it";
    EXPECT_TRUE(std::isfinite(Renderer().GetSpriteFactors().groundSlope));
}

TEST_F(InWorld, AShakeStepsOnceAFrameAndEndsOnTime)
{
    // A constant source makes the shake repeatable.
    SetRandSource([] { return 2; });
    for (const auto& [duration, milliseconds] :
         {std::pair{CView::kUsualShake, 650}, {CView::kShortShake, 200}, {900, 900}}) {
        Frames();
        View().StartShake(duration);
        View().FollowPlayer();
        EXPECT_FLOAT_EQ(std::abs(View().m_current.lookAt.x - 2.5f), 1);
        m_clock.Advance(milliseconds - 1);
        View().FollowPlayer();
        // The strength drops by a tenth with the second call, whether 199, 649 or 899 ms have
        // passed, so it depends on calls and not on time.
        EXPECT_FLOAT_EQ(std::abs(View().m_current.lookAt.x - 2.5f), 0.9f);
        m_clock.Advance(1);
        View().FollowPlayer();
        // The duration itself is already over: one millisecond after the last shaken call the view
        // is back exactly on its target.
        EXPECT_EQ(View().m_current.lookAt, View().m_target.lookAt);
        EXPECT_EQ(CameraLatitude(), -45);
    }
}

TEST_F(InWorld, ABoxTouchingTheNearPlaneFromInsideCrossesItAndFromOutsideIsOut)
{
    CViewFrustum frustum; // seen from the origin, along z
    frustum.Build(C3dMatrix(), World().SceneRoot());
    const C3dVector thin{0.1f, 0.1f, 5};
    // The box reaches 5 units either way in depth, and the planes are at 10 and 1500. At 15 it
    // spans 10 to 20 and touches the near plane from inside, and at 5 it spans 0 to 10 and touches
    // from outside.
    for (const auto& [depth, seen] : {std::pair{20.0f, Visibility::Inside},
                                      {15.0f, Visibility::Crossing},
                                      {5.0f, Visibility::Outside},
                                      {1495.0f, Visibility::Crossing},
                                      {1505.0f, Visibility::Outside}}) {
        EXPECT_EQ(frustum.TestBox({C3dVector{0, 0, depth} - thin, C3dVector{0, 0, depth} + thin}), seen) << depth;
        EXPECT_EQ(frustum.TestOrientedBox({.halfSize = thin, .centre = {0, 0, depth}}), seen) << depth;
    }
    // Where the side plane is at depth 100, the middle of both boxes below.
    const float edge = 100 / Renderer().HorizontalFactor();
    EXPECT_EQ(frustum.TestBox({{edge + 1, 0, 99}, {edge + 2, 1, 101}}), Visibility::Outside);
    EXPECT_EQ(frustum.TestBox({{edge - 0.5f, 0, 99}, {edge + 0.5f, 1, 101}}), Visibility::Crossing);
}

TEST_F(OnFlatMap, OnlyFacesTurnedToTheCameraAreDrawnEvenWhenMirrored)
{
    m_map.world.light = {.direction = {0, -1, 0}, .diffuse = {1, 1, 1}}; // the lid alone is lit
    // One negative factor reverses the winding of the faces, and two cancel out, so both cases
    // need to keep the same two faces.
    for (const C3dVector scale : {C3dVector{1, 1, 1}, {-1, 1, 1}, {-1, 1, -1}}) {
        m_map.world.models = {{.modelName = kCrate, .position = {2.5f, 0, 2.5f}, .scale = scale},
                              {.modelName = kCrate, .position = {120, 0, 0}}};
        Enter();
        const auto crates = DrawnWith(kCrateTexture);
        ASSERT_EQ(crates.size(), 1u);
        // Two faces of two triangles each, with three vertices a triangle. The second crate is out
        // of view and adds nothing.
        ASSERT_EQ(crates[0].vertices.size(), 12u) << "the lid and the front";
        const float farthest = std::ranges::min(crates[0].vertices, {}, &ScreenVertex::rhw).rhw;
        // rhw is one over the depth. The lid's back edge and the front's lower edge are both 2.5 *
        // sqrt(0.5) nearer than the point looked at, while the foot of a back wall would be as
        // much farther.
        EXPECT_NEAR(1 / farthest, 300 - 2.5f * std::sqrt(0.5f), 0.01f);
        EXPECT_EQ(std::ranges::count(crates[0].vertices, Argb(0xFFFFFFFF), &ScreenVertex::colour), 6) << "the lit lid";
    }
}

TEST_F(OnFlatMap, AModelKeepsMovingWhereverItIsOnTheScreen)
{
    m_map.world.models = {{.modelName = "tarn\\fountain.rsm", .scale = {0.1f, 0.1f, 0.1f}, .animationSpeed = 90}};
    Enter();
    C3dActor& model = *World().Models().at(0);
    const auto pose = [&] { return model.Root().FindByName("turning")->LocalMatrix(); };
    Frames(2);
    // A frame adds 3000 at this speed, and the animation is 9600 long, so after four frames it has
    // started over at 2400.
    EXPECT_EQ(model.AnimationTime(), 6000);
    const C3dMatrix before = pose();
    MoveTo({42, 32});
    Frames(2);
    EXPECT_EQ(model.AnimationTime(), 12000 - 9600);
    EXPECT_NE(pose(), before);

    model.SetAnimationMode(C3dActor::AnimationMode::Once);
    Frames(5);
    // From 2400 two steps lead to 8400. A third would pass the end, so the model stays there for
    // the other frames.
    EXPECT_EQ(model.AnimationTime(), 8400);

    model.SetAnimationMode(C3dActor::AnimationMode::Loop);
    model.SetAnimSpeed(-90);
    Frames(4);
    EXPECT_EQ(model.AnimationTime(), 8400 - 4 * 3000) << "run backwards, it never reaches the end to start over";
}

TEST_F(OnFlatMap, AModelInTheWayIsHalfTransparentForOneFrameOnlyWithItsSwitchOn)
{
    m_map.world.models = {{.modelName = kCrate, .position = {2.5f, 0, -10}, .scale = {3, 3, 3}}};
    Enter();
    // The ray runs along the middle of the view, where the enlarged crate stands between the eye
    // and the player.
    const C3dRay throughCrate{View().Eye(), View().GetViewVector()};
    World().MarkSeeThroughModels(throughCrate);
    EXPECT_EQ(DrawnWith(kCrateTexture).at(0).list, RenderList::Opaque) << "the map places its models with it off";

    World().Models().at(0)->SetSeeThroughSwitch(true);
    World().MarkSeeThroughModels(throughCrate);
    const QueuedPrimitive faint = DrawnWith(kCrateTexture).at(0);
    EXPECT_EQ(faint.list, RenderList::Alpha);
    EXPECT_EQ(faint.vertices[0].colour.A(), 0x80);

    // This ray misses the crate, and the mark from the last frame is not kept, so it is solid
    // again.
    World().MarkSeeThroughModels(Renderer().UnProject(20, 300, View().ViewMatrix()));
    EXPECT_EQ(DrawnWith(kCrateTexture).at(0).list, RenderList::Opaque);
}

TEST_F(OnFlatMap, AModelAddedLateIsSeenHighAboveTheGroundUntilRemoved)
{
    Enter();
    // In the middle of the screen, while the ground below it is far out of view.
    const auto model = World().MakeModelInstance({.modelName = kCrate, .position = {0, -120, -120}});
    World().SceneRoot().AddModel(*model);
    EXPECT_EQ(DrawnWith(kCrateTexture).size(), 1u);
    World().SceneRoot().RemoveModel(*model);
    EXPECT_EQ(DrawnWith(kCrateTexture).size(), 0u);

    // Stretched to 200 units and turned by 45 degrees, the beam runs along one diagonal. Its
    // upright bounding square takes in both points below, but the beam passes over the first
    // alone.
    const auto beam = World().MakeModelInstance({.modelName = kCrate, .rotation = {0, 45, 0}, .scale = {40, 1, 1}});
    World().SceneRoot().AddModel(*beam);
    EXPECT_EQ(World().SceneRoot().FindLeafModels(55, -55).size(), 1u);
    EXPECT_EQ(World().SceneRoot().FindLeafModels(55, 55).size(), 0u) << "a turned model does not fill its square";
    World().SceneRoot().RemoveModel(*beam);
}

// The map's own light shows the front wall; a light from straight above without ambient light leaves it black, as it
// left every wall of a large test map before.
TEST_F(OnFlatMap, AHouseWallShowsItsTextureUnlessNoLightFallsOnIt)
{
    constexpr C3dVector kOnFrontWall{-15, -9, 25}; // beside the door, facing the camera
    m_map.world.models = {{.modelName = "tarn\\cottage_red.rsm", .position = {0, 0, 40}}};
    // A light from straight above meets an upright wall at a right angle to its normal and gives
    // it nothing.
    const WORLD_LIGHT fromAboveAlone{.direction = {0, -1, 0}, .diffuse = {1, 1, 1}};
    for (const auto& [light, isLit] : {std::pair{m_map.world.light, true}, {fromAboveAlone, false}}) {
        m_map.world.light = light;
        Enter();
        // The pixel means nothing until the house's model is there, so this has to come before the
        // frame.
        ASSERT_TRUE(WaitForModels());
        Frames();
        const ScreenVertex wall = Renderer().ProjectVertex(kOnFrontWall, View().ViewMatrix());
        const Argb pixel = PixelAt({static_cast<int>(wall.x), static_cast<int>(wall.y)});
        EXPECT_EQ(std::max({pixel.R(), pixel.G(), pixel.B()}) > 96, isLit) << std::hex << pixel.value;
    }
}

TEST_F(OnFlatMap, AStoredTreeGivesTheNodesTheirBounds)
{
    for (size_t node = 0; node < WorldData::kTreeNodeCount; ++node)
        m_map.world.storedTree.push_back({.maximum = {0, float(node), 0}});
    Enter();
    // The stored bounds are in depth-first order. The root is 0, and its first child's subtree
    // takes 1 + 4 + 16 + 64 + 256 = 341 entries, so the second child is 342 and that one's first
    // child 343.
    EXPECT_EQ(World().SceneRoot().Child(1)->Child(0)->Box().maximum.y, 1 + 341 + 1);
}

TEST_F(OnFlatMap, CollisionBoxesHoldAndPushOutPoints)
{
    ModelData block = ResMgr().Get<C3dModelRes>(kCrate)->Data();
    // Doubled by the model's scale, the box covers x from 15 to 25, y from -10 to 0 and z from -5
    // to 5.
    block.boxes = {{.halfSize = {2.5f, 2.5f, 2.5f}, .centre = {0, -2.5f, 0}}};
    m_folder.Write("data/model/block.rsm", sample::WriteRsm(block));
    m_map.world.models = {{.modelName = "block.rsm", .position = {20, 0, 0}, .scale = {2, 2, 2}}};
    m_map.grid.cells[32 * 64 + 31].type = CellType::Wall;
    Enter();

    using enum CWorld::PointClass;
    EXPECT_EQ(World().ClassifyPoint({21, -1, 1}), InModel);
    EXPECT_EQ(World().ClassifyPoint({21, -11, 1}), Free);
    EXPECT_EQ(World().ClassifyPoint({40, 1, 1}), Underground);
    // This point is over the wall cell (31, 32), which covers x from -5 to 0.
    EXPECT_EQ(World().ClassifyPoint({-1, 0, 1}), CWorld::PointClass{3});
    EXPECT_FLOAT_EQ(World().GetHeightWithModels({21, -30, 1}), -10);

    C3dVector inside{24, -2, 1}, nearWall{1, 0, 3};
    World().PushPointOutOfModel(inside);
    // The side at x = 25 is nearest, and the point ends one unit beyond it at the same height.
    EXPECT_EQ(inside, (C3dVector{26, -2, 1}));
    World().SnapToCellEdge(nearWall);
    // The nearest edge, at x = 0, borders the wall cell. The next nearest is z = 5, and the point
    // goes half a unit past it.
    EXPECT_EQ(nearWall, (C3dVector{1, 0, 5.5f}));
}

TEST_F(OnFlatMap, AHeightInBoxesIsThatOfTheUpwardFaceNearestToTheHeightAsked)
{
    ModelData shelves = ResMgr().Get<C3dModelRes>(kCrate)->Data();
    // Doubled, the boxes reach from 0 up to -10 and from -20 up to -30, so their tops are at -10
    // and -30.
    shelves.boxes = {{.halfSize = {2.5f, 2.5f, 2.5f}, .centre = {0, -2.5f, 0}},
                     {.halfSize = {2.5f, 2.5f, 2.5f}, .centre = {0, -12.5f, 0}}};
    m_folder.Write("data/model/shelves.rsm", sample::WriteRsm(shelves));
    for (const C3dVector scale : {C3dVector{2, 2, 2}, {-2, 2, 2}}) {
        m_map.world.models = {{.modelName = "shelves.rsm", .position = {20, 0, 0}, .scale = scale}};
        Enter();
        const C3dActor& model = *World().Models().at(0);
        // At -18 the upper box's underside is just 2 away but faces down, so the top at -10 wins.
        // From -22 the top at -30 is 8 away and the other 12.
        for (const auto& [asked, found] : {std::pair{0.0f, -10.0f}, {-18.0f, -10.0f}, {-22.0f, -30.0f}}) {
            float height = asked;
            model.GetHeightInBoxes(21, 1, height);
            EXPECT_FLOAT_EQ(height, found) << asked << " at scale x " << scale.x;
        }
        float beside = 3;
        model.GetHeightInBoxes(40, 1, beside);
        // Beside the boxes the height passed in is left as it was.
        EXPECT_EQ(beside, 3);
    }
}

TEST_F(OnFlatMap, ModelsTakeTheGroundsColouredLightWhileItsSwitchIsOn)
{
    m_map.world.light = {.ambient = {0.5f, 0.5f, 0.5f}};
    m_map.ground.lightmaps[0].colour.fill(Rgb(0x200000));
    m_map.world.models = {{.modelName = kCrate, .position = {2.5f, 0, 2.5f}}};
    Enter();
    const Argb lit = DrawnWith(kCrateTexture).at(0).vertices[0].colour;
    Weather().SetGroundLight(false);
    const Argb plain = DrawnWith(kCrateTexture).at(0).vertices[0].colour;
    Weather().SetGroundLight(true);
    // The lightmap's red of 0x20 counts double here as well, and green, which it lacks, does not
    // change.
    EXPECT_EQ(lit.R(), plain.R() + 0x40);
    EXPECT_EQ(lit.G(), plain.G());
}

TEST_F(InWorld, ASkyBoxAddsFiveFacesAndTheFlaresBeforeTheEye)
{
    Frames();
    const size_t plain = Drawn().size();
    // The view takes ownership of the sky box.
    View().AttachSkyBox(std::make_unique<CSkyBox>());
    Frames();
    EXPECT_EQ(Drawn().size(), plain + 5 + 5) << "looking down, only those strung away from the sun";
}

} // namespace
