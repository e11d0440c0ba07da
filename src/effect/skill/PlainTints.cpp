// Effects that only tint their owner, or count down unseen, and the tint of a sacrifice.
#include "effect/skill/LightColumns.h"
#include "effect/skill/Pacing.h"

namespace {

void MakeSacrifice(CVorEffect& effect)
{
    if (effect.m_frame == 22)
        PlaySoundAtOwner(effect, "effect\\세크리파이스.wav"_ko);
    for (int slot = 0; slot <= 4; ++slot)
        MakeCenterGlowPillar(effect, "effect\\alpha_center.tga", slot, 0);
    if (IsDuring(effect, 20, 40))
        TintOwner(effect, 255, 200, 200, kLookGlow);
}

const EffectRows kRows{
    {EffectId::Blank357, kEndless},
    {EffectId::SacrificePillars, 200, MakeSacrifice},
    {EffectId::RedTint, 99999, [](CVorEffect& effect) { TintOwner(effect, 255, 100, 100, kLookAdditive); }},
};

} // namespace
