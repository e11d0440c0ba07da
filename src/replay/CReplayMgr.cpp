/*
 * Records a session's packets into a file and hands them back by a play clock. While recording,
 * packets gather in a memory batch that is flushed at the offset where it began; header, chunk
 * table and session information are rewritten in place from time to time and at closing. In
 * playback OpenFile loads these, AdvanceFrame moves the elapsed time and ReadRecord gives out the
 * records that have fallen due. Both directions share m_fileOffset, the place of the next write or
 * read, and m_recordCount. The date and time words go into the scrambling of records and chunks,
 * so they must be set before the first of either is written.
 */
#include "replay/CReplayMgr.h"

#include "base/Clock.h"
#include "base/Numeric.h"
#include "core/Paths.h"
#include "net/PacketLength.h"
#include "platform/DiskFile.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint16_t kUiEventPacket = 0x08AE;
constexpr uint16_t kChatPackets[] = {0x008D, 0x008E, 0x0097, 0x0109, 0x017F, 0x02DC};
constexpr int kPeriodicRewriteCalls = 1200;
constexpr size_t kMagicBlockSize = 12;
// Records are written in batches: once a pass of the packet pump, or when this many bytes wait.
constexpr size_t kPendingLimit = 64 * 1024;
// A flush is due once the limit is reached, so a new record finds at most 65,535 bytes waiting,
// and one of the largest size still fits behind them.
constexpr size_t kPendingRoom = kPendingLimit + kReplayRecordHeaderSize + kMaxPacketSize;

struct SpeedRow {
    float speed;
    int index;
    float interval;
    float factor;
};
// The speeds are powers of two, which floats hold exactly, so doubling or halving one row's speed
// lands exactly on its neighbour's.
constexpr SpeedRow kSpeeds[] = {
    {0.25f, 1, 4.0f, 1.4f}, {0.5f, 2, 2.0f, 1.2f},   {1.0f, 3, 1.0f, 1.0f},     {2.0f, 4, 0.5f, 0.8f},
    {4.0f, 5, 0.25f, 0.6f}, {8.0f, 6, 0.125f, 0.4f}, {16.0f, 7, 0.0625f, 0.2f},
};
// Index 0 marks a speed outside the table; its interval and factor are those of normal speed.
constexpr SpeedRow kOtherSpeed{0, 0, 1.0f, 1.0f};
constexpr float kSlowest = 0.25f;
// SpeedUp stops here though the table goes on: 2 becomes 4, and 4 stays.
constexpr float kFastest = 4.0f;

const SpeedRow& RowOf(float speed)
{
    const SpeedRow* row = FindRow(kSpeeds, &SpeedRow::speed, speed);
    return row ? *row : kOtherSpeed;
}

} // namespace

// Chooses the clock in PlayClockNow and the branch in AdvanceFrame. It is apart from m_state: when
// playback reaches its end the state changes but this stays 1.
int g_replayPlaying = 0;

CReplayMgr::CReplayMgr()
{
    // Comes before ResetInfo, which clears the other session information but carries the options
    // over.
    m_info.options.fill(1);
    ResetInfo();
    m_clock.lastTick = Now();
}

CReplayMgr::~CReplayMgr()
{
    CloseFile();
}

// States 4 and 5 are requests that become Idle and Loaded and leave g_replayPlaying as it was.
// Other values from 1 to 8 are stored as they are; one out of range, such as 9, becomes Idle and
// leaves the flag alone too.
bool CReplayMgr::SetState(int state)
{
    m_endReached = false;
    if (state == 4 || state == 5) {
        m_state = state == 4 ? kReplayIdle : kReplayLoaded;
        return true;
    }
    m_state = InRange(state, 1, 8) ? state : kReplayIdle;
    if (InRange(state, 1, 3))
        g_replayPlaying = 0;
    if (InRange(state, 6, 8))
        g_replayPlaying = 1;
    return true;
}

uint32_t PlayClockNow()
{
    return g_replayPlaying ? static_cast<uint32_t>(ReplayMgr().ElapsedPlayTime()) : Now();
}

// Clock and speed

void CReplayMgr::ResetTimer()
{
    if (m_state == kReplayRecordingHeld || m_state == kReplayPlayingHeld)
        return;
    // RecordPacket subtracts both bases, so a timed record made 1500 ms after this call carries
    // the time 1500.
    m_clock.frameBase = m_clock.frameCount;
    m_clock.timeBase = m_clock.lastTick = Now();
}

// Puts the clock back to the start but not the reading place, which is RewindToChunk's part.
void CReplayMgr::ResetCounters()
{
    if (m_state == kReplayRecordingHeld || m_state == kReplayPlayingHeld)
        return;
    m_recordCount = 0;
    m_clock.frameCount = 0;
    m_clock.elapsed = 0;
    m_clock.carry = 0;
    m_endReached = false;
}

// Gives 0 in the frame that reaches the recorded length, otherwise 1. Outside playback it just
// counts frames.
int CReplayMgr::AdvanceFrame()
{
    if (g_replayPlaying == 0) {
        ++m_clock.frameCount;
        return 1;
    }
    const uint32_t now = Now();
    // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFFB to 5 is 10.
    const uint32_t passed = now - m_clock.lastTick;
    // Taken even when the state is Loaded, so that the time spent there is not added in one leap
    // when playback goes on.
    m_clock.lastTick = now;
    if (m_state == kReplayLoaded)
        return 1;

    ++m_clock.frameCount;
    // The fraction is carried over, or slow playback with quick frames would stand still.
    const float advance = m_clock.speed * static_cast<float>(passed) + m_clock.carry;
    // At speed 0.25 with frames of 2 ms the first advance is 0.5, which gives 0 and carries 0.5;
    // the second is 1.0 and moves the clock by 1.
    const float whole = std::trunc(advance);
    m_clock.carry = advance - whole;
    m_clock.elapsed += ToInt(whole);
    if (m_clock.elapsed < m_info.recordedLength)
        return 1;
    m_clock.elapsed = m_info.recordedLength;
    m_state = kReplayLoaded;
    // Tells this Loaded state from one set through SetState, which clears the flag; ReadRecord
    // gives out the last records only while it is set.
    m_endReached = true;
    return 0;
}

void CReplayMgr::StoreRecordedLength()
{
    m_info.recordedLength = static_cast<int>(Now() - m_clock.timeBase);
}

// Packs hours into the low 16 bits, minutes into the next 8 and seconds into the top 8. A length
// of 3,725,000 ms is 1 h 2 min 5 s and gives 0x05020001.
uint32_t CReplayMgr::GetPlayTime() const
{
    const uint32_t seconds = static_cast<uint32_t>(m_info.recordedLength / 1000);
    return (seconds / 3600 & 0xFFFF) | (seconds / 60 % 60) << 16 | (seconds % 60) << 24;
}

void CReplayMgr::SpeedUp()
{
    if (RowOf(m_clock.speed).index != 0 && m_clock.speed < kFastest)
        m_clock.speed *= 2;
}

void CReplayMgr::SpeedDown()
{
    // The upper bound matches SpeedUp's: a speed of 8 or 16 is changed by neither method.
    if (RowOf(m_clock.speed).index != 0 && m_clock.speed > kSlowest && m_clock.speed <= kFastest)
        m_clock.speed /= 2;
}

int CReplayMgr::GetSpeedIndex() const
{
    return RowOf(m_clock.speed).index;
}

float CReplayMgr::GetSpeedInterval() const
{
    return RowOf(m_clock.speed).interval;
}

float CReplayMgr::GetSpeedFactor() const
{
    return RowOf(m_clock.speed).factor;
}

// Recording

bool CReplayMgr::ShouldRecord(uint16_t packetId) const
{
    // Comes before the flag lookup, so this packet is recorded whatever its flag or the chat
    // option says.
    if (packetId == kUiEventPacket)
        return true;
    if (!GetPacketRecordFlag(packetId))
        return false;
    return HasOption(ReplayOption::Chatting) || std::ranges::find(kChatPackets, packetId) == std::end(kChatPackets);
}

// False means that the packet was refused or that the batch it filled could not be written. True
// may mean that it still waits in memory.
bool CReplayMgr::RecordPacket(ByteSpan packet, int mark, int extraMs)
{
    if (packet.empty() || packet.size() > kMaxPacketSize || !ShouldRecord(ByteView(packet).U16(0)))
        return false;
    REPLAY_RECORD_HEADER header{.length = static_cast<uint16_t>(packet.size())};
    if (mark == kRecordTimed || mark == kRecordTimedAhead) {
        header.frame = m_clock.frameCount - m_clock.frameBase;
        // With a base of 1000, a clock at 1500 and extraMs of 200, the ahead mark gives 700 and
        // the plain timed mark 500.
        header.time = Now() + (mark == kRecordTimedAhead ? extraMs : 0) - m_clock.timeBase;
    }
    if (!m_pending.room)
        m_pending.room = std::make_unique_for_overwrite<uint8_t[]>(kPendingRoom);
    // From here m_fileOffset runs ahead of what the file holds, so the batch remembers where it
    // belongs.
    if (m_pending.size == 0)
        m_pending.offset = m_fileOffset;
    const size_t size = kReplayRecordHeaderSize + packet.size();
    WriteRecord(std::span(m_pending.room.get() + m_pending.size, size), header, packet, m_dateWord, m_timeWord);
    m_pending.size += size;
    ++m_pending.records;
    ++m_recordCount;
    m_fileOffset += static_cast<uint32_t>(size);
    return m_pending.size < kPendingLimit || FlushRecords();
}

bool CReplayMgr::RecordPacketVector(const Bytes& packet, int mark, int extraMs)
{
    return RecordPacket(packet, mark, extraMs);
}

bool CReplayMgr::FlushRecords()
{
    if (m_pending.size == 0)
        return true;
    const bool written = WriteAt(m_pending.offset, m_pending.Filled());
    if (!written) {
        // The file announces only what it holds.
        m_recordCount -= m_pending.records;
        // The next batch then takes the place of the lost one and leaves no gap. With 10 records
        // counted and 3 of them waiting, a failure leaves 7.
        m_fileOffset = m_pending.offset;
    }
    // Emptied after a failure too: the batch is dropped, not tried again.
    m_pending.size = 0;
    m_pending.records = 0;
    return written;
}

bool CReplayMgr::MarkRecordStart()
{
    // Notes where the records begin, for RewindToChunk. Once a record is counted the mark stays
    // put; its length of 0 makes ReadChunk treat it as no chunk.
    if (m_recordCount == 0)
        m_table[kFirstChunkId] = {.id = kFirstChunkId, .length = 0, .offset = m_fileOffset};
    return true;
}

// Playback

bool CReplayMgr::ReadRecord(Bytes& packet)
{
    // The packets are read before the clock moves in a frame, so the records that fell due in the frame that ended
    // the recording come after its end: they are its last events, and still play.
    const bool handsOut = m_state == kReplayPlaying || (m_state == kReplayLoaded && m_endReached);
    while (handsOut && m_reader && m_recordCount < m_info.totalRecords) {
        const std::optional<Bytes> header = m_reader->Read(m_fileOffset, kReplayRecordHeaderSize);
        if (!header)
            return false; // a cut-off record ends the records
        const auto [frame, time, length] = ReadRecordHeader(*header);
        // Not due yet. Offset and count stay, so the next call looks at the same record again; a
        // caller can read until it gets false in each frame.
        if (static_cast<uint32_t>(m_clock.elapsed) < time)
            return false;
        const uint32_t next = m_fileOffset + kReplayRecordHeaderSize + length;
        // A record too short for a packet id holds no packet; its length still tells where the next one begins.
        if (length < kPacketIdSize) {
            m_fileOffset = next;
            ++m_recordCount;
            continue;
        }
        std::optional<Bytes> bytes = m_reader->Read(m_fileOffset + kReplayRecordHeaderSize, length);
        if (!bytes)
            return false;
        ScrambleRecord(*bytes, m_dateWord, m_timeWord);
        packet = std::move(*bytes);
        m_fileOffset = next;
        ++m_recordCount;
        return true;
    }
    return false;
}

// Goes with ResetCounters: if the elapsed time stayed where it was, the records up to that time
// would fall due at once.
void CReplayMgr::RewindToChunk()
{
    m_recordCount = 0;
    m_fileOffset = m_table[kFirstChunkId].offset;
}

// The session information and the file

void CReplayMgr::ResetInfo()
{
    // Comes first, because finishing an open recording still needs the information, the words and
    // the counts cleared below.
    CloseFile();
    ClearSessionInfo();
    m_info.magic = kReplayMagicWord;
    m_recordCount = 0;
    m_fileMode = -1;
    m_fileOffset = 0;
}

void CReplayMgr::ClearSessionInfo()
{
    const auto options = m_info.options;
    m_info = {.options = options};
    m_dateWord = m_timeWord = 0;
}

bool CReplayMgr::SetHeaderInfo(uint32_t dateWord, uint32_t timeWord, std::string_view playerName,
                               std::string_view mapName, int mapType, Point cell, int direction, int serviceType,
                               int serverType, int sex)
{
    // Only a name that is not there at all is refused; an empty one is stored.
    if (playerName.data() == nullptr || mapName.data() == nullptr)
        return false;
    m_dateWord = dateWord;
    m_timeWord = timeWord;
    m_info.playerName = playerName;
    m_info.mapName = mapName;
    m_info.mapType = mapType;
    m_info.cellX = cell.x;
    m_info.cellY = cell.y;
    m_info.direction = direction;
    m_info.serviceType = serviceType;
    m_info.serverType = serverType;
    m_info.sex = sex;
    m_info.magic = kReplayMagicWord;
    return true;
}

bool CReplayMgr::SetInfoBlock(std::span<const uint8_t> options)
{
    // A shorter span changes just the first options and keeps the rest; what a longer one has
    // beyond the array is ignored.
    std::copy_n(options.begin(), std::min(options.size(), m_info.options.size()), m_info.options.begin());
    return true;
}

int CReplayMgr::WriteHeader(int kind)
{
    // Comes before the totals are taken, since a failed flush lowers both the count and the
    // offset.
    const bool flushed = FlushRecords();
    m_info.totalRecords = m_recordCount;
    m_info.recordsEnd = m_fileOffset;
    // Undoes the second word that a periodic rewrite leaves here, so a recording closed in the
    // ordinary way ends with the first one.
    m_info.magic = kReplayMagicWord;
    switch (kind) {
    case kHeaderFirst: {
        m_table[static_cast<int>(ReplayChunk::EndMark)].id = kReplayTableEnd;
        const Bytes info = BuildSessionInfo(m_info);
        // Appending the information now fixes its place and length, which the later rewrites
        // reuse. The table is not written until the first of those.
        if (!SaveChunk(static_cast<int>(ReplayChunk::SessionInfo), info))
            return 0;
        return WriteAt(0, MakeReplayTextHeader()) &&
               WriteAt(kReplayMagicOffset, MakeReplayMagicBlock(m_info.magic, m_dateWord, m_timeWord));
    }
    case kHeaderPeriodic: {
        // The first 1199 calls just flush the waiting records; the 1200th rewrites the header as
        // well.
        if (++m_periodicCalls != kPeriodicRewriteCalls)
            return flushed;
        m_info.magic = kReplayRewrittenMagicWord;
        // A recording that is never stopped, its client killed, plays up to here: the file then carries the second
        // word in both places, and the length so far.
        ReplaySessionInfo sofar = m_info;
        // Set in a copy, because CloseFile takes a length of 0 in m_info to mean that the
        // recording was not stopped, and then measures it.
        sofar.recordedLength = static_cast<int>(Now() - m_clock.timeBase);
        if (!RewriteSessionInfo(sofar))
            return 0;
        m_periodicCalls = 0;
        return flushed;
    }
    case kHeaderFinal:
        return RewriteSessionInfo(m_info) && flushed;
    default:
        return 0;
    }
}

bool CReplayMgr::RewriteSessionInfo(const ReplaySessionInfo& info)
{
    const bool written = SaveChunk(static_cast<int>(ReplayChunk::SessionInfo), BuildSessionInfo(info), kChunkRewrite) &&
                         WriteAt(kReplayTableOffset, WriteReplayTable(m_table)) &&
                         WriteAt(kReplayMagicOffset, MakeReplayMagicBlock(info.magic, m_dateWord, m_timeWord));
    // One success is enough: a later failed rewrite does not take back that the file was given a
    // table.
    m_hasTable = m_hasTable || written;
    return written;
}

bool CReplayMgr::ReadHeader()
{
    if (!m_reader)
        return false;
    const std::optional<Bytes> block = m_reader->Read(kReplayMagicOffset, kMagicBlockSize);
    const uint32_t magic = block ? ByteView(*block).U32(0) : 0;
    if (magic != kReplayMagicWord && magic != kReplayRewrittenMagicWord)
        return false;
    // Both words must be in place before ReadChunk below, which unscrambles with them.
    m_dateWord = ByteView(*block).U32(4);
    m_timeWord = ByteView(*block).U32(8);
    m_table = ReadReplayTable(m_reader->Read(kReplayTableOffset, kReplaySlotCount * kReplaySlotSize).value_or(Bytes{}));

    // Only what this file holds: items that it lacks do not keep the values of a file opened before.
    m_info = {.options = m_info.options};
    const Bytes info = ReadChunk(ReplayChunk::SessionInfo);
    // The map name becomes the name of a world file.
    if (ParseSessionInfo(info, magic, m_info) < 0 || !IsPlainFileName(m_info.mapName)) {
        // The option bytes that the refused file put there go too.
        ClearSessionInfo();
        // ClearSessionInfo keeps the options, so they need clearing separately here.
        m_info.options = {};
        return false;
    }
    return true;
}

bool CReplayMgr::OpenFile(std::string_view path, int mode)
{
    CloseFile();
    // Must follow CloseFile, which still writes the old table when it finishes a recording.
    m_table = {};
    m_fileMode = mode;
    if (path.empty())
        return false;
    if (mode == kReplayWrite) {
        m_hasTable = false;
        const std::optional<std::string> disk = DiskPathForWriting(path);
        if (disk)
            m_writer = std::make_unique<InPlaceFile>(*disk);
        if (!m_writer || !m_writer->IsOpen()) {
            m_writer.reset();
            return false;
        }
        m_writerPath = path;
        // Records and chunks start here; the text header, the magic block and the table have fixed
        // places of their own, which WriteHeader fills.
        m_fileOffset = kReplayDataOffset;
        return true;
    }
    if (mode != kReplayRead)
        return false;
    const std::optional<std::string> disk = FindOnDisk(path);
    m_reader = std::make_unique<ReadOnlyFile>();
    if (disk && m_reader->Open(*disk) && ReadHeader())
        return true;
    m_reader.reset();
    ClearSessionInfo();
    m_table = {};
    return false;
}

bool CReplayMgr::CloseFile()
{
    m_reader.reset();
    if (!m_writer)
        return true;
    // A recording that ends without being stopped, on leaving the game during a change of map, keeps its length.
    if (m_info.recordedLength == 0)
        StoreRecordedLength();
    // Needs the writer still open: it flushes the last batch before it writes the totals.
    const bool written = WriteHeader(kHeaderFinal) == 1;
    const bool closed = m_writer->Close();
    m_writer.reset();
    // Without any table of its chunks the file could never be played, so it does not stay.
    if (!m_hasTable)
        DeleteDiskFile(m_writerPath);
    return written && closed && m_hasTable;
}

bool CReplayMgr::IsFileOpen() const
{
    return m_writer || m_reader;
}

// Chunks

bool CReplayMgr::SaveChunk(int id, ByteSpan bytes, int how)
{
    if (!InRange(id, kFirstChunkId, kLastChunkId) || bytes.empty() || !m_writer)
        return false;
    REPLAY_CHUNK_ENTRY& slot = m_table[id];
    // Waiting records own the bytes just before m_fileOffset, and a failed flush moves that offset
    // back, so they go out before a chunk is placed.
    if (!FlushRecords())
        return false;
    if (how != kChunkAppend) {
        // In place: the chunk's own length of the bytes, never more.
        return slot.id == id && bytes.size() >= slot.length && WriteScrambled(slot.offset, bytes.first(slot.length));
    }
    if (!WriteScrambled(m_fileOffset, bytes))
        return false;
    // Filled after the write has succeeded, so a failed one leaves the table as it was. A chunk of
    // 200 bytes at 1000 moves the offset to 1200.
    slot = {.id = id, .length = static_cast<uint32_t>(bytes.size()), .offset = m_fileOffset};
    m_fileOffset += slot.length;
    return true;
}

Bytes CReplayMgr::ReadChunk(int id) const
{
    const int slot = FindChunk(id);
    if (slot < 0 || !m_reader || m_table[slot].offset == 0 || m_table[slot].length == 0)
        return {};
    // A chunk that reaches past the end of the file reads as none.
    std::optional<Bytes> bytes = m_reader->Read(m_table[slot].offset, m_table[slot].length);
    if (!bytes)
        return {};
    ScrambleRecord(*bytes, m_dateWord, m_timeWord);
    return std::move(*bytes);
}

// Gives the number of bytes copied: a longer chunk is cut to the buffer, and a shorter one leaves
// the buffer's rest untouched.
int CReplayMgr::ReadChunkInto(int id, std::span<uint8_t> buffer) const
{
    if (buffer.empty())
        return 0;
    const Bytes chunk = ReadChunk(id);
    const size_t copied = std::min(chunk.size(), buffer.size());
    std::copy_n(chunk.begin(), copied, buffer.begin());
    return static_cast<int>(copied);
}

int CReplayMgr::FindChunk(int id) const
{
    if (!InRange(id, kFirstChunkId, kLastChunkId))
        return -1;
    // SaveChunk puts a chunk in the slot of its own id, so this is the usual case; the search
    // serves a table read in another order.
    if (m_table[id].id == id)
        return id;
    const auto found = std::ranges::find(m_table, id, &REPLAY_CHUNK_ENTRY::id);
    return found == m_table.end() ? -1 : static_cast<int>(found - m_table.begin());
}

bool CReplayMgr::WriteAt(uint32_t offset, ByteSpan bytes)
{
    return m_writer && m_writer->WriteAt(offset, AsText(bytes));
}

bool CReplayMgr::WriteScrambled(uint32_t offset, ByteSpan bytes)
{
    // Scrambling works in place, and the caller's bytes must stay readable.
    Bytes copy(bytes.begin(), bytes.end());
    // ReadChunk makes the same call to get the bytes back, so ScrambleRecord has to remain its own
    // inverse for the same two words.
    ScrambleRecord(copy, m_dateWord, m_timeWord);
    return WriteAt(offset, copy);
}
