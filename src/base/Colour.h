// The three orders in which colours are written down. They are separate types so that they cannot be mixed up.
#pragma once

#include <cstdint>

// 0xAARRGGBB: pixels, vertices and screen boxes.
struct Argb {
    uint32_t value = 0;

    constexpr Argb() = default;
    constexpr explicit Argb(uint32_t packed) : value(packed) {}
    // Each channel is cut to its low byte.
    constexpr Argb(int a, int r, int g, int b)
        : value(uint32_t(a & 255) << 24 | uint32_t(r & 255) << 16 | uint32_t(g & 255) << 8 | uint32_t(b & 255))
    {
    }

    constexpr int A() const { return value >> 24; }
    constexpr int R() const { return value >> 16 & 255; }
    constexpr int G() const { return value >> 8 & 255; }
    constexpr int B() const { return value & 255; }
    constexpr Argb WithAlpha(int alpha) const { return {alpha, R(), G(), B()}; }
    constexpr bool operator==(const Argb&) const = default;
};

// 0x00RRGGBB: item names, tooltips and the "^RRGGBB" codes inside texts.
struct Rgb {
    uint32_t value = 0;

    constexpr Rgb() = default;
    constexpr explicit Rgb(uint32_t packed) : value(packed) {}
    static constexpr Rgb Of(int r, int g, int b) { return Rgb(Argb(0, r, g, b).value); }

    constexpr int R() const { return value >> 16 & 255; }
    constexpr int G() const { return value >> 8 & 255; }
    constexpr int B() const { return value & 255; }
    constexpr bool operator==(const Rgb&) const = default;
};

// 0x00BBGGRR, red in the low byte: window drawing and chat lines.
struct Bgr {
    uint32_t value = 0;

    constexpr Bgr() = default;
    constexpr explicit Bgr(uint32_t packed) : value(packed) {}
    static constexpr Bgr Of(int r, int g, int b) { return Bgr(Argb(0, b, g, r).value); }

    constexpr int R() const { return value & 255; }
    constexpr int G() const { return value >> 8 & 255; }
    constexpr int B() const { return value >> 16 & 255; }
    constexpr bool operator==(const Bgr&) const = default;
};

template <class Colour> constexpr Argb ToArgb(Colour colour, int alpha = 255)
{
    return {alpha, colour.R(), colour.G(), colour.B()};
}

template <class Colour> constexpr Rgb ToRgb(Colour colour)
{
    return Rgb::Of(colour.R(), colour.G(), colour.B());
}

template <class Colour> constexpr Bgr ToBgr(Colour colour)
{
    return Bgr::Of(colour.R(), colour.G(), colour.B());
}
