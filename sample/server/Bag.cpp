// What the character carries apart from the tonics, which the fights and the guide's shop count on their own.
#include "sample/server/MapServer.h"

#include <algorithm>

namespace sample {
namespace {

constexpr int kTonic = 501;

struct Bag {
    Stacks stacks; // by inventory index
};

} // namespace

Stack TakeStack(Stacks& stacks, int index, int count)
{
    const auto found = stacks.find(index);
    if (found == stacks.end() || count < 1)
        return {};
    Stack taken = found->second;
    taken.count = std::min(count, found->second.count);
    if ((found->second.count -= taken.count) == 0)
        stacks.erase(found);
    return taken;
}

void AddStack(Stacks& stacks, int index, const Stack& stack)
{
    const auto [row, isNew] = stacks.try_emplace(index, Stack{stack.itemId, stack.type, 0});
    row->second.count += stack.count;
}

int RowFor(const Stacks& stacks, int itemId)
{
    const auto same = std::ranges::find(stacks, itemId, [](const auto& row) { return row.second.itemId; });
    if (same != stacks.end())
        return same->first;
    return stacks.empty() ? 1 : stacks.rbegin()->first + 1;
}

Stack TakeFromBag(Visitor& player, int index, int count)
{
    Stack taken;
    if (index == kTonicIndex) {
        taken = {kTonic, 0, std::clamp(count, 0, Tonics(player))};
        Tonics(player) -= taken.count;
    } else {
        taken = TakeStack(player.m_character->State<Bag>().stacks, index, count);
    }
    if (taken.count < 1)
        return {};
    player.Send(Reply(0x00af, 6).U16(2, index).U16(4, taken.count));
    return taken;
}

int BagRowFor(Visitor& player, int itemId)
{
    constexpr int kFirstFreeRow = 100; // above what the character starts with and the guide's goods
    if (itemId == kTonic)
        return kTonicIndex;
    const Stacks& stacks = player.m_character->State<Bag>().stacks;
    return std::max(kFirstFreeRow, RowFor(stacks, itemId));
}

void PutInBag(Visitor& player, int index, const Stack& stack)
{
    if (stack.count < 1)
        return;
    if (index == kTonicIndex) {
        if (stack.itemId != kTonic)
            return;
        Tonics(player) += stack.count;
    } else {
        AddStack(player.m_character->State<Bag>().stacks, index, stack);
    }
    player.Send(Reply(0x00a0, 23).U16(2, index).U16(4, stack.count).U16(6, stack.itemId).U8(8, 1).U8(21, stack.type));
}

} // namespace sample
