// What the player's own actor asks of the server: to walk, turn, strike, sit and pick up.
#include "actor/CGameActor.h"
#include "base/Numeric.h"
#include "gamemode/CGameMode.h"
#include "gamemode/GameHandlers.h"
#include "net/PackedCell.h"
#include "net/Send.h"
#include "ui/framework/ChatLines.h"
#include "world/Scene.h"

namespace {

// Turns the messages for the player's own actions into packets for the server, one handler to a
// message. The handlers read their numbers from the arguments by position and change nothing in
// the mode, so what comes of a request is not decided here. Only an attack can be refused on the
// spot, with a chat line instead of a packet.
void OnRequestMove(CGameMode&, const MsgArgs& args)
{
    SendPacket(Packet(0x0437).Append(EncodePosDir({.cell = {args[0].Int(), args[1].Int()}})));
}

void OnChangeDirection(CGameMode&, const MsgArgs& args)
{
    // The arguments go out in reverse: the second as 16 bits, then the first as 8.
    SendPacket(Packet(0x0202).U16(args[1].Int()).U8(args[0].Int()));
}

void OnRequestAction(CGameMode&, const MsgArgs& args)
{
    constexpr int kAttack = 0;
    constexpr int kKeepAttacking = 7;
    constexpr int kMsgNotWhileRiding = 1885;
    const int action = args[0].Int();
    const CGameActor* player = CurrentPlayerActor();
    // Only the two attack actions are held back; others, such as sitting, still go out. With no
    // player actor the request is sent too.
    if (player && player->HasAltLook() && IsOneOf(action, kAttack, kKeepAttacking))
        PrintChatMsg(kMsgNotWhileRiding, kChatRed);
    else
        SendPacket(Packet(0x0369).U8(action).U32(args[1].UInt()));
}

void OnCancelAttack(CGameMode&, const MsgArgs&)
{
    SendPacket(Packet(0x0118));
}

void OnPickUpItem(CGameMode&, const MsgArgs& args)
{
    SendPacket(Packet(0x07e4).U32(args[0].UInt()));
}

const MessageHandlers kHandlers{
    {GameMsg::RequestMove, OnRequestMove},     {GameMsg::ChangeDirection, OnChangeDirection},
    {GameMsg::RequestAction, OnRequestAction}, {GameMsg::CancelAttack, OnCancelAttack},
    {GameMsg::PickUpItem, OnPickUpItem},
};

} // namespace
