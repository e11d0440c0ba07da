// Rising healing rings with sparks, a magic circle on the ground, a rainbow, and rings of wind that spin on tilted
// planes. No effect type shows them yet; each class keeps its own default type id, and two choose their look by the
// type they are made for.
#pragma once

#include "effect/CEffect.h"
#include "effect/EffectKernels.h"
#include "effect/RingBandEffects.h"

#include <array>
#include <vector>

class CTexture;

class CHealEffect : public CEffect {
public:
    CHealEffect() : CEffect(-1) {}

    void Init() override;
    void Update() override;
    void Render() override;
    void ReleaseParticles() override;
    bool IsAlive() override { return !IsExpired(); }

    const std::vector<CParticle*>& RingsA() const { return m_ringsA; }
    const std::vector<CParticle*>& RingsB() const { return m_ringsB; }
    const std::vector<CParticle*>& Sparks() const { return m_sparks; }

private:
    void RunSequencer();
    void BuildRingsA(int kind);
    void BuildRingsB(int kind);
    void BuildSparks(int kind);
    void StepSpark(CParticle& spark);

    RibbonJoint m_ribbonA;
    RibbonJoint m_ribbonB;
    int m_fadeAgeA = 0;
    int m_fadeAgeB = 0;
    int m_stepCount = 0;
    std::array<const CTexture*, 2> m_sparkLooks{}; // plain and twinkling
    std::vector<CParticle*> m_ringsA;
    std::vector<CParticle*> m_ringsB;
    std::vector<CParticle*> m_sparks;
};

class CMapMagicZoneEffect : public CEffect {
public:
    CMapMagicZoneEffect() : CEffect(650) {}

    void Init() override;
    void Update() override;
    void Render() override;
    void ReleaseParticles() override;
    bool IsAlive() override { return IsOwnerAlive(); }

    const std::vector<CParticle*>& Circles() const { return m_circles; }
    const std::vector<CParticle*>& Sparkles() const { return m_sparkles; }
    const std::vector<CParticle*>& Rings() const { return m_rings; }

private:
    RibbonJoint m_ribbon;
    std::vector<CParticle*> m_circles;
    std::vector<CParticle*> m_sparkles;
    std::vector<CParticle*> m_rings;
};

// Seven coloured arcs that stand across the view as it was when the effect began.
class CRainbowEffect : public CRingBandEffect {
public:
    static constexpr int kBands = 7;

    CRainbowEffect() : CRingBandEffect(410) {}

    void Init() override;
    void Update() override;
    void Render() override;
    bool IsAlive() override { return !IsExpired(); }

private:
    void PlaceArcPoint(CParticle& particle);
};

// Twenty rings on tilted planes; the short-lived form fades in and out, the lasting one stays with its owner.
class CSphereWindRings : public CRingBandEffect {
public:
    static constexpr int kRingCount = 20;

protected:
    using CRingBandEffect::CRingBandEffect;

    struct RingLook {
        bool takesFirstAge;
        float halfWidthBase;
        float scale;
        int alpha;
        float lift;
        std::string_view texture;
        int red, green, blue; // -1 keeps white
    };
    void BuildRings(const RingLook& look);
    void PlaceTiltedPoint(CParticle& particle);
    static void Spin(CParticle& particle);
};

class CSphereWind2Effect : public CSphereWindRings {
public:
    CSphereWind2Effect() : CSphereWindRings(408) {}

    void Init() override;
    void Update() override;
    void Render() override;
    bool IsAlive() override { return !IsExpired(); }
};

class CSphereWindEffect : public CSphereWindRings {
public:
    CSphereWindEffect() : CSphereWindRings(-1) {}

    void Init() override;
    void Update() override;
    void Render() override;
    bool IsAlive() override { return IsOwnerAlive(); }
};
