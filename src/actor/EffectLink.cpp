// The one door from the objects of the world to the effects.
#include "actor/EffectLink.h"

#include "actor/CGameActor.h"
#include "effect/skill/CVorEffect.h"
#include "effect/skill/EffectTable.h"
#include "world/CWorld.h"

Handle<CVorEffect> MakeVorEffect(CAbleToMakeEffect& owner, EffectId id, const C3dVector& offset)
{
    CWorld* world = CurrentWorld();
    if (!world)
        return {};
    CVorEffect& effect = world->Spawn<CVorEffect>();
    effect.Init(owner, id, offset);
    return &effect;
}

CGameObject* AsGameObject(CVorEffect* effect)
{
    return effect;
}

EffectId GetEffectId(const CVorEffect& effect)
{
    return effect.m_effectId;
}

void SendToEffect(CVorEffect* effect, EffectMsg msg, const MsgArg& a, const MsgArg& b, const MsgArg& c)
{
    if (CGameObject* object = AsGameObject(effect))
        object->SendMsg(nullptr, msg, a, b, c);
}

void SetEffectColour(CVorEffect* effect, int red, int green, int blue)
{
    if (!effect)
        return;
    effect->m_colorR = red;
    effect->m_colorG = green;
    effect->m_colorB = blue;
}

int GetEffectLifetime(EffectId id)
{
    const EffectRow* row = FindEffectRow(id);
    return row ? row->lifetime : 0;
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
