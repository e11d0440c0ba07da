// Figures modelled from balls and rods, and drawn from any side as outlined palette images.
//
// A model's y is up, its z is where it looks, and its x is its own left. One unit is one pixel.
#pragma once

#include "sample/kit/SpriteBuilder.h"

#include <optional>

namespace sample {

struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vec3 Towards(Vec3 other, float share) const { return *this + (other - *this) * share; }
    constexpr Vec3 OnSide(float side) const { return {x * side, y, z}; }
    float Length() const;
};

constexpr float kBothSides[] = {-1, 1};

// The rows of DyedPalette.
enum class Hue : uint8_t {
    White,
    Night,
    Teal,
    Red,
    Dye,
    Gold,
    Green,
    Pine,
    Sky,
    Blue,
    Violet,
    Rose,
    Steel,
    Stone,
    Wood,
    Sand,
    Skin
};

// The world's inks with one left open, so that a palette file can recolour a coat or the hair and nothing else.
Palette DyedPalette(Ink dye);

struct Tone {
    constexpr Tone(Hue hue, int shift = 0) : hue(hue), shift(shift) {}
    constexpr Tone Shifted(int shades) const { return {hue, shift + shades}; }
    // Takes no shadow and no outline.
    constexpr Tone Glowing() const
    {
        Tone tone = *this;
        tone.glows = true;
        return tone;
    }

    Hue hue;
    int shift; // in shades; below 0 is darker
    bool glows = false;
};

// In degrees, about the model's origin.
struct Attitude {
    int direction = 0; // 0 faces the viewer, 2 the left of the screen
    float tilt = 0;    // backwards
    float roll = 0;    // onto its left side
    Vec3 shift;        // after tilt and roll
    float scale = 1;   // pixels for a unit, for a picture larger than the sprites
};

class Doll {
public:
    // The tone at a point of the unit ball; nothing leaves a hole.
    using Pattern = std::function<std::optional<Tone>(Vec3)>;

    explicit Doll(const Attitude& attitude);

    void Ball(Vec3 centre, float radius, Tone tone);
    void Egg(Vec3 centre, Vec3 radii, Tone tone);
    void Egg(Vec3 centre, Vec3 radii, const Pattern& pattern);
    void Rod(Vec3 from, float fromRadius, Vec3 to, float toRadius, Tone tone);
    void Rod(Vec3 from, Vec3 to, float radius, Tone tone) { Rod(from, radius, to, radius, tone); }

    // What has been modelled so far only hides what comes after: the wearer of a hat, the bearer of a sword.
    void MakeUnseen();

    Point Project(Vec3 point) const; // from the origin's pixel
    // The layer shows the origin on the sprite's position.
    ACT_LAYER AddTo(SpriteBuilder& sprite) const;

private:
    struct Texel {
        float depth = -1e9f; // larger is nearer
        int8_t shade = -1;   // -1 where nothing shows
        Hue hue = Hue::White;
        bool glows = false;
    };

    Vec3 Turn(Vec3 direction) const; // into the view: right, up, towards the viewer
    Vec3 ToView(Vec3 point) const { return (Turn(point) + m_origin) * m_scale; } // in pixels
    template <class Visit> void Cover(Vec3 centre, float radius, Visit visit);
    static void Put(Texel& texel, float depth, Vec3 normal, Tone tone);
    uint8_t IndexAt(int x, int y) const;

    std::array<Vec3, 3> m_axes;
    Vec3 m_origin;
    float m_scale;
    int m_side;     // of the square of texels
    Point m_centre; // the origin's texel
    std::vector<Texel> m_texels;
    Point m_first, m_last; // the corners of what has been covered
};

// Gives the images of the eight directions, of which those facing right mirror those facing left.
std::array<ACT_LAYER, 8> DrawAllRound(SpriteBuilder& sprite, Attitude attitude,
                                      const std::function<void(Doll&)>& model);

} // namespace sample
