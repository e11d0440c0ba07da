// A disk file seen as a row of equal-sized blocks.
#pragma once

#include "base/Bytes.h"

#include <fstream>
#include <string>
#include <vector>

enum class OpenMode { Read = 1, Write = 2, ReadWrite = 3 };

class CBlockFile {
public:
    static constexpr size_t kDefaultBlockSize = 512;

    // Names are game file names.
    bool Open(std::string_view name, OpenMode mode);
    // Makes the file, or empties it, and opens it for reading and writing.
    bool Create(std::string_view name);
    void Close();
    bool IsOpen() const { return m_stream.is_open(); }

    void SetBlockSize(size_t size);
    // A partial last block counts, although it cannot be read.
    size_t GetBlockCount() const { return (m_fileSize + m_blockSize - 1) / m_blockSize; }

    bool ReadBlock(size_t index, Bytes& block);
    // Bytes that are not a whole block are cut or padded with zeros.
    bool WriteBlock(size_t index, ByteView bytes);

    bool SwapBlocks(size_t a, size_t b);
    bool MoveBlock(size_t from, size_t to);
    bool InsertBlock(size_t index, ByteView bytes);
    bool DeleteBlocks(const std::vector<size_t>& indexes);
    bool DeleteBlock(size_t index) { return DeleteBlocks({index}); }

private:
    bool Allows(OpenMode access) const;

    std::string m_name;
    OpenMode m_mode = OpenMode::Read;
    std::fstream m_stream;
    size_t m_blockSize = kDefaultBlockSize;
    size_t m_fileSize = 0;
};
