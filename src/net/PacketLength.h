// How long each packet is. A packet starts with its 16-bit id; one of variable length has its whole length next.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr size_t kPacketIdSize = 2;
constexpr size_t kVariableHeaderSize = 4;
constexpr size_t kMaxPacketSize = 65535;

enum class Framing : uint8_t {
    Unlisted, // received like Variable
    Fixed,
    Variable,
};

struct PACKET_LEN_INFO {
    Framing framing = Framing::Unlisted;
    uint16_t length = kVariableHeaderSize; // the whole length, or the least one of a variable packet
    bool recorded = false;                 // replays keep it
};

PACKET_LEN_INFO GetPacketLenInfo(uint16_t id);
// The same for a packet that the client sends.
PACKET_LEN_INFO GetRequestLenInfo(uint16_t id);

inline bool IsFixedSizePacket(uint16_t id)
{
    return GetPacketLenInfo(id).framing == Framing::Fixed;
}

inline bool GetPacketRecordFlag(uint16_t id)
{
    return GetPacketLenInfo(id).recorded;
}
