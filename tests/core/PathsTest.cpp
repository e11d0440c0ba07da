// Game names against a real folder.
#include "core/Paths.h"

#include "base/CodePage.h"
#include "core/File.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// Checks how game names, with their free use of case, slashes and code pages, are matched to files
// in a real folder. The tests write files under exact names through TempClientFolder, then find,
// save, list or delete them by other spellings through the free functions. Reading back through
// the folder shows which spelling the disk has kept.
class Paths : public testing::Test {
protected:
    TempClientFolder m_folder;
};

TEST_F(Paths, AnySpellingFindsTheFile)
{
    m_folder.Write("Data/Texture/유저/Btn_OK.bmp", "unicode");
    m_folder.Write("Data/" + "몬스터"_ko + ".act", "raw bytes");
    // Korean names must be found whichever code page is set, both when the disk has them in
    // Unicode and when it has their raw bytes.
    for (CodePage page : {CodePage::Korean, CodePage::Western, CodePage::Japanese}) {
        SetServiceCodePage(page);
        EXPECT_EQ(LoadTextFile("TEXTURE\\유저\\btn_ok.BMP"_ko), "unicode");
        // There is no sprite folder. The ".." cancels it in the name alone, before the disk is
        // asked.
        EXPECT_EQ(LoadTextFile("sprite/..//texture\\.\\유저/btn_ok.bmp"_ko), "unicode");
        EXPECT_EQ(LoadTextFile("몬스터.ACT"_ko), "raw bytes");
    }
    EXPECT_FALSE(IsFileExist("texture")) << "a folder is no file";
}

TEST_F(Paths, NoNameLeavesTheClientFolder)
{
    m_folder.Write("secret.txt", "outside");
    m_folder.Write("client/data/a.txt", "inside");
    // The client folder moves one level down, which puts secret.txt just outside it but still
    // within the test's reach.
    SetClientFolder(m_folder.PathOf("client"));

    // The explicit length of 14 keeps the zero byte inside the name, where a plain literal would
    // end after the two dots. In the last name, 0xb0 may be read as the first half of a
    // double-byte character that takes in the backslash.
    const std::string names[] = {"..\\secret.txt", "data/../../secret.txt", m_folder.PathOf("secret.txt"),
                                 std::string("..\0/secret.txt", 14), "\xb0\\..\\..\\secret.txt"};
    for (const std::string& name : names) {
        EXPECT_FALSE(LoadFile(name, FileRoot::Client)) << name;
        EXPECT_FALSE(SaveFile(name, "overwritten")) << name;
        EXPECT_FALSE(DeleteDiskFile(name)) << name;
    }
    // These name the client folder itself or its parent, and deleting them must leave everything
    // in place.
    for (const char* folder : {"", ".", "data\\..", ".."})
        DeleteFolderTree(folder);
    EXPECT_EQ(m_folder.Read("secret.txt"), "outside");
    EXPECT_EQ(m_folder.Read("client/data/a.txt"), "inside");

    EXPECT_TRUE(IsPlainFileName("tarn_cave.gat"));
    for (const char* name : {"", ".", "..", "a/b", "a\\b", "a\nb"})
        EXPECT_FALSE(IsPlainFileName(name)) << name;
}

TEST_F(Paths, TheIndexFollowsTheDisk)
{
    // An old time on the folder makes the first write show as a change. The second follows at once
    // and may leave the time as it was, yet its file must be found too.
    const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    std::filesystem::last_write_time(m_folder.Path(), longAgo);
    for (const char* name : {"One.txt", "Two.txt"}) {
        // Asking before the write matters: a miss must not be remembered once the file is there.
        EXPECT_FALSE(IsDiskFile(name));
        m_folder.Write(name, "new");
        EXPECT_TRUE(IsDiskFile(name));
    }
    ASSERT_TRUE(RenameDiskFile("one.txt", "Three.txt"));
    ASSERT_TRUE(DeleteDiskFile("TWO.txt"));
    EXPECT_THAT(ListFiles(""), ElementsAre("Three.txt"));
}

TEST_F(Paths, WritingKeepsTheSpellingOnDisk)
{
    m_folder.Write("savedata/optioninfo.lua", "old");
    EXPECT_TRUE(SaveFile("SaveData\\OptionInfo.lua", "new"));
    EXPECT_TRUE(AppendToFile("SAVEDATA\\OptionInfo.lua", "er"));
    EXPECT_EQ(m_folder.Read("savedata/optioninfo.lua"), "newer");

    SetServiceCodePage(CodePage::Cyrillic);
    const std::string title = FromUtf8("Привет.txt");
    // Saving does not create folders. The same call succeeds once MakeDirectoryPath has made the
    // missing ones.
    EXPECT_FALSE(SaveFile("SaveData\\Chat\\Rooms\\" + title, "hi"));
    EXPECT_TRUE(MakeDirectoryPath("SaveData\\Chat\\Rooms\\"));
    EXPECT_TRUE(SaveFile("SaveData\\Chat\\Rooms\\" + title, "hi"));
    EXPECT_EQ(m_folder.Read("savedata/Chat/Rooms/Привет.txt"), "hi");
    // The disk holds the title in Unicode, but the listing gives it back in the service code page.
    EXPECT_THAT(ListFiles("savedata\\chat\\rooms"), ElementsAre(title));
    EXPECT_FALSE(MakeDirectoryPath("SaveData\\OptionInfo.lua"));
}

TEST_F(Paths, ListsByPatternAndDeletesTreesWithoutFollowingLinks)
{
    for (const char* name : {"skin/b.ZIP", "skin/a.zip.zip", "skin/a.zipper", "skin/Dir.zip/x", "kept/y"})
        m_folder.Write(name, "");
    // The pattern must cover the whole name, which rules out a.zipper. The star may span dots,
    // case is ignored, and Dir.zip is left out as a folder.
    EXPECT_THAT(ListFiles("Skin\\", "*.zip"), ElementsAre("a.zip.zip", "b.ZIP"));
    EXPECT_THAT(ListFiles("skin", "?.zip"), ElementsAre("b.ZIP"));
    EXPECT_THAT(ListFolders("skin"), ElementsAre("Dir.zip"));
    EXPECT_THAT(ListFiles("absent"), ElementsAre());

    std::filesystem::create_directory_symlink(m_folder.PathOf("kept"), m_folder.PathOf("skin/link"));
    // The link is removed as an entry of the tree, but the folder it points to keeps its file.
    DeleteFolderTree("SKIN");
    EXPECT_FALSE(m_folder.Exists("skin"));
    EXPECT_TRUE(m_folder.Exists("kept/y"));
}

} // namespace
