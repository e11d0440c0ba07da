// Formatting with printf-style formats that come from data. For the program's own formats, use fmt::format.
#pragma once

#include "base/MsgArg.h"

#include <ctime>
#include <initializer_list>
#include <string>
#include <string_view>

// What becomes of a conversion that is unknown, or whose argument is missing or of the wrong kind.
enum class Unfitting {
    AsItStands, // a translation with the wrong placeholders shows them
    Nothing,    // for a format that somebody else chose, such as the server
};

// Each conversion takes the next argument. A signed conversion prints the true value of any integer.
std::string FormatList(std::string_view format, std::initializer_list<MsgArg> args,
                       Unfitting unfitting = Unfitting::AsItStands);

template <class... Args> std::string FormatString(std::string_view format, const Args&... args)
{
    return FormatList(format, {MsgArg(args)...});
}

// strftime with a format from data; an unknown conversion is printed as it stands.
std::string FormatTime(std::string_view format, const std::tm& time);

// 1234567 as "1,234,567".
std::string MakeCommaNumber(int64_t value);
