// The one door from the objects of the world to the effects.
#include "actor/EffectLink.h"

#include "actor/CGameActor.h"

Handle<CVorEffect> MakeVorEffect(CAbleToMakeEffect&, EffectId, const C3dVector&)
{
    return {}; // TODO(CVorEffect): with a CurrentWorld(), make one, Init(owner, id, offset), add it to the world
}

CGameObject* AsGameObject(CVorEffect*)
{
    return nullptr; // TODO(CVorEffect): return effect
}

EffectId GetEffectId(const CVorEffect&)
{
    return EffectId::None; // TODO(CVorEffect): its id
}

void SendToEffect(CVorEffect* effect, EffectMsg msg, const MsgArg& a, const MsgArg& b, const MsgArg& c)
{
    if (CGameObject* object = AsGameObject(effect))
        object->SendMsg(nullptr, msg, a, b, c);
}

void SetEffectColour(CVorEffect*, int, int, int)
{
    // TODO(CVorEffect): its three colour values, unless it is null
}

int GetEffectLifetime(EffectId)
{
    return 0; // TODO(CVorEffect): the lifetime table
}

bool IsMapEffect(EffectId)
{
    return false; // TODO(CEffectMgr): IsRegisteredType
}

bool HasMapEffect(uint32_t, EffectId)
{
    return false; // TODO(CEffectMgr): HasEffect
}

void MakeMapEffect(uint32_t, EffectId, const C3dVector&, int)
{
    // TODO(CEffectMgr): MakeEffect when the type is registered, then CEnergyOrbEffect::SetOrbCount for a count above 0
}

bool MakeAimedMapEffect(uint32_t, EffectId, const C3dVector&, uint32_t, int)
{
    return false; // TODO(CEffectMgr): MakeEffect with the target, then the value
}

void StopMapEffect(uint32_t, EffectId)
{
    // TODO(CEffectMgr): StopEffect
}

void StartOrStopMapEffect(uint32_t ownerId, EffectId id, bool start)
{
    if (start)
        MakeMapEffect(ownerId, id);
    else
        StopMapEffect(ownerId, id);
}

void SetLightningAura(CGameActor&, bool, int)
{
    // TODO(CEffectMgr): MakeLightningAura
}
