// Starting weather effects, and fading the light.
#include "world/CWeather.h"

#include "actor/CGameActor.h"
#include "base/Numeric.h"
#include "core/ClientInfo.h"
#include "effect/skill/CVorEffect.h"
#include "resource/WorldRes.h"
#include "session/CSession.h"
#include "world/Scene.h"

namespace {

// Launches weather effects on the player's actor and works out the light factors from the map's
// light, darkness and lightning. The Start calls that go through Start share one handle, which
// StopSnow shortens and which blocks a new start while it fades. The light runs separately:
// SetMapLight sets the starting point, UpdateLight moves it by a step, and both finish in Combine
// so that the combined factors stay current.
constexpr int kFadeOutTicks = 300;
constexpr int kFireworksPerBurst = 160;

constexpr float kFadeStep = 0.005f;
constexpr float kDarkLevel = 0.5f;
constexpr int kLightningTicks = 1000;
constexpr int kFlashTicks = 3;
constexpr float kBetweenFlashes = 0.2f;

struct NamedWeather {
    std::string_view name;
    void (CWeather::*start)();
};

constexpr NamedWeather kNamedWeathers[] = {
    {"snow", &CWeather::StartSnow}, {"sakura", &CWeather::StartSakura}, {"pokjuk", &CWeather::LaunchBurst}};

struct NumberedWeather {
    int kind;
    EffectId effect;
};

// Kinds without a row, such as 6, start nothing.
constexpr NumberedWeather kNumberedWeathers[] = {
    {0, EffectId::Weather0},  {1, EffectId::Weather1},   {2, EffectId::Weather2}, {3, EffectId::Weather3},
    {4, EffectId::Weather3b}, {5, EffectId::Weather5},   {7, EffectId::Weather7}, {8, EffectId::Weather7b},
    {9, EffectId::Weather9},  {10, EffectId::Weather5b},
};

} // namespace

void CWeather::StartByMapName(std::string_view mapName)
{
    if (!Session().m_options.effectOn)
        return;
    // The loop does not stop at a match, so a map listed twice gets both weathers. Names that are
    // not in the table are skipped.
    for (const MapWeather& listed : Config().mapWeather) {
        const NamedWeather* weather = FindRow(kNamedWeathers, &NamedWeather::name, listed.kind);
        if (weather && listed.map == mapName)
            (this->*weather->start)();
    }
}

void CWeather::StartSnow()
{
    Start(EffectId::Snowfall);
}

void CWeather::StartSakura()
{
    Start(EffectId::CherryPetals);
}

void CWeather::StartMapleLeaves()
{
    Start(EffectId::MapleLeaves);
}

void CWeather::StartByKind(int kind)
{
    if (const NumberedWeather* weather = FindRow(kNumberedWeathers, &NumberedWeather::kind, kind))
        Start(weather->effect);
}

void CWeather::Start(EffectId id)
{
    // A remainder of 300 ticks or less means the effect is fading. StopSnow at frame 1000 sets the
    // lifetime to 1300, so starts are refused from then on while the handle still holds that
    // effect.
    if (m_effect && m_effect->m_lifeTime - m_effect->m_frame <= kFadeOutTicks)
        return;
    if (CGameActor* player = CurrentPlayerActor())
        m_effect = player->LaunchEffect(id);
}

// The fireworks are not kept in m_effect, so a fading effect does not hold them back and StopSnow
// does not shorten them.
void CWeather::LaunchBurst()
{
    CGameActor* player = CurrentPlayerActor();
    if (!player)
        return;
    player->LaunchEffect(EffectId::FireworksSound);
    for (int i = 0; i < kFireworksPerBurst; ++i)
        player->LaunchEffect(EffectId::Fireworks);
}

void CWeather::StopSnow()
{
    if (m_effect)
        m_effect->m_lifeTime = m_effect->m_frame + kFadeOutTicks;
}

void CWeather::SetMapLight(const WORLD_LIGHT& light)
{
    // Both are set, so a new map has its light at once and does not fade in from the last one.
    m_current = m_target = light.diffuse;
    m_base = light.ambient;
    Combine();
}

void CWeather::StartLightning()
{
    m_isLightning = true;
    m_lightningTicks = 0;
}

// Darkness and lightning leave the blue alone, which is what makes them look like night.
void CWeather::UpdateLight()
{
    // Darkness comes first: while it lasts, lightning neither flashes nor uses up its ticks. Going
    // from 1 to 0.5 takes about 100 calls.
    if (m_isDark) {
        for (float* factor : {&m_current.x, &m_current.y})
            *factor -= *factor > kDarkLevel ? kFadeStep : 0;
    } else if (m_isLightning) {
        m_isLightning = ++m_lightningTicks <= kLightningTicks;
        // Uses the count just raised: ticks 1 and 2 are dim, 3 to 5 bright, 6 to 8 dim. The
        // closing tick, 1001, falls in a bright group.
        m_current.x = m_current.y = m_lightningTicks / kFlashTicks % 2 == 0 ? kBetweenFlashes : 1;
    } else {
        // This fade only raises a channel, and stops at its target or at 1, whichever is lower.
        for (const auto channel : {&C3dVector::x, &C3dVector::y, &C3dVector::z})
            m_current.*channel += m_current.*channel < std::min(1.0f, m_target.*channel) ? kFadeStep : 0;
    }
    Combine();
}

void CWeather::Combine()
{
    // Multiplies what each light leaves dark: 0.5 and 0.6 give 1 - 0.5 * 0.4 = 0.8. Two factors
    // within 0 to 1 can never exceed 1 together.
    for (const auto channel : {&C3dVector::x, &C3dVector::y, &C3dVector::z})
        m_combined.*channel = 1 - (1 - m_base.*channel) * (1 - m_current.*channel);
}

C3dVector CWeather::GetLightDirection() const
{
    constexpr float kSunDistance = 1000;
    constexpr int kTicksPerDegree = 8;
    // With no lightning ticks the angle is 90, straight up, as up is negative y. Every 8 ticks
    // turn it by a degree.
    const int degrees = m_lightningTicks / kTicksPerDegree + 90;
    return C3dVector{GetCos(degrees), -GetSin(degrees), 0} * kSunDistance;
}
