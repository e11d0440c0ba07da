// Each store is a list of rows that name an option's holder and default, read by one loader and one saver.
#include "session/Options.h"

#include "base/Numeric.h"
#include "core/ClientInfo.h"
#include "core/File.h"
#include "core/Paths.h"
#include "graphics/CTexMgr.h"
#include "platform/SettingsStore.h"
#include "platform/Window.h"
#include "resource/SoundMgr.h"
#include "resource/SprRes.h"
#include "script/CLuaBridge.h"
#include "script/LuaFiles.h"
#include "session/CSession.h"
#include "session/ItemFiles.h"
#include "ui/framework/UIWindowMgr.h"

#include <variant>

namespace {

constexpr std::string_view kOptionFile = "SaveData\\OptionInfo.lua";
// Holds the scripts' lines during a save. It is deleted before and after use, and once more at the
// next load.
constexpr std::string_view kScriptLinesFile = "SaveData\\OptionInfo.new";
constexpr std::string_view kOptionSettings = "Option";
constexpr std::string_view kOptionReader = "l_GetOptionValue";
// Serves both as the scripts' answer for a missing key and as the window's place when there is no
// window.
constexpr int kNotSet = -1;
constexpr int kDefaultVolume = 100;
constexpr Size kDefaultScreen = {640, 480};

// The holder's type decides how the value is read and written. The rows point at live variables,
// so a list of rows must not outlive the ForeignOptions it was built on.
struct OptionRow {
    std::string_view key;
    std::variant<bool*, int*, float*, std::string*> holder;
    int fallback = 0; // the one text, the skin's name, falls back to kBasicSkinName
};

// The options whose owners keep them in another form, or may not exist.
struct ForeignOptions {
    // The initial values are what a save writes for an owner that does not exist at that moment.
    bool musicOn = true;
    bool soundOn = true;
    int musicVolume = kDefaultVolume;  // the configured one
    int streamVolume = kDefaultVolume; // what plays, which a fade moves away from the configured one
    int effectVolume = kDefaultVolume;
    bool typingModeAllowed = true;
    bool warnOfPrices = false;
    Point window = {kNotSet, kNotSet};
};

// Takes a snapshot for saving. The sound manager, the window manager and the main window are each
// asked for only if they exist, because an option may be saved before they are made or after they
// are gone.
ForeignOptions GatherForeignOptions()
{
    ForeignOptions foreign;
    if (CSoundMgr::Exists()) {
        foreign.musicOn = SoundMgr().isBgmOn;
        foreign.soundOn = SoundMgr().isSoundOn;
        foreign.musicVolume = SoundMgr().GetBgmVolume();
        foreign.streamVolume = SoundMgr().GetStreamVolume();
        foreign.effectVolume = SoundMgr().GetEffectVolume();
    }
    if (UIWindowMgr::Exists())
        foreign.typingModeAllowed = WindowMgr().m_typingModeAllowed;
    if (Window::Exists())
        foreign.window = MainWindow().Area().Origin();
    // The session keeps the opposite of what is stored, so the flag is turned round here and back
    // again in LoadOptionInfo.
    foreign.warnOfPrices = !Session().m_options.priceCheckOff;
    return foreign;
}

// There is one stored volume for effects, which drives both the plain and the 3d sounds.
void SetVolumes(int music, int effects)
{
    if (!CSoundMgr::Exists())
        return;
    SoundMgr().SetStreamVolume(music);
    SoundMgr().SetEffectVolume(effects);
    SoundMgr().Set3dVolume(effects);
}

void SetSoundSwitches(bool music, bool sound)
{
    if (!CSoundMgr::Exists())
        return;
    SoundMgr().isBgmOn = music;
    SoundMgr().isSoundOn = sound;
}

// What both stores do with the values they have read.
void SettleLoadedOptions(const ForeignOptions& foreign)
{
    if (UIWindowMgr::Exists())
        WindowMgr().m_typingModeAllowed = foreign.typingModeAllowed;

    SessionOptions& options = Session().m_options;
    // monsterSnap has no row in either store; it starts from the setting for no skill.
    options.monsterSnap = options.monsterSnapNoSkill;

    // Unlike std::clamp, this also catches a NaN.
    const auto limit = [](float& value, float least, float most) { value = std::fmin(std::fmax(value, least), most); };
    CameraOptions& camera = Session().m_camera;
    // A latitude of 0 becomes -35 and one of -90 becomes -55. For a NaN, fmax returns the other
    // argument, so it becomes the lower bound.
    limit(camera.indoor.latitude, -55.0f, -35.0f);
    // The distances are held to limits kept in the camera options themselves, so those must be set
    // before any options are loaded.
    limit(camera.indoor.distance, camera.minDistance, camera.maxDistanceIndoor);
    limit(camera.outdoor.latitude, -65.0f, -25.0f);
    limit(camera.outdoor.distance, camera.minDistance, camera.maxDistanceOutdoor);
}

void SettleDisplaySettings()
{
    // A damaged size must not keep the window from opening.
    constexpr int kLargestSide = 16384;
    DisplaySettings& display = Config().display;
    // One bad side replaces both, so that the sizes still belong together: 800 by 0 becomes 640 by
    // 480, not 800 by 480.
    if (!InRange(display.width, 1, kLargestSide) || !InRange(display.height, 1, kLargestSide)) {
        display.width = kDefaultScreen.width;
        display.height = kDefaultScreen.height;
    }

    ApplySpriteQuality();
    // Mode 0 gives a reduction of 4, mode 1 of 2, and any other value of 1, which is no reduction.
    if (CTexMgr::Exists())
        TexMgr().SetReduction(display.textureMode == 0 ? 4 : display.textureMode == 1 ? 2 : 1);
}

// In the order in which they are written.
std::vector<OptionRow> FileRows(ForeignOptions& foreign)
{
    // The same rows serve both directions: a load writes through the pointers and a save reads
    // through them. A new row is saved at once, but it is loaded only when its key is also in
    // kLoadOrder.
    SessionOptions& options = Session().m_options;
    CameraOptions& camera = Session().m_camera;
    DisplaySettings& display = Config().display;
    return {
        {"Trilinear", &display.trilinear, 0},
        {"Bgm_Volume", &foreign.musicVolume, kDefaultVolume},
        {"Effect_Volume", &foreign.effectVolume, kDefaultVolume},
        {"AutoOpen1to1Window", &options.showWhisperWnd, 1},
        {"AutoOpen1to1Window_Friend", &options.showWhisperWndForFriends, 1},
        {"PlaySound_Open1to1Window", &options.playWhisperOpenSound, 1},
        {"Outdoor_ViewLatitude", &camera.outdoor.latitude, -45},
        {"Outdoor_ViewDistance", &camera.outdoor.distance, 300},
        {"Indoor_ViewLatitude", &camera.indoor.latitude, -45},
        {"Indoor_ViewDistance", &camera.indoor.distance, 300},
        {"SkinName", &options.skinName},
        {"ChannelCopID", &options.channelCopId, 0},
        {"Window_XPos", &foreign.window.x, kNotSet}, // the main window reads these two itself
        {"Window_YPos", &foreign.window.y, kNotSet},
        {"Simplicity_SkillList", &options.simpleSkillWnd, 0},
        {"Show_SkillDescript", &options.showSkillDescription, 0},
        {"ChangeChatMode", &foreign.typingModeAllowed, 1},
        {"LockMouse", &options.lockMessenger, 0},
        {"ShowBattleFieldIcon", &options.showBattleFieldIcon, 1},
        {"MouseExclusive", &options.mouseExclusive, 1},
        {"ISFULLSCREENMODE", &display.fullScreen, 0},
        {"WIDTH", &display.width, kDefaultScreen.width},
        {"HEIGHT", &display.height, kDefaultScreen.height},
        {"BITPERPIXEL", &display.bitsPerPixel, 16},
        {"DEVICECNT", &display.deviceIndex, 0},
        {"MODECNT", &display.modeIndex, 0},
        {"SPRITEMODE", &display.spriteMode, 2},
        {"TEXTUREMODE", &display.textureMode, 2},
        {"bLockItemDropFromItemWnd", &options.lockItemDrop, 0},
        {"bWarningPriceCheck", &foreign.warnOfPrices, 0},
    };
}

// The file's rows in the order in which they are read: the sound first, and not the window's place, which the main
// window reads itself when it is made.
constexpr std::string_view kLoadOrder[] = {
    "Trilinear",
    "Effect_Volume",
    "Bgm_Volume",
    "AutoOpen1to1Window",
    "AutoOpen1to1Window_Friend",
    "PlaySound_Open1to1Window",
    "Simplicity_SkillList",
    "Show_SkillDescript",
    "ChangeChatMode",
    "LockMouse",
    "ChannelCopID",
    "Outdoor_ViewLatitude",
    "Outdoor_ViewDistance",
    "Indoor_ViewLatitude",
    "Indoor_ViewDistance",
    "SkinName",
    "ShowBattleFieldIcon",
    "MouseExclusive",
    "ISFULLSCREENMODE",
    "WIDTH",
    "HEIGHT",
    "BITPERPIXEL",
    "DEVICECNT",
    "MODECNT",
    "SPRITEMODE",
    "TEXTUREMODE",
    "bLockItemDropFromItemWnd",
    "bWarningPriceCheck",
};

// The rows of the option group that are read back.
std::vector<OptionRow> RegistryRows(ForeignOptions& foreign)
{
    // This store keeps the volume that plays, where the file keeps the configured one, so a save
    // during a fade records the faded value here.
    SessionOptions& options = Session().m_options;
    CameraOptions& camera = Session().m_camera;
    return {
        {"isEffectOn", &options.effectOn, 1},
        {"isBgmOn", &foreign.musicOn, 1},
        {"isSoundOn", &foreign.soundOn, 1},
        {"streamVolume", &foreign.streamVolume, kDefaultVolume},
        {"soundVolume", &foreign.effectVolume, kDefaultVolume},
        {"m_monsterSnapOn_Skill", &options.monsterSnapSkill, 1},
        {"m_monsterSnapOn_NoSkill", &options.monsterSnapNoSkill, 0},
        {"m_isItemSnap", &options.itemSnap, 0},
        {"m_isShowWhisperWnd", &options.showWhisperWnd, 1},
        {"m_isShowWhisperWnd_Friend", &options.showWhisperWndForFriends, 1},
        {"m_isPlayWhisperOpenSound", &options.playWhisperOpenSound, 1},
        {"g_outdoorViewLatitude", &camera.outdoor.latitude, -45},
        {"g_outdoorViewDistance", &camera.outdoor.distance, 300},
        {"g_indoorViewLatitude", &camera.indoor.latitude, -45},
        {"g_indoorViewDistance", &camera.indoor.distance, 300},
        {"m_bMakeMissEffect", &options.makeMissEffect, 1},
        {"g_isFixedCamera", &camera.fixed, 0},
        {"m_bAutoOpenDetailWindowIfLowMemory", &options.autoOpenDetailIfLowMemory, 1},
        {"SKINNAME", &options.skinName},
        {"onHoUserAI", &options.homunUserAI, 0},
        {"onMerUserAI", &options.merUserAI, 0},
        {"m_isNoCtrl", &options.noCtrl, 0},
        {"m_isSimpleSkillWnd", &options.simpleSkillWnd, 0},
        {"m_bShowSkillDescript", &options.showSkillDescription, 0},
        {"m_bShowBattleFieldIcon", &options.showBattleFieldIcon, 1},
        {"m_bCanSetChatMode", &foreign.typingModeAllowed, 1},
        {"m_bLockMouse", &options.lockMessenger, 0},
    };
}

// Calls the function that fits the row's holder; a switch counts as a whole number.
template <class OnInt, class OnFloat, class OnText>
void Visit(const OptionRow& row, OnInt onInt, OnFloat onFloat, OnText onText)
{
    // Each function gets the holder by reference, so a loader can assign to it and a saver can
    // take it by value. A loader's whole-number function has to be generic, because it is called
    // with a bool as well as an int; a saver's can take an int, to which a bool converts as 0 or
    // 1.
    std::visit(
        [&]<class Value>(Value* value) {
            if constexpr (std::is_same_v<Value, std::string>)
                onText(*value);
            else if constexpr (std::is_same_v<Value, float>)
                onFloat(*value);
            else
                onInt(*value);
        },
        row.holder);
}

// The scripts write the file afresh with their own lines. They are given a stand-in, so that the old file stays whole
// until the new one is complete.
std::optional<std::string> TakeScriptLines()
{
    // A leftover must go first, or it would pass for fresh lines if the scripts wrote nothing this
    // time.
    DeleteDiskFile(kScriptLinesFile);
    {
        // The inner block ends the diversion before the file is read back, so that the scripts'
        // writes are no longer redirected by then.
        const DivertedScriptFile diversion(kOptionFile, kScriptLinesFile);
        LuaBridge().Call("SaveToFileCmdOnOffValueEx", {0});
    }
    auto lines = LoadTextFile(kScriptLinesFile, FileRoot::Client, FileSource::Disk);
    DeleteDiskFile(kScriptLinesFile);
    // If the scripts produced no file, the lines of the old one are carried over. They then
    // include its old option rows, which does no harm to the values: the new rows are written
    // after them, and Lua lets the later assignment win. The result is empty when neither file can
    // be read.
    return lines ? lines : LoadTextFile(kOptionFile, FileRoot::Client, FileSource::Disk);
}

} // namespace

int GetLuaOptionValue(std::string_view key, int fallback)
{
    // The preset stands for "not set", so a call that leaves the value alone also yields the
    // fallback.
    int value = kNotSet;
    LuaBridge().Call(kOptionReader, {key}, value);
    return value == kNotSet ? fallback : value;
}

float GetLuaOptionFloat(std::string_view key, float fallback)
{
    // Compared before narrowing, so that only a true -1 stands for "not set".
    double value = kNotSet;
    LuaBridge().Call(kOptionReader, {key}, value);
    return value == kNotSet ? fallback : static_cast<float>(value);
}

std::string GetLuaOptionString(std::string_view key, std::string_view fallback)
{
    // The optional tells a missing answer from an empty text: an empty text is returned as it is,
    // while no answer or "-1" gives the fallback.
    std::optional<std::string> value;
    LuaBridge().Call(kOptionReader, {key}, value);
    return value && *value != "-1" ? *value : std::string(fallback);
}

void CSession::LoadOptionInfo()
{
    DeleteDiskFile(kScriptLinesFile); // left by a client that was killed while it saved
    LuaBridge().Call("SetCmdOnOffList");

    ForeignOptions foreign;
    // The rows write into the local foreign, whose values reach their owners in the steps after
    // the reading.
    const std::vector<OptionRow> rows = FileRows(foreign);
    for (std::string_view key : kLoadOrder) {
        // The result is dereferenced at once, so each key in kLoadOrder must have a row in
        // FileRows with exactly the same spelling.
        const OptionRow& row = *FindRow(rows, &OptionRow::key, key);
        // The generic function takes the bool and int holders, and the exact types of the other
        // two send the floats and the text their own way. The whole-number fallback is widened for
        // a float, so -45 becomes -45.0.
        Visit(
            row, [&](auto& value) { value = GetLuaOptionValue(row.key, row.fallback); },
            [&](float& value) { value = GetLuaOptionFloat(row.key, static_cast<float>(row.fallback)); },
            [&](std::string& value) { value = GetLuaOptionString(row.key, kBasicSkinName); });
        // The effect volume stands before this key in kLoadOrder, so both volumes are known by
        // now. With the two keys swapped, the effects would be set to the default instead of the
        // saved volume.
        if (key == "Bgm_Volume")
            SetVolumes(foreign.musicVolume, foreign.effectVolume);
    }
    SettleLoadedOptions(foreign);
    // This is done here and not in SettleLoadedOptions because the other store has no row for it,
    // and the default there would switch the price check off.
    m_options.priceCheckOff = !foreign.warnOfPrices;
    // The screen and quality settings are rows of the file alone, so the other loader does not
    // come through here.
    SettleDisplaySettings();
}

void CSession::SaveOptionInfo()
{
    // The scripts' lines must be in hand before the file is created, since they may have to come
    // from the old one. Without them, or without a file to write to, the save stops and the old
    // options stay.
    const std::optional<std::string> scriptLines = TakeScriptLines();
    CFile file;
    if (!scriptLines || !file.Create(kOptionFile))
        return;
    // The scripts' lines go ahead of the rows, so a key that occurs in both ends with the value of
    // the row.
    file.Write(*scriptLines);
    ForeignOptions foreign = GatherForeignOptions();
    for (const OptionRow& row : FileRows(foreign)) {
        Visit(
            row, [&](int value) { WriteOptionInt(file, row.key, value); },
            [&](float value) { WriteOptionFloat(file, row.key, value); },
            [&](const std::string& value) { WriteOptionString(file, row.key, value); });
    }
    file.Close(); // the old file is replaced only by a whole new one
}

bool WriteOptionInt(CFile& file, std::string_view key, int value)
{
    // The key goes in unescaped, so it must hold no quote or backslash. For WIDTH and 640 the line
    // is OptionInfoList["WIDTH"] = 640.
    return file.Write(fmt::format("OptionInfoList[\"{}\"] = {}\r\n", key, value));
}

bool WriteOptionFloat(CFile& file, std::string_view key, float value)
{
    // The fixed notation writes -45 as -45.000000 and keeps large or tiny values free of an
    // exponent.
    return file.Write(fmt::format("OptionInfoList[\"{}\"] = {:f}\r\n", key, value));
}

bool WriteOptionString(CFile& file, std::string_view key, std::string_view text)
{
    // LuaQuoted brings the surrounding quotes itself, which is why the pattern has none around the
    // value.
    return file.Write(fmt::format("OptionInfoList[\"{}\"] = {}\r\n", key, LuaQuoted(text)));
}

void SaveOptionsToRegistry()
{
    const DisplaySettings& display = Config().display;
    // These four go outside the option group. Of them, LoadOptionsFromRegistry reads back FOG
    // alone.
    SettingsKey product;
    product.SetInt("SPRITEMODE", display.spriteMode);
    product.SetInt("TEXTUREMODE", display.textureMode);
    product.SetInt("TRILINEARFILTER", display.trilinear);
    product.SetInt("FOG", Session().m_options.fog);

    SettingsKey key(kOptionSettings);
    ForeignOptions foreign = GatherForeignOptions();
    for (const OptionRow& row : RegistryRows(foreign)) {
        Visit(
            row, [&](int value) { key.SetInt(row.key, value); }, [&](float value) { key.SetFloat(row.key, value); },
            [&](const std::string& value) { key.SetText(row.key, value); });
        // Two groups that are written but never read back sit among the rows.
        if (row.key == "SKINNAME") {
            constexpr int kMostCountedNames = 20;
            const std::vector<std::string>& blocked = Session().GetBlockedNameList();
            // The number is capped at 20 but the names are not: 25 names give a NUMEXNAME of 20
            // and the keys EXNAME0 to EXNAME24.
            key.SetInt("NUMEXNAME", std::min(CountOf(blocked), kMostCountedNames));
            for (size_t number = 0; number < blocked.size(); ++number)
                key.SetText(fmt::format("EXNAME{}", number), blocked[number]);
        } else if (row.key == "m_isNoCtrl") {
            // Both are -1 when there is no main window.
            key.SetInt("window_left", foreign.window.x);
            key.SetInt("window_top", foreign.window.y);
        }
    }
}

bool LoadOptionsFromRegistry()
{
    SessionOptions& options = Session().m_options;
    const SettingsKey key(kOptionSettings);
    // Without the group, just the values below are set and the remaining options stay as they are.
    // No limits are applied to the camera on this path.
    if (!key.Exists()) {
        options.fog = options.effectOn = options.monsterHp = true;
        options.homunUserAI = options.merUserAI = false;
        SetSoundSwitches(true, true);
        SetVolumes(kDefaultVolume, kDefaultVolume);
        return false;
    }

    // FOG is written outside the option group, so it is read from there too; a missing value
    // counts as on.
    options.fog = SettingsKey().GetInt("FOG").value_or(1);
    ForeignOptions foreign;
    for (const OptionRow& row : RegistryRows(foreign)) {
        // Each missing value falls back by itself, so a group that holds a part of the keys still
        // loads.
        Visit(
            row, [&](auto& value) { value = key.GetInt(row.key).value_or(row.fallback); },
            [&](float& value) { value = key.GetFloat(row.key).value_or(row.fallback); },
            [&](std::string& value) { value = key.GetText(row.key).value_or(std::string(kBasicSkinName)); });
    }
    SetSoundSwitches(foreign.musicOn, foreign.soundOn);
    // Both calls do nothing without a sound manager, and the values read for it are then dropped.
    SetVolumes(foreign.streamVolume, foreign.effectVolume);
    SettleLoadedOptions(foreign);
    // SettleLoadedOptions has already passed on the permission. When it is off, the mode itself is
    // also turned on here; otherwise the mode stays as it was.
    if (UIWindowMgr::Exists() && !foreign.typingModeAllowed)
        WindowMgr().m_typingMode = true;
    return true;
}

// The file is run at the next start, so nothing in a text may end its string. Bytes are escaped one by one because
// Lua also takes the second byte of a character for a backslash.
std::string LuaQuoted(std::string_view text)
{
    std::string quoted = "\"";
    // The byte must be unsigned: as a negative char, the bytes from 0x80 up would count as less
    // than a space and be written as control bytes.
    for (const unsigned char byte : text) {
        // Lua reads up to three decimal digits after a backslash, so all three are written out. A
        // line feed before a 5 becomes \0105, which reads as byte 10 and then "5"; the shorter
        // \105 would be the letter i.
        if (byte < ' ' || byte == 0x7f)
            quoted += fmt::format("\\{:03}", byte);
        else
            quoted += fmt::format("{}{}", IsOneOf(byte, '"', '\\') ? "\\" : "", static_cast<char>(byte));
    }
    return quoted + '"';
}
