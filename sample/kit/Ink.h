// Colours for painting, and the one palette of the sample world.
#pragma once

#include <cstdint>

namespace sample {

// Channels run from 0 to 1 and are not premultiplied.
struct Ink {
    float r = 0, g = 0, b = 0, a = 0;

    constexpr Ink Alpha(float factor) const { return {r, g, b, a * factor}; }
    constexpr Ink Mix(Ink other, float share) const
    {
        return {r + (other.r - r) * share, g + (other.g - g) * share, b + (other.b - b) * share,
                a + (other.a - a) * share};
    }
    // Lights lean warm and shades lean violet, which keeps everything in one daylight.
    constexpr Ink Lighter(float share) const { return Mix({1.0f, 0.99f, 0.95f, a}, share); }
    constexpr Ink Darker(float share) const { return Mix({0.10f, 0.07f, 0.16f, a}, share); }
    constexpr Ink Grey() const
    {
        const float level = 0.3f * r + 0.59f * g + 0.11f * b;
        return {level, level, level, a};
    }
    constexpr Ink Or(Ink fallback) const { return a > 0 ? *this : fallback; }

    constexpr uint32_t Packed() const { return Byte(a) << 24 | Byte(r) << 16 | Byte(g) << 8 | Byte(b); }

private:
    static constexpr uint32_t Byte(float level)
    {
        return level <= 0 ? 0 : level >= 1 ? 255 : static_cast<uint32_t>(level * 255 + 0.5f);
    }
};

constexpr Ink Hex(uint32_t rgb, float alpha = 1)
{
    return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
}

namespace ink {

// The skin: ivory paper, sea-glass bars, brass trim. Windows write black text on all of them.
constexpr Ink kPaper = Hex(0xFCF9F0);
constexpr Ink kParchment = Hex(0xF1E8D2);
constexpr Ink kWell = Hex(0xE9E2D0);
constexpr Ink kRule = Hex(0xD3C5A3);
constexpr Ink kBrass = Hex(0xC9A355);
constexpr Ink kBorder = Hex(0x7D6A48);
constexpr Ink kSeaGlass = Hex(0xB4D9D5);
constexpr Ink kTeal = Hex(0x3B8C92);
constexpr Ink kText = Hex(0x3A2F2A);
constexpr Ink kNight = Hex(0x232A45);

// Things in the world.
constexpr Ink kWhite = Hex(0xFFFFFF);
constexpr Ink kBlack = Hex(0x000000);
constexpr Ink kRed = Hex(0xDB4F4A);
constexpr Ink kOrange = Hex(0xF08F3C);
constexpr Ink kGold = Hex(0xF3C74F);
constexpr Ink kGreen = Hex(0x69B356);
constexpr Ink kPine = Hex(0x38795A);
constexpr Ink kSky = Hex(0x7CC6EE);
constexpr Ink kBlue = Hex(0x4A82D6);
constexpr Ink kViolet = Hex(0x9468CF);
constexpr Ink kRose = Hex(0xEE8DB0);
constexpr Ink kSteel = Hex(0xC2CCD8);
constexpr Ink kStone = Hex(0x9A9890);
constexpr Ink kWood = Hex(0x9C6A3E);
constexpr Ink kSand = Hex(0xE3CD96);
constexpr Ink kSkin = Hex(0xF7D2B0);

} // namespace ink
} // namespace sample
