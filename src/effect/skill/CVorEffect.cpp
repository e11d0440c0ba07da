// The life of an effect, its messages and its animation.
#include "effect/skill/CVorEffect.h"

#include "actor/ActorMsg.h"
#include "base/Format.h"
#include "core/FrameTimer.h"
#include "effect/EffectMsg.h"
#include "effect/skill/Building.h"
#include "graphics/CRenderer.h"
#include "platform/Dialogs.h"
#include "world/CWorld.h"

#include <fmt/format.h>

namespace {

// The steps of the after-images read their colour from the effect's position.
struct PresetColour {
    // Kind and code must both match, because 128 and 130 stand in the table under both kinds with
    // different colours.
    int kind;
    int code;
    // Goes into the effect's m_pos, so the step must read its colour from there before anything
    // moves the effect back to its owner.
    C3dVector colour;
};

constexpr int kTimedPreset = 243;
constexpr int kTargetPreset = 1058;
constexpr int kTargetPresetLifetime = 20;

constexpr PresetColour kPresetColours[] = {
    {kEffectPreset, 128, {250, 150, 150}}, {kEffectPreset, 130, {200, 200, 0}},
    {kEffectPreset, 250, {200, 200, 0}},   {kEffectPreset, 169, {180, 180, 250}},
    {kEffectPreset, 792, {250, 250, 250}}, {kEffectPreset, kTimedPreset, {250, 250, 250}},
    {kEffectPreset, 824, {250, 250, 250}}, {kEffectPreset, 925, {250, 250, 250}},
    {kEffectMarker, 128, {-1, -1, -1}},    {kEffectMarker, 130, {-2, -2, -2}},
};

// The argument carries a pointer. Without one the point keeps its value, so a sender can set a
// later argument and leave this one out.
void CopyIfGiven(C3dVector& point, const MsgArg& arg)
{
    if (const C3dVector* given = arg.Ptr<const C3dVector>())
        point = *given;
}

} // namespace

CVorEffect::CVorEffect() = default;

CVorEffect::~CVorEffect()
{
    // The primitives hear of the end first, then the owner. An owner that went earlier has already
    // cleared m_owner through OwnerGone, so nothing is sent to it.
    ReleasePrims();
    if (m_owner)
        m_owner->SendMsg(this, ActorMsg::EffectEnded);
}

void CVorEffect::Init(CRenderObject& owner, EffectId id, const C3dVector& offset)
{
    const EffectRow* row = FindEffectRow(id);
    m_effectId = id;
    m_owner = &owner;
    m_pos = owner.m_pos;
    m_angle = owner.m_heading;
    // An id without a row gets 0, and OnProcess then ends it after its first tick unless a message
    // has lengthened it by then.
    m_lifeTime = row ? row->lifetime : 0;
    m_targetPos = offset;
    LoadStr();
}

void CVorEffect::LoadStr()
{
    const StrFile* file = FindStrFile(m_effectId);
    if (!file)
        return;
    // Stays 0 when the id has no animation. With variants, the file's name is a pattern that takes
    // a number counted from 1, and the minimal version is not considered.
    m_strRepeatMax = file->repeats;
    if (file->variants > 0)
        m_str.Load(FormatString(file->name, 1 + RandBelow(file->variants)));
    else
        m_str.Load(IsMinEffect() && !file->minimal.empty() ? file->minimal : file->name);
}

bool CVorEffect::OnProcess()
{
    if (!m_owner)
        return false;
    // A frame may pass without a tick. Most ids then wait without ageing, but those of IsAlwaysRun
    // go through the whole step and their m_frame advances too.
    const bool hasTick = FrameTicks() > 0;
    if (!hasTick && !IsAlwaysRun(m_effectId))
        return true;
    // The first effect to run after the owner was drawn clears its look. Taking m_drawn back keeps
    // the owner's other effects from wiping what the earlier ones have set since.
    if (hasTick && m_owner->m_drawn) {
        m_owner->m_lookFlags = 0;
        m_owner->m_drawn = false;
    }

    if (Raw(m_effectId) < 0 || IsOneOf(m_effectId, EffectId::Invalid19, EffectId::Invalid243)) {
        ErrorMsg(fmt::format("Invalid Effect Id {}", Raw(m_effectId)));
        return false;
    }
    const int id = Raw(m_effectId);
    // Ids 300 to 373 and 491 upwards pass through the virtual methods, so a derived class can
    // replace them; 374 to 490 and those below 300 go straight to RunStep.
    const bool goesOn = id >= 300 && id <= 373 ? OnProcessGroup300() : id >= 491 ? OnProcessGroup491() : RunStep();
    if (!goesOn)
        return false;
    // Added in 64 bits and clamped, so that a very long run cannot overflow. The lifetime is
    // tested after the step, which may have changed it: with 40, the step runs for m_frame 0 to
    // 39.
    m_frame = Saturate(int64_t{m_frame} + 1);
    return m_frame < m_lifeTime;
}

bool CVorEffect::RunStep()
{
    const EffectRow* row = FindEffectRow(m_effectId);
    return !row || row->step.Run(*this);
}

bool CVorEffect::OnProcessGroup300()
{
    return RunStep();
}

bool CVorEffect::OnProcessGroup491()
{
    return RunStep();
}

void CVorEffect::Render(const C3dMatrix& view)
{
    if (m_owner && m_str.IsLoaded())
        m_str.Draw(m_owner->m_pos, {m_screenX, m_screenY}, view);
}

CEffectPrim& CVorEffect::LaunchPrim(int primId, const C3dVector& offset)
{
    CEffectPrim& prim = CurrentWorld()->Spawn<CEffectPrim>();
    prim.Attach(*this, primId, offset);
    m_curPrim = &prim;
    m_primList.push_back(m_curPrim);
    return prim;
}

std::vector<CEffectPrim*> CVorEffect::Prims() const
{
    std::vector<CEffectPrim*> prims;
    for (const Handle<CEffectPrim>& prim : m_primList) {
        if (prim)
            prims.push_back(prim.Get());
    }
    return prims;
}

void CVorEffect::ReleasePrims()
{
    // The list is emptied before the first message goes out. A PrimEnded that comes back during
    // the loop then edits the new, empty list and not the one being walked.
    for (const Handle<CEffectPrim>& prim : std::exchange(m_primList, {})) {
        if (prim)
            prim->SendMsg(nullptr, EffectMsg::OwnerGone);
    }
}

bool CVorEffect::ProcessStrAnimAt(const C3dVector& position, const C3dVector& offset)
{
    if (!m_str.IsLoaded())
        return false;
    if (m_str.IsFinished()) {
        // With m_strRepeatMax at 2, the first two ends rewind and the third returns false, which
        // makes three plays.
        if (++m_strRepeat > m_strRepeatMax)
            return false;
        RewindStrAnim();
    }
    // The offset is added after the projection, so it stays the same number of pixels at whatever
    // distance the owner stands.
    const ScreenVertex foot = Renderer().ProjectVertex(position, CameraViewMatrix());
    m_screenX = foot.x + offset.x;
    m_screenY = foot.y + offset.y;
    m_screenZ = foot.z + offset.z;
    m_customAnchor = offset != kUsualStrOffset;
    m_str.Step(m_frame);
    return true;
}

void CVorEffect::RewindStrAnim()
{
    if (!m_str.IsLoaded())
        return;
    // The lifetime counts from here again, since it is compared with m_frame. The step in progress
    // finishes with m_frame at 0, and OnProcess makes it 1 before the next one.
    m_frame = 0;
    m_str.Rewind();
}

void CVorEffect::OnLevelMsg(const MsgArgs& args)
{
    // The first argument has two meanings: one of the two special kinds, followed by a code, or
    // else the level itself.
    const int kind = args[0].Int(), code = args[1].Int();
    if (!IsOneOf(kind, kEffectPreset, kEffectMarker)) {
        m_level = std::min(kind, kMaxLevel);
        return;
    }
    for (const PresetColour& preset : kPresetColours) {
        if (preset.kind == kind && preset.code == code)
            m_pos = preset.colour;
    }
    // This code is in the colour table as well, so it sets both m_pos and the lifetime.
    if (kind == kEffectPreset && code == kTimedPreset) {
        m_lifeTime = args[2].Int();
    } else if (kind == kEffectPreset && code == kTargetPreset) {
        CopyIfGiven(m_targetPos, args[2]);
        m_lifeTime = kTargetPresetLifetime;
    }
}

MsgArg CVorEffect::OnEffectMsg(CGameObject* sender, EffectMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case EffectMsg::SetTarget:
        CopyIfGiven(m_targetPos, args[0]);
        CopyIfGiven(m_targetPos2, args[1]);
        // Tested for presence and not for zero, so a sent 0 does replace the target.
        if (!args[2].IsNone())
            m_targetId = args[2].UInt();
        break;
    case EffectMsg::OwnerGone:
        // The next OnProcess sees the empty handle and ends the effect before its step could use
        // Owner().
        m_owner = nullptr;
        break;
    case EffectMsg::PrimEnded:
        // True ends all the primitives together. Otherwise the sender leaves the list, and handles
        // that have died in the meantime are swept out with it.
        if (args[0].Bool())
            ReleasePrims();
        else
            std::erase_if(m_primList, [&](const Handle<CEffectPrim>& prim) { return !prim || prim.Get() == sender; });
        break;
    case EffectMsg::SetLevel:
        OnLevelMsg(args);
        break;
    case EffectMsg::SetParams:
        // Infinities and NaN become 0 here, which is what lets the steps rely on finite
        // parameters.
        for (size_t i = 0; i < m_param.size(); ++i)
            m_param[i] = std::isfinite(args[i].Float()) ? args[i].Float() : 0;
        break;
    case EffectMsg::SetLifetime:
        m_lifeTime = args[0].Int();
        break;
    case EffectMsg::SetState:
        // The id tested is the one in the message, not m_effectId. The state reaches just the
        // primitive launched last.
        if (m_curPrim && InRange(args[0].Int(), Raw(EffectId::FireOrb), Raw(EffectId::StoneOrb)))
            m_curPrim->m_state = args[1].Int();
        break;
    case EffectMsg::Attach:
        break;
    }
    return {};
}
