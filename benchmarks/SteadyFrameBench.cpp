// The system calls of a steady frame standing in the town, other than the socket's and the driver's:
//   steady_frame_syscalls  such calls in a frame, the mean over many
// The scene runs in a fresh copy of this program that this one traces: every call of the client's thread is seen as
// the kernel sees it, whichever library makes it. The driver's own threads are not traced; on the client's thread its
// waits (futex), its device controls (ioctl) and its yields are the driver's, and calls on a socket's descriptor, or
// that wait on descriptors, are the socket's. What remains in a steady frame is the client's own: looking for files,
// reading them, mapping memory for them.
#include "benchmarks/InTown.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <array>
#include <cstdlib>
#include <map>
#include <string>

#include <csignal>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kWarmFrames = 60, kCountedFrames = 300;
constexpr const char* kAloneVariable = "VORNAKEL_BENCH_STEADY_ALONE";
// The traced copy brackets its counted frames with this call, which nothing else in the client makes.
constexpr long kMarker = SYS_getppid;

constexpr std::array kDriverCalls = {SYS_futex, SYS_ioctl, SYS_sched_yield};
constexpr std::array kWaitingCalls = {SYS_poll, SYS_ppoll, SYS_select, SYS_pselect6, SYS_epoll_wait, SYS_epoll_pwait};
constexpr std::array kSocketCalls = {SYS_socket,   SYS_connect,    SYS_accept,     SYS_accept4,     SYS_bind,
                                     SYS_listen,   SYS_sendto,     SYS_recvfrom,   SYS_sendmsg,     SYS_recvmsg,
                                     SYS_shutdown, SYS_getsockopt, SYS_setsockopt, SYS_getsockname, SYS_getpeername};
// Calls whose first argument is a descriptor that may be the socket's.
constexpr std::array kDescriptorCalls = {SYS_read, SYS_write, SYS_readv, SYS_writev, SYS_close};

template <class Calls> bool IsAmong(const Calls& calls, long call)
{
    return std::ranges::find(calls, call) != calls.end();
}

bool IsSocket(pid_t pid, unsigned long long descriptor)
{
    char target[64] = {};
    const std::string link = fmt::format("/proc/{}/fd/{}", pid, descriptor);
    return readlink(link.c_str(), target, sizeof target - 1) > 0 && std::string_view(target).starts_with("socket:");
}

bool IsOwnCall(pid_t pid, const __ptrace_syscall_info& info)
{
    const auto call = static_cast<long>(info.entry.nr);
    if (IsAmong(kDriverCalls, call) || IsAmong(kWaitingCalls, call) || IsAmong(kSocketCalls, call))
        return false;
    return !IsAmong(kDescriptorCalls, call) || !IsSocket(pid, info.entry.args[0]);
}

// In the traced copy: the town, warm frames, then the counted frames between two markers.
void SteadyFrameAlone(benchmark::State& state)
{
    Harness client;
    if (!EnterTown(client))
        return state.SkipWithError("the town did not load");
    for (auto _ : state) {
        client.Frames(kWarmFrames);
        syscall(kMarker);
        client.Frames(kCountedFrames);
        syscall(kMarker);
    }
}

// Follows the copy's thread from call to call; the calls between the markers that are the client's own are counted,
// and the kinds are told on standard error so that a new one can be found.
std::optional<long> CountOwnCalls(pid_t child)
{
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) // stopped at its exec
        return std::nullopt;
    ptrace(PTRACE_SETOPTIONS, child, 0, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    int markers = 0;
    long count = 0;
    std::map<long, long> byCall;
    int signal = 0;
    while (ptrace(PTRACE_SYSCALL, child, 0, signal) == 0 && waitpid(child, &status, 0) == child) {
        signal = 0;
        if (WIFEXITED(status) || WIFSIGNALED(status))
            break;
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            signal = WSTOPSIG(status) == SIGTRAP ? 0 : WSTOPSIG(status); // handed on to the copy
            continue;
        }
        __ptrace_syscall_info info{};
        if (ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof info, &info) <= 0 || info.op != PTRACE_SYSCALL_INFO_ENTRY)
            continue;
        if (static_cast<long>(info.entry.nr) == kMarker) {
            ++markers;
        } else if (markers == 1 && IsOwnCall(child, info)) {
            ++count;
            ++byCall[static_cast<long>(info.entry.nr)];
        }
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && markers == 2) {
        for (const auto& [call, calls] : byCall)
            fmt::print(stderr, "steady frame: system call {} made {} times\n", call, calls);
        return count;
    }
    return std::nullopt;
}

void SteadyFrame(benchmark::State& state)
{
    for (auto _ : state) {
        char program[4096] = {};
        if (readlink("/proc/self/exe", program, sizeof program - 1) <= 0)
            return state.SkipWithError("this program cannot be found");
        const std::string filter = "--benchmark_filter=^SteadyFrameAlone/";
        const pid_t child = fork();
        if (child == 0) {
            setenv(kAloneVariable, "1", 1);
            ptrace(PTRACE_TRACEME, 0, 0, 0);
            execl(program, program, filter.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        const std::optional<long> calls = child > 0 ? CountOwnCalls(child) : std::nullopt;
        if (!calls)
            return state.SkipWithError("the traced scene failed");
        state.counters["steady_frame_syscalls"] = static_cast<double>(*calls) / kCountedFrames;
    }
}

const bool kIsRegistered = std::getenv(kAloneVariable)
                               ? benchmark::RegisterBenchmark("SteadyFrameAlone", SteadyFrameAlone)->Iterations(1)
                               : benchmark::RegisterBenchmark("SteadyFrame", SteadyFrame)->Iterations(1);

} // namespace
