// Actors walk, stop, turn and jump; items leave the ground.
#include "actor/ActorRecords.h"
#include "actor/CGameActor.h"
#include "actor/Heading.h"
#include "gamemode/packets/Handlers.h"
#include "net/PackedCell.h"
#include "world/CWorld.h"

namespace {

// Even the walk of somebody out of sight tells the server's time.
void Walk(CGameActor* actor, const PackedMove& move, uint32_t serverTime)
{
    Session().UpdateServerTime(serverTime);
    if (!actor)
        return;
    // The start is the server's time from the packet, not the moment of arrival, so a late packet
    // still describes a walk that began earlier.
    const ACTOR_MOVE_INFO walk{
        .startTime = serverTime,
        .fromX = move.from.x,
        .fromY = move.from.y,
        .subX = move.sub.x,
        .subY = move.sub.y,
        .toX = move.to.x,
        .toY = move.to.y,
    };
    actor->SendMsg(nullptr, ActorMsg::Walk, &walk);
}

void Zc_ActorMove(CGameMode& mode, const PacketView& packet)
{
    // The packed move fills the six bytes from 6 to 11, between the actor's id and the time at 12.
    Walk(mode.FindActorOrPlayer(packet.U32(2)), DecodePackedMove(packet, 6), packet.U32(12));
}

void Zc_PlayerMove(CGameMode& mode, const PacketView& packet)
{
    // This packet names no actor, as it is about the player, and the time stands where the other
    // one has the id.
    Walk(mode.Player(), DecodePackedMove(packet, 6), packet.U32(2));
}

void Zc_StopMove(CGameMode& mode, const PacketView& packet)
{
    // Two packet numbers share this handler and differ only in this flag, which travels on with
    // the message.
    const bool keepsMotion = GetPacketId(packet) == 0x08cd;
    if (CGameActor* actor = mode.FindActorOrPlayer(packet.U32(2)))
        actor->SendMsg(nullptr, ActorMsg::WalkFromHere, packet.U16(6), packet.U16(8), 0, keepsMotion);
}

void Zc_ChangeDirection(CGameMode& mode, const PacketView& packet)
{
    CGameActor* actor = mode.FindActorOrPlayer(packet.U32(2));
    if (!actor)
        return;
    // The body's direction is written straight to the actor, while the head's goes through a
    // message.
    actor->m_heading = DirectionToHeading(packet.U8(8));
    actor->SendMsg(nullptr, ActorMsg::SetHeadDirection, packet.U16(6));
}

void Zc_SetPosition(CGameMode& mode, const PacketView& packet)
{
    if (CGameActor* actor = mode.FindActorOrPlayer(packet.U32(2)))
        actor->PlaceOnCell(CellAt(packet, 6));
}

void Zc_ObjectRemove(CGameMode& mode, const PacketView& packet)
{
    // Both calls take the same id, so no pickup request stays behind for an item that has left the
    // ground.
    mode.World().RemoveItem(packet.U32(2));
    mode.RemovePickupRequest(packet.U32(2));
}

// The server says where the two really stand, and the player gives chase.
void Zc_AttackOutOfRange(CGameMode& mode, const PacketView& packet)
{
    const uint32_t targetId = packet.U32(2);
    // The range is kept even if the target cannot be found.
    Session().m_status.attackRange = packet.I16(14);
    if (CGameActor* target = mode.FindActorOrPlayer(targetId))
        target->SendMsg(nullptr, ActorMsg::SetCell, packet.I16(6), packet.I16(8));
    mode.Player()->SendMsg(nullptr, ActorMsg::SetCell, packet.I16(10), packet.I16(12));
    // Both actors are put on their cells first, so the chase begins from the corrected positions.
    mode.Player()->SendMsg(nullptr, ActorMsg::ToggleChase, targetId);
}

const PacketHandlers kHandlers{
    {0x0086, Zc_ActorMove},       {0x0087, Zc_PlayerMove},  {0x0088, Zc_StopMove},     {0x08cd, Zc_StopMove},
    {0x009c, Zc_ChangeDirection}, {0x01ff, Zc_SetPosition}, {0x00a1, Zc_ObjectRemove}, {0x0139, Zc_AttackOutOfRange},
};

} // namespace
