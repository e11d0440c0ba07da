// The names shown at the actor under the pointer, and at the one being attacked or followed.
#pragma once

#include "gamemode/GameState.h"

class CGameActor;
class CGameMode;

constexpr int kWarpPortalJob = 45;

// Each pass of the input begins with ExpireNameBalloon: a balloon that the pass before did not show again goes, one
// that it did show is put over the actor under the pointer for this pass.
void ExpireNameBalloon(CGameMode& mode, NameBalloon& balloon);
void ShowHoverBalloon(CGameMode& mode, uint32_t id); // of an actor, the player or an item on the ground

// Question marks for one who hides where players fight.
std::string GetShownName(const CGameMode& mode, const CGameActor& actor);

void LoadNameBalloonPos(CGameMode& mode);
void SaveNameBalloonPos(const CGameMode& mode);
