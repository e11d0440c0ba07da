// The one door from the objects of the world to the effects.
#include "actor/EffectLink.h"

#include "actor/CGameActor.h"
#include "effect/CEffect.h"
#include "effect/CEffectMgr.h"
#include "effect/CEnergyOrbEffect.h"
#include "effect/EmitterEffects.h"
#include "effect/skill/CVorEffect.h"
#include "effect/skill/EffectTable.h"
#include "world/CWorld.h"

// Serves two kinds of effect. A launched one is spawned into the current world, initialised for
// its owner and then reached through the returned handle, which is empty when there is no world. A
// map effect belongs to the effect manager and is addressed by owner id and effect id. Each
// manager call first asks whether the manager exists, so without one a request does nothing or
// answers false or null.
Handle<CVorEffect> MakeVorEffect(CAbleToMakeEffect& owner, EffectId id, const C3dVector& offset)
{
    CWorld* world = CurrentWorld();
    if (!world)
        return {};
    CVorEffect& effect = world->Spawn<CVorEffect>();
    effect.Init(owner, id, offset);
    return &effect;
}

// The conversion needs the complete class, which callers that know only the forward declaration
// lack. Null stays null, and SendToEffect relies on that.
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
    // An id without a table row counts as lasting 0 ticks.
    return row ? row->lifetime : 0;
}

bool IsMapEffect(EffectId id)
{
    return CEffectMgr::Exists() && EffectMgr().IsRegisteredType(Raw(id));
}

bool HasMapEffect(uint32_t ownerId, EffectId id)
{
    // Ids above 2^31 turn negative here, 3000000000 into -1294967296. Making and stopping use the
    // same cast, so they still name the same owner.
    return CEffectMgr::Exists() && EffectMgr().HasEffect(static_cast<int>(ownerId), Raw(id));
}

void MakeMapEffect(uint32_t ownerId, EffectId id, const C3dVector& position, int orbCount)
{
    if (!IsMapEffect(id))
        return;
    CEffect* effect = EffectMgr().MakeEffect(static_cast<int>(ownerId), Raw(id), position);
    // An effect of another class, or none, makes the cast null and leaves the count unused.
    if (auto* orbs = dynamic_cast<CEnergyOrbEffect*>(effect); orbs && orbCount > 0)
        orbs->SetOrbCount(orbCount);
}

IEmitterTuning* MakeLooseEmitter(const C3dVector& position)
{
    if (!IsMapEffect(EffectId::Emitter))
        return nullptr;
    return dynamic_cast<CEmitterEffect*>(EffectMgr().MakeEffect(0, Raw(EffectId::Emitter), position));
}

bool MakeAimedMapEffect(uint32_t ownerId, EffectId id, const C3dVector& position, uint32_t targetId, int value)
{
    if (!IsMapEffect(id))
        return false;
    CEffect* effect = EffectMgr().MakeEffect(static_cast<int>(ownerId), Raw(id), position, static_cast<int>(targetId));
    // Only -1 means that no value was given, so 0 is passed on.
    if (effect && value != -1)
        effect->SetCount(value);
    return effect != nullptr;
}

void StopMapEffect(uint32_t ownerId, EffectId id)
{
    if (CEffectMgr::Exists())
        EffectMgr().StopEffect(static_cast<int>(ownerId), Raw(id));
}

void StartOrStopMapEffect(uint32_t ownerId, EffectId id, bool start)
{
    if (start)
        MakeMapEffect(ownerId, id);
    else
        StopMapEffect(ownerId, id);
}

void SetLightningAura(CGameActor& actor, bool on, int value)
{
    if (CEffectMgr::Exists())
        EffectMgr().MakeLightningAura(&actor, on, value != 0);
}
