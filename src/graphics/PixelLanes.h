// Four pixels at a time, in the vector registers that every x86-64 and ARM processor has: window surfaces are cleared,
// copied and compared whole each time they are painted. Private to graphics/.
#pragma once

#include "graphics/CTexture.h"

#include <cstdint>
#include <cstring>

using PixelLanes = uint32_t __attribute__((vector_size(16)));
constexpr int kLanes = sizeof(PixelLanes) / sizeof(uint32_t);

inline PixelLanes LoadLanes(const Argb* pixels)
{
    PixelLanes lanes;
    std::memcpy(&lanes, pixels, sizeof lanes);
    return lanes;
}

inline void StoreLanes(Argb* pixels, PixelLanes lanes)
{
    std::memcpy(static_cast<void*>(pixels), &lanes, sizeof lanes);
}

// All ones in the lanes that hold the key colour, whatever their alpha.
inline PixelLanes KeyMask(PixelLanes pixels)
{
    return static_cast<PixelLanes>((pixels | 0xFF000000) == kColourKey.value);
}
