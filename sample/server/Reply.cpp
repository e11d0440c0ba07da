// The fields of the sample server's packets.
#include "sample/server/Reply.h"

namespace sample {

// Fields are written lowest byte first through Integer, which Text, Place and Walk reach by way of
// U8, so its bounds check covers them all. CellAt reads back the cell that Place packs.
Reply Reply::WithText(uint16_t id, size_t offset, std::string_view text)
{
    return Variable(id, offset + text.size() + 1).Text(offset, text.size() + 1, text);
}

Reply& Reply::Integer(size_t offset, int64_t value, size_t width)
{
    for (size_t i = 0; i < width; ++i)
        m_bytes.at(offset + i) = static_cast<uint8_t>(value >> (8 * i));
    return *this;
}

Reply& Reply::Text(size_t offset, size_t width, std::string_view text)
{
    for (size_t i = 0; i < width; ++i)
        U8(offset + i, i + 1 < width && i < text.size() ? text[i] : 0);
    return *this;
}

Reply& Reply::Place(size_t offset, Point cell, int direction)
{
    // Ten bits each for x and y, then four for the direction; U8 drops the higher bits. Cell (150,
    // 200) with direction 4 becomes 37, 140, 132.
    return U8(offset, cell.x >> 2).U8(offset + 1, cell.x << 6 | cell.y >> 4).U8(offset + 2, cell.y << 4 | direction);
}

Reply& Reply::Walk(size_t offset, Point from, Point to)
{
    constexpr int kCellCentre = 0x88;
    return Place(offset, from, to.x >> 6)
        .U8(offset + 3, to.x << 2 | to.y >> 8)
        .U8(offset + 4, to.y)
        .U8(offset + 5, kCellCentre);
}

Point CellAt(ByteView request, size_t offset)
{
    const int middle = request.U8(offset + 1);
    return {request.U8(offset) << 2 | middle >> 6, (middle & 0x3f) << 4 | request.U8(offset + 2) >> 4};
}

} // namespace sample
