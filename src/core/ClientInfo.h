// The client's configuration, as one record: the client-information file and what follows from it, and the display
// and sound settings. Reached through Config(); written on the main thread only.
#pragma once

#include "base/Colour.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The numbers are stored in replays and saved settings.
enum class ServiceType : int {
    Korea = 0,
    America = 1,
    Japan = 2,
    China = 3,
    Taiwan = 4,
    Thailand = 5,
    Indonesia = 6,
    Philippines = 7,
    Malaysia = 8,
    Singapore = 9,
    Germany = 10,
    India = 11,
    Brazil = 12,
    Australia = 13,
    Russia = 14,
    Vietnam = 15,
    Chile = 17,
    France = 18,
    Emirates = 19,
};

enum class ServerType : int {
    Primary = 0,
    Test = 1,
    Local = 2,
    InstantEvent = 3,
    Pvp = 4,
    Pk = 5,
};

// Picks the fonts, the language object and the layout of the input-method windows.
enum class LanguageType : int {
    Korean = 0,
    Default = 1,
    Japanese = 2,
    SimplifiedChinese = 3,
    TraditionalChinese = 4,
    Thai = 5,
    Latin = 6,
    Vietnamese = 7,
    Arabic = 11,
};

// One line of the connection list or of a sub-connection list.
struct CONNECTION_ENTRY {
    std::string display;
    std::string description;
    std::string balloon;
    std::string address; // dotted numbers or a host name
    uint16_t port = 0;
};

struct ConnectionInfo : CONNECTION_ENTRY {
    uint32_t version = 0; // the client version of the log-in requests
    int langType = -1;    // a service type to change to, or -1
    std::string registrationWeb;
    std::vector<uint32_t> adminAids;
    std::vector<uint32_t> yellowAids;
    std::vector<uint32_t> staffAids; // their chat is coloured on the Indonesian service
    std::vector<CONNECTION_ENTRY> subConnections;
};

struct DisplaySettings {
    bool fullScreen = false;
    int width = 1024;
    int height = 768;
    int bitsPerPixel = 32;
    int deviceIndex = 0;
    int modeIndex = 0;
    int spriteMode = 2;  // 0 halves sprites both ways, 1 their height only
    int textureMode = 2; // 0 quarters textures, 1 halves them
    bool trilinear = false;
    bool secondCullRect = false; // model faces are also rejected against the renderer's second rectangle
};

struct SoundSettings {
    bool enabled = true;
    bool isSpatial = true; // sounds come from their direction; otherwise distance changes only the volume
    int musicVolume = 100; // 0..127
    int effectVolume = 100;
};

struct NameTextSettings {
    int fontHeight = 13;
    bool fontFlag = true;
    bool titleLayout = true;
};

struct MapWeather {
    std::string map; // both in lower case
    std::string kind;
};

struct ClientInfo {
    ServiceType serviceType = ServiceType::Korea;
    ServerType serverType = ServerType::Primary;
    LanguageType languageType = LanguageType::Korean;
    bool multiLanguage = false; // texts carry charset tags: "|" and two hexadecimal digits

    std::string title = "Vornakel";
    bool readFolder = false; // loose files come before the archives
    bool hideAccountList = false;
    bool passwordEncrypt = false;  // log in through the salt and digest requests
    bool passwordEncrypt2 = false; // the digest takes the password before the salt
    bool extendedSlot = false;
    bool openingMovie = false;
    uint8_t titleVariant = 0; // 0..3, by the clock

    // Addresses for OpenWebAddress; empty when the service has none.
    std::string homePage;
    std::string accountPage;
    std::string partnerSignUpPage;

    // The password cipher's key and chaining block; empty when not configured.
    std::vector<uint8_t> cipherKey;
    std::vector<uint8_t> cipherChain;

    std::vector<ConnectionInfo> connections;
    ConnectionInfo connection; // the chosen one, at first the first

    int loadingScreenCount = 0;              // 0: as many as the service usually has
    std::vector<std::string> loadingScreens; // resource names, filled by ReadLoadingScreens
    std::vector<MapWeather> mapWeather;      // filled by ReadClientInfoSettings

    NameTextSettings nameText;
    DisplaySettings display;
    SoundSettings sound;
    bool showTipsAtStartup = true;
};

ClientInfo& Config();

template <class... Services> bool IsService(Services... services)
{
    return ((Config().serviceType == services) || ...);
}

// Reads the file from the data folder, chooses its first connection and sets the language. On failure `error` names
// the file and says why, and the configuration is unchanged.
bool LoadClientInfo(std::string_view fileName, std::string& error);

// Sets the language type, the code page and the multi-language flag from the service and server types.
void SetLanguageByServiceType();

// An index out of range changes nothing. A connection's "langtype" changes the service type and the language.
void SelectConnection(int index);
void SelectSubConnection(int connectionIndex, int index);

// Takes the display and sound settings and the show-tips flag from the settings store.
void ReadRegistrySettings();
// Takes the "weather MAP KIND" lines of the optional "clientsettings.txt" in the data folder.
void ReadClientInfoSettings();
// Lists the loading pictures that exist.
void ReadLoadingScreens();

// Only the Korean, Indonesian, German and Brazilian services take the flags.
void SetServiceTextFlags(bool fontFlag, bool titleLayout);

bool IsAdminAID(uint32_t accountId);
bool IsYellowAID(uint32_t accountId);
// Black for an account without a colour of its own.
Bgr GetStaffChatColor(uint32_t accountId);
