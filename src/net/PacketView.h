// One received packet. Offsets count from its id, and a field past its end reads as 0.
#pragma once

#include "base/Bytes.h"
#include "net/PacketLength.h"

// The id every pump switches on: the unsigned 16-bit little-endian value in the packet's first two bytes.
inline uint16_t GetPacketId(ByteView packet)
{
    return packet.U16(0);
}

class PacketView : public ByteView {
public:
    using ByteView::ByteView;
    PacketView(ByteView bytes) : ByteView(bytes) {}

    // False when the length field promised less than the id's fixed part; the pumps drop such a packet.
    bool HasFixedPart() const { return Size() >= GetPacketLenInfo(GetPacketId(*this)).length; }
};
