// Finding faces with Fontconfig, shaping with raqm and rendering glyphs with FreeType.
#include "platform/Font.h"

#include "base/Numeric.h"
#include "base/Report.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <raqm.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

namespace {

// Turns text into pixels and widths with fonts that are cached by height and weight. Font::Get
// picks the cache, the font file's own or the one for installed families, and makes a FreeTypeFont
// on first use. Its Width and Draw both run LayOut, which finds for a character the first face
// that has it, the font's own file before the installed families, and goes through raqm if the
// text holds a script that needs shaping. Faces open and glyphs render on first need and then
// stay. The shared Libraries object holds FreeType and Fontconfig and outlives the faces.
template <auto destroy> struct Destroy {
    template <class T> void operator()(T* object) const { destroy(object); }
};
template <class T, auto destroy> using Owned = std::unique_ptr<T, Destroy<destroy>>;

using FaceHandle = Owned<FT_FaceRec, FT_Done_Face>;
using FontCache = std::map<std::pair<int, bool>, std::unique_ptr<Font>>;

constexpr int kLeastHeight = 6;
constexpr int kMostHeight = 200;
// Shaping and rendering share these flags, so both work with the same hinted glyphs.
constexpr FT_Int32 kLoadFlags = FT_LOAD_TARGET_MONO;

struct Family {
    const char* name;
    int sizeOffset;           // from the line's height to the size of the letters
    bool hasClearBold = true; // otherwise the regular letters are struck twice
    bool isForIdeographs = true;
};

// In order of preference. Alphabets are set a pixel smaller than the line so that their descenders fit in it.
constexpr Family kFamilies[] = {
    {.name = "Liberation Sans", .sizeOffset = -1},
    {.name = "Loma", .sizeOffset = 1},
    {.name = "NanumGothicCoding", .sizeOffset = 0, .hasClearBold = false, .isForIdeographs = false},
    {.name = "WenQuanYi Zen Hei Sharp", .sizeOffset = 0}, // hand-drawn bitmaps at 12 to 16 pixels
    {.name = "DejaVu Sans", .sizeOffset = -1},
    {.name = "sans-serif", .sizeOffset = -1},
};

int LetterSize(const Family& family, int height)
{
    constexpr int kLeastClearSize = 11; // below it, letters run together and bold looks like regular
    // The offset may not shrink small text: height 20 with offset -1 gives 19 and 12 gives 11, but
    // 10 stays 10.
    return std::max(height + family.sizeOffset, std::min(height, kLeastClearSize));
}

// With the kana and the punctuation that are set among them.
bool IsIdeograph(char32_t character)
{
    return InRange(character, 0x3001, 0x312F) || InRange(character, 0x3400, 0x9FFF);
}

struct FaceLocation {
    std::string path;
    int index = 0;
};

// Shared by every face, so that it is closed after the last of them.
class Libraries {
public:
    static std::shared_ptr<Libraries> Get()
    {
        static const auto libraries = std::make_shared<Libraries>();
        return libraries;
    }

    Libraries()
    {
        if (FT_Library library = nullptr; FT_Init_FreeType(&library) == 0)
            m_freeType.reset(library);
    }

    FaceHandle OpenInstalled(const char* family, bool isBold)
    {
        // The search runs once for each family and weight, but every call opens a new face, since
        // a face carries its own pixel size. A family that cannot be opened gives a null handle,
        // which Face accepts.
        auto [known, isNew] = m_locations.try_emplace({family, isBold});
        if (isNew)
            known->second = Locate(family, isBold);
        FT_Face face = nullptr;
        if (FT_New_Face(m_freeType.get(), known->second.path.c_str(), known->second.index, &face) != 0)
            ReportOnce(fmt::format("Cannot open the font {}", family));
        return FaceHandle(face);
    }

    FaceHandle OpenBytes(const std::vector<uint8_t>& bytes)
    {
        FT_Face face = nullptr;
        // FreeType makes no copy and reads from these bytes as long as the face lives, so their
        // owner must outlive it.
        FT_New_Memory_Face(m_freeType.get(), bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &face);
        return FaceHandle(face);
    }

private:
    // Gives the file and index of the closest match; Fontconfig may answer with another family
    // when the one asked for is not installed. With no match the path is empty, and opening it
    // fails.
    FaceLocation Locate(const char* family, bool isBold)
    {
        if (!m_config)
            m_config.reset(FcInitLoadConfigAndFonts());
        const Owned<FcPattern, FcPatternDestroy> wanted(
            FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, FC_WEIGHT, FcTypeInteger,
                           isBold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR, static_cast<char*>(nullptr)));
        // The desktop's substitution rules are skipped for named families: layouts depend on these very letters.
        if (std::string_view(family) == std::end(kFamilies)[-1].name)
            FcConfigSubstitute(m_config.get(), wanted.get(), FcMatchPattern);
        FcDefaultSubstitute(wanted.get());

        FcResult result;
        const Owned<FcPattern, FcPatternDestroy> found(FcFontMatch(m_config.get(), wanted.get(), &result));
        FcChar8* path = nullptr;
        if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &path) != FcResultMatch)
            return {};
        // The path belongs to the found pattern, so it is copied before that is destroyed.
        FaceLocation location{reinterpret_cast<const char*>(path)};
        FcPatternGetInteger(found.get(), FC_INDEX, 0, &location.index);
        return location;
    }

    Owned<FT_LibraryRec_, FT_Done_FreeType> m_freeType;
    Owned<FcConfig, FcConfigDestroy> m_config;
    std::map<std::pair<std::string, bool>, FaceLocation> m_locations;
};

struct Glyph {
    std::vector<Point> ink; // from the pen, which stands on the baseline
    int advance = 0;
};

// Rounds FreeType's 64ths of a pixel to the nearest whole: 100 gives 2 and 90 gives 1.
int ToPixels(long sixtyFourths)
{
    return static_cast<int>((sixtyFourths + 32) >> 6);
}

bool IsInked(const FT_Bitmap& bitmap, unsigned x, unsigned y)
{
    const uint8_t* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
    // One bit per pixel, the leftmost highest: an x of 10 is bit 0x20 of byte 1.
    if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO)
        return row[x / 8] & (0x80 >> x % 8);
    return bitmap.pixel_mode == FT_PIXEL_MODE_GRAY && row[x] >= 128;
}

// One face at one size, with the glyphs rendered so far.
class Face {
public:
    Face(FaceHandle face, int size, bool isBold) : m_face(std::move(face))
    {
        // A face that cannot take the size is dropped. IndexOf then answers 0 for every character,
        // so the search moves on to the next face.
        if (m_face && FT_Set_Pixel_Sizes(m_face.get(), 0, size) != 0)
            m_face.reset();
        // Decided by the face actually opened: if it lacks the bold flag, bold is made by
        // doubling.
        m_isDoubleStruck = isBold && m_face && !(m_face->style_flags & FT_STYLE_FLAG_BOLD);
    }

    FT_Face Handle() const { return m_face.get(); }
    unsigned IndexOf(char32_t character) const { return m_face ? FT_Get_Char_Index(m_face.get(), character) : 0; }

    // The map's entries keep their address when it grows, so callers may hold on to the reference
    // while the face lives.
    const Glyph& GlyphAt(unsigned index)
    {
        auto [known, isNew] = m_glyphs.try_emplace(index);
        if (isNew)
            known->second = Render(index);
        return known->second;
    }

private:
    Glyph Render(unsigned index) const
    {
        // A glyph that fails to load is remembered as empty, without ink or width.
        if (!m_face || FT_Load_Glyph(m_face.get(), index, kLoadFlags | FT_LOAD_RENDER) != 0)
            return {};
        const FT_GlyphSlot slot = m_face->glyph;
        Glyph glyph{.advance = ToPixels(slot->advance.x)};
        for (unsigned y = 0; y < slot->bitmap.rows; ++y) {
            for (unsigned x = 0; x < slot->bitmap.width; ++x) {
                if (!IsInked(slot->bitmap, x, y))
                    continue;
                // bitmap_top counts upwards from the baseline while y runs down here: a top of 9
                // puts row 0 at -9.
                const Point dot{slot->bitmap_left + static_cast<int>(x), static_cast<int>(y) - slot->bitmap_top};
                glyph.ink.push_back(dot);
                if (m_isDoubleStruck)
                    glyph.ink.push_back(dot + Point{1, 0});
            }
        }
        // Makes room for the second strike; marks without an advance stay without one.
        if (m_isDoubleStruck && glyph.advance > 0)
            ++glyph.advance;
        return glyph;
    }

    FaceHandle m_face;
    bool m_isDoubleStruck = false; // bold, from a face that has no bold form
    std::unordered_map<unsigned, Glyph> m_glyphs;
};

bool NeedsShaping(char32_t character)
{
    constexpr std::pair<char32_t, char32_t> kRanges[] = {
        {0x0300, 0x036F}, // combining accents
        {0x0590, 0x06FF}, // Hebrew and Arabic
        {0x0E00, 0x0E7F}, // Thai
    };
    return std::ranges::any_of(kRanges,
                               [=](auto range) { return character >= range.first && character <= range.second; });
}

bool IsControl(char32_t character)
{
    return character < U' ' || character == 0x7F;
}

class FreeTypeFont final : public Font {
public:
    FreeTypeFont(int height, bool isBold, FaceHandle ownFace) : m_height(height), m_isBold(isBold)
    {
        // An installed font passes a null handle here, so its search falls through to the
        // families.
        m_faces[0].emplace(std::move(ownFace), height, isBold);
    }

    int Height() const override { return m_height; }

    int Width(std::u32string_view text) override
    {
        // Runs the same layout as Draw but draws nothing, so the two agree on the width.
        return LayOut(text, [](const Glyph&, Point) {});
    }

    void Draw(Image& target, Point at, std::u32string_view text, Argb colour) override
    {
        const Point origin = at + Point{0, m_height - (m_height + 1) / 5}; // a fifth of the line is for descenders
        LayOut(text, [&](const Glyph& glyph, Point pen) {
            for (Point dot : glyph.ink)
                target.Set(origin + pen + dot, colour);
        });
    }

private:
    struct Character {
        Face* face;
        const Glyph* glyph;
    };

    // Face 0 is the font's own file; the installed ones are opened when a character first needs them.
    Face& FaceAt(size_t rank)
    {
        if (!m_faces[rank]) {
            const Family& family = kFamilies[rank - 1];
            m_faces[rank].emplace(m_libraries->OpenInstalled(family.name, m_isBold && family.hasClearBold),
                                  LetterSize(family, m_height), m_isBold);
        }
        return *m_faces[rank];
    }

    Character Find(char32_t character)
    {
        // Glyph 0 is a face's sign for a missing character, so an index of 0 sends the search on.
        // Faces are opened along the way, no further than the one that has the character.
        for (size_t rank = 0; rank < std::size(m_faces); ++rank) {
            if (rank > 0 && !kFamilies[rank - 1].isForIdeographs && IsIdeograph(character))
                continue;
            if (const unsigned index = FaceAt(rank).IndexOf(character))
                return {&FaceAt(rank), &FaceAt(rank).GlyphAt(index)};
        }
        // No face has it, so the missing-character glyph of the first installed family stands in.
        return {&FaceAt(1), &FaceAt(1).GlyphAt(0)};
    }

    const Character& Lookup(char32_t character)
    {
        auto [known, isNew] = m_characters.try_emplace(character);
        if (isNew)
            known->second = Find(character);
        return known->second;
    }

    // Calls `place` with each glyph and its pen position, and gives the width.
    template <class Place> int LayOut(std::u32string_view text, Place place)
    {
        // LayOutShaped gives up before its first call of `place`, so falling back to the plain
        // layout draws nothing twice.
        if (std::ranges::any_of(text, NeedsShaping)) {
            if (const std::optional<int> width = LayOutShaped(text, place))
                return *width;
        }
        int pen = 0;
        for (char32_t character : text) {
            if (IsControl(character))
                continue;
            const Glyph& glyph = *Lookup(character).glyph;
            place(glyph, {pen, 0});
            pen += glyph.advance;
        }
        return pen;
    }

    template <class Place> std::optional<int> LayOutShaped(std::u32string_view text, Place place)
    {
        std::vector<uint32_t> characters(text.begin(), text.end());
        std::erase_if(characters, IsControl);
        const Owned<raqm_t, raqm_destroy> shaper(raqm_create());
        bool isShaped = shaper && raqm_set_text(shaper.get(), characters.data(), characters.size());
        // Each character is given the face that Lookup chose, so one text may mix faces.
        for (size_t i = 0; isShaped && i < characters.size(); ++i)
            isShaped = raqm_set_freetype_face_range(shaper.get(), Lookup(characters[i]).face->Handle(), i, 1);
        if (!isShaped || !raqm_set_freetype_load_flags(shaper.get(), kLoadFlags) || !raqm_layout(shaper.get()))
            return std::nullopt;

        size_t count = 0;
        const raqm_glyph_t* glyphs = raqm_get_glyphs(shaper.get(), &count);
        int pen = 0;
        for (const raqm_glyph_t& shaped : std::span(glyphs, count)) {
            const Glyph& glyph = FaceOf(shaped.ftface).GlyphAt(shaped.index);
            place(glyph, {pen + ToPixels(shaped.x_offset), -ToPixels(shaped.y_offset)});
            // The rendered glyph's advance is used because it includes the extra pixel of a double
            // strike. Where shaping gives no advance, as for an accent set over its letter, the
            // pen stays.
            pen += shaped.x_advance == 0 ? 0 : glyph.advance;
        }
        return pen;
    }

    Face& FaceOf(FT_Face handle)
    {
        // The handle must be one that LayOutShaped passed to raqm, which makes sure that a face is
        // found.
        return **std::ranges::find_if(m_faces, [=](const auto& face) { return face && face->Handle() == handle; });
    }

    // Declared before m_faces and so released after them: FreeType must still be there when the
    // faces close.
    std::shared_ptr<Libraries> m_libraries = Libraries::Get();
    int m_height;
    bool m_isBold;
    std::optional<Face> m_faces[1 + std::size(kFamilies)];
    std::unordered_map<char32_t, Character> m_characters;
};

} // namespace

class FontFile {
public:
    std::vector<uint8_t> bytes;
    FontCache fonts; // after the bytes, which their faces read
};

std::shared_ptr<FontFile> OpenFontFile(std::vector<uint8_t> bytes)
{
    // Opened once as a trial, so that bytes FreeType cannot read are refused here; this face is
    // closed again before the bytes move.
    if (!Libraries::Get()->OpenBytes(bytes))
        return nullptr;
    return std::make_shared<FontFile>(FontFile{std::move(bytes), {}});
}

Font& Font::Get(const FontSpec& spec)
{
    static FontCache installed;
    // Clamped before it becomes part of the key, so heights of 3 and 6 share one font.
    const int height = std::clamp(spec.height, kLeastHeight, kMostHeight);
    // A file's fonts live in the file and end with it, so a reference to one must not outlast the
    // file.
    std::unique_ptr<Font>& font = (spec.file ? spec.file->fonts : installed)[{height, spec.isBold}];
    if (!font) {
        FaceHandle ownFace = spec.file ? Libraries::Get()->OpenBytes(spec.file->bytes) : nullptr;
        font = std::make_unique<FreeTypeFont>(height, spec.isBold, std::move(ownFace));
    }
    return *font;
}
