// Pointing at and clicking what stands or lies in the world.
#include "actor/CGameActor.h"
#include "base/Numeric.h"
#include "core/Input.h"
#include "core/Mouse.h"
#include "gamemode/CGameMode.h"
#include "gamemode/NameBalloons.h"
#include "gamemode/WorldInput.h"
#include "net/Send.h"
#include "session/CSession.h"
#include "session/IdSet.h"
#include "session/JobRules.h"
#include "ui/framework/ChatLines.h"
#include "ui/framework/UIWindowMgr.h"
#include "world/CWorld.h"

namespace {

enum class AttackMode { Continuous = 0, WhileHeld = 1 };

bool IsLeftPressed()
{
    return Mouse().Left() == ButtonState::Pressed;
}

bool IsEitherPressed()
{
    return IsLeftPressed() || Mouse().Right() == ButtonState::Pressed;
}

// Holding the button while the pointer passes over an object goes on walking.
void ClaimUnlessHeld(InputPass& pass)
{
    pass.claim = Mouse().Left() == ButtonState::Held ? MouseClaim::Shared : MouseClaim::Taken;
}

// Shift aims at players and spares monsters, and so does a helping skill without it.
bool AimsAtPlayers(const CGameMode& mode)
{
    return mode.m_input.isShiftDown != (mode.m_targeting.WaitsForActor() && mode.m_targeting.isShiftTarget);
}

bool IsFightingMap(const CWorld& world)
{
    return world.m_pvpFlag || world.m_mapType2Flag || world.m_guildWarFlag;
}

bool IsGuildMate(const CGameActor& actor)
{
    return actor.GetGuildId() != 0 && Session().IsMyGuildId(actor.GetGuildId());
}

// By the rules of the map, whatever keys are held.
bool IsEnemyPlayer(const CWorld& world, const CGameActor& actor)
{
    const CSession& session = Session();
    if (world.m_battleFieldFlag)
        return actor.m_team != session.m_player.team;

    const bool isPartyMate = session.IsPartyMember(actor.Gid(), false);
    if ((session.IsMapProperty7() && !isPartyMate) || (session.IsMapProperty8() && !IsGuildMate(actor)))
        return true;
    if (world.m_guildWarFlag)
        return !IsGuildMate(actor);
    return !isPartyMate && (actor.m_pickTag != 0 || IsFightingMap(world) || session.m_map.property17);
}

bool IsAttackable(const CGameMode& mode, const CGameActor& actor, bool isMonster)
{
    const CWorld& world = mode.World();
    const bool noShift = Session().m_options.noShift;
    if (!isMonster)
        return AimsAtPlayers(mode) || noShift || IsEnemyPlayer(world, actor);
    if ((Session().IsMapProperty8() || world.m_guildWarFlag) && IsGuildMate(actor))
        return false;
    return !AimsAtPlayers(mode) || noShift;
}

// A monster keeps its cursor while it falls; anybody else shows none once dead.
CursorAction CursorOverActor(const CGameMode& mode, const CGameActor& actor, bool isAttackable, bool isMonster = false)
{
    if (actor.m_state == ActorState::Dead && !isMonster)
        return CursorAction::Normal;
    if (mode.m_targeting.WaitsForActor())
        return isAttackable ? CursorAction::SkillTargetValid : CursorAction::SkillTarget;
    return isAttackable && !actor.IsPet() ? CursorAction::Attack : CursorAction::Normal;
}

// Attacks, or uses the waiting skill.
void OnActorClicked(CGameMode& mode, uint32_t id, AttackMode attackMode)
{
    const SkillTargeting skill = mode.m_targeting;
    CGameActor* player = CurrentPlayerActor();
    if (!player ||
        (skill.skillId != kPseudoSkillTaming && mode.IsOverweight() && skill.skillId != kPseudoSkillCollection))
        return;

    if (!skill.IsWaiting()) {
        player->SendMsg(nullptr, ActorMsg::RequestAttack, id, attackMode);
    } else if (skill.WaitsForActor()) {
        player->SendMsg(nullptr, ActorMsg::RequestSkill, id, skill.skillId);
        player->SendMsg(nullptr, ActorMsg::SetSkillLevel, skill.level);
        mode.SendMsg(GameMsg::ClearSkillTarget);
    }
}

// Leaves the mode of an attack that is going on as it was.
void Hit(InputPass& pass, uint32_t id, AttackMode attackMode)
{
    pass.claim = MouseClaim::Taken;
    pass.mode.m_input.isPressSpent = IsLeftPressed();
    OnActorClicked(pass.mode, id, attackMode);
}

void Strike(InputPass& pass, uint32_t id, AttackMode attackMode)
{
    pass.mode.m_input.isContinuousAttack = attackMode == AttackMode::Continuous;
    Hit(pass, id, attackMode);
}

void LockOnAndStrike(InputPass& pass, uint32_t id)
{
    WorldInput& input = pass.mode.m_input;
    pass.mode.SendMsg(GameMsg::SetAttackLock, true);
    input.lastClickedActorId = input.attackTargetId = id;
    const bool goesOn = (IsKeyDown(Key::Control) || Session().m_options.noCtrl) && !Session().IsGuildWarMap();
    Strike(pass, id, goesOn ? AttackMode::Continuous : AttackMode::WhileHeld);
}

void Follow(CGameMode& mode, uint32_t id)
{
    if (mode.IsOverweight())
        return;
    mode.SendMsg(GameMsg::SetAttackLock, true);
    mode.m_follow = {.actorId = id};
}

void PointAtSelf(InputPass& pass, uint32_t id)
{
    CGameMode& mode = pass.mode;
    if (!IsLeftPressed() || !mode.m_targeting.WaitsForActor() || CommandCompanionAtActor(pass, id))
        return;
    const CGameActor* self = CurrentPlayerActor();
    const bool isHostile = self && self->m_pickTag != 0;
    const bool isAimed = AimsAtPlayers(mode) || isHostile || Session().m_options.noShift || mode.World().m_pvpFlag ||
                         Session().m_map.property17;
    if (isAimed && mode.m_targeting.clickState == ClickState::Anybody)
        LockOnAndStrike(pass, id);
}

// The cursor over a player character or a monster, and whether it takes the mouse.
void HoverFighter(InputPass& pass, const CGameActor& actor, bool isMonster, bool isAttackable)
{
    WorldInput& input = pass.mode.m_input;
    const uint32_t id = actor.Gid();
    pass.cursor = CursorOverActor(pass.mode, actor, isAttackable, isMonster);
    // A player that may be fought takes the mouse even from a held button, so walking stops there.
    if (isMonster)
        ClaimUnlessHeld(pass);
    else if (isAttackable && actor.m_state != ActorState::Dead)
        pass.claim = MouseClaim::Taken;
    if (isMonster) {
        if (Mouse().Left() == ButtonState::Up && !input.attackLock)
            input.attackTargetId = id;
    } else if (isAttackable && actor.m_state != ActorState::Dead) {
        input.pressedActorId = id;
    } else if (Mouse().Left() == ButtonState::Up && !input.attackLock && input.attackTargetId == 0) {
        input.pressedActorId = id;
    }
}

// A player character or a monster. An actor of any other job has no cursor of its own, but it is clicked as a player
// character is.
void PointAtFighter(InputPass& pass, const CGameActor& actor, bool isMonster, bool hovers = true)
{
    CGameMode& mode = pass.mode;
    WorldInput& input = mode.m_input;
    const uint32_t id = actor.Gid();
    const bool isAttackable = IsAttackable(mode, actor, isMonster);
    if (hovers)
        HoverFighter(pass, actor, isMonster, isAttackable);

    if (CommandCompanionAtActor(pass, id))
        return;
    // Where everybody fights, a click reaches the party too, although the cursor does not invite it. So does it reach
    // a monster of one's own guild, which the cursor spares.
    const bool isFairGame = isMonster ? !AimsAtPlayers(mode) || Session().m_options.noShift
                                      : actor.m_pickTag != 0 || mode.World().m_pvpFlag || Session().m_map.property17;
    if (IsLeftPressed() && (isAttackable || isFairGame) && !IsKeyDown(Key::Alt))
        LockOnAndStrike(pass, id);
    else if (Mouse().Right() == ButtonState::Pressed && input.isShiftDown)
        Follow(mode, id);
    else if (isMonster && IsLeftPressed() && Mouse().Right() == ButtonState::Released && !input.isContinuousAttack)
        input.attackTargetId = 0; // a press that does not attack, as the right button is let go
}

void PointAtNpc(InputPass& pass, const CGameActor& npc)
{
    constexpr int kTalk = 1;
    pass.cursor = CursorAction::Talk;
    ClaimUnlessHeld(pass);

    CGameActor* player = CurrentPlayerActor();
    if (!IsLeftPressed() && Mouse().Right() != ButtonState::Pressed)
        return;
    pass.mode.m_input.isPressSpent = IsLeftPressed();
    if (!player || !IsOneOf(player->m_state, ActorState::Stand, ActorState::Sit))
        return;
    const Point cell = npc.GetCell();
    player->SendMsg(nullptr, ActorMsg::TurnToCell, cell.x, cell.y);
    SendPacket(Packet(0x0090).U32(npc.Gid()).U8(kTalk));
}

void PointAtActor(InputPass& pass, const PICK_BOX& pick)
{
    const CGameActor* actor = pass.mode.FindActor(pick.id);
    if (pick.id == Session().m_account.aid) {
        PointAtSelf(pass, pick.id);
    } else if (pick.job == kWarpPortalJob) {
        pass.cursor = CursorAction::Warp;
        pass.claim = MouseClaim::Shared;
    } else if (actor && IsNpcJob(pick.job)) {
        PointAtNpc(pass, *actor);
    } else if (actor) {
        const bool isMonster = IsMonsterJob(pick.job);
        PointAtFighter(pass, *actor, isMonster, isMonster || IsPcJob(pick.job));
    }
}

void PointAtItem(InputPass& pass, uint32_t id)
{
    pass.cursor = CursorAction::PickUp;
    ClaimUnlessHeld(pass);
    CGameActor* player = CurrentPlayerActor();
    if (player && IsLeftPressed() && !pass.mode.m_targeting.IsWaiting()) {
        pass.mode.m_input.isPressSpent = true;
        player->SendMsg(nullptr, ActorMsg::RequestPickUp, id);
    }
}

void PointAtSkillUnit(InputPass& pass, const PICK_BOX& unit)
{
    constexpr IdRange kStripSkills{215, 218};
    const SkillTargeting skill = pass.mode.m_targeting;
    const bool isBreakable = IsOneOf(unit.job, 141, 143, 152, 218, 222, 230);
    const bool isSiegeTrap =
        pass.mode.World().m_guildWarFlag &&
        Contains({{144, 145}, {147, 151}, 153, {190, 194}, 203, {210, 217}, 229, {231, 233}, 240}, unit.job);

    ClaimUnlessHeld(pass);
    if (skill.clickState == ClickState::SkillUnit)
        pass.cursor = CursorAction::SkillTarget;
    else
        pass.cursor = isBreakable || isSiegeTrap ? CursorAction::Attack : CursorAction::Normal;

    CGameActor* player = CurrentPlayerActor();
    const bool isAimed =
        isBreakable ? !kStripSkills.Contains(skill.skillId) : skill.clickState == ClickState::SkillUnit;
    if (player && IsEitherPressed() && isAimed) {
        player->SendMsg(nullptr, ActorMsg::RequestSkillOnUnit, unit.id, skill.skillId, skill.level);
        FinishSkillClick(pass);
    }
}

void PointAtHomunculus(InputPass& pass, const CGameActor& actor)
{
    constexpr int kHomunculusPotionSkill = 231;
    CGameMode& mode = pass.mode;
    const bool isEnemy = IsFightingMap(mode.World()) && !Session().IsMyHomunculusId(actor.Gid());
    pass.cursor = CursorAction::Normal;
    if (!isEnemy && mode.m_targeting.skillId != kHomunculusPotionSkill)
        return;
    pass.claim = MouseClaim::Taken;
    if (actor.m_state != ActorState::Dead) {
        pass.cursor = isEnemy ? CursorAction::Attack : CursorAction::SkillTargetValid;
        mode.m_input.attackTargetId = actor.Gid();
    }
    if (IsEitherPressed()) {
        pass.cursor = isEnemy ? CursorAction::Attack : CursorAction::Normal;
        Strike(pass, actor.Gid(), AttackMode::WhileHeld);
    }
}

void PointAtMercenary(InputPass& pass, const CGameActor& actor)
{
    CGameMode& mode = pass.mode;
    const bool isOwn = Session().IsMyMercenaryId(actor.Gid());
    // The hostile mark lets a click attack, but only the map's rules bring up the attack cursor.
    const bool isAttackable = AimsAtPlayers(mode) || (!isOwn && IsFightingMap(mode.World()));
    const bool isFair = IsFightingMap(mode.World()) || actor.m_pickTag != 0;
    pass.cursor = CursorOverActor(mode, actor, isAttackable);
    if (isAttackable && actor.m_state != ActorState::Dead)
        pass.claim = MouseClaim::Taken;
    if (!IsEitherPressed())
        return;
    pass.cursor = CursorAction::Normal; // a click on a companion leaves the plain cursor
    // A skill for anybody may be aimed at one's own, and then the map's rules count for it too.
    if ((AimsAtPlayers(mode) || isFair) && (!isOwn || mode.m_targeting.clickState == ClickState::Anybody))
        Hit(pass, actor.Gid(), AttackMode::WhileHeld);
}

void HandlePickedObject(InputPass& pass, const PICK_BOX& pick)
{
    switch (pick.kind) {
    case PickKind::Actor:
        return PointAtActor(pass, pick);
    case PickKind::Item:
        return PointAtItem(pass, pick.id);
    case PickKind::SkillUnit:
        return PointAtSkillUnit(pass, pick);
    case PickKind::Pet:
        pass.cursor = CursorAction::Normal;
        return;
    case PickKind::Companion:
        if (const CGameActor* actor = pass.mode.FindActor(pick.id))
            (IsHomunculusBaseJob(pick.job) ? PointAtHomunculus : PointAtMercenary)(pass, *actor);
        return;
    }
}

// False while the attack keeps the mouse to itself.
bool UpdateAttackLock(InputPass& pass)
{
    WorldInput& input = pass.mode.m_input;
    if (input.isContinuousAttack) {
        if (IsLeftPressed())
            pass.mode.SendMsg(GameMsg::SetAttackLock, false);
    } else if (Mouse().Left() == ButtonState::Held) {
        pass.cursor = CursorAction::Attack;
        pass.claim = MouseClaim::Taken;
        return false;
    } else if (!pass.pick && input.pressedActorId == 0 && input.attackTargetId == 0) {
        input.attackLock = false;
    }
    return true;
}

bool IsPickedKind(const InputPass& pass, PickKind kind)
{
    return pass.pick && pass.pick->kind == kind;
}

// Until the mouse moves it stays on the actor it last pointed at, even when another steps in front. Only a companion
// in front of the attack target is pointed at instead.
const CGameActor* FindRememberedActor(const InputPass& pass)
{
    WorldInput& input = pass.mode.m_input;
    if (input.isContinuousAttack || (input.attackTargetId != 0 && IsPickedKind(pass, PickKind::Companion)))
        return nullptr;
    uint32_t& id = input.attackTargetId != 0 ? input.attackTargetId : input.pressedActorId;
    const CGameActor* actor = id != 0 ? pass.mode.FindActor(id) : nullptr;
    if (!actor)
        id = 0;
    return actor;
}

} // namespace

void HandleWorldClick(InputPass& pass)
{
    CGameMode& mode = pass.mode;
    WorldInput& input = mode.m_input;
    if (WindowMgr().IsOpen(WindowId::CollectionSystem) || mode.m_targeting.clickState == ClickState::Ground)
        return;
    if (input.attackLock && !UpdateAttackLock(pass))
        return;
    if (!input.isContinuousAttack && Mouse().Position() != input.lastMouse)
        input.pressedActorId = input.attackTargetId = 0;
    if (pass.claim != MouseClaim::Free || (!pass.pick && !input.attackLock))
        return;
    // A pet in front of the attack target hides it: no name and no action.
    if (!input.isContinuousAttack && input.attackTargetId != 0 && IsPickedKind(pass, PickKind::Pet)) {
        pass.cursor = CursorAction::Normal;
        return;
    }

    if (const CGameActor* actor = FindRememberedActor(pass)) {
        ShowHoverBalloon(mode, actor->Gid());
        PointAtFighter(pass, *actor, Session().IsMonsterActor(actor));
    } else if (pass.pick) {
        ShowHoverBalloon(mode, pass.pick->id);
        HandlePickedObject(pass, *pass.pick);
    }
}

void FinishSkillClick(InputPass& pass)
{
    pass.claim = MouseClaim::Taken;
    pass.mode.m_input.isPressSpent = Mouse().Left() == ButtonState::Pressed;
    pass.mode.SendMsg(GameMsg::ClearSkillTarget);
}

void CGameMode::TargetActorFromWindow(uint32_t actorId)
{
    const bool mayBeAimedAt = actorId != Session().m_account.aid || m_targeting.clickState == ClickState::Anybody;
    if (!m_isPlayerDead && m_targeting.WaitsForActor() && mayBeAimedAt)
        OnActorClicked(*this, actorId, AttackMode::WhileHeld);
}

bool CGameMode::IsOverweight() const
{
    constexpr int kLimitPercent = 90;
    constexpr int kMsgOverweight = 307;
    const PlayerStatus& status = Session().m_status;
    const int maximum = status.maxWeight == 0 ? 1 : status.maxWeight; // before the server has said
    if (Divide(int64_t{status.weight} * 100, maximum) < kLimitPercent)
        return false;
    ShowAndPrintChatMsg(kMsgOverweight, kChatRed);
    return true;
}

bool CGameMode::IsPickupRequested(uint32_t itemId) const
{
    return std::ranges::find(m_pickupRequests, itemId) != m_pickupRequests.end();
}

void CGameMode::RemovePickupRequest(uint32_t itemId)
{
    std::erase(m_pickupRequests, itemId);
}
