// Light-like shapes: a spark over an arch that scatters rings on an actor (109), a turning mark painted on the ground
// (112), a cone of light between two points (129), rings that widen and fade facing the camera (131) and a breathing
// orb (171).
#include "actor/CGameActor.h"
#include "actor/EffectLink.h"
#include "effect/EffectId.h"
#include "effect/EffectMsg.h"
#include "effect/prim/PrimMotion.h"
#include "effect/prim/QuadWriter.h"
#include "graphics/CTexMgr.h"
#include "world/C3dGround.h"
#include "world/Scene.h"

namespace {

// 109: a spark that runs over an arch across the view, faster and faster, and while it is above the ground launches a
// ring on the actor m_targetId every frame of its first 180 ticks. Vec 1's x is how far it has come, 0..359, and
// Vec 2 its place; m_values[13] is its brightness.
constexpr int kSparkBrightness = 13;

bool StepArchSpark(CEffectPrim& prim)
{
    constexpr int kBrighteningEnd = 10, kDimmingStart = 170;
    StoreCameraAngles(prim);
    FollowOwner(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        const int tick = ++part.m_tick;
        float& brightness = part.m_values[kSparkBrightness];
        if (tick <= kBrighteningEnd)
            brightness += 20;
        if (tick > kDimmingStart)
            Lower(brightness, 5.0f);
        float& travelled = part.Vec(1).x;
        travelled = std::min(travelled + tick / 30.0f, 359.0f);
        const int angle = ToInt(travelled);
        part.Vec(2) = {angle / 6.0f - 30, -20 * GetSin(angle) - 40, 0};
    }
    return true;
}

void RenderArchSpark(CEffectPrim& prim, QuadWriter& out)
{
    constexpr int kScatterTicks = 180;
    const int yaw = prim.m_parts[0].m_hold;
    for (PRIM_PART& part : ActiveParts(prim)) {
        const C3dVector& along = part.Vec(2);
        C3dVector place{along.x * GetCos(yaw), along.y, along.x * GetSin(yaw)};
        const Quad square = FacingSquare(prim, kFixedSquareAngle, part.m_scale, place);
        if (square[0].y > 0)
            continue;
        if (part.m_tick < kScatterTicks) {
            if (CGameActor* receiver = GetGameActorByAid(prim.m_targetId))
                SendToEffect(receiver->LaunchEffect(EffectId::WhiteLightRing), EffectMsg::SetTarget, &place);
        }
        out.DrawQuad(square, {.alpha = ToInt(part.m_values[kSparkBrightness]), .colour = {125, 125, 255}});
    }
}

// 112: a target mark over the 7 x 7 ground cells round the primitive, turning with m_angle, its scale m_radius
// breathing between 1 and 2. A larger scale shows the mark smaller.
void StepGroundMark(CEffectPrim& prim)
{
    for (PRIM_PART& part : ActiveParts(prim)) {
        if (++part.m_angle >= 360)
            part.m_angle -= 360;
        part.m_radius = GetSin(part.m_angle) * 0.5f + 1.5f;
    }
}

void RenderGroundMark(CEffectPrim& prim, QuadWriter& out)
{
    constexpr int kCells = 7;
    constexpr float kMiddle = kCells / 2.0f;
    const C3dGround* ground = CurrentGround();
    if (!ground)
        return;
    const Point first = WorldToCell(prim.m_pos.x, prim.m_pos.z) - Point{3, 3};
    const struct {
        float scaleGrowth;
        Argb colour;
    } passes[] = {{0, {170, 153, 153, 255}}, {0.1f, {85, 153, 153, 255}}}; // the second fainter and a little smaller
    for (const PRIM_PART& part : ActiveParts(prim)) {
        const float c = GetCos(part.m_angle), s = GetSin(part.m_angle);
        // A scale above 1 spreads the coordinates past the picture's edges, which shows the mark smaller.
        const auto uvAt = [&](float scale, int column, int row) {
            const float x = column - kMiddle, y = row - kMiddle;
            return C2dVector{((x * c + y * s) * scale + kMiddle) / kCells,
                             ((y * c - x * s) * scale + kMiddle) / kCells};
        };
        // Each cell is painted twice in turn.
        for (int row = 0; row < kCells; ++row) {
            for (int column = 0; column < kCells; ++column) {
                for (const auto& pass : passes) {
                    const float scale = part.m_radius + pass.scaleGrowth;
                    ground->DrawCellTexture(out.View(), first + Point{column, row}, pass.colour,
                                            TexMgr().GetTexture("effect\\magic_target.tga"),
                                            {uvAt(scale, column, row), uvAt(scale, column + 1, row),
                                             uvAt(scale, column, row + 1), uvAt(scale, column + 1, row + 1)});
                }
            }
        }
    }
}

// 129: a ten-sided cone of light from a ring of m_radius round Vec 3 to one four times as wide round Vec 1. m_radius
// swings a little about m_values[0]; m_vertexFlags[0] of 11 fades it in and out.
void StepLightCone(CEffectPrim& prim)
{
    constexpr int kFading = 11;
    constexpr int kFadeInEnd = 40, kFadeOutStart = 140;
    for (PRIM_PART& part : SwitchedOnParts(prim)) {
        if (part.m_angle >= 360)
            part.m_angle -= 360;
        const int tick = ++part.m_tick;
        if (part.m_vertexFlags[0] == kFading) {
            if (tick <= kFadeInEnd)
                ++part.m_alpha;
            if (tick > kFadeOutStart)
                --part.m_alpha;
            part.m_alpha = std::max<int16_t>(part.m_alpha, 0);
        }
        part.m_radius = part.m_values[0] + 0.1f * GetSin(Wrap(tick, 360));
    }
}

void RenderLightCone(CEffectPrim& prim, QuadWriter& out)
{
    constexpr int kSides = 10;
    for (PRIM_PART& part : VisibleParts(prim)) {
        const float top = part.m_radius;
        const QuadStyle style{.alpha = part.m_alpha, .colour = {230, 255, 230}, .absolute = true};
        WalkBand(
            {.start = part.m_angle, .strips = kSides},
            [&](int angle, int) {
                return BandEdge{part.Vec(1) + Direction(angle) * (4 * top), part.Vec(3) + Direction(angle) * top};
            },
            [&](const Quad& quad, int) { out.DrawQuad(quad, style); });
    }
}

// 131: ten rings facing the camera, 3 units apart (1 with m_vertexFlags[4] of 2), each brightening to its own alpha in
// m_values[1] to [10] and fading, while m_scale widens. m_values[0] moves them sideways. Part 0's m_vertexFlags[4] of 1
// makes them follow the effect.
constexpr int kRings = 10;
constexpr int kRingSpacing = 4, kFollows = 1, kNarrow = 2; // in m_vertexFlags

bool StepWideningRings(CEffectPrim& prim)
{
    constexpr int kInnerFadeStart = 100;
    StoreCameraAngles(prim);
    if (prim.m_parts[0].m_vertexFlags[kRingSpacing] == kFollows)
        FollowOwner(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        SwellStack(part, ++part.m_tick, kInnerFadeStart);
        part.m_scale *= 1.01f;
    }
    return true;
}

void RenderWideningRings(CEffectPrim& prim, QuadWriter& out)
{
    for (PRIM_PART& part : ActiveParts(prim)) {
        const bool isNarrow = part.m_vertexFlags[kRingSpacing] == kNarrow;
        for (int ring = kRings; ring >= 1; --ring) {
            const float radius = part.m_scale + (isNarrow ? 10 - ring : 30 - 3 * ring);
            Quad square = Oriented(prim, Moved(SquareAt(kFixedSquareAngle, radius), {part.m_values[0], 0, 0}));
            square = Moved(square, {0, isNarrow ? -40.0f : -30.0f, 0});
            part.Vec(2) = square[0];
            part.Vec(0) = square[1];
            part.Vec(1) = square[2];
            part.Vec(3) = square[3];
            const int alpha = ToInt(part.m_values[ring]);
            if (alpha > 0)
                out.DrawQuad(Mirrored(square), {.alpha = alpha,
                                                .colour = ring == kRings ? Tint{55, 55, 255} : Tint{5, 5, 255},
                                                .texture = part.m_vertexFlags[0]});
        }
    }
}

// 171: an orb that circles 15 units round the primitive at the angle in m_values[6], with small wobbles by the phases
// in m_values[0], [2] and [4] and its height in m_values[7]. It breathes between alpha 0 and 255, m_values[9] telling
// which way; a glow up to a fifth larger lies behind a white core.
constexpr int kDimming = 9; // in m_values

bool StepGlowingOrb(CEffectPrim& prim)
{
    PRIM_PART& part = prim.m_parts[0];
    if (!part.IsActive())
        return true;
    StoreCameraAngles(prim);
    FollowOwner(prim);
    ++part.m_tick;
    float& dimming = part.m_values[kDimming];
    if (dimming == 0) {
        part.m_alpha += 4;
        if (part.m_alpha > 255) {
            part.m_alpha = 255;
            dimming = 1;
        }
    } else {
        part.m_alpha -= 2;
        if (part.m_alpha < 0) {
            part.m_alpha = 0;
            dimming = 0;
        }
    }
    const auto sine = [&](int phase) { return GetSin(ToInt(part.m_values[phase])); };
    const int circling = ToInt(part.m_values[6]);
    part.m_offset = {sine(0) + 15 * GetSin(circling), sine(4) + part.m_values[7], sine(2) + 15 * GetCos(circling)};
    return true;
}

void RenderGlowingOrb(CEffectPrim& prim, QuadWriter& out)
{
    PRIM_PART& part = prim.m_parts[0];
    if (!part.IsActive())
        return;
    const float pulse = 0.05f * part.m_scale * GetSin(ToInt(part.m_values[kBreathingAngle]));
    const float glowRadius = (1 + part.m_alpha / 255.0f * 0.2f) * part.m_scale + pulse;
    // Drawn a little further away, so that it stays behind the core.
    C3dMatrix behind = out.View();
    behind.AppendTranslate({0, 0, 0.01f});
    prim.m_renderFlags = RenderFlags::kOwnBlend;
    QuadWriter(prim, behind)
        .DrawQuad(FacingSquare(prim, kFixedSquareAngle, glowRadius, part.m_offset),
                  {.alpha = part.m_alpha, .colour = {180, 180, 180}});
    prim.m_renderFlags = RenderFlags::kBody;
    out.DrawQuad(FacingSquare(prim, kFixedSquareAngle, part.m_scale + pulse, part.m_offset), {});
}

const PrimRows kRows{
    {{109}, StepArchSpark, RenderArchSpark},   {{112}, StepGroundMark, RenderGroundMark},
    {{129}, StepLightCone, RenderLightCone},   {{131}, StepWideningRings, RenderWideningRings},
    {{171}, StepGlowingOrb, RenderGlowingOrb},
};

} // namespace
