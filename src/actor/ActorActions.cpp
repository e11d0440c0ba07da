// An actor's actions: how each one starts, and how it goes on from step to step.
#include "actor/CGameActor.h"
#include "actor/ObjectMakers.h"
#include "actor/Surroundings.h"
#include "base/Clock.h"
#include "base/Numeric.h"
#include "base/Random.h"
#include "effect/EffectId.h"
#include "gamemode/GameMsg.h"
#include "resource/ActRes.h"
#include "script/Operators.h"
#include "session/CSession.h"
#include "session/IdSet.h"
#include "session/JobRules.h"
#include "session/PetTables.h"

#include <algorithm>

namespace {

// In milliseconds this is nearly 28 hours, so such a pose lasts until another action replaces it.
constexpr int kEndless = 99999999;
constexpr int kSoulLinkerJob = 4049;
constexpr int kArcherGuardianJob = 1285;
constexpr int kAncientTreeUnit = 230;

// Which of an action's rows is taken. A row without a condition ends the search.
enum class When { Always, OddDraw, SoulLinker };

// A scripted action: a run of frames from `first` to `last` that rests on `end`, or five steps.
struct Pose {
    int action;
    // Conditions matter just where an action has several rows. The conditional row must stand
    // before the plain one, which is its fallback.
    When when = When::Always;
    int ticks = 10;
    int duration;
    int first = 0, last = 0, end = 0;
    std::optional<std::array<int, 5>> steps = {};
    int base = -1;    // in place of the action's own, for all the frames
    int endBase = -1; // and for the last
    bool loops = false;
    EffectId effect = EffectId::None;
};

using Steps = std::array<int, 5>;

// Rows are searched from the top. Action 37 rests on frame 3 after an odd draw and on frame 2
// otherwise; action 26 picks its steps by job.
constexpr Pose kPoses[] = {
    {.action = 16, .duration = kEndless, .first = 1, .last = 3, .endBase = 0, .loops = true},
    {.action = 17, .duration = kEndless, .first = 1, .last = 3, .end = 1, .loops = true},
    {.action = 18, .duration = 3000},
    {.action = 19, .duration = 3000, .steps = Steps{0, 0, 0, 1, 1}},
    {.action = 20, .duration = 3000, .steps = Steps{1, 1, 1, 1, 5}, .endBase = kPcWalk},
    {.action = 21, .duration = 2000, .effect = EffectId::BlueGlow},
    {.action = 22, .duration = 2000, .first = 2, .last = 2, .end = 2, .effect = EffectId::BlueGlow},
    {.action = 23, .duration = 2000, .first = 3, .last = 3, .end = 3, .effect = EffectId::BlueGlow},
    {.action = 24, .duration = 2000, .first = 4, .last = 4, .end = 4, .effect = EffectId::BlueGlow},
    {.action = 25, .duration = 2000, .first = 1, .last = 1, .end = 1, .effect = EffectId::BlueGlow},
    {.action = 26, .when = When::SoulLinker, .ticks = 4, .duration = 500, .steps = Steps{4, 5, 6, 7, 2}},
    {.action = 26, .ticks = 4, .duration = 500, .steps = Steps{2, 3, 4, 4, 4}},
    {.action = 27, .duration = 3000, .first = 5, .last = 5, .end = 5},
    {.action = 28, .duration = 1000, .steps = Steps{0, 1, 2, 3, 4}},
    {.action = 30, .duration = 2000, .first = 1, .last = 1, .end = 1},
    {.action = 31, .ticks = 5, .duration = 500, .steps = Steps{3, 5, 7, 8, 2}, .base = kPcAttack},
    {.action = 32, .ticks = 5, .duration = 500, .steps = Steps{4, 5, 6, 7, 2}},
    {.action = 33, .duration = 1000, .first = 2, .last = 2, .end = 2},
    {.action = 34, .duration = 1000, .first = 3, .last = 3, .end = 3},
    {.action = 35, .ticks = 6, .duration = 500, .first = 0, .last = 1, .end = 1},
    {.action = 36, .ticks = 6, .duration = 1000, .first = 2, .last = 5, .end = 5},
    {.action = 37, .when = When::OddDraw, .duration = 500, .first = 3, .last = 3, .end = 3},
    {.action = 37, .duration = 500, .first = 2, .last = 2, .end = 2},
    {.action = 38, .when = When::OddDraw, .ticks = 6, .duration = 1000, .steps = Steps{3, 2, 1, 0, 0}},
    {.action = 38, .ticks = 6, .duration = 1000, .first = 0, .last = 3, .end = 3},
    {.action = 39, .ticks = 6, .duration = 500, .first = 4, .last = 5, .end = 5},
    {.action = 40, .ticks = 6, .duration = 500, .first = 0, .last = 2, .end = 2},
    {.action = 41, .when = When::OddDraw, .duration = 500, .first = 2, .last = 2, .end = 2},
    {.action = 41, .duration = 500, .first = 1, .last = 1, .end = 1},
    {.action = 42, .duration = 500},
    {.action = 43, .duration = 500, .first = 5, .last = 5, .end = 5},
    {.action = 44, .duration = 500, .first = 4, .last = 4, .end = 4},
    {.action = 46, .ticks = 20, .duration = 3000, .steps = Steps{0, 0, 0, 1, 1}},
};

// Null means that the action has no scripted pose, and SetAction then leaves the current motion
// running. A random number is drawn only when an OddDraw row of this action is reached.
const Pose* ChoosePose(ActorState action, int job)
{
    for (const Pose& pose : kPoses) {
        if (pose.action != Raw(action))
            continue;
        if (pose.when == When::Always || (pose.when == When::OddDraw ? Rand() % 2 == 1 : job == kSoulLinkerJob))
            return &pose;
    }
    return nullptr;
}

void StrikePose(CGameActor& actor, const Pose& pose, int actionBase)
{
    // The defaults are -1 because 0 is a valid base, used by action 16 for its last frame. Action
    // 20 shows frame 1 of its own base four times and then rests on frame 5 of kPcWalk.
    const int base = pose.base >= 0 ? pose.base : actionBase;
    const int endBase = pose.endBase >= 0 ? pose.endBase : base;
    // The ticks are set before the sequence, since SetMotionSteps rebuilds it and carries
    // seqTicksPerFrame over from the old one.
    actor.SetSeqFrame(pose.ticks);
    if (pose.steps) {
        const Steps& frames = *pose.steps;
        actor.SetMotionSteps(
            {{{base, frames[0]}, {base, frames[1]}, {base, frames[2]}, {base, frames[3]}, {endBase, frames[4]}}}, true,
            pose.duration, pose.loops);
    } else {
        actor.SetMotionSequence(base, pose.first, pose.last, endBase, pose.end, true, pose.duration, pose.loops);
    }
    actor.LaunchEffect(pose.effect);
}

// SetAction and ProcessAiming both need this answer, the first to show the pose and the second to
// restart it when the readiness begins.
int AimingAction(const CGameActor& actor)
{
    const int job = actor.GetDisplayJob();
    if (!IsPcJob(job))
        return kMonsterAttack;
    return IsSecondAttackMotion(job, actor.GetSex(), actor.GetWeapon()) ? kPcSecondAttack : kPcAttack;
}

struct ActionBase {
    IdSet states;
    int base;
};

// The first action of the act file that shows each state; the states that are not listed show the stand.
constexpr ActionBase kActionBases[] = {
    {{1}, kPcWalk},   {{2, 43, 44}, kPcAttack},         {{3}, kPcDead},
    {{4}, kPcFlinch}, {{5, 20, 25}, kPcPickUp},         {{9, 18, 32}, kPcSecondAttack},
    {{11}, kPcReady}, {{12, 19, 28, 40, 42}, kPcThrow}, {{16, 17, {21, 24}, 27, 30, {33, 39}, 41, 45}, kPcSkill},
};

// The order of the checks counts. A look job of 1 or more uses the smaller set of actions for
// every state, even for aiming. Aiming and pose 26 depend on the actor, so they are settled before
// the fixed table is searched.
int ActionBaseOf(const CGameActor& actor, ActorState state)
{
    constexpr int kSoulLinkerPose = 26;
    if (actor.GetLookJob() >= 1)
        return CGameActor::GetSetActionBase(state);
    if (state == ActorState::Aiming)
        return AimingAction(actor);
    if (Raw(state) == kSoulLinkerPose)
        return actor.GetDisplayJob() == kSoulLinkerJob ? kPcSecondAttack : kPcThrow;
    for (const ActionBase& row : kActionBases) {
        if (Contains(row.states, Raw(state)))
            return row.base;
    }
    return kPcStand;
}

// Null covers an actor that targets itself as well as a target that isn't found, so callers test
// one thing before they turn or send.
CGameActor* OtherTarget(const CGameActor& actor)
{
    return actor.m_targetId == actor.Gid() ? nullptr : GetGameActorByAid(actor.m_targetId);
}

void StartAttack(CGameActor& actor, int base)
{
    actor.SetMotionSpeed(base, PlayMode::Once);
    actor.TurnToTarget();
    if (actor.GetDisplayJob() == kArcherGuardianJob)
        actor.LaunchAttackProjectile(actor.m_targetId, 28);
    // This has to follow SetMotionSpeed, which resets m_attackFrame to -1.
    actor.m_attackFrame = actor.GetAttackMotion();
    actor.RegisterStandCell();
}

void StartDying(CGameActor& actor, int base)
{
    // The ice is dealt with while the body state still says Frozen, before the death motion
    // starts.
    if (actor.m_bodyState == BodyState::Frozen) {
        actor.SendMsg(&actor, ActorMsg::RemoveIce);
        actor.SendMsg(&actor, ActorMsg::ShatterIce);
    }
    actor.m_sequence.Stop();
    // ProcessDying waits for m_motionDone, so a flag left by the previous motion must not count as
    // the end of this one. A frozen motion would likewise keep the death from playing.
    actor.m_motionFrozen = actor.m_motionDone = false;
    actor.m_farDepth = true;
    actor.SetMotionSpeed(base, PlayMode::Once);
}

void StartLeap(CGameActor& actor, EffectId leap)
{
    actor.StopEffects(EffectId::Landing);
    actor.RestartEffect(leap);
    actor.LaunchEffect(EffectId::PopCloud);
}

// A pet that has been standing about may say so.
void ProcessPetTalk(CGameActor& actor)
{
    constexpr uint32_t kIdleMs = 3000;
    constexpr int kIdleSituation = 4;
    // A time of 0 means that no talk is due. The rest limits this to the player's own pet, and to
    // one that has waited more than three seconds.
    if (actor.m_petTalkTime == 0 || !actor.IsPet() || !InRange(actor.GetDisplayJob(), 1000, 3998) ||
        !Session().IsMyPetId(actor.Gid()) || ElapsedSince(actor.m_petTalkTime) <= kIdleMs)
        return;
    // The timer is cleared before the draw, so each wait gives one chance, about one in four, and
    // not a new one at every step.
    actor.m_petTalkTime = 0;
    if (RandBelow(100) >= 25)
        return;
    const PetState& pet = Session().m_pet;
    const int hunger = GetPetHungerLevel(pet.hunger);
    SendToGame(GameMsg::PetAct, GetPetTalkEntry(pet.job, kIdleSituation, hunger));
    SendToGame(GameMsg::PetAct, GetPetEmotion(hunger, GetPetIntimacyLevel(pet.intimacy), kIdleSituation));
}

// False once a corpse has taken the actor's place.
bool ProcessDying(CGameActor& actor)
{
    actor.m_sequence.Stop();
    actor.m_motionFrozen = false;
    actor.ProcessMotion();
    // The body stays while hits are still queued for it, even if its motion is over.
    if (!actor.m_motionDone || actor.HasQueuedHits())
        return true;
    SendToGame(GameMsg::DelStandCell, actor.Gid());
    const int job = actor.GetDisplayJob();
    // Corpses are made for jobs 31 to 3999, mercenaries and homunculi. Others return true here and
    // remain as actors in the Dead state.
    if (!InRange(job, 31, 3999) && actor.m_objectType != ObjectType::Mercenary && !IsHomunculusJob(job))
        return true;
    actor.MakeCorpse();
    return false;
}

void ProcessFlinch(CGameActor& actor)
{
    constexpr float kSlideMs = 200;
    actor.ProcessMotion();
    // The remaining way is divided by the remaining time. With steps every 50 ms, the first covers
    // 50 / 150, a third, of the distance, the next 50 / 100, half of what is left, and the third
    // all of it. Once 200 ms are over the share is 1, which also avoids dividing by zero or less.
    const float left = kSlideMs - ElapsedSince(actor.m_motionStartTime);
    const float share = left > 0 ? std::min(ElapsedSince(actor.m_walk.lastStepTime) / left, 1.0f) : 1;
    actor.m_pos.x += (actor.m_slideToX - actor.m_pos.x) * share;
    actor.m_pos.z += (actor.m_slideToZ - actor.m_pos.z) * share;
    if (actor.m_motionDone) {
        // The actor is put on its exact destination before it stands, because standing registers
        // its cell.
        actor.CompleteSlide();
        actor.SetAction(ActorState::Stand);
    }
}

void ProcessAiming(CGameActor& actor)
{
    // The flag makes this run once for each readiness: the motion restarts and is held.
    // ProcessState clears the flag in states that end the readiness, so that the next one starts
    // afresh.
    if (!actor.m_castStarted) {
        actor.SetMotionSpeed(AimingAction(actor), PlayMode::Once);
        actor.m_motionFrozen = actor.m_castStarted = true;
    }
    // The gauge's end time also ends the stance. The motion is released first, or the stand would
    // begin frozen.
    if (HasPassed(actor.m_overhead.gaugeEndTime)) {
        actor.m_motionFrozen = actor.m_castStarted = false;
        actor.SetAction(ActorState::Stand);
        actor.SendMsg(&actor, ActorMsg::RemoveCastGauge);
    }
    actor.ProcessMotion();
}

bool IsPose(ActorState state)
{
    // ProcessState relies on this range twice: to end a readiness, and to advance the motion of
    // states that have no case of their own.
    return InRange(Raw(state), 16, 44) && Raw(state) != 29;
}

// Any state in which the actor does something else ends a counter-attack's readiness.
bool EndsAiming(ActorState state)
{
    using enum ActorState;
    return IsPose(state) || IsOneOf(state, Dead, Flinch, PickUp, Skill, Casting, Asleep, Ritual);
}

} // namespace

void CGameActor::SetMotionSpeed(int action, PlayMode mode)
{
    CAbleToMakeEffect::SetMotionSpeed(action, mode);
    // A new motion has no known attack frame yet; StartAttack looks it up afterwards. Callers that
    // want holdWalkLook must set it after this call.
    m_attackFrame = -1;
    m_walk.holdWalkLook = false;
}

int CGameActor::GetSetActionBase(ActorState action)
{
    switch (action) {
    case ActorState::Stand:
        return kMonsterStand;
    case ActorState::Walk:
        return kMonsterWalk;
    case ActorState::Dead:
        return kMonsterDead;
    case ActorState::Flinch:
        return kMonsterFlinch;
    // Whatever lies outside the four states above shows the attack, unlike ActionBaseOf's table,
    // which falls back to the stand.
    default:
        return kMonsterAttack;
    }
}

void CGameActor::SetAction(ActorState action, bool force)
{
    // Death is final here: no later action replaces it, not even a forced one. A locked actor
    // ignores all requests as well.
    if (m_state == ActorState::Dead || m_actionLock || action == ActorState::None)
        return;
    // A forced action cuts the slide short, so the actor jumps to where it was being pushed before
    // anything below registers its cell. Without force it goes on from where the slide has brought
    // it.
    if (m_state == ActorState::Flinch && force)
        CompleteSlide();

    const int base = ActionBaseOf(*this, action);
    switch (action) {
    case ActorState::Stand:
        SetMotionSpeed(base, PlayMode::Loop);
        m_motionDone = !IsOperatorJob(m_gid); // everybody else's standing frames are head directions
        RegisterStandCell();
        break;
    case ActorState::Walk:
        // A walk-end sequence keeps its motion, but the state still changes and the cell is given
        // up.
        if (!m_walk.walkEndSequence)
            SetMotionSpeed(base, PlayMode::Loop);
        UnregisterStandCell();
        break;
    case ActorState::Skill:
        // Returning instead of breaking skips EnterState, so a sitting actor goes on sitting.
        if (m_state == ActorState::Sit)
            return;
        [[fallthrough]];
    case ActorState::Attack:
    case ActorState::SecondAttack:
        StartAttack(*this, base);
        break;
    case ActorState::Dead:
        StartDying(*this, base);
        break;
    case ActorState::Flinch:
        // A scripted pose is not interrupted by a flinch; the actor keeps both its state and its
        // motion.
        if (m_sequence.IsRunning())
            return;
        if (CGameActor* target = OtherTarget(*this))
            target->SendMsg(this, ActorMsg::StopSpecialEffect2);
        SetMotionSpeed(base, PlayMode::Once);
        if (GetDisplayJob() != kAncientTreeUnit)
            RegisterStandCell();
        break;
    case ActorState::PickUp:
        m_castStarted = m_motionFrozen = false;
        [[fallthrough]];
    case ActorState::Ready:
    case ActorState::Ritual:
        SetMotionSpeed(base, PlayMode::Once);
        break;
    case ActorState::Throw:
        SetMotionSpeed(base, PlayMode::Once);
        RegisterStandCell();
        break;
    case ActorState::Aiming:
        SetMotionSpeed(base, PlayMode::Once);
        // The pose is held on its start. ProcessAiming releases it when the gauge runs out.
        m_motionFrozen = true;
        break;
    default:
        // A state without a pose row, such as Sit, keeps the present motion and is still entered
        // below.
        if (const Pose* pose = ChoosePose(action, GetDisplayJob()))
            StrikePose(*this, *pose, base);
        if (IsOneOf(action, ActorState::Leap, ActorState::QuickLeap))
            StartLeap(*this, action == ActorState::Leap ? EffectId::Leap : EffectId::QuickLeap);
        break;
    }
    // Reached by every case that breaks; the early returns above leave state and times as they
    // were.
    EnterState(action);
}

void CGameActor::EnterState(ActorState action)
{
    m_curAction = m_baseAction + GetDirection(m_heading);
    // The old state is needed here, so this stands before the assignment of m_state. Only standing
    // and sitting are remembered, whatever came in between.
    if (IsOneOf(m_state, ActorState::Stand, ActorState::Sit))
        m_prevIdleState = m_state;
    if (action != m_state) {
        // Subclasses step some states themselves, so the last step here may be long ago.
        m_walk.lastStepTime = Now();
        m_walk.lastServerTime = Session().GetServerTime();
    }
    m_state = action;
    // The start time is renewed even when the same state is entered again, unlike the step times
    // above. ProcessFlinch measures its slide from it.
    m_motionStartTime = Now();
}

void CGameActor::CompleteSlide()
{
    m_pos = OnGround({m_slideToX, 0, m_slideToZ});
}

void CGameActor::TurnToTarget()
{
    if (const CGameActor* target = OtherTarget(*this))
        TurnTo(target->m_pos.x, target->m_pos.z);
}

void CGameActor::WatchTarget()
{
    constexpr int kPeriod = 34;
    ProcessMotion();
    // Turning happens only at motion times divisible by 34, not at every step, so a moving target
    // is followed in small jerks.
    if (m_targetId != 0 && ToInt(GetMotionTime()) % kPeriod == 0)
        TurnToTarget();
}

void CGameActor::ProcessFreeze()
{
    // An end time of 0 stands for no timed freeze. It is cleared after use, so a motion frozen
    // later for another reason isn't released here.
    if (m_freezeEndTime != 0 && HasPassed(m_freezeEndTime)) {
        m_motionFrozen = false;
        m_freezeEndTime = 0;
    }
}

void CGameActor::HoldStoneFrame()
{
    if (IsPetrifiedOrFrozen())
        m_motionFrozen = true;
}

// False means that the step was cut short, by the fade-out or by a corpse taking the actor's
// place, and that none of the closing updates below were made.
bool CGameActor::ProcessState()
{
    ProcessFreeze();
    if (!ProcessFadeOut())
        return false;

    const uint32_t serverTime = Session().GetServerTime();
    // Kept to see whether this step moved the actor, since the height is looked up again only
    // then.
    const C3dVector before = m_pos;
    if (EndsAiming(m_state))
        m_castStarted = false;

    switch (m_state) {
    case ActorState::Stand:
        // A stand entered from a motion that plays once has to be restarted as a loop, or it would
        // stay on its last frame.
        if (m_playMode == PlayMode::Once && m_motionDone)
            SetAction(ActorState::Stand);
        else
            ProcessPetTalk(*this);
        ProcessMotion();
        break;
    case ActorState::Walk:
        ProcessWalk(serverTime);
        break;
    case ActorState::Dead:
        if (!ProcessDying(*this))
            return false;
        break;
    case ActorState::Flinch:
        ProcessFlinch(*this);
        break;
    case ActorState::Attack:
    case ActorState::PickUp:
    case ActorState::Skill:
    case ActorState::SecondAttack:
    case ActorState::Throw:
    case ActorState::Ritual:
        ProcessMotion();
        // These states last exactly as long as their motion. The change to Stand comes after
        // ProcessMotion, which is what finishes it.
        if (m_motionDone)
            SetAction(ActorState::Stand);
        break;
    case ActorState::Casting:
        WatchTarget();
        break;
    case ActorState::Aiming:
        ProcessAiming(*this);
        break;
    default:
        if (m_state == ActorState::Asleep || IsPose(m_state))
            ProcessMotion();
        break;
    }

    // The times are written last because the flinch above measures from the previous step. The
    // server time is the one read at the start, the same that ProcessWalk was given.
    m_walk.lastStepTime = Now();
    m_walk.lastServerTime = serverTime;
    if (m_pos != before)
        m_pos = OnGround(m_pos);
    // Outside a flinch the destination follows the position. During one it must stay put, as the
    // slide still heads for it.
    if (m_state != ActorState::Flinch) { // a flinch that no hit caused goes nowhere
        m_slideToX = m_pos.x;
        m_slideToZ = m_pos.z;
    }
    return true;
}

void CGameActor::RegisterStandCell()
{
    const Point cell = GetCell();
    SendToGame(GameMsg::AddStandCell, m_gid, cell.x, cell.y);
}

void CGameActor::UnregisterStandCell()
{
    SendToGame(GameMsg::DelStandCell, m_gid);
}

int CGameActor::GetAttackMotion() const
{
    const int count = GetMotionCount();
    if (const CActRes* act = GetAct()) {
        for (int motion = 0; motion < count; ++motion) {
            // The first motion whose event is named "atk" is the moment of the hit. Without a file
            // or such an event the last but one is taken: 4 of 6 motions, and 0 when there are
            // fewer than three.
            if (act->GetEventName(act->GetMotion(m_curAction, motion).eventIndex) == "atk")
                return motion;
        }
    }
    return std::max(count - 2, 0);
}

// The corpse adds the direction of its heading to the action every frame, so it takes the action without one.
void CGameActor::MakeCorpse()
{
    AddCorpse(m_pos, GetSprName(), GetActName(), m_baseAction, m_curMotion, m_heading);
}

void CGameActor::LaunchAttackProjectile(uint32_t targetId, float delay)
{
    CGameActor* target = FindTarget(targetId);
    if (!target)
        return;
    const int job = GetDisplayJob();
    // Jobs in neither list launch nothing. The first kind is given the target itself and the
    // delay, the second just the place where the target stands now.
    const bool shoots = IsOneOf(job, 1016, 1189, 1253, 1258, 1276, 1282, 1285, 1410, 1412, 1420, 1453, 1455, 1473, 1495,
                                1498, 1500, 1531, 1550, 1555, 1688, 1865, 2021, 2364, 2475) ||
                        InRange(job, 1664, 1667) || InRange(job, 6017, 6026);
    if (shoots)
        LaunchMonsterProjectile(m_pos, target, delay, job);
    else if (IsOneOf(job, 1020, 1068, 1704, 1709, 1781, 1884, 1886, 1988) || InRange(job, 1957, 1961))
        LaunchMandraAttack(target->m_pos, job, 0);
}

void CGameActor::SetMotionSequence(int action, int firstFrame, int lastFrame, int endAction, int endFrame, bool advance,
                                   int durationMs, bool loop)
{
    // SetMotionSteps replaces the whole sequence and sets the end time, so it has to come first;
    // the lines after it turn the empty steps into a run of frames.
    SetMotionSteps({}, advance, durationMs, loop);
    m_sequence.kind = MotionSequence::Kind::Run;
    m_sequence.seqAction = action;
    m_sequence.seqFrame = firstFrame;
    m_sequence.seqEndAction = endAction;
    m_sequence.seqEndFrame = endFrame;
    m_sequence.seqLoopStart = firstFrame;
    m_sequence.seqLast = lastFrame;
}

void CGameActor::SetMotionSteps(const MotionSteps& steps, bool advance, int durationMs, bool loop)
{
    // Fields not named here go back to their defaults, so nothing of an earlier pose survives
    // except the ticks per frame, which are read from the old sequence before it is overwritten.
    m_sequence = {.kind = MotionSequence::Kind::Steps,
                  .seqAdvance = advance,
                  .seqLoop = loop,
                  .steps = steps,
                  .seqTicksPerFrame = m_sequence.seqTicksPerFrame,
                  .seqTick = 1};
    // Without advance no end time is set, and the new sequence keeps the default one.
    if (advance)
        SetMotionEndTime(durationMs);
}

void CGameActor::SetMotionEndTime(int durationMs)
{
    // The end is a point on the clock, fixed now: a duration of 500 ends half a second after this
    // call, however many steps are made meanwhile.
    m_sequence.seqEndTime = Now() + durationMs;
}
