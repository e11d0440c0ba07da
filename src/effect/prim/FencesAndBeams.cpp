// Upright walls: fenced boxes that rise and sink, a beam of two tubes to another actor, and walls that swing.
#include "actor/CGameActor.h"
#include "effect/prim/PrimMotion.h"
#include "effect/prim/QuadWriter.h"
#include "world/Scene.h"

namespace {

using enum BlendKind;

// 37: each part is a box of half length m_values[0] and half width m_values[1], turned by m_angle. Its walls stand
// m_values[2] high, which swings up to m_radius and back over 180 ticks.
constexpr int kBoxLength = 0, kBoxWidth = 1, kWallHeight = 2;

void StepFences(CEffectPrim& prim)
{
    constexpr int kLeastTicks = 30; // before a faded box is switched off
    for (PRIM_PART& part : ActiveParts(prim)) {
        if (++part.m_tick < 10) {
            part.m_alpha += 9;
        } else if (--part.m_alpha <= 0) {
            part.m_alpha = 0;
            if (part.m_tick > kLeastTicks)
                part.m_active = 0;
        }
        part.m_values[kBoxWidth] += 0.005f;
        part.m_values[kBoxLength] += 0.005f;
        part.m_values[kWallHeight] = GetSin(part.m_tick) * part.m_radius;
    }
}

void RenderFences(CEffectPrim& prim, QuadWriter& out)
{
    for (PRIM_PART& part : VisibleParts(prim)) {
        const float c = GetCos(part.m_angle), s = GetSin(part.m_angle);
        const float a = part.m_values[kBoxLength], b = part.m_values[kBoxWidth];
        // One unit above the ground.
        const auto turned = [&](float u, float w) { return C3dVector{u * c - w * s, -1, u * s + w * c}; };
        const Quad floor{turned(a, b), turned(a, -b), turned(-a, -b), turned(-a, b)};
        part.Vec(2) = floor[0];
        part.Vec(0) = floor[1];
        part.Vec(1) = floor[2];
        part.Vec(3) = floor[3];
        for (size_t i = 0; i < floor.size(); ++i) {
            out.DrawQuad(WallOn(floor[i], floor[(i + 1) % floor.size()], part.m_values[kWallHeight]),
                         {.alpha = part.m_alpha, .blend = Alpha});
        }
        // From both sides.
        const QuadStyle floorStyle{.alpha = part.m_alpha / 2};
        out.DrawQuad(floor, floorStyle);
        out.DrawQuad({floor[3], floor[2], floor[1], floor[0]}, floorStyle);
    }
}

// 38: part 0 joins Vec 1, above the owner, with Vec 3, above the actor m_targetId. Its m_radius is the inner tube's,
// m_values[4] its style.
constexpr int kBeamStyle = 4;
constexpr float kBeamLift = 8;

void FadeBeam(PRIM_PART& beam)
{
    const float style = beam.m_values[kBeamStyle];
    if (style == 2.0f) {
        if (beam.m_tick < 20)
            beam.m_alpha += 6;
        else if (beam.m_tick > 40)
            Lower(beam.m_alpha, 3);
    } else if (style == 3.0f) {
        if (beam.m_tick <= 80)
            ++beam.m_alpha;
        beam.m_radius += 0.005f * GetSin(beam.m_tick % 360);
    } else {
        beam.m_alpha += beam.m_tick % 10 < 5 ? 2 : -2;
    }
}

void StepBeam(CEffectPrim& prim)
{
    FollowOwner(prim);
    PRIM_PART& beam = prim.m_parts[0];
    ++beam.m_tick;
    beam.Vec(1) = prim.m_pos - C3dVector{0, kBeamLift, 0};
    FadeBeam(beam);
    // The id is carried whole: as a float, ids above 2^24 would name another actor.
    if (CGameActor* target = prim.m_targetId != 0 ? GetGameActorByAid(prim.m_targetId) : nullptr) {
        beam.Vec(3) = target->m_pos - C3dVector{0, kBeamLift, 0};
        return;
    }
    beam.m_alpha = 0;
    beam.m_active = 0;
}

struct BeamLook {
    float style;
    Tint inner, outer;
    BlendKind blend = Add;
    bool isDim = false; // both tubes at half the alpha, else the outer one at twice
};

constexpr BeamLook kPlainBeam{0, {255, 255, 0}, {0, 0, 255}};
constexpr BeamLook kBeamLooks[] = {
    {2.0f, {0, 100, 150}, {255, 50, 0}},
    {3.0f, {255, 89, 182}, {255, 89, 182}},
    {4.0f, {50, 50, 50}, {50, 50, 50}, Alpha, true},
};

void RenderBeam(CEffectPrim& prim, QuadWriter& out)
{
    constexpr int kShootTicks = 15;
    constexpr int kFaces = 10;
    PRIM_PART& beam = prim.m_parts[0];
    if (!beam.IsVisible())
        return;
    const C3dVector& start = beam.Vec(1);
    const C3dVector& end = beam.Vec(3);
    const C3dVector reach = beam.m_tick < kShootTicks ? start + (end - start) * GetSin(6 * beam.m_tick) : end;
    const int side = SideAngle(start, end);

    const BeamLook* listed = FindRow(kBeamLooks, &BeamLook::style, beam.m_values[kBeamStyle]);
    const BeamLook& look = listed ? *listed : kPlainBeam;
    for (int pass = 0; pass < 2; ++pass) {
        const QuadStyle style{.alpha = look.isDim ? beam.m_alpha / 2 : beam.m_alpha * (pass + 1),
                              .colour = pass == 0 ? look.inner : look.outer,
                              .blend = look.blend,
                              .absolute = true};
        WalkTube({start, reach}, side, beam.m_radius * static_cast<float>(pass + 1), kFaces,
                 [&](const Quad& quad, int) { out.DrawQuad(quad, style); });
    }
}

// 48: each part is a wall on the ground from m_offset to Vec 2, m_radius high. m_values[0] is its style.
constexpr float kFastSwing = 1.0f;

void StepSwingingWalls(CEffectPrim& prim)
{
    FollowOwner(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        ++part.m_tick;
        TurnForward(part.m_spin, static_cast<int16_t>(part.m_values[0] == kFastSwing ? 4 : 2));
        part.m_radius = 20 + 10 * GetSin(part.m_spin);
    }
}

struct WallLook {
    float style;
    Tint colour;
    BlendKind blend;
};

constexpr WallLook kPlainWall{0, {255, 255, 255}, Add};
constexpr WallLook kWallLooks[] = {
    {1.0f, {255, 155, 155}, Alpha},
    {2.0f, {155, 255, 155}, Alpha},
    {3.0f, {255, 255, 100}, Add},
    {4.0f, {255, 150, 150}, Add},
};

void RenderSwingingWalls(CEffectPrim& prim, QuadWriter& out)
{
    for (PRIM_PART& part : VisibleParts(prim)) {
        const WallLook* listed = FindRow(kWallLooks, &WallLook::style, part.m_values[0]);
        const WallLook& look = listed ? *listed : kPlainWall;
        const C3dVector from{part.m_offset.x, 0, part.m_offset.z};
        const C3dVector to{part.Vec(2).x, 0, part.Vec(2).z};
        out.DrawQuad(WallOn(from, to, part.m_radius),
                     {.alpha = part.m_alpha, .colour = look.colour, .blend = look.blend});
    }
}

const PrimRows kRows{
    {{37}, StepFences, RenderFences},
    {{38}, StepBeam, RenderBeam},
    {{48}, StepSwingingWalls, RenderSwingingWalls},
};

} // namespace
