// Moving the camera, and drawing a frame of the world through it.
#include "world/CView.h"

#include "base/Clock.h"
#include "base/Numeric.h"
#include "base/Random.h"
#include "core/FrameTimer.h"
#include "effect/CEffectMgr.h"
#include "graphics/CRenderer.h"
#include "guide/CNaviMgr.h"
#include "session/CSession.h"
#include "world/C3dActor.h"
#include "world/CSceneNode.h"
#include "world/CSkyBox.h"
#include "world/CViewFrustum.h"
#include "world/CWorld.h"

namespace {

// Keeps two camera poses, the one asked for and the one shown, and turns the shown one into an eye
// point and a pair of matrices. FollowPlayer moves the shown pose a step and rebuilds the
// matrices; OnRender then draws with them and does not move the camera. The two share the shake
// state: a drawn frame permits the next jolt, and a step uses it up. Whatever changes m_current
// must be followed by UpdateViewMatrix, or the picture keeps the old pose.
constexpr float kEasing = 10; // each step goes this fraction of the way
constexpr uint32_t kUsualShakeMs = 650;
constexpr uint32_t kShortShakeMs = 200;
constexpr Argb kTargetCellColour{0xFEFF0000};

CView* g_currentView = nullptr;

// Into 0 up to but excluding 360.
float WrapDegrees(float degrees)
{
    const float rest = std::fmod(degrees, 360.0f);
    const float wrapped = rest < 0 ? rest + 360 : rest;
    return wrapped < 360 ? wrapped : 0;
}

// -2 to 2, divided.
float Jitter(float divisor)
{
    return static_cast<float>(RandBelow(5) - 2) / divisor;
}

} // namespace

C3dVector CameraPose::Eye() const
{
    // The arm starts straight behind the point looked at, is tilted about x and only then turned
    // about y. The other order would tilt it about the wrong axis once longitude is not 0.
    const C3dMatrix orbit = C3dMatrix().MakeXRotation(ToRadians(latitude)).AppendYRotation(ToRadians(longitude));
    return lookAt + orbit.Rotate({0, 0, -distance});
}

CView* CurrentView()
{
    return g_currentView;
}

CView::CView(CWorld& world) : m_world(world)
{
    g_currentView = this;
    Reset();
}

CView::~CView()
{
    // A newer view may have taken over the pointer, and destroying this one must not clear it.
    if (g_currentView == this)
        g_currentView = nullptr;
}

void CView::Reset()
{
    m_current = m_target = {};
    UpdateViewMatrix();
}

void CView::AttachSkyBox(std::unique_ptr<CSkyBox> skyBox)
{
    m_skyBox = std::move(skyBox);
}

void CView::FollowPlayer()
{
    if (m_world.PlayerActor())
        m_target.lookAt = PlayerPosition();
    ApproachTargets();
    // Published before the shake is applied, so sprite slopes and scale follow the eased pose and
    // do not tremble with the jolts. The matrices come last because they must include the shake.
    PublishSpriteFactors();
    UpdateShake();
    UpdateViewMatrix();
}

void CView::SnapToTarget()
{
    if (m_world.PlayerActor())
        m_target.lookAt = PlayerPosition();
    // Wrapped before the copy, so that m_current also starts within 0 to 360.
    m_target.longitude = WrapDegrees(m_target.longitude);
    m_current = m_target;
    PublishSpriteFactors();
    UpdateViewMatrix();
}

void CView::ApproachTargets()
{
    m_target.longitude = WrapDegrees(m_target.longitude);
    // Turns the shorter way round. From 350 to 10 the difference -340 wraps to 20, so the step is
    // +2; from 10 to 350 it is 340, which becomes -20, so the step is -2.
    float turn = WrapDegrees(m_target.longitude - m_current.longitude);
    if (turn >= 180)
        turn -= 360;
    m_current.longitude = WrapDegrees(m_current.longitude + turn / kEasing);
    m_current.latitude += (m_target.latitude - m_current.latitude) / kEasing;
    m_current.distance += (m_target.distance - m_current.distance) / kEasing;
    // A fixed camera sticks to its point at once, while its angles and distance still ease.
    if (Session().m_camera.fixed)
        m_current.lookAt = m_target.lookAt;
    else
        m_current.lookAt += (m_target.lookAt - m_current.lookAt) / kEasing;
}

// The defaults of SpriteFactors are those of a camera that has just been reset, on a screen 480 pixels high.
void CView::PublishSpriteFactors() const
{
    constexpr SpriteFactors kUsual;
    constexpr CameraPose kUsualPose;
    const int elevation = std::clamp(ToInt(-m_current.latitude), 1, 89); // the slopes are endless at 0 and 90
    const float sine = GetSin(elevation), cosine = GetCos(elevation);
    // Twice the usual distance, 600, gives 0.5. The lower bound keeps a distance of zero or less
    // from dividing by zero or turning the sign.
    const float nearness = kUsualPose.distance / std::max(m_current.distance, kNearPlane);
    const float screenRatio = Renderer().GetYRatio();
    Renderer().SetSpriteFactors({.uprightSlope = kUsual.uprightSlope * sine / cosine / screenRatio,
                                 .groundSlope = kUsual.groundSlope * cosine / sine / screenRatio,
                                 .layerStep = sine / GetSin(ToInt(-kUsualPose.latitude)) * kUsual.layerStep * nearness,
                                 .scaleDepth = kUsual.scaleDepth * nearness});
}

void CView::StartShake(int duration, const ShakeAmplitude& amplitude)
{
    m_shake.isActive = true;
    // 0 and 1 are codes, not times: they give 650 and 200 milliseconds. Other values are taken as
    // milliseconds.
    m_shake.end = Now() + (duration == kUsualShake   ? kUsualShakeMs
                           : duration == kShortShake ? kShortShakeMs
                                                     : duration);
    m_shake.amplitude = m_shake.running = amplitude;
}

void CView::UpdateShake()
{
    if (!m_shake.isActive)
        return;
    // Checked ahead of the frame test, so a shake also ends when no frame has been drawn. The pose
    // jumps to its target instead of easing; longitude is left out because the shake never touches
    // it.
    if (HasPassed(m_shake.end)) {
        m_shake.isActive = false;
        m_current.lookAt = m_target.lookAt;
        m_current.distance = m_target.distance;
        m_current.latitude = m_target.latitude;
        return;
    }
    // At most one jolt per drawn frame, however many ticks ran since the last. OnRender clears the
    // flag.
    if (std::exchange(m_shake.hasStepped, true))
        return;

    const ShakeAmplitude& amplitude = m_shake.running;
    // The sign flips on every jolt, so pushes alternate. With the default distance amplitude one
    // jolt adds 0.24 and the next takes 0.24 away, each give or take 0.2.
    const float sign = std::exchange(m_shake.sign, -m_shake.sign);
    const int longitude = ToInt(m_current.longitude);
    m_current.lookAt.x += GetCos(longitude) * (Jitter(10) + sign * amplitude.lookAt);
    m_current.lookAt.z -= GetSin(longitude) * (Jitter(10) + sign * amplitude.lookAt);
    m_current.distance += Jitter(10) + sign * amplitude.distance;
    m_current.latitude += Jitter(15) + sign * amplitude.latitude;
}

void CView::UpdateViewMatrix()
{
    m_eye = m_current.Eye();
    // Up is towards negative y, so the smaller value is the higher one: an eye that would sink
    // below the ground is lifted to its surface. The point looked at stays put, which flattens the
    // view.
    if (const C3dAttr* attr = m_world.Attr())
        m_eye.y = std::min(m_eye.y, attr->GetHeight(m_eye.x, m_eye.z));
    m_viewMatrix.MakeLookAt(m_eye, m_current.lookAt, kCameraUp);
    m_inverseViewMatrix.MakeInverse(m_viewMatrix);
}

C3dVector CView::GetViewVector() const
{
    return (m_current.lookAt - m_eye).Normalized();
}

void CView::OnRender()
{
    m_shake.hasStepped = false;
    if (m_skyBox)
        m_skyBox->Render(m_viewMatrix, m_eye, m_current.lookAt);
    if (m_world.Ground()) {
        DrawScenery();
        NaviMgr().DrawGroundPath(m_viewMatrix, m_world.Ground());
        DrawCellMarkers();
    }
    Renderer().SendGroundAndModels();
    for (CGameObject& object : m_world.Objects())
        object.Render(m_viewMatrix);
    if (CEffectMgr::Exists())
        EffectMgr().Render();
    Renderer().SetViewDirection(GetViewVector());
}

void CView::DrawScenery()
{
    Renderer().EnableLightmaps(Session().m_options.lightMap);
    CViewFrustum frustum;
    frustum.Build(m_viewMatrix, m_world.SceneRoot());

    const auto drawLeaf = [&](const CSceneNode& leaf, bool isCrossing) {
        for (C3dActor* model : leaf.Models()) {
            // A model can stand in several leaves; the first leaf to claim it in this frame
            // handles it and the others pass over it.
            if (!model->ClaimFrame(Renderer().FrameCount()))
                continue;
            const Visibility seen = isCrossing ? frustum.TestOrientedBox(model->OrientedBox()) : Visibility::Inside;
            // Comes before the visibility test, so a model just out of view in a crossing leaf
            // keeps moving. Frames without a tick leave animations where they are.
            if (FrameTicks() > 0)
                model->AdvanceAnimation();
            if (seen != Visibility::Outside)
                model->Render(m_viewMatrix, seen == Visibility::Crossing);
        }
        m_world.Ground()->RenderCellsAndWater(m_viewMatrix, leaf.GroundCells(), isCrossing);
    };
    // Crossing leaves go first. A model that also stands in a fully visible leaf is then claimed
    // here and tested by its own box, instead of being taken as wholly inside.
    for (const CSceneNode* leaf : frustum.PartlyVisibleLeaves())
        drawLeaf(*leaf, true);
    for (const CSceneNode* leaf : frustum.FullyVisibleLeaves())
        drawLeaf(*leaf, false);
}

void CView::DrawCellMarkers()
{
    const C3dGround& ground = *m_world.Ground();
    if (!m_cellCursor.isHidden)
        ground.DrawGridCell(m_viewMatrix, m_cellCursor.cell, m_cellCursor.colour);
    // A target in column 0 or row 0 counts as none and is not marked.
    if (m_targetCell && m_targetCell->x != 0 && m_targetCell->y != 0)
        ground.DrawGridCell(m_viewMatrix, *m_targetCell, kTargetCellColour);
}
