// Chat rooms: their signs over the owners, and the room that the player sits in.
#include "actor/CGameActor.h"
#include "base/Text.h"
#include "gamemode/packets/Answers.h"
#include "ui/controls/UISignboard.h"

namespace {

// Keeps the signs over room owners, the mode's map from room to owner and the record of the
// player's own room in step with the server. Title packets fill the map and raise the signs.
// Entering a room finds the owner through that map and takes the room's data from the sign, so the
// title must have come first. Changes to the own room go into the mode's record and from there to
// the window.
constexpr int kOwnerRole = 0, kMemberRole = 1;

// Also remembers whose room it is.
CHAT_ROOM_INFO ReadRoom(CGameMode& mode, const PacketView& packet)
{
    constexpr size_t kMostTitleBytes = 60;
    // Written even when the owner is not on the map, so that FindOwner can find them once they
    // are.
    mode.m_chatRoomOwners[packet.U32(8)] = packet.U32(4);
    return {.title = std::string(CutToBytes(packet.Text(17), kMostTitleBytes)),
            .password = {},
            .type = packet.U8(16),
            .userCount = packet.I16(14),
            .userLimit = packet.I16(12),
            .roomId = packet.I32(8)};
}

CGameActor* FindOwner(CGameMode& mode, uint32_t roomId)
{
    const uint32_t* ownerId = FindValue(mode.m_chatRoomOwners, roomId);
    // Null means either that the room is unknown or that its owner is not among the actors;
    // callers have to test for it.
    return ownerId ? mode.FindActor(*ownerId) : nullptr;
}

// The window shows a copy of the mode's record.
void ShowRoom(CGameMode& mode)
{
    WindowMgr().MakeAndSend(WindowId::ChatRoom, WindowMsg::SetChatRoomInfo, &mode.m_chatRoomInfo);
}

void SetUserCount(CGameMode& mode, int count)
{
    mode.m_chatRoomInfo.userCount = count;
    ShowRoom(mode);
}

void CloseRoom()
{
    CloseWindows({WindowId::ChatRoom, WindowId::ChatRoomChange});
}

void Zc_ChatRoomTitle(CGameMode& mode, const PacketView& packet)
{
    // Read before the owner is looked up, because reading also records the owner, which has to
    // happen without an actor too.
    CHAT_ROOM_INFO room = ReadRoom(mode, packet);
    if (CGameActor* owner = mode.FindActor(packet.U32(4)))
        owner->SendMsg(nullptr, ActorMsg::ShowChatRoomTitle, &room);
}

void Zc_ChatRoomGone(CGameMode& mode, const PacketView& packet)
{
    if (CGameActor* owner = FindOwner(mode, packet.U32(2)))
        owner->SendMsg(nullptr, ActorMsg::RemoveChatRoomTitle);
    // The ids are compared so that the end of somebody else's room leaves the player's window
    // open.
    if (WindowMgr().IsOpen(WindowId::ChatRoom) && mode.m_chatRoomInfo.roomId == packet.I32(2))
        CloseRoom();
}

void Zc_ChatRoomChange(CGameMode& mode, const PacketView& packet)
{
    mode.m_chatRoomInfo = ReadRoom(mode, packet);
    ShowRoom(mode);
}

void Zc_ChatRoomCreateAck(CGameMode& mode, const PacketView& packet)
{
    constexpr ResultLine kResults[] = {Shown(0, 64, kChatCyan), Shown(1, 65), Shown(2, 66)};
    mode.m_pending.chatRoom = false;
    TellResult(kResults, packet.U8(2));
    if (packet.U8(2) != 0)
        return;
    // This brings up the window that the next two messages go to. The old member list is cleared
    // before the player is added as owner and sole member.
    SetUserCount(mode, 1);
    SendToWindow(WindowId::ChatRoom, WindowMsg::ClearMembers);
    SendToWindow(WindowId::ChatRoom, WindowMsg::AddMember, Session().GetPlayerName(), kOwnerRole);
}

void Zc_ChatRoomJoinFailure(CGameMode& mode, const PacketView& packet)
{
    constexpr ResultLine kReasons[] = {Shown(0, 67),  Shown(1, 7),   Shown(2, 68), Shown(4, 55),
                                       Shown(5, 432), Shown(6, 433), Shown(7, 434)};
    // Cleared for every code, also for 3, which has no row in the table.
    mode.m_pending.chatRoom = false;
    TellResult(kReasons, packet.U8(2));
}

// Only the sign knows the room's title and limits; it is taken down while the player is inside.
std::optional<CHAT_ROOM_INFO> TakeDownSign(CGameActor* owner)
{
    // The cast gives null when the owner has no bar window or one of another type.
    const auto* sign = owner ? dynamic_cast<UIChatRoomTitle*>(owner->m_overhead.barWnd1.Get()) : nullptr;
    if (!sign)
        return std::nullopt;
    // Copied before the sign is removed, because the record belongs to the sign and may go with
    // it.
    CHAT_ROOM_INFO room = sign->Room();
    owner->SendMsg(nullptr, ActorMsg::RemoveChatRoomTitle);
    return room;
}

void Zc_ChatRoomEnter(CGameMode& mode, const PacketView& packet)
{
    mode.m_pending.chatRoom = false;
    const std::optional<CHAT_ROOM_INFO> room = TakeDownSign(FindOwner(mode, packet.U32(4)));
    // The sign is found by owner, so its room id is checked against the packet's before its data
    // is used.
    if (!room || room->roomId != packet.I32(4))
        return;
    const std::vector<ByteView> members = packet.Records(8, 4 + kNameSize);
    mode.m_chatRoomInfo = *room;
    // Clearing first keeps members of an earlier room out of the list; the window is made here if
    // it isn't open yet.
    WindowMgr().MakeAndSend(WindowId::ChatRoom, WindowMsg::ClearMembers);
    SetUserCount(mode, CountOf(members));
    for (const ByteView& member : members)
        SendToWindow(WindowId::ChatRoom, WindowMsg::AddMember, member.Text(4), member.I32(0));
}

void Zc_ChatRoomMemberIn(CGameMode& mode, const PacketView& packet)
{
    constexpr int kMsgCameIn = 179;
    const std::string name = packet.Text(4, kNameSize);
    // The count comes from the packet and is not added up here, so it can't drift from the
    // server's.
    SetUserCount(mode, packet.U16(2));
    SendToWindow(WindowId::ChatRoom, WindowMsg::AddMember, name, kMemberRole);
    PrintInChatRoom(FormatMsg(kMsgCameIn, name), Bgr(0x808000));
}

void Zc_ChatRoomMemberOut(CGameMode& mode, const PacketView& packet)
{
    static constexpr int kFarewells[] = {180, 181}; // left, expelled
    const std::string name = packet.Text(4, kNameSize);
    // For the player's own name the window closes, with no farewell line, whether they left or
    // were expelled.
    if (name == Session().GetPlayerName()) {
        CloseRoom();
        return;
    }
    SetUserCount(mode, packet.U16(2));
    SendToWindow(WindowId::ChatRoom, WindowMsg::RemoveMember, name);
    // Reason 0 prints message 180 and 1 prints 181; a reason without an entry prints nothing.
    if (const int* message = ElementAt(kFarewells, packet.U8(28)))
        PrintInChatRoom(FormatMsg(*message, name), Bgr(0x000080));
}

void Zc_ChatRoomRole(CGameMode&, const PacketView& packet)
{
    WindowMgr().MakeAndSend(WindowId::ChatRoom, WindowMsg::SetMemberRole, packet.Text(6, kNameSize), packet.I32(2));
}

const PacketHandlers kHandlers{
    {0x00d7, Zc_ChatRoomTitle},     {0x00d8, Zc_ChatRoomGone},        {0x00df, Zc_ChatRoomChange},
    {0x00d6, Zc_ChatRoomCreateAck}, {0x00da, Zc_ChatRoomJoinFailure}, {0x00db, Zc_ChatRoomEnter},
    {0x00dc, Zc_ChatRoomMemberIn},  {0x00dd, Zc_ChatRoomMemberOut},   {0x00e1, Zc_ChatRoomRole},
};

} // namespace
