// The three pools that particles come from and go back to, so that effects which emit all the time allocate nothing
// once the pools are warm.
#pragma once

#include "base/Singleton.h"

#include <deque>
#include <memory>
#include <vector>

class CParticle;
class CSpriteParticle;
class CEZ2STRParticle;

class IEffectMemoryPool {
public:
    virtual ~IEffectMemoryPool() = default;
    // Reset, or new; null when memory is out.
    virtual CParticle* Alloc() = 0;
    virtual void Free(CParticle* particle) = 0;
    virtual int CountFree() const = 0;
};

// First in, first out: the particle free longest is handed out first.
template <class T> class CEffectMemoryPool final : public IEffectMemoryPool {
public:
    ~CEffectMemoryPool() override;
    CParticle* Alloc() override;
    void Free(CParticle* particle) override;
    int CountFree() const override { return static_cast<int>(m_freeList.size()); }

private:
    std::deque<std::unique_ptr<T>> m_freeList;
};

class CEffectMemoryMgr : public Singleton<CEffectMemoryMgr> {
public:
    // Throws when the pools cannot be made.
    CEffectMemoryMgr();
    ~CEffectMemoryMgr();

    CParticle* Alloc(int kind);
    void Free(int kind, CParticle* particle);
    int CountFree(int kind) const;

private:
    bool InitPools();

    std::vector<std::unique_ptr<IEffectMemoryPool>> m_pools; // by ParticlePool
};

inline CEffectMemoryMgr& EffectMemoryMgr()
{
    return CEffectMemoryMgr::GetInstance();
}

// Each sets the position, the render flags and the pool kind. Null when none can be had.
CParticle* AllocParticle(float x, float y, float z, int renderFlags);
CSpriteParticle* AllocSpriteParticle(float x, float y, float z, int renderFlags);
CEZ2STRParticle* AllocStrParticle(float x, float y, float z, int renderFlags);
// Back to the pool of its kind; deleted when the pools are gone. Its files are unlocked. Null is ignored.
void FreeParticle(CParticle* particle);

// Gives back every particle of a list and empties it.
template <class List> void FreeParticles(List& particles)
{
    for (auto* particle : particles)
        FreeParticle(particle);
    particles.clear();
}
