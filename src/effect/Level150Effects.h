// The auras of the highest levels: rings of breathing bubble segments with pulsing shock rings on the ground, and the
// upright shock waves that grow and start again in new directions. Each comes in blue and in yellow.
#pragma once

#include "effect/CEffect.h"
#include "effect/EffectKernels.h"

#include <array>
#include <vector>

class CParticle;
class CTexture;

class CLevel150Effect : public CEffect {
public:
    static constexpr int kBubbleFrames = 27;
    static constexpr int kRings = 4;
    static constexpr int kSegments = 22; // per ring

    CLevel150Effect() : CEffect(-1) {}

    void Init() override;
    void Update() override;
    void Render() override;
    void ReleaseParticles() override;
    void SetColor(int r, int g, int b) override;
    void SetDestBlend(int blend) override;

    const std::vector<CParticle*>& Bubbles() const { return m_bubbles; }
    const std::vector<CParticle*>& ShockRings() const { return m_shockRings; }

private:
    void AddBubbleSet(int alphaBase);
    void AddShockRings(int variant);

    RibbonJoint m_joint;
    std::vector<CParticle*> m_bubbles;
    std::vector<CParticle*> m_shockRings;
    std::array<const CTexture*, kBubbleFrames> m_bubbleFrames{};
};

class CLevel150SubEffect : public CEffect {
public:
    static constexpr int kWaves = 4;

    CLevel150SubEffect() : CEffect(-1) {}

    void Init() override;
    void Update() override;
    void Render() override;
    void ReleaseParticles() override;
    void SetColor(int r, int g, int b) override;
    void SetDestBlend(int blend) override;

    const std::vector<CParticle*>& Particles() const { return m_particles; }

private:
    std::vector<CParticle*> m_particles;
};
