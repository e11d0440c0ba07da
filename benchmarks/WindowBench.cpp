// ui_idle_ms and ui_idle_uploads: what twenty open windows cost in a frame in which none of them changes.
#include "benchmarks/Stopwatch.h"
#include "benchmarks/Uploads.h"
#include "graphics/CRenderer.h"
#include "support/Harness.h"
#include "ui/framework/UIWindowMgr.h"

#include <benchmark/benchmark.h>

namespace {

// Opens twenty panels of fifteen labels each and then leaves them alone. The timed part calls only
// the window manager's mouse, process and draw steps and clears the render lists, while the
// uploads are counted afterwards over whole client frames.
constexpr int kWindows = 20, kControlsEach = 15, kFrames = 201;

class Label : public UIWindow {
    void OnDraw() override { TextOut({2, 2}, "Label"); }
};

class Panel : public UIWindow {
    void OnCreate(int, int) override
    {
        // Five columns by three rows: control 7 lands at 114, 44. The last one ends at 258, 94,
        // inside the panel's 280 by 120.
        for (int i = 0; i < kControlsEach; ++i)
            AddChild<Label>({14 + i % 5 * 50, 14 + i / 5 * 30, 44, 20});
    }
    void OnDraw() override { DrawSysBox(); }
};

void IdleWindows(benchmark::State& state)
{
    Harness client;
    if (!StartDrawing(client))
        return state.SkipWithError("the client did not start");

    UIWindowMgr& manager = WindowMgr();
    for (int i = 0; i < kWindows; ++i) {
        Panel* panel = manager.AddWindow(std::make_unique<Panel>());
        panel->Create({280, 120});
        // Four panels to a row: panel 6 goes to 480, 130. The step of 240 is less than the width
        // of 280, so neighbours in a row overlap by 40.
        panel->Move({i % 4 * 240, i / 4 * 130});
    }
    // The panels' first drawing and its uploads happen here, before the measurements.
    client.Frames(2);

    int uploads = 0;
    for (auto _ : state) {
        state.counters["ui_idle_ms"] = MedianMillisecondsOf(kFrames, [&] {
            manager.ProcessMouse();
            manager.OnProcess();
            manager.Draw();
            Renderer().ClearRenderLists();
        });
        uploads += UploadsOfFrames(client);
    }
    state.counters["ui_idle_uploads"] = uploads;
}

BENCHMARK(IdleWindows)->Iterations(1);

} // namespace
