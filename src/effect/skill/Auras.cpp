// A transparent ring that rises round a character, the animations of concentration skills with their rings and red
// or yellow glows, and an animation that shakes the camera.
#include "actor/ActorMsg.h"
#include "effect/skill/HitFlashes.h"
#include "effect/skill/Pacing.h"

namespace {

constexpr std::string_view kConcentrationSound = "effect\\ac_concentration.wav";

// The fades take 20 and 10 ticks, so a lifetime of 50 leaves 20 between them and one of 30 leaves
// none. A shorter one would make them overlap.
void MakeAuraRing(CVorEffect& effect, float riseSpeed, int lifetime)
{
    CEffectPrim& ring = LaunchTube(effect, lifetime, 4.5f, 10, "effect\\alpha_down.tga");
    ring.m_heightSpeed = riseSpeed;
    ring.m_heightAccel = 0.01f;
    FadeInOver(ring, 20, 90);
    FadeOutOver(ring, 10);
}

// BurstOut ends itself at tick 151, so this has to stay above that for its EndTint to be sent.
constexpr int kAuraLifetime = 199;

// The sound and the ring come on one tick.
struct CalmAura {
    int startTick;
    float riseSpeed;
    int ringLifetime;
};

bool ShowCalmAura(CVorEffect& effect, const CalmAura& row)
{
    FollowOwner(effect);
    // An exact match, so the ring and sound come once. If the animation ended before startTick,
    // neither would come.
    if (effect.m_frame == row.startTick) {
        PlaySoundAtListener(kConcentrationSound);
        MakeAuraRing(effect, row.riseSpeed, row.ringLifetime);
    }
    // The animation decides when a calm aura ends, unlike in BurstOut.
    return effect.ProcessStrAnim();
}

bool MakeConcentrationAura(CVorEffect& effect)
{
    return ShowCalmAura(effect, {.startTick = 0, .riseSpeed = 2, .ringLifetime = 50});
}

// Silent and ringless for its first 30 ticks.
bool MakeLateConcentrationAura(CVorEffect& effect)
{
    return ShowCalmAura(effect, {.startTick = 30, .riseSpeed = 1.9f, .ringLifetime = 30});
}

// The owner's tint and the glows have separate colours. isHeard governs the sound alone: the ring,
// the glows and the camera shake come either way.
struct Burst {
    int red, green, blue;             // of the owner's tint
    int glowRed, glowGreen, glowBlue; // of the glows
    bool isHeard;
};

void LaunchBurstGlow(CVorEffect& effect, const Burst& row)
{
    CEffectPrim& glow = LaunchFor(effect, 16, 40);
    // m_matrix serves twice. This random turn only places the glow, 2 to 8 units from the middle,
    // and is then overwritten by the pitch that the glow keeps. The offset must be worked out in
    // between, or the glows would all start on one side.
    glow.m_matrix = TurnedBy(RandBelow(360));
    const float out = 2 + RandBelow(7);
    glow.m_anchorOffset = C3dVector{0, 0, out} * glow.m_matrix;
    glow.m_matrix = PitchedBy(90);
    glow.m_speed = RandFraction(20, 50, 60);
    glow.m_radius = RandFraction(30, 60, 10);
    glow.m_height = 0.2f;
    SetColour(glow, row.glowRed, row.glowGreen, row.glowBlue);
    FadeInOver(glow, 20, 180);
    FadeOutOver(glow, 20);
    glow.SetTexture("effect\\ac_center2.tga");
    glow.m_parts[0].m_active = 0;
}

// The owner is tinted for 150 ticks, while glows rise round it.
bool BurstOut(CVorEffect& effect, const Burst& row)
{
    constexpr int kLastTick = 150;
    if (effect.m_frame == 0) {
        effect.Owner().SendMsg(nullptr, ActorMsg::Tint, row.red, row.green, row.blue);
        MakeAuraRing(effect, 1, 50);
    }
    if (effect.m_frame == 18) {
        ShakeCamera(1);
        if (row.isHeard)
            PlaySoundAtListener(kConcentrationSound);
    }
    FollowOwner(effect);
    // Glows start between ticks 13 and 109. With the 40 ticks given to each, even the last is gone
    // before the tint ends at tick 151.
    if (effect.m_frame > 12 && effect.m_frame < 110 && IsDue(effect.m_frame, 4))
        LaunchBurstGlow(effect, row);
    // The result is dropped on purpose: a short animation must not end the effect before EndTint
    // has been sent.
    effect.ProcessStrAnim();
    if (effect.m_frame <= kLastTick)
        return true;
    // The tint of tick 0 is undone here and nowhere else in this function, so a new early return
    // of false would leave the owner tinted.
    effect.Owner().SendMsg(nullptr, ActorMsg::EndTint);
    return false;
}

bool MakeConcentrationBurst(CVorEffect& effect)
{
    return BurstOut(
        effect,
        {.red = 250, .green = 120, .blue = 120, .glowRed = 240, .glowGreen = 0, .glowBlue = 0, .isHeard = true});
}

// Yellow, and silent.
bool MakeConcentrationBurst2(CVorEffect& effect)
{
    return BurstOut(
        effect,
        {.red = 250, .green = 250, .blue = 200, .glowRed = 240, .glowGreen = 240, .glowBlue = 120, .isHeard = false});
}

bool MakeQuakeStr(CVorEffect& effect)
{
    if (effect.m_frame == 0)
        MakeHitFlash(effect);
    // Three separate jolts, each on an exact tick, so an animation that ended before tick 9 would
    // cut them short.
    if (IsOneOf(effect.m_frame, 3, 7, 9))
        ShakeCamera(1);
    return effect.ProcessStrAnim();
}

// A step that returns a bool can end its effect by returning false. The one for AuraRings returns
// nothing and so has no say in its end.
const EffectRows kRows{
    {EffectId::ConcentrationAura, kAuraLifetime, MakeConcentrationAura},
    {EffectId::AwakeningAura, kAuraLifetime, MakeLateConcentrationAura},
    {EffectId::BerserkBurst, kAuraLifetime, MakeConcentrationBurst},
    {EffectId::BerserkBurst2, kAuraLifetime, MakeConcentrationBurst2},
    {EffectId::AuraRings, 150, [](CVorEffect& effect) { MakeAuraRing(effect, 1, 50); }},
    {EffectId::QuakeExplosion, 9999, MakeQuakeStr},
};

} // namespace
