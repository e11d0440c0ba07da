// What a player character does: its step, its actions and its messages.
#include "actor/CPc.h"

#include "actor/ObjectMakers.h"
#include "actor/Surroundings.h"
#include "base/Numeric.h"
#include "base/Random.h"
#include "core/FrameTimer.h"
#include "effect/EffectId.h"
#include "gamemode/CGameMode.h"
#include "resource/ImfRes.h"
#include "resource/SprRes.h"
#include "session/CSession.h"
#include "session/ItemRules.h"
#include "session/JobRules.h"
#include "session/SpriteNames.h"
#include "ui/controls/FootGauge.h"
#include "world/CView.h"

#include <algorithm>

namespace {

// The weapon class whose attack time SetAttackSpeed leaves uncapped, and one of those whose
// ordinary attack shoots in StartAttack.
constexpr int kBow = 11;

// These jobs pick their ordinary attack motion at random in StartAttack and begin a skill from the
// guard stance.
bool IsKicker(int job)
{
    return InRange(job, 4046, 4048);
}

// Sex splits these jobs: a male gets a looping pose from SkillPoseOf, while a female starts a
// skill from kPcReady through GetActionBase.
bool IsMonk(int job)
{
    return IsOneOf(job, 15, 4016, 4038, 4070, 4077);
}

// Jobs whose skill action holds several poses, of which only some frames are for casting; they go round those frames
// until the cast ends.
struct SkillPose {
    // The defaults are a pose in their own right: frame 0 alone, which SkillPoseOf returns for its
    // first group of jobs.
    int firstFrame = 0;
    int lastFrame = 0;
    int endFrame = 0;
    int durationMs = 400;
};

// An empty result tells StartSkill to let the skill motion simply play once. Job 25, for example,
// goes round frames 2 to 5 instead.
std::optional<SkillPose> SkillPoseOf(int job, int sex)
{
    if (IsOneOf(job, 4020, 4021, 4015, 4066, 4073) || (IsMonk(job) && sex == kMale))
        return SkillPose{};
    if (job == 25)
        return SkillPose{2, 5, 5, 1000};
    if (job == 24)
        return SkillPose{0, 3, 3, 1000};
    return std::nullopt;
}

// In whole degrees, counter-clockwise from +x.
int AngleOfMove(C2dVector move)
{
    // Divides by the length, so the move must not be zero; MakeFootprintEffect turns such a move
    // away first.
    const float cosine = move.x / move.Length();
    int degrees = 0;
    // The cosine falls steadily from 0 to 180 degrees, so the first degree not above it is the
    // angle. A move of {-1, 0} climbs to 180. The cosine can't tell up from down, so a negative y
    // mirrors the result: {0, -1} finds about 90 and returns about 270.
    while (degrees < 180 && GetCos(degrees) > cosine)
        ++degrees;
    return move.y < 0 ? 360 - degrees : degrees;
}

} // namespace

CPc::CPc()
{
    m_effectGate = true;
    SetAct({});
    SetSpr({});
}

CPc::~CPc()
{
    CloseFootGauge(m_gauge);
}

MsgArg CPc::OnMsg(CGameObject* sender, ActorMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case ActorMsg::ShowHpGauge:
        ShowHpUnderFoot(*this, m_gauge, args[0].Int(), args[1].Int());
        return {};
    case ActorMsg::RemoveHpGauge:
        CloseFootGauge(m_gauge);
        return {};
    // Swallowed here, so the base class does not get to handle it.
    case ActorMsg::MarkPulse:
        return {};
    case ActorMsg::SetHeadDirection:
        // In these two states the motion frame is the head's direction. In others the frame
        // belongs to the running motion and must be left alone.
        if (IsOneOf(m_state, ActorState::Stand, ActorState::Sit))
            m_curMotion = args[0].Int();
        return {};
    case ActorMsg::ReloadLook:
    case ActorMsg::ReloadLookAfterMount:
    case ActorMsg::ReloadLookAfterCostume:
        ReloadLook();
        return {};
    case ActorMsg::SetRank:
        m_rankPoints = args[0].Int();
        m_rank = args[1].Int();
        return {};
    default:
        return CGameActor::OnMsg(sender, msg, args);
    }
}

bool CPc::OnProcess()
{
    BeginStep();
    return FinishStep();
}

void CPc::BeginStep()
{
    ProcessOptionSparkles();
    ProcessDelayedMessages();
    PlaceOverheadWindows();
    PlaceHpGauge();
    if (m_gauge)
        PlaceUnderFoot(*m_gauge);
    ProcessColour();
}

// The result of ProcessState is held back until the end, so sounds and the label are still dealt
// with in the step that returns false.
bool CPc::FinishStep()
{
    const bool stays = ProcessState();
    PlayMotionSounds();
    // The sound was found while drawing, so it is heard one step later. Taking it out of the
    // member keeps it from being played again in the next step.
    if (!m_pendingSound.empty())
        PlaySoundAt(std::exchange(m_pendingSound, {}), m_pos);
    UpdateMonsterLookLabel();
    return stays;
}

void CPc::UpdateMonsterLookLabel()
{
    constexpr int kLabelKind = 44;
    // Checked every step, so the label follows changes of look job and concealment without being
    // told of them.
    if (GetLookJob() <= 0 || IsConcealed()) {
        if (CRenderObject* label = std::exchange(m_monsterLookLabel, nullptr).Get())
            label->SendMsg(this, ActorMsg::EndMark);
    } else if (!m_monsterLookLabel) {
        // Making the mark can yield nothing; the handle then stays empty and the next step tries
        // again.
        m_monsterLookLabel = MakeMsgEffect(kLabelKind, m_pos, m_gid, true);
        if (m_monsterLookLabel)
            AttachMark(*m_monsterLookLabel);
    }
}

bool CPc::ProcessState()
{
    ProcessFreeze();
    if (!ProcessFadeOut())
        return false;
    switch (m_state) {
    case ActorState::Attack:
    case ActorState::Skill:
    case ActorState::Ritual:
        ProcessMotion();
        // ProcessMotion must run first, as it moves the motion on; the step that finds it finished
        // goes straight back to standing.
        if (m_motionDone)
            SetAction(ActorState::Stand);
        return true;
    case ActorState::Dead:
        // A looping skill pose or a frozen motion may be left over from before death; either would
        // keep the death motion from playing.
        m_sequence.Stop();
        m_motionFrozen = false;
        ProcessMotion();
        return true;
    case ActorState::Sit:
        ProcessMotion();
        return true;
    case ActorState::Casting:
        // The motion is not advanced here: the casting pose stays as SetAction left it while the
        // target is watched.
        WatchTarget();
        return true;
    default:
        return CGameActor::ProcessState();
    }
}

int CPc::GetActionBase(ActorState action) const
{
    if (GetLookJob() > 0)
        return GetSetActionBase(action);
    const int job = GetDisplayJob();
    // For these jobs a skill is shown from the guard stance, though casting still uses kPcSkill. A
    // female of job 15 gets kPcReady for a skill, a male kPcSkill.
    const bool castsFromGuard =
        IsOneOf(job, 14, 19, 20, 24, 4037, 4042, 4043) || IsKicker(job) || (IsMonk(job) && GetSex() == kFemale);
    switch (action) {
    case ActorState::Stand:
        return kPcReady;
    case ActorState::Sit:
        return kPcSit;
    case ActorState::Skill:
        return castsFromGuard ? kPcReady : kPcSkill;
    case ActorState::Casting:
        return kPcSkill;
    default:
        return kPcStand;
    }
}

void CPc::SetAction(ActorState action, bool force)
{
    // Death can't be left through this method, and a locked character ignores each request.
    if (m_state == ActorState::Dead || m_actionLock || action == ActorState::None)
        return;
    // A forced action cuts the flinch short, so its slide is completed before the new action
    // starts.
    if (m_state == ActorState::Flinch && force)
        CompleteSlide();
    if (IsOneOf(action, ActorState::Walk, ActorState::Attack, ActorState::SecondAttack) && !IsPetrifiedOrFrozen())
        m_motionFrozen = false;

    const int base = GetActionBase(action);
    switch (action) {
    case ActorState::Stand: {
        StartStanding(base);
        // The base has already kept the idle state that the stand leaves; here the stand would only replace it.
        const ActorState left = m_prevIdleState;
        EnterState(action);
        m_prevIdleState = left;
        return;
    }
    case ActorState::Walk:
        m_headDirection = kHeadAhead;
        CGameActor::SetAction(action, force);
        break;
    case ActorState::Attack:
    case ActorState::SecondAttack:
        StartAttack(action);
        break;
    case ActorState::Sit:
    case ActorState::Casting:
        RegisterStandCell();
        SetMotionSpeed(base, PlayMode::Once);
        // Marked as finished at once, since sitting and casting are held poses. Sitting then picks
        // its frame by the head, which must come after SetMotionSpeed has set the motion up.
        m_motionDone = true;
        if (action == ActorState::Sit)
            m_curMotion = m_headDirection;
        break;
    case ActorState::Skill:
        // A seated character refuses the skill and returns before EnterState, so it stays seated.
        if (m_state == ActorState::Sit)
            return;
        StartSkill(base);
        break;
    default:
        CGameActor::SetAction(action, force);
        return;
    }
    EnterState(action);
}

void CPc::StartStanding(int base)
{
    constexpr int kStargazerJob = 4047; // sees further while it flies
    // Must be read before the base call below, which can replace m_state. It decides whether the
    // stand becomes a looping guard stance.
    const bool staysOnGuard =
        IsOneOf(m_state, ActorState::Attack, ActorState::Flinch, ActorState::Casting) || IsRiding();
    CGameActor::SetAction(ActorState::Stand, false);
    if (CView* view = CurrentView(); view && IsLocalPlayer() && GetDisplayJob() == kStargazerJob)
        view->m_target.distance = std::min(view->m_target.distance, Session().m_camera.maxDistanceOutdoor);
    m_curMotion = m_headDirection;
    if (staysOnGuard)
        SetMotionSpeed(base, PlayMode::Loop);
    // Only the player's own standing ends its held attack; a passer-by's must not.
    if (CGameMode* mode = GameMode(); mode && IsLocalPlayer())
        mode->m_input.attackLock = false;
}

void CPc::StartAttack(ActorState action)
{
    const int job = GetDisplayJob();
    const bool isFirstKind = action == ActorState::Attack;
    const bool usesSecondMotion =
        isFirstKind && IsKicker(job) ? RandBelow(10) < 7 : IsSecondAttackMotion(job, GetSex(), m_worn.weapon);
    // Only the motion may be switched to the second one; SetAction still enters the action that
    // was asked for.
    CGameActor::SetAction(usesSecondMotion ? ActorState::SecondAttack : ActorState::Attack, false);
    m_attackFrame = GetAttackMotionFactor(job, GetSex(), GetWeaponClass(), usesSecondMotion);

    const bool shoots = isFirstKind ? IsOneOf(GetWeaponClass(), kBow, 75, 76) : IsOneOf(m_worn.weapon, 13, 14);
    if (shoots) {
        constexpr float kFlightTime = 8;
        // With no target in sight no arrow flies, but the blow still waits as long as one would.
        LaunchMonsterProjectile(m_pos, FindTarget(m_targetId), m_motionDelay * m_attackFrame, job);
        // Moves the blow back by the flight time, turned into frames. With a motion delay of 4 and
        // attack frame 6, the arrow leaves at 24 and the blow falls on frame 8, which is 32. The
        // launch above needs the frame before this addition.
        m_attackFrame += kFlightTime / m_motionDelay;
    }
}

void CPc::StartSkill(int base)
{
    SetMotionSpeed(base, PlayMode::Once);
    // The sequence replaces the single play set above; it repeats until something stops it, as
    // ProcessState does on death.
    if (const std::optional<SkillPose> pose = SkillPoseOf(GetDisplayJob(), GetSex())) {
        SetSeqFrame(4);
        SetMotionSequence(kPcSkill, pose->firstFrame, pose->lastFrame, kPcSkill, pose->endFrame, true, pose->durationMs,
                          true);
    }
    m_attackFrame = 6;
}

int CPc::GetWeaponClass() const
{
    // The weapon field holds either a class or packed item ids. Values above the class count are
    // taken as ids and looked up.
    return m_worn.weapon > kWeaponClassCount ? GetItemViewClass(m_worn.weapon) : m_worn.weapon;
}

void CPc::SetAttackSpeed(int attackTime)
{
    // Except with a bow, a slow time counts as normal. Twice kNormalAttackTime gives a factor of 2
    // with a bow and 1 otherwise; half of it gives 0.5 for both.
    const int time = GetWeaponClass() == kBow ? attackTime : std::min(attackTime, kNormalAttackTime);
    m_speedFactor = static_cast<float>(time) / kNormalAttackTime;
}

void CPc::SetStatePoint(int honor)
{
    constexpr int kMutedEmotion = 34;
    // The emotion is tied to the sign alone: below zero shows it, and zero or more takes it away.
    if (honor < 0)
        SendMsg(this, ActorMsg::ShowEmotion, kMutedEmotion);
    else
        SendMsg(this, ActorMsg::RemoveKeptEmotion);
    m_honor = honor;
}

void CPc::SetStatePoint2(int honor, int virtue)
{
    SetStatePoint(honor);
    m_virtue = virtue;
}

void CPc::MakeFootprintEffect(bool isRunning)
{
    // Without this, frames in which no tick has passed would still move the step counter on.
    if (FrameTicks() <= 0)
        return;
    const int period = isRunning ? 7 : 12;
    if (m_footprintCount == 0)
        m_footprintPos = m_pos;
    // Runs from 1 to twice the period and never returns to 0, so the start position above is taken
    // only once. Walking prints at 12 (left) and 24 (right), then goes on from 1; running prints
    // at 7 and 14.
    m_footprintCount = m_footprintCount % (2 * period) + 1;
    if (m_footprintCount % period != 0)
        return;

    // The print goes where the last period ended and points from there to here. The position is
    // stored even when no print follows, so the next one starts from a fresh place.
    const C3dVector from = std::exchange(m_footprintPos, m_pos);
    const C2dVector move{m_pos.x - from.x, m_pos.z - from.z};
    if (move.Length() == 0 || (isRunning && m_footprintTick <= 7))
        return;
    using enum EffectId;
    constexpr int kLifeWithTurn = 333;
    const bool isLeft = m_footprintCount == period;
    const EffectId print =
        isRunning ? (isLeft ? RunFootprintLeft : RunFootprintRight) : (isLeft ? FootprintLeft : FootprintRight);
    // Turns the move's angle into the launcher's: a move along +x gives 135, one along -x gives
    // 315. The remainder also folds a sum of 360 or more.
    MakeDummyEffectLauncher(from, print, kLifeWithTurn, (AngleOfMove(move) + 135) % 360);
}
