// The player's own values, the companions' ids and the estimate of the server's clock.
#include "base/Clock.h"
#include "base/Numeric.h"
#include "base/Text.h"
#include "core/ClientInfo.h"
#include "session/CSession.h"
#include "session/JobRules.h"

#include <numeric>

namespace {

constexpr size_t kMostNameBytes = 63;

constexpr uint32_t kClockAllowance = 72;  // the estimate is held back by this much
constexpr uint32_t kClockTolerance = 144; // how far it may run ahead, and the step by which it is set back
constexpr int kDriftSamples = 4;
constexpr size_t kPingSamples = 3;

void SetGaugeValue(CSession& session, int& stored, int value)
{
    if (std::exchange(stored, value) != value)
        session.RefreshHpSpDisplay();
}

} // namespace

void CSession::SetPlayerName(std::string_view name)
{
    m_playerName = std::string(CutToBytes(UpToZero(name), kMostNameBytes));
}

int CSession::GetJobWithMount() const
{
    return GetMountedJob(m_player.look.job, m_player.option);
}

void CSession::SetPlayerInfo(int job, int sex, std::string_view name, int speed)
{
    m_player.look.job = GetUnmountedJob(job);
    m_status.speed = speed;
    SetSex(sex);
    SetPlayerName(name);
}

void CSession::SetPlayerPosDir(int x, int y, int direction)
{
    m_map.cell = {x, y};
    m_map.direction = direction;
}

void CSession::SetHp(int value)
{
    SetGaugeValue(*this, m_status.hp, value);
}

void CSession::SetMaxHp(int value)
{
    SetGaugeValue(*this, m_status.maxHp, value);
}

void CSession::SetSp(int value)
{
    SetGaugeValue(*this, m_status.sp, value);
}

void CSession::SetMaxSp(int value)
{
    SetGaugeValue(*this, m_status.maxSp, value);
}

void CSession::SetSelection(int job, int kind)
{
    if (int* disguise = ElementAt(m_player.lookJobs, kind))
        *disguise = job;
}

void CSession::ResetSelections(bool third, bool second, bool first)
{
    const bool reset[] = {first, second, third};
    for (int kind = 0; kind < CountOf(reset); ++kind) {
        if (reset[kind])
            SetSelection(-1, kind);
    }
}

bool CSession::IsStateActive(int statusId) const
{
    return FindRow(m_timedStatuses, &TimedStatus::id, statusId);
}

bool CSession::IsAdminFeature(int feature) const
{
    constexpr int kOnlyFeatureGranted = 7;
    return feature == kOnlyFeatureGranted && IsAdminAID(m_account.aid);
}

void CSession::UpdateShowFlag(bool aimingSkill)
{
    m_options.monsterSnap = aimingSkill ? m_options.monsterSnapSkill : m_options.monsterSnapNoSkill;
}

bool CSession::IsMyCompanionId(uint32_t id) const
{
    return id != kNoActor && IsOneOf(id, m_homun.id, m_mercenary.id, m_pet.id, m_elemental.id);
}

void CSession::SetServerTime(uint32_t tick)
{
    m_serverTimeOffset = Now() - tick;
    m_serverTimeDrift = 0;
}

// A late packet makes the estimate look ahead, so it is set back only when several samples agree.
void CSession::UpdateServerTime(uint32_t tick)
{
    const int32_t ahead = static_cast<int32_t>(Now() - m_serverTimeOffset - tick);
    if (ahead < 0) {
        SetServerTime(tick);
    } else if (static_cast<uint32_t>(ahead) <= kClockTolerance) {
        m_serverTimeDrift = 0;
    } else if (++m_serverTimeDrift == kDriftSamples) {
        m_serverTimeOffset += kClockTolerance;
        m_serverTimeDrift = 0;
    }
}

uint32_t CSession::GetServerTime() const
{
    return Now() - m_serverTimeOffset - kClockAllowance;
}

void CSession::AddPingSample(int milliseconds)
{
    m_pingSamples.push_back(milliseconds);
    if (m_pingSamples.size() > kPingSamples)
        m_pingSamples.erase(m_pingSamples.begin());
    m_ping = Divide(std::accumulate(m_pingSamples.begin(), m_pingSamples.end(), int64_t{0}), CountOf(m_pingSamples));
}
