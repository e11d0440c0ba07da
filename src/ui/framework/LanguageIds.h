// Languages by their Windows numbers, and the character sets that they are written in.
#pragma once

#include <cstdint>
#include <string_view>

// The primary language is in the low ten bits and its variant above them. Any number may be cast to this.
enum class LanguageId : uint16_t {
    Arabic = 0x01,
    Chinese = 0x04,
    German = 0x07,
    English = 0x09,
    Italian = 0x10,
    Korean = 0x12,
    Portuguese = 0x16,
    Turkish = 0x1F,
    TraditionalChinese = 0x0404,
    SimplifiedChinese = 0x0804,
};

LanguageId PrimaryLanguage(LanguageId language);

// From a locale name such as "pt_BR"; English for one that is not known.
LanguageId LanguageOfLocale(std::string_view locale);

// The number that a charset tag carries; 0 for the western languages.
int CharsetFromLangId(LanguageId language);
