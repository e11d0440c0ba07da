// What the session knows about the account, the character being played and the map it is on.
#pragma once

#include "base/Geometry.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The actor id of somebody who is not there: no pet, no chosen store.
constexpr uint32_t kNoActor = 0xFFFFFFFF;

constexpr int kFemale = 0;
constexpr int kMale = 1;

struct AccountState {
    uint32_t aid = 0; // also the actor id of the player on a map
    uint32_t loginKey1 = 0;
    uint32_t loginKey2 = 0;
    uint32_t loginValue3 = 0; // this and the text come with the acceptance and are only kept
    std::string loginText;
    std::string loginName;
    uint32_t loginTick = 0;
    std::string serverName;
    int connectionIndex = 0; // row chosen in the connection list
    bool pcFlag = false;     // "pc" was on the command line
    int cashPoints = 0;
    int otherPoints = 0;
    int64_t bankBalance = 0;
};

enum class PinMode { None, SwitchedOff, Ask, AskChange, AskNew, AskNewAgain };

// The second password of the character server.
struct PinState {
    PinMode mode = PinMode::None;
    bool enteringNew = false;
    uint32_t seed = 0; // shuffles the pad
    uint32_t aid = 0;
};

struct BlockedCharacter {
    uint32_t gid = 0;
    std::string until;
};

// What the character server said about the account's slots.
struct CharacterRoster {
    int characterCount = 0;
    int mergeCount = 0; // characters to choose from after a server merge
    int normalSlots = 0;
    int premiumSlots = 0;
    int billingSlots = 0;
    int firstBound = 0; // the two slot bounds of the character window
    int secondBound = 0;
    std::vector<BlockedCharacter> blocked;
    uint32_t renameGid = 0; // the last rename asked for
    std::string renameName;
};

struct CharacterLook {
    int job = 0; // for the player always the unmounted form
    int sex = kFemale;
    int headStyle = 0;
    int weapon = 0;
    int shield = 0;
    int accessory = 0;  // lower headgear
    int accessory2 = 0; // upper
    int accessory3 = 0; // middle
    int robe = 0;
    int headPalette = 0;
    int bodyPalette = 0;

    bool operator==(const CharacterLook&) const = default;
};

struct PlayerState {
    uint32_t gid = 0;
    int slot = 0;       // keys the saved shortcut bar and use levels
    int recordByte = 0; // follows the slot in the character record; only replays read it
    CharacterLook look;
    std::array<int, 3> lookJobs{-1, -1, -1}; // disguises by kind; the last that is not -1 shows
    uint32_t bodyState = 0;
    uint32_t healthState = 0;
    uint32_t option = 0; // see ActorOption.h
    int team = 0;        // on battlefields
    int enterByte = 0;   // set on map entry and by the font packet; picks the chat balloon font
    uint32_t nameColor = 0;
    bool progressBarRunning = false;
    bool hasSkill336 = false;
    bool hasStatus260 = false;
    uint32_t inspectedActor = 0; // last target of the skill that shows a monster's values
};

// The player whose equipment is being looked at.
struct ViewedPlayer {
    std::string name;
    CharacterLook look;
};

enum Stat { kStr, kAgi, kVit, kInt, kDex, kLuk, kStatCount };

// The numbers in comments are the parameter numbers of the status packets.
struct PlayerStatus {
    int hp = 0; // gauges keep pointers to these four; change them through CSession::SetHp and its sisters
    int maxHp = 0;
    int sp = 0;
    int maxSp = 0;

    int speed = 0;           // 0, ms per cell
    int exp = 0;             // 1
    int jobExp = 0;          // 2
    int standing = 0;        // 3, only kept
    int manner = 0;          // 4, negative for the minutes of a chat ban
    int statusPoint = 0;     // 9
    int level = 0;           // 11
    int skillPoint = 0;      // 12
    int money = 0;           // 20
    int nextExp = 999999;    // 22
    int nextJobExp = 999999; // 23
    int weight = 0;          // 24, in tens
    int maxWeight = 0;       // 25, in tens
    int jobLevel = 0;        // 55

    std::array<int, kStatCount> stat{};                      // 13 to 18
    std::array<int, kStatCount> statBonus{};                 // shown beside them
    std::array<int, kStatCount> raiseCost{2, 2, 2, 2, 2, 2}; // 32 to 37; 0 when the stat is at its limit

    int attack = 0;            // 41
    int attackBonus = 0;       // 42
    int maxMagicAttack = 0;    // 43
    int minMagicAttack = 0;    // 44
    int defence = 0;           // 45
    int defenceBonus = 0;      // 46
    int magicDefence = 0;      // 47
    int magicDefenceBonus = 0; // 48
    int hit = 0;               // 49
    int flee = 0;              // 50
    int fleeBonus = 0;         // 51
    int critical = 0;          // 52
    int attackDelay = 0;       // 53
    int attackDelayBonus = 0;  // 54
    int attackRange = 20;
};

// A status that is running on the player, shown as an icon.
struct TimedStatus {
    static constexpr uint32_t kNoLimit = 999999;

    int id = 0;
    uint32_t endTime = 0; // clock milliseconds; 0 and kNoLimit never end
    int extra = 0;
    uint32_t totalTime = 0;
    uint32_t remainingTime = 0;
};

// The statuses running on the player, one record for each icon shown. The status packets fill it and a change of map
// server empties it.
extern std::vector<TimedStatus> g_timeLimitList;

// The large digits that a map can put on the screen.
struct TimerDisplay {
    bool shown = false;
    int kind = 0;
    uint32_t value = 0;
};

struct BossMarker {
    Point cell;
    int life = 0; // frames
};

struct MapState {
    std::string name; // without extension
    int type = 0;     // key of the map's properties
    Point cell;       // where the player enters
    int direction = 0;
    int enteredCount = 0; // maps entered since the log-in
    bool property16 = false;
    bool property17 = false; // players fight each other and are ranked
    bool property18 = false;
    std::array<int, 2> worldValues{-1, -1}; // sent by the server, taken over by each new world
    uint32_t firstRankTime = 0;             // when the player reached rank 1
    TimerDisplay timer;
    std::map<uint32_t, BossMarker> mapArrowMap; // by actor id; the minimap draws each for a while
};

enum class DungeonPhase { Waiting, Ready, InProgress, Vanished };

struct MemorialDungeon {
    bool exists = false; // its window comes back on every map
    int windowX = -1;    // -1 until the window has been placed
    int windowY = -1;
    DungeonPhase phase = DungeonPhase::Waiting;
    std::string name;
    int queueRank = 0;
    uint32_t entryDeadline = 0;
    uint32_t timeLimit = 0;
    bool refresh = false; // the next report reopens the window even when nothing changed
};

// Words of a recording that the client itself has no use for; they are written back as they were read.
struct ReplayExtras {
    int accountValue = 0;
    float cellDiagonal = 0;
    uint32_t clockOffset = 0; // wall clock minus tick clock at start-up
    int statusFlag = 1;
    int chatWindowValue = 0;
    int replayValue = 0;
    int chatMode = 0;
    std::array<int, 3> spare{};
    std::string mapEntryText;
    std::string modeText;
};
