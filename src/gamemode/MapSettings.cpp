// What is reset whenever the player arrives somewhere: on a new map, or by a jump within one.
#include "base/Clock.h"
#include "core/ClientInfo.h"
#include "core/Mouse.h"
#include "core/TipOfTheDay.h"
#include "gamemode/CGameMode.h"
#include "gamemode/MapLooks.h"
#include "gamemode/NameBalloons.h"
#include "gamemode/ReplayControl.h"
#include "graphics/CRenderer.h"
#include "guide/CNaviMgr.h"
#include "net/Send.h"
#include "replay/CReplayMgr.h"
#include "resource/SoundMgr.h"
#include "session/CGuildInfo.h"
#include "session/CSession.h"
#include "session/ChatCommands.h"
#include "ui/framework/CLanguage.h"
#include "ui/framework/CSnapMgr.h"
#include "ui/framework/ChatLines.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/party/CPartyBookingData.h"
#include "world/CActorPickNode.h"
#include "world/CView.h"

namespace {

// Puts the client back to a fresh state on arrival, with MakeMapSettings running the steps in
// order. What was remembered of the old surroundings goes first, then the windows are rebuilt and
// the interaction state is reset, and after that the server is told that the map is loaded.
// Weather, companions, keyboard focus, replay and navigation follow. Flags in Progress() carry
// over from map to map and keep the greeting and the tips from being repeated.
void ForgetWhatWasInSight(CGameMode& mode)
{
    mode.m_names.actorFullNames.clear();
    mode.m_names.fullNameRequestTimes.clear();
    mode.m_menu = {};
    // The right side is built from the old marks before it is assigned, so the boss's cell and its
    // flag survive while the other marks fall back to their defaults.
    mode.m_marks = {.bossCell = mode.m_marks.bossCell, .showBoss = mode.m_marks.showBoss};
    mode.m_standCells.clear();
    mode.m_chatRoomOwners.clear();
    mode.m_pickupRequests.clear();
    mode.m_emblemQueue.clear();
    mode.m_repeatSounds.clear();
}

void OpenStandingWindows(std::string_view worldName)
{
    UIWindowMgr& windows = WindowMgr();
    SnapMgr().Clear();
    // Has to come before the loop below, which would otherwise see its new windows closed again.
    windows.RemoveAllWindowsExceptChat();
    windows.ClearScreenImage();

    const CSession& session = Session();
    // Some conditions are flags in the session, which outlives the windows, so that a window noted
    // there as open comes back after the clearing. The rows are also the order of creation.
    const std::pair<WindowId, bool> wanted[] = {
        {WindowId::BasicInfo, true},
        {WindowId::QuestDisplay, true},
        {WindowId::CashShopCall, worldName != "new_event.rsw"},
        {WindowId::MemorialDungeon, session.m_dungeon.exists},
        {WindowId::QuickSlot, !g_replayPlaying},
        {WindowId::SeekParty, session.PartyBooking().postedWindowOpen},
        {WindowId::SearchStore, session.m_storeSearch.windowOpen},
    };
    for (const auto& [id, isWanted] : wanted) {
        if (isWanted)
            windows.MakeWindow(id);
    }
}

void ResetInteraction(CGameMode& mode)
{
    mode.m_isNpcTalking = mode.m_isPlayerDead = mode.m_isLeavingMap = mode.m_isTrading = false;
    mode.m_canMoveItem = true;
    mode.m_npcImage = mode.m_frame.shownNpcImage = {};
    mode.m_targeting = {};
    mode.m_follow = {};
    mode.m_pending = {};
    mode.m_pendingStatPoints = {};
    mode.ClearDragInfo();

    mode.SetCursorOffset({});
    // Both positions start at the present mouse position, so the first frame does not take the
    // distance from an old one for a movement. Fields not named here return to their defaults.
    mode.m_input = {.lastMouse = Mouse().Position(), .rightDown = Mouse().Position()};
    Mouse().ResetButtonState();
    mode.View().m_cellCursor = {};

    const uint32_t now = Now();
    // Set back by a whole gap, so that the wait between item requests counts as served on arrival;
    // the other four times start now. Should the subtraction wrap, an unsigned difference from it
    // still gives the gap.
    const uint32_t itemTime = now - RequestTimes::kItemGapMs;
    mode.m_requestTimes = {itemTime, itemTime, now, now, now, now};
    mode.m_tick = {.requestTime = now};

    // The windows behind these are gone.
    mode.m_balloons = {};
    // Must follow the reset of m_balloons, which would wipe these times.
    mode.m_balloons.notice.time = mode.m_balloons.notice2.time = now;
    mode.m_playerGauge = nullptr;
    LoadNameBalloonPos(mode);
}

void GreetAfterLogin(CGameMode& mode)
{
    constexpr int kMsgWelcome = 22;
    g_guildInfo.Clear();
    if (IsService(ServiceType::Korea)) {
        mode.SendMsg(GameMsg::ChatCommand, ChatCommand::Help);
        mode.SendMsg(GameMsg::RequestRemainingTime);
    }
    ShowAndPrintChatMsg(kMsgWelcome, Bgr(0xFFE6E6));
}

// The server sends them anew.
void ClearItemLists(CSession& session)
{
    session.ClearEquipItems();
    session.ClearStorage();
    session.ClearShopLists();
    session.ClearCart();
    session.ClearShopMake();
    session.ClearMyShop();
    session.ClearCostumeItems();
    session.ClearVendingLists();
}

void OfferTips()
{
    UIWindowMgr& windows = WindowMgr();
    // The exchange stands last because the tests before it can skip it: a replay, or tips being
    // switched off, does not use up the one offer.
    if (g_replayPlaying || !Config().showTipsAtStartup || std::exchange(Progress().tipsOffered, true))
        return;
    CTipOfTheDay tips;
    // A failed load or an empty list opens no window, yet the offer has been spent by then.
    if (tips.Load(Language().LanguageFolder(), windows.m_rightToLeft) && tips.GetCount() > 0)
        windows.MakeWindow(WindowId::TipOfTheDay);
}

void ForgetCompanions(CSession& session)
{
    session.m_homun.inSight = session.m_mercenary.inSight = false;
    session.m_homunculusAiNotice = session.m_mercenary.pendingAction = 0;
    session.ClearHomunInfo();
    session.ClearMerInfo();
}

} // namespace

void CGameMode::MakeMapSettings()
{
    HideTooltip();
    ForgetWhatWasInSight(*this);
    OpenStandingWindows(m_worldName);

    SetRunning(true);
    ActorPickTree().Create(1, 0, 0, Renderer().Width(), Renderer().Height());
    NaviMgr().AttachWorld();
    ResetInteraction(*this);
    SoundMgr().SetListenerAngle(m_view->m_target.longitude);
    // Sent after ResetInteraction, which has set m_playerGauge to null.
    SendMsg(GameMsg::ToggleGauge);

    // Reading the flag also clears it, so later arrivals skip the greeting.
    if (std::exchange(Progress().isFirstMap, false))
        GreetAfterLogin(*this);
    // The lists are emptied before the packet below reports the map as loaded. Done afterwards,
    // the clearing could throw away items that the server had already sent in answer.
    ClearItemLists(Session());
    OfferTips();

    SendPacket(Packet(0x007d)); // the map is loaded
    SendTimeRequest(true);

    StartMapWeather(m_worldName);
    ForgetCompanions(Session());
    // Comes after the windows above have been made, the tips among them, so that the typing goes
    // to the chat line.
    WindowMgr().FocusChatEdit();
    ResumeReplayAfterMapChange(*this);
    NaviMgr().OnMapEnter();
}
