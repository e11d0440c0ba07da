#include "replay/ReplayFormat.h"

#include "base/Chunks.h"
#include "base/Format.h"

#include <algorithm>

namespace {

constexpr int kReplayVersion = 5;
constexpr size_t kTextHeaderSize = 100;
constexpr size_t kTextHeaderLineEnd = 95; // a second CR LF stands here, after the zeros
constexpr size_t kNameWidth = 64;
constexpr size_t kMapNameWidth = 20;

enum SessionTag : int {
    kInfoOpen = 950,
    kInfoClose = 951,
    kInfoMagic = 960,
    kInfoServiceType = 961,
    kInfoServerType,
    kInfoSex,
    kInfoPlayerName,
    kInfoMapName,
    kInfoMapType,
    kInfoCellX,
    kInfoCellY,
    kInfoDirection,
    kInfoRecordedLength,
    kInfoTotalRecords,
    kInfoRecordsEnd,
    kInfoOptions,
};

} // namespace

uint32_t PackReplayDate(const std::tm& local)
{
    return static_cast<uint32_t>(local.tm_year + 1900) | static_cast<uint32_t>(local.tm_mon + 1) << 16 |
           static_cast<uint32_t>(local.tm_mday) << 24;
}

uint32_t PackReplayTime(const std::tm& local)
{
    return static_cast<uint32_t>(local.tm_hour) << 8 | static_cast<uint32_t>(local.tm_min) << 16 |
           static_cast<uint32_t>(local.tm_sec) << 24;
}

bool ScrambleRecord(std::span<uint8_t> bytes, uint32_t dateWord, uint32_t timeWord)
{
    if (bytes.empty())
        return false;
    const uint32_t a = dateWord >> 5;
    const uint32_t b = timeWord >> 3;
    uint32_t key = (a + 1) * b;
    for (size_t at = 0; at + 4 <= bytes.size(); at += 4, key += b) {
        bytes[at] ^= static_cast<uint8_t>(key);
        bytes[at + 1] ^= static_cast<uint8_t>(key >> 8);
        bytes[at + 2] ^= static_cast<uint8_t>(key >> 16);
        bytes[at + 3] ^= static_cast<uint8_t>(key >> 24);
    }
    return true;
}

void WriteRecordHeader(std::span<uint8_t> bytes, const REPLAY_RECORD_HEADER& header)
{
    const auto put = [&](size_t at, uint32_t value, size_t width) {
        for (size_t byte = 0; byte < width && at + byte < bytes.size(); ++byte)
            bytes[at + byte] = static_cast<uint8_t>(value >> (8 * byte));
    };
    put(0, static_cast<uint32_t>(header.frame), 4);
    put(4, header.time, 4);
    put(8, header.length, 2);
}

REPLAY_RECORD_HEADER ReadRecordHeader(ByteView bytes)
{
    return {.frame = bytes.I32(0), .time = bytes.U32(4), .length = bytes.U16(8)};
}

Bytes MakeReplayTextHeader()
{
    ByteWriter header;
    header.Append(Format("<< Vornakel Replay File Version 0.%02d >>", kReplayVersion));
    header.Append("\r\n \xA1\xD8 Do not modify file! ");
    header.Zeros(kTextHeaderLineEnd - header.Size()).Append("\r\n");
    return header.Zeros(kTextHeaderSize - header.Size()).Take();
}

Bytes MakeReplayMagicBlock(uint32_t magic, uint32_t dateWord, uint32_t timeWord)
{
    return ByteWriter().U32(magic).U32(dateWord).U32(timeWord).Take();
}

Bytes WriteReplayTable(const ReplayChunkTable& table)
{
    ByteWriter bytes;
    for (const REPLAY_CHUNK_ENTRY& slot : table)
        bytes.U16(slot.id).U32(slot.length).U32(slot.offset);
    return bytes.Take();
}

ReplayChunkTable ReadReplayTable(ByteView bytes)
{
    ReplayChunkTable table{};
    for (ByteView slot : bytes.Records(0, kReplaySlotSize, kReplaySlotCount)) {
        const REPLAY_CHUNK_ENTRY entry{.id = slot.U16(0), .length = slot.U32(2), .offset = slot.U32(6)};
        if (entry.id > kLastChunkId)
            break;
        table[entry.id] = entry;
    }
    return table;
}

Bytes BuildSessionInfo(const ReplaySessionInfo& info)
{
    ChunkWriter chunks;
    chunks.Mark(kInfoOpen)
        .U32(kInfoServiceType, info.serviceType)
        .U32(kInfoServerType, info.serverType)
        .U32(kInfoSex, info.sex)
        .FixedText(kInfoPlayerName, info.playerName, kNameWidth)
        .FixedText(kInfoMapName, info.mapName, kMapNameWidth)
        .U32(kInfoMapType, info.mapType)
        .U32(kInfoCellX, info.cellX)
        .U32(kInfoCellY, info.cellY)
        .U32(kInfoDirection, info.direction)
        .U32(kInfoRecordedLength, info.recordedLength)
        .U32(kInfoTotalRecords, info.totalRecords)
        .U32(kInfoRecordsEnd, info.recordsEnd)
        .Chunk(kInfoOptions, info.options)
        .U32(kInfoMagic, info.magic)
        .Mark(kInfoClose);
    return chunks.Take();
}

int ParseSessionInfo(ByteView bytes, uint32_t fileMagic, ReplaySessionInfo& info)
{
    ChunkReader reader(bytes);
    if (!reader.Enter(kInfoOpen))
        return -1;
    info.magic = fileMagic;
    while (const std::optional<TaggedChunk> item = reader.Next()) {
        const ByteView data = item->data;
        switch (item->tag) {
        case kInfoClose:
            return static_cast<int>(reader.Position());
        case kInfoMagic:
            if (data.U32(0) != fileMagic)
                return -1;
            break;
        case kInfoServiceType:
            info.serviceType = data.I32(0);
            break;
        case kInfoServerType:
            info.serverType = data.I32(0);
            break;
        case kInfoSex:
            info.sex = data.I32(0);
            break;
        case kInfoPlayerName:
            info.playerName = data.Text(0, kNameWidth);
            break;
        case kInfoMapName:
            info.mapName = data.Text(0, kMapNameWidth);
            break;
        case kInfoMapType:
            info.mapType = data.I32(0);
            break;
        case kInfoCellX:
            info.cellX = data.I32(0);
            break;
        case kInfoCellY:
            info.cellY = data.I32(0);
            break;
        case kInfoDirection:
            info.direction = data.I32(0);
            break;
        case kInfoRecordedLength:
            info.recordedLength = data.I32(0);
            break;
        case kInfoTotalRecords:
            info.totalRecords = data.U32(0);
            break;
        case kInfoRecordsEnd:
            info.recordsEnd = data.U32(0);
            break;
        case kInfoOptions:
            std::copy_n(data.Span().begin(), std::min(data.Size(), info.options.size()), info.options.begin());
            break;
        default:
            break;
        }
    }
    return static_cast<int>(reader.Position());
}
