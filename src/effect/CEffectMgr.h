// The effect manager: makes the map effects by type id, keeps them by owner, steps and draws them, and destroys them
// after the frame that last drew them. Also the small helpers that every effect class shares.
#pragma once

#include "base/Singleton.h"
#include "graphics/Math3d.h"

#include <initializer_list>
#include <list>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

class CAllocator;
class CEffect;
class CGameActor;
template <class T> class CEffectAllocator;

// The registry's rows stand beside their classes:
//
//     const EffectTypes<CSmokeEffect> kTypes{44};
//
// Listing an id twice makes the manager refuse to start.
struct EffectTypeRow {
    int typeId = 0;
    std::unique_ptr<CAllocator> (*makeFactory)() = nullptr;
};

std::vector<EffectTypeRow>& RegisteredEffectTypeRows();

template <class T> class EffectTypes {
public:
    EffectTypes(std::initializer_list<int> typeIds);
};

class CEffectMgr : public Singleton<CEffectMgr> {
public:
    static constexpr int kHighestTypeId = 60000;

    // Throws when the registry lists an id twice.
    CEffectMgr();
    ~CEffectMgr();

    // Null for a refused or unknown id. A second effect of one type for one owner (other than 0) is the first again.
    CEffect* MakeEffect(int ownerId, int typeId, const C3dVector& position = {}, int targetId = 0);
    CEffect* FindEffect(int ownerId, int typeId) const;
    bool HasEffect(int ownerId, int typeId) const { return FindEffect(ownerId, typeId) != nullptr; }
    bool IsRegisteredType(int typeId) const { return m_allocators.contains(typeId); }
    // The refusals of MakeEffect, without making anything.
    bool CanMakeEffect(int ownerId, int typeId) const;
    // The index-th live effect of a tunable type, in the order made.
    CEffect* GetTunableEffect(int typeId, int index) const;

    // All of these only queue: the effects are destroyed by DeleteQueued.
    void StopEffect(int ownerId, int typeId);
    void DeleteLater(CEffect* effect, bool removeFromOwner);
    void RemoveOwnerEffects(int ownerId);
    void RemoveUnownedEffects();
    void RemoveAll();
    // After the scene has been drawn.
    void DeleteQueued();

    // Each tick, before the world's objects.
    void Process();
    // After the world's objects; nothing while effects are switched off.
    void Render();

    // Reads the current map's effect-tool script into the tunable effects just made.
    void LoadMapEffectSettings();
    bool CheckEffectVersion(const std::string& stem);
    void ReadEffectInfo(const std::string& stem);
    void ReadTunableInfo(const std::string& stem);

    // The level-99 aura in the look of lightning, after the actor's lasting state effects are gone.
    void MakeLightningAura(CGameActor* actor, bool show, bool suppress);

    // Live effects, and those waiting for DeleteQueued.
    int CountEffects() const;
    int CountQueued() const;

private:
    using EffectList = std::list<std::unique_ptr<CEffect>>;

    bool RegisterEffectTypes();
    void ReleaseAllocators();
    void AddEffect(std::unique_ptr<CEffect> effect);
    // Moves the effects that were queued while a list was being walked.
    void CollectQueued();
    void Untune(const CEffect* effect);

    std::map<int, std::unique_ptr<CAllocator>> m_allocators;
    std::map<int, EffectList> m_effectsByOwner; // 0: effects without owner; an entry stays until RemoveAll
    EffectList m_deleteQueue;
    std::map<int, std::vector<CEffect*>> m_tunables; // by type, in the order made; owns nothing
    int m_walking = 0;                               // Process or Render is going through the lists
    bool m_hasMarked = false;                        // some queued effects still stand in an owner list
};

inline CEffectMgr& EffectMgr()
{
    return CEffectMgr::GetInstance();
}

// (lo + Rand() mod span) x 0.1, from a upward over the width of a..b, also when b < a.
float RandomStep(float a, float b);
// The player for the account's own id, else an actor, else a skill unit; null for 0.
CGameActor* FindLiveObject(int id);
// Degrees 0..360 of the direction (x, y); 0 for the zero vector.
float AngleFromVector2D(float x, float y);
// Without a player, the ground at the cell where the map was entered.
C3dVector GetPlayerPosition();

template <class T> EffectTypes<T>::EffectTypes(std::initializer_list<int> typeIds)
{
    for (int typeId : typeIds)
        RegisteredEffectTypeRows().push_back(
            {typeId, []() -> std::unique_ptr<CAllocator> { return std::make_unique<CEffectAllocator<T>>(); }});
}
