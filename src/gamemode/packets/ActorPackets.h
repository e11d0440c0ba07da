// What the handlers of the packets about actors share.
#pragma once

#include "actor/ActorRecords.h"
#include "actor/CGameActor.h"
#include "actor/EffectLink.h"
#include "gamemode/packets/Handlers.h"
#include "session/ActorOption.h"
#include "session/JobRules.h"
#include "ui/framework/SendToWindow.h"
#include "world/CWorld.h"

// Floats a number over the actor. HP that is gained is green, SP blue.
constexpr Argb kHpColour{0xFF00FF00};
constexpr Argb kSpColour{0xFF0000FF};
void ShowGain(CGameActor& actor, int number, Argb colour);
