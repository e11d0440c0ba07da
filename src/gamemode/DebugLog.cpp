// Log files in the client folder.
#include "gamemode/DebugLog.h"

#include "base/Clock.h"
#include "base/Format.h"
#include "core/Paths.h"

#include <fmt/format.h>

void CGameMode::AppendLogLine(std::string_view fileName, std::string_view text, bool withTime)
{
    const int64_t moment = WallTimeMilliseconds();
    const std::tm time = LocalTime(static_cast<std::time_t>(moment / 1000));
    // At 9:05:03 and 7 ms the stamp reads " [ 9 :  5 :  3 :  7] ": a width of 2 pads with spaces,
    // and milliseconds above 99 take three digits.
    const std::string stamp =
        fmt::format(" [{:2} : {:2} : {:2} : {:2}] ", time.tm_hour, time.tm_min, time.tm_sec, moment % 1000);
    AppendToFile(fileName, fmt::format("{}{}\r\n", text, withTime ? stamp : ""));
}

void CGameMode::WriteDebugLog(std::string_view text, std::source_location where)
{
    const std::string_view path = where.file_name();
    const int64_t moment = WallTimeMilliseconds();
    const std::tm time = LocalTime(static_cast<std::time_t>(moment / 1000));
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    const std::string line = fmt::format("{:<30}({:04}) {}.{:03} {}\n", path.substr(path.rfind('/') + 1), where.line(),
                                         FormatTime("%y-%m-%d %H:%M:%S", time), moment % 1000, text);
    AppendToFile("mylog(Apr 15 2014).txt", line);
}
