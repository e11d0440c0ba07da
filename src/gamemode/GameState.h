// The records of what the in-game mode knows about the map that the player is on. Times are clock milliseconds.
#pragma once

#include "base/Colour.h"
#include "base/Geometry.h"
#include "base/Handle.h"
#include "ui/framework/WindowRecords.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class UINameBalloonText;
class UITransBalloonText;

struct ActorFullName {
    std::string name;
    std::string party;
    std::string guild;
    std::string position;
};

// Entry packets need not carry names, so they are asked for and the answers kept.
struct NameCaches {
    std::map<uint32_t, std::string> actorNames;
    std::map<uint32_t, std::string> charNames; // by character id
    std::map<uint32_t, ActorFullName> actorFullNames;
    std::map<uint32_t, uint32_t> fullNameRequestTimes;
    std::map<uint32_t, uint32_t> charNameRequestTimes;
    std::map<uint32_t, int> pendingNameNotices; // friends whose coming or going is told once their name is known
};

// What a click would aim the waiting skill at.
enum class ClickState : int { None = 0, Ground = 1, Enemy = 2, Item = 3, Anybody = 4, SkillUnit = 5 };

struct SkillTargeting {
    ClickState clickState = ClickState::None;
    int skillId = 0; // or a kPseudoSkill
    int level = 0;
    int range = 0;
    bool isShiftTarget = false; // Shift means the opposite while this skill is aimed

    bool IsWaiting() const { return clickState != ClickState::None; }
    bool WaitsForActor() const { return clickState == ClickState::Enemy || clickState == ClickState::Anybody; }
};

// What the mouse is doing in the world. An id of 0 is nobody.
struct WorldInput {
    Point lastMouse; // at the end of the previous pass
    Point rightDown;
    uint32_t hoverActorId = 0;
    uint32_t pressedActorId = 0; // a player character under the pointer
    uint32_t attackTargetId = 0; // a monster under the pointer, or whoever is being attacked
    uint32_t lastClickedActorId = 0;
    uint32_t lastWalkClickTime = 0;
    bool attackLock = false;
    bool isContinuousAttack = false;
    bool isPressSpent = false; // it went to an object, so holding the button does not walk
    bool isShiftDown = false;  // as of this pass
};

struct FollowState {
    uint32_t actorId = 0;
    uint32_t lastWalkTime = 0;
    uint32_t lostTime = 0; // 0 while the actor is in sight
};

// A map's own limits for the camera, in degrees and world units.
struct MapViewLimits {
    float minDistance = 0;
    float maxDistance = 0;
    float minLongitude = 0;
    float maxLongitude = 0;
    float minLatitude = 0;
    float maxLatitude = 0;
};

// One request of a kind at a time: set when it is sent, cleared by the server's answer.
struct PendingRequests {
    bool itemUse = false;
    bool itemDrop = false;
    bool status = false;
    bool emotion = false;
    bool trade = false;
    bool chatRoom = false;
    bool skillUpdate = false;
    bool whisperBlock = false;
};

// When a paced request last went out.
struct RequestTimes {
    static constexpr uint32_t kItemGapMs = 2000;

    uint32_t item = 0; // drop, equip and ammunition
    uint32_t unequip = 0;
    uint32_t emotion = 0;
    uint32_t chatRoomJoin = 0;
    uint32_t storeVisit = 0; // vending shops and buying stores
    uint32_t emblem = 0;
};

// The question for the server's clock.
struct TickRequest {
    uint32_t requestTime = 0;
    int answerCount = 0;
    bool answered = true;
};

struct TradeInProgress {
    std::string partnerName;
    int addAmount = 0; // of the addition that the server has yet to confirm
};

// Who asked for marriage or adoption.
struct NpcImage {
    static constexpr int kNone = -1;

    std::string name;
    int position = kNone;

    bool operator==(const NpcImage&) const = default;
};

struct ActorMenu {
    uint32_t actorId = 0;
    std::vector<int> commands; // one code for each line
    std::string name;          // for the menu of a name in the chat
};

struct RecentLine {
    std::string text;
    uint32_t time = 0;
};

// What the player said lately, for the rules against flooding and for the server's answers.
struct ChatMemory {
    std::string lastLine;
    int repeatCount = 0;
    std::array<RecentLine, 11> history;
    int historyCount = 0;
    int floodLevel = 0;
    std::array<uint32_t, 3> floodTimes{};
    std::string lastWhisperName;
    std::string lastWhisperText;
    std::string lastWhisperBlockName;
    std::string shoutName; // the spouse whom a skill calls
    // The last six head shakes, oldest first.
    std::array<uint32_t, 6> doridoriTimes{};
    int logLines = 0;
    bool isCopyName = false;
};

struct MemberMark {
    Point cell;
    Argb colour;
};

struct CompassMark {
    Point cell;
    int type = 0; // 0 goes away by itself
    Argb colour;
    uint32_t time = 0;
};

struct QuestMark {
    Point cell;
    int effect = 0;
    int icon = 0; // 0 is not shown on the minimap
};

// By actor id; the compass marks by their own number.
struct MinimapMarks {
    std::map<uint32_t, MemberMark> party;
    std::map<uint32_t, MemberMark> guild;
    std::map<uint32_t, CompassMark> compass;
    std::map<uint32_t, QuestMark> quests;
    Point bossCell{-1, -1};
    bool showBoss = false;
};

enum class BalloonPlacement : int { Below = 0, Above = 1, UpperLeft = 2, UpperRight = 3 };

// It goes away unless it is filled again in every pass.
struct NameBalloon {
    Handle<UINameBalloonText> window;
    bool placed = false;
};

struct NoticeBalloon {
    Handle<UITransBalloonText> window;
    uint32_t time = 0; // of the last fill
};

// The window manager owns them all.
struct Balloons {
    BalloonPlacement placement = BalloonPlacement::Below;
    NameBalloon hover;
    NameBalloon target;
    NoticeBalloon notice;
    NoticeBalloon notice2; // broadcasts and game masters' whispers
    Handle<UITransBalloonText> skillName;
    Handle<UITransBalloonText> skillHint;
    int skillNameId = 0;
    Handle<UITransBalloonText> stateTooltip;
    int stateTooltipId = -1; // the status whose lines the tooltip holds, -1 for none
};

struct REPEAT_SOUND {
    std::string waveName;
    uint32_t actorId = 0; // 0 plays it at the listener
    uint32_t period = 0;
    uint32_t nextTime = 0;
};

// What the frame carries over to the next one.
struct FrameMemory {
    uint32_t invalidateFlushTime = 0;
    std::optional<uint32_t> timerStart; // of a fixed time that is on display
    int bannerCalls = 0;
    NpcImage shownNpcImage;
};

// Outlives the maps.
struct PlayProgress {
    bool isFirstMap = true; // since the log-in; the log-in mode sets it
    bool tipsOffered = false;
    // The last whole hour of play that was announced.
    uint32_t playTimeHours = 0;
    int mapTypePackets = 0; // the player's looks are applied again for the first few
};

PlayProgress& Progress();
