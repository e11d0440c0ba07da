// Sprite images and palettes, as the resource readers hand them to drawing.
#pragma once

#include "graphics/CTexture.h"

#include <array>
#include <cstdint>
#include <vector>

// A number that is never used twice; a copy gets its own. The sprite cache goes by these, since an address can come
// back as another image after its resource has expired.
class Serial {
public:
    Serial();
    Serial(const Serial&) noexcept : Serial() {}
    Serial& operator=(const Serial&) noexcept;

    uint32_t Value() const { return m_value; }

private:
    uint32_t m_value;
};

// Index 0 is transparent and the rest opaque, whatever their alpha. Not to be changed once it has been drawn with.
struct SpritePalette {
    std::array<Argb, 256> colours;
    Serial serial;
};

// Not to be changed once it has been drawn.
struct SPR_IMG {
    int width = 0; // as stored
    int height = 0;
    bool isHalfWidth = false; // stored at half size, and drawn at twice the stored size
    bool isHalfHeight = false;
    std::vector<uint8_t> indices;      // a palette image: width x height, top row first
    std::shared_ptr<CTexture> texture; // a true-colour image, of kind Sprite
    Serial serial;

    int DrawnWidth() const { return isHalfWidth ? 2 * width : width; }
    int DrawnHeight() const { return isHalfHeight ? 2 * height : height; }

    // The colour of a stored pixel; transparent outside the image.
    Argb PixelAt(Point at, const SpritePalette& palette) const;
};
