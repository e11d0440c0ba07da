// Entering a large map, and the processor's share of one frame of its scenery.
#include "base/Random.h"
#include "benchmarks/Stopwatch.h"
#include "graphics/CRenderer.h"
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

void World(benchmark::State& state)
{
    Harness client;
    client.m_setup.firstMode = ModeType::Game;
    if (!client.Start())
        return state.SkipWithError("the client did not start");
    LargeMap().WriteTo(client.m_folder);
    Renderer().SetRasterising(true);
    client.Frames(); // the driver's own start is not the map's

    for (auto _ : state) {
        std::optional<WorldStage> stage;
        state.counters["map_first_frame_ms"] = MillisecondsOf([&] {
            stage.emplace(FlatMap::kName, kMiddle);
            client.Frames();
            benchmark::DoNotOptimize(client.PixelAt({0, 0}));
        });

        Renderer().SetRasterising(false);
        client.RunUntil([&] { return !stage->m_world.IsLoadingModels(); });
        state.counters["scenery_cpu_ms"] = MedianMillisecondsOf(101, [&] {
            stage->Tick();
            stage->Draw();
            Renderer().ClearRenderLists();
            Renderer().Flip();
        });
    }
}
BENCHMARK(World)->Iterations(1);

} // namespace
