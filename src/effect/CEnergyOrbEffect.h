// Glowing orbs that circle their owner: spirit and elemental spheres, and a ring of fog balls. Each orb is two
// camera-facing layers that fade in, swing round, bob and pulse. The launcher gives the number of orbs after making it.
#pragma once

#include "effect/CEffect.h"

#include <vector>

class CParticle;

class CEnergyOrbEffect : public CEffect {
public:
    static constexpr int kMostOrbs = 360; // beyond this the spacing is 0 anyway

    CEnergyOrbEffect() : CEffect(-1) {}

    void Init() override;
    void Update() override;
    void Render() override;
    void ReleaseParticles() override;

    // Remakes the orbs, evenly spaced, when the number changes; at most kMostOrbs.
    void SetOrbCount(int count);
    void StepParticle(CParticle& particle) const;

    int OrbCount() const { return m_orbCount; }
    const std::vector<CParticle*>& Particles() const { return m_particles; }

private:
    int m_orbCount = 0;
    int m_layersPerOrb = 2;
    std::vector<CParticle*> m_particles; // orb by orb
};
