// The menu that a right click on a character or on one of the player's companions opens.
#pragma once

#include "gamemode/GameMsg.h"

struct InputPass;

void OpenActorMenu(const InputPass& pass);

// The commands that the companions' information windows give as well.
void FeedCompanion(GameMsg companionMenu); // asks first
void ReturnPetToEgg();
