// The right button and the wheel turn, tilt and zoom the camera.
#include "gamemode/Camera.h"

#include "actor/CGameActor.h"
#include "core/Input.h"
#include "core/Mouse.h"
#include "effect/EffectId.h"
#include "gamemode/CGameMode.h"
#include "resource/SoundMgr.h"
#include "session/CSession.h"
#include "session/MapTables.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"
#include "world/CView.h"

#include <limits>

namespace {

constexpr float kMiddleLatitude = -45;
constexpr float kResetLatitude = -50;
constexpr float kIndoorLongitude = 45;
constexpr float kIndoorTurn = 20; // either way
constexpr float kWheelTilt = 5;
constexpr float kWheelZoom = 24.3f;

constexpr int kFreeZoomFeature = 5;
constexpr int kFreeTurnFeature = 6;

constexpr int kWheelDownSlot = 6;
constexpr int kWheelUpSlot = 7;
constexpr int kRightButtonSlot = 8;

// Unlike std::clamp it takes crossed bounds, of which the upper one wins.
float Limit(float value, float least, float most)
{
    return std::min(std::max(value, least), most);
}

float TiltRange(const CGameMode& mode)
{
    return mode.m_isOutdoor ? 20 : 10;
}

float MaxDistance(const CGameMode& mode)
{
    const CameraOptions& options = Session().m_camera;
    return mode.m_isOutdoor ? options.maxDistanceOutdoor : options.maxDistanceIndoor;
}

// Returns a reference into the session, so KeepCameraSetting writes through it although the mode
// is const. The choice rests on m_isOutdoor, which InitMapCamera must therefore set before it
// calls this.
CameraSetting& KeptSetting(const CGameMode& mode)
{
    return mode.m_isOutdoor ? Session().m_camera.outdoor : Session().m_camera.indoor;
}

// A map's own limits replace the indoor ones, which keep the longitude between 25 and 65 unless
// the admin feature lifts them. Outdoors without map limits the angle simply adds up, with no wrap
// at 360.
void Turn(CGameMode& mode, float degrees)
{
    float& longitude = mode.View().m_target.longitude;
    longitude += degrees;
    if (mode.m_viewLimits)
        longitude = Limit(longitude, mode.m_viewLimits->minLongitude, mode.m_viewLimits->maxLongitude);
    else if (!mode.m_isOutdoor && !Session().IsAdminFeature(kFreeTurnFeature))
        longitude = Limit(longitude, kIndoorLongitude - kIndoorTurn, kIndoorLongitude + kIndoorTurn);
    SoundMgr().SetListenerAngle(longitude);
}

void Tilt(CGameMode& mode, float degrees)
{
    constexpr float kFlattestWithoutControl = -70;
    CameraPose& pose = mode.View().m_target;
    CameraOptions& options = Session().m_camera;
    const float range = TiltRange(mode);
    // Control opens the flatter part of the range, but not while the camera is farther out than
    // the usual outdoor distance, as gazing or free zoom allows.
    const bool mayGoFlat = IsKeyDown(Key::Control) && pose.distance <= options.maxDistanceOutdoor;

    // Outdoors this gives -65 to -50, or -65 to -25 with Control. Indoors it gives -55 to -35 with
    // Control; without it the bounds cross at -55 and -60, and Limit settles on -60.
    float least = kMiddleLatitude - range;
    float most = (mayGoFlat ? kMiddleLatitude : kFlattestWithoutControl) + range;
    if (mode.m_viewLimits) {
        least = mode.m_viewLimits->minLatitude;
        most = mode.m_viewLimits->maxLatitude;
    }
    // The pose moves the view and current is what KeepCameraSetting stores, so both take the same
    // limited value.
    options.current.latitude = pose.latitude = Limit(pose.latitude + degrees, least, most);
}

// The map's own limits come before those given.
void Zoom(CGameMode& mode, float units, float least, float most)
{
    if (mode.m_viewLimits) {
        least = mode.m_viewLimits->minDistance;
        most = mode.m_viewLimits->maxDistance;
    }
    float& distance = mode.View().m_target.distance;
    Session().m_camera.current.distance = distance = Limit(distance + units, least, most);
}

void BeginRightPress(CGameMode& mode)
{
    WindowMgr().DeleteWindow(WindowId::Menu);
    mode.SendMsg(GameMsg::CancelDrag);
    mode.SendMsg(GameMsg::ClearSkillTarget);
    mode.m_input.rightDown = Mouse().Position();
    if (Session().m_options.quickSpell)
        SendToWindow(WindowId::Shortcut, WindowMsg::UseSlot, kRightButtonSlot, 0);
}

// True while it turns.
bool DragCamera(CGameMode& mode)
{
    // Those who may zoom freely still stop short of the target, where the eye would sit on it.
    constexpr float kNearest = 1;
    constexpr float kFarthest = std::numeric_limits<float>::max();
    const Point way = Mouse().Position() - mode.m_input.lastMouse;
    // Screen y grows downwards, hence the sign. The halving is done in whole numbers: 5 pixels up
    // give 2, and a single pixel gives 0.
    const float upwards = static_cast<float>(-way.y / 2);
    // Without Alt and Shift the drag turns; Shift alone tilts; Alt stops both. Control zooms on
    // top of that, after the tilt, which therefore still judges by the old distance.
    const bool turns = !IsKeyDown(Key::Alt) && !IsKeyDown(Key::Shift);

    if (turns)
        Turn(mode, static_cast<float>(way.x));
    else if (!IsKeyDown(Key::Alt))
        Tilt(mode, upwards);

    if (IsKeyDown(Key::Control) && Session().IsAdminFeature(kFreeZoomFeature))
        Zoom(mode, upwards, kNearest, kFarthest);
    else if (IsKeyDown(Key::Control))
        Zoom(mode, upwards, Session().m_camera.minDistance, MaxDistance(mode));
    return turns;
}

// On a map with limits of its own nothing is reset. Elsewhere Control resets the distance and
// Shift the tilt, and both keys together do both.
void ResetCamera(CGameMode& mode)
{
    if (mode.m_viewLimits)
        return;
    CameraPose& pose = mode.View().m_target;
    CameraOptions& options = Session().m_camera;
    const bool control = IsKeyDown(Key::Control);
    const bool shift = IsKeyDown(Key::Shift);
    if (control)
        options.current.distance = pose.distance = options.maxDistanceIndoor;
    if (shift)
        options.current.latitude = pose.latitude = kResetLatitude;
    // With quickSpell the right press already uses a shortcut slot, so a plain double click leaves
    // the direction alone. Longitude has no place in current, hence the pose alone is written.
    if (mode.m_isOutdoor && !Session().m_options.quickSpell && !shift && !control) {
        pose.longitude = 0;
        SoundMgr().SetListenerAngle(0);
    }
}

// One job sees three times as far while it sits, until it has learnt the skill that costs it its sight.
bool IsGazingAfar()
{
    constexpr int kStarGazerJob = 4047;
    constexpr int kBlindingSkill = 441;
    const CGameActor* player = CurrentPlayerActor();
    return player && Session().GetJobWithMount() == kStarGazerJob && player->m_state == ActorState::Sit &&
           Session().GetPlayerSkill(kBlindingSkill).m_level <= 0 && !player->HasEffect(EffectId::LightPillar);
}

void ZoomByWheel(CGameMode& mode, float units)
{
    constexpr float kGazeFactor = 3;
    const float usualMost = MaxDistance(mode);
    // Gazing triples the farthest distance, but not on a map with limits. Once the gaze is over,
    // the next notch of the wheel brings a distance beyond usualMost back to it.
    const bool gazes = !mode.m_viewLimits && IsGazingAfar();
    Zoom(mode, units, Session().m_camera.minDistance, gazes ? kGazeFactor * usualMost : usualMost);

    // Far out, the view is held at -50 or steeper. This goes into the pose and not into current,
    // so by itself it isn't kept for the next map.
    CameraPose& pose = mode.View().m_target;
    if (gazes && pose.distance > usualMost)
        pose.latitude = std::min(pose.latitude, kResetLatitude);
}

MapViewLimits LimitsOf(const ViewPointInfo& info)
{
    // The cast to int16_t brings out negative angles: 0xFFCE becomes -50.
    const auto value = [&](size_t index) { return static_cast<float>(static_cast<int16_t>(info.values[index])); };
    // The second value is a width and not a bound: 100 and 200 give distances from 100 to 300. For
    // the latitude the upper bound is stored before the lower one.
    return {
        .minDistance = value(0),
        .maxDistance = value(0) + value(1),
        .minLongitude = value(3),
        .maxLongitude = value(4),
        .minLatitude = value(7),
        .maxLatitude = value(6),
    };
}

} // namespace

void InitMapCamera(CGameMode& mode)
{
    mode.m_isOutdoor = !IsIndoorMap(mode.GetMapName());
    CameraOptions& options = Session().m_camera;
    CameraPose& pose = mode.View().m_target;
    const CameraSetting& kept = KeptSetting(mode);
    pose.latitude = Limit(kept.latitude, kMiddleLatitude - TiltRange(mode), kMiddleLatitude + TiltRange(mode));
    pose.distance = Limit(kept.distance, options.minDistance, MaxDistance(mode));
    if (!mode.m_isOutdoor)
        pose.longitude = kIndoorLongitude;

    if (const ViewPointInfo* info = GetViewPointInfo(mode.GetMapName())) {
        mode.m_viewLimits = LimitsOf(*info);
        pose.distance = static_cast<int16_t>(info->Distance());
        pose.longitude = static_cast<int16_t>(info->Turn());
        pose.latitude = static_cast<int16_t>(info->Pitch());
    }
    // Starts from the finished pose, so that leaving the map without touching the camera still has
    // a setting to store.
    options.current = {.latitude = pose.latitude, .distance = pose.distance};
    mode.View().SnapToTarget();
}

void KeepCameraSetting(const CGameMode& mode)
{
    KeptSetting(mode) = Session().m_camera.current;
}

bool ControlCamera(CGameMode& mode)
{
    const ButtonState button = Mouse().Right();
    if (button == ButtonState::Pressed)
        BeginRightPress(mode);
    else if (button == ButtonState::DoubleClick)
        ResetCamera(mode);
    return button == ButtonState::Held && DragCamera(mode);
}

void CGameMode::ProcessWheel(bool isOverWindow)
{
    if (Mouse().Wheel() == 0 || m_targeting.IsWaiting())
        return;
    const bool isUp = Mouse().Wheel() > 0;
    // Tested first, so that Shift tilts over a window too. Otherwise the camera and the shortcuts
    // get the wheel over a window only while Control is down.
    if (IsKeyDown(Key::Shift)) {
        Tilt(*this, isUp ? kWheelTilt : -kWheelTilt);
    } else if (isOverWindow && !IsKeyDown(Key::Control)) {
        return;
    } else if (Session().m_options.quickSpell2) {
        Session().m_shortcuts.wheelLocked = true;
        SendToWindow(WindowId::Shortcut, WindowMsg::UseSlot, isUp ? kWheelUpSlot : kWheelDownSlot, 0);
    } else {
        ZoomByWheel(*this, isUp ? kWheelZoom : -kWheelZoom);
    }
}
