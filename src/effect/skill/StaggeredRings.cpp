// Rings that start one after another, an orb of water, clouds that strike towards a point and bursts of lines.
#include "effect/skill/Building.h"

namespace {

using enum EffectId;

// On ticks 0 and 10, four rings, each 20 ticks after the one before.
void MakeStaggeredRings(CVorEffect& effect, std::string_view texture, int kind)
{
    // Both passes launch the full set. Since ring j starts 20 * j ticks late, the first set begins
    // at ticks 0, 20, 40 and 60 and the second at 10, 30, 50 and 70, which leaves an even 10 ticks
    // between rings.
    if (!IsOneOf(effect.m_frame, 0, 10))
        return;
    CEffectPrim& prim = LaunchStandard(effect, 132, {texture});
    prim.m_size = 1;
    for (int j = 0; j < kPartCount; ++j) {
        PRIM_PART& part = prim.m_parts[j];
        part.m_active = 1;
        // A part's clock starts below zero to delay it: ring 3 starts at -60 and so has 72 of the
        // primitive's 132 ticks left. A longer stagger needs a longer primitive.
        part.m_tick = -20 * j;
        part.m_spin = static_cast<int16_t>(RandBelow(360));
        part.m_angle = static_cast<int16_t>(RandBelow(360));
        part.m_radius = 10;
        part.m_alpha = 100;
        part.m_values[4] = 10;
        part.m_values[3] = static_cast<float>(j);
        part.m_values[5] = static_cast<float>(kind);
    }
}

void MakeWaterOrb(CVorEffect& effect, std::string_view texture)
{
    // The wider the shell, the smaller its scale: each step adds 3 to the radius and takes 0.3 off
    // the scale.
    constexpr struct {
        float radius, scale;
    } kShells[] = {{74, 1.3f}, {77, 1.0f}, {80, 0.7f}};
    if (effect.m_frame != 0)
        return;
    CEffectPrim& prim = LaunchStandard(effect, 60, {texture});
    prim.m_size = 16;
    // The bound must match the rows of kShells, which is indexed by part number.
    for (int j = 0; j < 3; ++j)
        SetRing(prim.m_parts[j], {.spin = 360,
                                  .radius = kShells[j].radius,
                                  .angle = RandBelow(360),
                                  .scale = kShells[j].scale,
                                  .count = 90,
                                  .hold = 3080});
}

// Beams of cloud from around the effect towards its target point, spread `across` wide, each starting late.
void StrikeClouds(CVorEffect& effect, float across)
{
    // The sounds are tested ahead of the launch guard because their ticks, 10 and 20, come after
    // launching has ended.
    if (effect.m_frame == 10)
        PlaySoundAtEffect(effect, "effect\\EF_hit2.wav");
    if (effect.m_frame == 20)
        PlaySoundAtEffect(effect, "effect\\EF_hit4.wav");
    // Ticks 0 and 1 both get past this, each launching a primitive with its own random beams.
    if (effect.m_frame > 1)
        return;
    CEffectPrim& prim = LaunchStandard(effect, 69, {"effect\\cloud11.tga"});
    prim.m_size = 0;
    prim.m_anchorOffset = effect.m_targetPos;
    // Turns a draw of 0 to 99 into a place across the square. With across = 6 the step is 0.06, so
    // a beam starts between -3 and +2.94 of the effect's position on x and on z.
    const float step = across / 100;
    for (PRIM_PART& part : prim.m_parts) {
        part.m_active = 1;
        part.m_tick = -RandBelow(20);
        // The angle is taken from the effect's centre and not from the beam's own start, so the
        // beams run parallel instead of meeting at one point.
        part.m_angle = static_cast<int16_t>(GroundDirAngle(effect.m_pos, effect.m_targetPos));
        part.m_alpha = 0;
        part.m_offset.x = effect.m_pos.x - across / 2 + step * static_cast<float>(RandBelow(100));
        part.m_offset.z = effect.m_pos.z - across / 2 + step * static_cast<float>(RandBelow(100));
        part.m_offset.y = effect.m_pos.y;
        // Draws a setback of 0 to 14.85 that the next two lines apply along the beam's angle, so
        // the angle has to be set by now. Copying the offset to Vec(1) must wait until both have
        // run.
        part.m_values[1] = 0.15f * static_cast<float>(RandBelow(100));
        part.m_offset.x -= GetCos(part.m_angle) * part.m_values[1];
        part.m_offset.z -= GetSin(part.m_angle) * part.m_values[1];
        part.Vec(1) = part.m_offset; // where the beam's far end starts
        part.m_radius = 0.25f;
        part.m_values[0] = 8 + 0.04f * static_cast<float>(RandBelow(100));
        part.m_scale = 20 + 0.2f * static_cast<float>(RandBelow(100));
        part.m_values[4] = 4;
    }
}

void MakeCloudStrike(CVorEffect& effect)
{
    StrikeClouds(effect, 6);
}

void MakeCloudStrikeWide(CVorEffect& effect)
{
    StrikeClouds(effect, 30);
}

// Kind 0 bends its lines one way, kind 1 the other; from kind 10 on they are yellow and keep the primitive's speed.
void MakeLineBurst(CVorEffect& effect, int kind)
{
    if (effect.m_frame != 0)
        return;
    CEffectPrim& prim = LaunchStandard(effect, 56, {kind >= 10 ? "effect\\line3y.tga" : "effect\\line3.tga"});
    // The last digit picks the bend and the tens pick the look: kinds 1 and 11 bend alike.
    const int bend = kind % 10;
    for (PRIM_PART& part : prim.m_parts) {
        StartBentStreak(part, bend);
        // These draws come after StartBentStreak so that they have the last word. They give a
        // radius of 0.3 to 0.6, 20 to 50 in value 2 and 1.5 to 3.5 in value 3.
        if (kind < 10) {
            part.m_radius = 0.3f + 0.1f * static_cast<float>(RandBelow(4));
            part.m_values[2] = static_cast<float>(20 + RandBelow(31));
            part.m_vertexFlags[0] = static_cast<int8_t>(30 + RandBelow(3));
            part.m_values[3] = 1.5f + 0.1f * static_cast<float>(RandBelow(21));
        }
        // Here the count field carries the ground angle towards the target, not a number of
        // pieces.
        part.m_count = static_cast<int16_t>(GroundDirAngle(effect.m_pos, effect.m_targetPos));
        part.m_alpha = 0;
    }
}

struct StaggeredRow {
    EffectId id;
    int lifetime;
    int kind;
};

constexpr StaggeredRow kStaggered[] = {
    {StaggeredRings2, 400, 2}, {StaggeredRings3, 400, 3}, {StaggeredRings4, 400, 4}, {StaggeredRings5, 400, 5},
    {StaggeredRings6, 400, 6}, {StaggeredRings7, 400, 7}, {StaggeredRings8, 400, 8},
};

// One handler serves all the rows: it looks up the running effect's row by id and passes on its
// kind, so a new variant needs only a line in the table.
const EffectRows kStaggeredRows(kStaggered, [](CVorEffect& effect) {
    FollowOwner(effect);
    MakeStaggeredRings(effect, "effect\\freeze_a.bmp", RowOf(kStaggered, effect).kind);
});

const EffectRows kRows{
    {RisingWaterOrb, 500,
     [](CVorEffect& e) {
         FollowOwner(e);
         MakeWaterOrb(e, "effect\\white02.bmp");
     }},
    {CloudStrike, 100,
     [](CVorEffect& e) {
         FollowOwner(e);
         MakeCloudStrike(e);
     }},
    {CloudStrikeWide, 5000,
     [](CVorEffect& e) {
         FollowOwner(e);
         MakeCloudStrikeWide(e);
     }},
    {LineBurst, 300,
     [](CVorEffect& e) {
         FollowOwner(e);
         // Four pairs make eight primitives, all on tick 0; on later ticks each call returns at
         // its own guard.
         for (int i = 0; i < 4; ++i) {
             MakeLineBurst(e, 0);
             MakeLineBurst(e, 1);
         }
     }},
};

} // namespace
