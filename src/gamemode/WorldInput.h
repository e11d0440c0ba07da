// How the mouse acts on the world. The windows get it first, then the object under it, then the ground.
#pragma once

#include "core/Mode.h"
#include "world/CActorPickNode.h"

class CGameMode;
struct SkillTargeting;

enum class MouseClaim {
    Free,
    Taken,
    Shared, // by a window or an object that lets the click through to the ground
};

// What one pass over the input has found so far.
struct InputPass {
    CGameMode& mode;
    MouseClaim claim = MouseClaim::Free;
    std::optional<PICK_BOX> pick;
    std::optional<CursorAction> cursor; // set once at the end, since every change restarts its animation
};

// Twice a frame.
void ProcessInput(CGameMode& mode);

// ObjectClicks.cpp
void HandleWorldClick(InputPass& pass);
// The click that used the waiting skill does nothing else, even when the button stays down.
void FinishSkillClick(InputPass& pass);

// GroundClicks.cpp
void ProcessGroundClick(InputPass& pass);
void UpdateFollow(CGameMode& mode);

// CompanionClicks.cpp. With Alt, the right button commands the homunculus and the left one the mercenary; their own
// skills are aimed like the player's. Both tell whether the click was for a companion.
bool CommandCompanionAtActor(InputPass& pass, uint32_t actorId);
bool CommandCompanionAtCell(InputPass& pass, Point cell);
// A press without Alt drops the target or cell that a companion was being shown, also when the click went elsewhere.
void ForgetCompanionOrders(const SkillTargeting& skill);
