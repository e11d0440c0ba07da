// The timing and aim that attacks and skills have in common.
#pragma once

#include "actor/CGameActor.h"
#include "base/Numeric.h"

constexpr int ValidHitCount(int count)
{
    return InRange(count, 1, 36) ? count : 1;
}

constexpr float FlinchFactor(int attackedMotionTime)
{
    return static_cast<float>(attackedMotionTime) / kNormalFlinchTime;
}

// The flight of the two skeleton archers' arrows.
constexpr uint32_t ArrowDelayMs(int job)
{
    return IsOneOf(job, 1016, 1420) ? 192 : 0;
}

// The clock time at which the motion just begun reaches its blow.
uint32_t BlowTime(const CGameActor& attacker);

// A target that is out of sight must be on the side away from the player.
C3dVector PointToFace(const CGameActor& actor, const CGameActor* target);
