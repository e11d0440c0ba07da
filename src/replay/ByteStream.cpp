#include "replay/ByteStream.h"

#include "base/Chunks.h"
#include "core/Paths.h"
#include "platform/DiskFile.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

namespace {

constexpr size_t kLengthSize = 4;
constexpr size_t kShortTag = 2;
constexpr size_t kLongTag = 4;
constexpr size_t kWideTextBuffer = 1024; // characters, the terminator included
constexpr char16_t kLineFeed = 10;
constexpr char16_t kReturn = 13;
constexpr char16_t kNoCharacter = 0xFFFF;

bool IsReadingMode(std::string_view mode)
{
    return mode.starts_with('r') && mode.find('+') == std::string_view::npos;
}

// Reading, or updating a file that must be there, which leaves the file as it is.
bool ReadsExistingFile(std::string_view mode)
{
    return mode.starts_with('r');
}

bool IsWritingMode(std::string_view mode)
{
    return mode.starts_with('w') && mode.find('+') == std::string_view::npos;
}

// The place that a seek asks for, or nothing when it lies before the start or beyond any file.
std::optional<uint64_t> Target(uint64_t position, uint64_t end, int64_t offset, int origin)
{
    const uint64_t base = origin == kFromStart ? 0 : origin == kFromEnd ? end : position;
    if (offset < 0) {
        const uint64_t back = static_cast<uint64_t>(-(offset + 1)) + 1; // the least offset has no positive twin
        return back <= base ? std::optional(base - back) : std::nullopt;
    }
    if (static_cast<uint64_t>(offset) > static_cast<uint64_t>(INT64_MAX) - base)
        return std::nullopt;
    return base + static_cast<uint64_t>(offset);
}

// The bytes of so many items, but no more than are left; none for items of no size.
size_t BytesOf(size_t size, size_t count, size_t left)
{
    if (size == 0)
        return 0;
    return count <= left / size ? size * count : left;
}

} // namespace

// Chunk helpers

bool CBaseStream::ReadChunkHeader(StreamChunkHeader& header, size_t tagSize)
{
    // What is read goes over the header's bytes, from the lowest: the short tag leaves the high half of the slot as
    // it was, and what could not be read leaves the rest.
    // A read cut off by the end fills only the bytes it had, so the slot's own bytes stand in for the others.
    const auto readOver = [&](uint32_t& slot, size_t size) {
        uint8_t bytes[kLongTag];
        for (size_t at = 0; at < kLongTag; ++at)
            bytes[at] = static_cast<uint8_t>(slot >> (8 * at));
        const int read = Read(bytes, size, 1);
        slot = OverLowBytes(slot, ByteView(ByteSpan(bytes, size)));
        return read != 0;
    };
    const bool tagRead = readOver(header.tag, tagSize);
    const bool lengthRead = readOver(header.length, kLengthSize);
    return tagRead && lengthRead;
}

// A whole header is read and the stream goes back to where it started; a cut-off one leaves it where the reads ended.
bool CBaseStream::PeekChunkHeader(StreamChunkHeader& header, size_t tagSize)
{
    const int64_t start = Tell();
    if (!ReadChunkHeader(header, tagSize))
        return false;
    Seek(start, kFromStart);
    return true;
}

int CBaseStream::BeginChunk(uint32_t tag, int64_t& start, size_t tagSize)
{
    start = Tell();
    const Bytes tagBytes = ByteWriter().U32(tag).Take();
    const Bytes length = ByteWriter().U32(0).Take();
    Write(tagBytes.data(), tagSize, 1);
    return Write(length.data(), kLengthSize, 1);
}

// A start before the stream or past the present place is the caller's slip: its length would land over what was
// written or past it, in a gap of zeros.
int CBaseStream::EndChunk(int64_t start, size_t tagSize)
{
    const int64_t end = Tell();
    if (start < 0 || end < start)
        return -1;
    const Bytes length = ByteWriter().U32(static_cast<uint32_t>(end - start)).Take();
    if (Seek(start + static_cast<int64_t>(tagSize), kFromStart) != 0)
        return -1;
    const int written = Write(length.data(), kLengthSize, 1);
    Seek(end, kFromStart);
    return written;
}

int CBaseStream::SkipChunkBody(uint32_t length, size_t tagSize)
{
    const uint32_t headerSize = static_cast<uint32_t>(tagSize + kLengthSize);
    if (length < headerSize)
        return -1; // it would go backwards
    return Seek(length - headerSize, kFromHere);
}

int CBaseStream::SkipChunk(size_t tagSize)
{
    StreamChunkHeader header;
    if (!ReadChunkHeader(header, tagSize))
        return -1;
    return SkipChunkBody(header.length, tagSize);
}

bool CBaseStream::ReadChunkHeader16(StreamChunkHeader& header)
{
    return ReadChunkHeader(header, kShortTag);
}

bool CBaseStream::ReadChunkHeader16Ex(StreamChunkHeader& header)
{
    return PeekChunkHeader(header, kShortTag);
}

int CBaseStream::BeginChunk16(uint32_t tag, int64_t& start)
{
    return BeginChunk(tag, start, kShortTag);
}

int CBaseStream::EndChunk16(int64_t start)
{
    return EndChunk(start, kShortTag);
}

int CBaseStream::SkipChunkBody16(uint32_t length)
{
    return SkipChunkBody(length, kShortTag);
}

int CBaseStream::SkipChunk16()
{
    return SkipChunk(kShortTag);
}

bool CBaseStream::ReadChunkHeader32(StreamChunkHeader& header)
{
    return ReadChunkHeader(header, kLongTag);
}

bool CBaseStream::ReadChunkHeader32Ex(StreamChunkHeader& header)
{
    return PeekChunkHeader(header, kLongTag);
}

int CBaseStream::BeginChunk32(uint32_t tag, int64_t& start)
{
    return BeginChunk(tag, start, kLongTag);
}

int CBaseStream::EndChunk32(int64_t start)
{
    return EndChunk(start, kLongTag);
}

int CBaseStream::SkipChunkBody32(uint32_t length)
{
    return SkipChunkBody(length, kLongTag);
}

int CBaseStream::SkipChunk32()
{
    return SkipChunk(kLongTag);
}

// Wide texts

// What does not fit is read and dropped, so that the stream stands after the terminator all the same.
std::u16string CBaseStream::ReadWideUntil(std::u16string_view terminators, size_t capacity)
{
    const size_t kept = std::min(capacity, kWideTextBuffer) - std::min<size_t>(capacity, 1);
    std::u16string text;
    for (;;) {
        uint8_t bytes[2]{}; // a last character cut off by the end keeps a zero high byte
        if (Read(bytes, sizeof bytes, 1) == 0)
            break;
        const char16_t character = ByteView(ByteSpan(bytes)).U16(0);
        if (terminators.find(character) != std::u16string_view::npos)
            break;
        if (text.size() < kept)
            text.push_back(character);
    }
    return text;
}

void CBaseStream::WriteWide(std::u16string_view text)
{
    ByteWriter bytes;
    for (char16_t character : text)
        bytes.U16(character);
    bytes.U16(0);
    Write(bytes.Data().data(), 1, bytes.Size());
}

// File stream

CFileStream::CFileStream() = default;

CFileStream::~CFileStream()
{
    Close();
}

bool CFileStream::OpenForRead(std::string_view path)
{
    return Open(path, "rb");
}

bool CFileStream::Open(std::string_view path, std::string_view mode)
{
    Close();
    m_keptWhole = true;
    if (IsReadingMode(mode)) {
        const std::optional<std::string> disk = FindOnDisk(path);
        auto reader = std::make_unique<ReadOnlyFile>();
        if (disk && reader->Open(*disk))
            m_reader = std::move(reader);
    } else if (IsWritingMode(mode)) {
        const std::optional<std::string> disk = DiskPathForWriting(path);
        auto writer = disk ? std::make_unique<AtomicFile>(*disk) : nullptr;
        if (writer && writer->IsOpen())
            m_writer = std::move(writer);
    }
    return IsOpen();
}

void CFileStream::Close()
{
    m_reader.reset();
    if (m_writer)
        m_keptWhole = m_writer->Commit();
    m_writer.reset();
    m_position = m_written = 0;
}

uint64_t CFileStream::End() const
{
    return m_reader ? m_reader->Size() : m_written;
}

int CFileStream::Read(void* destination, size_t size, size_t count)
{
    if (!m_reader || size == 0)
        return 0;
    // As a buffered read: the bytes of a last item cut off by the end are read too, and not counted.
    const uint64_t left = m_position < End() ? End() - m_position : 0;
    const size_t length = BytesOf(size, count, static_cast<size_t>(std::min<uint64_t>(left, SIZE_MAX)));
    const std::optional<Bytes> bytes = m_reader->Read(m_position, length);
    if (!bytes || bytes->empty())
        return 0;
    std::memcpy(destination, bytes->data(), bytes->size());
    m_position += bytes->size();
    return static_cast<int>(bytes->size() / size);
}

int CFileStream::Write(const void* source, size_t size, size_t count)
{
    if (!m_writer || size == 0 || count == 0 || count > SIZE_MAX / size)
        return 0;
    const std::string_view bytes(static_cast<const char*>(source), size * count);
    if (!m_writer->WriteAt(m_position, bytes))
        return 0;
    m_position += bytes.size();
    m_written = std::max(m_written, m_position);
    return static_cast<int>(count);
}

// Past the end is a place too: reading there gives nothing, and a gap that writing leaves reads as zeros.
int CFileStream::Seek(int64_t offset, int origin)
{
    if (!IsOpen() || origin < kFromStart || origin > kFromEnd)
        return -1;
    const std::optional<uint64_t> target = Target(m_position, End(), offset, origin);
    if (!target)
        return -1;
    m_position = *target;
    return 0;
}

int64_t CFileStream::Tell() const
{
    return IsOpen() ? static_cast<int64_t>(m_position) : -1;
}

std::u16string CFileStream::ReadWideText(size_t capacity)
{
    return ReadWideUntil(std::u16string_view(u"\0", 1), capacity);
}

void CFileStream::WriteWideText(std::u16string_view text)
{
    WriteWide(text);
}

// Memory stream

bool CMemStream::OpenForRead(std::string_view path)
{
    Close();
    const std::optional<std::string> disk = FindOnDisk(path);
    std::optional<Bytes> bytes = disk ? ReadWholeFile(*disk) : std::nullopt;
    if (!bytes)
        return false;
    m_buffer = std::move(*bytes);
    m_hasBuffer = true;
    return true;
}

bool CMemStream::Open(std::string_view path, std::string_view mode)
{
    Close();
    return ReadsExistingFile(mode) && OpenForRead(path);
}

void CMemStream::Close()
{
    m_buffer.clear();
    m_hasBuffer = false;
    m_position = 0;
}

int CMemStream::Read(void* destination, size_t size, size_t count)
{
    if (m_position >= m_buffer.size())
        return 0;
    const size_t length = BytesOf(size, count, m_buffer.size() - m_position);
    std::memcpy(destination, m_buffer.data() + m_position, length);
    m_position += length;
    return static_cast<int>(length);
}

int CMemStream::Write(const void* source, size_t size, size_t count)
{
    if (m_position >= m_buffer.size())
        return 0;
    const size_t length = BytesOf(size, count, m_buffer.size() - m_position);
    std::memcpy(m_buffer.data() + m_position, source, length);
    m_position += length;
    return static_cast<int>(length);
}

// From the end the offset counts backwards, and an offset of the whole length leaves the place as it is.
int CMemStream::Seek(int64_t offset, int origin)
{
    if (!m_hasBuffer)
        return -1;
    const uint64_t length = m_buffer.size();
    std::optional<uint64_t> target = m_position;
    if (origin == kFromStart && offset >= 0)
        target = static_cast<uint64_t>(offset);
    else if (origin == kFromEnd && offset != static_cast<int64_t>(length))
        target = offset >= 0 && static_cast<uint64_t>(offset) <= length ? std::optional(length - offset) : std::nullopt;
    else if (origin != kFromStart && origin != kFromEnd)
        target = Target(m_position, length, offset, kFromHere);
    if (!target || *target > length)
        return -1;
    m_position = static_cast<size_t>(*target);
    return 0;
}

int64_t CMemStream::Tell() const
{
    return static_cast<int64_t>(m_position);
}

std::u16string CMemStream::ReadWideText(size_t capacity)
{
    constexpr char16_t kEnds[] = {0, kLineFeed, kReturn, kNoCharacter};
    return ReadWideUntil(std::u16string_view(kEnds, std::size(kEnds)), capacity);
}

void CMemStream::WriteWideText(std::u16string_view text)
{
    WriteWide(text);
}

std::u16string CMemStream::ReadWideLineLF(size_t capacity)
{
    constexpr char16_t kEnds[] = {kLineFeed, kNoCharacter};
    return ReadWideUntil(std::u16string_view(kEnds, std::size(kEnds)), capacity);
}

bool CMemStream::SetData(ByteSpan bytes)
{
    Close();
    if (bytes.data() == nullptr)
        return false;
    m_buffer.assign(bytes.begin(), bytes.end());
    m_hasBuffer = true;
    return true;
}
