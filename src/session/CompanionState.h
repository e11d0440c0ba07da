// The player's pet, homunculus, mercenary and elemental as the server last reported them.
#pragma once

#include "session/PlayerState.h"

struct PetState {
    uint32_t id = kNoActor;
    int job = -1; // -1 without a pet
    std::string name;
    bool renamed = false;
    int level = 1;
    int hunger = 100;
    int previousHunger = 100;
    int intimacy = 100;
    int accessory = 0;
    int eggIndex = -1; // inventory index of the egg it hatched from
};

// What the player last told a fighting companion to do.
struct CompanionOrders {
    Point cell;
    bool hasCell = false;
    uint32_t target = 0; // chosen by a first click, attacked on the second
    bool hasTarget = false;
};

// What a homunculus and a mercenary have in common.
struct FighterState {
    uint32_t id = kNoActor;
    int job = -1; // -1 until its actor has been seen
    std::string name;
    bool inSight = false;
    int level = 1;
    // Attack, magic attack, hit, critical, defence, magic defence and flee, in the order of packet and window.
    std::array<int, 7> combat{};
    int attackDelay = 0;
    int attackRange = 0;
    int hp = 0;
    int maxHp = 999999;
    int sp = 0;
    int maxSp = 999999;
    int skillPoint = 0;
    CompanionOrders orders;
};

struct HomunculusState : FighterState {
    bool renamed = false;
    int hunger = 100;
    int maxHunger = 100;
    int announcedHunger = 0; // the last hunger the player was warned of
    int intimacy = 100;
    int accessory = 0; // shown as its food
    int exp = 0;
    int nextExp = 999999;
    int spare = 0; // a value of its block that replays carry and no packet fills
};

struct MercenaryState : FighterState {
    uint32_t contractEnd = 0; // seconds since 1970
    int pendingAction = 0;    // cleared when its AI ends a pause; only a replay's saved state sets it
    int faith = 0;
    int summonCount = 0;
    int killCount = 0;
};

struct ElementalState {
    uint32_t id = kNoActor;
    int hp = 0;
    int maxHp = 0;
    int sp = 0;
    int maxSp = 0;
};
