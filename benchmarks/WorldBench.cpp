// Entering a large map, and the processor's share of one frame of its scenery and of a crowd on it.
#include "actor/ActorRecords.h"
#include "actor/CPc.h"
#include "base/Random.h"
#include "benchmarks/Stopwatch.h"
#include "core/File.h"
#include "gamemode/CGameMode.h"
#include "graphics/CRenderer.h"
#include "resource/GndRes.h"
#include "session/CSession.h"
#include "support/FlatMap.h"
#include "support/Harness.h"
#include "support/WorldStage.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kSide = 200; // ground cells
constexpr int kModels = 1000;
constexpr Point kMiddle{kSide, kSide};

// Every cell has a lightmap of its own, as on a map that was lit by hand.
FlatMap LargeMap()
{
    const char* const models[] = {"tarn\\oak.rsm", "tarn\\pine.rsm", "tarn\\cottage_red.rsm", "tarn\\windmill.rsm"};
    FlatMap map(kSide);
    map.ground.lightmaps.resize(map.ground.surfaces.size(), map.ground.lightmaps[0]);
    for (int index = 0; index < kSide * kSide; ++index)
        map.ground.surfaces[index].lightmapIndex = index;
    for (int index = 0; index < kModels; ++index) {
        const int x = RandBelow(10 * kSide) - 5 * kSide;
        const int z = RandBelow(10 * kSide) - 5 * kSide;
        map.world.models.push_back({.modelName = models[index % 4],
                                    .position = {static_cast<float>(x), 0, static_cast<float>(z)},
                                    .animationSpeed = 1});
    }
    return map;
}

// What entering the map cannot do without: reading and decoding its ground file, from the disk's cache as entering
// reads it.
double GroundReadMilliseconds()
{
    return MedianMillisecondsOf(3, [] {
        CGndRes ground;
        const std::optional<Bytes> bytes = LoadFile(std::string(FlatMap::kName) + ".gnd", FileRoot::Data);
        benchmark::DoNotOptimize(bytes && ground.Load(*bytes));
    });
}

double FrameMilliseconds(Harness& client, WorldStage& stage)
{
    return MedianMillisecondsOf(101, [&] {
        client.m_clock.Advance(16);
        stage.Tick();
        stage.Draw();
        Renderer().ClearRenderLists();
        Renderer().Flip();
    });
}

// With so many actors in view, half of them characters, none of whom arrives while the frames are measured.
double CrowdMilliseconds(Harness& client, WorldStage& stage, int count)
{
    constexpr int kFirstId = 110'000;
    for (int index = 0; index < count; ++index) {
        const Point from = kMiddle + Point{index % 16 - 8, index / 16 % 12 - 6};
        ACTOR_MOVE_ENTRY_INFO entry;
        entry.id = kFirstId + index;
        const bool isCharacter = index % 2 == 0;
        entry.job = isCharacter ? index % 7 : 1002;
        entry.hair = entry.headPalette = index % 8;
        entry.accessory2 = index % 3;
        entry.speed = 1000;
        entry.move = {Session().GetServerTime(), from.x, from.y, 8, 8, from.x + 3, from.y + 2};
        auto actor = isCharacter ? std::make_unique<CPc>() : CGameMode::CreateNpcActor(entry.job);
        stage.m_world.AddActor(entry.id, std::move(actor)).SendMsg(nullptr, ActorMsg::EnterWalking, &entry);
    }
    const double milliseconds = FrameMilliseconds(client, stage);
    for (int index = 0; index < count; ++index)
        stage.m_world.RemoveActor(kFirstId + index);
    return milliseconds;
}

void World(benchmark::State& state)
{
    Harness client;
    client.m_setup.firstMode = ModeType::Game;
    if (!client.Start())
        return state.SkipWithError("the client did not start");
    LargeMap().WriteTo(client.m_folder);
    Renderer().SetRasterising(true);
    client.Frames(2); // the driver's own start, which takes in readying it after the first frame, is not the map's

    for (auto _ : state) {
        std::optional<WorldStage> stage;
        const double groundRead = GroundReadMilliseconds();
        const double firstFrame = MillisecondsOf([&] {
            stage.emplace(FlatMap::kName, kMiddle);
            client.Frames();
            benchmark::DoNotOptimize(client.PixelAt({0, 0}));
        });
        state.counters["map_first_frame_ms"] = firstFrame;
        state.counters["map_first_frame_ratio"] = firstFrame / groundRead;

        Renderer().SetRasterising(false);
        client.RunUntil([&] { return !stage->m_world.IsLoadingModels(); });
        const double scenery = FrameMilliseconds(client, *stage);
        const auto perActor = [&](int count) { return (CrowdMilliseconds(client, *stage, count) - scenery) / count; };
        state.counters["scenery_cpu_ms"] = scenery;
        state.counters["world_cpu_ms"] = CrowdMilliseconds(client, *stage, 300);
        state.counters["actor_growth"] = perActor(1000) / perActor(100);
    }
}
BENCHMARK(World)->Iterations(1);

} // namespace
