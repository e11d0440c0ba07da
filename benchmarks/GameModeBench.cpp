// What a frame costs the client itself while the player just stands in the town, and what a crowd's packets do.
#include "benchmarks/InTown.h"
#include "benchmarks/Stopwatch.h"
#include "gamemode/CGameMode.h"
#include "gamemode/packets/Dispatch.h"
#include "net/PackedCell.h"
#include "net/Packet.h"
#include "sample/Landmarks.h"
#include "session/CSession.h"
#include "support/Harness.h"

#include <benchmark/benchmark.h>

namespace {

void StandingInTown(benchmark::State& state)
{
    constexpr int kFrames = 600;
    Harness client;
    if (!EnterTown(client))
        return state.SkipWithError("the town did not load");

    for (auto _ : state)
        state.counters["idle_cpu_ms"] = MedianMillisecondsOf(kFrames, [&] { client.Frames(); });
}

// Every monster of a crowd sets off on a walk and strikes its neighbour.
void PacketsOfACrowd(benchmark::State& state)
{
    constexpr int kActors = 500;
    constexpr int kFirstId = 1000;
    Harness client;
    if (!EnterTown(client))
        return state.SkipWithError("the town did not load");

    CGameMode& mode = *GameMode();
    std::vector<Bytes> packets;
    for (int index = 0; index < kActors; ++index) {
        const int id = kFirstId + index;
        const Point from = sample::kTownStart + Point{index % 11 - 5, index / 11 % 11 - 5};
        const Point to = sample::kTownStart + Point{index % 7 - 3, index % 13 - 6};
        const uint32_t now = Session().GetServerTime();
        DispatchPacket(
            mode,
            Packet(0x0078).U8(5).U32(id).U16(150).At(15).U16(1002).At(47).Append(EncodePackedCell({from})).Build());
        packets.push_back(Packet(0x0086).U32(id).Append(EncodePackedMove({from, to, {8, 8}})).U32(now).Build());
        packets.push_back(Packet(0x008a).U32(id).U32(id ^ 1).U32(now).U32(432).U32(288).U16(9).U16(1).Build());
    }
    for (auto _ : state) {
        const double milliseconds = MedianMillisecondsOf(21, [&] {
            for (const Bytes& packet : packets)
                DispatchPacket(mode, packet);
        });
        state.counters["packets_per_ms"] = static_cast<double>(packets.size()) / milliseconds;
    }
}

BENCHMARK(PacketsOfACrowd)->Iterations(1);
BENCHMARK(StandingInTown)->Iterations(1);

} // namespace
