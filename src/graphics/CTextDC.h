// Measures text, and draws it on a surface, in the fonts of the service's language.
#pragma once

#include "base/CodePage.h"
#include "base/Colour.h"
#include "base/Geometry.h"

#include <string_view>

class CDC;

// The code page of the character set that a tag ("|" and two hexadecimal digits) names.
CodePage CharsetToCodePage(int charset);

enum class BkMode { Transparent, Opaque };

// A small value, meant to be made for one call. It measures without a surface too.
class CTextDC {
public:
    static constexpr int kStandardHeight = 12;

    CTextDC() = default;
    explicit CTextDC(CDC& surface) : m_surface(&surface) {}

    void Attach(CDC& surface);
    void Detach() { m_surface = nullptr; }

    // Type 0 is the interface font, 1 the same with space above and below the letters, 20 to 28 the embedded fonts.
    // A line is `height` pixels high.
    void SelectFont(int type, int height, bool isBold = false);
    void SetTextColor(Bgr colour) { m_colour = colour; }
    void SetBkColor(Bgr colour) { m_background = colour; }
    void SetBkMode(BkMode mode) { m_mode = mode; }

    // Texts are in the service's code page. In multi-language mode, a charset tag changes it for what follows.
    void TextOut(int x, int y, std::string_view text);
    Size GetTextExtent(std::string_view text) const; // 0 by 0 for an empty text

private:
    CDC* m_surface = nullptr;
    int m_type = 0;
    int m_height = kStandardHeight;
    bool m_isBold = false;
    Bgr m_colour;
    Bgr m_background{0xFFFFFF};
    BkMode m_mode = BkMode::Transparent;
};
