// The states of an actor: what it is doing, and the ailments that the server reports.
#pragma once

#include <cstdint>

// Skill tables and scripts give these by number: ActorState{number}.
enum class ActorState : int {
    None = -1, // SetAction leaves things as they are
    Stand = 0,
    Walk = 1,
    Attack = 2,
    Dead = 3,
    Flinch = 4,
    PickUp = 5,
    Sit = 6,
    Skill = 7,
    Casting = 8,
    SecondAttack = 9,
    Asleep = 10,
    Ready = 11,
    Throw = 12,
    Aiming = 13, // holds the attack's first frame until the cast gauge ends
    // From here on the states are scripted poses; see the table in ActorActions.cpp.
    Dance = 16,
    LongDance = 17,
    Leap = 19,
    Landing = 20,
    HeldStrike = 37,
    Ritual = 45, // timed by a fixed act file
    QuickLeap = 46,
};

// The first action of each kind in a player character's act file; the eight directions follow each other.
enum PcAction : int {
    kPcStand = 0,
    kPcWalk = 8,
    kPcSit = 16,
    kPcPickUp = 24,
    kPcReady = 32,
    kPcThrow = 40,
    kPcFlinch = 48,
    kPcDead = 64,
    kPcAttack = 80,
    kPcSecondAttack = 88,
    kPcSkill = 96,
};

// The same for a monster's.
enum MonsterAction : int {
    kMonsterStand = 0,
    kMonsterWalk = 8,
    kMonsterAttack = 16,
    kMonsterFlinch = 24,
    kMonsterDead = 32,
};

enum class PlayMode : int {
    Loop = 0,
    Once = 1, // and stay on the last frame
    Hold = 2,
};

// One at a time.
enum class BodyState : int {
    Normal = 0,
    Stone = 1,
    Frozen = 2,
    Stunned = 3,
    Asleep = 4,
    Petrifying = 6,
    Burning = 7,
};

// Any number at once.
enum HealthState : uint32_t {
    kHealthPoison = 0x1,
    kHealthCurse = 0x2,
    kHealthSilence = 0x4,
    kHealthConfusion = 0x8,
    kHealthBlind = 0x10,
    kHealthGuarded = 0x20,
    kHealthHeavyPoison = 0x80,
};

// What the server says an actor is.
enum class ObjectType : uint8_t {
    Character = 0,
    Unknown = 4,
    Monster = 5,
    Pet = 7,
    Homunculus = 8,
    Mercenary = 9,
    Elemental = 10,
};
