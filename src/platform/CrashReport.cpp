// The fatal-signal handler. It runs in a broken process, so it allocates nothing and takes no lock.
#include "platform/CrashReport.h"

#include <charconv>
#include <csignal>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>

namespace {

// Writes a report of a fatal signal to a file and to standard error, then lets the signal take the
// course it had before. InstallCrashHandler prepares what the handler relies on: the open folder,
// a loaded unwinder, a stack to run on and, in g_signals, the former action of each signal.
// OnFatalSignal finds its entry there, restores that action, reports and raises the signal again.
struct FatalSignal {
    int number;
    std::string_view description;
    struct sigaction previous = {};
};

FatalSignal g_signals[] = {
    {SIGSEGV, "invalid memory access"}, {SIGBUS, "bus error"}, {SIGFPE, "arithmetic fault"},
    {SIGILL, "illegal instruction"},    {SIGABRT, "abort"},
};

constexpr int kMaxFrames = 64;

int g_folder = -1;
char g_handlerStack[64 * 1024]; // the crash may be an overflow of the thread's own stack

void Put(int file, std::string_view text)
{
    [[maybe_unused]] const ssize_t written = write(file, text.data(), text.size());
}

void WriteReport(int file, std::string_view description)
{
    Put(file, "Vornakel crashed: ");
    Put(file, description);
    Put(file, "\nBacktrace:\n");
    void* frames[kMaxFrames];
    backtrace_symbols_fd(frames, backtrace(frames, kMaxFrames), file);
}

int CreateReportFile()
{
    constexpr std::string_view kPrefix = "crash-";
    constexpr std::string_view kSuffix = ".txt";
    // Zero-filled, so the name stays terminated after the suffix, for which to_chars leaves room:
    // 1700000000 gives "crash-1700000000.txt".
    char name[48] = {};
    char* end = name + kPrefix.copy(name, kPrefix.size());
    end = std::to_chars(end, name + sizeof name - kSuffix.size() - 1, time(nullptr)).ptr;
    kSuffix.copy(end, kSuffix.size());
    return openat(g_folder, name, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, 0666);
}

void OnFatalSignal(int number)
{
    for (const FatalSignal& signal : g_signals) {
        if (signal.number != number)
            continue;
        sigaction(number, &signal.previous, nullptr);
        // With no folder open, openat fails and the report goes to standard error alone.
        if (const int file = CreateReportFile(); file >= 0) {
            WriteReport(file, signal.description);
            close(file);
        }
        WriteReport(STDERR_FILENO, signal.description);
    }
    // The signal is blocked while its handler runs, so this one arrives on return and meets the
    // restored action.
    raise(number);
}

} // namespace

void InstallCrashHandler(const std::string& folder)
{
    if (g_folder >= 0)
        close(g_folder);
    g_folder = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);

    // The first backtrace loads the unwinder, which allocates.
    void* frame = nullptr;
    backtrace(&frame, 1);

    stack_t stack{};
    sigaltstack(nullptr, &stack);
    // An alternate stack belongs to the calling thread; one that is already set is kept.
    if (stack.ss_flags & SS_DISABLE) {
        stack = {.ss_sp = g_handlerStack, .ss_flags = 0, .ss_size = sizeof g_handlerStack};
        sigaltstack(&stack, nullptr);
    }

    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = SA_ONSTACK;
    for (FatalSignal& signal : g_signals) {
        struct sigaction previous {};
        sigaction(signal.number, &action, &previous);
        // On a second call the action found is this handler itself; saving it would make the raise
        // come back here again.
        if (previous.sa_handler != OnFatalSignal)
            signal.previous = previous;
    }
}
