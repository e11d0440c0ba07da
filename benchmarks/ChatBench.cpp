// chat_line_growth: what a chat line costs after 100,000 lines, against its cost after 100.
#include "benchmarks/Stopwatch.h"
#include "support/Harness.h"
#include "ui/controls/UIChatHisBox.h"

#include <benchmark/benchmark.h>

namespace {

void ChatLineGrowth(benchmark::State& state)
{
    // A batch holds whole rounds of filling up and dropping the older half.
    constexpr int kBatch = 2 * UIChatHisBox::kMostLines, kBatches = 9;
    Harness client;
    if (!client.Start())
        return state.SkipWithError("the client did not start");

    UIChatHisBox box;
    box.Create({600, 140});
    const auto addLines = [&](int count) {
        constexpr std::string_view kLine = "Marrow : meet me at the east gate when the bell rings";
        for (int i = 0; i < count; ++i) {
            box.StoreMessage(kLine, kWhite, "Marrow");
            box.AddWrappedText(kLine, kWhite, "Marrow");
        }
    };
    for (auto _ : state) {
        addLines(100);
        const double early = MedianMillisecondsOf(kBatches, [&] { addLines(kBatch); });
        addLines(100'000);
        state.counters["chat_line_growth"] = MedianMillisecondsOf(kBatches, [&] { addLines(kBatch); }) / early;
    }
}

BENCHMARK(ChatLineGrowth)->Iterations(1);

} // namespace
