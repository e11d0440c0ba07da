// Friends, family and the clan.
#include "actor/CGameActor.h"
#include "core/ClientInfo.h"
#include "gamemode/packets/SocialAnswers.h"
#include "script/CClanInfoMgr.h"

namespace {

// Keeps the session's friend list up to date, opens prompts for friend requests and family
// proposals, and fills the clan record held by ClanInfoMgr. AddFriend turns one friend record, two
// ids followed by a name, into a session entry; the full list and the answer to a new friendship
// both use it. Changes are stored first, and the messenger or clan window is refreshed afterwards
// from what was stored.
void AddFriend(const ByteView& record, bool isOnline)
{
    MEMBER_INFO member;
    member.m_isValid = true;
    member.m_aid = record.U32(0);
    member.m_gid = record.U32(4);
    member.m_characterName = record.Text(8, kNameSize);
    member.m_state = isOnline ? MEMBER_INFO::kOnline : 1;
    Session().AddFriend(member);
}

// Replaces the whole list. The records tell no state, so each friend enters as not online until
// Zc_FriendState says otherwise. The number of friends follows from the size: 68 bytes are a
// 4-byte head and two records of 32.
void Zc_FriendList(CGameMode&, const PacketView& packet)
{
    Session().ClearFriends();
    if (packet.Size() == 4) // an empty list leaves the window as it was
        return;
    for (const ByteView& record : packet.Records(4, 32))
        AddFriend(record, false);
    Session().RefreshMessengerGroupWnd();
}

void Zc_FriendAddAck(CGameMode&, const PacketView& packet)
{
    constexpr ResultLine kNamed[] = {{0, 821, kChatCyan}, {1, 822}, {3, 820}};
    constexpr ResultLine kListFull[] = {{2, 819}}; // names nobody
    ShowChat();
    // Code 2 is not in kNamed, so the first call finds no line for it and the second one tells it
    // without a name.
    if (!TellResult(kNamed, packet.U16(2), {packet.Text(12, kNameSize)}))
        TellResult(kListFull, packet.U16(2));
    if (packet.U16(2) == 0) {
        // The record starts at byte 4 and has its name at 8, which is the same byte 12 that the
        // message above reads.
        AddFriend(packet.Sub(4), true);
        Session().RefreshMessengerGroupWnd();
    }
}

// For an account that IsYellowAID picks out, or with noTrade switched on, the request is refused
// at once and no prompt opens.
void Zc_FriendRequest(CGameMode& mode, const PacketView& packet)
{
    if (IsYellowAID(Session().m_account.aid) || Session().m_options.noTrade)
        mode.SendMsg(GameMsg::FriendReply, packet.U32(2), packet.U32(6), false);
    else
        WindowMgr().MakeAndSend(WindowId::JoinFriendAccept, WindowMsg::SetFriendRequest, packet.U32(2), packet.U32(6),
                                packet.Text(10, kNameSize));
}

void Zc_FriendState(CGameMode&, const PacketView& packet)
{
    // The window is refreshed only if the session reports that it took the new state.
    if (Session().SetFriendState(packet.U32(2), packet.U32(6), packet.U8(10)))
        Session().RefreshMessengerGroupWnd();
}

void Zc_FriendRemoved(CGameMode&, const PacketView& packet)
{
    if (Session().RemoveFriend(packet.U32(6)))
        Session().RefreshMessengerGroupWnd();
}

// Marriage and adoption share the two proposer fields, so a later proposal overwrites an earlier
// one. They are set before the prompt opens, so that they are in place when it is answered.
void TakeProposal(CGameMode& mode, const PacketView& packet, WindowId prompt, WindowMsg request)
{
    mode.m_proposerId = packet.U32(2);
    mode.m_proposerCharId = packet.U32(6);
    WindowMgr().MakeAndSend(prompt, request, packet.U32(6), packet.Text(10, kNameSize));
}

void Zc_MarriageProposal(CGameMode& mode, const PacketView& packet)
{
    TakeProposal(mode, packet, WindowId::CoupleAccept, WindowMsg::SetMarriageRequest);
}

void Zc_AdoptionProposal(CGameMode& mode, const PacketView& packet)
{
    TakeProposal(mode, packet, WindowId::BabyAccept, WindowMsg::SetAdoptionRequest);
}

void Zc_StarPlaceProposal(CGameMode&, const PacketView& packet)
{
    // The byte is read as signed: 0xff reaches the window as -1, not 255.
    WindowMgr().MakeAndSend(WindowId::StarPlaceAccept, WindowMsg::SetStarPlaceKind, static_cast<int8_t>(packet.U8(2)));
}

void Zc_Divorced(CGameMode&, const PacketView& packet)
{
    constexpr int kMsgDivorced = 836;
    ShowAndPrintChat(FormatMsg(kMsgDivorced, Session().GetPlayerName(), packet.Text(2, kNameSize)), kChatCyan);
}

void Zc_ClanInfo(CGameMode&, const PacketView& packet)
{
    // Clearing comes first because the loop below appends to the related clans and counts on
    // starting from none.
    ClanInfoMgr().Clear();
    ClanInfo& clan = ClanInfoMgr().m_clan;
    clan.isMember = true;
    clan.id = packet.U32(4);
    clan.name = packet.Text(8, kNameSize - 1);
    clan.masterName = packet.Text(32, kNameSize - 1);
    clan.mapName = packet.Text(56, kMapNameSize - 1);
    const size_t allies = packet.U8(72);
    // Allies come first, then enemies, in one run of names. With 2 allies and 1 enemy, the list
    // holds 0 and 1 entries at the first two names, which become allies; at the third it holds 2,
    // which is no longer below 2, so that one is an enemy.
    for (const ByteView& name : packet.Records(74, kNameSize, allies + packet.U8(73))) {
        const auto kind = clan.related.size() < allies ? RelatedClan::Kind::Ally : RelatedClan::Kind::Enemy;
        clan.related.push_back({kind, name.Text(0, kNameSize - 1)});
    }
    WindowMgr().RefreshClanInfoWnd();
}

void Zc_ClanMemberCount(CGameMode&, const PacketView& packet)
{
    ClanInfoMgr().m_clan.membersOnline = packet.U16(2);
    ClanInfoMgr().m_clan.memberCount = packet.U16(4);
}

void Zc_ClanLeft(CGameMode& mode, const PacketView&)
{
    ClanInfoMgr().Clear();
    mode.Player()->SetExtra(0, 0);
    WindowMgr().RefreshClanInfoWnd();
}

void Zc_ClanChat(CGameMode&, const PacketView& packet)
{
    constexpr size_t kLongestLine = 220;
    constexpr Bgr kClanInk{0xB4B4FF};
    // A line of more than 220 bytes is dropped whole rather than cut. The size is that of
    // everything after byte 28.
    if (packet.Sub(28).Size() <= kLongestLine && !Session().m_options.noTalkMsg2)
        PrintChat(packet.Text(28), kClanInk, ChatKind::Clan);
}

const PacketHandlers kHandlers{
    {0x0201, Zc_FriendList},       {0x0209, Zc_FriendAddAck},      {0x0207, Zc_FriendRequest},
    {0x0206, Zc_FriendState},      {0x020a, Zc_FriendRemoved},     {0x01e2, Zc_MarriageProposal},
    {0x01f6, Zc_AdoptionProposal}, {0x0253, Zc_StarPlaceProposal}, {0x0205, Zc_Divorced},
    {0x098a, Zc_ClanInfo},         {0x0988, Zc_ClanMemberCount},   {0x0989, Zc_ClanLeft},
    {0x098e, Zc_ClanChat},
};

} // namespace
