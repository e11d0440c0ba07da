// Log files in the client folder and a formatted chat line, for chasing a fault on a player's machine. Nothing in
// normal play uses them.
#pragma once

#include "base/Format.h"
#include "base/Text.h"
#include "ui/framework/ChatLines.h"

#include <source_location>
#include <string_view>

void AppendLogLine(std::string_view fileName, std::string_view text, bool withTime);

// Adds the place in the source, the date and the time.
void WriteDebugLog(std::string_view text, std::source_location where = std::source_location::current());

// A formatted line in the chat, cut at 2,048 bytes.
template <class... Args> void PrintChatF(std::string_view format, const Args&... args)
{
    constexpr size_t kMostBytes = 2048;
    PrintChat(CutToBytes(FormatString(format, args...), kMostBytes), kChatSalmon);
}
