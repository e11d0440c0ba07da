// A file that is replaced is either the old one or the whole new one, whatever befalls the disk or the process.
#include "platform/DiskFile.h"

#include "support/FailingDisk.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using testing::ElementsAre;

namespace {

constexpr unsigned long kFullAfter = 100;

// Lists hidden and temporary files too, so a leftover of a failed write shows up. The order is
// whatever the directory gives, which is why the callers compare only folders with a single entry.
std::vector<std::string> Entries(const TempFolder& folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path()))
        names.push_back(entry.path().filename());
    return names;
}

struct Trouble {
    const char* name;
    // A shared_ptr<void> still destroys the object as the type it was made with, so guards of
    // unrelated types fit one table and each ends its own trouble when released.
    std::function<std::shared_ptr<void>(const TempFolder&)> begin;
};

const Trouble kTroubles[] = {
    {"read-only folder", [](const TempFolder& folder) { return std::make_shared<ReadOnlyFolder>(folder.Path()); }},
    {"full disk", [](const TempFolder&) { return std::make_shared<FullDisk>(kFullAfter); }},
};

TEST(DiskFile, AFailedWriteKeepsTheOldFileAndLeavesNothingBeside)
{
    // With 300 bytes against a limit of 100, the full disk is meant to strike in the middle of the
    // write and not before it.
    const std::string longer(3 * kFullAfter, 'n');
    for (const Trouble& trouble : kTroubles) {
        SCOPED_TRACE(trouble.name);
        TempFolder folder;
        folder.Write("options.lua", "old");
        const std::string path = folder.PathOf("options.lua");
        {
            // The inner scope ends the trouble before the folder is read, so the checks below and
            // the removal of the folder run under normal conditions.
            const std::shared_ptr<void> during = trouble.begin(folder);
            EXPECT_FALSE(WriteWholeFile(path, longer));
        }
        EXPECT_EQ(folder.Read("options.lua"), "old");
        EXPECT_THAT(Entries(folder), ElementsAre("options.lua"));
    }
}

TEST(DiskFile, AFailedAppendLeavesTheLogAsItWas)
{
    TempFolder folder;
    folder.Write("chat.txt", "line\r\n");
    {
        const ReadOnlyFolder readOnly(folder.Path());
        EXPECT_FALSE(AppendToDiskFile(folder.PathOf("chat.txt"), "more\r\n"));
        // A file that is not there must not appear as an empty one when the append fails; the list
        // of entries below checks that.
        EXPECT_FALSE(AppendToDiskFile(folder.PathOf("new.txt"), "more\r\n"));
    }
    EXPECT_EQ(folder.Read("chat.txt"), "line\r\n");
    EXPECT_THAT(Entries(folder), ElementsAre("chat.txt"));
}

// A writer that is killed at a random moment, again and again, never leaves a mixed or shortened file.
TEST(DiskFile, AWriterKilledAtAnyMomentLeavesOneWholeVersion)
{
    constexpr int kKills = 20;
    const std::string first(256 * 1024, 'a');
    // The versions differ in both letter and length, 262144 against 307200 bytes, so a mixture or
    // a cut shows in the comparison.
    const std::string second(300 * 1024, 'b');
    TempFolder folder;
    const std::string path = folder.PathOf("layout.ini");
    // The file must exist before the first round, since a kill may come before the child has
    // written anything.
    ASSERT_TRUE(WriteWholeFile(path, first));
    std::mt19937 random(1);
    for (int round = 0; round < kKills; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The child stays in this loop until it is killed, so it cannot fall through into the
            // parent's part of the test.
            for (int turn = 0;; ++turn)
                WriteWholeFile(path, turn % 2 ? first : second);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20'000));
        kill(writer, SIGKILL);
        // Waiting makes sure that the writer is gone before the file is read, and leaves no zombie
        // behind for the next round.
        waitpid(writer, nullptr, 0);
        const std::string now = folder.Read("layout.ini");
        ASSERT_TRUE(now == first || now == second) << now.size() << " bytes after kill " << round;
    }
}

// Saves of a client that was killed while writing leave their temporary files; those of one still running stay.
TEST(DiskFile, OnlyTemporaryFilesOfEndedWritersAreRemoved)
{
    const pid_t ended = fork();
    ASSERT_GE(ended, 0);
    if (ended == 0)
        _exit(0);
    // Once reaped, the child is no longer a process, and its number can serve as that of an ended
    // writer.
    waitpid(ended, nullptr, 0);
    const pid_t running = fork();
    ASSERT_GE(running, 0);
    if (running == 0) {
        pause();
        _exit(0);
    }

    TempFolder folder;
    const auto temporary = [](std::string_view name, pid_t writer) { return fmt::format("{}.{}-7.tmp", name, writer); };
    const std::vector<std::string> stale = {temporary("settings.ini", ended),
                                            temporary("savedata/OptionInfo.lua", ended),
                                            temporary("Replay/a.b.vrp", ended)};
    // Each name has a reason to stay: it is a finished file, its writer still runs, it lies in the
    // excluded folder, or it lacks the counter, the name in front or a numeric counter.
    const std::vector<std::string> kept = {"settings.ini",
                                           temporary("settings.ini", running),
                                           temporary("settings.ini", getpid()),
                                           temporary("data/sprite.spr", ended),
                                           fmt::format("notes.{}.tmp", ended),
                                           fmt::format(".{}-7.tmp", ended),
                                           fmt::format("notes.{}-x.tmp", ended)};
    for (const std::string& name : stale)
        folder.Write(name, "");
    for (const std::string& name : kept)
        folder.Write(name, "");
    fs::create_directory(folder.PathOf(temporary("folder", ended)));

    RemoveStaleTemporaryFiles(folder.Path());
    EXPECT_FALSE(fs::exists(folder.PathOf(stale[0])));
    EXPECT_TRUE(fs::exists(folder.PathOf(stale[1]))) << "in the folder alone";
    // The excluded folder is given in capitals but matches data on the disk. It must match as a
    // whole name, or the stale file in savedata would stay.
    RemoveStaleTemporaryFilesBelow(folder.Path(), {"DATA"});
    for (const std::string& name : stale)
        EXPECT_FALSE(fs::exists(folder.PathOf(name))) << name;
    for (const std::string& name : kept)
        EXPECT_TRUE(fs::exists(folder.PathOf(name))) << name;
    EXPECT_TRUE(fs::is_directory(folder.PathOf(temporary("folder", ended))));

    kill(running, SIGKILL);
    waitpid(running, nullptr, 0);
}

} // namespace
