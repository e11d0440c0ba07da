// An object on which effects can be launched. The world owns them; this keeps track of those it launched.
#pragma once

#include "actor/CRenderObject.h"

#include <initializer_list>
#include <vector>

class CVorEffect;
enum class EffectId : int;

class CAbleToMakeEffect : public CRenderObject {
public:
    CAbleToMakeEffect();
    ~CAbleToMakeEffect() override;

    // Null while effects are off, unless the effect must always show. The offset is turned by the angle, in degrees.
    CVorEffect* LaunchEffect(EffectId id, const C3dVector& offset = {}, float angle = 0);

    bool OwnsEffect(const CVorEffect* effect) const;
    bool HasEffect(EffectId id) const { return FindEffect(id) != nullptr; }
    CVorEffect* FindEffect(EffectId id) const;
    CVorEffect* FindEffect(std::initializer_list<EffectId> ids) const; // the oldest of any of them

    // These two leave the effect manager's effects alone; ActorMsg::StopEffect with a sender reaches those.
    void StopEffect(EffectId id); // the oldest of that id
    void StopEffects(EffectId id);
    CVorEffect* RestartEffect(EffectId id); // StopEffects, then LaunchEffect
    // Forgets the two held effects, the two state words and that 127 was asked for; the effects themselves live on,
    // and stay listed.
    void ResetEffectFields();

    bool m_launched127 = false; // effect 127 was asked for once, even while effects were off
    // Kept for the objects that carry effects; this class itself never reads them.
    int32_t m_effectState1 = -1;
    int32_t m_effectState2 = 0;

protected:
    MsgArg OnMsg(CGameObject* sender, ActorMsg msg, const MsgArgs& args) override;

private:
    void Dismiss(CVorEffect* effect);
    void Forget(const CGameObject* effect);

    std::vector<Handle<CVorEffect>> m_effectList;
    Handle<CVorEffect> m_specialEffect1;
    Handle<CVorEffect> m_specialEffect2;
};
