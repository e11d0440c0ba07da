// Builds a packet field by field: Packet(0x009c).U32(actorId).U16(0).U8(direction).
//
// The length table frames it. A variable packet gets its length field by itself, so its first field lands at offset
// 4; a fixed packet is padded with zeros, or cut, to its length.
#pragma once

#include "base/Bytes.h"

class Packet {
public:
    explicit Packet(uint16_t id);
    // The id and then exactly the fields given, for a request whose layout the table does not describe.
    static Packet Unframed(uint16_t id);

    // Integers are cut to the field's width.
    Packet& U8(int64_t value);
    Packet& U16(int64_t value);
    Packet& U32(int64_t value);
    Packet& U64(uint64_t value);
    Packet& Zeros(size_t count);
    // Zeros up to an offset, counted from the id, at which the next field then lies.
    Packet& At(size_t offset);
    Packet& Append(ByteSpan bytes);
    Packet& Append(std::string_view text);
    // A zero-padded field that always ends in a zero byte; the text is cut at a character boundary.
    Packet& Text(std::string_view text, size_t width);
    // The same, but the text may fill the field.
    Packet& UnterminatedText(std::string_view text, size_t width);
    // The text and a zero byte.
    Packet& TerminatedText(std::string_view text);

    uint16_t Id() const { return ByteView(m_fields.Data()).U16(0); }

    // The bytes for the wire, with a plain id. Empty when there are more than a length field can count.
    Bytes Build() const;

private:
    Packet(uint16_t id, bool framed);

    ByteWriter m_fields;
    bool m_framed;
};
