// Two map effects that end with their owner: blossom petals that drift up through a band above it, and bands of chain
// links turning around it.
#pragma once

#include "effect/CEffect.h"
#include "effect/EffectKernels.h"

#include <array>
#include <vector>

class CParticle;

class CCherryBlossomEffect : public CEffect {
public:
    static constexpr int kPetals = 16;

    CCherryBlossomEffect() : CEffect(1013) {}

    void Init() override;
    void Update() override;
    void Render() override;
    void ReleaseParticles() override;

    const std::vector<CParticle*>& Particles() const { return m_particles; }
    // Of each petal, from the owner; y below 0 is inside the band.
    const std::array<C3dVector, kPetals>& Offsets() const { return m_offsets; }

private:
    void StepPetal(CParticle& petal, C3dVector& offset) const;

    std::array<C3dVector, kPetals> m_offsets{};
    std::vector<CParticle*> m_particles;
};

class CMapChainEffect : public CEffect {
public:
    static constexpr int kBands = 5;
    static constexpr int kArcsPerBand = 12;

    CMapChainEffect() : CEffect(1024) {}

    void Init() override;
    void Update() override;
    void Render() override;
    void ReleaseParticles() override;
    void Restart() override;

    const std::vector<CParticle*>& Particles() const { return m_particles; }

private:
    void StepLink(CParticle& particle);

    RibbonJoint m_joint;
    std::vector<CParticle*> m_particles; // band by band, arc by arc, segment by segment
};
