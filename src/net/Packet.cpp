// The packet builder: a byte writer that knows the framing rule.
#include "net/Packet.h"

#include "net/PacketLength.h"

// Collects the fields of a request in a byte writer and settles its framing in Build. The
// constructor writes the id first, since Id reads it back from there, and leaves room for the
// length when the table calls the packet variable. The field methods return the packet itself so
// that calls can be chained.
Packet::Packet(uint16_t id) : Packet(id, true) {}

Packet::Packet(uint16_t id, bool framed) : m_framed(framed)
{
    U16(id);
    if (framed && GetRequestLenInfo(id).framing == Framing::Variable)
        At(kVariableHeaderSize);
}

Packet Packet::Unframed(uint16_t id)
{
    return Packet(id, false);
}

Bytes Packet::Build() const
{
    // An unframed packet gets the default info, whose framing is Unlisted, so its bytes are
    // neither given a length nor resized.
    const PACKET_LEN_INFO info = m_framed ? GetRequestLenInfo(Id()) : PACKET_LEN_INFO{};
    // Works on a copy, so the packet can be built again or extended afterwards.
    ByteWriter writer = m_fields;
    // The length counts the header too: the text "hi" with its zero byte gives 4 + 3 = 7.
    if (info.framing == Framing::Variable)
        writer.SetU16(kPacketIdSize, static_cast<int64_t>(writer.Size()));
    Bytes bytes = writer.Take();
    if (info.framing == Framing::Fixed)
        bytes.resize(info.length);
    if (bytes.size() > kMaxPacketSize)
        bytes.clear();
    return bytes;
}

Packet& Packet::At(size_t offset)
{
    // Never moves back; the test also keeps the unsigned subtraction from wrapping.
    return offset > m_fields.Size() ? Zeros(offset - m_fields.Size()) : *this;
}

Packet& Packet::U8(int64_t value)
{
    m_fields.U8(value);
    return *this;
}

Packet& Packet::U16(int64_t value)
{
    m_fields.U16(value);
    return *this;
}

Packet& Packet::U32(int64_t value)
{
    m_fields.U32(value);
    return *this;
}

Packet& Packet::U64(uint64_t value)
{
    m_fields.U64(value);
    return *this;
}

Packet& Packet::Zeros(size_t count)
{
    m_fields.Zeros(count);
    return *this;
}

Packet& Packet::Append(ByteSpan bytes)
{
    m_fields.Append(bytes);
    return *this;
}

Packet& Packet::Append(std::string_view text)
{
    m_fields.Append(text);
    return *this;
}

Packet& Packet::Text(std::string_view text, size_t width)
{
    m_fields.Text(text, width);
    return *this;
}

Packet& Packet::UnterminatedText(std::string_view text, size_t width)
{
    m_fields.UnterminatedText(text, width);
    return *this;
}

Packet& Packet::TerminatedText(std::string_view text)
{
    m_fields.TerminatedText(text);
    return *this;
}
