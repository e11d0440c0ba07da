// How the colour of a primitive changes by its three speeds.
#pragma once

#include "effect/prim/CEffectPrim.h"

#include <algorithm>

// Past either end, a channel starts over at the other.
constexpr int CycledChannel(int value, int highest)
{
    return value > highest ? 0 : value < 0 ? highest : value;
}

// Red runs round; the other two stop at their ends.
inline void StepColour(CEffectPrim& prim)
{
    prim.m_red = CycledChannel(prim.m_red + prim.m_redSpeed, 255);
    prim.m_green = std::clamp(prim.m_green + prim.m_greenSpeed, 0, 255);
    prim.m_blue = std::clamp(prim.m_blue + prim.m_blueSpeed, 0, 255);
}
