// When the disk refuses a write, the options, layout, shortcuts and logs of the last good session stay as they were,
// and the client says which files it could not write.
#include "core/Paths.h"
#include "gamemode/DebugLog.h"
#include "gamemode/GameMsg.h"
#include "replay/CReplayFileList.h"
#include "replay/CReplayMgr.h"
#include "session/CSession.h"
#include "support/FailingDisk.h"
#include "support/InGame.h"
#include "ui/framework/SavedLayout.h"
#include "ui/framework/UIWindowMgr.h"

#include <filesystem>
#include <map>

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;

namespace {

constexpr unsigned long kFullAfter = 64;

class KeptFiles : public InGame {
protected:
    // Options, a window's place and a shortcut, kept at the end of the session, and a line in a log at once.
    void PlayAndQuit(std::string_view skin, int inventoryX, std::string_view label)
    {
        Session().m_options.skinName = skin;
        WindowMgr().m_layout[LayoutId::Item].rect.x = inventoryX;
        Session().SetShortcutLabel(std::string(label), 0);
        CGameMode::WriteDebugLog(std::string(label) + " was put on the bar");
        Stop();
    }

    // Every file that the client itself wrote, by name; the sample world's own larger files are links to it.
    std::map<std::string, std::string> WrittenFiles() const
    {
        std::map<std::string, std::string> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_folder.Path())) {
            if (entry.is_regular_file() && !entry.is_symlink())
                files[entry.path().string()] = m_folder.Read(entry.path().lexically_relative(m_folder.Path()).string());
        }
        return files;
    }
};

TEST_F(KeptFiles, ARefusingDiskKeepsTheFilesOfTheLastGoodSession)
{
    PlayAndQuit("Dusk", 300, "Tonic");
    const std::map<std::string, std::string> good = WrittenFiles();
    ASSERT_TRUE(good.contains(m_folder.PathOf("savedata/OptionInfo.lua")));

    const std::pair<const char*, std::function<std::shared_ptr<void>()>> troubles[] = {
        {"read-only folder", [&] { return std::make_shared<ReadOnlyFolder>(m_folder.Path()); }},
        {"full disk", [] { return std::make_shared<FullDisk>(kFullAfter); }},
    };
    for (const auto& [name, begin] : troubles) {
        SCOPED_TRACE(name);
        {
            const std::shared_ptr<void> trouble = begin();
            InGame::SetUp();
            PlayAndQuit("Classic", 500, "Potion");
        }
        EXPECT_EQ(WrittenFiles(), good);
        const std::vector<std::string> reports = Reports();
        EXPECT_THAT(reports, Contains(HasSubstr("SaveData\\OptionInfo.lua")));
        EXPECT_THAT(reports, Contains(HasSubstr("settings.ini")));
        EXPECT_THAT(reports, Contains(HasSubstr("mylog")));
    }

    InGame::SetUp();
    EXPECT_EQ(Session().m_options.skinName, "Dusk");
    EXPECT_EQ(WindowMgr().m_layout[LayoutId::Item].rect.x, 300);
}

// A recording that the disk refuses, at its start or before its first table, leaves no file, and the client says so.
TEST_F(KeptFiles, ARecordingThatTheDiskRefusesIsTold)
{
    ReplayFileList().m_userDefinedName = false;
    {
        const ReadOnlyFolder readOnly(m_folder.Path());
        SendToGame(GameMsg::ReplayRecord);
    }
    EXPECT_NE(ReplayMgr().State(), kReplayRecording);
    EXPECT_THAT(Reports(), Contains(HasSubstr("The replay file could not be made: Replay")));

    SendToGame(GameMsg::ReplayRecord);
    ASSERT_EQ(ReplayMgr().State(), kReplayRecording);
    {
        const FullDisk full(kFullAfter);
        Arrive({Packet(0x009a).TerminatedText("Market day at the fountain, all day long")});
        Frames(10);
        SendToGame(GameMsg::ReplayStop);
    }
    EXPECT_THAT(Reports(), Contains(HasSubstr("The replay could not be written whole")));
    EXPECT_EQ(ListFiles("Replay"), std::vector<std::string>()) << "a file that no player could open";
}

} // namespace
