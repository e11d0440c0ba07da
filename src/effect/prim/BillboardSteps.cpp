// Steps of camera-facing squares that RenderTintedSquares draws: a glow over the owner, sparks that fly out and
// twinkle, and a glow that spins down to the ground with three afterimages and shakes the camera.
#include "effect/prim/PrimMotion.h"
#include "gamemode/GameMsg.h"

namespace {

void StartBillboardStep(CEffectPrim& prim)
{
    StoreCameraAngles(prim);
    FollowOwner(prim);
}

// 58
void StepHoveringGlow(CEffectPrim& prim)
{
    StartBillboardStep(prim);
    PRIM_PART& part = prim.m_parts[0];
    if (!part.IsActive())
        return;
    const int tick = ++part.m_tick;
    float& pulse = part.m_values[kBreathingAngle];
    pulse += 3;
    if (pulse >= 360)
        pulse -= 360;
    if (tick <= 20)
        part.m_alpha += 4; // past 255 too: only the low byte is drawn
    if (tick >= 101)
        Lower(part.m_alpha, 1);
}

// 59: m_values[1] is the speed over the ground and m_values[2] the rise. A part whose m_vertexFlags[1] is 1 shows
// texture 1 for two ticks, each part at its own time.
void StepTwinklingSparks(CEffectPrim& prim)
{
    StartBillboardStep(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        const int twinkle = 35 - 7 * prim.IndexOf(part);
        const int tick = ++part.m_tick;
        if (tick <= 0)
            continue;
        SpinBack(part.m_spin, 5);
        if (tick == 1) {
            part.m_angle = static_cast<int16_t>(RandBelow(360));
        } else if (tick <= 10) {
            part.m_alpha += 15;
        } else {
            if (part.m_vertexFlags[1] == 1)
                part.m_vertexFlags[0] = tick == twinkle || tick == twinkle + 1 ? 1 : 0;
            if ((part.m_alpha -= 3) < 0) {
                part.m_alpha = 0;
                part.m_active = 0;
            }
        }
        part.m_offset.y -= part.m_values[2];
        FlyPart(part, part.m_values[1]);
    }
}

// 87: part 0 spins and moves by m_values[1] a tick along y, at Vec 2 from the owner; parts 1 to 3 show where it was.
// Kind 4 in m_vertexFlags[4] lands once it is low enough and facing about 265 degrees.
constexpr int kLandingKind = 4;

void StepLandingGlow(CEffectPrim& prim)
{
    constexpr int kLastMovingTick = 32;
    constexpr int kLastTickOfOtherKinds = 24;
    StartBillboardStep(prim);
    PRIM_PART& glow = prim.m_parts[0];
    if (!glow.IsActive())
        return;
    const int tick = ++glow.m_tick;
    if (tick <= 0)
        return;
    PushTrailEchoes(prim, 100, 25);
    if (tick < 11)
        glow.m_alpha += 20;

    const int kind = glow.m_vertexFlags[4];
    const auto move = [&] {
        SpinBack(glow.m_spin, 15);
        glow.Vec(2).y += glow.m_values[1];
    };
    if (kind == kLandingKind) {
        move();
        glow.m_offset = prim.m_pos + glow.Vec(2);
        if (glow.Vec(2).y >= -60 && InRange(glow.m_spin, 250, 280)) {
            glow.m_vertexFlags[4] = 0;
            SendToGame(GameMsg::Shake);
        }
    } else if (tick <= kLastMovingTick) {
        if (kind == 0 || tick <= kLastTickOfOtherKinds)
            move();
        glow.m_offset = prim.m_pos + glow.Vec(2);
    } else {
        if (kind == 0 && tick == kLastMovingTick + 1)
            SendToGame(GameMsg::Shake);
        Lower(glow.m_alpha, 5);
    }
}

const PrimRows kRows{
    {{58}, StepHoveringGlow},
    {{59}, StepTwinklingSparks},
    {{87}, StepLandingGlow},
};

} // namespace
