// The checked formatter: it parses each conversion itself and hands only well-formed ones to fmt.
#include "base/Format.h"

#include "base/Numeric.h"

#include <fmt/printf.h>
#include <optional>

namespace {

// Formats text, numbers and times from formats that come as data. FormatList cuts the format at
// each percent sign, ParseConversion splits off one conversion, and Render checks it against the
// kind of the next argument. Texts and single characters are padded here, numbers go to fmt with a
// rebuilt conversion, and whatever does not fit follows the caller's Unfitting choice. FormatTime
// does the same for strftime, one known letter at a time.
struct Conversion {
    std::string_view whole;  // from the percent sign to the letter
    std::string_view layout; // flags, width and precision
    bool isWide = false;
    char letter = 0;
};

// The text starts with a percent sign.
Conversion ParseConversion(std::string_view text)
{
    // Three digits bound what a data file can make a conversion allocate.
    constexpr size_t kMostDigits = 3;
    size_t at = 1;
    const auto skip = [&](std::string_view set, size_t most) {
        for (; most > 0 && at < text.size() && set.find(text[at]) != std::string_view::npos; --most)
            ++at;
    };
    skip("-+ #0", text.size());
    // In "%12345d" the width ends at 123 and '4' is taken for the letter. That letter is unknown,
    // so the conversion counts as unfitting and "5d" follows as ordinary text.
    skip("0123456789", kMostDigits);
    if (text.substr(at).starts_with('.')) {
        ++at;
        skip("0123456789", kMostDigits);
    }

    // The layout leaves out the percent sign and the size: "%-8.3lld" gives "-8.3".
    Conversion conversion{.layout = text.substr(1, at - 1)};
    // The longer "ll" comes before "l"; otherwise "%lld" would end with the letter 'l'.
    for (const std::string_view size : {"I64", "ll", "l", "h"}) {
        if (text.substr(at).starts_with(size)) {
            conversion.isWide = size.size() > 1;
            at += size.size();
            break;
        }
    }
    // A percent sign that ends the text, with or without a layout, leaves the letter zero, which
    // no list of letters contains.
    if (at < text.size())
        conversion.letter = text[at++];
    conversion.whole = text.substr(0, at);
    return conversion;
}

bool IsAmong(char letter, std::string_view letters)
{
    return letters.find(letter) != std::string_view::npos;
}

// Widths count bytes, as the windows do; fmt would count them as UTF-8.
std::string RenderText(std::string_view layout, std::string text)
{
    const size_t dot = layout.find('.');
    const auto number = [](std::string_view digits) {
        // A left-aligned width such as "-10" reads as a negative number, so the sign is dropped
        // here. No digits give 0, so "%.s" prints no text.
        return size_t(std::abs(std::atoi(std::string(digits).c_str())));
    };
    if (dot != std::string_view::npos)
        text.resize(std::min(text.size(), number(layout.substr(dot + 1))));
    // The precision has cut the text before it is padded: "abcdef" under "%-5.3s" becomes "abc"
    // and two spaces.
    const size_t width = number(layout.substr(0, dot));
    if (text.size() < width)
        text.insert(IsAmong('-', layout) ? text.size() : 0, width - text.size(), ' ');
    return text;
}

std::optional<std::string> Render(const Conversion& conversion, const MsgArg& arg)
{
    const char letter = conversion.letter;
    // The size is left out because fmt knows the argument's real type.
    const std::string format = fmt::format("%{}{}", conversion.layout, letter);
    if (arg.GetKind() == MsgArg::Kind::Text && letter == 's')
        return RenderText(conversion.layout, arg.Text());
    if (arg.GetKind() == MsgArg::Kind::Float && IsAmong(letter, "feEgG"))
        return fmt::sprintf(format, static_cast<double>(arg.Float()));
    if (arg.GetKind() != MsgArg::Kind::Integer)
        return std::nullopt;
    if (letter == 'c')
        return RenderText(conversion.layout, std::string(1, static_cast<char>(arg.Int())));
    if (IsAmong(letter, "di"))
        return fmt::sprintf(format, arg.Int64());
    if (!IsAmong(letter, "uxXo"))
        return std::nullopt;
    // A value that Int() cannot hold is printed from all 64 bits even without a size in the
    // format, so 5000000000 under "%u" is not cut.
    const bool isWide = conversion.isWide || arg.Int64() != arg.Int();
    return fmt::sprintf(format, isWide ? static_cast<uint64_t>(arg.Int64()) : uint64_t{arg.UInt()});
}

} // namespace

std::string FormatList(std::string_view format, std::initializer_list<MsgArg> args, Unfitting unfitting)
{
    std::string result;
    const MsgArg* next = args.begin();
    for (size_t at; (at = format.find('%')) != std::string_view::npos;) {
        result += format.substr(0, at);
        const Conversion conversion = ParseConversion(format.substr(at));
        format.remove_prefix(at + conversion.whole.size());
        const std::string unfit = unfitting == Unfitting::AsItStands ? std::string(conversion.whole) : "";
        // "%%" and unknown letters take no argument. A known letter uses one up even when its kind
        // does not fit, so that the later conversions keep theirs.
        if (conversion.whole == "%%")
            result += '%';
        else if (next != args.end() && IsAmong(conversion.letter, "diuxXocsfeEgG"))
            result += Render(conversion, *next++).value_or(unfit);
        else
            result += unfit;
    }
    return result.append(format);
}

std::string FormatTime(std::string_view format, const std::tm& time)
{
    std::string result;
    for (size_t at = 0; at < format.size(); ++at) {
        // Zero stands for an ordinary character or a percent sign at the very end; both are copied
        // as they are.
        const char letter = format[at] == '%' && at + 1 < format.size() ? format[at + 1] : '\0';
        if (!IsAmong(letter, "aAbBcdHIjmMpSUwWxXyYZ%")) {
            result += format[at];
            continue;
        }
        const char conversion[] = {'%', letter, '\0'};
        char field[64];
        // strftime returns the length it wrote, and 0 for an empty field, which then adds nothing.
        result.append(field, std::strftime(field, sizeof field, conversion, &time));
        ++at;
    }
    return result;
}

std::string MakeCommaNumber(int64_t value)
{
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Works from the right, so an inserted comma does not shift the places still to come: 1234567
    // gets one at 4, then at 1. Stopping at the first digit keeps -123 from becoming "-,123".
    for (int at = CountOf(text) - 3; at > firstDigit; at -= 3)
        text.insert(at, 1, ',');
    return text;
}
