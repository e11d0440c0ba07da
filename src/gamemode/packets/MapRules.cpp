// What the server says about the map: its rules, single cells, and the memorial dungeon.
#include "actor/CGameActor.h"
#include "core/ClientInfo.h"
#include "gamemode/packets/SocialAnswers.h"
#include "net/Connection.h"
#include "net/Send.h"
#include "resource/Attr.h"
#include "session/MapPropertyMgr.h"
#include "ui/framework/MessageBoxStyle.h"
#include "world/CWorld.h"

namespace {

// Turns the server's messages about the current map and the memorial dungeon into session state,
// world flags, chat lines and windows. Zc_MapProperty stores a set of yes-or-no properties for a
// map type; MapHas asks for them, and the map type handlers mix the answers with fixed type
// numbers to raise world flags and pick the effect level. The dungeon handlers share one record in
// the session, whose phase and entry deadline decide whether its window needs a refresh. The table
// at the end ties packet numbers to handlers.
enum MapProperty { kGuildWar = 9, kFewEffects = 15, kBattlefield = 19, kHasWarning = 20, kAllowsStarSkills = 41 };

bool MapHas(int property)
{
    return Session().GetMapProperty(property) != 0;
}

void Zc_MapProperty(CGameMode& mode, const PacketView& packet)
{
    // The position in this list is the bit number, lowest bit first. A mask of 0x05 has bits 0 and
    // 2 set, so properties 7 and 9 become true and the other nine false. Reordering the list would
    // change the meaning of the packet.
    constexpr int kPropertyOfBit[] = {7, 8, 9, 15, 16, 17, 18, 19, 20, 40, 41};
    constexpr int kStarJob = 4047, kMsgNoStarSkills = 2381, kMsgWarning = 1772;
    MapState& map = Session().m_map;
    map.type = packet.I16(2);
    uint32_t bits = packet.U32(4);
    for (int property : kPropertyOfBit) {
        // Clear bits are written too, so a later packet for the same type replaces the earlier
        // answers instead of adding to them.
        MapPropertyMgr().SetProperty(map.type, property, (bits & 1) != 0);
        bits >>= 1;
    }
    // From here on the properties are read back through MapHas, so these lines have to stay below
    // the loop that stores them.
    Session().m_options.minEffect = MapHas(kFewEffects);
    map.property16 = MapHas(16);
    map.property17 = MapHas(17);
    map.property18 = MapHas(18);
    // The world flags are only raised here: a packet without the property leaves them as they
    // were.
    mode.World().m_guildWarFlag |= MapHas(kGuildWar);
    mode.World().m_battleFieldFlag |= MapHas(kBattlefield);
    if (CGameMode::GetBaseJobClass(Session().m_player.look.job) == kStarJob && !MapHas(kAllowsStarSkills))
        PrintChatMsg(kMsgNoStarSkills, kChatPaleCyan);
    if (MapHas(kHasWarning))
        PrintChatMsg(kMsgWarning, kChatPaleCyan);
    // The reply carries nothing but its number and goes out whatever the properties were.
    SendPacket(Packet(0x0447));
}

void ChooseEffectLevel(bool isGuildWar)
{
    SessionOptions& options = Session().m_options;
    // One reason out of three is enough. The player's own choice is read but not overwritten, so
    // it still counts once the map no longer asks for fewer effects.
    options.minEffect = options.minEffectChosen || isGuildWar || MapHas(kFewEffects);
}

void Zc_MapType(CGameMode& mode, const PacketView& packet)
{
    constexpr int kBattlefieldType = 19, kReapplyingPackets = 3;
    CWorld& world = mode.World();
    // The type reaches the session before MapHas is asked below, so that the answers belong to the
    // new map.
    const int type = Session().m_map.type = packet.I16(2);
    const bool isArena = IsOneOf(type, 5, 6);
    // Types 5 and 6 win over the guild war property, and 11 and 12 are exempt from it. Type 8 is a
    // guild war even without the property, while type 11 is none even with it.
    const bool isGuildWar = !isArena && !IsOneOf(type, 11, 12) && (MapHas(kGuildWar) || IsOneOf(type, 8, 18));
    // A guild war takes precedence: type 19 with property 9 raises the guild war flag alone, and
    // without it both the PvP and the battlefield flags.
    const bool isBattlefield = !isGuildWar && type == kBattlefieldType;
    world.m_pvpFlag |= isArena || isBattlefield;
    world.m_guildWarFlag |= isGuildWar;
    world.m_battleFieldFlag |= isBattlefield;
    ChooseEffectLevel(isGuildWar);
    // The count lives outside this function. Starting from 0, the first three packets reapply the
    // player's status effects and the fourth finds 3 and leaves them alone.
    if (Progress().mapTypePackets < kReapplyingPackets) {
        ++Progress().mapTypePackets;
        mode.Player()->ReapplyStatusEffects();
    }
}

void Zc_MapTypeOld(CGameMode& mode, const PacketView& packet)
{
    constexpr ResultLine kWarnings[] = {{4, 855, Bgr{0x9B9BFF}}};
    CWorld& world = mode.World();
    const int kind = packet.I16(2);
    const bool isGuildWar = kind == 3;
    // These numbers are not those of Zc_MapType: here 1 and 5 mean PvP, 2 has a flag of its own
    // and 3 is the guild war.
    world.m_pvpFlag |= IsOneOf(kind, 1, 5);
    world.m_mapType2Flag |= kind == 2;
    world.m_guildWarFlag |= isGuildWar;
    TellResult(kWarnings, kind);
    ChooseEffectLevel(isGuildWar);
    // ChooseEffectLevel above still reads a property, so clearing the table any earlier would
    // change its answer.
    if (!IsService(ServiceType::Korea))
        MapPropertyMgr().Clear();
}

void Zc_MapCell(CGameMode& mode, const PacketView& packet)
{
    C3dAttr* grid = mode.World().Attr();
    // Without a grid, or when the grid has no such cell, the packet has no effect.
    if (ATTR_CELL* cell = grid ? grid->GetCell(packet.I16(2), packet.I16(4)) : nullptr)
        cell->type = static_cast<CellType>(packet.I16(6));
}

void Zc_BossPosition(CGameMode&, const PacketView& packet)
{
    constexpr int kLifeFrames = 120;
    // The id is the key, so another packet for the same id moves the existing mark and sets its
    // frames back to 120.
    Session().m_map.mapArrowMap[packet.U32(2)] = {CellAt(packet, 6), kLifeFrames};
}

// The name starts at byte 2 in both packets that carry it, and 2 + 61 = 63 is where their next
// field begins.
constexpr size_t kDungeonNameSize = 61;

void WaitForDungeon(int queueRank)
{
    // Rank and phase are in place before the window is told to refresh.
    Session().m_dungeon.queueRank = queueRank;
    Session().m_dungeon.phase = DungeonPhase::Waiting;
    WindowMgr().MakeAndSend(WindowId::MemorialDungeon, WindowMsg::Refresh);
}

// True when there is something new to show.
bool SetEntryDeadline(uint32_t deadline)
{
    MemorialDungeon& dungeon = Session().m_dungeon;
    const DungeonPhase phase = deadline != 0 ? DungeonPhase::Ready : DungeonPhase::InProgress;
    dungeon.entryDeadline = deadline;
    // The exchange has to stay first, since an operand behind || may be skipped and the new phase
    // would then not be stored. InProgress followed by another deadline of 0 is no news unless
    // refresh is set; a deadline other than 0 is news each time.
    return std::exchange(dungeon.phase, phase) != phase || deadline != 0 || dungeon.refresh;
}

void Zc_MemorialQueue(CGameMode&, const PacketView& packet)
{
    Session().m_dungeon.name = packet.Text(2, kDungeonNameSize);
    WaitForDungeon(packet.U16(63));
}

void Zc_MemorialQueueRank(CGameMode&, const PacketView& packet)
{
    constexpr int kMsgCancelled = 1345;
    // Zero is still a place in the queue; only a negative rank means that the wait was cancelled.
    if (packet.I16(2) >= 0) {
        WaitForDungeon(packet.I16(2));
        return;
    }
    Session().m_dungeon.queueRank = packet.I16(2);
    WindowMgr().DeleteWindow(WindowId::MemorialDungeon);
    PrintChatMsg(kMsgCancelled, kChatPaleYellow);
}

void Zc_MemorialState(CGameMode&, const PacketView& packet)
{
    Session().m_dungeon.name = packet.Text(2, kDungeonNameSize);
    Session().m_dungeon.timeLimit = packet.U32(63);
    if (SetEntryDeadline(packet.U32(67)))
        WindowMgr().MakeAndSend(WindowId::MemorialDungeon, WindowMsg::Refresh);
}

void Zc_MemorialInfo(CGameMode&, const PacketView& packet)
{
    constexpr ResultLine kEnds[] = {{1, 1346, kChatPaleYellow}, {2, 1347, kChatPaleYellow}, {3, 1348, kChatPaleYellow}};
    // The deadline and phase are stored before the result is looked at, so they change even when
    // the result ends the dungeon.
    const bool hasNews = SetEntryDeadline(packet.U32(6));
    // Results 1 to 3 print their line and remove the window. Only 0 can refresh it, and other
    // values touch neither chat nor window.
    if (TellResult(kEnds, packet.I32(2)))
        WindowMgr().DeleteWindow(WindowId::MemorialDungeon);
    else if (packet.I32(2) == 0 && hasNews)
        WindowMgr().MakeAndSend(WindowId::MemorialDungeon, WindowMsg::Refresh);
}

void Zc_MemorialClosed(CGameMode& mode, const PacketView&)
{
    constexpr int kMsgClosed = 1349;
    // The open window is the condition for all that follows: without it the player stays
    // connected.
    if (!WindowMgr().IsOpen(WindowId::MemorialDungeon))
        return;
    WindowMgr().DeleteWindow(WindowId::MemorialDungeon);
    Connection().Disconnect();
    TellPlayer(GetMsgString(kMsgClosed));
    mode.SendMsg(GameMsg::GoToLogin);
}

const PacketHandlers kHandlers{
    {0x099b, Zc_MapProperty},  {0x01d6, Zc_MapType},        {0x0199, Zc_MapTypeOld},        {0x0192, Zc_MapCell},
    {0x09c1, Zc_BossPosition}, {0x02cb, Zc_MemorialQueue},  {0x02cc, Zc_MemorialQueueRank}, {0x02cd, Zc_MemorialState},
    {0x02ce, Zc_MemorialInfo}, {0x02d5, Zc_MemorialClosed},
};

} // namespace
