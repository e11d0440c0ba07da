// The table from packet id to handler.
#include "gamemode/packets/Dispatch.h"

#include <array>
#include <fmt/format.h>
#include <stdexcept>

namespace {

// Handlers get into one array while static objects are being constructed, through AddPacketHandler
// or the PacketHandlers constructors; from then on DispatchPacket looks up each packet's id there
// and calls what it finds.
constexpr size_t kPacketIdLimit = 0x0b00;

// Being constinit, the array is ready before any dynamic initialiser runs, so the tables in other
// files can register in whatever order they are constructed.
constinit std::array<PacketHandler, kPacketIdLimit> handlers{};

} // namespace

void AddPacketHandler(uint16_t id, PacketHandler handler)
{
    if (handlers.at(id))
        throw std::logic_error(fmt::format("Packet 0x{:04x} has two handlers", id));
    handlers[id] = handler;
}

PacketHandlers::PacketHandlers(std::initializer_list<PacketRow> rows)
{
    for (const PacketRow& row : rows)
        AddPacketHandler(row.id, row.handler);
}

PacketHandlers::PacketHandlers(PacketHandler handler, std::initializer_list<IdRange> ids)
{
    for (const IdRange& run : ids) {
        for (int id = run.first; id <= run.last; ++id)
            AddPacketHandler(static_cast<uint16_t>(id), handler);
    }
}

PacketHandler FindPacketHandler(uint16_t id)
{
    return id < kPacketIdLimit ? handlers[id] : nullptr;
}

bool DispatchPacket(CGameMode& mode, const PacketView& packet)
{
    const PacketHandler handler = FindPacketHandler(GetPacketId(packet));
    if (handler && packet.HasFixedPart())
        handler(mode, packet);
    return handler != nullptr;
}
