// Closed tubes of a few flat faces: prisms between two points (66), beams along a heading (69) and the path of a
// bouncing thing (70). Their points are in the world.
#include "effect/prim/PrimMotion.h"
#include "effect/prim/QuadWriter.h"

#include <cmath>

namespace {

using enum BlendKind;

// 66: five-sided prisms from Vec 1 to Vec 3; those of parts 1 and 3 breathe about m_values[0].

constexpr int kPrismStyle = 0; // in m_vertexFlags
constexpr int kBluePrism = 13;

void StepPrisms(CEffectPrim& prim)
{
    for (PRIM_PART& part : SwitchedOnParts(prim)) {
        const int tick = ++part.m_tick;
        if (part.m_angle >= 360)
            part.m_angle -= 360;
        const int style = static_cast<uint8_t>(part.m_vertexFlags[kPrismStyle]); // a byte of 0..255
        if (style >= 11) {
            if (tick <= 40)
                ++part.m_alpha;
            if (style != kBluePrism && tick >= 141)
                --part.m_alpha;
            part.m_alpha = std::max<int16_t>(part.m_alpha, 0);
        }
        if (prim.IndexOf(part) % 2 == 1)
            part.m_radius = part.m_values[0] + 0.5f * GetSin(Wrap(tick, 720) / 2);
    }
}

void RenderPrisms(CEffectPrim& prim, QuadWriter& out)
{
    constexpr int kFaces = 5;
    for (PRIM_PART& part : VisibleParts(prim)) {
        const QuadStyle style{.alpha = part.m_alpha,
                              .colour = part.m_vertexFlags[kPrismStyle] == kBluePrism ? Tint{80, 80, 255}
                                                                                      : Tint{230, 255, 230},
                              .absolute = true};
        const BandEdge axis{part.Vec(1), part.Vec(3)};
        WalkBand(
            {.start = part.m_angle, .strips = kFaces},
            [&](int angle, int) { return axis.MovedBy(Direction(angle) * part.m_radius); },
            [&](const Quad& face, int) { out.DrawQuad(face, style); });
    }
}

// 69: a beam from Vec 0 along m_angle, m_scale long, lifted by m_values[0]: a solid tube inside a glowing one.

constexpr int kBeamStyle = 4; // in m_values

void StepBeam(CEffectPrim& prim)
{
    for (PRIM_PART& part : prim.m_parts) {
        if (static_cast<uint8_t>(part.m_active) == 0) // any switch byte of 1..255 steps the beam
            continue;
        const int tick = ++part.m_tick;
        if (tick <= 0)
            continue;
        const float style = part.m_values[kBeamStyle];
        if (style == 5) {
            if (tick <= 20)
                part.m_alpha += 8;
            else
                Lower(part.m_alpha, 2);
        } else if (tick <= 5) {
            part.m_alpha += style == 2 ? 2 : 8;
        } else {
            Lower(part.m_alpha, style == 2 ? 1 : 4);
        }
        const C3dVector reach = Direction(part.m_angle) * part.m_scale;
        part.Vec(1).x = part.Vec(0).x + reach.x;
        part.Vec(1).z = part.Vec(0).z + reach.z;
    }
}

void RenderBeam(CEffectPrim& prim, QuadWriter& out)
{
    struct Style {
        Tint inner, outer;
        bool flat = false;
    };
    constexpr int kFaces = 5;
    for (PRIM_PART& part : VisibleParts(prim)) {
        const float kind = part.m_values[kBeamStyle];
        const Style style = kind == 2   ? Style{{255, 255, 255}, {255, 255, 255}}
                            : kind == 3 ? Style{{255, 89, 182}, {255, 89, 182}}
                            : kind == 4 ? Style{{55, 55, 255}, {55, 55, 255}, true}
                            : kind == 5 ? Style{{55, 55, 55}, {55, 55, 55}, true}
                                        : Style{{255, 255, 55}, {255, 255, 200}};
        const BandEdge axis{part.Vec(0), part.Vec(1)};
        const int side = Wrap(part.m_angle + 90, 360);
        const float radius = part.m_radius;
        const struct {
            float radius;
            Tint colour;
            BlendKind blend;
        } passes[] = {{radius, style.inner, Alpha}, {kind == 3 ? 2 * radius : radius + 0.25f, style.outer, Add}};
        for (const auto& pass : passes) {
            const QuadStyle quad{.alpha = part.m_alpha,
                                 .colour = pass.colour,
                                 .blend = pass.blend,
                                 .absolute = true,
                                 .flat = style.flat};
            WalkTube(
                axis, side, pass.radius, kFaces, [&](const Quad& face, int) { out.DrawQuad(face, quad); },
                -part.m_values[0]);
        }
    }
}

// 70: something that bounces away along m_count, each hop 0.7 times the one before. m_values[0] is the head's angle
// over its hop, 0..180, and m_vertexFlags[0] the hops it has finished; entries 1 to 20 of both are their history,
// the newest first.

constexpr int kSamples = 21;
constexpr float kHopShrink = 0.7f;

void StepBounce(CEffectPrim& prim)
{
    constexpr float kHeadStep = 8, kHalfTurn = 180;
    for (PRIM_PART& part : ActiveParts(prim)) {
        const int tick = ++part.m_tick;
        if (tick <= 0)
            continue;
        if (tick >= 36)
            Lower(part.m_alpha, 5);
        part.m_values[0] += kHeadStep;
        if (part.m_values[0] > kHalfTurn) {
            ++part.m_vertexFlags[0];
            part.m_values[0] -= kHalfTurn;
        }
        std::copy_backward(part.m_values.begin(), part.m_values.begin() + kSamples - 1,
                           part.m_values.begin() + kSamples);
        std::copy_backward(part.m_vertexFlags.begin(), part.m_vertexFlags.begin() + kSamples - 1,
                           part.m_vertexFlags.begin() + kSamples);
    }
}

// Where the sample lies on the path: past its finished hops, and along and over the one it is in.
C3dVector BouncePoint(const PRIM_PART& part, int sample)
{
    const float first = part.m_scale;
    const float angle = part.m_values[sample];
    const int hops = part.m_vertexFlags[sample];
    float distance = 0, hop = 1;
    for (int i = 0; i < hops; ++i, hop *= kHopShrink)
        distance += 2 * first * hop;
    if (hops < 0)
        hop = std::pow(kHopShrink, static_cast<float>(hops));
    if (angle > 0)
        distance += first * hop * (angle / 90);
    const float height = -1.5f * first * GetSin(ToInt(angle)) * hop;
    return part.m_offset + C3dVector{distance * GetCos(part.m_count), height, distance * GetSin(part.m_count)};
}

void RenderBounce(CEffectPrim& prim, QuadWriter& out)
{
    constexpr int kFaces = 3, kFadePerSegment = 5;
    for (PRIM_PART& part : VisibleParts(prim)) {
        if (part.m_tick <= 0)
            continue;
        for (int j = 0; j + 1 < kSamples; ++j) {
            const int alpha = part.m_alpha - kFadePerSegment * j;
            if (alpha <= 0)
                break;
            const int pale = 7 * j;
            const Tint colour = part.m_hold == 2   ? Tint{255, pale + 60, pale + 60}
                                : part.m_hold == 8 ? Tint{pale + 10, pale + 10, 255}
                                                   : Tint{255, 200, pale + 10};
            const C3dVector newer = BouncePoint(part, j), older = BouncePoint(part, j + 1);
            const QuadStyle style{.alpha = alpha, .colour = colour, .absolute = true};
            WalkTube({newer, older}, SideAngle(newer, older), part.m_radius, kFaces,
                     [&](const Quad& face, int) { out.DrawQuad(face, style); });
        }
    }
}

const PrimRows kRows{
    {{66}, StepPrisms, RenderPrisms},
    {{69}, StepBeam, RenderBeam},
    {{70}, StepBounce, RenderBounce},
};

} // namespace
