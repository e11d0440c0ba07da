// Small text routines shared by the table readers and the windows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The lines of a text without their LF or CR LF.
std::vector<std::string_view> SplitLines(std::string_view text);

// The words between white space, up to the first "//". A double-byte character is never split.
std::vector<std::string> SplitWords(std::string_view line);

// The number at the start of a text that may hold commas, held to the 32-bit range.
int32_t ParseCommaNumber(std::string_view text);
