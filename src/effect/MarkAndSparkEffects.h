// A floating kiss mark, a floating pocket, and sparks that hop away in trails. No effect type shows them yet; each
// class keeps its own default type id.
#pragma once

#include "effect/CEffect.h"

#include <string_view>
#include <vector>

class CParticle;

// One picture that floats above the owner, bobbing and breathing in width.
class CFloatingMarkEffect : public CEffect {
public:
    void Init() override;
    void Update() override;
    void Render() override;
    void ReleaseParticles() override;
    bool IsAlive() override { return IsOwnerAlive(); }

    int Phase() const { return m_phase; }
    const std::vector<CParticle*>& Particles() const { return m_particles; }

protected:
    struct Look {
        std::string_view texture;
        int alpha;
        int grey; // of all three channels
        float heightDrift, widthDrift;
        float width, height;
    };

    CFloatingMarkEffect(int typeId, const Look& look) : CEffect(typeId), m_look(look) {}

private:
    void Step(CParticle& particle);

    Look m_look;
    int m_phase = 0; // degrees 0..360
    std::vector<CParticle*> m_particles;
};

class CFortuneKiss : public CFloatingMarkEffect {
public:
    CFortuneKiss();
};

class CRichManKim : public CFloatingMarkEffect {
public:
    CRichManKim();
};

// Sixteen sparks that hop away from the effect in ever shorter hops, each drawing its trail of the last 20 steps as
// a thin tube that grows fainter and paler towards its end.
class CHitLineEffect : public CEffect {
public:
    static constexpr int kTrail = 20;

    CHitLineEffect();

    void Init() override;
    void Update() override;
    void Render() override;
    void ReleaseParticles() override;
    bool IsAlive() override { return !IsExpired(); }

    const std::vector<CParticle*>& Particles() const { return m_particles; }
    // Where history slot `slot` of a spark puts it, from the particle.
    static C3dVector TrailPoint(const CParticle& particle, int slot);

private:
    static void Step(CParticle& particle);

    std::vector<CParticle*> m_particles;
    C3dVector m_prevEdgeA; // the tube edge placed last, at the newer end
    C3dVector m_prevEdgeB; // and at the older end
};
