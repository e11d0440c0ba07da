// Measuring, cutting and wrapping the texts that windows show, and the markup inside them.
#pragma once

#include "base/Colour.h"
#include "base/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

constexpr Bgr kBlack{0x000000};
constexpr Bgr kWhite{0xFFFFFF};

// The default is the interface's ordinary black text: {.colour = kWhite, .height = 14}.
struct TextStyle {
    Bgr colour = kBlack;
    int height = 12;
    int font = 0; // 0 is the interface font of the service's language
    bool bold = false;
};

using TextLines = std::vector<std::string>;

// Measures, in pixels. An empty text measures 0 both ways.

Size GetTextSize(std::string_view text, const TextStyle& style = {});
int GetTextWidth(std::string_view text, const TextStyle& style = {});
int GetTextHeight(std::string_view text, const TextStyle& style = {});
int GetVerticalTextHeight(std::string_view text, const TextStyle& style = {});
// An estimate that takes the text to hold two colour codes when its first one is not black.
int GetColorTextWidth(std::string_view text, const TextStyle& style = {});

// Colour codes: "^RRGGBB" changes the colour of what follows.

constexpr size_t kColorCodeLength = 7;

bool IsColorCodeAt(std::string_view text, size_t offset);
// The first code at or after the character boundary `from`; the text's size when there is none.
size_t FindColorCode(std::string_view text, size_t from = 0);
std::optional<Bgr> ParseColorCode(std::string_view text, size_t offset);
std::string StripColorCodes(std::string_view text);

struct ColorRun {
    std::string_view text; // may be empty
    Bgr colour;
};

// The stretches between the codes; the first has the incoming colour, the last the one in force at the end.
std::vector<ColorRun> SplitColorRuns(std::string_view text, Bgr incoming);

// The text's first charset tag, "|" and two hexadecimal digits. Empty outside multi-language mode.
std::string_view FindCharsetTag(std::string_view text);
std::string_view AfterCharsetTag(std::string_view text); // the whole text when it has none

// Cutting. When not even one character would remain, both give the whole text.

std::string FitTextToWidth(std::string_view text, int width, const TextStyle& style = {}); // ends in "..." when cut
std::string TruncateText(std::string_view text, int bytes);

// The first bytes of a text, less their colour codes.
std::string CutLine(std::string_view text, int bytes);
std::string ReverseTextChars(std::string_view text);

// Item links: "^nItemID^" and the item id.

struct ItemLink {
    size_t length = 0; // of the whole token
    int itemId = 0;
};

std::optional<ItemLink> ParseItemLinkToken(std::string_view text, size_t offset = 0);

// Splitting into lines of about so many bytes, after a space where there is one.

TextLines SplitTextByBytes(std::string_view text, int bytes);
// Colour codes do not count, "\n" ends a line, and a linked item's name gets a line of its own.
TextLines SplitTextWithItemLinks(std::string_view text, int bytes, bool breakAtReturn);

// Wrapping by pixels in the default style, between any two characters. "\r" or "\r\n" ends a line.

struct WrappedLine {
    std::string text; // with its line end
    bool endsWithBreak = false;

    bool operator==(const WrappedLine&) const = default;
};

// Colour codes take no room; the line end is dropped, and an empty line becomes a space. Nothing for a text that
// measures less than a pixel.
TextLines WrapTextLines(std::string_view text, int width);
// For editing: every byte is kept, also in a text of line breaks only, and colour codes are ordinary text.
std::vector<WrappedLine> WrapTextLinesEx(std::string_view text, int width);

// Link tags. An open tag without a close tag after it is plain text.

struct TagPair {
    std::string_view open;
    std::string_view close;
};

constexpr TagPair kUrlTags{"<URL>", "</URL>"};
constexpr TagPair kNaviTags{"<NAVI>", "</NAVI>"};
constexpr TagPair kItemLinkTags{"<ITEMLINK>", "</ITEMLINK>"};
constexpr TagPair kInfoTags{"<INFO>", "</INFO>"};

struct TaggedTextPart {
    int start = 0;  // bytes of displayed text before it
    Point position; // the caller's to fill
    std::string text;
    std::string info;
};

bool HasLinkTag(std::string_view text);
std::string StripTags(std::string_view text, const TagPair& tags); // what stands between the tags stays
std::string StripUrlTags(std::string_view text);
std::string StripNaviTags(std::string_view text);
std::string StripItemLinkTags(std::string_view text);
std::string RemoveInfoSections(std::string_view text); // tags and content
std::vector<TaggedTextPart> ParseTaggedText(std::string_view text, const TagPair& tags);
std::vector<TaggedTextPart> ParseUrlTags(std::string_view text);
std::vector<TaggedTextPart> ParseNaviTags(std::string_view text);
