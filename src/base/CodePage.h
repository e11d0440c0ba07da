// Code pages, and conversion at the borders. Inside the client, strings are bytes in the service's code page.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Any Windows code page number may be cast to this; the names are those that the code asks for.
enum class CodePage : int {
    Thai = 874,
    Japanese = 932,
    SimplifiedChinese = 936,
    Korean = 949,
    TraditionalChinese = 950,
    Cyrillic = 1251,
    Western = 1252,
    Arabic = 1256,
    Vietnamese = 1258,
};

// The code page of the service's language; Korean until start-up has read the client information.
CodePage ServiceCodePage();
void SetServiceCodePage(CodePage page);

// Whether a byte opens a two-byte character.
bool IsLeadByte(char byte, CodePage page = ServiceCodePage());

// A Korean character inside text of any code page: this byte, then the character's two bytes in code page 949. The
// client's own Korean texts carry it, so that they read the same on every service. The byte is a control character
// in every page, and a trail byte is never below 0x40, so it cannot be part of another character.
constexpr char kKoreanCharMark = '\x1a';
constexpr size_t kMarkedCharLength = 3;

// Code page 949 text with each of its two-byte characters marked.
std::string MarkKoreanChars(std::string_view korean);

// The text as it leaves the client, in a file or a packet: bytes of the one code page alone, each marked Korean
// character written in that page, or as '?' where the page lacks it. On a Korean service the marks simply go.
std::string PlainText(std::string_view text, CodePage page = ServiceCodePage());

// Text from outside (typed, pasted, received or read back) with each mark byte made a '?', so that it can never pass
// for the client's own Korean text. The length stays, so offsets counted in the text still hold.
std::string WithoutCharMarks(std::string text);

// A character that the target lacks, or a broken one, becomes '?'. Marked Korean characters are read as such.
std::string ToUtf8(std::string_view text, CodePage page = ServiceCodePage());
std::string FromUtf8(std::string_view utf8, CodePage page = ServiceCodePage());
std::u32string ToUtf32(std::string_view text, CodePage page = ServiceCodePage());
std::u16string ToUtf16(std::string_view text, CodePage page = ServiceCodePage());
std::string FromUtf16(std::u16string_view text, CodePage page = ServiceCodePage());

template <size_t N> struct Utf8Literal {
    char bytes[N];

    constexpr Utf8Literal(const char (&text)[N])
    {
        for (size_t i = 0; i < N; ++i)
            bytes[i] = text[i];
    }
};

// A Korean literal in code page 949, converted on first use: a name or a key, such as a file name or a word that
// the player types. The string lives for ever, so a `const` table may keep a string_view of it.
template <Utf8Literal literal> const std::string& operator""_ko()
{
    static const std::string converted = FromUtf8(literal.bytes, CodePage::Korean);
    return converted;
}

// A Korean literal that the player reads: its characters are marked, so it is drawn in Korean on every service.
template <Utf8Literal literal> const std::string& operator""_kotext()
{
    static const std::string marked = MarkKoreanChars(operator""_ko<literal>());
    return marked;
}
