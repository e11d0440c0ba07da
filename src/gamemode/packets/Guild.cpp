// The player's guild: the answers to requests, and the lists behind its pages.
#include "actor/CGameActor.h"
#include "gamemode/packets/SocialAnswers.h"
#include "script/ItemInfo.h"
#include "session/CGuildInfo.h"
#include "session/EmblemCache.h"
#include "session/GuildStorageLog.h"

namespace {

// Applies guild packets to the one shared g_guildInfo and then has the guild windows redraw from
// it. Answers to requests are looked up by code in small tables of chat lines. Lists arrive whole
// and replace what was stored, while single additions and changes are in several cases taken only
// after the matching page was requested. When the player leaves or is expelled, the guild is
// cleared before the window closes and the marks go. The storage log is kept apart, in
// GuildStorageLog.
constexpr size_t kReasonSize = 40;

// Marks a result line as guild chat. Table rows written as plain braces instead keep the default
// chat kind of ResultLine.
constexpr ResultLine GuildLine(int code, int message, Bgr colour = kChatYellow)
{
    return {code, message, colour, ChatKind::Guild};
}

void PrintGuildLine(std::string_view text, Bgr colour = kChatYellow)
{
    PrintChat(text, colour, ChatKind::Guild);
}

// Answers

void Zc_GuildCreateAck(CGameMode&, const PacketView& packet)
{
    constexpr ResultLine kResults[] = {GuildLine(0, 374, kChatCyan), GuildLine(1, 375), GuildLine(2, 376),
                                       GuildLine(3, 405)};
    TellResult(kResults, packet.U8(2));
    // The windows close only on success; after a refusal they stay open.
    if (packet.U8(2) == 0)
        CloseWindows({WindowId::GuildTip, WindowId::CreateGuild, WindowId::GuildHelper});
}

void Zc_GuildBreakAck(CGameMode&, const PacketView& packet)
{
    constexpr ResultLine kResults[] = {GuildLine(0, 400), {1, 401, kChatYellow}, GuildLine(2, 402)};
    // The same four bytes are read unsigned here and signed below, which makes no difference to a
    // test for zero.
    if (packet.U32(2) == 0) {
        g_guildInfo.Clear();
        WindowMgr().DeleteWindow(WindowId::Guild);
    }
    TellResult(kResults, packet.I32(2));
}

void Zc_GuildNoticeLine(CGameMode&, const PacketView& packet)
{
    constexpr int kMsgDisbanded = 367;
    PrintGuildLine(FormatMsg(kMsgDisbanded, packet.Text(2, kReasonSize)));
}

void Zc_GuildInviteAck(CGameMode&, const PacketView& packet)
{
    constexpr ResultLine kResults[] = {GuildLine(0, 378, kChatRed), GuildLine(1, 379, kChatRed),
                                       GuildLine(2, 380, kChatCyan), GuildLine(3, 381, kChatRed),
                                       GuildLine(4, 2090, kChatRed)};
    ShowChat();
    TellResult(kResults, packet.U8(2));
}

void Zc_GuildInvitation(CGameMode&, const PacketView& packet)
{
    WindowMgr().MakeAndSend(WindowId::JoinGuildAccept, WindowMsg::SetGuildInvitation, packet.U32(2),
                            packet.Text(6, kNameSize));
}

void Zc_GuildAllyRequest(CGameMode&, const PacketView& packet)
{
    WindowMgr().MakeAndSend(WindowId::AllyGuildAccept, WindowMsg::SetAllianceRequest, packet.U32(2),
                            packet.Text(6, kNameSize));
}

void Zc_GuildAllyAck(CGameMode&, const PacketView& packet)
{
    constexpr ResultLine kResults[] = {GuildLine(0, 394), GuildLine(1, 395), GuildLine(2, 396, kChatCyan),
                                       GuildLine(3, 397), GuildLine(4, 398), GuildLine(5, 1717)};
    TellResult(kResults, packet.U8(2));
}

void Zc_GuildOppositionAck(CGameMode&, const PacketView& packet)
{
    constexpr ResultLine kResults[] = {GuildLine(0, 495, kChatCyan), GuildLine(1, 496, kChatRed),
                                       GuildLine(2, 497, kChatRed), GuildLine(3, 1718, kChatRed)};
    TellResult(kResults, packet.U8(2));
}

void Zc_GuildResult(CGameMode&, const PacketView& packet)
{
    constexpr ResultLine kResults[] = {{0, 854, kChatCyan}, {3, 830, kChatYellow}, {4, 833, kChatYellow}};
    TellResult(kResults, packet.I32(2));
}

void Zc_GuildMasterNotice(CGameMode&, const PacketView& packet)
{
    constexpr ResultLine kKinds[] = {{0, 387, kChatCyan}};
    TellResult(kKinds, packet.U8(2), {packet.Text(3, kNameSize)});
}

void Zc_GuildSkillPointAck(CGameMode&, const PacketView& packet)
{
    constexpr int kGranted = 1;
    constexpr Bgr kInk{0x2323FA};
    constexpr ResultLine kRefusals[] = {{2, 685, kInk}, {3, 686, kInk}, {4, 694, kInk}};
    if (packet.U8(2) == kGranted) {
        // The points asked for are taken and set to zero in one step, so a second grant without a
        // new request adds nothing.
        const int64_t points = std::exchange(Session().m_skills.pendingGuildPoints, 0);
        // The sum is formed in 64 bits, so it cannot overflow before Saturate brings it back into
        // range. With 3 points and 2 pending, the guild has 5.
        g_guildInfo.m_point = Saturate(g_guildInfo.m_point + points);
        RedrawWindow(WindowId::GuildInfo);
    }
    // Code 1 is not among the refusals, so a grant shows only in the redrawn window.
    TellResult(kRefusals, packet.U8(2));
}

// The guild itself

void Zc_GuildInfo(CGameMode&, const PacketView& packet)
{
    CGuildInfo& guild = g_guildInfo;
    guild.m_guildId = packet.I32(2);
    guild.m_level = packet.I32(6);
    guild.m_memberCount = packet.I32(10);
    guild.m_maxMemberCount = packet.I32(14);
    guild.m_averageLevel = packet.I32(18);
    guild.m_exp = packet.I32(22);
    // The four bytes at 26, between the experience and the points, are not read.
    guild.m_point = packet.I32(30);
    guild.m_chartX = packet.I32(34);
    guild.m_chartY = packet.I32(38);
    guild.m_emblemVersion = packet.I32(42);
    guild.m_guildName = MaskedNameAt(packet, 46);
    guild.m_masterName = packet.Text(70, kNameSize);
    guild.m_infoText = packet.Text(94, 16);
    // Mastership is found by comparing names, so the master's name must have been stored just
    // before.
    guild.m_isMaster = guild.m_masterName == Session().GetPlayerName();
    WindowMgr().RefreshGuildWnds();
}

// The layout is that of Zc_GuildInfo, which does the rest. The number at byte 10 thus goes into
// both m_onlineCount and m_memberCount, and a later member list sets the latter to its own length.
void Zc_GuildInfo2(CGameMode& mode, const PacketView& packet)
{
    g_guildInfo.m_onlineCount = packet.I32(10);
    Zc_GuildInfo(mode, packet);
}

void Zc_GuildEmblem(CGameMode& mode, const PacketView& packet)
{
    const int guildId = packet.I32(4), version = packet.I32(8);
    // The emblem is saved whichever guild it belongs to. Only that of the player's own guild goes
    // on to the player and the window.
    SaveEmblemFile(packet.Sub(12), guildId, version);
    if (guildId != g_guildInfo.m_guildId)
        return;
    mode.Player()->SetGuildInfo(guildId, version);
    SendToWindow(WindowId::GuildInfo, WindowMsg::Refresh);
}

void Zc_GuildNotice(CGameMode&, const PacketView& packet)
{
    constexpr Bgr kInk{0x80FFFF};
    CGuildInfo& guild = g_guildInfo;
    // The fields are 60 and 120 bytes long, and the last byte of each is left out: the subject
    // starts at 2 and the text at 2 + 60 = 62.
    guild.m_noticeSubject = packet.Text(2, 59);
    guild.m_noticeText = packet.Text(62, 119);
    for (const std::string& text : {guild.m_noticeSubject, guild.m_noticeText}) {
        // The option silences only the chat. The notice is stored either way, and an empty part
        // prints no brackets.
        if (Session().m_options.loginOutMsg && !text.empty())
            PrintGuildLine("[ " + text + " ]", kInk);
    }
}

// Members

GUILD_MEMBER_INFO ReadMember(const ByteView& record)
{
    // A record has 104 bytes, with the memo from 30 to 79 and the name from 80.
    // Zc_GuildMemberAdded uses the same record straight after its packet id, so a change of offset
    // here affects both packets.
    GUILD_MEMBER_INFO member;
    member.m_accountId = record.I32(0);
    member.m_charId = record.I32(4);
    member.m_head = record.I16(8);
    member.m_headPalette = record.I16(10);
    member.m_sex = record.I16(12);
    member.m_job = record.I16(14);
    member.m_level = record.I16(16);
    member.m_exp = record.I32(18);
    member.m_online = record.I32(22);
    member.m_positionId = record.I32(26);
    member.m_memo = record.Text(30, 50);
    member.m_name = record.Text(80, kNameSize);
    return member;
}

void Zc_GuildMemberList(CGameMode&, const PacketView& packet)
{
    CGuildInfo& guild = g_guildInfo;
    guild.ClearMembers();
    for (const ByteView& record : packet.Records(4, 104))
        guild.AddMember(ReadMember(record));
    // The length of the list replaces the count from Zc_GuildInfo. The shares are worked out after
    // that, when every member is in.
    guild.m_memberCount = static_cast<int>(guild.m_memberList.size());
    guild.UpdateMemberShares();
    WindowMgr().RefreshGuildWnds();
}

void Zc_GuildMemberAdded(CGameMode& mode, const PacketView& packet)
{
    // Until the member list has been requested a newcomer is ignored altogether, and the name is
    // not cached either.
    if (!g_guildInfo.m_memberRequested)
        return;
    const GUILD_MEMBER_INFO member = ReadMember(packet.Sub(2));
    g_guildInfo.AddMember(member);
    // The character id is at 4 in the record and so at 2 + 4 = 6 in the packet.
    mode.m_names.charNames[packet.U32(6)] = member.m_name;
    g_guildInfo.UpdateMemberShares();
    WindowMgr().RefreshGuildWnds();
}

void Zc_GuildMemberPositions(CGameMode&, const PacketView& packet)
{
    // Each record names a member by account and character id, followed by the new position id.
    for (const ByteView& record : packet.Records(4, 12))
        g_guildInfo.SetMemberPosition(record.I32(0), record.I32(4), record.I32(8));
}

void Zc_GuildMemberPos(CGameMode& mode, const PacketView& packet)
{
    // Marks are for the other members; the player's own position is passed over.
    if (!IsPlayerId(packet.U32(2)))
        mode.SendMsg(GameMsg::SetGuildMark, packet.U32(2), packet.I16(6), packet.I16(8));
}

// Shared by both status packets, which agree up to byte 13. A member whose name is not known gets
// no notice, but going offline, status 0, still removes the mark.
void TellMemberStatus(CGameMode& mode, const PacketView& packet)
{
    if (const std::string name = mode.GetCharName(packet.U32(6)); !name.empty())
        mode.SendMsg(GameMsg::NameNotice, name, packet.I32(10));
    if (packet.I32(10) == 0)
        mode.SendMsg(GameMsg::DelGuildMark, packet.U32(2));
}

void Zc_GuildMemberStatus(CGameMode& mode, const PacketView& packet)
{
    g_guildInfo.SetMemberOnline(packet.I32(2), packet.I32(10));
    TellMemberStatus(mode, packet);
}

void Zc_GuildMemberStatus2(CGameMode& mode, const PacketView& packet)
{
    // The arguments do not follow the packet: the status at 10 goes before the character id at 6.
    // The three short values after them are read only here.
    g_guildInfo.UpdateMemberLook(packet.I32(2), packet.I32(10), packet.I32(6), packet.I16(14), packet.I16(16),
                                 packet.I16(18));
    TellMemberStatus(mode, packet);
}

// Having left, the player also takes off the guild's emblem before the marks go.
void TellOwnDeparture(CGameMode& mode, int message, bool dropsEmblem)
{
    WindowMgr().DeleteWindow(WindowId::Guild);
    PrintGuildLine(GetMsgString(message), kChatRed);
    if (dropsEmblem)
        mode.Player()->LeaveGuild();
    mode.SendMsg(GameMsg::ClearGuildMarks);
}

// The message about the reason follows the one about the member.
void RemoveMember(const std::string& name, const std::string& reason, int message)
{
    // The list is touched only if it was requested, but both chat lines are printed in any case.
    if (g_guildInfo.m_memberRequested)
        g_guildInfo.RemoveMemberByName(name);
    PrintGuildLine(FormatMsg(message, name));
    // The reason's text must directly follow the member's in the message table: 364 goes with 365,
    // and 370 with 371.
    PrintGuildLine(FormatMsg(message + 1, reason));
}

void Zc_GuildMemberLeft(CGameMode& mode, const PacketView& packet)
{
    constexpr int kMsgMemberLeft = 364, kMsgYouLeft = 489;
    // Names decide who has left. For anyone else only the member goes; if it is the player, the
    // whole guild is dropped.
    if (const std::string name = packet.Text(2, kNameSize); name != Session().GetPlayerName()) {
        RemoveMember(name, packet.Text(26, kReasonSize), kMsgMemberLeft);
        return;
    }
    g_guildInfo.Clear();
    TellOwnDeparture(mode, kMsgYouLeft, true);
}

GUILD_EXPELLED_INFO ReadExpelled(const ByteView& record)
{
    // The middle field has no counterpart in the record and stays empty. The name and the 40 bytes
    // of reason make up the 64 bytes that the expelled list steps by.
    return {record.Text(0, kNameSize), "", record.Text(kNameSize, kReasonSize)};
}

void Zc_GuildMemberExpelled(CGameMode& mode, const PacketView& packet)
{
    constexpr int kMsgMemberExpelled = 370, kMsgYouWereExpelled = 490;
    const GUILD_EXPELLED_INFO expelled = ReadExpelled(packet.Sub(2));
    // The player's own expulsion ends here, so it is not added to the list of the expelled, which
    // has just been cleared with the guild.
    if (expelled.m_name == Session().GetPlayerName()) {
        // Nothing of the old guild may stay in use: its name, rights, members and pages.
        g_guildInfo.Clear();
        g_guildInfo.m_onlineCount = 0;
        TellOwnDeparture(mode, kMsgYouWereExpelled, false);
        return;
    }
    RemoveMember(expelled.m_name, expelled.m_reason, kMsgMemberExpelled);
    g_guildInfo.AddExpelled(expelled);
}

void Zc_GuildExpelledList(CGameMode&, const PacketView& packet)
{
    // The packet carries the full list, so entries added one by one by Zc_GuildMemberExpelled are
    // replaced, not doubled.
    g_guildInfo.m_expelledList.clear();
    for (const ByteView& record : packet.Records(4, 64))
        g_guildInfo.m_expelledList.push_back(ReadExpelled(record));
    WindowMgr().RefreshGuildWnds();
}

// Allies and enemies

GUILD_RELATION_INFO ReadRelation(const ByteView& record)
{
    // The struct takes the number at 4 before the one at 0, the reverse of the record. Reading
    // them in packet order would swap the two.
    return {record.I32(4), record.I32(0), record.Text(8, kNameSize)};
}

void Zc_GuildRelationList(CGameMode&, const PacketView& packet)
{
    g_guildInfo.m_relationList.clear();
    for (const ByteView& record : packet.Records(4, 32))
        g_guildInfo.m_relationList.push_back(ReadRelation(record));
    WindowMgr().RefreshGuildWnds();
}

void Zc_GuildRelationAdded(CGameMode&, const PacketView& packet)
{
    // Before the guild's information has been requested, a single relation is dropped, and
    // Zc_GuildRelationRemoved holds to the same rule.
    if (!g_guildInfo.m_infoRequested)
        return;
    g_guildInfo.m_relationList.push_back(ReadRelation(packet.Sub(2)));
    WindowMgr().RefreshGuildWnds();
}

void Zc_GuildRelationRemoved(CGameMode&, const PacketView& packet)
{
    if (g_guildInfo.m_infoRequested)
        g_guildInfo.RemoveRelation(packet.I32(2), packet.I32(6));
}

// Positions

GUILD_POSITION_INFO ReadPosition(const ByteView& record)
{
    // Three bits of the rights are used: 0x1 to invite, 0x10 to expel and 0x100. Rights of 0x11
    // allow both inviting and expelling; 0x10 allows only expelling.
    const uint32_t rights = record.U32(4);
    return {.m_serverValue = record.I32(8),
            .m_positionId = record.I32(0),
            .m_name = g_guildInfo.m_positionNames[record.I32(0)],
            .m_canInvite = (rights & 0x1) != 0,
            .m_canExpel = (rights & 0x10) != 0,
            .m_percent = record.I32(12),
            .m_rightBit8 = (rights & 0x100) != 0};
}

void Zc_GuildPositionNames(CGameMode&, const PacketView& packet)
{
    // Only the table of names changes. Positions already in m_positionList were given their names
    // when they were read, and this loop does not touch them.
    for (const ByteView& record : packet.Records(4, 28))
        g_guildInfo.m_positionNames[record.I32(0)] = MaskedNameAt(record, 4);
    WindowMgr().RefreshGuildWnds();
}

void Zc_GuildPositionChange(CGameMode&, const PacketView& packet)
{
    if (!g_guildInfo.m_positionRequested)
        return;
    for (const ByteView& record : packet.Records(4, 40)) {
        // The name is stored first because ReadPosition on the next line looks it up by the same
        // id.
        g_guildInfo.m_positionNames[record.I32(0)] = MaskedNameAt(record, 16);
        g_guildInfo.UpdatePosition(ReadPosition(record));
    }
    WindowMgr().RefreshGuildWnds();
}

void Zc_GuildPositionInfo(CGameMode&, const PacketView& packet)
{
    std::vector<GUILD_POSITION_INFO>& positions = g_guildInfo.m_positionList;
    // The packet describes all positions, so the old list goes, and the new one is ordered by id
    // whatever order the records came in.
    positions.clear();
    for (const ByteView& record : packet.Records(4, 16))
        positions.push_back(ReadPosition(record));
    std::ranges::stable_sort(positions, {}, &GUILD_POSITION_INFO::m_positionId); // equal ids keep their order
    WindowMgr().RefreshGuildWnds();
}

GUILD_STORAGE_LOG ReadStorageLog(const ByteView& record)
{
    // A record has 83 bytes, and the flag at 82 is its last.
    GUILD_STORAGE_LOG entry{.m_id = record.I32(0),
                            .m_amount = record.I32(6),
                            .m_direction = record.U8(10),
                            .m_text1 = record.Text(34, kNameSize),
                            .m_text2 = record.Text(58, kNameSize),
                            .m_itemId = record.U16(4),
                            .m_itemValue = record.I32(11),
                            .m_itemFlag = record.U8(23),
                            .m_itemLevel = record.I16(24),
                            .m_highlight = record.U8(82) == 1};
    // This item exists only to have its display name made. Its id and cards are set first, since
    // the name is asked for at the end.
    ITEM_INFO item;
    item.SetItemId(entry.m_itemId);
    item.m_isIdentified = true;
    // Each card takes two bytes from 26 on: the second is at 28, the third at 30. The text at 34
    // leaves room for four, so a longer m_cards would read into it.
    for (size_t card = 0; card < entry.m_cards.size(); ++card)
        item.m_slot[card] = entry.m_cards[card] = record.U16(26 + 2 * card);
    entry.m_itemDisplayName = item.GetDisplayName();
    return entry;
}

// The log comes in pages; the last one opens the window.
void Zc_GuildStorageLog(CGameMode&, const PacketView& packet)
{
    constexpr int kPage = 0, kLastPage = 1, kEmpty = 2, kMsgEmpty = 2543, kMsgFailed = 1816;
    constexpr size_t kRecordSize = 83;
    GuildStorageLogs& log = GuildStorageLog();
    const int result = packet.I16(4);
    // Any result other than a page ends the log, and pages collected earlier are thrown away with
    // it.
    if (result != kPage && result != kLastPage) {
        log.Clear();
        PrintChatMsg(result == kEmpty ? kMsgEmpty : kMsgFailed, kChatRed);
        return;
    }
    // Pages add up in the kAll list in the order they arrive. The last page may carry records too,
    // so they are added before Finish is called and the window opens.
    for (const ByteView& record : packet.Records(8, kRecordSize))
        log.lists[GuildStorageLogs::kAll].push_back(ReadStorageLog(record));
    if (result == kLastPage) {
        log.Finish();
        WindowMgr().MakeWindow(WindowId::GuildStorageLog);
    }
}

const PacketHandlers kHandlers{
    {0x0167, Zc_GuildCreateAck},     {0x015e, Zc_GuildBreakAck},       {0x015f, Zc_GuildNoticeLine},
    {0x0169, Zc_GuildInviteAck},     {0x016a, Zc_GuildInvitation},     {0x0171, Zc_GuildAllyRequest},
    {0x0173, Zc_GuildAllyAck},       {0x0181, Zc_GuildOppositionAck},  {0x014a, Zc_GuildResult},
    {0x014b, Zc_GuildMasterNotice},  {0x01b8, Zc_GuildSkillPointAck},  {0x0150, Zc_GuildInfo},
    {0x01b6, Zc_GuildInfo2},         {0x0152, Zc_GuildEmblem},         {0x016f, Zc_GuildNotice},
    {0x0154, Zc_GuildMemberList},    {0x0182, Zc_GuildMemberAdded},    {0x0156, Zc_GuildMemberPositions},
    {0x01eb, Zc_GuildMemberPos},     {0x016d, Zc_GuildMemberStatus},   {0x01f2, Zc_GuildMemberStatus2},
    {0x015a, Zc_GuildMemberLeft},    {0x0839, Zc_GuildMemberExpelled}, {0x0163, Zc_GuildExpelledList},
    {0x014c, Zc_GuildRelationList},  {0x0185, Zc_GuildRelationAdded},  {0x0184, Zc_GuildRelationRemoved},
    {0x0166, Zc_GuildPositionNames}, {0x0174, Zc_GuildPositionChange}, {0x0160, Zc_GuildPositionInfo},
    {0x09da, Zc_GuildStorageLog},
};

} // namespace
