// Measuring, cutting and wrapping window texts.
#include "ui/framework/UIText.h"

#include "base/Text.h"
#include "core/ClientInfo.h"
#include "graphics/CTextDC.h"
#include "script/ItemInfo.h"

#include <algorithm>
#include <utility>

namespace {

// Measures texts, reads the markup inside them and cuts them by bytes or by pixels. The line
// splitters step from character to character, so that they do not cut inside one. Splitting by
// bytes runs on LineCutter, which holds the line's start, the reading position and the last break;
// wrapping by pixels runs on MeasureLine, whose callers take each measured line off the front of
// the text. Colour codes are recognised in two ways: strictly by IsColorCodeAt, and loosely by
// WrapsAsColorCode when lines are wrapped for display.
constexpr std::string_view kBlackCode = "^000000";
constexpr std::string_view kItemLinkStart = "^nItemID^";
constexpr std::string_view kEllipsis = "...";
constexpr size_t kCharsetTagLength = 3;

// -1 for any other byte.
int HexDigit(char byte)
{
    if (byte >= '0' && byte <= '9')
        return byte - '0';
    if (byte >= 'a' && byte <= 'f')
        return byte - 'a' + 10;
    return byte >= 'A' && byte <= 'F' ? byte - 'A' + 10 : -1;
}

size_t CountHexDigits(std::string_view text, size_t from, size_t most = std::string_view::npos)
{
    // Stops at the first other byte, at the end of the text or at `most`. A start past the end
    // counts 0, so callers need not check it.
    size_t count = 0;
    while (count < most && from + count < text.size() && HexDigit(text[from + count]) >= 0)
        ++count;
    return count;
}

// The offset after the character at an offset.
size_t CharNext(std::string_view text, size_t offset)
{
    return offset + CharLength(text, offset);
}

// What a stretch of text counts against a line of so many bytes: a marked Korean character counts the two bytes that
// it has in its own code page.
size_t LineBytes(std::string_view text)
{
    size_t marks = 0;
    for (std::string_view character : Characters(text))
        marks += character.size() == kMarkedCharLength;
    return text.size() - marks;
}

size_t SkipAll(std::string_view text, size_t offset, char byte)
{
    // The search gives npos when nothing else follows; the minimum turns that into the end of the
    // text.
    return std::min(text.find_first_not_of(byte, offset), text.size());
}

// Wrapping is lenient: one digit that is not zero among the six bytes after a caret is enough.
bool WrapsAsColorCode(std::string_view rest)
{
    const std::string_view code = rest.substr(0, kColorCodeLength);
    // Black needs its own test, because it has no digit above zero. "^1 apple" passes through its
    // 1, although IsColorCodeAt refuses it.
    return code.starts_with('^') &&
           (code == kBlackCode || std::ranges::any_of(code, [](char byte) { return HexDigit(byte) > 0; }));
}

// The bytes of the first line of `rest`, its line end included; always at least one character. Lines are cut between
// any two characters, and a colour code may be made to cost no width.
size_t MeasureLine(std::string_view rest, int width, bool codesAreFree, size_t& lineEndLength)
{
    lineEndLength = 0;
    int taken = 0;
    for (size_t at = 0; at < rest.size();) {
        if (rest[at] == '\r') {
            lineEndLength = rest.substr(at).starts_with("\r\n") ? 2 : 1;
            return at + lineEndLength;
        }
        const size_t next = CharNext(rest, at);
        taken += GetTextWidth(rest.substr(at, next - at));
        // The whole code's width comes off at the caret, before its digits are added. With glyphs
        // 6 pixels wide the caret gives 6 - 42 = -36, and the six digits bring the sum back to 0.
        if (codesAreFree && WrapsAsColorCode(rest.substr(at)))
            taken -= GetTextWidth(kBlackCode);
        // The first character is taken even when it is too wide; without that the callers' loops
        // would never end.
        if (taken > width && at > 0)
            return at;
        at = next;
    }
    return rest.size();
}

// Walks a text and cuts lines off it at the last space seen.
struct LineCutter {
    std::string_view text;
    TextLines lines = {};
    size_t start = 0;
    size_t at = 0;
    // Lies after a run of spaces, so the spaces stay at the end of the line they close. It counts
    // only while it is beyond `start`.
    size_t lastBreak = 0;

    bool AtEnd() const { return at >= text.size(); }
    bool IsAt(char byte) const { return !AtEnd() && text[at] == byte; }

    void SkipSpaces()
    {
        if (IsAt(' '))
            at = lastBreak = SkipAll(text, at, ' ');
    }

    void CutAt(size_t end)
    {
        lines.emplace_back(text.substr(start, end - start));
        start = end;
    }

    // Without a break in the present line the cut falls at the reading position, inside the word.
    void CutAtBreak() { CutAt(lastBreak > start ? lastBreak : at); }

    // Every line keeps the text's character set.
    TextLines Finish(bool tagAfterColorCode)
    {
        // What is left after the last cut becomes the final line.
        if (start < at)
            CutAt(at);
        const std::string_view tag = FindCharsetTag(text);
        // The first line is left alone. With the flag set, a line that opens with a colour code
        // keeps it in front: "^FF0000abc" and the tag "|00" become "^FF0000|00abc".
        for (size_t i = 1; i < lines.size(); ++i)
            lines[i].insert(tagAfterColorCode && IsColorCodeAt(lines[i], 0) ? kColorCodeLength : 0, tag);
        return std::move(lines);
    }
};

std::string ItemTableName(int itemId)
{
    ITEM_INFO item;
    item.SetItemId(itemId);
    return item.GetTableName();
}

} // namespace

Size GetTextSize(std::string_view text, const TextStyle& style)
{
    CTextDC measurer;
    measurer.SelectFont(style.font, style.height, style.bold);
    return measurer.GetTextExtent(text);
}

int GetTextWidth(std::string_view text, const TextStyle& style)
{
    return GetTextSize(text, style).width;
}

int GetTextHeight(std::string_view text, const TextStyle& style)
{
    return GetTextSize(text, style).height;
}

int GetVerticalTextHeight(std::string_view text, const TextStyle& style)
{
    int height = 0;
    // The characters are stacked, so their heights add up; a charset tag and whatever precedes it
    // are left out.
    for (std::string_view character : Characters(AfterCharsetTag(text)))
        height += GetTextHeight(character, style);
    return height;
}

int GetColorTextWidth(std::string_view text, const TextStyle& style)
{
    constexpr int kSlack = 6;
    const int width = GetTextWidth(text, style);
    // A text without a code parses to nothing, which counts as black and returns the plain width.
    if (ParseColorCode(text, FindColorCode(text)).value_or(kBlack) == kBlack)
        return width;
    return width - 2 * GetTextWidth(kBlackCode) + kSlack;
}

bool IsColorCodeAt(std::string_view text, size_t offset)
{
    constexpr size_t kDigits = kColorCodeLength - 1;
    // The count is capped at six, so in "^FF00001" the last digit is ordinary text.
    return offset < text.size() && text[offset] == '^' && CountHexDigits(text, offset + 1, kDigits) == kDigits;
}

size_t FindColorCode(std::string_view text, size_t from)
{
    // Only the starts of characters are tested, so a caret value inside a longer character is not
    // taken for a code.
    while (from < text.size() && !IsColorCodeAt(text, from))
        from += CharLength(text, from);
    return std::min(from, text.size());
}

std::optional<Bgr> ParseColorCode(std::string_view text, size_t offset)
{
    if (!IsColorCodeAt(text, offset))
        return {};
    uint32_t value = 0;
    // IsColorCodeAt has vouched for all six digits, so HexDigit cannot give -1 here. The text has
    // red first, hence the conversion from Rgb.
    for (char digit : text.substr(offset + 1, kColorCodeLength - 1))
        value = value * 16 + HexDigit(digit);
    return ToBgr(Rgb(value));
}

// There is always at least one run. "a^FF0000b^000000" with black incoming gives "a" in black, "b"
// in red and an empty run in black. The runs are views, so the text behind them must outlive them.
std::vector<ColorRun> SplitColorRuns(std::string_view text, Bgr incoming)
{
    std::vector<ColorRun> runs;
    for (Bgr colour = incoming;;) {
        const size_t code = FindColorCode(text);
        runs.push_back({text.substr(0, code), colour});
        if (code == text.size())
            return runs;
        colour = *ParseColorCode(text, code);
        text.remove_prefix(code + kColorCodeLength);
    }
}

std::string StripColorCodes(std::string_view text)
{
    std::string plain;
    for (const ColorRun& run : SplitColorRuns(text, kBlack))
        plain += run.text;
    return plain;
}

std::string_view FindCharsetTag(std::string_view text)
{
    // The result points into `text`, and AfterCharsetTag depends on that when it subtracts the two
    // addresses.
    if (!Config().multiLanguage)
        return {};
    for (size_t at = 0; at < text.size(); at += CharLength(text, at)) {
        if (text[at] == '|' && CountHexDigits(text, at + 1, 2) == 2)
            return text.substr(at, kCharsetTagLength);
    }
    return {};
}

std::string_view AfterCharsetTag(std::string_view text)
{
    const std::string_view tag = FindCharsetTag(text);
    // Anything before the tag goes too: "ab|00cd" leaves "cd".
    return tag.empty() ? text : text.substr(tag.data() - text.data() + tag.size());
}

std::string FitTextToWidth(std::string_view text, int width, const TextStyle& style)
{
    if (GetTextWidth(text, style) <= width)
        return std::string(text);
    // Room for the dots is set aside first. With glyphs 6 pixels wide and a width of 40,
    // "abcdefgh" starts at 18, reaches 36 after three characters and would need 42 for the fourth,
    // so "abc..." remains.
    int taken = GetTextWidth(kEllipsis, style);
    size_t end = 0;
    while (end < text.size()) {
        const size_t next = CharNext(text, end);
        taken += GetTextWidth(text.substr(end, next - end), style);
        if (taken > width)
            break;
        end = next;
    }
    return end == 0 ? std::string(text) : std::string(text.substr(0, end)).append(kEllipsis);
}

std::string TruncateText(std::string_view text, int bytes)
{
    size_t end = 0;
    // The comparison respects signs: a negative count lies below every offset, so nothing is taken
    // and the whole text is returned.
    while (end < text.size() && std::cmp_less_equal(CharNext(text, end), bytes))
        end = CharNext(text, end);
    return std::string(end == 0 ? text : text.substr(0, end));
}

std::string CutLine(std::string_view text, int bytes)
{
    const std::string_view tag = FindCharsetTag(text);
    std::string line;
    // The cut comes before the codes are removed, so their bytes use up part of the count. A
    // negative count is treated as 0.
    for (const ColorRun& run : SplitColorRuns(CutToBytes(text, std::max(bytes, 0)), kBlack)) {
        if (!run.text.empty())
            line.append(tag).append(run.text);
    }
    return line;
}

std::string ReverseTextChars(std::string_view text)
{
    std::string reversed;
    // Whole characters go to the front, so the bytes within each keep their order.
    for (std::string_view character : Characters(text))
        reversed.insert(0, character);
    return reversed;
}

std::optional<ItemLink> ParseItemLinkToken(std::string_view text, size_t offset)
{
    // The offset is checked first because substr throws for one beyond the end.
    if (offset >= text.size() || !text.substr(offset).starts_with(kItemLinkStart))
        return {};
    const size_t first = offset + kItemLinkStart.size();
    const size_t digits = CountHexDigits(text, first);
    if (digits == 0)
        return {};
    return ItemLink{.length = kItemLinkStart.size() + digits, .itemId = ParseInt(text.substr(first, digits))};
}

// With 5 bytes, "ab cdef" is read up to "ab cd" and cut after the space, giving "ab " and "cdef".
// The reading position is not set back; the next count merely starts from the new line's start.
TextLines SplitTextByBytes(std::string_view text, int bytes)
{
    LineCutter cutter{text};
    while (!cutter.AtEnd()) {
        cutter.at = CharNext(text, cutter.at);
        cutter.SkipSpaces();
        if (std::cmp_greater_equal(LineBytes(text.substr(cutter.start, cutter.at - cutter.start)), bytes))
            cutter.CutAtBreak();
    }
    return cutter.Finish(false);
}

TextLines SplitTextWithItemLinks(std::string_view text, int bytes, bool breakAtReturn)
{
    LineCutter cutter{text};
    // Signed: a count below 1 cuts after every step.
    const auto lineLimit = [&] { return static_cast<int64_t>(cutter.start) + bytes; };
    // This is an offset into the text, not a count. Whatever should cost nothing pushes it on:
    // with 20 bytes from offset 0, one colour code moves it from 20 to 27.
    int64_t limit = lineLimit();
    while (!cutter.AtEnd()) {
        if (breakAtReturn && cutter.IsAt('\r')) {
            cutter.CutAt(cutter.at);
            // The return and all newlines directly after it are dropped, so "\r\n\n" makes a
            // single break.
            cutter.start = cutter.at = SkipAll(text, cutter.at + 1, '\n');
            limit = lineLimit();
        } else if (IsColorCodeAt(text, cutter.at)) {
            cutter.at += kColorCodeLength;
            limit += static_cast<int64_t>(kColorCodeLength);
        } else if (const std::optional<ItemLink> link = ParseItemLinkToken(text, cutter.at)) {
            cutter.CutAt(cutter.at);
            // Both offsets land behind the token, so its markup appears in no line. An id of 0
            // adds no name.
            cutter.start = cutter.at += link->length;
            limit += static_cast<int64_t>(link->length);
            if (link->itemId != 0)
                cutter.lines.push_back(ItemTableName(link->itemId));
        } else {
            const size_t next = CharNext(text, cutter.at);
            // Only the byte that LineBytes spares a marked character is added; for other
            // characters this is 0.
            limit += static_cast<int64_t>(next - cutter.at - LineBytes(text.substr(cutter.at, next - cutter.at)));
            cutter.at = next;
        }

        cutter.SkipSpaces();
        const bool atNewline = cutter.IsAt('\n');
        if (atNewline)
            cutter.lastBreak = cutter.at++;
        if (atNewline || std::cmp_greater_equal(cutter.at, limit)) {
            cutter.CutAtBreak();
            limit = lineLimit();
        }
    }
    return cutter.Finish(true);
}

TextLines WrapTextLines(std::string_view text, int width)
{
    TextLines lines;
    if (GetTextWidth(text) < 1)
        return lines;
    while (!text.empty()) {
        size_t lineEnd = 0;
        const size_t length = MeasureLine(text, width, true, lineEnd);
        // The measured length includes the line end, so equal lengths mean that nothing else
        // stands on the line.
        lines.emplace_back(length > lineEnd ? text.substr(0, length - lineEnd) : " ");
        text.remove_prefix(length);
    }
    return lines;
}

std::vector<WrappedLine> WrapTextLinesEx(std::string_view text, int width)
{
    // Unlike the lines that are only shown, a text of nothing but line breaks keeps them, so that an edit's caret
    // follows Return.
    std::vector<WrappedLine> lines;
    while (!text.empty()) {
        size_t lineEnd = 0;
        const size_t length = MeasureLine(text, width, false, lineEnd);
        // Given enough width, "ab\r\ncd" becomes "ab\r\n" with the flag set and "cd" without it. A
        // break at the very end sets the flag but adds no empty line after it.
        lines.push_back({.text = std::string(text.substr(0, length)), .endsWithBreak = lineEnd > 0});
        text.remove_prefix(length);
    }
    return lines;
}
