// The processor's share of a hundred mixed effects, and the memory of one primitive.
#include "actor/CGameActor.h"
#include "actor/EffectLink.h"
#include "benchmarks/Stopwatch.h"
#include "effect/EffectId.h"
#include "effect/EffectMsg.h"
#include "effect/prim/CEffectPrim.h"
#include "effect/skill/CVorEffect.h"
#include "graphics/CRenderer.h"
#include "sample/Landmarks.h"
#include "support/Harness.h"
#include "support/WorldStage.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kEffects = 100;

// The ids of ordinary fights: hits, casts, bolts and blessings.
EffectId MixedId(int index)
{
    return index == 19 ? EffectId::HitFlash : EffectId{index};
}

void Effects(benchmark::State& state)
{
    Harness client;
    client.m_setup.firstMode = ModeType::Game;
    if (!client.Start())
        return state.SkipWithError("the client did not start");
    WorldStage stage(sample::kYard, sample::kYardStart);
    CGameActor& player = *stage.m_world.PlayerActor();
    const C3dVector target = player.m_pos + C3dVector{15, 0, 5};

    // Each is launched again as soon as it has ended.
    std::array<Handle<CVorEffect>, kEffects> effects;
    const auto frame = [&] {
        for (int index = 0; index < kEffects; ++index) {
            if (!effects[index]) {
                effects[index] = player.LaunchEffect(MixedId(index));
                SendToEffect(effects[index].Get(), EffectMsg::SetTarget, &target);
            }
        }
        client.m_clock.Advance(16);
        stage.m_world.ProcessObjects();
        for (CGameObject& object : stage.m_world.Objects())
            object.Render(stage.m_view.ViewMatrix());
        Renderer().ClearRenderLists();
    };

    for (auto _ : state) {
        state.counters["effect_cpu_ms"] = MedianMillisecondsOf(301, frame);
        state.counters["prim_bytes"] = sizeof(CEffectPrim);
    }
}

} // namespace

BENCHMARK(Effects)->Iterations(1);
