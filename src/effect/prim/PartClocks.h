// The steps of the primitives whose render routines work everything out from the ticks of their parts.
#pragma once

#include "effect/prim/PrimMotion.h"

inline void FollowAndCountTicks(CEffectPrim& prim)
{
    FollowOwner(prim);
    for (PRIM_PART& part : ActiveParts(prim))
        ++part.m_tick;
}
