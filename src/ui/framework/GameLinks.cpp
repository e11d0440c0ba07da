// The window manager's calls into the running game.
#include "ui/framework/GameLinks.h"

#include "core/ModeMgr.h"
#include "gamemode/GameMsg.h"
#include "script/CClanInfoMgr.h"
#include "session/CGuildInfo.h"
#include "session/CSession.h"

bool IsOnOutdoorMap()
{
    // TODO(CGameMode): and its flag that the map is not in the indoor table.
    return ModeMgr().IsInGame();
}

bool IsMinimapAvailable()
{
    // TODO(CGameMode): and its minimap-shown flag.
    return ModeMgr().IsInGame();
}

bool PlayerHasGuild()
{
    return GuildInfo().m_guildId != 0;
}

bool PlayerHasClan()
{
    return CClanInfoMgr::Exists() && ClanInfoMgr().m_clan.id != 0;
}

bool IsGameOverlay(const UIWindow*)
{
    // TODO(CGameMode): compare with its two overlay windows.
    return false;
}

void ShowStatusIcons(bool)
{
    // TODO(CPlayer): MakeStatusIconEffect to show; actor message 109 with effect 164 to hide.
}

void OrderStandBy(Companion companion)
{
    if (companion == Companion::Homunculus)
        Session().ClearHomunInfo();
    else
        Session().ClearMerInfo();
    // TODO(CGameActor): SetAiMsg with command 9 to the companion's actor, when IsAIRunning or IsSecondAIRunning.
}

void ForgetCharacterTimers()
{
    // TODO(CGameMode): empty the time-limit list.
    // TODO(SkillCooltimeList): Clear.
}

void EndPlaybackTalk()
{
    // TODO(CGameMode): clear the flag that it keeps during playback.
    SendToGame(GameMsg::SetNpcImage, "", -1);
}
