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
#include "graphics/CTexMgr.h"
#include "graphics/CTexture.h"
#include "session/CSession.h"
#include "session/IdSet.h"
#include "session/JobRules.h"
#include "ui/controls/FootGauge.h"
#include "world/C3dGround.h"

#include <algorithm>

namespace {

constexpr float kModelScale = 0.3f;
constexpr int kFramesPerPose = 3;

constexpr int kShadowSide = 35; // texels
constexpr int kShadowCells = 5;

constexpr int kBow = 11;
constexpr IdSet kKickingJobs = {{4046, 4048}};
constexpr IdSet kJobsThatCastStanding = {14,   19,   20,   4015, 4020, 4021, 4037, 4042,
                                         4043, 4066, 4068, 4069, 4073, 4075, 4076};
constexpr IdSet kMonkJobs = {15, 4016, 4038, 4070, 4077};

} // namespace

CGrannyPc::CGrannyPc() : m_shadow(TexMgr().CreateTexture({kShadowSide, kShadowSide}))
{
    constexpr size_t kUsualShadowPoints = 4900;
    m_effectGate = true;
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
    case ActorMsg::MarkPulse:
        break;
    case ActorMsg::SetHeadDirection:
        if (IsOneOf(m_state, ActorState::Stand, ActorState::Sit))
            m_curMotion = args[0].Int();
        break;
    case ActorMsg::SetRank:
        m_rankPoints = args[0].Int();
        m_rank = args[1].Int();
        break;
    case ActorMsg::ReloadLook:
    case ActorMsg::ReloadLookAfterMount:
        SetSprJob(GetDisplayJob());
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
    m_outfit = look;
    m_usePalName = look.bodyPalette;
    SetSex(look.sex);
    SetJob(look.job);
    LoadModels();
}

void CGrannyPc::LoadModels()
{
    m_head = SkinnedFigure("SWM@hd기본_3.gr2"_ko);
    m_hair = SkinnedFigure("hr기본_99.gr2"_ko);
    m_bodyParts = {SkinnedFigure("SWM@bd기본_3.gr2"_ko), SkinnedFigure("SWM@pt기본_3.gr2"_ko),
                   SkinnedFigure("SWM@le기본_3.gr2"_ko)};
    for (const SkinnedFigure& part : m_bodyParts) {
        if (part.Model() && m_head.Model())
            part.Model()->RebindMeshes(*m_head.Model());
    }
}

void CGrannyPc::SetSprJob(int job)
{
    m_shadowScale = Session().GetNpcLocationRadius(job);
}

void CGrannyPc::SetStatePoint(int honor)
{
    constexpr int kGaggedEmotion = 34;
    SendMsg(this, honor < 0 ? ActorMsg::ShowEmotion : ActorMsg::RemoveKeptEmotion, kGaggedEmotion);
    m_statePoint = honor;
}

void CGrannyPc::SetAttackSpeed(int attackTime)
{
    const int time = GetWeapon() == kBow ? attackTime : std::min(attackTime, kNormalAttackTime);
    m_speedFactor = static_cast<float>(time) / kNormalAttackTime;
}

void CGrannyPc::SetMotionSpeed(int action, PlayMode mode)
{
    const ModelAnimation animation = AnimationOfAction(action, true);
    m_baseAction = action;
    m_playMode = mode;
    m_sequence.Stop();
    for (SkinnedFigure* figure : {&m_head, &m_hair})
        figure->Play(animation, mode == PlayMode::Once && animation != kAnimationSit);
}

void CGrannyPc::ProcessMotion()
{
    constexpr float kCloseEnoughSeconds = 0.1f;
    m_motionDone = m_state != ActorState::Attack || Animation() != kAnimationAttack ||
                   m_head.Instance().DurationLeft() < kCloseEnoughSeconds;
}

void CGrannyPc::SetAction(ActorState action, bool force)
{
    if (m_state == ActorState::Dead || m_actionLock || (action == ActorState::Skill && m_state == ActorState::Sit))
        return;
    const ActorState before = m_state;
    if (before == ActorState::Flinch && force)
        CompleteSlide();
    const bool isMove = IsOneOf(action, ActorState::Walk, ActorState::Attack, ActorState::SecondAttack);
    if (isMove && !IsPetrifiedOrFrozen())
        m_motionFrozen = false;

    const int job = GetDisplayJob();
    const bool isSecond = isMove && IsSecondAttackMotion(job, GetSex(), GetWeapon());
    switch (action) {
    case ActorState::Stand:
        CGameActor::SetAction(action, force);
        m_curMotion = m_headDirection;
        if (IsOneOf(before, ActorState::Attack, ActorState::Flinch, ActorState::Casting) || IsRiding())
            SetMotionSpeed(kPcReady, PlayMode::Loop);
        if (CGameMode* mode = GameMode(); mode && IsLocalPlayer())
            mode->m_input.attackLock = false;
        break;
    case ActorState::Walk:
        m_headDirection = 0;
        CGameActor::SetAction(action, force);
        break;
    case ActorState::Attack:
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
        RegisterStandCell();
        SetMotionSpeed(action == ActorState::Sit ? kPcSit : kPcSkill, PlayMode::Once);
        m_motionDone = true;
        if (action == ActorState::Sit)
            m_curMotion = m_headDirection;
        break;
    default:
        CGameActor::SetAction(action, force);
        return;
    }
    EnterState(action);
}

void CGrannyPc::StartAttack(bool isSecond, bool shoots)
{
    constexpr float kFlightTime = 8;
    CGameActor::SetAction(isSecond ? ActorState::SecondAttack : ActorState::Attack);
    m_attackFrame = GetAttackMotionFactor(GetDisplayJob(), GetSex(), GetWeapon(), isSecond);
    if (CGameActor* target = FindTarget(m_targetId); target && shoots) {
        LaunchMonsterProjectile(m_pos, target, m_motionDelay * m_attackFrame, GetDisplayJob());
        m_attackFrame += kFlightTime / m_motionDelay;
    }
}

// A model has no frames to script, so a monk's pose is the plain skill motion.
void CGrannyPc::StartSkill()
{
    const int job = GetDisplayJob();
    const bool staysReady = Contains(kJobsThatCastStanding, job) || (Contains(kMonkJobs, job) && GetSex() == kFemale);
    SetMotionSpeed(staysReady ? kPcReady : kPcSkill, PlayMode::Once);
    m_attackFrame = 6;
}

bool CGrannyPc::ProcessState()
{
    if (!IsOneOf(m_state, ActorState::Dead, ActorState::Sit))
        return CGameActor::ProcessState();
    ProcessFreeze();
    if (!ProcessFadeOut())
        return false;
    if (m_state == ActorState::Dead) { // lies still in its last pose
        m_sequence.Stop();
        m_motionFrozen = false;
    }
    ProcessMotion();
    return true;
}

bool CGrannyPc::OnProcess()
{
    constexpr int kTurnStep = 16;
    ProcessOptionSparkles();
    ProcessDelayedMessages();
    PlaceOverheadWindows();
    if (m_hpGauge)
        PlaceUnderFoot(*m_hpGauge);
    ProcessColour();
    const bool lives = ProcessState();
    PlayMotionSounds();
    m_heading = ReduceHeading(m_heading);
    m_facing = m_facing ? TurnFacingTowards(*m_facing, m_heading, kTurnStep, kTurnStep) : ReduceHeading(Facing());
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

    const FigureLook look{.placement = PlaceModel({}, m_pos, Facing(), kModelScale), .light = SunlightOnModels(view)};
    const ModelInstance& pose = m_head.Instance();
    std::vector<C3dVector>* points = isFullFrame ? &m_shadowPoints : nullptr;
    m_head.Draw(view, look, pose, points);
    for (const SkinnedFigure& part : m_bodyParts)
        part.Draw(view, look, pose, points);
    const C3dMatrix* pivot = ElementAt(pose.pose, model->FindHairPivot());
    m_hair.Draw(view, {.placement = pivot ? *pivot * look.placement : look.placement, .light = look.light});

    if (isFullFrame)
        PaintShadow(look.placement);
    DrawShadow(view);
    m_head.FinishDrawing(*this, view, look.placement);
}

// Every vertex darkens the texel under it, and more faintly the next two.
void CGrannyPc::PaintShadow(const C3dMatrix& placement)
{
    constexpr float kTexelsPerModelUnit = 0.35f;
    constexpr float kTexelsPerUnit = kShadowSide / (kShadowCells * 5.0f);
    const C3dVector inCell = (placement.translation - CellToWorld(GetCell())) * kTexelsPerUnit;
    Image shadow({kShadowSide, kShadowSide});
    const auto darken = [&shadow](Point at, int alpha) {
        shadow.Set(at, Argb(std::max(shadow.At(at).A(), alpha), 0, 0, 0));
    };
    for (const C3dVector& point : m_shadowPoints) {
        const C3dVector offset = placement.Rotate(point) * (kTexelsPerModelUnit / kModelScale) + inCell;
        const Point at{ToInt(offset.x + kShadowSide / 2), ToInt(offset.z + kShadowSide / 2)};
        if (!shadow.Bounds().Contains(at))
            continue;
        darken(at, 0x5F);
        darken(at + Point{1, 0}, 0x2F);
        darken(at + Point{0, 1}, 0x2F);
    }
    m_shadow->Update({}, shadow);
}

void CGrannyPc::DrawShadow(const C3dMatrix& view) const
{
    const C3dGround* ground = CurrentGround();
    const Point first = GetCell() - Point{kShadowCells / 2, kShadowCells / 2};
    for (int index = 0; ground && index < kShadowCells * kShadowCells; ++index) {
        const Point cell{index % kShadowCells, index / kShadowCells};
        CellUvs uvs = kWholeTexture;
        for (C2dVector& uv : uvs)
            uv = {(uv.x + cell.x) / kShadowCells, (uv.y + cell.y) / kShadowCells};
        ground->DrawCellTexture(view, first + cell, kNeutralColour, m_shadow.get(), uvs);
    }
}
