// Items thrown from the effect's place to its target: bottles, knives, stars, coins, spores and spirit spheres. Each
// item flies a straight ground line on a half-sine arc, spins, trails fading copies and fades once it has arrived.
#pragma once

#include "effect/CEffect.h"
#include "effect/EffectKernels.h"

#include <vector>

class CParticle;

// Ends when its time is over.
class CThrowItemEffect : public CEffect {
public:
    static constexpr int kMostItems = 360; // a server's sphere count can be far more

    CThrowItemEffect() : CEffect(-1) {}

    void Init() override;
    void Update() override;
    void Render() override;
    void ReleaseParticles() override;
    bool IsAlive() override { return !IsExpired(); }
    // The potions take their colour from the count, which the launcher gives after the effect is made.
    void SetCount(int count) override;

    void SetupParticle(CParticle& particle);
    void Aim(CParticle& particle);
    void StepParticle(CParticle& particle);

    const std::vector<CParticle*>& Particles() const { return m_particles; }
    int FlightSteps() const { return m_flightSteps; }
    float ArcHeight() const { return m_arcHeight; }

private:
    // Colour and blend of the potions, by the count.
    void ApplyCountColour(CParticle& particle) const;

    int m_flightSteps = 0;
    int m_startDelay = 0; // age before which nothing moves
    int m_itemCount = 1;
    int m_trailLength = 4; // particles per item: the head and its copies
    float m_heightDelta = 0;
    float m_arcHeight = 0;
    TrailLink m_trail;                   // handed from each particle to the next within a step
    std::vector<CParticle*> m_particles; // item by item, each head first
};
