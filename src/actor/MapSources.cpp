// When and where a map's sources sound and launch.
#include "actor/MapSources.h"

#include "actor/EffectLink.h"
#include "base/Clock.h"
#include "base/Numeric.h"
#include "base/Random.h"
#include "effect/EffectMsg.h"
#include "resource/SoundMgr.h"
#include "world/Scene.h"

#include <cmath>

namespace {

// Runs a map's sound and effect sources, each an object that checks on every pass whether the
// player is near and its time has come. A sound source measures by the clock and plays from the
// edge of its rectangle, while an effect source counts its passes.
constexpr float kWorkingDistance = 130;

// A draw's remainder by a count of either sign, as a record's own numbers give it; 0 for a count of 0.
int DrawModulo(int count)
{
    // Drawn even for a count of 0, so the random sequence moves on by one either way.
    const int draw = Rand();
    return count != 0 ? draw % count : 0;
}

} // namespace

// Setting the last play one interval back lets a source sound almost at once. The initialiser
// reads m_intervalMs, which must therefore be declared before m_lastPlayTime.
CSoundMaker::CSoundMaker(const WORLD_SOUND_SOURCE& source)
    : m_source(source), m_intervalMs(std::max(ToInt(source.cycleSeconds * 1000), 0)),
      m_lastPlayTime(Now() - m_intervalMs)
{
    m_pos = source.position;
}

// Where the line from the middle to the listener leaves the sounding rectangle.
C3dVector CSoundMaker::EdgeFacing(const C3dVector& listener) const
{
    const float dx = listener.x - m_pos.x;
    const float dz = listener.z - m_pos.z;
    const float halfX = (dx < 0 ? -0.5f : 0.5f) * m_source.width;
    const float halfZ = (dz < 0 ? -0.5f : 0.5f) * m_source.height;
    // Straight ahead along z there is no slope to divide by.
    if (dx == 0)
        return m_pos + C3dVector{0, 0, halfZ};
    const float slope = dz / dx;
    // A line steeper than the rectangle's diagonal leaves through a z edge: 20 wide and 10 high,
    // with the listener 30 off on both axes, gives the offset (5, 5).
    if (std::abs(slope) > Divide(m_source.height, m_source.width) && slope != 0)
        return m_pos + C3dVector{halfZ / slope, 0, halfZ};
    return m_pos + C3dVector{halfX, 0, slope * halfX};
}

bool CSoundMaker::OnProcess()
{
    constexpr float kHearingDistance = 75;
    const C3dVector player = PlayerPosition();
    const float diagonal = std::hypot(static_cast<float>(m_source.width), static_cast<float>(m_source.height));
    if (GetDistance(player.x, player.z) - (diagonal + m_source.range) > kWorkingDistance)
        return true;

    const C3dVector offset = EdgeFacing(player) - player;
    const bool isHeard = std::hypot(offset.x, offset.z) - m_source.range <= kHearingDistance;
    // The time is stored only when the wave plays, so a source out of hearing is ready when the
    // player arrives.
    if (isHeard && !m_source.waveName.empty() && ElapsedSince(m_lastPlayTime) > m_intervalMs) {
        m_lastPlayTime = Now();
        SoundMgr().PlayWave(m_source.waveName, offset.x, 0, offset.z, ToInt(m_source.range), ToInt(m_source.range / 6),
                            m_source.volume);
    }
    return true;
}

CEffectMaker::CEffectMaker(const WORLD_EFFECT_SOURCE& source) : m_source(source)
{
    // Neighbouring sources start out of step.
    constexpr int kUnevenEffect = 45;
    const float rate = source.emissionRate;
    m_pos = source.position;
    if (source.effectId == kUnevenEffect) {
        // A rate of 200 gives a jitter of up to 19 on a base of 190, and a starting count of up to
        // 200.
        const int jitter = ToInt(rate / 10) != 0 ? DrawModulo(ToInt(rate / 10)) : 0;
        m_period = ToInt(jitter + rate - rate / 20);
        m_counter = DrawModulo(ToInt(rate + 1));
    } else {
        m_period = ToInt(rate);
        // Starts just short of a full period, so the first launch comes soon.
        m_counter = ToInt(rate - RandBelow(24));
    }
}

bool CEffectMaker::OnProcess()
{
    const C3dVector player = PlayerPosition();
    if (m_counter >= m_period && GetDistance(player.x, player.z) < kWorkingDistance) {
        m_counter = 0;
        const auto [a, b, c, d] = m_source.parameters;
        if (CGameObject* effect = AsGameObject(LaunchEffect(EffectId{m_source.effectId})))
            effect->SendMsg(nullptr, EffectMsg::SetParams, a, b, c, d);
    }
    // The count stops at the period while the player is away, so the effect launches on the first
    // pass with the player near.
    if (m_counter < m_period)
        ++m_counter;
    return true;
}
