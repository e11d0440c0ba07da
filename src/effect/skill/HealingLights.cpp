// Healing, blessing and cleansing: a column or ring of light on a character, and motes that drift out of it.
#include "effect/skill/Pacing.h"

namespace {

constexpr std::string_view kSoftLight = "effect\\alpha_down.tga";
// Both heals use this as the life of the effect and of its columns, so the two run for the same
// number of ticks. A change here also shifts the steady stretch between the fades in
// LaunchHealColumn.
constexpr int kHealTicks = 100;

// Ticks between two motes. The minimal-effects setting makes them three times rarer: over 60 ticks
// that is 4 instead of 12. It is asked again on each tick, so a change of the setting takes hold
// while an effect is running.
int MoteRhythm()
{
    return IsMinEffect() ? 15 : 5;
}

// The fades are fixed at 30 ticks in and 20 out, which leaves 50 of the 100 ticks at full alpha.
// The column is returned so that a caller can still turn or colour it.
CEffectPrim& LaunchHealColumn(CVorEffect& effect, float radius, float height, float alpha)
{
    CEffectPrim& column = LaunchTube(effect, kHealTicks, radius, height, kSoftLight);
    FadeInOver(column, 30, alpha);
    FadeOutOver(column, 20);
    return column;
}

void LaunchHealMote(CVorEffect& effect, int lifetime, std::string_view sprite)
{
    CEffectPrim& mote = LaunchOrbitingMote(effect, lifetime, 3, 0.55f, sprite);
    mote.m_backSpeed = -1.2f;
    // The braking is scaled to the life, so a mote keeps a third of its back speed at the end
    // whatever its lifetime. With 50 ticks it is -1.2 / 50 / -1.5 = 0.016 a tick, which takes 0.8
    // off and leaves -0.4. Both the speed and the lifetime must be set before this line.
    mote.m_backAccel = mote.m_backSpeed / mote.m_lifetime / -1.5f;
    mote.InitTrail();
}

void MakeHealLight(CVorEffect& effect)
{
    if (FollowAndStart(effect)) {
        effect.m_lifeTime = kHealTicks;
        LaunchHealColumn(effect, 4.5f, 35, 90);
        PlaySoundAtEffect(effect, "_heal_effect.wav");
    }
    // Minimal effects drop the motes here altogether, where MoteRhythm would merely thin them out.
    // The column and the sound stay.
    if (!IsMinEffect() && IsDue(effect.m_frame, 9))
        LaunchHealMote(effect, 50, "이팩트\\particle1"_ko);
}

void MakeHealLightRings(CVorEffect& effect)
{
    if (FollowAndStart(effect)) {
        effect.m_lifeTime = kHealTicks;
        for (int i = 0; i < 3; ++i) {
            // The columns grow outwards in every measure: radius 2.5, 3.5, 4.5, height 15, 25, 35
            // and alpha 16, 32, 64. The outermost matches the size of the single column in
            // MakeHealLight. The alpha doubles with each step, so a fourth column would already
            // ask for 128.
            CEffectPrim& ring = LaunchHealColumn(effect, 2.5f + i, 15 + 10 * i, 16 << i);
            ring.m_angleSpeed = 5;
            SetColour(ring, 32, 176, 232);
        }
        PlaySoundAtEffect(effect, "_heal_effect.wav");
    }
    if (IsDue(effect.m_frame, 2))
        LaunchHealMote(effect, 30, "이팩트\\particle2"_ko);
}

// It starts on a circle drawn around the effect and travels straight up or down.
struct DriftingMote {
    int lifetime;
    int leastReach, reachSpan; // over the ground
    float lift;
    int pitch;
    // Divided by 100 at launch: a least of 30 with a span of 30 gives speeds from 0.3 up to about
    // 0.6.
    int leastSpeed, speedSpan; // hundredths
    std::string_view sprite;
};

// Places, aims and fades the mote but leaves InitTrail to the caller, which first sets its own
// size, roll or flags.
CEffectPrim& LaunchDriftingMote(CVorEffect& effect, const DriftingMote& kind)
{
    CEffectPrim& mote = LaunchFor(effect, 5, kind.lifetime);
    mote.m_anchorOffset = PointAround(kind.leastReach, kind.reachSpan, kind.lift);
    mote.m_matrix = PitchedBy(kind.pitch);
    SetSpeed(mote, RandFraction(kind.leastSpeed, kind.speedSpan, 100), 0.5f);
    FadeInOver(mote, 10);
    // The fade-out follows the lifetime, 8 ticks out of 40 or 16 out of 80, while the fade-in
    // stays at 10. A very short life would make the two overlap.
    FadeOutOver(mote, kind.lifetime / 5);
    mote.SetSprAndAct(kind.sprite);
    return mote;
}

void MakeDetoxication(CVorEffect& effect)
{
    // The sound sits behind this check and is still heard, because tick 0 is due under either
    // rhythm.
    if (!IsDue(effect.m_frame, MoteRhythm()))
        return;
    if (effect.m_frame == 0)
        PlaySoundAtEffect(effect, "effect\\EF_Detoxication.wav");
    CEffectPrim& mote = LaunchDriftingMote(effect, {.lifetime = 40,
                                                    .leastReach = 2,
                                                    .reachSpan = 6,
                                                    .lift = 0,
                                                    .pitch = 90,
                                                    .leastSpeed = 30,
                                                    .speedSpan = 30,
                                                    .sprite = "이팩트\\particle2"_ko});
    mote.m_size = RandFraction(40, 50, 100);
    mote.m_rollSpeed = 3;
    mote.InitTrail();
}

void MakeBlessing(CVorEffect& effect)
{
    // Negative y is up. The motes of the blessing start at this height and take the opposite pitch
    // to those of MakeDetoxication, which start at ground level.
    constexpr float kOverhead = -25;
    if (FollowAndStart(effect)) {
        PlaySoundAtEffect(effect, "effect\\EF_Blessing.wav");
        CEffectPrim& disc = LaunchGroundRing(effect, effect.m_lifeTime, kSoftLight);
        disc.m_flags |= 0x1;
        disc.m_renderFlags |= RenderFlags::kLateBit;
        disc.m_distance = 10;
        SetColour(disc, 32, 176, 232);
        FadeInOver(disc, 30, 100);
        FadeOutOver(disc, 30);
        disc.InitTrail();
    }
    // Ticks 0, 3, 6 and 9 each launch a copy of the same figure, with alpha 200, 182, 164 and 146.
    // The copies lie on one spot, each three ticks behind the last and a little fainter. Each has
    // the full effect life from its own launch, so the last one ends 9 ticks after the first.
    if (effect.m_frame < 10 && IsDue(effect.m_frame, 3)) {
        CEffectPrim& figure = LaunchFor(effect, 5, effect.m_lifeTime);
        figure.m_actDelay = 2;
        figure.m_alpha = 200 - 6 * effect.m_frame;
        figure.m_anchorOffset.y = kOverhead;
        figure.SetSprAndAct("이팩트\\축복"_ko);
        figure.InitTrail();
    }
    if (IsDue(effect.m_frame, 4)) {
        CEffectPrim& mote = LaunchDriftingMote(effect, {.lifetime = 80,
                                                        .leastReach = 2,
                                                        .reachSpan = 7,
                                                        .lift = kOverhead,
                                                        .pitch = -90,
                                                        .leastSpeed = 20,
                                                        .speedSpan = 20,
                                                        .sprite = "이팩트\\particle6"_ko});
        mote.m_flags |= kPrimSwingAlpha;
        mote.m_size = 0.5f;
        mote.InitTrail();
    }
}

// Flat on the ground; the caller lays it down.
CEffectPrim& LaunchYellowRing(CVorEffect& effect, float alpha, std::string_view texture)
{
    CEffectPrim& ring = LaunchGroundRing(effect, effect.m_lifeTime, texture);
    ring.m_spread = 22.5f;
    ring.m_alpha = alpha;
    return ring;
}

void MakeYellowRingSparks(CVorEffect& effect)
{
    if (IsDue(effect.m_frame, 20)) {
        constexpr float kPi = 3.141592f; // its own, not that of GetRadian
        CEffectPrim& ring = LaunchYellowRing(effect, 200, "EFFECT\\RING_YELLOW.TGA");
        ring.m_matrix.MakeXRotation(ring.m_pitch / 180 * kPi);
        ring.m_renderFlags |= RenderFlags::kLateBit;
        ring.m_distance = 2;
        ring.m_grow = 10;
        SetDistanceSpeed(ring, 1.25f, 0.5f);
        // Each ring lives for the whole effect life from its own launch, fading through the second
        // half. With a life of 80 and a launch every 20 ticks, up to four rings overlap.
        FadeOutOver(ring, ring.m_lifetime / 2);
        ring.InitTrail();
    }
    if (IsDue(effect.m_frame, 2)) {
        const int orbit = RandBelow(200) / 100; // 0 or 1
        // One draw sets both values, so a spark has either 1 with an angle speed of 3, or 1.7 with
        // an angle speed of 6. Separate draws would mix the pairs.
        CEffectPrim& spark = LaunchOrbitingMote(effect, 40, 1 + 0.7f * orbit, 0.2f, "이팩트\\particle1"_ko);
        spark.m_angleSpeed = 3 + 3 * orbit;
        // Ranges from 0.6 down to -1.79, so about three sparks in four get a negative back speed,
        // the same sign as the heal motes, and the rest go the other way.
        SetBackSpeed(spark, (60 - RandBelow(240)) / 100.0f, 0.5f);
        spark.InitTrail();
    }
}

void MakeYellowRingColumn(CVorEffect& effect)
{
    if (effect.m_frame == 0) {
        CEffectPrim& ring = LaunchYellowRing(effect, 128, "effect\\ring_yellow.tga");
        ring.m_matrix = PitchedBy(90);
        ring.m_size = 7;
        FadeOutOver(ring, ring.m_lifetime / 3);
        ring.InitTrail();

        CEffectPrim& column = LaunchTube(effect, effect.m_lifeTime, 6, 0, kSoftLight);
        column.m_heightSpeed = 2;
        // The column starts with no height and grows ever more slowly, down to a third of its
        // first speed. Over 80 ticks the change is -1/60 a tick, from 2 to about 0.67.
        column.m_heightAccel = column.m_heightSpeed / column.m_lifetime / -1.5f;
        column.m_limit = 50;
        column.m_alpha = 128;
        FadeOutOver(column, column.m_lifetime / 3);
    }
    if (IsDue(effect.m_frame, MoteRhythm())) {
        CEffectPrim& streak = LaunchFor(effect, 16, 50);
        streak.m_anchorOffset = PointAround(2, 5);
        streak.m_matrix = PitchedBy(90);
        streak.m_speed = 2;
        streak.m_radius = 7;
        streak.m_height = 0.25f;
        streak.SetTexture(kSoftLight);
    }
}

// All the makers above are local to this file, so this table is their only way out. A new effect
// needs a row here as well as its function.
const EffectRows kRows{
    {EffectId::HealLight, 50, MakeHealLight},
    {EffectId::YellowRingSparks, 80, MakeYellowRingSparks},
    {EffectId::YellowRingColumn, 80, MakeYellowRingColumn},
    {EffectId::HealLightRings, 50, MakeHealLightRings},
    {EffectId::Detoxication, 100, MakeDetoxication},
    {EffectId::Blessing, 150, MakeBlessing},
};

} // namespace
