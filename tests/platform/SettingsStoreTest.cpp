// The settings file across runs.
#include "platform/SettingsStore.h"

#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace {

TEST(SettingsStore, AnyBytesSurviveARestart)
{
    const TempFolder folder;
    setenv("XDG_CONFIG_HOME", folder.Path().c_str(), 1);
    // The length is given because the text holds a null byte, at which a plain literal would end
    // after 13 of its 15 bytes. The %41 must come back as three characters, not as an A.
    const std::string awkward(" a]\n[b=\"%41\xb0\xa1\0 ", 15);
    OpenSettings(DefaultSettingsFile());
    SettingsKey("BookMark\\" + awkward).SetText(awkward, awkward);
    SettingsKey("UIRectInfo").SetFloat("Zoom", 4.5f);
    SettingsKey().SetInt("CURSLOT", INT32_MIN);
    SettingsKey().SetText("ID", "gone");
    SettingsKey().Remove("id");

    // Opening the same file again plays the restart: the values below must come from the disk,
    // under names in other letter cases.
    OpenSettings(DefaultSettingsFile());
    EXPECT_EQ(SettingsKey("bookmark\\" + awkward).GetText(awkward), awkward);
    EXPECT_EQ(SettingsKey("uirectinfo").GetFloat("ZOOM"), 4.5f);
    EXPECT_EQ(SettingsKey().GetInt("CurSlot"), INT32_MIN);
    EXPECT_FALSE(SettingsKey().GetText("CURSLOT") || SettingsKey().GetText("ID"));
    EXPECT_TRUE(SettingsKey("UIRectInfo").Exists() && !SettingsKey("Option").Exists());
    EXPECT_THAT(folder.Read("vornakel/settings.ini"), testing::StartsWith("CURSLOT=-2147483648\n"));
}

TEST(SettingsStore, ASpoiltLineCostsOnlyItself)
{
    const TempFolder folder;
    // A has a letter after its digits, C lacks its closing quote and D does not fit 32 bits. B
    // still counts after two broken lines, and E without a line end.
    folder.Write("settings.ini", "A=12x\r\n[\n\"\nB = 2\r\nC=\"\nD=99999999999\n[Group]\r\nE=\"50%\"");
    OpenSettings(folder.PathOf("settings.ini"));
    const SettingsKey key;
    EXPECT_FALSE(key.GetInt("A") || key.GetText("C") || key.GetInt("D"));
    EXPECT_EQ(key.GetInt("B"), 2);
    EXPECT_EQ(SettingsKey("Group").GetText("E"), "50%");
}

} // namespace
