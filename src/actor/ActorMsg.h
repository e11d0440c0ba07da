// The messages of the objects in the world: actors, the player, skill units, markers, projectiles and sprite marks.
//
// Each comment lists the arguments in order, then "-> result"; no list means no arguments. An argument is an integer
// unless it is marked `text` or `float` or is a pointer, which is only good during the call. A number that means
// different things to different receivers has one name per meaning. The records are in ActorRecords.h.
#pragma once

enum class ActorMsg : int {
    // Any object that owns effects.
    EffectEnded = 23, // the sender is the effect
    StopSpecialEffect1 = 84,
    StartSpecialEffect1 = 85, // (EffectId, lifetime in ticks)
    StartSpecialEffect2 = 86, // (EffectId, lifetime in ticks)
    StopSpecialEffect2 = 87,
    StopEffect = 109,     // (EffectId); the effect manager's effects need their owner as the sender
    QueryEffect = 120,    // (EffectId) -> 1 while it lives; the sender as for StopEffect
    SetEffectState = 143, // (EffectId, state), passed on to every effect of that id

    // Actors: entering, moving and leaving. The "Packed" entries carry weapon and shield in one word.
    Walk = 0,                  // (ACTOR_MOVE_INFO*)
    PlaceStanding = 3,         // (ACTOR_ENTRY_INFO*) for a known actor
    EnterStanding = 4,         // (ACTOR_ENTRY_INFO*; 0 plainly, 1 fading in, 2 with the arrival effect)
    PlaceWalking = 5,          // (ACTOR_MOVE_ENTRY_INFO*) for a known actor
    EnterWalking = 6,          // (ACTOR_MOVE_ENTRY_INFO*)
    EnterStandingPacked = 121, // as EnterStanding
    EnterWalkingPacked = 122,  // as EnterWalking
    PlaceWalkingPacked = 123,  // as PlaceWalking
    PlaceStandingPacked = 124, // as PlaceStanding
    WalkFromHere = 19,         // (cell x, cell y, speed or 0, keep the motion)
    SetCell = 61,              // (cell x, cell y)
    Dash = 144,                // (cell x, cell y)
    SetState = 43,             // (body state, effect state, health state, PK mode)
    SetStatusLook = 110,       // (status, on, extra value)
    SetHeadDirection = 100,    // (0..2)
    FinishDeath = 12,          // the death that waited for the queued hits
    Die = 28,
    Revive = 98,
    Vanish = 99,

    // Actors: fighting.
    Attack = 11,              // (ATTACK_INFO*)
    TargetSkill = 37,         // (SKILL_HIT_INFO*); to a skill unit: it hit somebody
    GroundSkill = 38,         // (GROUND_SKILL_INFO*)
    SetTarget = 81,           // (actor id)
    AttackMotion = 108,       // without a target
    QueueHit = 27,            // (HIT_INFO*, running total or 0); with a total it shows as MultiHit
    QueueComboHit = 130,      // the same, showing as ComboHit
    QueueComboFollowUp = 133, // the same, showing as ComboFollowUp
    // A queued hit comes back as one of these when it is due, each with (HIT_INFO*).
    Hit = 26,
    EnduredHit = 39,
    CriticalHit = 93,
    LuckyDodge = 94,
    SkillHit = 96,
    EnduredSkillHit = 97,
    MultiHit = 111,
    ComboHit = 129,
    ComboFollowUp = 132,
    ShowNumber = 88, // (number, colour 0xAARRGGBB, kind)
    ShowMiss = 89,   // (colour 0xAARRGGBB)
    ShowCriticalMark = 92,
    ShowLuckyMark = 95,
    ShowComboMark = 131,
    ShowGuardEffect = 126,

    // Actors: what hangs over them or follows them.
    ShowBalloon = 7,  // (text, colour or 0); skill units too
    ShowEmotion = 21, // (emotion)
    RemoveKeptEmotion = 118,
    ShowChatRoomTitle = 32, // (CHAT_ROOM_INFO*)
    RemoveChatRoomTitle = 33,
    ShowShopTitle = 55, // (text)
    RemoveShopTitle = 54,
    ShowBuyingStoreTitle = 141, // (text)
    RemoveBuyingStoreTitle = 142,
    ShowHpGauge = 34, // (hp, max hp) for party members and companions
    RemoveHpGauge = 35,
    ShowMonsterHp = 145, // (hp, max hp, 1 to make the gauge anew); -1 removes it
    ShowCastGauge = 82,  // (milliseconds)
    RemoveCastGauge = 83,
    MarkEnded = 48, // the sender is the attached mark
    ShowCart = 51,
    RemoveCart = 52,
    ShowWarg = 137,
    RemoveWarg = 138,
    ShowFalcon = 101,
    RemoveFalcon = 102,
    ShowDazeMark = 56,
    RemoveDazeMark = 57,
    ShowIce = 58,
    RemoveIce = 59,
    ClearIce = 107, // as RemoveIce
    ShatterIce = 62,
    ShowSmoke = 63,
    ShowCurse = 67,
    RemoveCurse = 68,
    FallAsleep = 69,
    WakeUp = 70,
    ShowStun = 71,
    RemoveStun = 72,
    ShowSilence = 73,
    RemoveSilence = 74,
    ShowGuardMark = 75,
    RemoveGuardMark = 76,
    MarkPulse = 77, // from a mark to its owner, every 34 ticks
    ShowAlertMark = 78,
    RemoveAlertMark = 79,
    ShowCommandTarget = 134,
    RemoveCommandTarget = 135,
    ShowExitEffect = 20,
    ShowMvp = 36,
    ShowAura99 = 125,
    ShowAura150 = 146,
    ShowAura175 = 147,
    StartMachineEffect = 139,
    StopMachineEffect = 140,
    Tint = 127, // (red, green, blue)
    EndTint = 128,

    // Player characters. The three reloads do the same.
    ReloadLook = 105,
    ReloadLookAfterMount = 106,
    ReloadLookAfterCostume = 136,
    SetRank = 114, // (points, rank)

    // The local player.
    Stop = 8,
    RequestMove = 9,    // (cell x, cell y)
    RequestAttack = 10, // (target id, attack mode: 2 is a single blow)
    ClearRequest = 13,
    EndContinuousAttack = 15,
    TurnToCell = 16,    // (cell x, cell y)
    MoveWhenFree = 17,  // (cell x, cell y), after the current action
    RequestPickUp = 18, // (ground item id)
    AttackOnce = 29,    // (id, job)
    Sit = 30,           // Sit and Stand both toggle
    Stand = 31,
    AttackContinuously = 40, // (id, job)
    RequestSkill = 41,       // (target id, skill id)
    CastSkill = 42,
    ToggleChase = 60,        // (target id)
    RequestGroundSkill = 65, // (skill id, cell x, cell y)
    CastGroundSkill = 66,
    SetSkillLevel = 90,       // (level)
    SendMove = 91,            // (cell x, cell y)
    RequestSkillOnUnit = 103, // (unit id, skill id, level)

    // Skill units and graffiti.
    EnterUnit = 45,      // (SKILL_UNIT_ENTRY_INFO*)
    ChangeUnitType = 47, // (unit type)
    RevealUnit = 119,
    SetUnitId = 22,        // graffiti: (unit id)
    SetGraffitiText = 115, // (text)
    DrawGraffiti = 117,    // (text, cell x, cell y)

    // Ground items.
    EnterItem = 4, // (ITEM_ENTRY_INFO*)

    // The ground-click marker.
    PlacePointer = 1, // (float world x, float world z, red)
    HidePointer = 2,  // (frames until it hides, 0 at once)

    // The marker under a spell being cast.
    PlaceScope = 14,     // (cell x, cell y)
    SetScopeOwner = 22,  // (caster's id)
    SetScopeEnd = 115,   // (clock time)
    SetScopeSkill = 117, // (skill id)

    // Fading copies of a player character.
    SetCopyColour = 0, // (red, green, blue)
    SetCopyFade = 1,   // (alpha mask, alpha step)
    SetCopyValue = 2,  // (value)
    HoldCopyPose = 3,

    // Sprite marks and numbers.
    SetUpMark = 22,  // (owner's id, kind)
    StartMark = 14,  // (position*, text spr name or none, text act name, action)
    StartDigit = 64, // (position*, digit, horizontal offset)
    FlyTo = 29,      // (position*): falcon and warg
    AttachMark = 50, // the sender is the owner
    OwnerGone = 49,
    EndMark = 53,

    // Free-standing numbers and blows.
    StartNumber = 14,  // (position*, digit, horizontal offset)
    AttachNumber = 22, // (id of the actor that it rises over, or 0)
    StartBlow = 14,    // (position*)
};
