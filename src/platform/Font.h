// Lettering with the installed fonts: hinted and without smoothing, so that it stays crisp on key-coloured surfaces.
#pragma once

#include "base/Image.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

// A font that is not installed but given as the bytes of a TrueType or OpenType file.
class FontFile;

// Null when the bytes are not a font.
std::shared_ptr<FontFile> OpenFontFile(std::vector<uint8_t> bytes);

struct FontSpec {
    int height = 12; // of a line, in pixels; accents above capitals and stacked marks may reach outside it
    bool isBold = false;
    std::shared_ptr<FontFile> file; // when set, the installed fonts only fill in the characters that it lacks
};

// Each character comes from the first face that has it, so one font serves every language. Main thread only.
class Font {
public:
    // Fonts are kept, with their glyphs, until the program ends or their file is let go.
    static Font& Get(const FontSpec& spec);

    virtual ~Font() = default;

    virtual int Height() const = 0;
    // Without kerning, so that the widths of unshaped characters add up. Thai, Arabic and Hebrew are shaped.
    virtual int Width(std::u32string_view text) = 0;
    // From the line's top left corner, clipped to the target.
    virtual void Draw(Image& target, Point at, std::u32string_view text, Argb colour) = 0;
};
