// Projectiles whose head is part 0 and whose trail is parts 1 to 3, each a fainter copy of the one in front: spinning
// sprites (97, 116 and 127, drawn by RenderTintedSquares), flat and upright squares that fly at a point or home in
// on an actor (119, 122, 125 and 126), and an unseen mover that leaves effects along its way (120). The head's
// m_offset is its place in the world and m_values[1] its speed.
#include "actor/CGameActor.h"
#include "actor/EffectLink.h"
#include "effect/EffectId.h"
#include "effect/EffectMsg.h"
#include "effect/prim/PrimMotion.h"
#include "effect/prim/QuadWriter.h"
#include "world/Scene.h"

namespace {

using enum BlendKind;

constexpr int kSpeed = 1; // in m_values

PRIM_PART& Head(CEffectPrim& prim)
{
    return prim.m_parts[0];
}

void FlyOn(PRIM_PART& part)
{
    FlyPart(part, part.m_values[kSpeed]);
}

// Heads the part from the primitive's place towards a point.
void AimFromPrim(const CEffectPrim& prim, PRIM_PART& part, const C3dVector& target)
{
    part.m_angle = static_cast<int16_t>(GetAngleFromDir(target.x - prim.m_pos.x, target.z - prim.m_pos.z));
}

// Every part takes the place and the turn of the one in front, at four fifths of its alpha.
void CopyTrail(CEffectPrim& prim)
{
    for (int i = kPartCount - 1; i > 0; --i) {
        PRIM_PART& part = prim.m_parts[i];
        const PRIM_PART& front = prim.m_parts[i - 1];
        part.m_offset = front.m_offset;
        part.m_count = front.m_count;
        part.m_alpha = static_cast<int16_t>(ToInt(0.8f * front.m_alpha));
    }
}

void LaunchFromPlayer(EffectId id, C3dVector* place, C3dVector* values = nullptr)
{
    CGameActor* player = CurrentPlayerActor();
    if (!player)
        return;
    if (CVorEffect* effect = player->LaunchEffect(id))
        SendToEffect(effect, EffectMsg::SetTarget, place, values ? MsgArg(values) : kNoArg);
}

// 97: a sprite that flies at the point in the primitive's m_offset and leaves a burst behind every fourth tick.
// m_vertexFlags[2] is the style of RenderTintedSquares; style 1 also makes the trail follow closer.

void StepAimedSprite(CEffectPrim& prim)
{
    constexpr int kBurstPeriod = 4;
    PRIM_PART* const stepped = StepFacingHead(prim);
    if (!stepped)
        return;
    PRIM_PART& head = *stepped;
    const int tick = head.m_tick;
    const bool isClose = head.m_vertexFlags[2] == 1;
    if (isClose) {
        if (tick <= 10)
            head.m_alpha += 25;
        head.m_alpha = std::min<int16_t>(head.m_alpha, 255);
    }
    if (IsDue(tick, isClose ? 1 : 3))
        PushTrailEchoes(prim);
    SpinBack(head.m_spin, 15);
    if (tick == 1)
        AimPart(head, prim.m_offset);
    FlyOn(head);
    if (IsDue(tick, kBurstPeriod))
        LaunchFromPlayer(EffectId::ShockBurst, &head.m_offset);
}

// 116: a sprite that flies straight on.
void StepStraightSprite(CEffectPrim& prim)
{
    PRIM_PART* const stepped = StepFacingHead(prim);
    if (!stepped)
        return;
    PRIM_PART& head = *stepped;
    const int tick = head.m_tick;
    if (IsDue(tick, 3))
        PushTrailEchoes(prim);
    SpinBack(head.m_spin, 15);
    if (tick <= 5)
        Raise(head.m_alpha, 45);
    if (tick >= 15)
        Lower(head.m_alpha, 10);
    FlyOn(head);
}

// 127: a sprite at Vec 2 from the primitive that sinks m_values[1] a tick until the tick in m_vertexFlags[4], and
// then stays and fades.
void StepSinkingSprite(CEffectPrim& prim)
{
    PRIM_PART* const stepped = StepFacingHead(prim);
    if (!stepped)
        return;
    PRIM_PART& head = *stepped;
    const int tick = head.m_tick;
    PushTrailEchoes(prim, 100);
    if (tick <= 10)
        head.m_alpha += 20;
    if (tick < head.m_vertexFlags[4]) {
        SpinBack(head.m_spin, 15);
        head.Vec(2).y += head.m_values[kSpeed];
        head.m_offset = prim.m_pos + head.Vec(2);
    } else {
        Lower(head.m_alpha, 10);
    }
}

// 119 and 126: a square that spins by m_count, flies at the point in the primitive's m_offset, speeds up and fades.

struct AimedFade {
    int fadeIn, cap, fadeOut;
};

void StepAimedSquare(CEffectPrim& prim, const AimedFade& fade)
{
    PRIM_PART& head = Head(prim);
    if (!head.IsActive())
        return;
    const int tick = ++head.m_tick;
    Turn(head.m_count, 30);
    if (tick == 1) {
        AimFromPrim(prim, head, prim.m_offset);
    } else if (tick <= 10) {
        Raise(head.m_alpha, fade.fadeIn, fade.cap);
        head.m_values[kSpeed] *= 1.02f;
    } else {
        head.m_alpha -= fade.fadeOut;
        head.m_values[kSpeed] *= 1.04f;
        if (head.m_alpha < 0) {
            head.m_alpha = 0;
            head.m_active = 0;
        }
    }
    FlyOn(head);
    if (IsDue(tick, 3))
        CopyTrail(prim);
}

// 122 and 125: a square that starts off sideways from its target, m_targetId, and circles in one sense until it
// points at it. 122 gives up after a while, or flies back to the primitive when the target has gone; 125 gives up
// as soon as it points at the target, or when there is none.

enum HomingState : int8_t { kHoming = 0, kFading = 10, kReturning = 20 };
constexpr int kHomingState = 1;  // in m_vertexFlags
constexpr int kTurnSense = 2;    // in m_vertexFlags: 0 turns by negative steps
constexpr int kGivesUpEarly = 4; // in m_vertexFlags: 1 makes 122 give up after 90 ticks, not 140

struct Homing {
    bool givesUpAligned; // 125
    int fadeIn, cap;
};

int TurnStep(const PRIM_PART& part, int size)
{
    return part.m_vertexFlags[kTurnSense] == 0 ? -size : size;
}

// The first tick's heading: away from the target.
int StartingTurn(const PRIM_PART& part, const Homing& homing)
{
    if (!homing.givesUpAligned)
        return part.m_vertexFlags[kTurnSense] == 0 ? 90 : -90;
    const int away = 25 + RandBelow(21);
    return part.m_vertexFlags[kTurnSense] == 0 ? away : -away;
}

// Turns by 5 unless the head points within 3 degrees of the goal; tells whether it did.
bool TurnTowards(PRIM_PART& head, const C3dVector& goal)
{
    const int want = GetAngleFromDir(goal.x - head.m_offset.x, goal.z - head.m_offset.z);
    if (head.m_angle >= want - 3 && head.m_angle <= want + 3)
        return false;
    Turn(head.m_angle, static_cast<int16_t>(TurnStep(head, 5)));
    return true;
}

void FadeAll(CEffectPrim& prim, int step)
{
    for (PRIM_PART& part : prim.m_parts) {
        part.m_alpha -= step;
        if (part.m_alpha < 0) {
            part.m_alpha = 0;
            part.m_active = 0;
        }
    }
}

void StepHomingSquare(CEffectPrim& prim, const Homing& homing)
{
    PRIM_PART& head = Head(prim);
    if (!head.IsActive())
        return;
    const int tick = ++head.m_tick;
    int8_t& state = head.m_vertexFlags[kHomingState];
    const CGameActor* target = GetGameActorByAid(prim.m_targetId);
    if (!target) {
        if (homing.givesUpAligned)
            state = kFading;
        else if (state < kFading)
            state = kReturning;
        if (tick == 1)
            return;
    }
    Turn(head.m_count, 30);
    if (tick == 1) {
        AimFromPrim(prim, head, target->m_pos);
        Turn(head.m_angle, static_cast<int16_t>(StartingTurn(head, homing)));
    } else if (InRange(tick, 2, 20)) {
        Raise(head.m_alpha, homing.fadeIn, homing.cap);
    } else if (tick > 20 &&
               (homing.givesUpAligned || tick > 140 || (tick > 90 && head.m_vertexFlags[kGivesUpEarly] == 1))) {
        state = kFading;
    }
    if (tick >= 6) {
        switch (state) {
        case kHoming:
            if (target && !TurnTowards(head, target->m_pos) && homing.givesUpAligned)
                state = kFading;
            break;
        case kFading:
            FadeAll(prim, 5);
            Turn(head.m_angle, static_cast<int16_t>(TurnStep(head, 1)));
            break;
        case kReturning:
            if (!homing.givesUpAligned) {
                TurnTowards(head, prim.m_pos);
                if (tick > 50)
                    state = kFading;
            }
            break;
        default:
            break;
        }
    }
    FlyOn(head);
    if (IsDue(tick, 3))
        CopyTrail(prim);
}

void RenderFlatLayerSquares(CEffectPrim& prim, QuadWriter& out)
{
    constexpr int kColourKind = 3; // in m_vertexFlags
    for (PRIM_PART& part : VisibleParts(prim)) {
        const int kind = part.m_vertexFlags[kColourKind];
        if (kind < 0 || kind > 2)
            continue;
        out.DrawQuad(Moved(SquareAt(part.m_count + 90, part.m_scale), part.m_offset),
                     {.alpha = part.m_alpha,
                      .colour = kind == 0   ? Tint{80, 80, 255}
                                : kind == 1 ? Tint{80, 255, 80}
                                            : Tint{},
                      .blend = kind == 2 ? Alpha : Add,
                      .absolute = true});
    }
}

// Stands in the vertical plane of the part's heading.
void RenderUprightSquares(CEffectPrim& prim, QuadWriter& out)
{
    for (PRIM_PART& part : VisibleParts(prim)) {
        const C3dVector way = Direction(part.m_angle);
        Quad square;
        for (int k = 0; k < 4; ++k) {
            const int a = Wrap(part.m_count + 90 * (k + 1), 360);
            const float across = part.m_scale * GetCos(a);
            square[k] = part.m_offset + C3dVector{across * way.x, part.m_scale * GetSin(a), across * way.z};
        }
        out.DrawQuad(square, {.alpha = part.m_alpha, .colour = {80, 255, 80}, .absolute = true});
    }
}

// 120: parts that fly at the point in the primitive's m_offset. What it leaves behind depends on part 0's
// m_vertexFlags[0]; as the drawing launches it, it comes once for every frame drawn.

void StepUnseenMover(CEffectPrim& prim)
{
    for (PRIM_PART& part : ActiveParts(prim)) {
        if (++part.m_tick == 1)
            AimFromPrim(prim, part, prim.m_offset);
        FlyOn(part);
    }
}

void LaunchAlongPath(CEffectPrim& prim, QuadWriter&)
{
    constexpr int kRingPeriod = 8;
    PRIM_PART& head = Head(prim);
    if (!head.IsActive())
        return;
    switch (head.m_vertexFlags[0]) {
    case 0:
        if (IsDue(head.m_tick, kRingPeriod)) {
            C3dVector values{static_cast<float>(head.m_tick), IsDue(head.m_tick, 2 * kRingPeriod) ? 0.0f : 1.0f, 0};
            LaunchFromPlayer(EffectId::RingWave, &head.m_offset, &values);
        }
        break;
    case 1:
        LaunchFromPlayer(EffectId::ThunderSparkleBurst, &head.m_offset);
        break;
    default:
        break;
    }
}

const PrimRows kRows{
    {{97}, StepAimedSprite},
    {{116}, StepStraightSprite},
    {{127}, StepSinkingSprite},
    {{119},
     [](CEffectPrim& prim) { StepAimedSquare(prim, {.fadeIn = 25, .cap = 250, .fadeOut = 5}); },
     RenderFlatLayerSquares},
    {{126},
     [](CEffectPrim& prim) { StepAimedSquare(prim, {.fadeIn = 6, .cap = 60, .fadeOut = 3}); },
     RenderUprightSquares},
    {{122}, [](CEffectPrim& prim) { StepHomingSquare(prim, {.givesUpAligned = false, .fadeIn = 15, .cap = 250}); }},
    {{125}, [](CEffectPrim& prim) { StepHomingSquare(prim, {.givesUpAligned = true, .fadeIn = 8, .cap = 120}); }},
    {.ids = {122, 125}, .render = RenderFlatLayerSquares},
    {{120}, StepUnseenMover, LaunchAlongPath},
};

} // namespace
