// Look-alike names, id codes and forms of address.
#include "session/TextRules.h"

#include "base/Numeric.h"
#include "base/Text.h"

#include <algorithm>

namespace {

bool LettersLookAlike(char a, char b)
{
    return a == b || (IsOneOf(a, 'I', 'l') && IsOneOf(b, 'I', 'l'));
}

// Over the length of the shorter text.
int CountAlike(std::string_view a, std::string_view b)
{
    int count = 0;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        count += LettersLookAlike(a[i], b[i]);
    return count;
}

// The matches left when the first letter of `name` that differs is taken for an added one.
int CountAlikeAroundInsertion(std::string_view name, std::string_view known, int length)
{
    int same = 0;
    while (same < length && LettersLookAlike(name[same], known[same]))
        ++same;
    // Without this return, a full match would make substr start at length + 1, which throws when
    // the name is exactly `length` bytes long.
    if (same == length)
        return same;
    // For "Marxcus" against "Marcus" with length 6, three letters agree, the x is skipped and "cu"
    // matches the start of "cus", which makes 5.
    return same + CountAlike(name.substr(same + 1, length - same - 1), known.substr(same));
}

} // namespace

bool HasEdgeSpace(std::string_view name)
{
    return name.starts_with(' ') || name.ends_with(' ');
}

bool HasControlCharacter(std::string_view text)
{
    // The byte is taken as unsigned because the bytes of Korean text from 128 up could be negative
    // as char and would then pass for control characters.
    return std::ranges::any_of(text, [](unsigned char byte) { return byte < ' ' || byte == 127; });
}

bool IsAsciiText(std::string_view text)
{
    return std::none_of(text.begin(), text.end(), [](char byte) { return byte & 0x80; });
}

// The commas are gone from the caller's text even when the answer is false. A text that is empty
// or held only commas gives true.
bool IsNumberText(std::string& text)
{
    std::erase(text, ',');
    return text.find_first_not_of("0123456789 ") == std::string::npos;
}

int CompareLookAlikeNames(std::string_view name, std::string_view known)
{
    constexpr int kAlike = 0;
    constexpr int kDifferent = 1;
    constexpr size_t kNameBytes = 23;
    name = name.substr(0, kNameBytes);
    known = known.substr(0, kNameBytes);
    const int extra = CountOf(name) - CountOf(known);
    const int common = std::min(CountOf(name), CountOf(known));

    // Letters put in front shift all that follows, so they are cut off before counting, and the
    // rest must then match in full. "xxAlice" against "Alice" has extra 2 and matches all 5
    // letters once two are removed.
    for (int prefix : {2, 1}) {
        if (InRange(extra, prefix, 4) && CountAlike(name.substr(prefix), known) == common)
            return kAlike;
    }
    if (!InRange(extra, -2, 2))
        return kDifferent;
    // Up to two of the common letters may differ in place. An inserted letter pushes one letter of
    // the known name out of the compared length, hence common - 1; a full match has already passed
    // the first test.
    const bool alike =
        CountAlike(name, known) >= common - 2 || CountAlikeAroundInsertion(name, known, common) == common - 1;
    return alike ? kAlike : kDifferent;
}

std::string MakeRswName(std::string_view mapFileName)
{
    std::string name(mapFileName);
    if (name.size() > 4)
        name.replace(name.size() - 3, 3, "rsw");
    return name;
}

// Each digit is exchanged for a different one, so two ids never share a code. 12345 becomes 30491
// and then "304-91"; a code of one or two digits gets no hyphen.
std::string FormatIdCode(uint32_t id)
{
    constexpr std::string_view kCodeDigits = "7304918625";
    if (id == 0)
        return {};
    std::string code = std::to_string(id);
    for (char& digit : code)
        digit = kCodeDigits[digit - '0'];
    if (code.size() > 2)
        code.insert(code.size() - 2, 1, '-');
    return code;
}

std::string AddressAsFemale(std::string_view text)
{
    struct Address {
        std::string_view male;
        std::string_view female;
    };
    // A word comes before any word that it begins with.
    static const Address kAddresses[] = {
        {"도련님은"_ko, "아가씨는"_ko}, {"도련님을"_ko, "아가씨를"_ko}, {"도련님과"_ko, "아가씨와"_ko},
        {"도련님"_ko, "아가씨"_ko},     {"아빠"_ko, "엄마"_ko},         {"형님"_ko, "누님"_ko},
        {"오빠"_ko, "언니"_ko},         {"형씨"_ko, "아가씨"_ko},
    };

    std::string result;
    while (!text.empty()) {
        const auto found = std::find_if(std::begin(kAddresses), std::end(kAddresses),
                                        [text](const Address& address) { return text.starts_with(address.male); });
        const bool replaced = found != std::end(kAddresses);
        // Unmatched text is passed over by whole characters, so that a match cannot begin at the
        // second byte of a Korean character.
        const size_t length = replaced ? found->male.size() : CharLength(text, 0);
        result += replaced ? found->female : text.substr(0, length);
        text.remove_prefix(length);
    }
    return result;
}
