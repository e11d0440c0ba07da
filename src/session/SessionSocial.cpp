// The party, the friends, the blocked senders and the quests.
#include "base/Numeric.h"
#include "base/Text.h"
#include "gamemode/GameMsg.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/TextRules.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"

#include <algorithm>

namespace {

constexpr int kMsgFriendLoggedIn = 1041;
constexpr int kMsgFriendLoggedOut = 1042;
constexpr size_t kLongestFriendNotice = 255; // the notice is formatted into 256 bytes

// Indexed by position in the list. Positions 3 and 15 have the same colour.
constexpr uint32_t kMemberColours[] = {
    0xFF0A3278, 0xFF007878, 0xFF000000, 0xFF780000, 0xFF007800, 0xFF787800, 0xFF780078, 0xFF783200,
    0xFF787878, 0xFF000078, 0xFF003232, 0xFF320000, 0xFF003200, 0xFF323200, 0xFF320032, 0xFF780000,
};

// Callers get a copy, or a default MEMBER_INFO when nothing was found, and so never hold a pointer
// into a list that may change.
MEMBER_INFO CopyOrInvalid(const MEMBER_INFO* member)
{
    return member ? *member : MEMBER_INFO{};
}

// The member is coloured by its position, and keeps that colour when members before it leave.
Argb AddOrReplace(std::vector<MEMBER_INFO>& list, const MEMBER_INFO& member)
{
    // The name is the key. A member added again under the same name replaces its old row and keeps
    // that position.
    MEMBER_INFO* entry = FindRow(list, &MEMBER_INFO::m_characterName, member.m_characterName);
    if (!entry)
        entry = &list.emplace_back();
    *entry = member;
    // The colour is set after the assignment, which would overwrite it. The position is worked out
    // from the address of the row in the vector.
    entry->m_color = GetPartyMemberColor(static_cast<int>(entry - list.data()));
    return entry->m_color;
}

// The entry must point into this very list, because its index is the distance from the first
// element. Null erases nothing and returns false. After the erase the pointer is only tested, not
// followed.
template <class T> bool Erase(std::vector<T>& list, const T* entry)
{
    if (entry)
        list.erase(list.begin() + (entry - list.data()));
    return entry;
}

// Null stands for not found, so the result serves both as a yes or no and as the argument of
// Erase.
template <class T, class Value> const T* FindEqual(const std::vector<T>& list, const Value& value)
{
    const auto found = std::find(list.begin(), list.end(), value);
    return found == list.end() ? nullptr : &*found;
}

} // namespace

// A position outside the table, such as 16 or -1, gets the dark grey 0xFF323232.
Argb GetPartyMemberColor(int position)
{
    const uint32_t* colour = ElementAt(kMemberColours, position);
    return Argb(colour ? *colour : 0xFF323232);
}

MEMBER_INFO CSession::GetPartyMemberByIndex(int position) const
{
    return CopyOrInvalid(ElementAt(m_party.members, position));
}

MEMBER_INFO CSession::GetPartyMemberByName(std::string_view name) const
{
    return CopyOrInvalid(FindRow(m_party.members, &MEMBER_INFO::m_characterName, name));
}

MEMBER_INFO CSession::GetPartyMemberByAid(uint32_t aid) const
{
    return CopyOrInvalid(FindRow(m_party.members, &MEMBER_INFO::m_aid, aid));
}

bool CSession::IsPartyMember(uint32_t aid, bool onlineOnly) const
{
    const MEMBER_INFO* member = FindRow(m_party.members, &MEMBER_INFO::m_aid, aid);
    return member && (!onlineOnly || member->m_state == MEMBER_INFO::kOnline);
}

// Counts the members in state kOnline, the same test that IsPartyMember makes for onlineOnly.
int CSession::CountPartyMembersWithState0() const
{
    return static_cast<int>(
        std::count_if(m_party.members.begin(), m_party.members.end(),
                      [](const MEMBER_INFO& member) { return member.m_state == MEMBER_INFO::kOnline; }));
}

// The member is taken by value because its map name is rewritten before it is stored. A map name
// compared with the stored one has to go through MakeRswName as well.
Argb CSession::AddPartyMember(MEMBER_INFO member)
{
    member.m_mapName = MakeRswName(member.m_mapName);
    return AddOrReplace(m_party.members, member);
}

void CSession::SetPartyMemberRole(uint32_t aid, int role)
{
    if (MEMBER_INFO* member = FindRow(m_party.members, &MEMBER_INFO::m_aid, aid))
        member->m_role = role;
}

void CSession::RemovePartyMember(std::string_view name)
{
    Erase(m_party.members, FindRow(m_party.members, &MEMBER_INFO::m_characterName, name));
}

void CSession::ClearParty()
{
    m_party.members.clear();
    m_party.name.clear();
    // Without this, leadership of the old party would carry over to the next one.
    m_party.isLeader = false;
}

MEMBER_INFO CSession::GetFriendByIndex(int position) const
{
    return CopyOrInvalid(ElementAt(m_friends, position));
}

// Compares the names as they are, whereas IsFriendName also accepts a name that
// CompareLookAlikeNames counts as equal.
bool CSession::IsFriendNameExact(std::string_view name) const
{
    return FindRow(m_friends, &MEMBER_INFO::m_characterName, name);
}

bool CSession::IsFriendName(std::string_view name) const
{
    return std::any_of(m_friends.begin(), m_friends.end(), [name](const MEMBER_INFO& member) {
        return CompareLookAlikeNames(name, member.m_characterName) == 0;
    });
}

void CSession::AddFriend(MEMBER_INFO member)
{
    AddOrReplace(m_friends, member);
}

// Both ids must match, while RemoveFriend goes by the gid alone. Returns false, and shows nothing,
// when there is no such friend.
bool CSession::SetFriendState(uint32_t aid, uint32_t gid, int state)
{
    const auto found = std::find_if(m_friends.begin(), m_friends.end(), [=](const MEMBER_INFO& member) {
        return member.m_aid == aid && member.m_gid == gid;
    });
    if (found == m_friends.end())
        return false;
    // Only the low byte counts as the state, so 0x101 is stored as 1.
    found->m_state = state & 0xFF;
    if (m_options.loginOutMsg) {
        // Any state other than kOnline is announced as a logout. The old state is not compared, so
        // the same state reported twice gives two lines.
        const int message = found->m_state == MEMBER_INFO::kOnline ? kMsgFriendLoggedIn : kMsgFriendLoggedOut;
        SendToWindowMgr(WindowMgrMsg::AddChatLine,
                        CutToBytes(FormatMsg(message, found->m_characterName), kLongestFriendNotice), Bgr(0xFFFF00));
    }
    return true;
}

bool CSession::RemoveFriend(uint32_t gid)
{
    return Erase(m_friends, FindRow(m_friends, &MEMBER_INFO::m_gid, gid));
}

void CSession::GreetFriends(std::optional<std::string_view> text)
{
    // The default text is used only when no text is given. An empty text is sent as it is, after
    // the prefix.
    const std::string greeting = "(Hi) " + std::string(text.value_or("*^_^*"));
    // By position: a whisper can open a box, under which the list may change.
    for (int position = 0; position < GetFriendCount(); ++position) {
        // The message carries only the name of the receiver, so the greeting is set as the last
        // chat line beforehand, and again for each friend.
        WindowMgr().SetLastChatLine(greeting);
        SendToGame(GameMsg::Whisper, m_friends[position].m_characterName);
        // Counts one greeting for each friend, but stops at kMaxPendingGreetings.
        m_chat.pendingGreetings = std::min(m_chat.pendingGreetings + 1, ChatState::kMaxPendingGreetings);
    }
}

bool CSession::IsBlockedId(uint32_t aid) const
{
    return FindEqual(m_chat.blockedIds, aid);
}

// Removes the first matching entry. An id that is not blocked changes nothing.
void CSession::RemoveBlockedId(uint32_t aid)
{
    Erase(m_chat.blockedIds, FindEqual(m_chat.blockedIds, aid));
}

bool CSession::IsBlockedName(std::string_view name) const
{
    return FindEqual(m_chat.blockedNames, name);
}

void CSession::RemoveBlockedName(std::string_view name)
{
    Erase(m_chat.blockedNames, FindEqual(m_chat.blockedNames, name));
}

QUEST_INFO* CSession::FindQuest(uint32_t questId)
{
    return FindRow(m_quests, &QUEST_INFO::id, questId);
}

// For a known quest only the active flag is taken over, and the display is not refreshed. A new
// quest is stored whole before the refresh, so that the display can find it. Returns true only for
// a new one.
bool CSession::SetNotifyEntry(const QUEST_INFO& quest)
{
    if (QUEST_INFO* known = FindQuest(quest.id)) {
        known->active = quest.active;
        return false;
    }
    m_quests.push_back(quest);
    RefreshQuestDisplay();
    return true;
}
