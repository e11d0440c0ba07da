// The scheduler and the play-time reminder.
#include "core/TimeScheduler.h"

#include "base/Clock.h"

#include <utility>

// Runs schedules whose wait is over each time Process is called, and times notices at whole
// intervals before a start time. Waits are measured with Now, the time left with WallTime.
CPartialShutDownSchedule::CPartialShutDownSchedule(Notice notice, uint32_t intervalSeconds, Repeat repeat)
    : CSchedule(intervalSeconds, repeat), m_notice(std::move(notice))
{
}

void CPartialShutDownSchedule::SetTimes(std::time_t start, std::time_t end)
{
    m_start = start;
    m_end = end;
    PlanNextNotice(m_start - WallTime());
}

void CPartialShutDownSchedule::Run()
{
    const std::time_t secondsLeft = m_start - WallTime();
    // The two clocks may differ by a second, which must not give the same notice twice.
    const std::time_t slack = IntervalSeconds() > 0 && secondsLeft % IntervalSeconds() == 1 ? 1 : 0;
    // At 1201 seconds left and an interval of 600, planning from 1200 waits 600 seconds instead of
    // 1.
    PlanNextNotice(secondsLeft - slack);
    if (secondsLeft > 0)
        m_notice(m_start, m_end);
}

// With an interval of 600, 1500 seconds left gives a wait of 300, so the notice falls at 1200. At
// 600 or less nothing more is planned.
void CPartialShutDownSchedule::PlanNextNotice(std::time_t secondsLeft)
{
    const std::time_t interval = IntervalSeconds();
    if (interval == 0 || secondsLeft <= interval)
        Stop();
    else
        SetNextWait(static_cast<uint32_t>((secondsLeft - 1) % interval + 1));
}

void CTimeScheduler::AddSchedule(std::unique_ptr<CSchedule> schedule)
{
    schedule->m_waitingSince = Now();
    m_schedules.push_back(std::move(schedule));
}

void CTimeScheduler::Process()
{
    // A modal box inside a run comes through here again.
    if (std::exchange(m_processing, true))
        return;
    // An index stays good if a run adds a schedule and the vector reallocates.
    for (size_t index = 0; index < m_schedules.size(); ++index) {
        CSchedule& schedule = *m_schedules[index];
        const bool isDue = ElapsedSince(schedule.m_waitingSince) / 1000 >= schedule.m_waitSeconds;
        if (!isDue || !schedule.m_active || schedule.m_paused)
            continue;
        // Set before Run, so that a wait or stop planned inside it is not overwritten.
        schedule.m_waitingSince = Now();
        schedule.m_waitSeconds = schedule.m_intervalSeconds;
        schedule.m_active = schedule.m_repeat == CSchedule::Repeat::Endless;
        schedule.Run();
    }
    std::erase_if(m_schedules, [](const std::unique_ptr<CSchedule>& schedule) { return !schedule->m_active; });
    m_processing = false;
}
