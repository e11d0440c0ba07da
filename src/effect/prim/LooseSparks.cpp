// Small lights that rise, wander, fall or circle on their own: ids 150, 151, 155, 157 and 170.
#include "actor/CGameActor.h"
#include "actor/EffectLink.h"
#include "effect/EffectId.h"
#include "effect/EffectMsg.h"
#include "effect/prim/PrimMotion.h"
#include "effect/prim/QuadWriter.h"
#include "world/Scene.h"

namespace {

using enum BlendKind;

// 150: four bubbles to a part, which rise out of the ground.

constexpr int kBubbles = 4;
constexpr int kColourPercents = 10; // red, green and blue, in m_vertexFlags

// Each bubble rises by m_radius a tick; a smaller y is higher, and the ground is at 0. Wandering
// and restarting apply only above the ground. The scale is m_count in tenths, so an m_count of 20
// doubles the column and sends a bubble back once it is over 16 units up.
void StepRisingBubbles(CEffectPrim& prim)
{
    StoreCameraAngles(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        const float scale = part.m_count / 10.0f;
        const int halfWidth = part.m_vertexFlags[kColourPercents + 2] != 0 ? 12 : 22;
        WanderPairs(part, 2 * kBubbles);
        for (int i = 0; i < kBubbles; ++i) {
            C3dVector& bubble = part.Vec(i);
            if (bubble.y < 0) {
                bubble += C3dVector{WanderSine(part, 2 * i), 0, WanderSine(part, 2 * i + 1)} * 0.01f;
                if (bubble.y < -8 * scale) {
                    // The new y is 0 to 29 before scaling, at or below the ground, so the bubbles
                    // of a part come up at different times.
                    bubble.x = RandBelow(2 * halfWidth + 1) - halfWidth;
                    bubble.y = RandBelow(30);
                    bubble.z = RandBelow(11) - 5;
                    bubble = TurnedY(bubble * scale, part.m_spin);
                }
            }
            bubble.y -= part.m_radius;
        }
    }
}

// It fades in as it leaves the ground, and out from four units up.
int BubbleAlpha(float y)
{
    // A height of -0.25 gives 25, -2 gives 50 and -6 gives 20. Above about -7.3, and below the
    // ground, the sum is negative and becomes 0.
    return std::max(0, ToInt(y < -4 ? (y + 4) * 15 + 50 : y > -0.5f ? -100 * y : 50));
}

void RenderHoverShadows(CEffectPrim& prim, QuadWriter& out)
{
    for (PRIM_PART& part : ActiveParts(prim)) {
        const auto channel = [&](int index) { return ToInt(part.m_vertexFlags[kColourPercents + index] * 2.57f); };
        const Tint colour{channel(0), channel(1), channel(2)};
        const Quad square = FacingSquare(prim, kFixedSquareAngle, part.m_scale);
        for (int i = 0; i < kBubbles; ++i) {
            const Quad bubble = Moved(square, Bubble(part, i));
            if (bubble[0].y <= 0)
                out.DrawQuad(bubble, {.alpha = BubbleAlpha(bubble[0].y), .colour = colour});
        }
    }
}

// 151: an unseen point that spirals around the target and leaves rings of light behind.

constexpr int kLightLevel = 13; // in m_values

// Moves the point in Vec(2) from which TriggerTargetEffects launches its rings. An m_tick that
// starts below zero delays a part: its light and place stay as they are until the count reaches 1.
void StepCirclingLights(CEffectPrim& prim)
{
    constexpr int kTicksPerTurn = 60;
    StoreCameraAngles(prim);
    FollowOwner(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        if (++part.m_tick <= 0)
            continue;
        const int kind = part.m_vertexFlags[0];
        // The level gains 200 over ticks 1 to 10. Kind 0 starts to lose 5 a tick after tick 270,
        // the others after 90, so for these a level that began at 0 is spent at tick 130.
        if (part.m_tick <= 10)
            part.m_values[kLightLevel] += 20;
        else if (part.m_tick > (kind >= 1 ? 90 : 270))
            Lower(part.m_values[kLightLevel], 5);

        // Truncating makes the circle grow in whole units, one every 20 ticks.
        const float radius = std::trunc(part.m_extra[0] += 0.05f);
        const int phase = part.m_tick % kTicksPerTurn;
        // Six degrees a tick: phase 10 gives 60, or 300 for kind 1, which circles the other way.
        const int angle = 360 / kTicksPerTurn * (kind == 1 ? kTicksPerTurn - phase : phase);
        part.Vec(2) = {GetSin(angle) * radius, -25, GetCos(angle) * radius};
    }
}

// Draws nothing, though it stands in the render place of its row: each call launches one ring for
// every part that passes the tests. If the target's actor is not found, nothing is launched.
void TriggerTargetEffects(CEffectPrim& prim, QuadWriter&)
{
    constexpr int kLastTick = 299;
    for (PRIM_PART& part : ActiveParts(prim)) {
        const bool isAboveGround = FacingSquare(prim, kFixedSquareAngle, part.m_scale, part.Vec(2))[0].y <= 0;
        if (!isAboveGround || part.m_tick > kLastTick || ToInt(part.m_values[kLightLevel]) <= 0)
            continue;
        const EffectId ring = part.m_vertexFlags[0] == 0 ? EffectId::WhiteLightRing2 : EffectId::WhiteLightRing3;
        if (CGameActor* target = GetGameActorByAid(prim.m_targetId))
            SendToEffect(target->LaunchEffect(ring), EffectMsg::SetTarget, &part.Vec(2));
    }
}

// 155 and 170: two sparks to a part, each with five entries of m_values.

enum SparkValue { kBaseHeading, kHeadingTarget, kHeading, kPitchTarget, kPitch, kSparkValueCount };
constexpr int kSparks = 2;
// Entries 0 to 9 belong to the two sparks, so the alphas in [12] and [13] stay out of the angle
// wrap in StepSparkPair.
constexpr int kSparkAlphas = 12; // in m_values

struct SparkStyle {
    int leastTurn, turnSpan; // of a new heading, from the base
    float fadeIn;
    int holdTicks;
};

// Turns the angle, and tells whether it is time for a new target.
bool Steer(float& angle, float target, float step)
{
    const float ahead = angle - target;
    if (ahead >= 180 || (ahead < 0 && ahead >= -180))
        return (angle += step) >= target;
    // Going down from 10 to 350 passes 0, so arrival is judged against -10. Against 350 the turn
    // would count as finished at its first step.
    return (angle -= step) <= (ahead < 0 ? target - 360 : target);
}

// Spark 0 lives in Vec(2) and spark 1 in Vec(0). Moving and drawing both ask here, so that they
// agree.
C3dVector& SparkPlace(PRIM_PART& part, int spark)
{
    return part.Vec(spark == 0 ? 2 : 0);
}

std::span<float> SparkValues(PRIM_PART& part, int spark)
{
    return std::span(part.m_values).subspan(spark * kSparkValueCount, kSparkValueCount);
}

// Both headings turn before either pitch, so the new targets are drawn in that order.
void StepSparkPair(PRIM_PART& part, const SparkStyle& style)
{
    for (int spark = 0; spark < kSparks; ++spark) {
        const std::span<float> values = SparkValues(part, spark);
        if (Steer(values[kHeading], values[kHeadingTarget], 2))
            values[kHeadingTarget] = values[kBaseHeading] + style.leastTurn + RandBelow(style.turnSpan);
    }
    for (int spark = 0; spark < kSparks; ++spark) {
        const std::span<float> values = SparkValues(part, spark);
        // Targets run from 175 to 185, on both sides of 180 where the sine changes sign, so a
        // spark drifts gently up and down.
        if (Steer(values[kPitch], values[kPitchTarget], 1))
            values[kPitchTarget] = 175 + RandBelow(11);
    }
    // Steer compares angles as plain numbers, so angles, targets and bases are brought back to
    // 0..360 with one correction. A base of 350 plus a turn of 45 makes 395, which becomes 35.
    for (float& angle : std::span(part.m_values).first(kSparks * kSparkValueCount))
        angle += angle < 0 ? 360 : angle > 360 ? -360 : 0;

    for (int spark = 0; spark < kSparks; ++spark) {
        float& alpha = part.m_values[kSparkAlphas + spark];
        if (part.m_tick < 10)
            Raise(alpha, style.fadeIn);
        else if (part.m_tick > style.holdTicks)
            alpha -= 3;
        // An alpha of exactly 0 keeps the part going. The first spark to fall below it switches
        // off the part, and with it the other spark.
        if (alpha < 0) {
            alpha = 0;
            part.m_active = 0;
        }
    }

    for (int spark = 0; spark < kSparks; ++spark) {
        const std::span<float> values = SparkValues(part, spark);
        // The opposite signs make one spark rise while the other sinks at the same pitch.
        const float climb = GetSin(ToInt(values[kPitch])) * (spark == 0 ? -1 : 1);
        SparkPlace(part, spark) += (Direction(ToInt(values[kHeading])) + C3dVector{0, climb, 0}) * part.m_radius;
    }
}

void StepSparkPairs(CEffectPrim& prim, const SparkStyle& style)
{
    StoreCameraAngles(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        ++part.m_tick;
        StepSparkPair(part, style);
    }
}

void StepAimedSparks(CEffectPrim& prim)
{
    // New headings stay within 45 degrees of the base. From 0 the alpha reaches 225 at tick 9,
    // starts to fall at tick 21 and drops below 0 at tick 96.
    StepSparkPairs(prim, {.leastTurn = -45, .turnSpan = 91, .fadeIn = 25, .holdTicks = 20});
}

void StepRoamingSparks(CEffectPrim& prim)
{
    StepSparkPairs(prim, {.leastTurn = 0, .turnSpan = 360, .fadeIn = 50, .holdTicks = 60});
}

void RenderGlowSquarePair(CEffectPrim& prim, QuadWriter& out)
{
    for (PRIM_PART& part : ActiveParts(prim)) {
        const Tint glow = part.m_vertexFlags[0] == 1 ? Tint{255, 50, 50} : Tint{50, 50, 255};
        for (int spark = 0; spark < kSparks; ++spark) {
            const Quad square = FacingSquare(prim, kFixedSquareAngle, part.m_scale, SparkPlace(part, spark));
            const int alpha = std::max(0, ToInt(part.m_values[kSparkAlphas + spark]));
            // The Alpha square goes down first at a third of the strength, then the tinted one
            // over it: 225 draws 75, then 225.
            out.DrawQuad(square, {.alpha = alpha / 3, .blend = Alpha, .flat = true});
            out.DrawQuad(square, {.alpha = alpha, .colour = glow, .flat = true});
        }
    }
}

// 157: embers that fall on a circle and fade where they land.

void StepFallingBits(CEffectPrim& prim)
{
    StoreCameraAngles(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        Raise(part.m_alpha, ++part.m_tick < 10 ? 25 : 0);
        // Above the ground y is negative and m_radius is the fall a tick. After landing, an alpha
        // of 225 lasts 15 ticks and the 16th switches the part off.
        if (part.m_offset.y < 0)
            part.m_offset.y += part.m_radius;
        else
            part.m_alpha -= 15;
        TurnForward(part.m_spin);
        // The offset is rebuilt from the angle, so the height reached so far has to be carried
        // over or the fall would be lost.
        part.m_offset = Direction(part.m_spin) * part.m_values[0] + C3dVector{0, part.m_offset.y, 0};
        if (part.m_alpha < 0) {
            part.m_alpha = 0;
            part.m_active = 0;
        }
    }
}

void RenderDoubleSquare(CEffectPrim& prim, QuadWriter& out)
{
    constexpr Tint kCores[] = {{255, 255, 255}, {255, 160, 160}, {255, 90, 90}};
    constexpr float kHaloScale = 1.1f; // of the turned corners
    for (const PRIM_PART& part : ActiveParts(prim)) {
        const Quad square = FacingSquare(prim, kFixedSquareAngle, part.m_scale);
        Quad halo = square;
        // The corners are enlarged before m_offset is added. Afterwards the factor would stretch
        // the offset too and push the halo off the core.
        for (C3dVector& corner : halo)
            corner *= kHaloScale;
        const auto draw = [&](const Quad& quad, Tint colour) {
            out.DrawQuad(Moved(quad, part.m_offset),
                         {.alpha = std::max<int>(part.m_alpha, 0), .colour = colour, .flat = true});
        };
        // A kind outside the three tints has no core and shows the halo alone.
        if (const Tint* core = ElementAt(kCores, part.m_vertexFlags[0]))
            draw(square, *core);
        draw(halo, {255, 1, 1});
    }
}

const PrimRows kRows{
    {{150}, StepRisingBubbles, RenderHoverShadows},   {{151}, StepCirclingLights, TriggerTargetEffects},
    {{155}, StepAimedSparks, RenderGlowSquarePair},   {{157}, StepFallingBits, RenderDoubleSquare},
    {{170}, StepRoamingSparks, RenderGlowSquarePair},
};

} // namespace
