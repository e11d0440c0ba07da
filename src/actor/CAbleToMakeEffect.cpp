// An object on which effects can be launched.
#include "actor/CAbleToMakeEffect.h"

#include "actor/ActorMsg.h"
#include "actor/EffectLink.h"
#include "base/Numeric.h"
#include "effect/EffectId.h"
#include "effect/EffectMsg.h"
#include "session/CSession.h"

#include <algorithm>

namespace {

// Bounds the ids that are launched. Effects that always show skip this test along with the option.
constexpr int kHighestEffectId = 60000;

// The effect manager knows its effects by the id of the object that asks.
const CRenderObject* MapEffectOwner(const CGameObject* sender, EffectId id)
{
    // Null means that the object's own list is to be used: there is no sender, the effect is not
    // the manager's, or the sender is not a CRenderObject and so has no gid.
    return sender && IsMapEffect(id) ? dynamic_cast<const CRenderObject*>(sender) : nullptr;
}

} // namespace

CAbleToMakeEffect::CAbleToMakeEffect() = default;

CAbleToMakeEffect::~CAbleToMakeEffect()
{
    // The list is emptied before the messages go out. An effect that answers with EffectEnded then
    // changes the empty member and not the vector being walked.
    for (const Handle<CVorEffect>& effect : std::exchange(m_effectList, {})) {
        if (CGameObject* object = AsGameObject(effect.Get()))
            object->SendMsg(this, EffectMsg::OwnerGone);
    }
}

CVorEffect* CAbleToMakeEffect::LaunchEffect(EffectId id, const C3dVector& offset, float angle)
{
    if (id == EffectId::PoisonReact)
        m_launched127 = true;
    if (!IsAlwaysShownEffect(id) && (!Session().m_options.effectOn || !InRange(Raw(id), 0, kHighestEffectId)))
        return nullptr;
    if (id == EffectId::BlurCopies && !m_effectGate)
        return nullptr;

    // Turns the offset about the vertical axis, with the angle cut to whole degrees. At 90 the
    // sine is 1 and the cosine 0, so an offset of (1, 0, 0) becomes (0, 0, 1).
    const float sine = GetSin(ToInt(angle));
    const float cosine = GetCos(ToInt(angle));
    const C3dVector turned{offset.x * cosine - offset.z * sine, offset.y, offset.z * cosine + offset.x * sine};
    const Handle<CVorEffect> effect = MakeVorEffect(*this, id, turned);
    // New effects go to the back. FindEffect relies on this to give the oldest first, and OnMsg to
    // pick up the one just launched.
    if (effect)
        m_effectList.push_back(effect);
    return effect.Get();
}

bool CAbleToMakeEffect::OwnsEffect(const CVorEffect* effect) const
{
    return effect && std::find(m_effectList.begin(), m_effectList.end(), effect) != m_effectList.end();
}

CVorEffect* CAbleToMakeEffect::FindEffect(EffectId id) const
{
    for (const Handle<CVorEffect>& effect : m_effectList) {
        // A handle can outlive its effect and turn null, so each is tested before use.
        if (effect && GetEffectId(*effect) == id)
            return effect.Get();
    }
    return nullptr;
}

CVorEffect* CAbleToMakeEffect::FindEffect(std::initializer_list<EffectId> ids) const
{
    for (const Handle<CVorEffect>& effect : m_effectList) {
        // The order of the ids has no weight; the first match in the list wins.
        if (effect && std::ranges::find(ids, GetEffectId(*effect)) != ids.end())
            return effect.Get();
    }
    return nullptr;
}

void CAbleToMakeEffect::StopEffect(EffectId id)
{
    Dismiss(FindEffect(id));
}

void CAbleToMakeEffect::StopEffects(EffectId id)
{
    // Ends because Dismiss takes each effect off the list before the next search.
    while (CVorEffect* effect = FindEffect(id))
        Dismiss(effect);
}

CVorEffect* CAbleToMakeEffect::RestartEffect(EffectId id)
{
    StopEffects(id);
    return LaunchEffect(id);
}

void CAbleToMakeEffect::ResetEffectFields()
{
    m_effectState1 = -1;
    m_effectState2 = 0;
    m_launched127 = false;
    m_specialEffect1 = m_specialEffect2 = nullptr;
}

// Lets an effect go without destroying it, as the world owns it. It is forgotten first, so the
// list is already right while the effect handles OwnerGone.
void CAbleToMakeEffect::Dismiss(CVorEffect* effect)
{
    if (CGameObject* object = AsGameObject(effect)) {
        Forget(object);
        object->SendMsg(this, EffectMsg::OwnerGone);
    }
}

void CAbleToMakeEffect::Forget(const CGameObject* effect)
{
    // Handles whose effect no longer exists count as gone too, so each call also sweeps the list.
    const auto isGone = [effect](const Handle<CVorEffect>& held) {
        return !held || AsGameObject(held.Get()) == effect;
    };
    std::erase_if(m_effectList, isGone);
    // The two held effects are also in the list, and must be cleared with it or they would refer
    // to one already let go.
    for (Handle<CVorEffect>* holder : {&m_specialEffect1, &m_specialEffect2}) {
        if (isGone(*holder))
            *holder = nullptr;
    }
}

MsgArg CAbleToMakeEffect::OnMsg(CGameObject* sender, ActorMsg msg, const MsgArgs& args)
{
    // Read for each message, but it means an effect id only to the cases that use it.
    const EffectId id = args[0].As<EffectId>();
    const auto launchInto = [&](Handle<CVorEffect>& holder) {
        // LaunchEffect returns a bare pointer, so the handle is taken from the back of the list.
        // That is valid only after a launch that succeeded, since a failed one adds nothing.
        holder = LaunchEffect(id) ? m_effectList.back() : nullptr;
    };

    switch (msg) {
    case ActorMsg::EffectEnded:
        Forget(sender);
        break;
    case ActorMsg::StartSpecialEffect1:
        // Even one launched just now is stopped and launched again, so that it always starts afresh.
        if (!m_specialEffect1)
            launchInto(m_specialEffect1);
        // With an id of 0 or less, the held effect runs on and only its lifetime is set.
        if (m_specialEffect1 && Raw(id) > 0) {
            StopEffect(id);
            launchInto(m_specialEffect1);
        }
        SendToEffect(m_specialEffect1.Get(), EffectMsg::SetLifetime, args[1]);
        break;
    case ActorMsg::StartSpecialEffect2:
        // Unlike the first slot, a held effect is kept whatever id is asked for, and gets only the
        // new lifetime.
        if (!m_specialEffect2)
            launchInto(m_specialEffect2);
        SendToEffect(m_specialEffect2.Get(), EffectMsg::SetLifetime, args[1]);
        break;
    case ActorMsg::StopSpecialEffect1:
        Dismiss(m_specialEffect1.Get());
        break;
    case ActorMsg::StopSpecialEffect2:
        Dismiss(m_specialEffect2.Get());
        break;
    case ActorMsg::StopEffect:
        if (const CRenderObject* owner = MapEffectOwner(sender, id))
            StopMapEffect(owner->Gid(), id);
        else
            StopEffect(id);
        break;
    case ActorMsg::QueryEffect:
        if (const CRenderObject* owner = MapEffectOwner(sender, id))
            return HasMapEffect(owner->Gid(), id);
        return HasEffect(id);
    case ActorMsg::SetEffectState:
        // Walks a copy, because an effect may end while it handles the message and so change
        // m_effectList. Handles in the copy can turn null on the way, hence the test at each step.
        for (const Handle<CVorEffect>& effect : std::vector(m_effectList)) {
            if (CGameObject* object = AsGameObject(effect.Get()); object && GetEffectId(*effect) == id)
                object->SendMsg(this, EffectMsg::SetState, id, args[1]);
        }
        break;
    default:
        break;
    }
    return {};
}
