// A sprite object's resources, colour and geometry.
#include "actor/CRenderObject.h"

#include "actor/CGameActor.h"
#include "actor/Heading.h"
#include "base/Clock.h"
#include "base/Numeric.h"
#include "core/ResMgr.h"
#include "resource/SprRes.h"
#include "session/SpritePaths.h"
#include "world/Scene.h"

#include <algorithm>

namespace {

constexpr int kDefaultSpriteJob = 46;

std::string_view NameOf(const CRes* resource)
{
    return resource ? resource->GetName() : std::string_view();
}

int LockCountOf(const CRes* resource)
{
    return resource ? resource->GetLockCount() : 0;
}

} // namespace

// Init leaves the start of the motion alone and the class gives that field no default, so it is
// stamped here; otherwise the motion would be timed from an indeterminate value.
CRenderObject::CRenderObject() : m_motionStartTime(Now())
{
    Init();
}

CRenderObject::~CRenderObject() = default;

void CRenderObject::Init()
{
    m_baseAction = m_curAction = m_curMotion = 0;
    m_soundAction = m_soundMotion = 0;
    m_usePalName = 0;
    m_heading = 0;
    m_zoom = m_shadowScale = m_motionDelay = m_screenScale = m_holdFactor = m_speedFactor = 1;
    m_playMode = PlayMode::Loop;
    m_state = ActorState::Stand;
    m_xOffset = m_layerAngle = m_depthBias = 0;
    m_overrideColour = kNoOverride;
    m_createTime = Now();
    m_tint = m_savedColour = {};
    m_colour = kNeutralColour;
    m_farDepth = m_motionDone = m_motionFrozen = m_useOverrideColour = false;
    m_visible = m_visible2 = true;
    m_fixedDepth = m_colourLocked = m_hasShadow = m_pickable = m_effectGate = false;
    m_sequence = {};
    m_lookFlags = 0;
    m_drawn = true;
    m_lookCount = 0;
    m_zoomStep = m_zoomStep2 = m_tintAlpha = m_tintLevel = m_footprintTick = 0;
    m_look = {};
    SetSprAndAct(GetNpcSpriteStem(kDefaultSpriteJob));
}

int CRenderObject::SetSpr(std::string_view name)
{
    m_spr = ResMgr().Get<CSprRes>(name);
    return LockCountOf(m_spr.Get());
}

int CRenderObject::SetAct(std::string_view name)
{
    m_act = ResMgr().Get<CActRes>(name);
    return LockCountOf(m_act.Get());
}

void CRenderObject::SetSprAndAct(std::string_view stem)
{
    SetSpr(std::string(stem) + ".spr");
    SetAct(std::string(stem) + ".act");
}

CSprRes* CRenderObject::GetSpr() const
{
    return m_spr.Get();
}

CActRes* CRenderObject::GetAct() const
{
    return m_act.Get();
}

std::string_view CRenderObject::GetSprName() const
{
    return NameOf(GetSpr());
}

std::string_view CRenderObject::GetActName() const
{
    return NameOf(GetAct());
}

void CRenderObject::SetARGB(int a, int r, int g, int b)
{
    const auto choose = [](int given, int kept) { return given == -1 ? kept : given; };
    // Kept channels are read from the old colour before the new one replaces it: (128, -1, -1, -1)
    // on neutral white gives 128, 255, 255, 255. Other values are passed on without a clamp here.
    m_colour = {choose(a, m_colour.A()), choose(r, m_colour.R()), choose(g, m_colour.G()), choose(b, m_colour.B())};
}

void CRenderObject::AddARGB(int a, int r, int g, int b)
{
    // The lock holds back these relative changes only; SetARGB writes the colour even while it is
    // set.
    if (m_colourLocked)
        return;
    // The sum is made in 64 bits so that an extreme step cannot overflow before the clamp. A
    // channel of 200 plus 100 stops at 255, and 30 minus 50 stops at 0.
    const auto add = [](int channel, int64_t step) {
        return static_cast<int>(std::clamp<int64_t>(channel + step, 0, 255));
    };
    m_colour = {add(m_colour.A(), a), add(m_colour.R(), r), add(m_colour.G(), g), add(m_colour.B(), b)};
}

float CRenderObject::GetDistance(float x, float z) const
{
    return C2dVector{x - m_pos.x, z - m_pos.z}.Length();
}

// The height is added to the distance on the ground, not summed with x and z: in single precision that order shows.
float CRenderObject::GetDistance3d(const C3dVector& point) const
{
    const float ground = GetDistance(point.x, point.z);
    const float height = point.y - m_pos.y;
    return MathSqrt(height * height + ground * ground);
}

C3dVector CRenderObject::GetDirectionVector(const C3dVector& point, float length) const
{
    const float distance = GetDistance3d(point);
    if (distance == 0)
        return {}; // the object's own place has no direction
    // An offset of (3, 0, 4) has distance 5, so a length of 10 yields (6, 0, 8). A negative length
    // gives a vector away from the point.
    return (point - m_pos) * (length / distance);
}

void CRenderObject::TurnTo(float x, float z)
{
    m_heading = AngleBetween(m_pos.x, m_pos.z, x, z);
}

bool CRenderObject::GetTargetPos(uint32_t actorId, C3dVector& point) const
{
    const CGameActor* actor = GetGameActorByAid(actorId);
    // Without the actor, the player's place is mirrored through this object: with the object at x
    // 10 and the player at 4, the point gets 16. The point is written in both cases, so a caller
    // can go on with it after false.
    point = actor ? actor->m_pos : m_pos * 2 - PlayerPosition();
    return actor != nullptr;
}
