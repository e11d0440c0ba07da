// A zvf resource archive (layout in docs/formats.md). Once open it may be read from any thread.
#pragma once

#include "base/Bytes.h"
#include "platform/DiskFile.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CArchive {
public:
    // Null, with the reason in `error`, when the file is missing or is no sound archive.
    static std::unique_ptr<CArchive> Open(const std::string& diskPath, std::string& error);

    // Paths are as NormalizePath gives them, such as "data\texture\grass.bmp".
    bool Contains(std::string_view path) const { return Find(path) != nullptr; }
    std::optional<Bytes> Read(std::string_view path, std::string& error) const;

private:
    struct Entry {
        uint32_t nameOffset = 0; // into m_names
        uint16_t nameLength = 0;
        uint8_t flags = 0;
        uint32_t offset = 0;
        uint32_t storedSize = 0;
        uint32_t size = 0;
        uint32_t checksum = 0;
    };

    // Open addressing with the hash beside the index, so that a probe touches an entry only when it is the one.
    struct Slot {
        uint32_t hash = 0;
        uint32_t entry = 0; // index + 1; 0 is a free slot
    };

    // Both answer what is wrong, or null.
    const char* ReadHeaderAndTable();
    const char* ReadEntries(ByteView table, uint32_t count);
    void Insert(std::string_view path, Entry entry);
    size_t SlotOf(std::string_view path, uint32_t hash) const;
    const Entry* Find(std::string_view path) const;

    ReadOnlyFile m_file;
    std::string m_names;
    std::vector<Entry> m_entries;
    std::vector<Slot> m_slots;
};
