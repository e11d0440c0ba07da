// Splitting messages into lines, and the links that lie over them.
#include "ui/controls/UITextViewer.h"

#include "base/Numeric.h"
#include "base/Text.h"
#include "ui/controls/TextLinks.h"
#include "ui/controls/UIScrollBar.h"
#include "ui/controls/UITextButton.h"

#include <utility>

// Splits messages into lines, lays clickable buttons over the links in them and draws the text to
// match the scrolling. AddText picks one way of splitting. A message with link tags is split
// without them, and AddLinks then searches the finished lines for one kind of link at a time and
// records its buttons in m_links. PlaceLinks shows, hides and moves those buttons by the line
// stored with them, so it has to run after the top line or the sideways shift changes. A click
// comes back through OnMsg, where the button's id selects the table row whose function follows the
// link.
struct UITextViewer::LinkKind {
    TagPair tags;
    ButtonId id;
    Bgr colour;
    Bgr hoverColour;
    void (*follow)(const LinkParts&);
};

namespace {

constexpr int kLineHeight = 18;
constexpr int kUsualLineBytes = 35;
constexpr int kOutlinedLineBytes = 38;
constexpr Point kTextInset{3, 4};
constexpr Point kLinkInset{2, 3};

constexpr ButtonId kWebLink{400};
constexpr ButtonId kRouteLink{401};
constexpr ButtonId kItemLink{427};

constexpr UITextViewer::LinkKind kLinkKinds[] = {
    {kItemLinkTags, kItemLink, Bgr::Of(0x00, 0xA3, 0xE6), Bgr::Of(0x00, 0xB7, 0xEF), FollowItemLink},
    {kUrlTags, kWebLink, Bgr::Of(0x00, 0xA3, 0xE6), Bgr::Of(0x00, 0xB7, 0xEF), FollowWebLink},
    {kNaviTags, kRouteLink, Bgr::Of(0x4A, 0x93, 0xF4), Bgr::Of(0x64, 0x78, 0xFF), FollowRouteLink},
};

// Web, route, then item tags: a tag that only comes together once another kind is gone is taken in this order.
std::string StripLinkTags(std::string text, const UITextViewer::LinkKind* kept = nullptr)
{
    for (const TagPair* tags : {&kUrlTags, &kNaviTags, &kItemLinkTags}) {
        // The kept kind is recognised by its opening tag: a LinkKind holds its own copy of the tag
        // pair, so addresses would never match.
        if (!kept || kept->tags.open != tags->open)
            text = StripTags(text, *tags);
    }
    return text;
}

// Splitting drops and adds bytes, so a link is found by its text, after as many occurrences as stood before it.
size_t FindAgain(std::string_view text, std::string_view wanted, std::string_view before)
{
    // An empty text would not move the search below forward; npos makes AddLinks create no button.
    if (wanted.empty())
        return text.npos;
    size_t at = FindText(text, wanted);
    // One step in the text for each occurrence in what stood before: with one "Sword" ahead of the
    // link, the second "Sword" is taken.
    for (size_t seen = FindText(before, wanted); seen != before.npos && at != text.npos;
         seen = FindText(before, wanted, seen + wanted.size()))
        at = FindText(text, wanted, at + wanted.size());
    return at;
}

void FollowLink(const UITextButton& button)
{
    LinkParts parts;
    for (int i = 0; i < button.GetPartCount(); ++i)
        parts.push_back(button.GetPart(i));
    if (const auto* kind = FindRow(kLinkKinds, &UITextViewer::LinkKind::id, button.ControlId()))
        kind->follow(parts);
}

} // namespace

UITextViewer::UITextViewer(ListBackground background) : UIListBox(background)
{
    m_background = GetColorChip(18, 2);
    m_lineHeight = kLineHeight;
}

void UITextViewer::AddLines(const TextLines& lines)
{
    for (const std::string& line : lines)
        AddItem(line);
}

void UITextViewer::AddText(std::string_view text, const TextSplit& split)
{
    const int bytes = split.bytesPerLine != 0 ? split.bytesPerLine : kUsualLineBytes;
    // The last call decides for the whole view: OnDraw outlines the earlier lines too, or none.
    m_isOutlined = bytes == TextSplit::kOutlined;
    if (m_isOutlined) {
        AddLines(SplitTextByBytes(text, kOutlinedLineBytes));
    } else if (split.wrapToWidth) {
        // With breakAtReturn, a 300 pixel view and a 12 pixel bar leave 300 - 4 - (12 + 2) = 282
        // pixels for the text.
        AddLines(WrapTextLines(text, Width() - 4 - (split.breakAtReturn ? VerticalBar()->Width() + 2 : 0)));
    } else if (HasLinkTag(text)) {
        // Taken before the lines go in, so that AddLinks searches this message alone and not equal
        // words in older ones.
        const int firstLine = LineCount();
        AddLines(
            SplitTextWithItemLinks(RemoveInfoSections(StripLinkTags(std::string(text))), bytes, split.breakAtReturn));
        for (const LinkKind& kind : kLinkKinds)
            AddLinks(text, kind, firstLine);
    } else {
        AddLines(SplitTextWithItemLinks(text, bytes, split.breakAtReturn));
    }
    Invalidate();
}

// A link that was split over lines gets a button on each of them.
void UITextViewer::AddLinks(std::string_view message, const LinkKind& kind, int firstLine)
{
    // Colour codes and the tags of the other kinds go, as the joined lines lack them too; the
    // kind's own tags stay to be parsed.
    const std::string tagged = StripLinkTags(StripColorCodes(message), &kind);
    const std::string shown = RemoveInfoSections(StripTags(tagged, kind.tags));
    std::string joined;
    for (int line = firstLine; line < LineCount(); ++line)
        joined += PlainLine(line);

    for (const TaggedTextPart& part : ParseTaggedText(tagged, kind.tags)) {
        const size_t start = FindAgain(joined, part.text, shown.substr(0, part.start));
        size_t lineStart = 0;
        for (int line = firstLine; line < LineCount() && start != joined.npos; ++line) {
            const size_t lineEnd = lineStart + PlainLine(line).size();
            const size_t from = std::max(start, lineStart);
            const size_t to = std::min(start + part.text.size(), lineEnd);
            // The overlap of link and line. With the lines "Go to Pron" and "tera now", "Prontera"
            // covers 6 to 14: the first line gives 6 to 10, the second 10 to 14. A line outside
            // that span gives no button.
            if (from < to) {
                const int x = GetTextWidth(joined.substr(lineStart, from - lineStart));
                AddLinkButton(kind, joined.substr(from, to - from), part.info, {x, line});
            }
            lineStart = lineEnd;
        }
    }
    PlaceLinks();
}

std::string UITextViewer::PlainLine(int line) const
{
    return StripColorCodes(AfterCharsetTag(m_lines[line].text));
}

void UITextViewer::AddLinkButton(const LinkKind& kind, std::string_view text, std::string_view info, Point place)
{
    UITextButton* button = AddChild(std::make_unique<UITextButton>());
    button->SetText(text, {.colour = kind.colour}, false, true);
    button->m_hoverColour = kind.hoverColour;
    button->m_itemValue = place.y;
    button->SetId(kind.id);
    button->FitToWidth(GetTextWidth(text) + 1, button->Height());
    if (!info.empty()) {
        for (std::string_view piece : Split(info, ','))
            button->AddPart(piece);
    }
    m_links.push_back({button, place});
}

void UITextViewer::PlaceLinks()
{
    // Rows kept free below the lines come off the view first: more of them than it holds hide every link.
    const int end = m_topLine + VisibleRows() - m_extraRows;
    for (const auto& [button, place] : m_links) {
        const bool isInView = m_topLine <= place.y && place.y < end;
        if (button->GetShow() != isInView)
            button->SetActive(isInView);
        button->Move(kLinkInset + Point{place.x - m_shift, RowTop(place.y)});
    }
}

void UITextViewer::ClearItems()
{
    UIListBox::ClearItems();
    // The list is emptied before the buttons are deleted, so m_links holds no pointer to a deleted
    // one in the meantime.
    for (const Link& link : std::exchange(m_links, {}))
        DeleteChild(link.button);
}

MsgArg UITextViewer::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::ScrollRows:
    case WindowMsg::ScrollColumns:
    case WindowMsg::PageUp:
    case WindowMsg::PageDown:
    case WindowMsg::PageLeft:
    case WindowMsg::PageRight: {
        // The base class changes the position first; placing the links before that would use the
        // old one.
        const MsgArg moved = UIListBox::OnMsg(sender, msg, args);
        PlaceLinks();
        return moved;
    }
    case WindowMsg::KeyUp:
    case WindowMsg::KeyDown:
        if (IsScrollable())
            SendMsg(VerticalBar(), WindowMsg::ScrollRows, msg == WindowMsg::KeyUp ? -1 : 1);
        return {};
    case WindowMsg::AddText:
        AddText(args[0].Text(), {args[1].Int(), args[2].Bool(), args[3].Bool()});
        return {};
    case WindowMsg::TextClicked:
        if (const auto* button = dynamic_cast<const UITextButton*>(sender))
            FollowLink(*button);
        return {};
    default:
        return UIListBox::OnMsg(sender, msg, args);
    }
}

// The colour that the codes of the lines above the view leave in force.
Bgr UITextViewer::ColourAtTop() const
{
    // Walks upward to the nearest line that splits into more than one run; the colour of its last
    // run carries over.
    for (int line = std::min(m_topLine, LineCount()) - 1; line >= 0; --line) {
        if (const std::vector<ColorRun> runs = SplitColorRuns(m_lines[line].text, kBlack); runs.size() > 1)
            return runs.back().colour;
    }
    return kBlack;
}

void UITextViewer::OnDraw()
{
    ClearBackground();
    PlaceLinks();
    Bgr colour = ColourAtTop();
    // Free rows are taken off the line height here; more of them than its pixels leave the view empty.
    const int pitch = m_lineHeight - m_extraRows;
    const int rows = Height() / (pitch == 0 ? 1 : pitch);
    // Each coloured line starts in the colour that the one before it ended in; outlined lines take
    // no part in that.
    for (int line = m_topLine; line < std::min(m_topLine + rows, LineCount()); ++line) {
        const Point at = kTextInset + Point{0, RowTop(line)};
        if (m_isOutlined)
            TextOutOutline(at, m_lines[line].text);
        else
            colour = TextOutColor(at, m_lines[line].text, {.colour = colour});
    }
}
