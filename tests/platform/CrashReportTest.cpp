// A crash in a child process.
#include "platform/CrashReport.h"

#include "core/Paths.h"
#include "support/TempFolder.h"

#include <csignal>
#include <gmock/gmock.h>

namespace {

TEST(CrashReport, ACrashLeavesABacktraceAndStillEndsTheProgram)
{
    const TempClientFolder folder;
    const auto crash = [&] {
        std::signal(SIGSEGV, SIG_DFL);
        InstallCrashHandler(folder.Path());
        std::raise(SIGSEGV);
    };
    // EXPECT_EXIT runs the lambda in a child process, so neither the handler nor the signal
    // touches the test runner. KilledBySignal asks for a death by SIGSEGV itself; a handler that
    // ended with a plain exit would fail here.
    EXPECT_EXIT(crash(), testing::KilledBySignal(SIGSEGV), "invalid memory access");

    const std::vector<std::string> reports = ListFiles("", "crash-*.txt");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_THAT(folder.Read(reports[0]), testing::HasSubstr("vornakel_tests("));
}

} // namespace
