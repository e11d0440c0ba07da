// Two white spell rings with the begin-spell sound, and a fire wall that is only its animation.
#include "effect/skill/CastingRings.h"

#include "effect/skill/Building.h"

namespace {

void MakeWhiteSpellRings(CVorEffect& effect)
{
    if (!FollowAndStart(effect))
        return;
    PlaySoundAtEffect(effect, "effect\\EF_BeginSpell.wav");
    MakeSpellRing(effect, 45, "effect\\ring_white.tga", 15);
    MakeSpellRing(effect, 25, "effect\\ring_white.tga", 15);
}

bool PlayStrAnimOnly(CVorEffect& effect)
{
    FollowOwner(effect);
    return effect.ProcessStrAnim();
}

const EffectRows kRows{
    {EffectId::WhiteSpellRings, 60, MakeWhiteSpellRings},
    {EffectId::PersistentFireWall, 40, PlayStrAnimOnly},
};

} // namespace
