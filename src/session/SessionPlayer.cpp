// The player's own values, the companions' ids and the estimate of the server's clock.
#include "base/Bytes.h"
#include "base/Clock.h"
#include "base/Numeric.h"
#include "base/Text.h"
#include "core/ClientInfo.h"
#include "session/CSession.h"
#include "session/JobRules.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr std::array<uint8_t, 64> kNameMask = {
    0x9e, 0x4f, 0x27, 0xc1, 0xd8, 0x3a, 0x6b, 0x05, 0xf2, 0xe9, 0x14, 0x7a, 0xc0, 0x3d, 0x58, 0xb6,
    0xe7, 0x1f, 0x94, 0xa2, 0xc6, 0x5d, 0x0b, 0x38, 0xaf, 0x92, 0xe6, 0xd1, 0x4c, 0x7b, 0x30, 0x58,
    0xd2, 0xa6, 0x1e, 0x9f, 0x07, 0xc4, 0x8b, 0x35, 0xe6, 0xf1, 0x3a, 0x9d, 0x25, 0x0c, 0x7e, 0x84,
    0xb1, 0xd9, 0x6a, 0x2f, 0x3e, 0x80, 0x57, 0xc4, 0x9a, 0xf1, 0x6b, 0x2d, 0x8e, 0x03, 0xc5, 0xf7,
};
constexpr size_t kMostNameBytes = kNameMask.size() - 1; // and the terminator

// Masking twice gives the bytes back.
void ApplyNameMask(std::array<uint8_t, kNameMask.size()>& bytes)
{
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] ^= kNameMask[i];
}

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

std::vector<TimedStatus> g_timeLimitList;

std::string CSession::GetPlayerName() const
{
    std::array<uint8_t, kNameMask.size()> bytes = m_playerNameMasked;
    ApplyNameMask(bytes);
    return std::string(UpToZero(AsText(bytes)));
}

void CSession::SetPlayerName(std::string_view name)
{
    const std::string_view kept = CutToBytes(UpToZero(name), kMostNameBytes);
    m_playerNameMasked = {};
    std::copy(kept.begin(), kept.end(), m_playerNameMasked.begin());
    ApplyNameMask(m_playerNameMasked);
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

int CSession::ResetSelections(bool third, bool second, bool first)
{
    const bool reset[] = {first, second, third};
    for (int kind = 0; kind < CountOf(reset); ++kind) {
        if (reset[kind])
            SetSelection(-1, kind);
    }
    return -1;
}

bool CSession::IsStateActive(int statusId) const
{
    return FindRow(g_timeLimitList, &TimedStatus::id, statusId);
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
    const int64_t sum = std::accumulate(m_pingSamples.begin(), m_pingSamples.end(), int64_t{0});
    m_playerActValue = Divide(sum, CountOf(m_pingSamples));
}
