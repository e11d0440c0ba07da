// The configuration record, and what follows from the service type and the chosen connection.
#include "core/ClientInfo.h"

#include "base/Numeric.h"
#include "base/Text.h"
#include "core/File.h"
#include "core/TextUtil.h"
#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"

#include <algorithm>
#include <fmt/format.h>
#include <optional>

namespace {

using enum ServiceType;

struct ServiceLanguage {
    ServiceType service;
    LanguageType language = LanguageType::Default;
    CodePage page = CodePage::Western;
    std::optional<bool> multiLanguage; // none: left as it is
};

constexpr ServiceLanguage kLanguages[] = {
    {Korea, LanguageType::Korean, CodePage::Korean},
    {America},
    {Japan, LanguageType::Japanese, CodePage::Japanese},
    {China, LanguageType::SimplifiedChinese, CodePage::SimplifiedChinese},
    {Taiwan, LanguageType::TraditionalChinese, CodePage::TraditionalChinese},
    {Thailand, LanguageType::Thai, CodePage::Thai},
    {Indonesia},
    {Philippines},
    {Malaysia},
    {Singapore},
    {.service = Germany, .multiLanguage = true},
    {.service = India, .multiLanguage = false},
    {Brazil, LanguageType::Latin, CodePage::Western, false},
    {Australia},
    {Russia, LanguageType::Default, CodePage::Cyrillic, false},
    {Vietnam, LanguageType::Vietnamese, CodePage::Vietnamese, false},
    {Chile, LanguageType::Default, CodePage{1145}, false},
    {France, LanguageType::Latin, CodePage::Western, false},
    {Emirates, LanguageType::Arabic, CodePage::Arabic},
};

struct LoadingScreenCount {
    ServiceType service;
    int count;
};

constexpr LoadingScreenCount kLoadingScreenCounts[] = {
    {Korea, 7}, {America, 12}, {China, 4}, {Thailand, 8}, {Indonesia, 9}, {Philippines, 6},
};

bool Lists(const std::vector<uint32_t>& accounts, uint32_t accountId)
{
    return std::find(accounts.begin(), accounts.end(), accountId) != accounts.end();
}

// A value that is missing or out of range leaves the setting at its default.
template <class T> void ReadSetting(const SettingsKey& key, std::string_view name, T& setting, int least, int most)
{
    if (const std::optional<int32_t> value = key.GetInt(name); value && InRange(*value, least, most))
        setting = static_cast<T>(*value);
}

void ReadSwitch(const SettingsKey& key, std::string_view name, bool& setting)
{
    setting = key.GetInt(name).value_or(setting) != 0;
}

} // namespace

ClientInfo& Config()
{
    static ClientInfo config;
    return config;
}

void SetLanguageByServiceType()
{
    ClientInfo& config = Config();
    const ServiceLanguage* known = FindRow(kLanguages, &ServiceLanguage::service, config.serviceType);
    if (!known)
        ErrorMsg("no language setting !!!");
    const ServiceLanguage row = known ? *known : ServiceLanguage{config.serviceType};

    config.languageType = row.language;
    config.multiLanguage =
        config.serverType == ServerType::InstantEvent || row.multiLanguage.value_or(config.multiLanguage);
    SetServiceCodePage(row.page);
}

void SelectConnection(int index)
{
    ClientInfo& config = Config();
    const ConnectionInfo* chosen = ElementAt(config.connections, index);
    if (!chosen)
        return;
    config.connection = *chosen;
    if (chosen->langType >= 0 && chosen->langType != Raw(config.serviceType)) {
        config.serviceType = static_cast<ServiceType>(chosen->langType);
        SetLanguageByServiceType();
    }
}

void SelectSubConnection(int connectionIndex, int index)
{
    ClientInfo& config = Config();
    const ConnectionInfo* connection = ElementAt(config.connections, connectionIndex);
    if (const CONNECTION_ENTRY* chosen = connection ? ElementAt(connection->subConnections, index) : nullptr) {
        config.connection.address = chosen->address;
        config.connection.port = chosen->port;
    }
}

void ReadRegistrySettings()
{
    constexpr int kMaxScreenSide = 8192;
    constexpr int kMaxIndex = 255;
    constexpr int kMaxVolume = 127;

    const SettingsKey key;
    DisplaySettings& display = Config().display;
    ReadSwitch(key, "ISFULLSCREENMODE", display.fullScreen);
    ReadSetting(key, "WIDTH", display.width, 640, kMaxScreenSide);
    ReadSetting(key, "HEIGHT", display.height, 480, kMaxScreenSide);
    ReadSetting(key, "BITPERPIXEL", display.bitsPerPixel, 16, 32);
    ReadSetting(key, "DEVICECNT", display.deviceIndex, 0, kMaxIndex);
    ReadSetting(key, "MODECNT", display.modeIndex, 0, kMaxIndex);
    ReadSetting(key, "SPRITEMODE", display.spriteMode, 0, 2);
    ReadSetting(key, "TEXTUREMODE", display.textureMode, 0, 2);
    ReadSwitch(key, "TRILINEARFILTER", display.trilinear);
    ReadSwitch(key, "SECONDCULLRECT", display.secondCullRect);

    SoundSettings& sound = Config().sound;
    ReadSwitch(key, "SOUND", sound.enabled);
    ReadSwitch(key, "SOUND3D", sound.isSpatial);
    ReadSetting(key, "MUSICVOLUME", sound.musicVolume, 0, kMaxVolume);
    ReadSetting(key, "EFFECTVOLUME", sound.effectVolume, 0, kMaxVolume);

    ReadSwitch(key, "SHOWTIPSATSTARTUP", Config().showTipsAtStartup);
}

void ReadClientInfoSettings()
{
    Config().mapWeather.clear();
    const std::string text = LoadTextFile("clientsettings.txt").value_or("");
    for (std::string_view line : SplitLines(text)) {
        const std::vector<std::string> words = SplitWords(line);
        if (words.size() >= 3 && words[0] == "weather")
            Config().mapWeather.push_back({ToLower(words[1]), ToLower(words[2])});
    }
}

void ReadLoadingScreens()
{
    constexpr int kMostWithTwoDigits = 100;

    ClientInfo& config = Config();
    const LoadingScreenCount* usual = FindRow(kLoadingScreenCounts, &LoadingScreenCount::service, config.serviceType);
    const int count = config.loadingScreenCount > 0 ? config.loadingScreenCount : usual ? usual->count : 1;
    config.loadingScreens.clear();
    for (int index = 0; index < std::min(count, kMostWithTwoDigits); ++index) {
        std::string name = "유저인터페이스\\"_ko + fmt::format("loading{:02}.jpg", index);
        if (IsFileExist("texture\\" + name))
            config.loadingScreens.push_back(std::move(name));
    }
}

void SetServiceTextFlags(bool fontFlag, bool titleLayout)
{
    if (!IsService(Korea, Indonesia, Germany, Brazil))
        return;
    Config().nameText.fontFlag = fontFlag;
    Config().nameText.titleLayout = titleLayout;
}

bool IsAdminAID(uint32_t accountId)
{
    return Lists(Config().connection.adminAids, accountId);
}

bool IsYellowAID(uint32_t accountId)
{
    return Lists(Config().connection.yellowAids, accountId);
}

Bgr GetStaffChatColor(uint32_t accountId)
{
    return IsService(Indonesia) && Lists(Config().connection.staffAids, accountId) ? Bgr::Of(255, 0, 0) : Bgr();
}
