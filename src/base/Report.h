// Diagnostics on standard error. Texts are UTF-8: pass names from game data through ToUtf8. Safe on any thread.
#pragma once

#include <functional>
#include <string_view>

// Writes one line.
void Report(std::string_view line);

// Writes a line only the first time it comes, for faults that recur every frame.
void ReportOnce(std::string_view line);

// Sends the lines to a test instead, and forgets which ones came; an empty function brings standard error back.
void SetReportSink(std::function<void(std::string_view)> sink);
