// One simple shape a part: squares flying out on a sphere, upright plates, rays, and strips on the ground.
#include "effect/prim/PrimMotion.h"
#include "effect/prim/QuadWriter.h"

namespace {

using enum BlendKind;

// 43: m_vertexFlags[0] is the kind. A square lies m_scale from the centre m_offset, at the elevation m_spin and the
// azimuth m_count, turned by m_angle in its plane; m_values are its outward speed, its size and the direction it faces.
constexpr int kSpinningSquare = 2;
constexpr int kOutwardSpeed = 0, kSquareSize = 1, kFacing = 2;

void StepOutwardSquares(CEffectPrim& prim)
{
    StoreCameraAngles(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        const int kind = part.m_vertexFlags[0];
        const int before = part.m_tick++;
        if (part.m_tick > 0)
            part.m_scale += part.m_values[kOutwardSpeed];
        if (InRange(before, 0, 9))
            part.m_alpha += kind == 0 ? 15 : 25;
        else if (part.m_tick > 25)
            Lower(part.m_alpha, 7);
        TurnForward(part.m_angle, static_cast<int16_t>(kind == kSpinningSquare ? 3 : 0));
        TurnForward(part.m_values[kFacing], kind == kSpinningSquare ? 3.0f : 5.0f);
    }
}

struct SquareLook {
    int kind;
    Tint colour;
    bool flat = false;
};

constexpr SquareLook kSquareLooks[] = {
    {0, {100, 150, 255}}, {1, {250, 250, 155}}, {2, {250, 100, 100}},       {3, {50, 50, 255}},
    {4, {255, 50, 50}},   {5, {50, 255, 50}},   {6, {250, 100, 100}, true}, {7, {5, 5, 255}, true},
};

// The corners at the angle and 90, 180 and 270 degrees on, taken from the tables as they stand: the tables hold 360
// too, whose sine is not quite that of 0.
Quad SquareFrom(int angle, float radius)
{
    Quad square;
    for (int k = 0; k < 4; ++k)
        square[k] = {radius * GetCos(angle + 90 * k), 0, radius * GetSin(angle + 90 * k)};
    return square;
}

// Standing in the vertical plane of a direction.
Quad UprightSquare(int angle, float radius, int facing)
{
    Quad square = SquareFrom(angle, radius);
    const C3dVector across = Direction(facing);
    for (C3dVector& corner : square)
        corner = {corner.x * across.x, corner.z, corner.x * across.z};
    return square;
}

void RenderOutwardSquares(CEffectPrim& prim, QuadWriter& out)
{
    for (PRIM_PART& part : VisibleParts(prim)) {
        const int kind = part.m_vertexFlags[0];
        const SquareLook* look = FindRow(kSquareLooks, &SquareLook::kind, kind);
        if (!look)
            continue;
        const float level = part.m_scale * GetCos(part.m_spin);
        const C3dVector place =
            part.m_offset +
            C3dVector{level * GetCos(part.m_count), part.m_scale * GetSin(part.m_spin), level * GetSin(part.m_count)};
        const float size = part.m_values[kSquareSize];
        const Quad square = kind == kSpinningSquare ? Oriented(prim, SquareFrom(part.m_angle, size))
                                                    : UprightSquare(part.m_angle, size, ToInt(part.m_values[kFacing]));
        out.DrawQuad(Moved(square, place),
                     {.alpha = part.m_alpha, .colour = look->colour, .absolute = true, .flat = look->flat});
    }
}

// 44: a plate m_scale out in the direction m_count, turned by m_spin in its plane; m_values[1] is its half height,
// m_vertexFlags[1] how many of those half its length.
void StepOutwardPlates(CEffectPrim& prim)
{
    for (PRIM_PART& part : ActiveParts(prim)) {
        if (++part.m_tick > 0)
            part.m_scale += part.m_values[kOutwardSpeed];
        if (part.m_tick > 10 && part.m_tick < 21)
            part.m_alpha += 15;
        else
            Lower(part.m_alpha, 5);
    }
}

void RenderOutwardPlates(CEffectPrim& prim, QuadWriter& out)
{
    constexpr QuadStyle kPlateStyles[] = {
        {.colour = {225, 225, 80}},
        {.colour = {255, 255, 255}},
        {.colour = {55, 55, 255}, .flat = true},
    };
    constexpr QuadStyle kOtherPlate{.colour = {200, 200, 255}, .blend = Alpha};
    for (PRIM_PART& part : VisibleParts(prim)) {
        const float half = part.m_values[1], reach = part.m_vertexFlags[1] * half, distance = part.m_scale;
        const float c = GetCos(part.m_spin), s = GetSin(part.m_spin);
        const C3dVector across = Direction(part.m_count);
        const auto point = [&](float u, float v) {
            const float x = u * c - v * s;
            return C3dVector{x * across.x, u * s + v * c, x * across.z};
        };
        const Quad plate{point(distance + reach, -half), point(distance + reach, half), point(distance - reach, half),
                         point(distance - reach, -half)};
        const QuadStyle* listed = ElementAt(kPlateStyles, part.m_vertexFlags[0]);
        QuadStyle style = listed ? *listed : kOtherPlate;
        style.alpha = part.m_alpha;
        out.DrawQuad(plate, style);
    }
}

// 54: rays of length m_scale in the direction m_count, facing the camera.
void StepRays(CEffectPrim& prim)
{
    StoreCameraAngles(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        if (++part.m_tick <= 10)
            part.m_alpha += 18;
        if (part.m_tick > 20)
            Lower(part.m_alpha, 15);
    }
}

void RenderRays(CEffectPrim& prim, QuadWriter& out)
{
    for (PRIM_PART& part : VisibleParts(prim)) {
        // A triangle from the primitive's place, whose two corners there are one. Each side comes round once: the
        // one before the direction only from below 0, the one after only from above 359.
        const auto wedge = [&](int halfAngle) {
            const int before = part.m_count - halfAngle, after = part.m_count + halfAngle;
            return Oriented(prim, {C3dVector{}, Direction(before < 0 ? before + 360 : before) * part.m_scale,
                                   Direction(after > 359 ? after - 360 : after) * part.m_scale, C3dVector{}});
        };
        out.DrawQuad(wedge(3), {.alpha = ToInt(0.5f * part.m_alpha)});
        out.DrawQuad(wedge(5), {.alpha = part.m_alpha, .colour = {130, 130, 255}});
    }
}

// The strip beside a line through the primitive's place in a direction: `side` to its right, 2 x halfWidth wide, from
// `near` to `far` along it.
Quad StripBeside(int direction, float side, float halfWidth, float near, float far, float y)
{
    const C3dVector along = Direction(direction);
    const int rightAngle = direction - 90;
    const C3dVector right = Direction(rightAngle < 0 ? rightAngle + 360 : rightAngle); // comes round once, from below 0
    const C3dVector lift{0, y, 0};
    const auto at = [&](float across, float distance) { return right * across + along * distance + lift; };
    return {at(side - halfWidth, far), at(side - halfWidth, near), at(side + halfWidth, near),
            at(side + halfWidth, far)};
}

// 55: a rectangle 2 x m_radius wide and 2 x m_scale long, m_values[0] beside the line in the direction m_count.
void StepGroundStrips(CEffectPrim& prim)
{
    FollowOwner(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        if (++part.m_tick <= 20)
            part.m_alpha += 4;
        if (part.m_tick > 50)
            Lower(part.m_alpha, 2);
    }
}

void RenderGroundStrips(CEffectPrim& prim, QuadWriter& out)
{
    for (PRIM_PART& part : VisibleParts(prim)) {
        out.DrawQuad(StripBeside(part.m_count, part.m_values[0], part.m_radius, -part.m_scale, part.m_scale, 0),
                     {.alpha = part.m_alpha, .blend = Alpha});
    }
}

// 56: dashes m_values[2] long that slide 200 units along the line from m_scale behind the primitive, and start again.
// m_values[1] is how far they have come, m_values[3] their speed; m_vertexFlags[0] is the kind.
constexpr int kScrolled = 1, kDashLength = 2, kScrollSpeed = 3;
constexpr float kScrollSpan = 200;
constexpr int kFirstFastKind = 10;

void StepScrollingDashes(CEffectPrim& prim)
{
    for (PRIM_PART& part : ActiveParts(prim)) {
        const bool isFast = part.m_vertexFlags[0] >= kFirstFastKind;
        if (++part.m_tick <= 10)
            part.m_alpha += isFast ? 20 : 12;
        if (isFast)
            part.m_values[kScrollSpeed] += 0.05f;
        float& scrolled = part.m_values[kScrolled];
        scrolled += part.m_values[kScrollSpeed];
        if (scrolled >= kScrollSpan)
            scrolled -= kScrollSpan;
        if (part.m_tick > 20)
            Lower(part.m_alpha, static_cast<int16_t>(isFast ? 2 : 4));
    }
}

// By kind: the tens pick the hue and the units the shade.
constexpr Tint kDashShades[][3] = {
    {{225, 225, 255}, {205, 205, 255}, {185, 185, 255}},
    {{255, 255, 225}, {255, 255, 205}, {255, 255, 185}},
    {{225, 255, 225}, {205, 255, 205}, {185, 255, 185}},
    {{105, 105, 255}, {65, 65, 255}, {25, 25, 255}},
};
constexpr int kGlowingHue = 3; // additive and in front; the others are alpha-blended

void RenderScrollingDashes(CEffectPrim& prim, QuadWriter& out)
{
    constexpr float kDashHeight = -6;
    for (PRIM_PART& part : VisibleParts(prim)) {
        const int kind = part.m_vertexFlags[0];
        const auto* hue = kind >= 0 ? ElementAt(kDashShades, kind / 10) : nullptr;
        const Tint* shade = hue ? ElementAt(*hue, kind % 10) : nullptr;
        if (!shade)
            continue;
        const bool glows = kind / 10 == kGlowingHue;
        const float scrolled = part.m_values[kScrolled];
        const float near = scrolled - part.m_scale, far = scrolled + part.m_values[kDashLength] - part.m_scale;
        out.DrawQuad(StripBeside(part.m_count, part.m_values[0], part.m_radius, near, far, kDashHeight),
                     {.alpha = part.m_alpha, .colour = *shade, .blend = glows ? Add : Alpha, .flat = glows});
    }
}

const PrimRows kRows{
    {{43}, StepOutwardSquares, RenderOutwardSquares},
    {{44}, StepOutwardPlates, RenderOutwardPlates},
    {{54}, StepRays, RenderRays},
    {{55}, StepGroundStrips, RenderGroundStrips},
    {{56}, StepScrollingDashes, RenderScrollingDashes},
};

} // namespace
