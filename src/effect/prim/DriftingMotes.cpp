// Primitive 33: patches of fog and cloud that fade in around the owner, drift, fade out and start again elsewhere.
#include "effect/prim/PrimMaps.h"
#include "effect/prim/PrimMotion.h"
#include "world/Scene.h"

namespace {

// Entries of m_values. A mote holds until the tick in m_angle.
constexpr int kHeightLimit = 6;
constexpr int kKind = 7;

constexpr float kHighCloud = 0; // shows only while the owner is above its height limit
constexpr float kGroundFog = 3;
constexpr float kWindborne = 4;
constexpr float kFirstStillKind = 99;

// The defaults also serve kinds without a row in kMoteKinds, such as kWindborne.
struct MoteKind {
    float kind;
    int fadeIn = 3;
    int fadeInTicks = 80;
    float drift = 0.05f;
    bool keepsAway = true; // from the owner, when it starts again
};

constexpr MoteKind kPlainMote{};
constexpr MoteKind kMoteKinds[] = {
    {.kind = kHighCloud, .fadeIn = 2, .keepsAway = false},
    {.kind = 2, .fadeIn = 2, .keepsAway = false},
    {.kind = kGroundFog, .fadeIn = 1, .fadeInTicks = 170, .drift = 0.015f, .keepsAway = false},
    {.kind = 5, .fadeIn = 2, .drift = 0.035f, .keepsAway = false},
};

// Called only once the alpha has reached 0, so the jump to a new place is not seen.
void Respawn(const CEffectPrim& prim, PRIM_PART& mote, const MoteKind& row)
{
    constexpr int kLongPastItsHold = 300;
    const float kind = mote.m_values[kKind];
    // Up is negative y, so a limit smaller than m_pos.y means the owner is below it. Starting at
    // 300 rules out the fade-in, and with a hold of 300 or less the mote comes back here every
    // tick until the owner has climbed high enough.
    mote.m_tick = kind == kHighCloud && mote.m_values[kHeightLimit] < prim.m_pos.y ? kLongPastItsHold : 0;

    // Each axis gets -150 to 149 without keepsAway. With it the distance is 25 to 224, or 25 to
    // 424 on thin fog maps, to either side.
    const int span = !row.keepsAway ? 300 : IsOnThinFogMap() ? 400 : 200;
    const int least = row.keepsAway ? 25 : -150;
    int x = least + RandBelow(span);
    int z = least + RandBelow(span);
    if (row.keepsAway) {
        x *= RandBelow(2) == 0 ? -1 : 1;
        z *= RandBelow(2) == 0 ? -1 : 1;
    }
    mote.m_offset.x = prim.m_pos.x + x;
    mote.m_offset.z = prim.m_pos.z + z;
    // Samples the ground at the new x and z, so those must be set first. Other kinds keep their y.
    if (kind == kGroundFog)
        mote.m_offset.y = GroundHeight(mote.m_offset.x, mote.m_offset.z) - 20 - RandBelow(5);
}

void StepMote(const CEffectPrim& prim, PRIM_PART& mote)
{
    constexpr int kAnimatedColourKind = 23, kTicksPerFrame = 14, kLastFrame = 5;
    const float kind = mote.m_values[kKind];
    const MoteKind* listed = FindRow(kMoteKinds, &MoteKind::kind, kind);
    const MoteKind& row = listed ? *listed : kPlainMote;

    ++mote.m_tick;
    if (mote.m_vertexFlags[2] == kAnimatedColourKind && IsDue(mote.m_tick, kTicksPerFrame))
        if (++mote.m_vertexFlags[0] > kLastFrame)
            mote.m_vertexFlags[0] = 0;
    // From 0, a plain mote gains 3 on ticks 1 to 79 and peaks at 237 if its hold lasts that long.
    if (mote.m_tick < row.fadeInTicks && (kind != kHighCloud || mote.m_values[kHeightLimit] > prim.m_pos.y))
        mote.m_alpha += row.fadeIn;
    if (mote.m_tick > mote.m_angle) {
        Lower(mote.m_alpha, 1);
        if (mote.m_alpha == 0)
            Respawn(prim, mote, row);
    }

    WanderPairs(mote, 2);
    // The absolute value lets the wind carry a mote towards positive x only, while z still sways
    // both ways.
    mote.m_offset.x += kind == kWindborne ? std::abs(WanderSine(mote, 0)) * 0.2f : WanderSine(mote, 0) * row.drift;
    mote.m_offset.z += WanderSine(mote, 1) * row.drift;
}

void StepMotes(CEffectPrim& prim)
{
    StoreCameraAngles(prim);
    FollowOwner(prim);
    for (PRIM_PART& mote : ActiveParts(prim)) {
        // Kinds from 99 up neither age, fade nor move; just their breathing angle turns.
        if (mote.m_values[kKind] < kFirstStillKind)
            StepMote(prim, mote);
        TurnForward(mote.m_values[kBreathingAngle], 1.0f);
    }
}

const PrimRows kRows{{{33}, StepMotes}};

} // namespace
