// The guild store's list operations.
#include "session/CGuildInfo.h"

#include "base/Numeric.h"
#include "ui/framework/UIWindowMgr.h"

#include <algorithm>

namespace {

// Changes the guild store in place and answers look-ups over its lists. Single-row changes to
// members, relations and expulsions ask for a refresh of the guild pages themselves, and only
// after the list has changed; resets, share totals and position records leave that to the caller.
// Removals share one helper, which erases the first match and reports whether there was one.
template <class Row, class Predicate> bool EraseFirst(std::vector<Row>& rows, Predicate matches)
{
    const auto found = std::find_if(rows.begin(), rows.end(), matches);
    if (found == rows.end())
        return false;
    rows.erase(found);
    WindowMgr().RefreshGuildWnds();
    return true;
}

} // namespace

CGuildInfo g_guildInfo;

// The count of members on line stays until the next long information packet sets it.
void CGuildInfo::Clear()
{
    // Assigns a fresh base record, so every member not named here returns to its declared default:
    // lists empty, request flags false, page mask -1.
    GuildState::operator=({.m_onlineCount = m_onlineCount});
}

void CGuildInfo::ClearKeepIdentity()
{
    GuildState::operator=({.m_onlineCount = m_onlineCount,
                           .m_guildId = m_guildId,
                           .m_emblemVersion = m_emblemVersion,
                           .m_canInvite = m_canInvite,
                           .m_canExpel = m_canExpel,
                           .m_isMaster = m_isMaster});
}

void CGuildInfo::UpdateMemberShares()
{
    // A double takes the sum of many int contributions without integer overflow.
    double sum = 0;
    for (const GUILD_MEMBER_INFO& member : m_memberList)
        sum += member.m_exp;
    const auto total = static_cast<float>(sum);
    for (GUILD_MEMBER_INFO& member : m_memberList) {
        // Contributions of 30 and 10 give 75 and 25 percent; a zero total gives 0 to everyone
        // instead of dividing by it.
        member.m_share = total == 0 ? 0 : static_cast<float>(member.m_exp * 100.0 / total);
        // Indexing the map adds an empty name for an id it lacks, so the position names have to be
        // in place before this runs.
        member.m_positionName = m_positionNames[member.m_positionId];
    }
}

void CGuildInfo::UpdatePosition(const GUILD_POSITION_INFO& position)
{
    // An id that the list lacks is ignored, not added.
    if (auto* stored = FindRow(m_positionList, &GUILD_POSITION_INFO::m_positionId, position.m_positionId))
        *stored = position;
}

bool CGuildInfo::RemoveMemberByName(std::string_view name)
{
    return EraseFirst(m_memberList, [&](const GUILD_MEMBER_INFO& member) { return member.m_name == name; });
}

void CGuildInfo::SetMemberOnline(int accountId, int online)
{
    GUILD_MEMBER_INFO* member = FindRow(m_memberList, &GUILD_MEMBER_INFO::m_accountId, accountId);
    if (!member)
        return;
    member->m_online = online;
    WindowMgr().RefreshGuildWnds();
}

void CGuildInfo::UpdateMemberLook(int /*accountId*/, int online, int charId, int16_t sex, int16_t head,
                                  int16_t headPalette)
{
    GUILD_MEMBER_INFO* member = FindRow(m_memberList, &GUILD_MEMBER_INFO::m_charId, charId);
    if (!member)
        return;
    member->m_sex = sex;
    member->m_head = head;
    member->m_headPalette = headPalette;
    member->m_online = online;
    WindowMgr().RefreshGuildWnds();
}

void CGuildInfo::SetMemberPosition(int accountId, int charId, int positionId)
{
    for (GUILD_MEMBER_INFO& member : m_memberList) {
        // Both ids have to match, so another character of the same account keeps its position.
        if (member.m_accountId == accountId && member.m_charId == charId) {
            member.m_positionId = positionId;
            member.m_positionName = m_positionNames[positionId];
            WindowMgr().RefreshGuildWnds();
            return;
        }
    }
}

void CGuildInfo::RemoveRelation(int guildId, int kind)
{
    // Erases one row at most; a row for the same guild under the other kind stays.
    EraseFirst(m_relationList, [&](const GUILD_RELATION_INFO& relation) {
        return relation.m_relatedGuildId == guildId && relation.m_relationKind == kind;
    });
}

void CGuildInfo::AddExpelled(const GUILD_EXPELLED_INFO& expelled)
{
    m_expelledList.push_back(expelled);
    WindowMgr().RefreshGuildWnds();
}

int CGuildInfo::FindMemberIdByName(std::string_view name) const
{
    const GUILD_MEMBER_INFO* member = FindRow(m_memberList, &GUILD_MEMBER_INFO::m_name, name);
    return member ? member->m_accountId : -1;
}

GUILD_MEMBER_INFO CGuildInfo::GetMemberByAccountId(int accountId) const
{
    const GUILD_MEMBER_INFO* member = FindRow(m_memberList, &GUILD_MEMBER_INFO::m_accountId, accountId);
    // The caller gets a copy, so changes to it do not reach the store.
    return member ? *member : GUILD_MEMBER_INFO{};
}

int CGuildInfo::CountRelations(int kind) const
{
    return static_cast<int>(std::count_if(m_relationList.begin(), m_relationList.end(),
                                          [&](const auto& relation) { return relation.m_relationKind == kind; }));
}
