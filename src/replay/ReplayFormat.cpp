/*
 * Builds and reads the fixed parts of a replay file and scrambles packet bytes. The text header,
 * magic block and table come out as 100, 12 and 250 bytes, so one after another they fill the file
 * up to kReplayDataOffset. The date and time words from the two Pack functions stand in the magic
 * block and also give the scrambling key, so reading a packet back needs the same two words.
 * Session information is a run of tagged chunks, written in one fixed order but read by tag. No
 * state is kept between calls.
 */
#include "replay/ReplayFormat.h"

#include "base/Chunks.h"
#include "base/Format.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kReplayVersion = 5;
constexpr size_t kTextHeaderSize = 100;
constexpr size_t kTextHeaderLineEnd = 95; // a second CR LF stands here, after the zeros
constexpr size_t kNameWidth = 64;
constexpr size_t kMapNameWidth = 20;

// These numbers are stored in files. The unnumbered ones count on from 961, so kInfoServerType is
// 962 and kInfoOptions 973; a tag inserted among them would shift the later ones, and existing
// files would be read into the wrong members.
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
    // The year takes the low 16 bits, the month, counted from 1, the next 8 and the day the top 8:
    // tm_year 100, tm_mon 2 and tm_mday 5 give 0x050307D0.
    return static_cast<uint32_t>(local.tm_year + 1900) | static_cast<uint32_t>(local.tm_mon + 1) << 16 |
           static_cast<uint32_t>(local.tm_mday) << 24;
}

uint32_t PackReplayTime(const std::tm& local)
{
    // The lowest byte stays zero: 13:05:09 gives 0x09050D00.
    return static_cast<uint32_t>(local.tm_hour) << 8 | static_cast<uint32_t>(local.tm_min) << 16 |
           static_cast<uint32_t>(local.tm_sec) << 24;
}

namespace {

// The key of the scrambling: where it starts, and what it grows by with each four bytes.
struct ScrambleKey {
    uint32_t start;
    uint32_t step;
};

ScrambleKey KeyOf(uint32_t dateWord, uint32_t timeWord)
{
    // The unsigned arithmetic wraps at 32 bits, the same way for writing and reading. A date word
    // of 64 and a time word of 80 give step 10 and start (2 + 1) * 10 = 30, so the groups meet the
    // keys 30, 40, 50 and so on.
    const uint32_t step = timeWord >> 3;
    return {((dateWord >> 5) + 1) * step, step};
}

// Each whole group of four bytes is XORed with the key, least significant byte first; the tail stays as it is.
// A word at a time, since a recording passes every packet through here.
void ScrambleInto(const uint8_t* from, uint8_t* to, size_t size, ScrambleKey key)
{
    // Ten bytes give 8 here: two groups are XORed and the last two bytes pass through.
    const size_t whole = size & ~size_t{3};
    uint32_t value = key.start;
    for (size_t at = 0; at < whole; at += 4, value += key.step) {
        // Laying the key out by bytes and loading both words the same way gives the same file
        // bytes on a machine of either byte order.
        const uint8_t keyBytes[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                                     static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
        // memcpy allows buffers of any alignment. A group is read whole before it is written, so
        // from and to may be the same buffer, but not two that partly overlap.
        uint32_t word;
        uint32_t keyWord;
        std::memcpy(&word, from + at, 4);
        std::memcpy(&keyWord, keyBytes, 4);
        word ^= keyWord;
        std::memcpy(to + at, &word, 4);
    }
    // In place, the tail already stands where it belongs.
    if (from != to)
        std::copy(from + whole, from + size, to + whole);
}

void PutU32(uint8_t* at, uint32_t value)
{
    // The shifts fix the byte order whatever the machine: 0x11223344 is stored as 44 33 22 11.
    for (int byte = 0; byte < 4; ++byte)
        at[byte] = static_cast<uint8_t>(value >> (8 * byte));
}

} // namespace

bool ScrambleRecord(std::span<uint8_t> bytes, uint32_t dateWord, uint32_t timeWord)
{
    if (bytes.empty())
        return false;
    // A packet has to go through in one call: the key for bytes 4 to 7 is start + step, but a
    // second call beginning there would use start again.
    ScrambleInto(bytes.data(), bytes.data(), bytes.size(), KeyOf(dateWord, timeWord));
    return true;
}

void WriteRecord(std::span<uint8_t> room, const REPLAY_RECORD_HEADER& header, ByteSpan packet, uint32_t dateWord,
                 uint32_t timeWord)
{
    // A room of another size is left untouched. header.length is stored as given, so the caller
    // sets it to match the packet.
    if (room.size() != kReplayRecordHeaderSize + packet.size())
        return;
    uint8_t* at = room.data();
    // The header stays unscrambled, so that ReadRecordHeader can take the length from it before
    // the packet is touched.
    PutU32(at, static_cast<uint32_t>(header.frame));
    PutU32(at + 4, header.time);
    at[8] = static_cast<uint8_t>(header.length);
    at[9] = static_cast<uint8_t>(header.length >> 8);
    ScrambleInto(packet.data(), at + kReplayRecordHeaderSize, packet.size(), KeyOf(dateWord, timeWord));
}

REPLAY_RECORD_HEADER ReadRecordHeader(ByteView bytes)
{
    return {.frame = bytes.I32(0), .time = bytes.U32(4), .length = bytes.U16(8)};
}

Bytes MakeReplayTextHeader()
{
    ByteWriter header;
    header.Append(FormatString("<< Vornakel Replay File Version 0.%02d >>", kReplayVersion));
    header.Append("\r\n \xA1\xD8 Do not modify file! ");
    // The two texts take 39 and 26 bytes, so 30 zeros follow, then CR LF up to 97 and three more
    // zeros. Together the texts must not exceed 95 bytes, or the unsigned subtraction wraps to a
    // huge count.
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
    // Slots go out by position with whatever id they hold, so an end id put in the last slot
    // reaches the file as it stands.
    for (const REPLAY_CHUNK_ENTRY& slot : table)
        bytes.U16(slot.id).U32(slot.length).U32(slot.offset);
    return bytes.Take();
}

ReplayChunkTable ReadReplayTable(ByteView bytes)
{
    ReplayChunkTable table{};
    for (ByteView slot : bytes.Records(0, kReplaySlotSize, kReplaySlotCount)) {
        const REPLAY_CHUNK_ENTRY entry{.id = slot.U16(0), .length = slot.U32(2), .offset = slot.U32(6)};
        // The id comes from 16 unsigned bits, so this one test keeps the index within 0 to 24.
        // kReplayTableEnd stops the loop too, which leaves the last slot at its zero defaults.
        if (entry.id > kLastChunkId)
            break;
        // When two slots carry the same id, the later one wins.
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

namespace {

// An item's bytes over the field's, from the lowest: a shorter item leaves the high bytes as they were.
int Item(int field, ByteView data)
{
    // A field of 0x01020304 and the single byte 7F give 0x0102037F.
    return static_cast<int>(OverLowBytes(static_cast<uint32_t>(field), data));
}

} // namespace

int ParseSessionInfo(ByteView bytes, uint32_t fileMagic, ReplaySessionInfo& info)
{
    ChunkReader reader(bytes);
    if (!reader.EnterMark(kInfoOpen))
        return -1;
    // Set before the items are read, so a chunk without a magic item takes the file's word.
    info.magic = fileMagic;
    while (const std::optional<TaggedChunk> item = reader.Next()) {
        const ByteView data = item->data;
        switch (item->tag) {
        case kInfoClose:
            return static_cast<int>(reader.Position());
        case kInfoMagic:
            // BuildSessionInfo writes the magic after the other fields, so they are already
            // overwritten when a mismatch shows: after -1 the contents of info are not to be used.
            if (data.U32(0) != fileMagic)
                return -1;
            break;
        case kInfoServiceType:
            info.serviceType = Item(info.serviceType, data);
            break;
        case kInfoServerType:
            info.serverType = Item(info.serverType, data);
            break;
        case kInfoSex:
            info.sex = Item(info.sex, data);
            break;
        case kInfoPlayerName:
            info.playerName = data.Text(0, kNameWidth);
            break;
        case kInfoMapName:
            info.mapName = data.Text(0, kMapNameWidth);
            break;
        case kInfoMapType:
            info.mapType = Item(info.mapType, data);
            break;
        case kInfoCellX:
            info.cellX = Item(info.cellX, data);
            break;
        case kInfoCellY:
            info.cellY = Item(info.cellY, data);
            break;
        case kInfoDirection:
            info.direction = Item(info.direction, data);
            break;
        case kInfoRecordedLength:
            info.recordedLength = Item(info.recordedLength, data);
            break;
        case kInfoTotalRecords:
            info.totalRecords = OverLowBytes(info.totalRecords, data);
            break;
        case kInfoRecordsEnd:
            info.recordsEnd = OverLowBytes(info.recordsEnd, data);
            break;
        case kInfoOptions:
            // A longer chunk is cut at the array's 30 bytes; a shorter one leaves the remaining
            // options as they were.
            std::copy_n(data.Span().begin(), std::min(data.Size(), info.options.size()), info.options.begin());
            break;
        default:
            break;
        }
    }
    // Data that ends without the closing item still counts as read, up to where the reader stands.
    return static_cast<int>(reader.Position());
}
