// The local player's set-up, its step, and how it walks and turns.
#include "actor/CPlayer.h"

#include "actor/ActorRecords.h"
#include "actor/Heading.h"
#include "actor/ObjectMakers.h"
#include "base/Clock.h"
#include "base/Numeric.h"
#include "effect/EffectId.h"
#include "gamemode/GameMsg.h"
#include "graphics/CRenderer.h"
#include "guide/CNaviMgr.h"
#include "session/CGuildInfo.h"
#include "session/CSession.h"
#include "world/Scene.h"

namespace {

// A click on the ground waits for these to end.
bool DefersMoves(ActorState state)
{
    // OnMoveMsg keeps the clicked cell during these states, and SetAction sends it when the next
    // action is set.
    return IsOneOf(state, ActorState::Attack, ActorState::PickUp, ActorState::Sit);
}

} // namespace

// Both times start a full kRetryMs in the past, so that wait is already over at the start. The
// second copies the first, so m_lastAttackTime must be declared before it.
CPlayer::CPlayer() : m_lastAttackTime(Now() - kRetryMs), m_lastApproachTime(m_lastAttackTime)
{
    const CSession& session = Session();
    m_gid = session.m_account.aid;
    m_objectType = ObjectType::Character;
    PlaceOnCell(session.m_map.cell);
    m_heading = DirectionToHeading(session.m_map.direction);
    m_moveSpeed = session.m_status.speed;
    const Size screen = Renderer().ScreenSize();
    m_screenPos = {screen.width / 2, screen.height / 2};
    SetGuildInfo(g_guildInfo.m_guildId, g_guildInfo.m_emblemVersion);

    SetAction(ActorState::Stand);
    TakeLookFromSession();
    MakeStatusIconEffect();
    // Effects are put back only from the second map entry on.
    if (session.m_map.enteredCount > 1)
        ReapplyStatusEffects();
}

void CPlayer::TakeLookFromSession()
{
    const PlayerState& player = Session().m_player;
    SetLook2(player.look, player.option);
    SetRobe(player.look.robe, false);
    SetState(static_cast<int>(player.bodyState), player.option, player.healthState, false);
}

void CPlayer::MakeStatusIconEffect()
{
    RestartEffect(EffectId::StatusIcons);
}

bool CPlayer::OnProcess()
{
    HoldStoneFrame();
    BeginStep();
    // Starts the walk after half the ping, without waiting for the answer: with a ping of 80, once
    // more than 40 ms have passed. WalkAsTold clears the request time, so this happens once per
    // request.
    if (m_moveRequestTime && ElapsedSince(*m_moveRequestTime) > static_cast<uint32_t>(Session().GetPing() / 2))
        WalkAsTold(MoveFromHere(m_destination, Session().GetServerTime()));
    ProcessPendingAction();
    return FinishStep();
}

void CPlayer::SetAction(ActorState action, bool force)
{
    if (m_state == ActorState::Dead)
        return;
    // The destination belongs to walking alone; any other action drops it.
    if (action != ActorState::Walk)
        m_destination = kNowhere;
    // Needs the old state, so it comes before the base call. Emptying the member first keeps the
    // move from being sent twice.
    if (m_deferredMove && DefersMoves(m_state))
        SendMove(*std::exchange(m_deferredMove, std::nullopt));
    if (action == ActorState::Dead) {
        SendToGame(GameMsg::HidePointer, 0);
        MakeDummyEffectLauncher(m_pos, EffectId::DevilAnimation, 300);
        Renderer().Overlay().counter = 0;
    }
    CPc::SetAction(action, force);
}

MsgArg CPlayer::OnMsg(CGameObject* sender, ActorMsg msg, const MsgArgs& args)
{
    // The handlers are tried in order and the first to return true ends the matter; only what both
    // decline reaches CPc.
    return OnMoveMsg(msg, args) || OnRequestMsg(msg, args) ? MsgArg() : CPc::OnMsg(sender, msg, args);
}

bool CPlayer::OnMoveMsg(ActorMsg msg, const MsgArgs& args)
{
    // Read before the kind of message is known, so it means a cell only in the cases that use it;
    // Walk carries a record instead.
    const Point cell{args[0].Int(), args[1].Int()};
    switch (msg) {
    case ActorMsg::Walk:
        WalkAsTold(args[0].Record<ACTOR_MOVE_INFO>());
        return true;
    case ActorMsg::Stop:
        SetAction(ActorState::Stand);
        return true;
    case ActorMsg::RequestMove:
        m_moveRequestTime = Now();
        m_destination = cell;
        return true;
    case ActorMsg::MoveWhenFree:
        ClearRequest();
        // Only one cell is kept, so a later click replaces an earlier one.
        if (DefersMoves(m_state))
            m_deferredMove = cell;
        else
            SendMove(cell);
        return true;
    case ActorMsg::SendMove:
        SendMove(cell);
        return true;
    case ActorMsg::TurnToCell:
        TurnToCell(cell);
        return true;
    default:
        return false;
    }
}

// Starts from the exact place within the cell, so the walk need not jump to a cell's middle.
ACTOR_MOVE_INFO CPlayer::MoveFromHere(Point goal, uint32_t startTime) const
{
    const auto [cell, sub] = WorldToCellWithSub(m_pos.x, m_pos.z);
    return {startTime, cell.x, cell.y, sub.x, sub.y, goal.x, goal.y};
}

void CPlayer::WalkAsTold(const ACTOR_MOVE_INFO& move)
{
    // Any start of a walk settles both waits: SendMove may ask again, and OnProcess won't start
    // the same move a second time.
    m_unansweredMoveTime.reset();
    m_moveRequestTime.reset();
    m_moveSpeed = Session().m_status.speed;
    // When the told path can't be walked, the same goal is tried from where the player stands.
    if (!StartWalk(move, m_moveSpeed))
        StartWalk(MoveFromHere({move.toX, move.toY}, move.startTime), m_moveSpeed);
    // The route guide ends as soon as a walk heads close enough to its target.
    NaviMgr().OnPlayerWalk(m_walk.destination.x, m_walk.destination.y);
}

void CPlayer::SendMove(Point cell)
{
    constexpr uint32_t kPatienceMs = 1000;
    // While an answer is awaited, further moves are dropped, not queued. After a second the player
    // may ask again, so a lost answer can't block it for good.
    if (m_unansweredMoveTime && ElapsedSince(*m_unansweredMoveTime) < kPatienceMs)
        return;
    m_unansweredMoveTime = Now();
    SendToGame(GameMsg::RequestMove, cell.x, cell.y);
}

// The head turns first; the body follows when that is not enough, or at the second asking.
void CPlayer::TurnToCell(Point cell)
{
    if (!IsOneOf(m_state, ActorState::Stand, ActorState::Flinch, ActorState::Sit))
        return;
    const C3dVector centre = CellToWorld(cell);
    // From the middle of its own cell the player has nowhere to turn to.
    if (centre.x == m_pos.x && centre.z == m_pos.z)
        return;
    const float wanted = ReduceHeading(AngleBetween(m_pos.x, m_pos.z, centre.x, centre.z));
    // The turn in steps of 45 degrees, rounded to the nearest; the remainder makes a nearly full
    // circle 0. From heading 90 to 50 it is 1, a glance to the right.
    const int eighths = ToInt(ReduceHeading(m_heading - wanted) / 45 + 0.5f) % 8;
    const int side = eighths < 4 ? kHeadRight : kHeadLeft;
    const bool isGlance = IsOneOf(eighths, 1, 7);

    // Straight ahead, straight behind, or a glance repeated to the same side turns the whole body
    // and sets the head straight.
    if (eighths % 4 == 0 || (isGlance && m_headDirection == side)) {
        m_heading = wanted;
        m_headDirection = kHeadAhead;
    } else {
        m_headDirection = side;
        // Beyond a glance the body stops 45 degrees short and the head covers the rest. From
        // heading 180 to 90 the body turns to 135 and the head to the right.
        if (!isGlance)
            m_heading = ReduceHeading(wanted + (side == kHeadRight ? 45 : -45));
    }
    m_curMotion = m_headDirection;
    SendToGame(GameMsg::ChangeDirection, HeadingToDirection(m_heading), m_headDirection);
}
