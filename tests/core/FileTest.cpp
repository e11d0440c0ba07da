// Game files from archives and the disk, sound and damaged.
#include "core/File.h"

#include "base/CodePage.h"
#include "base/Random.h"
#include "base/Report.h"
#include "core/ClientInfo.h"
#include "core/Compression.h"
#include "core/FileMgr.h"
#include "core/Paths.h"
#include "sample/generator/ArchiveWriter.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

using sample::ArchiveWriter;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Runs the client's file functions against a temporary folder and archives built in memory. Mount
// writes an archive to that folder as data.zvf, replaces the file manager and adds the archive to
// the new one, and the tests then go through the free functions and CFile. The constructor sends
// report lines into m_reports, so a test can check both what was reported and that nothing was.
// The reason for a refused archive arrives separately, in m_error.
class Files : public testing::Test {
protected:
    Files()
    {
        SetReportSink([this](std::string_view line) { m_reports.emplace_back(line); });
    }
    // The sink holds this, so it is taken away before m_reports is destroyed.
    ~Files() override { SetReportSink({}); }

    bool Mount(const Bytes& archive)
    {
        m_folder.Write("data.zvf", archive);
        // Assigning alone would create the new manager while the old one still existed. The reset
        // ends the old one first.
        m_files.reset();
        m_files = CFileMgr::CreateInstance();
        return FileMgr().AddArchive("data.zvf", m_error);
    }

    TempClientFolder m_folder;
    std::unique_ptr<CFileMgr> m_files;
    std::string m_error;
    std::vector<std::string> m_reports;
};

TEST_F(Files, TheArchiveComesFirstUnlessTheClientInformationSaysOtherwise)
{
    ASSERT_TRUE(Mount(ArchiveWriter()
                          .Add("data\\Both.txt", AsBytes("archive"))
                          .Add("data\\몬스터\\Only.txt"_ko, AsBytes("only"))
                          .Finish()));
    m_folder.Write("data/both.txt", "disk");
    m_folder.Write("emblem/mine.bmp", "loose");

    EXPECT_EQ(LoadTextFile("BOTH.TXT"), "archive");
    EXPECT_EQ(LoadTextFile("data/both.txt", FileRoot::Client, FileSource::Disk), "disk");
    // The name starts in the data folder and climbs one level to the client folder. The archive
    // has no such entry, so the loose file answers.
    EXPECT_EQ(LoadTextFile("..\\emblem\\mine.bmp"), "loose");
    EXPECT_FALSE(IsFileExist("..\\emblem\\mine.bmp", FileRoot::Data, FileSource::Archive));
    EXPECT_FALSE(IsFileExist("몬스터\\only.txt"_ko, FileRoot::Data, FileSource::Disk));
    EXPECT_FALSE(LoadFile("absent.txt"));

    // The setting turns the order round but drops neither source: both.txt now comes from the
    // disk, while only.txt, which is not there, still comes from the archive.
    Config().readFolder = true;
    EXPECT_EQ(LoadTextFile("both.txt"), "disk");
    EXPECT_EQ(LoadTextFile("몬스터/only.txt"_ko), "only");
    EXPECT_THAT(m_reports, ElementsAre());
}

TEST_F(Files, WhatCannotBeReadIsNamed)
{
    // An enciphered entry does not stop the archive from being added. It fails when it is loaded,
    // with a report that gives the name and the reason.
    ASSERT_TRUE(Mount(ArchiveWriter().Add("data\\locked.spr", AsBytes("x"), ArchiveWriter::kEnciphered).Finish()));
    EXPECT_FALSE(LoadFile("locked.spr"));
    EXPECT_THAT(m_reports, ElementsAre(AllOf(HasSubstr("locked.spr"), HasSubstr("enciphered"))));

    EXPECT_FALSE(FileMgr().AddArchive("other.zvf", m_error));
    EXPECT_THAT(m_error, AllOf(HasSubstr("other.zvf"), HasSubstr("missing")));
    // An entry name that climbs out with ".." refuses the whole archive, not just that entry.
    EXPECT_FALSE(Mount(ArchiveWriter().Add("..\\escape", AsBytes("x")).Finish()));
}

// Damage to the stored bytes is caught by checksums, so every other round damages the table before it is compressed.
Bytes Mutated(const Bytes& archive, int round)
{
    const auto garble = [](Bytes bytes) {
        const int at = RandBelow(static_cast<int>(bytes.size()));
        // Kind 0 cuts the bytes off at the chosen place, kind 1 writes up to four 0xff bytes, and
        // the other two both flip one bit. The fill is clipped at the end: two bytes before it,
        // only two are written.
        const int kind = RandBelow(4);
        if (kind == 0)
            bytes.resize(at);
        else if (kind == 1)
            std::fill_n(bytes.begin() + at, std::min<size_t>(4, bytes.size() - at), 0xff);
        else
            bytes[at] ^= 1 << RandBelow(8);
        return bytes;
    };
    if (round % 2 == 0)
        return garble(archive);

    const ByteView file(archive);
    // The header gives the place of the packed table at 12 and its unpacked size at 20. The table
    // runs from there to the end of the file.
    const Bytes table = garble(*Uncompress(file.Sub(file.U32(12)), file.U32(20)));
    const Bytes stored = Compress(table);
    // Both sizes in the header are set to fit the damaged table. Otherwise unpacking would fail
    // first and the code that reads the entries would not be reached.
    ByteWriter result;
    return result.Append(file.Sub(0, file.U32(12)).Span())
        .Append(stored)
        .SetU32(16, stored.size())
        .SetU32(20, table.size())
        .Take();
}

TEST_F(Files, ADamagedArchiveIsRefusedOrGivesTheRightBytes)
{
    const std::map<std::string, std::string> files = {
        {"empty.txt", ""}, {"stored.txt", "too short to pack"}, {"packed.txt", std::string(100000, 'z')}};
    ArchiveWriter writer;
    for (const auto& [name, text] : files)
        writer.Add("data\\" + name, AsBytes(text));
    const Bytes sound = writer.Finish();
    ASSERT_TRUE(Mount(sound));
    for (const auto& [name, text] : files)
        ASSERT_EQ(LoadTextFile(name), text);

    // A fixed seed gives the same damage on each run, so a round named in a failure can be
    // repeated.
    SeedRand(1);
    int refusedArchives = 0;
    int refusedEntries = 0;
    for (int round = 0; round < 800; ++round) {
        if (!Mount(Mutated(sound, round))) {
            ASSERT_THAT(m_error, HasSubstr("data.zvf"));
            ++refusedArchives;
            continue;
        }
        for (const auto& [name, text] : files) {
            const std::optional<std::string> loaded = LoadTextFile(name);
            // An entry may fail to load, but one that loads must have its exact text.
            ASSERT_TRUE(!loaded || loaded == text) << name << " in round " << round;
            refusedEntries += !loaded;
        }
    }
    // These floors show that the damage reaches both places of refusal, the mounting and the
    // single entry. Without them the loop could pass with hardly a refusal.
    EXPECT_GT(refusedArchives, 100);
    EXPECT_GT(refusedEntries, 100);
}

TEST_F(Files, AWrittenFileReplacesTheOldOneOnlyWhenClosed)
{
    m_folder.Write("log.txt", "old");
    CFile file;
    ASSERT_TRUE(file.Create("Log.txt"));
    EXPECT_TRUE(file.Write("abc") && file.Write("de"));
    // What is written stays out of sight until Close. The new file then takes the old one's place
    // under the spelling already on disk, log.txt.
    EXPECT_EQ(m_folder.Read("log.txt"), "old");
    EXPECT_TRUE(file.Close());
    EXPECT_THAT(ListFiles(""), ElementsAre("log.txt"));

    char text[4] = {};
    ASSERT_TRUE(file.Open("log.txt", FileRoot::Client));
    EXPECT_TRUE(file.Read(text, 3));
    // The file holds "abcde". After "abc" only two bytes are left, so a read of three fails and
    // leaves the position alone. The next read puts "de" over the first two characters, which
    // makes "dec".
    EXPECT_FALSE(file.Read(text, 3));
    EXPECT_TRUE(file.Read(text, 2));
    EXPECT_STREQ(text, "dec");
    EXPECT_FALSE(file.Write("read only"));

    EXPECT_FALSE(file.Create("absent\\log.txt"));
    EXPECT_THAT(m_reports, ElementsAre(HasSubstr("absent\\log.txt")));
}

TEST(Compression, TheLimitIsExact)
{
    for (size_t size : {0, 1, 70000}) {
        const Bytes plain(size, 7);
        const Bytes packed = Compress(plain);
        EXPECT_EQ(Uncompress(packed, size), plain);
        EXPECT_EQ(Uncompress(packed, SIZE_MAX), plain);
        // One byte below the true size must fail. The test for zero keeps size - 1 from wrapping
        // round to SIZE_MAX, a limit that would succeed.
        EXPECT_FALSE(size > 0 && Uncompress(packed, size - 1));
        EXPECT_FALSE(Uncompress(ByteView(packed).Sub(0, packed.size() - 1), size));
    }
}

} // namespace
