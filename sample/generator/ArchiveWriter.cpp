// The archive writer. It shares no code with the client's reader, so that the two cannot share a mistake.
#include "sample/generator/ArchiveWriter.h"

#include <stdexcept>
#include <zlib.h>

namespace sample {
namespace {

// Builds the archive in memory from two growing buffers, one of contents and one of table records,
// which Finish joins behind a header. Offsets count from the start of the file, so they include
// the header's size.
constexpr uint32_t kVersion = 1;
constexpr size_t kHeaderSize = 24;

Bytes Deflate(ByteSpan bytes)
{
    uLongf size = compressBound(bytes.size());
    Bytes packed(size);
    if (compress2(packed.data(), &size, bytes.data(), bytes.size(), Z_BEST_SPEED) != Z_OK)
        throw std::runtime_error("cannot compress");
    packed.resize(size);
    return packed;
}

} // namespace

ArchiveWriter& ArchiveWriter::Add(std::string_view path, ByteSpan bytes, uint8_t flags)
{
    constexpr size_t kLeastWorthTrying = 32;
    const Bytes packed = bytes.size() >= kLeastWorthTrying ? Deflate(bytes) : Bytes();
    const bool compressed = !packed.empty() && packed.size() < bytes.size();
    const ByteSpan stored = compressed ? ByteSpan(packed) : bytes;

    m_table.CountedText(path).U8(flags | (compressed ? kCompressed : 0));
    // Must come before the contents grow: the first entry gets offset 24, and if it stores 100
    // bytes, the second gets 124.
    m_table.U32(kHeaderSize + m_contents.Size()).U32(stored.size()).U32(bytes.size());
    // The checksum covers the uncompressed bytes.
    m_table.U32(crc32_z(0, bytes.data(), bytes.size()));
    m_contents.Append(stored);
    ++m_count;
    return *this;
}

Bytes ArchiveWriter::Finish() const
{
    const Bytes table = Deflate(m_table.Data());
    ByteWriter file;
    // Four characters and five 32-bit numbers make up the 24 bytes of kHeaderSize.
    file.Append("ZVF\x1a").U32(kVersion).U32(m_count);
    file.U32(kHeaderSize + m_contents.Size()).U32(table.size()).U32(m_table.Size());
    return file.Append(m_contents.Data()).Append(table).Take();
}

} // namespace sample
