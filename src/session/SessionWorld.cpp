// Questions about the current map and the actors on it.
#include "actor/CGameActor.h"
#include "base/Numeric.h"
#include "core/ModeMgr.h"
#include "gamemode/CGameMode.h"
#include "graphics/CRenderer.h"
#include "script/CLuaBridge.h"
#include "session/CGuildInfo.h"
#include "session/CSession.h"
#include "session/DataTables.h"
#include "session/JobRules.h"
#include "session/MapPropertyMgr.h"
#include "session/TextRules.h"
#include "world/CWorld.h"

// Answers from whatever is loaded at the moment: mode, world, player, guild and tables are looked
// up on each call and no result is kept. A missing world, player or table row gives a plain answer
// such as false, -1, 1.0 or an empty string. Here the existence test comes first, so that
// ModeMgr() is not reached without a manager.
bool CSession::IsInGame()
{
    return CModeMgr::Exists() && ModeMgr().IsInGame();
}

int CSession::GetMapProperty(int property) const
{
    return CMapPropertyMgr::GetInstance().GetProperty(m_map.type, property);
}

bool CSession::IsGuildWarMap() const
{
    return CurrentWorld() && CurrentWorld()->m_guildWarFlag;
}

bool CSession::IsBattlefieldMap() const
{
    return CurrentWorld() && CurrentWorld()->m_battleFieldFlag;
}

CGameActor* CSession::FindActor(uint32_t id) const
{
    // The leading :: picks the free function; without it the method would call itself without end.
    return ::FindActor(id);
}

bool CSession::IsMonsterActor(const CGameActor* actor) const
{
    return actor && IsMonsterJob(actor->GetDisplayJob());
}

bool CSession::IsMyGuildId(uint32_t guildId) const
{
    const CGameActor* player = CurrentPlayerActor();
    // Id 0 is refused first, or it would match a player whose own guild id is 0.
    return guildId != 0 && player && static_cast<uint32_t>(player->GetGuildId()) == guildId;
}

bool CSession::IsGuildMemberName(std::string_view name) const
{
    const CGuildInfo& guild = g_guildInfo;
    // The master's name is compared as well as the list. An empty name is kept from that
    // comparison, since it would equal a master name that is not set.
    return FindRow(guild.m_memberList, &GUILD_MEMBER_INFO::m_name, name) ||
           (!name.empty() && name == guild.m_masterName);
}

bool CSession::IsGuildMemberName2(std::string_view name) const
{
    const auto& members = g_guildInfo.m_memberList;
    return std::any_of(members.begin(), members.end(),
                       [&](const auto& member) { return CompareLookAlikeNames(name, member.m_name) == 0; });
}

float CSession::GetNpcLocationRadius(int job) const
{
    int radius = 0;
    // A script radius of 3 gives 7.0. A radius of 0 counts as no answer and leaves the choice to
    // the table, whose factor is used as it stands.
    if (LuaBridge().Call("GetNpcLocationRadius", {job}, radius) && radius != 0)
        return 2.0f * static_cast<float>(radius) + 1.0f;
    const double* factor = FindValue(m_tables->npcRadiusTable, job);
    return factor ? static_cast<float>(*factor) : 1.0f;
}

int CSession::FindPairValue(uint32_t actorId) const
{
    const int* delay = FindValue(m_actorDelays, actorId);
    return delay ? *delay : -1;
}

std::string CSession::FormatTalkLine(std::string_view text, uint32_t actorId, bool female) const
{
    std::string speaker = GameMode() ? GameMode()->GetActorName(actorId) : std::string();
    if (speaker.empty()) {
        if (!IsMyPetId(actorId))
            return {};
        speaker = m_pet.name;
    }
    if (text.starts_with('\t'))
        text.remove_prefix(1);
    // One tab goes from each end, so "\tHi\t" becomes "Hi". A text that is a single tab is already
    // empty here, and nothing more is removed.
    if (text.ends_with('\t'))
        text.remove_suffix(1);
    return speaker + " : " + (female ? AddressAsFemale(text) : std::string(text));
}

bool CSession::IsScreenEffectActive() const
{
    return CRenderer::Exists() && Renderer().Overlay().IsUpsideDown();
}
