// The bind trap's floor picture, which keeps its orientation while the camera turns, and the lasting poison cloud of
// puffs and rings of larger clouds.
#pragma once

#include "effect/CEffect.h"

#include <list>
#include <vector>

class CParticle;
class CSpriteParticle;

class CBindTrapEffect : public CEffect {
public:
    CBindTrapEffect();

    // One picture, larger for each of the three types; none for any other type.
    void Init() override;
    void Update() override;
    void Render() override;
    void ReleaseParticles() override;

    const std::vector<CParticle*>& Particles() const { return m_particles; }

private:
    std::vector<CParticle*> m_particles;
};

// Emits while its owner exists, and ends 50 steps after the owner has gone.
class CCloudKillEffect : public CEffect {
public:
    static constexpr int kCloudsPerRing = 36;
    static constexpr int kAfterOwner = 50; // steps

    CCloudKillEffect();

    void Update() override;
    void Render() override;
    void ReleaseParticles() override;
    bool IsAlive() override { return !IsExpired(); }

    const std::list<CSpriteParticle*>& Puffs() const { return m_puffs; }
    const std::list<CSpriteParticle*>& Clouds() const { return m_clouds; }
    bool IsEmitting() const { return m_emitting; }

private:
    void AddPuff();
    void AddCloudRing();
    // Steps each particle, and gives back those whose time is over. Clouds rise from their place in the ring.
    void StepAll(std::list<CSpriteParticle*>& particles, bool areClouds, int endAge);

    std::list<CSpriteParticle*> m_puffs;
    std::list<CSpriteParticle*> m_clouds;
    int m_puffLife = 10;  // steps
    int m_cloudLife = 40; // steps
    bool m_emitting = true;
};
