// Cells on the wire.
#include "net/PackedCell.h"

namespace {

// Converts cells and moves between structs and packed bytes, using one 64-bit number as the bit
// buffer. Decoding loads all bytes first and then takes fields from the top down; encoding pushes
// fields in at the bottom and writes the bytes out at the end. Both directions must name the
// fields in the same order.
constexpr int kCoordinateBits = 10;
constexpr int kNibbleBits = 4;

// Fields lie one after another in a big-endian number of `Size` bytes.
template <size_t Size> class BitFields {
public:
    BitFields() = default;
    BitFields(ByteView bytes, size_t offset)
    {
        for (size_t i = 0; i < Size; ++i)
            m_value = m_value << 8 | bytes.U8(offset + i);
    }

    int Take(int bits)
    {
        // With three bytes 19 0C 84, m_left falls from 24 to 14 to 4 to 0, which yields 100, 200
        // and 4.
        m_left -= bits;
        return static_cast<int>(m_value >> m_left & Mask(bits));
    }
    // The braces matter: they fix left-to-right evaluation, so x is taken before y.
    Point TakePoint(int bits) { return {Take(bits), Take(bits)}; }

    // Fields must add up to exactly 8 * Size bits, as 10+10+4 and 4*10+2*4 do; otherwise ToBytes
    // would write them shifted.
    BitFields& Put(int value, int bits)
    {
        m_value = m_value << bits | (static_cast<uint64_t>(value) & Mask(bits));
        return *this;
    }
    BitFields& Put(Point point, int bits) { return Put(point.x, bits).Put(point.y, bits); }

    std::array<uint8_t, Size> ToBytes() const
    {
        std::array<uint8_t, Size> bytes;
        for (size_t i = 0; i < Size; ++i)
            bytes[i] = static_cast<uint8_t>(m_value >> 8 * (Size - 1 - i));
        return bytes;
    }

private:
    static uint64_t Mask(int bits) { return (uint64_t{1} << bits) - 1; }

    uint64_t m_value = 0;
    int m_left = 8 * Size;
};

} // namespace

PackedCell DecodePackedCell(ByteView bytes, size_t offset)
{
    BitFields<3> fields(bytes, offset);
    return {fields.TakePoint(kCoordinateBits), fields.Take(kNibbleBits)};
}

PackedMove DecodePackedMove(ByteView bytes, size_t offset)
{
    BitFields<6> fields(bytes, offset);
    return {fields.TakePoint(kCoordinateBits), fields.TakePoint(kCoordinateBits), fields.TakePoint(kNibbleBits)};
}

std::array<uint8_t, 3> EncodePosDir(const PackedCell& place)
{
    return BitFields<3>().Put(place.cell, kCoordinateBits).Put(place.direction, kNibbleBits).ToBytes();
}

std::array<uint8_t, 6> EncodeMoveData(const PackedMove& move)
{
    BitFields<6> fields;
    return fields.Put(move.from, kCoordinateBits).Put(move.to, kCoordinateBits).Put(move.sub, kNibbleBits).ToBytes();
}
