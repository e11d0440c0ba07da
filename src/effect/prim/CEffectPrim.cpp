// The life of a primitive, and what all of them share: textures, key frames, animation and the trail.
#include "effect/prim/CEffectPrim.h"

#include "base/Format.h"
#include "core/FrameTimer.h"
#include "effect/EffectMsg.h"
#include "effect/prim/PrimMotion.h"
#include "effect/prim/QuadWriter.h"
#include "graphics/CTexMgr.h"
#include "platform/Dialogs.h"
#include "resource/ActRes.h"
#include "session/CSession.h"

#include <fmt/format.h>

// Drives a primitive through the step and render routines that are looked up by its id. OnProcess
// runs the step, counts m_frame and returns false once the primitive is done; Render passes a
// QuadWriter to the render routine. Key frames, fades and both animation helpers read m_frame as
// their clock, and a step sees it before it is counted up. Attach sets m_owner and the OwnerGone
// message clears it, so code that uses the owner has to test it first.
static_assert(sizeof(CEffectPrim) <= 4096, "an effect may launch eighty of these in one tick");

CEffectPrim::~CEffectPrim()
{
    if (m_owner)
        m_owner->SendMsg(this, EffectMsg::PrimEnded);
}

void CEffectPrim::Attach(CVorEffect& owner, int primId, const C3dVector& offset)
{
    m_owner = &owner;
    m_primId = primId;
    // Added, not assigned, so an offset set before attaching still counts.
    m_offset += offset;
    m_pos = m_anchor = owner.m_pos;
    m_state = 0;
}

MsgArg CEffectPrim::OnEffectMsg(CGameObject*, EffectMsg msg, const MsgArgs&)
{
    if (msg == EffectMsg::OwnerGone)
        m_owner = nullptr;
    return {};
}

bool CEffectPrim::RunsEveryPass() const
{
    const int8_t mode = m_parts[0].m_active;
    return (m_primId == 0 && mode >= kTimerMode) || (m_primId == 16 && mode == kEveryPassMode);
}

bool CEffectPrim::OnProcess()
{
    if (!m_owner)
        return false;
    const PrimRoutines* routines = FindPrimRoutines(m_primId);
    // Done before the tick test, so such a primitive keeps up with its owner on passes without a
    // tick as well.
    if (routines && routines->followsOwner)
        FollowOwner(*this);
    if (FrameTicks() == 0 && !RunsEveryPass())
        return true;

    if (!routines)
        ErrorMsg(fmt::format("Illegal Effect PrimitiveId {}", m_primId));
    else if (!routines->step.Run(*this) && routines->resultCounts)
        return false;
    // Compares before counting: with a lifetime of 3 the passes at frames 0, 1 and 2 go on, and
    // the one at frame 3 still runs its step and then ends.
    return m_frame++ < m_lifetime;
}

// What hides a character must not be given away by its effects, except to its own player.
bool CEffectPrim::IsOnHiddenStranger() const
{
    // An effect without a bearer is not hidden here.
    const CRenderObject* bearer = m_owner ? m_owner->m_owner.Get() : nullptr;
    return bearer && !bearer->m_visible2 && bearer->m_effectGate && bearer->Gid() != Session().m_account.aid;
}

void CEffectPrim::Render(const C3dMatrix& view)
{
    const PrimRoutines* routines = FindPrimRoutines(m_primId);
    if (!m_visible || !routines || !routines->render || IsOnHiddenStranger())
        return;
    QuadWriter out(*this, view);
    routines->render(*this, out);
}

void CEffectPrim::SetTextures(std::initializer_list<std::string_view> names)
{
    m_textures.clear();
    m_textures.reserve(names.size());
    for (std::string_view name : names)
        AddTexture(name);
}

void CEffectPrim::AddTexture(std::string_view name)
{
    m_textures.push_back(TexMgr().GetTexture(name));
    m_actFrameCount = CountOf(m_textures);
}

void CEffectPrim::AddTextureSeries(std::string_view format, int first, int count)
{
    for (int number = first; number < first + count; ++number)
        AddTexture(FormatString(format, number));
}

const CTexture* CEffectPrim::Texture(int index) const
{
    const CTexture* const* texture = ElementAt(m_textures, index);
    return texture ? *texture : nullptr;
}

// The three lists grow together because one index reads them all. Add keys in rising order of
// tick: ApplyKeyframe looks only at the current one.
void CEffectPrim::AddKey(float tick, float value, float value2)
{
    m_keyTicks.push_back(tick);
    m_keyValues.push_back(value);
    m_keyValues2.push_back(value2);
}

void CEffectPrim::ApplyKeyframe()
{
    // After the last key the index returns to 0. With no keys at all the lookups below give null
    // and nothing happens.
    if (!ElementAt(m_keyTicks, m_keyIndex))
        m_keyIndex = 0;
    const float* tick = ElementAt(m_keyTicks, m_keyIndex);
    const float* value = ElementAt(m_keyValues, m_keyIndex);
    if (!tick || !value || *tick != static_cast<float>(m_frame))
        return;

    (m_alphaKeys ? m_alpha : m_alphaSpeed) = *value;
    if (const float* ceiling = ElementAt(m_keyValues2, m_keyIndex); ceiling && m_alphaKeys)
        m_alphaMax = *ceiling;
    ++m_keyIndex;
}

void CEffectPrim::StartFade(int ticks, float factor)
{
    // A swing left on would work against the fade.
    m_flags &= ~kPrimSwingAlpha;
    // Alpha 200 over 50 ticks gives -4 a tick at factor 1. With 0 ticks the speed is so low that
    // the next sum drops to m_alphaMin.
    m_alphaSpeed = ticks == 0 ? std::numeric_limits<float>::lowest() : -(m_alpha / ticks) * factor;
}

void CEffectPrim::UpdateKeyframes()
{
    if (m_alphaKeys || m_alphaSpeedKeys)
        ApplyKeyframe();
    SwingAlpha(*this);

    // In 64 bits, so that a lifetime near the limits of int cannot overflow here.
    const int64_t ticksLeft = int64_t{m_lifetime} - m_frame;
    if (m_owner && !m_ownerFadeStarted) {
        const int64_t ownerTicksLeft = int64_t{m_owner->m_lifeTime} - m_owner->m_frame;
        // If the owner ends sooner, the fade is fitted to its remaining ticks: with 60 left here
        // and 20 there, alpha goes in 20. The flag lets this start only once.
        if (ticksLeft > ownerTicksLeft + 1) {
            m_ownerFadeStarted = true;
            StartFade(Saturate(ownerTicksLeft), 1);
        }
    }
    if (m_frame == m_fadeOutTick)
        StartFade(Saturate(ticksLeft), m_fadeOutFactor);

    // In this order a sum that is not a number becomes the minimum.
    m_alpha = std::min(m_alphaMax, std::max(m_alphaMin, m_alpha + m_alphaSpeed));
    m_argb = PackColour(m_alpha);
}

Argb CEffectPrim::PackColour(float alpha) const
{
    return {ToInt(alpha), m_red, m_green, m_blue};
}

bool CEffectPrim::AdvanceActFrame()
{
    if (!IsDue(m_frame, m_actDelay))
        return true;
    const CActRes* act = GetAct();
    // Without an act the count is 1, which keeps the remainder below from dividing by zero.
    const int count = act ? act->GetMotionCount(m_curAction) : 1;
    ++m_curMotion;
    if (m_actLoop)
        m_curMotion %= count;
    else if (m_curMotion == count && (m_flags & kPrimHoldLastFrame))
        --m_curMotion;
    // False means the animation has run out. Holding the last frame steps back from count first,
    // so it goes on returning true.
    return m_curMotion != count;
}

bool CEffectPrim::AdvanceTextureFrame()
{
    if (!IsDue(m_frame, m_actDelay))
        return true;
    ++m_curMotion;
    if (m_actLoop)
        m_curMotion = Wrap(m_curMotion, m_actFrameCount);
    return m_actLoop || m_curMotion != m_actFrameCount;
}

std::span<PRIM_TRAIL> CEffectPrim::Trail()
{
    // The storage grows but does not shrink; the span covers just the length asked for. A later
    // call that grows it leaves earlier spans dangling.
    const size_t length = std::clamp(m_trailLength, 0, kMaxTrailLength);
    if (m_trail.size() < length)
        m_trail.resize(length);
    return {m_trail.data(), length};
}

void CEffectPrim::RecordInTrail(PRIM_TRAIL& element) const
{
    element.m_pos = m_pos;
    element.m_matrix3 = m_matrix3;
    element.m_distance = m_distance;
    element.m_size = m_size;
    element.m_angle = m_angle;
    element.m_matrix = m_matrix;
    element.m_alpha = m_alpha;
    element.m_argb = PackColour(m_alpha);
}

void CEffectPrim::InitTrail()
{
    // The whole trail starts at the primitive's present state, so it unfolds as the primitive
    // moves.
    for (PRIM_TRAIL& element : Trail()) {
        RecordInTrail(element);
        element.m_red = m_red;
        element.m_green = m_green;
        element.m_blue = m_blue;
    }
}

void CEffectPrim::ShiftTrail()
{
    const std::span<PRIM_TRAIL> trail = Trail();
    const int length = CountOf(trail);
    // From the oldest to the newest, so each element copies its neighbour before that one is
    // overwritten.
    for (int i = length - 1; i > 0; --i) {
        PRIM_TRAIL& element = trail[i];
        const PRIM_TRAIL& newer = trail[i - 1];
        element.m_pos = newer.m_pos;
        element.m_matrix3 = newer.m_matrix3;
        element.m_distance = newer.m_distance;
        element.m_angle = newer.m_angle;
        element.m_matrix = newer.m_matrix;
        element.m_alpha = m_alpha - i * (m_alpha / length); // the share first: 4 over 28 leaves 0 at element 21
        // Size falls to about half along the trail: size 10 over 10 elements leaves 8 at element
        // 4. Like alpha, it is taken from the primitive's present value and not handed down.
        element.m_size = m_size - 0.5f * i * (m_size / length);
        element.m_argb = PackColour(element.m_alpha);
    }
    // Last, because element 1 needed the old values of element 0.
    if (length > 0)
        RecordInTrail(trail[0]);
}
