// login_window_ms: from the start of the client to the first frame with the log-in window, rasterised.
#include "benchmarks/Stopwatch.h"
#include "core/ClientInfo.h"
#include "support/Harness.h"
#include "ui/framework/UIWindowMgr.h"

#include <benchmark/benchmark.h>

namespace {

// Takes one timing of a whole start, with the real modes and the fade-in kept: Start, one frame
// and the reading of its pixels all lie inside the measured lambda.
void LoginWindow(benchmark::State& state)
{
    Harness client;
    client.m_setup.realModes = true;
    client.m_setup.skipFadeIn = false;
    client.m_setup.configure = [](ClientInfo& config) { config.hideAccountList = true; };
    for (auto _ : state) {
        bool isShown = false;
        state.counters["login_window_ms"] = MedianMillisecondsOf(1, [&] {
            // This leaves the lambda only, not the benchmark. The flag then stays false, and the
            // check after the timing reports the failure.
            if (!client.Start())
                return;
            client.Frames();
            client.Pixels();
            isShown = WindowMgr().IsOpen(WindowId::Login);
        });
        if (!isShown)
            return state.SkipWithError("the log-in window did not open");
    }
}

BENCHMARK(LoginWindow)->Iterations(1);

} // namespace
