// The particle fountains of the map: a fixed set of billboards that leave the emitter at a random rate, fly under a
// constant acceleration, fade in and out and start again; and the emitter whose particles play a short animation.
#pragma once

#include "effect/CEffect.h"
#include "effect/EffectTuning.h"

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

class CParticle;
class CTexture;

// Which of an emitter's particles are flying. Free particles are handed out by address, the lowest first.
class CParticleSlots {
public:
    // Enters the particle as free, once.
    void Add(CParticle* particle);
    // The free particle of the lowest address, now in use; null when all are.
    CParticle* Acquire();
    void Release(CParticle* particle);
    bool IsActive(CParticle* particle) const;
    // By the order in which the particle was added.
    bool IsActiveAt(int order) const { return m_isActive[order] != 0; }
    void ReleaseAt(int order);
    void FreeAll();
    void Clear();

    int CountInUse() const { return m_inUse; }
    int Size() const { return static_cast<int>(m_byOrder.size()); }

private:
    std::map<CParticle*, int> m_orderOf;
    std::vector<CParticle*> m_byOrder;
    std::vector<uint8_t> m_isActive; // by order
    std::set<CParticle*> m_free;
    int m_inUse = 0;
};

class CEmitterEffect : public CEffect, public IEmitterTuning {
public:
    static constexpr int kMostParticles = 10'000; // what a script may ask for

    CEmitterEffect();
    ~CEmitterEffect() override;

    void Init() override;
    // Answers whether the player is near, the opposite of the base: a far emitter stops emitting and is frozen only
    // once its last particle has ended.
    bool CheckCulled() override;
    void Update() override;
    void Render() override;
    void ReleaseParticles() override;
    // With its owner; one given a life limit also ends once its age passes that.
    bool IsAlive() override;
    void Restart() override;

    EMITTER_SETTINGS& EmitterSettings() override { return m_settings; }
    void SetColorAlpha(int r, int g, int b, int a) override;
    void SetTextureFile(std::string_view name) override { m_textureFile = name; }
    void SetParticleSpeed(float speed) override;
    // Remakes every particle, all free, when the count changes; at most kMostParticles.
    void SetParticleCount(int count) override;
    // Only the dust's smoke, which has no owner to end with, is given one.
    void SetLifeLimit(int steps) override { m_lifeLimit = steps; }

    // Particles to start this step, by the rate and the fraction carried over.
    int EmitCount();
    // Starts that many, as far as free particles last.
    void Emit();
    void RenderParticle(CParticle& particle) const;

    const std::vector<CParticle*>& Particles() const { return m_particles; }
    const CParticleSlots& Slots() const { return m_slots; }
    const std::string& TextureFile() const { return m_textureFile; }
    int ParticleCount() const { return m_particleCount; }
    bool IsFarFromPlayer() const { return m_farFromPlayer; }
    int LifeLimit() const { return m_lifeLimit; }

protected:
    virtual void InitParticle(CParticle& particle);
    // `order` is the particle's place in Particles() and in the slots.
    virtual void UpdateParticle(CParticle& particle, int order);
    void MoveParticle(CParticle& particle) const;

    EMITTER_SETTINGS m_settings;
    int m_particleCount = 40;

private:
    bool m_farFromPlayer = false;
    int m_lifeLimit = 0; // steps; 0 for none
    float m_emitCarry = 0;
    float m_timeStep = 1.0f / 60;
    int m_red = 255, m_green = 255, m_blue = 255, m_alpha = 255; // alpha is kept only; particles fade by themselves
    std::string m_textureFile = "smoke2.bmp";
    float m_startSpeed = 1;
    std::vector<CParticle*> m_particles; // in the order made, the order of the slots
    CParticleSlots m_slots;
    C3dMatrix m_facing; // the camera's tilt, for this step
};

// An emitter whose particles each run through the five frames of a shock wave or of a plasma glow.
class CAnimatedEmitterEffect : public CEmitterEffect {
public:
    static constexpr int kFrames = 5;
    static constexpr int kStepsPerFrame = 8;

    CAnimatedEmitterEffect();

    void Init() override;

    const std::array<std::vector<std::string>, 2>& FrameNames() const { return m_frameNames; }

protected:
    void InitParticle(CParticle& particle) override;
    void UpdateParticle(CParticle& particle, int order) override;

private:
    std::array<std::vector<std::string>, 2> m_frameNames; // 0 the shock wave, 1 the plasma glow
    std::array<std::array<const CTexture*, kFrames>, 2> m_frames{};
};
