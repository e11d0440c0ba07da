// Requests about chat rooms, parties, friends, family and guilds.
#include "actor/CGameActor.h"
#include "gamemode/ReplayEvents.h"
#include "gamemode/requests/Requests.h"
#include "session/CGuildInfo.h"
#include "ui/framework/CLanguage.h"

namespace {

// Handles the game mode's messages about chat rooms, parties, friends and guilds by checking local
// state and then sending a packet, changing session state or opening a window. The table at the
// end maps each message to its handler, which reads its arguments by position and type, so a
// sender must supply them in that order. Founding a party spans several messages: an earlier one
// stores the pending name in the session and a later one sends it. Guild edits gather in
// g_guildInfo until a message drains them into one packet. Refusals are either silent or shown to
// the player, and no handler waits for an answer.
constexpr size_t kPasswordField = 8;
constexpr size_t kReasonField = 40;

// And then says so.
bool IsNameTooLong(std::string_view name)
{
    constexpr int kMsgNameTooLong = 531;
    // The limit is exclusive, so a name of exactly kNameField bytes is refused and an accepted one
    // leaves at least one byte of its field free. The size is in bytes, not characters.
    if (name.size() < kNameField)
        return false;
    TellPlayer(GetMsgString(kMsgNameTooLong));
    return true;
}

bool IsInChatRoom()
{
    // The open window is itself the membership state: no separate flag is consulted, so the
    // handlers that ask here depend on the window being open exactly while the player is in a
    // room.
    return WindowMgr().IsOpen(WindowId::ChatRoom);
}

// Creating and changing a room share this layout and differ only in the packet id. The settings
// are kept in the mode and recorded for the replay before the packet goes out, without waiting for
// the room to be confirmed.
void SendRoomSetting(CGameMode& mode, uint16_t id, const CHAT_ROOM_INFO& room)
{
    mode.m_chatRoomInfo = room;
    RecordChatRoomSetting(room);
    // The title has to come last: it is appended without a field width, while the password before
    // it takes a fixed 8 bytes.
    SendPacket(Packet(id)
                   .U16(room.userLimit)
                   .U8(room.type)
                   .UnterminatedText(room.password, kPasswordField)
                   .Append(room.title));
}

void OnMakeChatRoom(CGameMode& mode, const MsgArgs& args)
{
    SendRoomSetting(mode, 0x00d5, args[0].Record<CHAT_ROOM_INFO>());
}

void OnChangeChatRoom(CGameMode& mode, const MsgArgs& args)
{
    if (IsInChatRoom())
        SendRoomSetting(mode, 0x00de, args[0].Record<CHAT_ROOM_INFO>());
}

void OnJoinChatRoom(CGameMode& mode, const MsgArgs& args)
{
    constexpr uint32_t kAnswerWaitMs = 1000;
    // A pending join blocks another only for a second, so a lost answer cannot lock the player
    // out. With a request at 5000, a retry at 5999 is dropped and one at 6000 is sent, restarting
    // the wait.
    if (IsInChatRoom() || (mode.m_pending.chatRoom && Now() - mode.m_requestTimes.chatRoomJoin < kAnswerWaitMs))
        return;
    mode.m_pending.chatRoom = true;
    mode.m_requestTimes.chatRoomJoin = Now();
    SendPacket(Packet(0x00d9).U32(args[0].UInt()).UnterminatedText(args[1].Text(), kPasswordField));
}

void OnLeaveChatRoom(CGameMode&, const MsgArgs&)
{
    if (IsInChatRoom())
        SendPacket(Packet(0x00e3));
}

bool MayFoundParty()
{
    constexpr int kPartiesLocked = 18;
    constexpr int kMsgPartiesLocked = 1387;
    // The map's lock is tested first, so on a locked map the player gets the message even when
    // already in a party. Elsewhere, being in a party refuses without a word.
    if (!Session().GetMapProperty(kPartiesLocked))
        return !Session().m_party.joined;
    PrintChatMsg(kMsgPartiesLocked, kChatSalmon);
    return false;
}

void OnMakeParty(CGameMode&, const MsgArgs& args)
{
    if (!MayFoundParty() || IsNameTooLong(args[0].Text()))
        return;
    // The name has to wait in the session because OnFoundParty takes it from there and not from
    // its own arguments.
    Session().m_party.pendingName = args[0].Text();
    // Deleting the window first makes the setup start afresh rather than go on with one left open.
    WindowMgr().DeleteWindow(WindowId::PartySetting);
    WindowMgr().MakeWindow(WindowId::PartySetting);
}

void OnOpenPartySetup(CGameMode&, const MsgArgs& args)
{
    if (!MayFoundParty())
        return;
    Session().m_party.pendingName = args[0].Text();
    WindowMgr().DeleteWindow(WindowId::PartyCreate);
}

void OnFoundParty(CGameMode&, const MsgArgs& args)
{
    // Uses the name stored by OnMakeParty or OnOpenPartySetup, so one of them must have run first.
    // Argument 0 is not read; 1 and 2 travel as single bytes.
    SendPacket(Packet(0x01e8).Text(Session().m_party.pendingName, kNameField).U8(args[1].Int()).U8(args[2].Int()));
}

void OnPartyInvite(CGameMode&, const MsgArgs& args)
{
    constexpr int kMsgInvited = 2059;
    const std::string& name = args[0].Text();
    if (IsNameTooLong(name))
        return;
    SendPacket(Packet(0x0802).Text(name, kNameField));
    // The invitation is sent whoever asks, but only a leader sees the confirmation line, which is
    // printed at once and does not mean that the invited player has accepted.
    if (Session().m_party.isLeader)
        PrintChat(name + GetMsgString(kMsgInvited), kChatCyan);
}

void OnPartyReply(CGameMode&, const MsgArgs& args)
{
    SendPacket(Packet(0x02c7).U32(args[0].UInt()).U8(args[1].Bool()));
    if (args[1].Bool())
        WindowMgr().MakeWindow(WindowId::Messenger);
    else
        Session().m_party.name.clear();
}

void OnPartyExpel(CGameMode&, const MsgArgs& args)
{
    const std::string& name = args[0].Text();
    // The packet carries both account id and name, and the id is looked up from the name in the
    // session's party.
    if (Session().m_party.isLeader)
        SendPacket(Packet(0x0103).U32(Session().GetPartyAidByName(name)).Text(name, kNameField));
}

void OnFriendReply(CGameMode&, const MsgArgs& args)
{
    constexpr int kFriendTab = 1;
    if (args[2].Bool())
        WindowMgr().MakeAndSend(WindowId::Messenger, WindowMsg::Command, ButtonId::Radio, kFriendTab);
    SendPacket(Packet(0x0208).U32(args[0].UInt()).U32(args[1].UInt()).U32(args[2].Int()));
}

void OnNameNotice(CGameMode&, const MsgArgs& args)
{
    constexpr int kMsgCame = 485;
    constexpr int kMsgWent = 486;
    const int status = args[1].Int();
    // Status 1 prints the arrival text and 0 the departure text; other values print nothing, as
    // does switching the option off.
    if (Session().m_options.loginOutMsg && (status == 0 || status == 1))
        PrintChat(FormatMsg(status == 1 ? kMsgCame : kMsgWent, args[0].Text()), kChatCyan);
}

// Builds one handler per packet id. The id is captured by value because the handler outlives this
// call, while the proposer's ids are read from the mode when the player answers, so they must
// still be those of the open proposal.
MessageHandler AnswerProposal(uint16_t id)
{
    return [id](CGameMode& mode, const MsgArgs& args) {
        SendPacket(Packet(id).U32(mode.m_proposerId).U32(mode.m_proposerCharId).U32(args[1].Int()));
    };
}

bool HasGuild()
{
    return g_guildInfo.m_guildId != 0;
}

std::string Tagged(std::string_view text)
{
    return Language().GetCharsetTag() + std::string(text);
}

// The emblem and the position edits are the master's alone.
void SendGuildList(const Packet& request)
{
    // The size is measured on the built packet, and a request of exactly kMostRequestBytes still
    // passes. A request that fails a condition is dropped silently.
    if (HasGuild() && g_guildInfo.m_isMaster && request.Build().size() <= kMostRequestBytes)
        SendPacket(request);
}

void OnSendEmblem(CGameMode&, const MsgArgs& args)
{
    SendGuildList(Packet(0x0153).Append(args[0].Record<Bytes>()));
}

void OnGuildMemberPositions(CGameMode&, const MsgArgs&)
{
    Packet request(0x0155);
    // The exchange empties the pending map and the loop walks the old contents, so the same edits
    // are not sent twice. The map is emptied before SendGuildList decides whether to send.
    for (const auto& [charId, change] : std::exchange(g_guildInfo.m_memberPositionRequests, {}))
        request.U32(change.accountId).U32(change.charId).U32(change.positionId);
    SendGuildList(request);
}

void OnGuildPositions(CGameMode&, const MsgArgs&)
{
    Packet request(0x0161);
    for (const auto& [id, position] : std::exchange(g_guildInfo.m_positionRequests, {})) {
        // Packs the rights into one number, one flag every four bits: with each flag 0 or 1,
        // invite alone gives 1, invite and expel give 1 + 16 = 17, and all three give 273.
        const int rights = position.m_canInvite | position.m_canExpel << 4 | position.m_rightBit8 << 8;
        request.U32(position.m_positionId).U32(rights).U32(position.m_serverValue).U32(position.m_percent);
        request.Text(position.m_name, kNameField);
    }
    SendGuildList(request);
}

bool HasSpace(std::string_view name)
{
    constexpr std::string_view kWideSpace = "\xA1\xA1";
    // A plain space is refused anywhere in the name, the two-byte one only at the start or end; in
    // the middle it passes.
    return name.find(' ') != name.npos || name.starts_with(kWideSpace) || name.ends_with(kWideSpace);
}

void OnMakeGuild(CGameMode& mode, const MsgArgs& args)
{
    constexpr int kMsgNoSpaces = 2427;
    constexpr int kMsgNoHash = 1124;
    constexpr int kMsgInClan = 2605;
    const std::string& name = args[0].Text();
    // The checks run in a fixed order and the first failure ends the request, so a name with
    // several faults gets one message.
    if (HasSpace(name)) {
        const std::string& refusal = GetMsgString(kMsgNoSpaces);
        // A text that contains kNoMessage counts as missing from the message table, and the
        // built-in English line takes its place.
        const bool translated = refusal.find(kNoMessage) == refusal.npos;
        return PrintChat(translated ? refusal : "Can NOT use space in Guild Name !!", kChatSalmon);
    }
    if (IsService(ServiceType::Brazil) && name.find('#') != name.npos)
        return TellPlayer(GetMsgString(kMsgNoHash));
    if (IsNameTooLong(name))
        return;
    if (mode.Player() && mode.Player()->m_hasMaster)
        return PrintChatMsg(kMsgInClan, kChatSalmon);
    SendPacket(Packet(0x0165).U32(Session().m_player.gid).Text(name, kNameField));
}

void OnGuildBreak(CGameMode&, const MsgArgs& args)
{
    constexpr int kMsgWrongName = 366;
    // The player confirms by typing the guild's name, which must match byte for byte, including
    // case.
    if (args[0].Text() == g_guildInfo.m_guildName)
        SendPacket(Packet(0x015d).Text(args[0].Text(), kReasonField));
    else
        TellPlayer(GetMsgString(kMsgWrongName));
}

void OnGuildLeave(CGameMode&, const MsgArgs& args)
{
    Packet request(0x0159);
    request.U32(g_guildInfo.m_guildId).U32(Session().m_account.aid).U32(Session().m_player.gid);
    // The charset tag is put in front of the reason and shares its 40 bytes, leaving less room for
    // the player's own text.
    SendPacket(request.Text(Tagged(args[0].Text()), kReasonField));
}

void OnGuildExpel(CGameMode&, const MsgArgs& args)
{
    // Unlike the list edits, expelling is also open to a member who holds the expel right.
    if (HasGuild() && (g_guildInfo.m_isMaster || g_guildInfo.m_canExpel))
        SendPacket(Packet(0x015b)
                       .U32(args[0].Int())
                       .U32(args[1].Int())
                       .U32(args[2].Int())
                       .Text(Tagged(args[3].Text()), kReasonField));
}

void OnGuildInvite(CGameMode& mode, const MsgArgs& args)
{
    const CGameActor* actor = mode.FindActor(args[0].UInt());
    // Only an actor that is known and already has a master is skipped. One that FindActor does not
    // return is still invited, since nothing here can tell its guild.
    if (!actor || !actor->m_hasMaster)
        SendPacket(Packet(0x0168).U32(args[0].UInt()).U32(Session().m_account.aid).U32(Session().m_player.gid));
}

void OnGuildInviteByName(CGameMode&, const MsgArgs& args)
{
    constexpr int kMsgInviteToGuild = 382;
    const std::string& name = args[0].Text();
    // A missing guild or rank ends the request silently, before the length check can show its
    // message.
    if (!HasGuild() || !g_guildInfo.m_isMaster || IsNameTooLong(name))
        return;
    SendPacket(Packet(0x0916).Text(name, kNameField));
    PrintChat(FormatMsg(kMsgInviteToGuild, name), kChatCyan);
}

void OnGuildNotice(CGameMode&, const MsgArgs& args)
{
    SendPacket(Packet(0x016e).U32(args[0].Int()).Text(Tagged(args[1].Text()), 60).Text(Tagged(args[2].Text()), 120));
}

// The two AnswerProposal entries are built along with this table, each holding its own packet id.
const MessageHandlers kHandlers{
    {GameMsg::MakeChatRoom, OnMakeChatRoom},
    {GameMsg::ChangeChatRoom, OnChangeChatRoom},
    {GameMsg::JoinChatRoom, OnJoinChatRoom},
    {GameMsg::LeaveChatRoom, OnLeaveChatRoom},
    {GameMsg::MakeParty, OnMakeParty},
    {GameMsg::OpenPartySetup, OnOpenPartySetup},
    {GameMsg::FoundParty, OnFoundParty},
    {GameMsg::PartyInvite, OnPartyInvite},
    {GameMsg::PartyReply, OnPartyReply},
    {GameMsg::PartyExpel, OnPartyExpel},
    {GameMsg::FriendReply, OnFriendReply},
    {GameMsg::NameNotice, OnNameNotice},
    {GameMsg::MarriageReply, AnswerProposal(0x01e3)},
    {GameMsg::AdoptionReply, AnswerProposal(0x01f7)},
    {GameMsg::SendEmblem, OnSendEmblem},
    {GameMsg::GuildMemberPositions, OnGuildMemberPositions},
    {GameMsg::GuildPositions, OnGuildPositions},
    {GameMsg::MakeGuild, OnMakeGuild},
    {GameMsg::GuildBreak, OnGuildBreak},
    {GameMsg::GuildLeave, OnGuildLeave},
    {GameMsg::GuildExpel, OnGuildExpel},
    {GameMsg::GuildInvite, OnGuildInvite},
    {GameMsg::GuildInviteByName, OnGuildInviteByName},
    {GameMsg::GuildNotice, OnGuildNotice},
};

} // namespace
