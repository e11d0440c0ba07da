// What the objects of the world ask of their surroundings, beyond world/Scene.h. All of it is safe without a map.
#pragma once

#include "world/Scene.h"

#include <string>
#include <string_view>

// The player, an actor, or a skill unit, which can be attacked too.
CGameActor* FindTarget(uint32_t id);

// What keeps a distance in pixels in proportion to the sprites as the camera zooms: 1 at 400 units.
float CameraZoom();

// As the player hears it; heights do not count.
void PlaySoundAt(std::string_view name, const C3dVector& position);

// From the in-game mode: the name as far as it is known, whether the pointer should prefer friends to foes, and giving
// up on the answer to the use of an item.
std::string KnownActorName(uint32_t id);
bool IsAimingAtFriends();
void ForgetItemUse();

// What the delays of motions and the times of steps are multiplied by: 1 unless a replay runs faster or slower.
float ReplayDelayFactor();
float ReplayStepFactor();
// While a replay's opening scene is being set up.
bool IsReplayStarting();

// Whether the player has the status that shows hidden characters and monsters as silhouettes.
bool SeesHiddenActors();

// While it is set, every monster is drawn as the same one.
bool IsSpriteSubstitutionOn();
void SetSpriteSubstitution(bool on);
