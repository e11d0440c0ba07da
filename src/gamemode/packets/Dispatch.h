// The table from packet id to handler. A file by topic takes on its ids at its end, in its anonymous namespace:
//
//     const PacketHandlers kHandlers{{0x0086, Zc_ActorMove}, {0x0087, Zc_PlayerMove}};
#pragma once

#include "net/PacketView.h"
#include "session/IdSet.h"

#include <initializer_list>

class CGameMode;

// The packet has at least the fixed part of its id, and the mode has a player. Both outlast a message box; actors and
// windows may not.
using PacketHandler = void (*)(CGameMode& mode, const PacketView& packet);

struct PacketRow {
    uint16_t id;
    PacketHandler handler;
};

// Only before main. An id that is taken twice stops the program.
void AddPacketHandler(uint16_t id, PacketHandler handler);

struct PacketHandlers {
    PacketHandlers(std::initializer_list<PacketRow> rows);
    // One handler for many ids, and runs of them: {0x0367, {0x085a, 0x0883}}.
    PacketHandlers(PacketHandler handler, std::initializer_list<IdRange> ids);
};

PacketHandler FindPacketHandler(uint16_t id);

// Hands the packet to its handler, or drops it when it is too short. False for an id that has no handler.
bool DispatchPacket(CGameMode& mode, const PacketView& packet);

// Once a frame: handles every whole packet that has arrived or, in a playback, is due.
void PollNetwork(CGameMode& mode);
