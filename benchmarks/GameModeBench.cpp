// What a frame costs the client itself while the player just stands in the town.
#include "benchmarks/Stopwatch.h"
#include "gamemode/CGameMode.h"
#include "sample/Landmarks.h"
#include "session/CSession.h"
#include "support/Harness.h"
#include "world/CWorld.h"

#include <benchmark/benchmark.h>

namespace {

void StandingInTown(benchmark::State& state)
{
    constexpr int kFrames = 600;
    Harness client;
    client.m_setup.makeMode = [&client](ModeType type) -> std::unique_ptr<CMode> {
        if (type == ModeType::Game)
            return std::make_unique<CGameMode>();
        return std::make_unique<StageMode>(client.m_record.modeMessages);
    };
    if (!client.Start())
        return state.SkipWithError("the client did not start");

    Session().m_account.aid = 1;
    Session().m_map.name = sample::kTown;
    Session().SetPlayerInfo(0, kMale, "Ansa", 150);
    Session().SetPlayerPosDir(sample::kTownStart.x, sample::kTownStart.y, 4);
    client.EnterMode(ModeType::Game, std::string(sample::kTown) + ".rsw");
    if (!client.RunUntil([] { return GameMode() && !GameMode()->World().IsLoadingModels(); }))
        return state.SkipWithError("the town did not load");

    for (auto _ : state)
        state.counters["idle_cpu_ms"] = MedianMillisecondsOf(kFrames, [&] { client.Frames(); });
}

BENCHMARK(StandingInTown)->Iterations(1);

} // namespace
