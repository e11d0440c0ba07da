// What the windows of players' shops share: their steps in size, and the buying store's money limit.
#pragma once

#include "ui/framework/ResizeRule.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

class MsgArg;
struct TaggedChunk;

// In whole cells: 232 wide below the least width, else 280 and steps of 32 either way; from 120 high in steps of 32.
constexpr ResizeRule MerchantListRule(ResizeEdge edge, int mostWidth, int mostHeight)
{
    return {.edge = edge,
            .width = SideRule{.least = 232, .most = mostWidth, .origin = 280, .below = 232},
            .height = SideRule{.least = 120, .most = mostHeight}};
}

class UIStaticText;
class UIWindow;

// The title of a shop window, outlined rather than shadowed.
void OutlineTitle(UIStaticText& title);

// What a buying store may still spend, as its label says it.
std::string MoneyLimitText(int64_t limit);

// The label of that amount at the foot of its window, as wide as its text. Placing it again follows a resize.
UIStaticText* MakeMoneyLimitLabel(UIWindow& window);
void ShowMoneyLimit(UIStaticText& label, int64_t limit);
void PlaceMoneyLimit(UIStaticText& label);

// The saved state of a replay, when it opens with one of the tags: `each` sees every chunk after that one, until it
// answers false.
void WalkSavedState(const MsgArg& state, std::initializer_list<int> openingTags,
                    const std::function<bool(const TaggedChunk&)>& each);
