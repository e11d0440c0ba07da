// The client with the sample's scripts: options across restarts, hot keys, chat tabs and the skill tree.
#include "base/Text.h"
#include "core/ClientInfo.h"
#include "core/TextUtil.h"
#include "graphics/CTexMgr.h"
#include "script/CLuaBridge.h"
#include "script/CTownInfoMgr.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/HotKeys.h"
#include "session/Options.h"
#include "support/Client.h"
#include "ui/framework/UIWindowMgr.h"

using namespace testing;

namespace {

// Runs the client on the sample's scripts and checks what the two sides hand each other: options,
// hot keys, chat tabs and the skill tree. Many tests stop the client, put a file of their own in
// place and start again to see what is read. Stopping saves the options, so RestartWith writes its
// file only after the stop; written earlier, it would be overwritten. Boxes raised on the way are
// gathered in m_record, where a test finds the faults it provoked.
class DataScripts : public Client {
protected:
    void RestartWith(const std::string& file, std::string_view text)
    {
        Stop();
        m_folder.Write(file, text);
        ASSERT_TRUE(Start());
    }

    const std::string m_optionFile = "savedata/OptionInfo.lua";
};

} // namespace

TEST_F(DataScripts, TheSampleLoadsWithoutAFault)
{
    EXPECT_THAT(m_record.nativeBoxes, IsEmpty());
    // This one name needs the item script, the card tables and the messages: the pair of 4003
    // cards gives both "Double" and "Keen".
    const ITEM_INFO sword{
        .m_itemType = 4, .m_slot = {4003, 4003}, .m_itemName = "1101", .m_isIdentified = true, .m_refiningLevel = 7};
    EXPECT_EQ(sword.GetDisplayName(), "+7 Double Keen Militia Sword [3]");
    EXPECT_EQ(GetMsgString(450), "'s ");
    EXPECT_EQ(TownInfoMgr().GetTownInfo("tarnwick.rsw", 0).name, "General Store");
    EXPECT_THAT(Session().m_chat.chatWndOption, SizeIs(2));
}

TEST_F(DataScripts, AFaultyScriptIsNamedOnceAndTheClientStillStarts)
{
    Stop();
    m_folder.Write("data/luafiles514/xofyldas.lub", "Guards = {");
    // A nil result followed by a text reports a failure: the text appears in the first box, and
    // the failed start-up step adds a second.
    m_folder.Write("System/Towninfo.lub", "function main() return nil, 'no towns' end");
    ASSERT_TRUE(Start());
    EXPECT_THAT(m_record.nativeBoxes, ElementsAre(FieldsAre("xofyldas", StartsWith("xofyldas:1:")),
                                                  NativeBox{"CTownInfoMgr", "error found :no towns"},
                                                  NativeBox{"Error", "TownInfo file Init"}));
    EXPECT_TRUE(IsRunning());
}

TEST_F(DataScripts, ASavedFileThatNeverEndsIsStoppedAndTheClientStillStarts)
{
    Stop();
    m_folder.Write("savedata/UserKeys.lua", "while true do end");
    // The inner pcall would catch an error raised to stop its loop, and the outer loop would start
    // it again. The time limit has to end this one too.
    m_folder.Write(m_optionFile,
                   "function l_GetOptionValue() while true do pcall(function() while true do end end) end end");
    ASSERT_TRUE(Start());
    // Asserted first, because the next check reads element 0.
    ASSERT_THAT(m_record.nativeBoxes, Not(IsEmpty()));
    EXPECT_THAT(m_record.nativeBoxes[0], FieldsAre("SaveData\\UserKeys", HasSubstr("ran too long")));
    EXPECT_THAT(m_record.nativeBoxes, Contains(FieldsAre("l_GetOptionValue", HasSubstr("ran too long"))));
    EXPECT_TRUE(IsRunning());
}

TEST_F(DataScripts, OptionsSurviveARestart)
{
    // A skin is kept only while its folder is there: a name no file name can hold would give way to the basic skin.
    const std::string skin = "a\"b\\\n]]" + std::string(200, 'c');
    // A quote, a backslash, a line break and ]] can each end or alter a Lua string, quoted or
    // bracketed, so the name comes back whole only if it is escaped properly on saving.
    m_folder.Write("skin/" + skin + "/colorchip.bmp", "");
    SoundMgr().SetStreamVolume(31);
    Session().m_camera.outdoor.distance = 350.5f;
    Session().m_options.skinName = skin;
    Session().m_options.priceCheckOff = false;
    WindowMgr().m_typingModeAllowed = false;
    // Start is called while the client runs; the values set above are saved and read back on the
    // way.
    ASSERT_TRUE(Start());

    EXPECT_THAT(m_record.nativeBoxes, IsEmpty());
    EXPECT_EQ(SoundMgr().GetBgmVolume(), 31);
    EXPECT_EQ(Session().m_camera.outdoor.distance, 350.5f);
    EXPECT_EQ(Session().m_options.skinName, skin);
    EXPECT_FALSE(Session().m_options.priceCheckOff);
    EXPECT_FALSE(WindowMgr().m_typingModeAllowed);

    const std::string file = m_folder.Read(m_optionFile);
    // The scripts write the head of the file and the client adds its option lines behind it, so
    // the count starts at the first OptionInfoList.
    const auto lines = SplitLines(std::string_view(file).substr(file.find("OptionInfoList")));
    ASSERT_THAT(lines, SizeIs(30));
    EXPECT_EQ(lines[0], R"(OptionInfoList["Trilinear"] = 0)");
    EXPECT_EQ(lines[6], R"(OptionInfoList["Outdoor_ViewLatitude"] = -45.000000)");
    // The file holds the reverse of priceCheckOff: false in the session is stored as 1.
    EXPECT_THAT(file, EndsWith("OptionInfoList[\"bWarningPriceCheck\"] = 1\r\n"));
}

TEST_F(DataScripts, AStoredSkinThatIsGoneGivesWayToTheBasicSkin)
{
    RestartWith(m_optionFile, "OptionInfoList = {SkinName = 'Dusk'}");
    EXPECT_EQ(Session().m_options.skinName, "Dusk");
    RestartWith(m_optionFile, "OptionInfoList = {SkinName = 'Gone'}");
    EXPECT_EQ(Session().m_options.skinName, kBasicSkinName);
    // Stopping saves the skin in use, so the fallback also replaces 'Gone' in the file.
    Stop();
    EXPECT_THAT(m_folder.Read(m_optionFile), HasSubstr("\"<Basic Skin>\""));
}

TEST_F(DataScripts, WildOptionsAreLimitedAndAGarbledFileGivesDefaults)
{
    // Numbers out of range move to the nearest limit: volume 200 becomes 127, -5 becomes 0,
    // latitude -90 becomes -65. The distance 0/0 is NaN in Lua, for which every ordering
    // comparison is false, so it needs care of its own and ends as 230. A text where a number
    // belongs gives the default width of 640.
    RestartWith(
        m_optionFile,
        "OptionInfoList = {Bgm_Volume = 200, Effect_Volume = -5, Outdoor_ViewLatitude = -90, "
        "Indoor_ViewDistance = 350, Outdoor_ViewDistance = 0/0, ChannelCopID = -1, TEXTUREMODE = 0, WIDTH = 'wide'}");
    const CameraOptions& camera = Session().m_camera;
    EXPECT_EQ(std::tuple(SoundMgr().GetBgmVolume(), SoundMgr().GetEffectVolume()), std::tuple(127, 0));
    // The indoor distance stops at 300, while the outdoor camera may go further, as the 350.5 kept
    // across a restart shows.
    EXPECT_EQ(std::tie(camera.outdoor.latitude, camera.indoor.distance, camera.outdoor.distance),
              std::tuple(-65, 300, 230));
    EXPECT_EQ(Session().m_options.channelCopId, 0);
    EXPECT_EQ(Config().display.width, 640);
    EXPECT_EQ(TexMgr().Reduction(), 4);

    // The first line is valid, but Lua compiles a file as a whole before it runs any of it. The 5
    // is never set, and the volume is the default 100.
    RestartWith(m_optionFile, "OptionInfoList[\"Bgm_Volume\"] = 5\r\nOptionInf\x01");
    EXPECT_THAT(m_record.nativeBoxes, ElementsAre(Field(&NativeBox::caption, "SaveData\\OptionInfo")));
    EXPECT_EQ(SoundMgr().GetBgmVolume(), 100);
}

TEST_F(DataScripts, OptionsTheScriptsDoNotHoldTakeTheirDefaults)
{
    // The empty list is valid Lua, so no value is at fault here; each one is merely absent.
    RestartWith(m_optionFile, "OptionInfoList = {}");
    const DisplaySettings& display = Config().display;
    EXPECT_EQ(std::tuple(display.width, display.height, display.bitsPerPixel), std::tuple(640, 480, 16));
    EXPECT_EQ(std::tuple(SoundMgr().GetBgmVolume(), SoundMgr().GetEffectVolume()), std::tuple(100, 100));
    const CameraOptions& camera = Session().m_camera;
    for (const CameraSetting& setting : {camera.indoor, camera.outdoor})
        EXPECT_EQ(std::tuple(setting.latitude, setting.distance), std::tuple(-45, 300));
    EXPECT_EQ(Session().m_options.skinName, kBasicSkinName);
    EXPECT_TRUE(Session().m_options.priceCheckOff);
}

TEST_F(DataScripts, OptionsAreAskedForInTheirOrderAndTheWindowAsksForItsPlace)
{
    // The replaced function adds every requested key to a global, which thereby records the order.
    // The window's two position keys come last, after the options.
    RestartWith(m_optionFile, "OptionInfoList = {} function l_GetOptionValue(key) asked = (asked or '') .. key .. ' ' "
                              "return -1 end");
    EXPECT_EQ(
        LuaBridge().GetGlobalString("asked"),
        "Trilinear Effect_Volume Bgm_Volume AutoOpen1to1Window AutoOpen1to1Window_Friend "
        "PlaySound_Open1to1Window Simplicity_SkillList Show_SkillDescript ChangeChatMode LockMouse ChannelCopID "
        "Outdoor_ViewLatitude Outdoor_ViewDistance Indoor_ViewLatitude Indoor_ViewDistance SkinName "
        "ShowBattleFieldIcon MouseExclusive ISFULLSCREENMODE WIDTH HEIGHT BITPERPIXEL DEVICECNT MODECNT SPRITEMODE "
        "TEXTUREMODE bLockItemDropFromItemWnd bWarningPriceCheck Window_XPos Window_YPos ");
}

TEST_F(DataScripts, EveryOptionTheScriptsCannotAnswerIsReported)
{
    RestartWith(m_optionFile, "l_GetOptionValue = nil");
    // The 28 options read at start-up and the window's two.
    EXPECT_EQ(std::ranges::count(m_record.nativeBoxes, "l_GetOptionValue", &NativeBox::caption), 30);
    // A failed call leaves the option at its default, just as a missing value does.
    EXPECT_EQ(Config().display.width, 640);
    EXPECT_TRUE(IsRunning());
}

TEST_F(DataScripts, SettledOptionsAreSavedAsTheyWereSettled)
{
    RestartWith(m_optionFile, "OptionInfoList = {Bgm_Volume = 200, MouseExclusive = 5, bWarningPriceCheck = 1}");
    EXPECT_FALSE(Session().m_options.priceCheckOff);
    Stop();
    const std::string file = m_folder.Read(m_optionFile);
    // Limits are applied on reading, so the file gets 127 and 1 instead of 200 and 5. The indoor
    // distance was not in the file and is saved with its default.
    for (std::string_view line : {"[\"Bgm_Volume\"] = 127\r\n", "[\"MouseExclusive\"] = 1\r\n",
                                  "[\"bWarningPriceCheck\"] = 1\r\n", "[\"Indoor_ViewDistance\"] = 300.000000\r\n"})
        EXPECT_THAT(file, HasSubstr(line));
}

TEST_F(DataScripts, TheOldOptionsStayWholeWhileTheScriptsSave)
{
    // The script writes and closes the new file, then reads the first line under the same name,
    // all within the save.
    RestartWith(m_optionFile, R"(function SaveToFileCmdOnOffValueEx()
        local file = io.open("SaveData/OptionInfo.lua", "w")
        file:write("-- new\r\n")
        file:close()
        meanwhile = io.lines("SaveData/OptionInfo.lua")()
    end)");
    Session().SaveOptionInfo();
    // That read still gives the old file's first line, so closing the new file does not yet put it
    // in place. Once SaveOptionInfo returns, the new head is there with the client's lines behind
    // it.
    EXPECT_THAT(LuaBridge().GetGlobalString("meanwhile"), StartsWith("function"));
    EXPECT_THAT(m_folder.Read(m_optionFile), StartsWith("-- new\r\nOptionInfoList"));
}

TEST_F(DataScripts, TheSettingsStoreHoldsOptionsToo)
{
    SessionOptions& options = Session().m_options;
    options.effectOn = false;
    // The load finds no stored options and returns false, yet it resets the options, so the false
    // set just before is gone.
    EXPECT_FALSE(LoadOptionsFromRegistry());
    EXPECT_TRUE(options.effectOn);

    options.noCtrl = true;
    options.fog = false;
    Session().m_camera.indoor.distance = 999;
    SoundMgr().SetStreamVolume(42);
    SoundMgr().SetBgmVolume(60); // as while the music fades in
    WindowMgr().m_typingModeAllowed = false;
    SaveOptionsToRegistry();
    // The session is changed after saving, so the values checked below can only come from the
    // store.
    options = {.fog = true};
    SoundMgr().SetStreamVolume(100);
    WindowMgr().m_typingMode = false;
    EXPECT_TRUE(LoadOptionsFromRegistry());
    EXPECT_TRUE(options.noCtrl && !options.fog);
    // The 999 is brought down to the limit on its way through the store.
    EXPECT_EQ(Session().m_camera.indoor.distance, 300);
    // The stream volume of 42 is what gets stored, not the passing 60, and loading applies it to
    // both.
    EXPECT_EQ(std::tuple(SoundMgr().GetStreamVolume(), SoundMgr().GetBgmVolume()), std::tuple(42, 42));
    EXPECT_TRUE(WindowMgr().m_typingMode) << "typing mode is forced on where it may not be switched";
}

TEST_F(DataScripts, HotKeysSkipHiddenPositionsAndKeepThePlayersChanges)
{
    EXPECT_EQ(GetOriginalHotKeyCount(1), 45);
    // A number counts visible positions, an index counts all of them. In set 1 the number 30 gives
    // 31 because one position before it is hidden, and 35 gives 37 because a second one is; 45
    // finds nothing and gives -1.
    for (auto [set, number, index] : {std::tuple{0, 30, 30}, {1, 29, 29}, {1, 30, 31}, {1, 35, 37}, {1, 45, -1}})
        EXPECT_EQ(GetHotKeyIndex(set, number), index) << set << ' ' << number;
    // The scripts count sets from 1, so this same position is 2, 9 in the call below.
    EXPECT_THAT(GetHotKey(1, 9), FieldsAre('E', 18, "Alt + E", "Inventory"));

    // Alt + Home is the default of another action, which has to give way.
    LuaBridge().Call("ChangeUserHotKey", {2, 9, "Inventory", 36, 18});
    // The change is held by the scripts until it is written out; a restart without this save would
    // lose it.
    LuaBridge().Call("SaveUserHotKeys", {"SaveData\\UserKeys.lua"});
    ASSERT_TRUE(Start());
    int behaviour = 0;
    LuaBridge().Call("GetBehaviorOfHotKey", {36, 18}, behaviour);
    EXPECT_EQ(behaviour, 109);
    // Key 0 means the action has none: it lost Alt + Home to the inventory, and the loss survives
    // the restart as well.
    EXPECT_EQ(GetHotKey(1, 35).key, 0);
}

TEST_F(DataScripts, ASavedChatLayoutReplacesTheDefaultUpToTenTabs)
{
    RestartWith("savedata/ChatWndInfo_U.lua", R"(CanDragWnd = 0
        ChatSubWnd_1 = {XPos = 1, YPos = 2, Width = 3, Height = 4, TabState = "on", TabName = "Side", option21 = 5})");
    const ChatState& chat = Session().m_chat;
    EXPECT_FALSE(chat.canDragWnd);
    EXPECT_THAT(chat.chatWndOption, IsEmpty());
    // The 5 given for option21 counts as on and is the only true among the tab's options.
    EXPECT_THAT(chat.chatWndList, ElementsAre(Pair(0, FieldsAre("Side", Contains(true).Times(1), 1, 2, 3, 4))));

    int key = 0;
    // The tab in the side window counts towards the ten, so nine of these calls add a tab and the
    // list stays at 9 after the last.
    for (int added = 0; added < 10; ++added)
        LuaBridge().Call("SetSubChatWndList", {"On", "Tab", 0, 0, 0, 77}, key);
    EXPECT_EQ(key, 77);
    EXPECT_THAT(chat.chatWndOption, SizeIs(9));
    EXPECT_TRUE(LuaBridge().Call("SetSubChatWndOption", {"On", 0, 22, 1}));
}

TEST_F(DataScripts, TheSkillTreeHasATabForEachStepOfTheJob)
{
    constexpr int kKnight = 7;
    // The job has to be set before the tree is built, as the tabs are filled for that job.
    Session().SetPlayerInfo(kKnight, 1, "Ann", 150);
    Session().InitSkillTreeView();
    // A reference, so the sizes checked at the end include what the scripts add later.
    const auto& tree = Session().m_skills.skillTreeList;
    EXPECT_EQ(std::tuple(tree[0].Size(), tree[1].Size(), tree[2].Size()), std::tuple(7, 1, 0));
    const SKILL_INFO lunge = tree[1].CopyAt(0);
    EXPECT_EQ(lunge.GetName(), "Lunge");
    EXPECT_THAT(lunge.m_neededSkills, ElementsAre(FieldsAre(2, 1)));

    // Neither call for tab 0 makes tree[0] grow from 7, one of them having the position -1. The
    // call for tab 3 adds its skill to tree[2].
    for (auto [tab, id, position] : {std::tuple{0, 2010, 3}, {0, 9, -1}, {3, 9, 3}})
        LuaBridge().Call("c_AddSkillList", {tab, id, "name", position, 5, 1});
    EXPECT_EQ(std::tuple(tree[0].Size(), tree[2].Size()), std::tuple(7, 1));
}
