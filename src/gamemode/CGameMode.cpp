// Entering and leaving a map, and the mode's smallest questions.
#include "gamemode/CGameMode.h"

#include "actor/C3dGrannyGameActor.h"
#include "actor/CGameActor.h"
#include "actor/CNpc.h"
#include "actor/GroundMarkers.h"
#include "base/Clock.h"
#include "base/Numeric.h"
#include "base/Text.h"
#include "core/ClientInfo.h"
#include "core/FrameTimer.h"
#include "core/ModeMgr.h"
#include "core/Paths.h"
#include "core/ResMgr.h"
#include "effect/CEffectMgr.h"
#include "gamemode/Camera.h"
#include "gamemode/ChatLog.h"
#include "gamemode/GameHandlers.h"
#include "gamemode/MapLooks.h"
#include "gamemode/NameBalloons.h"
#include "gamemode/ReplayControl.h"
#include "graphics/CRenderer.h"
#include "net/Connection.h"
#include "net/Send.h"
#include "platform/SettingsStore.h"
#include "replay/CReplayMgr.h"
#include "resource/SoundMgr.h"
#include "session/CSession.h"
#include "session/ChatCommands.h"
#include "session/MapTables.h"
#include "session/SpriteNames.h"
#include "ui/framework/ChatLines.h"
#include "ui/framework/SavedShortcuts.h"
#include "ui/framework/UIWindowMgr.h"
#include "world/CActorPickNode.h"
#include "world/CView.h"
#include "world/CWeather.h"
#include "world/CWorld.h"

namespace {

constexpr size_t kExtensionSize = 4;
// Counted in bytes, not characters; OnInit cuts the player's own name to it.
constexpr size_t kNameSize = 24;

CGameMode* currentMode = nullptr;

void ShowLoadingScreen()
{
    Renderer().Clear(true);
    // The weight drops to 0 before its maximum does, with a refresh after each step, so no window
    // is ever refreshed with a weight above the maximum.
    Session().m_status.weight = 0;
    Session().RefreshAllWindows();
    Session().m_status.maxWeight = 0;
    Session().RefreshAllWindows();

    UIWindowMgr& windows = WindowMgr();
    windows.ClearScreenImage();
    windows.RemoveAllWindowsExceptChat();
    windows.HideChatWnd();
    windows.MakeWindow(WindowId::Loading);
    windows.SendMsg(WindowMgrMsg::SetProgress, 0);
    windows.DrawScreenImage();
    windows.Draw();
    // OnInit loads the world right after this in the same call, so the loading window has to be
    // drawn and flipped here instead of waiting for a frame.
    if (Renderer().DrawScene())
        Renderer().Flip();
}

void PutUpMousePointer(CGameMode& mode)
{
    mode.m_mousePointer = &mode.World().Spawn<CMousePointer>();
}

// The server forgets them with every map.
void ResendBlockedNames(CGameMode& mode)
{
    // The loop runs over a copy of the list, so a handler that changes the blocked names cannot
    // invalidate it.
    for (const std::string& name : std::vector(Session().GetBlockedNameList())) {
        const ChatArguments arguments{name};
        mode.SendMsg(GameMsg::ChatCommand, ChatCommand::Block, &arguments);
    }
}

// A picture that was upside down on the last map stays so, unless a change of server ended that.
void CarryOverScreenEffect(CGameActor& player)
{
    constexpr int kStatusHallucination = 34;
    constexpr int kLongestCount = 10'000;
    if (Session().IsScreenEffectActive()) {
        // The message is sent either way: a counter of 0 gives false and switches the look off.
        const bool goesOn = InRange(Renderer().Overlay().counter, 1, kLongestCount);
        player.SendMsg(nullptr, ActorMsg::SetStatusLook, kStatusHallucination, goesOn);
    }
}

// OnExit calls this after ClearScene, so the map's files and render lists are dropped once the
// objects that used them are gone.
void ReleaseMapResources()
{
    ActorPickTree().Clear();
    for (std::string_view extension : {"rsm", "rsw", "gat"})
        ResMgr().UnloadByExt(extension);
    ResMgr().UnloadExpired();
    Renderer().CompactHeap();
    Renderer().ClearRenderLists();
    Renderer().ClearSpriteCache();
}

void WriteInstallPath()
{
    SettingsKey().SetText("VORPATH", ClientFolder());
}

} // namespace

CGameMode* GameMode()
{
    return currentMode;
}

PlayProgress& Progress()
{
    // A static of the function outlives each CGameMode, so the progress carries over from one mode
    // to the next.
    static PlayProgress progress;
    return progress;
}

CGameMode::CGameMode() : m_world(std::make_unique<CWorld>()), m_view(std::make_unique<CView>(*m_world))
{
    // The world and the view are built before this line, so their constructors cannot reach this
    // mode through GameMode().
    currentMode = this;
}

CGameMode::~CGameMode()
{
    // This runs before the members are destroyed, so GameMode() is already null while the view and
    // the world go. The old mode must be destroyed before a new one is constructed, or this would
    // clear the new one's pointer.
    currentMode = nullptr;
}

void CGameMode::OnInit(std::string_view worldName)
{
    CSession& session = Session();
    m_worldName = worldName;
    // A name that the server has told already is kept.
    if (std::string& ownName = m_names.actorNames[session.m_account.aid]; ownName.empty())
        ownName = CutToBytes(session.GetPlayerName(), kNameSize);
    RestoreReplayTimeLimits(*this);
    session.ResetSelections(true, false, false);

    ShowLoadingScreen();
    m_view->Reset();
    // If the map cannot be loaded, the connection is closed and the mode heads back to the login,
    // with no camera or mouse pointer set up. All that follows may count on a loaded world.
    if (!m_world->LoadWorld(m_worldName)) {
        Connection().Disconnect();
        SendMsg(GameMsg::GoToLogin);
        return;
    }
    InitMapCamera(*this);
    PutUpMousePointer(*this);

    SoundMgr().SetDefaultBgm(GetMapBgmName(m_worldName));
    session.m_options.noModelLight = false;
    Renderer().SetBackgroundColour(GetMapBackground(m_worldName));
    ApplyMapFog(session.m_options.fog);
    ReplayMgr().ResetCounters();
    MakeMapSettings();

    ResendBlockedNames(*this);
    StartFrameTimer();
    if (session.m_options.autoSaveChat && MayKeepChatLog())
        PrintChat("Now Auto chat Save System is ENABLED.", kChatYellow);
    if (session.IsCashShopEmpty())
        SendPacket(Packet(0x08c9));
    RestoreReplayAtStart(*this);

    // Opening the guild window is what asks the server about the guild.
    WindowMgr().PostDeleteWnd(WindowMgr().MakeWindow(WindowId::Guild));
    if (CGameActor* player = m_world->PlayerActor())
        CarryOverScreenEffect(*player);
}

void CGameMode::OnExit()
{
    StopReplayOnExit(*this);
    // Asked before ClearScene empties the world. No ground means that the map never loaded, and
    // then the balloon position and the camera are not saved, which keeps the earlier settings.
    const bool wasEntered = m_world->Ground() != nullptr;
    SoundMgr().StopAllSamples();
    m_world->ClearScene();
    ReleaseMapResources();

    SaveShortcutItem();
    SaveSkillUseLevelInfo();
    if (wasEntered) {
        SaveNameBalloonPos(*this);
        KeepCameraSetting(*this);
    }
    if (IsService(ServiceType::Vietnam))
        WriteInstallPath();
    EffectMgr().RemoveAll();
    Session().ClearIdRanges();
}

void CGameMode::ResetScene()
{
    m_world->RemoveAllObjects();
    m_world->MakePlayer();
    m_world->LaunchMapEffects();
    // The old pointer was an object of the world and went with RemoveAllObjects, so a new one is
    // spawned and the handle set again.
    PutUpMousePointer(*this);
    Weather().ForgetEffect();
    m_view->SnapToTarget();
}

void CGameMode::ApplyMapFog(bool on)
{
    // Null covers two cases, fog switched off and a map without fog data; both end with fog
    // disabled in the renderer.
    const FogParameterInfo* fog = on ? GetFogParameterInfo(m_worldName) : nullptr;
    if (fog)
        Renderer().SetFog({.start = fog->start, .end = fog->end, .colour = fog->colour, .density = fog->density});
    Renderer().EnableFog(fog != nullptr);
}

void CGameMode::BeginLeavingMap()
{
    m_isLeavingMap = true;
    m_leaveTime = Now();
}

void CGameMode::SendTimeRequest(bool force)
{
    constexpr uint32_t kGapMs = 12'000;
    // Unless forced, a request 11,999 ms after the last is dropped and one at 12,000 ms goes out.
    if (!force && ElapsedSince(m_tick.requestTime) < kGapMs)
        return;
    m_tick.answered = false;
    // The time sent is the stored one and not a second reading of the clock, so the record and the
    // packet agree.
    m_tick.requestTime = Now();
    SendPacket(Packet(0x035f).U32(m_tick.requestTime));
}

std::string CGameMode::GetPositionText() const
{
    const Point cell = GetPlayerCell();
    return fmt::format("Location: {} ( {} , {} )", GetMapStem(), cell.x, cell.y);
}

std::string CGameMode::GetMapStem() const
{
    const size_t size = m_worldName.size();
    // The extension is cut by length, dot included: "tarnwick.rsw" has 12 characters and leaves
    // the first 8, "tarnwick". A name of four characters or fewer is returned whole.
    return m_worldName.substr(0, size > kExtensionSize ? size - kExtensionSize : size);
}

CGameActor* CGameMode::Player() const
{
    return m_world->PlayerActor();
}

CGameActor* CGameMode::FindActor(uint32_t id) const
{
    return m_world->FindActor(id);
}

CGameActor* CGameMode::FindActorOrPlayer(uint32_t id) const
{
    return m_world->GetGameActorByAid(id);
}

std::unique_ptr<CGameActor> CGameMode::CreateNpcActor(int job)
{
    // The sprite name decides: one that contains ".gr2" becomes a model, which is given that name,
    // and any other a plain CNpc.
    if (const std::string& name = GetJobSpriteName(job); name.find(".gr2") != name.npos)
        return std::make_unique<C3dGrannyGameActor>(name);
    return std::make_unique<CNpc>();
}

bool CGameMode::CheckItemCount(int itemId)
{
    return Session().FindInventoryItemById(itemId).m_count > 0;
}

bool CGameMode::HasEscapeItem() const
{
    constexpr int kRevivalTokens[] = {7621, 6833};
    // On a map with any of these flags the items do not count, even when held. Elsewhere one of
    // either kind is enough.
    if (m_world->m_pvpFlag || m_world->m_guildWarFlag || m_world->m_mapType2Flag)
        return false;
    return std::ranges::any_of(kRevivalTokens, CheckItemCount);
}

MsgArg CGameMode::OnMsg(int msg, const MsgArgs& args)
{
    // A registered handler takes the place of the base class: CMode sees only the messages for
    // which none is found.
    const MessageHandler* handler = FindMessageHandler(static_cast<GameMsg>(msg));
    if (handler)
        return (*handler)(*this, args);
    // The base is given the first three values only.
    return CMode::OnMsg(msg, MsgArgs(args[0], args[1], args[2]));
}
