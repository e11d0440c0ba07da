// The one source of time. Tests replace it with a clock that they step.
#pragma once

#include <cstdint>
#include <ctime>

class Clock {
public:
    virtual ~Clock() = default;
    virtual uint32_t Milliseconds() = 0;
    virtual std::time_t WallTime() = 0;
    virtual int64_t WallTimeMilliseconds() = 0; // the same moment, to the millisecond
    virtual void Sleep(uint32_t milliseconds) = 0;
};

// Null brings the system's clock back. The caller keeps the clock alive.
void SetClock(Clock* clock);

// Milliseconds that wrap at 32 bits: compare differences, never the values.
uint32_t Now();
uint32_t ElapsedSince(uint32_t start);
bool HasPassed(uint32_t deadline);

void SleepFor(uint32_t milliseconds);

// Seconds since 1970.
std::time_t WallTime();
int64_t WallTimeMilliseconds();

// The calendar fields of a moment; all zero when it cannot be represented.
std::tm LocalTime(std::time_t time = WallTime());
std::tm UniversalTime(std::time_t time);
