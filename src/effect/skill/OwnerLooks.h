// Switching on a look of the owner for this drawing, with the counter that the look reads.
#pragma once

#include "effect/skill/Building.h"

// Null when another effect has the look in this tick: the first keeps the counters.
CRenderObject* ClaimLook(CVorEffect& effect, LookFlag look);

template <class T> void ShowLook(CVorEffect& effect, LookFlag look, T CRenderObject::*counter, int value)
{
    if (CRenderObject* owner = ClaimLook(effect, look))
        owner->*counter = static_cast<T>(value);
}
