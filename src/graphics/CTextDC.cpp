// From text in a code page, with its charset tags, to letters on a surface.
#include "graphics/CTextDC.h"

#include "base/Numeric.h"
#include "base/Text.h"
#include "core/ClientInfo.h"
#include "graphics/CDC.h"
#include "graphics/EmbedFont.h"
#include "platform/Font.h"

#include <charconv>
#include <utility>

namespace {

// Draws and measures text that can change code page midway. A tag is a bar and two hex digits
// naming a charset; Decode cuts the text at the tags and converts each piece in the page then in
// force. Drawing and measuring share Decode and FontOf, so both work from the same letters and
// font.
constexpr size_t kTagLength = 3;
constexpr int kSpacedFontType = 1;

struct Charset {
    int number;
    int codePage;
};

constexpr Charset kCharsets[] = {
    {128, 932},  {129, 949},  {134, 936},  {136, 950},  {161, 1253}, {162, 1254}, {163, 1258},
    {177, 1255}, {178, 1256}, {186, 1257}, {204, 1251}, {222, 874},  {238, 1250},
};

std::optional<CodePage> TagAt(std::string_view text, size_t offset)
{
    if (text[offset] != '|' || text.size() - offset < kTagLength)
        return std::nullopt;
    const char* end = text.data() + offset + kTagLength;
    unsigned charset = 0;
    // Both digits must parse: "|81" gives 129 and so page 949, while "|8x" stops early and stays
    // text. A charset missing from the table still counts as a tag and selects Western.
    if (std::from_chars(text.data() + offset + 1, end, charset, 16).ptr != end)
        return std::nullopt;
    return CharsetToCodePage(static_cast<int>(charset));
}

std::u32string Decode(std::string_view text)
{
    CodePage page = ServiceCodePage();
    std::u32string decoded;
    size_t start = 0;
    // Without multiLanguage the loop never runs, and tags are converted as plain text.
    for (size_t offset = 0; Config().multiLanguage && offset < text.size();) {
        if (const std::optional<CodePage> next = TagAt(text, offset)) {
            decoded += ToUtf32(text.substr(start, offset - start), std::exchange(page, *next));
            start = offset += kTagLength;
        } else {
            // Steps over whole characters, because the second byte of a double-byte character can
            // equal the bar.
            offset += CharLength(text, offset, page);
        }
    }
    return decoded + ToUtf32(text.substr(start), page);
}

// Above the letters, and as much below them.
int PaddingOf(int type)
{
    return type == kSpacedFontType ? 1 : 0;
}

Font& FontOf(int type, int height, bool isBold)
{
    // For the spaced type, height 14 asks for a font of 12.
    return Font::Get({height - 2 * PaddingOf(type), isBold, GetEmbedFont(type)});
}

} // namespace

CodePage CharsetToCodePage(int charset)
{
    const Charset* row = FindRow(kCharsets, &Charset::number, charset);
    return row ? static_cast<CodePage>(row->codePage) : CodePage::Western;
}

void CTextDC::Attach(CDC& surface)
{
    m_surface = &surface;
    // The background mode has to be set again after attaching; the chosen font carries over.
    m_mode = BkMode::Transparent;
}

void CTextDC::SelectFont(int type, int height, bool isBold)
{
    m_type = type;
    m_height = height > 0 ? height : kStandardHeight;
    m_isBold = isBold;
}

void CTextDC::TextOut(int x, int y, std::string_view text)
{
    if (!m_surface || text.empty())
        return;
    if (m_mode == BkMode::Opaque)
        m_surface->Clear(Rect::Of({x, y}, GetTextExtent(text)), m_background);
    FontOf(m_type, m_height, m_isBold)
        .Draw(m_surface->GetDC(), {x, y + PaddingOf(m_type)}, Decode(text), ToArgb(m_colour));
}

Size CTextDC::GetTextExtent(std::string_view text) const
{
    if (text.empty())
        return {};
    return {FontOf(m_type, m_height, m_isBold).Width(Decode(text)), m_height};
}
