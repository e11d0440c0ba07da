// Records a play session into a replay file and plays one back in place of the server connection.
//
// While recording, every packet that it is told to keep becomes a time-stamped record, and the client's state at the
// start is saved as chunks (ReplaySaveData.h). While playing, the packet pump takes each record once the play clock
// has reached its time; the clock runs at 0.25 to 4 times real time. The bytes are in ReplayFormat.h.
#pragma once

#include "base/Bytes.h"
#include "base/Geometry.h"
#include "base/Singleton.h"
#include "replay/ReplayFormat.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

class InPlaceFile;
class ReadOnlyFile;

enum ReplayState : int {
    kReplayIdle = 1,
    kReplayRecording = 2,
    kReplayRecordingHeld = 3, // while the map changes; nothing is recorded
    kReplayLoaded = 6,        // loaded, paused or finished: the play clock stands
    kReplayPlaying = 7,
    kReplayPlayingHeld = 8, // while the map changes: the clock runs, no record is read
};

// How a record is timed.
enum ReplayMark : int {
    kRecordUntimed = ')', // due as soon as the one before it
    kRecordTimed = '*',
    kRecordTimedAhead = '+', // the moment plus some milliseconds
};

enum ReplayFileMode : int {
    kReplayWrite = 31,
    kReplayRead = 32,
};

// How WriteHeader is called.
enum ReplayHeaderKind : int {
    kHeaderFirst = 11,    // after the save data: session information, text header and magic block
    kHeaderPeriodic = 12, // once per pass of the packet pump
    kHeaderFinal = 13,    // on closing
};

// How a chunk is written.
enum ReplayChunkWrite : int {
    kChunkAppend = 14,
    kChunkRewrite = 15,
};

// The boxes of the recording window, as option bytes 0 to 8. Bytes 9 to 29 stay 1.
enum class ReplayOption : int { BasicInfo, Equip, Item, Skill, Guild, Party, Chatting, Shortcut, All };
constexpr int kReplayOptionBoxes = 9;

class CReplayMgr : public Singleton<CReplayMgr> {
public:
    CReplayMgr();
    ~CReplayMgr();

    // State: 1 to 3 clear g_replayPlaying and 6 to 8 set it. 4 and 5 are other names of 1 and 6 and leave the flag
    // alone; any other number outside 1 to 8 gives 1, also leaving the flag.
    bool SetState(int state);
    int State() const { return m_state; }
    // While playing, the storage holds what the recording saved, and the storage lists that the recorded packets
    // bring are not added to it unless this is set.
    bool AllowsStorageChanges() const { return m_allowsStorageChanges; }
    void AllowStorageChanges(bool allowed) { m_allowsStorageChanges = allowed; }

    // Clock and speed
    void ResetTimer();
    void ResetCounters();
    // Once per frame; 0 when the play clock has just reached the recorded length.
    int AdvanceFrame();
    void StoreRecordedLength();
    // The recorded length: hours in bits 0 to 15, minutes in 16 to 23, seconds in 24 to 31.
    uint32_t GetPlayTime() const;
    void SpeedUp();
    void SpeedDown();
    void SetSpeed(float speed) { m_clock.speed = speed; }
    float Speed() const { return m_clock.speed; }
    int GetSpeedIndex() const;      // 1 to 7 for 0.25 to 16, 0 for any other speed
    float GetSpeedInterval() const; // what times of steps are multiplied by
    float GetSpeedFactor() const;   // what delays of motions are multiplied by
    int ElapsedPlayTime() const { return m_clock.elapsed; }
    // What a progress bar reads as it draws: the play clock and the recorded length, in milliseconds.
    const int* PlayPositionSource() const { return &m_clock.elapsed; }
    const int* RecordedLengthSource() const { return &m_info.recordedLength; }
    uint32_t RecordingStart() const { return m_clock.timeBase; }
    // Pausing: the paused span is added to the time base.
    void ShiftTimeBase(uint32_t milliseconds) { m_clock.timeBase += milliseconds; }

    // Recording. Callers record only in state 2. Records reach the file in batches, at the latest with the next
    // WriteHeader, which fails when they could not be written.
    bool ShouldRecord(uint16_t packetId) const;
    bool RecordPacket(ByteSpan packet, int mark = kRecordTimed, int extraMs = 0);
    bool RecordPacketVector(const Bytes& packet, int mark = kRecordTimed, int extraMs = 0);
    bool MarkRecordStart();

    // Playback: the next due record, in state 7 only. The buffer takes the packet with its own length.
    bool ReadRecord(Bytes& packet);
    void RewindToChunk();

    // The session information and the file
    // Closes a file still open and clears the session information, keeping the option bytes.
    void ResetInfo();
    bool SetHeaderInfo(uint32_t dateWord, uint32_t timeWord, std::string_view playerName, std::string_view mapName,
                       int mapType, Point cell, int direction, int serviceType, int serverType, int sex);
    bool SetInfoBlock(std::span<const uint8_t> options);
    bool HasOption(ReplayOption option) const { return m_info.options[static_cast<int>(option)] != 0; }
    const ReplaySessionInfo& Info() const { return m_info; }
    uint32_t DateWord() const { return m_dateWord; }
    uint32_t TimeWord() const { return m_timeWord; }
    int WriteHeader(int kind);
    bool ReadHeader();
    // The path is a game name. Whatever was open is closed first and the chunk table emptied. A recording is written
    // under its own name from the start: what the periodic rewrite leaves on the disk plays what was recorded up to
    // then, even when the client ends without closing the file.
    bool OpenFile(std::string_view path, int mode);
    // False when the recording could not be written whole. One whose table never reached the disk is removed.
    bool CloseFile();
    bool IsFileOpen() const;

    // Chunks 1 to 24 of the file
    bool SaveChunk(int id, ByteSpan bytes, int how = kChunkAppend);
    Bytes ReadChunk(int id) const;
    Bytes ReadChunk(ReplayChunk id) const { return ReadChunk(static_cast<int>(id)); }
    // Copies the chunk into the buffer, as much of it as fits; the number of bytes copied, 0 for none.
    int ReadChunkInto(int id, std::span<uint8_t> buffer) const;
    int FindChunk(int id) const;
    const ReplayChunkTable& Table() const { return m_table; }

    // Where the recording window stood before a change of map closed it.
    Point m_controlWindowPos;

private:
    struct PlayClock {
        int frameBase = 0;
        uint32_t timeBase = 0;
        uint32_t lastTick = 0;
        int frameCount = 0;
        int elapsed = 0; // the play clock, ms
        float carry = 0; // the part of a millisecond that the last frame left over
        float speed = 1.0f;
    };

    // Records waiting to be written, from the offset on. The room is taken once, for a batch and one largest record
    // over it, so that recording a packet neither grows nor clears memory.
    struct PendingRecords {
        std::unique_ptr<uint8_t[]> room;
        size_t size = 0;
        uint32_t offset = 0;
        uint32_t records = 0;

        ByteSpan Filled() const { return {room.get(), size}; }
    };

    // False when they could not be written; they are then dropped, and the file announces only what it holds.
    bool FlushRecords();
    bool WriteAt(uint32_t offset, ByteSpan bytes);
    // Scrambles a copy.
    bool WriteScrambled(uint32_t offset, ByteSpan bytes);
    // The session information in place, the table, and the magic word at the head of the file to match.
    bool RewriteSessionInfo(const ReplaySessionInfo& info);
    void ClearSessionInfo();

    int m_state = kReplayIdle;
    // The frame that reached the end of the recording stopped the clock: what was due by then is still handed out.
    bool m_endReached = false;
    bool m_allowsStorageChanges = false;
    PlayClock m_clock;
    uint32_t m_dateWord = 0;
    uint32_t m_timeWord = 0;
    ReplaySessionInfo m_info;
    ReplayChunkTable m_table{};
    int m_fileMode = -1;
    std::unique_ptr<InPlaceFile> m_writer;
    std::string m_writerPath; // the game name of the recording
    bool m_hasTable = false;  // the file being written has a table of its chunks, and so can be read
    std::unique_ptr<ReadOnlyFile> m_reader;
    uint32_t m_fileOffset = 0; // of writing, or of reading
    uint32_t m_recordCount = 0;
    PendingRecords m_pending;
    int m_periodicCalls = 0; // over the whole run, across recordings
};

inline CReplayMgr& ReplayMgr()
{
    return CReplayMgr::GetInstance();
}

// 1 while a replay is loaded or playing (states 6 to 8), 0 otherwise; only CReplayMgr::SetState changes it.
extern int g_replayPlaying;
// What timed displays count by: the play clock during a playback, the real clock otherwise.
uint32_t PlayClockNow();
