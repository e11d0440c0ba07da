// Small records that the packet handlers hand to windows as message arguments.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct CHAT_ROOM_INFO {
    std::string title;
    std::string password;
    int type = 0; // 0 needs the password; 3 is a sign that cannot be entered
    int userCount = 0;
    int userLimit = 0;
    int roomId = 0; // -1 while the room is being made
};

// One offer of the repair list. The chosen one goes back to the server unchanged.
struct REPAIR_ITEM {
    int index = 0;
    int itemId = 0;
    std::array<uint8_t, 9> details{};
};

// What sensing a monster reveals.
struct MONSTER_INFO {
    int job = 0;
    int level = 0;
    int size = 0;
    int hp = 0;
    int defence = 0;
    int race = 0;
    int elementLevel = 0;
    int element = 0;
    std::array<uint8_t, 9> resistances{}; // percent, for the elements 1 to 9
};
