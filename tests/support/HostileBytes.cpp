// Packets such as a broken or hostile server sends.
#include "support/HostileBytes.h"

#include "gamemode/packets/Dispatch.h"
#include "net/PacketLength.h"

#include <algorithm>
#include <cstdint>

namespace hostile {

// Makes packets for a sweep over the client's handlers: SweptIds chooses the ids, Fill builds the
// bytes for one, and Plant overwrites single numbers in them.
std::vector<uint16_t> SweptIds()
{
    std::vector<uint16_t> ids;
    for (int id = 0; id <= UINT16_MAX; ++id) {
        if (FindPacketHandler(id) && std::ranges::count(kLeavingIds, id) == 0)
            ids.push_back(static_cast<uint16_t>(id));
    }
    return ids;
}

Bytes Fill(uint16_t id, int filling, std::mt19937& random)
{
    const PACKET_LEN_INFO info = GetPacketLenInfo(id);
    Bytes bytes(info.length + (info.framing == Framing::Variable ? random() % 2 * 300 : 0));
    for (size_t at = 0; at < bytes.size(); ++at) {
        const uint8_t noise = static_cast<uint8_t>(random());
        // The last choice zeroes odd offsets, so 16-bit fields at even offsets stay below 256.
        const uint8_t choices[] = {0, 0xFF, noise, static_cast<uint8_t>(at % 2 ? 0 : noise)};
        bytes[at] = choices[filling];
    }
    // Comes last, because the filling has overwritten the id's place too.
    Plant(bytes, 0, id, 2);
    return bytes;
}

void Plant(Bytes& bytes, size_t offset, uint32_t value, size_t width)
{
    // Bytes past the end are dropped: four at offset 2 of a 4-byte packet write two.
    for (size_t index = 0; index < width && offset + index < bytes.size(); ++index)
        bytes[offset + index] = static_cast<uint8_t>(value >> 8 * index);
}

} // namespace hostile
