// Writes a zvf archive (layout in docs/formats.md).
#pragma once

#include "base/Bytes.h"

namespace sample {

class ArchiveWriter {
public:
    static constexpr uint8_t kCompressed = 0x01;
    static constexpr uint8_t kEnciphered = 0x02;

    // The path starts at the client folder. The bytes are compressed where that makes them smaller; `flags` are
    // recorded as given, without being applied.
    ArchiveWriter& Add(std::string_view path, ByteSpan bytes, uint8_t flags = 0);

    Bytes Finish() const;

private:
    ByteWriter m_contents;
    ByteWriter m_table;
    uint32_t m_count = 0;
};

} // namespace sample
