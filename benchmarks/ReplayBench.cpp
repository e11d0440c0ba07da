// playback_growth_kb: how much more memory playing a replay to its end takes for a file ten times as long.
#include "core/Paths.h"
#include "replay/CReplayMgr.h"
#include "support/Harness.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <unistd.h>

namespace {

double ResidentKilobytes()
{
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0;
}

// Records of a walk and of a chat line, over and over; untimed, so that all are due at once in a playback.
bool RecordFile(std::string_view path, int records)
{
    CReplayMgr& replay = ReplayMgr();
    replay.ResetInfo();
    replay.SetHeaderInfo(1, 1 << 8, "Ansa", "tarnwick", 0, {100, 92}, 4, 0, 0, 0);
    if (!replay.OpenFile(path, kReplayWrite))
        return false;
    replay.SetState(kReplayRecording);
    replay.WriteHeader(kHeaderFirst);
    replay.MarkRecordStart();
    const Bytes walk = ByteWriter().U16(0x0087).U32(0).Zeros(6).Take();
    const Bytes chat = ByteWriter().U16(0x008d).U16(48).U32(1000).Zeros(40).Take();
    for (int record = 0; record < records; ++record)
        replay.RecordPacket(record % 2 ? chat : walk, kRecordUntimed);
    replay.SetState(kReplayIdle);
    return replay.CloseFile();
}

// What reading every record of the file adds to the memory in use.
double KilobytesToPlay(std::string_view path)
{
    CReplayMgr& replay = ReplayMgr();
    if (!replay.OpenFile(path, kReplayRead))
        return -1;
    replay.SetState(kReplayLoaded);
    replay.ResetCounters();
    replay.RewindToChunk();
    replay.SetState(kReplayPlaying);
    const double before = ResidentKilobytes();
    for (Bytes packet; replay.ReadRecord(packet);)
        benchmark::DoNotOptimize(packet.data());
    const double after = ResidentKilobytes();
    replay.SetState(kReplayIdle);
    replay.CloseFile();
    return after - before;
}

void PlaybackMemory(benchmark::State& state)
{
    constexpr int kShort = 100'000;
    Harness client;
    if (!client.Start() || !MakeDirectoryPath("Replay"))
        return state.SkipWithError("the client did not start");
    if (!RecordFile("Replay\\short.vrp", kShort) || !RecordFile("Replay\\long.vrp", 10 * kShort))
        return state.SkipWithError("the replays could not be written");

    for (auto _ : state) {
        const double shortFile = KilobytesToPlay("Replay\\short.vrp");
        const double longFile = KilobytesToPlay("Replay\\long.vrp");
        state.counters["playback_growth_kb"] = longFile - shortFile;
    }
}

BENCHMARK(PlaybackMemory)->Iterations(1);

} // namespace
