// Splitting messages into lines, and the links that lie over them.
#include "ui/controls/UITextViewer.h"

#include "base/Numeric.h"
#include "base/Text.h"
#include "ui/controls/TextLinks.h"
#include "ui/controls/UIScrollBar.h"
#include "ui/controls/UITextButton.h"

#include <utility>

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

std::string StripLinkTags(std::string text, const UITextViewer::LinkKind* kept = nullptr)
{
    for (const UITextViewer::LinkKind& kind : kLinkKinds) {
        if (&kind != kept)
            text = StripTags(text, kind.tags);
    }
    return text;
}

int CountOccurrences(std::string_view text, std::string_view wanted)
{
    int count = 0;
    for (size_t at = FindText(text, wanted); at != text.npos; at = FindText(text, wanted, at + wanted.size()))
        ++count;
    return count;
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
    m_isOutlined = bytes == TextSplit::kOutlined;
    if (m_isOutlined) {
        AddLines(SplitTextByBytes(text, kOutlinedLineBytes));
    } else if (split.wrapToWidth) {
        AddLines(WrapTextLines(text, Width() - 4 - (split.breakAtReturn ? VerticalBar()->Width() + 2 : 0)));
    } else if (HasLinkTag(text)) {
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

void UITextViewer::AddLinks(std::string_view message, const LinkKind& kind, int firstLine)
{
    const std::string tagged = StripLinkTags(StripColorCodes(message), &kind);
    const std::string shown = RemoveInfoSections(StripTags(tagged, kind.tags));
    for (const TaggedTextPart& part : ParseTaggedText(tagged, kind.tags)) {
        if (part.text.empty())
            continue;
        UITextButton* button = AddChild(std::make_unique<UITextButton>());
        button->SetText(part.text, {.colour = kind.colour}, false, true);
        button->m_hoverColour = kind.hoverColour;
        button->SetId(kind.id);
        button->FitToWidth(GetTextWidth(part.text) + 1, button->Height());
        if (!part.info.empty()) {
            for (std::string_view piece : Split(part.info, ','))
                button->AddPart(piece);
        }

        // A link that was split over two lines gets a line of its own after the message.
        const int earlier = CountOccurrences(shown.substr(0, part.start), part.text);
        std::optional<Point> place = FindInLines(part.text, earlier, firstLine);
        if (!place) {
            place = {0, LineCount()};
            AddItem(part.text);
        }
        button->m_itemValue = place->y;
        m_links.push_back({button, *place});
    }
    PlaceLinks();
}

// The x and the line at which a text stands, after so many earlier occurrences.
std::optional<Point> UITextViewer::FindInLines(std::string_view text, int skipped, int firstLine) const
{
    for (int line = firstLine; line < LineCount(); ++line) {
        const std::string plain = StripColorCodes(m_lines[line].text);
        for (size_t at = FindText(plain, text); at != plain.npos; at = FindText(plain, text, at + text.size())) {
            if (skipped-- == 0)
                return Point{GetTextWidth(plain.substr(0, at)), line};
        }
    }
    return {};
}

void UITextViewer::PlaceLinks()
{
    for (const auto& [button, place] : m_links) {
        const bool isInView = InRange(place.y, m_topLine, EndLine() - 1);
        if (button->GetShow() != isInView)
            button->SetActive(isInView);
        button->Move(kLinkInset + Point{place.x - m_shift, RowTop(place.y)});
    }
}

void UITextViewer::ClearItems()
{
    UIListBox::ClearItems();
    for (const Link& link : std::exchange(m_links, {}))
        DeleteChild(link.button);
}

MsgArg UITextViewer::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::KeyUp:
    case WindowMsg::KeyDown:
        SendMsg(nullptr, WindowMsg::ScrollRows, msg == WindowMsg::KeyUp ? -1 : 1);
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
    const int rows = Height() / std::max(m_lineHeight - m_extraRows, 1);
    for (int line = m_topLine; line < std::min(m_topLine + rows, LineCount()); ++line) {
        const Point at = kTextInset + Point{0, RowTop(line)};
        if (m_isOutlined)
            TextOutOutline(at, m_lines[line].text);
        else
            colour = TextOutColor(at, m_lines[line].text, {.colour = colour});
    }
}
