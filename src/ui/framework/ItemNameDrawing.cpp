// Putting an item's name together from its words, and laying it out.
#include "ui/framework/ItemNameDrawing.h"

#include "base/Text.h"
#include "core/ClientInfo.h"
#include "script/ItemInfo.h"
#include "script/Messages.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

constexpr int kMsgUnknownMaker = 581;
constexpr int kMsgCountSuffix = 696;

constexpr int kArmourType = 4;
constexpr int kSignedByMaker = 254;
// The whole array is compared, so the prefix needs exactly 0, 0, 0, 1; a card in one of the first
// three slots rules it out.
constexpr std::array<int, ITEM_INFO::kSlotCount> kSpecialSlots{0, 0, 0, 1};

constexpr Bgr kKnownMaker{0xE04040};
constexpr Bgr kUnknownMaker{0x4040E0};
constexpr Bgr kGreyShadow{0xE0E0E0};
constexpr Bgr kDamagedShadow{0x5050FA};
constexpr int kRoomForDots = 15;

NameSegment MakerSegment(UIWindow& window, const ITEM_INFO& item)
{
    if (std::string name = item.GetMakerName(); !name.empty())
        return {std::move(name), kKnownMaker};
    // Each time the parts are built without a name, one more redraw is asked for, and that builds
    // them again until the name is there. Merely building the parts, without drawing, therefore
    // also invalidates the window.
    WindowMgr().PostInvalidate(&window);
    return {GetMsgString(kMsgUnknownMaker), kUnknownMaker};
}

NameSegments MadeItemWords(UIWindow& window, const ITEM_INFO& item)
{
    const NameSegment name{item.GetTableName()};
    const NameSegment element{item.GetMadeElementText()};
    const NameSegment strength{item.GetMadeStrengthText()};
    const NameSegment maker = MakerSegment(window, item);
    // The order of the words follows the grammar of the service's language: Brazil puts the item's
    // name first, Russia puts it second and the others put it last.
    if (IsService(ServiceType::Brazil))
        return {name, element, strength, maker};
    if (IsService(ServiceType::Russia))
        return {strength, name, element, maker};
    return {strength, maker, element, name};
}

NameSegments TableWords(const ITEM_INFO& item, bool withSlotCount)
{
    const NameSegment name{item.GetTableName()};
    // Without a count this segment is empty, and BuildItemNameParts drops it, as it does an empty
    // card prefix or postfix.
    const NameSegment slots{withSlotCount ? item.GetSlotCountText() : ""};
    if (item.IsSlottableType() && item.HasCard())
        return {{item.GetCardPrefixText()}, name, {item.GetCardPostfixText()}, slots};
    return {name, slots};
}

// The lightest name colour cannot be read on a window's paper.
Bgr NameColour(const ITEM_INFO& item)
{
    const Rgb colour = item.GetNameColor();
    // Only this exact colour is replaced by a darker one; every other name colour passes
    // unchanged.
    return ToBgr(colour == Rgb(0xADFF2F) ? Rgb(0x669900) : colour);
}

int DrawSegment(UIWindow& window, Point at, std::string_view text, Bgr colour, Bgr shadow)
{
    window.TextOutShadow(at, text, {.colour = colour}, shadow);
    return GetTextWidth(text);
}

void DrawOnTwoLines(UIWindow& window, Point at, int width, const NameSegments& segments, Bgr colour, int lineHeight)
{
    const std::string whole = JoinNameParts(segments);
    // A view of all that is still to be drawn, across the segments. It loses the same bytes as the
    // segment's text at each step, so its width tells whether the remainder fits. It points into
    // the joined string, which must outlive it.
    std::string_view rest = whole;
    // The first line moves up by half a line so that the pair lies around the given point: with a
    // line height of 12 the lines are at -6 and 7.
    Point pen{0, -lineHeight / 2};
    int line = 1;
    for (const NameSegment& segment : segments) {
        const Bgr ink = segment.makerColour.value_or(colour);
        for (std::string_view text = segment.text; !text.empty();) {
            // A charset tag is taken as a whole and skipped, since it is no visible text; drawn
            // byte by byte it would show up as characters. Both views are shortened before the
            // skip to stay in step.
            const std::string_view tag = text[0] == '|' ? FindCharsetTag(text.substr(0, 3)) : std::string_view();
            const std::string_view character = tag.empty() ? text.substr(0, CharLength(text, 0)) : tag;
            text.remove_prefix(character.size());
            rest.remove_prefix(character.size());
            if (!tag.empty())
                continue;
            // Dots come only in the last 15 pixels of the second line, and only if what follows is
            // too wide. With a width of 100 the test begins at x 85, so a name that just fits is
            // drawn to its end.
            if (line == 2 && pen.x >= width - kRoomForDots && pen.x + GetTextWidth(rest) > width) {
                const Point dots{static_cast<int>(character.size()), segment.makerColour ? 0 : -1};
                DrawSegment(window, at + pen + dots, "...", ink, kGreyShadow);
                return;
            }
            pen.x += DrawSegment(window, at + pen, character, ink, kGreyShadow);
            if (pen.x > width) {
                pen = {0, pen.y + lineHeight + 1};
                ++line;
            }
        }
    }
}

} // namespace

NameSegments BuildItemNameParts(UIWindow& window, const ITEM_INFO& item, bool withSlotCount)
{
    NameSegments segments;
    if (!item.m_isIdentified) {
        segments = {{item.GetUnidentifiedName()}};
    } else {
        // An item signed by its maker counts as made whatever its type. Otherwise it must be of a
        // slottable type, be made and hold no card.
        const bool isSigned = item.m_slot[0] == kSignedByMaker && item.m_slot[1] == 0;
        const bool isMade = isSigned || (item.IsSlottableType() && item.IsMadeItem() && !item.HasCard());
        segments = isMade ? MadeItemWords(window, item) : TableWords(item, withSlotCount);
        // Both prefixes go to the front, so the later one ends up first: special prefix, refining,
        // then the words of the name.
        if (item.m_refiningLevel != 0 && (isSigned || item.IsSlottableType()))
            segments.insert(segments.begin(), {item.GetRefineText()});
        if (item.m_itemType == kArmourType && item.m_slot == kSpecialSlots)
            segments.insert(segments.begin(), {item.GetSpecialPrefixText()});
    }
    // The texts may come back empty, and callers are promised that no segment is, so all are
    // filtered here in one place.
    std::erase_if(segments, [](const NameSegment& segment) { return segment.text.empty(); });
    return segments;
}

std::string JoinNameParts(const NameSegments& segments)
{
    std::string text;
    for (const NameSegment& segment : segments)
        text += segment.text;
    return text;
}

int DrawItemName(UIWindow& window, Point at, const ITEM_INFO& item, Bgr damagedColour, bool withSlotCount)
{
    const Bgr colour = item.m_stateFlag ? damagedColour : NameColour(item);
    const Bgr shadow = item.m_stateFlag ? kDamagedShadow : kWhite;
    int width = 0;
    for (const NameSegment& segment : BuildItemNameParts(window, item, withSlotCount)) {
        // The width drawn so far is the next segment's offset. The maker keeps its own colour and
        // the grey shadow even on a damaged item.
        width += DrawSegment(window, at + Point{width, 0}, segment.text, segment.makerColour.value_or(colour),
                             segment.makerColour ? kGreyShadow : shadow);
    }
    return width;
}

void DrawItemNameColored(UIWindow& window, Point at, int width, const ITEM_INFO& item, int lineHeight)
{
    DrawNameSegmentsInWidth(window, at, width, BuildItemNameParts(window, item, false), NameColour(item), lineHeight);
}

void DrawItemNameWithCount(UIWindow& window, Point at, int width, const ITEM_INFO& item, Bgr colour, int lineHeight)
{
    NameSegments segments = BuildItemNameParts(window, item, false);
    // The count goes in as the last segment, so it is measured with the name, and it is also the
    // first to give way to the dots.
    segments.push_back({FormatMsg(kMsgCountSuffix, item.m_count)});
    DrawNameSegmentsInWidth(window, at, width, segments, colour, lineHeight);
}

void DrawNameSegmentsInWidth(UIWindow& window, Point at, int width, const NameSegments& segments, Bgr colour,
                             int lineHeight)
{
    // The test includes equality: in a width of 100, a name of 99 stays on one line and one of 100
    // goes to two.
    if (GetTextWidth(JoinNameParts(segments)) >= width)
        return DrawOnTwoLines(window, at, width, segments, colour, lineHeight);
    for (const NameSegment& segment : segments)
        at.x += DrawSegment(window, at, segment.text, segment.makerColour.value_or(colour), kGreyShadow);
}
