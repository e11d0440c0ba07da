// Writing and walking tagged chunks.
#include "base/Chunks.h"

#include <algorithm>

// Builds and reads runs of tagged chunks. The typed writers all end in Chunk, which frames the
// bytes with tag and length and appends them, returning the writer so that calls can be chained. A
// ChunkReader moves one position forward through the same layout, and peeking works on a copy of
// it.
uint32_t OverLowBytes(uint32_t value, ByteView data)
{
    const size_t stored = std::min<size_t>(data.Size(), 4);
    for (size_t byte = 0; byte < stored; ++byte)
        value = (value & ~(0xFFu << (8 * byte))) | uint32_t{data.U8(byte)} << (8 * byte);
    return value;
}

ChunkWriter& ChunkWriter::U8(int tag, int64_t value)
{
    return Chunk(tag, ByteWriter().U8(value).Data());
}

ChunkWriter& ChunkWriter::U16(int tag, int64_t value)
{
    return Chunk(tag, ByteWriter().U16(value).Data());
}

ChunkWriter& ChunkWriter::U32(int tag, int64_t value)
{
    return Chunk(tag, ByteWriter().U32(value).Data());
}

ChunkWriter& ChunkWriter::F32(int tag, float value)
{
    return Chunk(tag, ByteWriter().F32(value).Data());
}

ChunkWriter& ChunkWriter::FixedText(int tag, std::string_view text, size_t width)
{
    return Chunk(tag, ByteWriter().Text(text, width).Data());
}

Bytes& MakeTaggedChunkFromBuffer(Bytes& out, int tag, ByteSpan data)
{
    out = ByteWriter().U16(tag).U32(data.size()).Append(data).Take();
    return out;
}

ChunkWriter& ChunkWriter::Chunk(int tag, ByteSpan data)
{
    Bytes chunk;
    m_bytes.Append(MakeTaggedChunkFromBuffer(chunk, tag, data));
    return *this;
}

int TaggedChunk::Int() const
{
    // Three bytes are read as a 16-bit number from the first two.
    if (data.Size() >= 4)
        return data.I32(0);
    return data.Size() >= 2 ? data.U16(0) : data.U8(0);
}

std::optional<TaggedChunk> ChunkReader::Next()
{
    if (m_reader.AtEnd())
        return std::nullopt;
    const int tag = m_reader.U16();
    const ByteView data = m_reader.Take(m_reader.U32());
    // One check after all three reads covers a cut-off header as well as cut-off data.
    return m_reader.Ok() ? std::optional(TaggedChunk{tag, data}) : std::nullopt;
}

std::optional<TaggedChunk> ChunkReader::NextBefore(int closingTag)
{
    const std::optional<TaggedChunk> chunk = Next();
    // The closing chunk has been read by now, so the next call starts after the group.
    return chunk && chunk->tag == closingTag ? std::nullopt : chunk;
}

std::optional<int> ChunkReader::PeekTag() const
{
    const std::optional<TaggedChunk> chunk = ChunkReader(*this).Next();
    return chunk ? std::optional(chunk->tag) : std::nullopt;
}

bool ChunkReader::Enter(int openingTag)
{
    // The peek leaves the position alone, so a chunk with another tag can still be read. At the
    // end the empty optional equals no tag.
    return PeekTag() == openingTag && Next();
}

bool ChunkReader::EnterMark(int openingTag)
{
    // Works on a copy and stores it only on a match, so a failed attempt changes neither the
    // position nor Ok().
    ByteReader header = m_reader;
    const int tag = header.U16();
    header.Skip(4);
    if (!header.Ok() || tag != openingTag)
        return false;
    m_reader = header;
    return true;
}
