// Orbiting pictures, diamonds, fans, rings and streaks that lie flat on the screen.
#include "effect/prim/Hoops.h"
#include "graphics/CRenderer.h"

namespace {

// Steps and draws simple screen figures from a centre, a length and an angle. A step puts the
// owner's screen anchor into m_pos, or into m_anchor for an orbit, before it advances the sizes
// and angles; the renderer builds its corners around m_pos through VertexAt or PolarVertex. The
// streak differs, as its m_pos is a point in the world that is projected first. Fields change
// their meaning with the figure, so check both step and renderer before reusing one.
constexpr uint32_t kStopsAtFloor = 0x1; // a fan that has shrunk to nothing does not bounce back

// Overwrites x and y but leaves z alone.
void PlaceAtScreenAnchor(const CEffectPrim& prim, C3dVector& point)
{
    point.x = prim.Owner().m_screenX + prim.m_anchorOffset.x;
    point.y = prim.Owner().m_screenY + prim.m_anchorOffset.y;
}

ScreenVertex VertexAt(const CEffectPrim& prim, float x, float y, float u = 0, float v = 0)
{
    return {prim.m_pos.x + x, prim.m_pos.y + y, kScreenZ, kScreenRhw, prim.m_argb, u, v};
}

// 0 degrees points right, and angles grow counter-clockwise.
ScreenVertex PolarVertex(const CEffectPrim& prim, float radius, int degrees, float u = 0, float v = 0)
{
    // The sine is negated because screen y grows downwards: radius 10 at 90 degrees lies at (0,
    // -10).
    return VertexAt(prim, radius * GetCos(degrees), -radius * GetSin(degrees), u, v);
}

// Here 0 degrees points up, and angles grow clockwise.
bool StepOrbit(CEffectPrim& prim)
{
    // m_anchor is the centre and m_pos the place on the orbit, worked out after the angle and
    // distance have advanced. A distance of 50 at 90 degrees lies 50 to the right.
    PlaceAtScreenAnchor(prim, prim.m_anchor);
    Accelerate(prim.m_distance, prim.m_distanceSpeed, prim.m_distanceAccel);
    Accelerate(prim.m_angle, prim.m_angleSpeed, prim.m_angleAccel);
    Accelerate(prim.m_roll, prim.m_rollSpeed, prim.m_rollAccel);
    Accelerate(prim.m_radius, prim.m_radiusSpeed, prim.m_radiusAccel);
    Accelerate(prim.m_height, prim.m_heightSpeed, prim.m_heightAccel);
    prim.m_pos.x = prim.m_anchor.x + GetSin(ToInt(prim.m_angle)) * prim.m_distance;
    prim.m_pos.y = prim.m_anchor.y - GetCos(ToInt(prim.m_angle)) * prim.m_distance;
    prim.UpdateKeyframes();
    return prim.AdvanceTextureFrame();
}

void RenderDiamond(CEffectPrim& prim, QuadWriter& out)
{
    const float halfWidth = prim.m_radius * 0.5f, halfHeight = prim.m_height * 0.5f;
    // A sixth of the half height, which lifts the left corner and lowers the right one: a height
    // of 120 gives 60 - 50 = 10 either way.
    const float slant = halfHeight - halfHeight / 1.2f;
    const float c = GetCos(ToInt(prim.m_roll)), s = GetSin(ToInt(prim.m_roll));
    const auto corner = [&](float x, float y, float u, float v) {
        return VertexAt(prim, c * x - s * y, c * y + s * x, u, v);
    };
    const ScreenVertex top = corner(0, -halfHeight, 0.5f, 0);
    // The bottom is opaque white whatever m_argb is, so the colour runs into white towards it.
    ScreenVertex bottom = corner(0, halfHeight, 0.5f, 1);
    bottom.colour = Argb(0xFFFFFFFF);
    out.DrawTriangle({corner(-halfWidth, -slant, 0, 0.5f), bottom, top}, prim.m_curMotion, RenderFlags::kAlpha);
    out.DrawTriangle({corner(halfWidth, slant, 1, 0.5f), bottom, top}, prim.m_curMotion, RenderFlags::kAlpha);
}

void StepFan(CEffectPrim& prim)
{
    PlaceAtScreenAnchor(prim, prim.m_pos);
    if ((prim.m_flags & kStopsAtFloor) && prim.m_height <= 0)
        prim.m_heightSpeed = prim.m_heightAccel = 0;
    // The staged travel speed and acceleration drive the angle here. This follows the floor check,
    // so a stopped fan can be given a new speed.
    if (prim.m_frame == prim.m_changeTick) {
        prim.m_heightSpeed = prim.m_nextHeightSpeed;
        prim.m_angleSpeed = prim.m_nextSpeed;
        prim.m_angleAccel = prim.m_nextAccel;
    }
    // Without acceleration, a height of 3 at speed -5 ends one tick at -2; the next puts it back
    // to 0, turns the speed to 5 and ends at 5.
    if (prim.m_height < 0) {
        prim.m_height = 0;
        prim.m_heightSpeed = -prim.m_heightSpeed;
    }
    Accelerate(prim.m_angle, prim.m_angleSpeed, prim.m_angleAccel);
    Accelerate(prim.m_height, prim.m_heightSpeed, prim.m_heightAccel);
    prim.m_spread += prim.m_radiusSpeed;
    prim.UpdateKeyframes();
}

void RenderFan(CEffectPrim& prim, QuadWriter& out)
{
    // The spread opens to both sides: angle 90 with spread 15 puts the arms at 75 and 105 degrees.
    // The centre stays at m_pos, and m_height is the length of the arms.
    out.DrawTriangle({VertexAt(prim, 0, 0, 0.5f, 0),
                      PolarVertex(prim, prim.m_height, ToInt(prim.m_angle - prim.m_spread), 1, 1),
                      PolarVertex(prim, prim.m_height, ToInt(prim.m_angle + prim.m_spread), 0, 1)},
                     0, RenderFlags::kAlpha);
}

void StepRing(CEffectPrim& prim)
{
    PlaceAtScreenAnchor(prim, prim.m_pos);
    GrowHoop(prim);
    prim.UpdateKeyframes();
}

void RenderRing(CEffectPrim& prim, QuadWriter& out)
{
    // m_size is the width of the ring, measured inwards: a distance of 50 and a size of 8 cover 42
    // to 50.
    DrawHoop(out, prim.m_spread, 0, RenderFlags::kAlpha, [&](HoopEdge edge, int degrees) {
        return PolarVertex(prim, prim.m_distance - (edge == HoopEdge::Inner ? prim.m_size : 0), degrees);
    });
}

// One pixel wide and without a texture.
void RenderStreak(CEffectPrim& prim, QuadWriter& out)
{
    constexpr float kLength = 10;
    const Argb tailColour(0x9BFFFFFF);
    const ScreenVertex foot = out.Project(prim.m_pos, Argb(0x9CFFFFFF), 0, 0);
    PRIM_TRIANGLE streak{
        {foot, foot, out.Project(prim.m_pos - C3dVector{0, kLength, 0}, tailColour, 0, 0)}, nullptr, kBlendAlpha};
    // Two corners start as the same foot. Moving one by a pixel after the projection gives the
    // triangle its width, which therefore does not shrink with distance.
    streak.vertices[1].x += 1;
    streak.vertices[1].colour = tailColour;
    // One unusable corner drops the whole streak. The negated test also catches a rhw that is not
    // a number.
    for (ScreenVertex& vertex : streak.vertices) {
        // At screen depth a point behind the eye could no longer be clipped.
        if (!(vertex.rhw > 0) || !std::isfinite(vertex.x + vertex.y))
            return;
        vertex.z = kScreenZ;
        vertex.rhw = kScreenRhw;
    }
    Renderer().AddTrianglePrimitive(streak, RenderFlags::kOwnBlend);
}

// Ids 1, 2 and 20 have one half here and the other in ScreenPrims.cpp, so a change to the fields
// they use must suit both.
const PrimRows kRows{
    {{1}, StepOrbit},
    {.ids = {2}, .render = RenderDiamond},
    {{3, 19}, StepFan, RenderFan},
    {{4}, StepRing, RenderRing},
    {.ids = {20}, .render = RenderStreak},
};

} // namespace
