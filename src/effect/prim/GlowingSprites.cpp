// Primitives that show an act with echoes or a glow around it: ids 152, 153, 167 and 168.
#include "effect/prim/PrimMotion.h"
#include "effect/prim/PrimSprites.h"
#include "effect/prim/QuadWriter.h"
#include "world/Scene.h"

namespace {

// In reciprocal depth: what keeps a sprite in front of the ground, and a glow in front of its sprite.
constexpr float kLift = 0.0001f;
constexpr float kTrailLift = 0.001f; // of the owner-turned figure

// Calls draw(sprite, part, quad) for every layer of every trail element, once for each part that is switched on.
template <class Draw> void ForEachPartSprite(CEffectPrim& prim, const QuadWriter& out, Draw draw)
{
    for (PRIM_PART& part : prim.m_parts) {
        // The alpha belongs to the whole primitive, so at 0 no part is drawn, whatever its own
        // state.
        if (part.m_active <= 0 || prim.m_alpha <= 0)
            continue;
        for (const PRIM_TRAIL& element : prim.Trail()) {
            // The placement depends only on the trail element, and its layers share it.
            const SpritePlacement sprite(prim, out.View(), element.m_pos, element.m_size);
            sprite.ForEachLayer([&](const ACT_LAYER&, const SPRITE_QUAD& quad) { draw(sprite, part, quad); });
        }
    }
}

// 152: three copies that wander over the screen by six angles, whose targets follow them in m_values.

constexpr int kEchoAngles = 6;
constexpr int kBrightEchoes = 2; // in m_vertexFlags[0]

// Moves each angle by 2 towards its target and draws a new target on arrival. The angles then push
// the three copies' places, which add up from step to step.
void WanderEchoes(PRIM_PART& part)
{
    for (int i = 0; i < kEchoAngles; ++i) {
        float& angle = part.m_values[i];
        float& target = part.m_values[kEchoAngles + i];
        // The direction is settled before the step so that passing the target counts as arriving:
        // from 10 towards 13 the angle goes to 12, then 14, and a new target is drawn.
        const bool rises = angle < target;
        angle += rises ? 2 : -2;
        if (rises ? angle >= target : angle <= target)
            target = RandBelow(360);
        Turn(angle);
    }
    // A copy uses two neighbouring angles, the first for x and the second for y, and m_scale is
    // the length of its step.
    const auto move = [&](C3dVector& place, int first, float right, float down) {
        place.x += right * GetCos(ToInt(part.m_values[first])) * part.m_scale;
        place.y += down * GetSin(ToInt(part.m_values[first + 1])) * part.m_scale;
    };
    // RenderSpriteEchoes reads these same three places, so both lists have to agree.
    move(part.Vec(2), 0, 1, 1);
    move(part.Vec(0), 2, -1, 1);
    move(part.Vec(3), 4, -1, -1);
}

void StepWanderingSprites(CEffectPrim& prim)
{
    for (PRIM_PART& part : ActiveParts(prim)) {
        const bool isBright = part.m_vertexFlags[0] == kBrightEchoes;
        ++part.m_tick;
        for (int16_t* angle : {&part.m_count, &part.m_angle}) {
            // One subtraction is enough for angles below 720.
            if (*angle > 359)
                *angle = static_cast<int16_t>(*angle - 360);
        }
        // The alpha is shared, so each active part raises it. With one part, 29 steps bring the
        // bright kind from 0 to 87, while the plain kind stops at 10.
        if (part.m_tick < 30)
            Raise(prim.m_alpha, isBright ? 3 : 1, isBright ? 100 : 10);
        else if (part.m_tick + 30 > prim.m_lifetime)
            Lower(prim.m_alpha, 3);
        WanderEchoes(part);
    }
    FinishSpriteStep(prim);
}

void RenderSpriteEchoes(CEffectPrim& prim, QuadWriter& out)
{
    const int alpha = ToInt(prim.m_alpha);
    ForEachPartSprite(prim, out, [&](const SpritePlacement& sprite, PRIM_PART& part, const SPRITE_QUAD& quad) {
        // This is the red and blue of the green glow, so the bright kind gets the purer green.
        const int pale = part.m_vertexFlags[0] == kBrightEchoes ? 10 : 100;
        for (int place : {2, 0, 3}) {
            const SPRITE_QUAD echo = quad.Moved(part.Vec(place).x, part.Vec(place).y);
            // The copy in slot 0 has half the alpha of the other two, though its glow below keeps
            // the full one.
            sprite.Queue(echo.Nearer(kLift).Coloured(quad.colour.WithAlpha(place == 0 ? alpha / 2 : alpha)),
                         RenderFlags::kBody);
            // The doubled lift keeps the larger glow in front of the echo it surrounds.
            sprite.Queue(echo.Grown(2).Nearer(2 * kLift).Coloured({alpha, pale, 255, pale}), RenderFlags::kOwnBlend);
        }
    });
}

// 153: a figure that fades in and out, the faster the more parts it has.

void StepSharedFade(CEffectPrim& prim)
{
    constexpr int kFadeTicks = 50;
    for (PRIM_PART& part : ActiveParts(prim)) {
        // Each active part adds its 5 to the one alpha: a single part takes 30 steps from 0 to
        // 150, three parts take 10.
        if (++part.m_tick < kFadeTicks)
            Raise(prim.m_alpha, 5, 150);
        // This is not an else: with a lifetime under 100 the two spans overlap, and there the
        // raise and the lowering work against each other.
        if (part.m_tick + kFadeTicks > prim.m_lifetime)
            Lower(prim.m_alpha, 5);
    }
    FinishSpriteStep(prim);
}

void RenderTintedSpriteTrail(CEffectPrim& prim, QuadWriter& out)
{
    ForEachPartSprite(prim, out, [&](const SpritePlacement& sprite, const PRIM_PART& part, const SPRITE_QUAD& quad) {
        // Only the colour goes through the override. The alpha comes from the primitive's fade.
        const Tint tint = out.ApplyColorOverride({quad.colour.R(), quad.colour.G(), quad.colour.B()});
        const SPRITE_QUAD tinted = quad.Coloured({ToInt(prim.m_alpha), tint.red, tint.green, tint.blue});
        sprite.Queue(tinted, part.m_vertexFlags[2] == 1 ? RenderFlags::kOwnBlend : RenderFlags::kBody);
        sprite.Queue(tinted.Grown(1).Nearer(kLift), RenderFlags::kOwnBlend);
    });
}

// 167: a particle in free flight, shown once for each of its four parts.

constexpr uint32_t kStartsAtOnce = 0x1; // without waiting for m_fadeInEnd
constexpr uint32_t kDriftsSideways = 0x2;
constexpr uint32_t kDarts = 0x4;
constexpr uint32_t kVeers = 0x8;
constexpr uint32_t kKeepsBearing = 0x20; // its picture turns against the camera
constexpr uint32_t kEndsAtTarget = 0x100;
// Takes m_tip from m_step rather than from speed and matrix, and does not wait for m_fadeInEnd.
constexpr uint32_t kMovesByStep = 0x400;

// Advances the offset, roll and size by one step. The tip is the movement of this step, and Stray
// may alter the course afterwards.
void Fly(CEffectPrim& prim)
{
    // The new tip and step last only with kMovesByStep, since otherwise the tip is worked out
    // again before it is used.
    if (prim.m_frame == prim.m_changeTick) {
        prim.m_tip = {prim.m_params[0], prim.m_params[1], prim.m_params[2]};
        prim.m_step = {prim.m_params[3], prim.m_params[4], prim.m_params[5]};
    }
    // Both speeds grow even while the particle waits, so it sets off with what has built up: an
    // acceleration of 0.1 over ten waiting steps adds 1.
    prim.m_speed += prim.m_accel;
    prim.m_sizeSpeed += prim.m_sizeAccel;
    if (prim.m_flags & kMovesByStep)
        prim.m_tip += prim.m_step;
    else if (prim.m_frame > prim.m_fadeInEnd || (prim.m_flags & kStartsAtOnce))
        prim.m_tip = C3dVector{0, 0, prim.m_speed} * prim.m_matrix;
    else
        return;
    prim.m_offset += prim.m_tip;
    prim.m_roll += prim.m_rollSpeed;
    prim.m_size += prim.m_sizeSpeed;
}

// Its changes of speed and direction take effect in the next step, because Fly has already moved
// the particle.
void Stray(CEffectPrim& prim)
{
    // The three habits share m_period and test it afresh, so a period drawn in an earlier block
    // already counts for the later ones in the same step.
    const auto isDue = [&](uint32_t flag) { return (prim.m_flags & flag) && IsDue(prim.m_frame, prim.m_period); };
    if (isDue(kDriftsSideways)) {
        prim.m_period = 12 + RandBelow(8);
        // Gives 0.05 to 0.09 to either side, added at each step until the next draw.
        prim.m_sway.x = (5 + RandBelow(5)) / 100.0f;
        prim.m_sway.x *= RandBelow(2) == 0 ? -1 : 1;
    }
    if (prim.m_flags & kDriftsSideways)
        prim.m_offset.x += prim.m_sway.x;
    if (isDue(kDarts)) {
        // Replaces the speed, along with what acceleration had added, by 0.15 to 0.49. Both angles
        // shift by -40 to 39 degrees.
        prim.m_speed = (15 + RandBelow(35)) / 100.0f;
        prim.m_angle += RandBelow(80) - 40;
        prim.m_pitch += RandBelow(80) - 40;
        RotateYX(prim);
        prim.m_period = 5 + RandBelow(10);
    }
    if (isDue(kVeers)) {
        prim.m_angle += RandBelow(10) - 5;
        prim.m_pitch += RandBelow(10) - 5;
        RotateXY(prim);
        prim.m_period = 5 + RandBelow(15);
    }
}

bool StepFreeParticle(CEffectPrim& prim)
{
    constexpr float kArrivalDistance = 3;
    for (PRIM_PART& part : ActiveParts(prim))
        FlyPart(part, part.m_values[0]);
    AnchorToOwner(prim);
    Fly(prim);
    Stray(prim);
    // Has to follow Fly and Stray, which change the offset, and precede the distance test, which
    // needs the new place.
    prim.m_pos = prim.m_anchor + prim.m_offset;

    const C3dVector& target = prim.Owner().m_targetPos;
    // Only x and z count, so a particle far above or below its target still arrives.
    if ((prim.m_flags & kEndsAtTarget) && prim.GetDistance(target.x, target.z) <= kArrivalDistance)
        return false;
    // Overwrites the roll, so m_rollSpeed has no effect with this flag.
    if (prim.m_flags & kKeepsBearing)
        prim.m_roll = prim.m_heading - CameraLongitude();
    return FinishSpriteStep(prim);
}

struct FlameColours {
    Argb sprite, glow;
};

FlameColours ColoursOf(const CEffectPrim& prim, int kind, Argb own, Argb faded)
{
    // Without the act's colours, or for kinds other than 0 and 1, sprite and glow both take the
    // trail's colour.
    if (!(prim.m_flags & kPrimActColours) || !IsOneOf(kind, 0, 1))
        return {faded, faded};
    // The alpha of 0 in these colours is replaced on return, where own alpha 200 gives 170 for the
    // sprite and 100 for the glow.
    const Argb sprite = kind == 0 ? own : Argb(0, 55, 55, 255);
    const Argb glow = kind == 0 ? Argb(0, own.R(), 55, 55) : sprite;
    return {sprite.WithAlpha(ToInt(own.A() * 0.85f)), glow.WithAlpha(own.A() / 2)};
}

void RenderOffsetSpriteTrail(CEffectPrim& prim, QuadWriter& out)
{
    // Unlike ForEachPartSprite, this tests neither m_active nor the primitive's alpha.
    for (const PRIM_PART& part : prim.m_parts) {
        for (const PRIM_TRAIL& element : prim.Trail()) {
            const SpritePlacement sprite(prim, out.View(), element.m_pos + part.m_offset, element.m_size);
            sprite.ForEachLayer([&](const ACT_LAYER& layer, const SPRITE_QUAD& quad) {
                const FlameColours colours = ColoursOf(prim, part.m_vertexFlags[0], layer.colour, element.m_argb);
                sprite.Queue(quad.Nearer(kLift).Coloured(colours.sprite), RenderFlags::kOwnBlend);
                sprite.Queue(quad.Grown(4).Nearer(2 * kLift).Coloured(colours.glow), RenderFlags::kOwnBlend);
            });
        }
    }
}

// 168: a figure that stays with the owner and faces the way its effect says.

void StepTurnedSprite(CEffectPrim& prim)
{
    constexpr int kDirections = 8;
    FollowOwner(prim);
    // Keeps the owner's action within 0 to 7, so action 13 gives 5.
    prim.m_curAction = Wrap(prim.Owner().m_curAction, kDirections);
    for (PRIM_PART& part : ActiveParts(prim)) {
        ++part.m_tick;
        // Full alpha is set again on each step, but only while some part is active.
        prim.m_alpha = 255;
    }
    FinishSpriteStep(prim);
}

void RenderSpriteTrail(CEffectPrim& prim, QuadWriter& out)
{
    ForEachPartSprite(prim, out, [&](const SpritePlacement& sprite, const PRIM_PART&, const SPRITE_QUAD& quad) {
        sprite.Queue(quad.Nearer(kTrailLift), prim.m_renderFlags);
    });
}

const PrimRows kRows{
    {{152}, StepWanderingSprites, RenderSpriteEchoes},
    {{153}, StepSharedFade, RenderTintedSpriteTrail},
    {{167}, StepFreeParticle, RenderOffsetSpriteTrail},
    {{168}, StepTurnedSprite, RenderSpriteTrail},
};

} // namespace
