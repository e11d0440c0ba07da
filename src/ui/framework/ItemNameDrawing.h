// An item's name as windows write it: in segments, of which the maker's has a colour of its own.
#pragma once

#include "ui/framework/UIWindow.h"

struct ITEM_INFO;

struct NameSegment {
    std::string text;
    std::optional<Bgr> makerColour = {};

    bool operator==(const NameSegment&) const = default;
};

using NameSegments = std::vector<NameSegment>;

// No segment is empty. While a maker's name is on its way from the server, the window is drawn again and again.
NameSegments BuildItemNameParts(UIWindow& window, const ITEM_INFO& item, bool withSlotCount);
std::string JoinNameParts(const NameSegments& segments);

// On one line, in the item's name colour; `damagedColour` is for a damaged item. Gives the width drawn.
int DrawItemName(UIWindow& window, Point at, const ITEM_INFO& item, Bgr damagedColour = kBlack,
                 bool withSlotCount = false);

// A name that is too wide takes two lines, the second cut with dots.
void DrawItemNameColored(UIWindow& window, Point at, int width, const ITEM_INFO& item, int lineHeight = 12);
void DrawItemNameWithCount(UIWindow& window, Point at, int width, const ITEM_INFO& item, Bgr colour,
                           int lineHeight = 12);
void DrawNameSegmentsInWidth(UIWindow& window, Point at, int width, const NameSegments& segments, Bgr colour,
                             int lineHeight);
