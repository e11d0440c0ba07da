// How the cost of finding an archive entry and of framing a packet grows with their number.
#include "benchmarks/Stopwatch.h"
#include "core/Archive.h"
#include "core/Paths.h"
#include "net/Connection.h"
#include "sample/generator/ArchiveWriter.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace {

constexpr int kFew = 1000;
constexpr int kMany = 100000;
constexpr int kRuns = 15;

std::string EntryName(int index)
{
    return fmt::format("data\\Texture\\folder{:03}\\picture{:06}.bmp", index % 97, index);
}

// Looks up the same number of names, spread over the whole archive.
double LookUpMilliseconds(int entries)
{
    sample::ArchiveWriter writer;
    for (int index = 0; index < entries; ++index)
        writer.Add(EntryName(index), {});
    const TempFolder folder;
    folder.Write("data.zvf", writer.Finish());
    std::string error;
    const std::unique_ptr<CArchive> archive = CArchive::Open(folder.PathOf("data.zvf"), error);

    constexpr int kStride = 7919; // a prime, so that every entry is asked for
    std::vector<std::string> names;
    for (int index = 0; index < kMany; ++index)
        names.push_back(EntryName(index * kStride % entries));
    return MedianMillisecondsOf(kRuns, [&] {
        for (const std::string& name : names)
            benchmark::DoNotOptimize(archive->Contains(*NormalizePath(name)));
    });
}

// Frames the same number of packets, queued so many at a time.
double FramingMilliseconds(int queued)
{
    const Bytes packets[] = {Packet(0x0086).Build(), Packet(0x008d).U32(1).TerminatedText("Good morning").Build()};
    CVorConnection connection;
    Bytes packet;
    return MedianMillisecondsOf(kRuns, [&] {
        for (int done = 0; done < kMany; done += queued) {
            for (int index = 0; index < queued; ++index)
                connection.Feed(packets[index % 2]);
            while (connection.RecvPacket(packet))
                benchmark::DoNotOptimize(packet.data());
        }
    });
}

void ArchiveLookUp(benchmark::State& state)
{
    for (auto _ : state)
        state.counters["archive_lookup_growth"] = LookUpMilliseconds(kMany) / LookUpMilliseconds(kFew);
}
BENCHMARK(ArchiveLookUp)->Iterations(1);

void PacketFraming(benchmark::State& state)
{
    for (auto _ : state)
        state.counters["framing_growth"] = FramingMilliseconds(kMany) / FramingMilliseconds(kFew);
}
BENCHMARK(PacketFraming)->Iterations(1);

} // namespace
