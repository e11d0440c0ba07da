// Clicks on the ground, and walking after somebody.
#include "actor/CPlayer.h"
#include "actor/GroundMarkers.h"
#include "base/Clock.h"
#include "base/Numeric.h"
#include "core/Input.h"
#include "core/Mouse.h"
#include "gamemode/CGameMode.h"
#include "gamemode/WorldInput.h"
#include "graphics/CRenderer.h"
#include "resource/Attr.h"
#include "session/CSession.h"
#include "ui/framework/UIWindowMgr.h"
#include "world/CView.h"
#include "world/CWorld.h"

namespace {

// Turns the mouse over the ground into orders for the player. ProcessGroundClick finds the cell
// under the mouse and offers it in a fixed order: to companion orders, to a skill aimed at the
// ground, then to the cell cursor and walking. UpdateFollow gets its cell from the actor being
// followed instead, and both routes end in HeadFor. The clock stamps that space out the walks live
// in the mode's m_input and m_follow.
std::optional<Point> PickGroundCell(const CGameMode& mode)
{
    return mode.World().PickCell(Renderer().UnProject(Mouse().X(), Mouse().Y(), mode.View().ViewMatrix()));
}

void MoveCellCursor(CGameMode& mode, Point cell)
{
    CellCursor& cursor = mode.View().m_cellCursor;
    switch (static_cast<CellType>(mode.GetCellType(cell))) {
    case CellType::Wall:
        cursor = {cell, Argb(0xFEFF0000), true};
        break;
    case CellType::Cliff:
        cursor = {cell, Argb(0xFEFFFF00), true};
        break;
    default:
        cursor = {cell, Argb(0x6600FFAA), false};
    }
}

// A fresh press and a held button are timed from the same stamp, which the caller renews when it
// acts on a yes. A press 200 ms after the last walk is refused, but if the button stays down the
// walk is asked for once more than 600 ms have gone by. A held button also waits while a deferred
// move is pending, so that orders do not pile up.
bool AsksToWalk(const WorldInput& input)
{
    constexpr uint32_t kClickGapMs = 225;
    constexpr uint32_t kRepeatGapMs = 600;
    const uint32_t elapsed = ElapsedSince(input.lastWalkClickTime);
    if (Mouse().Left() == ButtonState::Held)
        return elapsed > kRepeatGapMs && !input.isPressSpent && CurrentPlayer() && !CurrentPlayer()->HasDeferredMove();
    return IsOneOf(Mouse().Left(), ButtonState::Pressed, ButtonState::DoubleClick) &&
           Mouse().Right() != ButtonState::Held && elapsed > kClickGapMs;
}

// Walks there, or as near as can be; a player who may not get up only turns.
void HeadFor(CGameMode& mode, CGameActor& player, Point cell, bool onlyTurn)
{
    if (onlyTurn || player.m_state == ActorState::Sit || WindowMgr().IsOpen(WindowId::ChatRoom)) {
        player.SendMsg(nullptr, ActorMsg::TurnToCell, cell.x, cell.y);
    } else if (const auto goal = mode.CanReachCell(cell) ? cell : mode.FindReachableCellToward(cell)) {
        // The menu closes just when a walk is really ordered. If no reachable cell is found
        // either, the goal is empty and nothing happens.
        WindowMgr().DeleteWindow(WindowId::Menu);
        player.SendMsg(nullptr, ActorMsg::MoveWhenFree, goal->x, goal->y);
    }
}

} // namespace

void ProcessGroundClick(InputPass& pass)
{
    CGameMode& mode = pass.mode;
    // A copy, so the tests below keep seeing the targeting as it stood at the start of the pass.
    const SkillTargeting skill = mode.m_targeting;
    CGameActor* player = mode.Player();
    if (!player || skill.WaitsForActor() || skill.clickState == ClickState::Item)
        return;
    const std::optional<Point> cell = PickGroundCell(mode);
    if (!cell)
        return;
    if (pass.claim == MouseClaim::Taken)
        return ForgetCompanionOrders(skill);
    if (CommandCompanionAtCell(pass, *cell))
        return;

    // Stands ahead of the Control, NPC and drag tests, so those do not hold back an aimed skill.
    // Without a press the code runs on, and the cell cursor keeps following the mouse during the
    // aiming.
    if (skill.clickState == ClickState::Ground && Mouse().Left() == ButtonState::Pressed) {
        player->SendMsg(nullptr, ActorMsg::RequestGroundSkill, skill.skillId, cell->x, cell->y);
        player->SendMsg(nullptr, ActorMsg::SetSkillLevel, skill.level);
        return FinishSkillClick(pass);
    }
    if (IsKeyDown(Key::Control) || mode.m_isNpcTalking || mode.m_dragInfo.m_dragType != DragSource::None)
        return;

    if (Session().m_options.showCellCursor)
        MoveCellCursor(mode, *cell);
    if (AsksToWalk(mode.m_input)) {
        // Stamped before HeadFor, so a click that merely turns the player, or finds no way, uses
        // up the gap too.
        mode.m_input.lastWalkClickTime = Now();
        HeadFor(mode, *player, *cell, mode.m_input.isShiftDown);
    }
}

void UpdateFollow(CGameMode& mode)
{
    constexpr uint32_t kStepGapMs = 1000;
    constexpr uint32_t kPatienceMs = 10'000;
    FollowState& follow = mode.m_follow;
    if (follow.actorId == 0)
        return;

    const CGameActor* leader = mode.FindActor(follow.actorId);
    if (leader)
        follow.lostTime = 0;
    else if (follow.lostTime == 0)
        follow.lostTime = Now();

    // Any mouse button activity on the left ends the following, and so does a leader missing for
    // more than ten seconds. The wait starts afresh after each sighting: lost at 5000, seen at
    // 12000 and lost again at 13000, the leader is given up after 23000.
    if (Mouse().Left() != ButtonState::Up || (!leader && ElapsedSince(follow.lostTime) > kPatienceMs)) {
        follow = {};
    } else if (leader && mode.Player() && ElapsedSince(follow.lastWalkTime) > kStepGapMs) {
        follow.lastWalkTime = Now();
        HeadFor(mode, *mode.Player(), leader->GetCell(), false);
    }
}

// The wide signed type keeps -1, which leaves a time as it is, apart from every 32-bit clock
// value, 0xFFFFFFFF included.
void CGameMode::SetFollowTimes(int64_t lastWalkTime, int64_t lostTime)
{
    if (lastWalkTime != -1)
        m_follow.lastWalkTime = static_cast<uint32_t>(lastWalkTime);
    if (lostTime != -1)
        m_follow.lostTime = static_cast<uint32_t>(lostTime);
}

MsgArg CGameMode::ShowPointerAt(float x, float z, bool red)
{
    return m_mousePointer ? m_mousePointer->SendMsg(nullptr, ActorMsg::PlacePointer, x, z, red) : MsgArg{};
}

void CGameMode::HidePointer(int afterFrames)
{
    if (m_mousePointer)
        m_mousePointer->SendMsg(nullptr, ActorMsg::HidePointer, afterFrames);
}
