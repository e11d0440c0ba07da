// A turning stack of storm squares with cloud rings, two ice shards, a field of twinkling stars and a pulsing glow
// with hundreds of light streaks. No effect type shows them yet; each class keeps its own default type id.
#pragma once

#include "effect/CEffect.h"
#include "effect/EffectKernels.h"

#include <array>
#include <vector>

class CTexture;

class CRotateBgEffect : public CEffect {
public:
    CRotateBgEffect() : CEffect(-1) {}

    void Init() override;
    void Update() override;
    void Render() override;
    void ReleaseParticles() override;
    bool IsAlive() override { return !IsExpired(); }

    const std::vector<CParticle*>& Storms() const { return m_storms; }
    const std::vector<CParticle*>& Clouds() const { return m_clouds; }

private:
    void StepStorm(CParticle& storm);

    float m_stackY = 0; // carried up the stack of squares within a step
    float m_stackScale = 0;
    int m_heading = 0;
    CloudRingWalk m_cloudRings;
    std::vector<CParticle*> m_storms;
    std::vector<CParticle*> m_clouds;
};

class CStormGustEffect : public CEffect {
public:
    CStormGustEffect() : CEffect(89) {}

    void Init() override;
    void Update() override;
    void Render() override;
    void ReleaseParticles() override;
    bool IsAlive() override { return IsOwnerAlive(); }

    const std::vector<CParticle*>& Shards() const { return m_particles; }

private:
    std::vector<CParticle*> m_particles;
};

class CStarEffect : public CEffect {
public:
    static constexpr int kStars = 260;
    static constexpr int kFrames = 6;

    CStarEffect() : CEffect(945) {}

    void Init() override;
    void Update() override;
    void Render() override;
    void ReleaseParticles() override;
    bool IsAlive() override { return IsOwnerAlive(); }

    const std::vector<CParticle*>& Stars() const { return m_particles; }

private:
    void Respawn(CParticle& star);
    void Step(CParticle& star);

    std::array<const CTexture*, kFrames> m_frames{}; // "star01" to "star06"
    std::vector<CParticle*> m_particles;
};

class CLightSphereEffect : public CEffect {
public:
    CLightSphereEffect() : CEffect(348) {}

    void Init() override;
    void Update() override;
    void Render() override;
    void ReleaseParticles() override;
    // While any glow or streak can still be seen.
    bool IsAlive() override;

    const std::vector<CParticle*>& Glows() const { return m_glows; }
    const std::vector<CParticle*>& Streaks() const { return m_streaks; }

private:
    void BuildStreaks(int set);

    std::vector<CParticle*> m_glows;
    std::vector<CParticle*> m_streaks;
};
