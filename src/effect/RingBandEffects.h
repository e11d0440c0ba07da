// Glowing bands that stand on a circle around the effect: a turning pillar, petal-shaped and pulsing casting rings,
// spreading rings and thin red columns. No effect type shows them yet; each class keeps its own default type id, and
// two of them choose their look by the type they are made for.
#pragma once

#include "effect/CEffect.h"
#include "effect/EffectKernels.h"

#include <vector>

// The members every ring band effect has.
class CRingBandEffect : public CEffect {
public:
    void ReleaseParticles() override;
    const std::vector<CParticle*>& Particles() const { return m_particles; }

protected:
    using CEffect::CEffect;

    // Taken with the unit quad and the effect's type, place and ring number; null when the pool is out.
    CParticle* AddParticle(int index, int ring, std::string_view texture, int kind = 1);

    RibbonJoint m_ribbon;
    std::vector<CParticle*> m_particles; // ring by ring
};

// Four rings that grow into a turning pillar, one 30 steps behind the other, and sink again after 800 steps.
class CMappillarEffect : public CRingBandEffect {
public:
    CMappillarEffect() : CRingBandEffect(247) {}

    void Init() override;
    void Update() override;
    void Render() override;
    bool IsAlive() override { return IsOwnerAlive(); }

private:
    void Step(CParticle& particle);
    void PlacePoint(CParticle& particle);
};

// Two sets of four rings that swell into petals.
class CFlowerCastingEffect : public CRingBandEffect {
public:
    CFlowerCastingEffect() : CRingBandEffect(-1) {}

    void Init() override;
    void Update() override;
    void Render() override;
    bool IsAlive() override { return !IsExpired(); }

private:
    void Step(CParticle& particle);
};

// Casting rings that pulse, in the colours of the type they are made for.
class CSaintCastingEffect : public CRingBandEffect {
public:
    CSaintCastingEffect() : CRingBandEffect(-1) {}

    void Init() override;
    void Update() override;
    void Render() override;
    bool IsAlive() override { return !IsExpired(); }

private:
    void Step(CParticle& particle);
};

// Rings that spread and lean out, in the colours of the type they are made for.
class CVolcanoEffect : public CRingBandEffect {
public:
    CVolcanoEffect() : CRingBandEffect(-1) {}

    void Init() override;
    void Update() override;
    void Render() override;
    // Until every particle has faded; at once without any.
    bool IsAlive() override;

private:
    void Step(CParticle& particle);
};

// Eight thin red columns that shoot up from random points around the effect.
class CRedLineEffect : public CRingBandEffect {
public:
    CRedLineEffect() : CRingBandEffect(800) {}

    void Init() override;
    void Update() override;
    void Render() override;
    bool IsAlive() override { return !IsExpired(); }

private:
    void BuildLines(bool wide);
    void Step(CParticle& particle);
};
