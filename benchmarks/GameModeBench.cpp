// What a frame costs the client itself while the player just stands in the town, and what a crowd's packets do, with
// and without a replay recording them.
#include "benchmarks/InTown.h"
#include "benchmarks/Stopwatch.h"
#include "core/Paths.h"
#include "gamemode/CGameMode.h"
#include "gamemode/packets/Dispatch.h"
#include "net/PackedCell.h"
#include "net/Packet.h"
#include "replay/CReplayMgr.h"
#include "sample/Landmarks.h"
#include "session/CSession.h"
#include "support/Harness.h"

#include <benchmark/benchmark.h>

namespace {

// Enters the town anew for each benchmark and times either whole idle frames or the bare handling
// of packets. For the latter, a crowd is brought into sight first and its walk and strike packets
// are built once; the same list is then dispatched straight to the game mode again and again, with
// no frames between. The recording benchmark does this twice, without and with a replay taking the
// packets down.
void StandingInTown(benchmark::State& state)
{
    constexpr int kFrames = 600;
    Harness client;
    if (!EnterTown(client))
        return state.SkipWithError("the town did not load");

    for (auto _ : state)
        state.counters["idle_cpu_ms"] = MedianMillisecondsOf(kFrames, [&] { client.Frames(); });
}

// Every monster of a crowd comes into sight; the packets set each off on a walk and strike its neighbour.
std::vector<Bytes> MakeCrowdPackets(CGameMode& mode)
{
    constexpr int kActors = 500;
    constexpr int kFirstId = 1000;
    std::vector<Bytes> packets;
    for (int index = 0; index < kActors; ++index) {
        const int id = kFirstId + index;
        // Spreads the crowd over a square of 11 x 11 cells around the start, used again after 121
        // actors. Index 130 gives the offset 4, -5.
        const Point from = sample::kTownStart + Point{index % 11 - 5, index / 11 % 11 - 5};
        const Point to = sample::kTownStart + Point{index % 7 - 3, index % 13 - 6};
        const uint32_t now = Session().GetServerTime();
        // Handled at once and not put in the list, so that the actors are there before the first
        // measured packet names them.
        DispatchPacket(
            mode, Packet(0x0078).U8(5).U32(id).U16(150).At(15).U16(1002).At(47).Append(EncodePosDir({from})).Build());
        packets.push_back(Packet(0x0086).U32(id).Append(EncodeMoveData({from, to, {8, 8}})).U32(now).Build());
        // Flipping the lowest bit pairs 1000 with 1001 and 1498 with 1499. The first id and the
        // number of actors must both stay even, or a strike would name an id outside the crowd.
        packets.push_back(Packet(0x008a).U32(id).U32(id ^ 1).U32(now).U32(432).U32(288).U16(9).U16(1).Build());
    }
    return packets;
}

double MillisecondsToHandle(CGameMode& mode, const std::vector<Bytes>& packets, bool isRecording)
{
    // One measured run is the whole list, 1,000 packets, and the median is taken over 21 such
    // runs.
    return MedianMillisecondsOf(21, [&] {
        for (const Bytes& packet : packets) {
            if (isRecording)
                ReplayMgr().RecordPacket(packet, kRecordTimed);
            DispatchPacket(mode, packet);
        }
    });
}

void PacketsOfACrowd(benchmark::State& state)
{
    Harness client;
    if (!EnterTown(client))
        return state.SkipWithError("the town did not load");

    CGameMode& mode = *GameMode();
    const std::vector<Bytes> packets = MakeCrowdPackets(mode);
    for (auto _ : state) {
        const double milliseconds = MillisecondsToHandle(mode, packets, false);
        // A list of 1,000 packets handled in 4 ms gives 250.
        state.counters["packets_per_ms"] = static_cast<double>(packets.size()) / milliseconds;
    }
}

// record_overhead: the same packets handled while a replay records them, against while none does.
void RecordingACrowd(benchmark::State& state)
{
    Harness client;
    if (!EnterTown(client))
        return state.SkipWithError("the town did not load");
    MakeDirectoryPath("Replay");
    CReplayMgr& replay = ReplayMgr();
    replay.ResetInfo();
    replay.SetHeaderInfo(1, 1 << 8, "Ansa", sample::kTown, 0, sample::kTownStart, 4, 0, 0, 0);
    if (!replay.OpenFile("Replay\\bench.vrp", kReplayWrite))
        return state.SkipWithError("no replay file");
    replay.WriteHeader(kHeaderFirst);
    replay.MarkRecordStart();
    replay.ResetTimer();

    CGameMode& mode = *GameMode();
    const std::vector<Bytes> packets = MakeCrowdPackets(mode);
    for (auto _ : state) {
        const double plain = MillisecondsToHandle(mode, packets, false);
        // Recording is switched on after the plain measurement and off again before the file is
        // closed, so the two measurements differ in the replay's work alone. A result of 1.1 means
        // that recording adds a tenth.
        replay.SetState(kReplayRecording);
        const double recording = MillisecondsToHandle(mode, packets, true);
        replay.SetState(kReplayIdle);
        state.counters["record_overhead"] = recording / plain;
    }
    replay.CloseFile();
}

BENCHMARK(PacketsOfACrowd)->Iterations(1);
BENCHMARK(RecordingACrowd)->Iterations(1);
BENCHMARK(StandingInTown)->Iterations(1);

} // namespace
