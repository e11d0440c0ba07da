/*
 * Puts a name into one class by its bytes; the first test in Classify that matches decides, so
 * their order is part of the result.
 */
#include "replay/NameCheck.h"

#include <algorithm>

bool IsCyrillicLetter(uint8_t byte)
{
    return byte == 0xA8 || byte == 0xB8 || byte >= 0xC0;
}

bool IsAsciiLetter(uint8_t byte)
{
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
}

bool IsAsciiDigit(uint8_t byte)
{
    return byte >= '0' && byte <= '9';
}

bool IsSpace(uint8_t byte)
{
    return byte == ' ';
}

int CNameCheck::Classify(std::string_view name) const
{
    const auto all = [&](auto test) {
        return std::ranges::all_of(name, [&](char character) { return test(static_cast<uint8_t>(character)); });
    };
    // all_of holds for an empty range, so without this test first an empty name would come out as
    // kLatin.
    if (name.empty())
        return kEmpty;
    if (static_cast<int64_t>(name.size()) >= m_maxLength)
        return kTooLong;
    if (std::ranges::any_of(name, [](char character) { return IsSpace(static_cast<uint8_t>(character)); }))
        return kHasBlank;
    // Digits alone pass this test and the next; "123" is kLatin because this one comes first.
    if (all([](uint8_t byte) { return IsAsciiLetter(byte) || IsAsciiDigit(byte); }))
        return kLatin;
    if (all([](uint8_t byte) { return IsAsciiDigit(byte) || IsCyrillicLetter(byte); }))
        return kCyrillic;
    return kMixed;
}
