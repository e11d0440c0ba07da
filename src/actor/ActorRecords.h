// The records in which the packet handlers describe an event to an actor. Places are map cells; a sub-cell is in
// sixteenths of a cell, 8 being the centre.
#pragma once

#include "actor/ActorMsg.h"

#include <cstdint>
#include <string>

enum class EffectId : int;

struct ACTOR_MOVE_INFO {
    uint32_t startTime = 0; // server time
    int fromX = 0;
    int fromY = 0;
    int subX = 0;
    int subY = 0;
    int toX = 0;
    int toY = 0;
};

// What every entry tells about an actor, standing or walking. A field that the packet lacks stays 0.
struct ACTOR_APPEARANCE {
    int id = 0;
    int job = 0;
    int sex = 0;
    int speed = 0;     // milliseconds a cell
    int hair = 0;      // 100 marks a pet
    int weapon = 0;    // in the packed entries the shield is in the high 16 bits
    int accessory = 0; // lower head; for a pet its accessory item
    int bodyState = 0;
    int healthState = 0;
    int effectState = 0; // option bits
    int pkMode = 0;
    int shield = 0;     // for a guild flag the emblem version
    int accessory2 = 0; // upper head; for a guild flag the high half of the guild id
    int accessory3 = 0; // middle head; for a guild flag the low half
    int headPalette = 0;
    int bodyPalette = 0;
    int headDirection = 0;
    int guildId = 0;
    int emblemVersion = 0;
    int honor = 0;
    int virtue = 0;
    int robe = 0;
    int extra = 0;
};

struct ACTOR_ENTRY_INFO : ACTOR_APPEARANCE {
    int x = 0;
    int y = 0;
    int direction = 0;
    int xSize = 0; // of an area NPC
    int ySize = 0;
    int stance = 0; // 1 lying dead, 2 seated
};

struct ACTOR_MOVE_ENTRY_INFO : ACTOR_APPEARANCE {
    ACTOR_MOVE_INFO move;
};

// The action type of an attack or a skill, as the server numbers it.
enum class AttackType : int {
    Hit = 0,
    PickUp = 1,
    Sit = 2,
    Stand = 3,
    Endured = 4,
    Splash = 5,
    Skill = 6,
    Repeated = 7,
    Multiple = 8,
    MultipleEndured = 9,
    Critical = 10,
    LuckyDodge = 11,
};

struct ATTACK_INFO {
    int damage = 0;
    int secondDamage = 0; // of the second weapon
    AttackType type = AttackType::Hit;
    uint32_t targetId = 0;
    uint32_t startTime = 0; // server time
    int hitCount = 0;
    int x = -1; // -1: where the target stands
    int y = -1;
    int attackMotionTime = 0;   // 432 is normal speed
    int attackedMotionTime = 0; // 288 is normal speed
    bool critical = false;
};

struct SKILL_HIT_INFO {
    int skillId = 0;
    int damage = 0;
    AttackType type = AttackType::Hit;
    uint32_t targetId = 0;
    uint32_t startTime = 0; // server time
    int level = 0;
    int hitCount = 0;
    int x = -1;
    int y = -1;
    int attackMotionTime = 0;
    int attackedMotionTime = 0;
};

struct GROUND_SKILL_INFO {
    int skillId = 0;
    uint32_t startTime = 0; // server time
    int x = 0;
    int y = 0;
    int level = 0;
};

// One blow, waiting in its target's queue until the attacker's motion reaches it.
struct HIT_INFO {
    uint32_t targetId = 0;
    ActorMsg display = ActorMsg::Hit;
    int damage = 0;       // negative heals
    uint32_t dueTime = 0; // clock time
    int attackerId = 0;
    int x = -1;
    int y = -1;
    EffectId hitEffect{-1};    // EffectId::None
    EffectId secondEffect{-1}; // EffectId::None, or kSilentHit
    int secondDamage = 0;      // the running total, or the second weapon's damage
    float motionFactor = 0;
    bool critical = false;
};

constexpr EffectId kSilentHit{-2};
constexpr int kHiddenDamage = -29999; // flinches without a number

struct ITEM_ENTRY_INFO {
    std::string name; // the item id in decimal
    int id = 0;       // of the object on the ground
    int x = 0;
    int y = 0;
    int subX = 0;
    int subY = 0;
    bool dropped = false; // just now, so it falls into place
    int amount = 0;
    bool identified = false;
    int itemType = 0;
};

struct SKILL_UNIT_ENTRY_INFO {
    int unitId = 0;
    int creatorId = 0;
    int unitType = 0;
    int x = 0;
    int y = 0;
    int visible = 0; // not 0: to everybody, not just to the creator's party
    int range = 0;
    int level = 0;
};
