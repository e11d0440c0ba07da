// How builders send a primitive to the effect's target point.
#pragma once

#include "base/CodePage.h"
#include "effect/skill/Pacing.h"

// Straight there over the primitive's life, facing the way it flies. Set m_lifetime first.
inline void FlyToTarget(CEffectPrim& prim, const C3dVector& target)
{
    prim.TurnTo(target.x, target.z);
    prim.m_angle = -prim.m_heading;
    prim.m_heading = 180 - prim.m_heading;
    if (prim.m_heading < 0)
        prim.m_heading += 360;
    prim.m_speed = -prim.GetDistance(target.x, target.z) / prim.m_lifetime;
    prim.m_matrix = TurnedBy(ToInt(prim.m_angle));
}

// Up and over, arriving as the primitive's life ends: `rise` is its first upward speed, `pace` how many times the
// distance it covers forwards. Set m_lifetime first.
inline void ArcToTarget(CEffectPrim& prim, const C3dVector& target, float pace, float rise)
{
    const float ticks = prim.m_lifetime;
    prim.m_distance = prim.GetDistance(target.x, target.z);
    prim.TurnTo(target.x, target.z);
    prim.m_angle = -prim.m_heading;
    prim.m_speed = prim.m_distance / ticks * pace;
    prim.m_backSpeed = rise;
    prim.m_backAccel = rise / ticks * -2;
    prim.m_pitchSpeed = -2;
    prim.m_pitchAccel = -2 / ticks * -2;
    prim.m_matrix = TurnedBy(ToInt(prim.m_angle));
    prim.m_sway = C3dVector{0, 0, 1} * prim.m_matrix;
    prim.m_axis = prim.m_sway;
}

// It reaches the target point as its life ends, or misses it by `veer` degrees.
inline CEffectPrim& LaunchFireBall(CVorEffect& effect, float size, float veer)
{
    const C3dVector& target = effect.m_targetPos;
    CEffectPrim& ball = LaunchFor(effect, 5, 20);
    ball.m_flags |= 0x120;
    ball.m_anchorOffset.y = -15;
    ball.TurnTo(target.x, target.z);
    Turn(ball.m_heading, veer);
    ball.m_angle = -ball.m_heading;
    ball.m_heading = 180 - ball.m_heading;
    Turn(ball.m_heading);
    ball.m_matrix = TurnedBy(ToInt(ball.m_angle));
    ball.m_speed = -ball.GetDistance(target.x, target.z) / ball.m_lifetime;
    ball.m_size = size;
    ball.m_actDelay = 1;
    ball.SetSprAndAct("이팩트\\fireball"_ko);
    return ball;
}
