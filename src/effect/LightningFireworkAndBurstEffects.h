// Arched lightning bolts of thin tubes, 640 firework rockets that rise, burst and relaunch, and ten sprites thrown
// out from a point that fall and bounce. No effect type shows them yet; each class keeps its own default type id.
#pragma once

#include "effect/CEffect.h"
#include "effect/EffectKernels.h"

#include <array>
#include <cstdint>
#include <vector>

class CSpriteParticle;
class CTexture;

class CElectricEffect : public CEffect {
public:
    static constexpr int kArms = 4;
    static constexpr int kSegments = 20;
    static constexpr int kSides = 4; // the first only places the segment

    CElectricEffect() : CEffect(-1) {}

    void Init() override;
    void Update() override;
    void Render() override;
    void ReleaseParticles() override;
    bool IsAlive() override { return !IsExpired(); }

    const std::vector<CParticle*>& Particles() const { return m_particles; }

private:
    void Bolts(int startAngle);
    void Step(CParticle& particle);
    void PlaceSegment(CParticle& particle);

    int16_t m_heading = 0; // of the segment placed last, degrees
    C3dVector m_segStart;
    C3dVector m_segEnd;
    RibbonJoint m_tube;
    int m_stepCount = 0;
    std::vector<CParticle*> m_particles;
};

class CPokJukEffect : public CEffect {
public:
    static constexpr int kRockets = 640;

    CPokJukEffect() : CEffect(297) {}

    void Init() override;
    void Update() override;
    void Render() override;
    void ReleaseParticles() override;
    bool IsAlive() override { return IsOwnerAlive(); }

    const std::vector<CParticle*>& Rockets() const { return m_particles; }
    // The current point of a rocket, from the effect.
    const C3dVector& Head(const CParticle& rocket) const { return m_rockets[Slot(rocket)].trail[0]; }

private:
    struct Rocket {
        std::array<C3dVector, 4> trail; // the current point, then the three before
        int state = 0;                  // 0 rising, 1 burst
        int twinkle = 0;
        int delay = 0;
    };
    static size_t Slot(const CParticle& rocket);
    void Step(CParticle& particle);

    std::array<Rocket, kRockets> m_rockets{};
    std::array<const CTexture*, 3> m_looks{}; // by twinkle
    std::vector<CParticle*> m_particles;
};

class CSteal : public CEffect {
public:
    static constexpr int kSprites = 10;

    CSteal();

    void Init() override;
    void Update() override;
    void Render() override;
    void ReleaseParticles() override;
    bool IsAlive() override { return !IsExpired(); }

    const std::vector<CSpriteParticle*>& Sprites() const { return m_particles; }

private:
    void Step(CSpriteParticle& sprite);

    std::vector<CSpriteParticle*> m_particles;
    std::array<C3dVector, kSprites> m_offsets{};
};
