// Effects drawn with frames of act and sprite files: chimney smoke, one animated sprite, and falling petals.
#pragma once

#include "effect/CEffect.h"

#include <vector>

class CSpriteParticle;

// Up to four puffs that rise in slightly tilted directions, turn, fade and start again every 50 steps.
class CSmokeEffect : public CEffect {
public:
    static constexpr int kPuffs = 4;
    static constexpr int kPuffLife = 50; // steps

    CSmokeEffect() : CEffect(44) {}

    void Init() override;
    void Update() override;
    void Render() override;
    void ReleaseParticles() override;
    bool IsAlive() override { return IsOwnerAlive(); }

    int VisibleCount() const { return m_visibleCount; }
    const std::vector<CSpriteParticle*>& Puffs() const { return m_particles; }

private:
    void StepPuff(CSpriteParticle& puff);
    static void RespawnPuff(CSpriteParticle& puff);

    int m_visibleCount = 1; // puffs drawn: those with an index below it
    std::vector<CSpriteParticle*> m_particles;
};

// One animated sprite at the owner for 100 steps.
class CSpriteEffect : public CEffect {
public:
    CSpriteEffect() : CEffect(-1) {}

    void Init() override;
    void Update() override;
    void Render() override;
    void ReleaseParticles() override;
    bool IsAlive() override { return !IsExpired(); }

    const std::vector<CSpriteParticle*>& Sprites() const { return m_particles; }

private:
    void SetupSprite(CSpriteParticle& sprite);

    std::vector<CSpriteParticle*> m_particles;
};

// Fifty petals that fall from 40 units above the effect, drift sideways and fade.
class CScatterEffect : public CEffect {
public:
    static constexpr int kPetals = 50;

    CScatterEffect() : CEffect(-1) {}

    void Init() override;
    void Update() override;
    void Render() override;
    void ReleaseParticles() override;
    bool IsAlive() override { return !IsExpired(); }

    const std::vector<CSpriteParticle*>& Petals() const { return m_particles; }

private:
    void SetupPetal(CSpriteParticle& petal);
    static void StepPetal(CSpriteParticle& petal);

    std::vector<CSpriteParticle*> m_particles;
};
