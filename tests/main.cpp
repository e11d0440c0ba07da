// The test runner. Each test gets a forked process of its own, several at a time, so that the client's managers
// start fresh and a crash, a leak or a hang names the test that caused it.
//
//     vornakel_tests [-jN] [-v] [PATTERN...]     tests whose name or file holds a pattern; -v shows all output
//     vornakel_tests --gtest_filter=...          plain GoogleTest in one process, for a debugger

#include "base/CodePage.h"
#include "platform/Dialogs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <optional>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Stack traces through libraries built without frame pointers stop at the library, which is all these need.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libEGL\nleak:_dri.so\nleak:libLLVM\nleak:libdbus\nleak:libopenal\n";
}

// Keeps the GL driver loaded: once it is gone, what its globals held looks leaked and no suppression can name it.
extern "C" int dlclose(void*) noexcept
{
    return 0;
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

// No test needs a buffer of 256 MB, so one that asks for it has trusted a size from a file or a packet.
extern "C" const char* __asan_default_options()
{
    return "handle_abort=1:max_allocation_size_mb=256";
}

namespace {

using SteadyClock = std::chrono::steady_clock;

// Puts back after each test what tests change of the process's own state, so that tests run together in one
// process see what each of them sees alone.
class ProcessState : public testing::EmptyTestEventListener {
public:
    ProcessState() : m_codePage(ServiceCodePage()) {}

    void OnTestEnd(const testing::TestInfo&) override
    {
        SetServiceCodePage(m_codePage);
        SetDialogHooks({});
    }

private:
    CodePage m_codePage;
};

constexpr unsigned kTimeLimitSeconds = 240;
// Of a test whose leak check keeps failing under load.
constexpr int kMostRuns = 3;

struct Options {
    size_t jobs = std::max(1u, std::thread::hardware_concurrency());
    bool verbose = false;
    std::vector<std::string> patterns;
};

struct RunningTest {
    std::string name;
    std::FILE* output = nullptr;
    SteadyClock::time_point start;
};

Options ParseOptions(int argc, char** argv)
{
    Options options;
    for (const std::string& argument : std::vector<std::string>(argv + 1, argv + argc)) {
        if (argument == "-v")
            options.verbose = true;
        else if (argument.starts_with("-j"))
            options.jobs = std::max(1, std::atoi(argument.c_str() + 2));
        else
            options.patterns.push_back(argument);
    }
    return options;
}

std::vector<std::string> SelectTests(const std::vector<std::string>& patterns)
{
    std::vector<std::string> names;
    const testing::UnitTest& all = *testing::UnitTest::GetInstance();
    for (int s = 0; s < all.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *all.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const testing::TestInfo& test = *suite.GetTestInfo(t);
            const std::string name = std::string(suite.name()) + '.' + test.name();
            const std::string label = name + ' ' + test.file();
            const auto matches = [&](const std::string& pattern) { return label.find(pattern) != std::string::npos; };
            if (patterns.empty() || std::any_of(patterns.begin(), patterns.end(), matches))
                names.push_back(name);
        }
    }
    return names;
}

[[noreturn]] void RunInChild(const RunningTest& test)
{
    dup2(fileno(test.output), STDOUT_FILENO);
    dup2(fileno(test.output), STDERR_FILENO);
    // Aborting makes the sanitizer print where the test hangs.
    std::signal(SIGALRM, [](int) { std::abort(); });
    alarm(kTimeLimitSeconds);
    GTEST_FLAG_SET(filter, test.name);
    std::exit(RUN_ALL_TESTS());
}

std::string OutputOf(std::FILE* output)
{
    std::string text;
    std::rewind(output);
    for (int byte; (byte = std::fgetc(output)) != EOF;)
        text += static_cast<char>(byte);
    return text;
}

void Conclude(const RunningTest& test, bool passed, bool verbose)
{
    if (!passed || verbose) {
        const std::chrono::duration<double> time = SteadyClock::now() - test.start;
        std::printf("%s %s (%.1f s)\n", passed ? "ok" : "FAILED", test.name.c_str(), time.count());
        const std::string output = OutputOf(test.output);
        std::fwrite(output.data(), 1, output.size(), stdout);
    }
    std::fclose(test.output);
}

// The leak checker stops every thread of the process through ptrace at exit. On a loaded machine that can fail, or
// leave a thread running whose memory then looks leaked, which says nothing about the test. Such a test runs again, up
// to kMostRuns times in all, unless it had already failed by itself. Returns what the leak checker said, if it broke.
std::optional<std::string> LeakCheckerBroke(std::FILE* output)
{
    constexpr std::string_view kBreaks[] = {"Tracer caught signal",
                                            "Could not attach to thread",
                                            "Failed spawning a tracer thread",
                                            "Waiting on the tracer thread failed",
                                            "Failed suspending threads",
                                            "was not suspended. False leaks are possible",
                                            "LeakSanitizer does not work under ptrace"};
    const std::string text = OutputOf(output);
    if (text.find("[  FAILED  ]") != std::string::npos)
        return std::nullopt;
    std::string said;
    for (size_t start = 0, end; start < text.size(); start = end + 1) {
        end = std::min(text.find('\n', start), text.size());
        const std::string_view line = std::string_view(text).substr(start, end - start);
        if (std::ranges::any_of(kBreaks, [&](std::string_view mark) { return line.find(mark) != line.npos; }))
            said.append("    ").append(line).append("\n");
    }
    if (said.empty() && text.find("LeakSanitizer has encountered a fatal error") == std::string::npos)
        return std::nullopt;
    return said;
}

// Returns the names of the tests that failed.
std::vector<std::string> RunAll(const std::vector<std::string>& names, const Options& options)
{
    std::deque<std::pair<std::string, int>> queue; // name, and how many runs it has had
    for (const std::string& name : names)
        queue.emplace_back(name, 0);
    std::map<pid_t, std::pair<RunningTest, int>> running;
    std::vector<std::string> failed;
    while (!queue.empty() || !running.empty()) {
        if (!queue.empty() && running.size() < options.jobs) {
            const auto [name, runs] = queue.front();
            queue.pop_front();
            const RunningTest test{name, std::tmpfile(), SteadyClock::now()};
            std::fflush(nullptr);
            const pid_t child = test.output ? fork() : -1;
            if (child == 0)
                RunInChild(test);
            if (child < 0)
                failed.push_back(test.name + " (could not be started)");
            else
                running[child] = {test, runs + 1};
            continue;
        }
        int status = 0;
        if (const auto ended = running.extract(wait(&status))) {
            const auto& [test, runs] = ended.mapped();
            if (const auto broke = status != 0 && runs < kMostRuns ? LeakCheckerBroke(test.output) : std::nullopt) {
                std::printf("again %s: the leak checker could not stop its threads\n%s", test.name.c_str(),
                            broke->c_str());
                std::fclose(test.output);
                queue.emplace_back(test.name, runs);
                continue;
            }
            Conclude(test, status == 0, options.verbose);
            if (status != 0)
                failed.push_back(test.name);
        }
    }
    return failed;
}

} // namespace

int main(int argc, char** argv)
{
    // The software GL driver starts a thread per core in every test process; with a test per core running at once,
    // that many threads starve each other and the leak checker's stop of all of them. Two draw the same pixels.
    setenv("LP_NUM_THREADS", "2", 0);
    GTEST_FLAG_SET(brief, true);
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ProcessState);
    if (GTEST_FLAG_GET(filter) != "*" || GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    const Options options = ParseOptions(argc, argv);
    const std::vector<std::string> names = SelectTests(options.patterns);
    const std::vector<std::string> failed = RunAll(names, options);
    for (const std::string& name : failed)
        std::printf("FAILED %s\n", name.c_str());
    std::printf("%zu passed, %zu failed\n", names.size() - failed.size(), failed.size());
    return failed.empty() && !names.empty() ? 0 : 1;
}
