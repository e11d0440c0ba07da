// Slashes, blade waves, wind blades, speed lines and arrow streaks that fly from the owner towards the target, with a
// few marks and rings at the target. Each part of a primitive is one blade, line or streak.
#include "effect/skill/SlashesAndStreaks.h"

#include "effect/skill/Pacing.h"
#include "resource/SoundMgr.h"

#include <cmath>

namespace {

using enum EffectId;

const std::string_view kWindTexture = "effect\\270바람.tga"_ko;

int DirectionToTarget(const CVorEffect& effect)
{
    return GroundDirAngle(effect.m_pos, effect.m_targetPos);
}

// Measured on the ground: a target 3 away in x and 4 in z is at distance 5, however high it
// stands.
float DistanceToTarget(const CVorEffect& effect)
{
    const float x = effect.m_targetPos.x - effect.m_pos.x;
    const float z = effect.m_targetPos.z - effect.m_pos.z;
    return MathSqrt(x * x + z * z);
}

// It starts at the effect and is bound for the target.
CEffectPrim& LaunchAimed(CVorEffect& effect, int primId, std::string_view texture)
{
    // An empty name launches the primitive without a texture.
    CEffectPrim& prim = texture.empty() ? LaunchStandard(effect, primId) : LaunchStandard(effect, primId, {texture});
    prim.m_size = 0;
    // The primitive gets both ends of its way, the target in m_offset and the start in m_pos.
    // Callers should have moved the effect to its owner before this, since the start is copied
    // here.
    prim.m_offset = effect.m_targetPos;
    prim.m_pos = effect.m_pos;
    return prim;
}

// The bounds for the random draws of one family of lines. A value is its base plus 0.1 for each
// step drawn, and the steps count the possible results: a radius of 0.3 with 4 steps gives 0.3 to
// 0.6, a speed of 1.5 with 21 gives 1.5 to 3.5.
struct StreakRange {
    float radius;
    int radiusSteps;
    int length;
    int style;
    float speed;
    int speedSteps;
};

// The kind holds two choices. Its tens pick the row of ranges and its units the side, so 10 and 11
// are the two sides of the second family, and 20 and 21 those of the third.
void MakeStreakLines(CVorEffect& effect, int kind)
{
    if (!FollowAndStart(effect))
        return;
    static constexpr StreakRange kRanges[] = {
        {0.3f, 4, 20, 0, 1.5f, 21},
        {0.5f, 6, 40, 10, 1.0f, 11},
        {0.4f, 4, 30, 20, 1.5f, 21},
    };
    // The clamp keeps the index inside the table, so kinds from 30 on use the last row.
    const StreakRange& range = kRanges[std::clamp(kind / 10, 0, 2)];
    CEffectPrim& prim = LaunchStandard(effect, 56, {kind < 10 ? "effect\\line3.tga" : "effect\\line3y.tga"});
    prim.m_renderFlags = RenderFlags::kLate;
    const int side = kind % 10;
    const int direction = DirectionToTarget(effect);
    for (PRIM_PART& part : prim.m_parts) {
        part.m_active = 1;
        part.m_tick = 0;
        part.m_scale = 100;
        // The two sides leave a gap in the middle: side 0 draws -15 to -25, side 1 draws 15 to 25.
        if (side == 0)
            part.m_values[0] = static_cast<float>(-(15 + RandBelow(11)));
        else if (side == 1)
            part.m_values[0] = static_cast<float>(15 + RandBelow(11));
        part.m_values[1] = static_cast<float>(RandBelow(200));
        part.m_radius = range.radius + 0.1f * RandBelow(range.radiusSteps);
        part.m_values[2] = static_cast<float>(range.length + RandBelow(31));
        // Three styles for each family: 0 to 2, 10 to 12 or 20 to 22.
        part.m_vertexFlags[0] = static_cast<int8_t>(range.style + RandBelow(3));
        part.m_values[3] = range.speed + 0.1f * RandBelow(range.speedSteps);
        // The direction is the same for all lines, as it is worked out once above, and it reaches
        // the primitive through m_count.
        part.m_count = static_cast<int16_t>(direction);
        part.m_alpha = 0;
    }
}

// The four blades of a wave, each a little above or below the last.
void StartBlades(CEffectPrim& prim, const CVorEffect& effect, bool scaled, auto&& shape)
{
    const C3dVector& centre = effect.m_pos;
    for (int i = 0; i < kPartCount; ++i) {
        PRIM_PART& blade = prim.m_parts[i];
        blade.m_active = 1;
        blade.m_alpha = 0;
        if (scaled)
            blade.m_scale = 20;
        // Between 6 and 10 above the effect, drawn for each blade.
        blade.m_offset = {centre.x, centre.y - 10 + RandBelow(5), centre.z};
        // Called last, so a shape may change what was set above, as MakeWindBurst does when it
        // moves the offset. The shape must set the tick itself, because it is not set here.
        shape(blade, i);
    }
}

// Four currents of air that leave 10 above the effect, one after another.
void StartCurrents(CEffectPrim& prim, const CVorEffect& effect, auto&& shape)
{
    const C3dVector& centre = effect.m_pos;
    for (int i = 0; i < kPartCount; ++i) {
        PRIM_PART& current = prim.m_parts[i];
        current.m_active = 1;
        current.m_tick = 0;
        current.m_alpha = 0;
        current.m_offset = {centre.x, centre.y - 10, centre.z};
        current.m_angle = 0;
        // The index is what tells the four apart for the primitive. They share the tick, the place
        // and the angle, and in MakeWindKick they are alike in everything else.
        current.m_count = static_cast<int16_t>(i);
        current.m_vertexFlags[0] = current.m_vertexFlags[1] = 0;
        shape(current);
    }
}

void MakeSlashFan(CVorEffect& effect, int angle)
{
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = LaunchStandard(effect, 92, {"effect\\purpleslash.tga"});
    prim.m_size = 0;
    // Drawn once for all four blades, so that they stay together. With a delay of 3 their ticks
    // are -31, -30, -29 and -28, and the last blade is the first to set off.
    const int delay = RandBelow(6);
    StartBlades(prim, effect, true, [&](PRIM_PART& blade, int i) {
        blade.m_tick = i - 28 - delay;
        blade.m_angle = static_cast<int16_t>(angle);
        blade.m_values[1] = 0.8f;
        blade.m_vertexFlags[0] = blade.m_vertexFlags[1] = 0;
    });
}

void MakeWindSlash(CVorEffect& effect, std::string_view texture)
{
    if (!FollowAndStart(effect))
        return;
    StartBlades(LaunchAimed(effect, 119, texture), effect, true, [](PRIM_PART& blade, int i) {
        // The ticks run from -3 to 0, so the blades start one tick apart, beginning with the last.
        blade.m_tick = i - 3;
        blade.m_angle = 0;
        blade.m_count = static_cast<int16_t>(i);
        blade.m_values[1] = 0.8f;
        blade.m_vertexFlags[0] = blade.m_vertexFlags[3] = 0;
    });
}

// Five bursts, the middle moving by 5 each tick: centre, +x, -x, +z, -z.
void MakeWindBurst(CVorEffect& effect, std::string_view texture)
{
    static constexpr C3dVector kShifts[] = {{0, 0, 0}, {5, 0, 0}, {-5, 0, 0}, {0, 0, 5}, {0, 0, -5}};
    // Stands before the check, so each of the five bursts leaves from where the owner is on that
    // tick.
    FollowOwner(effect);
    // This window also keeps the index into kShifts valid: ticks 0 to 4 for five entries. A longer
    // burst needs more entries as well as a later end.
    if (!IsDuring(effect, 0, 4))
        return;
    const C3dVector shift = kShifts[effect.m_frame];
    StartBlades(LaunchAimed(effect, 126, texture), effect, true, [&](PRIM_PART& blade, int i) {
        // Added to the offset that StartBlades has just set, so the height drawn there stays.
        blade.m_offset.x += shift.x;
        blade.m_offset.z += shift.z;
        blade.m_tick = i - 3;
        blade.m_angle = static_cast<int16_t>(RandBelow(360));
        blade.m_count = static_cast<int16_t>(i);
        blade.m_values[1] = 1.5f;
        blade.m_vertexFlags[0] = 0;
        blade.m_vertexFlags[3] = 1;
    });
}

// Drawn without a texture.
void MakeEnergyBurst(CVorEffect& effect, int kind)
{
    if (!FollowAndStart(effect))
        return;
    // LaunchAimed is not used, as this primitive takes its lifetime straight from the effect. The
    // start and the target are therefore filled in by hand below.
    CEffectPrim& prim = LaunchFor(effect, 120, effect.m_lifeTime);
    prim.m_actFrameCount = 0;
    prim.m_size = 0;
    prim.m_offset = effect.m_targetPos;
    prim.m_pos = effect.m_pos;
    StartBlades(prim, effect, false, [&](PRIM_PART& blade, int i) {
        blade.m_tick = i - 3;
        blade.m_angle = 0;
        blade.m_values[1] = 0.8f;
        blade.m_vertexFlags[0] = static_cast<int8_t>(kind);
    });
}

// `parity` turns every other current the other way.
void MakeWindCurrent(CVorEffect& effect, std::string_view texture, int parity)
{
    if (!FollowAndStart(effect))
        return;
    StartCurrents(LaunchAimed(effect, 125, texture), effect, [&](PRIM_PART& current) {
        // The scale is 10 to 15 in steps of 0.5 and the value below 1 to 3 in steps of 0.1, drawn
        // for each current, so that several calls do not lie on top of each other.
        current.m_scale = 10 + 0.5f * RandBelow(11);
        current.m_values[1] = 1 + 0.1f * RandBelow(21);
        current.m_vertexFlags[2] = static_cast<int8_t>(parity);
        current.m_vertexFlags[3] = 1;
    });
}

// Three rings at the target; smaller when the second point stands off the ground.
void MakeRingWave(CVorEffect& effect, std::string_view texture)
{
    if (effect.m_frame != 0)
        return;
    CEffectPrim& prim = LaunchStandard(effect, 121, {texture});
    prim.m_size = 4.0f;
    prim.m_offset = effect.m_targetPos;
    prim.m_anchorOffset = effect.m_targetPos2;
    // Added to every scale, so 1 is the larger size: the rings get 3.4, 3.6 and 3.8 when the
    // second point is at height 0, and 2.4, 2.6 and 2.8 otherwise.
    const float smaller = effect.m_targetPos2.y != 0 ? 0 : 1;
    SetRings(prim, {{.spin = 315, .radius = 13, .scale = 2.4f + smaller, .count = 55},
                    {.spin = 315, .radius = 11, .angle = 90, .scale = 2.6f + smaller, .count = 50},
                    {.spin = 315, .radius = 9, .angle = 180, .scale = 2.8f + smaller, .count = 45}});
    // SetRings is given three rings, so the fourth part is cleared here.
    prim.m_parts[3].m_values.fill(0);
    prim.m_parts[3].m_vertexFlags.fill(0);
}

// One kind of streak shot. The step fields are multiplied by a random draw, below 100 for the
// scatter, the speed and the length, so a base of 8 with a step of 0.04 gives speeds from 8 to
// 11.96.
struct Streaks {
    EffectId id;
    int lifetime;
    int lastTick;
    std::string_view texture;
    int delayBase, delaySpan; // m_tick = -(base + a draw below span)
    float scatter, scatterStep;
    float radius, radiusStep; // with a draw below 11 when the step is not 0
    float speed, speedStep;
    bool byDistance; // the length adds the distance to the target
    float length, lengthStep;
    float fade; // m_values[4]
};

// The three builders below take their rows by position, so the order must stay. The last tick sets
// the number of streaks: 1, 3 and 8 give two, four and nine primitives of four, which makes 8, 16
// and 36.
const Streaks kStreaks[] = {
    {CloudHit, 100, 1, "effect\\cloud11.tga", 0, 20, 3, 0.06f, 0.25f, 0, 8, 0.04f, false, 20, 0.2f, 0},
    {SharpShooting, 200, 3, "effect\\alpha_center.tga", 45, 20, 4, 0.08f, 0.05f, 0, 8, 0.04f, true, 0, 0.6f, 2.0f},
    {ArrowVolley, 200, 8, "effect\\alpha_center.tga", 30, 110, 4, 0.08f, 0.02f, 0.008f, 4, 0.06f, true, 0, 0.3f, 3.0f},
};

// One primitive a tick up to the last, of four streaks that set off from around the effect.
void MakeStreaks(CVorEffect& effect, const Streaks& row)
{
    // Also runs after the last launch, so the effect keeps following its owner.
    FollowOwner(effect);
    if (!IsDuring(effect, 0, row.lastTick))
        return;
    CEffectPrim& prim = LaunchAimed(effect, 69, row.texture);
    const int direction = DirectionToTarget(effect);
    const float distance = DistanceToTarget(effect);
    const C3dVector& centre = effect.m_pos;
    for (PRIM_PART& streak : prim.m_parts) {
        streak.m_active = 1;
        // The wait before a streak sets off. For SharpShooting the tick lies between -45 and -64.
        streak.m_tick = -(row.delayBase + RandBelow(row.delaySpan));
        streak.m_angle = static_cast<int16_t>(direction);
        streak.m_alpha = 0;
        const int x = RandBelow(100);
        const int z = RandBelow(100);
        // Scattered over a square round the effect, for example from -4 to 3.92 on each axis with
        // a scatter of 4 and a step of 0.08.
        streak.m_offset = {centre.x - row.scatter + row.scatterStep * x, centre.y,
                           centre.z - row.scatter + row.scatterStep * z};
        streak.m_values[1] = 0.15f * RandBelow(100);
        // Pulls the streak back by up to 14.85 along its direction, so that they do not all leave
        // from one line. With a direction of 0 only z changes.
        streak.m_offset.x -= GetSin(direction) * streak.m_values[1];
        streak.m_offset.z -= GetCos(direction) * streak.m_values[1];
        // Keeps the starting point apart from the offset, and has to follow the pull back above to
        // hold the final place.
        streak.m_extra.points[0] = {streak.m_offset.x, centre.y, streak.m_offset.z};
        streak.m_radius = row.radius + (row.radiusStep != 0 ? row.radiusStep * RandBelow(11) : 0);
        streak.m_values[0] = row.speed + row.speedStep * RandBelow(100);
        // SharpShooting adds 0 to 59.4 to the distance, so its streaks are at least as long as the
        // way to the target. CloudHit ignores the distance and gets 20 to 39.8.
        streak.m_scale = (row.byDistance ? distance : row.length) + row.lengthStep * RandBelow(100);
        streak.m_values[4] = row.fade;
    }
}

void MakeCloudHit(CVorEffect& effect)
{
    constexpr std::pair<int, std::string_view> kHits[] = {
        {10, "effect\\EF_hit2.wav"}, {20, "effect\\EF_hit4.wav"}, {30, "effect\\EF_hit2.wav"}};
    // The streaks are all launched by tick 1; the effect goes on for the sake of the three sounds.
    MakeStreaks(effect, kStreaks[0]);
    for (const auto& [tick, sound] : kHits)
        if (effect.m_frame == tick)
            PlaySoundAtEffect(effect, sound);
}

void MakeArrowStreak(CVorEffect& effect)
{
    MakeStreaks(effect, kStreaks[1]);
}

void MakeArrowVolley(CVorEffect& effect)
{
    MakeStreaks(effect, kStreaks[2]);
}

void MakeMagicTarget(CVorEffect& effect)
{
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = LaunchStandard(effect, 112, {"effect\\magic_target.tga"});
    // The mark needs a single part, so all are switched off before the first is switched on again.
    for (PRIM_PART& part : prim.m_parts)
        part.m_active = 0;
    prim.m_parts[0].m_active = 1;
    prim.m_parts[0].m_angle = 0;
}

void MakeRingSpiral(CVorEffect& effect, std::string_view texture)
{
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = LaunchStandard(effect, 113, {texture});
    prim.m_size = 4.0f;
    // The scales fall from 20 to 18.5 in steps of 0.5, and each ring gets a random angle.
    for (int j = 0; j < kPartCount; ++j)
        SetRing(prim.m_parts[j],
                {.spin = 315, .radius = 15, .angle = RandBelow(360), .scale = 20 - 0.5f * j, .count = 50});
}

// Four lines on each side of the way to the target.
void StreakLinePairs(CVorEffect& effect, int firstKind)
{
    // Each call launches a primitive of four lines, so the eight calls make 32, half of them on
    // each side. The first kind must end in 0 for the two calls to be the two sides.
    Repeat(4, [&] {
        MakeStreakLines(effect, firstKind);
        MakeStreakLines(effect, firstKind + 1);
    });
}

void StreakCombo(CVorEffect& effect, bool withSound)
{
    StreakLinePairs(effect, 10);
    // Both combos shake the camera on this tick; only the sound depends on the flag.
    if (effect.m_frame == 44) {
        ShakeCamera();
        if (withSound)
            PlaySoundAtOwner(effect, "effect\\연주붕격.wav"_ko);
    }
    if (IsDuring(effect, 20, 100))
        TintOwner(effect, 255, 255, 150, kLookGlow);
}

// What sets the four waves apart. The kind is handed on to MakeSonicWave, which passes it to the
// primitive.
struct SonicTint {
    EffectId id;
    int lifetime;
    int kind;
    int red, green, blue; // of the owner in the first ten ticks
    bool soundAtOwner;    // brings the effect to its owner before the sound
};

constexpr SonicTint kSonicWaves[] = {
    {EffectId::SonicWave, 300, 0, 255, 0, 255, false},
    {SonicWave2, 999, 2, 0, 255, 0, false},
    {OchreFlash, 300, 1, 205, 205, 0, true},
    {PaleBlueFlash, 300, 1, 155, 155, 255, true},
};

void StepSonicWave(CVorEffect& effect)
{
    const SonicTint& row = RowOf(kSonicWaves, effect);
    if (row.soundAtOwner)
        SoundAt(effect, 20, "effect\\기공포.wav"_ko);
    else
        SoundWhereLeft(effect, 20, "effect\\기공포.wav"_ko);
    if (IsDuring(effect, 0, 10))
        TintOwner(effect, row.red, row.green, row.blue, kLookAdditive);
    MakeSonicWave(effect, row.kind);
}

void SlashFanStep(CVorEffect& effect)
{
    SoundWhereLeft(effect, 0, "effect\\메테오 어썰트.wav"_ko);
    if (IsDuring(effect, 0, 10))
        TintOwner(effect, 255, 0, 255, kLookAdditive);
    // Eight fans from 0 to 315 degrees with four blades each. Every fan draws its own delay, so
    // the circle does not open all at once.
    for (int angle = 0; angle < 360; angle += 45)
        MakeSlashFan(effect, angle);
}

// At the listener, lower on each of the five kicks.
void KickSound(CVorEffect& effect)
{
    constexpr int kKicks[] = {5, 20, 35, 50, 65};
    const int tick = effect.m_frame;
    if (std::ranges::find(kKicks, tick) == std::end(kKicks))
        return;
    FollowOwner(effect);
    // The value falls with the tick and then stops: 0, -15, -30 and -45 for the first four kicks
    // and -50 for the last, where 5 - 65 would give -60.
    SoundMgr().PlayWave("effect\\T_날라차기.wav"_ko, 0, static_cast<float>(tick <= 50 ? 5 - tick : -50), 0);
}

void KickStep(CVorEffect& effect, std::string_view texture, int firstKind)
{
    KickSound(effect);
    // The two kinds differ only in being even or odd. The first must therefore be even: 0 and 1
    // are the wide pair, 2 and 3 the narrow one.
    MakeWindKick(effect, texture, firstKind);
    MakeWindKick(effect, texture, firstKind + 1);
}

void WindCurrents(CVorEffect& effect)
{
    SoundWhereLeft(effect, 0, "effect\\풍인.wav"_ko);
    // The level is the number of primitives, with the parity changing between them: level 5 gives
    // 0, 1, 0, 1, 0. At level 0 there is only the sound.
    for (int i = 0; i < effect.m_level; ++i)
        MakeWindCurrent(effect, kWindTexture, i % 2);
}

const EffectRows kSonicRows(kSonicWaves, StepSonicWave);
const EffectRows kStreakRows(kStreaks, [](CVorEffect& effect) {
    const Streaks& row = RowOf(kStreaks, effect);
    // CloudHit leaves early because its builder plays its own three sounds. The other two need one
    // sound at tick 30, while their streaks are still waiting or just starting.
    if (row.id == CloudHit) {
        MakeCloudHit(effect);
        return;
    }
    if (row.id == SharpShooting) {
        SoundWhereLeft(effect, 30, "effect\\샤프슈팅.wav"_ko);
        MakeArrowStreak(effect);
    } else {
        SoundWhereLeft(effect, 30, "effect\\애로우 발칸.wav"_ko);
        MakeArrowVolley(effect);
    }
});

// These steps run on every tick, so a sound can wait for its own tick while the builders launch at
// the start.
const EffectRows kRows{
    {StreakLines, 300, [](CVorEffect& e) { StreakLinePairs(e, 0); }},
    {ShakingCombo, 300, [](CVorEffect& e) { StreakCombo(e, true); }},
    {SilentShakingCombo, 300, [](CVorEffect& e) { StreakCombo(e, false); }},
    {PiercingShot, 300,
     [](CVorEffect& e) {
         // The sound comes at tick 28, long after the lines were launched. Kind 20 picks the third
         // row of ranges.
         SoundWhereLeft(e, 28, "effect\\피어싱샷.wav"_ko);
         StreakLinePairs(e, 20);
     }},
    {SlashFan, 300, SlashFanStep},
    {WindSlash, 200,
     [](CVorEffect& e) {
         SoundWhereLeft(e, 10, "effect\\T_바람마법.wav"_ko);
         MakeWindSlash(e, kWindTexture);
     }},
    {WindBurst, 200,
     [](CVorEffect& e) {
         SoundWhereLeft(e, 1, "effect\\t_바람방출.wav"_ko);
         MakeWindBurst(e, kWindTexture);
     }},
    {WindCurrent, 200, WindCurrents},
    {EnergyBurst, 100, [](CVorEffect& e) { MakeEnergyBurst(e, 0); }},
    {EnergyRelease, 200,
     [](CVorEffect& e) {
         SoundWhereLeft(e, 0, "effect\\T_에너지방출.wav"_ko);
         MakeEnergyBurst(e, 1);
     }},
    {RingWave, 100, [](CVorEffect& e) { MakeRingWave(e, "effect\\ring_blue.tga"); }},
    {MagicTarget, 3000, MakeMagicTarget},
    {RingSpiral, 300, [](CVorEffect& e) { MakeRingSpiral(e, "effect\\ring_blue.tga"); }},
    {WindKick, 200, [](CVorEffect& e) { KickStep(e, kWindTexture, 0); }},
    {SwordKick, 200, [](CVorEffect& e) { KickStep(e, "유저인터페이스\\item\\마사무네.bmp"_ko, 2); }},
};

} // namespace

void MakeSonicWave(CVorEffect& effect, int kind)
{
    if (!FollowAndStart(effect))
        return;
    StartBlades(LaunchAimed(effect, 86, "effect\\purpleslash.tga"), effect, true, [&](PRIM_PART& blade, int i) {
        // The blades wait 25 to 28 ticks, one tick apart, with the last blade first.
        blade.m_tick = i - 28;
        blade.m_angle = 0;
        blade.m_values[1] = 0.8f;
        blade.m_vertexFlags[0] = 0;
        blade.m_vertexFlags[1] = static_cast<int8_t>(kind);
    });
}

// The kind holds two choices: from 2 on the currents are narrow, and an odd kind sets the flag for
// the other turn. Kind 3 thus gives scale 6 with flags 1, 2 and 1 in places 2, 3 and 4; kind 0
// gives scale 25 with all three at 0.
void MakeWindKick(CVorEffect& effect, std::string_view texture, int kind)
{
    if (!FollowAndStart(effect))
        return;
    const bool narrow = kind >= 2;
    StartCurrents(LaunchAimed(effect, 122, texture), effect, [&](PRIM_PART& kick) {
        kick.m_scale = narrow ? 6.0f : 25.0f;
        kick.m_vertexFlags[3] = narrow ? 2 : 0;
        kick.m_values[1] = 2;
        kick.m_vertexFlags[2] = static_cast<int8_t>(kind % 2);
        kick.m_vertexFlags[4] = narrow ? 1 : 0;
    });
}
