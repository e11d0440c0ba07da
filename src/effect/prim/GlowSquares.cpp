// Squares that orbit, pulse or lie around the owner: ids 136, 138, 140, 143, 145, 147, 148, 156, 160 and 161.
#include "effect/prim/PartClocks.h"
#include "effect/prim/QuadWriter.h"

namespace {

using enum BlendKind;

// 136: a helix of sparkles.

void StepSpiralSparkles(CEffectPrim& prim)
{
    StoreCameraAngles(prim);
    FollowOwner(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        Turn(part.m_spin, -10);
        if (part.m_tick++ == 0) {
            // The angle is drawn once, on the first step, where the old tick is 0.
            part.m_angle = RandBelow(360);
        } else if (part.m_tick <= 10) {
            // Runs while the advanced tick is 2 to 10, nine times, so it adds 90 in all.
            part.m_alpha += 10;
        } else if (part.m_tick > 100 && --part.m_alpha < 0) {
            // The test above has already lowered the alpha, by 1 a step once the tick is past 100.
            // The step that would take it to -1 puts it back to 0 and switches the part off.
            part.m_alpha = 0;
            part.m_active = 0;
        }
    }
}

// Draws one pass of the column: 36 copies of a square on a circle of radius 10, 45 degrees apart,
// so eight make a turn and the whole column four and a half. Successive copies lie 2 further along
// negative y, from 0 to -70.
void DrawSpiralColumn(CEffectPrim& prim, QuadWriter& out, PRIM_PART& part, float factor, BlendKind blend, Tint colour)
{
    constexpr int kSparkles = 36;
    // Built once, since the sparkles differ only in where the loop moves them.
    const Quad square = FacingSquare(prim, part.m_spin, BreathingRadius(part, factor), part.m_offset);
    for (int i = 0; i < kSparkles; ++i) {
        // Adding the tick turns the whole column by one degree a tick. Copy 3 at tick 10 stands at
        // 145 degrees.
        const int angle = Wrap(static_cast<int16_t>(45 * i + (part.m_tick & 0xFFFF)), 360);
        out.DrawQuad(Moved(square, Direction(angle) * 10 + C3dVector{0, -2.0f * i, 0}),
                     {.alpha = part.m_alpha,
                      .colour = colour,
                      .blend = blend,
                      .texture = part.m_vertexFlags[0],
                      .absolute = true});
    }
}

void RenderSpiralColumn(CEffectPrim& prim, QuadWriter& out)
{
    for (PRIM_PART& part : VisibleParts(prim)) {
        DrawSpiralColumn(prim, out, part, 1, Alpha, {55, 55, 255});
        // The second pass has the same places and spin but the factor 2, added over the
        // alpha-blended first one.
        DrawSpiralColumn(prim, out, part, 2, Add, {25, 25, 255});
    }
}

// 138 and 145: a glow that circles the owner, wobbling by three wandering angles.

constexpr int kOrbitAngle = 6; // entries of m_values
constexpr int kOrbitHeight = 7;

// Places the glow afresh from its angles, so nothing adds up in m_offset. It is shared by 138 and
// 145, and a larger ticksPerDegree makes the circling slower.
void Orbit(PRIM_PART& part, int ticksPerDegree, float wobble, float radius)
{
    // The wandering angles move on first, because the three WanderSine terms below read them.
    WanderPairs(part, 3);
    if (IsDue(part.m_tick, ticksPerDegree))
        TurnForward(part.m_values[kOrbitAngle], 1);
    const int angle = ToInt(part.m_values[kOrbitAngle]);
    // Sine goes to x and cosine to z, so the orbit angle 0 lies on the positive z side of the
    // centre. The height is m_values[kOrbitHeight] and only the wobble changes it.
    part.m_offset = {WanderSine(part, 0) * wobble + GetSin(angle) * radius,
                     WanderSine(part, 2) * wobble + part.m_values[kOrbitHeight],
                     WanderSine(part, 1) * wobble + GetCos(angle) * radius};
    // The breathing angle gains 5 to 9 degrees a step, so the rhythm is slightly uneven.
    TurnForward(part.m_values[kBreathingAngle], 5 + RandBelow(5));
}

void StepOrbitingGlow(CEffectPrim& prim)
{
    StoreCameraAngles(prim);
    PRIM_PART& part = prim.m_parts[0];
    if (!part.IsActive())
        return;
    // The alpha rises on the first 100 steps from tick 0, by at most 200 in all.
    if (part.m_tick++ < 100)
        Raise(part.m_alpha, 2);
    const int kind = part.m_vertexFlags[0];
    // Kind 0 turns at every tick. From kind 10 up the divisor is the kind less 9, so 10 gives 1,
    // 11 gives 2 and 13 gives 4. The remaining kinds use 2.
    const int ticksPerDegree = kind == 0 ? 1 : kind >= 10 ? kind - 9 : 2;
    if (part.m_values[10] == 1)
        Orbit(part, ticksPerDegree, 0.7f, 5.5f);
    else
        Orbit(part, ticksPerDegree, kind == 0 ? 1 : 0.5f, 7);
}

struct PulseColours {
    int kind;
    Tint core, halo;
    BlendKind coreBlend = Add;
    int haloTexture = 0;
};

// Serves the kinds that kPulseColours does not list. Its own kind field is never looked up.
constexpr PulseColours kPlainPulse{0, {0, 0, 255}, {255, 255, 0}};
constexpr PulseColours kPulseColours[] = {
    {.kind = 10, .core = {255, 255, 255}, .halo = {255, 20, 20}, .coreBlend = Alpha, .haloTexture = 1},
    {11, {200, 200, 50}, {200, 200, 50}},
    {12, {50, 50, 255}, {50, 50, 255}},
    {13, {100, 150, 100}, {100, 150, 100}},
};

void RenderPulseSquares(CEffectPrim& prim, QuadWriter& out)
{
    PRIM_PART& part = prim.m_parts[0];
    if (!part.IsVisible())
        return;
    const PulseColours* listed = FindRow(kPulseColours, &PulseColours::kind, part.m_vertexFlags[0]);
    const PulseColours& colours = listed ? *listed : kPlainPulse;
    // The doubled tick runs from 0 to 358 degrees, one full turn in 180 ticks.
    const int angle = 2 * Wrap(part.m_tick, 180);
    // The halo's factor climbs with a sine from 0 to 85 degrees and then drops back: 1 at tick 0,
    // about 2.4 at tick 9, almost 3 at tick 17 and 1 again at tick 18.
    const float swell = 1 + 2 * GetSin(5 * Wrap(part.m_tick, 18));
    out.DrawQuad(FacingSquare(prim, angle, BreathingRadius(part), part.m_offset),
                 {.alpha = part.m_alpha, .colour = colours.core, .blend = colours.coreBlend});
    out.DrawQuad(FacingSquare(prim, angle, BreathingRadius(part, swell), part.m_offset),
                 {.alpha = part.m_alpha, .colour = colours.halo, .texture = colours.haloTexture});
}

// A panel keeps its alpha in m_count.
constexpr int kPanelSize = 12;

// One panel's cycle: it grows by 2% a step, fades once its radius is past 6, and starts again at a
// new angle. From radius 3 and alpha 200 that takes 102 steps, by when the radius is about 22.6.
void StepPanel(PRIM_PART& part)
{
    TurnForward(part.m_spin, 1);
    part.m_radius *= 1.02f;
    // The alpha falls only when the radius test holds, as && stops before the subtraction
    // otherwise. From 200 it takes 67 steps of 3 to get to 0 or below.
    if (part.m_radius > 6 && (part.m_count -= 3) <= 0) {
        part.m_radius = 3;
        part.m_angle = RandBelow(360);
        part.m_count = 200;
    }
    // The sine moves the size between 0.8 and 1 times the radius, so radius 10 gives 8 to 10. The
    // size is never negative, and RenderBluePanels skips a panel of size 0.
    part.m_values[kPanelSize] = std::max(0.0f, GetSin(part.m_spin) * part.m_radius * 0.1f + part.m_radius * 0.9f);
}

void StepPanelledGlow(CEffectPrim& prim)
{
    StoreCameraAngles(prim);
    PRIM_PART& glow = prim.m_parts[0];
    if (!glow.IsActive())
        return;
    if (glow.m_tick++ < 200)
        ++glow.m_alpha;
    Orbit(glow, 2, glow.m_vertexFlags[0] == 0 ? 1 : 0.5f, 7);
    // The glow is itself one of the parts, so it carries a panel too, besides its orbit.
    for (PRIM_PART& part : prim.m_parts) {
        // The comparison counts as 1 or 0. The glow's tick has already advanced above and must not
        // advance twice.
        part.m_tick += &part != &glow;
        // A part that starts with a negative tick holds its panel back until the tick reaches 1.
        if (part.m_tick >= 1)
            StepPanel(part);
    }
}

void RenderBluePanels(CEffectPrim& prim, QuadWriter& out)
{
    constexpr Tint kPanelColours[] = {{105, 105, 255}, {35, 35, 255}, {75, 75, 255}, {5, 5, 255}};
    PRIM_PART& glow = prim.m_parts[0];
    if (!glow.IsVisible())
        return;
    out.DrawQuad(FacingSquare(prim, kFixedSquareAngle, BreathingRadius(glow), glow.m_offset),
                 {.alpha = glow.m_alpha, .colour = {68, 42, 255}});
    // A paler square at half the breathing radius makes the bright core.
    out.DrawQuad(FacingSquare(prim, kFixedSquareAngle, BreathingRadius(glow, 0.5f), glow.m_offset),
                 {.alpha = glow.m_alpha, .colour = {155, 155, 255}});

    for (PRIM_PART& part : prim.m_parts) {
        const float size = part.m_values[kPanelSize];
        if (size <= 0)
            continue;
        // The panel stands around the glow: its foot is half its size along positive y, and its
        // ends are half its size to either side.
        const C3dVector foot = glow.m_offset + C3dVector{0, size / 2, 0}, aside = Direction(part.m_angle) * (size / 2);
        const Quad panel = WallOn(foot + aside, foot - aside, size);
        // Like the squares on the ground, a panel leaves its lower corners in the part it belongs to.
        part.Vec(3) = panel[0];
        part.Vec(1) = panel[1];
        // The colour is taken by the part's index without a check, so the table needs an entry for
        // each part in m_parts.
        out.DrawQuad(panel, {.alpha = part.m_count, .colour = kPanelColours[prim.IndexOf(part)], .texture = 1});
    }
}

// 140: plays its textures once, then fades on the last.

void StepSheetParts(CEffectPrim& prim)
{
    StoreCameraAngles(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        // The frame moves on only when the third tick is due. Once it would pass the last frame it
        // is put back there, and the alpha loses 15 each time, so 255 is gone after 17 such turns.
        if (IsDue(++part.m_tick, 3) && ++part.m_vertexFlags[0] >= prim.m_actFrameCount) {
            part.m_vertexFlags[0] = prim.m_actFrameCount - 1;
            part.m_alpha -= 15;
        }
        // The fade can overshoot, for example from 10 to -5, so the alpha is brought back into
        // range.
        part.m_alpha = std::clamp<int16_t>(part.m_alpha, 0, 255);
    }
}

// 143, 148 and 161: pictures on the ground.

constexpr int kFrame = 1; // entries of m_values
// 0 turns the picture and draws it additively, 1 keeps it still and alpha-blended, and other
// values keep it still but additive.
constexpr int kStillness = 2;

void StepTurningFrames(CEffectPrim& prim)
{
    FollowOwner(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        if (part.m_values[kStillness] == 0) {
            TurnForward(part.m_angle, 6);
            TurnForward(part.m_count, 3);
        }
        // With four frames, 3 goes to 4 and back to 0. The frame is kept as a float and made an
        // int only for drawing.
        if (IsDue(++part.m_tick, 4) && ++part.m_values[kFrame] >= prim.m_actFrameCount)
            part.m_values[kFrame] -= prim.m_actFrameCount;
    }
}

void RenderBreathingSquare(CEffectPrim& prim, QuadWriter& out)
{
    for (PRIM_PART& part : ActiveParts(prim)) {
        out.DrawQuad(PulsingSquare(part, part.m_angle), {.alpha = part.m_alpha,
                                                         .blend = part.m_values[kStillness] == 1 ? Alpha : Add,
                                                         .texture = ToInt(part.m_values[kFrame])});
    }
}

void RenderCrossfadeSquare(CEffectPrim& prim, QuadWriter& out)
{
    for (PRIM_PART& part : ActiveParts(prim)) {
        const Quad square = PulsingSquare(part, part.m_angle);
        // A triangle wave over 256 ticks: the alpha is 0 at tick 0, 254 at 127, 255 at 128 and 1
        // at 255. The doubled value is folded back at 511.
        const int rising = 2 * (part.m_tick % 256);
        const int alpha = rising > 255 ? 511 - rising : rising;
        out.DrawQuad(square, {.alpha = alpha, .blend = Alpha, .texture = 0});
        // The two alphas add up to 255, so at tick 64 the textures have 128 and 127. The part's
        // own m_alpha plays no role here.
        out.DrawQuad(square, {.alpha = 255 - alpha, .blend = Alpha, .texture = 1});
    }
}

void StepTwoLayers(CEffectPrim& prim)
{
    // Takes the first two parts whether or not they are active.
    for (PRIM_PART& part : std::span(prim.m_parts).first(2)) {
        TurnForward(part.m_count, 3);
        // The fade covers the last 25 ticks: with a lifetime of 100 it begins at tick 76.
        if (++part.m_tick + 25 > prim.m_lifetime)
            Lower(part.m_alpha, 8);
    }
}

// 147: ten layers, whose alphas m_values 1 to 10 swell and then die down but for the last.

void StepPetals(CEffectPrim& prim)
{
    constexpr int kKind = 4; // in m_vertexFlags
    constexpr int kLastPetal = 10;
    StoreCameraAngles(prim);
    // The kind of the first part decides for the whole primitive whether it follows its owner.
    if (prim.m_parts[0].m_vertexFlags[kKind] == 1)
        FollowOwner(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        if (++part.m_tick <= 0)
            continue;
        for (int petal = 1; petal <= kLastPetal; ++petal) {
            // Each layer has its own ceiling, from 70 for the first to 250 for the last. Ticks 1
            // to 19 add at most 190, so layers that start at 0 reach their ceiling only up to the
            // seventh.
            if (part.m_tick < 20)
                Raise(part.m_values[petal], 10, 50 + 20 * petal);
            else if (petal < kLastPetal)
                Lower(part.m_values[petal], 4);
        }
        // Kinds 6 and 7 fade the last layer as well, and the shape grows by 1% a step while that
        // layer still shows.
        if (part.m_tick > 90 && IsOneOf(part.m_vertexFlags[kKind], 6, 7)) {
            Lower(part.m_values[kLastPetal], 5);
            if (part.m_values[kLastPetal] > 0)
                part.m_scale *= 1.01f;
        }
        // Ticks 1 to 49 take 9.8 off the scale in all.
        if (part.m_tick < 50)
            part.m_scale -= 0.2f;
    }
}

// 156: a trembling picture that bobs over the owner.

void StepBobbingSquare(CEffectPrim& prim)
{
    // A null result means there is no part to move in this step.
    PRIM_PART* const stepped = StepFacingHead(prim);
    if (!stepped)
        return;
    PRIM_PART& part = *stepped;
    TurnForward(part.m_values[kBreathingAngle], 5.0f);
    TurnForward(part.m_angle, 1);
    // The bob swings by 3 around a base kept in m_extra[4], so y runs from 9 to 3 less than the
    // primitive's. Here m_angle is the phase of the bob, and a full one takes 360 steps.
    part.m_extra[4] = prim.m_pos.y - 6;
    part.m_offset = {prim.m_pos.x, part.m_extra[4] + GetSin(part.m_angle) * 3, prim.m_pos.z};
}

void RenderJitterSquare(CEffectPrim& prim, QuadWriter& out)
{
    constexpr C3dVector kGlowShifts[] = {{0.2f, 0, 0}, {-0.2f, 0, 0}, {0, 0, 0.2f}, {0, 0, -0.2f}};
    // The first part chooses the glow colour for all the parts.
    const Tint glow = prim.m_parts[0].m_vertexFlags[1] == 1 ? Tint{5, 5, 255} : Tint{};
    for (PRIM_PART& part : VisibleParts(prim)) {
        // Three arcs of 85 to 100 degrees separate the four corners, leaving 60 to 105 for the
        // last side. They are drawn anew for each part on each render, which makes the picture
        // tremble.
        std::array<int, 3> steps;
        for (int& step : steps)
            step = 85 + RandBelow(16);
        const Quad square =
            Mirrored(Moved(Oriented(prim, QuadOnCircle(part.m_spin, steps, BreathingRadius(part))), part.m_offset));
        const int texture = part.m_vertexFlags[0];
        out.DrawQuad(square, {.alpha = part.m_alpha, .blend = Alpha, .texture = texture, .absolute = true});
        // Four copies at half alpha, shifted by 0.2 both ways along x and z, form a soft rim.
        for (const C3dVector& shift : kGlowShifts) {
            out.DrawQuad(Moved(square, shift),
                         {.alpha = part.m_alpha / 2, .colour = glow, .texture = texture, .absolute = true});
        }
    }
}

// 160: a picture that stands on its corner or its edge.

void StepDiamond(CEffectPrim& prim)
{
    constexpr int kBrightKind = 31;
    StoreCameraAngles(prim);
    FollowOwner(prim);
    PRIM_PART& part = prim.m_parts[0];
    if (!part.IsActive())
        return;
    // There are 29 rising steps. From 0 the bright kind gets to 232, while the others reach their
    // ceiling of 60 after 20.
    if (part.m_tick++ < 29) {
        const bool isBright = part.m_vertexFlags[4] == kBrightKind;
        Raise(part.m_alpha, isBright ? 8 : 3, isBright ? 255 : 60);
    }
    part.m_alpha = std::clamp<int16_t>(part.m_alpha, 0, 255);
    TurnForward(part.m_values[kBreathingAngle], 1);
    part.m_offset = {prim.m_pos.x, part.m_extra[4], prim.m_pos.z};
}

// Slides the flat shape until its largest z is 0 and only then orients it, so that point stays at
// m_offset while the radius breathes. After Oriented the shift would no longer run along the
// shape's own axis.
Quad DiamondOf(const CEffectPrim& prim, const PRIM_PART& part, float radius)
{
    const Quad flat = ShapeOnCircle(part.m_spin, part.m_values[10], radius);
    const float farthest = std::ranges::max(flat, {}, &C3dVector::z).z;
    return Moved(Oriented(prim, Moved(flat, {0, 0, -farthest})), part.m_offset);
}

// Each kind has rows for its steady pass, then for its breathing one.
struct DiamondLayer {
    int kind;
    bool breathes;
    Tint colour;
    BlendKind blend;
    bool isMirrored = true;
};

// The rows of a kind are drawn in table order, so kind 20 lays two colours over each other in both
// passes. Kind 21 has no breathing pass, and a kind without rows draws nothing.
constexpr DiamondLayer kDiamondLayers[] = {
    {0, false, {}, Alpha, false},     {0, true, {}, Alpha, false},         {3, false, {}, Alpha, false},
    {3, true, {}, Alpha, false},      {19, false, {205, 255, 205}, Add},   {19, true, {105, 255, 105}, Add},
    {20, false, {255, 5, 5}, Add},    {20, false, {255, 155, 155}, Add},   {20, true, {255, 5, 5}, Add},
    {20, true, {255, 155, 155}, Add}, {21, false, {225, 255, 225}, Alpha},
};

void RenderDiamond(CEffectPrim& prim, QuadWriter& out)
{
    for (PRIM_PART& part : VisibleParts(prim)) {
        for (const DiamondLayer& layer : kDiamondLayers) {
            if (layer.kind != part.m_vertexFlags[2])
                continue;
            const Quad quad = DiamondOf(prim, part, layer.breathes ? BreathingRadius(part) : part.m_scale);
            out.DrawQuad(layer.isMirrored ? Mirrored(quad) : quad, {.alpha = part.m_alpha,
                                                                    .colour = layer.colour,
                                                                    .blend = layer.blend,
                                                                    .texture = part.m_vertexFlags[0],
                                                                    .absolute = true});
        }
    }
}

// 148 needs a step that counts ticks, because its crossfade is worked out from m_tick alone.
const PrimRows kRows{
    {{136}, StepSpiralSparkles, RenderSpiralColumn},
    {{138}, StepOrbitingGlow, RenderPulseSquares},
    {{140}, StepSheetParts},
    {{143}, StepTurningFrames, RenderBreathingSquare},
    {{145}, StepPanelledGlow, RenderBluePanels},
    {{147}, StepPetals},
    {{148}, FollowAndCountTicks, RenderCrossfadeSquare},
    {{156}, StepBobbingSquare, RenderJitterSquare},
    {{160}, StepDiamond, RenderDiamond},
    {{161}, StepTwoLayers},
};

} // namespace
