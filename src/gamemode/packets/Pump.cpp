// Takes the packets off the connection, and deals with those that belong to no topic.
#include "actor/CGameActor.h"
#include "base/Clock.h"
#include "base/CodePage.h"
#include "gamemode/Notices.h"
#include "gamemode/packets/Handlers.h"
#include "guide/CEntryQueueMgr.h"
#include "net/Connection.h"
#include "net/LoginSupport.h"
#include "net/Send.h"
#include "platform/Dialogs.h"
#include "replay/CReplayMgr.h"
#include "session/CGuildInfo.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"
#include "world/CWorld.h"

namespace {

void AnnouncePlayTime(CGameMode& mode)
{
    constexpr uint32_t kHourMs = 3'600'000;
    const uint32_t hours = ElapsedSince(Session().m_account.loginTick) / kHourMs;
    if (hours == 0 || std::exchange(Progress().playTimeHours, hours) == hours)
        return;
    ShowNotice(mode.m_balloons.notice, std::to_string(hours) + " 시간이 경과했습니다."_kotext, kChatOrange,
               "과도한 게임이용은 정상적인 일상생활에 지장을 줄 수 있습니다."_kotext);
}

// Whether a packet comes off the connection or out of a playback is asked again for each one, since a handler's
// message box runs frames in which a playback can start or stop. Once a handler has asked for the next map, what
// follows is for that map: it waits for the mode that enters it.
void HandlePackets(CGameMode& mode, bool isRecording)
{
    // On this stack, since a handler's message box runs the pump again.
    Bytes bytes;
    while (mode.Player() && mode.IsRunning()) {
        if (g_replayPlaying) {
            // A replay's records reach every handler, the client's own events included, each with its real length.
            if (!ReplayMgr().ReadRecord(bytes))
                return;
            DispatchPacket(mode, PacketView(bytes));
            continue;
        }
        if (!Connection().RecvPacket(bytes))
            return;
        const PacketView packet(bytes);
        if (isRecording)
            ReplayMgr().RecordPacket(bytes, kRecordTimed);
        // Nothing tells where a packet of an unknown kind ends, so what came with it is lost too.
        if (GetPacketId(packet) == kUiEventPacketId || !DispatchPacket(mode, packet))
            Connection().ResetQueues();
    }
}

void Zc_AllowInteraction(CGameMode& mode, const PacketView&)
{
    mode.m_isLeavingMap = false;
}

void Zc_TradeUndone(CGameMode& mode, const PacketView&)
{
    mode.m_isTrading = false;
    Session().ClearExchangeItems();
}

void Zc_PartyMemberPosition(CGameMode& mode, const PacketView& packet)
{
    mode.SendMsg(GameMsg::SetPartyMark, packet.U32(2), packet.I16(6), packet.I16(8));
}

void Zc_SkillUnitRemove(CGameMode& mode, const PacketView& packet)
{
    mode.World().RemoveSkill(packet.U32(2));
}

void Zc_AttackRange(CGameMode&, const PacketView& packet)
{
    Session().m_status.attackRange = packet.I16(2);
}

void Zc_GuildPageRights(CGameMode&, const PacketView& packet)
{
    g_guildInfo.m_pageMask = packet.I32(2);
}

void Zc_OwnGuild(CGameMode& mode, const PacketView& packet)
{
    constexpr uint32_t kInviteRight = 1 << 0;
    constexpr uint32_t kExpelRight = 1 << 4;
    CGuildInfo& guild = g_guildInfo;
    guild.m_guildId = packet.I32(2);
    guild.m_canInvite = packet.U32(10) & kInviteRight;
    guild.m_canExpel = packet.U32(10) & kExpelRight;
    guild.m_isMaster = packet.U8(14) != 0;
    // The store takes the emblem's version with the guild's information, or once the emblem itself is kept.
    mode.Player()->SetGuildInfo(guild.m_guildId, packet.I32(6));
}

void Zc_WorldValues(CGameMode&, const PacketView& packet)
{
    Session().m_map.worldValues = {packet.I16(2), packet.I16(4)};
}

void Zc_SkillRemove(CGameMode&, const PacketView& packet)
{
    Session().RefreshSkillTreeEntry(packet.U16(2));
}

void Zc_StorePosition(CGameMode&, const PacketView& packet)
{
    Session().m_storeSearch.storeCell = CellAt(packet, 2);
}

void Zc_CloseBargainSaleTool(CGameMode&, const PacketView&)
{
    WindowMgr().DeleteWindow(WindowId::BargainSaleTool);
}

void Zc_NoEncryption(CGameMode&, const PacketView&)
{
    ErrorMsg("No Packet Encryption !!!");
}

void Zc_EntryQueue(CGameMode&, const PacketView& packet)
{
    EntryQueueMgr().HandlePacket(packet);
}

// The server checks that it is talking to a real client: each of these ids has another for an answer.
void Zc_Challenge(CGameMode&, const PacketView& packet)
{
    struct Answer {
        uint16_t id;
        uint16_t answer;
    };
    constexpr Answer kOddAnswers[] = {{0x0367, 0x02c4}, {0x0931, 0x0940}, {0x0932, 0x095b}};
    constexpr uint16_t kUsualDistance = 0x2a;
    const Answer* odd = FindRow(kOddAnswers, &Answer::id, GetPacketId(packet));
    SendPacket(Packet::Unframed(odd ? odd->answer : GetPacketId(packet) + kUsualDistance));
}

void Ignore(CGameMode&, const PacketView&) {}

const PacketHandlers kHandlers{
    {0x0093, Zc_AllowInteraction}, {0x00f1, Zc_TradeUndone},   {0x0107, Zc_PartyMemberPosition},
    {0x0120, Zc_SkillUnitRemove},  {0x013a, Zc_AttackRange},   {0x014e, Zc_GuildPageRights},
    {0x016c, Zc_OwnGuild},         {0x01c7, Zc_NoEncryption},  {0x02de, Zc_WorldValues},
    {0x0441, Zc_SkillRemove},      {0x083d, Zc_StorePosition}, {0x09bd, Zc_CloseBargainSaleTool},
};

const PacketHandlers kEntryQueue(Zc_EntryQueue, {0x08d8, 0x08d9, 0x08db, 0x08dc, 0x08de, 0x08df, 0x08e1, 0x090e});

const PacketHandlers kChallenges(Zc_Challenge, {0x0367, {0x085a, 0x0883}, {0x0917, 0x093f}});

const PacketHandlers kIgnored(Ignore, {{0x0075, 0x0077}, 0x007a, 0x0083,           0x0084,          0x0098, 0x0164,
                                       0x0187,           0x01cc, 0x01e0,           0x0227,          0x0283, 0x0851,
                                       0x0853,           0x0855, 0x090d,           0x09b7,          0x09b9, 0x09cc,
                                       0x09cf,           0x0a00, {0x0a09, 0x0a0d}, {0x0a0f, 0x0a11}});

} // namespace

void PollNetwork(CGameMode& mode)
{
    // A box can run frames while the map is still being loaded.
    if (!mode.Player())
        return;
    if (!g_replayPlaying) {
        AnnouncePlayTime(mode);
        if (!Connection().Poll())
            mode.SendMsg(GameMsg::Disconnect);
        if (TakeAccountEcho())
            return;
    }
    const int replayState = ReplayMgr().State();
    if (replayState == kReplayPlaying)
        SendToWindow(WindowId::ReplayControl, WindowMsg::Refresh);
    if (replayState == kReplayRecording) {
        ReplayMgr().WriteHeader(kHeaderPeriodic);
        SendToWindow(WindowId::ReplayRecControl, WindowMsg::UpdateRecordTime);
    }
    HandlePackets(mode, replayState == kReplayRecording);
}
