// Small shapes in the scene: flying pyramids, swinging ribbons, trails of rings, cones and spheres.
#include "effect/prim/Hoops.h"

namespace {

// Moves by a vector given in the frame of m_matrix.
void Travel(CEffectPrim& prim, const C3dVector& move)
{
    // m_tip holds this tick's move turned by m_matrix, and m_offset sums the moves made so far.
    // m_pos is rebuilt from the anchor and that sum, so the shape keeps the way it has travelled
    // when the anchor shifts. A change of m_matrix bends later moves but not those already summed.
    prim.m_tip = move * prim.m_matrix;
    prim.m_offset += prim.m_tip;
    AnchorToOwner(prim);
    prim.m_pos = prim.m_anchor + prim.m_offset;
}

void StepPyramid(CEffectPrim& prim)
{
    constexpr uint32_t kHalts = 0x1;       // at tick m_period
    constexpr uint32_t kLeavesSolid = 0x2; // changes pace before its end, in place of fading
    constexpr int kLeavingTicks = 30;
    // The new pace comes in before the acceleration is added, so the first move after the change
    // is already m_nextSpeed + m_nextAccel: 2 and 0.5 give 2.5.
    if (prim.m_frame == prim.m_changeTick) {
        prim.m_speed = prim.m_nextSpeed;
        prim.m_accel = prim.m_nextAccel;
    }
    prim.m_speed += prim.m_accel;
    Travel(prim, {0, 0, prim.m_speed});
    // Tested after Travel, so the move of tick m_period is still made. The acceleration is cleared
    // as well, or the shape would creep off again on the next tick. A later m_changeTick can still
    // set it moving.
    if ((prim.m_flags & kHalts) && prim.m_frame == prim.m_period)
        prim.m_speed = prim.m_accel = 0;
    // A shape that leaves solid gets no keyframe update. With a lifetime of 100 it takes its
    // leaving pace at tick 70 and first moves by it at tick 71, since Travel has already run.
    if (!(prim.m_flags & kLeavesSolid)) {
        prim.UpdateKeyframes();
    } else if (prim.m_frame == int64_t{prim.m_lifetime} - kLeavingTicks) {
        prim.m_speed = prim.m_params[1];
        prim.m_accel = prim.m_params[4];
    }
}

void StepRibbon(CEffectPrim& prim)
{
    AnchorToOwner(prim);
    // Angle 0 lies towards -z and 90 towards +x.
    const auto pointAt = [&](float angle, float y) {
        const int degrees = ToInt(angle);
        return prim.m_anchor + C3dVector{GetSin(degrees) * prim.m_distance, y, -GetCos(degrees) * prim.m_distance};
    };
    const C3dVector from = pointAt(prim.m_angle, 0), to = pointAt(prim.m_angle + prim.m_angleSpeed, prim.m_heightSpeed);
    const C3dVector up{0, -prim.m_size, 0};
    prim.m_matrix3 = {from, to, from + up, to + up};
    prim.UpdateKeyframes();
    prim.ShiftTrail();
    // Advanced only once the face is built, so the next face starts at the angle where this one
    // ended. Moving this up would leave gaps between the faces.
    prim.m_angle += prim.m_angleSpeed;
    prim.m_anchorOffset.y += prim.m_heightSpeed;
}

void StepRingTrail(CEffectPrim& prim)
{
    // The same pair that changes m_speed in StepPyramid here changes the growth of m_distance, the
    // radius of the ring.
    if (prim.m_frame == prim.m_changeTick) {
        prim.m_distanceSpeed = prim.m_nextSpeed;
        prim.m_distanceAccel = prim.m_nextAccel;
    }
    prim.m_speed += prim.m_accel;
    Accelerate(prim.m_angle, prim.m_angleSpeed, prim.m_angleAccel);
    Accelerate(prim.m_grow, prim.m_growSpeed, prim.m_growAccel);
    GrowHoop(prim);
    RotateXY(prim);
    Travel(prim, {0, 0, prim.m_speed});
    prim.UpdateKeyframes();
    prim.ShiftTrail();
}

void RenderRingTrail(CEffectPrim& prim, QuadWriter& out)
{
    for (const PRIM_TRAIL& ring : prim.Trail()) {
        DrawHoop(out, prim.m_spread, 0, prim.m_renderFlags, [&](HoopEdge edge, int degrees) {
            // The band lies inside m_distance: a distance of 5 and a size of 2 put its edges at 5
            // and 3. The ring is flat in local x and y, so it faces along z, the axis
            // StepRingTrail moves it on.
            const float radius = ring.m_distance - (edge == HoopEdge::Inner ? prim.m_size : 0);
            const C3dVector point{radius * GetCos(degrees), radius * GetSin(degrees), 0};
            // Place, radius and colour are the trail entry's own, but m_matrix is the primitive's
            // present one, so older rings turn with the newest.
            return out.Project(ring.m_pos + point * prim.m_matrix, ring.m_argb, 0, 0);
        });
    }
}

void StepCone(CEffectPrim& prim)
{
    constexpr uint32_t kClosesAtTop = 0x1; // from m_fadeOutTick to its end
    prim.m_speed += prim.m_accel;
    RotateXY(prim);
    Travel(prim, {0, -prim.m_speed, 0});
    prim.m_angle += prim.m_angleSpeed;
    Accelerate(prim.m_level, prim.m_levelSpeed, prim.m_levelAccel);
    Accelerate(prim.m_grow, prim.m_growSpeed, prim.m_growAccel);
    Accelerate(prim.m_height, prim.m_heightSpeed, prim.m_heightAccel);
    // Caps the height but leaves m_heightSpeed running; there is no lower bound here.
    prim.m_height = std::min(prim.m_height, prim.m_limit);
    // Shares the radius of the top edge over the ticks left. With a level of 12, a lifetime of 100
    // and frame 89 the divisor is 12 and the speed -1. The + 1 keeps the divisor above zero when
    // this falls on the last tick. The level has already moved this tick, so closing starts on the
    // next.
    if ((prim.m_flags & kClosesAtTop) && prim.m_frame == prim.m_fadeOutTick)
        prim.m_levelSpeed = -(prim.m_level / static_cast<float>(int64_t{prim.m_lifetime} - prim.m_frame + 1));
    prim.UpdateKeyframes();
    prim.AdvanceTextureFrame();
}

// StepCone turns it once more, so it spins at twice m_angleSpeed.
void StepTumblingCone(CEffectPrim& prim)
{
    Accelerate(prim.m_angle, prim.m_angleSpeed, prim.m_angleAccel);
    Accelerate(prim.m_pitch, prim.m_pitchSpeed, prim.m_pitchAccel);
    StepCone(prim);
}

void RenderCone(CEffectPrim& prim, QuadWriter& out)
{
    DrawHoop(out, prim.m_spread, prim.m_curMotion, RenderFlags::kAlpha, [&](HoopEdge edge, int degrees) {
        // The inner edge is the base, of radius m_grow at y = 0, and the other is the top, of
        // radius m_level, m_height above it, as -y is up. Equal radii make a tube and a level of 0
        // a point.
        const C3dVector point = edge == HoopEdge::Inner
                                    ? Direction(degrees) * prim.m_grow
                                    : Direction(degrees) * prim.m_level - C3dVector{0, prim.m_height, 0};
        return out.Project(prim.m_pos + point * prim.m_matrix, prim.m_argb, 0, 0);
    });
}

void StepSphere(CEffectPrim& prim)
{
    AnchorToOwner(prim);
    prim.m_pos = prim.m_anchor;
    Accelerate(prim.m_distance, prim.m_distanceSpeed, prim.m_distanceAccel);
    prim.m_angle += prim.m_angleSpeed;
    prim.UpdateKeyframes();
}

// The writer's limit of 512 triangles keeps it within 256 quads.
void RenderSphere(CEffectPrim& prim, QuadWriter& out)
{
    const auto corner = [&](float fromPole, float longitude) {
        // The pitch runs from -90 at one pole through 0 at the equator to 90 at the other. Angles
        // are made whole for the turn, while the texture coordinates keep their fractions.
        C3dMatrix turn;
        turn.MakeXRotation(GetRadian(ToInt(fromPole - 90))).AppendYRotation(GetRadian(ToInt(longitude)));
        const C3dVector point = C3dVector{0, 0, prim.m_distance} * turn;
        return out.Project(prim.m_pos + point, prim.m_argb, longitude / 360, fromPole / 180);
    };
    WalkSegments(prim.m_spread, [&](float near, float far) {
        // Bands that would pass the far pole are dropped, not cut, so m_spread must divide 180 for
        // the sphere to close.
        if (far > 180)
            return;
        WalkSegments(prim.m_spread, [&](float from, float to) {
            if (to > 360)
                return;
            // These two corners are the diagonal that both triangles share. They use it in
            // opposite directions, which gives both the same winding.
            const ScreenVertex nearEnd = corner(near, to), farStart = corner(far, from);
            out.DrawTriangle({corner(near, from), nearEnd, farStart}, 0, RenderFlags::kAlpha);
            out.DrawTriangle({corner(far, to), farStart, nearEnd}, 0, RenderFlags::kAlpha);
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
