// The names of actors and characters, asked for once in a while and then kept.
#include "base/Clock.h"
#include "base/Numeric.h"
#include "gamemode/CGameMode.h"
#include "net/Send.h"

namespace {

constexpr uint32_t kRequestGapMs = 2500;

// One that was never asked for is as old as the gap, so that it may be asked for at once.
uint32_t RequestAge(const std::map<uint32_t, uint32_t>& requestTimes, uint32_t id)
{
    const uint32_t* last = FindValue(requestTimes, id);
    return last ? ElapsedSince(*last) : kRequestGapMs;
}

// True when it went out.
bool SendPaced(std::map<uint32_t, uint32_t>& requestTimes, uint16_t packetId, uint32_t id)
{
    if (id == 0 || RequestAge(requestTimes, id) < kRequestGapMs)
        return false;
    requestTimes[id] = Now();
    SendPacket(Packet(packetId).U32(id));
    return true;
}

} // namespace

std::string CGameMode::GetActorName(uint32_t actorId) const
{
    const std::string* name = FindValue(m_names.actorNames, actorId);
    return name ? *name : std::string();
}

std::string CGameMode::GetCharName(uint32_t charId)
{
    if (const std::string* name = FindValue(m_names.charNames, charId))
        return *name;
    RequestCharName(charId);
    return {};
}

ActorFullName CGameMode::GetActorFullName(uint32_t actorId)
{
    if (const ActorFullName* name = FindValue(m_names.actorFullNames, actorId))
        return *name;
    RequestActorFullName(actorId);
    return {};
}

void CGameMode::RequestCharName(uint32_t charId)
{
    SendPaced(m_names.charNameRequestTimes, 0x0368, charId);
}

void CGameMode::RequestActorFullName(uint32_t actorId)
{
    // The empty entry keeps it from being asked for again.
    if (SendPaced(m_names.fullNameRequestTimes, 0x096a, actorId))
        m_names.actorFullNames.try_emplace(actorId);
}

uint32_t CGameMode::GetFullNameRequestAge(uint32_t actorId) const
{
    return RequestAge(m_names.fullNameRequestTimes, actorId);
}

uint32_t CGameMode::GetCharNameRequestAge(uint32_t charId) const
{
    return RequestAge(m_names.charNameRequestTimes, charId);
}

uint32_t CGameMode::FindActorIdByName(std::string_view name) const
{
    for (const auto& [id, known] : m_names.actorNames) {
        if (known == name)
            return id;
    }
    return 0;
}

void CGameMode::FlushPendingNameNotice(uint32_t charId, std::string_view name)
{
    if (const auto notice = m_names.pendingNameNotices.extract(charId))
        SendMsg(GameMsg::NameNotice, name, notice.mapped());
}
