// A clock that moves only when it is told to, or when the main thread sleeps.
#pragma once

#include "base/Clock.h"

#include <atomic>
#include <thread>

// The program's clock for as long as it lives.
class SteppedClock : public Clock {
public:
    static constexpr uint32_t kStartMs = 1'000'000;
    static constexpr std::time_t kStartTime = 1'700'000'000; // 2023-11-14 22:13:20 UTC

    SteppedClock() { SetClock(this); }
    SteppedClock(const SteppedClock&) = delete;
    ~SteppedClock() override { SetClock(nullptr); }

    void Advance(uint32_t milliseconds) { m_elapsed += milliseconds; }

    uint32_t Milliseconds() override { return static_cast<uint32_t>(kStartMs + m_elapsed); }
    std::time_t WallTime() override { return kStartTime + static_cast<std::time_t>(m_elapsed / 1000); }
    int64_t WallTimeMilliseconds() override
    {
        return int64_t{kStartTime} * 1000 + static_cast<int64_t>(m_elapsed.load());
    }

    void Sleep(uint32_t milliseconds) override
    {
        if (std::this_thread::get_id() == m_mainThread)
            Advance(milliseconds);
        else
            std::this_thread::yield();
    }

private:
    std::atomic<uint64_t> m_elapsed = 0;
    std::thread::id m_mainThread = std::this_thread::get_id();
};
