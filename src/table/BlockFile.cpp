// Block access on a standard file stream.
#include "table/BlockFile.h"

#include "base/Numeric.h"
#include "core/Paths.h"

#include <algorithm>

// Reads and writes a disk file by block number over one stream. Single-block access seeks to index
// times block size, while swap, move and insert are built from those reads and writes. Deletion
// instead rebuilds the file and opens it again. Opening closes first, so a failed open leaves the
// object closed, and it resets the block size, so SetBlockSize must follow it.
bool CBlockFile::Open(std::string_view name, OpenMode mode)
{
    Close();
    const std::optional<std::string> path = FindOnDisk(name);
    if (!path || !IsDiskFile(name))
        return false;
    m_name = name;
    m_mode = mode;
    // Opened for output alone, a stream would empty the file.
    m_stream.open(*path, std::ios::binary | (mode == OpenMode::Read ? std::ios::in : std::ios::in | std::ios::out));
    m_fileSize = static_cast<size_t>(std::max<std::streamoff>(m_stream.seekg(0, std::ios::end).tellg(), 0));
    return IsOpen();
}

bool CBlockFile::Create(std::string_view name)
{
    Close();
    // A stream opened for both input and output does not make a missing file, so an empty one is
    // saved first.
    return SaveFile(name, ByteView()) && Open(name, OpenMode::ReadWrite);
}

void CBlockFile::Close()
{
    // Name and mode keep their old values; Allows asks IsOpen first, so they count for nothing
    // until the next Open.
    m_stream = {};
    m_blockSize = kDefaultBlockSize;
    m_fileSize = 0;
}

void CBlockFile::SetBlockSize(size_t size)
{
    // GetBlockCount divides by this, so 0 becomes 1.
    m_blockSize = std::max<size_t>(size, 1);
}

bool CBlockFile::Allows(OpenMode access) const
{
    // Modes are bit sets: ReadWrite (3) masked with Write (2) gives 2 and passes, Read (1) gives 0
    // and fails.
    return IsOpen() && (Raw(m_mode) & Raw(access)) == Raw(access);
}

bool CBlockFile::ReadBlock(size_t index, Bytes& block)
{
    if (!Allows(OpenMode::Read) || index >= GetBlockCount())
        return false;
    block.resize(m_blockSize);
    // An earlier short read leaves error flags that would make the seek and read fail.
    m_stream.clear();
    m_stream.seekg(index * m_blockSize);
    return m_stream.read(reinterpret_cast<char*>(block.data()), m_blockSize).good();
}

bool CBlockFile::WriteBlock(size_t index, ByteView bytes)
{
    if (!Allows(OpenMode::Write))
        return false;
    std::string block(AsText(bytes.Span()));
    block.resize(m_blockSize);
    m_stream.clear();
    m_stream.seekp(index * m_blockSize);
    if (!m_stream.write(block.data(), m_blockSize).flush())
        return false;
    // An index past the end is accepted and stretches the count: block 5 of 512 bytes in an empty
    // file gives 3072 bytes.
    m_fileSize = std::max(m_fileSize, (index + 1) * m_blockSize);
    return true;
}

bool CBlockFile::SwapBlocks(size_t a, size_t b)
{
    if (!Allows(OpenMode::Write) || std::max(a, b) >= GetBlockCount())
        return false;
    Bytes first;
    Bytes second;
    return a == b || (ReadBlock(a, first) && ReadBlock(b, second) && WriteBlock(a, second) && WriteBlock(b, first));
}

bool CBlockFile::MoveBlock(size_t from, size_t to)
{
    if (!Allows(OpenMode::Write) || std::max(from, to) >= GetBlockCount())
        return false;
    // Neighbours are swapped step by step, so the blocks passed over keep their order: moving 1 to
    // 3 turns A B C D into A C D B.
    while (from != to) {
        const size_t next = from < to ? from + 1 : from - 1;
        if (!SwapBlocks(from, next))
            return false;
        from = next;
    }
    return true;
}

bool CBlockFile::InsertBlock(size_t index, ByteView bytes)
{
    const size_t end = GetBlockCount();
    return index >= end ? WriteBlock(index, bytes) : WriteBlock(end, bytes) && MoveBlock(end, index);
}

bool CBlockFile::DeleteBlocks(const std::vector<size_t>& indexes)
{
    if (!Allows(OpenMode::Write))
        return false;
    ByteWriter kept;
    Bytes block;
    // Indexes mean positions before the deletion; repeated or too large ones change nothing. A
    // partial last block that is to be kept fails the read, before anything is saved.
    for (size_t index = 0; index < GetBlockCount(); ++index) {
        if (std::find(indexes.begin(), indexes.end(), index) != indexes.end())
            continue;
        if (!ReadBlock(index, block))
            return false;
        kept.Append(block);
    }
    const std::string name = m_name;
    // Open goes through Close, which puts back the default size.
    const size_t blockSize = m_blockSize;
    if (!SaveFile(name, kept.Data()) || !Open(name, m_mode))
        return false;
    SetBlockSize(blockSize);
    return true;
}
