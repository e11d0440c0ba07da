// What the user asks the player to do, and the walk into range that comes before asking the server.
#include "actor/C3dGrannyGameActor.h"
#include "actor/CItem.h"
#include "actor/CPlayer.h"
#include "actor/Heading.h"
#include "actor/Surroundings.h"
#include "base/Clock.h"
#include "base/Numeric.h"
#include "gamemode/CGameMode.h"
#include "gamemode/GameRecords.h"
#include "session/ActorOption.h"
#include "session/CSession.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"
#include "world/CWorld.h"

#include <algorithm>

namespace {

using enum ActorState;

// The kinds of GameMsg::RequestAction.
constexpr int kActionAttack = 0;
constexpr int kActionSit = 2;
constexpr int kActionStand = 3;
constexpr int kActionKeepAttacking = 7;

// PursueAttack drops the request when it comes to such a blow, and EndContinuousAttack turns the
// other nonzero modes into this one.
constexpr int kSingleBlow = 2; // an attack mode

// Walls of ice, traps and the like.
bool IsAttackableUnit(int job)
{
    return IsOneOf(job, 141, 143, 152, 218, 222, 230);
}

// These may be requested while the option bits that fail CanAct are set. Sitting still rules them
// out, as OnRequestMsg checks that separately.
bool IsUsableFromHiding(int skillId)
{
    return IsOneOf(skillId, 137, 212, 529, 530);
}

bool IsIdleOrWalking(ActorState state)
{
    return IsOneOf(state, Stand, Walk, Flinch);
}

// The comparison relies on the order of ActorState: Dance and whatever is declared after it count
// as free to start a skill. PursuePickUp leans on the same order.
bool CanStartSkill(ActorState state)
{
    return IsIdleOrWalking(state) || state >= Dance;
}

// Some jobs may attack in the middle of a skill or a cast, and a second group also from Dance
// onwards. In the state Casting, job 24 passes and job 7 does not.
bool CanStartAttack(int job, ActorState state)
{
    const bool isCasting = IsOneOf(state, Skill, Casting);
    if (IsOneOf(job, 16, 4017, 4039))
        return IsIdleOrWalking(state) || isCasting;
    if (IsOneOf(job, 24, 25) || InRange(job, 4046, 4216))
        return CanStartSkill(state) || isCasting;
    return IsIdleOrWalking(state);
}

// How far a large target reaches out from its centre.
struct Girth {
    int cells = 0;
    float distance = 0;
};

// Cells shift the point walked to, while distance shortens the measured way. A radius of 3 gives 3
// cells and (3 + 1) * 4 = 16 units; a radius of 0 gives no girth at all.
Girth GirthOf(const CGameActor& target)
{
    if (const auto* model = dynamic_cast<const C3dGrannyGameActor*>(&target); model && model->IsGiant())
        return {5, 20};
    // The scripts' value stands, kept within a map's size so that the sums below cannot overflow.
    constexpr int kFarthestRadius = 1000;
    const int radius = std::clamp(target.GetNpcLocationRadius(), -kFarthestRadius, kFarthestRadius);
    return {radius, radius != 0 ? (radius + 1) * 4.0f : 0};
}

// From a large target's centre to its edge.
Point ApproachOffset(const CGameActor& player, const CGameActor& target)
{
    // Each row covers the headings from the previous bound up to its own, and the search takes the
    // first match, so the bounds must stay in ascending order.
    constexpr struct {
        float below;
        Point way;
    } kSectors[] = {{25, {0, 1}},   {70, {1, 1}},   {115, {1, 0}},  {160, {1, -1}},
                    {205, {0, -1}}, {250, {-1, 1}}, {295, {-1, 0}}, {340, {-1, -1}}};
    const float heading = ReduceHeading(AngleBetween(player.m_pos.x, player.m_pos.z, target.m_pos.x, target.m_pos.z));
    const auto* sector = std::ranges::find_if(kSectors, [&](const auto& row) { return heading < row.below; });
    // Headings from 340 up match no row and wrap round to the first, so 350 and 10 both give {0,
    // 1}. A heading of 100 falls under 115, and with 3 cells the offset is {3, 0}.
    const Point way = sector != std::end(kSectors) ? sector->way : kSectors[0].way;
    const int cells = GirthOf(target).cells;
    return {way.x * cells, way.y * cells};
}

// Measured to the target's edge and never below zero, so a player standing within the girth of a
// large target counts as being right at it.
float DistanceTo(const CGameActor& player, const CGameActor& target)
{
    return std::max(player.GetDistance(target.m_pos.x, target.m_pos.z) - GirthOf(target).distance, 0.0f);
}

} // namespace

bool CPlayer::CanAct() const
{
    return m_state != Sit && !CSession::IsOptionBit1(m_option);
}

bool CPlayer::OnRequestMsg(ActorMsg msg, const MsgArgs& args)
{
    // Read ahead of the switch for every message, but an id only where the case uses it as one.
    // SetSkillLevel has a level in this place and RequestGroundSkill a skill.
    const auto id = static_cast<uint32_t>(args[0].Int());
    // Replaces the intent and the target only. Skill, level, cell and attack fields keep what an
    // earlier request left, so each case sets those its pursuit depends on, or relies on a message
    // such as SetSkillLevel to do so.
    const auto aimAt = [this](Intent intent, uint32_t targetId) {
        m_request.intent = intent;
        m_request.targetId = targetId;
    };
    switch (msg) {
    case ActorMsg::ClearRequest:
        ClearRequest();
        break;
    case ActorMsg::RequestAttack:
        RequestAttack(id, args[1].Int());
        break;
    case ActorMsg::ToggleChase:
        if (!CanAct())
            break;
        // Anything but a plain Attack becomes one, so the first toggle from no request at all
        // starts an Attack and the next makes it a SlowAttack.
        aimAt(m_request.intent == Intent::Attack ? Intent::SlowAttack : Intent::Attack, id);
        m_request.isAttackSent = false;
        m_request.attackCount = 0;
        // Backdated so that the wait PursueAttack keeps between approaches to a slow target is
        // already over. Dropping the destination as well makes the next cell worked out count as a
        // new one.
        m_lastApproachTime = Now() - kRetryMs;
        m_destination = kNowhere;
        break;
    case ActorMsg::EndContinuousAttack:
        EndContinuousAttack();
        break;
    case ActorMsg::AttackOnce:
    case ActorMsg::AttackContinuously:
        SendAttack(msg == ActorMsg::AttackContinuously, id, args[1].Int());
        break;
    case ActorMsg::RequestPickUp:
        if (CanAct())
            aimAt(Intent::PickUp, id);
        break;
    case ActorMsg::Sit:
    case ActorMsg::Stand:
        // The present state decides, not which of the two messages came: a sitting player asks to
        // stand and a standing one to sit.
        if (!CSession::IsOptionBit1(m_option) && IsOneOf(m_state, Stand, Sit))
            SendToGame(GameMsg::RequestAction, m_state == Sit ? kActionStand : kActionSit, m_request.targetId);
        break;
    case ActorMsg::SetSkillLevel:
        m_request.skillLevel = args[0].Int();
        break;
    case ActorMsg::RequestSkill:
        if (CanAct() || (m_state != Sit && (IsUsableFromHiding(args[1].Int()) || args[1].Int() == 592))) {
            aimAt(Intent::Skill, id);
            m_request.skillId = args[1].Int();
        }
        break;
    case ActorMsg::RequestGroundSkill:
        if (CanAct() || (m_state != Sit && IsUsableFromHiding(args[0].Int()))) {
            aimAt(Intent::GroundSkill, 0);
            m_request.skillId = args[0].Int();
            m_request.groundCell = {args[1].Int(), args[2].Int()};
        }
        break;
    case ActorMsg::RequestSkillOnUnit:
        if (CanAct()) {
            aimAt(Intent::SkillOnUnit, id);
            m_request.skillId = args[1].Int();
            m_request.skillLevel = args[2].Int();
        }
        break;
    case ActorMsg::CastSkill:
        SendToGame(GameMsg::UseSkill, m_request.skillId, m_request.targetId, m_request.skillLevel);
        break;
    case ActorMsg::CastGroundSkill:
        CastGroundSkill();
        break;
    default:
        return false;
    }
    // True says that the message is one of these, even if the player's state meant that nothing
    // was done about it.
    return true;
}

// Target, skill and cell are left as they were. PursueAttack depends on this, as it clears a
// single blow's request before it sends the blow.
void CPlayer::ClearRequest()
{
    m_request.isAttackSent = false;
    m_request.intent = Intent::None;
    SendToGame(GameMsg::SetAttackLock, false);
}

void CPlayer::RequestAttack(uint32_t targetId, int attackMode)
{
    const CGameActor* target = FindTarget(targetId);
    if (!CanAct() || !target)
        return;
    // A larger speed value means slower movement. With a player speed of 150 the limit is 150 * 4
    // / 3 = 200, so a target at 201 is slow and one at 200 is not. The 64-bit product cannot
    // overflow.
    const bool isSlow = int64_t{Session().m_status.speed} * 4 / 3 < target->m_moveSpeed;
    m_request.intent = isSlow ? Intent::SlowAttack : Intent::Attack;
    m_request.targetId = targetId;
    m_request.attackMode = attackMode;
    m_request.isAttackSent = false;
    m_request.attackCount = 0;
}

// If no blow has gone out yet, the request stays as a single blow, so the player still strikes
// once. After the first blow it is cleared and the server is told to stop. A pending skill only
// has its attack lock released and is still carried out.
void CPlayer::EndContinuousAttack()
{
    if (m_request.intent == Intent::Skill)
        SendToGame(GameMsg::SetAttackLock, false);
    if (!IsOneOf(m_request.intent, Intent::Attack, Intent::SlowAttack) || m_request.attackMode == 0)
        return;
    m_request.attackMode = kSingleBlow;
    if (m_request.attackCount != 0) {
        ClearRequest();
        SendToGame(GameMsg::CancelAttack);
    }
}

// The id passed in counts only for the jobs IsAttackableUnit lists; for others the requested
// target takes its place. A pet is never attacked continuously.
void CPlayer::SendAttack(bool isContinuous, uint32_t id, int job)
{
    if (!IsAttackableUnit(job)) {
        id = m_request.targetId;
        if (const CGameActor* target = FindActor(id); isContinuous && target && target->IsPet())
            return;
    }
    SendToGame(GameMsg::RequestAction, isContinuous ? kActionKeepAttacking : kActionAttack, id);
}

// Two skills ask for a text first.
void CPlayer::CastGroundSkill()
{
    constexpr int kTalkieBox = 125;
    constexpr int kGraffiti = 220;
    GROUND_SKILL_USE use{m_request.skillId, m_request.groundCell.x, m_request.groundCell.y, m_request.skillLevel};
    if (!IsOneOf(use.skillId, kTalkieBox, kGraffiti)) {
        SendToGame(GameMsg::UseGroundSkill, &use);
        return;
    }
    // The window has to exist before it can be handed the skill use, and nothing goes to the
    // server from here in this case.
    const WindowId prompt = use.skillId == kTalkieBox ? WindowId::TalkboxTrapInput : WindowId::Graffiti;
    WindowMgr().MakeWindow(prompt);
    SendToWindow(prompt, WindowMsg::SetGroundSkill, &use);
}

void CPlayer::ProcessPendingAction()
{
    // The pursuits for items and the approach in HeadForRangeOf dereference the game mode without
    // a check of their own.
    if (!GameMode())
        return;
    // Each call takes the request at most one step further. The intent stays set until its pursuit
    // clears it, so a request that has to wait is simply tried again on the next call.
    switch (m_request.intent) {
    case Intent::None:
        break;
    case Intent::Attack:
    case Intent::SlowAttack:
        PursueAttack();
        break;
    case Intent::PickUp:
        PursuePickUp();
        break;
    case Intent::Skill:
        PursueSkill();
        break;
    case Intent::GroundSkill:
        PursueGroundSkill();
        break;
    case Intent::SkillOnUnit:
        PursueSkillOnUnit();
        break;
    }
}

bool CPlayer::IsInRange(float distance, int rangeInCells)
{
    // A range of 1 reaches 1 * 5 + 5.5 = 10.5 units, and a range of 0 still reaches 5.5.
    return distance <= rangeInCells * 5.0f + 5.5f;
}

bool CPlayer::HasArrived(float distance, int rangeInCells) const
{
    // Standing on the chosen cell also counts, since the walk can bring the player no nearer even
    // when the distance is still a little too long.
    return IsInRange(distance, rangeInCells) || GetCell() == m_destination;
}

bool CPlayer::HeadForRangeOf(const C3dVector& point, int rangeInCells)
{
    const Point cell = GameMode()->FindWalkableCellToward(m_pos, point, rangeInCells);
    // Stores the cell and reports whether it changed, so callers send a move once for each new
    // destination and not on every call.
    return std::exchange(m_destination, cell) != cell;
}

void CPlayer::PursueAttack()
{
    const CGameActor* target = FindTarget(m_request.targetId);
    if (!target) {
        ClearRequest();
        return;
    }
    // Neither case drops the request; it is looked at again on the next call.
    if (target->m_state == Dead || !CanStartAttack(GetDisplayJob(), m_state))
        return;

    const int range = Session().m_status.attackRange;
    if (!HasArrived(DistanceTo(*this, *target), range)) {
        // A quick target is met where it is going; a slow one is where it is.
        const bool isSlow = m_request.intent == Intent::SlowAttack;
        // Once the attack has been sent, the player no longer walks after the target on this
        // request.
        if (m_request.isAttackSent || ElapsedSince(m_lastApproachTime) < (isSlow ? kRetryMs : 450))
            return;
        const Point centre = isSlow ? target->GetCell() : target->m_walk.destination;
        // The move goes out only for a new cell, but the wait before the next approach starts over
        // either way.
        if (HeadForRangeOf(CellToWorld(centre + ApproachOffset(*this, *target)), range))
            SendMove(m_destination);
        m_lastApproachTime = Now();
        return;
    }

    const bool isSingle = m_request.attackMode == kSingleBlow;
    // The target id outlives the clearing, so SendAttack below still has it. Clearing also resets
    // isAttackSent, which leaves only the time since the last attack to hold the blow back.
    if (isSingle)
        ClearRequest();
    if (m_request.isAttackSent || ElapsedSince(m_lastAttackTime) < kRetryMs)
        return;
    m_lastAttackTime = Now();
    ++m_request.attackCount;
    m_request.isAttackSent = true;
    SendAttack(!isSingle, m_request.targetId, target->GetJob());
}

void CPlayer::PursuePickUp()
{
    CGameMode& mode = *GameMode();
    const uint32_t id = m_request.targetId;
    const CItem* item = mode.World().FindItem(id);
    if (!item) {
        ClearRequest();
        return;
    }
    if (m_state != Stand && m_state < Dance)
        return;
    const Point cell = WorldToCell(item->m_pos.x, item->m_pos.z);
    // The walk is sent once, when the item's cell is not yet the destination. Later calls fall
    // through to the checks below.
    if (!IsWithinCellRange(cell, GetCell(), 1) && cell != m_destination) {
        m_destination = cell;
        SendMove(cell);
        return;
    }
    // Until the server has answered the move, the player is still standing where it was.
    if (!IsWithinCellRange(cell, GetCell(), 1) && m_unansweredMoveTime &&
        ElapsedSince(*m_unansweredMoveTime) < kRetryMs)
        return;
    // Reached beside the item, or once the move towards it has been answered or waited for long
    // enough. The attempt is then made from wherever the player is.
    TurnToCell(cell);
    // An item already on the list is not asked for again, though the request is finished in both
    // cases.
    if (!mode.IsPickupRequested(id)) {
        mode.m_pickupRequests.push_back(id);
        SendToGame(GameMsg::PickUpItem, id);
    }
    ClearRequest();
}

void CPlayer::PursueSkill()
{
    const CGameActor* target = GetGameActorByAid(m_request.targetId);
    if (!target) {
        ClearRequest();
        return;
    }
    if (!CanStartSkill(m_state))
        return;
    // A skill is aimed at the target's centre, however large the target is.
    const int range = CGameMode::GetSkillAttackRange(m_request.skillId, m_request.skillLevel);
    if (HasArrived(GetDistance(target->m_pos.x, target->m_pos.z), range)) {
        SendMsg(this, ActorMsg::CastSkill);
        ClearRequest();
    } else if (HeadForRangeOf(target->m_pos, range)) {
        SendMove(m_destination + ApproachOffset(*this, *target));
    }
}

void CPlayer::PursueGroundSkill()
{
    if (!CanStartSkill(m_state))
        return;
    const C3dVector centre = CellToWorld(m_request.groundCell);
    const int range = CGameMode::GetSkillAttackRange(m_request.skillId, m_request.skillLevel);
    if (HasArrived(GetDistance(centre.x, centre.z), range)) {
        CastGroundSkill();
        ClearRequest();
    } else if (HeadForRangeOf(centre, range)) {
        SendMove(m_destination);
    }
}

void CPlayer::PursueSkillOnUnit()
{
    constexpr int kRemoveTrap = 124;
    constexpr int kLeastRange = 5;
    const CGameActor* unit = FindTarget(m_request.targetId);
    if (!unit) {
        ClearRequest();
        return;
    }
    int range = CGameMode::GetSkillAttackRange(m_request.skillId, m_request.skillLevel);
    // Short ranges are raised to the attack range, but to no less than 5: with a skill range of 1,
    // an attack range of 3 gives 5 and one of 9 gives 9. Removing a trap, or a targeting that is
    // still waiting, keeps the skill's own range.
    if (range < kLeastRange && !GameMode()->m_targeting.IsWaiting() && m_request.skillId != kRemoveTrap)
        range = std::max(Session().m_status.attackRange, kLeastRange);

    const int job = unit->GetJob();
    // Standing where it was heading is not enough: the unit itself must be in range.
    if (!IsInRange(GetDistance(unit->m_pos.x, unit->m_pos.z), range)) {
        // A player in the middle of an attack does not walk off towards the unit, except for these
        // three jobs.
        if ((m_state != Attack || IsOneOf(job, 141, 143, 152)) && HeadForRangeOf(unit->m_pos, range))
            SendMove(m_destination);
    } else if (IsAttackableUnit(job) && m_request.skillId == 0) {
        if (ElapsedSince(m_lastAttackTime) >= kRetryMs) {
            m_lastAttackTime = Now();
            SendAttack(false, m_request.targetId, job);
        }
    } else {
        SendMsg(this, ActorMsg::CastSkill);
        ClearRequest();
    }
}
