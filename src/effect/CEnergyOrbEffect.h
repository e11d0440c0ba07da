// Glowing orbs that circle their owner: spirit and elemental spheres, and a ring of fog balls. Each orb is two
// camera-facing layers that fade in, swing round, bob and pulse. The launcher gives the number of orbs after making it.
#pragma once

#include "effect/CEffect.h"

#include <vector>

class CParticle;

class CEnergyOrbEffect : public CEffect {
public:
    // A count from the server makes at most this many orbs. Beyond 360 the spacing is 0, so the orbs all stand at
    // 0 degrees whether or not the rest are made.
    static constexpr int kMostOrbs = 360;

    CEnergyOrbEffect() : CEffect(-1) {}

    void Init() override;
    void Update() override;
    void Render() override;
    void ReleaseParticles() override;

    // Remakes the orbs, evenly spaced by 360 / count in whole degrees, when the number changes.
    void SetOrbCount(int count);
    void StepParticle(CParticle& particle) const;

    int OrbCount() const { return m_orbCount; }
    const std::vector<CParticle*>& Particles() const { return m_particles; }

private:
    int m_orbCount = 0;
    int m_layersPerOrb = 2;
    std::vector<CParticle*> m_particles; // orb by orb
};
