// The actions, the five models and the painted shadow of a model character.
#include "actor/CGrannyPc.h"

#include "actor/ActorRecords.h"
#include "actor/Heading.h"
#include "actor/ObjectMakers.h"
#include "actor/Surroundings.h"
#include "base/CodePage.h"
#include "base/Numeric.h"
#include "base/Random.h"
#include "gamemode/CGameMode.h"
#include "graphics/CRenderer.h"
#include "graphics/CTexMgr.h"
#include "graphics/CTexture.h"
#include "session/CSession.h"
#include "session/IdSet.h"
#include "session/JobRules.h"
#include "ui/controls/FootGauge.h"
#include "world/C3dGround.h"

#include <algorithm>

namespace {

// PaintShadow divides this scale out again, so a change here resizes the figure but leaves the
// size of its shadow.
constexpr float kModelScale = 0.3f;
// The animations advance on one frame in three; the two between draw the same pose again and keep
// the painted shadow.
constexpr int kFramesPerPose = 3;

// 35 texels over 5 cells give each cell 7. Keep the side a multiple of the cells, so that every
// cell shows whole texels.
constexpr int kShadowSide = 35; // texels
constexpr int kShadowCells = 5;

constexpr int kBow = 11;
constexpr IdSet kKickingJobs = {{4046, 4048}};
constexpr IdSet kJobsThatCastStanding = {14,   19,   20,   4015, 4020, 4021, 4037, 4042,
                                         4043, 4066, 4068, 4069, 4073, 4075, 4076};
constexpr IdSet kMonkJobs = {15, 4016, 4038, 4070, 4077};

// The drawn heading turns 16 degrees a frame towards the actor's, and rests within 16 degrees of it either way.
float TurnFacing(float facing, float heading)
{
    constexpr float kStep = 16;
    // The slack is wider than the step, so a turn cannot overshoot and swing to and fro.
    constexpr float kSlack = 17;
    // The heading is mirrored, so the goal is 180 - heading. From facing 100 with heading 40 the
    // goal is 140: apart is 320, the short way is 40, and the facing goes up to 116, then 132,
    // where 8 degrees are left and it rests.
    const float apart = ReduceHeading(facing - (180 - heading));
    if (std::min(apart, 360 - apart) < kSlack)
        return facing;
    return ReduceHeading(facing + (apart >= 180 ? kStep : -kStep));
}

} // namespace

CGrannyPc::CGrannyPc() : m_shadow(TexMgr().CreateTexture({kShadowSide, kShadowSide}))
{
    constexpr size_t kUsualShadowPoints = 4900;
    // The base takes packed standing entries only for an actor with this flag.
    m_effectGate = true;
    // Render clears and refills this list at each new pose. Clearing keeps the capacity, so the
    // usual pose needs no new allocation.
    m_shadowPoints.reserve(kUsualShadowPoints);
}

CGrannyPc::~CGrannyPc()
{
    CloseFootGauge(m_hpGauge);
}

MsgArg CGrannyPc::OnMsg(CGameObject* sender, ActorMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case ActorMsg::ShowHpGauge:
        ShowHpUnderFoot(*this, m_hpGauge, args[0].Int(), args[1].Int());
        break;
    case ActorMsg::RemoveHpGauge:
        CloseFootGauge(m_hpGauge);
        break;
    // Ends here on purpose of the switch: the base does not get to see this message.
    case ActorMsg::MarkPulse:
        break;
    case ActorMsg::SetHeadDirection:
        // Only in these two states does m_curMotion carry the head's direction; in the others it
        // must not be touched.
        if (IsOneOf(m_state, ActorState::Stand, ActorState::Sit))
            m_curMotion = args[0].Int();
        break;
    case ActorMsg::SetRank:
        m_rankPoints = args[0].Int();
        m_rank = args[1].Int();
        break;
    case ActorMsg::ReloadLook:
    case ActorMsg::ReloadLookAfterMount:
        // The job shown may have changed with the mount, so whatever is derived from it is made
        // anew. The models stay, as they do not depend on the job.
        SetSprJob(GetDisplayJob());
        SetImfName();
        SetHeadPalette();
        break;
    default:
        return CGameActor::OnMsg(sender, msg, args);
    }
    return {};
}

void CGrannyPc::ApplyEntryLook(const ACTOR_APPEARANCE& entry, EntryKind kind)
{
    m_headDirection = kind.isWalking ? 0 : entry.headDirection;
    CharacterLook look{entry.job, entry.sex, entry.hair, entry.weapon, entry.shield};
    look.accessory = entry.accessory;
    look.accessory2 = entry.accessory2;
    look.accessory3 = entry.accessory3;
    look.headPalette = entry.headPalette;
    look.bodyPalette = entry.bodyPalette;
    SetLook(look);
}

void CGrannyPc::SetLook(const CharacterLook& look)
{
    // The outfit, sex and job must be stored first: both name setters below read them, through
    // GetDisplayJob, GetSex and m_outfit.
    m_outfit = look;
    m_usePalName = look.bodyPalette;
    SetSex(look.sex);
    SetJob(look.job);
    SetImfName();
    SetHeadPalette();
    LoadModels();
}

void CGrannyPc::SetImfName()
{
    m_imfName = Session().GetImfName(GetDisplayJob(), GetSex(), m_outfit.headStyle);
}

// Without a colour the name stays as it was.
void CGrannyPc::SetHeadPalette()
{
    if (m_outfit.headPalette != 0)
        m_headPaletteName =
            Session().GetHairPaletteName(m_outfit.headStyle, GetDisplayJob(), GetSex(), m_outfit.headPalette);
}

void CGrannyPc::LoadModels()
{
    m_head = SkinnedFigure("SWM@hd기본_3.gr2"_ko);
    m_hair = SkinnedFigure("hr기본_99.gr2"_ko);
    m_bodyParts = {SkinnedFigure("SWM@bd기본_3.gr2"_ko), SkinnedFigure("SWM@pt기본_3.gr2"_ko),
                   SkinnedFigure("SWM@le기본_3.gr2"_ko)};
    // The body parts have no animation of their own. Binding their meshes to the head's model lets
    // Render draw them all with the head's pose, so the head has to be loaded before. A part that
    // failed to load is passed over.
    for (const SkinnedFigure& part : m_bodyParts) {
        if (part.Model() && m_head.Model())
            part.Model()->RebindMeshes(*m_head.Model());
    }
    // Only the hair decides whether the look is ready. Without a head the pivot is -1, and Render
    // draws nothing at all.
    if (m_hair.Model()) {
        m_hairPivot = m_head.Model() ? m_head.Model()->FindHairPivot() : -1;
        m_lookReady = true;
    }
}

void CGrannyPc::SetSprJob(int job)
{
    m_shadowScale = Session().GetNpcLocationRadius(job);
}

// Negative honour shows the gag emotion over the character, and zero or more takes it away.
// SetStatePoint2 comes through here too, so both ways keep the emotion in step with the points.
void CGrannyPc::SetStatePoint(int honor)
{
    constexpr int kGaggedEmotion = 34;
    SendMsg(this, honor < 0 ? ActorMsg::ShowEmotion : ActorMsg::RemoveKeptEmotion, kGaggedEmotion);
    m_statePoint = honor;
}

void CGrannyPc::SetStatePoint2(int honor, int virtue)
{
    SetStatePoint(honor);
    m_statePoint2 = virtue;
}

void CGrannyPc::SetAttackSpeed(int attackTime)
{
    // Only a bow may be slower than normal. An attack time of 216 gives a factor of 0.5 for any
    // weapon, while 864 gives 2 with a bow and is cut to 432, a factor of 1, with the rest. The
    // weapon must therefore be set before the speed.
    const int time = GetWeapon() == kBow ? attackTime : std::min(attackTime, kNormalAttackTime);
    m_speedFactor = static_cast<float>(time) / kNormalAttackTime;
}

void CGrannyPc::SetMotionSpeed(int action, PlayMode mode)
{
    // Without a head there is nothing to animate, and the action, play mode and sequence stay as
    // they were.
    if (!m_head.Model())
        return;
    const ModelAnimation animation = AnimationOfAction(action, true);
    m_baseAction = action;
    m_playMode = mode;
    m_sequence.Stop();
    // Head and hair are separate figures and must be started together. Sitting is excepted from
    // the play-once flag even though SetAction asks for it with PlayMode::Once.
    for (SkinnedFigure* figure : {&m_head, &m_hair})
        figure->Play(animation, mode == PlayMode::Once && animation != kAnimationSit);
}

void CGrannyPc::ProcessMotion()
{
    constexpr float kCloseEnoughSeconds = 0.1f;
    // Only an attack still in its attack animation is waited for; anything else counts as done at
    // once. With 0.25 seconds left the blow goes on, with 0.05 it is over.
    m_motionDone = m_state != ActorState::Attack || Animation() != kAnimationAttack ||
                   m_head.Instance().DurationLeft() < kCloseEnoughSeconds;
}

void CGrannyPc::SetAction(ActorState action, bool force)
{
    // Death is final here, a locked actor keeps its action, and one that sits ignores a skill.
    if (m_state == ActorState::Dead || m_actionLock || (action == ActorState::Skill && m_state == ActorState::Sit))
        return;
    // Kept because the calls below change the state, and the stand needs to know what it follows.
    const ActorState before = m_state;
    if (before == ActorState::Flinch && force)
        CompleteSlide();
    const bool isMove = IsOneOf(action, ActorState::Walk, ActorState::Attack, ActorState::SecondAttack);
    // Moving or attacking releases a held motion, but not while the character is stone or ice.
    if (isMove && !IsPetrifiedOrFrozen())
        m_motionFrozen = false;

    const int job = GetDisplayJob();
    const bool isSecond = isMove && IsSecondAttackMotion(job, GetSex(), GetWeapon());
    switch (action) {
    case ActorState::Stand: {
        // The base goes first; the frame and the ready pose set below then replace what it chose.
        CGameActor::SetAction(action, force);
        m_curMotion = m_headDirection;
        if (IsOneOf(before, ActorState::Attack, ActorState::Flinch, ActorState::Casting) || IsRiding())
            SetMotionSpeed(kPcReady, PlayMode::Loop);
        if (CGameMode* mode = GameMode(); mode && IsLocalPlayer())
            mode->m_input.attackLock = false;
        // The base has kept the idle state that the stand leaves; here the stand would only replace it.
        const ActorState left = m_prevIdleState;
        EnterState(action);
        m_prevIdleState = left;
        return;
    }
    case ActorState::Walk:
        m_headDirection = 0;
        CGameActor::SetAction(action, force);
        break;
    case ActorState::Attack:
        // A kicking job takes the second motion in seven of ten attacks, whatever its weapon; for
        // the others the weapon, sex and job decide.
        StartAttack(Contains(kKickingJobs, job) ? RandBelow(10) < 7 : isSecond, IsOneOf(GetWeapon(), kBow, 75, 76));
        break;
    case ActorState::SecondAttack:
        StartAttack(isSecond, IsOneOf(GetWeapon(), 13, 14));
        break;
    case ActorState::Skill:
        StartSkill();
        break;
    case ActorState::Sit:
    case ActorState::Casting:
        // The base's SetAction is not called for these two, so the cell has to be registered here.
        RegisterStandCell();
        SetMotionSpeed(action == ActorState::Sit ? kPcSit : kPcSkill, PlayMode::Once);
        m_motionDone = true;
        if (action == ActorState::Sit)
            m_curMotion = m_headDirection;
        break;
    // The base has already entered the state, so this returns before the EnterState below.
    default:
        CGameActor::SetAction(action, force);
        return;
    }
    EnterState(action);
}

void CGrannyPc::StartAttack(bool isSecond, bool shoots)
{
    constexpr float kFlightTime = 8;
    // The call names the base class, since the virtual SetAction would lead back here without end.
    CGameActor::SetAction(isSecond ? ActorState::SecondAttack : ActorState::Attack);
    m_attackFrame = GetAttackMotionFactor(GetDisplayJob(), GetSex(), GetWeapon(), isSecond);
    if (shoots) {
        // The delay is taken before the flight time is added to the frame. With a motion delay of
        // 2 and an attack frame of 6 the shot leaves after 12, and the frame becomes 10, so the
        // blow lands at 20, 8 later. The motion delay must not be 0.
        LaunchMonsterProjectile(m_pos, FindTarget(m_targetId), m_motionDelay * m_attackFrame, GetDisplayJob());
        m_attackFrame += kFlightTime / m_motionDelay;
    }
}

// A male monk holds the first frame of his skill motion for 400 ms.
void CGrannyPc::StartSkill()
{
    constexpr int kMonkPoseMs = 400;
    const int job = GetDisplayJob();
    const bool isMonk = Contains(kMonkJobs, job);
    const bool staysReady = Contains(kJobsThatCastStanding, job) || (isMonk && GetSex() == kFemale);
    SetMotionSpeed(staysReady ? kPcReady : kPcSkill, PlayMode::Once);
    // This must follow SetMotionSpeed, which stops any running sequence.
    if (isMonk && GetSex() == kMale)
        SetMotionSequence(kPcSkill, 0, 0, kPcSkill, 0, true, kMonkPoseMs, true);
    m_attackFrame = 6;
}

// As a character of sprites steps, but a ritual goes the common way.
bool CGrannyPc::ProcessState()
{
    using enum ActorState;
    // The remaining states are left whole to the base, before the freeze and fade steps, so that
    // these are not run here as well.
    if (!IsOneOf(m_state, Attack, Skill, Dead, Sit, Casting))
        return CGameActor::ProcessState();
    ProcessFreeze();
    if (!ProcessFadeOut())
        return false;
    switch (m_state) {
    case Attack:
    case Skill:
        ProcessMotion();
        if (m_motionDone)
            SetAction(Stand);
        break;
    case Casting:
        WatchTarget();
        break;
    case Dead: // lies still in its last pose
        m_sequence.Stop();
        m_motionFrozen = false;
        ProcessMotion();
        break;
    default:
        ProcessMotion();
        break;
    }
    return true;
}

bool CGrannyPc::OnProcess()
{
    ProcessOptionSparkles();
    ProcessDelayedMessages();
    PlaceOverheadWindows();
    PlaceHpGauge();
    if (m_hpGauge)
        PlaceUnderFoot(*m_hpGauge);
    ProcessColour();
    const bool lives = ProcessState();
    PlayMotionSounds();
    m_heading = ReduceHeading(m_heading);
    // This comes after ProcessState, which may turn the actor. The first step takes the facing
    // straight from the heading; later ones ease towards it.
    m_facing = m_facing ? TurnFacing(*m_facing, m_heading) : ReduceHeading(Facing());
    return lives;
}

void CGrannyPc::Render(const C3dMatrix& view)
{
    const C3dGrannyModelRes* model = m_head.Model();
    if (!model)
        return;
    const bool isFullFrame = m_frameCounter == 0;
    m_frameCounter = (m_frameCounter + 1) % kFramesPerPose;
    if (isFullFrame) {
        m_head.Advance(1);
        m_hair.Advance(2);
        m_shadowPoints.clear();
    }

    // The map's own light, as the ground has it.
    const FigureLook look{.placement = PlaceModel({}, m_pos, Facing(), kModelScale),
                          .light = Renderer().Light().direction.Normalized(),
                          .ambient = 128,
                          .diffuse = 200};
    const ModelInstance& pose = m_head.Instance();
    // Points are gathered only with a new pose; a null pointer tells the figures to gather none.
    std::vector<C3dVector>* points = isFullFrame ? &m_shadowPoints : nullptr;
    m_head.Draw(view, look, pose, points);
    for (const SkinnedFigure& part : m_bodyParts)
        part.Draw(view, look, pose, points);
    // No pivot bone gives null, and the hair is then placed like the body.
    const C3dMatrix* pivot = ElementAt(pose.pose, m_hairPivot);
    FigureLook hairLook = look;
    hairLook.placement = pivot ? *pivot * look.placement : look.placement;
    // Marks where the hair's points begin, since only they need moving by the pivot before
    // PaintShadow applies the one placement to all.
    const size_t hairFrom = m_shadowPoints.size();
    m_hair.Draw(view, hairLook, m_hair.Instance(), points);
    for (size_t index = hairFrom; pivot && points && index < m_shadowPoints.size(); ++index)
        m_shadowPoints[index] = m_shadowPoints[index] * *pivot; // into the head's space, as the others

    if (isFullFrame)
        PaintShadow(look.placement);
    DrawShadow(view);
    m_head.FinishDrawing(*this, view, look.placement);
}

// Every vertex marks the texel under it, and more faintly the next two; a later mark replaces an earlier.
void CGrannyPc::PaintShadow(const C3dMatrix& placement)
{
    constexpr float kTexelsPerModelUnit = 0.35f;
    constexpr float kTexelsPerUnit = kShadowSide / (kShadowCells * 5.0f);
    // The shadow's middle is the centre of the actor's cell, so its offset from there is added to
    // each point, at 35 / 25 = 1.4 texels a unit.
    const C3dVector inCell = (placement.translation - CellToWorld(GetCell())) * kTexelsPerUnit;
    Image shadow({kShadowSide, kShadowSide});
    const auto mark = [&shadow](Point at, int alpha) { shadow.Set(at, Argb(alpha, 0, 0, 0)); };
    for (const C3dVector& point : m_shadowPoints) {
        const C3dVector offset = placement.Rotate(point) * (kTexelsPerModelUnit / kModelScale) + inCell;
        // 35 / 2 is 17 in whole numbers, the middle of texels 0 to 34.
        const Point at{ToInt(offset.x + kShadowSide / 2), ToInt(offset.z + kShadowSide / 2)};
        if (!shadow.Bounds().Contains(at))
            continue;
        mark(at, 0x5F);
        mark(at + Point{1, 0}, 0x2F);
        mark(at + Point{0, 1}, 0x2F);
    }
    // The whole image is replaced, so no mark of the last pose remains.
    m_shadow->Update({}, shadow);
}

void CGrannyPc::DrawShadow(const C3dMatrix& view) const
{
    const C3dGround* ground = CurrentGround();
    // Two cells back on both axes puts the actor's cell in the middle of the five by five.
    const Point first = GetCell() - Point{kShadowCells / 2, kShadowCells / 2};
    for (int index = 0; ground && index < kShadowCells * kShadowCells; ++index) {
        const Point cell{index % kShadowCells, index / kShadowCells};
        CellUvs uvs = kWholeTexture;
        // Each cell shows its own fifth of the texture: index 7 is cell 2, 1, which takes 0.4 to
        // 0.6 across and 0.2 to 0.4 down.
        for (C2dVector& uv : uvs)
            uv = {(uv.x + cell.x) / kShadowCells, (uv.y + cell.y) / kShadowCells};
        ground->DrawCellTexture(view, first + cell, kNeutralColour, m_shadow.get(), uvs);
    }
}
