// emitter_cpu_ms: one tick and the queuing of a particle fountain of 5,000 particles, all of them flying.
#include "actor/CGameActor.h"
#include "benchmarks/Stopwatch.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CEffectMgr.h"
#include "effect/EmitterEffects.h"
#include "graphics/CRenderer.h"
#include "sample/Landmarks.h"
#include "support/Harness.h"
#include "support/WorldStage.h"

#include <benchmark/benchmark.h>

namespace {

// Fills one fountain to its full number of particles in unmeasured frames, then takes the median
// of 301 frames of processing and queuing, with nothing drawn. Two further counters tell how many
// slots are in use and how the pool's free count has changed since the warm-up.
constexpr int kParticles = 5000;

void Emitter(benchmark::State& state)
{
    Harness client;
    client.m_setup.firstMode = ModeType::Game;
    if (!client.Start())
        return state.SkipWithError("the client did not start");
    WorldStage stage(sample::kYard, sample::kYardStart);
    const CGameActor& player = *stage.m_world.PlayerActor();
    auto* fountain = dynamic_cast<CEmitterEffect*>(EffectMgr().MakeEffect(0, 974, player.m_pos + C3dVector{10, 0, 10}));
    if (!fountain)
        return state.SkipWithError("no emitter");
    fountain->SetParticleCount(kParticles);
    EMITTER_SETTINGS& settings = fountain->EmitterSettings();
    settings.rateMin = settings.rateMax = 6000; // per second: 100 a step, so that all fly within a second
    settings.lifeMin = settings.lifeMax = 0;    // and never end

    const auto frame = [&] {
        EffectMgr().Process();
        EffectMgr().Render();
        // Drops what Render has queued; otherwise the lists would grow from frame to frame and the
        // later ones would cost more.
        Renderer().ClearRenderLists();
    };
    // At 100 particles a step, 5,000 are reached after 50 steps, so 60 leave ten to spare before
    // anything is measured.
    for (int warm = 0; warm < 60; ++warm)
        frame();
    const int pooled = EffectMemoryMgr().CountFree(0);
    for (auto _ : state) {
        state.counters["emitter_cpu_ms"] = MedianMillisecondsOf(301, frame);
        state.counters["emitter_in_use"] = fountain->Slots().CountInUse();
        state.counters["emitter_pool_growth"] = EffectMemoryMgr().CountFree(0) - pooled;
    }
    EffectMgr().RemoveAll();
}

} // namespace

BENCHMARK(Emitter)->Iterations(1);
