// What the quest windows ask of the server.
#pragma once

#include <cstdint>

struct QUEST_INFO;

// The player's record of the quest, or null when the player does not hold it.
const QUEST_INFO* FindHeldQuest(uint32_t questId);

// Asks to make an active quest inactive or an inactive one active. Nothing for a quest the player does not hold.
void RequestQuestSwitch(uint32_t questId);
