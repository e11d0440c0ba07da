// A whirlwind around the owner: a funnel of spinning blue squares that narrows towards the ground, and two sets of
// cloud ribbon rings that turn and widen around it.
#pragma once

#include "effect/CEffect.h"
#include "effect/EffectKernels.h"

#include <vector>

class CStormKickEffect : public CEffect {
public:
    static constexpr int kSquares = 10;
    static constexpr int kRings = 4; // per set
    static constexpr int kSegments = 21;

    CStormKickEffect() : CEffect(-1) {}

    void Init() override;
    void Update() override;
    void Render() override;
    void ReleaseParticles() override;
    bool IsAlive() override { return !IsExpired(); }

    const std::vector<CParticle*>& Funnel() const { return m_funnel; }
    const std::vector<CParticle*>& Rings() const { return m_rings; }

private:
    void BuildFunnel(int set);
    void BuildRings(int set);
    static void PlaceSquare(CParticle& square);
    static void StepSquare(CParticle& square);
    void StepRingSegment(CParticle& segment);

    RibbonJoint m_ribbon;
    std::vector<CParticle*> m_funnel; // top to bottom
    std::vector<CParticle*> m_rings;  // two sets of 4 rings x 21 segments
};
