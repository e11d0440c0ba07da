// Loading and leaving a map, and the objects on it.
#include "actor/CGameActor.h"
#include "actor/Surroundings.h"
#include "base/CodePage.h"
#include "core/FrameTimer.h"
#include "platform/Window.h"
#include "session/CSession.h"
#include "world/C3dActor.h"
#include "world/CPathFinder.h"
#include "world/CSceneNode.h"
#include "world/OnFlatMap.h"

#include <pthread.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Runs a world through its life: objects that change the list while it is processed, actors looked
// up by id, conversions between cells and points, and maps that are entered, left, broken or still
// loading. Probe serves the object tests: it counts its living instances and runs a given step as
// its turn, where false asks the world to drop it. The map tests enter a map, let frames pass so
// that models loaded in the background can be placed, and then read the world, the reports or the
// recorded boxes. Time in the flat map tests moves by a clock that they advance themselves.
struct Probe : CGameObject {
    using Step = std::function<bool()>;

    // The prefix increment yields the caller's variable itself, so the member refers to that
    // counter and the destructor can count down on it. The counter must therefore outlive the
    // probe.
    Probe(int& living, Step step) : m_living(++living), m_step(std::move(step)) {}
    ~Probe() override { --m_living; }
    bool OnProcess() override { return m_step(); }

    int& m_living;
    Step m_step;
};

// Keeps the order of the world's list, which lets a test see the order in which models arrived.
std::vector<std::string> NamesOf(const CWorld& world)
{
    std::vector<std::string> names;
    for (const auto& model : world.Models())
        names.push_back(model->Name());
    return names;
}

TEST_F(InWorld, ObjectsMayAddAndRemoveEachOtherWhileTheyRun)
{
    int living = 0;
    std::string order;
    Handle<Probe> victim;
    // The handle is still empty here. The step reads it through a reference when the objects run,
    // and by then it points to the second probe.
    World().Spawn<Probe>(living, [&] {
        World().RemoveGameObject(victim.Get());
        World().Spawn<Probe>(living, [&] { return order += "late ", true; });
        order += "first ";
        return false;
    });
    victim = &World().Spawn<Probe>(living, [&] { return order += "victim ", true; });
    World().ProcessObjects();
    // The victim is removed before its turn and never runs, while the probe spawned during the
    // pass still gets its turn in that pass.
    EXPECT_EQ(order, "first late ");
    // Of three probes, the victim was removed and the first returned false, so the late one
    // remains.
    EXPECT_EQ(living, 1);

    // As when a packet resets the map while an object's modal box is up.
    World().Spawn<Probe>(living, [&] {
        World().RemoveAllObjects();
        World().ProcessObjects();
        // The late probe and this one are removed but not yet destroyed, even after the nested
        // pass. This step is still running inside its own object, so destroying it now would pull
        // its captures away.
        EXPECT_EQ(living, 2);
        return true;
    });
    World().ProcessObjects();
    // The outer pass has destroyed both, though this step returned true. No probe is left to touch
    // the counter after the test's locals are gone.
    EXPECT_EQ(living, 0);
}

TEST_F(InWorld, OnlyThePlayersOwnIdFindsThePlayer)
{
    // Setting the flag makes the next turn return false, which is how an actor leaves by itself.
    struct Visitor : CGameActor {
        bool OnProcess() override { return !m_isLeaving; }
        bool m_isLeaving = false;
    };
    const uint32_t own = Session().m_account.aid;
    // An actor with the player's own id: GetGameActorByAid must still answer with the player,
    // while FindActor searches the list and finds the twin.
    const Visitor& twin = World().AddActor(own, std::make_unique<Visitor>());
    Visitor& other = World().AddActor(own + 1, std::make_unique<Visitor>());
    EXPECT_EQ(World().GetGameActorByAid(own), World().PlayerActor());
    EXPECT_EQ(World().FindActor(own), &twin);
    EXPECT_EQ(World().GetGameActorByAid(own + 1), &other);

    EXPECT_FALSE(World().RemoveActor(own + 2));
    EXPECT_TRUE(World().RemoveActor(own));
    EXPECT_FALSE(World().RemoveActor(own)) << "the player is no actor of the list";
    EXPECT_NE(World().Player(), nullptr);

    other.m_isLeaving = true;
    World().ProcessObjects();
    EXPECT_EQ(World().FindActor(own + 1), nullptr);
    // Unlike RemoveActor with the player's id, this takes the player away too.
    World().RemoveAllObjects();
    EXPECT_FALSE(World().Player() || World().GetGameActorByAid(own) || !World().Objects().IsEmpty());
}

TEST_F(InWorld, AnUnlinkedActorIsFoundNoMoreButGoesOnRunning)
{
    struct Visitor : CGameActor {
        bool OnProcess() override { return ++m_steps, true; }
        int m_steps = 0;
    };
    constexpr uint32_t kId = 4'000'123;
    Visitor& first = World().AddActor(kId, std::make_unique<Visitor>());
    // Both share one id, so unlinking the first must uncover the second instead of losing the id.
    Visitor& second = World().AddActor(kId, std::make_unique<Visitor>());
    EXPECT_FALSE(World().UnlinkActor(nullptr));
    EXPECT_TRUE(World().UnlinkActor(&first));
    EXPECT_EQ(World().FindActor(kId), &second);
    // The cast gives the matcher the list's own element type, a pointer to the base class.
    EXPECT_THAT(World().Actors(), testing::Not(testing::Contains(static_cast<CGameActor*>(&first))));
    EXPECT_FALSE(World().UnlinkActor(&first));

    World().ProcessObjects();
    EXPECT_EQ(first.m_steps, 1) << "still the world's";
    // Removes the second actor, the one the id still finds. The first stays alive, so its step
    // count may be read below.
    EXPECT_TRUE(World().RemoveActor(kId));
    EXPECT_FALSE(World().RemoveActor(kId)) << "the unlinked one is not removed by its id";
    EXPECT_EQ(first.m_steps, 1);
}

TEST(IdIndex, FindsTheFirstLivingObjectOfAnId)
{
    CGameObject first, second;
    IdIndex<CGameObject> index;
    index.Add(7, first);
    index.Add(7, second);
    EXPECT_EQ(index.Find(7), &first);
    // The object moves to id 8, and the next one added under 7 takes its place there.
    index.Rekey(first, 8);
    EXPECT_EQ(index.Find(7), &second);
    EXPECT_EQ(index.Find(8), &first);

    first.Retire();
    // A retired object is hidden from Find at once, before Prune drops its entry from the index.
    EXPECT_EQ(index.Find(8), nullptr);
    index.Prune();
    EXPECT_THAT(index.All(), ElementsAre(&second));
}

TEST_F(InWorld, CellsAndWorldPointsConvertBothWays)
{
    // Cells are 5 units wide and cell 32 begins at the map's middle, so the centres are (32 - 32)
    // * 5 + 2.5 = 2.5 and (30 - 32) * 5 + 2.5 = -7.5.
    EXPECT_EQ(CellToWorld({32, 30}), (C3dVector{2.5f, 0, -7.5f}));
    EXPECT_EQ(WorldToCell(-160, 159.9f), (Point{0, 63}));
    // The half of the map is added before rounding down, so a point a hair short of a cell's edge lies on it.
    const CellPosition hairShort = WorldToCellWithSub(-1e-6f, 4.9999995f);
    // As floats, -1e-6 + 160 rounds to 160 and 4.9999995 + 160 to 165, which divided by 5 give
    // cells 32 and 33. Rounding down before adding the half would give 31 and 32.
    EXPECT_EQ(hairShort.cell, (Point{32, 33}));
    EXPECT_EQ(hairShort.sub, (Point{0, 0}));
    const C3dVector point = CellSubToWorld({3, 40}, {4, 15});
    const CellPosition back = WorldToCellWithSub(point.x, point.z);
    EXPECT_EQ(back.cell, (Point{3, 40}));
    EXPECT_EQ(back.sub, (Point{4, 15}));
    // CellToWorld leaves the height at 0, and OnGround fills it in from the ground.
    EXPECT_FLOAT_EQ(OnGround(CellToWorld({5, sample::kYardSlope.y + 3})).y, -3.5f);
    // The range counts along each axis, so a diagonal of 2 and 2 is within 2 although its straight
    // length is about 2.8.
    EXPECT_TRUE(IsWithinCellRange({0, 0}, {2, -2}, 2));
    // The difference is 4294967295, which in 32 bits would wrap to -1 and pass as near.
    EXPECT_FALSE(IsWithinCellRange({INT32_MIN, 0}, {INT32_MAX, 0}, 2));
}

TEST_F(InWorld, NothingOfAMapOutlastsIt)
{
    const Point goal = sample::kYardStart + Point{1, 0};
    CPathInfo path;
    // Asks for the path finder anew at each call, so the same check works on the map, without one,
    // and after entering again.
    const auto canWalk = [&] { return PathFinder().FindPath(1, sample::kYardStart, {}, goal, 150, path); };
    // Changes the loaded map in memory. Were that data kept after leaving, the path would still be
    // blocked on the second visit.
    CurrentAttr()->GetCell(goal.x, goal.y)->type = CellType::Wall;
    EXPECT_FALSE(canWalk());
    SetSpriteSubstitution(true);

    LeaveMap();
    EXPECT_FALSE(CurrentWorld() || CurrentView() || CurrentGround() || GetGameActorByAid(0) || canWalk());
    EXPECT_EQ(GroundHeight(1, 1), 0);

    EnterMap(sample::kYard, sample::kYardStart);
    EXPECT_TRUE(canWalk());
    EXPECT_FALSE(IsSpriteSubstitutionOn()) << "monsters look themselves again";
}

TEST_F(InWorld, EverySampleMapHasAllItsFiles)
{
    // Reports made before this point are skipped at the end.
    const size_t before = Reports().size();
    for (const auto& [map, start] : {std::pair{sample::kTown, Point{134, 96}},
                                     {sample::kField, sample::kFieldStart},
                                     {sample::kCave, sample::kCaveStart},
                                     {sample::kInn, sample::kInnStart}}) {
        EnterMap(map, start);
        ASSERT_TRUE(WaitForModels());
        Frames();
        // Equal counts mean that no listed model was dropped for want of its file.
        EXPECT_EQ(World().Models().size(), World().Data().models.size()) << map;
        EXPECT_TRUE(ResMgr().IsExist("유저인터페이스\\map\\"_ko + std::string(map) + ".bmp"));
    }
    // One copy, so that both iterators below belong to the same vector.
    const std::vector<std::string> reports = Reports();
    EXPECT_THAT(std::vector(reports.begin() + before, reports.end()), IsEmpty());
}

TEST_F(OnFlatMap, ABrokenMapShowsItsBoxAndTheClientGoesOn)
{
    m_folder.Write("data/old.gnd", "a ground without its magic");
    struct Fault {
        std::string attrFile, groundFile, text;
    };
    // An empty file name and a name without a file are different faults, each with its own text.
    for (const Fault& fault : {Fault{"", "flat.gnd", "attr 파일이 rsw 내에 지정되어 있지 않습니다"_kotext},
                               {"none.gat", "flat.gnd", "attr 파일 읽기에 실패"_kotext},
                               {"flat.gat", "", "gnd 파일이 rsw 내에 지정되어 있지 않습니다"_kotext},
                               {"flat.gat", "none.gnd", "ground에 NULL이 들어왔습니다."_kotext},
                               {"flat.gat", "old.gnd", "맵이 옛 버젼입니다"_kotext}}) {
        m_map.world.attrFile = fault.attrFile;
        m_map.world.groundFile = fault.groundFile;
        Enter();
        Frames(2);
        // Taking the boxes out leaves the record empty for the next round, so each fault must show
        // exactly one box of its own.
        EXPECT_THAT(std::exchange(m_record.nativeBoxes, {}), ElementsAre(NativeBox{"Error", fault.text}));
        EXPECT_FALSE(World().Ground() || World().Player() || World().PickCell({{0, -9, 0}, {0, 1, 0}}));
    }
    EnterMap("nowhere", {});
    Frames(2);
    EXPECT_THAT(m_record.nativeBoxes, ElementsAre(NativeBox{"Error", "world에 NULL값이 들어왔습니다"_kotext}));

    // Leaving even this map lets go of what has not been used for a while.
    ResMgr().Get("shadow.act");
    const size_t cached = ResMgr().CachedCount();
    // One millisecond past the expiry. The clock must move before leaving, since leaving is when
    // the old entries are dropped.
    m_clock.Advance(CResMgr::kExpiryMs + 1);
    LeaveMap();
    EXPECT_LT(ResMgr().CachedCount(), cached);
}

TEST_F(OnFlatMap, NearModelsComeAtOnceAndTheRestNearestFirst)
{
    m_map = FlatMap(64);
    const auto at = [](float east) { return C3dVector{2.5f + east, 0, 2.5f}; };
    // Listed out of order, so the expected order cannot come from the list. A distance of 200
    // still counts as near and 200.01 does not. The model without a file is left out and does not
    // hold up the farther one.
    m_map.world.models = {{.name = "farthest", .modelName = kCrate, .position = at(-300)},
                          {.name = "missing", .modelName = "none.rsm", .position = at(250)},
                          {.name = "far", .modelName = kCrate, .position = at(200.01f)},
                          {.name = "near", .modelName = kCrate, .position = at(200)}};
    const int frameBefore = Renderer().FrameCount();
    Enter();
    EXPECT_EQ(Renderer().FrameCount() - frameBefore, 2) << "the first percentage and the last, in one tick";
    EXPECT_THAT(NamesOf(World()), ElementsAre("near"));
    ASSERT_TRUE(WaitForModels());
    EXPECT_THAT(NamesOf(World()), ElementsAre("near", "far", "farthest"));
}

// A replay or a measurement waits for the far models before the map's first step, which then places every one of
// them, however long the thread took: so the frames that follow are the same on a slow machine as on a fast one.
TEST_F(OnFlatMap, FarModelsWaitedForAllArriveInTheFirstStep)
{
    const char* const models[] = {"tarn\\oak.rsm", "tarn\\inn.rsm", "tarn\\windmill.rsm", "tarn\\fountain.rsm"};
    // The closest of these, at z = 142, lies about 203 units in a straight line from (2.5, 2.5),
    // just beyond the 200 that load at once.
    for (int i = 0; i < 400; ++i)
        m_map.world.models.push_back({.modelName = models[i % 4], .position = {150, 0, float(150 - i % 9)}});
    Enter();
    World().WaitForModels();
    Frames();
    EXPECT_FALSE(World().IsLoadingModels());
    EXPECT_EQ(World().Models().size(), m_map.world.models.size());
}

// Presenting waits for the display, so the loading bar is drawn at most once a tick, and for the last percentage.
TEST_F(OnFlatMap, TheLoadingBarIsDrawnOnceATick)
{
    m_map.world.models.assign(4, {.modelName = kCrate, .position = {2.5f, 0, 2.5f}});
    // Four models make four percentages. At half a tick each, the first, the third and the last
    // are drawn, which makes 3. With no time passing, the first and the last remain, and at a full
    // tick each one is drawn.
    for (const auto& [msPerModel, frames] : {std::pair{0u, 2}, {kTickMs / 2, 3}, {kTickMs, 4}}) {
        // The step is copied into the callback, so it does not depend on the loop's variable.
        MainWindow().SetEventSource([this, step = msPerModel] { m_clock.Advance(step); });
        const int frameBefore = Renderer().FrameCount();
        Enter();
        EXPECT_EQ(Renderer().FrameCount() - frameBefore, frames) << msPerModel << " ms a model";
    }
}

TEST_F(OnFlatMap, FarModelsAppearEvenWithoutAThread)
{
    pthread_attr_t impossible;
    pthread_attr_init(&impossible);
    // Threads created without attributes of their own take this default, and a stack of 2^60 bytes
    // cannot be mapped, so creating the loader thread fails.
    pthread_attr_setstacksize(&impossible, size_t{1} << 60);
    ASSERT_EQ(pthread_setattr_default_np(&impossible), 0);

    m_map.world.models = {{.name = "far", .modelName = kCrate, .position = {155, 0, 155}}};
    Enter();
    Frames();
    EXPECT_THAT(Reports(), testing::Contains("Error Creating Thread."));
    // The model is also in the scene's leaf at that point, where drawing and picking by place can
    // find it.
    EXPECT_EQ(World().SceneRoot().FindLeafModels(155, 155).size(), 1u);
}

TEST_F(OnFlatMap, LeavingWhileModelsLoadIsSafe)
{
    const char* const models[] = {"tarn\\oak.rsm", "tarn\\inn.rsm", "tarn\\windmill.rsm", "tarn\\fountain.rsm"};
    for (int i = 0; i < 2000; ++i)
        m_map.world.models.push_back({.modelName = models[i % 4], .position = {150, 0, float(150 - i % 9)}});
    // Leaves before the first step, after one, and in the middle of the work.
    for (const int frames : {0, 1, 5}) {
        Enter();
        for (int frame = 0; frame < frames; ++frame) {
            Frames();
            // Throws out whatever is not locked while loading goes on, so models in use must hold
            // their lock.
            ResMgr().UnloadUnlocked();
        }
        LeaveMap();
        // A lock that outlasted the map would keep the model in the cache for good.
        EXPECT_FALSE(ResMgr().Get(models[0])->IsLocked());
    }
}

} // namespace

TEST_F(InWorld, AnObjectThatTheWorldDoesNotHoldIsLeftAlone)
{
    int living = 0;
    // This probe lives on the stack. The world must neither destroy nor retire it, and the handle
    // still finding it shows that it was not touched.
    Probe outside(living, [] { return true; });
    Handle<Probe> handle(&outside);
    EXPECT_FALSE(World().RemoveGameObject(&outside));
    EXPECT_TRUE(handle.Get());
    Probe& inside = World().Spawn<Probe>(living, [] { return true; });
    EXPECT_TRUE(World().RemoveGameObject(&inside));
}
