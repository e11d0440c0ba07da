// Text helpers, all built on the one character stepper.
#include "base/Text.h"

#include "base/Numeric.h"

#include <cmath>
#include <cstdlib>

namespace {

// Steps through double-byte text from the front, so that a second byte that looks like a letter or
// a separator is not taken for one. CharLength decides the size of each step, and CharStart,
// FindText and the case conversion advance by it. ReplaceAll and Split search again in what is
// left after each hit, which is why that rest must begin on a character boundary. Trimming,
// cutting at a zero and parsing numbers work on plain bytes instead.
std::string ShiftLetters(std::string_view text, CodePage page, char from, char to)
{
    constexpr int kLetters = 26;
    std::string result(text);
    for (size_t at = 0; at < text.size(); at += CharLength(text, at, page)) {
        if (text[at] >= from && text[at] < from + kLetters)
            result[at] = static_cast<char>(text[at] - from + to);
    }
    return result;
}

} // namespace

size_t CharLength(std::string_view text, size_t offset, CodePage page)
{
    if (offset >= text.size())
        return 0;
    if (text[offset] == kKoreanCharMark && text.size() - offset >= kMarkedCharLength)
        return kMarkedCharLength;
    // A lead byte before a zero byte counts 1, so a terminator is not swallowed. Inside the text
    // the result is at least 1, which lets the stepping loops end.
    return IsLeadByte(text[offset], page) && offset + 1 < text.size() && text[offset + 1] != '\0' ? 2 : 1;
}

size_t CharStart(std::string_view text, size_t offset, CodePage page)
{
    if (offset >= text.size())
        return text.size();
    // A second byte can look like a lead byte, so boundaries are only known from the front.
    size_t start = 0;
    // With characters of 2, 1 and 2 bytes and offset 4, next runs 0, 2, 3, 5 and start ends at 3.
    for (size_t next = 0; next <= offset; next += CharLength(text, next, page))
        start = next;
    return start;
}

std::string_view CutToBytes(std::string_view text, size_t mostBytes, CodePage page)
{
    // The byte at mostBytes is the first that does not fit, so its whole character goes: a limit
    // of 3 on two 2-byte characters keeps 2 bytes.
    return text.substr(0, CharStart(text, mostBytes, page));
}

std::string_view UpToZero(std::string_view text)
{
    return text.substr(0, text.find('\0'));
}

size_t FindText(std::string_view text, std::string_view wanted, size_t from, CodePage page)
{
    for (size_t at = from; at < text.size(); at += CharLength(text, at, page)) {
        if (text.substr(at).starts_with(wanted))
            return at;
    }
    return std::string_view::npos;
}

std::string ReplaceAll(std::string_view text, std::string_view wanted, std::string_view replacement, CodePage page)
{
    std::string result;
    size_t at = 0;
    // An empty wanted text would match at 0 for ever, so it changes nothing. Replacements are not
    // searched again.
    while (!wanted.empty() && (at = FindText(text, wanted, 0, page)) != std::string_view::npos) {
        result.append(text.substr(0, at)).append(replacement);
        text.remove_prefix(at + wanted.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text, CodePage page)
{
    return ShiftLetters(text, page, 'A', 'a');
}

std::string ToUpper(std::string_view text, CodePage page)
{
    return ShiftLetters(text, page, 'a', 'A');
}

bool EqualsNoCase(std::string_view a, std::string_view b, CodePage page)
{
    return a.size() == b.size() && ToLower(a, page) == ToLower(b, page);
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    // In a text of blanks only, first is npos, and substr would throw.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

std::vector<std::string_view> Split(std::string_view text, char separator, CodePage page)
{
    std::vector<std::string_view> fields;
    for (size_t at; (at = FindText(text, {&separator, 1}, 0, page)) != std::string_view::npos;) {
        fields.push_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    // What follows the last separator is a field too, so "a," gives "a" and "", and an empty text
    // gives one empty field.
    fields.push_back(text);
    return fields;
}

int ParseInt(std::string_view text)
{
    return Saturate(ParseInt64(text));
}

int64_t ParseInt64(std::string_view text)
{
    // strtoll needs a terminated string, which a view does not promise, hence the copy.
    return std::strtoll(std::string(text).c_str(), nullptr, 10);
}

float ParseFloat(std::string_view text)
{
    const float value = std::strtof(std::string(text).c_str(), nullptr);
    // strtof accepts "inf" and "nan" and overflows to infinity; all of these become 0.
    return std::isfinite(value) ? value : 0.0f;
}

std::string SanitizeFileName(std::string_view name, CodePage page)
{
    constexpr std::string_view kForbidden = "\\/:*?\"<>|\x7f";
    std::string result;
    for (const std::string_view character : Characters(name, page)) {
        // No real second byte is below 0x40, so a lead byte cannot smuggle in a slash or a dot; one may still
        // carry a backslash or a bar, which every path reads as such. A marked Korean character starts with a
        // control byte.
        const auto last = static_cast<unsigned char>(character.back());
        const bool isForbidden = kForbidden.find(character.back()) != std::string_view::npos;
        // A lone lead byte is replaced as well, as it could pair with whatever byte is put after
        // it.
        const bool isUnsafe = character.size() == kMarkedCharLength ||
                              (character.size() == 2 ? last < 0x40 || isForbidden
                                                     : last < ' ' || isForbidden || IsLeadByte(character[0], page));
        result += isUnsafe ? "_" : character;
    }
    // ReplaceAll only sees pairs of dots, so a single "." needs its own case; "..." becomes "__.".
    return result == "." ? "_" : ReplaceAll(result, "..", "__", page);
}
