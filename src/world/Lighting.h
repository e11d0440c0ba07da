// The colour arithmetic and the screen tests that the ground and the models share.
#pragma once

#include "base/Colour.h"
#include "base/Geometry.h"
#include "platform/GlDevice.h"
#include "resource/WorldRes.h"

#include <algorithm>

// The red, green and blue, 0 to 1, that fall on a surface with this unit normal.
inline C3dVector LightOn(const C3dVector& normal, const WORLD_LIGHT& light)
{
    const C3dVector sum = light.diffuse * std::max(0.0f, Dot(normal, light.direction)) + light.ambient;
    return {std::min(1.0f, sum.x), std::min(1.0f, sum.y), std::min(1.0f, sum.z)};
}

// Channel by channel, truncated, and kept within a byte whatever the factors are.
template <class Colour> Argb Modulate(Colour colour, const C3dVector& factors, int alpha = 255)
{
    const auto scale = [](int channel, float factor) {
        const float product = static_cast<float>(channel) * factor;
        return product >= 255 ? 255 : product > 0 ? static_cast<int>(product) : 0;
    };
    return {alpha, scale(colour.R(), factors.x), scale(colour.G(), factors.y), scale(colour.B(), factors.z)};
}

inline bool RunsAnticlockwise(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c)
{
    return (c.y - a.y) * (b.x - a.x) < (b.y - a.y) * (c.x - a.x);
}

// One bit for each edge of the screen that a vertex lies beyond. A shape is off the screen when all its vertices share
// one. A vertex behind the eye projects mirrored, so it has a bit of its own instead.
inline int EdgesPassed(const ScreenVertex& vertex, Size screen)
{
    if (vertex.rhw < 0)
        return 16;
    return (vertex.x < 0) | (vertex.x >= static_cast<float>(screen.width)) << 1 | (vertex.y < 0) << 2 |
           (vertex.y >= static_cast<float>(screen.height)) << 3;
}
