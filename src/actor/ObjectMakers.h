// Makes the short-lived objects of the world. The world owns them; without a map nothing is made and the answer is
// null. Delays and lives are in motion units.
#pragma once

#include "base/Colour.h"
#include "graphics/Math3d.h"

#include <memory>
#include <string_view>
#include <vector>

class CGameActor;
class CGameObject;
class CRenderObject;
enum class EffectId : int;

// Marks that hang over an actor or follow it. The actor attaches them.
CRenderObject* MakeMsgEffect(int kind, const C3dVector& position, uint32_t ownerId, bool shown);
CRenderObject* MakeChatBubbleEffect(const C3dVector& position, Argb colour, uint32_t ownerId);
CRenderObject* MakeEmotionEffect(const C3dVector& position, int emotion, uint32_t ownerId);
// One that is yet to be set up by messages, such as a digit.
CRenderObject* MakeBareMark();
void SetMarkShown(CRenderObject& mark, bool shown);

// Each of these gives the object made, or null when nothing was made.

// The action is both its current and its base action.
CGameObject* AddCorpse(const C3dVector& position, std::string_view spr, std::string_view act, int action, int motion,
                       float heading);
// What a dying 3D model leaves behind.
CGameObject* AddGrannyCorpse(const C3dVector& position, float facing, std::string_view modelName);

CGameObject* LaunchArrow(const C3dVector& from, const C3dVector& to, float delay = 0);
CGameObject* LaunchMonsterProjectile(const C3dVector& from, CRenderObject* target, float delay, int shooterJob);
CGameObject* LaunchMandraAttack(const C3dVector& at, int monsterJob, float delay);

// An invisible holder that plays one effect at a point. A life of 0 is 300; a life of 333 hands the extra value on.
CGameObject* MakeDummyEffectLauncher(const C3dVector& position, EffectId effect, int life, int extra = 0);

// A number of 0..9999 at a point, one object a digit with the units on the right; the value is clamped. `attach` names
// the actor that it rises over, or is 0. Gives the digits made, the units first.
std::vector<CRenderObject*> MakeNumberEffect(const C3dVector& position, int value, Argb colour, uint32_t attach);
CRenderObject* MakeBlowEffect(const C3dVector& position);
// One that its caller made and started.
CGameObject* AddWorldObject(std::unique_ptr<CGameObject> object);

// An effect that goes from one actor to another. A value other than -1 becomes its level.
bool LaunchActorEffect(EffectId effect, CGameActor* source, CGameActor* target, int value = -1);
