// Tests of single bytes, and a classifier of names by the letters they are made of.
#pragma once

#include <cstdint>
#include <string_view>

// The letters of code page 1251: 0xA8, 0xB8 and 0xC0 to 0xFF.
bool IsCyrillicLetter(uint8_t byte);
bool IsAsciiLetter(uint8_t byte);
bool IsAsciiDigit(uint8_t byte);
bool IsSpace(uint8_t byte); // the blank only

class CNameCheck {
public:
    enum Class : int {
        kLatin = 2,    // ASCII letters and digits
        kCyrillic = 4, // Cyrillic letters and digits
        kEmpty = -2,
        kTooLong = -8, // not shorter than the maximum, in bytes
        kMixed = -32,  // anything else
        kHasBlank = -64,
    };

    explicit CNameCheck(int maxLength) : m_maxLength(maxLength) {}

    int Classify(std::string_view name) const;

private:
    int m_maxLength = 0;
};
