// Short effects that spin around their owner: a poisoned kunai with three fading copies, and rings of cloud ribbons.
#pragma once

#include "effect/CEffect.h"
#include "effect/EffectKernels.h"

#include <vector>

class CRotateItemEffect : public CEffect {
public:
    static constexpr int kStartAge = 5; // steps before anything moves

    CRotateItemEffect() : CEffect(-1) {}

    void Init() override;
    void Update() override;
    void Render() override;
    void ReleaseParticles() override;
    bool IsAlive() override { return !IsExpired(); }

    const std::vector<CParticle*>& Particles() const { return m_particles; }

private:
    void StepParticle(CParticle& particle);

    TrailLink m_trail;                   // what the copy after a particle takes over within a step
    std::vector<CParticle*> m_particles; // the leader (index 0) and its copies
};

class CRotateLineEffect : public CEffect {
public:
    static constexpr int kRings = 4;
    static constexpr int kSegments = 21;

    CRotateLineEffect() : CEffect(-1) {}

    void Init() override;
    void Update() override;
    void Render() override;
    void ReleaseParticles() override;
    bool IsAlive() override { return !IsExpired(); }

    const std::vector<CParticle*>& Particles() const { return m_particles; }

private:
    CloudRingWalk m_rings;
    std::vector<CParticle*> m_particles; // ring by ring
};
