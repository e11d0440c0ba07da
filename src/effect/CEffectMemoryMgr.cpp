// The particle pools.
#include "effect/CEffectMemoryMgr.h"

#include "effect/Particles.h"
#include "platform/Dialogs.h"

#include <stdexcept>

// Keeps returned particles in one free list per kind and hands them out again. Take draws from the
// pool of a kind and marks the particle with it; FreeParticle reads that mark to choose the
// clean-up and the pool, so it must not change in between. The pools are found by their index,
// which is why the constructor insists on their order. Between the two calls the caller owns the
// particle through a raw pointer.
template <class T> CEffectMemoryPool<T>::~CEffectMemoryPool() = default;

template <class T> CParticle* CEffectMemoryPool<T>::Alloc()
{
    if (m_freeList.empty())
        return new (std::nothrow) T(0, 0, 0, -1);
    // Ownership is released before the pop, which would otherwise delete the particle along with
    // its list entry.
    T* particle = m_freeList.front().release();
    m_freeList.pop_front();
    particle->Reset();
    return particle;
}

template <class T> void CEffectMemoryPool<T>::Free(CParticle* particle)
{
    // The cast is unchecked, so the particle must really be a T. It must also come back only once:
    // a second entry would give it two owners.
    m_freeList.emplace_back(static_cast<T*>(particle));
}

CEffectMemoryMgr::CEffectMemoryMgr()
{
    if (!InitPools())
        throw std::runtime_error("the particle pools are made out of order");
}

CEffectMemoryMgr::~CEffectMemoryMgr() = default;

// Each pool's place in the vector is its kind, so they are made in kind order only.
bool CEffectMemoryMgr::InitPools()
{
    const auto add = [this](size_t expected, std::unique_ptr<IEffectMemoryPool> pool) {
        // A pool is accepted only if its index equals the current size, and the first refusal
        // stops the chain below.
        if (m_pools.size() != expected)
            return false;
        m_pools.push_back(std::move(pool));
        return true;
    };
    if (add(0, std::make_unique<CEffectMemoryPool<CParticle>>()) &&
        add(1, std::make_unique<CEffectMemoryPool<CSpriteParticle>>()) &&
        add(2, std::make_unique<CEffectMemoryPool<CEZ2STRParticle>>()))
        return true;
    ShowErrorBox("CEffectMemoryMgr error", "Input sequence is incorrect.");
    return false;
}

// The kind is always one of the three pools.
CParticle* CEffectMemoryMgr::Alloc(int kind)
{
    // The index is not checked here, while CountFree answers 0 for a kind out of range.
    return m_pools[kind]->Alloc();
}

void CEffectMemoryMgr::Free(int kind, CParticle* particle)
{
    m_pools[kind]->Free(particle);
}

int CEffectMemoryMgr::CountFree(int kind) const
{
    return kind >= 0 && kind < static_cast<int>(m_pools.size()) ? m_pools[kind]->CountFree() : 0;
}

namespace {

template <class T> T* Take(ParticlePool kind, float x, float y, float z, int renderFlags)
{
    auto* particle = static_cast<T*>(EffectMemoryMgr().Alloc(static_cast<int>(kind)));
    if (!particle)
        return nullptr;
    particle->m_poolKind = kind;
    particle->m_pos = {x, y, z};
    particle->m_renderFlags = renderFlags;
    return particle;
}

} // namespace

CParticle* AllocParticle(float x, float y, float z, int renderFlags)
{
    return Take<CParticle>(ParticlePool::Plain, x, y, z, renderFlags);
}

CSpriteParticle* AllocSpriteParticle(float x, float y, float z, int renderFlags)
{
    return Take<CSpriteParticle>(ParticlePool::Sprite, x, y, z, renderFlags);
}

CEZ2STRParticle* AllocStrParticle(float x, float y, float z, int renderFlags)
{
    return Take<CEZ2STRParticle>(ParticlePool::Str, x, y, z, renderFlags);
}

void FreeParticle(CParticle* particle)
{
    if (!particle)
        return;
    // Files are let go before the particle enters its list, so one that waits there, perhaps for
    // long, keeps none locked.
    if (particle->m_poolKind == ParticlePool::Sprite)
        static_cast<CSpriteParticle*>(particle)->ReleaseFiles();
    else if (particle->m_poolKind == ParticlePool::Str)
        static_cast<CEZ2STRParticle*>(particle)->ReleaseAnimation();
    // An effect may outlive the pools at shutdown; its particles are then deleted directly.
    if (CEffectMemoryMgr::Exists())
        EffectMemoryMgr().Free(static_cast<int>(particle->m_poolKind), particle);
    else
        delete particle;
}
