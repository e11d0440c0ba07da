// One received packet. Offsets count from its id, and a field past its end reads as 0.
#pragma once

#include "base/Bytes.h"
#include "net/PacketLength.h"

class PacketView : public ByteView {
public:
    using ByteView::ByteView;
    PacketView(ByteView bytes) : ByteView(bytes) {}

    uint16_t Id() const { return U16(0); }

    // False when the length field promised less than the id's fixed part; the pumps drop such a packet.
    bool HasFixedPart() const { return Size() >= GetPacketLenInfo(Id()).length; }
};
