// What the objects of the world ask of their surroundings.
#include "actor/Surroundings.h"

#include "actor/CSkill.h"
#include "gamemode/CGameMode.h"
#include "replay/CReplayMgr.h"
#include "resource/SoundMgr.h"
#include "session/CSession.h"
#include "world/CWorld.h"

#include <algorithm>

// The world's objects ask their questions here, and the answers come from the game mode, the
// session, the replay manager and the sound manager. Nothing is stored in between. Where there may
// be no world, game mode or replay manager, that is tested first, and the answer is then null, an
// empty name or false.
CGameActor* FindTarget(uint32_t id)
{
    if (CGameActor* actor = GetGameActorByAid(id))
        return actor;
    return CurrentWorld() ? CurrentWorld()->FindSkill(id) : nullptr;
}

float CameraZoom()
{
    constexpr float kReferenceDistance = 400;
    // Distance 800 gives 0.5 and 200 gives 2. The floor of 1 keeps the divisor above zero, so the
    // result stays at 400 or below.
    return kReferenceDistance / std::max(CameraDistance(), 1.0f);
}

void PlaySoundAt(std::string_view name, const C3dVector& position)
{
    const C3dVector offset = position - PlayerPosition();
    SoundMgr().PlayWave(name, offset.x, 0, offset.z);
}

std::string KnownActorName(uint32_t id)
{
    return GameMode() ? GameMode()->GetActorName(id) : std::string();
}

bool IsAimingAtFriends()
{
    const CGameMode* mode = GameMode();
    // Shift reverses the targeting setting: with both on, or both off, the answer is false.
    return mode && mode->m_input.isShiftDown != mode->m_targeting.isShiftTarget;
}

void ForgetItemUse()
{
    if (CGameMode* mode = GameMode())
        mode->m_pending.itemUse = false;
}

float ReplayDelayFactor()
{
    return g_replayPlaying ? ReplayMgr().GetSpeedFactor() : 1;
}

float ReplayStepFactor()
{
    return g_replayPlaying ? ReplayMgr().GetSpeedInterval() : 1;
}

bool IsReplayStarting()
{
    return CReplayMgr::Exists() && ReplayMgr().State() == kReplayLoaded;
}

bool SeesHiddenActors()
{
    constexpr int kKeenSight = 184;
    return Session().IsStateActive(kKeenSight);
}

bool IsSpriteSubstitutionOn()
{
    return Session().m_player.hasStatus260;
}

void SetSpriteSubstitution(bool on)
{
    Session().m_player.hasStatus260 = on;
}
