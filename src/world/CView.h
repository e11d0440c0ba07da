// The camera: it circles the player, eases towards what the input asks for, shakes, and draws what it sees.
#pragma once

#include "base/Colour.h"
#include "world/Scene.h"

#include <memory>
#include <optional>

class CSkyBox;

struct CameraPose {
    C3dVector lookAt;
    float latitude = -45; // degrees; negative looks down
    float longitude = 0;  // degrees about the vertical
    float distance = 300;

    C3dVector Eye() const; // wherever the ground is
};

constexpr C3dVector kCameraUp{0, 1, 0};

struct ShakeAmplitude {
    float lookAt = 1.0f;
    float distance = 0.24f;
    float latitude = 0.2f;
};

struct CellCursor {
    Point cell{-1, -1};
    Argb colour;
    bool isHidden = false; // over a cell that cannot be entered
};

// The one made last is CurrentView() for as long as it lives. Its world must outlive it.
class CView {
public:
    // For StartShake, in place of a number of milliseconds.
    static constexpr int kUsualShake = 0;
    static constexpr int kShortShake = 1;

    explicit CView(CWorld& world);
    ~CView();
    CView(const CView&) = delete;
    CView& operator=(const CView&) = delete;

    void Reset();
    // Once a tick, and once in a frame without one.
    void FollowPlayer();
    // Queues the scenery, the ground, the cell markers, every object and the effects.
    void OnRender();

    void AddLongitude(float degrees) { m_target.longitude += degrees; }
    void AddLatitude(float degrees) { m_target.latitude += degrees; }
    void AddDistance(float units) { m_target.distance += units; }
    // Jumps to the player and to the target pose, without easing.
    void SnapToTarget();

    void StartShake(int duration, const ShakeAmplitude& amplitude = {});
    void SetShakeAmplitude(const ShakeAmplitude& amplitude) { m_shake.amplitude = amplitude; }
    bool IsShaking() const { return m_shake.isActive; }

    float Latitude() const { return m_current.latitude; }
    float Longitude() const { return m_current.longitude; }
    float Distance() const { return m_current.distance; }
    const C3dVector& Eye() const { return m_eye; }
    const C3dMatrix& ViewMatrix() const { return m_viewMatrix; }
    const C3dMatrix& InverseViewMatrix() const { return m_inverseViewMatrix; }
    C3dVector GetViewVector() const; // of unit length, from the eye to the point looked at

    void AttachSkyBox(std::unique_ptr<CSkyBox> skyBox);

    // Input writes the target, within limits of its own; the current pose follows a tenth of the way each step.
    CameraPose m_current;
    CameraPose m_target;
    CellCursor m_cellCursor;
    std::optional<Point> m_targetCell; // marked in red

private:
    struct Shake {
        bool isActive = false;
        bool hasStepped = true; // in this frame
        uint32_t end = 0;
        ShakeAmplitude amplitude;
        ShakeAmplitude running; // taken when the shake starts; a later SetShakeAmplitude waits for the next one
        float sign = 1;
    };

    void ApproachTargets();
    void PublishSpriteFactors() const;
    void UpdateShake();
    void UpdateViewMatrix();
    void DrawScenery();
    void DrawCellMarkers();

    CWorld& m_world;
    C3dVector m_eye;
    C3dMatrix m_viewMatrix;
    C3dMatrix m_inverseViewMatrix;
    Shake m_shake;
    std::unique_ptr<CSkyBox> m_skyBox;
};
