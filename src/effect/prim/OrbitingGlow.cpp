// An orb that circles its effect in stacked glows, and sparks that rise, shoot off and start again.
#include "effect/prim/PrimMotion.h"
#include "effect/prim/QuadWriter.h"

namespace {

using enum BlendKind;

// 32: part 0 is the orb. Its m_vertexFlags[0] is the kind; m_values 0..5 are three wander pairs, 6 the orbit angle,
// 7 the height, 8 the pulse and 10 marks a narrow orbit.
constexpr int kOrbitAngle = 6;
constexpr int kOrbitHeight = 7;
constexpr int kNarrowOrbitMark = 10;

bool IsPacedKind(int kind)
{
    return InRange(kind, 10, 19);
}

// Kinds 10 to 19 advance every (kind - 9) ticks, as m_state says: steadily, or spiralling out and up.
void StepPacedOrbit(CEffectPrim& prim, PRIM_PART& part, int kind)
{
    float& angle = part.m_values[kOrbitAngle];
    float& height = part.m_values[kOrbitHeight];
    const bool isDue = IsDue(part.m_tick, kind - 9);
    if (prim.m_state == 0) {
        if (isDue)
            TurnForward(angle, 1.0f);
        part.m_scale = 6;
        height = -15;
    } else if (prim.m_state == 1) {
        if (isDue)
            TurnForward(angle, 15.0f);
        Lower(height, 0.1f, -30.0f);
        Raise(part.m_scale, 0.02f, 10.0f);
    }
}

bool StepOrbitingGlow(CEffectPrim& prim)
{
    StoreCameraAngles(prim);
    FollowOwner(prim);
    PRIM_PART& part = prim.m_parts[0];
    if (!part.IsActive())
        return true;
    if (++part.m_tick <= 200)
        ++part.m_alpha;
    WanderPairs(part, 3);

    const int kind = part.m_vertexFlags[0];
    float& angle = part.m_values[kOrbitAngle];
    if (IsPacedKind(kind))
        StepPacedOrbit(prim, part, kind);
    else if (kind >= 20 || kind == 0 || part.m_tick % 2 == 0)
        TurnForward(angle, 1.0f);

    const bool isNarrow = part.m_values[kNarrowOrbitMark] == 1.0f;
    const float jitter = isNarrow ? 0.7f : kind < 20 && kind != 0 ? 0.5f : 1.0f;
    const float reach = isNarrow ? 5.5f : 7.0f;
    const int around = ToInt(angle);
    part.m_offset = {jitter * WanderSine(part, 0) + reach * GetSin(around),
                     jitter * WanderSine(part, 2) + part.m_values[kOrbitHeight],
                     jitter * WanderSine(part, 1) + reach * GetCos(around)};
    TurnForward(part.m_values[kBreathingAngle], static_cast<float>(5 + RandBelow(5)));
    return true;
}

struct OrbLook {
    int kind;
    Tint main;
    bool mainFollowsState; // additive in state 1, otherwise opaque
    Tint core;
};

constexpr OrbLook kPlainOrb{0, {0, 0, 255}, false, {255, 255, 0}};
constexpr OrbLook kOrbLooks[] = {
    {1, {68, 42, 30}, false, {255, 255, 255}},    {10, {255, 50, 50}, true, {255, 50, 50}},
    {11, {200, 200, 50}, true, {200, 200, 50}},   {12, {50, 50, 255}, true, {50, 50, 255}},
    {13, {255, 255, 255}, true, {100, 150, 100}}, {20, {40, 40, 255}, false, {150, 150, 255}},
    {21, {40, 40, 255}, false, {250, 250, 255}},
};

void RenderOrbitingGlow(CEffectPrim& prim, QuadWriter& out)
{
    constexpr Tint kGlow{0, 0, 255};
    PRIM_PART& part = prim.m_parts[0];
    if (!part.IsVisible())
        return;
    const float size = part.m_scale;
    const float pulse = 0.05f * size * GetSin(ToInt(part.m_values[kBreathingAngle]));
    const auto square = [&](float factor, int alpha, Tint colour, BlendKind blend) {
        out.DrawQuad(FacingSquare(prim, 0, factor * size + pulse, part.m_offset),
                     {.alpha = alpha, .colour = colour, .blend = blend});
    };
    const int kind = part.m_vertexFlags[0];
    if (kind == 21) {
        square(3, part.m_alpha / 2, kGlow, Add);
        square(1.7f, part.m_alpha, kGlow, Add);
    } else if (kind == 20) {
        square(1.3f, part.m_alpha, kGlow, Add);
    }
    const OrbLook* listed = FindRow(kOrbLooks, &OrbLook::kind, kind);
    const OrbLook& look = listed ? *listed : kPlainOrb;
    square(1, part.m_alpha, look.main, look.mainFollowsState && prim.m_state != 1 ? Opaque : Add);
    square(0.5f, part.m_alpha, look.core, Add);
}

// 52: each part is a spark. m_vertexFlags 0 is its colour, 1 its state, 2 when it blinks and 3 the blink's texture;
// m_spin and m_count are the pitch and heading of its shot, m_scale its speed; Vec 2 is the copy that trails it.
enum SparkState : int8_t { kRising = 0, kShot = 1 };

constexpr int kShotTick = 155;
constexpr int kCycleTicks = 2000;

int8_t BlinkTexture(int tick, int blinkOffset)
{
    if (!InRange(tick, blinkOffset + 160, blinkOffset + 180))
        return 0;
    const int phase = tick % 20;
    return phase == 15 || phase == 19 ? 1 : phase == 17 ? 2 : 0;
}

void Shoot(PRIM_PART& part)
{
    const float speed = part.m_scale;
    const float level = speed * GetCos(part.m_spin);
    part.m_offset += {level * GetCos(part.m_count), speed * GetSin(part.m_spin) + 0.02f, level * GetSin(part.m_count)};
    part.m_scale = 0.98f * speed;
    const int fade = RandBelow(2) == 0 ? 2 : 1;
    Lower(part.m_alpha, static_cast<int16_t>(fade));
}

void StepShootingSparks(CEffectPrim& prim)
{
    StoreCameraAngles(prim);
    FollowOwner(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        if (++part.m_tick <= 0)
            continue;
        if (IsDue(part.m_tick, 3))
            part.Vec(2) = part.m_offset;
        part.m_vertexFlags[3] = BlinkTexture(part.m_tick, part.m_vertexFlags[2]);
        TurnForward(part.m_angle, 5);
        if (part.m_vertexFlags[1] == kRising) {
            part.m_offset.y -= 0.25f;
            if (part.m_tick >= kShotTick) {
                part.m_vertexFlags[1] = kShot;
                part.m_alpha = 250;
            }
        } else if (part.m_vertexFlags[1] == kShot) {
            Shoot(part);
        }
        if (part.m_tick > kCycleTicks) {
            part.m_tick = 0;
            part.m_vertexFlags[1] = kRising;
            part.m_count = static_cast<int16_t>(RandBelow(360));
            part.m_offset = prim.m_pos - C3dVector{15, 0, 0};
            part.m_scale = 0.4f + 0.004f * RandBelow(100);
        }
    }
}

// Corners at the spin and each a quarter turn on, read from the degree tables as they stand: a corner that comes to
// 360 takes the table's own entry for a full turn, which is not quite that of 0.
Quad SparkSquare(const CEffectPrim& prim, int spin, float radius, const C3dVector& centre)
{
    Quad quad;
    for (int n = 0; n < 4; ++n)
        quad[n] = {GetCos(spin + 90 * n) * radius, 0, GetSin(spin + 90 * n) * radius};
    return Moved(Oriented(prim, quad), centre);
}

void RenderShootingSparks(CEffectPrim& prim, QuadWriter& out)
{
    constexpr Tint kSparkColours[] = {{70, 70, 255}, {255, 70, 70}, {70, 255, 70}, {255, 255, 90}};
    constexpr Tint kOtherSpark{255, 70, 255};
    for (PRIM_PART& part : VisibleParts(prim)) {
        const auto* listed = ElementAt(kSparkColours, static_cast<uint8_t>(part.m_vertexFlags[0]));
        const int blink = static_cast<uint8_t>(part.m_vertexFlags[3]);
        for (int copy = 0; copy < 2; ++copy) {
            const C3dVector& centre = copy == 0 ? part.m_offset : part.Vec(2);
            const int alpha = part.m_alpha / (copy + 1);
            out.DrawQuad(SparkSquare(prim, part.m_angle, part.m_radius - 0.5f * copy, centre),
                         {.alpha = blink != 0 ? alpha / 4 : alpha,
                          .colour = blink != 0 ? Tint{}
                                    : listed   ? *listed
                                               : kOtherSpark,
                          .texture = blink,
                          .absolute = true});
        }
    }
}

const PrimRows kRows{
    {{32}, StepOrbitingGlow, RenderOrbitingGlow},
    {{52}, StepShootingSparks, RenderShootingSparks},
};

} // namespace
