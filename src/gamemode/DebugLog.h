// Log files in the client folder, for chasing a fault on a player's machine. Nothing writes to them in normal play.
#pragma once

#include <source_location>
#include <string_view>

void AppendLogLine(std::string_view fileName, std::string_view text, bool withTime);

// Adds the place in the source, the date and the time.
void WriteDebugLog(std::string_view text, std::source_location where = std::source_location::current());
