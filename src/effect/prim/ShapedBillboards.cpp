// Camera-facing squares and rectangles in stacks of colours, and ring bands whose upper edge runs as a wave.
#include "effect/prim/PrimMotion.h"
#include "effect/prim/QuadWriter.h"
#include "world/Scene.h"

#include <span>

namespace {

using enum BlendKind;

// Steps effect 82 and the wave bands of 60 and 110, and draws the billboards of 82, 95, 128 and
// 140. The billboard step leaves alpha, spin, scale, breathing phase and offset in part 0, and the
// renderer builds its quads from them. Two separate kinds steer a billboard: m_vertexFlags[2]
// picks its shift and colours when it is drawn, m_vertexFlags[4] its fade and spin when it is
// stepped. The wave step writes a height for each ring point into m_values.
constexpr int kShapeMark = 10; // in m_values

// The stacks of kinds 2 to 15 are tails of one row of colours.
constexpr Tint kStackColours[] = {{130, 130, 250}, {255, 255, 255}, {125, 255, 125},
                                  {150, 150, 150}, {50, 50, 50},    {51, 153, 153}};

// The span does not own its colours, so they must sit in arrays that last as long as the table, as
// the constants here do.
struct BillboardLook {
    int kind;
    std::span<const Tint> colours;
    BlendKind blend = Add;
    bool isMirrored = true;
};

constexpr Tint kWhite[] = {{255, 255, 255}};
constexpr Tint kBlues[] = {{5, 5, 255}, {155, 155, 255}};
constexpr Tint kGreens[] = {{5, 255, 5}, {155, 255, 155}};
constexpr Tint kReds[] = {{255, 5, 5}, {255, 155, 155}};

// Runs from first to the end of the row, so first must lie in 0 to 6: 0 gives all six colours, 4
// the last two.
constexpr std::span<const Tint> StackFrom(int first)
{
    return std::span(kStackColours).subspan(first);
}

constexpr BillboardLook kBillboardLooks[] = {
    {.kind = 0, .colours = kWhite, .blend = Alpha, .isMirrored = false},
    {.kind = 3, .colours = kWhite, .blend = Alpha, .isMirrored = false},
    {.kind = 16, .colours = kWhite, .blend = Alpha},
    {17, kWhite},
    {18, kBlues},
    {19, kGreens},
    {20, kReds},
    {2, StackFrom(0)},
    {4, StackFrom(1)},
    {5, StackFrom(2)},
    {10, StackFrom(3)},
    {12, StackFrom(4)},
    {15, StackFrom(5)},
};

constexpr int kShiftedKind = 3;
constexpr int kFirstRaisedKind = 17;

void RenderShapedBillboards(CEffectPrim& prim, QuadWriter& out)
{
    for (PRIM_PART& part : VisibleParts(prim)) {
        // Breathes by a twentieth either way: a scale of 10 swings between 9.5 and 10.5.
        const float radius = part.m_scale + GetSin(ToInt(part.m_values[kBreathingAngle])) * part.m_scale * 0.05f;
        Quad quad = ShapeOnCircle(part.m_spin, part.m_values[kShapeMark], radius);
        const int kind = part.m_vertexFlags[2];
        // The shift comes before Oriented, so it turns with the shape; applied afterwards, it
        // would run along the world's axes.
        if (kind == kShiftedKind)
            quad = Moved(quad, {3.1f, 0, 6.0f});
        else if (kind >= kFirstRaisedKind)
            quad = Moved(quad, {0, 0, 6.0f});
        quad = Moved(Oriented(prim, quad), part.m_offset);

        const BillboardLook* look = FindRow(kBillboardLooks, &BillboardLook::kind, kind);
        if (!look)
            continue;
        // One quad for each colour on the same spot, so an additive stack sums: at full alpha and
        // before the texture, kind 18 gives 5 + 155 = 160 in red and green, and blue stops at 255.
        for (const Tint& colour : look->colours) {
            out.DrawQuad(look->isMirrored ? Mirrored(quad) : quad,
                         {.alpha = part.m_alpha,
                          .colour = colour,
                          .blend = look->blend,
                          .texture = static_cast<uint8_t>(part.m_vertexFlags[0]),
                          .absolute = true});
        }
    }
}

// 82: part 0, by the animation kind in m_vertexFlags[4]. Vec 2's y is its height.
constexpr int kAnimationKind = 4;
constexpr int kFlashKind = 2;

// Runs only before tick 300, so kinds 1 and 3 have ticks 200 to 299 to fade in. The last branch
// takes what the ones above leave from 10 up, such as 13, 15 and 19, so a new kind needs its
// branch before it. Kinds 2 and 4 to 9 keep their alpha here.
void FadeByKind(PRIM_PART& part, int kind)
{
    if (kind == 1 || kind == 3) {
        if (part.m_tick < 200)
            Raise(part.m_alpha, 10, 220);
        else
            Lower(part.m_alpha, 5);
    } else if (kind == 22) {
        Raise(part.m_alpha, 10, 220);
    } else if (kind == 0) {
        ++part.m_alpha;
    } else if (kind == 20) {
        Raise(part.m_alpha, 5, 200);
    } else if (InRange(kind, 16, 18)) {
        part.m_alpha = 100;
    } else if (InRange(kind, 10, 12)) {
        part.m_alpha = 150;
    } else if (kind == 14) {
        part.m_alpha = 50;
    } else if (kind >= 10) {
        part.m_alpha = 250;
    }
}

// On even ticks. Turning on, the spin comes round at 360; turning back, only below 0. Kinds below 10 fade late instead.
void SpinByKind(PRIM_PART& part, int kind)
{
    // The late fade first acts at tick 302 and takes one every second tick, so an alpha of 255 is
    // gone at tick 810.
    if (IsOneOf(kind, 10, 13, 14, 15, 19))
        TurnForward(part.m_spin, 1);
    else if (IsOneOf(kind, 11, 12, 16, 17))
        SpinBack(part.m_spin, 1);
    else if (kind == 18)
        SpinBack(part.m_spin, 0);
    else if (kind < 10 && part.m_tick > 300 && part.m_alpha > 0)
        --part.m_alpha;
}

void StepShapedBillboard(CEffectPrim& prim)
{
    StoreCameraAngles(prim);
    FollowOwner(prim);
    PRIM_PART& part = prim.m_parts[0];
    if (!part.IsActive())
        return;
    const int tick = ++part.m_tick;
    const int kind = part.m_vertexFlags[kAnimationKind];
    if (tick < 300)
        FadeByKind(part, kind);
    // From an alpha of 0, ticks 41 to 61 raise it to 168, and from tick 62 it falls back to 0 at
    // tick 82. The size stops growing once the alpha is spent.
    if (kind == kFlashKind && tick > 40) {
        part.m_alpha += tick < 62 ? 8 : -8;
        if (part.m_alpha > 0)
            part.m_scale += 0.7f;
    }
    if (tick % 2 == 0)
        SpinByKind(part, kind);
    // Kind 0 counts up with no ceiling of its own and the flash goes on subtracting, so both rely
    // on this clamp.
    part.m_alpha = std::clamp<int16_t>(part.m_alpha, 0, 255);
    // Two degrees a tick make a breath of 180 ticks. Kinds from 30 up keep their phase, and so a
    // steady size.
    if (kind < 30) {
        float& phase = part.m_values[kBreathingAngle];
        if ((phase += 2.0f) >= 360)
            phase -= 360;
    }
    part.m_offset = {prim.m_pos.x, part.Vec(2).y, prim.m_pos.z};
}

// 60 and 110: m_radius is the wave's height, m_hold the tick at which the band starts to fade (never when negative),
// and m_vertexFlags the kind of each point; point 0's also sets the pace of the turn and the fade.
enum WaveKind : int8_t { kTravelling = 0, kRising = 1, kPulse = 2, kSteadyRise = 3, kWithCamera = 33 };

float WaveHeight(const PRIM_PART& part, int point, int degreesPerTick)
{
    const float height = part.m_radius;
    const int tick = part.m_tick;
    switch (part.m_vertexFlags[point]) {
    case kTravelling:
    case kWithCamera: {
        // Neighbouring points are 34 degrees apart, which makes the wave. It runs between half and
        // full height: for 20, a phase of 90 gives 20 and one of 270 gives 10. The sine of the
        // tick lets it grow from nothing and reaches 1 at tick 90, so there is no jump when the
        // factor is dropped.
        const int phase = Wrap(34 * point + degreesPerTick * tick, 360);
        float width = GetSin(phase) * height * 0.25f + height * 0.75f;
        if (tick <= 90)
            width *= GetSin(tick);
        return std::max(width, 0.0f);
    }
    case kRising:
    case kSteadyRise:
        return tick <= 90 ? height * GetSin(tick) : height;
    default: // kPulse
        // Half a sine wave: up to the full height about tick 22 and back to 0 at 45, where the
        // constant 0 takes over smoothly.
        return tick <= 45 ? height * GetSin(4 * tick) : 0;
    }
}

void StepWaveBands(CEffectPrim& prim)
{
    constexpr int kWaveSpeeds[kPartCount] = {4, 3, 2, 2}; // degrees a tick
    if (prim.m_parts[0].m_vertexFlags[0] == kWithCamera)
        prim.m_parts[2].m_hold = static_cast<int16_t>(360 - ToInt(CameraLongitude()));
    FollowOwner(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        const int index = prim.IndexOf(part);
        const int pace = part.m_vertexFlags[0];
        const int tick = ++part.m_tick;
        // Pace 1 turns parts 0 to 3 by 8, 9, 10 and 11 degrees, pace 2 by 4, 5, 4 and 5, and pace
        // 3 by 6, 7, 8 and 9. The others do not turn.
        const int turn = pace == 1 ? index + 8 : pace == 2 ? index + (index < 2 ? 4 : 2) : pace == 3 ? index + 6 : 0;
        TurnForward(part.m_angle, static_cast<int16_t>(turn));
        // The fade goes before the rise, so a hold below 16 cuts the rise short. From 0, the 15
        // rising ticks bring 75, or 45 at pace 2 and 30 at pace 3.
        if (part.m_hold >= 0 && tick >= part.m_hold)
            Lower(part.m_alpha, 2);
        else if (tick < 16)
            Raise(part.m_alpha, static_cast<int16_t>(pace == 2 ? 3 : pace == 3 ? 2 : 5), 180);
        for (int point = 0; point < kRingPoints; ++point) {
            // A point of another kind keeps its value; without this test it would fall into the
            // default of WaveHeight and be treated as a pulse.
            if (IsOneOf(part.m_vertexFlags[point], kTravelling, kWithCamera, kRising, kSteadyRise, kPulse))
                part.m_values[point] = WaveHeight(part, point, kWaveSpeeds[index]);
        }
    }
}

// The step and the drawing of 82 stand in separate rows because the drawing is shared; 128, for
// one, is stepped in ShapeRows.cpp.
const PrimRows kRows{
    {.ids = {82, 95, 128, 140}, .render = RenderShapedBillboards},
    {{82}, StepShapedBillboard},
    {{60, 110}, StepWaveBands},
};

} // namespace
