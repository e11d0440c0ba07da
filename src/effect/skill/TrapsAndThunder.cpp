// Traps and thunder: sparks of a removed trap, a thunder ball flung at a point, a flash that crackles again and again,
// a blinding flash, and a beat of green rings as many as the effect's level.
#include "effect/skill/Flights.h"
#include "effect/skill/HitBursts.h"

namespace {

// Builds trap, thunder and falcon-strike effects out of primitives that move and fade by
// themselves once launched. Each step function runs once a tick, compares m_frame with the ticks
// at which something is due, launches primitives with LaunchFor and fills in their fields on the
// spot. The lifetime given to LaunchFor is the primitive's own and is separate from the effect's
// lifetime in the table at the end. The steps keep no state between ticks apart from the ring
// counter of the beat, which all running beats share.
constexpr int kAddedBlend = 2; // added to the render flags

// Twelve sparks burst from the ground, at tick 0 and again at tick 7.
void MakeRemoveTrapSparks(CVorEffect& effect)
{
    if (effect.m_frame == 0)
        PlaySoundAtEffect(effect, "effect\\hunter_removetrap.wav");
    // Both bursts come through here, 24 sparks in all. The later ones live until tick 57, inside
    // the 70 ticks of the effect.
    if (effect.m_frame != 0 && effect.m_frame != 7)
        return;
    for (int i = 0; i < 12; ++i) {
        CEffectPrim& spark = LaunchFor(effect, 7, 50);
        spark.m_distanceSpeed = 0.2f;
        // It still moves the random generator on, so removing it would change the numbers that the
        // later draws get.
        Rand(); // drawn, and of no use
        spark.m_backSpeed = -2;
        // Gives 0.080 to 0.089, against the sign of the speed, so the sparks are slowed by
        // slightly different amounts.
        spark.m_backAccel = RandBelow(10) / 1000.0f + 0.08f;
        spark.m_angle = RandBelow(360);
        spark.m_size = 0.8f;
        // Needs the angle set above, and the next line needs this matrix: it turns the spark's
        // starting distance, laid along z, into the spark's own direction.
        spark.m_matrix = TurnedBy(ToInt(spark.m_angle));
        spark.m_anchorOffset = C3dVector{0, 0, spark.m_distance} * spark.m_matrix;
        // Leaves the last 15 of its 50 ticks for the fade.
        spark.m_fadeOutTick = 35;
        spark.SetSprAndAct("이팩트\\particle1"_ko);
        spark.InitTrail();
    }
}

// Soft draws the core, and every second picture of the ball, as a gentle twirl.
void MakeShockwaveTrap(CVorEffect& effect, bool soft)
{
    constexpr std::string_view kSoft = "effect\\twirl_soft.bmp";
    if (effect.m_frame != 0)
        return;
    PlaySoundAtEffect(effect, "effect\\hunter_shockwavetrap.wav");

    // Core and ball are launched together with the same lifetime and the same target, so that they
    // travel as one.
    CEffectPrim& core = LaunchFor(effect, 15, 20);
    core.m_flags |= 0x40 | 0x400;
    // The flag is added and not or-ed in, so it must not be set already: adding 2 twice would
    // carry into the next bit.
    core.m_renderFlags += kAddedBlend;
    core.m_radius = core.m_height = 3.5f;
    FlyToTarget(core, effect.m_targetPos);
    // Set after FlyToTarget, so that this height is the one that stands. The ball does the same
    // and stays level with the core.
    core.m_anchorOffset.y = -5;
    core.m_alpha = 170;
    core.SetTexture(soft ? kSoft : "effect\\thunder_center.bmp");

    CEffectPrim& ball = LaunchFor(effect, 15, 20);
    // Assigned, not or-ed as for the core: the flags from the launch are dropped and the ball ends
    // up with exactly 0x440.
    ball.m_flags = 0x40;
    ball.m_flags |= 0x400;
    ball.m_renderFlags += kAddedBlend;
    ball.m_actLoop = true;
    ball.m_radius = ball.m_height = 4.5f;
    FlyToTarget(ball, effect.m_targetPos);
    ball.m_anchorOffset.y = -5;
    ball.m_actDelay = 1;
    if (soft)
        ball.SetTextures({kSoft, "effect\\thunder_ball_b.bmp", kSoft, "effect\\thunder_ball_d.bmp", kSoft,
                          "effect\\thunder_ball_f.bmp"});
    else
        ball.SetTextures({"effect\\thunder_ball_a.bmp", "effect\\thunder_ball_b.bmp", "effect\\thunder_ball_c.bmp",
                          "effect\\thunder_ball_d.bmp", "effect\\thunder_ball_e.bmp", "effect\\thunder_ball_f.bmp"});
}

// A flash every 20 ticks, and at tick 10 a ball of plasma that stays. Soft draws the same in gentler pictures.
void MakeThunderBlast(CVorEffect& effect, bool soft)
{
    FollowOwner(effect);
    if (IsDue(effect.m_frame, 20)) {
        // Lives 10 of the 20 ticks between two flashes, so one is gone before the next appears.
        CEffectPrim& flash = LaunchFor(effect, 15, 10);
        flash.m_flags |= 0x40;
        flash.m_renderFlags += kAddedBlend + RenderFlags::kLateBit;
        flash.m_anchorOffset.y = -5;
        flash.m_radiusSpeed = flash.m_heightSpeed = 2.5f;
        // The growth stops at the tick where the flash also ends, so a longer lifetime would show
        // it standing still at full size. Speeds and accelerations are all cleared, or it would go
        // on growing.
        flash.m_changeTick = 10;
        flash.m_nextRadiusSpeed = flash.m_nextHeightSpeed = 0;
        flash.m_nextRadiusAccel = flash.m_nextHeightAccel = 0;
        flash.m_fadeOutTick = 1;
        flash.SetTexture(soft ? "effect\\pokjuk_d.bmp" : "effect\\thunder_pang.bmp");
    }
    if (effect.m_frame == 10) {
        // Launched at tick 10 with 300 ticks to live, it would last until tick 310 and so can't
        // run out before the effect's 250 are over.
        CEffectPrim& plasma = LaunchFor(effect, 15, 300);
        plasma.m_flags |= 0x40;
        plasma.m_renderFlags += RenderFlags::kLateBit + kAddedBlend;
        plasma.m_anchorOffset.y = -5;
        plasma.m_actLoop = true;
        plasma.m_radius = plasma.m_height = 7.5f;
        plasma.m_actDelay = 1;
        // The soft series begins and ends with the twirl, so the twirl comes twice in a row where
        // the loop starts again.
        if (soft)
            plasma.SetTextures({"effect\\twirl_soft.bmp", "effect\\thunder_ball_b.bmp", "effect\\twirl_soft.bmp",
                                "effect\\thunder_ball_c.bmp", "effect\\twirl_soft.bmp"});
        else
            plasma.SetTextures({"effect\\thunder_plazma_blast_a.bmp", "effect\\thunder_plazma_blast_b.bmp",
                                "effect\\thunder_ball_d.bmp", "effect\\thunder_ball_e.bmp",
                                "effect\\thunder_ball_f.bmp"});
    }
}

void MakeFlasherBurst(CVorEffect& effect)
{
    if (effect.m_frame == 0)
        PlaySoundAtEffect(effect, "effect\\hunter_flasher.wav");
    // Stands before the early return because the anchor is renewed on each tick, while everything
    // below is built once.
    SetScreenAnchor(effect);
    if (effect.m_frame != 0)
        return;
    CEffectPrim& flash = LaunchFor(effect, 15, 70);
    flash.m_flags = 0x41;
    flash.m_renderFlags += kAddedBlend;
    flash.m_anchorOffset.y = -10;
    flash.m_radius = flash.m_height = 20;
    // Rises to 200 in the first 6 ticks; from there the keys below take over.
    FadeInOver(flash, 6, 200);
    flash.m_alphaKeys = true;
    flash.AddKey(40, 120, 200);
    flash.AddKey(100, 0, 80); // beyond its life
    // Puts the ordinary fade at the very end of its life, which leaves the course of the alpha to
    // the keys.
    flash.m_fadeOutTick = flash.m_lifetime;
    flash.SetTexture("effect\\thunder_center.bmp");
    // The sparks get the same 70 ticks as the flash, so both end together.
    for (int i = 0; i < 20; ++i)
        LaunchGlowSpark(effect, {.lifetime = 70,
                                 .leastSpread = 5,
                                 .height = {20, 40},
                                 .heightSpeed = {50, 30, 10},
                                 .alphaMax = 200,
                                 .fadesLastThird = true});
}

// Counts the rings of the beat. It is one for all such effects: each that starts sets it back.
int g_beatRings = 0;

// Launches one thin streak that starts ahead of the owner and runs back along the heading.
void LaunchBeatStreak(CVorEffect& effect)
{
    CEffectPrim& streak = LaunchFor(effect, 16, 20);
    streak.m_renderFlags += RenderFlags::kLateBit;
    streak.m_angle = effect.Owner().m_heading;
    streak.m_matrix = TurnedBy(ToInt(streak.m_angle));
    const int around = RandBelow(360);
    streak.m_tip = C3dVector{0, 0, 15} * streak.m_matrix;
    // Starts the streak 15 units out in the direction the owner faces; the negative speed then
    // brings it back.
    streak.m_offset += streak.m_tip;
    // A random point on a circle of 3.5 units, 7 above the anchor: 0 degrees gives {0, -7, -3.5}
    // and 90 gives {3.5, -7, 0}.
    streak.m_anchorOffset = {GetSin(around) * 3.5f, -7, GetCos(around) * -3.5f};
    streak.m_speed = -1.2f;
    streak.m_accel = -0.1f;
    streak.m_radius = RandFraction(20, 40, 10);
    streak.m_height = 0.2f;
    streak.m_radiusSpeed = 0.1f;
    streak.m_radiusAccel = -0.01f;
    streak.m_alpha = 0;
    streak.m_alphaMax = 250;
    // From tick 10, half of its life, the streak drops to a slower speed and nearly stops
    // accelerating.
    streak.m_changeTick = 10;
    streak.m_nextSpeed = -0.3f;
    streak.m_nextAccel = 0.001f;
    // Half of the maximum a tick, here 125, so the streak is fully visible after two ticks.
    // m_alphaMax has to be set before this line.
    streak.m_alphaSpeed = streak.m_alphaMax * 0.5f;
    FadeOutOver(streak, 2);
    streak.SetTexture("effect\\ac_center2.tga");
    streak.m_parts[0].m_active = 0;
}

void MakeBlitzBeat(CVorEffect& effect)
{
    if (effect.m_frame == 5)
        PlaySoundAtEffect(effect, "effect\\hunter_blitzbeat_1st.wav");
    if (effect.m_frame == 30)
        PlaySoundAtEffect(effect, "effect\\hunter_blitzbeat.wav");
    FollowOwner(effect);
    if (effect.m_frame == 0) {
        // Has to happen before the first ring is due, or the count left by an earlier beat would
        // use up this one's rings.
        g_beatRings = 0;
        for (int i = 0; i < 10; ++i)
            LaunchBeatStreak(effect);
    }
    // The first tick that fits is 36, after the second sound at 30. At level 5 the rings come at
    // 36, 39, 42, 45 and 48; at level 0 there are none.
    if (effect.m_frame > 35 && IsDue(effect.m_frame, 3) && g_beatRings < effect.m_level) {
        // The heading is read anew for each ring, so an owner who turns during the beat turns the
        // rings still to come.
        LaunchSlantRing(effect, {.angle = ToInt(effect.Owner().m_heading),
                                 .tip = {0, -2, 1},
                                 .acrossDivisor = 5,
                                 .upBase = -12,
                                 .upper = 1.5f,
                                 .lower = 0.5f,
                                 .texture = "effect\\magic_green.tga"});
        ++g_beatRings;
    }
}

// The two thunder blasts share one function and differ in the soft flag that their lambdas pass.
const EffectRows kRows{
    {EffectId::RemoveTrapSparks, 70, MakeRemoveTrapSparks},
    {EffectId::ShockwaveTrap, 250, [](CVorEffect& effect) { MakeShockwaveTrap(effect, false); }},
    {EffectId::ThunderBlast, 250, [](CVorEffect& effect) { MakeThunderBlast(effect, false); }},
    {EffectId::ThunderBlast2, 250, [](CVorEffect& effect) { MakeThunderBlast(effect, true); }},
    {EffectId::FlasherBurst, 250, MakeFlasherBurst},
    {EffectId::BlitzBeat, 250, MakeBlitzBeat},
};

} // namespace
