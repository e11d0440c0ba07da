// The window manager's calls into the running game.
#include "ui/framework/GameLinks.h"

#include "actor/CPlayer.h"
#include "base/Numeric.h"
#include "core/ModeMgr.h"
#include "effect/EffectId.h"
#include "gamemode/CGameMode.h"
#include "gamemode/GameMsg.h"
#include "script/CClanInfoMgr.h"
#include "session/CGuildInfo.h"
#include "session/CSession.h"
#include "ui/controls/UIBalloonText.h"
#include "world/Scene.h"

// Answers questions about the running game for the window manager and carries its orders into it.
// GameMode() can be null, so what depends on it is tested first; here the mode manager answers
// instead.
bool IsOnOutdoorMap()
{
    return GameMode() ? GameMode()->m_isOutdoor : ModeMgr().IsInGame();
}

bool IsMinimapAvailable()
{
    return IsOnOutdoorMap();
}

bool PlayerHasGuild()
{
    return g_guildInfo.m_guildId != 0;
}

bool PlayerHasClan()
{
    // Exists is asked first, so the manager is only used once it is there.
    return CClanInfoMgr::Exists() && ClanInfoMgr().m_clan.id != 0;
}

bool IsGameOverlay(const UIWindow* window)
{
    const CGameMode* mode = GameMode();
    return mode && IsOneOf(window, mode->m_balloons.notice.window.Get(), mode->m_balloons.notice2.window.Get());
}

void ShowStatusIcons(bool show)
{
    if (CPlayer* player = CurrentPlayer())
        show ? player->MakeStatusIconEffect() : player->StopEffects(EffectId::StatusIcons);
}

void OrderStandBy(Companion companion)
{
    constexpr int kStandByCommand = 9;
    const bool isHomunculus = companion == Companion::Homunculus;
    // The cast gives both branches the common base type, so the reference binds to the session's
    // own object and not to a copy.
    FighterState& fighter = isHomunculus ? static_cast<FighterState&>(Session().m_homun) : Session().m_mercenary;
    // Old orders are dropped even when the companion has no actor in the scene; the command itself
    // goes only to an actor whose AI of that kind is running.
    fighter.orders = {};
    CGameActor* actor = FindActor(fighter.id);
    if (actor && (isHomunculus ? actor->IsAIRunning() : actor->IsSecondAIRunning()))
        actor->SetAiMsg({.kind = kStandByCommand}, isHomunculus ? kHomunculusAi : kMercenaryAi);
}

void ForgetCharacterTimers()
{
    g_timeLimitList.clear();
    g_skillCooltimeList.Clear();
}

void EndPlaybackTalk()
{
    if (CGameMode* mode = GameMode())
        mode->m_isNpcTalking = false;
    // Sent whether or not there is a game mode.
    SendToGame(GameMsg::SetNpcImage, "", -1);
}
