// Shapes of many quads to a part: a rainbow (93), glowing and crackling arches thrown out from the owner (100, 101), a
// wavy bolt along the ground (102) and a whirlwind of stacked squares (103).
#include "effect/prim/PrimMotion.h"
#include "effect/prim/QuadWriter.h"

#include <cmath>
#include <optional>

namespace {

using enum BlendKind;

// 93: seven bands, one inside the other, on an arc that stands upright and turned by m_count. It swings up over 180
// ticks while it brightens, then on while it fades.

constexpr int kRainbowBands = 7;
constexpr Tint kRainbowColours[kRainbowBands] = {{255, 0, 0}, {255, 126, 0},  {255, 255, 0}, {0, 255, 0},
                                                 {0, 0, 255}, {115, 50, 200}, {255, 0, 255}};

void StepRainbow(CEffectPrim& prim)
{
    constexpr int kBrightening = 180, kFading = 360, kBrightest = 250;
    for (PRIM_PART& part : SwitchedOnParts(prim)) {
        const int tick = ++part.m_tick;
        if (tick <= kFading) {
            part.m_alpha += tick <= kBrightening ? 1 : -1;
            ++part.m_angle;
        }
        part.m_alpha = std::clamp<int16_t>(part.m_alpha, 0, kBrightest);
        if (part.m_count >= 360)
            part.m_count -= 360;
    }
}

void RenderRainbow(CEffectPrim& prim, QuadWriter& out)
{
    constexpr float kBandWidth = 0.05f;
    for (const PRIM_PART& part : VisibleParts(prim)) {
        const int step = part.m_spin / 20;
        if (step <= 0)
            continue;
        const auto point = [&](int angle, float share) {
            const float reach = share * part.m_scale * GetCos(angle);
            return C3dVector{reach * GetCos(part.m_count), 2 * share * part.m_scale * GetSin(angle),
                             reach * GetSin(part.m_count)};
        };
        for (int band = 0; band < kRainbowBands; ++band) {
            const float outer = 1 - kBandWidth * band, inner = 1 - kBandWidth * (band + 1);
            int strip = 0;
            for (int turned = 0; turned <= part.m_spin; turned += step, strip = std::min(strip + 1, 20)) {
                const int from = Wrap(part.m_angle + turned, 360), to = Wrap(from + step, 360);
                out.DrawBandQuad({point(to, outer), point(to, inner), point(from, inner), point(from, outer)}, strip,
                                 part.m_alpha, Add, kRainbowColours[band]);
            }
        }
    }
}

// 100, 101 and 102 keep the angles of their path in m_values, the newest first, and m_vertexFlags moves along with
// them. Vec 0 is where the path starts, in the world; Vec 1 has the arch's height factor in x and the number of
// segments in y. m_scale stretches the path and m_count points it over the ground.

constexpr int kMostSegments = kRingPoints - 1;

// The history moves down by the whole number of segments.
int SegmentCount(const PRIM_PART& part)
{
    return std::clamp(ToInt(part.m_extra[1]), 0, kMostSegments);
}

// The segments and points drawn are those whose index is below the count, which a count of 2.5 makes three.
int DrawnSegments(const PRIM_PART& part)
{
    return std::clamp(ToInt(std::ceil(part.m_extra[1])), 0, kMostSegments);
}

void ShiftHistory(PRIM_PART& part, bool withFlags)
{
    const int count = SegmentCount(part);
    std::copy_backward(part.m_values.begin(), part.m_values.begin() + count, part.m_values.begin() + count + 1);
    if (withFlags)
        std::copy_backward(part.m_vertexFlags.begin(), part.m_vertexFlags.begin() + count,
                           part.m_vertexFlags.begin() + count + 1);
}

// As the angle runs from 0 to 180, the point travels twice m_scale along m_count, over an arch whose top is at 90.
C3dVector ArchPoint(const PRIM_PART& part, float angle)
{
    const float reach = angle > 0 ? angle / 90 * part.m_scale : 0;
    return {GetCos(part.m_count) * reach, -GetSin(ToInt(angle)) * part.m_scale * part.m_extra[0],
            GetSin(part.m_count) * reach};
}

// Three faces round the line from one point of the path to the next, each queued with corners start, end, previous
// end, previous start. The points are relative to `origin`, and the tube's side is taken from them so, before the
// path is placed in the world. `lift` raises the skin, not the axis. colour() gives the colour of each face.
template <class Colour>
void DrawTube(QuadWriter& out, const C3dVector& origin, const C3dVector& from, const C3dVector& to, float radius,
              float lift, int alpha, Colour colour)
{
    constexpr int kFaceTurn = 120;
    const int side = SideAngle(from, to);
    const C3dVector start = from + origin, end = to + origin;
    const auto skin = [&](int around) {
        C3dVector offset = TubeOffset(side, around, radius);
        offset.y += lift;
        return offset;
    };
    for (int around = kFaceTurn; around <= 360; around += kFaceTurn) {
        const C3dVector now = skin(around), before = skin(around - kFaceTurn);
        out.DrawQuad({start + now, end + now, end + before, start + before},
                     {.alpha = alpha, .colour = colour(), .absolute = true});
    }
}

// Each of the path's points moves a little every frame, by a tenth of a unit at a time.
using Jitter = std::array<C3dVector, kRingPoints>;

Jitter DrawJitter(const PRIM_PART& part, int steps, float least)
{
    Jitter jitter{};
    const auto shake = [&] { return 0.1f * RandBelow(steps) + least; };
    for (int point = 0; point < DrawnSegments(part); ++point) {
        C3dVector& moved = jitter[point];
        moved.y = shake();
        moved.x = shake();
        moved.z = shake();
    }
    return jitter;
}

bool IsDrawnPath(const PRIM_PART& part)
{
    return part.IsVisible() && part.m_tick > 0 && part.m_extra[1] > 0;
}

void StepGlowingArch(CEffectPrim& prim)
{
    constexpr int kFadeStart = 35;
    for (PRIM_PART& part : ActiveParts(prim)) {
        if (++part.m_tick > kFadeStart)
            Lower(part.m_alpha, 5);
        Raise(part.m_values[0], 6, 180);
        ShiftHistory(part, true);
        part.m_offset = prim.Owner().m_pos;
    }
}

std::optional<Tint> ArchColour(int mode, int segment)
{
    if (mode < 0)
        return std::nullopt;
    switch (mode) {
    case 0:
        return Tint{255, 200, 30 * segment};
    case 1:
        return Tint{22 * segment + 10, 22 * segment + 10, 255};
    case 2:
        return Tint{255, 200, 50 * segment};
    default:
        return Tint{30 * segment + 105, 30 * segment + 105, 30 * segment + 105};
    }
}

void RenderGlowingArch(CEffectPrim& prim, QuadWriter& out)
{
    constexpr int kHaloMode = 3;
    constexpr float kArchLift = -5;
    for (const PRIM_PART& part : prim.m_parts) {
        if (!IsDrawnPath(part))
            continue;
        for (int i = 0; i < DrawnSegments(part); ++i) {
            const C3dVector from = ArchPoint(part, part.m_values[i]);
            const C3dVector to = ArchPoint(part, part.m_values[i + 1]);
            const std::optional<Tint> colour = ArchColour(part.m_hold, i);
            const int alpha = part.m_alpha - 10 * i;
            if (colour && alpha > 0)
                DrawTube(out, part.m_offset, from, to, part.m_radius, kArchLift, alpha, [&] { return *colour; });
            const int haloAlpha = ToInt((part.m_alpha - 10 * i) * 0.5f);
            if (part.m_hold == kHaloMode && haloAlpha > 0)
                DrawTube(out, part.m_offset, from, to, 4 * part.m_radius, kArchLift, haloAlpha, [] {
                    return Tint{0, 0, 255};
                });
        }
    }
}

void StepCracklingArch(CEffectPrim& prim)
{
    constexpr float kFadeScale = 15;
    constexpr int kLastBrightening = 25, kPasses = 21;
    for (PRIM_PART& part : ActiveParts(prim)) {
        const int tick = ++part.m_tick;
        part.m_scale += 0.4f;
        if (part.m_scale > kFadeScale)
            part.m_alpha -= 2;
        if (tick <= kLastBrightening)
            part.m_alpha += 5 + RandBelow(4);
        part.m_alpha = std::max<int16_t>(part.m_alpha, 0);
        if (tick != 1)
            continue;
        // The arch is thrown out whole at once.
        for (int pass = 0; pass < kPasses; ++pass) {
            part.m_values[0] += 9;
            if (part.m_values[0] > 180) {
                part.m_values[0] = 180;
                break;
            }
            ShiftHistory(part, true);
        }
    }
}

// Only the segments 1 to 18 are drawn: both ends of a bolt stay open.
constexpr bool IsInnerSegment(int segment)
{
    return segment >= 1 && segment <= kMostSegments - 2;
}

void RenderCracklingArch(CEffectPrim& prim, QuadWriter& out)
{
    constexpr int kPurpleMode = 3; // in m_spin
    const C3dVector lift{0, -2, 0};
    for (PRIM_PART& part : prim.m_parts) {
        const Jitter jitter = DrawJitter(part, 7, -0.3f);
        if (!IsDrawnPath(part))
            continue;
        for (int i = 0; i < DrawnSegments(part); ++i) {
            const int alpha = part.m_alpha - 5 * i;
            if (!IsInnerSegment(i) || alpha <= 0)
                continue;
            const C3dVector from = ArchPoint(part, part.m_values[i]) + jitter[i] + lift;
            const C3dVector to = ArchPoint(part, part.m_values[i + 1]) + jitter[i + 1] + lift;
            DrawTube(out, part.m_offset, from, to, part.m_radius, 0, alpha, [&] {
                if (part.m_spin != kPurpleMode)
                    return Tint{6 * i, 6 * i, 255};
                const int red = 200 + RandBelow(50);
                return Tint{red, RandBelow(100), 255};
            });
        }
    }
}

void StepWavyBolt(CEffectPrim& prim)
{
    constexpr int kLastBrightening = 10, kFadeStart = 20, kPasses = 21;
    for (PRIM_PART& part : ActiveParts(prim)) {
        const int tick = ++part.m_tick;
        part.m_scale += 0.6f;
        if (tick <= kLastBrightening)
            part.m_alpha += 15 + RandBelow(6);
        if (tick > kFadeStart)
            part.m_alpha -= 5;
        part.m_alpha = std::max<int16_t>(part.m_alpha, 0);
        if (tick == 1) {
            // One whole wave along the line.
            for (int pass = 0; pass < kPasses; ++pass) {
                part.m_values[0] += 18;
                if (part.m_values[0] >= 360) {
                    part.m_values[0] -= 360;
                    break;
                }
                ShiftHistory(part, false);
            }
        } else if (part.m_extra[1] >= 0) {
            // And then it runs along.
            for (int i = 0; i <= SegmentCount(part); ++i) {
                float& angle = part.m_values[i];
                angle += 8;
                angle += angle >= 360 ? -360 : angle < 0 ? 360 : 0;
            }
        }
    }
}

void RenderWavyBolt(CEffectPrim& prim, QuadWriter& out)
{
    const auto pointAt = [](const PRIM_PART& part, const Jitter& jitter, int i) {
        const float reach = i / 5.0f * part.m_scale;
        const float height = GetSin(ToInt(part.m_values[i])) * -15 * part.m_extra[0] + jitter[i].y - 8;
        return C3dVector{GetCos(part.m_count) * reach + jitter[i].x, height,
                         GetSin(part.m_count) * reach + jitter[i].z};
    };
    for (PRIM_PART& part : prim.m_parts) {
        const Jitter jitter = DrawJitter(part, 11, -0.5f);
        if (!IsDrawnPath(part))
            continue;
        for (int i = 0; i < DrawnSegments(part); ++i) {
            // Brightest in the middle.
            const int alpha = i < 10 ? part.m_alpha - 135 + 15 * i : part.m_alpha + 150 - 15 * i;
            if (!IsInnerSegment(i) || alpha <= 0)
                continue;
            DrawTube(out, part.m_offset, pointAt(part, jitter, i), pointAt(part, jitter, i + 1), part.m_radius, 0,
                     alpha, [] {
                         const int red = RandBelow(121);
                         return Tint{red, RandBelow(121), 255};
                     });
        }
    }
}

// 103: m_vertexFlags[0] squares stacked from m_values[0] above the part, m_values[1] apart, each narrower by a share of
// m_scale. m_vertexFlags[4] is the colour and m_vertexFlags[5] how it fades.

constexpr int kWhirlSquares = 0, kWhirlColour = 4, kWhirlFade = 5; // in m_vertexFlags

void StepWhirlwind(CEffectPrim& prim)
{
    constexpr int kLateFade = 1, kNoFade = 10;
    constexpr int kLastBrightening = 40;
    for (PRIM_PART& part : ActiveParts(prim)) {
        const int tick = ++part.m_tick;
        TurnForward(part.m_angle, static_cast<int16_t>(3 + RandBelow(3)));
        const int fade = part.m_vertexFlags[kWhirlFade];
        if (fade != kNoFade && tick > (fade == kLateFade ? 120 : 60))
            --part.m_alpha;
        if (tick <= kLastBrightening)
            ++part.m_alpha;
        part.m_alpha = std::max<int16_t>(part.m_alpha, 0);
    }
}

struct WhirlStyle {
    int kind;
    Tint colour;
    BlendKind blend = Alpha;
    int alphaDivisor = 1;
};

constexpr WhirlStyle kWhirlStyles[] = {
    {0, {50, 50, 255}, Add},    {1, {164, 136, 55}},  {2, {155, 255, 155}},
    {3, {130, 130, 255}},       {4, {255, 50, 50}},   {5, {5, 5, 5}},
    {6, {255, 255, 255}},       {7, {255, 125, 255}}, {8, {225, 225, 255}, Alpha, 10},
    {10, {125, 125, 255}, Add},
};
constexpr int kGlowingWhirl = 11; // a faint white square under a red one

void RenderWhirlwind(CEffectPrim& prim, QuadWriter& out)
{
    for (const PRIM_PART& part : VisibleParts(prim)) {
        const int kind = part.m_vertexFlags[kWhirlColour];
        const WhirlStyle* style = FindRow(kWhirlStyles, &WhirlStyle::kind, kind);
        if (!style && kind != kGlowingWhirl)
            continue;
        float y = -part.m_values[0];
        float radius = part.m_radius;
        for (int i = 0; i < part.m_vertexFlags[kWhirlSquares]; ++i) {
            if (i > 0) {
                y += part.m_values[1];
                radius -= (2.2f - 0.2f * i) * part.m_scale;
            }
            Quad square = SquareAt(45 * i + part.m_angle, radius, y);
            square[0].y -= 1;
            square[1].y -= 1;
            if (style) {
                out.DrawQuad(
                    square,
                    {.alpha = part.m_alpha / style->alphaDivisor, .colour = style->colour, .blend = style->blend});
            } else {
                out.DrawQuad(square, {.alpha = part.m_alpha / 3, .colour = {255, 255, 255}, .blend = Alpha});
                out.DrawQuad(square, {.alpha = part.m_alpha, .colour = {255, 55, 55}, .blend = Add});
            }
        }
    }
}

const PrimRows kRows{
    {{93}, StepRainbow, RenderRainbow},
    {{100}, StepGlowingArch, RenderGlowingArch},
    {{101}, StepCracklingArch, RenderCracklingArch},
    {{102}, StepWavyBolt, RenderWavyBolt},
    {{103}, StepWhirlwind, RenderWhirlwind},
};

} // namespace
