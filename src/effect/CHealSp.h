// Three turning, light-blue column bands around the owner with sparks rising around them, for 100 steps. No type id
// makes it: the ids it could take belong to the skill effects.
#pragma once

#include "effect/CEffect.h"

#include <list>
#include <vector>

class CParticle;
class CSpriteParticle;

class CHealSp : public CEffect {
public:
    static constexpr int kBands = 3;
    static constexpr int kSegments = 10; // per band

    CHealSp();

    void Init() override;
    void Update() override;
    void Render() override;
    void ReleaseParticles() override;
    bool IsAlive() override { return !IsExpired(); }

    const std::vector<CParticle*>& Rings() const { return m_rings; }
    const std::list<CSpriteParticle*>& Sparks() const { return m_sparks; }
    int RingAlpha() const { return m_ringAlpha; }

private:
    void AddSpark();
    void StepBand(CParticle& particle);
    void StepSpark(CSpriteParticle& spark) const;

    std::vector<CParticle*> m_rings;
    std::list<CSpriteParticle*> m_sparks;
    int m_fadeStart = 80; // steps
    int m_ringAlpha = 0;
};
