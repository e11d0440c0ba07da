// Solid-looking shapes at the owner: a blue diamond (98), a sphere, a funnel and a sweeping dome at the side of the
// one who bears the effect (104, 105, 106), a crystal box (114) and upright squares that swell (132).
#include "effect/prim/PrimMotion.h"
#include "effect/prim/QuadWriter.h"

namespace {

using enum BlendKind;

// 104, 105 and 106 keep m_angle at the bearer's back and Vec 1 the given distance to its side, so that they stay beside
// it while it turns.
void KeepBesideBearer(CEffectPrim& prim, PRIM_PART& part, float distance)
{
    const CRenderObject* bearer = prim.Owner().m_owner.Get();
    if (!bearer)
        return;
    // Each comes round once at 360; a heading far below 0 leaves them below 0, which the tables take as they are.
    const auto comeRound = [](int angle) { return angle >= 360 ? angle - 360 : angle; };
    part.m_angle = static_cast<int16_t>(comeRound(ToInt(bearer->m_heading + 180)));
    const int side = comeRound(part.m_angle + 90);
    part.Vec(1).x = distance * GetCos(side);
    part.Vec(1).z = distance * GetSin(side);
}

// 98: a diamond that stands upright round Vec 0, facing m_count, and grows while it flashes in and fades.
void StepDiamond(CEffectPrim& prim)
{
    constexpr int kGrowthEnd = 50, kFlashEnd = 5;
    PRIM_PART& part = prim.m_parts[0];
    if (!part.IsActive())
        return;
    const int tick = ++part.m_tick;
    if (tick < kGrowthEnd)
        part.m_scale += 0.1f;
    if (tick <= kFlashEnd)
        part.m_alpha += 50;
    else
        Lower(part.m_alpha, 3);
}

void RenderDiamond(CEffectPrim& prim, QuadWriter& out)
{
    for (PRIM_PART& part : VisibleParts(prim)) {
        Quad diamond;
        for (int k = 0; k < 4; ++k) {
            const int angle = Wrap(90 * (k + 1), 360);
            const float across = part.m_scale * GetCos(angle);
            diamond[k] = part.m_offset + C3dVector{across * GetCos(part.m_count), part.m_scale * GetSin(angle),
                                                   across * GetSin(part.m_count)};
        }
        out.DrawQuad(diamond, {.alpha = part.m_alpha, .colour = {60, 60, 255}, .absolute = true});
    }
}

// 104: a sphere of m_scale, m_radius above the point beside the bearer, in ten bands of latitude.
void StepSideSphere(CEffectPrim& prim)
{
    constexpr int kFadeInEnd = 50;
    FollowOwner(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        ++part.m_tick;
        KeepBesideBearer(prim, part, 5);
        if (part.m_tick <= kFadeInEnd && part.m_alpha < 120)
            part.m_alpha += 5;
    }
}

void RenderSideSphere(CEffectPrim& prim, QuadWriter& out)
{
    constexpr int kBandDegrees = 18, kBands = 10;
    for (PRIM_PART& part : ActiveParts(prim)) {
        const auto pointAt = [&](int latitude, int angle) {
            const float sine = GetSin(latitude);
            return C3dVector{part.Vec(1).x + GetCos(angle) * part.m_scale * sine,
                             part.m_scale * GetCos(latitude) - part.m_radius,
                             part.Vec(1).z + GetSin(angle) * part.m_scale * sine};
        };
        const QuadStyle style{.alpha = part.m_alpha, .colour = {250, 250, 255}, .blend = Alpha};
        for (int band = 0; band < kBands; ++band) {
            const int latitude = kBandDegrees * band;
            WalkBand(
                BandWalk::Of(part, 10),
                [&](int angle, int) {
                    return BandEdge{pointAt(latitude, angle), pointAt(latitude + kBandDegrees, angle)};
                },
                [&](const Quad& quad, int) { out.DrawQuad(quad, style); });
        }
    }
}

// 105: a band from an upright ring beside the bearer to a wider one on its other side. m_values[0] widens it.
void StepSideFunnel(CEffectPrim& prim)
{
    FollowOwner(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        ++part.m_tick;
        if (prim.IndexOf(part) < 2)
            TurnForward(part.m_count, 1);
        KeepBesideBearer(prim, part, 5);
        if (part.m_alpha < 40)
            part.m_alpha += 5;
    }
}

// The sweep runs from m_count, about the axis across the bearer's back.
BandWalk SweepOf(const PRIM_PART& part)
{
    return {.start = part.m_count, .sweep = part.m_spin};
}

void RenderSideFunnel(CEffectPrim& prim, QuadWriter& out)
{
    for (const PRIM_PART& part : VisibleParts(prim)) {
        const float cosBack = GetCos(part.m_angle), sinBack = GetSin(part.m_angle);
        const float inner = part.m_scale, outer = inner * (1 + 0.1f * part.m_values[0]);
        const C3dVector side = part.m_extra.points[0];
        const auto edgeAt = [&](int angle, int) {
            const float sine = GetSin(angle), cosine = GetCos(angle);
            const C3dVector near{cosBack * inner * sine + side.x, inner * cosine - part.m_radius,
                                 sinBack * inner * sine + side.z};
            const C3dVector far{cosBack * outer * sine - side.x * part.m_values[0], outer * cosine - part.m_radius,
                                sinBack * outer * sine - side.z * part.m_values[0]};
            return BandEdge{near, far};
        };
        WalkBand(SweepOf(part), edgeAt,
                 [&](const Quad& quad, int strip) { out.DrawRingQuad(quad, strip, part.m_alpha); });
    }
}

// 106: a band that sweeps from the pole of a dome lying on its side down to its rim, 91 ticks a sweep; m_values[1] is
// how far it has come.
constexpr int kSweepAngle = 1; // in m_values

void StepSweepingDome(CEffectPrim& prim)
{
    constexpr int kFadeStart = 30, kGoneTick = 45;
    FollowOwner(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        const int tick = ++part.m_tick;
        float& sweep = part.m_values[kSweepAngle];
        if (sweep < 90) {
            ++sweep;
            Raise(part.m_alpha, 10, 60);
        } else {
            sweep = 0;
            part.m_alpha = 10;
        }
        if (tick > kFadeStart) {
            const int fading = (kGoneTick - tick) * 4;
            if (part.m_alpha >= fading)
                part.m_alpha = static_cast<int16_t>(std::max(fading, 0));
        }
        TurnForward(part.m_count, 1);
        KeepBesideBearer(prim, part, 1);
    }
}

void RenderSweepingDome(CEffectPrim& prim, QuadWriter& out)
{
    for (const PRIM_PART& part : VisibleParts(prim)) {
        const int from = ToInt(part.m_values[kSweepAngle]);
        const int to = std::min(ToInt(part.m_values[kSweepAngle] + 10), 90);
        const C3dVector side = part.m_extra.points[0];
        const float cosBack = GetCos(part.m_angle), sinBack = GetSin(part.m_angle);
        const auto pointAt = [&](int polar, int angle) {
            const float across = part.m_scale * GetSin(polar), rise = GetCos(polar);
            return C3dVector{across * GetSin(angle) * cosBack + 3 * side.x + rise * side.x * part.m_radius,
                             across * GetCos(angle) - part.m_radius,
                             across * GetSin(angle) * sinBack + 3 * side.z + rise * side.z * part.m_radius};
        };
        WalkBand(
            SweepOf(part),
            [&](int angle, int) {
                return BandEdge{pointAt(from, angle), pointAt(to, angle)};
            },
            [&](const Quad& quad, int strip) {
                for (int copy = 0; copy < 2; ++copy)
                    out.DrawRingQuad(quad, strip, part.m_alpha);
            });
    }
}

// 114: a box whose size swings with m_count, bobbing by 2 about m_values[0] and spinning with m_angle. m_vertexFlags[0]
// is its red and green.
bool StepCrystalBox(CEffectPrim& prim)
{
    FollowOwner(prim);
    PRIM_PART& part = prim.m_parts[0];
    if (part.m_alpha < 140)
        part.m_alpha += 2;
    TurnForward(part.m_count, 1);
    TurnForward(part.m_angle, 1);
    return true;
}

void RenderCrystalBox(CEffectPrim& prim, QuadWriter& out)
{
    constexpr int kSideBlues[] = {220, 190, 130, 160};
    for (PRIM_PART& part : ActiveParts(prim)) {
        const float size = part.m_scale * 0.8f + (GetSin(part.m_count) + 1) * part.m_scale * 0.1f;
        const Quad base = SquareAt(part.m_angle, size, part.m_values[0] + 2 * GetSin(part.m_angle));
        constexpr int kCornerStore[] = {2, 0, 1, 3};
        for (int k = 0; k < 4; ++k)
            part.Vec(kCornerStore[k]) = base[k];
        const Quad top = Moved(base, {0, -part.m_scale, 0});
        const int shade = static_cast<uint8_t>(part.m_vertexFlags[0]);
        const auto face = [&](const Quad& corners, int blue) {
            out.DrawQuad(corners, {.alpha = part.m_alpha, .colour = {shade, shade, blue}});
        };
        face(base, 250);
        for (int side = 0; side < 4; ++side)
            face(WallOn(base[side], base[(side + 1) % 4], part.m_scale), kSideBlues[side]);
        face(top, 250);
    }
}

// 132: upright squares that swell and fade, and start again at a random heading. m_values[2] is the size drawn, with a
// wobble by m_spin; m_values[3], [4] and [5] are the shade, the lift and the colour kind.
enum SquareValue { kDrawnSize = 2, kShade = 3, kLift = 4, kColourKind = 5 };

void StepSwellingSquares(CEffectPrim& prim)
{
    constexpr int kLastRestart = 300;
    constexpr float kFadingSize = 20, kStartSize = 10;
    FollowOwner(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        ++part.m_tick;
        TurnForward(part.m_spin, 1);
        part.m_radius *= 1.02f;
        if (part.m_radius > kFadingSize)
            part.m_alpha -= 3;
        if (part.m_alpha <= 0) {
            const bool isBright = part.m_values[kColourKind] < 2;
            if (!isBright && part.m_tick > kLastRestart) {
                part.m_alpha = 0;
                part.m_active = 0;
            } else {
                part.m_radius = kStartSize;
                part.m_angle = static_cast<int16_t>(RandBelow(360));
                part.m_alpha = isBright ? 200 : 100;
            }
        }
        part.m_values[kDrawnSize] = std::max(0.0f, part.m_radius * (0.9f + 0.1f * GetSin(part.m_spin)));
    }
}

struct SquareColour {
    int kind;
    Tint colour; // kShaded where the shade goes
    bool flat = true;
};

constexpr int kShaded = -1;
constexpr SquareColour kPlainSquareColour{0, {kShaded, kShaded, 255}, false};
constexpr SquareColour kSquareColours[] = {
    {2, {kShaded, 255, kShaded}},     {3, {kShaded, kShaded, 255}}, {4, {255, 255, kShaded}},
    {5, {255, kShaded, kShaded}},     {6, {255, kShaded, 255}},     {7, {kShaded, 255, 255}},
    {8, {kShaded, kShaded, kShaded}},
};

void RenderSwellingSquares(CEffectPrim& prim, QuadWriter& out)
{
    constexpr int kShades[] = {105, 5, 55, 155};
    constexpr int kGreyKind = 8, kWhiteShade = 3;
    for (PRIM_PART& part : VisibleParts(prim)) {
        const float size = part.m_values[kDrawnSize];
        const int* shade = ElementAt(kShades, ToInt(part.m_values[kShade]));
        if (part.m_tick <= 0 || !(size > 0) || !shade)
            continue;
        const float kindValue = part.m_values[kColourKind];
        const int kind = kindValue == static_cast<float>(ToInt(kindValue)) ? ToInt(kindValue) : 0; // 2.5 is no kind
        const SquareColour* listed = FindRow(kSquareColours, &SquareColour::kind, kind);
        const SquareColour& row = listed ? *listed : kPlainSquareColour;
        const int v = kind == kGreyKind && ToInt(part.m_values[kShade]) == kWhiteShade ? 255 : *shade;
        const auto channel = [&](int value) { return value == kShaded ? v : value; };

        const float y = size / 2 - part.m_values[kLift];
        part.Vec(2) = Direction(part.m_angle) * (size / 2) + C3dVector{0, y, 0};
        // Not wrapped: at a facing of 180 the far corner takes the table's own entry for 360.
        part.Vec(0) = Direction(part.m_angle + 180) * (size / 2) + C3dVector{0, y, 0};
        out.DrawQuad(WallOn(part.Vec(2), part.Vec(0), size),
                     {.alpha = part.m_alpha,
                      .colour = {channel(row.colour.red), channel(row.colour.green), channel(row.colour.blue)},
                      .flat = row.flat});
    }
}

const PrimRows kRows{
    {{98}, StepDiamond, RenderDiamond},        {{104}, StepSideSphere, RenderSideSphere},
    {{105}, StepSideFunnel, RenderSideFunnel}, {{106}, StepSweepingDome, RenderSweepingDome},
    {{114}, StepCrystalBox, RenderCrystalBox}, {{132}, StepSwellingSquares, RenderSwellingSquares},
};

} // namespace
