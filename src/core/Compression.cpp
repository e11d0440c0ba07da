// The calls into zlib.
#include "core/Compression.h"

#include <algorithm>
#include <limits>
#include <memory>

#define ZLIB_CONST
#include <zlib.h>

Bytes Compress(ByteView bytes)
{
    uLongf size = compressBound(bytes.Size());
    Bytes packed(size);
    if (compress(packed.data(), &size, bytes.Span().data(), bytes.Size()) != Z_OK)
        throw std::bad_alloc(); // the one way it can fail with this much room
    packed.resize(size);
    return packed;
}

std::optional<Bytes> Uncompress(ByteView packed, size_t maxSize)
{
    constexpr size_t kMostAtOnce = std::numeric_limits<uInt>::max();
    constexpr size_t kUsualRatio = 8;

    z_stream stream{};
    if (packed.Size() > kMostAtOnce || inflateInit(&stream) != Z_OK)
        return std::nullopt;
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> owner(&stream, inflateEnd);
    stream.next_in = packed.Span().data();
    stream.avail_in = static_cast<uInt>(packed.Size());

    // One spare byte tells a result of exactly the limit from a longer one.
    const size_t limit = std::min(maxSize, kMostAtOnce - 1) + 1;
    Bytes bytes;
    int status = Z_OK;
    while (status == Z_OK && stream.total_out == bytes.size() && bytes.size() < limit) {
        bytes.resize(std::min(limit, std::max(bytes.size() * 2, packed.Size() * kUsualRatio + 1)));
        stream.next_out = bytes.data() + stream.total_out;
        stream.avail_out = static_cast<uInt>(bytes.size() - stream.total_out);
        status = inflate(&stream, Z_NO_FLUSH);
    }
    if (status != Z_STREAM_END || stream.total_out > maxSize)
        return std::nullopt;
    bytes.resize(stream.total_out);
    return bytes;
}

uint32_t Crc32(ByteView bytes)
{
    return static_cast<uint32_t>(crc32_z(0, bytes.Span().data(), bytes.Size()));
}
