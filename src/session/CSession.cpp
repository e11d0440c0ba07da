// The life of the session: start-up, the loading of its tables and the resets between characters and maps.
#include "session/CSession.h"

#include "base/Clock.h"
#include "base/CodePage.h"
#include "base/Random.h"
#include "core/ClientInfo.h"
#include "core/Paths.h"
#include "graphics/EmbedFont.h"
#include "guide/CNaviMgr.h"
#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"
#include "platform/SystemMemory.h"
#include "script/CForbiddenWordList.h"
#include "script/CItemInfoMgr.h"
#include "script/CLuaBridge.h"
#include "script/Messages.h"
#include "script/SkillInfo.h"
#include "session/ChatBanLog.h"
#include "session/ChatCommands.h"
#include "session/DataTables.h"
#include "session/HitSounds.h"
#include "session/MapPropertyMgr.h"
#include "ui/party/CPartyBookingData.h"

#include <cmath>

namespace {

constexpr uint64_t kLowMemoryBytes = 163'000'000;

constexpr std::string_view kEmbeddedFonts[] = {
    "RixSquirrel_10.eot", "RixLoveangel_10.eot", "RixNHCgogo_10.eot", "RixDiary_10.eot",  "RixMiniHeart_10.eot",
    "RixFreshman_10.eot", "RixKid_10.eot",       "RixMagic_10.eot",   "RixJJangu_10.eot",
};

// Milliseconds nine hours ahead of universal time, in a calendar whose months all have 31 days. It wraps.
uint32_t GetLocalTimeStamp()
{
    const int64_t moment = WallTimeMilliseconds();
    const std::tm now = UniversalTime(static_cast<std::time_t>(moment / 1000));
    // Only the year modulo 256 counts, so 2024 gives 232; the month runs from 1 to 12.
    const uint32_t months = static_cast<uint32_t>((now.tm_year + 1900) % 256 * 12 + now.tm_mon + 1);
    // The nine hours may pass 23 and carry into the day: 20:00 becomes hour 29, which equals 05:00
    // under the next day number.
    const uint32_t hours = (months * 31 + now.tm_mday) * 24 + now.tm_hour + 9;
    // Unsigned arithmetic makes the overflow a defined wrap modulo 2^32, about 49.7 days of
    // milliseconds.
    return ((hours * 60 + now.tm_min) * 60 + now.tm_sec) * 1000 + static_cast<uint32_t>(moment % 1000);
}

void LoadEmbeddedFonts()
{
    CreateEmbedFont();
    SetEmbedFontName(Config().homePage);
    for (std::string_view font : kEmbeddedFonts)
        LoadEmbedFontFile(font);
}

std::string_view NavigationSuffix()
{
    if (Config().serverType == ServerType::Primary)
        return "krpri";
    return Config().serverType == ServerType::Test ? "krPel" : "krLoc";
}

} // namespace

CSession::CSession()
    : m_itemInfo(CItemInfoMgr::CreateInstance()), m_mapProperties(CMapPropertyMgr::CreateInstance()),
      m_luaBridge(std::make_unique<CLuaBridge>()), m_tables(std::make_unique<DataTables>()),
      m_partyBooking(std::make_unique<CPartyBookingData>())
{
}

CSession::~CSession()
{
    // The same condition under which Init creates the font.
    if (IsService(ServiceType::Korea))
        ReleaseEmbedFont();
}

void CSession::Reset()
{
    const bool testServer = Config().serverType == ServerType::Test;
    SettingsKey(kInstallSettings).SetText(testServer ? "PelmorPath" : "VorPath", ClientFolder() + '/');

    m_replayExtras.clockOffset = GetLocalTimeStamp() - Now();
    m_lastNpcAnswerTick = Now();
    m_mercenary.name = "용병"_ko;
    CMapPropertyMgr::GetInstance().Clear();
    g_timeLimitList.clear();
    m_chat.chatWndOption.clear();
    m_chat.chatWndList.clear();
    LoadChatBanLog();
    ResetOnMapChange();
    ResetSelections();
    ClearAllCashShopTabs();
}

void CSession::Init()
{
    constexpr int kMsgAway = 940;
    // InitPlayerDefaults draws a random number during LoadTables, so the seed has to be set before
    // that.
    SeedRand(Now());
    // A failure is reported, and start-up still goes on.
    if (!CItemInfoMgr::GetInstance().Load())
        ErrorMsg("ItemInfo file Init");
    // Has to run before the GetMsgString call below, because the message table is loaded in here,
    // by ReloadLanguageTables.
    LoadTables();
    // The account server sets it again at each log-in; a recording played back never meets one.
    m_chat.autoReplyText = GetMsgString(kMsgAway);
    LoadOptionInfo();
    if (IsService(ServiceType::Korea))
        LoadEmbeddedFonts();
}

// Runs each step whatever the earlier ones gave, and returns the result of LoadMapPosTable alone.
// It also resets the player values, shops, storage, friends and party, so a call in the middle of
// play would drop them.
bool CSession::LoadTables()
{
    LoadMp3NameTable();
    LoadIndoorRswTable();
    LoadViewPointTable();
    LoadFogParameterTable();
    LoadMapInfoTable();
    LoadMapObjLightTable();
    ReloadLanguageTables();
    LoadLuaDataFiles();
    InitWeaponHitSounds();
    InitJobSpriteNames();
    InitJobDisplayNames();
    InitShadowFactors();
    InitSkillEffectTables();
    InitChatCommandTable();
    InitPlayerDefaults();
    ResetForLogin();
    ClearInventoryAndEquipment();
    InitEmotionCommands();
    LoadBuyingStoreItemList();
    return LoadMapPosTable();
}

void CSession::ReloadLanguageTables()
{
    LoadMsgStringTable();
    ForbiddenWords().Load();
    LoadXmlTables();
    LoadMapNameTable();
    LoadItemTables();
    ReleaseSkillTextBuffers();
}

void CSession::LoadNavigationScripts()
{
    const auto load = [this](std::string_view part) {
        // For part "Map" on the primary server this gives "Lua Files\Navigation\Navi_Map_krpri".
        return LuaBridge().LoadFile(fmt::format("Lua Files\\Navigation\\Navi_{}_{}", part, NavigationSuffix()));
    };
    // When this first script fails, none of the others is tried and the manager is not loaded.
    if (!load("f"))
        return;
    // The local service's NPC distance script is spelled with a small letter.
    const std::string_view npcDistance = NavigationSuffix() == "krLoc" ? "npcDistance" : "NpcDistance";
    // A part that fails is passed over, and the rest still load.
    for (std::string_view part :
         std::initializer_list<std::string_view>{"Map", "Npc", "Mob", "Link", "LinkDistance", npcDistance, "Scroll"})
        load(part);
    // Comes last because the manager loads from the same bridge that the scripts above were loaded
    // into.
    if (CNaviMgr::Exists())
        NaviMgr().Load(LuaBridge());
}

// Stand-ins until a character is chosen. Everything else starts at the value that its record declares.
void CSession::InitPlayerDefaults()
{
    // One draw from 1 to 1024 serves all five values, so hit points start full and above zero.
    const int any = RandBelow(1024) + 1;
    SetMaxHp(any);
    SetHp(any);
    m_status.level = m_status.jobLevel = m_status.money = any;
    SetPlayerName("잠이들었던거야"_ko);
    // About 7.07, the diagonal of a square with sides of 5.
    m_replayExtras.cellDiagonal = std::sqrt(50.0f);
    // Exactly 163,000,000 bytes does not count as low.
    m_isLowMemory = TotalPhysicalMemory() < kLowMemoryBytes;
}

void CSession::ResetForLogin()
{
    ClearShopLists();
    ClearStorage();
    m_skills.skillList.Clear();
    ClearFriends();
    ClearParty();
    ClearMyExchangeItems();
    ClearOtherExchangeItems();
}

void CSession::ResetOnMapChange()
{
    // Every field but the kind returns to its default. Reset comes through here too, so the kind
    // outlives that as well.
    m_storeSearch = {.kind = m_storeSearch.kind};
}
