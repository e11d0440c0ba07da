// What the steps and builders of the effects are made of. A file of effects needs no other header.
#pragma once

#include "base/CodePage.h"
#include "effect/prim/PrimMotion.h"
#include "effect/skill/EffectTable.h"
#include "graphics/Primitives.h"

class CGameActor;

// Time and chance.

inline bool IsDuring(const CVorEffect& effect, int firstTick, int lastTick)
{
    return InRange(effect.m_frame, firstTick, lastTick);
}

// Starts the effect over in the last tick of this lifetime, so that its builder acts again and it never ends.
void RestartBeforeEnd(CVorEffect& effect, int lifetime = kEndless);
// (least + a draw below span) / divisor, with its fraction.
float RandFraction(int least, int span, float divisor);
// Whether the player, or a crowded map, has asked for small effects.
bool IsMinEffect();
// Calls a builder so many times in one step. One that acts on a single tick then makes that many primitives at once.
template <class Build> void Repeat(int times, Build build)
{
    for (int n = 0; n < times; ++n)
        build();
}

// Place and direction.

void FollowOwner(CVorEffect& effect);
// Follows the owner on every tick, and tells whether this is the first.
bool FollowAndStart(CVorEffect& effect);
// Puts m_screenX and m_screenY on the owner's foot.
void SetScreenAnchor(CVorEffect& effect);
// The m_angle that sends a primitive the way the owner looks.
int FacingAngle(const CVorEffect& effect);
// As GetAngleFromDir counts, over the ground.
int GroundDirAngle(const C3dVector& from, const C3dVector& to);

// Primitives.

// With RenderFlags::kOwnBlend, the effect's lifetime and these textures.
CEffectPrim& LaunchStandard(CVorEffect& effect, int primId, std::initializer_list<std::string_view> textures = {});

struct RingRow {
    int tick = 0;
    int spin = 0;     // sweep
    float radius = 0; // height
    int angle = 0;    // start
    int alpha = 0;
    float scale = 0; // of its circle
    int count = 0;   // lean
    int hold = 0;
    float values = 0;    // for all its points
    int vertexFlags = 0; // likewise
};

void SwitchOffParts(CEffectPrim& prim);
// Part 0 alone is on, from its first tick.
PRIM_PART& SolePart(CEffectPrim& prim);
// Switches the part on.
PRIM_PART& SetRing(PRIM_PART& part, const RingRow& row);
// Parts 0, 1 and so on.
void SetRings(CEffectPrim& prim, std::initializer_list<RingRow> rows);
// Switches a streak on at full size; bend 0 curls it one way, bend 1 the other, any other leaves it straight.
void StartBentStreak(PRIM_PART& part, int bend);

// Sounds. The height is the sound's y; the distance over the ground is always that from the player.

// Moves the effect to its owner first.
void PlaySoundAtOwner(CVorEffect& effect, std::string_view name, float height = 0);
// From wherever the effect was left.
void PlaySoundAtEffect(const CVorEffect& effect, std::string_view name, float height = 0);
void PlaySoundAtListener(std::string_view name);
// At the owner, in that tick only.
void SoundAt(CVorEffect& effect, int tick, std::string_view name);
// On that tick, the sound where the effect stands, as its last step left it (for a step that sounds before its
// builder brings the effect to the owner).
void SoundWhereLeft(const CVorEffect& effect, int tick, std::string_view name);

// The owner and the camera.

// Null when the owner is a source on the map or a launcher on the ground.
CGameActor* OwnerActor(const CVorEffect& effect);
// Leaves its alpha; nothing undoes it. `looks` are LookFlag bits, which last for one drawing.
void TintOwner(CVorEffect& effect, int red, int green, int blue, uint32_t looks = 0);
// The duration is as for GameMsg::Shake.
void ShakeCamera(int duration = 0);

// Steps that play the effect's animation. Those with a result end the effect with it.

bool PlayStr(CVorEffect& effect);
bool PlayStrAtOrigin(CVorEffect& effect);
bool PlayStrAtTarget(CVorEffect& effect);
void PlayStrLooped(CVorEffect& effect);
// The last picture stays for the rest of the lifetime.
void PlayStrAndStay(CVorEffect& effect);
