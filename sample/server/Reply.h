// A packet of the sample server. Its size and its offsets are written out where it is made, so that it shares no
// layout, and no mistake, with the client.
#pragma once

#include "base/Bytes.h"
#include "base/Geometry.h"

namespace sample {

// Starts as zeros. A field that does not fit is the server's own mistake, and throws.
class Reply {
public:
    Reply(uint16_t id, size_t size) : m_bytes(size) { U16(0, id); }
    // With its size at offset 2.
    static Reply Variable(uint16_t id, size_t size) { return Reply(id, size).U16(2, static_cast<int64_t>(size)); }
    // A variable packet that ends in a text and its zero byte.
    static Reply WithText(uint16_t id, size_t offset, std::string_view text);

    Reply& U8(size_t offset, int64_t value) { return Integer(offset, value, 1); }
    Reply& U16(size_t offset, int64_t value) { return Integer(offset, value, 2); }
    Reply& U32(size_t offset, int64_t value) { return Integer(offset, value, 4); }
    // Cut so that the field ends in a zero byte.
    Reply& Text(size_t offset, size_t width, std::string_view text);
    // Three bytes.
    Reply& Place(size_t offset, Point cell, int direction);
    // Six bytes.
    Reply& Walk(size_t offset, Point from, Point to);
    // Six bytes: the loopback address and a port.
    Reply& Address(size_t offset, uint16_t port) { return U8(offset, 127).U8(offset + 3, 1).U16(offset + 4, port); }

    const Bytes& Data() const { return m_bytes; }

private:
    Reply& Integer(size_t offset, int64_t value, size_t width);

    Bytes m_bytes;
};

// The cell in three packed bytes of a request.
Point CellAt(ByteView request, size_t offset);

} // namespace sample
