// What a companion's script may call. Players' own scripts depend on every name, argument and result here.
#include "actor/CompanionFunctions.h"

#include "actor/CGameActor.h"
#include "base/Clock.h"
#include "base/CodePage.h"
#include "base/Format.h"
#include "base/Numeric.h"
#include "base/Report.h"
#include "core/Paths.h"
#include "gamemode/CGameMode.h"
#include "gamemode/GameRecords.h"
#include "net/PackedCell.h"
#include "net/Send.h"
#include "script/NLuaState.h"
#include "session/CSession.h"
#include "session/JobRules.h"
#include "session/SkillRules.h"
#include "ui/framework/ChatLines.h"
#include "world/CWorld.h"

#include <algorithm>

namespace {

// Carries a companion's script between the Lua state and the game. A function reads and checks its
// arguments on the Lua stack and returns how many results it leaves there, so a refusal that
// returns 0 reaches the script as nothing at all. The looking functions read the world and the
// session's companion states, while the acting ones send a packet or pass a message to the game. A
// player's command waits in a slot of the companion's actor until the script takes it.
// Registration picks the homunculus or mercenary variant where a function has to know its side.
constexpr uint16_t kMoveRequest = 0x0232;
constexpr uint16_t kAttackRequest = 0x0233;
constexpr uint16_t kReturnRequest = 0x0234;

// Tells a script that there is no such value, as 0 may be a real answer.
constexpr int kUnknown = -1;

// Ids reach past 2^31, and a script may hold one signed or unsigned.
uint32_t CheckId(lua_State* lua, int argument)
{
    // A number from 0 to 4294967295 is taken as it is, and a negative one wraps, so -2 and
    // 4294967294 name the same actor. An argument that is no number raises a Lua error here and
    // ends the call.
    const double number = luaL_checknumber(lua, argument);
    return number >= 0 && number <= UINT32_MAX ? static_cast<uint32_t>(number) : static_cast<uint32_t>(ToInt(number));
}

int Answer(lua_State* lua, double value)
{
    lua_pushnumber(lua, value);
    return 1;
}

int Answer(lua_State* lua, Point cell)
{
    return Answer(lua, cell.x) + Answer(lua, cell.y);
}

int AnswerTable(lua_State* lua, const std::vector<int64_t>& values)
{
    // Lua arrays begin at 1, hence index + 1. With the value on top the table lies at -2, and
    // lua_rawseti pops the value, which leaves the table as the one result. No values give an
    // empty table, not nil.
    lua_createtable(lua, CountOf(values), 0);
    for (int index = 0; index < CountOf(values); ++index) {
        lua_pushnumber(lua, static_cast<double>(values[index]));
        lua_rawseti(lua, -2, index + 1);
    }
    return 1;
}

bool IsMine(uint32_t id)
{
    return Session().IsMyHomunculusId(id) || Session().IsMyMercenaryId(id);
}

// Null both for an id that is not the player's companion and for a companion without an actor, so
// callers need one test to refuse either.
CGameActor* FindMine(uint32_t id)
{
    return IsMine(id) ? FindActor(id) : nullptr;
}

bool IsCompanionSkill(int skillId)
{
    return IsHomunSkill(skillId) || IsMerSkill(skillId);
}

bool IsFreeToCast(const CGameActor& actor)
{
    return IsOneOf(actor.m_state, ActorState::Stand, ActorState::Walk, ActorState::Flinch);
}

std::optional<Point> ReachableCellFor(Point cell)
{
    constexpr int kLastCell = 1023; // that a packet can name
    const CGameMode* mode = GameMode();
    if (!mode)
        return std::nullopt;
    // Clamping comes first so that the mode is asked only about cells a packet can carry: (-5,
    // 2000) becomes (0, 1023).
    cell = {std::clamp(cell.x, 0, kLastCell), std::clamp(cell.y, 0, kLastCell)};
    return mode->CanReachCell(cell) ? cell : mode->FindReachableCellToward(cell);
}

// Looking around

int GetActors(lua_State* lua)
{
    std::vector<int64_t> ids;
    if (const CWorld* world = CurrentWorld()) {
        for (const CGameActor* actor : world->Actors())
            ids.push_back(actor->Gid());
    }
    // The player's account id comes last, and is there even when no world is loaded.
    ids.push_back(Session().m_account.aid);
    return AnswerTable(lua, ids);
}

int GetTick(lua_State* lua)
{
    return Answer(lua, Now());
}

// Where players fight each other, party members are spared, and in a guild war the guild's own members too.
bool IsHostileCharacter(const CGameActor& actor)
{
    // Needs a current world. IsMonster calls this only after it has found an actor.
    const CWorld& world = *CurrentWorld();
    const bool isPvp = world.m_pvpFlag || world.m_mapType2Flag;
    if (isPvp && Session().IsPartyMember(actor.Gid(), true))
        return false;
    if (world.m_guildWarFlag && Session().IsMyGuildId(actor.GetGuildId()))
        return false;
    return isPvp || world.m_guildWarFlag;
}

int IsMonster(lua_State* lua)
{
    const CGameActor* actor = FindActor(CheckId(lua, 1));
    // The answers are the numbers 1 and 0, not booleans. Lua counts 0 as true, so a script has to
    // compare.
    if (!actor || actor->IsConcealed())
        return Answer(lua, 0);
    const int job = actor->GetDisplayJob();
    if (InRange(job, 1001, 3998) && !actor->IsPet())
        return Answer(lua, !IsOneOf(actor->m_objectType, ObjectType::Mercenary, ObjectType::Elemental));
    return Answer(lua, IsPcJob(job) && IsHostileCharacter(*actor));
}

// The player's commands

enum CommandKind { kMove = 1, kAttack = 3, kAttackArea = 4, kPatrol = 5, kSkillOnActor = 7, kSkillOnCell = 8 };

// The first word is always the kind and the rest depends on it: level 5 of skill 8001 on an actor
// reads {7, 5, 8001, target id}. A kind without a case, such as the 0 of an emptied slot, gives
// just that one word.
std::vector<int64_t> WordsOf(const AiMsg& command)
{
    switch (command.kind) {
    case kMove:
    case kAttackArea:
    case kPatrol:
        return {command.kind, command.x, command.y};
    case kAttack:
        return {command.kind, command.targetId};
    case kSkillOnActor:
        return {command.kind, command.skillLevel, command.skillId, command.targetId};
    case kSkillOnCell:
        return {command.kind, command.skillLevel, command.skillId, command.x, command.y};
    default:
        return {command.kind};
    }
}

template <AiMsg* (CGameActor::*kSlot)(int)> int TakeCommand(lua_State* lua)
{
    const uint32_t id = CheckId(lua, 1);
    CGameActor* companion = FindMine(id);
    if (!companion)
        return 0;
    AiMsg& command = *(companion->*kSlot)(Session().IsMyHomunculusId(id) ? kHomunculusAi : kMercenaryAi);
    // The words are copied before the slot is emptied, so each command is handed out once. Only
    // the kind is cleared: the target id stays in the slot, where WithTargetRadius still reads it
    // after a GetMsg.
    const std::vector<int64_t> words = WordsOf(command);
    command.kind = 0;
    return AnswerTable(lua, words);
}

// GetV

enum class Value {
    // Scripts pass these as plain numbers, from 0 for Owner to 14 for SkillRangeAtLevel. Moving or
    // inserting one changes what existing scripts ask for, so a new one belongs at the end.
    Owner,
    Position,
    Type,
    Motion,
    AttackRange,
    Target,
    SkillRange,
    HomunculusType,
    // The next four must stay together and in this order, because VitalOf uses their distance from
    // Hp as an index.
    Hp,
    Sp,
    MaxHp,
    MaxSp,
    MercenaryType,
    SkillPosition,
    SkillRangeAtLevel,
};

// A large target cannot be approached more closely than its radius.
int WithTargetRadius(int range, int who)
{
    CGameActor* companion = FindActor(CompanionOf(who).id);
    const CGameActor* target = companion ? FindActor(companion->GetAiMsg(kHomunculusAi)->targetId) : nullptr;
    // A range of 1 against a radius of 3 gives 3, while a range of 9 stays 9. Without a companion
    // or a target the range is unchanged.
    return target ? std::max(range, target->GetNpcLocationRadius()) : range;
}

// The cell, on the companion's side, from which the actor is just in range.
Point AimCell(const CGameActor& actor, int skillRange, int who)
{
    const Point cell = actor.GetCell();
    const CGameActor* companion = FindActor(CompanionOf(who).id);
    if (!companion || actor.IsLocalPlayer() || Session().IsMyCompanionId(actor.Gid()))
        return cell;
    // The target's radius can lift a range of 0, so the test for a range below 1 has to follow
    // this step.
    const int range = WithTargetRadius(skillRange, who);
    if (range < 1)
        return cell;

    const Point own = companion->GetCell();
    // Points from the actor to the companion. With the actor at (100, 100), the companion at (110,
    // 100) and a range of 4, the result is (104, 100), or a reachable cell toward it. If there is
    // none, the companion's own cell is the answer.
    C2dVector way{static_cast<float>(own.x) - cell.x, static_cast<float>(own.y) - cell.y};
    way.Normalize();
    return ReachableCellFor({ToInt(cell.x + way.x * range), ToInt(cell.y + way.y * range)}).value_or(own);
}

int AnswerPosition(lua_State* lua, const CGameActor* actor, int skillRange, int who)
{
    // The player counts as seen even while concealed. For a missing or concealed actor the script
    // gets -1 for both coordinates.
    const bool isSeen = actor && (actor->IsLocalPlayer() || !actor->IsConcealed());
    return Answer(lua, isSeen ? AimCell(*actor, skillRange, who) : Point{kUnknown, kUnknown});
}

template <class Status> int VitalOf(const Status& status, Value value)
{
    // The order follows the enum: MaxHp is 10 and Hp is 8, so index 2 picks maxHp. Only the four
    // vital values may come in here.
    const int vitals[] = {status.hp, status.sp, status.maxHp, status.maxSp};
    return vitals[Raw(value) - Raw(Value::Hp)];
}

int VitalOf(uint32_t id, Value value, int who)
{
    if (id == Session().m_account.aid)
        return VitalOf(Session().m_status, value);
    // Scripts learn the vitals of the player and of their own companion, and -1 for anybody else.
    // The kNoActor test keeps an empty id from matching a companion state that holds the same
    // empty id.
    return id != kNoActor && id == CompanionOf(who).id ? VitalOf(CompanionOf(who), value) : kUnknown;
}

SKILL_INFO LearntSkill(int skillId, int who)
{
    return who == kHomunculusAi ? Session().GetHomunSkill(skillId) : Session().GetMerSkill(skillId);
}

int RangeAtLevel(lua_State* lua)
{
    // Reads the skill from argument 3 and the level from argument 4, so only requests that come
    // with both may call it.
    return CGameMode::GetSkillAttackRange(CheckInt(lua, 3), CheckInt(lua, 4));
}

int MercenaryTypeOf(int job)
{
    return IsHomunculusSJob(job) ? job - 6016 : 1;
}

// The template argument tells the function whose script is calling, since Lua does not pass that.
// A number outside the enum matches no case and returns nothing.
template <int kWho> int GetV(lua_State* lua)
{
    constexpr bool kIsMercenary = kWho == kMercenaryAi;
    const Value value{CheckInt(lua, 1)};
    const uint32_t id = CheckId(lua, 2);
    const CGameActor* actor = GetGameActorByAid(id);
    switch (value) {
    case Value::Owner:
        return Answer(lua, Session().m_account.aid);
    case Value::Position:
        return AnswerPosition(lua, actor, 0, kWho);
    case Value::Type:
        // Nothing is pushed, so Lua takes what lies on top of the stack: GetV(2, 150000) answers
        // 150000. Pushing anything earlier in this function would change that.
        return 1; // the last argument
    case Value::Motion:
        return Answer(lua, actor ? Raw(actor->m_state) : kUnknown);
    case Value::AttackRange: {
        // The range is that of the calling script's companion whatever id was passed, though the
        // id must belong to an actor. A range of 0 counts as not known.
        const int range = CompanionOf(kWho).attackRange;
        return Answer(lua, actor && range != 0 ? range : kUnknown);
    }
    case Value::Target:
        if (!actor || (kIsMercenary && actor->m_state == ActorState::Dead))
            return Answer(lua, kUnknown);
        return Answer(lua, actor->m_targetId);
    case Value::SkillRange:
    case Value::SkillRangeAtLevel: {
        const SKILL_INFO skill = LearntSkill(CheckInt(lua, 3), kWho);
        // A skill the companion has not learnt answers 1, not -1.
        if (!skill.m_isValid)
            return Answer(lua, 1);
        return Answer(lua,
                      WithTargetRadius(value == Value::SkillRange ? skill.m_attackRange : RangeAtLevel(lua), kWho));
    }
    case Value::HomunculusType:
        // Job 6003 gives type 3. A mercenary's script gets no result here, and a homunculus'
        // script gets none for MercenaryType.
        return kIsMercenary ? 0 : Answer(lua, actor ? actor->GetDisplayJob() % 6000 : kUnknown);
    case Value::Hp:
    case Value::Sp:
    case Value::MaxHp:
    case Value::MaxSp:
        return Answer(lua, VitalOf(id, value, kWho));
    case Value::MercenaryType:
        return kIsMercenary ? Answer(lua, actor ? MercenaryTypeOf(actor->GetDisplayJob()) : kUnknown) : 0;
    case Value::SkillPosition:
        return AnswerPosition(lua, actor, CheckInt(lua, 3) != 0 ? RangeAtLevel(lua) : 0, kWho);
    }
    return 0;
}

// Acting

int MoveToOwner(lua_State* lua)
{
    if (const CGameActor* companion = FindMine(CheckId(lua, 1)))
        SendPacket(Packet(kReturnRequest).U32(companion->Gid()));
    return 0;
}

int Move(lua_State* lua)
{
    constexpr int kFarthestSteps = 24;
    const CGameActor* companion = FindMine(CheckId(lua, 1));
    const Point wanted{CheckInt(lua, 2), CheckInt(lua, 3)};
    const std::optional<Point> goal = companion ? ReachableCellFor(wanted) : std::nullopt;
    if (!goal)
        return 0;
    // Measured to the corrected goal, not to the wanted cell, as the sum of both axes: 14 + 10 is
    // sent, 15 + 10 is dropped without a word to the script.
    const Point way = *goal - companion->GetCell();
    if (std::abs(way.x) + std::abs(way.y) <= kFarthestSteps)
        SendPacket(Packet(kMoveRequest).U32(companion->Gid()).Append(EncodePosDir({.cell = *goal})));
    return 0;
}

template <int kWho> int Attack(lua_State* lua)
{
    // Each instantiation has its own copy, so the homunculus and the mercenary do not hold up each
    // other's attacks.
    static std::optional<uint32_t> lastAttackTime;
    const uint32_t id = CheckId(lua, 1);
    const uint32_t targetId = CheckId(lua, 2);
    const FighterState& own = CompanionOf(kWho);
    const FighterState& other = CompanionOf(kWho == kHomunculusAi ? kMercenaryAi : kHomunculusAi);
    const CGameActor* target = FindActor(targetId);
    // The script may command only its own companion, and may not set it on the player's other one.
    if (id != own.id || targetId == other.id || !FindActor(id) || !target || target->IsConcealed())
        return 0;
    // The elapsed time must exceed the delay: with a delay of 500, a call after 500 is dropped and
    // one after 501 goes out. Dropped calls leave the stored time alone, so a script that calls
    // too often is not put off further.
    if (lastAttackTime && int64_t{ElapsedSince(*lastAttackTime)} <= own.attackDelay)
        return 0;
    SendPacket(Packet(kAttackRequest).U32(id).U32(targetId).U8(0));
    lastAttackTime = Now();
    return 0;
}

int SkillObject(lua_State* lua)
{
    const uint32_t id = CheckId(lua, 1);
    const int level = CheckInt(lua, 2);
    const int skillId = CheckInt(lua, 3);
    const uint32_t targetId = CheckId(lua, 4);
    const CGameActor* target = GetGameActorByAid(targetId);
    const bool isHidden = target && !target->IsLocalPlayer() && target->IsConcealed();
    if (!IsMine(id) || !IsCompanionSkill(skillId) || !Session().GetSkillInfo(skillId).m_isValid || isHidden)
        return 0;

    // The script passes level, skill, target, while the message wants skill, target, level.
    if (const CGameActor* companion = FindActor(id); companion && target && IsFreeToCast(*companion))
        SendToGame(GameMsg::UseSkill, skillId, targetId, level);
    // Sent even when the companion was not free to cast or the target was not found. Only the
    // refusals above skip it.
    SendToGame(GameMsg::SetAttackLock, false);
    return IsShiftTargetSkill(skillId) ? Answer(lua, 1) : 0;
}

int SkillGround(lua_State* lua)
{
    const CGameActor* companion = FindMine(CheckId(lua, 1));
    const int level = CheckInt(lua, 2);
    GROUND_SKILL_USE use{.skillId = CheckInt(lua, 3), .x = CheckInt(lua, 4), .y = CheckInt(lua, 5), .level = level};
    if (!companion || !IsCompanionSkill(use.skillId))
        return 0;
    // The message carries a pointer to a local, so a receiver must not keep it beyond this call.
    if (IsFreeToCast(*companion))
        SendToGame(GameMsg::UseGroundSkill, &use);
    SendToGame(GameMsg::SetAttackLock, false);
    return 0;
}

// Debugging

int Trace(lua_State* lua)
{
    // Only checks that there is a text argument; nothing is written.
    luaL_checkstring(lua, 1);
    return 0;
}

int TraceAI(lua_State* lua)
{
    // One memory serves both companions' scripts. A text equal to the last one is dropped, so a
    // script that repeats itself on every run adds a single line, while two alternating texts are
    // both written each time.
    static std::string lastText;
    if (!Session().m_options.traceAI)
        return 0;
    const std::string text = luaL_checkstring(lua, 1);
    if (std::exchange(lastText, text) == text)
        return 0;
    Report(ToUtf8(text));
    const std::tm now = LocalTime();
    const std::string stamp = FormatString("%d년 %d월 %d일 %d시 %d분 %d초 "_ko, now.tm_year + 1900, now.tm_mon + 1,
                                           now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec);
    // The file receives the script's text in its own bytes; only Report gets it converted to
    // UTF-8.
    AppendToFile("TraceAI.txt", stamp + text + "\r\n");
    return 0;
}

int TraceValue(lua_State* lua)
{
    constexpr Bgr kYellow{0x00FFFF};
    PrintChat(luaL_checkstring(lua, 1), kYellow, ChatKind::Guild);
    // Hands the argument back so that a script can wrap an expression in the call.
    // luaL_checkstring turns a number on the stack into text, so TraceValue(5) returns "5".
    lua_pushvalue(lua, 1);
    return 1;
}

} // namespace

// Gives the session's own state by reference, so a reader sees later changes. Any value other than
// kHomunculusAi gives the mercenary.
FighterState& CompanionOf(int who)
{
    if (who == kHomunculusAi)
        return Session().m_homun;
    return Session().m_mercenary;
}

void RegisterCompanionFunctions(NLuaState& state, int who)
{
    // Only GetV and Attack come in two variants. The functions shared by both sides go by the
    // companion id they are given.
    const bool isHomunculus = who == kHomunculusAi;
    const LuaFunction functions[] = {
        {"GetActors", GetActors},
        {"Trace", Trace},
        {"GetTick", GetTick},
        {"SkillGround", SkillGround},
        {"IsMonster", IsMonster},
        {"TraceAI", TraceAI},
        {"MoveToOwner", MoveToOwner},
        {"Move", Move},
        {"GetMsg", TakeCommand<&CGameActor::GetAiMsg>},
        {"GetResMsg", TakeCommand<&CGameActor::GetAiResMsg>},
        {"SkillObject", SkillObject},
        {"GetV", isHomunculus ? GetV<kHomunculusAi> : GetV<kMercenaryAi>},
        {"Attack", isHomunculus ? Attack<kHomunculusAi> : Attack<kMercenaryAi>},
        {"TraceValue", TraceValue},
    };
    state.Register(functions);
}
