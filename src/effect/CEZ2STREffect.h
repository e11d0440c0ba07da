// The map effect that plays one str animation at its place: once, or over and over for as long as its owner lives.
#pragma once

#include "effect/CEffect.h"

class CEZ2STRParticle;

class CEZ2STREffect : public CEffect {
public:
    CEZ2STREffect() : CEffect(-1) {}

    void Init() override;
    void Update() override;
    void Render() override;
    void ReleaseParticles() override;
    bool IsAlive() override;

    // Nothing for an id without a file.
    void SetAnimationById(CEZ2STRParticle& particle, int typeId) const;
    // Lifts an over-head animation to the top of its owner; whether it moved the particle.
    bool PlaceOverHead(CEZ2STRParticle& particle) const;

    CEZ2STRParticle* Particle() const { return m_particle; }

private:
    CEZ2STRParticle* m_particle = nullptr; // from the pool
};
