// The numbers that gauges and bar graphs show.
#pragma once

#include "base/Numeric.h"

#include <optional>

// A bar under this many percent takes its warning colour.
constexpr int kLowPercent = 25;

struct GaugeValue {
    int current = 0;
    int maximum = 0;

    // All 0 without a maximum.
    int Percent() const { return Divide(int64_t{current} * 100, maximum); }
    float ExactPercent() const { return maximum != 0 ? static_cast<float>(current * 100.0 / maximum) : 0; }
    double Share() const { return maximum != 0 ? static_cast<double>(current) / maximum : 0; }

    bool operator==(const GaugeValue&) const = default;
};

// Two numbers that outlive the control, usually in the session.
struct ValueSource {
    const int* current = nullptr;
    const int* maximum = nullptr;

    bool IsSet() const { return current && maximum; }
    GaugeValue Read() const { return IsSet() ? GaugeValue{*current, *maximum} : GaugeValue{}; }
    // Nothing while a number is missing or the value exceeds its maximum.
    std::optional<GaugeValue> ReadShowable() const
    {
        const GaugeValue value = Read();
        return IsSet() && value.current <= value.maximum ? std::optional(value) : std::nullopt;
    }
};
