// The base of the map effects that the effect manager keeps by type id, and the factories that make them.
//
// An effect follows its owner object, is stepped once per tick while it is near the player, draws its particles every
// frame and ends by answering false from IsAlive; the manager destroys it after the frame that last drew it. See
// docs/effects.md for how to add a class.
#pragma once

#include "graphics/Math3d.h"

#include <array>
#include <new>
#include <string>
#include <string_view>

class CGameActor;

// What the map tuning functions write for the floor and chain effects to take up when they restart.
struct EFFECT_PARTICLE_DEFAULTS {
    float particleSpeed = 0;
    float particleScale = 0;
    int particleAngle = 0;       // whole degrees
    float particleAngleStep = 0; // times a particle's subIndex gives its second angle
    int particleAlpha = 0;
    std::array<float, 21> particleParams{};
};

class CEffect {
public:
    static constexpr int kDefaultLife = 60;     // steps
    static constexpr float kCullDistance = 130; // from the player; at this distance or more the effect is frozen

    explicit CEffect(int typeId) : m_typeId(typeId) {}
    CEffect(const CEffect&) = delete;
    CEffect& operator=(const CEffect&) = delete;
    // The particles must have been given back already (ReleaseParticles).
    virtual ~CEffect() = default;

    // Once, with owner, target, position and type id set: load textures, take particles, set the life.
    virtual void Init() {}
    // Sets m_culled from the distance to the player and answers it. The emitters answer the opposite.
    virtual bool CheckCulled();
    // One step of the particles; only while not culled.
    virtual void Update() {}
    // Queues the particles; only while not culled and while effects are shown.
    virtual void Render() {}
    // Gives every particle back to its pool and empties the lists.
    virtual void ReleaseParticles() {}
    virtual bool IsAlive() { return IsOwnerAlive(); }
    // Starts the particles over; reached only through the map tuning functions.
    virtual void Restart() {}
    // -1 keeps a channel in the classes that take a colour.
    virtual void SetColor(int /*r*/, int /*g*/, int /*b*/) {}
    virtual void SetSrcBlend(int /*blend*/) {}
    virtual void SetDestBlend(int /*blend*/) {}
    virtual void SetTextureName(std::string_view /*name*/) {}
    // A number from whoever launched it; most classes ignore it.
    virtual void SetCount(int count) { m_count = count; }

    // One tick as the manager drives it: follow the owner, cull, and while near, Update and age.
    void Process(int ownerId);
    void Draw();
    // Queues the effect for deletion when it is no longer alive, and answers whether it did.
    bool CheckAlive();

    void SetOwner(int id) { m_ownerId = id; }
    // Kept only when the id names a live object.
    void SetTarget(int id);
    void SetTypeId(int id) { m_typeId = id; }
    void SetPosition(const C3dVector& position) { m_pos = position; }
    void SetTargetPosition(const C3dVector& position) { m_targetPos = position; }
    void SetTargetId(int id) { m_targetId = id; }
    void SetCulled(bool culled) { m_culled = culled; }

    int TypeId() const { return m_typeId; }
    int OwnerId() const { return m_ownerId; }
    int TargetId() const { return m_targetId; }
    int Age() const { return m_age; }
    int Life() const { return m_life; }
    int Count() const { return m_count; }
    bool IsCulled() const { return m_culled; }
    const C3dVector& Position() const { return m_pos; }
    const C3dVector& TargetPosition() const { return m_targetPos; }
    EFFECT_PARTICLE_DEFAULTS& ParticleDefaults() { return m_particleDefaults; }

    bool IsExpired() const { return m_age >= m_life; }
    bool IsNearPlayer() const;
    // True without an owner, or while the owner object exists.
    bool IsOwnerAlive() const;
    // The live owner, or null.
    CGameActor* FindOwner() const;

protected:
    int m_typeId;
    C3dVector m_pos;
    C3dVector m_targetPos; // where the target stood when it was set
    int m_ownerId = 0;     // 0: none
    int m_targetId = 0;
    int m_age = 0; // steps lived
    int m_life = kDefaultLife;
    int m_count = 1;
    bool m_culled = false;
    EFFECT_PARTICLE_DEFAULTS m_particleDefaults;

private:
    friend class CEffectMgr;
    bool m_isQueued = false; // for deletion; it is stepped and drawn no more
};

// A factory that the registry holds, one per effect-type id.
class CAllocator {
public:
    virtual ~CAllocator() = default;
    // Null when memory is out.
    virtual CEffect* Create() = 0;
};

template <class T> class CEffectAllocator final : public CAllocator {
public:
    CEffect* Create() override { return new (std::nothrow) T(); }
};
