// What the steps of the primitives are made of.
#pragma once

#include "base/Numeric.h"
#include "base/Random.h"
#include "effect/prim/CEffectPrim.h"
#include "effect/prim/PrimShapes.h"
#include "effect/prim/PrimTable.h"
#include "effect/skill/CVorEffect.h"

#include <algorithm>

// Small changes. They serve the 16-bit fields of a part, integers and floats alike.

template <class T> using SameAs = std::type_identity_t<T>;

template <class T> void Raise(T& value, SameAs<T> step, SameAs<T> cap = 255)
{
    value = static_cast<T>(std::min<decltype(value + step)>(value + step, cap));
}

// Raise for a value that only grows towards the cap: one already past it is left where it is.
template <class T> void Gain(T& value, SameAs<T> step, SameAs<T> cap)
{
    if (value < cap)
        Raise(value, step, cap);
}

template <class T> void Lower(T& value, SameAs<T> step, SameAs<T> floor = 0)
{
    value = static_cast<T>(std::max<decltype(value - step)>(value - step, floor));
}

// Adds the step, then a whole turn either way when the angle has left 0..359.
template <class T> void Turn(T& angle, SameAs<T> step = 0)
{
    const auto turned = angle + step;
    angle = static_cast<T>(turned >= 360 ? turned - 360 : turned < 0 ? turned + 360 : turned);
}

// Adds the step and comes round once the angle reaches 360. An angle below 0 stays there: only a full turn wraps.
template <class T> void TurnForward(T& angle, SameAs<T> step = 0)
{
    angle = static_cast<T>(angle + step);
    if (angle >= 360)
        angle -= 360;
}

// Spins back by the step and comes round once it passes 0. An angle above 359 is left to come down on its own: some
// steps read the angle itself.
inline void SpinBack(int16_t& angle, int step)
{
    angle = static_cast<int16_t>(angle - step);
    if (angle < 0)
        angle += 360;
}

inline void Accelerate(float& value, float& speed, float accel)
{
    speed += accel;
    value += speed;
}

// Whether the tick is a multiple of the period; never for a period of 0.
constexpr bool IsDue(int tick, int period)
{
    return period != 0 && int64_t{tick} % period == 0;
}

// The whole primitive.

void FollowOwner(CEffectPrim& prim);
// m_anchor = the effect's position + m_anchorOffset.
void AnchorToOwner(CEffectPrim& prim);
// Into m_hold of parts 0 and 1, by which Oriented turns a flat shape towards the camera.
void StoreCameraAngles(CEffectPrim& prim);
// The camera angles and the owner's place, then a tick of part 0; null while part 0 is switched off.
PRIM_PART* StepFacingHead(CEffectPrim& prim);
// With kPrimSwingAlpha, reverses m_alphaSpeed at either bound.
void SwingAlpha(CEffectPrim& prim);
// Sets m_matrix from m_pitch (about x) and m_angle (about y), in the order named.
void RotateXY(CEffectPrim& prim);
void RotateYX(CEffectPrim& prim);
// How a sprite's step ends: key frames, trail and act frame. False when the act is over.
bool FinishSpriteStep(CEffectPrim& prim);

// Particles.

// Moves an angle towards its target, and draws a new target once it is there.
void Wander(float& angle, float& target, float up = 1, float down = 1);
// The pairs m_values (0, 1), (2, 3) and so on.
void WanderPairs(PRIM_PART& part, int count, float up = 1, float down = 1);
// The sine of the angle of one such pair.
float WanderSine(const PRIM_PART& part, int pair);
// The four particles of one part lie in Vec 2, 0, 3 and 1.
C3dVector& Bubble(PRIM_PART& part, int index);
// The signs in x and z that send the four different ways.
constexpr C2dVector kBubbleScatter[] = {{1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
// Moves one of them by `reach` times the sines of the wander pair `firstPair` and the one after.
void SwayBubble(PRIM_PART& part, int index, C2dVector reach, int firstPair);

// Heads m_angle from m_offset towards a point, and moves m_offset along it over the ground.
void AimPart(PRIM_PART& part, const C3dVector& target);
void FlyPart(PRIM_PART& part, float speed);

// Makes `echo` show the square that `source` shows, fainter and perhaps larger.
void CopyEcho(PRIM_PART& echo, const PRIM_PART& source, int fade, float growth = 0);
// Passes part 0 down the row of parts 1 to 3; each joins once part 0's tick is past its index.
void PushTrailEchoes(CEffectPrim& prim, int firstFade = 150, int laterFade = 25);
// The same for the parts that are switched on.
void PushGrowingEchoes(CEffectPrim& prim, int fade = 50, float growth = 0.5f);

// Ten nested squares whose alphas, m_values 1 to 10, rise by 13 for 20 ticks to 70, 90, ... 250 and then fall by 5;
// the innermost, m_values[10], only after tick `innerFadeAfter`, and while it lasts m_scale widens by 1 % a tick.
void SwellStack(PRIM_PART& part, int tick, int innerFadeAfter);

// The heights of a ring, from its m_radius.

// Parts 0 and 1 swing once in 360 ticks, parts 2 and 3 twice; each is a quarter ahead of the one before.
int RingPhase(const CEffectPrim& prim, const PRIM_PART& part);
// Full height at both ends, rippling in the middle.
void ShapeWave(PRIM_PART& part, float amplitude, int phase);
// Nothing at both ends, breathing in the middle.
void ShapeDome(PRIM_PART& part, float amplitude, int phase);
// Level all round: nothing before tick `start`, then up a quarter sine.
void ShapeRise(PRIM_PART& part, int start, int degreesPerTick);

// Grows the points not yet full to a half-sine profile of m_radius along a quarter sine over 90 ticks; a point that
// gets past its full height is marked full in m_vertexFlags. After those ticks the points keep their height, take the
// full one, or breathe between a tenth and the whole of it.
enum class AfterRise { Keeps, Full, Breathes };
void GrowProfile(PRIM_PART& part, AfterRise after = AfterRise::Keeps);

// A ring that widens and leans outwards while it fades in and then out, and starts over.
struct Breath {
    float fadeScale = 4; // it fades from this radius on
    float restartScale = 3.37f;
    int restartLean = 74;
    int fadeIn = 10;
    int fadeOut = 3;
    float growth = 0.07f;
    bool restarts = true;
    int16_t brightest = std::numeric_limits<int16_t>::max(); // while it fades in
};
void Breathe(PRIM_PART& part, const Breath& breath);
