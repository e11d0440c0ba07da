// Unwrapping and keeping the embedded fonts.
#include "graphics/EmbedFont.h"

#include "base/Bytes.h"
#include "base/Numeric.h"
#include "base/Report.h"
#include "core/File.h"
#include "platform/Font.h"

#include <fmt/format.h>

namespace {

struct EmbeddedFonts {
    std::string address;
    std::vector<std::shared_ptr<FontFile>> files; // null for one that did not load, so that the rest keep their types
};

EmbeddedFonts g_fonts;

// An Embedded OpenType file is a header and then the font. Anything else is taken to be a bare font.
Bytes Unwrap(Bytes bytes)
{
    constexpr size_t kFontSizeAt = 4, kFlagsAt = 12, kMagicAt = 34;
    constexpr uint16_t kMagic = 0x504C;
    constexpr uint32_t kScrambled = 0x10000000;
    constexpr uint8_t kScrambleKey = 0x50;

    const ByteView file(bytes);
    const size_t fontSize = file.U32(kFontSizeAt);
    if (file.U16(kMagicAt) != kMagic || fontSize > file.Size())
        return bytes;
    Bytes font(bytes.end() - static_cast<ptrdiff_t>(fontSize), bytes.end());
    if (file.U32(kFlagsAt) & kScrambled) {
        for (uint8_t& byte : font)
            byte ^= kScrambleKey;
    }
    return font;
}

} // namespace

bool CreateEmbedFont()
{
    g_fonts = {};
    return true;
}

void ReleaseEmbedFont()
{
    g_fonts = {};
}

void SetEmbedFontName(std::string_view address)
{
    g_fonts.address = address;
}

bool LoadEmbedFontFile(std::string_view fileName)
{
    const std::string path = fmt::format("System\\Font\\{}", fileName);
    std::optional<Bytes> bytes = LoadFile(path, FileRoot::Client);
    const auto& font = g_fonts.files.emplace_back(bytes ? OpenFontFile(Unwrap(std::move(*bytes))) : nullptr);
    if (!font)
        Report(fmt::format("Cannot {} the font {}", bytes ? "read" : "find", path));
    return font != nullptr;
}

std::shared_ptr<FontFile> GetEmbedFont(int type)
{
    const auto* font = ElementAt(g_fonts.files, type - kFirstEmbedFontType);
    return font ? *font : nullptr;
}
