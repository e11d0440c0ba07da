// All that the client knows of the player's own guild. Packet handlers write it and the guild pages read it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct GUILD_MEMBER_INFO {
    int m_accountId = 0;
    int m_charId = 0;
    std::string m_name;
    int m_head = 0;
    int m_headPalette = 0;
    int m_job = 0;
    int m_sex = 0;
    int m_positionId = 0;
    std::string m_positionName;
    int m_level = 0;
    std::string m_memo;
    float m_share = 0; // percent of all members' contributions
    int m_exp = 0;     // contributed
    int m_online = 0;  // 1 while on line
};

struct GUILD_POSITION_INFO {
    int m_serverValue = 0; // goes back unchanged in a change request
    int m_positionId = 0;
    std::string m_name;
    bool m_canInvite = false; // right bit 0
    bool m_canExpel = false;  // right bit 4
    int m_percent = 0;
    bool m_rightBit8 = false;
};

struct GUILD_RELATION_INFO {
    static constexpr int kAlly = 0;
    static constexpr int kEnemy = 1;

    int m_relatedGuildId = 0;
    int m_relationKind = kAlly;
    std::string m_name;
};

struct GUILD_EXPELLED_INFO {
    std::string m_name;
    std::string m_extraText;
    std::string m_reason;
};

// A row of the summary page; no packet supplies any.
struct GUILD_SUMMARY_INFO {
    int m_id = 0;
    std::string m_name;
    int m_values[4] = {};
};

struct MemberPositionRequest {
    int accountId = 0;
    int charId = 0;
    int positionId = 0;
};

// As constructed, this is the state without a guild.
struct GuildState {
    static constexpr int kPagesUnknown = -1;

    std::string m_guildName;
    std::string m_masterName;
    std::string m_noticeSubject;
    std::string m_noticeText;
    std::string m_infoText;
    int m_level = 0;
    int m_memberCount = 0;
    int m_onlineCount = 0;
    int m_maxMemberCount = 0;
    int m_averageLevel = 0;
    int m_exp = 0;
    int m_point = 0;
    int m_chartX = 0;
    int m_chartY = 0;
    int m_pageMask = kPagesUnknown; // the pages that the player may open

    int m_guildId = 0;
    int m_emblemVersion = 0;
    bool m_canInvite = false;
    bool m_canExpel = false;
    bool m_isMaster = false;

    // Each page asks for its data once for a guild; updates to data never asked for are ignored.
    bool m_infoRequested = false;
    bool m_memberRequested = false;
    bool m_positionRequested = false;
    bool m_skillRequested = false;
    bool m_expelledRequested = false;

    std::vector<GUILD_POSITION_INFO> m_positionList; // by ascending id
    std::vector<GUILD_MEMBER_INFO> m_memberList;
    std::vector<GUILD_RELATION_INFO> m_relationList;
    std::vector<GUILD_EXPELLED_INFO> m_expelledList;
    std::vector<GUILD_SUMMARY_INFO> m_summaryList;
    std::map<int, std::string> m_positionNames;

    // Edits on their way from the pages to the server, by character id and by position id.
    std::map<int, MemberPositionRequest> m_memberPositionRequests;
    std::map<int, GUILD_POSITION_INFO> m_positionRequests;
};

class CGuildInfo : public GuildState {
public:
    void Clear();
    // Keeps the guild id, the emblem version and the player's rights.
    void ClearKeepIdentity();

    // The caller refreshes the guild pages after these.
    void ClearMembers() { m_memberList.clear(); }
    void AddMember(const GUILD_MEMBER_INFO& member) { m_memberList.push_back(member); }
    // Also fills in the members' position names.
    void UpdateMemberShares();
    void UpdatePosition(const GUILD_POSITION_INFO& position);

    // These refresh the pages when they change something; news of somebody the list does not hold changes nothing.
    void SetMemberOnline(int accountId, int online);
    // Finds the member by the character id alone; the look values arrive as signed 16-bit numbers.
    void UpdateMemberLook(int accountId, int online, int charId, int16_t sex, int16_t head, int16_t headPalette);
    bool RemoveMemberByName(std::string_view name);
    void SetMemberPosition(int accountId, int charId, int positionId);
    void RemoveRelation(int guildId, int kind);
    void AddExpelled(const GUILD_EXPELLED_INFO& expelled);

    // The account id, or -1.
    int FindMemberIdByName(std::string_view name) const;
    // An empty record when there is no such member.
    GUILD_MEMBER_INFO GetMemberByAccountId(int accountId) const;
    int CountRelations(int kind) const;
};

// The one store, alive for the whole process.
extern CGuildInfo g_guildInfo;
