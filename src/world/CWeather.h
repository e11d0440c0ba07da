// The weather of a map: the effect that falls around the player, and the light factors that tint the scenery.
#pragma once

#include "base/Handle.h"
#include "base/Singleton.h"
#include "graphics/Math3d.h"

#include <string_view>

class CVorEffect;
enum class EffectId : int;
struct WORLD_LIGHT;

class CWeather : public Singleton<CWeather> {
public:
    // Starts what the client's settings list for the map, "snow", "sakura" or "pokjuk", while effects are on.
    void StartByMapName(std::string_view mapName);

    // None of these starts while the last effect is fading out.
    void StartSnow();
    void StartSakura();
    void StartMapleLeaves();
    void StartByKind(int kind);
    // Fireworks, which end by themselves.
    void LaunchBurst();
    // Lets the last effect, of whatever kind, fade out.
    void StopSnow();
    void ForgetEffect() { m_effect = nullptr; }

    void SetMapLight(const WORLD_LIGHT& light);
    void SetDark() { m_isDark = true; }
    void ClearDark() { m_isDark = false; }
    bool IsDark() const { return m_isDark; }
    // While on, models take the coloured light of the ground under them.
    bool IsGroundLightOn() const { return m_isGroundLightOn; }
    void SetGroundLight(bool isOn) { m_isGroundLightOn = isOn; }
    void StartLightning();
    void UpdateLight(); // once a frame

    // Red, green and blue, 0 to 1. The base is the map's ambient light; the combined factors add the daylight.
    const C3dVector& BaseFactors() const { return m_base; }
    const C3dVector& CombinedFactors() const { return m_combined; }
    C3dVector GetLightDirection() const; // towards the sun, 1000 long

private:
    void Start(EffectId id);
    void Combine();

    Handle<CVorEffect> m_effect;
    bool m_isDark = false;
    bool m_isGroundLightOn = true;
    bool m_isLightning = false;
    int m_lightningTicks = 0;
    C3dVector m_current{1, 1, 1};
    C3dVector m_target;
    C3dVector m_base;
    C3dVector m_combined{1, 1, 1};
};

inline CWeather& Weather()
{
    return CWeather::GetInstance();
}
