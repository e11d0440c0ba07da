// Decoding and encoding the compound file's sectors.
#include "table/CompoundFormat.h"

#include "base/Numeric.h"
#include "table/BlockFile.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace {

using Table = std::vector<uint32_t>;
using Type = DirectoryEntry::Type;

// Converts between the bytes of a compound file and a tree of directory entries. Decoder checks
// the header, collects the FAT, follows its chains to the directory and mini stream, and then
// builds the tree from entry 0 down. Encoder numbers the entries, packs small streams into the
// mini stream, reserves room for the tables and lays out the rest behind them. Sector numbers
// leave out the header, so sector n is block n + 1 of the file. Both sides must agree on the
// offsets and on the size that separates small streams from large ones.
constexpr uint64_t kSignature = 0xE11AB1A1E011CFD0;
// These markers share the number space of sectors but lie at its top, so the range checks reject
// them as sector numbers.
constexpr uint32_t kFreeSector = 0xFFFFFFFF;
constexpr uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr uint32_t kFatSector = 0xFFFFFFFD;
constexpr uint32_t kDifatSector = 0xFFFFFFFC;
constexpr uint32_t kNoEntry = 0xFFFFFFFF;

constexpr int kSectorShift = 9;
constexpr int kMiniSectorShift = 6;
constexpr size_t kSectorSize = 1 << kSectorShift;
constexpr size_t kMiniSectorSize = 1 << kMiniSectorShift;
constexpr size_t kMiniStreamCutOff = 4096;
// A link takes four bytes, so a sector holds 128.
constexpr size_t kLinksPerSector = kSectorSize / 4;
constexpr size_t kHeaderFatSlots = 109;
constexpr size_t kEntrySize = 128;

namespace Header {
// Byte offsets in the header. The 109 FAT slots from 76 on fill it exactly: 76 + 109 * 4 = 512.
constexpr size_t kShift = 30, kMiniShift = 32, kFatCount = 44, kFirstDirectory = 48, kFirstMiniFat = 60,
                 kMiniFatCount = 64, kFirstDifat = 68, kFatSlots = 76;
}

namespace Entry {
// Byte offsets in a directory entry, where the name comes first and the size field ends the 128
// bytes.
constexpr size_t kType = 66, kLeft = 68, kRight = 72, kChild = 76, kDetails = 80, kStart = 116, kSize = 120;
}

constexpr size_t UnitsFor(size_t size, size_t unit)
{
    // Rounds up: for units of 512, size 0 needs 0, 512 needs 1 and 513 needs 2.
    return (size + unit - 1) / unit;
}

void AppendLinks(Table& table, ByteView bytes)
{
    // One to three bytes left at the end are ignored.
    for (ByteReader reader(bytes); reader.Left() >= 4;)
        table.push_back(reader.U32());
}

// Marks an index as visited; false when it was before, or is out of range. This is what ends every loop in a file.
bool Claim(std::vector<bool>& claimed, uint32_t index)
{
    if (index >= claimed.size() || claimed[index])
        return false;
    claimed[index] = true;
    return true;
}

// Reads a file once, in a fixed order: tables, directory, mini stream, entries. Each step needs
// what the one before has loaded, and every sector, mini sector and entry may be used only once,
// so crossing chains fail as loops do.
class Decoder {
public:
    explicit Decoder(CBlockFile& file) : m_file(file), m_claimedSectors(file.GetBlockCount()) {}

    std::optional<DirectoryEntry> Run()
    {
        Bytes block;
        if (!m_file.ReadBlock(0, block))
            return std::nullopt;
        // The header has its own buffer because ReadTables still reads from it while m_sector is
        // overwritten.
        const ByteView header(block);
        if (header.U64(0) != kSignature || header.U16(Header::kShift) != kSectorShift ||
            header.U32(Header::kMiniShift) != kMiniSectorShift || !ReadTables(header))
            return std::nullopt;

        m_claimedEntries.resize(m_directory.size() / kEntrySize);
        DirectoryEntry root;
        // Entry 0 gives the start and size of the mini stream, which must be loaded before the
        // small streams are read. Claiming the slot makes a link back to the root fail, and an
        // empty directory fails here too.
        if (!Claim(m_claimedEntries, 0) || !ReadSized(EntryAt(0), m_miniStream))
            return std::nullopt;
        m_claimedMiniSectors.resize(UnitsFor(m_miniStream.size(), kMiniSectorSize));
        if (!ReadEntry(0, root, 0))
            return std::nullopt;
        // Moved only now, since the entries copied their small streams out of it.
        root.data = std::move(m_miniStream);
        return root;
    }

private:
    bool ReadSector(uint32_t sector)
    {
        // The header takes block 0, hence the shift by one.
        return Claim(m_claimedSectors, sector) && m_file.ReadBlock(size_t{sector} + 1, m_sector);
    }

    // Appends whole sectors until the chain ends or enough bytes are there, so a chain longer than
    // needed is not followed to its end. The range test in the body must come before the loop's
    // step, which indexes m_fat with the same number.
    bool ReadChain(uint32_t sector, Bytes& bytes, size_t enough = SIZE_MAX)
    {
        for (; sector != kEndOfChain && bytes.size() < enough; sector = m_fat[sector]) {
            if (sector >= m_fat.size() || !ReadSector(sector))
                return false;
            bytes.insert(bytes.end(), m_sector.begin(), m_sector.end());
        }
        return true;
    }

    bool ReadTables(ByteView header)
    {
        // This count ends the search for FAT sectors, not the end marker; a list that stops too
        // early fails when its marker is read as a sector.
        const size_t fatCount = header.U32(Header::kFatCount);
        Table fatSectors;
        AppendLinks(fatSectors, header.Sub(Header::kFatSlots));
        // A large file lists the rest in a chain of sectors, each ending in the number of the next.
        for (uint32_t next = header.U32(Header::kFirstDifat); fatSectors.size() < fatCount;) {
            if (!ReadSector(next))
                return false;
            AppendLinks(fatSectors, m_sector);
            // Of the 128 numbers just added the last is the link, so each such sector brings 127
            // FAT locations.
            next = fatSectors.back();
            fatSectors.pop_back();
        }
        // Slots beyond the count are unused: with one FAT sector, only the first of the 109 header
        // slots is read.
        for (const uint32_t sector : std::span(fatSectors).first(fatCount)) {
            if (!ReadSector(sector))
                return false;
            AppendLinks(m_fat, m_sector);
        }

        Bytes miniFat;
        if (header.U32(Header::kMiniFatCount) > 0 && !ReadChain(header.U32(Header::kFirstMiniFat), miniFat))
            return false;
        AppendLinks(m_miniFat, miniFat);
        // The directory is read to the end of its chain, without a size. The FAT must be complete
        // before any chain is followed.
        return ReadChain(header.U32(Header::kFirstDirectory), m_directory);
    }

    // The slot must have been claimed, which proves it in range. The view points into m_directory,
    // which stays unchanged once the tables are read.
    ByteView EntryAt(uint32_t slot) const { return ByteView(m_directory).Sub(slot * kEntrySize, kEntrySize); }

    bool ReadSized(ByteView entry, Bytes& bytes)
    {
        const size_t size = entry.U32(Entry::kSize);
        // A size of 0 never looks at the start sector. For 5000 bytes, ten sectors give 5120,
        // which are then cut; a chain that ends too soon fails.
        if (!ReadChain(entry.U32(Entry::kStart), bytes, size) || bytes.size() < size)
            return false;
        bytes.resize(size);
        return true;
    }

    bool ReadFromMiniStream(ByteView entry, Bytes& bytes)
    {
        const size_t size = entry.U32(Entry::kSize);
        for (uint32_t sector = entry.U32(Entry::kStart); bytes.size() < size; sector = m_miniFat[sector]) {
            // The last piece may be shorter: 100 bytes come as 64 and 36.
            const size_t wanted = std::min(kMiniSectorSize, size - bytes.size());
            const ByteSpan piece = ByteView(m_miniStream).Sub(sector * kMiniSectorSize, wanted).Span();
            // Nothing is copied until the number is in range, unused so far and backed by enough
            // bytes. The loop's step into m_miniFat relies on the range test.
            if (sector >= m_miniFat.size() || !Claim(m_claimedMiniSectors, sector) || piece.size() < wanted)
                return false;
            bytes.insert(bytes.end(), piece.begin(), piece.end());
        }
        return true;
    }

    // The used slots of one storage's sibling tree, in ascending order.
    std::optional<Table> SiblingsOf(uint32_t top)
    {
        Table slots;
        // A list of pending slots replaces recursion, so a tree that is one long line does not
        // nest calls.
        for (Table pending{top}; !pending.empty();) {
            const uint32_t slot = pending.back();
            pending.pop_back();
            // Tested before Claim, which would take the missing link for an error.
            if (slot == kNoEntry)
                continue;
            if (!Claim(m_claimedEntries, slot))
                return std::nullopt;
            const ByteView entry = EntryAt(slot);
            // An entry without a name is unused, and its own sibling links are not followed.
            if (entry.U16(0) == 0)
                continue;
            slots.push_back(slot);
            pending.insert(pending.end(), {entry.U32(Entry::kLeft), entry.U32(Entry::kRight)});
        }
        // Slot order, not tree order, becomes the order of the children. Encoder numbers children
        // in their stored order, so that order survives saving and opening.
        std::sort(slots.begin(), slots.end());
        return slots;
    }

    bool ReadEntry(uint32_t slot, DirectoryEntry& entry, size_t depth)
    {
        const ByteView bytes = EntryAt(slot);
        for (size_t at = 0; at < DirectoryEntry::kLongestName && bytes.U16(at * 2) != 0; ++at)
            entry.name += static_cast<char16_t>(bytes.U16(at * 2));
        // Entry 0 is the root, whatever type it gives itself.
        entry.type = slot == 0 ? Type::Root : static_cast<Type>(bytes.U8(Entry::kType));
        // Kept as raw bytes, to be written back unchanged.
        const ByteSpan details = bytes.Sub(Entry::kDetails, DirectoryEntry::kDetailsSize).Span();
        entry.details.assign(details.begin(), details.end());

        if (entry.type == Type::Stream) {
            // Streams under 4096 bytes lie in the mini stream; one of exactly 4096 has sectors of
            // its own.
            const bool isMini = bytes.U32(Entry::kSize) < kMiniStreamCutOff;
            return isMini ? ReadFromMiniStream(bytes, entry.data) : ReadSized(bytes, entry.data);
        }
        const std::optional<Table> slots = SiblingsOf(bytes.U32(Entry::kChild));
        // The depth limit bounds the recursion. Each child is filled completely before the next is
        // added, as adding may move the earlier ones and break references to them.
        return slots && depth < DirectoryEntry::kDeepestStorage &&
               std::all_of(slots->begin(), slots->end(),
                           [&](uint32_t child) { return ReadEntry(child, entry.children.emplace_back(), depth + 1); });
    }

    CBlockFile& m_file;
    Bytes m_sector;
    Table m_fat;
    Table m_miniFat;
    Bytes m_directory;
    Bytes m_miniStream;
    std::vector<bool> m_claimedSectors;
    std::vector<bool> m_claimedMiniSectors;
    std::vector<bool> m_claimedEntries;
};

// Sectors of one size with their allocation table; every chain is laid down in one piece.
struct SectorRun {
    size_t sectorSize;
    Table links;
    ByteWriter bytes;

    // Returns the chain's first sector.
    uint32_t Add(ByteSpan data)
    {
        if (data.empty())
            return kEndOfChain;
        // Adding 1100 bytes to a run of four 512-byte sectors returns 4 and gives the links 5, 6
        // and end of chain.
        const auto start = static_cast<uint32_t>(links.size());
        links.resize(start + UnitsFor(data.size(), sectorSize));
        std::iota(links.begin() + start, links.end(), start + 1);
        links.back() = kEndOfChain;
        bytes.Append(data);
        // Padding keeps the bytes at exactly links.size() sectors, which the next Add counts on.
        bytes.Zeros(links.size() * sectorSize - bytes.Size());
        return start;
    }
};

// Whole sectors of links, the rest free.
Bytes EncodeTable(Table table)
{
    // 130 links grow to 256, while an empty table takes no sector.
    table.resize(UnitsFor(table.size(), kLinksPerSector) * kLinksPerSector, kFreeSector);
    ByteWriter bytes;
    for (const uint32_t link : table)
        bytes.U32(link);
    return bytes.Take();
}

// Other programs search the siblings as a tree ordered by length, then by the name in capitals.
std::pair<size_t, std::u16string> SearchKey(std::u16string name)
{
    // Only a to z are folded. With the length compared first, "b" comes before "AA".
    for (char16_t& unit : name)
        unit = InRange(unit, u'a', u'z') ? unit - (u'a' - u'A') : unit;
    return {name.size(), name};
}

// The file holds, in this order: header, FAT, further FAT lists, directory, mini FAT, mini stream, large streams.
class Encoder {
public:
    // The entries' data must be final before sectors are counted, and the count must be known
    // before the tables are reserved. Slots point into the given tree, so its entries must stay
    // where they are during the run.
    Bytes Run(DirectoryEntry& root)
    {
        AddSlot(root);
        // All small streams are packed by now. Slot 0 points at root, so from here on the mini
        // stream is counted and laid out like a large stream.
        root.data = m_mini.bytes.Take();
        const Bytes miniFat = EncodeTable(m_mini.links);

        const size_t directorySize = UnitsFor(m_slots.size() * kEntrySize, kSectorSize) * kSectorSize;
        size_t sectors = (directorySize + miniFat.size()) / kSectorSize;
        for (const Slot& slot : m_slots)
            sectors += IsInSectors(*slot.entry) ? UnitsFor(slot.entry->data.size(), kSectorSize) : 0;
        ReserveTables(sectors);

        // The directory names sectors that come after it, so it is written over its place at the end.
        const uint32_t firstDirectory = m_main.Add(Bytes(directorySize));
        const uint32_t firstMiniFat = m_main.Add(miniFat);
        for (Slot& slot : m_slots) {
            if (IsInSectors(*slot.entry))
                slot.start = m_main.Add(slot.entry->data);
        }

        ByteWriter file = EncodeHeader(firstDirectory, firstMiniFat, miniFat.size() / kSectorSize);
        // Padded to whole sectors, the table fills exactly the m_fatCount sectors reserved for it.
        file.Append(EncodeTable(m_main.links));
        AppendDifat(file);
        m_slots.resize(directorySize / kEntrySize);
        for (const Slot& slot : m_slots)
            AppendSlot(file, slot);
        // The main run holds only placeholders for what has just been written, so that much is
        // skipped, less the header, which it does not contain. With one FAT and one directory
        // sector the file has 1536 bytes and 1024 are skipped.
        return file.Append(ByteSpan(m_main.bytes.Data()).subspan(file.Size() - kSectorSize)).Take();
    }

private:
    struct Slot {
        // Not owned; null marks a filler slot at the end of the directory.
        const DirectoryEntry* entry = nullptr;
        uint32_t left = kNoEntry;
        uint32_t right = kNoEntry;
        uint32_t child = kNoEntry;
        // Counts mini sectors for a small stream, but sectors of the file for a large one or the
        // root.
        uint32_t start = kEndOfChain;
        bool isBlack = true;
    };

    static bool IsInSectors(const DirectoryEntry& entry)
    {
        // The mini stream has sectors of its own however short it is, as the decoder reads it that
        // way.
        return entry.type == Type::Root || entry.data.size() >= kMiniStreamCutOff;
    }

    uint32_t AddSlot(const DirectoryEntry& entry)
    {
        // Taken before the children are added, so the root gets slot 0. An index stays valid when
        // m_slots grows, which a reference would not.
        const auto index = static_cast<uint32_t>(m_slots.size());
        m_slots.push_back({.entry = &entry, .start = IsInSectors(entry) ? kEndOfChain : m_mini.Add(entry.data)});
        Table children;
        for (const DirectoryEntry& child : entry.children)
            children.push_back(AddSlot(child));
        std::stable_sort(children.begin(), children.end(), [this](uint32_t a, uint32_t b) {
            return SearchKey(m_slots[a].entry->name) < SearchKey(m_slots[b].entry->name);
        });
        // Counts the levels that are completely filled: 3 or 4 siblings give 2, 7 give 3.
        m_slots[index].child = LinkSiblings(children, std::bit_width(children.size() + 1) - 1);
        return index;
    }

    // A balanced tree is a red-black tree when its full levels are black and the rest is red.
    uint32_t LinkSiblings(std::span<const uint32_t> sorted, int fullLevels)
    {
        if (sorted.empty())
            return kNoEntry;
        // Of four sorted siblings, index 2 comes on top, 1 and 3 are black below it, and 0 is red
        // under 1.
        const size_t middle = sorted.size() / 2;
        Slot& slot = m_slots[sorted[middle]];
        slot.isBlack = fullLevels > 0;
        slot.left = LinkSiblings(sorted.first(middle), fullLevels - 1);
        slot.right = LinkSiblings(sorted.subspan(middle + 1), fullLevels - 1);
        return sorted[middle];
    }

    // The FAT also describes its own sectors, so its size is found by growing it until it suffices.
    void ReserveTables(size_t dataSectors)
    {
        // 127 data sectors fit with one FAT sector, since 127 + 1 = 128; 128 need two. Beyond the
        // 109 header slots, each further list sector holds 127 locations, so the 110th FAT sector
        // brings the first one.
        while (m_fatCount * kLinksPerSector < dataSectors + m_fatCount + m_difatCount) {
            ++m_fatCount;
            m_difatCount = UnitsFor(m_fatCount - std::min(m_fatCount, kHeaderFatSlots), kLinksPerSector - 1);
        }
        m_main.links.assign(m_fatCount, kFatSector);
        m_main.links.resize(m_fatCount + m_difatCount, kDifatSector);
        // Placeholder bytes keep the run's size in step with its links; the real tables are
        // written by Run.
        m_main.bytes.Zeros(m_main.links.size() * kSectorSize);
    }

    void AppendFatLocations(ByteWriter& file, size_t first, size_t count) const
    {
        // The FAT starts at sector 0, so the location of each FAT sector is its own index.
        for (size_t sector = first; sector < first + count; ++sector)
            file.U32(sector < m_fatCount ? sector : kFreeSector);
    }

    ByteWriter EncodeHeader(uint32_t firstDirectory, uint32_t firstMiniFat, size_t miniFatCount) const
    {
        constexpr int kMinorVersion = 0x3B, kMajorVersion = 3, kByteOrderMark = 0xFFFE;
        ByteWriter header;
        // The fields must add up to the offsets in Header: 8 + 16 + 2 + 2 + 2 = 30 puts the sector
        // shift in place.
        header.U64(kSignature).Zeros(16).U16(kMinorVersion).U16(kMajorVersion).U16(kByteOrderMark);
        header.U16(kSectorShift).U32(kMiniSectorShift).Zeros(8).U32(m_fatCount).U32(firstDirectory).Zeros(4);
        header.U32(kMiniStreamCutOff).U32(firstMiniFat).U32(miniFatCount);
        // The further lists follow the FAT directly, so the first has the number m_fatCount.
        header.U32(m_difatCount > 0 ? m_fatCount : kEndOfChain).U32(m_difatCount);
        AppendFatLocations(header, 0, kHeaderFatSlots);
        return header;
    }

    void AppendDifat(ByteWriter& file) const
    {
        for (size_t index = 0; index < m_difatCount; ++index) {
            // List 0 starts at FAT sector 109 and list 1 at 236; the last four bytes of each name
            // the next list.
            AppendFatLocations(file, kHeaderFatSlots + index * (kLinksPerSector - 1), kLinksPerSector - 1);
            file.U32(index + 1 < m_difatCount ? m_fatCount + index + 1 : kEndOfChain);
        }
    }

    static void AppendSlot(ByteWriter& file, const Slot& slot)
    {
        // The slots after the last entry fill the directory's last sector with zeros.
        if (!slot.entry) {
            file.Zeros(kEntrySize);
            return;
        }
        const DirectoryEntry& entry = *slot.entry;
        // One unit more than the longest name, so a zero always ends it.
        for (size_t at = 0; at <= DirectoryEntry::kLongestName; ++at)
            file.U16(at < entry.name.size() ? entry.name[at] : 0);
        // The length is in bytes and includes the closing zero: "ab" gives 6.
        file.U16(entry.name.size() * 2 + 2).U8(Raw(entry.type)).U8(slot.isBlack);
        file.U32(slot.left).U32(slot.right).U32(slot.child).Append(entry.details);
        file.U32(slot.start).U64(entry.data.size());
    }

    std::vector<Slot> m_slots;
    SectorRun m_main{kSectorSize};
    SectorRun m_mini{kMiniSectorSize};
    size_t m_fatCount = 0;
    size_t m_difatCount = 0;
};

} // namespace

std::optional<DirectoryEntry> ReadCompoundFile(CBlockFile& file)
{
    // Decoder counts the blocks when it is built, so the block size must be set before.
    file.SetBlockSize(kSectorSize);
    return Decoder(file).Run();
}

Bytes WriteCompoundFile(DirectoryEntry& root)
{
    // Leaves the new mini stream in root.data. Each write takes a fresh Encoder, whose tables only
    // grow.
    return Encoder().Run(root);
}
