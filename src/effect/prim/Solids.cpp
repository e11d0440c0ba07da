// Small shapes in the scene: flying pyramids, swinging ribbons, trails of rings, cones and spheres.
#include "effect/prim/Hoops.h"

namespace {

// Moves by a vector given in the frame of m_dirMatrix.
void Travel(CEffectPrim& prim, const C3dVector& move)
{
    prim.m_velocity = move * prim.m_dirMatrix;
    prim.m_offset += prim.m_velocity;
    AnchorToOwner(prim);
    prim.m_pos = prim.m_basePos + prim.m_offset;
}

void StepPyramid(CEffectPrim& prim)
{
    constexpr uint32_t kHalts = 0x1;       // at tick m_interval
    constexpr uint32_t kLeavesSolid = 0x2; // changes pace before its end, in place of fading
    constexpr int kLeavingTicks = 30;
    if (prim.m_age == prim.m_eventTick) {
        prim.m_distance = prim.m_altSpeed;
        prim.m_speed = prim.m_altAccel;
    }
    prim.m_distance += prim.m_speed;
    Travel(prim, {0, 0, prim.m_distance});
    if ((prim.m_flags & kHalts) && prim.m_age == prim.m_interval)
        prim.m_distance = prim.m_speed = 0;
    if (!(prim.m_flags & kLeavesSolid)) {
        prim.UpdateKeyframes();
    } else if (prim.m_age == int64_t{prim.m_life} - kLeavingTicks) {
        prim.m_distance = prim.m_params[1];
        prim.m_speed = prim.m_params[4];
    }
}

void StepRibbon(CEffectPrim& prim)
{
    AnchorToOwner(prim);
    const auto pointAt = [&](float angle, float y) {
        const int degrees = ToInt(angle);
        return prim.m_basePos + C3dVector{GetSin(degrees) * prim.m_radius, y, -GetCos(degrees) * prim.m_radius};
    };
    const C3dVector from = pointAt(prim.m_angle, 0), to = pointAt(prim.m_angle + prim.m_angleSpeed, prim.m_heightSpeed);
    const C3dVector up{0, -prim.m_size, 0};
    prim.m_quadCorners = {from, to, from + up, to + up};
    prim.UpdateKeyframes();
    prim.ShiftTrail();
    prim.m_angle += prim.m_angleSpeed;
    prim.m_extraOffset.y += prim.m_heightSpeed;
}

void StepRingTrail(CEffectPrim& prim)
{
    if (prim.m_age == prim.m_eventTick) {
        prim.m_radiusSpeed = prim.m_altSpeed;
        prim.m_radiusAccel = prim.m_altAccel;
    }
    prim.m_distance += prim.m_speed;
    Accelerate(prim.m_angle, prim.m_angleSpeed, prim.m_angleAccel);
    Accelerate(prim.m_lowerRadius, prim.m_lowerRadiusSpeed, prim.m_lowerRadiusAccel);
    GrowHoop(prim);
    RotateXY(prim);
    Travel(prim, {0, 0, prim.m_distance});
    prim.UpdateKeyframes();
    prim.ShiftTrail();
}

void RenderRingTrail(CEffectPrim& prim, QuadWriter& out)
{
    for (const PRIM_TRAIL& ring : prim.Trail()) {
        DrawHoop(out, prim.m_spread, 0, prim.m_renderFlags, [&](HoopEdge edge, int degrees) {
            const float radius = ring.m_radius - (edge == HoopEdge::Inner ? prim.m_size : 0);
            const C3dVector point{radius * GetCos(degrees), radius * GetSin(degrees), 0};
            return out.Project(ring.m_pos + point * prim.m_dirMatrix, ring.m_argb, 0, 0);
        });
    }
}

void StepCone(CEffectPrim& prim)
{
    constexpr uint32_t kClosesAtTop = 0x1; // from m_fadeOutTick to its end
    prim.m_distance += prim.m_speed;
    RotateXY(prim);
    Travel(prim, {0, -prim.m_distance, 0});
    prim.m_angle += prim.m_angleSpeed;
    Accelerate(prim.m_upperRadius, prim.m_upperRadiusSpeed, prim.m_upperRadiusAccel);
    Accelerate(prim.m_lowerRadius, prim.m_lowerRadiusSpeed, prim.m_lowerRadiusAccel);
    Accelerate(prim.m_height, prim.m_heightSpeed, prim.m_heightAccel);
    prim.m_height = std::min(prim.m_height, prim.m_heightMax);
    if ((prim.m_flags & kClosesAtTop) && prim.m_age == prim.m_fadeOutTick)
        prim.m_upperRadiusSpeed = -(prim.m_upperRadius / static_cast<float>(int64_t{prim.m_life} - prim.m_age + 1));
    prim.UpdateKeyframes();
    prim.AdvanceTextureFrame();
}

// StepCone turns it once more, so it spins at twice m_angleSpeed.
void StepTumblingCone(CEffectPrim& prim)
{
    Accelerate(prim.m_angle, prim.m_angleSpeed, prim.m_angleAccel);
    Accelerate(prim.m_angle2, prim.m_angle2Speed, prim.m_angle2Accel);
    StepCone(prim);
}

void RenderCone(CEffectPrim& prim, QuadWriter& out)
{
    DrawHoop(out, prim.m_spread, prim.m_curMotion, RenderFlags::kAlpha, [&](HoopEdge edge, int degrees) {
        const C3dVector point = edge == HoopEdge::Inner
                                    ? Direction(degrees) * prim.m_lowerRadius
                                    : Direction(degrees) * prim.m_upperRadius - C3dVector{0, prim.m_height, 0};
        return out.Project(prim.m_pos + point * prim.m_dirMatrix, prim.m_argb, 0, 0);
    });
}

void StepSphere(CEffectPrim& prim)
{
    AnchorToOwner(prim);
    prim.m_pos = prim.m_basePos;
    Accelerate(prim.m_radius, prim.m_radiusSpeed, prim.m_radiusAccel);
    prim.m_angle += prim.m_angleSpeed;
    prim.UpdateKeyframes();
}

void RenderSphere(CEffectPrim& prim, QuadWriter& out)
{
    constexpr int kMostQuads = 256;
    const auto corner = [&](float fromPole, float longitude) {
        C3dMatrix turn;
        turn.MakeXRotation(GetRadian(ToInt(fromPole - 90))).AppendYRotation(GetRadian(ToInt(longitude)));
        const C3dVector point = C3dVector{0, 0, prim.m_radius} * turn;
        return out.Project(prim.m_pos + point, prim.m_argb, longitude / 360, fromPole / 180);
    };
    int quads = 0;
    WalkSegments(prim.m_spread, [&](float near, float far) {
        if (far > 180 || quads >= kMostQuads)
            return;
        WalkSegments(prim.m_spread, [&](float from, float to) {
            if (to > 360)
                return;
            const ScreenVertex nearEnd = corner(near, to), farStart = corner(far, from);
            out.DrawTriangle({corner(near, from), nearEnd, farStart}, 0, RenderFlags::kAlpha);
            out.DrawTriangle({corner(far, to), farStart, nearEnd}, 0, RenderFlags::kAlpha);
            ++quads;
        });
    });
}

const PrimRows kRows{
    {{9}, StepPyramid},
    {{10, 11}, StepRibbon},
    {{12}, StepRingTrail, RenderRingTrail},
    {{13}, StepTumblingCone, RenderCone},
    {{14}, StepSphere, RenderSphere},
    {{18}, StepCone},
};

} // namespace
