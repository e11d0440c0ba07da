// The base of the map effects: following the owner, culling far from the player, and the end tests.
#include "effect/CEffect.h"

#include "actor/CGameActor.h"
#include "effect/CEffectMgr.h"

bool CEffect::CheckCulled()
{
    m_culled = !IsNearPlayer();
    return m_culled;
}

void CEffect::Process(int ownerId)
{
    if (const CGameActor* owner = FindLiveObject(ownerId))
        m_pos = owner->m_pos;
    CheckCulled();
    // The emitters answer the opposite from CheckCulled, so the field decides.
    if (m_culled)
        return;
    Update();
    ++m_age;
}

void CEffect::Draw()
{
    if (!m_culled)
        Render();
}

bool CEffect::CheckAlive()
{
    if (IsAlive())
        return false;
    EffectMgr().DeleteLater(this, false);
    return true;
}

void CEffect::SetTarget(int id)
{
    if (const CGameActor* target = FindLiveObject(id)) {
        m_targetId = id;
        m_targetPos = target->m_pos;
    }
}

bool CEffect::IsNearPlayer() const
{
    return (m_pos - GetPlayerPosition()).Length() < kCullDistance;
}

bool CEffect::IsOwnerAlive() const
{
    return m_ownerId == 0 || FindLiveObject(m_ownerId);
}

CGameActor* CEffect::FindOwner() const
{
    return FindLiveObject(m_ownerId);
}
