// How the primitives that show an act sprite move: flights, coins, orbits, flakes, companions and puffs.
#include "actor/Surroundings.h"
#include "effect/prim/PrimMotion.h"
#include "world/Scene.h"

#include <fmt/format.h>

namespace {

constexpr uint32_t kNeverHolds = 0x1; // moves up to m_fadeInEnd too
constexpr uint32_t kDrifts = 0x2;
constexpr uint32_t kDarts = 0x4;
constexpr uint32_t kWobbles = 0x8;
constexpr uint32_t kRollsWithHeading = 0x20;
constexpr uint32_t kEndsAtTarget = 0x100;
constexpr uint32_t kAccelerates = 0x400; // by m_step, whatever m_matrix says

// The roll is taken relative to the camera, so the sprite keeps to its heading while the view
// turns. This replaces any roll that m_rollSpeed has built up.
bool FinishWithRoll(CEffectPrim& prim)
{
    if (prim.m_flags & kRollsWithHeading)
        prim.m_roll = prim.m_heading - CameraLongitude();
    return FinishSpriteStep(prim);
}

float RandomDrift()
{
    // Gives 0.05 to 0.09 to either side, so a drift does not come out as standing still.
    const float drift = (5 + RandBelow(5)) / 100.0f;
    return RandBelow(2) == 0 ? -drift : drift;
}

// Changes the course at random. The three habits share m_period and each draws a new one when due,
// so with several flags set a later test uses the period that an earlier one has just drawn.
void Stray(CEffectPrim& prim)
{
    if (prim.m_flags & kDrifts) {
        if (IsDue(prim.m_frame, prim.m_period)) {
            prim.m_period = 12 + RandBelow(8);
            prim.m_sway.x = RandomDrift();
            prim.m_sway.z = RandomDrift();
        }
        prim.m_offset.x += prim.m_sway.x;
    }
    // A dart takes a speed of 0.15 to 0.49 and turns by -40 to 39 degrees. Fly has already moved
    // the sprite, so this counts from the next tick. With kAccelerates the new speed does not
    // alter the path, as Fly then adds m_step instead.
    if ((prim.m_flags & kDarts) && IsDue(prim.m_frame, prim.m_period)) {
        prim.m_speed = (15 + RandBelow(35)) / 100.0f;
        prim.m_angle += RandBelow(80) - 40;
        prim.m_pitch += RandBelow(80) - 40;
        RotateYX(prim);
        prim.m_period = 5 + RandBelow(10);
    }
    if ((prim.m_flags & kWobbles) && IsDue(prim.m_frame, prim.m_period)) {
        prim.m_angle += RandBelow(10) - 5;
        prim.m_pitch += RandBelow(10) - 5;
        RotateXY(prim);
        prim.m_period = 5 + RandBelow(15);
    }
}

void Fly(CEffectPrim& prim)
{
    // The six parameters replace the velocity and its growth. The new m_tip lasts only with
    // kAccelerates; otherwise the next move works it out again from m_speed.
    if (prim.m_frame == prim.m_changeTick) {
        prim.m_tip = {prim.m_params[0], prim.m_params[1], prim.m_params[2]};
        prim.m_step = {prim.m_params[3], prim.m_params[4], prim.m_params[5]};
    }
    // Speeds build up during the hold as well: with an m_accel of 0.1, ten held ticks add 1 to the
    // speed before the first move.
    prim.m_speed += prim.m_accel;
    prim.m_sizeSpeed += prim.m_sizeAccel;
    if ((prim.m_flags & (kAccelerates | kNeverHolds)) || prim.m_frame > prim.m_fadeInEnd) {
        prim.m_tip =
            prim.m_flags & kAccelerates ? prim.m_tip + prim.m_step : C3dVector{0, 0, prim.m_speed} * prim.m_matrix;
        prim.m_offset += prim.m_tip;
        prim.m_roll += prim.m_rollSpeed;
        prim.m_size += prim.m_sizeSpeed;
    }
    Stray(prim);
}

bool StepFlightWithOwner(CEffectPrim& prim)
{
    constexpr float kReach = 3;
    AnchorToOwner(prim);
    Fly(prim);
    prim.m_pos = prim.m_anchor + prim.m_offset;
    const C3dVector& target = prim.Owner().m_targetPos;
    // Height does not count here, only x and z. Returning false skips the finishing step.
    if ((prim.m_flags & kEndsAtTarget) && prim.GetDistance(target.x, target.z) <= kReach)
        return false;
    return FinishWithRoll(prim);
}

// Unlike StepFlightWithOwner it does not renew the anchor, so the path starts from the m_anchor it
// was given.
bool StepFlightFromLaunch(CEffectPrim& prim)
{
    Fly(prim);
    prim.m_pos = prim.m_anchor + prim.m_anchorOffset + prim.m_offset;
    return FinishWithRoll(prim);
}

bool StepCoin(CEffectPrim& prim)
{
    constexpr int kClinks = 1;
    AnchorToOwner(prim);
    // A braking coin stops at 0 instead of sliding backwards.
    prim.m_speed = std::max(prim.m_speed + prim.m_accel, 0.0f);
    prim.m_backSpeed += prim.m_backAccel;
    prim.m_tip = C3dVector{0, 0, prim.m_speed} * prim.m_matrix;
    // The height follows m_backSpeed, positive downwards, and the y of m_tip is left out.
    prim.m_offset += {prim.m_tip.x, prim.m_backSpeed, prim.m_tip.z};
    prim.m_pos = prim.m_anchor + prim.m_offset;
    prim.m_size += prim.m_sizeSpeed;
    // A coin below the ground bounces with two thirds of its speed: 0.9 down becomes 0.6 up.
    // Testing for a downward speed keeps it from being turned round again while it is still under
    // the ground on its way up.
    if (prim.m_backSpeed > 0 && GroundHeight(prim.m_pos.x, prim.m_pos.z) < prim.m_pos.y) {
        prim.m_backSpeed /= -1.5f;
        if (prim.m_variant == kClinks)
            PlaySoundAt(fmt::format("effect\\EF_Coin{}.wav", 1 + RandBelow(3)), prim.m_pos);
    }
    return FinishSpriteStep(prim);
}

// Keys are taken in order, one a call, and only on the exact frame, so their ticks must ascend: a
// key whose frame has passed holds up those behind it. Past the last key the index returns to 0.
// With a list empty or too short, nothing changes.
void ApplyDistanceKey(CEffectPrim& prim)
{
    if (!ElementAt(prim.m_keyTicks, prim.m_keyIndex))
        prim.m_keyIndex = 0;
    const float* tick = ElementAt(prim.m_keyTicks, prim.m_keyIndex);
    const float* speed = ElementAt(prim.m_keyValues, prim.m_keyIndex);
    const float* accel = ElementAt(prim.m_keyValues2, prim.m_keyIndex);
    if (!tick || !speed || !accel || *tick != static_cast<float>(prim.m_frame))
        return;
    prim.m_distanceSpeed = *speed;
    prim.m_distanceAccel = *accel;
    ++prim.m_keyIndex;
}

bool StepOrbit(CEffectPrim& prim)
{
    Accelerate(prim.m_distance, prim.m_distanceSpeed, prim.m_distanceAccel);
    Accelerate(prim.m_angle, prim.m_angleSpeed, prim.m_angleAccel);
    Accelerate(prim.m_anchorOffset.y, prim.m_backSpeed, prim.m_backAccel);
    AnchorToOwner(prim);
    prim.m_roll += prim.m_rollSpeed;
    // Accelerate has already run, so speeds set here or by a distance key count from the next
    // tick.
    if (prim.m_frame == prim.m_changeTick) {
        prim.m_backSpeed = prim.m_nextSpeed;
        prim.m_backAccel = prim.m_nextAccel;
    }
    if (prim.m_distanceKeys)
        ApplyDistanceKey(prim);
    // Whole degrees are used, so an angle speed of 0.5 moves the sprite round every other tick.
    // Turning about the vertical leaves m_offset without height.
    prim.m_matrix.MakeYRotation(GetRadian(ToInt(prim.m_angle)));
    prim.m_offset = C3dVector{0, 0, prim.m_distance} * prim.m_matrix;
    prim.m_pos = prim.m_anchor + prim.m_offset;
    prim.m_size += prim.m_sizeSpeed;
    prim.m_pitch += prim.m_pitchSpeed;
    return FinishSpriteStep(prim);
}

// m_pitch is no angle here but the distance from the line of flight.
void StepSpiral(CEffectPrim& prim)
{
    AnchorToOwner(prim);
    prim.m_speed += prim.m_accel;
    prim.m_pitch += prim.m_pitchSpeed;
    prim.m_pitchSpeed += prim.m_pitchAccel;
    prim.m_backSpeed += prim.m_backAccel;
    // The step is subtracted from m_offset below. Once m_backSpeed exceeds m_speed its length
    // turns negative and the flight reverses.
    prim.m_tip = C3dVector{0, 0, prim.m_speed - prim.m_backSpeed} * prim.m_matrix;
    prim.m_matrix2.MakeAxisRotation(prim.m_axis, GetRadian(ToInt(prim.m_roll)));
    // The sideways distance, turned about m_axis by m_roll, is worked out afresh and added to
    // m_pos alone. Adding it to m_offset would pile it up tick by tick.
    prim.m_sway = C3dVector{0, prim.m_pitch, 0} * prim.m_matrix2;
    prim.m_size += prim.m_sizeSpeed;
    prim.m_offset -= prim.m_tip;
    prim.m_pos = prim.m_sway + prim.m_anchor + prim.m_offset;
    FinishSpriteStep(prim);
}

// The rest are single particles. They live in part 0, whose Vec(2) is their place in the world.

using ParticleMove = void (*)(CEffectPrim& prim, PRIM_PART& part);

// A move changes Vec(2), which is then copied to the primitive. Without a move the particle stays
// at its Vec(2); an inactive part leaves m_offset at its last place.
void MoveParticle(CEffectPrim& prim, ParticleMove move)
{
    PRIM_PART& part = prim.m_parts[0];
    if (part.IsActive()) {
        if (move)
            move(prim, part);
        prim.m_offset = part.Vec(2);
    }
    prim.m_pos = prim.m_offset;
}

template <ParticleMove Move> void StepParticle(CEffectPrim& prim)
{
    MoveParticle(prim, Move);
    FinishWithRoll(prim);
}

void Flutter(PRIM_PART& part, float swayX, float fall, float swayZ)
{
    WanderPairs(part, 2, 3, 2);
    part.Vec(2) += {WanderSine(part, 0) * swayX, fall, WanderSine(part, 1) * swayZ};
}

void FallAsFlake(CEffectPrim& prim, PRIM_PART& part)
{
    const bool isCalm = part.m_vertexFlags[0] != 0;
    Flutter(part, isCalm ? 0.12f : 0.24f, part.m_radius, isCalm ? 0.15f : 0.3f);
    const C3dVector& owner = prim.Owner().m_pos;
    // A larger y is lower, so a flake that sinks below the owner's feet starts again 200 units
    // above, up to 150 to each side. Taking the owner's present place keeps the fall around an
    // owner who walks.
    if (owner.y < part.Vec(2).y) {
        const float x = RandBelow(300) - 150;
        const float z = RandBelow(300) - 150;
        part.Vec(2) = owner + C3dVector{x, -200, z};
    }
}

void RiseAsFlake(CEffectPrim& prim, PRIM_PART& part)
{
    constexpr float kFade = 3;
    Flutter(part, 0.15f, -part.m_radius, 0.15f);
    prim.m_alpha -= kFade;
    // A remainder under one step becomes 0, so the alpha cannot turn negative: 5 goes to 2 and at
    // once to 0.
    if (prim.m_alpha < kFade)
        prim.m_alpha = 0;
}

void StepMarker(CEffectPrim& prim)
{
    FollowOwner(prim);
    PRIM_PART& part = prim.m_parts[0];
    if (part.IsActive()) {
        ++part.m_tick;
        const bool follows = part.m_vertexFlags[4] == 1;
        // FollowOwner has set the place already; an active marker that does not follow puts it
        // back to its own.
        if (!follows)
            prim.m_pos = part.Vec(2);
    }
    FinishWithRoll(prim);
}

// A companion keeps its degrees a tick in m_vertexFlags[0], its kind in [2], and its full alpha in m_values[1].
constexpr int kTurningCompanion = 0;
constexpr int kFigureOfEight = 2;

void AgeCompanion(CEffectPrim& prim, PRIM_PART& part)
{
    constexpr int kLastFadeInTick = 250, kLeaveTick = 2600;
    const int kind = part.m_vertexFlags[2];
    // The tick is counted in the left half of the test, so it advances even when the alpha is
    // full. With the halves swapped the companion would stop ageing.
    if (++part.m_tick <= kLastFadeInTick && prim.m_alpha < part.m_values[1])
        prim.m_alpha += 1;
    if (part.m_tick < kLeaveTick)
        return;
    if (kind < kFigureOfEight) {
        // Once a turn the speed grows by a degree: at 3 degrees that is every 120 ticks, then at 4
        // every 90. The limit is the largest signed byte.
        if (IsDue(part.m_tick, Divide(360, part.m_vertexFlags[0])))
            Raise(part.m_vertexFlags[0], 1, INT8_MAX);
        part.m_scale *= 1.002f;
    }
    if (IsDue(part.m_tick, 15))
        Lower(prim.m_alpha, kind == kFigureOfEight ? 5 : 1);
}

void CircleAsCompanion(CEffectPrim& prim, PRIM_PART& part)
{
    constexpr int kTurnedAction = 6;
    const int kind = part.m_vertexFlags[2];
    // Ageing comes first, so a new turning speed or scale counts in this tick's place.
    AgeCompanion(prim, part);
    Turn(part.m_count, 3);
    Turn(part.m_angle, part.m_vertexFlags[0]);
    // Doubling the angle in z makes the path cross the centre at 90 and 270 degrees, which draws
    // the eight.
    const int across = kind == kFigureOfEight ? 2 * part.m_angle : part.m_angle;
    part.Vec(2) = part.m_offset + C3dVector{GetCos(part.m_angle) * part.m_scale, GetSin(part.m_count) * part.m_radius,
                                            GetSin(across) * part.m_scale};
    if (kind == kTurningCompanion) {
        // The longitude is wrapped before the angle is added, then the sum again: 300 and 100 give
        // 40, which shows action 0. From 180 up the other action is shown.
        const int seenAt = Wrap(Wrap(ToInt(CameraLongitude()), 360) + part.m_angle, 360);
        prim.m_curAction = seenAt >= 180 ? kTurnedAction : 0;
        return;
    }
    if (RandBelow(999) == 1)
        prim.m_curAction = 1;
    if (RandBelow(1001) == 0)
        prim.m_curAction = 0;
}

void StepCompanion(CEffectPrim& prim)
{
    MoveParticle(prim, CircleAsCompanion);
    FinishSpriteStep(prim);
}

// A puff keeps its kind in m_vertexFlags[0], read signed. A [1] other than 0, read unsigned, makes it faint, and the
// fainter the higher it is.
constexpr int kDensePuff = 10;
constexpr int kUnseenPuff = 11;

// Once the tick passes after, the alpha loses step each tick.
struct PuffFade {
    int kind, after;
    float step;
};
constexpr PuffFade kPuffFades[] = {{0, 100, 4}, {2, 30, 3}, {3, 60, 3}, {4, 70, 3}, {kDensePuff, 100, 6}};

// Faintness is looked at before the kind: 10 lets the alpha climb by 1 a tick to 30, and 40 or
// more stops it rising. Otherwise kind 1 climbs to 200, kind 0 and negative kinds to 245, and the
// remaining ones towards 150 before tick 30.
void FadePuffIn(float& alpha, int kind, int faintness, int tick)
{
    if (faintness != 0)
        alpha += alpha < 40 - faintness ? 1 : 0;
    else if (kind == kDensePuff)
        Raise(alpha, 10);
    else if (kind == kUnseenPuff)
        alpha = 0;
    else if (kind == 1 ? alpha < 200 : kind < 1 ? alpha < 245 : tick < 30 && alpha < 150)
        alpha += 5;
}

void RiseAsPuff(CEffectPrim& prim, PRIM_PART& part)
{
    const int kind = part.m_vertexFlags[0], faintness = static_cast<uint8_t>(part.m_vertexFlags[1]);
    const int tick = ++part.m_tick;
    part.m_offset.y -= 0.1f;
    part.Vec(2) = part.m_offset;
    if (tick < 50)
        FadePuffIn(prim.m_alpha, kind, faintness, tick);

    const bool isShortAct = IsOneOf(kind, kDensePuff, kUnseenPuff);
    // Negative kinds keep their first motion. The others start after tick 30 and stop at the last
    // motion, 15 or 29, instead of starting over.
    if (tick > 30 && kind >= 0 && IsDue(tick, isShortAct ? 4 : 3))
        Raise(prim.m_curMotion, 1, isShortAct ? 15 : 29);

    const PuffFade* listed = FindRow(kPuffFades, &PuffFade::kind, kind);
    // Kinds without a row fade after tick 75, at half the speed when faint.
    const PuffFade fade = listed ? *listed : PuffFade{kind, 75, faintness != 0 ? 3.0f : 6.0f};
    if (tick > fade.after)
        Lower(prim.m_alpha, fade.step);
}

// The trail is shifted after the move, when m_pos already holds the new place.
void StepPuff(CEffectPrim& prim)
{
    MoveParticle(prim, RiseAsPuff);
    prim.ShiftTrail();
}

const PrimRows kRows{
    {{5}, StepFlightWithOwner},
    {{6}, StepCoin},
    {{7}, StepOrbit},
    {{8}, StepSpiral},
    {{21}, StepFlightFromLaunch},
    {{40}, StepParticle<FallAsFlake>},
    {{46}, StepParticle<nullptr>},
    {{51}, StepMarker},
    {{84}, StepCompanion},
    {{85}, StepPuff},
    {{124}, StepParticle<RiseAsFlake>},
};

} // namespace
