// Electric rings, ring bursts, fans of rings, a stick of frost and ring pulses: one composite primitive each, whose
// four parts the builder starts and the primitive then moves.
#include "effect/skill/RingParts.h"

#include "effect/skill/Building.h"

namespace {

// Leaves m_extra alone, so values put there before the call survive, while anything meant for
// m_values or m_vertexFlags must be written after it.
void ClearRings(PRIM_PART& part)
{
    part.m_values.fill(0);
    part.m_vertexFlags.fill(0);
}

// Two fans of electric rings that turn opposite ways by their `turn`.
void MakeElecRings(CVorEffect& effect, int turn)
{
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = LaunchStandard(effect, 135, {"effect\\elec1.tga"});
    prim.m_size = 0;
    // The heading a quarter turn back, brought into one turn: a heading of 30 gives -60 and so
    // 300. The primitive receives it through m_count.
    const int lean = Wrap(ToInt(effect.Owner().m_heading - 90), 360);
    for (int k = 0; k < kPartCount; ++k) {
        PRIM_PART& part = prim.m_parts[k];
        part.m_active = 1;
        part.m_tick = 0;
        part.m_radius = 0.1f;
        // The first ring is nearly opaque and the others trail behind it: 250, 110, 80, 50.
        part.m_alpha = static_cast<int16_t>(k == 0 ? 250 : 140 - 30 * k);
        part.m_count = static_cast<int16_t>(lean);
        part.m_scale = 20;
        // A random 0 to 0.1 for each part, so that the rings are not all alike.
        part.m_extra[0] = static_cast<float>(RandBelow(11)) * 0.01f;
        part.m_offset = effect.m_pos;
        part.m_offset.y -= 10;
        part.m_extra[1] = 20;
        ClearRings(part);
        // Apart from the random values, this is all that tells the two calls of InfraredScan
        // apart, with 0 and 1.
        part.m_hold = static_cast<int16_t>(turn);
        part.m_spin = 0;
    }
}

// Other kinds keep the size that the primitive starts with.
void SizeRingBurst(CEffectPrim& prim, int kind, bool aimed)
{
    // Kind 10 draws a whole size from 4 to 8. An aimed burst of kind 12 matches no branch and so
    // also keeps the size it was launched with.
    if (kind <= 1)
        prim.m_size = 4;
    else if (kind == 2)
        prim.m_size = 7;
    else if (kind == 3)
        prim.m_size = 6;
    else if (kind == 10)
        prim.m_size = static_cast<float>(4 + RandBelow(5));
    else if (kind == 11)
        prim.m_size = 5;
    else if (kind == 12 && !aimed) {
        constexpr float kSizes[] = {4, 40, 41};
        prim.m_size = kSizes[RandBelow(3)];
    }
}

// Shared by the plain and the aimed burst. Kinds 10, 11 and 12 have their own spread and start
// ticks; an aimed burst of kind 12 is built like the ordinary kinds.
void StartRingBurst(CVorEffect& effect, std::string_view texture, int kind, bool aimed)
{
    if (effect.m_frame != 0)
        return;
    // Must come before the line to the target is taken below, since that is measured from the
    // effect's position. As the tick check stands above it, this happens once and not on each
    // tick.
    FollowOwner(effect);
    CEffectPrim& prim = LaunchStandard(effect, 137, {texture});
    SizeRingBurst(prim, kind, aimed);
    const C3dVector toTarget = effect.m_targetPos - effect.m_pos;
    for (int k = 0; k < kPartCount; ++k) {
        PRIM_PART& part = prim.m_parts[k];
        part.m_active = 1;
        part.m_spin = 360;
        part.m_angle = static_cast<int16_t>(90 * k);
        // Over the four parts the radius runs 60, 80, 100, 120 for kind 11 and 30, 60, 90, 120 for
        // a plain kind 12. The other kinds use 120 for all four.
        if (kind == 11) {
            part.m_alpha = 50;
            part.m_radius = static_cast<float>(20 * k + 60);
        } else if (kind == 12 && !aimed) {
            part.m_alpha = 130;
            part.m_radius = static_cast<float>(30 * k + 30);
        } else {
            part.m_alpha = 150;
            part.m_radius = 120;
        }
        part.m_offset.y = 0;
        float spread = 5;
        // A start tick above 0 puts a ring that far into its life, so the draw scatters the
        // moments at which the rings fade. One that starts at 60 has 64 ticks left until tick 124,
        // one that starts at 99 only 25.
        if (kind == 10) {
            part.m_tick = RandBelow(100);
            spread = static_cast<float>(RandBelow(41));
        } else if (kind == 12 && !aimed) {
            part.m_tick = RandBelow(50) + 50;
            spread = static_cast<float>(RandBelow(17));
        } else if (kind == 11) {
            part.m_tick = RandBelow(40) + 60;
            // Gives 6 to 9 in steps of 0.1, so that the rings of kind 11 keep clear of the middle.
            // Kinds 10 and 12 may draw 0 and sit right on it.
            spread = static_cast<float>(RandBelow(31)) * 0.1f + 6;
        } else {
            part.m_tick = RandBelow(40) + 60;
        }
        // One angle serves both x and z, which puts the ring exactly `spread` away from the centre
        // line.
        const int around = RandBelow(360);
        part.m_offset.x = GetCos(around) * spread;
        part.m_offset.z = GetSin(around) * spread;
        // Between 0.15 and 0.3.
        part.m_scale = static_cast<float>(RandBelow(11)) * 0.015f + 0.15f;
        part.m_hold = 0;
        part.m_count = 90;
        ClearRings(part);
        // A zero vector stands for no target, so the part is written in both cases.
        part.m_extra.points[2] = aimed ? toTarget : C3dVector{};
    }
}

// A short effect fades its rings in one after the other.
void MakeRingFan(CVorEffect& effect, int alphaBase, std::string_view texture, int kind)
{
    constexpr int kLeastLifetime = 56;
    constexpr int kStaggeredUpTo = 60;
    if (!FollowAndStart(effect))
        return;
    // RingFan is registered with 40 ticks; this raises it to 56, which is still short enough for
    // the staggered start below.
    effect.m_lifeTime = std::max(effect.m_lifeTime, kLeastLifetime);
    CEffectPrim& prim = LaunchStandard(effect, 139, {texture});
    prim.m_size = 4;
    SetRingFan(prim, alphaBase, kind == 2 ? 25 : kind == 22 ? 15 : 20, 4.1f, kind);
    for (int k = 0; k < kPartCount; ++k) {
        PRIM_PART& part = prim.m_parts[k];
        // Has to follow SetRingFan, which gives the rings their full alpha. Here they go back to 0
        // and start at ticks 0, -5, -10 and -15, so each comes in five ticks after the one before.
        if (effect.m_lifeTime <= kStaggeredUpTo) {
            part.m_alpha = 0;
            part.m_tick = -5 * k;
        }
    }
}

// Four stacked parts, started ten ticks apart.
void MakeFreezingStick(CVorEffect& effect, std::string_view texture, int flag)
{
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = LaunchStandard(effect, 141, {texture});
    prim.m_size = 0;
    for (int k = 0; k < kPartCount; ++k) {
        PRIM_PART& part = prim.m_parts[k];
        part.m_active = 1;
        // A negative tick is a wait: the parts begin after 0, 10, 20 and 30 ticks.
        part.m_tick = -10 * k;
        part.m_scale = 20;
        part.m_vertexFlags[2] = 2;
        // From 30 above the effect down to its own height in steps of 10, so the stick builds up
        // from the top.
        part.m_extra[4] = effect.m_pos.y - 30 + static_cast<float>(10 * k);
        part.m_spin = 215;
        part.m_values[8] = 0;
        part.m_alpha = 255;
        part.m_offset.x = effect.m_pos.x;
        part.m_offset.z = effect.m_pos.z;
        part.m_angle = 0;
        part.m_vertexFlags[0] = 0;
        part.m_vertexFlags[4] = static_cast<int8_t>(flag);
    }
}

void RingFanStep(CVorEffect& effect)
{
    if (effect.m_frame == 0)
        PlaySoundAtListener("effect\\EF_BeginSpell.wav");
    // The colour is new on each tick. The three draws are separate statements because C++ leaves
    // the order in which arguments are evaluated open, and the random sequence would then depend
    // on the compiler.
    const int blue = RandBelow(256);
    const int green = RandBelow(256);
    const int red = RandBelow(256);
    // Additive on two ticks of every five, namely 0, 1, 5, 6, 10, 11 and so on, which makes the
    // owner flicker.
    TintOwner(effect, red, green, blue, effect.m_frame % 5 <= 1 ? uint32_t{kLookAdditive} : 0u);
    MakeRingFan(effect, 25, "effect\\ring_white.tga", 0);
    // A second, brighter fan over the first: its rings have alpha 180, 135, 90 and 45 against 160,
    // 115, 70 and 25.
    MakeRingFan(effect, 45, "effect\\ring_white.tga", 0);
}

const EffectRows kRows{
    {EffectId::InfraredScan, 300,
     [](CVorEffect& e) {
         if (e.m_frame == 0)
             PlaySoundAtListener("effect\\INFRAREDSCAN.wav");
         MakeElecRings(e, 0);
         MakeElecRings(e, 1);
     }},
    {EffectId::RedRingBurst, 999,
     [](CVorEffect& e) {
         // Three primitives of four rings. The loop runs on every tick, but the builder launches
         // only on the first.
         for (int i = 0; i < 3; ++i)
             MakeRingBurst(e, "effect\\ring_red.tga", 3);
     }},
    {EffectId::BlueRingBurst, 999,
     [](CVorEffect& e) {
         for (int i = 0; i < 6; ++i)
             MakeRingBurst(e, "effect\\ring_blue.tga", 12);
     }},
    {EffectId::RingFan, 40, RingFanStep},
    {EffectId::FreezingStick, 200, [](CVorEffect& e) { MakeFreezingStick(e, "effect\\freezing_stick.bmp", 0); }},
};

} // namespace

void MakeRingBurst(CVorEffect& effect, std::string_view texture, int kind)
{
    StartRingBurst(effect, texture, kind, false);
}

// The way to the target is measured on the first tick and not again, so the target point must be
// set before the effect starts.
void MakeAimedRingBurst(CVorEffect& effect, std::string_view texture, int kind)
{
    StartRingBurst(effect, texture, kind, true);
}

void MakeRingPulse(CVorEffect& effect, int kind)
{
    if (!IsDue(effect.m_frame, 100))
        return;
    CEffectPrim& prim = LaunchStandard(effect, 63, {"effect\\ring_white.tga"});
    prim.m_size = kind == 1 ? 8 : kind == 2 ? 6 : 4;
    // The three rings wait 0, 10 and 20 ticks and stand at 0, 25 and 50 degrees with counts of 2,
    // 3 and 4. The fourth part is not set up as a ring and is only given a hold value below.
    for (int k = 0; k < 3; ++k)
        SetRing(prim.m_parts[k], {.tick = -10 * k,
                                  .spin = 360,
                                  .radius = kLiftByTwo,
                                  .angle = 25 * k,
                                  .count = k + 2,
                                  .hold = 100,
                                  .vertexFlags = 1});
    prim.m_parts[3].m_hold = 4;
}

// With a base of 25 and an outer radius of 20 the rings get radii 20, 19, 18, 17 and alphas 160,
// 115, 70, 25. The first ring has 135 more than the base, so a base above 120 would take it past
// 255. The kind must fit in eight bits, as it travels in the hold value.
void SetRingFan(CEffectPrim& prim, int alphaBase, float outerRadius, float scale, int kind)
{
    constexpr int kAngles[kPartCount] = {180, 270, 0, 90};
    for (int k = 0; k < kPartCount; ++k)
        SetRing(prim.m_parts[k], {.spin = 360,
                                  .radius = outerRadius - static_cast<float>(k),
                                  .angle = kAngles[k],
                                  .alpha = alphaBase + 45 * (3 - k),
                                  .scale = scale,
                                  .count = 80,
                                  .hold = static_cast<int8_t>(kind)});
}
