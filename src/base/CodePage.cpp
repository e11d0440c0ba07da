// Conversion between code pages and Unicode, through iconv.
#include "base/CodePage.h"

#include "base/Numeric.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <iconv.h>
#include <map>

namespace {

// Turns text between the service's code page, Unicode and plain bytes of one page. Text in a code
// page is first split at the Korean marks, so that each stretch is converted from its own page,
// and the results are joined. Stretches that are not ASCII go to a Converter, cached for each
// thread and pair of encodings, which puts '?' for what it cannot convert. The service page is the
// one setting that the threads share, and it serves as the default page of most calls.
constinit std::atomic<CodePage> g_servicePage = CodePage::Korean;

struct Encoding {
    std::string name;
    size_t unit = 1; // bytes in a code unit
};

// Gives iconv's name for the page: 949 becomes "CP949", while 0 and 1145 both become "CP1252". The
// unit stays one byte, even for pages with two-byte characters.
Encoding EncodingOf(CodePage page)
{
    // Services that name no page, or 1145 (an EBCDIC page to iconv), write Western text.
    constexpr int kSpanishService = 1145;
    return {"CP" + std::to_string(IsOneOf(Raw(page), 0, kSpanishService) ? Raw(CodePage::Western) : Raw(page))};
}

// Owns one iconv state, so it cannot be copied: two owners would close the same state. When iconv
// does not know a pair of encodings, the state stays unopened and Run returns an empty string.
class Converter {
public:
    Converter(const Encoding& from, const Encoding& to)
        : m_state(iconv_open(to.name.c_str(), from.name.c_str())), m_from(from), m_to(to)
    {
    }
    ~Converter()
    {
        if (IsOpen())
            iconv_close(m_state);
    }
    Converter(const Converter&) = delete;

    std::string Run(std::string_view source)
    {
        // One byte never grows past one UTF-32 unit.
        std::string result(source.size() * 4 + 8, '\0');
        // iconv's signature asks for a mutable pointer, but it moves only the pointer and leaves
        // the source bytes as they are.
        char* in = const_cast<char*>(source.data());
        char* out = result.data();
        size_t inLeft = source.size();
        size_t outLeft = result.size();
        while (IsOpen() && inLeft > 0) {
            // iconv advances all four values as it goes, so after a failure `in` stands at the
            // character that stopped it and everything before that is already written.
            const bool failed = iconv(m_state, &in, &inLeft, &out, &outLeft) == size_t(-1);
            // Some pages hold a letter back to see whether a tone mark follows.
            iconv(m_state, nullptr, nullptr, &out, &outLeft);
            // The flush has also put the state back to its beginning, so the next run of this
            // cached converter starts afresh.
            if (!failed || outLeft < m_to.unit)
                break;
            *out = '?';
            // Only the low byte was written. The buffer's zeros fill the rest of the unit, so in
            // UTF-16LE the question mark is 3F 00.
            out += m_to.unit;
            outLeft -= m_to.unit;
            const size_t skipped = BadCharacterLength({in, inLeft});
            in += skipped;
            inLeft -= skipped;
        }
        result.resize(out - result.data());
        return result;
    }

private:
    bool IsOpen() const { return m_state != iconv_t(-1); }

    size_t BadCharacterLength(std::string_view rest) const
    {
        // At least one unit is skipped, so the loop always moves on. In UTF-8 the continuation
        // bytes go too: if the page lacks E2 82 AC, all three bytes are skipped and one '?' stands
        // for them.
        size_t length = std::min(m_from.unit, rest.size());
        while (m_from.name == "UTF-8" && length < rest.size() && (rest[length] & 0xC0) == 0x80)
            ++length;
        return length;
    }

    iconv_t m_state;
    Encoding m_from;
    Encoding m_to;
};

std::string Convert(std::string_view source, const Encoding& from, const Encoding& to)
{
    // An iconv state must not be used by two threads at once, so each thread has its own map. The
    // key reads like "UTF-8>CP949", and try_emplace builds the converter in place, only when the
    // key is new.
    thread_local std::map<std::string, Converter> converters;
    return converters.try_emplace(from.name + '>' + to.name, from, to).first->second.Run(source);
}

bool IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](unsigned char byte) { return byte < 0x80; });
}

template <class Char> Encoding WideEncoding()
{
    // With the byte order in the name, iconv writes no byte order mark. The bytes are copied
    // straight into characters, which relies on a little-endian machine.
    return {sizeof(Char) == 2 ? "UTF-16LE" : "UTF-32LE", sizeof(Char)};
}

// Converts the stretches of the text's own page and its marked Korean characters, each with its page.
template <class Result, class Convert> Result ByMarkedRuns(std::string_view text, CodePage page, Convert convert)
{
    Result result;
    size_t start = 0;
    // With "ab", 1A B0 A1, "c", the runs are "ab" in the page, B0 A1 in Korean and "c" in the
    // page. A mark with fewer than two bytes after it ends the loop and stays in the last run.
    for (size_t mark = text.find(kKoreanCharMark); mark != text.npos && text.size() - mark >= kMarkedCharLength;
         mark = text.find(kKoreanCharMark, start)) {
        result += convert(text.substr(start, mark - start), page);
        result += convert(text.substr(mark + 1, kMarkedCharLength - 1), CodePage::Korean);
        start = mark + kMarkedCharLength;
    }
    return result += convert(text.substr(start), page);
}

template <class Char> std::basic_string<Char> WidenRun(std::string_view text, CodePage page)
{
    // ASCII bytes are widened one by one without iconv, whatever the page.
    if (IsAscii(text))
        return {text.begin(), text.end()};
    const std::string bytes = Convert(text, EncodingOf(page), WideEncoding<Char>());
    std::basic_string<Char> wide(bytes.size() / sizeof(Char), 0);
    std::memcpy(wide.data(), bytes.data(), bytes.size());
    return wide;
}

template <class Char> std::basic_string<Char> Widen(std::string_view text, CodePage page)
{
    return ByMarkedRuns<std::basic_string<Char>>(text, page, WidenRun<Char>);
}

template <class Char> std::string Narrow(std::basic_string_view<Char> text, CodePage page)
{
    const std::string_view bytes(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(Char));
    return Convert(bytes, WideEncoding<Char>(), EncodingOf(page));
}

} // namespace

CodePage ServiceCodePage()
{
    // Relaxed order is enough, as no other data is published along with the page.
    return g_servicePage.load(std::memory_order_relaxed);
}

void SetServiceCodePage(CodePage page)
{
    g_servicePage = page;
}

bool IsLeadByte(char byte, CodePage page)
{
    // A plain char may be negative from 0x80 up, which would fail each of the ranges below.
    const auto value = static_cast<unsigned char>(byte);
    switch (page) {
    case CodePage::Japanese:
        // The gap from 0xA0 to 0xDF holds the single-byte half-width katakana, which must not
        // swallow the byte after them.
        return InRange(value, 0x81, 0x9F) || InRange(value, 0xE0, 0xFC);
    case CodePage::SimplifiedChinese:
    case CodePage::Korean:
    case CodePage::TraditionalChinese:
        return InRange(value, 0x81, 0xFE);
    default:
        return false;
    }
}

std::string MarkKoreanChars(std::string_view korean)
{
    std::string marked;
    for (size_t at = 0; at < korean.size(); ++at) {
        // A pair is copied whole and its trail byte stepped over, so "a" B0 A1 becomes "a" 1A B0
        // A1. A lead byte that ends the text has no partner and is copied unmarked.
        if (IsLeadByte(korean[at], CodePage::Korean) && at + 1 < korean.size())
            marked.append(1, kKoreanCharMark).append(korean.substr(at++, 2));
        else
            marked += korean[at];
    }
    return marked;
}

std::string PlainText(std::string_view text, CodePage page)
{
    return ByMarkedRuns<std::string>(text, page, [page](std::string_view run, CodePage runPage) {
        // Through UTF-8, so that a character that the page lacks becomes one '?', not one for each of its bytes.
        return runPage == page || IsAscii(run) ? std::string(run) : FromUtf8(ToUtf8(run, runPage), page);
    });
}

std::string WithoutCharMarks(std::string text)
{
    std::ranges::replace(text, kKoreanCharMark, '?');
    return text;
}

std::string ToUtf8(std::string_view text, CodePage page)
{
    return ByMarkedRuns<std::string>(text, page, [](std::string_view run, CodePage runPage) {
        return IsAscii(run) ? std::string(run) : Convert(run, EncodingOf(runPage), {"UTF-8"});
    });
}

std::string FromUtf8(std::string_view utf8, CodePage page)
{
    return IsAscii(utf8) ? std::string(utf8) : Convert(utf8, {"UTF-8"}, EncodingOf(page));
}

std::u32string ToUtf32(std::string_view text, CodePage page)
{
    return Widen<char32_t>(text, page);
}

std::u16string ToUtf16(std::string_view text, CodePage page)
{
    return Widen<char16_t>(text, page);
}

std::string FromUtf16(std::u16string_view text, CodePage page)
{
    return Narrow(text, page);
}
