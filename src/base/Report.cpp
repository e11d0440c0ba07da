// The serialised writer behind Report.
#include "base/Report.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <string>

namespace {

// A server can name missing files without end; past this many, new lines are dropped.
constexpr size_t kMostRemembered = 10000;

struct Reporter {
    // Recursive, because ReportOnce still holds it when it calls Report, which locks it again on
    // the same thread.
    std::recursive_mutex mutex;
    // The transparent comparison lets contains look up a string_view without building a string.
    std::set<std::string, std::less<>> seen;
    std::function<void(std::string_view)> sink;
};

Reporter& TheReporter()
{
    // Built on the first call, with initialisation that is safe across threads, so even a static
    // initialiser may report.
    static Reporter reporter;
    return reporter;
}

} // namespace

void Report(std::string_view line)
{
    // Drops one trailing line end, since the standard error branch adds its own.
    if (line.ends_with('\n'))
        line.remove_suffix(1);
    Reporter& reporter = TheReporter();
    const std::lock_guard lock(reporter.mutex);
    if (reporter.sink)
        reporter.sink(line);
    else
        std::fprintf(stderr, "%s\n", std::string(line).c_str());
}

void ReportOnce(std::string_view line)
{
    Reporter& reporter = TheReporter();
    const std::lock_guard lock(reporter.mutex);
    if (reporter.seen.size() >= kMostRemembered || reporter.seen.contains(line))
        return;
    reporter.seen.emplace(line);
    Report(line);
}

void SetReportSink(std::function<void(std::string_view)> sink)
{
    Reporter& reporter = TheReporter();
    const std::lock_guard lock(reporter.mutex);
    reporter.sink = std::move(sink);
    reporter.seen.clear();
}
