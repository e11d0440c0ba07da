// Log files in the client folder.
#include "gamemode/DebugLog.h"

#include "base/Clock.h"
#include "base/Format.h"
#include "core/Paths.h"

#include <fmt/format.h>

void AppendLogLine(std::string_view fileName, std::string_view text, bool withTime)
{
    const std::tm time = LocalTime();
    const std::string stamp =
        fmt::format(" [{:2} : {:2} : {:2} : {:2}] ", time.tm_hour, time.tm_min, time.tm_sec, Now() % 1000);
    AppendToFile(fileName, fmt::format("{}{}\r\n", text, withTime ? stamp : ""));
}

void WriteDebugLog(std::string_view text, std::source_location where)
{
    const std::string_view path = where.file_name();
    const std::string line = fmt::format("{:<30}({:04}) {}.{:03} {}\n", path.substr(path.rfind('/') + 1), where.line(),
                                         FormatTime("%y-%m-%d %H:%M:%S", LocalTime()), Now() % 1000, text);
    AppendToFile("mylog(Apr 15 2014).txt", line);
}
