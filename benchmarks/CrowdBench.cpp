// The crowd scene: the town at 1024 x 768 with 200 players and 100 monsters walking and fighting, 50 effects, ten open
// windows and chat arriving, all of it by packets through the connection. One scene gives every figure:
//   crowd_cpu_ms, crowd_cpu_p99_ms  the client's own work a frame (packets, tick, queuing, sorting), without drawing
//   crowd_draws, crowd_draws_most   draw calls in the median frame and in the busiest
//   crowd_ratio                     the whole frame against the driver drawing the same frame from ready buffers
//   crowd_frame_ms, crowd_redraw_ms the two medians of that ratio
//   crowd_rss_mb                    resident memory above a bare GL window
//   map_change_growth_mb            resident memory that 50 map changes leave behind
// Memory is only fair in a process that has run nothing else, so the scene runs in a fresh copy of this program.
// With VORNAKEL_BENCH_PIXELS set to a folder, the scene also writes there the raw pixels of the town before the crowd
// arrives, of each drawn frame of the crowd and of the field: two runs that draw alike write the same files. It then
// has each map's far models made before the map's second frame, so that the frames do not depend on how busy the
// machine is.
#include "base/Numeric.h"
#include "benchmarks/InTown.h"
#include "benchmarks/Stopwatch.h"
#include "effect/skill/CVorEffect.h"
#include "graphics/CRenderer.h"
#include "net/Connection.h"
#include "net/PackedCell.h"
#include "net/Packet.h"
#include "platform/GlDevice.h"
#include "platform/Window.h"
#include "ui/framework/UIWindowMgr.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <unistd.h>

namespace {

constexpr int kPlayers = 200, kMonsters = 100, kEffects = 50;
constexpr uint32_t kFirstId = 150'000;
constexpr int kLegFrames = 120; // each actor walks, then strikes, once in this many frames
constexpr int kChatEveryFrames = 6;
constexpr int kMapChanges = 50;
constexpr const char* kAloneVariable = "VORNAKEL_BENCH_CROWD_ALONE";
constexpr const char* kPixelsVariable = "VORNAKEL_BENCH_PIXELS";

// Rings, lights, sparks and blows, none of which a blow of the fighting shows by itself.
constexpr int kShownEffects[] = {6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18};

constexpr WindowId kWindows[] = {WindowId::Inventory,   WindowId::Equip,      WindowId::Status,
                                 WindowId::SkillTree,   WindowId::Shortcut,   WindowId::MinimapZoom,
                                 WindowId::QuestDetail, WindowId::CommandList};

double ResidentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// What a window that draws one cleared frame holds, driver included.
double BareWindowMegabytes()
{
    const auto display = Display::Open(Display::Kind::Offscreen);
    const auto window = Window::Create({.area = Rect::Of({}, {1024, 768})});
    const auto device = GlDevice::Create({1024, 768});
    if (!device)
        return 0;
    device->Clear(Argb(0xFF000000));
    device->Present(DrawTarget::BackBuffer);
    GlDevice::Finish();
    return ResidentMegabytes();
}

class Crowd {
public:
    explicit Crowd(Harness& client) : m_client(client) {}

    void Arrive()
    {
        for (int index = 0; index < kPlayers + kMonsters; ++index) {
            const bool isPlayer = index < kPlayers;
            constexpr int kMonsterJobs[] = {1002, 1004, 1005, 1007};
            const int type = isPlayer ? 0 : 5;
            const int job = isPlayer ? index % 7 : kMonsterJobs[index % 4];
            Feed(Packet(0x0078)
                     .U8(type)
                     .U32(IdOf(index))
                     .U16(150)
                     .At(15)
                     .U16(job)
                     .U16(index % 8) // hair
                     .At(47)
                     .Append(EncodePosDir({CellNear(sample::kTownStart, 11)})));
        }
        for (WindowId id : kWindows)
            WindowMgr().MakeWindow(id);
        m_client.Frames(2);
    }

    // This frame's packets: a share of the crowd sets off or strikes, someone speaks, and spent effects are replaced.
    void QueuePackets()
    {
        const uint32_t now = Session().GetServerTime();
        for (int index = m_frame % kLegFrames; index < kPlayers + kMonsters; index += kLegFrames) {
            const uint32_t id = IdOf(index);
            const Point from = CellNear(sample::kTownStart, 11);
            Feed(Packet(0x0086).U32(id).Append(EncodeMoveData({from, CellNear(from, 4), {8, 8}})).U32(now));
        }
        for (int index = (m_frame + kLegFrames / 2) % kLegFrames; index < kPlayers + kMonsters; index += kLegFrames) {
            const uint32_t target = IdOf(static_cast<int>(m_random() % (kPlayers + kMonsters)));
            Feed(Packet(0x008a).U32(IdOf(index)).U32(target).U32(now).U32(432).U32(288).U16(m_random() % 90).U16(1));
        }
        if (m_frame % kChatEveryFrames == 0) {
            const int speaker = static_cast<int>(m_random() % kPlayers);
            Feed(Packet(0x008d).U32(IdOf(speaker)).TerminatedText("Marrow : meet me at the east gate at the bell"));
        }
        for (int missing = kEffects - m_liveEffects; missing > 0; --missing) {
            const int bearer = static_cast<int>(m_random() % (kPlayers + kMonsters));
            Feed(Packet(0x01f3).U32(IdOf(bearer)).U32(kShownEffects[m_random() % std::size(kShownEffects)]));
        }
        ++m_frame;
    }

    // Counted outside the measured work, since it is no work of the client's.
    void CountEffects()
    {
        m_liveEffects = 0;
        for (CGameObject& object : GameMode()->World().Objects()) {
            const auto* effect = dynamic_cast<const CVorEffect*>(&object);
            m_liveEffects += effect && std::ranges::count(kShownEffects, Raw(effect->m_effectId));
        }
    }

private:
    static uint32_t IdOf(int index) { return kFirstId + static_cast<uint32_t>(index); }

    Point CellNear(Point middle, int reach)
    {
        const auto offset = [&] { return static_cast<int>(m_random() % (2 * reach + 1)) - reach; };
        const int x = offset();
        return middle + Point{x, offset()};
    }

    static void Feed(const Packet& packet) { Connection().Feed(packet.Build()); }

    Harness& m_client;
    std::mt19937 m_random{7};
    int m_frame = 0;
    int m_liveEffects = 0;
};

// Writes the last frame's pixels, row after row, four bytes each, when pixels are asked for.
void SavePixels(const std::string& name)
{
    const char* folder = std::getenv(kPixelsVariable);
    if (!folder)
        return;
    const Image pixels = Renderer().ReadPixels();
    std::ofstream file(fmt::format("{}/{}.raw", folder, name), std::ios::binary);
    for (int y = 0; y < pixels.Height(); ++y)
        file.write(reinterpret_cast<const char*>(pixels.Row(y)), std::streamsize{pixels.Width()} * sizeof(Argb));
}

double Percentile(std::vector<double> times, double share)
{
    std::sort(times.begin(), times.end());
    return times[std::min(times.size() - 1, static_cast<size_t>(share * static_cast<double>(times.size())))];
}

// Saves the pixels of the first map entered under a name, when one is given.
void ChangeMaps(Harness& client, int count, const std::string& firstPixels = {})
{
    for (int change = 0; change < count; ++change) {
        const bool toField = change % 2 == 0;
        const Point cell = toField ? sample::kFieldStart : sample::kTownStart;
        const std::string name = std::string(toField ? sample::kField : sample::kTown) + ".gat";
        Connection().Feed(Packet(0x0091).Text(name, 16).U16(cell.x).U16(cell.y).Build());
        client.Frames();
        // The map's far models load beside the frames; made whole before the next step, they are all placed in the
        // same frame in every run, so that the same frame is saved.
        const bool savesPixels = change == 0 && !firstPixels.empty() && std::getenv(kPixelsVariable);
        if (savesPixels && GameMode())
            GameMode()->World().WaitForModels();
        client.RunUntil([] { return GameMode() && GameMode()->IsRunning() && !GameMode()->World().IsLoadingModels(); });
        client.Frames(4);
        if (savesPixels)
            SavePixels(firstPixels);
    }
}

// The scene itself, in a process of its own.
void CrowdAlone(benchmark::State& state)
{
    constexpr int kWarmFrames = 240, kCpuFrames = 900, kDrawnFrames = 61;
    const double bare = BareWindowMegabytes();
    Harness client;
    if (!EnterTown(client, std::getenv(kPixelsVariable) != nullptr) || !Renderer().OpenDevice())
        return state.SkipWithError("the town did not load");
    SavePixels("town");
    Crowd crowd(client);
    crowd.Arrive();

    const auto frame = [&] {
        crowd.QueuePackets();
        client.Frames();
    };
    for (auto _ : state) {
        Renderer().SetRasterising(false);
        for (int warm = 0; warm < kWarmFrames; ++warm) {
            crowd.CountEffects();
            frame();
        }
        std::vector<double> cpu;
        for (int count = 0; count < kCpuFrames; ++count) {
            crowd.CountEffects();
            cpu.push_back(MillisecondsOf(frame));
        }
        state.counters["crowd_cpu_ms"] = Percentile(cpu, 0.5);
        state.counters["crowd_cpu_p99_ms"] = Percentile(cpu, 0.99);

        Renderer().SetRasterising(true);
        std::vector<double> whole, ready, draws;
        for (int count = 0; count < kDrawnFrames; ++count) {
            crowd.CountEffects();
            whole.push_back(MillisecondsOf([&] {
                frame();
                GlDevice::Finish();
            }));
            draws.push_back(Renderer().Statistics().draws);
            SavePixels(fmt::format("crowd-{:02}", count));
            ready.push_back(MillisecondsOf([&] {
                Renderer().RedrawLastFrame();
                GlDevice::Finish();
            }));
        }
        state.counters["crowd_draws"] = Percentile(draws, 0.5);
        state.counters["crowd_draws_most"] = Percentile(draws, 1);
        crowd.CountEffects();
        state.counters["crowd_ratio"] = Percentile(whole, 0.5) / Percentile(ready, 0.5);
        state.counters["crowd_frame_ms"] = Percentile(whole, 0.5);
        state.counters["crowd_redraw_ms"] = Percentile(ready, 0.5);
        state.counters["crowd_rss_mb"] = ResidentMegabytes() - bare;

        Renderer().SetRasterising(false);
        // What the first changes keep is the cache of both maps, not growth.
        ChangeMaps(client, 2, "field");
        const double before = ResidentMegabytes();
        ChangeMaps(client, kMapChanges);
        state.counters["map_change_growth_mb"] = ResidentMegabytes() - before;
    }
}

// Runs the scene in a fresh copy of this program and takes its figures over.
void Crowd(benchmark::State& state)
{
    for (auto _ : state) {
        char program[4096] = {};
        if (readlink("/proc/self/exe", program, sizeof program - 1) <= 0)
            return state.SkipWithError("this program cannot be found");
        setenv(kAloneVariable, "1", 1);
        FILE* alone = popen(fmt::format("'{}' --benchmark_filter=^CrowdAlone/", program).c_str(), "r");
        unsetenv(kAloneVariable);
        if (!alone)
            return state.SkipWithError("the scene could not be started");
        char name[64];
        double value = 0;
        while (std::fscanf(alone, "%63s %lf", name, &value) == 2)
            state.counters[name] = value;
        if (pclose(alone) != 0 || state.counters.empty())
            return state.SkipWithError("the scene failed");
    }
}

const bool kIsRegistered = std::getenv(kAloneVariable)
                               ? benchmark::RegisterBenchmark("CrowdAlone", CrowdAlone)->Iterations(1)
                               : benchmark::RegisterBenchmark("Crowd", Crowd)->Iterations(1);

} // namespace
