// One pass over the mouse.
#include "gamemode/WorldInput.h"

#include "actor/CGameActor.h"
#include "base/Clock.h"
#include "base/Numeric.h"
#include "core/Input.h"
#include "core/Mouse.h"
#include "gamemode/ActorMenu.h"
#include "gamemode/CGameMode.h"
#include "gamemode/Camera.h"
#include "gamemode/NameBalloons.h"
#include "gamemode/Overlays.h"
#include "gamemode/StatusIcons.h"
#include "graphics/CRenderer.h"
#include "session/CSession.h"
#include "session/JobRules.h"
#include "ui/framework/UIWindowMgr.h"
#include "world/CView.h"
#include "world/CWorld.h"

namespace {

MouseClaim OfferToWindows()
{
    // The windows see the mouse before OnProcess runs, and the claim rests on that first answer. A
    // taker that is neither Nobody nor Window becomes Shared, which still lets the click reach the
    // ground.
    const MouseTaker taker = WindowMgr().ProcessMouse();
    WindowMgr().OnProcess();
    if (taker == MouseTaker::Nobody)
        return MouseClaim::Free;
    return taker == MouseTaker::Window ? MouseClaim::Taken : MouseClaim::Shared;
}

// Asks for the emblem at the front of the queue, at most once in more than five seconds. The entry
// is not taken out here, so the same emblem is asked for again for as long as it stays in front.
void ProcessEmblemQueue(CGameMode& mode)
{
    constexpr uint32_t kRequestGapMs = 5000;
    if (!mode.m_emblemQueue.empty() && ElapsedSince(mode.m_requestTimes.emblem) > kRequestGapMs) {
        mode.SendMsg(GameMsg::RequestEmblem, mode.m_emblemQueue.front());
        mode.m_requestTimes.emblem = Now();
    }
}

void FlushInvalidates(CGameMode& mode)
{
    constexpr uint32_t kGapMs = 1000;
    if (ElapsedSince(mode.m_frame.invalidateFlushTime) > kGapMs) {
        WindowMgr().FlushInvalidates();
        mode.m_frame.invalidateFlushTime = Now();
    }
}

void StepSkillLevel(CGameMode& mode)
{
    // The flag is read and cleared before the test, so it is dropped even when no skill waits and
    // holds back one pass at most.
    const bool wheelFiredSlot = std::exchange(Session().m_shortcuts.wheelLocked, false);
    if (mode.m_targeting.IsWaiting() && !wheelFiredSlot && Mouse().Wheel() != 0)
        mode.SendMsg(Mouse().Wheel() > 0 ? GameMsg::SkillLevelUp : GameMsg::SkillLevelDown, 1);
}

void EndLeftPress(CGameMode& mode)
{
    // ProcessInput calls this before OpenActorMenu, so a menu opened later in the same pass is not
    // closed again.
    mode.m_input.isPressSpent = false;
    if (CGameActor* player = CurrentPlayerActor())
        player->SendMsg(nullptr, ActorMsg::EndContinuousAttack);
    mode.SendMsg(GameMsg::DropDrag, Mouse().X(), Mouse().Y());
    WindowMgr().DeleteWindow(WindowId::Menu);
}

// A warp that did not take must not keep the player from touching another for good.
void GiveUpLeavingMap(CGameMode& mode)
{
    constexpr uint32_t kPatienceMs = 5000;
    if (ElapsedSince(mode.m_leaveTime) > kPatienceMs)
        mode.m_isLeavingMap = false;
}

bool DrawsCursorToIt(const PICK_BOX& pick, int waitingSkill)
{
    constexpr int kHomunculusPotionSkill = 231;
    // While this skill waits, the snap options do not count: a homunculus alone draws the cursor.
    if (waitingSkill == kHomunculusPotionSkill)
        return pick.kind == PickKind::Companion && IsHomunculusJob(pick.job);
    const SessionOptions& options = Session().m_options;
    return (options.monsterSnap && InRange(pick.job, 1001, 3998)) || (options.itemSnap && pick.kind == PickKind::Item);
}

// So that no building hides the player.
void MarkSeeThroughModels(CGameMode& mode)
{
    constexpr float kChestHeight = 23;
    if (const CGameActor* player = CurrentPlayerActor()) {
        // Screen y grows downward, so the chest lies above the actor's position: at a ratio of 2
        // it is 46 pixels higher.
        const Point chest = player->m_screenPos - Point{0, ToInt(kChestHeight * Renderer().GetYRatio())};
        mode.World().MarkSeeThroughModels(Renderer().UnProject(chest.x, chest.y, mode.View().ViewMatrix()));
    }
}

void SnapCursor(const InputPass& pass)
{
    CGameMode& mode = pass.mode;
    // Cleared before any return, or the cursor would stay pulled to an object that is no longer
    // under the pointer.
    mode.SetCursorOffset({});
    if (pass.claim != MouseClaim::Free)
        return;
    Session().UpdateShowFlag(mode.m_targeting.WaitsForActor());
    if (const std::optional<PICK_BOX>& box = pass.pick; box && DrawsCursorToIt(*box, mode.m_targeting.skillId)) {
        // A box from 100 to 140 across and 200 to 260 down has its centre at (120, 230); with the
        // pointer at (110, 225) the offset is (10, 5).
        const Point centre{ToInt((box->left + box->right) / 2), ToInt((box->top + box->bottom) / 2)};
        mode.SetCursorOffset(centre - Mouse().Position());
    }
}

bool MayActInWorld(const CGameMode& mode)
{
    constexpr WindowId kHoldingWindows[] = {WindowId::Exchange, WindowId::Storage, WindowId::MailList,
                                            WindowId::MailView, WindowId::Auction};
    // Walking away is how a player breaks off an NPC's progress bar.
    if (mode.m_isPlayerDead || (mode.m_isNpcTalking && !Session().m_player.progressBarRunning))
        return false;
    return std::ranges::none_of(kHoldingWindows, [](WindowId id) { return WindowMgr().IsOpen(id); });
}

void ActInWorld(InputPass& pass)
{
    if (MayActInWorld(pass.mode)) {
        HandleWorldClick(pass);
        ProcessGroundClick(pass);
        pass.mode.RefreshTargetBalloon();
    } else if (pass.pick && pass.claim == MouseClaim::Free) {
        // A player who may not act still sees what a free pointer rests on.
        ShowHoverBalloon(pass.mode, pass.pick->id);
    }
}

} // namespace

void ProcessInput(CGameMode& mode)
{
    // Read first, since everything below works from this state of the mouse.
    Mouse().ReadState();
    InputPass pass{.mode = mode, .claim = OfferToWindows()};
    // Kept apart because the click handlers get the pass by reference and may change its claim
    // before the cursor is chosen.
    const bool isOverWindow = pass.claim == MouseClaim::Taken;

    UpdateBalloons(mode);
    mode.UpdateTooltip();
    const bool isTurning = ControlCamera(mode);
    mode.ProcessWheel(pass.claim != MouseClaim::Free);
    ProcessEmblemQueue(mode);
    FlushInvalidates(mode);
    StepSkillLevel(mode);
    if (Mouse().Left() == ButtonState::Released)
        EndLeftPress(mode);

    mode.m_input.isShiftDown = IsKeyDown(Key::Shift);
    pass.pick = ActorPickTree().PickAt(static_cast<float>(Mouse().X()), static_cast<float>(Mouse().Y()));
    if (!WindowMgr().IsOpen(WindowId::Exchange))
        OpenActorMenu(pass);
    SnapCursor(pass);
    MarkSeeThroughModels(mode);
    ActInWorld(pass);

    // Here time alone does not lift the block on leaving: it takes a right press more than five
    // seconds after m_leaveTime.
    if (Mouse().Right() == ButtonState::Pressed)
        GiveUpLeavingMap(mode);
    if (Session().m_options.stateInfo && !WindowMgr().Replay().IsPaused())
        UpdateStateTooltip(mode, Mouse().Position());

    // A window chooses its own cursor. What lies under the pointer, and a skill that waits for its target, say so
    // even while the camera turns.
    const bool isAiming = !isOverWindow && mode.m_targeting.IsWaiting();
    // The first case that holds wins. When none does, as with an idle pointer over a window, the
    // cursor is left as it was.
    if (pass.cursor)
        mode.SetCursorAction(*pass.cursor);
    else if (isAiming)
        mode.SetCursorAction(CursorAction::SkillTarget);
    else if (isTurning)
        mode.SetCursorAction(CursorAction::Rotate);
    else if (!isOverWindow && Mouse().Right() != ButtonState::Held) // tilting keeps the cursor of the turn
        mode.SetCursorAction(CursorAction::Normal);
    // Stored last, so that the steps above could still compare with the position of the previous
    // pass.
    mode.m_input.lastMouse = Mouse().Position();
}
