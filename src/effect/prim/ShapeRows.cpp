// Shapes between the owner and a point: a pyramid that lurches forward in pulses (117), a sprite of cycling textures
// (128), a row of fourteen shapes that grows towards the point (133) and a shape that travels there with four fading
// echoes (134).
#include "effect/prim/PrimMotion.h"
#include "effect/prim/QuadWriter.h"

namespace {

using enum BlendKind;

// 117: it moves along m_matrix, three ticks at the builder's speed and acceleration, kept in m_nextSpeed and
// m_nextAccel, and three from a slower start, until tick 550 sets the builder's once more for good.
void StepPulsingTraveller(CEffectPrim& prim)
{
    constexpr int kPulse = 6, kLastPulseTick = 550;
    constexpr float kSlowSpeed = 1.18f, kSlowAccel = 0.01f;
    AnchorToOwner(prim);
    const int tick = prim.m_frame;
    const bool takesOwn = tick < kLastPulseTick ? Wrap(tick, kPulse) == 2 : tick == kLastPulseTick;
    if (takesOwn) {
        prim.m_speed = prim.m_nextSpeed;
        prim.m_accel = prim.m_nextAccel;
    } else if (tick < kLastPulseTick && Wrap(tick, kPulse) == 5) {
        prim.m_speed = kSlowSpeed;
        prim.m_accel = kSlowAccel;
    }
    prim.m_speed += prim.m_accel;
    prim.m_tip = C3dVector{0, 0, prim.m_speed} * prim.m_matrix;
    prim.m_offset += prim.m_tip;
    prim.m_pos = prim.m_anchor + prim.m_offset;
    prim.UpdateKeyframes();
}

// The texture frame in m_vertexFlags[0], one on from the last every so many ticks.
void CycleTexture(const CEffectPrim& prim, PRIM_PART& part, int period)
{
    if (IsDue(part.m_tick, period) && ++part.m_vertexFlags[0] >= prim.m_actFrameCount)
        part.m_vertexFlags[0] = 0;
}

void ClampAlpha(PRIM_PART& part)
{
    part.m_alpha = std::clamp<int16_t>(part.m_alpha, 0, 255);
}

struct Fade {
    int inEnd, in, outStart, out; // ticks before the first and after the second
};

void FadeInThenOut(PRIM_PART& part, const Fade& fade)
{
    if (part.m_tick < fade.inEnd)
        part.m_alpha += fade.in;
    if (part.m_tick > fade.outStart)
        part.m_alpha -= fade.out;
    ClampAlpha(part);
}

// 128: part 0 stands at the effect, Vec 2's y high, changing its texture every 8 ticks, or 6 with m_vertexFlags[4].
void StepCyclingSprite(CEffectPrim& prim)
{
    PRIM_PART* const stepped = StepFacingHead(prim);
    if (!stepped)
        return;
    PRIM_PART& part = *stepped;
    CycleTexture(prim, part, part.m_vertexFlags[4] == 0 ? 8 : 6);
    ClampAlpha(part);
    part.m_offset = {prim.m_pos.x, part.Vec(2).y, prim.m_pos.z};
}

// 133 and 134 point from the primitive towards Vec 0 along m_count. Their shape, in m_values[10], is a square or one
// of two oblongs, m_scale across; m_spin turns it in its plane.

constexpr int kShapeValue = 10;
constexpr float kShapeHeight = -12;
constexpr int kDrawKind = 2, kTravelTicks = 5; // in part 0's m_vertexFlags

Quad FacingShape(const CEffectPrim& prim, const PRIM_PART& part, float radius)
{
    return Oriented(prim, ShapeOnCircle(part.m_spin, part.m_values[kShapeValue], radius));
}

float DistanceToPoint(const CEffectPrim& prim, const PRIM_PART& part)
{
    const float x = part.m_offset.x - prim.m_pos.x, z = part.m_offset.z - prim.m_pos.z;
    return MathSqrt(x * x + z * z);
}

// So far along the line to the point, and a little above the ground.
C3dVector AlongTheLine(const CEffectPrim& prim, const PRIM_PART& part, float distance)
{
    return prim.m_pos + C3dVector{GetCos(part.m_count) * distance, kShapeHeight, GetSin(part.m_count) * distance};
}

float PulseOf(const PRIM_PART& part)
{
    return 0.05f * part.m_scale * GetSin(ToInt(part.m_values[kBreathingAngle]));
}

void StepShapeRow(CEffectPrim& prim)
{
    constexpr int kFrameTicks = 4;
    StoreCameraAngles(prim);
    PRIM_PART& part = prim.m_parts[0];
    if (!part.IsActive())
        return;
    ++part.m_tick;
    CycleTexture(prim, part, kFrameTicks);
    FadeInThenOut(part, {.inEnd = 30, .in = 10, .outStart = 80, .out = 3});
}

// Shape 12 lies over the point, and five more beyond it, each larger than the one before.
void RenderShapeRow(CEffectPrim& prim, QuadWriter& out)
{
    constexpr int kFirst = 4, kLast = 17, kAtThePoint = 12;
    constexpr int kWhite = 0, kWhiteToo = 3, kReddish = 4;
    const int kind = prim.m_parts[0].m_vertexFlags[kDrawKind];
    if (!IsOneOf(kind, kWhite, kWhiteToo, kReddish))
        return;
    for (const PRIM_PART& part : VisibleParts(prim)) {
        const float distance = DistanceToPoint(prim, part);
        for (int j = kFirst; j <= kLast; ++j) {
            const float radius = part.m_scale * j / 14 * (j + 46) / 50 + PulseOf(part);
            const C3dVector centre =
                prim.m_pos + C3dVector{GetCos(part.m_count) * distance * j / kAtThePoint, kShapeHeight,
                                       GetSin(part.m_count) * distance * j / kAtThePoint};
            const Quad shape = Moved(FacingShape(prim, part, radius), centre);
            if (kind == kReddish)
                out.DrawQuad(shape, {.alpha = part.m_alpha,
                                     .colour = {255, 150, 150},
                                     .blend = Add,
                                     .texture = Wrap(part.m_vertexFlags[0] + j, prim.m_actFrameCount),
                                     .absolute = true});
            else
                out.DrawQuad(
                    shape, {.alpha = part.m_alpha, .blend = Alpha, .texture = part.m_vertexFlags[0], .absolute = true});
        }
    }
}

void StepTravellingShape(CEffectPrim& prim)
{
    StoreCameraAngles(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        TurnForward(part.m_spin, 1);
        ++part.m_tick;
        FadeInThenOut(part, {.inEnd = 10, .in = 25, .outStart = 40, .out = 5});
    }
}

// The head gets to the point in part 0's m_vertexFlags[5] ticks and goes on beyond; each echo follows 2 units behind
// the one before. Without a travel time, which would divide by zero, it stays where it started.
void RenderTravellingShape(CEffectPrim& prim, QuadWriter& out)
{
    constexpr int kEchoes = 4;
    constexpr Tint kColours[] = {{55, 55, 255}, {105, 105, 255}, {75, 75, 255}, {85, 85, 255}};
    const Tint* colour = ElementAt(kColours, prim.m_parts[0].m_vertexFlags[kDrawKind]);
    const int travelTicks = prim.m_parts[0].m_vertexFlags[kTravelTicks];
    if (!colour)
        return;
    for (const PRIM_PART& part : VisibleParts(prim)) {
        const Quad shape =
            FacingShape(prim, part, part.m_scale * (1 + 0.05f * GetSin(ToInt(part.m_values[kBreathingAngle]))));
        const float speed = travelTicks != 0 ? DistanceToPoint(prim, part) / travelTicks : 0;
        for (int i = 0; i <= kEchoes; ++i) {
            const float travelled = travelTicks != 0 ? std::max(speed * part.m_tick - 2 * i, 0.0f) : 0;
            const int alpha = i == 0 ? part.m_alpha : std::max(part.m_alpha - 100 - 20 * i, 0);
            out.DrawQuad(Moved(shape, AlongTheLine(prim, part, travelled)),
                         {.alpha = alpha, .colour = *colour, .texture = part.m_vertexFlags[0], .absolute = true});
        }
    }
}

const PrimRows kRows{
    {{117}, StepPulsingTraveller},
    {{128}, StepCyclingSprite},
    {{133}, StepShapeRow, RenderShapeRow},
    {{134}, StepTravellingShape, RenderTravellingShape},
};

} // namespace
