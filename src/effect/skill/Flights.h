// How builders send a primitive to the effect's target point.
#pragma once

#include "base/CodePage.h"
#include "effect/skill/Pacing.h"

// Straight there over the primitive's life, facing the way it flies. Set m_life first.
inline void FlyToTarget(CEffectPrim& prim, const C3dVector& target)
{
    prim.TurnTo(target.x, target.z);
    prim.m_angle = -prim.m_heading;
    prim.m_heading = 180 - prim.m_heading;
    if (prim.m_heading < 0)
        prim.m_heading += 360;
    prim.m_distance = -prim.GetDistance(target.x, target.z) / prim.m_life;
    prim.m_dirMatrix = TurnedBy(ToInt(prim.m_angle));
}

// Up and over, arriving as the primitive's life ends: `rise` is its first upward speed, `pace` how many times the
// distance it covers forwards. Set m_life first.
inline void ArcToTarget(CEffectPrim& prim, const C3dVector& target, float pace, float rise)
{
    const float ticks = prim.m_life;
    prim.m_radius = prim.GetDistance(target.x, target.z);
    prim.TurnTo(target.x, target.z);
    prim.m_angle = -prim.m_heading;
    prim.m_distance = prim.m_radius / ticks * pace;
    prim.m_vSpeed = rise;
    prim.m_vAccel = rise / ticks * -2;
    prim.m_angle2Speed = -2;
    prim.m_angle2Accel = -2 / ticks * -2;
    prim.m_dirMatrix = TurnedBy(ToInt(prim.m_angle));
    prim.m_drift = C3dVector{0, 0, 1} * prim.m_dirMatrix;
    prim.m_spinAxis = prim.m_drift;
}

// It reaches the target point as its life ends, or misses it by `veer` degrees.
inline CEffectPrim& LaunchFireBall(CVorEffect& effect, float size, float veer)
{
    const C3dVector& target = effect.m_targetPos;
    CEffectPrim& ball = LaunchFor(effect, 5, 20);
    ball.m_flags |= 0x120;
    ball.m_extraOffset.y = -15;
    ball.TurnTo(target.x, target.z);
    Turn(ball.m_heading, veer);
    ball.m_angle = -ball.m_heading;
    ball.m_heading = 180 - ball.m_heading;
    Turn(ball.m_heading);
    ball.m_dirMatrix = TurnedBy(ToInt(ball.m_angle));
    ball.m_distance = -ball.GetDistance(target.x, target.z) / ball.m_life;
    ball.m_size = size;
    ball.m_actDelay = 1;
    ball.SetSprAndAct("이팩트\\fireball"_ko);
    return ball;
}
