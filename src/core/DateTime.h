// A moment in the local calendar, for the dates that servers send as seconds since 1970.
#pragma once

#include "base/Clock.h"

#include <cstdint>

struct DateParts {
    int year = 0;
    int month = 0; // 1..12
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class CDateTime {
public:
    explicit CDateTime(int64_t seconds) : m_seconds(seconds) {}

    bool IsPast() const { return m_seconds < WallTime(); }

    // All zero for a time before 1970.
    DateParts GetParts() const
    {
        if (m_seconds < 0)
            return {};
        const std::tm local = LocalTime(m_seconds);
        return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
    }

private:
    int64_t m_seconds;
};
