// The table of the languages that have a character set or a folder of their own.
#include "ui/framework/LanguageIds.h"

#include "base/Numeric.h"

namespace {

constexpr uint16_t kPrimaryMask = 0x3FF;
constexpr int kTraditionalCharset = 136;

struct LanguageRow {
    std::string_view code;
    uint16_t id = 0;
    // A row without a charset has 0, which is also what CharsetFromLangId gives for a language
    // without a row.
    int charset = 0;
};

constexpr LanguageRow kLanguages[] = {
    {"ar", 0x01, 178}, {"bg", 0x02, 204}, {"zh", 0x04, 134}, {"cs", 0x05, 238}, {"de", 0x07},      {"el", 0x08, 161},
    {"he", 0x0D, 177}, {"hu", 0x0E, 238}, {"it", 0x10},      {"ja", 0x11, 128}, {"ko", 0x12, 129}, {"pl", 0x15, 238},
    {"pt", 0x16},      {"ro", 0x18, 238}, {"ru", 0x19, 204}, {"hr", 0x1A, 238}, {"sk", 0x1B, 238}, {"th", 0x1E, 222},
    {"tr", 0x1F, 162}, {"uk", 0x22, 204}, {"be", 0x23, 204}, {"sl", 0x24, 238}, {"et", 0x25, 186}, {"lv", 0x26, 186},
    {"lt", 0x27, 186}, {"vi", 0x2A, 163}, {"mk", 0x2F, 238},
};

} // namespace

LanguageId PrimaryLanguage(LanguageId language)
{
    // Drops the variant: 0x0804 becomes 0x04, plain Chinese.
    return static_cast<LanguageId>(Raw(language) & kPrimaryMask);
}

LanguageId LanguageOfLocale(std::string_view locale)
{
    // These must be caught before the locale is cut at its underscore, because "zh" alone finds
    // the row for 0x04 and the variant would be lost.
    if (IsOneOf(locale, "zh_TW", "zh_HK", "zh_MO"))
        return LanguageId::TraditionalChinese;
    // "pt_BR" is looked up as "pt" and gives 0x16. Without an underscore the whole text is the
    // code.
    const LanguageRow* row = FindRow(kLanguages, &LanguageRow::code, locale.substr(0, locale.find('_')));
    return row ? static_cast<LanguageId>(row->id) : LanguageId::English;
}

int CharsetFromLangId(LanguageId language)
{
    // Has to come before the mask: 0x0404 would also become 0x04 and get 134, the charset of
    // simplified Chinese, instead of 136.
    if (language == LanguageId::TraditionalChinese)
        return kTraditionalCharset;
    const LanguageRow* row = FindRow(kLanguages, &LanguageRow::id, Raw(PrimaryLanguage(language)));
    return row ? row->charset : 0;
}
