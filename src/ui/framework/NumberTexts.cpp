// Numbers as the windows show them: counters of a fixed width, and amounts with thousands separators.
#include "base/Format.h"
#include "ui/framework/UIWindowMgr.h"

#include <fmt/format.h>

std::string UIWindowMgr::IntToStr(int value, int width)
{
    if (width <= 0)
        return std::to_string(value);
    const std::string padded = fmt::format("{:s}{:010d}", value < 0 ? "-" : "", std::abs(int64_t{value}));
    return width < static_cast<int>(padded.size()) ? padded.substr(padded.size() - width) : padded;
}

std::string UIWindowMgr::IntToStrWithCommas(int value, bool commas, bool plus)
{
    if (!commas)
        return std::to_string(value);
    const std::string sign = value < 0 ? "-" : plus && value != 0 ? "+" : "";
    return sign + MakeCommaNumber(std::abs(int64_t{value}));
}
