// Small records that travel as arguments of the in-game mode's messages.
#pragma once

// CHAT_ROOM_INFO and REPAIR_ITEM come back from the windows that were given them.
#include "ui/framework/WindowRecords.h"

struct GROUND_SKILL_USE {
    int skillId = 0;
    int x = 0;
    int y = 0;
    int level = 0; // 0: the level the player has learnt
};
