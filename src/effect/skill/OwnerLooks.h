// Switching on a look of the owner for this drawing, with the counter that the look reads.
#pragma once

#include "effect/skill/Building.h"

// Null when another effect has the look in this tick: the first keeps the counters.
LookCounters* ClaimLook(CVorEffect& effect, LookFlag look);

template <class T> void ShowLook(CVorEffect& effect, LookFlag look, T LookCounters::*counter, int value)
{
    if (LookCounters* counters = ClaimLook(effect, look))
        counters->*counter = static_cast<T>(value);
}
