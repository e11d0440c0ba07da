// The fading of corpses, the flight of projectiles, and free numbers and blows.
#include "actor/PassingObjects.h"

#include "actor/ActorMsg.h"
#include "actor/CGameActor.h"
#include "actor/EffectLink.h"
#include "base/Clock.h"
#include "base/CodePage.h"
#include "base/Numeric.h"
#include "effect/EffectMsg.h"
#include "resource/ActRes.h"
#include "session/IdSet.h"
#include "world/CWorld.h"

namespace {

// Heights are subtracted from y throughout, since y grows downwards.
constexpr float kChestHeight = 10;
constexpr float kNumberHeight = 12; // over the point or the actor that a number rises from

struct SpriteRow {
    IdSet jobs;
    std::string_view stem;
};

const SpriteRow kBullets[] = {
    {{1500, 1555}, "PARASITE_BULLET"},
    {{1495}, "STONE_SHOOTER_BULLET"},
    {{1498}, "WOOTAN_SHOOTER_BULLET"},
    {{1410, 1550}, "PEACH_TREE_BULLET"},
    {{1412, 1531}, "GINSENG_BULLET"},
    {{1664}, "CANON_BULLET"},
    {{1665}, "CANON_BULLET_1"},
    {{1666}, "CANON_BULLET_2"},
    {{1667}, "CANON_BULLET_3"},
    {{1688, 2021}, "LADY_TANEE_BULLET"},
    {{1865}, "RAGGED_ZOMBIE_BULLET"},
    {{2364}, "PETAL_BULLET"},
    {{2475}, "MG_CORRUPTION_ROOT_BULLET"},
};

constexpr int kQuickRootJob = 1068;

const SpriteRow kRootAttacks[] = {
    {{kQuickRootJob}, "hydra_atk"}, {{1704, 1709}, "tha_odium_ef"},       {{1781}, "drosera_bullet"},
    {{1884, 1886}, "MAVKA_BULLET"}, {{{1957, 1961}}, "ENTWEIHEN_BULLET"}, {{1988}, "NEPENTHES_BULLET"},
};

// Starts from the caller's usual stem and lets a matching row replace it. The search doesn't stop
// at a match, so a job named in two rows would get the later one.
std::string MonsterSprite(std::span<const SpriteRow> rows, int job, std::string_view stem)
{
    for (const SpriteRow& row : rows)
        stem = Contains(row.jobs, job) ? row.stem : stem;
    return "몬스터\\"_ko + std::string(stem);
}

} // namespace

CCorpse::CCorpse()
{
    m_visible = true;
    m_farDepth = true;
    m_motionStartTime = Now();
}

bool CCorpse::OnProcess()
{
    // The alpha falls by 1 a motion unit: 155 at time 100. The same 255 ends the object below,
    // just as it has become invisible.
    const int alpha = ToInt(255 - GetMotionTime());
    // Base action plus direction, worked out afresh at each step, so a change of heading would
    // show at once.
    m_curAction = m_baseAction + GetDirection(m_heading);
    m_curMotion = GetMotionCount() - 1;
    SetARGB(alpha, -1, -1, -1);
    return GetMotionTime() < 255;
}

// Sets the arrow at chest height but hidden. The path is not worked out until TakeOff, because the
// target may move during the delay.
CArrowEffect::CArrowEffect(const C3dVector& from, const C3dVector& to, CRenderObject* target, float delay,
                           int shooterJob)
    : m_start(from - C3dVector{0, kChestHeight, 0}), m_destination(to), m_target(target), m_delay(delay)
{
    SetSprAndAct(MonsterSprite(kBullets, shooterJob, "skel_archer_arrow"));
    m_pos = m_start;
    m_visible = false;
    m_motionStartTime = Now();
}

// Fixes the path once. A target that moves afterwards is not followed, and one that has gone is
// replaced by the destination given at the start.
void CArrowEffect::TakeOff()
{
    constexpr float kLongFlightTime = 8;
    constexpr float kLeastSpeed = 5;
    const C3dVector aim = (m_target ? m_target->m_pos : m_destination) - C3dVector{0, kChestHeight, 0};
    const C3dVector way = aim - m_start;
    // At least 5 units of way a motion unit, and at most 8 motion units of flight: a way of 20
    // takes 4, while a way of 100 takes 8 at a speed of 12.5.
    m_flightTime = std::min(kLongFlightTime, way.Length() / kLeastSpeed);
    // A shot at its own starting point has no flight time; it gets no velocity, which avoids
    // dividing by zero.
    m_velocity = m_flightTime > 0 ? way * (1 / m_flightTime) : C3dVector{};
    TurnTo(aim.x, aim.z);
    m_visible = true;
}

bool CArrowEffect::OnProcess()
{
    constexpr int kStillSteps = 8;
    const float time = GetMotionTime() - m_delay;
    // Still waiting. The object stays alive and hidden, and its steps are not counted yet.
    if (time < 0)
        return true;
    if (m_steps++ == 0)
        TakeOff();
    m_curAction = GetDirection(m_heading);
    // Holds the first frame for 8 steps after the delay, then moves on one frame a step and stays
    // at the last.
    if (m_steps > kStillSteps)
        m_curMotion = std::min(m_curMotion + 1, GetMotionCount() - 1);
    // Worked out from the elapsed time and not added up step by step, so uneven steps do not
    // change the path.
    m_pos = m_start + m_velocity * time;
    return time <= m_flightTime;
}

CMandraAttackEffect::CMandraAttackEffect(const C3dVector& at, int monsterJob, float delay) : m_delay(delay)
{
    SetSprAndAct(MonsterSprite(kRootAttacks, monsterJob, "mandragora_atk"));
    m_pos = at;
    m_motionStartTime = Now();
    m_playMode = PlayMode::Once;
    // The act's own pace, even one below a unit a frame, which an action started through SetMotionSpeed would round up.
    const CActRes* act = GetAct();
    // The quick job has a fixed delay of 2. Others take the delay of the act's first action, or
    // the default when there is no act, so the division in OnProcess has a value to work with.
    SetMotionDelay(monsterJob == kQuickRootJob ? 2 : act ? act->GetDelay(0) : CActRes::kDefaultDelay);
}

bool CMandraAttackEffect::OnProcess()
{
    const float time = GetMotionTime() - m_delay;
    const int frame = ToInt(time / m_motionDelay);
    m_visible = time >= 0;
    // During the delay the time is negative, so the frame is held at 0 while the object is hidden.
    // The end test below uses the unclamped frame, which lets it run past the last one.
    m_curMotion = std::clamp(frame, 0, GetMotionCount() - 1);
    return frame < GetMotionCount();
}

void CDummyEffectLauncher::Start(const C3dVector& position, EffectId effect, int life, int extra)
{
    constexpr int kUsualLife = 300;
    constexpr int kLifeWithExtra = 333;
    m_pos = position;
    m_motionStartTime = Now();
    // A life of 0 stands for the usual 300. The test for the extra value further down looks at the
    // life as passed in.
    m_life = static_cast<float>(life != 0 ? life : kUsualLife);
    CVorEffect* launched = LaunchEffect(effect);
    if (life == kLifeWithExtra) {
        // The message takes a vector, so the number travels in its z.
        const C3dVector carrier{0, 0, static_cast<float>(extra)};
        SendToEffect(launched, EffectMsg::SetTarget, &carrier);
    }
}

MsgArg CNumEffect::OnMsg(CGameObject* sender, ActorMsg msg, const MsgArgs& args)
{
    if (msg == ActorMsg::StartNumber) {
        const int digit = args[1].Int();
        SetSprAndAct("이팩트\\숫자"_ko);
        m_anchor = args[0].Record<C3dVector>() - C3dVector{0, kNumberHeight, 0};
        m_pos = m_anchor;
        // The sprite's frames are numbered like the digits; anything outside 0 to 9 shows as 0.
        m_curMotion = InRange(digit, 0, 9) ? digit : 0;
        m_xOffset = args[2].Int();
        m_fixedDepth = true;
        m_depthBias = -2;
        m_motionStartTime = Now();
    } else if (msg == ActorMsg::AttachNumber) {
        m_attachedTo = args[0].UInt();
    } else {
        return CRenderObject::OnMsg(sender, msg, args);
    }
    return {};
}

bool CNumEffect::OnProcess()
{
    constexpr float kLife = 120;
    constexpr float kRise = 0.18f; // units a motion unit
    constexpr float kFade = 2;     // alpha a motion unit
    const CWorld* world = CurrentWorld();
    // While the actor can be found the number keeps over it. Once it is gone the last anchor
    // stays, and the number goes on rising from there.
    if (const CGameActor* actor = world && m_attachedTo ? world->GetGameActorByAid(m_attachedTo) : nullptr)
        m_anchor = actor->m_pos - C3dVector{0, kNumberHeight, 0};
    const float time = GetMotionTime();
    // Measured from the anchor, so the rise adds to the actor's movement: 18 units up at time 100.
    m_pos = m_anchor - C3dVector{0, kRise * time, 0};
    // Reaches 10 at the end of the life, at 120. The floor of 0 matters when a late step comes
    // after 125, where the sum turns negative.
    SetARGB(std::max(ToInt(250 - kFade * time), 0), -1, -1, -1);
    return time <= kLife;
}

MsgArg CBlowEffect::OnMsg(CGameObject* sender, ActorMsg msg, const MsgArgs& args)
{
    if (msg != ActorMsg::StartBlow)
        return CRenderObject::OnMsg(sender, msg, args);
    SetSprAndAct("이팩트\\smoke"_ko);
    m_pos = args[0].Record<C3dVector>();
    m_motionStartTime = Now();
    return {};
}

bool CBlowEffect::OnProcess()
{
    const int frame = ToInt(GetMotionTime() / m_motionDelay);
    // The last frame is kept on the step that ends the object, so the index stays within the
    // action.
    m_curMotion = std::min(frame, GetMotionCount() - 1);
    return frame < GetMotionCount();
}
