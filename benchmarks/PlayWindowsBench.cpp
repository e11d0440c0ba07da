// play_windows_idle_uploads: what the minimap buttons and the list, party, command, quest and notice windows upload in
// ten frames in which nothing that they show changes. The trade and invitation windows are left out: their edit takes
// the focus, and a focused edit redraws for its caret.
#include "benchmarks/Uploads.h"
#include "ui/framework/UIWindowMgr.h"

#include <benchmark/benchmark.h>

namespace {

void IdlePlayWindows(benchmark::State& state)
{
    Harness client;
    client.m_setup.firstMode = ModeType::Game;
    if (!StartDrawing(client))
        return state.SkipWithError("the client did not start");
    for (WindowId id : {WindowId::MinimapZoom, WindowId::ItemIdentify, WindowId::SpellList, WindowId::NotifyLevelUp,
                        WindowId::NotifyQuest, WindowId::ItemParamChange, WindowId::PartySetting, WindowId::CommandList,
                        WindowId::QuestDetail, WindowId::OldQuest, WindowId::QuestCall})
        WindowMgr().MakeWindow(id);
    client.Frames(3);

    int uploads = 0;
    for (auto _ : state)
        uploads += UploadsOfFrames(client);
    state.counters["play_windows_idle_uploads"] = uploads;
}

BENCHMARK(IdlePlayWindows)->Iterations(1);

} // namespace
