// The effects that show even while the player has switched effects off.
#include "base/Numeric.h"
#include "effect/EffectId.h"

// Tests an id against one run of numbers and a list of single ids, so an id numbered between
// LevelPillar1 and LevelPillar10 counts without being named, while an id elsewhere counts only
// once it is listed.
bool IsAlwaysShownEffect(EffectId id)
{
    using enum EffectId;
    return InRange(Raw(id), Raw(LevelPillar1), Raw(LevelPillar10)) ||
           IsOneOf(id, ReadyPortalRing, PortalRings, LockOn, VioletMagicRings, GreenMagicRings, RedRingPulse,
                   RefineSuccess, RefineFailed, RankMarker, PartyMarker, StatusIcons, FrostJoke, Scream, LightPillar,
                   Angel, Blank357, AngelAnimation, BodyPulse, BodyTrail, BodyShake, Leap, Landing, BlueGlow,
                   BlueGlowSlow, EndlessRedGlow, RedGlowQuick, BlueGlowQuick, AngelPair, GreenOutlineIn,
                   GreenOutlineOut, PulseAndBurst, QuickLeap);
}
