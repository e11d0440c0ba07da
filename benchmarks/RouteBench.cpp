// A guide to a far map across a large navigation graph, from the player's cell in the town.
#include "benchmarks/InTown.h"
#include "benchmarks/Stopwatch.h"
#include "guide/CNaviMgr.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace {

constexpr int kMaps = 1000;
constexpr int kLinksPerMap = 5;
// Three parallel warps to the next map, and two that skip ahead; the far end is many legs away.
constexpr int kLeadsTo[kLinksPerMap] = {1, 1, 1, 10, 37};
constexpr Point kLinkCells[kLinksPerMap] = {{90, 80}, {94, 80}, {98, 80}, {102, 80}, {106, 80}};

std::string MapName(int index)
{
    return index == 0 ? std::string(sample::kTown) : fmt::format("route_{}", index);
}

void BuildGraph(CNaviMgr& navi)
{
    navi.ClearGraph();
    for (int index = 0; index < kMaps; ++index)
        navi.AddMap(std::make_unique<CNavi_Map>(index, MapName(index), MapName(index), 200, 200, 0));
    int id = 1;
    for (int index = 0; index < kMaps; ++index) {
        CNavi_Map& map = *navi.Maps()[static_cast<size_t>(index)];
        for (int link = 0; link < kLinksPerMap; ++link) {
            CNavi_Map* to = navi.Maps()[static_cast<size_t>((index + kLeadsTo[link]) % kMaps)].get();
            auto warp = std::make_unique<CNavi_Link>(navi_type::kWarp, 0, fmt::format("warp {}", id), "",
                                                     kLinkCells[link], &map, to, Point{50, 50});
            warp->SetId(id++);
            map.AddLink(std::move(warp));
        }
    }
    // From where a warp arrives, every warp of its destination can be walked to.
    for (const auto& map : navi.Maps())
        for (const auto& warp : map->Links())
            for (int exit = 0; exit < kLinksPerMap; ++exit)
                warp->AddExit({warp->GetDestination()->FindLink(exit, false), 10 + (warp->GetId() * 7 + exit) % 13});
}

void RouteSearch(benchmark::State& state)
{
    Harness client;
    if (!EnterTown(client))
        return state.SkipWithError("the town did not load");
    CNaviMgr& navi = NaviMgr();
    BuildGraph(navi);
    const NaviRequest request{.name = MapName(kMaps - 1), .kind = navi_step::kMap, .quiet = 1};

    for (auto _ : state) {
        state.counters["route_ms"] = MedianMillisecondsOf(21, [&] {
            if (!navi.Navigate(request))
                state.SkipWithError("no route was found");
        });
        state.counters["route_legs"] = navi.GetResultListSize();
    }
}
BENCHMARK(RouteSearch)->Iterations(1);

} // namespace
