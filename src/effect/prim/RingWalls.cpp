// Walls that stand on a circle around the primitive and rise, breathe or pulse: ids 137, 139, 144, 146, 149 and 158.
#include "effect/prim/PrimMotion.h"
#include "effect/prim/QuadWriter.h"

namespace {

// Builds walls on a circle out of each part's state. A step ages the part, changes its alpha,
// radius or lean and then shapes the heights in m_values; the renderer walks the circle, asks
// WallEdge for a foot and a top at each angle and joins them into quads. m_scale is the radius,
// m_count the lean in degrees, and up is negative y. m_size belongs to the whole primitive and
// picks the colour preset, so it must be set before the quad it is meant for.
constexpr int kBreathlessTicks = 30; // no ring starts over so close to the end

// A wall point on the circle, and its top: the base plus the lean, summed in that order (a ring band multiplies the
// widened radius instead, which rounds differently).
BandEdge WallEdge(int angle, float radius, float height, int lean)
{
    // A lean of 90 stands the wall upright and 0 lays it flat outwards: with radius 10, height 4
    // and angle 0 the top is at (10, -4, 0) or (14, 0, 0).
    const float c = GetCos(angle), s = GetSin(angle);
    const float reach = height * GetCos(lean);
    const C3dVector base{radius * c, 0, radius * s};
    return {base, {base.x + reach * c, -(height * GetSin(lean)), base.z + reach * s}};
}

BandEdge WallEdge(const PRIM_PART& part, int angle, int index)
{
    // An index beyond either end takes the height of that end instead of reading outside m_values.
    return WallEdge(angle, part.m_scale, part.m_values[std::clamp(index, 0, kRingPoints - 1)], part.m_count);
}

int TextureOfTick(const CEffectPrim& prim, int tick)
{
    return Wrap(tick, prim.m_actFrameCount);
}

// Equal shifts carry the whole wall along; unequal ones also change its slope.
void DrawWall(CEffectPrim& prim, QuadWriter& out, const PRIM_PART& part, const C3dVector& baseShift,
              const C3dVector& topShift)
{
    WalkBand(
        BandWalk::Of(part),
        [&](int angle, int index) {
            const BandEdge edge = WallEdge(part, angle, index);
            return BandEdge{edge.base + baseShift, edge.top + topShift};
        },
        [&](const Quad& quad, int strip) {
            out.DrawRingQuad(quad, strip, part.m_alpha, TextureOfTick(prim, part.m_tick));
        });
}

// 137: four panes that shoot up late, inside a wider wall.

void StepRisingRing(CEffectPrim& prim)
{
    for (PRIM_PART& part : ActiveParts(prim)) {
        TurnForward(part.m_angle, 1);
        // The fade starts at tick 125, so an alpha of 150 is used up at tick 134.
        if (++part.m_tick > 124) {
            Lower(part.m_alpha, 15);
            Lower(part.m_radius, 5);
        }
        ShapeRise(part, 100, 6);
    }
}

void RenderRedArcWall(CEffectPrim& prim, QuadWriter& out)
{
    constexpr int kPanes = 4;
    for (PRIM_PART& part : ActiveParts(prim)) {
        // Makes the edge function of one wall. The inner lambda outlives this call, so it must
        // hold turn and widening by value.
        const auto wall = [&, centre = part.Vec(3) + part.m_offset](int turn, float widening) {
            return [&part, centre, turn, widening](int angle, int index) {
                return WallEdge(angle + turn, part.m_scale * widening, part.m_values[index], part.m_count)
                    .MovedBy(centre);
            };
        };
        // The red wall gets a fifth of the alpha in whole numbers: 200 gives 40, and less than 5
        // gives 0.
        WalkBand(BandWalk::Of(part, kPanes), wall(0, 1), [&](const Quad& quad, int) {
            out.DrawQuad(quad, {.alpha = part.m_alpha / 5, .colour = {255, 10, 10}, .blend = BlendKind::Alpha});
        });
        WalkBand(BandWalk::Of(part, kPanes), wall(45, 1.5f),
                 [&](const Quad& quad, int strip) { out.DrawRingQuad(quad, strip, part.m_alpha); });
    }
}

// 139, 144 and 158: rings that widen, fade and start over.

void StepColouredBreath(CEffectPrim& prim)
{
    constexpr int kGentleStyle = 22;
    // The colour preset changes at these ticks of every hundred; the remainder keeps the sign of a tick below 0.
    constexpr struct {
        int tick;
        float preset;
    } kPresets[] = {{0, 4}, {25, 6}, {50, 7}, {75, 8}};
    for (PRIM_PART& part : ActiveParts(prim)) {
        ++part.m_tick;
        // m_size keeps its preset between these ticks: tick 125 leaves 25 and sets preset 6, which
        // stays until tick 150. The parts share it, so the last part to reach a change decides.
        for (const auto& [tick, preset] : kPresets) {
            if (part.m_tick % 100 == tick)
                prim.m_size = preset;
        }
        const bool isGentle = part.m_hold == kGentleStyle;
        // With a lifetime of 100, tick 69 is the last that may start over.
        Breathe(part, {.restartLean = isGentle ? 64 : 74,
                       .fadeIn = isGentle ? 5 : 10,
                       .restarts = part.m_tick + kBreathlessTicks < prim.m_lifetime});
        ShapeWave(part, 0.3f, RingPhase(prim, part));
    }
}

void StepPlainBreath(CEffectPrim& prim)
{
    for (PRIM_PART& part : ActiveParts(prim)) {
        ++part.m_tick;
        // The extra 1 ends the restarts a tick sooner than in StepColouredBreath: at a lifetime of
        // 100, tick 68 is the last.
        Breathe(part, {.restarts = part.m_tick + 1 + kBreathlessTicks < prim.m_lifetime});
        ShapeWave(part, 0.3f, RingPhase(prim, part));
    }
}

void RenderPresetWall(CEffectPrim& prim, QuadWriter& out)
{
    for (const PRIM_PART& part : ActiveParts(prim))
        DrawWall(prim, out, part, RingLift(part), RingLift(part));
}

void StepNarrowBreath(CEffectPrim& prim)
{
    for (PRIM_PART& part : ActiveParts(prim)) {
        if (++part.m_tick <= 0)
            continue;
        Breathe(part, {.fadeScale = 3.5f, .restartScale = 2.87f});
        ShapeWave(part, 0.15f, RingPhase(prim, part));
    }
}

void RenderRaisedPresetWall(CEffectPrim& prim, QuadWriter& out)
{
    // Up is negative y, so this sets foot and top 5 units lower.
    constexpr C3dVector kFoot{0, 5, 0};
    for (const PRIM_PART& part : ActiveParts(prim)) {
        if (part.m_tick > 0)
            DrawWall(prim, out, part, kFoot, kFoot);
    }
}

// 146: crests that travel outwards, each smaller than the last.

void RestartPulse(PRIM_PART& part)
{
    // Each restart takes 20 degrees off the lean, and reaching 40 switches the part off. A part
    // that starts at 80 therefore pulses twice, at 80 and at 60.
    constexpr int kLastLean = 40;
    part.m_alpha = 0;
    part.m_tick = 0;
    part.m_scale -= 0.4f;
    Lower(part.m_count, 20, kLastLean);
    if (part.m_count == kLastLean)
        part.m_active = 0;
}

void StepPulses(CEffectPrim& prim)
{
    constexpr float kShoulder[] = {0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f};
    for (PRIM_PART& part : ActiveParts(prim)) {
        // Uses the angle from before this tick's turn; Wrap keeps it within the circle, so 5
        // becomes 350.
        part.Vec(1) += Direction(Wrap(part.m_angle - 15, 360));
        TurnForward(part.m_angle);
        // From tick 0 and alpha 0, nine raises give 225; the 23rd lowering then falls below 0 and
        // restarts the pulse. Ticks below 0 raise the alpha too, which is where the cap of 250
        // counts.
        if (part.m_tick++ < 9)
            Raise(part.m_alpha, 25, 250);
        else if ((part.m_alpha -= 10) < 0)
            RestartPulse(part);

        // The shoulder times the radius, then the rise: the products round in that order.
        constexpr int kRiseTicks = 15;
        // Heights taper towards both ends: for a radius of 10 they run 4, 5, 6, 7, 8, 9 and then
        // 10. The sine brings them to half at tick 5 and to full at tick 15. Before tick 0 it can
        // be negative, hence the floor at 0.
        for (int i = 0; i < kRingPoints; ++i) {
            const int fromEnd = std::min(i, kRingPoints - 1 - i);
            float height = (fromEnd < CountOf(kShoulder) ? kShoulder[fromEnd] : 1) * part.m_radius;
            if (part.m_tick <= kRiseTicks)
                height *= GetSin(6 * part.m_tick);
            part.m_values[i] = std::max(height, 0.0f);
        }
    }
}

void RenderShiftedPresetWall(CEffectPrim& prim, QuadWriter& out)
{
    constexpr int kPreset = 6; // in m_extra
    // Part 0 steers every part. Once it is switched off its travel stands still, and the remaining
    // walls keep the last shift.
    const C3dVector& travelled = prim.m_parts[0].Vec(1);
    const C3dVector shift{-travelled.x, 0, -travelled.z};
    for (PRIM_PART& part : ActiveParts(prim)) {
        if (part.m_tick <= 0)
            continue;
        // The foot follows three quarters of the way: a travel of 8 along x moves it by -6 and the
        // top by -8.
        prim.m_size = part.m_extra[kPreset];
        DrawWall(prim, out, part, shift * 0.75f, shift);
    }
}

// 149: turning walls, white under a coloured glow.

void StepTurningWalls(CEffectPrim& prim)
{
    FollowOwner(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        TurnForward(part.m_angle, 3);
        // From tick 0 and alpha 0 this reaches 87; only a part that starts below tick 0 can reach
        // 100.
        if (part.m_tick++ < 29)
            Raise(part.m_alpha, 3, 100);
        // With a lifetime of 100 the fade begins at tick 55.
        if (part.m_tick + 46 > prim.m_lifetime)
            Lower(part.m_alpha, 2);
        ShapeWave(part, 0.3f, RingPhase(prim, part));
    }
}

// One row of the glow table: m_hold selects the variant, and the part's alpha times alphaFactor is
// the strength of the glow.
struct WallGlow {
    int variant;
    float preset;
    int alphaFactor;
};

constexpr int kFirstVariant = 2; // those below are the same
constexpr int kSlowBareVariant = 10;
constexpr WallGlow kWallGlows[] = {
    {kFirstVariant, 17, 3},  {3, 18, 3}, {4, 19, 2}, {5, 20, 2}, {6, 5, 2}, {7, 21, 2}, {8, 22, 2},
    {kSlowBareVariant, 6, 3}};

void RenderLayeredPresetWall(CEffectPrim& prim, QuadWriter& out)
{
    for (const PRIM_PART& part : ActiveParts(prim)) {
        // Holds below 2 share the row of 2. A hold without a row, such as 9, finds nothing and
        // draws only the white layer.
        const WallGlow* glow = FindRow(kWallGlows, &WallGlow::variant, std::max<int>(part.m_hold, kFirstVariant));
        const bool isBare = part.m_hold == kSlowBareVariant;
        const int texture = TextureOfTick(prim, isBare ? part.m_tick / 3 : part.m_tick);
        // The radius swings by one unit either way as the wall turns, once in 120 ticks at 3
        // degrees a tick.
        const float radius = part.m_scale + GetSin(part.m_angle);
        WalkBand(
            BandWalk::Of(part),
            [&](int angle, int index) { return WallEdge(angle, radius, part.m_values[index], part.m_count); },
            [&](const Quad& quad, int strip) {
                // White goes down before the glow for each quad, and m_size is switched before
                // each draw. An alpha of 100 with factor 3 would be 300, so the glow is capped at
                // 255.
                if (!isBare) {
                    prim.m_size = 0;
                    out.DrawRingQuad(quad, strip, part.m_alpha, texture);
                }
                if (glow) {
                    prim.m_size = glow->preset;
                    out.DrawRingQuad(quad, strip, std::min(part.m_alpha * glow->alphaFactor, 255), texture);
                }
            });
    }
}

const PrimRows kRows{
    {{137}, StepRisingRing, RenderRedArcWall},          {{139}, StepColouredBreath},
    {{144}, StepPlainBreath, RenderPresetWall},         {{146}, StepPulses, RenderShiftedPresetWall},
    {{149}, StepTurningWalls, RenderLayeredPresetWall}, {{158}, StepNarrowBreath, RenderRaisedPresetWall},
};

} // namespace
