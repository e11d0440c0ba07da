// One frame: the network, the input, the ticks that are due, and the picture.
#include "actor/CGameActor.h"
#include "base/Clock.h"
#include "base/Numeric.h"
#include "core/FrameTimer.h"
#include "core/Input.h"
#include "core/Mouse.h"
#include "core/TimeScheduler.h"
#include "effect/CEffectMgr.h"
#include "gamemode/CGameMode.h"
#include "gamemode/LargeDigits.h"
#include "gamemode/Minimap.h"
#include "gamemode/Overlays.h"
#include "gamemode/WorldInput.h"
#include "gamemode/packets/Dispatch.h"
#include "graphics/CRenderer.h"
#include "net/Send.h"
#include "replay/CReplayMgr.h"
#include "resource/SoundMgr.h"
#include "session/CSession.h"
#include "session/MapTables.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"
#include "world/C3dGround.h"
#include "world/CView.h"
#include "world/CWeather.h"
#include "world/CWorld.h"

namespace {

void PlayRepeatSounds(CGameMode& mode)
{
    for (REPEAT_SOUND& sound : mode.m_repeatSounds) {
        if (!HasPassed(sound.nextTime))
            continue;
        sound.nextTime = Now() + sound.period;
        if (sound.actorId == 0) {
            SoundMgr().PlayWave(sound.waveName);
        } else if (const CGameActor* actor = mode.FindActor(sound.actorId)) {
            // Relative to the listener, like every other sound from the world.
            const C3dVector offset = actor->m_pos - PlayerPosition();
            SoundMgr().PlayWave(sound.waveName, offset.x, 0, offset.z);
        }
    }
}

// After a piece that the server had played once.
void ResumeMapMusic(const CGameMode& mode)
{
    CSoundMgr& sound = SoundMgr();
    if (sound.isTempBgm && sound.IsStreamDone()) {
        sound.isTempBgm = false;
        sound.SetDefaultBgm(GetMapBgmName(mode.GetMapName()));
    }
}

// When the sprite cache was last aged. It outlives the maps, so a map change does not age it early.
uint32_t g_spriteCacheAgeTime = 0;

void AgeSpriteCache()
{
    constexpr uint32_t kGapMs = 15'000;
    if (ElapsedSince(g_spriteCacheAgeTime) > kGapMs) {
        g_spriteCacheAgeTime = Now();
        Renderer().AgeSpriteCache();
    }
}

void RunTicks(CGameMode& mode, int ticks)
{
    CWorld& world = mode.World();
    for (int tick = 0; tick < ticks; ++tick) {
        EffectMgr().Process();
        world.ProcessObjects();
        world.Ground()->UpdateWater();
        mode.View().FollowPlayer();
    }
    // Walking goes by the clock, so it must not stall in a frame between two ticks.
    if (ticks == 0) {
        world.ProcessObjects();
        mode.View().FollowPlayer();
    }
}

void Simulate(CGameMode& mode)
{
    TimeScheduler().Process();
    ProcessInput(mode);
    UpdateFollow(mode);
    PlayRepeatSounds(mode);
    ResumeMapMusic(mode);
    if (FrameTicks() > 0) {
        mode.SendTimeRequest(false);
        AgeSpriteCache();
    }
    const int ticks = GetElapsedFrameTicks();
    ProcessInput(mode);
    RunTicks(mode, ticks);
}

// A box must stay usable when the game behind it has stopped.
void ServeModalWindow()
{
    Mouse().ReadState();
    WindowMgr().ProcessMouse();
    WindowMgr().OnProcess();
}

void Draw(CGameMode& mode)
{
    Renderer().ClearToBackground();
    ActorPickTree().Clear();
    mode.View().OnRender();
    DrawMapArrows(mode);
    UpdateNpcIllustration(mode);

    WindowMgr().DrawScreenImage();
    WindowMgr().Draw();
    if (mode.World().m_pvpFlag || Session().m_map.property17)
        DrawRanking(mode);
    if (Session().m_map.timer.shown)
        DrawMapTimer(mode);

    DrawDragIcon(mode);
    mode.DrawMouseCursor();
    DrawSkillLevelCursor(mode);
    mode.DrawFadeIn();
    if (Renderer().DrawScene()) {
        Renderer().DrawOverlay();
        Renderer().Flip();
    }
}

void SendPendingStatPoints(CGameMode& mode)
{
    constexpr int kFirstStatParameter = 13;
    for (int stat = 0; stat < kStatCount && !mode.m_isPlayerDead; ++stat) {
        if (uint8_t& left = mode.m_pendingStatPoints[stat]; left > 0) {
            SendPacket(Packet(0x00bb).U16(kFirstStatParameter + stat).U8(1));
            --left;
        }
    }
}

} // namespace

void CGameMode::OnUpdate()
{
    ProcessMessages();
    PollNetwork(*this);
    if (ReplayMgr().AdvanceFrame() == 0)
        SendToWindow(WindowId::ReplayControl, WindowMsg::SwapPlayPause);

    if (IsRunning() && Player())
        Simulate(*this);
    else if (WindowMgr().IsModalUp())
        ServeModalWindow();
    Weather().UpdateLight();

    if (IsDisplayHidden())
        return;
    Draw(*this);
    SaveScreenShot();
    SendPendingStatPoints(*this);
}
