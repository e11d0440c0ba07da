// Whole-buffer compression in the zlib format, and its checksum.
#pragma once

#include "base/Bytes.h"

#include <cstdint>
#include <optional>

Bytes Compress(ByteView bytes);
// Nothing for damaged data or a result above `maxSize`. Memory is taken as the result grows, not on trust.
std::optional<Bytes> Uncompress(ByteView packed, size_t maxSize);

uint32_t Crc32(ByteView bytes);
