// Walking, cutting, comparing and parsing text without splitting a double-byte character.
#pragma once

#include "base/CodePage.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The bytes of the character at an offset: 3 for a marked Korean one, else 2 or 1, and 0 past the end. A lead byte
// at the very end counts 1.
size_t CharLength(std::string_view text, size_t offset, CodePage page = ServiceCodePage());

// The start of the character that holds the byte at an offset; the text's size for an offset past the end.
size_t CharStart(std::string_view text, size_t offset, CodePage page = ServiceCodePage());

// for (std::string_view character : Characters(text))
class Characters {
public:
    explicit Characters(std::string_view text, CodePage page = ServiceCodePage()) : m_rest(text), m_page(page) {}

    Characters begin() const { return *this; }
    std::nullptr_t end() const { return nullptr; }
    bool operator!=(std::nullptr_t) const { return !m_rest.empty(); }
    std::string_view operator*() const { return m_rest.substr(0, CharLength(m_rest, 0, m_page)); }
    void operator++() { m_rest.remove_prefix(CharLength(m_rest, 0, m_page)); }

private:
    std::string_view m_rest;
    CodePage m_page;
};

// The longest run of whole characters that fits in so many bytes.
std::string_view CutToBytes(std::string_view text, size_t mostBytes, CodePage page = ServiceCodePage());

// The text before its first zero byte.
std::string_view UpToZero(std::string_view text);

// Where a text first stands at a character boundary, at or after the boundary `from`; npos when nowhere.
size_t FindText(std::string_view text, std::string_view wanted, size_t from = 0, CodePage page = ServiceCodePage());
std::string ReplaceAll(std::string_view text, std::string_view wanted, std::string_view replacement,
                       CodePage page = ServiceCodePage());

// Only ASCII letters have a case; the second byte of a character is left alone.
std::string ToLower(std::string_view text, CodePage page = ServiceCodePage());
std::string ToUpper(std::string_view text, CodePage page = ServiceCodePage());
bool EqualsNoCase(std::string_view a, std::string_view b, CodePage page = ServiceCodePage());

// Without the spaces, tabs and line ends around it.
std::string_view Trim(std::string_view text);

// The stretches between separators, empty ones included. The views point into the text.
std::vector<std::string_view> Split(std::string_view text, char separator, CodePage page = ServiceCodePage());

// The number that a text starts with, after blanks and a sign; 0 when there is none. Too large a number saturates.
int ParseInt(std::string_view text);
int64_t ParseInt64(std::string_view text);
float ParseFloat(std::string_view text);

// Makes a name from a server, a replay or the player safe as one component of a path: separators, wildcards,
// control bytes and the dots of ".." become '_'.
std::string SanitizeFileName(std::string_view name, CodePage page = ServiceCodePage());
