// The frame timer.
#include "core/FrameTimer.h"

#include "base/Clock.h"

namespace {

uint32_t g_tickBase = 0;
uint32_t g_frameStart = 0;
bool g_frameSkip = true;
int g_frameTicks = 1;

} // namespace

void StartFrameTimer()
{
    g_tickBase = g_frameStart = Now();
}

int GetElapsedFrameTicks()
{
    const uint32_t ticks = ElapsedSince(g_tickBase) / kTickMs;
    // Moves the base by whole ticks only: 40 ms at 16 ms a tick give 2 ticks and move it by 32,
    // which leaves 8 ms for the next call.
    g_tickBase += ticks * kTickMs;
    g_frameTicks = g_frameSkip ? static_cast<int>(ticks) : 1;
    return g_frameTicks;
}

int FrameTicks()
{
    return g_frameTicks;
}

bool IsFrameSkipOn()
{
    return g_frameSkip;
}

void SetFrameSkip(bool on)
{
    g_frameSkip = on;
}

void WaitForNextFrame()
{
    const uint32_t spent = ElapsedSince(g_frameStart);
    if (spent < kTickMs) {
        SleepFor(kTickMs - spent);
        g_frameStart += kTickMs; // not Now(): oversleeping must not add up
    } else {
        // A frame that overran begins a new schedule, so later frames do not rush to catch up.
        g_frameStart = Now();
    }
}
