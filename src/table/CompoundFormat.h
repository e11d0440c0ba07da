// The compound file as bytes: sectors, allocation tables and the directory, to and from a tree in memory.
#pragma once

#include "base/Bytes.h"

#include <optional>
#include <string>
#include <vector>

class CBlockFile;

// A storage with its children, or a stream with its bytes.
struct DirectoryEntry {
    enum class Type : uint8_t { Unused = 0, Storage = 1, Stream = 2, Root = 5 };

    static constexpr size_t kLongestName = 31;
    static constexpr size_t kDeepestStorage = 200; // bounds the recursion over the tree
    static constexpr size_t kDetailsSize = 36;

    std::u16string name;
    Type type = Type::Storage;
    Bytes details = Bytes(kDetailsSize);  // class id, state bits and times, written back as they were read
    Bytes data;                           // the root's is the mini stream
    std::vector<DirectoryEntry> children; // in directory order
};

// Nothing for a file that is not a compound file with 512-byte sectors, or is cut off or loops.
std::optional<DirectoryEntry> ReadCompoundFile(CBlockFile& file);

// A whole file without a free sector. The root's data becomes the mini stream that was written.
Bytes WriteCompoundFile(DirectoryEntry& root);
