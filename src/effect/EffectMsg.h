// The messages of a launched effect and of its primitives. Comments read as in ActorMsg.h.
#pragma once

enum class EffectMsg : int {
    SetTarget = 14,   // (position*, second position*, actor id), each or none; a position may be a count or a colour
    OwnerGone = 24,   // to an effect or a primitive: end at the next step
    PrimEnded = 25,   // (0) from the primitive that ended; (not 0) ends all the effect's primitives
    SetLevel = 44,    // (level), or (kEffectPreset or kEffectMarker, code, lifetime or position*)
    SetParams = 46,   // (four floats)
    Attach = 50,      // from the actor that launched it; needs no answer
    SetLifetime = 80, // (ticks)
    SetState = 143,   // (EffectId, state) of an elemental sphere's primitive
};

// In place of a level: the second argument of SetLevel picks a fixed colour, or a marker value.
constexpr int kEffectPreset = 0xFFFF;
constexpr int kEffectMarker = 0xFFFE;
