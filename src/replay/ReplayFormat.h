// The bytes of a replay file: the header, the chunk table, the session information and the scrambling.
//
//   0    text header, 100 bytes, never read
//   100  magic word, date word, time word
//   112  chunk table: 25 slots of id (u16), length and offset (u32); slot n describes chunk n
//   362  chunks of the client's state, then the packet records
#pragma once

#include "base/Bytes.h"

#include <array>
#include <cstdint>
#include <ctime>
#include <span>
#include <string>

constexpr uint32_t kReplayMagicWord = 0x564F5205;
// Marks a file whose session information was rewritten while the recording still ran, at the head of the file and in
// the session information alike; a closed file has the first word again.
constexpr uint32_t kReplayRewrittenMagicWord = 0x554E5105;

constexpr size_t kReplayMagicOffset = 100;
constexpr size_t kReplayTableOffset = 112;
constexpr size_t kReplayDataOffset = 362;
constexpr size_t kReplaySlotCount = 25;
constexpr size_t kReplaySlotSize = 10;
constexpr size_t kReplayRecordHeaderSize = 10;
constexpr size_t kReplayOptionCount = 30;

// The chunks of a file by id. Each but the first two holds one save-data group.
enum class ReplayChunk : int {
    Records = 1, // no bytes; its offset is where the records begin
    SessionInfo = 2,
    Character = 3,  // group 1000
    PlayerMore = 4, // group 2000
    Quests = 6,
    Social = 7,
    Items = 8,
    Companions = 9,
    Dungeon = 10,
    Nothing = 11, // always empty, so never stored
    EntryQueue = 12,
    Shortcuts = 13,
    Actors = 14,
    GroundItems = 15,
    SkillUnits = 16,
    TimeLimits = 17,
    WindowStates = 18,
    UiOptions = 19,
    Reserved = 20,
    ModeState = 21,
    ModeFlag = 22,
    Navigation = 23,
    EndMark = 24, // its slot's id is kReplayTableEnd once recording has begun
};
constexpr int kFirstChunkId = 1;
constexpr int kLastChunkId = 24;
constexpr int kReplayTableEnd = 111;

struct REPLAY_CHUNK_ENTRY {
    int id = 0;
    uint32_t length = 0;
    uint32_t offset = 0;
};
using ReplayChunkTable = std::array<REPLAY_CHUNK_ENTRY, kReplaySlotCount>;

struct REPLAY_RECORD_HEADER {
    int32_t frame = 0; // not used in playback
    uint32_t time = 0; // milliseconds since the recording's time base; 0 is due at once
    uint16_t length = 0;
};

// What chunk 2 carries about the recording.
struct ReplaySessionInfo {
    int serviceType = 0;
    int serverType = 0;
    int sex = 0;
    std::string playerName; // a 64-byte field
    std::string mapName;    // a 20-byte field, without extension
    int mapType = 0;
    int cellX = 0;
    int cellY = 0;
    int direction = 0;
    int recordedLength = 0; // milliseconds; 0 until the recording stops
    uint32_t totalRecords = 0;
    uint32_t recordsEnd = 0; // file offset just past the last record
    std::array<uint8_t, kReplayOptionCount> options{};
    uint32_t magic = 0;
};

// The recording's start as the file keeps it: year, month and day; hour, minute and second.
uint32_t PackReplayDate(const std::tm& local);
uint32_t PackReplayTime(const std::tm& local);

// Its own inverse. The key comes from the date and time words alone, and starts again with each call.
bool ScrambleRecord(std::span<uint8_t> bytes, uint32_t dateWord, uint32_t timeWord);

// The record header and a scrambled copy of the packet, written into place in one pass, since every packet of a
// recording has them. The room is the header's size and the packet's.
void WriteRecord(std::span<uint8_t> room, const REPLAY_RECORD_HEADER& header, ByteSpan packet, uint32_t dateWord,
                 uint32_t timeWord);
REPLAY_RECORD_HEADER ReadRecordHeader(ByteView bytes);

Bytes MakeReplayTextHeader();
Bytes MakeReplayMagicBlock(uint32_t magic, uint32_t dateWord, uint32_t timeWord);
Bytes WriteReplayTable(const ReplayChunkTable& table);
// Reads slots up to the first whose id is above the last chunk id, each into the place of its own id.
ReplayChunkTable ReadReplayTable(ByteView bytes);

Bytes BuildSessionInfo(const ReplaySessionInfo& info);
// The position after the closing item, or -1 when the chunk is no session information or names another magic word.
// Texts are cut at the field width.
int ParseSessionInfo(ByteView bytes, uint32_t fileMagic, ReplaySessionInfo& info);
