/*
 * Records replays into a temporary client folder, plays them back under a clock that moves only
 * when told to, and compares the packets, the times and the bytes on disk. A recording sets its
 * header information, opens the file, saves chunks, writes the header, marks the start of the
 * records and then adds packets; closing completes the file. Playback opens the file, resets
 * counters and timer, and then alternates between advancing a frame and fetching the records that
 * are due. Manager state, the global playing flag and the clock are shared by these steps, so
 * their order matters. Further tests damage or interrupt files, and check how the list names,
 * finds and opens them.
 */
#include "core/Paths.h"
#include "platform/DiskFile.h"
#include "replay/CReplayFileList.h"
#include "replay/CReplayMgr.h"
#include "support/SteppedClock.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>

namespace {

// The year takes the low 16 bits, the month the next eight and the day the top eight, giving
// 0x110507E8. The time leaves its lowest byte zero and puts hour, minute and second above it.
constexpr uint32_t kDate = 2024 | 5 << 16 | 17 << 24;
constexpr uint32_t kTime = 14 << 8 | 30 << 16 | 9 << 24;

// A packet of 2 + 4 + 1 = 7 bytes. With the ten bytes of a record header it takes 17 in the file,
// a size that the tests on damaged records count with. The value x tells the packets apart.
Bytes Walk(uint16_t id, int x)
{
    return ByteWriter().U16(id).U32(x).U8(7).Take();
}

// Members are built in the order of their declaration and destroyed in reverse. The folder
// therefore exists before the constructor makes Replay in it, and is removed only after the list
// and the manager are gone.
struct ReplayFile : testing::Test {
    ReplayFile()
    {
        MakeDirectoryPath("Replay");
        m_list->SetReplayMgr(m_mgr.get());
    }
    // The flag is a plain global that outlives the manager.
    ~ReplayFile() override { g_replayPlaying = 0; }

    // A recording of the given packets, each some milliseconds after the one before.
    void Record(const std::vector<Bytes>& packets, uint32_t gap = 100, std::string_view path = "Replay\\a.vrp")
    {
        ReplayMgr().ResetInfo();
        ASSERT_TRUE(ReplayMgr().SetHeaderInfo(kDate, kTime, "Elowen", "prontera", 3, {50, 60}, 2, 0, 1, 1));
        ASSERT_TRUE(ReplayMgr().OpenFile(path, kReplayWrite));
        ReplayMgr().SetState(kReplayRecording);
        ReplayMgr().SaveChunk(3, Bytes{1, 2, 3, 4, 5});
        ReplayMgr().WriteHeader(kHeaderFirst);
        ReplayMgr().MarkRecordStart();
        // Recorded before the timer is reset and marked as untimed, this packet is due as soon as
        // playback starts. It also counts as a record, so a file holds one more than the packets
        // passed in.
        ReplayMgr().RecordPacket(Walk(0x01d6, 9), kRecordUntimed);
        ReplayMgr().ResetTimer();
        for (const Bytes& packet : packets) {
            // The clock moves before each packet, so packet n is stamped n * gap. Three packets
            // with the default gap come at 100, 200 and 300 ms, and the recorded length is 300.
            m_clock.Advance(gap);
            ReplayMgr().RecordPacket(packet);
        }
        ReplayMgr().SetState(kReplayIdle);
        // The length is taken from the running clock, so it has to be stored before a test moves
        // the clock on.
        ReplayMgr().StoreRecordedLength();
        ASSERT_TRUE(ReplayMgr().CloseFile());
    }

    bool Play(std::string_view path = "Replay\\a.vrp")
    {
        if (!ReplayMgr().OpenFile(path, kReplayRead))
            return false;
        ReplayMgr().SetState(kReplayLoaded);
        ReplayMgr().ResetCounters();
        // Reading the header and the chunks moves the place in the file, so playback has to be set
        // back to the first record.
        ReplayMgr().RewindToChunk();
        ReplayMgr().ResetTimer(); // as the first press of play does
        ReplayMgr().SetState(kReplayPlaying);
        return true;
    }

    // Collects records until the manager has none due, without moving the clock. A second call at
    // the same time therefore returns only what became due in between.
    std::vector<Bytes> Due()
    {
        std::vector<Bytes> packets;
        for (Bytes packet; ReplayMgr().ReadRecord(packet);)
            packets.push_back(packet);
        return packets;
    }

    std::string FileBytes(std::string_view name = "Replay/a.vrp") const { return m_folder.Read(name); }

    SteppedClock m_clock;
    TempClientFolder m_folder;
    std::unique_ptr<CReplayMgr> m_mgr = CReplayMgr::CreateInstance();
    std::unique_ptr<CReplayFileList> m_list = CReplayFileList::CreateInstance();
};

// The same call with the same date and time scrambles and restores. Of seven bytes the first four
// change, and the three that do not fill another group of four stay readable.
TEST(ReplayScramble, IsItsOwnInverseAndLeavesTheTail)
{
    Bytes packet{1, 2, 3, 4, 5, 6, 7};
    ScrambleRecord(packet, kDate, kTime);
    EXPECT_NE(Bytes(packet.begin(), packet.begin() + 4), (Bytes{1, 2, 3, 4}));
    EXPECT_EQ(Bytes(packet.begin() + 4, packet.end()), (Bytes{5, 6, 7}));
    ScrambleRecord(packet, kDate, kTime);
    EXPECT_EQ(packet, (Bytes{1, 2, 3, 4, 5, 6, 7}));
}

TEST(ReplayHeader, TextAndSessionInformation)
{
    const Bytes text = MakeReplayTextHeader();
    ASSERT_EQ(text.size(), 100u);
    EXPECT_EQ(AsText(text).substr(0, 39), "<< Vornakel Replay File Version 0.05 >>");
    EXPECT_EQ(AsText(text).substr(44, 21), " Do not modify file! ");
    EXPECT_EQ(AsText(text).substr(95, 2), "\r\n");

    ReplaySessionInfo info{.sex = 1, .playerName = "Elowen", .mapName = "prontera", .totalRecords = 9};
    info.magic = kReplayMagicWord;
    const Bytes bytes = BuildSessionInfo(info);
    EXPECT_EQ(bytes.size(), 254u);
    ReplaySessionInfo back;
    // The parser returns the number of bytes it has used, or -1 if the magic word in the data is
    // not the expected one.
    EXPECT_EQ(ParseSessionInfo(bytes, kReplayMagicWord, back), 254);
    EXPECT_EQ(back.playerName, "Elowen");
    EXPECT_EQ(back.totalRecords, 9u);
    EXPECT_EQ(ParseSessionInfo(bytes, kReplayRewrittenMagicWord, back), -1) << "another magic word";
}

TEST_F(ReplayFile, PlaysBackWhatWasRecordedInTime)
{
    Record({Walk(0x0080, 1), Walk(0x0087, 2), Walk(0x0080, 3)});
    const std::string bytes = FileBytes();
    EXPECT_EQ(ByteView(AsBytes(bytes)).U32(100), kReplayMagicWord);
    // The text takes 100 bytes and magic word, date and time another 12. After them come 24 slots
    // of ten bytes, so the end mark lies at 112 + 240 = 352.
    EXPECT_EQ(ByteView(AsBytes(bytes)).U16(112 + 24 * 10), 111) << "the end mark";

    ASSERT_TRUE(Play());
    EXPECT_EQ(ReplayMgr().Info().playerName, "Elowen");
    EXPECT_EQ(ReplayMgr().Info().mapName, "prontera");
    EXPECT_EQ(ReplayMgr().Info().recordedLength, 300);
    EXPECT_EQ(ReplayMgr().ReadChunk(3), (Bytes{1, 2, 3, 4, 5}));
    for (int empty : {5, 11, 24, 0, 25})
        EXPECT_TRUE(ReplayMgr().ReadChunk(empty).empty()) << empty;
    std::array<uint8_t, 8> buffer{};
    EXPECT_EQ(ReplayMgr().ReadChunkInto(3, buffer), 5);
    EXPECT_EQ(buffer, (std::array<uint8_t, 8>{1, 2, 3, 4, 5}));
    EXPECT_EQ(ReplayMgr().ReadChunkInto(5, buffer), 0);
    EXPECT_EQ(ReplayMgr().ReadChunkInto(3, {}), 0) << "without a buffer";

    EXPECT_EQ(Due(), std::vector<Bytes>{Walk(0x01d6, 9)}) << "the untimed record is due at once";
    ReplayMgr().AdvanceFrame();
    // Only the record stamped 100 is due at 150; those at 200 and 300 have to wait.
    m_clock.Advance(150);
    ReplayMgr().AdvanceFrame();
    EXPECT_EQ(Due(), std::vector<Bytes>{Walk(0x0080, 1)});
    m_clock.Advance(1000);
    EXPECT_EQ(ReplayMgr().AdvanceFrame(), 0) << "the end";
    // The clock stands at 1150, but the play time stops at the recorded length.
    EXPECT_EQ(ReplayMgr().ElapsedPlayTime(), 300);
    EXPECT_EQ(ReplayMgr().State(), kReplayLoaded);
    EXPECT_EQ(g_replayPlaying, 1) << "the end leaves the flag";
    EXPECT_EQ(Due(), (std::vector<Bytes>{Walk(0x0087, 2), Walk(0x0080, 3)}))
        << "what fell due in the frame that ended the recording still plays";
}

TEST_F(ReplayFile, NothingIsHandedOutWhilePaused)
{
    Record({Walk(0x0080, 1), Walk(0x0087, 2)});
    ASSERT_TRUE(Play());
    EXPECT_EQ(Due(), std::vector<Bytes>{Walk(0x01d6, 9)});
    ReplayMgr().AdvanceFrame();
    m_clock.Advance(1000);
    EXPECT_EQ(ReplayMgr().AdvanceFrame(), 0);
    // The end of the recording has already set this state, and records that fell due may still be
    // fetched then. Setting it from outside is what holds them back, until playing is set again.
    ReplayMgr().SetState(kReplayLoaded); // paused by the player after the end
    EXPECT_TRUE(Due().empty()) << "nothing outside state 7 once the player has paused";
    ReplayMgr().SetState(kReplayPlaying);
    EXPECT_EQ(Due(), (std::vector<Bytes>{Walk(0x0080, 1), Walk(0x0087, 2)}));
}

TEST_F(ReplayFile, ChatIsKeptOnlyWithItsBox)
{
    // The seventh entry is the box for chat and the only one not ticked. It decides about 0x008d,
    // while the other ids below give the same answer without it.
    std::array<uint8_t, kReplayOptionBoxes> options{1, 1, 1, 1, 1, 1, 0, 1, 1};
    ReplayMgr().SetInfoBlock(options);
    EXPECT_FALSE(ReplayMgr().ShouldRecord(0x008d));
    EXPECT_TRUE(ReplayMgr().ShouldRecord(0x0080));
    EXPECT_TRUE(ReplayMgr().ShouldRecord(0x08ae)) << "the client's own events";
    EXPECT_FALSE(ReplayMgr().ShouldRecord(0x0064));
    options[6] = 1;
    ReplayMgr().SetInfoBlock(options);
    EXPECT_TRUE(ReplayMgr().ShouldRecord(0x008d));
}

TEST_F(ReplayFile, StatesAndTheirFlag)
{
    // Marks the states that leave the flag alone; the flag itself is 0 or 1, so -1 cannot be
    // confused with a value. State 5 turns into 6 without raising the flag, and numbers outside 1
    // to 8 turn into 1.
    constexpr int kKept = -1;
    for (auto [state, becomes, flag] : {std::tuple{1, 1, 0},
                                        {2, 2, 0},
                                        {3, 3, 0},
                                        {4, 1, kKept},
                                        {5, 6, kKept},
                                        {6, 6, 1},
                                        {7, 7, 1},
                                        {8, 8, 1},
                                        {0, 1, kKept},
                                        {9, 1, kKept},
                                        {-3, 1, kKept}}) {
        // Each state is entered once with the flag at 0 and once with it at 1. From one starting
        // value alone, a kept flag could not be told from one that was set to that value.
        for (int before : {0, 1}) {
            ReplayMgr().SetState(before ? kReplayPlaying : kReplayRecording);
            EXPECT_TRUE(ReplayMgr().SetState(state));
            EXPECT_EQ(ReplayMgr().State(), becomes) << state;
            EXPECT_EQ(g_replayPlaying, flag == kKept ? before : flag) << state << " from " << before;
        }
    }
}

TEST_F(ReplayFile, SpeedsAndTheirClock)
{
    // The lowest step has index 1, and a further step down stays there. Four steps up lead to
    // index 5, the speed 4, where a fifth changes nothing. The speed 8 can only be set directly.
    m_mgr->SetSpeed(0.25f);
    m_mgr->SpeedDown();
    EXPECT_EQ(m_mgr->GetSpeedIndex(), 1);
    for (int index = 2; index <= 5; ++index) {
        m_mgr->SpeedUp();
        EXPECT_EQ(m_mgr->GetSpeedIndex(), index);
    }
    m_mgr->SpeedUp();
    EXPECT_EQ(m_mgr->Speed(), 4.0f);
    EXPECT_FLOAT_EQ(m_mgr->GetSpeedFactor(), 0.6f);
    m_mgr->SetSpeed(8);
    m_mgr->SpeedDown();
    EXPECT_EQ(m_mgr->GetSpeedIndex(), 6) << "8 cannot be stepped";
    EXPECT_EQ(m_mgr->GetSpeedInterval(), 0.125f);

    // A single packet after ten seconds keeps the recording from ending while the play time is
    // measured.
    Record({Walk(0x0080, 1)}, 10'000);
    ASSERT_TRUE(Play());
    m_mgr->SetSpeed(4);
    m_mgr->AdvanceFrame();
    m_clock.Advance(250);
    m_mgr->AdvanceFrame();
    EXPECT_EQ(m_mgr->ElapsedPlayTime(), 1000);
    m_mgr->SetSpeed(0.25f);
    // Each frame adds 3 / 4 = 0.75 ms. Cut to whole milliseconds, every frame would add nothing
    // and the time would stay at 1000; with the fractions carried over, four frames add 3.
    for (int frame = 0; frame < 4; ++frame) {
        m_clock.Advance(3);
        m_mgr->AdvanceFrame();
    }
    EXPECT_EQ(m_mgr->ElapsedPlayTime(), 1003) << "quick frames at a quarter of the speed still move the clock";
}

TEST_F(ReplayFile, PlayTimeIsPacked)
{
    m_mgr->ResetTimer();
    // These are 3725 seconds, or 1 hour, 2 minutes and 5 seconds. The hours take the low 16 bits,
    // the minutes start at bit 16 and the seconds at bit 24.
    m_clock.Advance(3'725'000);
    m_mgr->StoreRecordedLength();
    EXPECT_EQ(m_mgr->GetPlayTime(), 1u | 2u << 16 | 5u << 24);
}

TEST_F(ReplayFile, HeldStatesKeepTheTimer)
{
    m_mgr->ResetTimer();
    const uint32_t base = m_mgr->RecordingStart();
    // Without this step a reset would yield the same start again, and the test could not tell
    // whether it had been ignored.
    m_clock.Advance(500);
    for (int held : {kReplayRecordingHeld, kReplayPlayingHeld}) {
        m_mgr->SetState(held);
        m_mgr->ResetTimer();
        EXPECT_EQ(m_mgr->RecordingStart(), base);
    }
}

TEST_F(ReplayFile, DamagedFilesAreRefused)
{
    Record({Walk(0x0080, 1)});
    const std::string good = FileBytes();
    // A refusal has to leave nothing behind: no open file and no map name from a header that was
    // read in part. The conditions are evaluated from the left, so the last two look at the state
    // after the attempt.
    auto refused = [&](std::string bytes) {
        m_folder.Write("Replay/b.vrp", bytes);
        return !Play("Replay\\b.vrp") && !m_mgr->IsFileOpen() && m_mgr->Info().mapName.empty();
    };
    // The table runs from 112 to 362, so a file of 200 bytes breaks off inside it.
    EXPECT_TRUE(refused(good.substr(0, 200))) << "cut off in the table";
    EXPECT_TRUE(refused(std::string(good).replace(100, 1, "x"))) << "another magic word";
    std::string unclosed = good;
    // Clears the slots together with the end mark, as in a file whose recorder reserved the table
    // but did not come back to fill it.
    std::fill(unclosed.begin() + 112, unclosed.begin() + 362, '\0');
    EXPECT_TRUE(refused(unclosed)) << "a table that was never written";
    // The manager that has just refused three files must still open a sound one.
    EXPECT_TRUE(Play("Replay\\a.vrp"));
}

TEST_F(ReplayFile, TheSessionInformationIsTheFilesOwn)
{
    // Chunk 2 alone, its opening mark claiming the eight bytes of the first item.
    const auto write = [&](std::string_view name, const Bytes& items) {
        const Bytes info = ByteWriter().U16(950).U32(8).Append(items).U16(965).U32(20).Text("prontera", 20).Take();
        Bytes scrambled = info;
        // The information is scrambled with the same date and time that go into the header below,
        // since a reader has only those to undo it.
        ScrambleRecord(scrambled, kDate, kTime);
        ByteWriter file;
        file.Zeros(kReplayMagicOffset).U32(kReplayMagicWord).U32(kDate).U32(kTime);
        // A slot holds a tag, a length and an offset, 2 + 4 + 4 bytes. Two empty slots in front
        // put chunk 2 at index 2, and 21 behind it make up the 24. The end mark and its eight
        // bytes close the table before the data.
        file.Zeros(2 * kReplaySlotSize).U16(2).U32(info.size()).U32(kReplayDataOffset);
        file.Zeros(21 * kReplaySlotSize).U16(kReplayTableEnd).Zeros(8).Append(scrambled);
        m_folder.Write(name, file.Data());
    };
    write("Replay/a.vrp", ByteWriter().U16(961).U32(4).U32(7).Take());
    write("Replay/b.vrp", ByteWriter().U16(963).U32(4).U32(1).Take());
    ASSERT_TRUE(Play());
    EXPECT_EQ(m_mgr->Info().serviceType, 7);
    ASSERT_TRUE(Play("Replay\\b.vrp"));
    EXPECT_EQ(m_mgr->Info().sex, 1);
    EXPECT_EQ(m_mgr->Info().serviceType, 0) << "not the one of the file before";

    // A refused file leaves none of its option bytes behind.
    std::array<uint8_t, kReplayOptionCount> options;
    // Filled with 1, the options differ from the zeroed array in the comparison, so any byte taken
    // over from the refused file would show.
    options.fill(1);
    write("Replay/c.vrp", ByteWriter().U16(973).U32(options.size()).Append(options).U16(960).U32(4).U32(1).Take());
    EXPECT_FALSE(Play("Replay\\c.vrp"));
    EXPECT_EQ(m_mgr->Info().options, (std::array<uint8_t, kReplayOptionCount>{}));
}

TEST_F(ReplayFile, AMapNameFromTheFileStaysAName)
{
    for (std::string_view map : {"", "..\\..\\x", "a/b"}) {
        ReplayMgr().ResetInfo();
        ReplayMgr().SetHeaderInfo(kDate, kTime, "Elowen", map.empty() ? "x" : map, 0, {}, 0, 0, 0, 0);
        // The empty name goes into the file as a single null byte. All three names can be written;
        // it is the reading that turns them down.
        if (map.empty())
            ReplayMgr().SetHeaderInfo(kDate, kTime, "Elowen", std::string(1, '\0'), 0, {}, 0, 0, 0, 0);
        ASSERT_TRUE(ReplayMgr().OpenFile("Replay\\c.vrp", kReplayWrite));
        ReplayMgr().WriteHeader(kHeaderFirst);
        ReplayMgr().MarkRecordStart();
        ASSERT_TRUE(ReplayMgr().CloseFile());
        EXPECT_FALSE(ReplayMgr().OpenFile("Replay\\c.vrp", kReplayRead)) << map;
    }
}

TEST_F(ReplayFile, ACutOffRecordEndsTheRecords)
{
    Record({Walk(0x0080, 1), Walk(0x0080, 2)});
    const std::string whole = FileBytes();
    // The last record has 17 bytes and loses three of them. Its header is whole, but only four of
    // the seven packet bytes are left, so the record must not be handed out.
    m_folder.Write("Replay/b.vrp", whole.substr(0, whole.size() - 3));
    ASSERT_TRUE(Play("Replay\\b.vrp"));
    m_clock.Advance(1000);
    ReplayMgr().AdvanceFrame();
    // The frame above has run past the end and left the playing state, so it is set again before
    // the records are fetched.
    ReplayMgr().SetState(kReplayPlaying);
    EXPECT_EQ(Due().size(), 2u) << "the untimed one and the first walk";
}

// A record of a single byte holds no packet id, and playback once stopped at it for good.
TEST_F(ReplayFile, ARecordTooShortForAPacketIsPassedOver)
{
    Record({Walk(0x0080, 1), Walk(0x0080, 2), Walk(0x0080, 3)});
    std::string bytes = FileBytes();
    // The first two records, ten bytes of header and seven of packet each, become one of a single byte and one
    // whose packet is as much longer.
    const Bytes longer = ByteWriter().U16(0x0080).U32(4).Zeros(7).Take();
    // The new pair takes exactly the room of the old one: 10 + 1 and 10 + 13 bytes make 34, or
    // twice 17. The two records behind it stay where they are, and the size of the file does not
    // change.
    Bytes records(2 * kReplayRecordHeaderSize + 1 + longer.size());
    WriteRecord(std::span(records).first(kReplayRecordHeaderSize + 1), {.length = 1}, Bytes{0x80}, kDate, kTime);
    WriteRecord(std::span(records).subspan(kReplayRecordHeaderSize + 1), {.length = 13}, longer, kDate, kTime);
    // The file ends with four records of 17 bytes, the untimed one and three walks, so the first
    // begins 68 bytes before the end.
    bytes.replace(bytes.size() - 4 * 17, records.size(), AsText(records));
    m_folder.Write("Replay/b.vrp", bytes);

    ASSERT_TRUE(Play("Replay\\b.vrp"));
    m_clock.Advance(1000);
    ReplayMgr().AdvanceFrame();
    ReplayMgr().SetState(kReplayPlaying);
    EXPECT_EQ(Due(), (std::vector{longer, Walk(0x0080, 2), Walk(0x0080, 3)}));
}

TEST_F(ReplayFile, OpeningAFileForgetsTheChunksOfTheLast)
{
    Record({});
    ReplayMgr().ResetInfo();
    ReplayMgr().SetHeaderInfo(kDate, kTime, "Elowen", "prontera", 3, {50, 60}, 2, 0, 1, 1);
    ASSERT_TRUE(ReplayMgr().OpenFile("Replay\\b.vrp", kReplayWrite));
    // The recording above saved a chunk 3 in the other file. Its entry must be gone as soon as the
    // new file is open, or the new table would point to data that this file does not hold.
    EXPECT_EQ(ReplayMgr().FindChunk(3), -1);
    ReplayMgr().WriteHeader(kHeaderFirst);
    ReplayMgr().MarkRecordStart();
    ASSERT_TRUE(ReplayMgr().CloseFile());
    ASSERT_TRUE(Play("Replay\\b.vrp"));
    EXPECT_TRUE(ReplayMgr().ReadChunk(3).empty());
}

TEST_F(ReplayFile, AnUnstoppedRecordingKeepsItsLength)
{
    ReplayMgr().SetHeaderInfo(kDate, kTime, "Elowen", "prontera", 3, {50, 60}, 2, 0, 1, 1);
    ASSERT_TRUE(ReplayMgr().OpenFile("Replay\\a.vrp", kReplayWrite));
    ReplayMgr().WriteHeader(kHeaderFirst);
    ReplayMgr().MarkRecordStart();
    ReplayMgr().ResetTimer();
    m_clock.Advance(4000);
    // Nothing has stored the length here, so closing has to take it from the timer: 4000 ms since
    // the reset.
    ASSERT_TRUE(ReplayMgr().CloseFile());
    ASSERT_TRUE(Play());
    EXPECT_EQ(ReplayMgr().Info().recordedLength, 4000);
}

// A client killed while recording leaves the file under its own name, and it plays what the last periodic rewrite
// announced: the records up to then, for as long as the recording had run by then. The next recording takes the
// next number.
TEST_F(ReplayFile, AKilledRecordingPlaysUpToItsLastRewrite)
{
    m_list->m_userDefinedName = false;
    // The child records with its own copy of the manager and the clock. Only the file reaches the
    // parent, as it would a client started anew.
    const pid_t recorder = fork();
    ASSERT_GE(recorder, 0);
    if (recorder == 0) {
        ReplayMgr().SetHeaderInfo(kDate, kTime, "Elowen", "prontera", 3, {50, 60}, 2, 0, 1, 1);
        if (m_list->Open(kReplayWrite) != 1)
            _exit(1);
        ReplayMgr().SetState(kReplayRecording);
        ReplayMgr().SaveChunk(3, Bytes{1, 2, 3, 4, 5});
        ReplayMgr().WriteHeader(kHeaderFirst);
        ReplayMgr().MarkRecordStart();
        ReplayMgr().RecordPacket(Walk(0x01d6, 9), kRecordUntimed);
        ReplayMgr().ResetTimer();
        // The table is rewritten in passes 1200 and 2400. The packets of passes 600 and 1800 are
        // covered by then, but that of 2402 is not, so three records count together with the
        // untimed one. The length is that of pass 2400, 2400 * 16 = 38400 ms.
        for (int pass = 1; pass <= 2400 + 5; ++pass) {
            m_clock.Advance(16);
            if (pass == 600 || pass == 1800 || pass == 2402)
                ReplayMgr().RecordPacket(Walk(0x0080, pass));
            ReplayMgr().WriteHeader(kHeaderPeriodic); // each 1200th rewrites the table
        }
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(recorder, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "recorder ended with " << WEXITSTATUS(status);

    RemoveStaleTemporaryFilesBelow(ClientFolder(), {"data"}); // as the next start does
    ASSERT_TRUE(Play("Replay\\VornakelReplay_0001.vrp"));
    EXPECT_EQ(ReplayMgr().Info().playerName, "Elowen");
    EXPECT_EQ(ReplayMgr().Info().recordedLength, 2400 * 16);
    EXPECT_EQ(ReplayMgr().Info().totalRecords, 3u);
    EXPECT_EQ(ReplayMgr().ReadChunk(3), (Bytes{1, 2, 3, 4, 5}));
    // A minute is more than the 38400 ms announced, so everything that can play is due and the
    // play time has to stop at that length.
    m_clock.Advance(60'000);
    ReplayMgr().AdvanceFrame();
    EXPECT_EQ(Due(), (std::vector{Walk(0x01d6, 9), Walk(0x0080, 600), Walk(0x0080, 1800)}));
    EXPECT_EQ(ReplayMgr().ElapsedPlayTime(), 2400 * 16);
    m_list->MakeFileName();
    EXPECT_EQ(m_list->Path(), "Replay\\VornakelReplay_0002.vrp");
}

// The rewrite marks the file as a recording still running; one stopped after it has the first magic word in both
// places again.
TEST_F(ReplayFile, PeriodicRewriteKeepsAPlayableFile)
{
    ReplayMgr().SetHeaderInfo(kDate, kTime, "Elowen", "prontera", 3, {50, 60}, 2, 0, 1, 1);
    ASSERT_TRUE(ReplayMgr().OpenFile("Replay\\a.vrp", kReplayWrite));
    ReplayMgr().WriteHeader(kHeaderFirst);
    ReplayMgr().MarkRecordStart();
    ReplayMgr().ResetTimer();
    // The last of these 1200 calls is the one that rewrites the table; with one fewer the first
    // magic word would still be in the file.
    for (int pass = 0; pass < 1200; ++pass)
        ASSERT_EQ(ReplayMgr().WriteHeader(kHeaderPeriodic), 1);
    EXPECT_EQ(ByteView(AsBytes(FileBytes())).U32(100), kReplayRewrittenMagicWord);
    m_clock.Advance(500);
    ReplayMgr().StoreRecordedLength();
    ASSERT_TRUE(ReplayMgr().CloseFile());
    EXPECT_EQ(ByteView(AsBytes(FileBytes())).U32(100), kReplayMagicWord);
    ASSERT_TRUE(Play());
    EXPECT_EQ(ReplayMgr().Info().magic, kReplayMagicWord);
    EXPECT_EQ(ReplayMgr().Info().recordedLength, 500);
}

// Stands for a full disk: writes past the given size fail.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_before);
        // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it
        // lets the write fail with an error, as a full disk would.
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered. The hard one stays as it was, because an unprivileged
        // process could not raise it again in the destructor.
        const rlimit limit{bytes, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit goes first, so that no write can meet it after the signal has its former
        // action back.
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }

private:
    rlimit m_before{};
    void (*m_signal)(int) = nullptr;
};

TEST_F(ReplayFile, AWriteThatFailsLeavesNoGapInTheRecords)
{
    ReplayMgr().SetHeaderInfo(kDate, kTime, "Elowen", "prontera", 3, {50, 60}, 2, 0, 1, 1);
    ASSERT_TRUE(ReplayMgr().OpenFile("Replay\\a.vrp", kReplayWrite));
    ReplayMgr().WriteHeader(kHeaderFirst);
    ReplayMgr().MarkRecordStart();
    ReplayMgr().ResetTimer();
    EXPECT_TRUE(ReplayMgr().RecordPacket(Walk(0x0080, 1)));
    // Brings the first record to the disk before the limit applies, so that the failure below
    // concerns the large one alone.
    ASSERT_EQ(ReplayMgr().WriteHeader(kHeaderPeriodic), 1) << "written once a pass";
    {
        // There is room for 1000 bytes behind the records, but the packet has 4002. The limit
        // holds for all files of the process, so it is lifted at the end of this block.
        const FileSizeLimit full(ReplayMgr().Info().recordsEnd + 1000);
        ByteWriter large;
        large.U16(0x0080).Zeros(4000);
        ReplayMgr().RecordPacket(large.Take());
        EXPECT_EQ(ReplayMgr().WriteHeader(kHeaderPeriodic), 0) << "the disk is full";
    }
    // This record must take the place of the one that failed. If the large one were still counted,
    // or left a gap, playback would not find this one behind the first.
    EXPECT_TRUE(ReplayMgr().RecordPacket(Walk(0x0080, 3)));
    m_clock.Advance(100);
    ASSERT_TRUE(ReplayMgr().CloseFile());

    ASSERT_TRUE(Play());
    EXPECT_EQ(ReplayMgr().Info().totalRecords, 2u);
    // The clock did not move between the two recordings, so both records are stamped 0 and are due
    // without a frame.
    EXPECT_EQ(Due(), (std::vector<Bytes>{Walk(0x0080, 1), Walk(0x0080, 3)}));
}

// Names

TEST_F(ReplayFile, NewRecordingsAreNumberedInOnePassOverTheList)
{
    m_list->m_userDefinedName = false;
    auto next = [&] {
        m_list->MakeFileName();
        return m_list->Path();
    };
    // The lowest free number is wanted, not the one after the highest: with only 2 taken the
    // answer is 1, and with 1 and 2 taken it is 3. A name without a number, such as Fight, does
    // not count.
    m_folder.Write("Replay/VornakelReplay_0002.vrp", "");
    EXPECT_EQ(next(), "Replay\\VornakelReplay_0001.vrp");
    m_folder.Write("Replay/VornakelReplay_0001.vrp", "");
    m_folder.Write("Replay/Fight.vrp", "");
    EXPECT_EQ(next(), "Replay\\VornakelReplay_0003.vrp");
    m_folder.Write("Replay/VornakelReplay_0003.VRP", "");
    EXPECT_EQ(next(), "Replay\\VornakelReplay_0004.vrp") << "a file that the list leaves out is not overwritten";

    for (auto [first, second, made] :
         {std::tuple{"AAAAAAAAAAAAAAA0002.vrp", "VornakelReplay_0001.vrp", "Replay\\VornakelReplay_0002.vrp"},
          {"VornakelReplay_0002.vrp", "ZZZZZZZZZZZZZZZ0001.vrp", "Replay\\VornakelReplay_0003.vrp"}}) {
        // Listed by name, the 2 comes before the 1: the pass ends at 2, which is taken only in the second folder.
        TempClientFolder other;
        MakeDirectoryPath("Replay");
        other.Write(std::string("Replay/") + first, "");
        other.Write(std::string("Replay/") + second, "");
        EXPECT_EQ(next(), made) << first;
    }
}

// The list leaves out the ending in capitals, the longer ending, and X.vrp, which is a folder
// because a file was written inside it.
TEST_F(ReplayFile, TheListHoldsOnlyReplayFiles)
{
    m_folder.Write("Replay/OLD.VRP", "");
    m_folder.Write("Replay/Notes.vrpx", "");
    m_folder.Write("Replay/X.vrp/inner", "");
    m_folder.Write("Replay/b.vrp", "");
    m_folder.Write("Replay/MyReplayFile_0001_x.vrp", "");
    m_list->Scan();
    ASSERT_EQ(m_list->Entries().size(), 2u);
    EXPECT_EQ(*m_list->GetEntryName(0), "b.vrp") << "listed by name, whatever the letter case";
    EXPECT_EQ(m_list->Entries()[1].name, "MyReplayFile_0001_x.vrp");
    EXPECT_EQ(m_list->Entries()[1].number, 1);
    EXPECT_EQ(m_list->GetEntryName(-1), nullptr);
    // An index past the end selects the last entry, here 1. A negative one is refused and leaves
    // the selection alone.
    EXPECT_TRUE(m_list->Select(5));
    EXPECT_EQ(m_list->Selected(), 1);
    EXPECT_FALSE(m_list->Select(-1));
    EXPECT_EQ(m_list->Selected(), 1);
}

TEST_F(ReplayFile, TypedNames)
{
    m_folder.Write("Replay/Fight.vrp", "old");
    m_list->SetPath("Fight");
    // A name that is taken gets a result of its own, apart from the 0 for names that cannot be
    // used, and the path is cleared, so it has to be typed again.
    EXPECT_EQ(m_list->Open(kReplayWrite), CReplayFileList::kNameExists);
    EXPECT_EQ(m_list->Path(), "");

    for (std::string_view unsafe : {"..\\..\\data\\x", "a/b"}) {
        m_list->SetPath(unsafe);
        EXPECT_EQ(m_list->Open(kReplayWrite), 0) << unsafe;
    }
    m_list->SetPath(std::string(300, 'a'));
    EXPECT_EQ(m_list->Open(kReplayWrite), 0) << "too long";
    // Without a separator a name stays in the folder, dots and all.
    for (std::string_view dotted : {"boss..2", "..."}) {
        m_list->SetPath(dotted);
        EXPECT_EQ(m_list->Open(kReplayWrite), 1) << dotted;
        EXPECT_EQ(m_list->Path(), "Replay\\" + std::string(dotted) + ".vrp");
        // The open above has started a recording, which must be closed before the next name is
        // tried.
        m_mgr->CloseFile();
    }

    // With the check off, the same name that was refused above opens, and the old file gives way
    // to the new recording.
    m_list->m_repeatedNameCheck = false;
    m_list->SetPath("Fight");
    EXPECT_EQ(m_list->Open(kReplayWrite), 1);
    EXPECT_EQ(m_list->Path(), "Replay\\Fight.vrp");
    m_mgr->CloseFile();

    m_list->m_userDefinedName = false;
    // With typed names switched off there is no text to take over, and the null pointer says so.
    EXPECT_EQ(m_list->SetPath("Other"), nullptr);
}

TEST_F(ReplayFile, TheChosenFileOpensForPlayback)
{
    Record({Walk(0x0080, 1)}, 100, "Replay\\VornakelReplay_0001.vrp");
    m_list->Scan();
    // Opening for playback takes its path from the selected entry, so the folder has to be scanned
    // and an entry chosen first.
    m_list->Select(0);
    EXPECT_EQ(m_list->Open(kReplayRead), 1);
    EXPECT_EQ(m_mgr->Info().playerName, "Elowen");
    EXPECT_FALSE(m_list->SetReplayMgr(nullptr));
    EXPECT_EQ(m_list->Open(kReplayRead), 1) << "none keeps the manager it had";
}

} // namespace
