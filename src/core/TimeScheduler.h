// Work that falls due after a time, run from the game's frame loop.
#pragma once

#include "base/Singleton.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

class CSchedule {
public:
    enum class Repeat { Once, Endless };

    CSchedule(uint32_t intervalSeconds, Repeat repeat)
        : m_intervalSeconds(intervalSeconds), m_waitSeconds(intervalSeconds), m_repeat(repeat)
    {
    }
    virtual ~CSchedule() = default;

    // A run that falls due during a pause happens when the pause ends.
    void SetPaused(bool paused) { m_paused = paused; }
    // The scheduler then deletes it.
    void Stop() { m_active = false; }

protected:
    virtual void Run() = 0;

    uint32_t IntervalSeconds() const { return m_intervalSeconds; }
    // The next run comes after this wait instead of the interval.
    void SetNextWait(uint32_t seconds) { m_waitSeconds = seconds; }

private:
    friend class CTimeScheduler;

    uint32_t m_intervalSeconds;
    uint32_t m_waitSeconds;
    uint32_t m_waitingSince = 0;
    Repeat m_repeat;
    bool m_active = true;
    bool m_paused = false;
};

// Reminds a player whose play time is limited, at whole intervals before the closed hours begin.
class CPartialShutDownSchedule : public CSchedule {
public:
    using Notice = std::function<void(std::time_t start, std::time_t end)>;

    CPartialShutDownSchedule(Notice notice, uint32_t intervalSeconds, Repeat repeat);

    // The closed hours, in seconds since 1970. Call it before adding the schedule.
    void SetTimes(std::time_t start, std::time_t end);

private:
    void Run() override;
    void PlanNextNotice(std::time_t secondsLeft);

    Notice m_notice;
    std::time_t m_start = 0;
    std::time_t m_end = 0;
};

class CTimeScheduler : public Singleton<CTimeScheduler> {
public:
    // Its wait starts now.
    void AddSchedule(std::unique_ptr<CSchedule> schedule);

    // Runs what is due and deletes what has stopped. A run may add schedules and open a modal box.
    void Process();

private:
    std::vector<std::unique_ptr<CSchedule>> m_schedules;
    bool m_processing = false;
};

inline CTimeScheduler& TimeScheduler()
{
    return CTimeScheduler::GetInstance();
}
