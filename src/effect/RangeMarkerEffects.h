// Marks on the ground around an owner: a small marker on every cell of a square, and one large grey square.
#pragma once

#include "effect/CEffect.h"

#include <vector>

class CParticle;
class CTexture;

// Lives as long as its owner.
class CCellRangeEffect : public CEffect {
public:
    static constexpr int kMostReach = 32; // cells each way; a server may send any number

    CCellRangeEffect() : CEffect(-1) {}

    // (2n + 1) squared markers, n being the owner's state-point value.
    void Init() override;
    void Update() override;
    void Render() override;
    void ReleaseParticles() override;

    const std::vector<CParticle*>& Particles() const { return m_particles; }

private:
    float m_cellSize = 5;
    std::vector<CParticle*> m_particles;
    const CTexture* m_marker = nullptr;
};

// The grey square of type 991 ends after 300 steps; other types never end by themselves.
class CSquareRangeEffect : public CEffect {
public:
    CSquareRangeEffect() : CEffect(-1) {}

    void Init() override;
    void Update() override;
    void Render() override;
    void ReleaseParticles() override;
    bool IsAlive() override;

    const std::vector<CParticle*>& Particles() const { return m_particles; }

    // The grey square of type 991: its size, and its life, colour and blend.
    void SetSizeByType();
    void ApplyTypeLook(CParticle& particle);

private:
    float m_size = 1;
    std::vector<CParticle*> m_particles;
};
