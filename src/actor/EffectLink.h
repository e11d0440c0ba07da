// The one door from the objects of the world to the effects, so that they need no effect class.
#pragma once

#include "base/MsgArg.h"
#include "graphics/Math3d.h"

class CAbleToMakeEffect;
class CGameActor;
class CGameObject;
class CVorEffect;
class IEmitterTuning;
enum class EffectId : int;
enum class EffectMsg : int;

// Launched effects. A null effect, which LaunchEffect may give, is ignored.

Handle<CVorEffect> MakeVorEffect(CAbleToMakeEffect& owner, EffectId id, const C3dVector& offset);
CGameObject* AsGameObject(CVorEffect* effect);
EffectId GetEffectId(const CVorEffect& effect);
void SendToEffect(CVorEffect* effect, EffectMsg msg, const MsgArg& a = kNoArg, const MsgArg& b = kNoArg,
                  const MsgArg& c = kNoArg);
void SetEffectColour(CVorEffect* effect, int red, int green, int blue);
int GetEffectLifetime(EffectId id); // in ticks

// The effect manager's effects, which are known by their owner's id.

bool IsMapEffect(EffectId id);
bool HasMapEffect(uint32_t ownerId, EffectId id);
// With a count above 0 the effect is one of orbs, and gets so many.
void MakeMapEffect(uint32_t ownerId, EffectId id, const C3dVector& position = {}, int orbCount = 0);
// A value other than -1 becomes the effect's value. False when nothing was made.
bool MakeAimedMapEffect(uint32_t ownerId, EffectId id, const C3dVector& position, uint32_t targetId, int value = -1);
// A particle fountain without owner, to be given its settings; null when none can be made.
IEmitterTuning* MakeLooseEmitter(const C3dVector& position);
void StopMapEffect(uint32_t ownerId, EffectId id);
void StartOrStopMapEffect(uint32_t ownerId, EffectId id, bool start);
void SetLightningAura(CGameActor& actor, bool on, int value);
