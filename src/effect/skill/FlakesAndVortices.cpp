// Flakes of snow and sparkles scattered round the owner, streaks thrown at the target point, the flashing cloud of a
// vortex with its sounds and rings, and orbs of frost that circle the owner.
#include "effect/skill/FlakesAndVortices.h"

#include "effect/skill/Building.h"
#include "effect/skill/LightColumns.h"
#include "effect/skill/RingParts.h"

namespace {

using enum EffectId;

// Gives a value from `least` up in steps of a tenth. The bound of RandBelow is left out, so
// Tenths(11, 2) runs from 2.0 to 3.0 and Tenths(6, 0.5f) from 0.5 to 1.0.
float Tenths(int span, float least)
{
    return static_cast<float>(RandBelow(span)) * 0.1f + least;
}

// What the flakes of primitive 59 share: they fade in where the builder put them and drift by their kind.
void StartFlake(PRIM_PART& part, float drift, int style)
{
    // Callers set m_active, m_tick, m_scale and m_offset themselves, since those differ between
    // the bursts and the flurry.
    part.m_values[8] = 0;
    part.m_alpha = 0;
    part.m_angle = 0;
    part.m_values[1] = 0;
    // Up to 0.19 is added by chance, so flakes launched together do not move as one: a drift of
    // 0.2 becomes 0.2 to 0.39.
    part.m_values[2] = static_cast<float>(RandBelow(20)) * 0.01f + drift;
    part.m_spin = 0;
    part.m_vertexFlags[0] = 0;
    part.m_vertexFlags[1] = 1;
    part.m_vertexFlags[2] = static_cast<int8_t>(style);
    part.m_values[7] = 0;
}

// Leaves the parts to the caller. Both callers add the effect's position to each part's offset, so
// those offsets are places in the world and not distances from the m_pos set here.
CEffectPrim& LaunchFlakes(CVorEffect& effect, std::string_view first, std::string_view second)
{
    CEffectPrim& prim = LaunchStandard(effect, 59, {first, second});
    prim.m_size = 0;
    prim.m_pos = effect.m_pos;
    return prim;
}

// Kind 2 throws two pieces of the given picture a little wider; the others four sparkles.
void MakeFlakeBurst(CVorEffect& effect, std::string_view texture, int kind)
{
    // Must run every tick: the owner is followed before a launch is considered, so each later
    // launch scatters its flakes round the place the owner has reached by then.
    FollowOwner(effect);
    if (effect.m_frame == 0 && kind == 0)
        PlaySoundAtEffect(effect, "_heal_effect.wav", -40);
    if (effect.m_frame == 0 && kind == 1)
        PlaySoundAtEffect(effect, "effect\\흡기.wav"_ko, -80);
    // Launches on ticks 0, 4, 8, 12, 16 and 20, six primitives in all. The rest of the effect's
    // lifetime only lets them play out.
    if (effect.m_frame > 20 || !IsDue(effect.m_frame, 4))
        return;
    const bool pieces = kind == 2;
    CEffectPrim& prim =
        pieces ? LaunchFlakes(effect, texture, texture) : LaunchFlakes(effect, "effect\\pok1.tga", "effect\\pok3.tga");
    // Kinds 0 and 2 share style 11, kind 3 takes 18 and the others 1.
    const int style = kind == 0 || kind == 2 ? 11 : kind == 3 ? 18 : 1;
    for (int k = 0; k < kPartCount; ++k) {
        PRIM_PART& part = prim.m_parts[k];
        // With pieces only parts 0 and 1 are on, which is why the branches below give parts 2 and
        // 3 no scale in that case.
        part.m_active = pieces && k >= 2 ? 0 : 1;
        part.m_tick = 0;
        const int reach = pieces ? 9 : 3;
        if (pieces && k < 2)
            part.m_scale = Tenths(11, 2);
        else if (!pieces)
            part.m_scale = Tenths(10, 1.5f);
        // Whole steps from -9 to 9 for pieces and from -3 to 3 for sparkles, drawn separately for
        // x and z, so the flakes fill a square and not a circle.
        part.m_offset.x = effect.m_pos.x + static_cast<float>(RandBelow(2 * reach + 1) - reach);
        part.m_offset.z = effect.m_pos.z + static_cast<float>(RandBelow(2 * reach + 1) - reach);
        part.m_offset.y = effect.m_pos.y - 6;
        StartFlake(part, 0.2f, style);
    }
}

// Kind 10 bends its streaks one way and kind 11 the other.
void MakeThrowStreaks(CVorEffect& effect, int kind, std::string_view texture)
{
    // Past this point the code runs once per effect, so the direction to the target is the one at
    // launch and is not renewed here.
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = effect.LaunchPrim(56);
    prim.m_renderFlags = RenderFlags::kLate;
    prim.m_lifetime = effect.m_lifeTime;
    prim.SetTexture(texture);
    // Only the last digit counts: kind 10 gives bend 0 and kind 11 bend 1.
    const int bend = static_cast<int16_t>(kind) % 10;
    for (PRIM_PART& part : prim.m_parts) {
        // Comes first because the lines below overwrite some of the part's fields, and their
        // values have to be the ones that stay.
        StartBentStreak(part, bend);
        part.m_radius = Tenths(6, 0.5f);
        part.m_values[2] = static_cast<float>(RandBelow(31) + 40);
        part.m_vertexFlags[0] = static_cast<int8_t>(10 + RandBelow(3));
        part.m_values[3] = Tenths(11, 1);
        part.m_count = static_cast<int16_t>(GroundDirAngle(effect.m_pos, effect.m_targetPos));
        part.m_alpha = 0;
    }
}

// The colour band of each vortex variant.
int VortexBand(EffectId id)
{
    // The bands do not follow the order of the variants. An id without a case, TetraVortex among
    // them, gets band 0.
    switch (id) {
    case TetraVortexVariant1:
        return 20;
    case TetraVortexVariant2:
        return 18;
    case TetraVortexVariant3:
        return 17;
    case TetraVortexVariant4:
        return 19;
    default:
        return 0;
    }
}

// Kind 4 flashes through eight pictures; four clouds, 25 ticks apart, over the target point.
void MakeTetraVortex(CVorEffect& effect, int kind)
{
    FollowOwner(effect);
    if (effect.m_frame == 0) {
        PlaySoundAtEffect(effect, "effect\\wizard_meteo.wav");
        PlaySoundAtEffect(effect, "effect\\hunter_blastmine.wav");
    }
    // These ticks are independent of the launches, which fall on 0, 25, 50 and 75; sound and cloud
    // coincide only on tick 50.
    if (IsOneOf(effect.m_frame, 10, 20, 50, 80))
        PlaySoundAtEffect(effect, "effect\\wl_tetravortex.wav");
    if (effect.m_frame > 80 || !IsDue(effect.m_frame, 25))
        return;
    CEffectPrim& prim = LaunchStandard(effect, 140);
    const bool flashing = kind == 4;
    if (flashing)
        prim.AddTextureSeries("effect\\tv-%d.bmp", 1, 8);
    prim.m_size = 0;
    PRIM_PART& part = prim.m_parts[0];
    part.m_active = 1;
    part.m_tick = 0;
    // A positive launch parameter replaces the usual size of 30; zero or less keeps it.
    part.m_scale = effect.m_param[0] > 0 ? effect.m_param[0] : 30;
    part.m_extra[4] = effect.m_pos.y - 10;
    // The band depends on the effect's id only while flashing. Other kinds get band 17 and no
    // picture series.
    part.m_vertexFlags[2] = static_cast<int8_t>(flashing ? VortexBand(effect.m_effectId) : 17);
    part.m_spin = flashing ? 120 : 135;
    part.m_values[10] = flashing ? 1 : 0;
    part.m_values[8] = 0;
    part.m_alpha = 200;
    // Read anew at each launch, so a target point that has moved takes the later clouds with it.
    // Height grows towards negative y, hence the subtraction to lift the cloud by 35.
    part.m_offset = effect.m_targetPos;
    part.m_offset.y -= 35;
    part.m_angle = static_cast<int16_t>(RandBelow(360));
    part.m_vertexFlags[0] = 0;
    part.m_vertexFlags[4] = static_cast<int8_t>(kind);
}

// As many orbs as the x of the target point says, five at most, spread evenly round the circle.
void MakeFrostOrbs(CVorEffect& effect)
{
    constexpr int kMostOrbs = 5;
    if (!FollowAndStart(effect))
        return;
    // Here x is a number of orbs and not a place. At zero the loop below does not run, so the
    // division by it is never reached.
    const float asked = effect.m_targetPos.x;
    const int count = std::min(ToInt(asked), kMostOrbs);
    for (int i = 0; i < count; ++i) {
        CEffectPrim& prim = LaunchStandard(effect, 145);
        PRIM_PART& first = prim.m_parts[0];
        first.m_active = 1;
        for (int w = 0; w < 6; ++w)
            first.m_values[w] = static_cast<float>(RandBelow(360));
        // The orb's own place on the circle: with three orbs asked for, they stand at 0, 120 and
        // 240 degrees.
        first.m_values[6] = 360 * static_cast<float>(i) / asked;
        first.m_values[7] = -15;
        first.m_scale = 1;
        first.m_values[10] = 0;
        first.m_vertexFlags[0] = 1;
        first.m_values[8] = static_cast<float>(RandBelow(360));
        first.m_alpha = 0;
        prim.SetTextures({"effect\\thunder_center.bmp", "effect\\freeze_a.bmp"});
        for (int k = 0; k < kPartCount; ++k) {
            PRIM_PART& part = prim.m_parts[k];
            // The parts start at ticks 0, -20, -40 and -60, so they follow one another instead of
            // moving in step.
            part.m_tick = -20 * k;
            part.m_spin = static_cast<int16_t>(RandBelow(360));
            part.m_radius = 3;
            part.m_angle = static_cast<int16_t>(RandBelow(360));
            part.m_count = 200;
        }
    }
}

void VortexAndRings(CVorEffect& effect)
{
    // The camera shakes on its own three ticks, whatever the clouds and rings do on them.
    if (IsOneOf(effect.m_frame, 0, 40, 80))
        ShakeCamera();
    // Called on every tick, because MakeTetraVortex follows the owner and picks its launch ticks
    // itself.
    MakeTetraVortex(effect, 4);
    for (int i = 0; i < 7; ++i)
        MakeAimedRingBurst(effect, "effect\\ring_red.tga", 10);
}

void ThrowStreakPairs(CVorEffect& effect)
{
    // MakeThrowStreaks launches on the first tick only, so this makes eight primitives in all,
    // four for each bend, and later ticks just follow the owner.
    for (int i = 0; i < 4; ++i) {
        MakeThrowStreaks(effect, 10, "effect\\throw.bmp");
        MakeThrowStreaks(effect, 11, "effect\\throw.bmp");
    }
}

// The five vortex ids share one step; they differ only in the band that VortexBand reads from the
// effect's id.
const EffectRows kRows{
    {FlakeBurst, 300, [](CVorEffect& e) { MakeFlakeBurst(e, "effect\\white02.bmp", 0); }},
    {FlakeBurst2, 300, [](CVorEffect& e) { MakeFlakeBurst(e, "effect\\white02.bmp", 1); }},
    {FlakeStorm, 300,
     [](CVorEffect& e) {
         // One tick after the sound that MakeFlakeBurst plays for kind 1 on tick 0, so the two do
         // not start together.
         if (e.m_frame == 1)
             PlaySoundAtEffect(e, "effect\\샤프슈팅.wav"_ko);
         MakeFlakeBurst(e, "effect\\white02.bmp", 1);
         MakeStormSwirl(e, "effect\\storm2.tga", 8);
     }},
    {SpannerBurst, 300, [](CVorEffect& e) { MakeFlakeBurst(e, "유저인터페이스\\item\\스패너.bmp"_ko, 2); }},
    {FlakeBurst3, 100, [](CVorEffect& e) { MakeFlakeBurst(e, "effect\\white02.bmp", 3); }},
    {ThrowStreaks, 300, ThrowStreakPairs},
    {ThrowStreaks2, 300, ThrowStreakPairs},
    {TetraVortex, 600, VortexAndRings},
    {TetraVortexVariant1, 600, VortexAndRings},
    {TetraVortexVariant2, 600, VortexAndRings},
    {TetraVortexVariant3, 600, VortexAndRings},
    {TetraVortexVariant4, 600, VortexAndRings},
    {FrostOrbs, 999999, MakeFrostOrbs},
};

} // namespace

// Call it on every tick of the effect. It launches on ticks 0, 8 and so on to 96, thirteen
// primitives, each at the place the owner has reached.
void MakeSnowFlurry(CVorEffect& effect, int kind)
{
    FollowOwner(effect);
    if (effect.m_frame > 100 || !IsDue(effect.m_frame, 8))
        return;
    CEffectPrim& prim = LaunchFlakes(effect, "effect\\E9_snow03.tga", "effect\\E9_snow02.tga");
    const int style = kind == 0 ? 11 : kind == 1 || kind == 2 ? 1 : kind == 3 ? 13 : 0;
    for (PRIM_PART& part : prim.m_parts) {
        part.m_active = 1;
        part.m_tick = 0;
        part.m_scale = Tenths(6, 1.5f);
        // Drawing distance and direction separately gives a disc of radius 40 that is denser near
        // the middle. The height is drawn too, from 6 to 36 above the effect.
        const float distance = static_cast<float>(RandBelow(41));
        const int around = RandBelow(360);
        part.m_offset.x = effect.m_pos.x + GetCos(around) * distance;
        part.m_offset.z = effect.m_pos.z + GetSin(around) * distance;
        part.m_offset.y = effect.m_pos.y - 6 - static_cast<float>(RandBelow(31));
        StartFlake(part, 0.1f, style);
    }
}
