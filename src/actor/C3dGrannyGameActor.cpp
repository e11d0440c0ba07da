// Animation, turning, drawing and picking of a model actor, and its corpse.
#include "actor/C3dGrannyGameActor.h"
#include "actor/ObjectMakers.h"

#include "base/Numeric.h"
#include "core/ResMgr.h"
#include "effect/EffectId.h"
#include "gamemode/GameMsg.h"
#include "graphics/CRenderer.h"
#include "resource/BitmapRes.h"
#include "session/PlayerState.h"
#include "session/SpriteNames.h"
#include "world/CView.h"
#include "world/CWorld.h"

namespace {

constexpr float kModelSpeed = 2; // animations are made for twice the real time
constexpr int kSmokingGiantJob = 1181;
constexpr int kOtherGiantJob = 1284;

} // namespace

C3dGrannyGameActor::C3dGrannyGameActor(std::string modelName) : m_modelName(std::move(modelName)) {}
C3dGrannyGameActor::~C3dGrannyGameActor() = default;

bool C3dGrannyGameActor::IsGiant() const
{
    return IsOneOf(m_job, kSmokingGiantJob, kOtherGiantJob);
}

void C3dGrannyGameActor::SetJobLook(int job, int sex)
{
    constexpr float kGiantPickRadius = 30;
    SetJob(job);
    SetSex(sex);
    if (!m_figure.Model())
        m_figure = SkinnedFigure(m_modelName);
    if (m_figure.Model() && IsGiant())
        m_figure.Model()->SetPickRadii(kGiantPickRadius, kGiantPickRadius);
    if (job == kGuildFlagJob && !ResMgr().IsExist(GetGraffitiFileName(GetGuildId(), GetEmblemVersion())))
        SendToGame(GameMsg::RequestEmblem, GetGuildId());
}

// The model takes the place of the act's motion, so the sprite's action and play mode are left as they are. A
// frame sequence is ended all the same: this actor never steps one, and one left running would refuse its flinch.
void C3dGrannyGameActor::SetMotionSpeed(int action, PlayMode mode)
{
    m_sequence.Stop();
    m_figure.Play(AnimationOfAction(action, false), mode == PlayMode::Once);
}

// A quicker attack ends with its animation, which also gives the next attack its usual pace again.
void C3dGrannyGameActor::UpdateAnimation(float speed)
{
    const bool wasAttacking = Animation() == kAnimationAttack;
    m_figure.Advance(speed);
    if (wasAttacking && Animation() != kAnimationAttack)
        m_attackSpeedFactor = 1;
}

// Only an attack takes time, and only until its animation ends; the corpse plays the death. An attack time of 0 or
// less from the server gives a factor that would throw the clock to infinity or run it backwards: such an attack
// keeps its own pace.
void C3dGrannyGameActor::ProcessMotion()
{
    const auto isAttacking = [this] { return m_state == ActorState::Attack && Animation() == kAnimationAttack; };
    if (isAttacking() && m_attackSpeedFactor > 0 && m_attackSpeedFactor < 1)
        UpdateAnimation(kModelSpeed / m_attackSpeedFactor);
    m_motionDone = !isAttacking();
}

bool C3dGrannyGameActor::OnProcess()
{
    constexpr int kTurnStep = 6;
    constexpr int kTurnSlack = 12;
    ProcessMotion();
    ProcessOptionSparkles();
    ProcessDelayedMessages();
    PlaceHpGauge();
    PlaceOverheadWindows(); // which also ends a cast gauge
    const bool lives = ProcessState();
    if (m_heading >= 360)
        m_heading = static_cast<float>(ToInt(m_heading) % 360); // in whole degrees
    m_facing = m_facing ? TurnFacingTowards(*m_facing, m_heading, kTurnStep, kTurnSlack) : Facing();
    return lives;
}

void C3dGrannyGameActor::Render(const C3dMatrix& view)
{
    UpdateAnimation(kModelSpeed);
    const CView* camera = CurrentView();
    if (m_gid == kNoActor || !camera)
        return;

    FigureLook look{.placement = PlaceModel(m_modelName, m_pos, Facing()), .light = SunlightOnModels(view)};
    if (m_job == kGuildFlagJob) {
        look.light = -camera->GetViewVector(); // a flag is lit from the eye, whichever way it is turned
        look.emblem = GetEmblemTexture();
    }
    m_figure.Draw(view, look);
    LaunchMeshEffect();
    m_figure.FinishDrawing(*this, view, look.placement);
}

// Black until the guild's emblem has arrived.
const CTexture* C3dGrannyGameActor::GetEmblemTexture()
{
    constexpr Size kEmblemSize{24, 24};
    if (!m_emblem)
        m_emblem = std::make_unique<CTexture>(Image(kEmblemSize, Argb(0xFF000000)));
    const std::string name = GetGraffitiFileName(GetGuildId(), GetEmblemVersion());
    if (name != m_emblemName && ResMgr().IsExist(name)) {
        m_emblemName = name;
        if (const CBitmapRes* picture = ResMgr().Get<CBitmapRes>(name))
            m_emblem->Update({}, picture->Pixels());
    }
    return m_emblem.get();
}

void C3dGrannyGameActor::LaunchMeshEffect()
{
    constexpr int kSmokingMesh = 28;
    if (m_job != kSmokingGiantJob)
        return;
    if (const std::optional<C3dVector> point = m_figure.FirstPointOf(kSmokingMesh))
        LaunchEffect(EffectId::ChimneySmoke, PlaceModel(m_modelName, {}, 180).Rotate(*point), 180 - Facing());
}

void C3dGrannyGameActor::MakeCorpse()
{
    AddGrannyCorpse(m_pos, Facing(), m_modelName);
}

CGrannyCorpse3d::CGrannyCorpse3d(std::string_view modelName, const C3dVector& position, float facing)
    : m_figure(modelName), m_look{.placement = PlaceModel(modelName, position, facing)}
{
    m_figure.Play(kAnimationDie, true);
}

bool CGrannyCorpse3d::OnProcess()
{
    constexpr int kFadeStart = 356;
    constexpr int kLastStep = 600;
    if (m_steps >= kFadeStart)
        m_look.alpha = kLastStep - m_steps;
    return m_steps++ <= kLastStep;
}

void CGrannyCorpse3d::Render(const C3dMatrix& view)
{
    m_figure.Advance(kModelSpeed);
    m_look.light = SunlightOnModels(view);
    m_figure.Draw(view, m_look);
}
