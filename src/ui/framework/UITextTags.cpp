// The link tags inside texts from the server.
#include "base/Numeric.h"
#include "base/Text.h"
#include "ui/framework/UIText.h"

namespace {

// Takes texts apart at pairs of open and close tags. TakeSection does the scanning: each call
// hands back what stood before and inside the next closed pair and shortens the caller's view, so
// callers loop until it gives nothing and are left with the tail. The stripping functions join the
// pieces again, while ParseTaggedText turns each section into a part with its offset in the
// displayed text.
constexpr size_t kNowhere = std::string_view::npos;

struct Section {
    std::string_view before;
    std::string_view inside;
};

// Takes the text through the next closed section off the front of `rest`.
std::optional<Section> TakeSection(std::string_view& rest, const TagPair& tags)
{
    const size_t open = FindText(rest, tags.open);
    if (open == kNowhere)
        return {};
    const size_t first = open + tags.open.size();
    // The search starts behind the open tag, so a stray close tag before it is ignored. On failure
    // `rest` is untouched, and callers still append it.
    const size_t close = FindText(rest, tags.close, first);
    if (close == kNowhere)
        return {};
    const Section section{rest.substr(0, open), rest.substr(first, close - first)};
    rest.remove_prefix(close + tags.close.size());
    return section;
}

TaggedTextPart PartOf(std::string_view inside)
{
    TaggedTextPart part;
    const size_t open = FindText(inside, kInfoTags.open);
    // Without an info tag the offset is npos and substr takes everything. "Shop<INFO>12</INFO>"
    // gives the text "Shop" and the info "12"; an unclosed info runs to the end.
    part.text = inside.substr(0, open);
    if (open != kNowhere) {
        const std::string_view info = inside.substr(open + kInfoTags.open.size());
        part.info = info.substr(0, FindText(info, kInfoTags.close));
    }
    return part;
}

} // namespace

bool HasLinkTag(std::string_view text)
{
    // Open tags alone decide, so an unclosed link counts as well.
    const auto has = [text](const TagPair& tags) { return FindText(text, tags.open) != kNowhere; };
    return has(kUrlTags) || has(kItemLinkTags) || has(kNaviTags);
}

std::string StripTags(std::string_view text, const TagPair& tags)
{
    std::string stripped;
    while (const std::optional<Section> section = TakeSection(text, tags))
        stripped.append(section->before).append(section->inside);
    return stripped.append(text);
}

std::string StripUrlTags(std::string_view text)
{
    return StripTags(text, kUrlTags);
}

std::string StripNaviTags(std::string_view text)
{
    return StripTags(text, kNaviTags);
}

std::string StripItemLinkTags(std::string_view text)
{
    return StripTags(text, kItemLinkTags);
}

std::string RemoveInfoSections(std::string_view text)
{
    std::string shown;
    while (const std::optional<Section> section = TakeSection(text, kInfoTags))
        shown.append(section->before);
    return shown.append(text);
}

std::vector<TaggedTextPart> ParseTaggedText(std::string_view text, const TagPair& tags)
{
    std::vector<TaggedTextPart> parts;
    int shownBytes = 0;
    while (const std::optional<Section> section = TakeSection(text, tags)) {
        TaggedTextPart& part = parts.emplace_back(PartOf(section->inside));
        // For "Go <URL>here</URL> or <URL>there</URL>" the first part starts at 3 and ends at 7; "
        // or " adds 4, so the second starts at 11.
        part.start = shownBytes + CountOf(RemoveInfoSections(section->before));
        shownBytes = part.start + CountOf(part.text);
    }
    return parts;
}

std::vector<TaggedTextPart> ParseUrlTags(std::string_view text)
{
    return ParseTaggedText(text, kUrlTags);
}

std::vector<TaggedTextPart> ParseNaviTags(std::string_view text)
{
    return ParseTaggedText(text, kNaviTags);
}
