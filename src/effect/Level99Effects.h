// The aura of a character at the highest base level: a pulsing halo with three waving blue ribbons, and the lights
// that rise around it.
#pragma once

#include "effect/CEffect.h"
#include "effect/EffectKernels.h"

#include <array>
#include <vector>

class CLevel99Effect : public CEffect {
public:
    static constexpr int kRings = 3;
    static constexpr int kSegments = 22; // per ring; segment 0 only gives the first edge

    CLevel99Effect() : CEffect(200) {}

    void Init() override;
    void Update() override;
    void Render() override;
    void ReleaseParticles() override;
    bool IsAlive() override { return IsOwnerAlive(); }
    void SetColor(int r, int g, int b) override;
    void SetTextureName(std::string_view name) override;

    const std::vector<CParticle*>& Halo() const { return m_halo; }
    const std::vector<CParticle*>& Ribbons() const { return m_ribbons; }

private:
    void BuildHalo();
    void BuildRibbons();
    void PlaceRibbonSegment(CParticle& particle);
    static void StepHalo(CParticle& particle);

    RibbonJoint m_ribbon;
    std::vector<CParticle*> m_halo;
    std::vector<CParticle*> m_ribbons; // ring by ring
};

// Sixteen lights in four groups that rise unseen, appear at the owner, wander and rise 30 units, fade and start over.
class CLevel99OrbEffect : public CEffect {
public:
    static constexpr int kLights = 16;

    void Init() override;
    void Update() override;
    void Render() override;
    void ReleaseParticles() override;
    bool IsAlive() override { return IsOwnerAlive(); }

    const std::vector<CParticle*>& Lights() const { return m_particles; }
    const C3dVector& Offset(const CParticle& light) const;

protected:
    struct Look {
        std::string_view texture;
        float scale;
        int red, green, blue;
        bool upsideDown; // turned half round about X before the camera's latitude
    };

    CLevel99OrbEffect(int typeId, const Look& look) : CEffect(typeId), m_look(look) {}

private:
    void StepLight(CParticle& light);
    C3dVector& OffsetOf(const CParticle& light);

    Look m_look;
    std::array<C3dVector, kLights> m_offsets{}; // by light number, index + 4 x subIndex
    std::vector<CParticle*> m_particles;
};

// Blue-white lights.
class CLevel99Orb1Effect : public CLevel99OrbEffect {
public:
    CLevel99Orb1Effect();
};

// Small frost rings.
class CLevel99Orb2Effect : public CLevel99OrbEffect {
public:
    CLevel99Orb2Effect();
};
