// The clicks that command the homunculus and the mercenary.
#include "actor/CGameActor.h"
#include "base/Numeric.h"
#include "core/Input.h"
#include "core/Mouse.h"
#include "gamemode/CGameMode.h"
#include "gamemode/WorldInput.h"
#include "session/CSession.h"
#include "session/SkillRules.h"
#include "world/Scene.h"

namespace {

constexpr int kMoveCommand = 1;
constexpr int kAttackCommand = 3;
constexpr int kSkillOnActorCommand = 7;
constexpr int kSkillOnCellCommand = 8;

// Built afresh for each call, but state refers to the session's own record, so a const Companion
// can still change the orders kept there.
struct Companion {
    FighterState& state;
    int ai;
    bool isButtonPressed;
    bool ownsWaitingSkill;

    bool IsCommanded() const { return isButtonPressed && IsKeyDown(Key::Alt); }

    // Null unless it is there to listen.
    CGameActor* Listener() const
    {
        // Each kind has its own AI flag: IsAIRunning for the homunculus, IsSecondAIRunning for the
        // mercenary.
        CGameActor* actor = FindActor(state.id);
        return actor && (ai == kHomunculusAi ? actor->IsAIRunning() : actor->IsSecondAIRunning()) ? actor : nullptr;
    }

    void Order(const AiMsg& command) const
    {
        if (CGameActor* actor = Listener())
            actor->SetAiMsg(command, ai);
    }

    // Used while Shift is held. The marks in state.orders are left alone on this path.
    void OrderAfterwards(const AiMsg& command) const
    {
        if (CGameActor* actor = Listener())
            actor->SetAiResMsg(command, ai);
    }
};

// The homunculus takes the right button and the mercenary the left. The homunculus comes first, so
// the callers' loops offer it the click first when both buttons are pressed.
std::array<Companion, 2> Companions(const SkillTargeting& skill)
{
    return {{
        {Session().m_homun, kHomunculusAi, Mouse().Right() == ButtonState::Pressed, IsHomunSkill(skill.skillId)},
        {Session().m_mercenary, kMercenaryAi, Mouse().Left() == ButtonState::Pressed, IsMerSkill(skill.skillId)},
    }};
}

// The first click only marks the target.
void OrderAttack(InputPass& pass, const Companion& companion, uint32_t target)
{
    CompanionOrders& orders = companion.state.orders;
    const AiMsg attack{.kind = kAttackCommand, .targetId = target};
    if (IsKeyDown(Key::Shift)) {
        companion.OrderAfterwards(attack);
    } else if (orders.target == target) {
        // Two clicks on actor 200 mark it, then send the attack and clear the mark, so a third
        // click only marks it again. A click on 201 in between moves the mark to 201.
        companion.Order(attack);
        orders = {};
    } else {
        pass.cursor = CursorAction::SkillTargetValid;
        orders = {.target = target, .hasTarget = true};
    }
}

void OrderMove(const Companion& companion, Point cell)
{
    const AiMsg move{.kind = kMoveCommand, .x = cell.x, .y = cell.y};
    if (IsKeyDown(Key::Shift)) {
        companion.OrderAfterwards(move);
    } else {
        // Replaces the whole record, so an attack target marked earlier is dropped and needs two
        // clicks again.
        companion.state.orders = {.cell = cell, .hasCell = true};
        companion.Order(move);
    }
}

bool SpendClick(InputPass& pass)
{
    pass.claim = MouseClaim::Taken;
    // True when the left button is pressed in this pass; an order given with the right button
    // alone writes false.
    pass.mode.m_input.isPressSpent = Mouse().Left() == ButtonState::Pressed;
    return true;
}

} // namespace

bool CommandCompanionAtActor(InputPass& pass, uint32_t actorId)
{
    const SkillTargeting skill = pass.mode.m_targeting;
    for (const Companion& companion : Companions(skill)) {
        if (!companion.state.inSight)
            continue;
        // A waiting companion skill takes a left click without Alt, even for the homunculus. The
        // click is used up whether or not an AI listens, because Order sends nothing to a missing
        // listener.
        if (companion.ownsWaitingSkill && Mouse().Left() == ButtonState::Pressed) {
            companion.Order({.kind = kSkillOnActorCommand,
                             .skillLevel = skill.level,
                             .skillId = skill.skillId,
                             .targetId = actorId});
            FinishSkillClick(pass);
            return true;
        }
        // Without a listener the click is not claimed, so the loop goes on and the caller may get
        // false.
        if (companion.IsCommanded() && companion.Listener()) {
            OrderAttack(pass, companion, actorId);
            return SpendClick(pass);
        }
    }
    return false;
}

void ForgetCompanionOrders(const SkillTargeting& skill)
{
    for (const Companion& companion : Companions(skill)) {
        // Only a press without Alt drops the marks, and only for the companion whose button it is;
        // with Alt held the press may be the second click of an attack.
        if (companion.state.inSight && companion.isButtonPressed && !IsKeyDown(Key::Alt))
            companion.state.orders = {};
    }
}

bool CommandCompanionAtCell(InputPass& pass, Point cell)
{
    const SkillTargeting skill = pass.mode.m_targeting;
    for (const Companion& companion : Companions(skill)) {
        if (!companion.state.inSight || !companion.isButtonPressed)
            continue;
        // Unlike a click on an actor, this spends the click even if there is no listener.
        if (companion.IsCommanded()) {
            OrderMove(companion, cell);
            return SpendClick(pass);
        }
        companion.state.orders = {};

        CGameActor* actor = FindActor(companion.state.id);
        // Only the mercenary aims skills at the ground here. It is judged by its state and not by
        // Listener, so its AI need not be running; in a state other than these three the click is
        // not claimed.
        if (companion.ai == kMercenaryAi && companion.ownsWaitingSkill && skill.clickState == ClickState::Ground &&
            actor && IsOneOf(actor->m_state, ActorState::Stand, ActorState::Walk, ActorState::Flinch)) {
            actor->SetAiMsg({.kind = kSkillOnCellCommand,
                             .x = cell.x,
                             .y = cell.y,
                             .skillLevel = skill.level,
                             .skillId = skill.skillId},
                            companion.ai);
            FinishSkillClick(pass);
            return true;
        }
    }
    return false;
}
