// Tagged chunks, the unit of saved window and replay state: a 16-bit tag, a 32-bit length and the bytes.
// A group of chunks opens with an empty chunk and closes with another.
#pragma once

#include "base/Bytes.h"

#include <optional>

// One chunk of exactly 6 + the data's length bytes, made in `out`, which it gives back.
Bytes& MakeTaggedChunkFromBuffer(Bytes& out, int tag, ByteSpan data);

class ChunkWriter {
public:
    // An empty chunk, such as opens or closes a group.
    ChunkWriter& Mark(int tag) { return Chunk(tag, {}); }
    ChunkWriter& U8(int tag, int64_t value);
    ChunkWriter& U16(int tag, int64_t value);
    ChunkWriter& U32(int tag, int64_t value);
    ChunkWriter& F32(int tag, float value);
    // The text's bytes alone.
    ChunkWriter& Text(int tag, std::string_view text) { return Chunk(tag, AsBytes(text)); }
    // A zero-padded field of fixed width.
    ChunkWriter& FixedText(int tag, std::string_view text, size_t width);
    ChunkWriter& Chunk(int tag, ByteSpan data);

    const Bytes& Data() const { return m_bytes.Data(); }
    Bytes Take() { return m_bytes.Take(); }

private:
    ByteWriter m_bytes;
};

struct TaggedChunk {
    int tag = 0;
    ByteView data;

    // The number held in a chunk of 1, 2 or 4 bytes; the shorter ones are unsigned.
    int Int() const;
    bool Bool() const { return Int() != 0; }
    float Float() const { return data.F32(0); }
    std::string Text() const { return data.Text(0); }
};

// A four-byte value after the data of a chunk that stands for it: the data replaces as many of its bytes, from the
// lowest, so that less leaves the high bytes as they were and more gives its first four.
uint32_t OverLowBytes(uint32_t value, ByteView data);

// Hands out chunks in order. A reader of a nested group takes the same ChunkReader and goes on from there.
class ChunkReader {
public:
    explicit ChunkReader(ByteView bytes) : m_reader(bytes) {}

    // Nothing at the end, or at a chunk that reaches past it.
    std::optional<TaggedChunk> Next();

    // The same, and nothing at the group's closing chunk, which it passes:
    //     while (const auto chunk = reader.NextBefore(kGroupEnd))
    std::optional<TaggedChunk> NextBefore(int closingTag);

    // The tag of the chunk that comes next.
    std::optional<int> PeekTag() const;

    // Passes the next chunk when it has this tag.
    bool Enter(int openingTag);
    // Passes only the header of the next chunk when it has this tag: the mark that opens a group holds nothing, so
    // whatever length it claims, the group's chunks follow right after it.
    bool EnterMark(int openingTag);

    // False once a cut-off chunk has been met.
    bool Ok() const { return m_reader.Ok(); }
    size_t Position() const { return m_reader.Position(); }

private:
    ByteReader m_reader;
};
