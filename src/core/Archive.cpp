// Reads the archive's header and file table at once, and its entries on demand.
#include "core/Archive.h"

#include "core/Compression.h"
#include "core/Paths.h"

#include <bit>

namespace {

// Opens an archive by checking its header, unpacking its file table and indexing each row in a
// hash table held in memory. Open runs ReadHeaderAndTable, which passes the unpacked table to
// ReadEntries, and that calls Insert row by row. A fault travels back as a text, and Open then
// discards the half-built archive. Later reads find the entry through SlotOf, fetch its bytes from
// the file, and unpack and verify them without changing the index.
constexpr std::string_view kMagic = "ZVF\x1a";
constexpr uint32_t kVersion = 1;
// The 4-byte tag and five 32-bit fields: 4 + 5 * 4.
constexpr size_t kHeaderSize = 24;
// The flags and four 32-bit fields take 17 bytes, which leaves 2 for the path's counted text.
constexpr size_t kLeastRowSize = 19;
constexpr uint8_t kCompressed = 0x01;
constexpr uint8_t kEnciphered = 0x02;

uint32_t HashOf(std::string_view path)
{
    // The hash is never compared with one from the file, so it may differ between standard
    // libraries.
    return static_cast<uint32_t>(std::hash<std::string_view>()(path));
}

} // namespace

std::unique_ptr<CArchive> CArchive::Open(const std::string& diskPath, std::string& error)
{
    auto archive = std::make_unique<CArchive>();
    const char* fault = archive->m_file.Open(diskPath) ? archive->ReadHeaderAndTable() : "it is missing or unreadable";
    if (!fault)
        return archive;
    error = fault;
    return nullptr;
}

const char* CArchive::ReadHeaderAndTable()
{
    const Bytes header = m_file.Read(0, kHeaderSize).value_or(Bytes());
    ByteReader reader(header);
    if (AsText(reader.Take(kMagic.size()).Span()) != kMagic) // raw: Text would turn the tag's 0x1a into '?'
        return "it is not a zvf archive";
    if (reader.U32() != kVersion)
        return "its version is not supported";
    const uint32_t count = reader.U32();
    const uint32_t tableOffset = reader.U32();
    const uint32_t storedSize = reader.U32();
    const uint32_t size = reader.U32();

    const std::optional<Bytes> stored = m_file.Read(tableOffset, storedSize);
    if (!stored)
        return "it is cut off";
    const std::optional<Bytes> table = Uncompress(*stored, size);
    if (!table || table->size() != size)
        return "its file table is damaged";
    return ReadEntries(*table, count);
}

const char* CArchive::ReadEntries(ByteView table, uint32_t count)
{
    ByteReader reader(table);
    const size_t rows = reader.CheckCount(count, kLeastRowSize);
    m_entries.reserve(rows);
    // A power of two, so that SlotOf can mask instead of divide: 3 rows give 7, rounded up to 8.
    // No rows still give one free slot, on which a search ends.
    m_slots.resize(std::bit_ceil(rows * 2 + 1)); // at most half full
    for (size_t row = 0; row < rows; ++row) {
        const std::optional<std::string> path = NormalizePath(reader.CountedText());
        // Braced initialisers are evaluated left to right, so these reads follow the order of the
        // row; the path must be read before them.
        const Entry entry{.flags = reader.U8(),
                          .offset = reader.U32(),
                          .storedSize = reader.U32(),
                          .size = reader.U32(),
                          .checksum = reader.U32()};
        // Added in 64 bits, since two 32-bit values could wrap round and pass the test.
        if (!path || uint64_t{entry.offset} + entry.storedSize > m_file.Size())
            reader.Fail();
        if (!reader.Ok())
            break;
        Insert(*path, entry);
    }
    return reader.Ok() && reader.AtEnd() ? nullptr : "its file table is damaged";
}

void CArchive::Insert(std::string_view path, Entry entry)
{
    const uint32_t hash = HashOf(path);
    // The reference stays valid below because only m_names and m_entries grow. A path that comes
    // twice gets the same slot, so the later row wins.
    Slot& slot = m_slots[SlotOf(path, hash)];
    entry.nameOffset = static_cast<uint32_t>(m_names.size());
    entry.nameLength = static_cast<uint16_t>(path.size());
    m_names += path;
    m_entries.push_back(entry);
    // Taken after the push, the size is the new entry's index + 1.
    slot = {hash, static_cast<uint32_t>(m_entries.size())};
}

size_t CArchive::SlotOf(std::string_view path, uint32_t hash) const
{
    const size_t mask = m_slots.size() - 1;
    // Wraps at the end: with 8 slots, hash 15 starts at 7 and goes on to 0. The loop relies on a
    // free slot to stop.
    for (size_t index = hash & mask;; index = (index + 1) & mask) {
        const Slot& slot = m_slots[index];
        if (slot.entry == 0)
            return index;
        if (slot.hash != hash)
            continue;
        const Entry& entry = m_entries[slot.entry - 1];
        if (std::string_view(m_names).substr(entry.nameOffset, entry.nameLength) == path)
            return index;
    }
}

const CArchive::Entry* CArchive::Find(std::string_view path) const
{
    const uint32_t entry = m_slots[SlotOf(path, HashOf(path))].entry;
    return entry == 0 ? nullptr : &m_entries[entry - 1];
}

std::optional<Bytes> CArchive::Read(std::string_view path, std::string& error) const
{
    const Entry* entry = Find(path);
    if (!entry || (entry->flags & kEnciphered)) {
        error = entry ? "enciphered archive entries are not supported" : "the archive has no such entry";
        return std::nullopt;
    }
    std::optional<Bytes> bytes = m_file.Read(entry->offset, entry->storedSize);
    if (bytes && (entry->flags & kCompressed))
        bytes = Uncompress(*bytes, entry->size);
    // Size and checksum are those of the unpacked bytes, so they are tested after Uncompress.
    if (bytes && bytes->size() == entry->size && Crc32(*bytes) == entry->checksum)
        return bytes;
    error = "the archive entry is damaged";
    return std::nullopt;
}
