// The system's clock and the switch that replaces it.
#include "base/Clock.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// Answers every question about time through one replaceable Clock, by default the system's. The
// free functions load the current pointer on each call, so a new clock takes effect at once.
// SetClock turns null into the system's clock, so the pointer is never null.
class SystemClock final : public Clock {
public:
    uint32_t Milliseconds() override
    {
        using namespace std::chrono;
        // Steady time does not jump when the wall clock is set. The cast keeps the low 32 bits,
        // which wrap after about 49.7 days.
        return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    }
    std::time_t WallTime() override { return std::time(nullptr); }
    int64_t WallTimeMilliseconds() override
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }
    void Sleep(uint32_t milliseconds) override { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }
};

SystemClock g_systemClock;
std::atomic<Clock*> g_clock = &g_systemClock;

} // namespace

void SetClock(Clock* clock)
{
    g_clock = clock ? clock : &g_systemClock;
}

uint32_t Now()
{
    return g_clock.load()->Milliseconds();
}

uint32_t ElapsedSince(uint32_t start)
{
    return Now() - start;
}

bool HasPassed(uint32_t deadline)
{
    // The signed difference survives the wrap: deadline 0xFFFFFFF0 and now 0x10 give 32, so it has
    // passed. This holds while the two are less than 2^31 ms apart, about 24.8 days.
    return static_cast<int32_t>(Now() - deadline) >= 0;
}

void SleepFor(uint32_t milliseconds)
{
    g_clock.load()->Sleep(milliseconds);
}

std::time_t WallTime()
{
    return g_clock.load()->WallTime();
}

int64_t WallTimeMilliseconds()
{
    return g_clock.load()->WallTimeMilliseconds();
}

std::tm LocalTime(std::time_t time)
{
    std::tm fields{};
    return localtime_r(&time, &fields) ? fields : std::tm{};
}

std::tm UniversalTime(std::time_t time)
{
    std::tm fields{};
    return gmtime_r(&time, &fields) ? fields : std::tm{};
}
