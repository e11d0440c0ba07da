// How an actor enters the scene, walks, dies and leaves.
#include "actor/ActorRecords.h"
#include "actor/CGameActor.h"
#include "actor/EffectLink.h"
#include "actor/Heading.h"
#include "actor/Surroundings.h"
#include "base/Numeric.h"
#include "effect/EffectId.h"
#include "effect/EffectMsg.h"
#include "session/ActorOption.h"
#include "session/CSession.h"
#include "session/JobRules.h"
#include "ui/framework/UIWindowMgr.h"
#include "world/CPathFinder.h"

#include <algorithm>

namespace {

// How a new actor appears.
constexpr int kArrivalFaded = 1;
constexpr int kArrivalWithEffect = 2;

struct EntryMessage {
    ActorMsg msg;
    EntryKind kind;
};

// OnMovementMsg looks each message up here before its switch and hands the flags on as an
// EntryKind. PlaceStanding sets none of them, while EnterWalkingPacked sets all three.
constexpr EntryMessage kEntryMessages[] = {
    {ActorMsg::PlaceStanding, {}},
    {ActorMsg::EnterStanding, {.isNew = true}},
    {ActorMsg::PlaceWalking, {.isWalking = true}},
    {ActorMsg::EnterWalking, {.isNew = true, .isWalking = true}},
    {ActorMsg::PlaceStandingPacked, {.isPacked = true}},
    {ActorMsg::EnterStandingPacked, {.isNew = true, .isPacked = true}},
    {ActorMsg::PlaceWalkingPacked, {.isPacked = true, .isWalking = true}},
    {ActorMsg::EnterWalkingPacked, {.isNew = true, .isPacked = true, .isWalking = true}},
};

// Any other stance, including the 0 of a record without one, means standing.
ActorState ActionOfStance(int stance)
{
    return stance == 1 ? ActorState::Dead : stance == 2 ? ActorState::Sit : ActorState::Stand;
}

// Milliseconds from one server time to another; 0 when the second is not later.
float TimeUntil(uint32_t from, uint32_t to)
{
    // The unsigned difference read as signed keeps working when the server clock wraps: from
    // 0xFFFFFFF0 to 0x10 gives 32, and the other way round gives -32, which becomes 0. The two
    // times must lie less than 2^31 milliseconds apart.
    return static_cast<float>(std::max(static_cast<int32_t>(to - from), 0));
}

// Without a speed the actor slides there at once, as when the server stops it or knocks it back.
void WalkFromHere(CGameActor& actor, Point goal, int speed, bool keepMotion)
{
    // Milliseconds a cell, used only when the caller gives speed 0. A slide that has a motion
    // sequence waiting at its end takes 55, any other takes 2.
    const int slideSpeed = actor.m_walk.walkEndSequence ? 55 : 2;
    const CellPosition here = WorldToCellWithSub(actor.m_pos.x, actor.m_pos.z);
    // FindPath reads pathStartTime as the start of the route, so it has to be set before the call.
    actor.m_walk.pathStartTime = Session().GetServerTime();
    // When there is no route, the cell orders still open for both companions are dropped and the
    // actor stands where it is.
    if (!actor.FindPath(here.cell, here.sub, goal, speed != 0 ? speed : slideSpeed)) {
        for (CompanionOrders* orders : {&Session().m_homun.orders, &Session().m_mercenary.orders}) {
            if (orders->hasCell) {
                orders->cell = {};
                orders->hasCell = false;
            }
        }
        actor.SetAction(ActorState::Stand, !keepMotion);
        return;
    }
    // The route has already been laid from the old position, so moving the actor to the goal here
    // no longer affects where the route starts.
    actor.PlaceOnCell(goal);
    actor.UnregisterStandCell();
    actor.SetAction(ActorState::Walk, !keepMotion);
    actor.m_walk.pathResult = 0;
    // A slide holds the look: ProcessWalk then leaves heading, action and motion frame alone, so
    // the actor does not turn towards where it is pushed. ProcessWalk releases both this flag and
    // m_motionFrozen on arrival.
    actor.m_walk.holdWalkLook = speed == 0;
    if (speed != 0)
        actor.m_motionFrozen = true;
}

void Dash(CGameActor& actor, Point goal)
{
    if (IsPcJob(actor.GetDisplayJob()))
        SendToEffect(actor.LaunchEffect(EffectId::BlurCopies), EffectMsg::SetLevel, kEffectPreset, 243, 100);
    // The walk goes first because it sets the Walk action; the attack motion is put on afterwards
    // and stopped at motion 7. The 15 is the pace in milliseconds a cell, and being other than 0
    // it keeps this from counting as a slide.
    actor.SendMsg(&actor, ActorMsg::WalkFromHere, goal.x, goal.y, 15, false);
    actor.SetMotionSpeed(actor.m_baseAction + kPcAttack, PlayMode::Once);
    actor.m_curMotion = 7;
    actor.m_motionFrozen = true;
}

// False for the mercenary, whose actor the server takes away by itself.
bool BuryOwnCompanion(uint32_t id)
{
    CSession& session = Session();
    // The player's own homunculus loses its windows and session data here, but the result is still
    // true, so Die goes on to let it fall like any other actor.
    if (session.IsMyHomunculusId(id)) {
        WindowMgr().DeleteWindow(WindowId::HomunInfo);
        WindowMgr().DeleteWindow(WindowId::HomunSkillList);
        session.ClearHomunInfo();
        session.m_homun.inSight = false;
    }
    if (!session.IsMyMercenaryId(id))
        return true;
    WindowMgr().DeleteWindow(WindowId::MerInfo);
    WindowMgr().DeleteWindow(WindowId::MerSkillList);
    session.ClearMerInfo();
    session.m_mercenary.inSight = false;
    return false;
}

// An entry is written back into the sender's record where it may be (the mounted job, a flag's guild), so that
// a class that reads the record after the base sees what the base made of it. A read-only one is worked on a copy.
template <class Record, class Enter> void EnterWith(const MsgArg& arg, Enter enter)
{
    // A writable record is tried first, so that changes reach the sender. If the argument holds
    // neither kind of pointer, enter is not called, though OnMovementMsg still reports the message
    // as handled.
    if (Record* record = arg.Ptr<Record>()) {
        enter(*record);
    } else if (const Record* given = arg.Ptr<const Record>()) {
        Record copy = *given;
        enter(copy);
    }
}

} // namespace

bool CGameActor::OnMovementMsg(ActorMsg msg, const MsgArgs& args)
{
    if (const EntryMessage* row = FindRow(kEntryMessages, &EntryMessage::msg, msg)) {
        // Without m_effectGate a packed standing entry is left unhandled, and false tells the
        // caller so. Packed walking entries are taken either way.
        if (row->kind.isPacked && !row->kind.isWalking && !m_effectGate)
            return false;
        const EntryKind kind = row->kind;
        if (kind.isWalking)
            EnterWith<ACTOR_MOVE_ENTRY_INFO>(args[0], [&](auto& entry) { EnterWalking(entry, kind); });
        else
            EnterWith<ACTOR_ENTRY_INFO>(args[0], [&](auto& entry) { EnterStanding(entry, kind, args[1].Int()); });
        return true;
    }

    // Only WalkFromHere, Dash and SetCell use this cell; for the other messages these arguments
    // mean something else or nothing.
    const Point cell{args[0].Int(), args[1].Int()};
    switch (msg) {
    case ActorMsg::Walk:
        // StartWalk returns false when no route exists. Standing then ends whatever walk was under
        // way.
        if (!StartWalk(args[0].Record<ACTOR_MOVE_INFO>(), m_moveSpeed))
            SetAction(ActorState::Stand);
        return true;
    case ActorMsg::WalkFromHere:
        WalkFromHere(*this, cell, args[2].Int(), args[3].Bool());
        return true;
    case ActorMsg::Dash:
        Dash(*this, cell);
        return true;
    case ActorMsg::SetCell: {
        // PlaceOnCell takes its height from the ground, so the present height is put back
        // afterwards and only the place on the map changes.
        const float height = m_pos.y;
        PlaceOnCell(cell);
        m_pos.y = height;
        return true;
    }
    case ActorMsg::Die:
        Die();
        return true;
    case ActorMsg::FinishDeath:
        if (m_state != ActorState::Dead)
            SetAction(ActorState::Dead);
        return true;
    case ActorMsg::Revive:
        m_state = ActorState::Stand;
        // A death that Die put off until the queued hits were done must not remain pending after a
        // revival.
        m_farDepth = m_pendingDeath = false;
        m_pickable = true;
        ForgetItemUse();
        SetAction(ActorState::Stand);
        return true;
    case ActorMsg::Vanish:
        StartFadeOut();
        return true;
    default:
        return false;
    }
}

// The job and sex are applied to new or walking actors only. A known actor that is merely placed
// standing keeps the job look it has.
void CGameActor::ApplyEntryLook(const ACTOR_APPEARANCE& entry, EntryKind kind)
{
    constexpr int kPetMark = 7; // where a character's entry has its hair colour
    m_objectState = entry.headPalette == kPetMark ? kPetObjectState : entry.hair;
    if (kind.isNew || kind.isWalking)
        SetJobLook(entry.job, entry.sex);
}

void CGameActor::EnterStanding(ACTOR_ENTRY_INFO& entry, EntryKind kind, int arrival)
{
    const bool isCharacter = m_effectGate;
    // A known actor keeps its id and speed; an entry for it only updates place, look and state.
    if (kind.isNew) {
        SetGid(entry.id);
        m_moveSpeed = entry.speed;
    }
    PlaceOnCell({entry.x, entry.y});
    m_heading = DirectionToHeading(entry.direction);
    m_entryValue1 = entry.xSize;
    m_entryValue2 = entry.ySize;
    m_objectState = entry.hair;
    // The job is replaced before ApplyEntryLook and the flag test below, so both work with the
    // mounted job.
    entry.job = GetMountJob(entry.job, entry.effectState);
    ApplyEntryLook(entry, kind);
    SetState(entry.bodyState, entry.effectState, entry.healthState, false);

    // The upper half comes from accessory2 and the lower from accessory3: 2 and 5 give 0x00020005,
    // or 131077. The mask keeps a negative accessory3 from spilling into the upper half. This has
    // to happen before SetGuildInfo, which takes both fields from the entry.
    if (kind.isNew && entry.job == kGuildFlagJob) {
        // A flag has no headgear and no shield, so its guild travels in those fields.
        entry.guildId = static_cast<int>(static_cast<uint32_t>(entry.accessory2) << 16 | (entry.accessory3 & 0xFFFF));
        entry.emblemVersion = entry.shield;
    }
    SetGuildInfo(entry.guildId, entry.emblemVersion);
    // Actors without m_effectGate take these values from a standing entry only when they are new.
    if (isCharacter || kind.isNew) {
        m_pickTag = entry.pkMode;
        SetStatePoint2(entry.honor, entry.virtue);
    }
    // Others stand whatever the entry says, except when they are new while a replay is starting;
    // then a dead or seated actor appears as such.
    const bool keepsStance = isCharacter || (kind.isNew && IsReplayStarting());
    SetAction(keepsStance ? ActionOfStance(entry.stance) : ActorState::Stand);
    if (!kind.isNew)
        return;

    // Alpha starts at 0x44, that is 68 of 255, with the colour itself at full white.
    if (arrival == kArrivalFaded && !isCharacter)
        m_colour = Argb(0x44FFFFFF);
    if (arrival == kArrivalWithEffect && !CSession::IsOptionBit6(m_option))
        LaunchEffect(EffectId::Portal);
    if (isCharacter)
        ShowPartyMarker(m_gid);
}

void CGameActor::EnterWalking(ACTOR_MOVE_ENTRY_INFO& entry, EntryKind kind)
{
    const ACTOR_MOVE_INFO& move = entry.move;
    // A new actor starts exactly at the sub-cell where its walk begins. A known one stays where it
    // is drawn, and ProcessWalk works off the difference on the way to the next cell instead of
    // making it jump.
    if (kind.isNew) {
        SetGid(entry.id);
        m_pos = OnGround(CellSubToWorld({move.fromX, move.fromY}, {move.subX, move.subY}));
    }
    m_moveSpeed = entry.speed;
    entry.job = GetMountJob(entry.job, entry.effectState);
    ApplyEntryLook(entry, kind);
    SetState(entry.bodyState, entry.effectState, entry.healthState, false);
    m_pickTag = entry.pkMode;
    SetGuildInfo(entry.guildId, entry.emblemVersion);
    SetStatePoint2(entry.honor, entry.virtue);

    // Without a route a new actor still needs an action, so it stands; a known one carries on with
    // what it was doing.
    if (!StartWalk(move, entry.speed) && kind.isNew)
        SetAction(ActorState::Stand);
    if (m_effectGate)
        ShowPartyMarker(m_gid);
}

// Destination, position and slide target are set together so that none of them still points to the
// old place. The height comes from the ground.
void CGameActor::PlaceOnCell(Point cell)
{
    m_walk.destination = cell;
    m_pos = OnGround(CellToWorld(cell));
    m_slideToX = m_pos.x;
    m_slideToZ = m_pos.z;
}

Point CGameActor::GetCell() const
{
    return WorldToCell(m_pos.x, m_pos.z);
}

// Fills m_path and returns false when there is no route. Callers must set m_walk.pathStartTime
// first; it is moved to the present if the walk would already be over.
bool CGameActor::FindPath(Point from, Point sub, Point goal, int speed)
{
    speed = ToInt(speed * ReplayStepFactor());
    if (!PathFinder().FindPath(m_walk.pathStartTime, from, sub, goal, speed, *m_path))
        return false;
    const uint32_t serverTime = Session().GetServerTime();
    // A walk that would end at this very moment gives 0 and counts as late too.
    if (TimeUntil(serverTime, m_path->GetLastTime()) > 0)
        return true;
    // The news came so late that the walk would be over already: hurry after it.
    m_walk.pathStartTime = serverTime;
    // Ten thirteenths of the time per cell is 1.3 times the pace: 150 milliseconds become about
    // 115. The product is formed in 64 bits so that a large speed cannot overflow it.
    return PathFinder().FindPath(serverTime, from, sub, goal, Divide(int64_t{speed} * 10, 13), *m_path);
}

// Lays the route and starts the Walk action, but does not move the actor; ProcessWalk does that
// step by step. On failure the destination and action stay as they were, though pathStartTime has
// already changed.
bool CGameActor::StartWalk(const ACTOR_MOVE_INFO& move, int speed)
{
    const Point goal{move.toX, move.toY};
    m_walk.pathStartTime = move.startTime;
    if (!FindPath({move.fromX, move.fromY}, {move.subX, move.subY}, goal, speed))
        return false;
    m_walk.destination = goal;
    SetAction(ActorState::Walk);
    m_walk.pathResult = 0;
    return true;
}

// Heads for the route's next cell at whatever pace arrives there on time, which also takes up any error of position.
void CGameActor::ProcessWalk(uint32_t serverTime)
{
    // If GetNextStep supplies no cell, next stays negative, the target becomes the present
    // position and the actor does not move.
    uint32_t arrival = serverTime;
    C2dVector next{-1, -1};
    m_walk.pathResult = m_path->GetNextStep(serverTime, arrival, next.x, next.y);
    const C3dVector from = m_pos;
    const C3dVector to = next.x >= 0 ? CellToWorld({ToInt(next.x), ToInt(next.y)}) : from;

    const float allowed = TimeUntil(m_walk.lastServerTime, arrival);
    if (allowed > 0) {
        // The share of the remaining way equals the share of the remaining time. With the last
        // step at 1000, now 1040 and arrival at 1100, the actor covers 40/100 of the distance. The
        // limit of 1 stops a late step from overshooting, and the test above avoids dividing by 0.
        const float share = std::min(TimeUntil(m_walk.lastServerTime, serverTime) / allowed, 1.0f);
        m_pos.x += (to.x - from.x) * share;
        m_pos.z += (to.z - from.z) * share;
    }
    m_walk.walkDistance += GetDistance(from.x, from.z);
    if (!m_walk.holdWalkLook) {
        // Two equal points give no direction, so an actor that did not move keeps its heading.
        if (m_pos != from)
            m_heading = AngleBetween(from.x, from.z, m_pos.x, m_pos.z);
        m_curAction = m_baseAction + GetDirection(m_heading);
        SyncMotionFrame();
    }
    // The route may report its last cell before the actor is due there, so both the result and the
    // time have to agree before the walk ends.
    if (m_walk.pathResult != CPathInfo::kArrived || TimeUntil(serverTime, arrival) > 0)
        return;

    m_pos = OnGround(to);
    SetAction(ActorState::Stand);
    m_walk.holdWalkLook = m_motionFrozen = false;
    // The flag is cleared as it is read, so the sequence plays once. It comes after SetAction
    // because it takes the place of the standing motion.
    if (std::exchange(m_walk.walkEndSequence, false))
        SetMotionSequence(kPcSkill, 2, 2, kPcSkill, 2, true, 3000);
}

void CGameActor::SyncMotionFrame()
{
    constexpr float kUnitsPerDistance = 0.37f * 4;
    // The frame follows the distance walked, not the time, so the steps fit the pace. A distance
    // of 100 with a delay of 4 gives 37, which in a motion of 8 frames is frame 5. Neither the
    // delay nor the frame count may be 0.
    m_curMotion = ToInt(m_walk.walkDistance * kUnitsPerDistance / m_motionDelay) % GetMotionCount();
}

void CGameActor::Die()
{
    // This compares m_gid with the companions' ids, so it has to come before the id is changed
    // below.
    if (!BuryOwnCompanion(m_gid))
        return;
    const int job = GetDisplayJob();
    if (InRange(job, 1001, 3998) || m_objectType == ObjectType::Mercenary || IsHomunculusJob(job)) {
        // The server may use the id again while this one is still falling.
        UnregisterStandCell();
        // An id of 5000 becomes 95000. Applying this twice would give the old id back.
        SetGid(100000 - m_gid);
    }
    // The blows still in the queue are shown first, and FinishDeath completes the death later.
    // Player characters do not wait.
    if (HasQueuedHits() && !IsPcJob(job))
        m_pendingDeath = true;
    else
        SetAction(ActorState::Dead);
}
