// Formatting with printf-style formats that come from data. For the program's own formats, use fmt::format.
#pragma once

#include "base/MsgArg.h"

#include <ctime>
#include <initializer_list>
#include <string>
#include <string_view>

// Each conversion takes the next argument. One that is unknown, or whose argument is missing or of the wrong kind,
// is printed as it stands. A signed conversion prints the true value of any integer.
std::string FormatList(std::string_view format, std::initializer_list<MsgArg> args);

template <class... Args> std::string Format(std::string_view format, const Args&... args)
{
    return FormatList(format, {MsgArg(args)...});
}

// strftime with a format from data; an unknown conversion is printed as it stands.
std::string FormatTime(std::string_view format, const std::tm& time);

// 1234567 as "1,234,567".
std::string GroupDigits(int64_t value);
