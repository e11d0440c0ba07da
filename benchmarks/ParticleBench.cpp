// particle_cpu_ms: one tick and the queuing of 5,000 live particles that are given back and taken anew as they die.
#include "actor/CGameActor.h"
#include "base/Random.h"
#include "benchmarks/Stopwatch.h"
#include "effect/CEffect.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CEffectMgr.h"
#include "effect/Particles.h"
#include "graphics/CRenderer.h"
#include "sample/Landmarks.h"
#include "support/Harness.h"
#include "support/WorldStage.h"

#include <benchmark/benchmark.h>

namespace {

// Runs one effect of thousands of particles and times the processor's work on it. kTypes ties
// CFountainEffect to its id, so that MakeEffect can create it by number beside the player. From
// then on Particles drives the effect manager itself: Process moves the particles, Render queues
// their quads, and clearing the render lists ends the frame. Particles come from AllocParticle and
// go back through FreeParticle, and the free count before and after the timing shows whether that
// cycle is balanced.
constexpr int kParticles = 5000;
constexpr int kFountainType = 59990; // an id of this program only

// As an emitter works: particles rise, fall and are replaced when their life is over.
class CFountainEffect : public CEffect {
public:
    CFountainEffect() : CEffect(kFountainType) {}

    void Init() override
    {
        for (int i = 0; i < kParticles; ++i)
            Emit();
    }
    void Update() override
    {
        // The loop variable is a reference to the pointer, so a dead particle's replacement goes
        // into the same slot and the vector does not grow while it is walked.
        for (CParticle*& particle : m_particles) {
            particle->m_dir.y += 0.02f;
            particle->m_pos += particle->m_dir;
            particle->m_alpha = std::max(0, particle->m_alpha - 1);
            // Take sets lives of 60 to 119 ticks, divided by 60. A life of 1.5 ends when the age
            // reaches 91, the first value above 90.
            if (++particle->m_age > particle->m_life * 60) {
                // Giving back comes before taking, so that the particle just freed is available to
                // the Take that follows.
                FreeParticle(std::exchange(particle, nullptr));
                particle = Take();
            }
        }
        // Take returns null when no particle could be had. Such slots are dropped here, since
        // Render and the next Update use every pointer without a check.
        std::erase(m_particles, nullptr);
    }
    void Render() override
    {
        for (CParticle* particle : m_particles)
            particle->BuildQuad();
    }
    void ReleaseParticles() override { FreeParticles(m_particles); }
    bool IsAlive() override { return true; }

private:
    CParticle* Take()
    {
        CParticle* particle = AllocParticle(m_pos.x, m_pos.y - 5, m_pos.z, 1);
        if (!particle)
            return nullptr;
        // Sideways speed runs from -0.2 to 0.2 in steps of 0.02. The vertical speed of -1.2 gains
        // 0.02 a tick and so turns after about 60 ticks, within the life of nearly all particles.
        const int x = Rand() % 21, z = Rand() % 21, life = Rand() % 60;
        particle->m_dir = {static_cast<float>(x - 10) / 50, -1.2f, static_cast<float>(z - 10) / 50};
        particle->m_life = static_cast<float>(60 + life) / 60;
        particle->m_scale = 0.6f;
        return particle;
    }
    void Emit()
    {
        if (CParticle* particle = Take())
            m_particles.push_back(particle);
    }

    std::vector<CParticle*> m_particles;
};

const EffectTypes<CFountainEffect> kTypes{kFountainType};

void Particles(benchmark::State& state)
{
    Harness client;
    client.m_setup.firstMode = ModeType::Game;
    if (!client.Start())
        return state.SkipWithError("the client did not start");
    WorldStage stage(sample::kYard, sample::kYardStart);
    const CGameActor& player = *stage.m_world.PlayerActor();
    EffectMgr().MakeEffect(0, kFountainType, player.m_pos + C3dVector{10, 0, 10});

    const auto frame = [&] {
        EffectMgr().Process();
        EffectMgr().Render();
        Renderer().ClearRenderLists();
    };
    // The longest life is about 120 ticks, so 240 frames see every first particle replaced and the
    // deaths spread out before anything is timed.
    for (int warm = 0; warm < 240; ++warm)
        frame();
    const int pooled = EffectMemoryMgr().CountFree(0);
    for (auto _ : state) {
        state.counters["particle_cpu_ms"] = MedianMillisecondsOf(301, frame);
        // Once warm, what dies is taken again from the pool: it grows no further.
        state.counters["particle_pool_growth"] = EffectMemoryMgr().CountFree(0) - pooled;
    }
    EffectMgr().RemoveAll();
}

} // namespace

BENCHMARK(Particles)->Iterations(1);
