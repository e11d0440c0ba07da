// The actors in sight when a recording starts, with the signs and gauges over them, kept as the packets that would
// show each of them again.
#include "actor/CPc.h"
#include "actor/Heading.h"
#include "base/Chunks.h"
#include "base/Numeric.h"
#include "gamemode/CGameMode.h"
#include "gamemode/ReplayStoredState.h"
#include "gamemode/packets/Dispatch.h"
#include "net/PackedCell.h"
#include "net/Packet.h"
#include "replay/ReplayGroup.h"
#include "session/CSession.h"
#include "ui/controls/UISignboard.h"
#include "world/CWorld.h"
#include "world/Scene.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kActorGroup = 10000;

enum ActorRecord : int {
    kChatRoomRecord = 201,
    kShopRecord = 202,
    kProgressRecord = 203,
    kBuyingStoreRecord = 204,
    kWalkingRecord = 208,
    kStandingRecord = 210,
};

constexpr uint16_t kWalkingEntry = 0x0856;
constexpr uint16_t kStandingEntry = 0x0857;
constexpr uint16_t kChatRoomTitle = 0x00d7;
constexpr uint16_t kShopTitle = 0x0131;
constexpr uint16_t kBuyingStoreTitle = 0x0814;
constexpr uint16_t kProgressBar = 0x02f0;      // the player's own
constexpr uint16_t kActorProgressBar = 0x09d1; // anybody's, by id
constexpr size_t kTitleWidth = 80;

// The packets that a record may hold. A progress record of the player's own form would put another actor's gauge
// over the player, so the builder writes the form with the actor's id; both are read.
struct StoredPacket {
    int tag;
    std::array<uint16_t, 2> ids; // 0 for none

    bool Holds(uint16_t id) const { return id != 0 && std::ranges::find(ids, id) != ids.end(); }
};
constexpr StoredPacket kStoredPackets[] = {
    {kChatRoomRecord, {kChatRoomTitle}},
    {kShopRecord, {kShopTitle}},
    {kProgressRecord, {kActorProgressBar, kProgressBar}},
    {kBuyingStoreRecord, {kBuyingStoreTitle}},
    {kWalkingRecord, {kWalkingEntry}},
    {kStandingRecord, {kStandingEntry}},
};

// What both entry forms tell of an actor's look, as the actor now shows it.
struct StoredLook {
    int objectType = 0;
    int hair = 0;
    int weapon = 0;
    int accessory = 0;
    int accessory2 = 0;
    int accessory3 = 0;
    int headPalette = 0;
    int bodyPalette = 0;
    int headDirection = 0;
    int robe = 0;
    int honor = 0;
    int virtue = 0;
};

StoredLook LookOf(const CGameActor& actor)
{
    StoredLook look{.hair = actor.m_objectState};
    const auto* pc = dynamic_cast<const CPc*>(&actor);
    if (!pc) {
        // The entry makes a character of type 0, so anything else must not come back with it.
        const ObjectType type = actor.m_objectType == ObjectType::Character ? ObjectType::Unknown : actor.m_objectType;
        const auto guildId = static_cast<uint32_t>(actor.GetGuildId());
        look.objectType = Raw(type);
        // The entry of the player's own pet tells the session its accessory; only the session still knows it.
        if (type == ObjectType::Pet && Session().IsMyPetId(actor.Gid()))
            look.accessory = Session().m_pet.accessory;
        look.accessory2 = static_cast<int>(guildId >> 16);
        look.accessory3 = static_cast<int>(guildId & 0xFFFF);
        return look;
    }
    const PcLook& worn = pc->Look();
    look.hair = worn.head;
    look.weapon = pc->GetWeaponWord();
    look.accessory = worn.accessories[0];
    look.accessory2 = worn.accessories[1];
    look.accessory3 = worn.accessories[2];
    look.headPalette = worn.headPalette;
    look.bodyPalette = pc->m_usePalName;
    look.headDirection = pc->m_headDirection;
    look.robe = worn.robe;
    look.honor = pc->GetStatePoint();
    look.virtue = pc->GetVirtue();
    return look;
}

// The fields from the speed to the accessory, which both forms share.
void AppendLookHead(Packet& packet, const CGameActor& actor, const StoredLook& look)
{
    packet.U8(look.objectType)
        .U32(actor.Gid())
        .U16(actor.m_moveSpeed)
        .U16(Raw(actor.m_bodyState))
        .U16(actor.m_healthState)
        .U32(actor.m_option)
        .U16(actor.GetJob())
        .U16(look.hair)
        .U32(look.weapon)
        .U16(look.accessory);
}

// From the second accessory to the sex.
void AppendLookTail(Packet& packet, const CGameActor& actor, const StoredLook& look)
{
    packet.U16(look.accessory2)
        .U16(look.accessory3)
        .U16(look.headPalette)
        .U16(look.bodyPalette)
        .U16(look.headDirection)
        .U16(look.robe)
        .U32(actor.GetGuildId())
        .U16(actor.GetEmblemVersion())
        .U16(look.honor)
        .U32(look.virtue)
        .U8(actor.m_pickTag != 0)
        .U8(actor.GetSex());
}

int StanceOf(const CGameActor& actor)
{
    constexpr int kLying = 1;
    constexpr int kSeated = 2;
    return actor.m_state == ActorState::Dead ? kLying : actor.m_state == ActorState::Sit ? kSeated : 0;
}

// It sets off again from where it is now, towards where it was going.
std::array<uint8_t, 6> MoveOf(const CGameActor& actor)
{
    const CellPosition here = WorldToCellWithSub(actor.m_pos.x, actor.m_pos.z);
    return EncodeMoveData({.from = here.cell, .to = actor.m_walk.destination, .sub = here.sub});
}

const std::string& NameOf(const CGameMode& mode, uint32_t id)
{
    static const std::string kNone;
    const auto name = mode.m_names.actorNames.find(id);
    return name == mode.m_names.actorNames.end() ? kNone : name->second;
}

const UISignboard* SignOf(const Handle<UIWindow>& window)
{
    return dynamic_cast<const UISignboard*>(window.Get());
}

void AddTitle(ChunkWriter& chunks, int tag, uint16_t id, const CGameActor& actor, const Handle<UIWindow>& window)
{
    if (const UISignboard* sign = SignOf(window))
        chunks.Chunk(tag, Packet(id).U32(actor.Gid()).UnterminatedText(sign->Title(), kTitleWidth).Build());
}

void AddChatRoom(ChunkWriter& chunks, const CGameActor& actor)
{
    const auto* sign = dynamic_cast<const UIChatRoomTitle*>(actor.m_overhead.barWnd1.Get());
    if (!sign)
        return;
    const CHAT_ROOM_INFO& room = sign->Room();
    chunks.Chunk(kChatRoomRecord, Packet(kChatRoomTitle)
                                      .U32(actor.Gid())
                                      .U32(room.roomId)
                                      .U16(room.userLimit)
                                      .U16(room.userCount)
                                      .U8(room.type)
                                      .Append(room.title)
                                      .Build());
}

void AddProgressBar(ChunkWriter& chunks, const CGameActor& actor)
{
    constexpr uint32_t kColour = 0;
    const OverheadWindows& windows = actor.m_overhead;
    if (!windows.gaugeWnd)
        return;
    const uint32_t seconds = (windows.gaugeEndTime - windows.gaugeStartTime) / 1000;
    chunks.Chunk(kProgressRecord, Packet(kActorProgressBar).U32(actor.Gid()).U32(kColour).U32(seconds).Build());
}

} // namespace

Bytes BuildActorEntryPacket(const CGameMode& mode, const CGameActor& actor)
{
    const StoredLook look = LookOf(actor);
    const bool isWalking = actor.m_state == ActorState::Walk;
    Packet packet(isWalking ? kWalkingEntry : kStandingEntry);
    AppendLookHead(packet, actor, look);
    if (isWalking) {
        packet.U32(Session().GetServerTime());
        AppendLookTail(packet, actor, look);
        packet.Append(MoveOf(actor));
    } else {
        AppendLookTail(packet, actor, look);
        packet.Append(EncodePosDir({.cell = actor.GetCell(), .direction = HeadingToDirection(actor.m_heading)}));
    }
    packet.U8(actor.m_entryValue1).U8(actor.m_entryValue2);
    if (!isWalking)
        packet.U8(StanceOf(actor));
    packet.U16(actor.m_bodyStateValue).U16(actor.m_font).Append(NameOf(mode, actor.Gid()));
    return packet.Build();
}

Bytes BuildActorBundle(const CGameMode& mode)
{
    ChunkWriter chunks;
    chunks.Mark(kActorGroup);
    for (const CGameActor* actor : mode.World().Actors()) {
        const bool isWalking = actor->m_state == ActorState::Walk;
        chunks.Chunk(isWalking ? kWalkingRecord : kStandingRecord, BuildActorEntryPacket(mode, *actor));
        AddChatRoom(chunks, *actor);
        AddTitle(chunks, kShopRecord, kShopTitle, *actor, actor->m_overhead.barWnd2);
        AddProgressBar(chunks, *actor);
        AddTitle(chunks, kBuyingStoreRecord, kBuyingStoreTitle, *actor, actor->m_overhead.barWnd3);
    }
    return chunks.Mark(kActorGroup + 1).Take();
}

// Each record goes to the handler of the packet it holds, with its own length.
int LoadStoredActors(CGameMode& mode, ByteView bytes)
{
    return ReadGroup(kActorGroup, bytes, [&](const TaggedChunk& chunk) {
        const StoredPacket* stored = FindRow(kStoredPackets, &StoredPacket::tag, chunk.tag);
        const PacketView packet(chunk.data);
        if (stored && stored->Holds(GetPacketId(packet)))
            DispatchPacket(mode, packet);
    });
}
